/*
 * Drives an EventWindow through real Qt input to check how the framework runs event handlers. It
 * covers clicks and Return presses reaching the bound Action handler, Return in a list cell editor
 * not pressing the default button, thrown exceptions landing in `reported` while input keeps being
 * handled, refused handler bindings, handlers not keeping controls alive, and UI calls from a
 * worker thread. The `window` object is created for each test and read again at TearDown. Each
 * check counts handler runs through `actions`.
 */
#include "framework/add_control.h"
#include "framework/delegate.h"
#include "framework/dispatch.h"
#include "framework/edit_field.h"
#include "framework/label.h"
#include "framework/layout_table.h"
#include "framework/listbox.h"
#include "framework/push_button.h"
#include "framework/window.h"
#include "support/framework_access.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace fw;

namespace {

// A window with a matrix field, a default button "Transformieren", a second button and a list
// with one editable cell, the button's Action bound to a handler of the window.
class EventWindow : public Window {
    FW_OBJECT(EventWindow, Window)
public:
    // Raised once per handler run. Tests compare it with the number of clicks, Returns and Push
    // calls they made.
    int actions = 0;
    // The button the last run received, so a test can check the handler was given the control that
    // raised the event.
    Ref<PushButton> actionButton;
    // Called after the count is raised, so a throwing hook still leaves each run counted.
    std::function<void()> onAction;

