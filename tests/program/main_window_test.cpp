#include "framework/fault_injection.h"
#include "framework/layout_table.h"
#include "shell/menu_bar1.h"
#include "support/workspace_fixture.h"
#include "workspace/main_window_tables.h"
#include "workspace/matrix_field.h"
#include "workspace/proc_module.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

namespace tables = main_::tables;

struct TableCase {
    const char* name;
    std::function<const std::string&()> table;
    std::size_t bytes; // after the 0xFF
    std::size_t items;
};

const TableCase kTables[] = {
    {"Window", tables::Window, 379, 22},
    {"GroupBox1", tables::GroupBox1, 348, 26},
    {"LBquell", tables::LBquell, 825, 49},
    {"StaticText3", tables::StaticText3, 344, 26},
    {"StaticText4", tables::StaticText4, 343, 26},
    {"LBziel", tables::LBziel, 824, 49},
    {"StaticText5", tables::StaticText5, 384, 26},
    {"StaticText6", tables::StaticText6, 345, 26},
    {"StaticText7", tables::StaticText7, 347, 26},
    {"TEmat1", []() -> const std::string& { return tables::TEmat(1); }, 514, 40},
    {"TEmat2", []() -> const std::string& { return tables::TEmat(2); }, 514, 40},
    {"TEmat3", []() -> const std::string& { return tables::TEmat(3); }, 514, 40},
    {"TEmat4", []() -> const std::string& { return tables::TEmat(4); }, 514, 40},
    {"PushButton1", tables::PushButton1, 393, 29},
    {"CAgraph", tables::CAgraph, 309, 23},
    {"Label1", tables::Label1, 453, 32},
    {"Label2", tables::Label2, 437, 32},
};

class TableSizeTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableSizeTest, HoldsItsByteCountAndParsesToTheEnd) {
    const std::string& table = GetParam().table();
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(static_cast<unsigned char>(table[0]), 0xFF);
    EXPECT_EQ(table.size() - 1, GetParam().bytes);
    EXPECT_EQ(fw::readLayoutTable(table).size(), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(AllTables, TableSizeTest, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

template <class T> T valueOf(const std::string& table, const std::string& name) {
    for (auto& [itemName, value] : fw::readLayoutTable(table))
        if (itemName == name) return std::get<T>(value);
    ADD_FAILURE() << "no item " << name;
    return {};
}

TEST(MainWindowTables, MultiLineTextsUseCarriageReturns) {
    const auto rows = valueOf<std::string>(tables::StaticText5(), "Text");
    EXPECT_EQ(rows, "  1:\r  2:\r  3:\r  4:\r  5:\r  6:\r  7:\r  8:\r  9:\r10:");
    EXPECT_EQ(rows.size(), 48u);
    const auto legend = valueOf<std::string>(tables::Label1(), "Text");
    EXPECT_EQ(legend, "Original: Blau\rTransformation: Rot");
    EXPECT_EQ(legend.size(), 34u);
}

TEST(MainWindowTables, MatrixFieldOutsideTheSetHasNoTable) {
    EXPECT_THROW(tables::TEmat(0), fw::OutOfBoundsException);
    EXPECT_THROW(tables::TEmat(5), fw::OutOfBoundsException);
}

std::string singleText(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// The value with its type, so that a Single 9 and an Integer 9 differ in a failure message too.
std::string describe(const fw::PropertyValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>)
                return v ? "Boolean True" : "Boolean False";
            else if constexpr (std::is_same_v<V, std::int64_t>)
                return "Integer " + std::to_string(v);
            else if constexpr (std::is_same_v<V, std::uint8_t>)
                return "FontUnit " + std::to_string(v);
            else if constexpr (std::is_same_v<V, float>)
                return "Single " + singleText(v);
            else if constexpr (std::is_same_v<V, fw::Color>)
                return "Color " + std::to_string(v.red()) + "," + std::to_string(v.green()) + "," +
                       std::to_string(v.blue()) + " alpha " + std::to_string(v.alpha());
            else
                return "String \"" + v + "\"";
        },
        value);
}

fw::Color rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return fw::Color{red | green << 8 | blue << 16};
}

