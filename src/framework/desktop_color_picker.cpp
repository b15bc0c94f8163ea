/*
 * Closing the picker only passes its fault-injection point.
 */
#include "framework/desktop_color_picker.h"

#include "framework/fault_injection.h"

namespace fw {

void DesktopColorPicker::Close() {
    FaultInjection::point(FaultStep::DesktopColorPickerClose);
}

} // namespace fw
