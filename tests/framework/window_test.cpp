/*
 * Tests the Window lifecycle: Constructor registers the window as its class's implicit instance,
 * runs Layout, CreateControls and Open in that order, and shows it only after Open. StepWindow
 * records each step and calls an optional hook, so a test can add controls, set tables or throw at
 * a chosen step. ImplicitWindow counts the Open events of instances the framework builds itself.
 * Further tests cover closing from code and from the title bar, use after close, failing
 * construction, lookup by name and index, the window table's effects, and refusal of a second
 * Constructor. TearDown closes any implicit instance left behind.
 */
#include "framework/group_box.h"
#include "framework/label.h"
#include "framework/layout_table.h"
#include "framework/menu_item.h"
#include "framework/window.h"
#include "support/framework_access.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace fw;

namespace {

// A window whose construction steps are given per test.
class StepWindow : public Window {
    FW_OBJECT(StepWindow, Window)
public:
    // Each hook is optional; an empty one leaves the step only recorded.
    std::function<void(StepWindow&)> onLayout, onCreateControls, onOpen;
    std::vector<std::string> steps;

protected:
    void Layout() override { run("Layout", onLayout); }
    void CreateControls() override { run("CreateControls", onCreateControls); }
    void Event_Open() override { run("Open", onOpen); }

private:
    void run(const char* step, const std::function<void(StepWindow&)>& hook) {
        steps.push_back(step);
        // The step is recorded before the hook runs, so a hook that throws still leaves its step
        // in steps, which FailingConstruction checks.
        if (hook) hook(*this);
    }
};
FW_DEFINE_CLASS(StepWindow, "StepWindow", FW_NO_PROPERTIES)

// Counts the Open events of every instance: the implicit-instance road builds these itself.
int implicitOpens = 0;
class ImplicitWindow : public Window {
    FW_OBJECT(ImplicitWindow, Window)
protected:
    void Event_Open() override { ++implicitOpens; }
};
FW_DEFINE_CLASS(ImplicitWindow, "ImplicitWindow", FW_NO_PROPERTIES)

class WindowTest : public WindowTestBase {
protected:
    void TearDown() override {
        // Looks up each class's implicit instance up to five times and closes whatever is found,
        // so windows left open, such as one whose Open threw, do not reach the next test.
        for (const char* name : {"StepWindow", "ImplicitWindow"})
            for (int i = 0; i < 5; ++i)
                if (auto open = _GetImplicitWindow(name)) open->Close();
        WindowTestBase::TearDown();
    }

    // Returns a window that has run all three steps and is shown, with only the CreateControls
    // hook set.
    static Ref<StepWindow> build(std::function<void(StepWindow&)> onCreateControls = {}) {
        auto window = RuntimeNewObject<StepWindow>();
        window->onCreateControls = std::move(onCreateControls);
        window->Constructor();
        return window;
    }

