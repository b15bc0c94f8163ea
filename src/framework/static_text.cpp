/*
 * Registers the StaticText class with the runtime, declaring no properties.
 */
#include "framework/static_text.h"

namespace fw {

FW_DEFINE_CLASS(StaticText, "StaticText", FW_NO_PROPERTIES)

} // namespace fw
