/*
 * Tests a menu-item tree and how it appears as Qt menus. Items are built and nested with AddMenu
 * and looked up by name. They become QMenuBar and QMenu actions once a framework window is given
 * the MenuBar. An item is chosen either by its key shortcut or by calling Event_Action directly.
 * Helpers build a sample bar, open a window and find its QMainWindow by a unique title, and
 * register an application object whose handlers receive chosen items by name. Later tests check
 * that a choice goes to the active window's handler, then the application's, then the standard
 * Edit action on the focused QLineEdit.
 */
#include "framework/application.h"
#include "framework/delegate.h"
#include "framework/dispatch.h"
#include "framework/menu_item.h"
#include "framework/window.h"
#include "support/framework_access.h"
#include "support/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>
#include <vector>

using namespace fw;

namespace {

// Constructor runs before any setter. The optional shortcut separates "not given" from "" here:
// std::nullopt leaves Shortcut untouched, while an empty string still calls it, and
// ShortcutRemembersWhetherItWasSet depends on that difference.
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
    // No shortcut argument, so this item's Shortcut is never set; the expected listings show it as
    // "-", the same string texts() reports for a separator action.
    edit->AddMenu(item("UntitledMenu1", "-"));
    auto format = item("FormatMenu", "F&ormat", "");
    format->AddMenu(item("FormatBold", "&Bold", "Cmd+B"));
    edit->AddMenu(format);
    bar->AddMenu(edit);
    return bar;
}

// Separator actions are listed as "-" so that expected lists can be written in the same form as
// the tree's "-" items.
QStringList texts(const QList<QAction*>& actions) {
    QStringList result;
    for (QAction* action : actions)
        result << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

// Returns the submenu of the bar's top-level action at index, or null when that action carries no
// menu.
QMenu* menuAt(QMenuBar* bar, int index) {
    return bar->actions().at(index)->menu();
}

// A framework window showing `bar` (or none), active, and the Qt menu bar it shows it with.
class ShownBar {
public:
    // The static counter gives every window its own title, so the loop finds this window's
    // QMainWindow even while other ShownBar windows are open, as in OneBarShowsInSeveralWindows.
    // Title and MenuBar are set before Constructor. If no top-level widget matches, m_frame stays
    // null and menuBar() returns null.
    explicit ShownBar(Ref<MenuBar> bar) {
        static int made = 0;
        const std::string title = "menu test " + std::to_string(++made);
        m_window->Title(title);
        m_window->MenuBar(bar);
        m_window->Constructor();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowTitle() == QString::fromStdString(title))
                m_frame = qobject_cast<QMainWindow*>(top);
        if (m_frame) m_frame->activateWindow();
    }
    // Flushing DeferredDelete posted events right after Close deletes objects queued with
    // deleteLater now, so they do not linger into the next test.
    ~ShownBar() {
        m_window->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const Ref<Window>& window() const { return m_window; }
    QMainWindow* frame() const { return m_frame; }
    // Null both when no frame was found and when the frame has no QMenuBar as its menu widget;
    // NilBarGivesNoMenuBar relies on the second case.
    QMenuBar* menuBar() const { return m_frame ? qobject_cast<QMenuBar*>(m_frame->menuWidget()) : nullptr; }

private:
    // Created by the default member initializer, so it exists before the constructor body sets its
    // title and bar.
    Ref<Window> m_window = RuntimeNewObject<Window>();
    QMainWindow* m_frame = nullptr;
};

// Registers an application object for one test and takes it away again.
struct RegisteredApp {
    // The member app is initialized before this body runs. The destructor registers nullptr so
    // that later tests see no application object.
    RegisteredApp() { _RuntimeRegisterAppObject(app); }
    ~RegisteredApp() { _RuntimeRegisterAppObject(nullptr); }
    void handle(const std::string& name, std::function<bool()> handler) {
        // Wraps the callable in a Delegate with the "(  ) as Boolean" signature and binds it to
        // the menu item name.
        app->_AddMenuHandler(name, Delegate::make(std::move(handler), "(  ) as Boolean", 0));
    }
    Ref<Application> app = make<Application>();
};

} // namespace

