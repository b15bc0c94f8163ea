/*
 * Tests the main window built by the workspace fixture's window() call. Table-driven cases check
 * that each accessor finds the right control or menu item, and that the sixteen controls come out
 * in a fixed order with their exact classes and indexes. Fault injection makes the build fail
 * partway, and the tests check what the half-built window keeps: the window is captured by an
 * allocation hook because window() throws instead of returning it. Other tests cover the Open
 * event filling the point lists, reuse of the open window until it is closed, the shared menu bar,
 * the fixed size and title, list columns, and a TEmat made without parameters.
 */
#include "framework/fault_injection.h"
#include "shell/menu_bar1.h"
#include "support/allocation_hook.h"
#include "support/framework_access.h"
#include "support/workspace_fixture.h"
#include "workspace/matrix_field.h"
#include "workspace/proc_module.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

// Index expected from every control that is not one of the four TEmat members; both tables compare
// Index() against it.
const std::int64_t kNoIndex = -2147483648LL;

using MainWindowTest = WorkspaceFixture;

// What an accessor gave: the name and, for a control, the index of what it found.
struct Found {
    std::string name;
    // Left empty for menu items and for a nil control, so a row matches only when its expected
    // index is nullopt too.
    std::optional<std::int64_t> index;
};
// A nil reference yields the name "(nil)", so a missing control fails the name check with a
// readable value instead of being dereferenced.
Found found(const fw::Ref<fw::RectControl>& control) {
    if (!control) return {"(nil)", std::nullopt};
    return {control->Name(), control->Index()};
}
// Menu items carry no index here, so the index stays nullopt even when the item exists.
Found found(const fw::Ref<fw::MenuItem>& item) {
    if (!item) return {"(nil)", std::nullopt};
    return {item->Name(), std::nullopt};
}

// One parameter row: the label names the generated test, access calls one accessor on the window,
// and name and index are what found() must give back.
struct AccessorRow {
    const char* label;
    Found (*access)(const main_::main&);
    const char* name;
    std::optional<std::int64_t> index; // none for a menu item

    // Lets gtest print a row by its label instead of dumping the struct's bytes, function pointer
    // included.
    friend void PrintTo(const AccessorRow& row, std::ostream* os) { *os << row.label; }
};

// Holds one row per accessor. The four TEmat rows share the name "TEmat" and differ only in their
// index, and their labels carry the index so the test names stay unique.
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
    // Runs the accessor on the window the fixture returns, which is built on first use.
    const Found result = row.access(*window());
    EXPECT_EQ(result.name, row.name);
    EXPECT_EQ(result.index, row.index);
}

// The label becomes the test name suffix, so labels must be unique and must be valid identifiers.
INSTANTIATE_TEST_SUITE_P(AllAccessors, AccessorTest, ::testing::ValuesIn(kAccessors),
                         [](const auto& info) { return std::string(info.param.label); });

// What the control at one creation position must be: its name, its exact runtime class and its
// index.
struct ControlCase {
    const char* name;
    // Returns the class record; the test compares addresses, so a subclass of the expected class
    // does not pass.
    fw::ClassInfo& (*controlClass)();
    std::int64_t index;
};

// Listed in creation order. PartialBuildTest reads this table by position, so reordering it
// changes which controls both tests expect.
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
    // Asserted first so the loop never asks for a position past the last control.
    ASSERT_EQ(w->ControlCount(), 16);
    for (std::int64_t i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        auto control = w->Control(i);
        ASSERT_TRUE(control);
        EXPECT_EQ(control->Name(), kControls[i].name);
        // Compares the class records by address, so the control must be exactly this class and not
        // a subclass.
        EXPECT_EQ(&control->runtimeClass(), &kControls[i].controlClass());
        EXPECT_EQ(control->Index(), kControls[i].index);
    }
}

struct PartialBuildCase {
    const char* label;
    std::int64_t failingControl; // its place in the creation order, from 1

    friend void PrintTo(const PartialBuildCase& c, std::ostream* os) { *os << c.label; }
};

class PartialBuildTest : public WorkspaceFixture, public ::testing::WithParamInterface<PartialBuildCase> {};

