/*
 * Checks that Tab and Shift+Tab move the keyboard focus through a window's controls in TabIndex
 * order. Ties keep creation order, labels and disabled fields are skipped, and a group box's
 * children come at the box's place in their own TabIndex order. TabWindow makes one control per
 * ControlRow from a layout table. TabOrderTest::build fills the rows before the fixture constructs
 * the window. expectTabOrder then drives the focus with simulated key clicks and names each stop
 * through focusedControl. Parameterised cases cover fixed layouts; other tests change TabIndex or
 * parent after building, add a control late, and walk the workspace's main window.
 */
#include "framework/add_control.h"
#include "framework/edit_field.h"
#include "framework/group_box.h"
#include "framework/label.h"
#include "framework/push_button.h"
#include "framework/window.h"
#include "support/framework_access.h"
#include "support/window_fixture.h"
#include "support/workspace_fixture.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace fw;

namespace {

// Both field kinds make an EditField; DisabledField differs only by Enabled false in its table,
// which is why no expected order ever lists it.
enum class Kind { Field, DisabledField, Button, Label, Box };

struct ControlRow {
    Kind kind;
    const char* name;
    std::int64_t tabIndex;
    // Name of the group box holding the control; empty keeps it in the window, and so does a name
    // that is no box, as AParentThatIsNoBoxLeavesTheControlInTheWindow shows.
    const char* parent = "";
};

class TabWindow : public Window {
    FW_OBJECT(TabWindow, Window)
public:
    // Must be filled before CreateControls runs, which build does through the fixture's callback.
    std::vector<ControlRow> rows;

protected:
    void CreateControls() override {
        for (const ControlRow& row : rows) {
            const bool box = row.kind == Kind::Box;
            // Every control sits at 10,10, and boxes are 300 by 200 so their 60 by 24 children fit
            // inside. With one shared place, only TabIndex, creation order and parent can decide
            // the order.
            const std::string table = LayoutTable({{"Name", row.name},
                                                   {"InitialParent", row.parent},
                                                   {"Left", 10},
                                                   {"Top", 10},
                                                   {"Width", box ? 300 : 60},
                                                   {"Height", box ? 200 : 24},
                                                   {"TabIndex", row.tabIndex},
                                                   {"Enabled", row.kind != Kind::DisabledField}});
            add(row.kind, {.name = row.name, .table = table});
        }
    }

private:
    // Picks the class to instantiate from the row's kind; the same NewControl with name and table
    // goes to every class.
    void add(Kind kind, const NewControl<RectControl>& control) {
        switch (kind) {
        case Kind::Field:
        case Kind::DisabledField:
            return addControl<EditField>(*this, control);
        case Kind::Button:
            return addControl<PushButton>(*this, control);
        case Kind::Label:
            return addControl<Label>(*this, control);
        case Kind::Box:
            return addControl<GroupBox>(*this, control);
        }
    }
};
FW_DEFINE_CLASS(TabWindow, "TabWindow", FW_NO_PROPERTIES)

// The name of the control that holds the focus; a member of a control set adds its index.
std::string focusedControl(const Window& window) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return "(nothing)";
    const auto controls = registeredControlsOf(window);
    for (const auto& [name, control] : controls) {
        if (widgetOf(*control) != focus) continue;
        // A name shared by several registered controls marks a control set, so the index is
        // appended: TEmat with Index 1 is reported as TEmat1.
        const auto sharing = std::count_if(controls.begin(), controls.end(),
                                           [&](const auto& other) { return other.first == name; });
        return sharing > 1 ? name + std::to_string(control->Index()) : name;
    }
    // Focus on a widget that matches no registered control gets this marker, so a failed
    // comparison still reads clearly.
    return "(a widget of no control)";
}

// Where Tab (or Shift+Tab) takes the focus, one step at a time from `start`.
std::vector<std::string> walk(const Window& window, QWidget* start, std::size_t steps,
                              bool backwards = false) {
    // Focus is set directly, so the walk starts exactly at start whatever held the focus before.
    start->setFocus(Qt::OtherFocusReason);
    std::vector<std::string> seen{focusedControl(window)};
    for (std::size_t i = 0; i < steps; ++i) {
        // Each key goes to whichever widget holds the focus now, so the walk follows the window's
        // own chain; steps presses yield steps + 1 names, the start included.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        seen.push_back(focusedControl(window));
    }
    return seen;
}

class TabOrderTest : public WindowFixture<TabWindow, false> {
protected:
    void build(std::vector<ControlRow> rows) {
        // The lambda runs before construction, so CreateControls sees the rows; rows is moved out
        // and left empty.
        WindowFixture::build([&](TabWindow& window) { window.rows = std::move(rows); });
    }

    // Tab goes through `order` and back to its first control; Shift+Tab goes the other way.
    void expectTabOrder(const std::vector<std::string>& order) {
        // order must be non-empty, and its first entry must name a registered control.
        QWidget* first = widgetOf(*window->_ControlByName(order.front()));
        std::vector<std::string> forwards = order;
        // Tab wraps after the last control: for A, B, C the walk expects A, B, C, A.
        forwards.push_back(order.front());
        EXPECT_EQ(walk(*window, first, order.size()), forwards) << "Tab";

        std::vector<std::string> backwards{order.front()};
        // Shift+Tab from the first control wraps to the last at once: for A, B, C the walk expects
        // A, C, B, A.
        backwards.insert(backwards.end(), order.rbegin(), order.rend());
        EXPECT_EQ(walk(*window, first, order.size(), true), backwards) << "Shift+Tab";
    }
};

