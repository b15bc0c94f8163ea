#include "about/info_window.h"
#include "framework/application.h"
#include "framework/delegate.h"
#include "framework/edit_field.h"
#include "framework/picture.h"
#include "shell/app.h"
#include "shell/menu_bar1.h"
#include "shell/startup.h"
#include "support/framework_access.h"
#include "workspace/main_window.h"
#include "workspace/proc_module.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A constructed App, registered as the application object for the length of a test.
class AppTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fw::RuntimeBindPlugins(programPlugins());
        fw::Picture::setResourcesFolder(TESSA_RESOURCES_DIR);
    }

    void SetUp() override {
        for (const auto& init : programInitializers())
            init.run();
        app = fw::RuntimeNewObject<App>();
        app->Constructor();
        fw::_RuntimeRegisterAppObject(app);
    }

    void TearDown() override {
        for (const char* name : {"WIInfo.WIInfo", "main.main"})
            if (auto open = fw::_GetImplicitWindow(name)) open->Close();
        QApplication::processEvents();
        fw::_RuntimeRegisterAppObject(nullptr);
    }

    static fw::Ref<WIInfo::WIInfo> openAbout() {
        return fw::_GetImplicitWindow("WIInfo.WIInfo").tryAs<WIInfo::WIInfo>();
    }

    fw::Ref<App> app;
};

TEST_F(AppTest, AboutOpensOneWindowWhileOpenAndANewOneAfterOk) {
    EXPECT_FALSE(app->_MIAbout_Action());
    auto first = openAbout();
    ASSERT_FALSE(first.isNil());
    EXPECT_TRUE(widgetOf(*first)->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    EXPECT_FALSE(app->_MIAbout_Action());
    EXPECT_EQ(openAbout(), first);
    EXPECT_EQ(first->ControlCount(), 6);

    first->PushButton1()->Push();
    QApplication::processEvents();
    EXPECT_TRUE(openAbout().isNil());

    EXPECT_FALSE(app->_MIAbout_Action());
    auto second = openAbout();
    ASSERT_FALSE(second.isNil());
    EXPECT_NE(second, first);
    EXPECT_TRUE(widgetOf(*second)->isVisible());
}

TEST_F(AppTest, MainWindowStaysUsableWhileAboutIsOpen) {
    auto main = main_::main::implicitInstance();
    ASSERT_EQ(ProcModule::punktanz, 9);
    app->_MIAbout_Action();
    ASSERT_FALSE(openAbout().isNil());

    // Doubling m1 moves the image of point 3, (1, 1), to (2, 1).
    main->TEmat(1)->Text("2");
    main->PushButton1()->Push();
    EXPECT_EQ((*ProcModule::bpunkte)(3, 1), 2.0);
    EXPECT_EQ((*ProcModule::bpunkte)(3, 2), 1.0);
    EXPECT_TRUE(widgetOf(*main)->isEnabled());

    // OK closes the About window only; the figure stays as it was.
    openAbout()->PushButton1()->Push();
    QApplication::processEvents();
    EXPECT_TRUE(openAbout().isNil());
    EXPECT_TRUE(main->isOpen());
    EXPECT_EQ(fw::_GetImplicitWindow("main.main"), main);
    EXPECT_EQ((*ProcModule::bpunkte)(3, 1), 2.0);
}

TEST_F(AppTest, ImplicitInstanceChecksTheRegisteredClass) {
    EXPECT_EQ(App::implicitInstance(), app);

    fw::_RuntimeRegisterAppObject(nullptr);
    EXPECT_TRUE(App::implicitInstance().isNil());

    fw::_RuntimeRegisterAppObject(fw::RuntimeNewObject<fw::Application>());
    EXPECT_THROW(App::implicitInstance(), fw::IllegalCastException);
}

TEST_F(AppTest, HandlesNoneOfTheApplicationEvents) {
    for (const char* event :
         {"Activate", "AppearanceChanged", "CancelClose", "Close", "Deactivate", "EnableMenuItems",
          "HandleAppleEvent", "NewDocument", "Open", "OpenDocument", "UnhandledException"})
        EXPECT_FALSE(app->IsEventImplemented(event)) << event;
}

// The shared menu bar installed as start-up installs it, shown by the main window, and a handler
// that counts the About item's choices.
class AppShortcuts : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app->MenuBar(MenuBar1::MenuBar1::implicitInstance());
        std::function<bool()> count = [this] { return ++aboutChosen, false; };
        app->_AddMenuHandler("MIAbout", fw::Delegate::make(count, "(  ) as Boolean", 0));
        main = main_::main::implicitInstance();
        about = WIInfo::WIInfo::implicitInstance();
    }

    // Presses Cmd+I in the window, made active first.
    ::testing::AssertionResult pressAboutShortcutIn(const fw::Ref<fw::Window>& window) {
        QWidget* frame = widgetOf(*window);
        frame->activateWindow();
        if (!QTest::qWaitForWindowActive(frame)) return ::testing::AssertionFailure() << "window not active";
        QTest::keyClick(frame, Qt::Key_I, Qt::ControlModifier);
        return ::testing::AssertionSuccess();
    }

    int aboutChosen = 0;
    fw::Ref<main_::main> main;
    fw::Ref<WIInfo::WIInfo> about;
};

TEST_F(AppShortcuts, MenuShortcutWorksFromTheAboutWindow) {
    ASSERT_TRUE(about->MenuBar().isNil());
    ASSERT_TRUE(pressAboutShortcutIn(about));
    EXPECT_EQ(aboutChosen, 1);
    ASSERT_TRUE(pressAboutShortcutIn(main));
    EXPECT_EQ(aboutChosen, 2);
}

// Shown in two windows at once, the bar must neither lose a shortcut to the ambiguity nor run it twice.
TEST_F(AppShortcuts, BarShownInTwoWindowsRunsEachShortcutOnce) {
    about->MenuBar(app->MenuBar());
    ASSERT_TRUE(pressAboutShortcutIn(about));
    EXPECT_EQ(aboutChosen, 1);
    ASSERT_TRUE(pressAboutShortcutIn(main));
    EXPECT_EQ(aboutChosen, 2);

    // Back to one bar on screen: it serves the About window again.
    about->MenuBar(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(pressAboutShortcutIn(about));
    EXPECT_EQ(aboutChosen, 3);
}

// A bar already on screen that only later becomes the application's bar serves every window from
// then on; one that stops being it keeps to its own window.
TEST_F(AppShortcuts, BarBecomingTheApplicationsLaterServesEveryWindow) {
    auto bar = app->MenuBar();
    app->MenuBar(nullptr);
    ASSERT_TRUE(pressAboutShortcutIn(about));
    EXPECT_EQ(aboutChosen, 0);

    app->MenuBar(bar);
    ASSERT_TRUE(pressAboutShortcutIn(about));
    EXPECT_EQ(aboutChosen, 1);
}

} // namespace