TEST_P(PartialBuildTest, ControlsMadeBeforeTheFailureStayRegistered) {
    // With the menu bar built beforehand, the build allocates the window, then one object per control.
    MenuBar1::MenuBar1::implicitInstance();
    // This is the number of controls made before the failing one. For example, failingControl 10
    // (TEmat2) leaves 9: the eight plain controls and TEmat1.
    const std::int64_t made = GetParam().failingControl - 1;
    fw::Ref<main_::main> failed;
    {
        // window() throws before returning anything, so the hook is the only way to get the
        // half-built window once it is allocated.
        AllocationHook hook(main_::main::classInfo(),
                            [&](const fw::Ref<fw::Object>& w) { failed = w.as<main_::main>(); });
        // The window itself is allocation 1, so the fault fires on allocation failingControl + 1.
        // With failingControl 2, that is the second control, LBquell.
        fw::FaultInjection::arm(fw::FaultStep::RuntimeNewObject, GetParam().failingControl + 1);
        EXPECT_THROW(window(), fw::RuntimeException);
    }
    // Disarmed after the hook's scope, so the checks below and the fixture's teardown allocate
    // normally.
    fw::FaultInjection::disarm();
    ASSERT_TRUE(failed);
    // A failed build must not leave the window registered for later implicit references.
    EXPECT_TRUE(fw::_GetImplicitWindow("main.main").isNil());
    EXPECT_EQ(ProcModule::punktanz, 0); // no Open
    // Asserted so the loop reads only positions that exist.
    ASSERT_EQ(failed->ControlCount(), made);
    for (std::int64_t i = 0; i < made; ++i) {
        SCOPED_TRACE(i);
        auto control = failed->Control(i);
        EXPECT_EQ(control->Name(), kControls[i].name); // the Name of its table
        EXPECT_EQ(control->Index(), kControls[i].index);
    }
    // LBquell is creation position 2, so its handler can only be checked when at least two
    // controls were made.
    if (made >= 2) {
        EXPECT_TRUE(cellLostFocusHandlerOf(*failed->LBquell()));
    }
    // PushButton1 is position 13 in kControls.
    if (made >= 13) {
        EXPECT_TRUE(actionHandlerOf(*failed->PushButton1()));
    }
}

// Failure points are the second and third controls, an indexed TEmat member, the canvas and the
// last control.
INSTANTIATE_TEST_SUITE_P(FailingControl, PartialBuildTest,
                         ::testing::Values(PartialBuildCase{"LBquell", 2}, PartialBuildCase{"StaticText3", 3},
                                           PartialBuildCase{"TEmat2", 10}, PartialBuildCase{"CAgraph", 14},
                                           PartialBuildCase{"Label2", 16}),
                         [](const auto& info) { return std::string(info.param.label); });

// Records what the point lists hold when the Open event comes, before the opening fills them.
class OpeningWatch : public main_::main {
public:
    // Both start at -1 until Event_Open runs, so a test can tell an event that never fired from a
    // list that was empty.
    std::int64_t sourceRows = -1, imageRows = -1;

protected:
    // Reads the row counts before calling the base Event_Open, which is the step that fills the
    // lists.
    void Event_Open() override {
        sourceRows = LBquell()->RowCount();
        imageRows = LBziel()->RowCount();
        main::Event_Open();
    }
};

TEST_F(MainWindowTest, ListsAreEmptyUntilTheOpeningFillsThem) {
    // The subclass is constructed directly; the next assertion checks that doing so registers it
    // as the window that window() returns.
    auto watched = fw::make<OpeningWatch>();
    watched->Constructor();
    ASSERT_EQ(window(), watched);
    EXPECT_EQ(watched->sourceRows, 0);
    EXPECT_EQ(watched->imageRows, 0);
    // After the base opening both lists hold 9 rows, one per point of the default figure.
    EXPECT_EQ(watched->LBquell()->RowCount(), 9);
    EXPECT_EQ(watched->LBziel()->RowCount(), 9);
}

TEST_F(MainWindowTest, AccessorsFindTheirControls) {
    auto w = window();
    EXPECT_EQ(w->GroupBox1()->Caption(), "Koordinaten");
    EXPECT_EQ(w->PushButton1()->Caption(), "Transformieren");
    EXPECT_TRUE(w->PushButton1()->Default());
    EXPECT_EQ(w->StaticText6()->Text(), "( x | y )");
    EXPECT_EQ(w->StaticText7()->Text(), "( x' | y' )");
    EXPECT_EQ(w->Label2()->Text(), "Eingabe mit Punkt!");
    // The default matrix is the identity, read row by row from TEmat 1 to 4.
    const char* texts[] = {"1", "0", "0", "1"};
    for (std::int64_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(w->TEmat(i)->Text(), texts[i - 1]);
        EXPECT_EQ(w->TEmat(i)->Index(), i);
    }
    // Indexes outside 1 to 4 give nil instead of raising.
    EXPECT_TRUE(w->TEmat(0).isNil());
    EXPECT_TRUE(w->TEmat(5).isNil());
}

TEST_F(MainWindowTest, ReferencesWhileOpenReturnTheSameWindow) {
    auto first = window();
    (*ProcModule::punkte)(2, 1) = 7; // an Open run again would restore the default figure
    // If the second reference ran Open again, the changed point would be reset to the default, and
    // the check below would fail.
    auto second = window();
    EXPECT_EQ(first, second);
    EXPECT_EQ((*ProcModule::punkte)(2, 1), 7);
    EXPECT_EQ(fw::_GetImplicitWindow("main.main"), first);
}

