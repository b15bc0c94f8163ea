#pragma once

namespace fw {

// The desktop's shared colour picker. This framework shows no colour picker or colour panel, so
// at start-up there is never one open to close.
class DesktopColorPicker {
public:
    static void Close();
};

} // namespace fw