struct OrderCase {
    const char* name;
    std::vector<ControlRow> controls;  // in creation order
    std::vector<std::string> tabOrder; // the controls that take the focus, in Tab order
};

// Lets gtest name a failing parameter by its case name instead of dumping its bytes.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class TabOrderCases : public TabOrderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TabOrderCases, TabFollowsTabIndexWithinEachContainer) {
    build(GetParam().controls);
    expectTabOrder(GetParam().tabOrder);
}

// Expected orders follow TabIndex inside each container. In the nested case, Outer (0) leads with
// OuterFirst (0), then the Inner box (1) with InnerOnly, then OuterLast (2), and finally Top (1)
// back in the window.
const OrderCase kOrderCases[] = {
    {"TabIndexOutranksCreationOrder",
     {{Kind::Field, "A", 0},
      {Kind::Field, "C", 4},
      {Kind::Label, "Caption", 1},
      {Kind::DisabledField, "Off", 5},
      {Kind::Button, "B", 2},
      {Kind::Label, "Note", 3}},
     {"A", "B", "C"}},
    {"TiesKeepCreationOrder",
     {{Kind::Field, "X", 1}, {Kind::Field, "Y", 0}, {Kind::Field, "Z", 1}},
     {"Y", "X", "Z"}},
    {"GroupBoxChildrenFollowTheBoxInTheirOwnOrder",
     {{Kind::Field, "After", 2},
      {Kind::Box, "Box", 1},
      {Kind::Field, "InnerB", 2, "Box"},
      {Kind::Label, "InnerCaption", 0, "Box"},
      {Kind::Field, "InnerA", 1, "Box"},
      {Kind::Field, "Before", 0}},
     {"Before", "InnerA", "InnerB", "After"}},
    {"ABoxRegisteredAfterItsControlsStillLeadsThem",
     {{Kind::Field, "InnerB", 1, "Box"},
      {Kind::Field, "InnerA", 0, "Box"},
      {Kind::Field, "Last", 1},
      {Kind::Box, "Box", 0}},
     {"InnerA", "InnerB", "Last"}},
    {"NestedBoxesNumberTheirOwnControls",
     {{Kind::Box, "Outer", 0},
      {Kind::Field, "Top", 1},
      {Kind::Field, "OuterLast", 2, "Outer"},
      {Kind::Box, "Inner", 1, "Outer"},
      {Kind::Field, "InnerOnly", 0, "Inner"},
      {Kind::Field, "OuterFirst", 0, "Outer"}},
     {"OuterFirst", "InnerOnly", "OuterLast", "Top"}},
    {"AParentThatIsNoBoxLeavesTheControlInTheWindow",
     {{Kind::Field, "Plain", 2}, {Kind::Field, "Stray", 1, "Plain"}, {Kind::Field, "First", 0}},
     {"First", "Stray", "Plain"}},
};

// Each case's name becomes the test name's suffix, so the names must be unique and valid gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(Windows, TabOrderCases, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabOrderTest, FollowsChangesAfterTheWindowIsBuilt) {
    build({{Kind::Field, "A", 0},
           {Kind::Field, "B", 1},
           {Kind::Box, "Box", 2},
           {Kind::Field, "Inner", 0, "Box"},
           {Kind::Field, "C", 3}});
    expectTabOrder({"A", "B", "Inner", "C"});

    // Raising A to 5 on a window already shown must move it to the end without a rebuild.
    window->_ControlByName("A")->TabIndex(5);
    expectTabOrder({"B", "Inner", "C", "A"});

    // Moving B into Box places it among Box's children, where its TabIndex 1 follows Inner's 0.
    window->_ControlByName("B")->InitialParent("Box");
    expectTabOrder({"Inner", "B", "C", "A"});

    // Back in the window, B's 1 puts it before Box (2), C (3) and A (5).
    window->_ControlByName("B")->InitialParent("");
    expectTabOrder({"B", "Inner", "C", "A"});
}

TEST_F(TabOrderTest, AControlAddedLaterTakesItsPlace) {
    build({{Kind::Field, "A", 0}, {Kind::Field, "C", 2}});
    // The late control gets TabIndex 1 and is constructed before being added as B, so it must land
    // between A (0) and C (2).
    auto late = window->__New<EditField>();
    late->TabIndex(1);
    late->Constructor();
    window->_AddControl("B", late);
    expectTabOrder({"A", "B", "C"});
}

class MainWindowTabOrder : public WorkspaceFixture {};

TEST_F(MainWindowTabOrder, RunsThroughTheMatrixTheButtonAndTheSourceList) {
    auto mainWindow = window();
    // QApplication::focusWidget reports focus only in the active window, so the walk waits for
    // activation and stops the test if it never comes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(widgetOf(*mainWindow)));
    const std::vector<std::string> order{"TEmat1", "TEmat2", "TEmat3", "TEmat4", "PushButton1", "LBquell"};
    std::vector<std::string> forwards = order;
    forwards.push_back(order.front());
    // Tab from TEmat1 runs through the four matrix fields, the button and the list, then wraps
    // back to TEmat1.
    EXPECT_EQ(walk(*mainWindow, widgetOf(*mainWindow->TEmat(1)), order.size()), forwards);
}

} // namespace