struct Item {
    const char* name;
    fw::PropertyValue value;
};

TEST(MainWindowTables, WindowTableHoldsItsValuesInOrder) {
    const std::vector<Item> expected = {
        {"Width", std::int64_t{630}},
        {"Height", std::int64_t{330}},
        {"MinimumWidth", std::int64_t{64}},
        {"MinimumHeight", std::int64_t{64}},
        {"MaximumWidth", std::int64_t{32000}},
        {"MaximumHeight", std::int64_t{32000}},
        {"Type", std::int64_t{0}},
        {"Title", std::string("Tessavorlink")},
        {"HasCloseButton", true},
        {"HasMaximizeButton", false},
        {"HasMinimizeButton", true},
        {"HasFullScreenButton", false},
        {"Resizeable", false},
        {"Composite", false},
        {"MacProcID", std::int64_t{0}},
        {"FullScreen", false},
        {"DefaultLocation", std::int64_t{0}},
        {"Visible", true},
        {"HasBackgroundColor", false},
        {"BackgroundColor", rgb(255, 255, 255)},
        {"MenuBarVisible", true},
        {"LiveResize", false},
    };
    const auto items = fw::readLayoutTable(tables::Window());
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(items[i].first, expected[i].name);
        EXPECT_EQ(describe(items[i].second), describe(expected[i].value));
    }
}

// Where a control's table puts it: name, index, parent, left, top, width, height, tab index.
struct Place {
    const char* name;
    std::int64_t index;
    const char* parent;
    std::int64_t left, top, width, height, tabIndex;
};

// What distinguishes one control's table: its place, then its text and its further values.
struct ControlTableRow {
    const char* label;
    const std::string& (*table)();
    Place place;
    std::vector<Item> values;

    friend void PrintTo(const ControlTableRow& row, std::ostream* os) { *os << row.label; }
};

const std::int64_t kNoIndex = -2147483648LL;
const fw::Color kBlack = rgb(0, 0, 0);
const fw::Color kGrey = rgb(119, 119, 119);

template <std::int64_t Index> const std::string& matrixTable() {
    return tables::TEmat(Index);
}

Item text(const char* value) {
    return {"Text", std::string(value)};
}
Item caption(const char* value) {
    return {"Caption", std::string(value)};
}
const Item kNotBold{"Bold", false};
const Item kAlignedDefault{"TextAlignment", std::int64_t{0}};
const Item kFontSize9{"FontSize", 9.0f};

const ControlTableRow kControlTables[] = {
    {"GroupBox1",
     tables::GroupBox1,
     {"GroupBox1", kNoIndex, "", 457, 34, 163, 230, 0},
     {caption("Koordinaten")}},
    {"LBquell",
     tables::LBquell,
     {"LBquell", kNoIndex, "GroupBox1", 486, 90, 60, 160, 0},
     {{"Enabled", true}, {"AllowAutoDeactivate", false}}},
    {"StaticText3",
     tables::StaticText3,
     {"StaticText3", kNoIndex, "GroupBox1", 490, 56, 54, 20, 1},
     {text("Original"), {"Multiline", false}, {"TextColor", kBlack}}},
    {"StaticText4",
     tables::StaticText4,
     {"StaticText4", kNoIndex, "GroupBox1", 553, 56, 47, 20, 2},
     {text("Transf."), {"Multiline", false}, {"TextColor", kBlack}}},
    {"LBziel",
     tables::LBziel,
     {"LBziel", kNoIndex, "GroupBox1", 546, 90, 60, 160, 3},
     {{"Enabled", false}, {"AllowAutoDeactivate", true}}},
    {"StaticText5",
     tables::StaticText5,
     {"StaticText5", kNoIndex, "GroupBox1", 464, 89, 24, 165, 4},
     {text("  1:\r  2:\r  3:\r  4:\r  5:\r  6:\r  7:\r  8:\r  9:\r10:"),
      {"Multiline", true},
      {"TextColor", kGrey}}},
    {"StaticText6",
     tables::StaticText6,
     {"StaticText6", kNoIndex, "GroupBox1", 491, 71, 51, 20, 5},
     {text("( x | y )"), {"Multiline", false}, {"TextColor", kBlack}}},
    {"StaticText7",
     tables::StaticText7,
     {"StaticText7", kNoIndex, "GroupBox1", 551, 71, 51, 20, 6},
     {text("( x' | y' )"), {"Multiline", false}, {"TextColor", kBlack}}},
    {"TEmat1", matrixTable<1>, {"TEmat", 1, "", 20, 14, 60, 40, 1}, {text("1")}},
    {"TEmat2", matrixTable<2>, {"TEmat", 2, "", 82, 14, 60, 40, 2}, {text("0")}},
    {"TEmat3", matrixTable<3>, {"TEmat", 3, "", 20, 56, 60, 40, 3}, {text("0")}},
    {"TEmat4", matrixTable<4>, {"TEmat", 4, "", 82, 56, 60, 40, 4}, {text("1")}},
    {"PushButton1",
     tables::PushButton1,
     {"PushButton1", kNoIndex, "", 20, 131, 122, 20, 5},
     {caption("Transformieren")}},
    {"CAgraph", tables::CAgraph, {"CAgraph", kNoIndex, "", 152, 14, 300, 300, 8}, {}},
    {"Label1",
     tables::Label1,
     {"Label1", kNoIndex, "", 32, 163, 100, 20, 9},
     {text("Original: Blau\rTransformation: Rot"), kNotBold, kAlignedDefault, kFontSize9}},
    {"Label2",
     tables::Label2,
     {"Label2", kNoIndex, "", 20, 91, 100, 20, 10},
     {text("Eingabe mit Punkt!"), kNotBold, kAlignedDefault, kFontSize9}},
};

