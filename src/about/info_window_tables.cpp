#include "about/info_window_tables.h"

#include "shell/control_tables.h"

namespace WIInfo::tables {

namespace t = control_tables;

const std::string& Window() {
    static const std::string table = t::window({238, 312, "Info", true});
    return table;
}

const std::string& PushButton1() {
    static const std::string table =
        t::pushButton({"PushButton1", t::kNoIndex, "", 85, 272, 69, 20, 0}, "OK");
    return table;
}

const std::string& ImageWell1() {
    static const std::string table = t::imageWell({"ImageWell1", t::kNoIndex, "", 39, 57, 160, 160, 3});
    return table;
}

const std::string& Canvas1() {
    static const std::string table = t::canvas({"Canvas1", t::kNoIndex, "", 0, 0, 100, 50, 5});
    return table;
}

// Alignment 2 centres, 3 aligns right.
const std::string& Label1() {
    static const std::string table =
        t::label({"Label1", t::kNoIndex, "", 52, 220, 136, 20, 6}, "Tessavorlinc", true, 2, 16.0);
    return table;
}

const std::string& Label2() {
    static const std::string table =
        t::label({"Label2", t::kNoIndex, "", 69, 240, 100, 20, 7}, "Version 2.0", false, 2, 9.0);
    return table;
}

const std::string& Label3() {
    static const std::string table =
        t::label({"Label3", t::kNoIndex, "", 85, 292, 145, 20, 8}, "© 2026 Tessavorlink", false, 3, 9.0);
    return table;
}

} // namespace WIInfo::tables
