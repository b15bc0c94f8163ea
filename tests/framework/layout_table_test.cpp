/*
 * Checks the layout table format: a lead byte 0xFF, then items that are each a property name, one
 * space and a value whose width comes from the name's type in the vocabulary. The tests cover the
 * vocabulary's counts, the exact bytes of each value type with a read-back through
 * readLayoutTable, ordering by a class sequence, values the writer refuses, and malformed tables.
 * Malformed tables go through both readers, and each error must name the byte offset and the
 * property. _SetProperties applies a table to an object by calling the setters that
 * FW_DEFINE_CLASS registers under each name, so Gadget and FancyGadget give it typed targets, one
 * of them in a superclass.
 */
#include "framework/exceptions.h"
#include "framework/item_sequences.h"
#include "framework/layout_table.h"
#include "support/table_items.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <thread>

using namespace fw;
using namespace std::string_literals;

namespace {

// -2^31 held in 64 bits; the IndexOutsideAControlSet case shows it written sign-extended as eight
// little-endian bytes, 00 00 00 80 FF FF FF FF.
constexpr std::int64_t noIndex = -2147483648LL;
// Colors take four bytes, low byte first with a zero on top, so white 0xFFFFFF is written FF FF FF
// 00 and grey is written 77 77 77 00.
constexpr fw::Color white{0xFFFFFF}, grey{0x777777}, black{0};

// Narrows each int to a char, so 0xFF becomes '\xFF'; expected tables can then hold zero bytes,
// which a plain C string literal would end at.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

// A small control-like class with typed setters, and a subclass that adds its own.
class Gadget : public Object {
    FW_OBJECT(Gadget, Object)
public:
    std::int64_t getLeft() const { return left; }
    void setLeft(std::int64_t v) { left = v; }
    std::int64_t getWidth() const { return width; }
    // Throws for a negative width, so a table with Width -1 fails in the setter itself rather than
    // in the table reader.
    void setWidth(std::int64_t v) {
        if (v < 0) throw UnsupportedOperationException("negative width");
        width = v;
    }
    bool getBold() const { return bold; }
    void setBold(bool v) { bold = v; }
    std::string getText() const { return text; }
    void setText(const std::string& v) { text = v; }
    fw::Color getTextColor() const { return textColor; }
    void setTextColor(fw::Color v) { textColor = v; }

    std::int64_t left = 0, width = 0;
    bool bold = false;
    std::string text;
    // The default differs from grey and black, so a test that expects grey can only pass if the
    // setter ran.
    fw::Color textColor{0x123456};
};
// _SetProperties finds setters by these registered names, and "LayoutTest.Gadget" is the class
// name that appears in the error when a name is missing.
FW_DEFINE_CLASS(Gadget, "LayoutTest.Gadget", [](auto& p) {
    p.property("Left", &Gadget::getLeft, &Gadget::setLeft)
        .property("Width", &Gadget::getWidth, &Gadget::setWidth)
        .property("Bold", &Gadget::getBold, &Gadget::setBold)
        .property("Text", &Gadget::getText, &Gadget::setText)
        .property("TextColor", &Gadget::getTextColor, &Gadget::setTextColor);
})

class FancyGadget : public Gadget {
    FW_OBJECT(FancyGadget, Gadget)
public:
    float getFontSize() const { return fontSize; }
    void setFontSize(float v) { fontSize = v; }
    std::uint8_t getFontUnit() const { return fontUnit; }
    void setFontUnit(std::uint8_t v) { fontUnit = v; }
    float getZoom() const { return zoom; }
    void setZoom(float v) { zoom = v; }

    // The defaults -1 and 99 lie outside every value the tests write, so each expectation proves
    // that a write happened.
    float fontSize = -1, zoom = -1;
    std::uint8_t fontUnit = 99;
};
// Adds three Single-and-byte properties to the ones Gadget registers; a FancyGadget target
// therefore resolves names both here and in the superclass.
FW_DEFINE_CLASS(FancyGadget, "LayoutTest.FancyGadget", [](auto& p) {
    p.property("FontSize", &FancyGadget::getFontSize, &FancyGadget::setFontSize)
        .property("FontUnit", &FancyGadget::getFontUnit, &FancyGadget::setFontUnit)
        .property("Zoom", &FancyGadget::getZoom, &FancyGadget::setZoom); // a name outside the vocabulary
})

} // namespace