class ControlTableTest : public ::testing::TestWithParam<ControlTableRow> {};

TEST_P(ControlTableTest, HoldsTheControlsPlaceTextAndFurtherValues) {
    const ControlTableRow& row = GetParam();
    const Place& p = row.place;
    std::vector<Item> expected = {
        {"Name", std::string(p.name)},
        {"Index", p.index},
        {"InitialParent", std::string(p.parent)},
        {"Left", p.left},
        {"Top", p.top},
        {"Width", p.width},
        {"Height", p.height},
        {"TabIndex", p.tabIndex},
    };
    expected.insert(expected.end(), row.values.begin(), row.values.end());

    const auto items = fw::readLayoutTable(row.table());
    for (const Item& want : expected) {
        SCOPED_TRACE(want.name);
        const auto found = std::ranges::find(items, std::string_view(want.name),
                                             [](const auto& item) -> std::string_view { return item.first; });
        ASSERT_NE(found, items.end());
        EXPECT_EQ(describe(found->second), describe(want.value));
    }
}

INSTANTIATE_TEST_SUITE_P(AllControls, ControlTableTest, ::testing::ValuesIn(kControlTables),
                         [](const auto& info) { return std::string(info.param.label); });

using MainWindowTest = WorkspaceFixture;

// What an accessor gave: the name and, for a control, the index of what it found.
struct Found {
    std::string name;
    std::optional<std::int64_t> index;
};
Found found(const fw::Ref<fw::RectControl>& control) {
    if (!control) return {"(nil)", std::nullopt};
    return {control->Name(), control->Index()};
}
Found found(const fw::Ref<fw::MenuItem>& item) {
    if (!item) return {"(nil)", std::nullopt};
    return {item->Name(), std::nullopt};
}

struct AccessorRow {
    const char* label;
    Found (*access)(const main_::main&);
    const char* name;
    std::optional<std::int64_t> index; // none for a menu item

    friend void PrintTo(const AccessorRow& row, std::ostream* os) { *os << row.label; }
};