// directChildOfEdit says whether EditMenu's Child should find the name, as opposed to the
// whole-tree _Lookup.
struct LookupCase {
    const char* name;
    const char* expectedClass; // nullptr: not found
    bool directChildOfEdit;
};

class MenuLookup : public testing::TestWithParam<LookupCase> {};

// _Lookup searches the entire bar, including the bar's own top menus, while Child sees only direct
// children. For example, EditMenu is found by _Lookup, but edit->Child("EditMenu") is nil because
// an item is not its own child. Names that match nothing, and the empty name, give nil rather than
// an exception.
TEST_P(MenuLookup, ChildSeesDirectChildrenLookupTheWholeTree) {
    const LookupCase& c = GetParam();
    auto bar = sampleBar();
    auto edit = bar->Child("EditMenu");
    ASSERT_FALSE(edit.isNil());

    Ref<MenuItem> found = bar->_Lookup(c.name);
    if (!c.expectedClass) {
        EXPECT_TRUE(found.isNil());
    } else {
        ASSERT_FALSE(found.isNil());
        EXPECT_EQ(found->runtimeClass().name(), c.expectedClass);
        EXPECT_EQ(found->Name(), c.name);
    }
    EXPECT_EQ(edit->Child(c.name).isNil(), !c.directChildOfEdit);
}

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
    EXPECT_EQ(bar->_Lookup("Twin")->Text(), "nested");
    EXPECT_EQ(bar->Child("Twin")->Text(), "direct");
}

// Item is zero-based and keeps insertion order; index 3 (one past the end) and -1 both give nil
// instead of raising.
TEST(MenuTree, ItemsKeepTheirOrderAndOutOfRangeIsNil) {
    auto edit = sampleBar()->Child("EditMenu");
    ASSERT_EQ(edit->Count(), 3);
    EXPECT_EQ(edit->Item(0)->Name(), "EditUndo");
    EXPECT_EQ(edit->Item(1)->Text(), "-");
    EXPECT_EQ(edit->Item(2)->Name(), "FormatMenu");
    EXPECT_TRUE(edit->Item(3).isNil());
    EXPECT_TRUE(edit->Item(-1).isNil());
}

// Nil raises NilObjectException. Adding an item to itself, or an ancestor under its descendant,
// raises UnsupportedOperationException. The unchanged counts show that refused adds leave both
// trees as they were.
TEST(MenuTree, AddMenuRejectsNilAndCycles) {
    auto menu = item("Menu", "&Menu");
    auto entry = item("Entry", "Entry");
    menu->AddMenu(entry);
    EXPECT_THROW(menu->AddMenu(nullptr), NilObjectException);
    EXPECT_THROW(menu->AddMenu(menu), UnsupportedOperationException);
    EXPECT_THROW(entry->AddMenu(menu), UnsupportedOperationException);
    EXPECT_EQ(menu->Count(), 1);
    EXPECT_EQ(entry->Count(), 0);
}

// An item has at most one parent: adding it to b takes it out of a.
TEST(MenuTree, AddingAnAttachedItemMovesIt) {
    auto a = item("A", "A");
    auto b = item("B", "B");
    auto entry = item("Entry", "Entry");
    a->AddMenu(entry);
    b->AddMenu(entry);
    EXPECT_EQ(a->Count(), 0);
    EXPECT_EQ(b->Item(0), entry);
}

// The menu's last reference ends with the block while entry is still held; using entry afterwards
// must not throw.
TEST(MenuTree, ChildOutlivingItsParentForgetsIt) {
    auto entry = item("Entry", "Entry");
    {
        auto menu = item("Menu", "Menu");
        menu->AddMenu(entry);
    }
    EXPECT_NO_THROW(entry->Text("still usable"));
}

// Created with no shortcut argument, so ShortcutSet is false; an explicit "" counts as set even
// though Shortcut() reads "" in both cases.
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