TEST_F(MainWindowTest, ClosedWindowIsLetGoAndNextReferenceOpensAFreshOne) {
    auto first = window();
    // A weak pointer observes release without keeping the window alive itself.
    std::weak_ptr<main_::main> weakFirst = first.shared();
    first->Close();
    // Drops the test's own strong reference, so only other holders could keep the window alive.
    first = nullptr;
    // Runs pending Qt events, so the close completes before the registry and the weak pointer are
    // checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(fw::_GetImplicitWindow("main.main").isNil());
    EXPECT_TRUE(weakFirst.expired());

    // Reset so that a count of 9 afterwards can only come from Open running on the new window.
    ProcModule::punktanz = 0;
    auto second = window();
    EXPECT_EQ(ProcModule::punktanz, 9); // Open ran again
    EXPECT_EQ(second->LBquell()->RowCount(), 9);
    EXPECT_EQ(second->ControlCount(), 16);
}

TEST_F(MainWindowTest, WindowShowsTheSharedMenuBar) {
    auto w = window();
    EXPECT_EQ(w->MenuBar(), MenuBar1::MenuBar1::implicitInstance());
    // The window's accessor and the bar's name lookup give the same object, so the window uses the
    // shared bar's items.
    EXPECT_EQ(w->FileQuit(), MenuBar1::MenuBar1::implicitInstance()->_Lookup("FileQuit"));
    EXPECT_EQ(&w->FileQuit()->runtimeClass(), &fw::QuitMenuItem::classInfo());
    EXPECT_EQ(&w->MIAbout()->runtimeClass(), &fw::AppleMenuItem::classInfo());
    EXPECT_EQ(w->UntitledMenu0()->Text(), "-");
    EXPECT_EQ(w->EditSelectAll()->Text(), "Select &All");
    EXPECT_EQ(w->FileMenu()->Text(), "&File");
}

TEST_F(MainWindowTest, FailedMenuBarStopsTheBuildBeforeAnyControlOrOpen) {
    // Clears the cached menu bar, so the window build has to create it, and the armed fault hits
    // inside that step.
    MenuBar1::_implicitInstance__Init();
    fw::Ref<main_::main> failed;
    {
        AllocationHook hook(main_::main::classInfo(),
                            [&](const fw::Ref<fw::Object>& w) { failed = w.as<main_::main>(); });
        // Armed with no count, the fault fires on the first menu attach.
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

    // Once the fault is disarmed, the next reference builds the whole window, menu bar and Open
    // included.
    auto w = window();
    EXPECT_EQ(w->ControlCount(), 16);
    EXPECT_EQ(w->MenuBar(), MenuBar1::_implicitInstance);
    EXPECT_EQ(ProcModule::punktanz, 9);
}

TEST_F(MainWindowTest, MenuItemAccessorsRaiseWithoutAMenuBar) {
    auto w = window();
    // Detaching the bar makes the menu item accessors raise, which shows they resolve through the
    // window's current menu bar.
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
    QWidget* content = contentWidgetOf(*w);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->width(), 630);
    EXPECT_EQ(content->height(), 330);
    QWidget* top = widgetOf(*w);
    // Equal minimum and maximum sizes keep the window from being resized.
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
    // LBquell sits inside GroupBox1, yet Left and Top are given in window coordinates.
    EXPECT_EQ(list->Left(), 486);
    EXPECT_EQ(list->Top(), 90);
    // Maps the widget's origin into the content widget, to confirm it is really placed at that
    // window point and is not offset by the group box.
    const QPoint inWindow = widgetOf(*list)->mapTo(contentWidgetOf(*w), QPoint(0, 0));
    EXPECT_EQ(inWindow, QPoint(486, 90));
}

TEST_F(MainWindowTest, ParameterlessMatrixFieldTakesMemberOnesLayoutWithIndexZero) {
    auto w = window();
    // Made on the window with no index. Constructor gives it index 0, takes the position and text
    // of member 1, and registers it under ("TEmat", 0).
    auto field = w->__New<main_::TEmat>();
    field->Constructor();
    EXPECT_EQ(field->Index(), 0);
    EXPECT_EQ(field->Left(), 20);
    EXPECT_EQ(field->Top(), 14);
    EXPECT_EQ(field->Text(), "1");
    EXPECT_EQ(w->_ControlByNameIndex("TEmat", 0), field);
}

TEST_F(MainWindowTest, ParameterlessMatrixFieldWithoutWindowRaises) {
    // Made outside any window, so the parameterless Constructor has no window to use and raises.
    auto field = fw::RuntimeNewObject<main_::TEmat>();
    EXPECT_THROW(field->Constructor(), fw::NilObjectException);
}

} // namespace
