/*
 * Tests the menu item tree and how it is shown through Qt menus. Items are built with Constructor,
 * Name, Text and an optional Shortcut, nested with AddMenu, and found either among direct children
 * with Child or across the whole tree with _Lookup. detail::realizeMenuBar turns a tree into a
 * QMenuBar parented to a given widget and keeps that bar in step with later changes to the tree.
 * Pressing a shortcut in a shown window calls the handler that the registered Application holds
 * for the item's name. The last test requires every tree or realization call made from another
 * thread to throw ThreadAccessingUIException.
 */
#include "framework/application.h"
#include "framework/delegate.h"
#include "framework/dispatch.h"
#include "framework/menu_item.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>

using namespace fw;

namespace {

// Builds and constructs an item of type T. The shortcut is assigned only when one is given, so an
// item made without one reports ShortcutSet false, while an item given an empty shortcut reports
// true.
template <class T = MenuItem>
Ref<T> item(const std::string& name, const std::string& text, std::optional<std::string> shortcut = {}) {
    auto entry = make<T>();
    entry->Constructor();
    entry->Name(name);
    entry->Text(text);
    if (shortcut) entry->Shortcut(*shortcut);
    return entry;
}

// File: About, Quit; Edit: Undo, separator, Format (a submenu holding Bold).
Ref<MenuBar> sampleBar() {
    auto bar = make<MenuBar>();
    auto file = item("FileMenu", "&File", "");
    file->AddMenu(item<AppleMenuItem>("MIAbout", "Über Tessavorlink...", "Cmd+I"));
    file->AddMenu(item<QuitMenuItem>("FileQuit", "Quit", "Cmd+Q"));
    bar->AddMenu(file);
    auto edit = item("EditMenu", "&Edit", "");
    edit->AddMenu(item("EditUndo", "&Undo", "Cmd+Z"));
    edit->AddMenu(item("UntitledMenu1", "-"));
    auto format = item("FormatMenu", "F&ormat", "");
    format->AddMenu(item("FormatBold", "&Bold", "Cmd+B"));
    edit->AddMenu(format);
    bar->AddMenu(edit);
    return bar;
}

// Lists each action's text and writes separators as "-", so the result compares directly with the
// "-" text that separators carry in the tree.
QStringList texts(const QList<QAction*>& actions) {
    QStringList result;
    for (QAction* action : actions)
        result << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

// Returns the submenu behind the index-th top-level entry of a realized bar.
QMenu* menuAt(QMenuBar* bar, int index) {
    return bar->actions().at(index)->menu();
}

// Registers an application object for one test and takes it away again.
struct RegisteredApp {
    RegisteredApp() { _RuntimeRegisterAppObject(app); }
    // Unregisters the application, so later tests start without an application object.
    ~RegisteredApp() { _RuntimeRegisterAppObject(nullptr); }
    // Wraps the handler in a Delegate and binds it to the item's name, which is the key that
    // shortcut dispatch looks up.
    void handle(const std::string& name, std::function<bool()> handler) {
        app->_AddMenuHandler(name, Delegate::make(std::move(handler), "(  ) as Boolean", 0));
    }
    // Member initialisers run before the constructor body, so the registration already sees a live
    // object.
    Ref<Application> app = make<Application>();
};

} // namespace

// One lookup expectation: the runtime class name _Lookup must find (or nullptr for none), and
// whether EditMenu's Child must find the same name.
struct LookupCase {
    const char* name;
    const char* expectedClass; // nullptr: not found
    bool directChildOfEdit;
};

class MenuLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(MenuLookup, ChildSeesDirectChildrenLookupTheWholeTree) {
    const LookupCase& c = GetParam();
    auto bar = sampleBar();
    auto edit = bar->Child("EditMenu");
    ASSERT_FALSE(edit.isNil());

