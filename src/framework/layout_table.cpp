/*
 * Writes and reads layout tables: a leading 0xFF byte, then items, each a property name, a blank
 * and a binary value whose width follows the property's type. LayoutItem constructors look the
 * name up in the vocabulary and convert the C++ value to that property's type, raising when it
 * does not fit; LayoutTable concatenates items either in the given order or rearranged into a
 * class's sequence. TableReader walks a table with a bounds check before every read, and readItems
 * drives it for readLayoutTable, which types names by the vocabulary, and for _SetProperties,
 * which types them by the target's class and sets each value. Every failure is a
 * LayoutTableException naming the property in a shortened, escaped form.
 */
#include "framework/layout_table.h"

#include "framework/exceptions.h"
#include "framework/ui_thread.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace fw {

namespace {

// Names longer than this many bytes are cut and marked with "...".
constexpr std::size_t maxShownName = 64;

// Names in messages come from untrusted bytes: keep them short and printable.
std::string printable(std::string_view name) {
    std::string shown;
    // Bytes outside 0x20 to 0x7E become \xHH escapes, so a name "A\tB" is shown as A\x09B.
    for (unsigned char c : name.substr(0, maxShownName)) {
        if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
        } else {
            constexpr char hex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += hex[c >> 4];
            shown += hex[c & 0xF];
        }
    }
    if (name.size() > maxShownName) shown += "...";
    return shown;
}

// Both fail overloads are [[noreturn]], which lets callers end a value-returning path with a call
// to fail.
[[noreturn]] void fail(std::string_view problem, std::string_view property) {
    throw LayoutTableException("layout table: " + std::string(problem) + " (property \"" +
                               printable(property) + "\")");
}

[[noreturn]] void fail(std::size_t offset, std::string_view problem, std::string_view property) {
    throw LayoutTableException("layout table: " + std::string(problem) + " at offset " +
                               std::to_string(offset) + " (property \"" + printable(property) + "\")");
}

// Gives the name's index into layoutPropertyNames, so a LayoutItem never holds an index outside
// the vocabulary.
std::size_t vocabularyWord(std::string_view name) {
    if (auto word = layoutPropertyIndex(name)) return *word;
    fail("not a layout property", name);
}

PropertyType typeOfWord(std::size_t word) {
    return layoutPropertyNames()[word].second;
}

[[noreturn]] void wrongType(std::string_view name, PropertyType type, std::string_view given) {
    fail("takes " + propertyTypeWithArticle(type) + " value, not " + std::string(given), name);
}

// Integers suit Integer and Enumeration directly, FontUnit only within 0 to 255 (300 raises), and
// Single only when exact; every other type rejects them, so {"Visible", 1} raises.
PropertyValue fromInteger(std::string_view name, std::size_t word, long long value) {
    PropertyType type = typeOfWord(word);
    switch (type) {
    case PropertyType::Integer:
    case PropertyType::Enumeration:
        return std::int64_t{value};
    case PropertyType::FontUnit:
        if (value < 0 || value > 255)
            fail("FontUnit " + std::to_string(value) + " is outside 0 to 255", name);
        return static_cast<std::uint8_t>(value);
    case PropertyType::Single: {
        // Every long long lies within float's range; the round trip shows whether it is exact.
        auto single = static_cast<float>(value);
        // The bound is checked before casting back because a value near the top, such as
        // LLONG_MAX, rounds to the float 2^63, which no long long holds; short-circuiting skips
        // that cast. 16777217 rounds to 16777216.0f, the round trip differs, and it raises.
        bool exact = single < 0x1p63f && single >= -0x1p63f && static_cast<long long>(single) == value;
        if (!exact) fail(std::to_string(value) + " is not exactly a Single", name);
        return single;
    }
    default:
        wrongType(name, type, "an integer");
    }
}

// Only Single properties take a double. Finite values beyond float's largest raise (1e39 does);
// infinities and NaN pass through, and other values are rounded to the nearest float without an
// exactness check.
PropertyValue fromDouble(std::string_view name, std::size_t word, double value) {
    PropertyType type = typeOfWord(word);
    if (type != PropertyType::Single) wrongType(name, type, "a double");
    if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max())
        fail("value lies outside the range of a Single", name);
    return static_cast<float>(value);
}