// ---- Vocabulary

TEST(LayoutVocabulary, HoldsTheNinetyFiveNamesWithTheirTypes) {
    std::map<PropertyType, int> perType;
    std::set<std::string_view> seen;
    // Each name must occur once, and the name-to-type lookup must agree with the listed pair.
    for (auto [name, type] : layoutPropertyNames()) {
        EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
        EXPECT_EQ(layoutPropertyType(name), type) << name;
        ++perType[type];
    }
    // The per-type counts below add up to this total: 49 + 19 + 7 + 1 + 2 + 3 + 14 = 95.
    EXPECT_EQ(seen.size(), 95u);
    EXPECT_EQ(perType[PropertyType::Boolean], 49);
    EXPECT_EQ(perType[PropertyType::Integer], 19);
    EXPECT_EQ(perType[PropertyType::Enumeration], 7);
    EXPECT_EQ(perType[PropertyType::FontUnit], 1);
    EXPECT_EQ(perType[PropertyType::Single], 2);
    EXPECT_EQ(perType[PropertyType::Color], 3);
    EXPECT_EQ(perType[PropertyType::String], 14);

    EXPECT_EQ(layoutPropertyType("TextAlignment"), PropertyType::Enumeration);
    // Names may start with an underscore.
    EXPECT_EQ(layoutPropertyType("_ScrollWidth"), PropertyType::Integer);
    // The lookup is case-sensitive: "left" is unknown even though "Left" is in the vocabulary.
    EXPECT_EQ(layoutPropertyType("left"), std::nullopt);
    EXPECT_EQ(layoutPropertyType(""), std::nullopt);
}

// ---- Encoding of single values, written and read back

struct EncodingCase {
    std::string label;
    LayoutItem item;
    // The bytes expected after the name and its space, with no terminator or item count.
    std::string valueBytes;
};

class LayoutEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(LayoutEncoding, WritesTheExactBytesAndReadsThemBack) {
    const EncodingCase& c = GetParam();
    std::string table = LayoutTable({c.item});
    // A one-item table is the lead byte, the name, a single space, then the value bytes alone.
    EXPECT_EQ(table, "\xFF"s + std::string(c.item.name()) + " " + c.valueBytes);

    auto items = readLayoutTable(table);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].first, c.item.name());
    // The value that is read back must compare equal to the one that was written, so the decoder
    // must invert every encoding below.
    EXPECT_EQ(items[0].second, c.item.value());
}

// Integers and enumerations take eight little-endian bytes: 630 = 0x276 becomes 76 02 and six
// zeros. Singles are four-byte IEEE floats, so 24.0 = 0x41C00000 becomes 00 00 C0 41, and an
// integer such as 16 is converted to one. FontUnit takes one byte. A string is a four-byte length
// followed by raw bytes, so "Über" has length 5 because Ü takes two bytes in UTF-8, and the
// carriage-return text counts 34.
INSTANTIATE_TEST_SUITE_P(
    Values, LayoutEncoding,
    ::testing::Values(
        EncodingCase{
            "IndexOutsideAControlSet", {"Index", noIndex}, bytes({0, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0xFF})},
        EncodingCase{"MinusOne", {"DefaultRowHeight", -1}, std::string(8, '\xFF')},
        EncodingCase{"Width630", {"Width", 630}, bytes({0x76, 0x02, 0, 0, 0, 0, 0, 0})},
        EncodingCase{"BooleanTrue", {"HasCloseButton", true}, bytes({1})},
        EncodingCase{"BooleanFalse", {"Resizeable", false}, bytes({0})},
        EncodingCase{"Single24", {"TextSize", 24.0}, bytes({0, 0, 0xC0, 0x41})},
        EncodingCase{"Single12", {"FontSize", 12.0}, bytes({0, 0, 0x40, 0x41})},
        EncodingCase{"Single9", {"FontSize", 9.0}, bytes({0, 0, 0x10, 0x41})},
        EncodingCase{"Single16FromAnInteger", {"FontSize", 16}, bytes({0, 0, 0x80, 0x41})},
        EncodingCase{"SingleZero", {"FontSize", 0}, bytes({0, 0, 0, 0})},
        EncodingCase{"White", {"BackgroundColor", white}, bytes({0xFF, 0xFF, 0xFF, 0})},
        EncodingCase{"Grey", {"TextColor", grey}, bytes({0x77, 0x77, 0x77, 0})},
        EncodingCase{"Black", {"TextColor", black}, bytes({0, 0, 0, 0})},
        EncodingCase{"FontUnitTakesOneByte", {"FontUnit", 0}, bytes({0})},
        EncodingCase{"FontUnitTopValue", {"FontUnit", 255}, bytes({0xFF})},
        EncodingCase{"EnumerationTakesEightBytes", {"TextAlignment", 2}, bytes({2, 0, 0, 0, 0, 0, 0, 0})},
        EncodingCase{"EmptyString", {"InitialParent", ""}, bytes({0, 0, 0, 0})},
        EncodingCase{"StringWithBlanks", {"Text", "( x | y )"}, bytes({9, 0, 0, 0}) + "( x | y )"},
        EncodingCase{"StringWithCarriageReturn",
                     {"Text", "Original: Blau\rTransformation: Rot"},
                     bytes({34, 0, 0, 0}) + "Original: Blau\rTransformation: Rot"},
        EncodingCase{"Utf8String", {"Title", "Über"}, bytes({5, 0, 0, 0}) + "Über"}),
    [](const auto& info) { return info.param.label; });