const AccessorRow kAccessors[] = {
    {"GroupBox1", [](const main_::main& w) { return found(w.GroupBox1()); }, "GroupBox1", kNoIndex},
    {"LBquell", [](const main_::main& w) { return found(w.LBquell()); }, "LBquell", kNoIndex},
    {"StaticText3", [](const main_::main& w) { return found(w.StaticText3()); }, "StaticText3", kNoIndex},
    {"StaticText4", [](const main_::main& w) { return found(w.StaticText4()); }, "StaticText4", kNoIndex},
    {"LBziel", [](const main_::main& w) { return found(w.LBziel()); }, "LBziel", kNoIndex},
    {"StaticText5", [](const main_::main& w) { return found(w.StaticText5()); }, "StaticText5", kNoIndex},
    {"StaticText6", [](const main_::main& w) { return found(w.StaticText6()); }, "StaticText6", kNoIndex},
    {"StaticText7", [](const main_::main& w) { return found(w.StaticText7()); }, "StaticText7", kNoIndex},
    {"TEmat1", [](const main_::main& w) { return found(w.TEmat(1)); }, "TEmat", 1},
    {"TEmat2", [](const main_::main& w) { return found(w.TEmat(2)); }, "TEmat", 2},
    {"TEmat3", [](const main_::main& w) { return found(w.TEmat(3)); }, "TEmat", 3},
    {"TEmat4", [](const main_::main& w) { return found(w.TEmat(4)); }, "TEmat", 4},
    {"PushButton1", [](const main_::main& w) { return found(w.PushButton1()); }, "PushButton1", kNoIndex},
    {"CAgraph", [](const main_::main& w) { return found(w.CAgraph()); }, "CAgraph", kNoIndex},
    {"Label1", [](const main_::main& w) { return found(w.Label1()); }, "Label1", kNoIndex},
    {"Label2", [](const main_::main& w) { return found(w.Label2()); }, "Label2", kNoIndex},
    {"EditMenu", [](const main_::main& w) { return found(w.EditMenu()); }, "EditMenu", std::nullopt},
    {"EditSelectAll", [](const main_::main& w) { return found(w.EditSelectAll()); }, "EditSelectAll",
     std::nullopt},
    {"UntitledMenu0", [](const main_::main& w) { return found(w.UntitledMenu0()); }, "UntitledMenu0",
     std::nullopt},
    {"EditClear", [](const main_::main& w) { return found(w.EditClear()); }, "EditClear", std::nullopt},
    {"EditPaste", [](const main_::main& w) { return found(w.EditPaste()); }, "EditPaste", std::nullopt},
    {"EditCopy", [](const main_::main& w) { return found(w.EditCopy()); }, "EditCopy", std::nullopt},
    {"EditCut", [](const main_::main& w) { return found(w.EditCut()); }, "EditCut", std::nullopt},
    {"UntitledMenu1", [](const main_::main& w) { return found(w.UntitledMenu1()); }, "UntitledMenu1",
     std::nullopt},
    {"EditUndo", [](const main_::main& w) { return found(w.EditUndo()); }, "EditUndo", std::nullopt},
    {"FileMenu", [](const main_::main& w) { return found(w.FileMenu()); }, "FileMenu", std::nullopt},
    {"FileQuit", [](const main_::main& w) { return found(w.FileQuit()); }, "FileQuit", std::nullopt},
    {"MIAbout", [](const main_::main& w) { return found(w.MIAbout()); }, "MIAbout", std::nullopt},
};

class AccessorTest : public WorkspaceFixture, public ::testing::WithParamInterface<AccessorRow> {};

TEST_P(AccessorTest, FindsItsControlOrMenuItem) {
    const AccessorRow& row = GetParam();
    const Found result = row.access(*window());
    EXPECT_EQ(result.name, row.name);
    EXPECT_EQ(result.index, row.index);
}

INSTANTIATE_TEST_SUITE_P(AllAccessors, AccessorTest, ::testing::ValuesIn(kAccessors),
                         [](const auto& info) { return std::string(info.param.label); });

struct ControlCase {
    const char* name;
    fw::ClassInfo& (*controlClass)();
    std::int64_t index;
};