// Used for Boolean, Color and String, whose C++ type must meet exactly that property type.
template <class T>
PropertyValue exactly(std::string_view name, std::size_t word, PropertyType wanted, T value,
                      std::string_view given) {
    PropertyType type = typeOfWord(word);
    if (type != wanted) wrongType(name, type, given);
    return value;
}

// Lowest byte first; width must not exceed 8, the buffer's size. 0x0102 at width 4 gives 02 01 00
// 00.
void appendLittleEndian(std::string& out, std::uint64_t value, int width) {
    char bytes[8];
    for (int i = 0; i < width; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    out.append(bytes, static_cast<std::size_t>(width));
}

// The bytes appendValue gives the value.
std::size_t valueSize(const PropertyValue& value) {
    // The array follows PropertyValue's alternatives in order; the static_assert checks only their
    // count, so reordering the variant also needs this array reordered.
    constexpr std::size_t widths[] = {1, 8, 1, 4, 4, 4}; // bool, int64, uint8, float, Color, string length
    static_assert(std::variant_size_v<PropertyValue> == std::size(widths));
    const std::string* text = std::get_if<std::string>(&value);
    // A string adds its bytes to the 4-byte length, so "Hi" takes 6.
    return widths[value.index()] + (text ? text->size() : 0);
}

void appendValue(std::string& out, const PropertyValue& value) {
    std::visit(
        [&out](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) {
                // Only 0 or 1 is written, matching the reader, which rejects any other Boolean
                // byte.
                out += static_cast<char>(v ? 1 : 0);
            } else if constexpr (std::is_same_v<V, std::int64_t>) {
                appendLittleEndian(out, static_cast<std::uint64_t>(v), 8);
            } else if constexpr (std::is_same_v<V, std::uint8_t>) {
                out += static_cast<char>(v);
            } else if constexpr (std::is_same_v<V, float>) {
                // bit_cast keeps the float's exact bits, which readValue restores the same way.
                appendLittleEndian(out, std::bit_cast<std::uint32_t>(v), 4);
            } else if constexpr (std::is_same_v<V, fw::Color>) {
                appendLittleEndian(out, v.value, 4);
            } else {
                // The LayoutItem constructor has already refused strings longer than 32 bits can
                // count.
                appendLittleEndian(out, v.size(), 4);
                out += v;
            }
        },
        value);
}

// Per byte: 1 if a name may start with it, 2 if a name may go on with it.
constexpr auto nameBytes = [] {
    // Letters and underscore get both bits (3); digits get only bit 2, so a name may not start
    // with a digit.
    std::array<std::uint8_t, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        kinds[c] = static_cast<std::uint8_t>((letter ? 3 : 0) | (c >= '0' && c <= '9' ? 2 : 0));
    }
    return kinds;
}();
bool startsName(unsigned char c) {
    return nameBytes[c] & 1;
}
bool continuesName(unsigned char c) {
    return nameBytes[c] & 2;
}

// Walks a stored table item by item. Every read checks the bytes that remain first.
class TableReader {
public:
    explicit TableReader(std::string_view table)
        : m_table(table) {
        // An empty table or a wrong first byte raises at offset 0; reading starts just after the
        // marker.
        if (table.empty()) fail(0, "empty table, the leading 0xFF is missing", "");
        if (static_cast<unsigned char>(table[0]) != 0xFF) fail(0, "first byte is not 0xFF", "");
        m_pos = 1;
    }

    bool atEnd() const { return m_pos == m_table.size(); }
    std::size_t offset() const { return m_pos; }

    // The name up to its blank; the blank is consumed.
    std::string_view readName() {
        std::size_t start = m_pos;
        std::size_t end = start;
        // Each byte up to the blank is checked, the first by startsName and the rest by
        // continuesName.
        for (; end < m_table.size() && m_table[end] != ' '; ++end) {
            auto c = static_cast<unsigned char>(m_table[end]);
            if (end == start ? !startsName(c) : !continuesName(c))
                fail(end, "invalid character in property name", m_table.substr(start, end - start + 1));
        }
        std::string_view name = m_table.substr(start, end - start);
        // A leading blank leaves the loop at once with an empty name, which the next check
        // reports.
        if (end == m_table.size()) fail(start, "property name without blank runs to the end", name);
        if (name.empty()) fail(start, "empty property name", name);
        m_pos = end + 1;
        return name;
    }

