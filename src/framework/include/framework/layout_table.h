#pragma once

#include "framework/object.h"
#include "framework/property_vocabulary.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {

// One readable item of a table being written: a name and a value that is converted to the type
// the vocabulary gives the name (an integer may be written for an Integer, an enumeration, a
// FontUnit or a Single; a double for a Single).
class LayoutItem {
public:
    LayoutItem(std::string_view name, bool value);
    LayoutItem(std::string_view name, int value);
    LayoutItem(std::string_view name, long value);
    LayoutItem(std::string_view name, long long value);
    LayoutItem(std::string_view name, double value);
    LayoutItem(std::string_view name, Color value);
    LayoutItem(std::string_view name, const char* value);
    LayoutItem(std::string_view name, std::string value);

    // The vocabulary's own copy of the name: items are copied freely while tables are put together.
    std::string_view name() const { return layoutPropertyNames()[m_word].first; }
    // Where the name stands in layoutPropertyNames().
    std::size_t vocabularyIndex() const { return m_word; }
    const PropertyValue& value() const { return m_value; }

private:
    std::size_t m_word = 0;
    PropertyValue m_value;
};

// Writes a table in its stored form: 0xFF, then name, blank, value for each item. A name outside
// the vocabulary or a value that does not fit its type raises LayoutTableException.
std::string LayoutTable(std::initializer_list<LayoutItem> items);

// Writes a table of a class (see framework/item_sequences.h): the items in the class's sequence,
// whatever order they are given in. A sequence item with no value, an item outside the sequence or
// one given twice raises LayoutTableException.
std::string LayoutTable(std::span<const std::string_view> sequence, std::span<const LayoutItem> items);

// Reads a stored table with the vocabulary's types. Malformed input raises LayoutTableException
// naming the offset and the property; nothing outside the table is ever read.
std::vector<std::pair<std::string, PropertyValue>> readLayoutTable(std::string_view table);

// Applies every item of the table to the target through its class's property registry, in order.
// The value widths come from the target class's registered types. Malformed input raises
// LayoutTableException naming the offset and the property; a call off the user-interface thread
// raises ThreadAccessingUIException before any item is applied.
void _SetProperties(Object& target, std::string_view table);
inline void _SetProperties(const Ref<Object>& target, std::string_view table) {
    _SetProperties(*target, table);
}

} // namespace fw