// The shortcut text is turned into a QKeySequence when the bar is shown: the expectations map
// "Cmd" to Qt::CTRL, and "" to an empty sequence.
TEST_P(MenuShortcut, TextBecomesTheCommandKeyCombination) {
    auto bar = make<MenuBar>();
    auto menu = item("Menu", "&Menu");
    menu->AddMenu(item("Entry", "Entry", GetParam().text));
    bar->AddMenu(menu);
    ShownBar shown(bar);
    ASSERT_NE(shown.menuBar(), nullptr);
    EXPECT_EQ(menuAt(shown.menuBar(), 0)->actions().at(0)->shortcut(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, MenuShortcut,
                         testing::Values(ShortcutCase{"Cmd+I", QKeySequence(Qt::CTRL | Qt::Key_I)},
                                         ShortcutCase{"Cmd+A", QKeySequence(Qt::CTRL | Qt::Key_A)},
                                         ShortcutCase{"Cmd+Shift+Z",
                                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                                         ShortcutCase{"", QKeySequence()}));

// Ampersand mnemonics stay in the action texts. A nested item such as FormatMenu becomes an action
// whose menu() holds its children.
TEST(MenuRealization, ShowsMenusEntriesSeparatorsAndSubmenus) {
    ShownBar shown(sampleBar());
    QMenuBar* qbar = shown.menuBar();
    ASSERT_NE(qbar, nullptr);
    EXPECT_EQ(texts(qbar->actions()), (QStringList{"&File", "&Edit"}));
    EXPECT_EQ(texts(menuAt(qbar, 0)->actions()), (QStringList{"Über Tessavorlink...", "Quit"}));
    QMenu* edit = menuAt(qbar, 1);
    EXPECT_EQ(texts(edit->actions()), (QStringList{"&Undo", "-", "F&ormat"}));
    QMenu* format = edit->actions().at(2)->menu();
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(texts(format->actions()), (QStringList{"&Bold"}));
}

// The item classes decide the Qt menu role: AppleMenuItem gives AboutRole and QuitMenuItem gives
// QuitRole.
TEST(MenuRealization, AboutAndQuitTakeTheirPlatformRoles) {
    ShownBar shown(sampleBar());
    ASSERT_NE(shown.menuBar(), nullptr);
    QMenu* file = menuAt(shown.menuBar(), 0);
    EXPECT_EQ(file->actions().at(0)->menuRole(), QAction::AboutRole);
    EXPECT_EQ(file->actions().at(1)->menuRole(), QAction::QuitRole);
}

// Changes made after the window is shown reach the existing Qt actions without showing the bar
// again. A hidden item keeps its action in the list, with isVisible false, and an appended item
// arrives with its shortcut converted.
TEST(MenuRealization, FollowsLaterChangesOfTheTree) {
    auto bar = sampleBar();
    ShownBar shown(bar);
    QMenuBar* qbar = shown.menuBar();
    ASSERT_NE(qbar, nullptr);

    bar->_Lookup("MIAbout")->Text("About...");
    bar->_Lookup("FileQuit")->Visible(false);
    bar->_Lookup("EditUndo")->Enabled(false);
    bar->Child("FileMenu")->AddMenu(item("FileClose", "Close", "Cmd+W"));

    QMenu* file = menuAt(qbar, 0);
    EXPECT_EQ(texts(file->actions()), (QStringList{"About...", "Quit", "Close"}));
    EXPECT_FALSE(file->actions().at(1)->isVisible());
    EXPECT_EQ(file->actions().at(2)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_FALSE(menuAt(qbar, 1)->actions().at(0)->isEnabled());
}

// One MenuBar shown in two windows yields two distinct QMenuBars, and a single Text change updates
// both.
TEST(MenuRealization, OneBarShowsInSeveralWindows) {
    auto bar = sampleBar();
    ShownBar first(bar), second(bar);
    QMenuBar* a = first.menuBar();
    QMenuBar* b = second.menuBar();
    ASSERT_TRUE(a && b && a != b);
    bar->Child("EditMenu")->Text("&Bearbeiten");
    EXPECT_EQ(texts(a->actions()), (QStringList{"&File", "&Bearbeiten"}));
    EXPECT_EQ(texts(b->actions()), (QStringList{"&File", "&Bearbeiten"}));
}

TEST(MenuRealization, NilBarGivesNoMenuBar) {
    ShownBar shown(nullptr);
    ASSERT_NE(shown.frame(), nullptr);
    EXPECT_EQ(shown.menuBar(), nullptr);
}

// Members initialize in declaration order: bar, then shown (which needs bar), then window (which
// reads shown's frame). Reordering them would use bar or shown before they exist. SetUp waits for
// activation so that key clicks reach the window's shortcuts.
class MenuWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(shown.frame(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override { setExceptionReporter({}); }

    Ref<MenuBar> bar = sampleBar();
    ShownBar shown{bar};
    QMainWindow* window = shown.frame();
    RegisteredApp app;
};

TEST_F(MenuWindow, ShortcutRunsTheHandlerBoundToTheItemName) {
    int about = 0, undo = 0;
    app.handle("MIAbout", [&] { return ++about, false; });
    app.handle("EditUndo", [&] { return ++undo, true; });

    QTest::keyClick(window, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(about, 1);
    EXPECT_EQ(undo, 0);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undo, 1);
}

// FormatBold has no handler and is not one of the Edit names, so neither a direct Event_Action nor
// Ctrl+B changes the field's text or selection.
TEST_F(MenuWindow, ItemWithoutHandlerDoesNothing) {
    auto* field = new QLineEdit("hello", window->centralWidget());
    field->show();
    field->setFocus();
    field->selectAll();
    bar->_Lookup("FormatBold")->Event_Action();
    QTest::keyClick(window, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "hello");
    EXPECT_EQ(field->selectedText(), "hello");
}

// The first call throws. The exception reaches the reporter as "class: message" instead of
// escaping the key click, and the second click still runs the handler, so calls is 2 with one
// report. TearDown clears the reporter.
TEST_F(MenuWindow, FailingHandlerIsReportedAndLaterChoicesStillWork) {
    std::vector<std::string> reports;
    setExceptionReporter([&](std::string_view cls, std::string_view message) {
        reports.push_back(std::string(cls) + ": " + std::string(message));
    });
    int calls = 0;
    app.handle("MIAbout", [&]() -> bool {
        if (++calls == 1) throw OutOfBoundsException("row 12");
        return false;
    });

    QTest::keyClick(window, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(reports, (std::vector<std::string>{"OutOfBoundsException: row 12"}));
}

// The handler renames its own item and appends a sibling while being dispatched from that item.
// Posted deletions are flushed before the menu is read, so the check sees the state after any
// pending deleteLater calls.
TEST_F(MenuWindow, HandlerMayChangeTheMenuItIsCalledFrom) {
    app.handle("MIAbout", [&] {
        bar->_Lookup("MIAbout")->Text("Again...");
        bar->Child("FileMenu")->AddMenu(item("Extra", "Extra"));
        return false;
    });
    QTest::keyClick(window, Qt::Key_I, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(texts(menuAt(shown.menuBar(), 0)->actions()), (QStringList{"Again...", "Quit", "Extra"}));
}

// The standard Edit items on the focused text field, when nobody binds a handler to them.
struct EditCase {
    const char* label;
    std::vector<const char*> chosen; // item names, in order
    const char* text;                // the field's text afterwards
    const char* clipboard;           // the clipboard's text afterwards
    // When true, the field is made read-only before any item is chosen.
    bool readOnly = false;
};

class EditItems : public testing::TestWithParam<EditCase> {
protected:
    // setCentralWidget hands ownership of field to host. Focus is asserted because these cases
    // expect the Edit items to act on the focused field. The clipboard is seeded with "clip" so
    // each expectation can tell whether Cut or Copy wrote to it.
    void SetUp() override {
        host.setCentralWidget(field);
        host.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        field->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), field);
        QGuiApplication::clipboard()->setText("clip");
    }
    // Builds a fresh item that is attached to no bar and fires it, so dispatch here depends only
    // on the item's name.
    void choose(const std::string& name) { item(name, name)->Event_Action(); }

    QMainWindow host;
    QLineEdit* field = new QLineEdit("hello");
    RegisteredApp app;
};

// For CutPaste, SelectAll selects "hello", Cut empties the field and puts "hello" on the
// clipboard, and Paste inserts it back, leaving "hello" in both. On a read-only field, Cut, Paste
// and Clear change nothing, while Copy still fills the clipboard.
TEST_P(EditItems, ActOnTheFocusedField) {
    field->setReadOnly(GetParam().readOnly);
    for (const char* name : GetParam().chosen)
        choose(name);
    EXPECT_EQ(field->text(), GetParam().text);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), GetParam().clipboard);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, EditItems,
    testing::Values(
        EditCase{"SelectAllCut", {"EditSelectAll", "EditCut"}, "", "hello"},
        EditCase{"CutPaste", {"EditSelectAll", "EditCut", "EditPaste"}, "hello", "hello"},
        EditCase{"PasteReplacesSelection", {"EditSelectAll", "EditPaste"}, "clip", "clip"},
        EditCase{"CopyKeepsText", {"EditSelectAll", "EditCopy"}, "hello", "hello"},
        EditCase{"ClearLeavesClipboard", {"EditSelectAll", "EditClear"}, "", "clip"},
        EditCase{"UndoAfterCut", {"EditSelectAll", "EditCut", "EditUndo"}, "hello", "hello"},
        EditCase{"UnknownNameDoesNothing", {"EditSelectAll", "EditFind", "EditMenu"}, "hello", "clip"},
        EditCase{"ClearWithoutSelectionKeepsText", {"EditClear"}, "hello", "clip"},
        EditCase{"ReadOnlyFieldIsNotCut", {"EditSelectAll", "EditCut"}, "hello", "clip", true},
        EditCase{"ReadOnlyFieldIsNotPastedInto", {"EditSelectAll", "EditPaste"}, "hello", "clip", true},
        EditCase{"ReadOnlyFieldIsNotCleared", {"EditSelectAll", "EditClear"}, "hello", "clip", true},
        EditCase{"ReadOnlyFieldCanBeCopied", {"EditSelectAll", "EditCopy"}, "hello", "hello", true}),
    [](const auto& info) { return std::string(info.param.label); });

// The bound handler returns false, yet the standard cut still does not run: the text stays "hello"
// and the clipboard stays "clip".
TEST_F(EditItems, BoundHandlerWinsOverTheStandardAction) {
    int cuts = 0;
    app.handle("EditCut", [&] { return ++cuts, false; });
    choose("EditSelectAll");
    choose("EditCut");
    EXPECT_EQ(cuts, 1);
    EXPECT_EQ(field->text(), "hello");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "clip");
}

// With no focus widget, SelectAll and Cut have nothing to act on and the text is unchanged.
TEST_F(EditItems, NothingHappensWithoutAFocusedField) {
    field->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    choose("EditSelectAll");
    choose("EditCut");
    EXPECT_EQ(field->text(), "hello");
}

// Window-level menu handlers: the active framework window is asked before the application.
class WindowMenuHandlers : public WindowTestBase {
protected:
    // second is shown last, and the first test expects it to be the active window when the test
    // starts.
    void SetUp() override {
        WindowTestBase::SetUp();
        first = RuntimeNewObject<Window>();
        show(*first);
        second = RuntimeNewObject<Window>();
        show(*second);
    }
    void TearDown() override {
        first->Close();
        second->Close();
        WindowTestBase::TearDown();
    }
    // Captures the counter by reference, so the int must outlive every call; each test keeps its
    // counters in its own body. The handler returns true.
    static Ref<Delegate> counting(int& calls) {
        return Delegate::make(std::function<bool()>([&calls] { return ++calls, true; }), "(  ) as Boolean",
                              0);
    }

    Ref<Window> first, second;
    RegisteredApp app;
};

// second is active, so only its handler runs. After second closes and first is shown and active,
// first's handler runs. After first also closes, no window is active and the application's handler
// runs.
TEST_F(WindowMenuHandlers, TheActiveWindowsHandlerRunsInsteadOfTheApplications) {
    int inFirst = 0, inSecond = 0, inApp = 0;
    first->_AddMenuHandler("ToolsFrobnicate", counting(inFirst));
    second->_AddMenuHandler("ToolsFrobnicate", counting(inSecond));
    app.handle("ToolsFrobnicate", [&] { return ++inApp, true; });
    auto frobnicate = item("ToolsFrobnicate", "Frobnicate");

    frobnicate->Event_Action();
    EXPECT_EQ(inSecond, 1);
    EXPECT_EQ(inFirst, 0) << "an inactive window was asked";
    EXPECT_EQ(inApp, 0);

    second->Close();
    first->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widgetOf(*first)));
    frobnicate->Event_Action();
    EXPECT_EQ(inFirst, 1);

    first->Close();
    frobnicate->Event_Action();
    EXPECT_EQ(inApp, 1) << "no window is active: the application's handler runs";
}