    PropertyValue readValue(PropertyType type, std::string_view name) {
        switch (type) {
        case PropertyType::Boolean: {
            auto byte = readLittleEndian(1, name);
            // Any byte but 0 or 1 raises, reported at the offset of that byte, one before m_pos.
            if (byte > 1)
                fail(m_pos - 1, "Boolean byte " + std::to_string(byte) + " is neither 0 nor 1", name);
            return byte == 1;
        }
        case PropertyType::Integer:
        case PropertyType::Enumeration:
            // The cast reassembles two's complement, so eight 0xFF bytes read as -1.
            return static_cast<std::int64_t>(readLittleEndian(8, name));
        case PropertyType::FontUnit:
            // Any byte is a valid FontUnit here, since one byte cannot exceed 255.
            return static_cast<std::uint8_t>(readLittleEndian(1, name));
        case PropertyType::Single:
            return std::bit_cast<float>(static_cast<std::uint32_t>(readLittleEndian(4, name)));
        case PropertyType::Color:
            return fw::Color{static_cast<std::uint32_t>(readLittleEndian(4, name))};
        case PropertyType::String: {
            std::size_t lengthOffset = m_pos;
            std::uint64_t length = readLittleEndian(4, name);
            // Compared against what remains, so a length near 2^32 cannot overflow an end position.
            if (length > m_table.size() - m_pos)
                fail(lengthOffset, "string of " + std::to_string(length) + " bytes runs past the end", name);
            // The text is copied because the view points into the caller's table.
            std::string text(m_table.substr(m_pos, length));
            m_pos += length;
            return text;
        }
        }
        fail(m_pos, "property of unknown type", name);
    }

private:
    std::uint64_t readLittleEndian(std::size_t width, std::string_view name) {
        // Compared against what remains rather than adding width to m_pos, so the sum cannot wrap.
        if (width > m_table.size() - m_pos) fail(m_pos, "value runs past the end", name);
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i)
            value |= std::uint64_t{static_cast<unsigned char>(m_table[m_pos + i])} << (8 * i);
        m_pos += width;
        return value;
    }

    std::string_view m_table;
    std::size_t m_pos = 0;
};

// typeOf(name, offset) gives the type of a named property or raises; use(name, value) takes each item.
template <class TypeOf, class Use> void readItems(std::string_view table, TypeOf typeOf, Use use) {
    TableReader reader(table);
    while (!reader.atEnd()) {
        std::size_t nameOffset = reader.offset();
        std::string_view name = reader.readName();
        PropertyType type = typeOf(name, nameOffset);
        use(name, reader.readValue(type, name));
    }
}

} // namespace

LayoutItem::LayoutItem(std::string_view name, bool value)
    : m_word(vocabularyWord(name))
    , m_value(exactly(name, m_word, PropertyType::Boolean, value, "a Boolean")) {}

LayoutItem::LayoutItem(std::string_view name, int value)
    : LayoutItem(name, static_cast<long long>(value)) {}

LayoutItem::LayoutItem(std::string_view name, long value)
    : LayoutItem(name, static_cast<long long>(value)) {}

LayoutItem::LayoutItem(std::string_view name, long long value)
    : m_word(vocabularyWord(name))
    , m_value(fromInteger(name, m_word, value)) {}

LayoutItem::LayoutItem(std::string_view name, double value)
    : m_word(vocabularyWord(name))
    , m_value(fromDouble(name, m_word, value)) {}

LayoutItem::LayoutItem(std::string_view name, Color value)
    : m_word(vocabularyWord(name))
    , m_value(exactly(name, m_word, PropertyType::Color, value, "a Color")) {}

// A null pointer becomes an empty string.
LayoutItem::LayoutItem(std::string_view name, const char* value)
    : LayoutItem(name, std::string(value ? value : "")) {}