const ControlCase kControls[] = {
    {"GroupBox1", fw::GroupBox::classInfo, kNoIndex},
    {"LBquell", fw::Listbox::classInfo, kNoIndex},
    {"StaticText3", fw::StaticText::classInfo, kNoIndex},
    {"StaticText4", fw::StaticText::classInfo, kNoIndex},
    {"LBziel", fw::Listbox::classInfo, kNoIndex},
    {"StaticText5", fw::StaticText::classInfo, kNoIndex},
    {"StaticText6", fw::StaticText::classInfo, kNoIndex},
    {"StaticText7", fw::StaticText::classInfo, kNoIndex},
    {"TEmat", main_::TEmat::classInfo, 1},
    {"TEmat", main_::TEmat::classInfo, 2},
    {"TEmat", main_::TEmat::classInfo, 3},
    {"TEmat", main_::TEmat::classInfo, 4},
    {"PushButton1", fw::PushButton::classInfo, kNoIndex},
    {"CAgraph", fw::Canvas::classInfo, kNoIndex},
    {"Label1", fw::Label::classInfo, kNoIndex},
    {"Label2", fw::Label::classInfo, kNoIndex},
};

TEST_F(MainWindowTest, CreatesSixteenControlsInOrder) {
    auto w = window();
    ASSERT_EQ(w->ControlCount(), 16);
    for (std::int64_t i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        auto control = w->Control(i);
        ASSERT_TRUE(control);
        EXPECT_EQ(control->Name(), kControls[i].name);
        EXPECT_EQ(&control->runtimeClass(), &kControls[i].controlClass());
        EXPECT_EQ(control->Index(), kControls[i].index);
    }
}

TEST_F(MainWindowTest, AccessorsFindTheirControls) {
    auto w = window();
    EXPECT_EQ(w->GroupBox1()->Caption(), "Koordinaten");
    EXPECT_EQ(w->PushButton1()->Caption(), "Transformieren");
    EXPECT_TRUE(w->PushButton1()->Default());
    EXPECT_EQ(w->StaticText6()->Text(), "( x | y )");
    EXPECT_EQ(w->StaticText7()->Text(), "( x' | y' )");
    EXPECT_EQ(w->Label2()->Text(), "Eingabe mit Punkt!");
    const char* texts[] = {"1", "0", "0", "1"};
    for (std::int64_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(w->TEmat(i)->Text(), texts[i - 1]);
        EXPECT_EQ(w->TEmat(i)->Index(), i);
    }
    EXPECT_TRUE(w->TEmat(0).isNil());
    EXPECT_TRUE(w->TEmat(5).isNil());
}

TEST_F(MainWindowTest, ReferencesWhileOpenReturnTheSameWindow) {
    auto first = window();
    (*ProcModule::punkte)(2, 1) = 7; // an Open run again would restore the default figure
    auto second = window();
    EXPECT_EQ(first, second);
    EXPECT_EQ((*ProcModule::punkte)(2, 1), 7);
    EXPECT_EQ(fw::_GetImplicitWindow("main.main"), first);
}

TEST_F(MainWindowTest, ClosedWindowIsLetGoAndNextReferenceOpensAFreshOne) {
    auto first = window();
    std::weak_ptr<main_::main> weakFirst = first.shared();
    first->Close();
    first = nullptr;
    QCoreApplication::processEvents();
    EXPECT_TRUE(fw::_GetImplicitWindow("main.main").isNil());
    EXPECT_TRUE(weakFirst.expired());

    ProcModule::punktanz = 0;
    auto second = window();
    EXPECT_EQ(ProcModule::punktanz, 9); // Open ran again
    EXPECT_EQ(second->LBquell()->RowCount(), 9);
    EXPECT_EQ(second->ControlCount(), 16);
}

TEST_F(MainWindowTest, WindowShowsTheSharedMenuBar) {
    auto w = window();
    EXPECT_EQ(w->MenuBar(), MenuBar1::MenuBar1::implicitInstance());
    EXPECT_EQ(w->FileQuit(), MenuBar1::MenuBar1::implicitInstance()->_Lookup("FileQuit"));
    EXPECT_EQ(&w->FileQuit()->runtimeClass(), &fw::QuitMenuItem::classInfo());
    EXPECT_EQ(&w->MIAbout()->runtimeClass(), &fw::AppleMenuItem::classInfo());
    EXPECT_EQ(w->UntitledMenu0()->Text(), "-");
    EXPECT_EQ(w->EditSelectAll()->Text(), "Select &All");
    EXPECT_EQ(w->FileMenu()->Text(), "&File");
}