// A window handler bound to another name does not catch ToolsTwiddle, which goes to the
// application. Binding a nil delegate raises NilObjectException.
TEST_F(WindowMenuHandlers, AnItemTheWindowDoesNotHandleGoesToTheApplication) {
    int inWindow = 0, inApp = 0;
    second->_AddMenuHandler("ToolsFrobnicate", counting(inWindow));
    app.handle("ToolsTwiddle", [&] { return ++inApp, false; });
    item("ToolsTwiddle", "Twiddle")->Event_Action();
    EXPECT_EQ(inWindow, 0);
    EXPECT_EQ(inApp, 1);
    EXPECT_THROW(second->_AddMenuHandler("ToolsTwiddle", nullptr), NilObjectException);
}

// One chosen item, one handler at most: the active window's, else the application's, else the
// standard Edit action on the focused field.
struct RoutingCase {
    const char* label;
    bool boundByWindow, boundByApp;
    const char* handledBy; // "window", "application" or "edit"
};

class MenuRouting : public testing::TestWithParam<RoutingCase> {};

// Each case builds its own application and window, with the field selected inside the frame.
// Handlers record who ran and return false. In the Both case only "window" is recorded, so the
// application is not asked even after a false return. "edit" means no handler ran and the standard
// cut emptied the field.
TEST_P(MenuRouting, TheFirstOfWindowApplicationAndEditActionHandles) {
    const RoutingCase& c = GetParam();
    RegisteredApp app;
    ShownBar shown(nullptr);
    ASSERT_NE(shown.frame(), nullptr);
    auto* field = new QLineEdit("hello", shown.frame()->centralWidget());
    field->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown.frame()));
    field->setFocus();
    field->selectAll();

    std::vector<std::string> handledBy;
    auto note = [&handledBy](const char* who) {
        return Delegate::make(
            std::function<bool()>([&handledBy, who] { return handledBy.push_back(who), false; }),
            "(  ) as Boolean", 0);
    };
    if (c.boundByWindow) shown.window()->_AddMenuHandler("EditCut", note("window"));
    if (c.boundByApp) app.app->_AddMenuHandler("EditCut", note("application"));
    item("EditCut", "Cu&t")->Event_Action();

    const bool edited = std::string(c.handledBy) == "edit";
    EXPECT_EQ(handledBy, edited ? std::vector<std::string>{} : std::vector<std::string>{c.handledBy});
    EXPECT_EQ(field->text(), edited ? "" : "hello");
}