LayoutItem::LayoutItem(std::string_view name, std::string value) {
    // The length check comes before the vocabulary lookup, so an overlong string raises about its
    // length even when its name is unknown.
    if (static_cast<std::uint64_t>(value.size()) > std::numeric_limits<std::uint32_t>::max())
        fail("string of " + std::to_string(value.size()) + " bytes exceeds the 32-bit length", name);
    m_word = vocabularyWord(name);
    m_value = exactly(name, m_word, PropertyType::String, std::move(value), "a String");
}

namespace {
void appendItem(std::string& table, const LayoutItem& item) {
    table += item.name();
    table += ' ';
    appendValue(table, item.value());
}
} // namespace

std::string LayoutTable(std::initializer_list<LayoutItem> items) {
    // An empty list yields the single 0xFF byte, which TableReader reads as a table of no items.
    std::string table(1, static_cast<char>(0xFF));
    for (const LayoutItem& item : items)
        appendItem(table, item);
    return table;
}

// Rearranges items into the sequence's order; with sequence Name, Width and items Width, Name, the
// table holds Name then Width. Any item outside the sequence, any repeated item and any sequence
// entry left without an item raises; a name repeated in the sequence maps only its first place, so
// the later place stays empty and raises too.
std::string LayoutTable(std::span<const std::string_view> sequence, std::span<const LayoutItem> items) {
    // Every item's name is in the vocabulary, so the vocabulary's places lead to the sequence's.
    constexpr std::size_t absent = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> positionOf(layoutPropertyNames().size(), absent);
    for (std::size_t i = 0; i < sequence.size(); ++i)
        if (auto word = layoutPropertyIndex(sequence[i]); word && positionOf[*word] == absent)
            positionOf[*word] = i;
    std::vector<const LayoutItem*> placed(sequence.size(), nullptr);
    for (const LayoutItem& item : items) {
        const std::size_t at = positionOf[item.vocabularyIndex()];
        if (at == absent) fail("not an item of this class's table", item.name());
        auto& slot = placed[at];
        if (slot) fail("given twice", item.name());
        slot = &item;
    }
    // The size is counted first so the table is allocated once: one byte for the marker, then per
    // item its name, the blank and valueSize.
    std::size_t size = 1;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        if (!placed[i]) fail("no value given", sequence[i]);
        size += placed[i]->name().size() + 1 + valueSize(placed[i]->value());
    }
    std::string table;
    table.reserve(size);
    table += static_cast<char>(0xFF);
    for (const LayoutItem* item : placed)
        appendItem(table, *item);
    return table;
}

// Names are copied into owned strings with their values in table order; a repeated name appears
// twice.
std::vector<std::pair<std::string, PropertyValue>> readLayoutTable(std::string_view table) {
    std::vector<std::pair<std::string, PropertyValue>> items;
    readItems(
        table,
        [](std::string_view name, std::size_t offset) {
            if (auto type = layoutPropertyType(name)) return *type;
            fail(offset, "not a layout property", name);
        },
        [&items](std::string_view name, PropertyValue value) { items.emplace_back(name, std::move(value)); });
    return items;
}

// Runs on the user-interface thread; names are looked up in the target's own class. The type
// lambda stores the found property and the use lambda reads it, which holds because readItems
// calls them in turn for each item. tableBegins and tableEnds bracket the whole table, so a class
// can apply its changes once at the end.
void _SetProperties(Object& target, std::string_view table) {
    _UITrap();
    const ClassInfo& cls = target.runtimeClass();
    const Property* property = nullptr;
    target.tableBegins();
    try {
        readItems(
            table,
            [&cls, &property](std::string_view name, std::size_t offset) {
                property = cls.findProperty(name);
                if (!property) fail(offset, "class " + cls.name() + " has no such property", name);
                return property->type;
            },
            [&target, &property](std::string_view name, const PropertyValue& value) {
                target.setProperty(*property, name, value);
            });
    } catch (...) {
        // The items set before the fault stay set, and are shown.
        target.tableEnds();
        // tableEnds runs before the exception goes on, so the target leaves table mode either way.
        throw;
    }
    target.tableEnds();
}

} // namespace fw
