/*
 * Test helpers for layout tables. TableItem pairs a name with a typed property value, built from
 * plain literals through overloaded constructors. writeTable encodes items with the framework's
 * writer. expectTableItems decodes a stored table with readLayoutTable and compares it item by
 * item. The PrintTo overloads make failure messages show each value's type, and windowTableItems
 * gives the items that a window's table is expected to hold.
 */
#include "support/table_items.h"

#include "framework/layout_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <type_traits>
#include <utility>
#include <variant>

namespace fw {

namespace {

std::string singleText(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Carriage returns and other control characters shown, so that two lines of text stay one line.
std::string quoted(const std::string& text) {
    std::string shown = "\"";
    // Carriage returns and line feeds become backslash escapes, so "a\r\nb" prints on one line as
    // "a\r\nb" in quotes.
    for (char c : text) {
        if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n";
        else
            shown += c;
    }
    return shown + "\"";
}

} // namespace

// std::visit picks the branch by the variant's current alternative. The uint8_t of a FontUnit goes
// through to_string, so it prints as a number rather than as a character.
void PrintTo(const PropertyValue& value, std::ostream* os) {
    *os << std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // Only the branch for the matching type is compiled. The last branch takes whatever
            // remains, and it must be text, since it goes to quoted.
            if constexpr (std::is_same_v<V, bool>)
                return v ? "Boolean True" : "Boolean False";
            else if constexpr (std::is_same_v<V, std::int64_t>)
                return "Integer " + std::to_string(v);
            else if constexpr (std::is_same_v<V, std::uint8_t>)
                return "FontUnit " + std::to_string(v);
            else if constexpr (std::is_same_v<V, float>)
                return "Single " + singleText(v);
            else if constexpr (std::is_same_v<V, Color>)
                return "Color (" + std::to_string(v.red()) + ", " + std::to_string(v.green()) + ", " +
                       std::to_string(v.blue()) + ") alpha " + std::to_string(v.alpha());
            else
                return "String " + quoted(v);
        },
        value);
}

} // namespace fw

TableItem::TableItem(std::string name, fw::PropertyValue value)
    : name(std::move(name))
    , value(std::move(value)) {}
TableItem::TableItem(std::string name, bool value)
    : TableItem(std::move(name), fw::PropertyValue(value)) {}
// Widens int to int64_t, so that a plain literal such as {"Type", 0} is stored as an Integer.
TableItem::TableItem(std::string name, int value)
    : TableItem(std::move(name), fw::PropertyValue(std::int64_t{value})) {}
TableItem::TableItem(std::string name, std::int64_t value)
    : TableItem(std::move(name), fw::PropertyValue(value)) {}
TableItem::TableItem(std::string name, float value)
    : TableItem(std::move(name), fw::PropertyValue(value)) {}
// Stores only the one byte, as the uint8_t alternative.
TableItem::TableItem(std::string name, FontUnit value)
    : TableItem(std::move(name), fw::PropertyValue(value.value)) {}
TableItem::TableItem(std::string name, fw::Color value)
    : TableItem(std::move(name), fw::PropertyValue(value)) {}
// Without this overload, a string literal would convert to bool, a standard conversion that wins
// over the user-defined one to std::string.
TableItem::TableItem(std::string name, const char* value)
    : TableItem(std::move(name), fw::PropertyValue(std::string(value))) {}
TableItem::TableItem(std::string name, std::string value)
    : TableItem(std::move(name), fw::PropertyValue(std::move(value))) {}

void PrintTo(const TableItem& item, std::ostream* os) {
    *os << item.name << ": ";
    fw::PrintTo(item.value, os);
}

// Red goes in the low byte, green in bits 8–15 and blue in bits 16–23, with the top byte zero, so
// rgb(255, 0, 0) packs to 0x0000FF.
fw::Color rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return fw::Color{std::uint32_t{red} | std::uint32_t{green} << 8 | std::uint32_t{blue} << 16};
}

// Builds LayoutItems in the given order, plus a list of the names in that same order, and passes
// both to the framework's LayoutTable writer.
std::string writeTable(const TableItems& items) {
    std::vector<fw::LayoutItem> written;
    for (const TableItem& item : items)
        written.push_back(std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // A FontUnit byte is passed as int and a Single as double. Every other value is
                // passed as it is.
                if constexpr (std::is_same_v<V, std::uint8_t>)
                    return fw::LayoutItem(item.name, int{v});
                else if constexpr (std::is_same_v<V, float>)
                    return fw::LayoutItem(item.name, double{v});
                else
                    return fw::LayoutItem(item.name, v);
            },
            item.value));
    // These views point into the items' names, which outlive this call.
    std::vector<std::string_view> order;
    for (const TableItem& item : items)
        order.push_back(item.name);
    return fw::LayoutTable(order, written);
}

void expectTableItems(std::string_view table, const TableItems& expected) {
    TableItems actual;
    // The decoded names and values are moved out of the temporary list.
    for (auto& [name, value] : fw::readLayoutTable(table))
        actual.emplace_back(std::move(name), std::move(value));
    // The sizes are checked apart, so extra or missing items still fail even when the items both
    // lists share all match. The loop runs only to the shorter length.
    EXPECT_EQ(actual.size(), expected.size()) << "items in the table";
    // Item by item: a whole list of 49 items would be cut short in the failure message.
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "item " << i;
}

// Only size, title and whether a background colour is used differ between windows. The rest are
// fixed, such as minimums of 64, maximums of 32000 and a white BackgroundColor.
TableItems windowTableItems(std::int64_t width, std::int64_t height, const char* title,
                            bool hasBackgroundColor) {
    return {
        {"Width", width},
        {"Height", height},
        {"MinimumWidth", 64},
        {"MinimumHeight", 64},
        {"MaximumWidth", 32000},
        {"MaximumHeight", 32000},
        {"Type", 0},
        {"Title", title},
        {"HasCloseButton", true},
        {"HasMaximizeButton", false},
        {"HasMinimizeButton", true},
        {"HasFullScreenButton", false},
        {"Resizeable", false},
        {"Composite", false},
        {"MacProcID", 0},
        {"FullScreen", false},
        {"DefaultLocation", 0},
        {"Visible", true},
        {"HasBackgroundColor", hasBackgroundColor},
        {"BackgroundColor", rgb(255, 255, 255)},
        {"MenuBarVisible", true},
        {"LiveResize", false},
    };
}