// An empty string writes only its zero length, so the next name starts right after it. The space
// inside "a b" is skipped by its length prefix and is not taken for a separator.
TEST(LayoutTable, EmptyStringIsFollowedAtOnceByTheNextName) {
    std::string table = LayoutTable({{"InitialParent", ""}, {"Italic", false}, {"Text", "a b"}, {"Top", 14}});
    EXPECT_EQ(table, "\xFF"
                     "InitialParent "s +
                         bytes({0, 0, 0, 0}) + "Italic " + bytes({0}) + "Text " + bytes({3, 0, 0, 0}) +
                         "a bTop " + bytes({14, 0, 0, 0, 0, 0, 0, 0}));
    auto items = readLayoutTable(table);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[2].second, PropertyValue(std::string("a b")));
    EXPECT_EQ(items[3].first, "Top");
}

TEST(LayoutTable, TableWithoutItemsIsTheLeadByteAlone) {
    // With no items the table is only the lead byte, and reading that back yields no items.
    EXPECT_EQ(LayoutTable({}), "\xFF");
    EXPECT_TRUE(readLayoutTable("\xFF").empty());
}

// ---- Whole tables: size after the 0xFF and item-for-item read-back

void expectTable(const TableItems& items, std::size_t bytesAfterLead) {
    std::string table = writeTable(items);
    // One is subtracted for the lead byte, so the expected sizes count item bytes only.
    EXPECT_EQ(table.size() - 1, bytesAfterLead);
    expectTableItems(table, items);
}

TEST(LayoutTable, MainWindowTableHas22ItemsIn379Bytes) {
    expectTable(windowTableItems(630, 330, "Tessavorlink", false), 379);
}

// Each item costs the name's length, plus one for the space, plus the value's width. For example,
// Text takes 4 + 1 + 4 + 34 = 43 bytes and FontUnit takes 8 + 1 + 1 = 10; the 32 items add up to
// 453.
TEST(LayoutTable, LegendLabelTableHas32ItemsIn453Bytes) {
    expectTable({{"Bold", false},
                 {"DataField", ""},
                 {"DataSource", ""},
                 {"Enabled", true},
                 {"Height", 20},
                 {"Index", noIndex},
                 {"InitialParent", ""},
                 {"Italic", false},
                 {"Left", 32},
                 {"LockBottom", false},
                 {"LockLeft", true},
                 {"LockRight", false},
                 {"LockTop", true},
                 {"Multiline", false},
                 {"Name", "Label1"},
                 {"Selectable", false},
                 {"TabIndex", 9},
                 {"TabPanelIndex", 0},
                 {"TabStop", true},
                 {"Text", "Original: Blau\rTransformation: Rot"},
                 {"TextColor", black},
                 {"Top", 163},
                 {"Transparent", false},
                 {"Underline", false},
                 {"Visible", true},
                 {"Width", 100},
                 {"AllowAutoDeactivate", true},
                 {"Tooltip", ""},
                 {"TextAlignment", 0},
                 {"FontName", "System"},
                 {"FontSize", 9.0f},
                 {"FontUnit", FontUnit{0}}},
                453);
}