    // _Lookup searches everything under the bar, including the top-level menus, so EditMenu itself
    // and FormatBold inside FormatMenu are both found.
    Ref<MenuItem> found = bar->_Lookup(c.name);
    if (!c.expectedClass) {
        EXPECT_TRUE(found.isNil());
    } else {
        ASSERT_FALSE(found.isNil());
        EXPECT_EQ(found->runtimeClass().name(), c.expectedClass);
        EXPECT_EQ(found->Name(), c.name);
    }
    // Child sees only EditMenu's own entries (EditUndo, the separator and FormatMenu) and not
    // FormatBold, which is nested one level deeper.
    EXPECT_EQ(edit->Child(c.name).isNil(), !c.directChildOfEdit);
}

// The names cover every nesting level of sampleBar, plus two names that match nothing.
INSTANTIATE_TEST_SUITE_P(
    Names, MenuLookup,
    testing::Values(LookupCase{"MIAbout", "AppleMenuItem", false},
                    LookupCase{"FileQuit", "QuitMenuItem", false}, LookupCase{"EditUndo", "MenuItem", true},
                    LookupCase{"UntitledMenu1", "MenuItem", true},
                    LookupCase{"FormatBold", "MenuItem", false}, LookupCase{"EditMenu", "MenuItem", false},
                    LookupCase{"NoSuchItem", nullptr, false}, LookupCase{"", nullptr, false}));

TEST(MenuTree, LookupIsDepthFirstInOrder) {
    // Two items share a name: the one inside the first menu's subtree wins over a later direct one.
    auto bar = make<MenuBar>();
    auto first = item("First", "1");
    auto nested = item("Twin", "nested");
    first->AddMenu(nested);
    bar->AddMenu(first);
    bar->AddMenu(item("Twin", "direct"));
    // _Lookup finishes First's subtree before it moves to the next top-level item, so the nested
    // item wins. Child looks only at direct children and finds the later "direct" item.
    EXPECT_EQ(bar->_Lookup("Twin")->Text(), "nested");
    EXPECT_EQ(bar->Child("Twin")->Text(), "direct");
}

TEST(MenuTree, ItemsKeepTheirOrderAndOutOfRangeIsNil) {
    auto edit = sampleBar()->Child("EditMenu");
    ASSERT_EQ(edit->Count(), 3);
    EXPECT_EQ(edit->Item(0)->Name(), "EditUndo");
    EXPECT_EQ(edit->Item(1)->Text(), "-");
    EXPECT_EQ(edit->Item(2)->Name(), "FormatMenu");
    // Item returns nil both past the end and for negative indices, rather than throwing.
    EXPECT_TRUE(edit->Item(3).isNil());
    EXPECT_TRUE(edit->Item(-1).isNil());
}

TEST(MenuTree, AddMenuRejectsNilAndCycles) {
    auto menu = item("Menu", "&Menu");
    auto entry = item("Entry", "Entry");
    menu->AddMenu(entry);
    EXPECT_THROW(menu->AddMenu(nullptr), NilObjectException);
    // An item cannot be added to itself or to its own descendant. The failed calls leave both
    // counts unchanged.
    EXPECT_THROW(menu->AddMenu(menu), UnsupportedOperationException);
    EXPECT_THROW(entry->AddMenu(menu), UnsupportedOperationException);
    EXPECT_EQ(menu->Count(), 1);
    EXPECT_EQ(entry->Count(), 0);
}

TEST(MenuTree, AddingAnAttachedItemMovesIt) {
    auto a = item("A", "A");
    auto b = item("B", "B");
    auto entry = item("Entry", "Entry");
    a->AddMenu(entry);
    // Adding an item that already has a parent first detaches it from that parent.
    b->AddMenu(entry);
    EXPECT_EQ(a->Count(), 0);
    EXPECT_EQ(b->Count(), 1);
    EXPECT_EQ(entry->parent(), b.ptr());
}

// The parent link does not keep the parent alive: when the menu is destroyed at the end of the
// block, the entry's parent is cleared and the entry stays usable.
TEST(MenuTree, ChildOutlivingItsParentForgetsIt) {
    auto entry = item("Entry", "Entry");
    {
        auto menu = item("Menu", "Menu");
        menu->AddMenu(entry);
    }
    EXPECT_EQ(entry->parent(), nullptr);
    EXPECT_NO_THROW(entry->Text("still usable"));
}

TEST(MenuTree, ShortcutRemembersWhetherItWasSet) {
    auto separator = item("Sep", "-");
    EXPECT_FALSE(separator->ShortcutSet());
    EXPECT_EQ(separator->Shortcut(), "");
    auto clear = item("EditClear", "Clear", "");
    EXPECT_TRUE(clear->ShortcutSet());
    EXPECT_EQ(clear->Shortcut(), "");
    auto cut = item("EditCut", "Cu&t", "Cmd+X");
    EXPECT_TRUE(cut->ShortcutSet());
    EXPECT_EQ(cut->Shortcut(), "Cmd+X");
}

struct ShortcutCase {
    const char* text;
    QKeySequence expected;
};

class MenuShortcut : public testing::TestWithParam<ShortcutCase> {};

// The shortcut text is converted during realization: Cmd becomes Qt::CTRL, Shift becomes
// Qt::SHIFT, and an empty text gives an empty key sequence.
TEST_P(MenuShortcut, TextBecomesTheCommandKeyCombination) {
    auto bar = make<MenuBar>();
    auto menu = item("Menu", "&Menu");
    menu->AddMenu(item("Entry", "Entry", GetParam().text));
    bar->AddMenu(menu);
    // owner is on the stack and parents the QMenuBar, so the bar is destroyed along with it.
    QWidget owner;
    QMenuBar* qbar = detail::realizeMenuBar(bar, &owner);
    EXPECT_EQ(menuAt(qbar, 0)->actions().at(0)->shortcut(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, MenuShortcut,
                         testing::Values(ShortcutCase{"Cmd+I", QKeySequence(Qt::CTRL | Qt::Key_I)},
                                         ShortcutCase{"Cmd+A", QKeySequence(Qt::CTRL | Qt::Key_A)},
                                         ShortcutCase{"Cmd+Shift+Z",
                                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                                         ShortcutCase{"", QKeySequence()}));

TEST(MenuRealization, ShowsMenusEntriesSeparatorsAndSubmenus) {
    QWidget owner;
    QMenuBar* qbar = detail::realizeMenuBar(sampleBar(), &owner);
    ASSERT_NE(qbar, nullptr);
    // The bar is parented to owner. Top-level entries become menus, items become actions, "-"
    // becomes a separator, and an item with children becomes a submenu action.
    EXPECT_EQ(qbar->parentWidget(), &owner);
    EXPECT_EQ(texts(qbar->actions()), (QStringList{"&File", "&Edit"}));
    EXPECT_EQ(texts(menuAt(qbar, 0)->actions()), (QStringList{"Über Tessavorlink...", "Quit"}));
    QMenu* edit = menuAt(qbar, 1);
    EXPECT_EQ(texts(edit->actions()), (QStringList{"&Undo", "-", "F&ormat"}));
    QMenu* format = edit->actions().at(2)->menu();
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(texts(format->actions()), (QStringList{"&Bold"}));
}

// AppleMenuItem and QuitMenuItem receive AboutRole and QuitRole, which Qt uses to place such
// actions in the platform's usual spots.
TEST(MenuRealization, AboutAndQuitTakeTheirPlatformRoles) {
    QWidget owner;
    QMenu* file = menuAt(detail::realizeMenuBar(sampleBar(), &owner), 0);
    EXPECT_EQ(file->actions().at(0)->menuRole(), QAction::AboutRole);
    EXPECT_EQ(file->actions().at(1)->menuRole(), QAction::QuitRole);
}

TEST(MenuRealization, FollowsLaterChangesOfTheTree) {
    auto bar = sampleBar();
    QWidget owner;
    QMenuBar* qbar = detail::realizeMenuBar(bar, &owner);

    // Text, visibility, enabled state and new children changed after realization reach the
    // existing Qt actions without realizing again.
    bar->_Lookup("MIAbout")->Text("About...");
    bar->_Lookup("FileQuit")->Visible(false);
    bar->_Lookup("EditUndo")->Enabled(false);
    bar->Child("FileMenu")->AddMenu(item("FileClose", "Close", "Cmd+W"));

    QMenu* file = menuAt(qbar, 0);
    EXPECT_EQ(texts(file->actions()), (QStringList{"About...", "Quit", "Close"}));
    // A hidden item keeps its action in the list, which is why Quit is still listed; only its
    // visibility changes.
    EXPECT_FALSE(file->actions().at(1)->isVisible());
    EXPECT_EQ(file->actions().at(2)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_FALSE(menuAt(qbar, 1)->actions().at(0)->isEnabled());
}

// Realizing one tree twice gives two bars, and both follow a later change to the tree.
TEST(MenuRealization, OneBarShowsInSeveralWindows) {
    auto bar = sampleBar();
    QWidget first, second;
    QMenuBar* a = detail::realizeMenuBar(bar, &first);
    QMenuBar* b = detail::realizeMenuBar(bar, &second);
    bar->Child("EditMenu")->Text("&Bearbeiten");
    EXPECT_EQ(texts(a->actions()), (QStringList{"&File", "&Bearbeiten"}));
    EXPECT_EQ(texts(b->actions()), (QStringList{"&File", "&Bearbeiten"}));
}

TEST(MenuRealization, NilBarGivesNoMenuBar) {
    QWidget owner;
    EXPECT_EQ(detail::realizeMenuBar(nullptr, &owner), nullptr);
}

class MenuWindow : public testing::Test {
  protected:
    void SetUp() override {
        window.setMenuBar(detail::realizeMenuBar(bar, &window));
        window.setCentralWidget(new QWidget);
        window.show();
        window.activateWindow();
        // Waits until the window is active, so that the key clicks below reach its shortcuts.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Clears the reporter, so a lambda that captured a test's local vector is never called after
    // that test ends.
    void TearDown() override { setExceptionReporter({}); }

    // Members are built in declaration order, so bar exists before SetUp realizes it into window.
    // They are destroyed in reverse, so app unregisters before the window and the tree go away.
    Ref<MenuBar> bar = sampleBar();
    QMainWindow window;
    RegisteredApp app;
};

TEST_F(MenuWindow, ShortcutRunsTheHandlerBoundToTheItemName) {
    int about = 0, undo = 0;
    // Each handler counts its calls through the comma operator and then returns its bool. Only the
    // handler bound to the pressed shortcut's item runs.
    app.handle("MIAbout", [&] { return ++about, false; });
    app.handle("EditUndo", [&] { return ++undo, true; });

    QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(about, 1);
    EXPECT_EQ(undo, 0);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undo, 1);
}

TEST_F(MenuWindow, ItemWithoutHandlerDoesNothing) {
    // With no handler bound, handleMenuItem returns false, and pressing the shortcut must finish
    // without any effect.
    EXPECT_FALSE(app.app->handleMenuItem("EditUndo"));
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
}

TEST_F(MenuWindow, FailingHandlerIsReportedAndLaterChoicesStillWork) {
    std::vector<std::string> reports;
    // Collects each report as "class: message".
    setExceptionReporter([&](std::string_view cls, std::string_view message) {
        reports.push_back(std::string(cls) + ": " + std::string(message));
    });
    int calls = 0;
    app.handle("MIAbout", [&]() -> bool {
        // Only the first call throws. The second key press shows that the shortcut still works
        // after a failing handler, and only one report is recorded.
        if (++calls == 1) throw OutOfBoundsException("row 12");
        return false;
    });

    QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(reports, (std::vector<std::string>{"OutOfBoundsException: row 12"}));
}

TEST_F(MenuWindow, HandlerMayChangeTheMenuItIsCalledFrom) {
    // The handler edits its own item and that item's menu while it is running from that menu's
    // action.
    app.handle("MIAbout", [&] {
        bar->_Lookup("MIAbout")->Text("Again...");
        bar->Child("FileMenu")->AddMenu(item("Extra", "Extra"));
        return false;
    });
    QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
    // Runs the deletions queued during the handler, so the check sees the menu as it stands
    // afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(texts(menuAt(window.menuBar(), 0)->actions()), (QStringList{"Again...", "Quit", "Extra"}));
}

TEST(MenuThreads, OperationsFromAnotherThreadRaise) {
    auto bar = sampleBar();
    std::vector<std::function<void()>> operations{
        [&] { bar->Child("FileMenu"); },
        [&] { bar->_Lookup("MIAbout"); },
        [&] { bar->Count(); },
        [&] { bar->Item(0); },
        [&] { bar->AddMenu(make<MenuItem>()); },
        [&] { bar->Text("x"); },
        [&] { bar->Shortcut("Cmd+X"); },
        [&] { make<MenuItem>()->Constructor(); },
        [&] { detail::realizeMenuBar(bar, nullptr); },
    };
    // Each operation runs on a fresh thread that is joined before raised is read, and each one
    // must throw ThreadAccessingUIException.
    for (std::size_t i = 0; i < operations.size(); ++i) {
        bool raised = false;
        std::thread worker([&] {
            try {
                operations[i]();
            } catch (const ThreadAccessingUIException&) {
                raised = true;
            }
        });
        worker.join();
        EXPECT_TRUE(raised) << "operation " << i;
    }
    // The refused AddMenu left the bar with only its two original menus.
    EXPECT_EQ(bar->Count(), 2);
}