TEST_F(MainWindowTest, FailedMenuBarStopsTheBuildBeforeAnyControlOrOpen) {
    MenuBar1::_implicitInstance__Init();
    fw::Ref<main_::main> failed;
    {
        AllocationHook hook(main_::main::classInfo(),
                            [&](const fw::Ref<fw::Object>& w) { failed = w.as<main_::main>(); });
        fw::FaultInjection::arm(fw::FaultStep::MenuItemAddMenu);
        EXPECT_THROW(window(), fw::RuntimeException);
    }
    fw::FaultInjection::disarm();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->ControlCount(), 0);
    EXPECT_TRUE(failed->MenuBar().isNil());
    EXPECT_NE(failed->Title(), "Tessavorlink"); // the window's table was never applied
    EXPECT_TRUE(fw::_GetImplicitWindow("main.main").isNil());
    EXPECT_EQ(ProcModule::punktanz, 0);

    auto w = window();
    EXPECT_EQ(w->ControlCount(), 16);
    EXPECT_EQ(w->MenuBar(), MenuBar1::_implicitInstance);
    EXPECT_EQ(ProcModule::punktanz, 9);
}

TEST_F(MainWindowTest, MenuItemAccessorsRaiseWithoutAMenuBar) {
    auto w = window();
    w->MenuBar(nullptr);
    EXPECT_THROW(w->EditUndo(), fw::NilObjectException);
    EXPECT_THROW(w->MIAbout(), fw::NilObjectException);
}

TEST_F(MainWindowTest, ImplementsOnlyItsThreeWindowEvents) {
    auto w = window();
    EXPECT_TRUE(w->IsEventImplemented("Layout"));
    EXPECT_TRUE(w->IsEventImplemented("CreateControls"));
    EXPECT_TRUE(w->IsEventImplemented("Open"));
    EXPECT_FALSE(w->IsEventImplemented("Close"));
    EXPECT_FALSE(w->IsEventImplemented("Paint"));
}

TEST_F(MainWindowTest, WindowIsFixedAt630By330WithItsTitle) {
    auto w = window();
    EXPECT_EQ(w->Title(), "Tessavorlink");
    QWidget* content = w->contentWidget();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->width(), 630);
    EXPECT_EQ(content->height(), 330);
    QWidget* top = w->widget();
    EXPECT_EQ(top->minimumSize(), top->maximumSize());
    EXPECT_TRUE(top->isVisible());
    EXPECT_FALSE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(MainWindowTest, ListsHaveTwoColumnsAndOnlyTheSourceListIsEnabled) {
    auto w = window();
    EXPECT_EQ(w->LBquell()->ColumnCount(), 2);
    EXPECT_EQ(w->LBziel()->ColumnCount(), 2);
    EXPECT_EQ(w->LBquell()->ColumnWidths(), "30,30");
    EXPECT_TRUE(w->LBquell()->Enabled());
    EXPECT_FALSE(w->LBziel()->Enabled());
}

TEST_F(MainWindowTest, ControlsInTheGroupBoxKeepWindowCoordinates) {
    auto w = window();
    auto list = w->LBquell();
    EXPECT_EQ(list->Left(), 486);
    EXPECT_EQ(list->Top(), 90);
    const QPoint inWindow = list->widget()->mapTo(w->contentWidget(), QPoint(0, 0));
    EXPECT_EQ(inWindow, QPoint(486, 90));
}

TEST_F(MainWindowTest, ParameterlessMatrixFieldTakesMemberOnesLayoutWithIndexZero) {
    auto w = window();
    auto field = w->__New<main_::TEmat>();
    field->Constructor();
    EXPECT_EQ(field->Index(), 0);
    EXPECT_EQ(field->Left(), 20);
    EXPECT_EQ(field->Top(), 14);
    EXPECT_EQ(field->Text(), "1");
    EXPECT_EQ(w->_ControlByNameIndex("TEmat", 0), field);
}

TEST_F(MainWindowTest, ParameterlessMatrixFieldWithoutWindowRaises) {
    auto field = fw::RuntimeNewObject<main_::TEmat>();
    EXPECT_THROW(field->Constructor(), fw::NilObjectException);
}

} // namespace