    // Index is set only after _AddControl, so lookup by name and index must follow a change made
    // after registration.
    template <class T> static Ref<T> add(Window& window, const std::string& name, std::int64_t index = 0) {
        auto control = window.__New<T>();
        control->Constructor();
        window._AddControl(name, control);
        control->Index(index);
        return control;
    }
};

TEST_F(WindowTest, ConstructionRunsLayoutThenControlsThenOpenAndFindsTheWindowDuringOpen) {
    Ref<Window> foundDuringLayout, foundDuringOpen;
    Ref<RectControl> controlDuringOpen;
    auto window = RuntimeNewObject<StepWindow>();
    // Looked up during Layout, before any control exists, to show the window is already registered
    // then.
    window->onLayout = [&](StepWindow&) { foundDuringLayout = _GetImplicitWindow("StepWindow"); };
    window->onCreateControls = [&](StepWindow& w) { add<Label>(w, "Label1"); };
    window->onOpen = [&](StepWindow&) {
        foundDuringOpen = _GetImplicitWindow("StepWindow");
        controlDuringOpen = foundDuringOpen->_ControlByName("Label1");
        // Open must see the control added in CreateControls while the window is still hidden.
        EXPECT_FALSE(widgetOf(*foundDuringOpen)->isVisible()) << "shown before Open has run";
    };
    window->Constructor();

    EXPECT_EQ(window->steps, (std::vector<std::string>{"Layout", "CreateControls", "Open"}));
    EXPECT_EQ(foundDuringLayout, window);
    EXPECT_EQ(foundDuringOpen, window);
    EXPECT_FALSE(controlDuringOpen.isNil());
    EXPECT_TRUE(widgetOf(*window)->isVisible());
}

TEST_F(WindowTest, AWindowWhoseTableSaysInvisibleStaysHidden) {
    auto window = RuntimeNewObject<StepWindow>();
    // Visible false in the table keeps Constructor from showing the window; a later Show still
    // works.
    window->onLayout = [](StepWindow& w) { _SetProperties(w, LayoutTable({{"Visible", false}})); };
    window->Constructor();
    EXPECT_FALSE(widgetOf(*window)->isVisible());
    window->Show();
    EXPECT_TRUE(widgetOf(*window)->isVisible());
}

TEST_F(WindowTest, TheImplicitInstanceIsBuiltOnceAndLetGoWhenClosed) {
    implicitOpens = 0;
    auto first = implicitWindow<ImplicitWindow>();
    // A second request returns the same instance and fires no second Open.
    EXPECT_EQ(implicitWindow<ImplicitWindow>(), first);
    EXPECT_EQ(implicitOpens, 1);

    // The weak pointer holds nothing, so once first is dropped it expires only if the framework
    // kept no reference after Close.
    std::weak_ptr<ImplicitWindow> weak = first.weak();
    first->Close();
    first = nullptr;
    EXPECT_TRUE(_GetImplicitWindow("ImplicitWindow").isNil());
    EXPECT_TRUE(weak.expired()) << "the framework still holds a closed window";

    // After the close, a request builds and opens a new instance.
    auto second = implicitWindow<ImplicitWindow>();
    EXPECT_EQ(implicitOpens, 2);
    EXPECT_NE(second.ptr(), nullptr);
}

TEST_F(WindowTest, TheUsersCloseButtonClosesLikeClose) {
    auto window = build();
    // Dropping the test's reference leaves only the framework's registration keeping the window
    // alive.
    std::weak_ptr<StepWindow> weak = window.weak();
    QWidget* frame = widgetOf(*window);
    window = nullptr;
    ASSERT_FALSE(_GetImplicitWindow("StepWindow").isNil());
    frame->close(); // what the title bar's close button does
    EXPECT_TRUE(_GetImplicitWindow("StepWindow").isNil());
    EXPECT_TRUE(weak.expired());
    // Runs the deletions posted by deleteLater, so no widget outlives the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(WindowTest, AClosedWindowStillReferencedDoesNotCrash) {
    auto window = build([](StepWindow& w) { add<Label>(w, "Label1"); });
    auto label = window->_ControlByName("Label1").as<Label>();
    window->Close();
    // Running deferred deletes removes the window's widgets, so the calls below meet a window with
    // no widget.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(widgetOf(*window), nullptr);
    // Show throws on the closed window, while Close, Title and the label's Text are accepted, and
    // the label keeps its new text.
    EXPECT_THROW(window->Show(), NilObjectException);
    EXPECT_NO_THROW(window->Close());
    EXPECT_NO_THROW(window->Title("after"));
    EXPECT_NO_THROW(label->Text("after"));
    EXPECT_EQ(label->Text(), "after");
    auto late = window->__New<Label>();
    // A control made on the closed window cannot be constructed.
    EXPECT_THROW(late->Constructor(), NilObjectException);
}

using StepHook = std::function<void(StepWindow&)> StepWindow::*;

struct FailingStepCase {
    const char* step;
    // Pointer to the StepWindow member that gets the throwing hook in this case.
    StepHook hook;
    // Construction stops at the throwing step, so later steps never appear.
    std::vector<std::string> stepsRun;
    bool staysOpen; // registered, shown, and Show still works
};

class FailingConstruction : public WindowTest, public testing::WithParamInterface<FailingStepCase> {};

TEST_P(FailingConstruction, PassesTheExceptionOnAndKeepsWhatWasMade) {
    const FailingStepCase& c = GetParam();
    // Adds a control before throwing, so each case can check that what was made before the
    // exception is kept.
    auto fail = [](StepWindow& w) {
        add<Label>(w, "Label1");
        throw OutOfBoundsException("index 11");
    };
    auto window = RuntimeNewObject<StepWindow>();
    // Sets only the chosen hook through the member pointer; the other two stay empty.
    window.get().*c.hook = fail;

    EXPECT_THROW(window->Constructor(), OutOfBoundsException);
    EXPECT_EQ(window->steps, c.stepsRun);
    EXPECT_FALSE(window->_ControlByName("Label1").isNil());
    // Only a throw in Open leaves the window registered, open and shown. A throw in Layout or
    // CreateControls unregisters it and leaves no widget, so Show throws.
    EXPECT_EQ(_GetImplicitWindow("StepWindow").ptr(), c.staysOpen ? window.ptr() : nullptr);
    EXPECT_EQ(window->isOpen(), c.staysOpen);
    if (c.staysOpen) {
        ASSERT_NE(widgetOf(*window), nullptr);
        EXPECT_TRUE(widgetOf(*window)->isVisible());
        EXPECT_NO_THROW(window->Show());
    } else {
        EXPECT_THROW(window->Show(), NilObjectException);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FailingConstruction,
    testing::Values(FailingStepCase{"Layout", &StepWindow::onLayout, {"Layout"}, false},
                    FailingStepCase{
                        "CreateControls", &StepWindow::onCreateControls, {"Layout", "CreateControls"}, false},
                    FailingStepCase{"Open", &StepWindow::onOpen, {"Layout", "CreateControls", "Open"}, true}),
    [](const auto& info) { return std::string(info.param.step); });

TEST_F(WindowTest, ControlsAreFoundByNameAndByNameAndIndex) {
    auto window = build([](StepWindow& w) {
        // GroupBox1 gets a large negative index to check that lookup handles it; TEmat 1 to 4 form
        // one control set.
        add<GroupBox>(w, "GroupBox1", -2147483648LL);
        for (std::int64_t index = 1; index <= 4; ++index)
            add<Label>(w, "TEmat", index);
    });
    // Control takes positions 0 to ControlCount - 1, so 5 and -1 throw below.
    EXPECT_EQ(window->ControlCount(), 5);
    // _ControlByName on a control set gives the same control as Control(1), the first TEmat added.
    EXPECT_EQ(window->_ControlByName("TEmat"), window->Control(1));
    for (std::int64_t index = 1; index <= 4; ++index) {
        auto member = window->_ControlByNameIndex("TEmat", index);
        ASSERT_FALSE(member.isNil()) << index;
        EXPECT_EQ(member->Index(), index);
        EXPECT_EQ(member, window->Control(index));
    }
    // Indexes 0 and 5 lie outside the set, so lookup returns nil rather than throwing.
    EXPECT_TRUE(window->_ControlByNameIndex("TEmat", 0).isNil());
    EXPECT_TRUE(window->_ControlByNameIndex("TEmat", 5).isNil());
    EXPECT_TRUE(window->_ControlByName("Nobody").isNil());
    EXPECT_TRUE(window->_ControlByNameIndex("GroupBox1", -2147483648LL).ptr());
    EXPECT_THROW(window->Control(5), OutOfBoundsException);
    EXPECT_THROW(window->Control(-1), OutOfBoundsException);
    EXPECT_THROW(window->_AddControl("Nil", nullptr), NilObjectException);
}

TEST_F(WindowTest, TheWindowTableGivesAFixedContentSizeTitleAndButtons) {
    auto bar = make<MenuBar>();
    auto file = make<MenuItem>();
    file->Name("FileMenu");
    file->Text("&File");
    bar->AddMenu(file);
    auto window = RuntimeNewObject<StepWindow>();
    window->onLayout = [&](StepWindow& w) {
        w.MenuBar(bar);
        _SetProperties(w, LayoutTable({{"Width", 630},
                                       {"Height", 330},
                                       {"Title", "Tessavorlink"},
                                       {"HasCloseButton", true},
                                       {"HasMaximizeButton", false},
                                       {"HasMinimizeButton", true},
                                       {"Resizeable", false},
                                       {"Visible", true},
                                       {"HasBackgroundColor", true},
                                       {"BackgroundColor", Color{0xFFFFFF}}}));
    };
    window->Constructor();

    auto* frame = qobject_cast<QMainWindow*>(widgetOf(*window));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->menuWidget(), nullptr);
    // The table's 630 by 330 sets the content area; the frame adds the menu bar's height on top.
    EXPECT_EQ(contentWidgetOf(*window)->size(), QSize(630, 330));
    EXPECT_EQ(frame->width(), 630);
    EXPECT_EQ(frame->height(), 330 + frame->menuWidget()->height());
    // Resizeable false fixes the size: the minimum and maximum sizes are equal.
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize()) << "the window can be resized";
    EXPECT_EQ(frame->windowTitle(), QString("Tessavorlink"));
    const Qt::WindowFlags flags = frame->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // HasBackgroundColor with 0xFFFFFF paints the content white at the empty point 5, 5.
    EXPECT_EQ(contentWidgetOf(*window)->grab().toImage().pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(window->MenuBar(), bar);
}

// The style caches the pixmaps of controls by their palette, so a window's background colour must
// not give its controls palettes of their own: each new window would add cache entries for good.
TEST_F(WindowTest, ABackgroundColourLeavesTheControlsThePlatformsPalette) {
    auto window = RuntimeNewObject<StepWindow>();
    window->onLayout = [](StepWindow& w) {
        _SetProperties(w, LayoutTable({{"Width", 200},
                                       {"Height", 100},
                                       {"HasBackgroundColor", true},
                                       {"BackgroundColor", Color{0x00FFFF}}}));
    };
    window->onCreateControls = [](StepWindow& w) {
        auto label = w.__New<Label>();
        label->Constructor();
        w._AddControl("Label1", label);
        _SetProperties(*label, LayoutTable({{"Left", 10}, {"Top", 10}, {"Width", 50}, {"Height", 20}}));
    };
    window->Constructor();

    const QImage painted = contentWidgetOf(*window)->grab().toImage();
    // Color{0x00FFFF} comes out as red 255, green 255, blue 0 at a point clear of the label, so
    // the lowest byte is red and the highest blue.
    EXPECT_EQ(painted.pixelColor(150, 80), QColor(255, 255, 0));
    QWidget* label = widgetOf(*window->_ControlByName("Label1"));
    // Equal cache keys show the label keeps the application's palette rather than a copy of its
    // own.
    EXPECT_EQ(label->palette().cacheKey(), QApplication::palette(label).cacheKey());
}

TEST_F(WindowTest, ConstructingTwiceIsRefused) {
    auto window = build();
    // The second Constructor runs no step again: steps still holds only the three from the first.
    EXPECT_THROW(window->Constructor(), UnsupportedOperationException);
    EXPECT_EQ(window->steps.size(), 3u);
}

} // namespace
