/*
 * Tests the MenuBar1::MenuBar1 singleton: its tree of two menus and ten entries, each item's
 * class, caption, shortcut and name lookup, and that repeated fetches return one cached bar
 * without adding duplicates. MenuBarTest clears the cached instance before and after each test, so
 * every test builds its own bar. Fault injection makes the build fail at the first or at a later
 * menu attach. The tests check that a failed build caches nothing, that every object it allocated
 * is released, and that the next fetch builds a full bar.
 */
#include "framework/fault_injection.h"
#include "shell/menu_bar1.h"
#include "support/allocation_hook.h"

#include <QString>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Bar = MenuBar1::MenuBar1;

class MenuBarTest : public ::testing::Test {
protected:
    // Clears the cached instance, so each test builds its own bar.
    void SetUp() override { MenuBar1::_implicitInstance__Init(); }
    void TearDown() override {
        // Disarmed before the reset, so a fault left armed by a failed assertion does not carry
        // into the next test.
        fw::FaultInjection::disarm();
        MenuBar1::_implicitInstance__Init();
    }
};

struct ItemRow {
    const char* parent; // nullptr: the bar itself
    int position;       // among the parent's children
    const fw::ClassInfo& (*itemClass)();
    const char* name;
    const char* text;
    std::optional<const char*> shortcut; // nullopt: never set
};

// ItemRow holds a function pointer, so each class record is reached through a plain function;
// tests compare the results by address.
const fw::ClassInfo& plain() {
    return fw::MenuItem::classInfo();
}
const fw::ClassInfo& apple() {
    return fw::AppleMenuItem::classInfo();
}
const fw::ClassInfo& quit() {
    return fw::QuitMenuItem::classInfo();
}

// An empty shortcut "" means the shortcut was set to nothing, while nullopt (the two separators)
// means it was never set; ShortcutSet tells the two apart.
const ItemRow kTree[] = {
    {nullptr, 0, plain, "FileMenu", "&File", ""},
    {"FileMenu", 0, apple, "MIAbout",
     "\xC3\x9C"
     "ber Tessavorlink...",
     "Cmd+I"},
    {"FileMenu", 1, quit, "FileQuit", "Quit", "Cmd+Q"},
    {nullptr, 1, plain, "EditMenu", "&Edit", ""},
    {"EditMenu", 0, plain, "EditUndo", "&Undo", "Cmd+Z"},
    {"EditMenu", 1, plain, "UntitledMenu1", "-", std::nullopt},
    {"EditMenu", 2, plain, "EditCut", "Cu&t", "Cmd+X"},
    {"EditMenu", 3, plain, "EditCopy", "&Copy", "Cmd+C"},
    {"EditMenu", 4, plain, "EditPaste", "&Paste", "Cmd+V"},
    {"EditMenu", 5, plain, "EditClear", "Clear", ""},
    {"EditMenu", 6, plain, "UntitledMenu0", "-", std::nullopt},
    {"EditMenu", 7, plain, "EditSelectAll", "Select &All", "Cmd+A"},
};

class MenuTreeTest : public MenuBarTest, public ::testing::WithParamInterface<ItemRow> {};

TEST_P(MenuTreeTest, ItemStandsInPlaceWithItsProperties) {
    const ItemRow& row = GetParam();
    auto bar = Bar::implicitInstance();
    // Top-level rows have no parent name, so their position indexes the bar's own children.
    fw::Ref<fw::MenuItem> parent = row.parent ? bar->Child(row.parent) : fw::Ref<fw::MenuItem>(bar);
    auto item = parent->Item(row.position);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Name(), row.name);
    EXPECT_EQ(&item->runtimeClass(), &row.itemClass());
    EXPECT_EQ(item->Text(), row.text);
    EXPECT_TRUE(item->AutoEnabled());
    EXPECT_TRUE(item->Visible());
    // Whether a shortcut was set must match whether the row gives one, including the empty ones.
    EXPECT_EQ(item->ShortcutSet(), row.shortcut.has_value());
    if (row.shortcut) {
        EXPECT_EQ(item->Shortcut(), *row.shortcut);
    }
    // Looking up the name must give the very object found in the tree, not a copy.
    EXPECT_EQ(bar->_Lookup(row.name), item);
}

