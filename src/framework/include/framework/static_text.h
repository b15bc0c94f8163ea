/*
 * Declares StaticText, a Label with its own run-time class and nothing added.
 */
#pragma once

#include "framework/label.h"

namespace fw {

class StaticText : public Label {
    FW_OBJECT(StaticText, Label)
public:
    StaticText() = default;
};

} // namespace fw