// ---- A class's table: its items in the class's sequence, whatever order they come in

TEST(ClassTable, PutsTheItemsInTheClassSequence) {
    constexpr std::string_view sequence[] = {"Width", "Height", "Title"};
    const LayoutItem items[] = {{"Title", "T"}, {"Width", 630}, {"Height", 330}};
    // Given in the order Title, Width, Height, the items come out in the sequence's order, Width,
    // Height, Title.
    expectTableItems(LayoutTable(sequence, items), {{"Width", 630}, {"Height", 330}, {"Title", "T"}});
}

TEST(ClassTable, EveryClassSequenceIsInTheVocabularyOnce) {
    const std::span<const std::string_view> sequences[] = {
        items::Window,     items::GroupBox, items::Listbox, items::StaticText, items::EditField,
        items::PushButton, items::Canvas,   items::Label,   items::ImageWell};
    // Each class sequence may hold a name only once, and every name in it must be known to the
    // vocabulary.
    for (auto sequence : sequences) {
        std::set<std::string_view> seen;
        for (auto name : sequence) {
            EXPECT_TRUE(seen.insert(name).second) << name << " twice";
            EXPECT_TRUE(layoutPropertyType(name).has_value()) << name;
        }
    }
}

// ---- Values the writer refuses

struct WriterErrorCase {
    std::string label;
    std::function<void()> write;
    std::string property;
};

// A table of a class whose sequence is Width, Height, Title.
void writeClassTable(std::initializer_list<LayoutItem> items) {
    constexpr std::string_view sequence[] = {"Width", "Height", "Title"};
    LayoutTable(sequence, std::span(items.begin(), items.size()));
}

class LayoutWriterErrors : public ::testing::TestWithParam<WriterErrorCase> {};

TEST_P(LayoutWriterErrors, RaiseNamingTheProperty) {
    try {
        GetParam().write();
        FAIL() << "no exception";
    } catch (const LayoutTableException& e) {
        // Only the property name must appear in the message; its wording is not checked.
        EXPECT_NE(std::string(e.what()).find(GetParam().property), std::string::npos) << e.what();
    }
}

// Types are strict: a Boolean for Left, 1 for Bold or 60.0 for Width are all refused. FontUnit
// must fit 0..255. 16777217 = 2^24 + 1 is refused for FontSize because a single's 24-bit
// significand cannot hold it exactly, and 1e39 is refused because it lies beyond the largest
// single. Class tables name the missing item (Height), the extra one (Left) or the repeated one
// (Width).
INSTANTIATE_TEST_SUITE_P(
    Values, LayoutWriterErrors,
    ::testing::Values(
        WriterErrorCase{"UnknownName", [] { LayoutItem("Colour", 1); }, "Colour"},
        WriterErrorCase{"BooleanForInteger", [] { LayoutItem("Left", true); }, "Left"},
        WriterErrorCase{"IntegerForBoolean", [] { LayoutItem("Bold", 1); }, "Bold"},
        WriterErrorCase{"StringForInteger", [] { LayoutItem("Top", "14"); }, "Top"},
        WriterErrorCase{"IntegerForString", [] { LayoutItem("Text", 1); }, "Text"},
        WriterErrorCase{"DoubleForInteger", [] { LayoutItem("Width", 60.0); }, "Width"},
        WriterErrorCase{"ColorForBoolean", [] { LayoutItem("Visible", white); }, "Visible"},
        WriterErrorCase{"FontUnitAbove255", [] { LayoutItem("FontUnit", 300); }, "FontUnit"},
        WriterErrorCase{"FontUnitNegative", [] { LayoutItem("FontUnit", -1); }, "FontUnit"},
        WriterErrorCase{"IntegerNotExactlyASingle", [] { LayoutItem("FontSize", 16777217); }, "FontSize"},
        WriterErrorCase{"LargestIntegerIsNotASingle",
                        [] { LayoutItem("TextSize", std::numeric_limits<long long>::max()); }, "TextSize"},
        WriterErrorCase{"DoubleBeyondSingleRange", [] { LayoutItem("TextSize", 1e39); }, "TextSize"},
        WriterErrorCase{"ClassItemWithoutAValue",
                        [] {
                            writeClassTable({{"Width", 1}, {"Title", "T"}});
                        },
                        "Height"},
        WriterErrorCase{"ItemOutsideTheClass",
                        [] {
                            writeClassTable({{"Width", 1}, {"Height", 2}, {"Title", "T"}, {"Left", 3}});
                        },
                        "Left"},
        WriterErrorCase{"ClassItemGivenTwice",
                        [] {
                            writeClassTable({{"Width", 1}, {"Height", 2}, {"Title", "T"}, {"Width", 3}});
                        },
                        "Width"}),
    [](const auto& info) { return info.param.label; });