    void PushButton1_Action(Ref<PushButton> button) {
        ++actions;
        actionButton = button;
        if (onAction) onAction();
    }

protected:
    // Only PushButton1 has a handler and is the default button. So every counted run comes from
    // it, whichever control had the focus.
    void CreateControls() override {
        add<EditField>("TEmat", {{"Left", 20}, {"Top", 14}, {"Width", 60}, {"Height", 40}, {"Text", "1"}});
        // Binds the Action event to PushButton1_Action, and the signature string describes its one
        // PushButton parameter.
        add<PushButton>(
            "PushButton1",
            {{"Left", 20},
             {"Top", 131},
             {"Width", 122},
             {"Height", 20},
             {"Caption", "Transformieren"},
             {"Default", true}},
            handledBy(*this, kEventPushButtonAction, &EventWindow::PushButton1_Action, "( PushButton )"));
        // Bound to nothing, so a Return pressed while it has focus can only be counted through the
        // default button.
        add<PushButton>("Other",
                        {{"Left", 20}, {"Top", 160}, {"Width", 60}, {"Height", 20}, {"Caption", "Other"}});
        add<Listbox>("LBquell", {{"Left", 200}, {"Top", 10}, {"Width", 60}, {"Height", 160}});
        // Row 0, column 0 is made editable so the cell-edit test can open an inline editor on it.
        auto list = _ControlByName("LBquell").as<Listbox>();
        list->AddRow({"0", "0"});
        list->CellTypeAt(0, 0, Listbox::TypeEditable);
    }

private:
    // Wraps addControl with a LayoutTable built from the name/value pairs. An omitted event leaves
    // the control unbound.
    template <class T>
    void add(std::string_view name, std::initializer_list<LayoutItem> items, ControlEvent event = {}) {
        addControl<T>(*this, {.name = name, .table = LayoutTable(items), .event = std::move(event)});
    }
};
// The lookup test finds the window by the class name registered here.
FW_DEFINE_CLASS(EventWindow, "EventWindow", FW_NO_PROPERTIES)

class EventsTest : public WindowFixture<EventWindow> {
protected:
    Ref<PushButton> button(const char* name = "PushButton1") const {
        return window->_ControlByName(name).as<PushButton>();
    }
    // The Qt widget behind a control, so QTest can send it real mouse and key input.
    QWidget* widget(const char* name) const { return widgetOf(*window->_ControlByName(name)); }
};

TEST_F(EventsTest, AClickRunsTheBoundHandlerWithTheButton) {
    QTest::mouseClick(widget("PushButton1"), Qt::LeftButton);
    EXPECT_EQ(window->actions, 1);
    EXPECT_EQ(window->actionButton, button());
    // Push runs the handler just as a click does, but only while the button is enabled.
    button()->Push();
    EXPECT_EQ(window->actions, 2);
    button()->Enabled(false);
    button()->Push();
    EXPECT_EQ(window->actions, 2) << "a disabled button was pushed";
}

// Where Return is pressed, and whether that presses the default button.
struct ReturnCase {
    // Suffix for the generated test name.
    const char* name;
    // Name of the control given the focus before Return is pressed.
    const char* focus;
    int expectedActions;
};
class ReturnKeyTest : public EventsTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnKeyTest, PressesTheDefaultButtonFromAField) {
    QWidget* target = widget(GetParam().focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    EXPECT_EQ(window->actions, GetParam().expectedActions);
}

// Return in the matrix field or on the other button presses the default button, but the list keeps
// it, so the count stays 0.
INSTANTIATE_TEST_SUITE_P(Focus, ReturnKeyTest,
                         ::testing::Values(ReturnCase{"MatrixField", "TEmat", 1},
                                           ReturnCase{"OtherButton", "Other", 1},
                                           ReturnCase{"PointList", "LBquell", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventsTest, ReturnEndingACellEditDoesNotPressTheDefaultButton) {
    auto* view = qobject_cast<QTableView*>(widget("LBquell"));
    // Clicking the centre of cell (0,0) opens its editor. The editor is a QLineEdit placed under
    // the viewport, which is where the next line looks for it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(0, 0)).center());
    auto* editor = view->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "4");
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets queued work run, so a deferred default-button press would be counted before the check.
    QTest::qWait(10);
    EXPECT_EQ(window->actions, 0);
    // The Return was consumed by committing the edit: the cell holds the typed "4".
    EXPECT_EQ(window->_ControlByName("LBquell").as<Listbox>()->Cell(0, 0), "4");
}

TEST_F(EventsTest, ADisabledDefaultButtonIsNotPressed) {
    button()->Enabled(false);
    QTest::keyClick(widget("TEmat"), Qt::Key_Return);
    EXPECT_EQ(window->actions, 0);
}

// The handler throws on both the click and the Return, yet each run is counted. Each exception is
// reported as "ClassName: message", two identical entries.
TEST_F(EventsTest, AFailingHandlerIsReportedAndTheEventLoopGoesOn) {
    window->onAction = [] { throw OutOfBoundsException("index 11 outside 0 to 10"); };
    QTest::mouseClick(widget("PushButton1"), Qt::LeftButton);
    QTest::keyClick(widget("TEmat"), Qt::Key_Return);
    // Processes anything still pending from the two inputs before counting.
    QTest::qWait(5);
    EXPECT_EQ(window->actions, 2);
    EXPECT_EQ(reported, (std::vector<std::string>(2, "OutOfBoundsException: index 11 outside 0 to 10")));
}

// Binding a second handler to the same event replaces the first, so the click runs only the
// target-less delegate. It counts nothing and reports a NilObjectException.
TEST_F(EventsTest, ADelegateWithoutTargetRaisesNilObjectWhenCalled) {
    RuntimeAddEventHandler(
        button(), kEventPushButtonAction,
        RuntimeCreateDelegate(&EventWindow::PushButton1_Action, Ref<EventWindow>(), "( PushButton )", 1));
    QTest::mouseClick(widget("PushButton1"), Qt::LeftButton);
    EXPECT_EQ(window->actions, 0);
    ASSERT_EQ(reported.size(), 1u);
    // rfind at position 0 is a starts-with test; the rest of the message is left free.
    EXPECT_EQ(reported[0].rfind("NilObjectException", 0), 0u) << reported[0];
}

// A weak pointer to the button, taken before the window closes. It expires only if no handler
// binding holds the button.
TEST_F(EventsTest, HandlersDoNotKeepTheirControlsAlive) {
    std::weak_ptr<PushButton> weak = button().weak();
    window->Close();
    // TearDown needs a live window, so a fresh one replaces the closed one.
    window = RuntimeNewObject<EventWindow>(); // for TearDown
    window->Constructor();
    // Deletions scheduled during Close happen only when DeferredDelete events are delivered, which
    // this forces.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(weak.expired());
}

struct BindingCase {
    const char* name;
    const char* control;
    std::int64_t event;
    const char* message;
};
class UnsupportedBindingTest : public EventsTest, public ::testing::WithParamInterface<BindingCase> {};

// The handler's shape fits a PushButton, so the refusal comes from the control and event pair
// alone. The message names the control's class and the raw event number.
TEST_P(UnsupportedBindingTest, IsRefusedNamingTheControlsClassAndTheEvent) {
    auto anyHandler = RuntimeCreateDelegate(&EventWindow::PushButton1_Action, window, "( PushButton )", 1);
    try {
        RuntimeAddEventHandler(window->_ControlByName(GetParam().control), GetParam().event, anyHandler);
        // Reached only if the binding was accepted.
        ADD_FAILURE() << "bound";
    } catch (const UnsupportedOperationException& e) {
        EXPECT_EQ(e.message(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Events, UnsupportedBindingTest,
    ::testing::Values(BindingCase{"ButtonCellLostFocus", "PushButton1", 20,
                                  "a PushButton raises no event 20"},
                      BindingCase{"ListAction", "LBquell", 15, "a Listbox raises no event 15"},
                      BindingCase{"FieldAction", "TEmat", 15, "a EditField raises no event 15"},
                      BindingCase{"ButtonUnknown", "PushButton1", 0, "a PushButton raises no event 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// A null control or null handler raises NilObjectException. A handler whose parameters do not
// match the event raises IllegalCastException.
TEST_F(EventsTest, BindingNothingOrAHandlerOfTheWrongShapeIsRefused) {
    auto buttonHandler = RuntimeCreateDelegate(&EventWindow::PushButton1_Action, window, "( PushButton )", 1);
    EXPECT_THROW(RuntimeAddEventHandler(nullptr, kEventPushButtonAction, buttonHandler), NilObjectException);
    EXPECT_THROW(RuntimeAddEventHandler(button(), kEventPushButtonAction, nullptr), NilObjectException);
    EXPECT_THROW(
        RuntimeAddEventHandler(window->_ControlByName("LBquell"), kEventListboxCellLostFocus, buttonHandler),
        IllegalCastException);
    // A handler shaped for a Listbox event, taking the list and two integers.
    auto listHandler = Delegate::make(std::function<void(Ref<Listbox>, std::int64_t, std::int64_t)>(
                                          [](Ref<Listbox>, std::int64_t, std::int64_t) {}),
                                      "( Listbox, Integer, Integer )", 1);
    EXPECT_THROW(RuntimeAddEventHandler(button(), kEventPushButtonAction, listHandler), IllegalCastException);
    // A refused binding leaves the earlier one in place, so the click still reaches
    // PushButton1_Action.
    QTest::mouseClick(widget("PushButton1"), Qt::LeftButton);
    EXPECT_EQ(window->actions, 1) << "a refused handler replaced the bound one";
}

// Every window, control and list operation refuses a thread other than the user interface's.
struct ThreadCase {
    const char* name;
    std::function<void(EventWindow&)> operation;
};
class WrongThreadTest : public EventsTest, public ::testing::WithParamInterface<ThreadCase> {};

// Runs the operation on a worker thread. `raised` is read only after join, so the two threads
// never touch it at once.
TEST_P(WrongThreadTest, RaisesThreadAccessingUI) {
    bool raised = false;
    std::thread worker([&] {
        try {
            GetParam().operation(*window);
        } catch (const ThreadAccessingUIException&) {
            raised = true;
        }
    });
    worker.join();
    EXPECT_TRUE(raised);
}

Ref<Listbox> list(EventWindow& w) {
    return w._ControlByName("LBquell").as<Listbox>();
}

// Each case is one UI operation run from a worker thread: window, control and list calls plus
// handler binding. Every one must raise ThreadAccessingUIException.
INSTANTIATE_TEST_SUITE_P(
    Operations, WrongThreadTest,
    ::testing::Values(
        ThreadCase{"WindowShow", [](EventWindow& w) { w.Show(); }},
        ThreadCase{"WindowClose", [](EventWindow& w) { w.Close(); }},
        ThreadCase{"WindowTitle", [](EventWindow& w) { w.Title("x"); }},
        ThreadCase{"WindowConstructor", [](EventWindow&) { RuntimeNewObject<EventWindow>()->Constructor(); }},
        ThreadCase{"WindowAddControl", [](EventWindow& w) { w._AddControl("x", w.__New<Label>()); }},
        ThreadCase{"WindowControlCount", [](EventWindow& w) { w.ControlCount(); }},
        ThreadCase{"ControlConstructor", [](EventWindow& w) { w.__New<Label>()->Constructor(); }},
        ThreadCase{"ControlLeft", [](EventWindow& w) { w._ControlByName("TEmat")->Left(3); }},
        ThreadCase{"FieldText", [](EventWindow& w) { w._ControlByName("TEmat").as<EditField>()->Text(); }},
        ThreadCase{"ButtonPush",
                   [](EventWindow& w) { w._ControlByName("PushButton1").as<PushButton>()->Push(); }},
        ThreadCase{"ListDeleteAllRows", [](EventWindow& w) { list(w)->DeleteAllRows(); }},
        ThreadCase{"ListAddRow", [](EventWindow& w) { list(w)->AddRow({"1"}); }},
        ThreadCase{"ListCell", [](EventWindow& w) { list(w)->Cell(0, 0); }},
        ThreadCase{"ListCellTypeAt", [](EventWindow& w) { list(w)->CellTypeAt(0, 0, 3); }},
        ThreadCase{"ListColumnWidths", [](EventWindow& w) { list(w)->ColumnWidths("30,30"); }},
        ThreadCase{"AddEventHandler",
                   [](EventWindow& w) {
                       // The target-less delegate is never called here, so the refusal checked is
                       // the thread check made by the binding itself.
                       RuntimeAddEventHandler(w._ControlByName("PushButton1"), kEventPushButtonAction,
                                              RuntimeCreateDelegate(&EventWindow::PushButton1_Action,
                                                                    Ref<EventWindow>(), "( PushButton )", 1));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// Looking up by name, unlike the operations above, is accepted off the UI thread and returns the
// same objects as on it.
TEST_F(EventsTest, LookingUpWindowsAndControlsByNameWorksFromAnyThread) {
    Ref<Window> found;
    Ref<RectControl> control;
    std::thread worker([&] {
        found = _GetImplicitWindow("EventWindow");
        control = found->_ControlByNameIndex("TEmat", 0);
    });
    worker.join();
    EXPECT_EQ(found, window);
    EXPECT_EQ(control, window->_ControlByName("TEmat"));
}

} // namespace
