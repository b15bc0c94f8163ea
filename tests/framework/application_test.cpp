/*
 * Tests how a chosen menu item reaches the application object. Each item's action asks whatever
 * application is registered for the handler added under the item's Name and runs it, so most tests
 * register an application through choose and count handler calls. Other tests check stored version
 * data, the menu bar, registration itself, the HiDPI flag, whether a named class declares an
 * event, and that UI operations raise off the main thread and change nothing.
 */
#include "framework/application.h"
#include "framework/delegate.h"
#include "framework/menu_item.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace fw;

namespace {
// Wraps a body as a delegate of signature "(  ) as Boolean", the form menu handlers are called
// with; the Boolean returned does not affect the counts below.
Ref<Delegate> handler(std::function<bool()> body) {
    return Delegate::make(std::move(body), "(  ) as Boolean", 0);
}

// Chooses an item of that Name with `app` registered as the application object.
void choose(const Ref<Application>& app, const std::string& itemName) {
    // Registration is undone on both paths, so an exception from a handler never leaves this app
    // registered for the next test.
    _RuntimeRegisterAppObject(app);
    auto item = make<MenuItem>();
    item->Name(itemName);
    try {
        item->Event_Action();
    } catch (...) {
        _RuntimeRegisterAppObject(nullptr);
        throw;
    }
    _RuntimeRegisterAppObject(nullptr);
}

class EventfulWindowish : public Object {
    FW_OBJECT(EventfulWindowish, Object)
};
// Declares that this class handles Open and nothing else, which the EventHandled cases rely on.
FW_DEFINE_CLASS(EventfulWindowish, "EventfulWindowish", [](auto& p) { p.handles("Open"); })
} // namespace

TEST(Application, VersionDataIsStoredInParameterOrder) {
    auto app = make<Application>();
    app->_x_SetVersionData(2, 1, 3, 4, 5, "long", "short", "package");
    EXPECT_EQ(app->MajorVersion(), 2);
    EXPECT_EQ(app->MinorVersion(), 1);
    EXPECT_EQ(app->BugVersion(), 3);
    EXPECT_EQ(app->NonReleaseVersion(), 4);
    EXPECT_EQ(app->StageCode(), 5);
    EXPECT_EQ(app->LongVersion(), "long");
    EXPECT_EQ(app->ShortVersion(), "short");
    // Version hands back the short version string.
    EXPECT_EQ(app->Version(), "short");
    EXPECT_EQ(app->PackageInfo(), "package");
}

TEST(Application, MenuHandlersAreFoundByItemName) {
    auto app = make<Application>();
    int about = 0, copy = 0;
    app->_AddMenuHandler("MIAbout", handler([&] { return ++about, false; }));
    app->_AddMenuHandler("EditCopy", handler([&] { return ++copy, true; }));

    choose(app, "MIAbout");
    EXPECT_EQ(about, 1);
    choose(app, "EditCopy");
    // An item with no handler does nothing and raises nothing.
    choose(app, "FileQuit");
    EXPECT_EQ(about, 1);
    EXPECT_EQ(copy, 1);
}

TEST(Application, LaterHandlerForTheSameNameReplacesTheFirst) {
    auto app = make<Application>();
    int first = 0, second = 0;
    app->_AddMenuHandler("MIAbout", handler([&] { return ++first, false; }));
    // Adding under a name already used replaces the earlier handler; only the later one runs.
    app->_AddMenuHandler("MIAbout", handler([&] { return ++second, false; }));
    choose(app, "MIAbout");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(Application, HandlerFailuresAndBadHandlersRaise) {
    auto app = make<Application>();
    // A nil handler is refused when added, not when chosen.
    EXPECT_THROW(app->_AddMenuHandler("MIAbout", nullptr), NilObjectException);
    app->_AddMenuHandler("Broken", handler([]() -> bool { throw OutOfBoundsException("index 11"); }));
    EXPECT_THROW(choose(app, "Broken"), OutOfBoundsException);
    // A handler of the wrong signature is caught by the delegate, not called blindly.
    app->_AddMenuHandler("Void", Delegate::make(std::function<void()>([] {}), "(  )", 0));
    EXPECT_THROW(choose(app, "Void"), IllegalCastException);
}

TEST(Application, MenuBarIsInstalledAndShared) {
    auto app = make<Application>();
    EXPECT_TRUE(app->MenuBar().isNil());
    auto bar = make<MenuBar>();
    app->MenuBar(bar);
    EXPECT_EQ(app->MenuBar(), bar);
}

TEST(Application, RegisteredObjectIsHandedBack) {
    auto app = make<Application>();
    _RuntimeRegisterAppObject(app);
    EXPECT_EQ(_GetAppObject(), app);
    _RuntimeRegisterAppObject(nullptr);
    EXPECT_TRUE(_GetAppObject().isNil());
}

TEST(Application, ChosenItemAsksTheRegisteredApplication) {
    auto app = make<Application>();
    int calls = 0;
    app->_AddMenuHandler("MIAbout", handler([&] { return ++calls, false; }));
    auto about = make<AppleMenuItem>();
    about->Name("MIAbout");

    // Without a registered application the action finds no handler and returns quietly.
    about->Event_Action(); // nothing registered yet: nothing happens
    _RuntimeRegisterAppObject(app);
    about->Event_Action();
    _RuntimeRegisterAppObject(nullptr);
    EXPECT_EQ(calls, 1);
}

TEST(Application, HiDPISupportIsRecorded) {
    Application::_SetSupportsHiDPI(true);
    EXPECT_TRUE(Application::SupportsHiDPI());
    Application::_SetSupportsHiDPI(false);
    EXPECT_FALSE(Application::SupportsHiDPI());
}

struct EventCase {
    const char* className;
    const char* event;
    bool handled;
};

class EventHandled : public testing::TestWithParam<EventCase> {};

TEST_P(EventHandled, AnswersForTheNamedClassItself) {
    // Sets the class up so its declared events are known before the lookup.
    EventfulWindowish::classInfo();
    const EventCase& c = GetParam();
    // The last argument is true in every case; a class not declared at all answers false.
    EXPECT_EQ(_RuntimeIsEventHandled(make<Application>(), c.className, c.event, true), c.handled);
}

INSTANTIATE_TEST_SUITE_P(Classes, EventHandled,
                         testing::Values(EventCase{"EventfulWindowish", "Open", true},
                                         EventCase{"EventfulWindowish", "Close", false},
                                         EventCase{"Application", "Open", false},
                                         EventCase{"NoSuchClass", "Open", false}));

TEST(Application, UserInterfaceOperationsRaiseOffTheMainThread) {
    auto app = make<Application>();
    int about = 0;
    std::vector<std::function<void()>> operations{
        [&] { app->MenuBar(make<MenuBar>()); },
        [&] { app->_AddMenuHandler("MIAbout", handler([&] { return ++about, false; })); },
        [&] { app->MenuBar(); },
    };
    for (auto& operation : operations) {
        bool raised = false;
        // Each operation runs on its own thread; raised is read only after join, so no further
        // synchronisation is needed.
        std::thread worker([&] {
            try {
                operation();
            } catch (const ThreadAccessingUIException&) {
                raised = true;
            }
        });
        worker.join();
        EXPECT_TRUE(raised);
    }
    // None of the refused operations took effect: no menu bar was installed and no handler was
    // added, so choosing MIAbout calls nothing.
    EXPECT_TRUE(app->MenuBar().isNil());
    choose(app, "MIAbout");
    EXPECT_EQ(about, 0);
}