// ---- Malformed tables, through both readers

struct MalformedCase {
    std::string label;
    std::string table;
    // The byte offset that must appear in the message as "offset N".
    std::size_t offset;
    std::string property; // as it appears in the message
};

class MalformedLayoutTable : public ::testing::TestWithParam<MalformedCase> {};

void expectMalformed(const MalformedCase& c, const std::function<void()>& read) {
    try {
        read();
        FAIL() << "no exception";
    } catch (const LayoutTableException& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("offset " + std::to_string(c.offset)), std::string::npos) << message;
        EXPECT_NE(message.find("\"" + c.property + "\""), std::string::npos) << message;
    }
}

TEST_P(MalformedLayoutTable, RaisesWithOffsetAndProperty) {
    const MalformedCase& c = GetParam();
    // Both readers must fail at the same offset and name the same property; FancyGadget declares
    // every property that the well-formed items use.
    expectMalformed(c, [&] { readLayoutTable(c.table); });
    auto target = make<FancyGadget>();
    expectMalformed(c, [&] { _SetProperties(target, c.table); });
}

// Offsets count from the lead byte at 0. In "\xFFBold \x01Top", "Top" starts at 7; in "\xFFLe-ft",
// the bad '-' is at 3 and the message quotes the name read so far, "Le-". A value error points at
// the value's first byte: after "\xFFLeft " that is 6, and in SecondItemBroken the second Left's
// value starts at 12 with one of its eight bytes present. A length of 0xFFFFFFFF with three bytes
// following must also be refused at 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedLayoutTable,
    ::testing::Values(MalformedCase{"EmptyTable", "", 0, ""},
                      MalformedCase{"NoLeadByte", "Left " + std::string(8, '\0'), 0, ""},
                      MalformedCase{"NameRunsToTheEnd", "\xFFLeft", 1, "Left"},
                      MalformedCase{"NameRunsToTheEndAfterAnItem",
                                    "\xFF"
                                    "Bold \x01Top",
                                    7, "Top"},
                      MalformedCase{"EmptyName", "\xFF \x01", 1, ""},
                      MalformedCase{"NameStartsWithDigit",
                                    "\xFF"
                                    "1Left \x01",
                                    1, "1"},
                      MalformedCase{"InvalidCharacterInName", "\xFFLe-ft \x01", 3, "Le-"},
                      MalformedCase{"NonAsciiInName", "\xFFL\xC3\xA9 \x01", 2, "L\\xC3"},
                      MalformedCase{"UnknownName", "\xFFNope \x01", 1, "Nope"},
                      MalformedCase{"IntegerPastTheEnd", "\xFFLeft \x14\0\0"s, 6, "Left"},
                      MalformedCase{"BooleanMissing",
                                    "\xFF"
                                    "Bold ",
                                    6, "Bold"},
                      MalformedCase{"BooleanNeitherZeroNorOne",
                                    "\xFF"
                                    "Bold \x02",
                                    6, "Bold"},
                      MalformedCase{"ColorPastTheEnd", "\xFFTextColor \xFF\xFF\xFF", 11, "TextColor"},
                      MalformedCase{"SinglePastTheEnd",
                                    "\xFF"
                                    "FontSize \0\0"s,
                                    10, "FontSize"},
                      MalformedCase{"FontUnitMissing",
                                    "\xFF"
                                    "FontUnit ",
                                    10, "FontUnit"},
                      MalformedCase{"StringLengthTruncated", "\xFFText \x01\0"s, 6, "Text"},
                      MalformedCase{"StringPastTheEnd", "\xFFText \x05\0\0\0abc"s, 6, "Text"},
                      MalformedCase{"StringLengthNear4GiB",
                                    "\xFFText \xFF\xFF\xFF\xFF"
                                    "abc",
                                    6, "Text"},
                      MalformedCase{"SecondItemBroken",
                                    "\xFF"
                                    "Bold \x01Left \x01",
                                    12, "Left"}),
    [](const auto& info) { return info.param.label; });

