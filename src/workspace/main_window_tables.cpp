/*
 * Holds each table as a function-local static string, built by the layout helpers on its first
 * call and returned by const reference afterwards. Positions are window coordinates, even for the
 * controls whose parent is GroupBox1. The group box spans x 457 to 620 (457 + 163), and the two
 * lists inside it lie at 486 to 546 and 546 to 606.
 */
#include "main_window_tables.h"

#include "framework/conversions.h"
#include "framework/exceptions.h"
#include "../layout/control_tables.h"

#include <array>

namespace main_::tables {

namespace {
constexpr fw::Color kBlack{0};
} // namespace

const std::string& Window() {
    // A 630 by 330 window with no background colour of its own.
    static const std::string table = layout::windowTable({630, 330, "Tessavorlink", false});
    return table;
}

const std::string& GroupBox1() {
    static const std::string table =
        layout::groupBoxTable({"GroupBox1", layout::kNoControlSetIndex, "", 457, 34, 163, 230, 0}, "Koordinaten");
    return table;
}

const std::string& LBquell() {
    static const std::string table =
        layout::listboxTable({"LBquell", layout::kNoControlSetIndex, "GroupBox1", 486, 90, 60, 160, 0}, true, false);
    return table;
}

const std::string& StaticText3() {
    static const std::string table = layout::staticTextTable(
        {"StaticText3", layout::kNoControlSetIndex, "GroupBox1", 490, 56, 54, 20, 1}, "Original", false, kBlack);
    return table;
}

const std::string& StaticText4() {
    static const std::string table = layout::staticTextTable(
        {"StaticText4", layout::kNoControlSetIndex, "GroupBox1", 553, 56, 47, 20, 2}, "Transf.", false, kBlack);
    return table;
}

const std::string& LBziel() {
    static const std::string table =
        layout::listboxTable({"LBziel", layout::kNoControlSetIndex, "GroupBox1", 546, 90, 60, 160, 3}, false, true);
    return table;
}

const std::string& StaticText5() {
    // The row numbers beside the lists, one per line.
    static const std::string table = layout::staticTextTable(
        {"StaticText5", layout::kNoControlSetIndex, "GroupBox1", 464, 89, 24, 165, 4},
        "  1:\r  2:\r  3:\r  4:\r  5:\r  6:\r  7:\r  8:\r  9:\r10:", true, fw::RGB(119, 119, 119));
    return table;
}

const std::string& StaticText6() {
    static const std::string table = layout::staticTextTable(
        {"StaticText6", layout::kNoControlSetIndex, "GroupBox1", 491, 71, 51, 20, 5}, "( x | y )", false, kBlack);
    return table;
}

const std::string& StaticText7() {
    static const std::string table =
        layout::staticTextTable({"StaticText7", layout::kNoControlSetIndex, "GroupBox1", 551, 71, 51, 20, 6},
                            "( x' | y' )", false, kBlack);
    return table;
}

const std::string& TEmat(std::int64_t index) {
    // Row by row: the identity matrix in a 2 x 2 block of 60 x 40 fields, 2 pixels apart.
    static const std::array<std::string, 4> tables = {
        layout::editFieldTable({"TEmat", 1, "", 20, 14, 60, 40, 1}, "1"),
        layout::editFieldTable({"TEmat", 2, "", 82, 14, 60, 40, 2}, "0"),
        layout::editFieldTable({"TEmat", 3, "", 20, 56, 60, 40, 3}, "0"),
        layout::editFieldTable({"TEmat", 4, "", 82, 56, 60, 40, 4}, "1"),
    };
    // The range is checked only after the statics exist: index 0 or 5 still builds all four
    // tables, then throws.
    if (index < 1 || index > 4)
        throw fw::OutOfBoundsException("no matrix field of index " + std::to_string(index));
    // Index 1 maps to element 0, so the field order is top-left, top-right, bottom-left,
    // bottom-right.
    return tables[static_cast<std::size_t>(index - 1)];
}

const std::string& PushButton1() {
    static const std::string table = layout::pushButtonTable(
        {"PushButton1", layout::kNoControlSetIndex, "", 20, 131, 122, 20, 5}, "Transformieren");
    return table;
}

const std::string& CAgraph() {
    static const std::string table =
        layout::canvasTable({"CAgraph", layout::kNoControlSetIndex, "", 152, 14, 300, 300, 8});
    return table;
}

const std::string& Label1() {
    static const std::string table =
        layout::labelTable({"Label1", layout::kNoControlSetIndex, "", 32, 163, 100, 20, 9},
                       "Original: Blau\rTransformation: Rot", false, 0, 9.0);
    return table;
}

const std::string& Label2() {
    static const std::string table = layout::labelTable(
        {"Label2", layout::kNoControlSetIndex, "", 20, 91, 100, 20, 10}, "Eingabe mit Punkt!", false, 0, 9.0);
    return table;
}

} // namespace main_::tables
