#pragma once

#include "framework/color.h"
#include "framework/object.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
// Prints a value with its type, so that a Single 9 and an Integer 9 differ in a failure message.
void PrintTo(const PropertyValue& value, std::ostream* os);
} // namespace fw

// A FontUnit value: one byte, unlike the eight of an Integer.
struct FontUnit {
    std::uint8_t value;
};

// One item of a decoded layout table. The value's type is the one its constructor takes, so an
// expected Single is written 9.0f and an expected FontUnit FontUnit{0}.
struct TableItem {
    TableItem(std::string name, fw::PropertyValue value);
    TableItem(std::string name, bool value);
    TableItem(std::string name, int value);
    TableItem(std::string name, std::int64_t value);
    TableItem(std::string name, float value);
    TableItem(std::string name, FontUnit value);
    TableItem(std::string name, fw::Color value);
    TableItem(std::string name, const char* value);
    TableItem(std::string name, std::string value);

    std::string name;
    fw::PropertyValue value;

    friend bool operator==(const TableItem&, const TableItem&) = default;
    friend void PrintTo(const TableItem& item, std::ostream* os);
};
using TableItems = std::vector<TableItem>;

fw::Color rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// Writes the items with the framework's writer, in the order given.
std::string writeTable(const TableItems& items);

// Decodes the stored table and compares it with the expected items: names, order, types, values.
void expectTableItems(std::string_view table, const TableItems& expected);

// The items of a window's table: those given per window and the values that both windows share.
TableItems windowTableItems(std::int64_t width, std::int64_t height, const char* title,
                            bool hasBackgroundColor);