// Item names are unique, so they serve as test names.
INSTANTIATE_TEST_SUITE_P(AllItems, MenuTreeTest, ::testing::ValuesIn(kTree),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuBarTest, BarHoldsTwoMenusAndTenEntries) {
    auto bar = Bar::implicitInstance();
    ASSERT_EQ(bar->Count(), 2);
    EXPECT_EQ(bar->Child("FileMenu")->Count(), 2);
    EXPECT_EQ(bar->Child("EditMenu")->Count(), 8);
    EXPECT_EQ(&bar->runtimeClass(), fw::ClassInfo::byName("MenuBar1.MenuBar1"));
}

TEST_F(MenuBarTest, SecondFetchIsTheSameBarWithoutDuplicates) {
    auto first = Bar::implicitInstance();
    auto second = Bar::implicitInstance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(MenuBar1::_implicitInstance, first);
    // Counts after the second fetch show that fetching again does not rebuild or append menus to
    // the cached bar.
    EXPECT_EQ(second->Count(), 2);
    EXPECT_EQ(second->Child("EditMenu")->Count(), 8);
}

TEST_F(MenuBarTest, AboutCaptionIsTwentyCharactersWithPrecomposedUmlaut) {
    const std::string caption = Bar::implicitInstance()->_Lookup("MIAbout")->Text();
    const QString text = QString::fromUtf8(caption);
    // Counts characters of the decoded string, not bytes of the UTF-8 caption.
    EXPECT_EQ(text.size(), 20);
    // The first character must be the single code point 0x00DC, not a letter followed by a
    // combining mark.
    EXPECT_EQ(text.front(), QChar(0x00DC));
    EXPECT_TRUE(text.endsWith("..."));
    // The trailing dots must be three separate characters, not the single ellipsis character.
    EXPECT_FALSE(text.contains(QChar(0x2026)));
}

TEST_F(MenuBarTest, UnknownNameFindsNothing) {
    auto bar = Bar::implicitInstance();
    EXPECT_TRUE(bar->_Lookup("EditRedo").isNil());
    // The empty name finds nothing either.
    EXPECT_TRUE(bar->_Lookup("").isNil());
}

TEST_F(MenuBarTest, FailedBuildStoresNothingAndNextFetchBuildsAfresh) {
    // No count given, so the fault fires on the very first menu attach.
    fw::FaultInjection::arm(fw::FaultStep::MenuItemAddMenu);
    EXPECT_THROW(Bar::implicitInstance(), fw::RuntimeException);
    EXPECT_TRUE(MenuBar1::_implicitInstance.isNil());

    auto bar = Bar::implicitInstance();
    EXPECT_EQ(MenuBar1::_implicitInstance, bar);
    EXPECT_EQ(bar->Count(), 2);
    EXPECT_EQ(bar->Child("FileMenu")->Count(), 2);
    EXPECT_EQ(bar->Child("EditMenu")->Count(), 8);
}

TEST_F(MenuBarTest, BuildFailingMidwayReleasesThePartlyBuiltBar) {
    std::vector<std::weak_ptr<fw::Object>> bars, items;
    {
        // Each hook records only a weak pointer, so recording does not keep any object alive.
        AllocationHook barHook(Bar::classInfo(), [&](const auto& bar) { bars.push_back(bar.weak()); });
        auto record = [&](const fw::Ref<fw::Object>& item) { items.push_back(item.weak()); };
        AllocationHook plainHook(fw::MenuItem::classInfo(), record);
        AllocationHook appleHook(fw::AppleMenuItem::classInfo(), record);
        AllocationHook quitHook(fw::QuitMenuItem::classInfo(), record);
        // The File menu and its two entries go in; attaching the Edit menu fails.
        fw::FaultInjection::arm(fw::FaultStep::MenuItemAddMenu, 4);
        EXPECT_THROW(Bar::implicitInstance(), fw::RuntimeException);
    }
    EXPECT_TRUE(MenuBar1::_implicitInstance.isNil());
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_TRUE(bars[0].expired());
    // The File menu, its two entries and the Edit menu were allocated before the Edit menu's
    // attach failed.
    EXPECT_EQ(items.size(), 4u);
    // Each object is released, so nothing from the failed build is still held.
    for (const auto& item : items)
        EXPECT_TRUE(item.expired());

    auto bar = Bar::implicitInstance();
    EXPECT_EQ(MenuBar1::_implicitInstance, bar);
    EXPECT_EQ(bar->Count(), 2);
    EXPECT_EQ(bar->Child("FileMenu")->Count(), 2);
    EXPECT_EQ(bar->Child("EditMenu")->Count(), 8);
}

} // namespace
