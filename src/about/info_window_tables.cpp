/*
 * Builds each About-window layout table once, in a function-local static, and returns a reference
 * that stays valid for the rest of the run. The window table comes from its own builder and each
 * control table from the builder for that control's kind, with the control's name repeated inside
 * its table.
 */
#include "info_window_tables.h"

#include "../layout/control_tables.h"

namespace WIInfo::tables {

// C++ runs this initializer once, even when several threads make the first call together, so every
// caller shares the one string.
const std::string& Window() {
    static const std::string table = layout::windowTable({238, 312, "Info", true});
    return table;
}

const std::string& PushButton1() {
    static const std::string table =
        layout::pushButtonTable({"PushButton1", layout::kNoControlSetIndex, "", 85, 272, 69, 20, 0}, "OK");
    return table;
}

const std::string& ImageWell1() {
    static const std::string table =
        layout::imageWellTable({"ImageWell1", layout::kNoControlSetIndex, "", 39, 57, 160, 160, 3});
    return table;
}

const std::string& Canvas1() {
    static const std::string table =
        layout::canvasTable({"Canvas1", layout::kNoControlSetIndex, "", 0, 0, 100, 50, 5});
    return table;
}

// Alignment 2 centres, 3 aligns right.
const std::string& Label1() {
    static const std::string table = layout::labelTable(
        {"Label1", layout::kNoControlSetIndex, "", 52, 220, 136, 20, 6}, "Tessavorlinc", true, 2, 16.0);
    return table;
}

const std::string& Label2() {
    static const std::string table = layout::labelTable(
        {"Label2", layout::kNoControlSetIndex, "", 69, 240, 100, 20, 7}, "Version 2.0", false, 2, 9.0);
    return table;
}

const std::string& Label3() {
    static const std::string table = layout::labelTable(
        {"Label3", layout::kNoControlSetIndex, "", 85, 292, 145, 20, 8}, "© 2026 Tessavorlink", false, 3, 9.0);
    return table;
}

} // namespace WIInfo::tables