// ---- Applying a table to an object

TEST(SetProperties, AppliesEachItemThroughTheClassAndItsSuperclass) {
    auto target = make<FancyGadget>();
    // The items mix properties of Gadget (Left, Text, Bold, TextColor) and FancyGadget (FontUnit,
    // FontSize), so both levels of the class are looked up.
    _SetProperties(target, LayoutTable({{"Left", 20},
                                        {"Text", "( x | y )"},
                                        {"FontUnit", 7},
                                        {"Bold", true},
                                        {"TextColor", grey},
                                        {"FontSize", 9.0}}));
    EXPECT_EQ(target->left, 20);
    EXPECT_EQ(target->text, "( x | y )");
    EXPECT_EQ(target->fontUnit, 7);
    EXPECT_TRUE(target->bold);
    EXPECT_EQ(target->textColor, grey);
    EXPECT_EQ(target->fontSize, 9.0f);
    // Reading back through the registered getter yields an Integer property value holding 20.
    EXPECT_EQ(target->property("Left"), PropertyValue(std::int64_t{20}));
}

TEST(SetProperties, TakesValueWidthsFromTheTargetClass) {
    // "Zoom" is no vocabulary name, but the target's class declares it as a Single.
    std::string table = "\xFFZoom "s + bytes({0, 0, 0xC0, 0x41}) + "Left " + bytes({5, 0, 0, 0, 0, 0, 0, 0});
    auto target = make<FancyGadget>();
    // _SetProperties takes Zoom's width from the target class's Single declaration;
    // readLayoutTable knows only the vocabulary, so the same table throws there.
    _SetProperties(target, table);
    EXPECT_EQ(target->zoom, 24.0f);
    EXPECT_EQ(target->left, 5);
    EXPECT_THROW(readLayoutTable(table), LayoutTableException);
}

TEST(SetProperties, NameTheClassLacksRaisesAfterEarlierItemsApplied) {
    auto target = make<Gadget>();
    try {
        // Offset 14 is where FontSize starts: the lead byte, then "Left " at 1–5, then eight value
        // bytes at 6–13.
        _SetProperties(target, LayoutTable({{"Left", 5}, {"FontSize", 12.0}, {"Bold", true}}));
        FAIL() << "no exception";
    } catch (const LayoutTableException& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("FontSize"), std::string::npos) << message;
        EXPECT_NE(message.find("LayoutTest.Gadget"), std::string::npos) << message;
        EXPECT_NE(message.find("offset 14"), std::string::npos) << message;
    }
    // Left, which came before the bad item, stays applied; Bold, which came after it, is never
    // set.
    EXPECT_EQ(target->left, 5);
    EXPECT_FALSE(target->bold);
}

TEST(SetProperties, SetterFailurePassesUnchanged) {
    auto target = make<Gadget>();
    // The setter's own exception type comes out, not a LayoutTableException, and the earlier Left
    // is already set.
    EXPECT_THROW(_SetProperties(target, LayoutTable({{"Left", 3}, {"Width", -1}})),
                 UnsupportedOperationException);
    EXPECT_EQ(target->left, 3);
}

TEST(SetProperties, NilTargetRaisesNilObject) {
    Ref<Object> nil;
    EXPECT_THROW(_SetProperties(nil, LayoutTable({{"Left", 3}})), NilObjectException);
}

TEST(SetProperties, AnotherThreadRaisesBeforeAnyItemIsApplied) {
    auto target = make<Gadget>();
    const std::string table = LayoutTable({{"Left", 5}, {"Bold", true}});
    bool raised = false;
    // raised is written on the worker and read only after join, which orders the two accesses.
    std::thread worker([&] {
        try {
            _SetProperties(target, table);
        } catch (const ThreadAccessingUIException&) {
            raised = true;
        }
    });
    worker.join();
    EXPECT_TRUE(raised);
    // Neither item was applied, so the thread check happens before the first item is read.
    EXPECT_EQ(target->left, 0);
    EXPECT_FALSE(target->bold);
}
