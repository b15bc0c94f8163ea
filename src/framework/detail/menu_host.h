#pragma once

#include "detail/internal.h"

namespace fw {
class MenuItem;
}

namespace fw::detail {

// Where the menu objects report, so that they need know nothing of windows, the application or Qt.
// The Qt binding fills it in when the framework is loaded; until then every report goes nowhere.
struct MenuHost {
    // Something in the tree below `root` changed: the bars that show it follow.
    void (*treeChanged)(const MenuItem& root) = [](const MenuItem&) {};
    // The item was chosen and has no action of its own: the host decides who handles it.
    void (*chosen)(MenuItem& item) = [](MenuItem&) {};
    // The application object or its menu bar changed.
    void (*applicationMenuChanged)() = [] {};
};

MenuHost& menuHost();

} // namespace fw::detail
