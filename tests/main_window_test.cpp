/*
 * Checks the main window's layout tables and the window built from them. The first tests read each
 * table as a byte string with one leading 0xFF byte, parse it with fw::readLayoutTable, and
 * compare its length, item count and chosen text values with fixed expectations. The fixture tests
 * call window() to get the implicit main window. They check its sixteen controls in creation
 * order, its accessors, its reuse while open and its rebuild after Close, the shared menu bar, and
 * its fixed geometry. ProcModule::punktanz serves as a witness that the window's Open event ran,
 * because the tests read it as 9 afterwards.
 */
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

#include <functional>
#include <string>

namespace {

namespace tables = main_::tables;

// Describes one layout table: a getter for it, its length without the leading byte, and how many
// items must parse from it.
struct TableCase {
    const char* name;
    // A std::function rather than a plain function pointer, so the four TEmat entries can bind
    // their index inside a lambda.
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
    // size() - 1 drops the leading byte, so the Window table must be 380 bytes long to match 379.
    EXPECT_EQ(table.size() - 1, GetParam().bytes);
    // Parsing the whole string must yield exactly this many items, so extra or missing bytes at
    // the end show up as a different count.
    EXPECT_EQ(fw::readLayoutTable(table).size(), GetParam().items);
}

// The name generator labels each instance with the table's name, for example
// AllTables/TableSizeTest.HoldsItsByteCountAndParsesToTheEnd/LBquell.
INSTANTIATE_TEST_SUITE_P(AllTables, TableSizeTest, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

// Returns the value of the first item with this name, read as a T. If no item matches, it records
// a non-fatal failure and returns a value-initialised T, so the calling test keeps running.
template <class T> T valueOf(const std::string& table, const std::string& name) {
    for (auto& [itemName, value] : fw::readLayoutTable(table))
        if (itemName == name) return std::get<T>(value);
    ADD_FAILURE() << "no item " << name;
    return {};
}

TEST(MainWindowTables, MultiLineTextsUseCarriageReturns) {
    const auto rows = valueOf<std::string>(tables::StaticText5(), "Text");
    // Rows are separated by single \r characters, with none after the last row. Nine
    // four-character rows "  1:" to "  9:" make 36, "10:" adds 3 and the nine separators add 9,
    // which gives the 48 checked next.
    EXPECT_EQ(rows, "  1:\r  2:\r  3:\r  4:\r  5:\r  6:\r  7:\r  8:\r  9:\r10:");
    EXPECT_EQ(rows.size(), 48u);
    const auto legend = valueOf<std::string>(tables::Label1(), "Text");
    // "Original: Blau" is 14 characters, the \r is 1 and "Transformation: Rot" is 19, which gives
    // 34.
    EXPECT_EQ(legend, "Original: Blau\rTransformation: Rot");
    EXPECT_EQ(legend.size(), 34u);
}

TEST(MainWindowTables, MatrixFieldOutsideTheSetHasNoTable) {
    // Only indices 1 to 4 have a table, so both neighbours throw instead of returning a string.
    EXPECT_THROW(tables::TEmat(0), fw::OutOfBoundsException);
    EXPECT_THROW(tables::TEmat(5), fw::OutOfBoundsException);
}

using MainWindowTest = WorkspaceFixture;

// The expected name, runtime class and control-set index of one control, listed in creation order.
struct ControlCase {
    const char* name;
    // The class info comes back by reference and is compared by address, so a control matches only
    // when its runtime class is exactly this class.
    fw::ClassInfo& (*controlClass)();
    std::int64_t index;
};

// The Index() reported by controls that belong to no control set. It is the lowest 32-bit signed
// value, held in 64 bits.
const std::int64_t kNoIndex = -2147483648LL;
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
    // Walking Control(i) by position also fixes the creation order: the four TEmat members, with
    // indices 1 to 4, sit between StaticText7 and PushButton1.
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
    // Starting texts of TEmat(1) to TEmat(4), in index order so that texts[i - 1] pairs with
    // TEmat(i).
    const char* texts[] = {"1", "0", "0", "1"};
    for (std::int64_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(w->TEmat(i)->Text(), texts[i - 1]);
        EXPECT_EQ(w->TEmat(i)->Index(), i);
    }
    // Outside 1 to 4 the accessor returns a nil reference instead of throwing, unlike
    // tables::TEmat.
    EXPECT_TRUE(w->TEmat(0).isNil());
    EXPECT_TRUE(w->TEmat(5).isNil());
}

TEST_F(MainWindowTest, ReferencesWhileOpenReturnTheSameWindow) {
    auto first = window();
    (*ProcModule::punkte)(2, 1) = 7; // an Open run again would restore the default figure
    // While the first window is open, another window() returns the same object without running
    // Open again. The 7 surviving in punktanz shows this.
    auto second = window();
    EXPECT_EQ(first, second);
    EXPECT_EQ((*ProcModule::punkte)(2, 1), 7);
    // That same object is also the one registered as the implicit window under "main.main".
    EXPECT_EQ(fw::_GetImplicitWindow("main.main"), first);
}

TEST_F(MainWindowTest, ClosedWindowIsLetGoAndNextReferenceOpensAFreshOne) {
    auto first = window();
    // The weak pointer watches the first window without keeping it alive.
    std::weak_ptr<main_::main> weakFirst = first.shared();
    first->Close();
    // Drops the test's last strong reference, so the window can actually be destroyed.
    first = nullptr;
    // Lets queued events run, so the close finishes before the checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(fw::_GetImplicitWindow("main.main").isNil());
    EXPECT_TRUE(weakFirst.expired());

    // Resetting to 0 means a 9 afterwards can only come from Open running on the new window.
    ProcModule::punktanz = 0;
    auto second = window();
    EXPECT_EQ(ProcModule::punktanz, 9); // Open ran again
    // The new window's source list holds nine rows, the same as punktanz.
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
    // Arms a fault at MenuItem.AddMenu, so building the menu bar for the window throws before any
    // control exists.
    fw::FaultInjection::arm("MenuItem.AddMenu");
    EXPECT_THROW(window(), fw::RuntimeException);
    fw::FaultInjection::disarm();
    // The failed build leaves no implicit window registered, and Open never ran, so punktanz still
    // reads 0.
    EXPECT_TRUE(fw::_GetImplicitWindow("main.main").isNil());
    EXPECT_EQ(ProcModule::punktanz, 0);

    // With the fault disarmed, the next reference builds a complete window that uses the shared
    // menu bar.
    auto w = window();
    EXPECT_EQ(w->ControlCount(), 16);
    EXPECT_EQ(w->MenuBar(), MenuBar1::_implicitInstance);
    EXPECT_EQ(ProcModule::punktanz, 9);
}

TEST_F(MainWindowTest, MenuItemAccessorsRaiseWithoutAMenuBar) {
    auto w = window();
    // Once the menu bar is detached, menu item accessors throw instead of returning nil.
    w->MenuBar(nullptr);
    EXPECT_THROW(w->EditUndo(), fw::NilObjectException);
    EXPECT_THROW(w->MIAbout(), fw::NilObjectException);
}

TEST_F(MainWindowTest, ImplementsOnlyItsThreeWindowEvents) {
    auto w = window();
    EXPECT_TRUE(w->IsEventImplemented("Layout"));
    EXPECT_TRUE(w->IsEventImplemented("CreateControls"));
    EXPECT_TRUE(w->IsEventImplemented("Open"));
    // Close and Paint stand for events that the window leaves unimplemented.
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
    // Equal minimum and maximum sizes keep the window from being resized, and the maximise button
    // hint is cleared as well.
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
    // Mapping the list's origin into the content widget must give the same 486,90 as Left and Top,
    // so the group box does not offset the controls placed inside it.
    const QPoint inWindow = list->widget()->mapTo(w->contentWidget(), QPoint(0, 0));
    EXPECT_EQ(inWindow, QPoint(486, 90));
}

TEST_F(MainWindowTest, ParameterlessMatrixFieldTakesMemberOnesLayoutWithIndexZero) {
    auto w = window();
    // A TEmat created inside the window and constructed without arguments gets index 0 and the
    // position and text of the index-1 member: 20,14 and "1".
    auto field = w->__New<main_::TEmat>();
    field->Constructor();
    EXPECT_EQ(field->Index(), 0);
    EXPECT_EQ(field->Left(), 20);
    EXPECT_EQ(field->Top(), 14);
    EXPECT_EQ(field->Text(), "1");
    // The new field can also be found by name together with index 0.
    EXPECT_EQ(w->_ControlByNameIndex("TEmat", 0), field);
}

TEST_F(MainWindowTest, ParameterlessMatrixFieldWithoutWindowRaises) {
    // A field created outside any window has no window to belong to, so its parameterless
    // constructor throws.
    auto field = fw::RuntimeNewObject<main_::TEmat>();
    EXPECT_THROW(field->Constructor(), fw::NilObjectException);
}

} // namespace