INSTANTIATE_TEST_SUITE_P(Handlers, MenuRouting,
                         testing::Values(RoutingCase{"Both", true, true, "window"},
                                         RoutingCase{"WindowOnly", true, false, "window"},
                                         RoutingCase{"ApplicationOnly", false, true, "application"},
                                         RoutingCase{"Neither", false, false, "edit"}),
                         [](const auto& info) { return std::string(info.param.label); });

// Each operation runs on a new thread that is joined before raised is read, so capturing i and
// raised by reference is sound. Any other exception would leave the thread uncaught and call
// std::terminate. The final count of 2 shows that the worker's AddMenu added nothing.
TEST(MenuThreads, OperationsFromAnotherThreadRaise) {
    auto bar = sampleBar();
    std::vector<std::function<void()>> operations{
        [&] { bar->Child("FileMenu"); },
        [&] { bar->_Lookup("MIAbout"); },
        [&] { bar->Count(); },
        [&] { bar->Item(0); },
        [&] { bar->Name(); },
        [&] { bar->Text(); },
        [&] { bar->Shortcut(); },
        [&] { bar->ShortcutSet(); },
        [&] { bar->AutoEnabled(); },
        [&] { bar->Visible(); },
        [&] { bar->Enabled(); },
        [&] { bar->Event_Action(); },
        [&] { bar->AddMenu(make<MenuItem>()); },
        [&] { bar->Text("x"); },
        [&] { bar->Shortcut("Cmd+X"); },
        [&] { make<MenuItem>()->Constructor(); },
    };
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
    EXPECT_EQ(bar->Count(), 2);
}
