#include "menu_bar1.h"

#include <optional>
#include <string_view>

namespace MenuBar1 {

namespace {

// A separator passes no shortcut: its Shortcut is never set.
template <class Item>
fw::Ref<fw::MenuItem> newItem(std::string_view name, std::string_view text,
                              std::optional<std::string_view> shortcut) {
    auto item = fw::RuntimeNewObject<Item>();
    item->Constructor();
    item->Name(std::string(name));
    item->AutoEnabled(true);
    item->Text(std::string(text));
    item->Visible(true);
    if (shortcut) item->Shortcut(std::string(*shortcut));
    return item;
}

// Takes the entry fully built, then fetches its menu anew: the menu is looked up only once the
// entry exists, and no reference to the entry is kept after it is attached.
void addEntry(fw::MenuItem& bar, std::string_view menu, const fw::Ref<fw::MenuItem>& entry) {
    bar.Child(menu)->AddMenu(entry);
}

} // namespace

FW_DEFINE_CLASS(MenuBar1, "MenuBar1.MenuBar1", FW_NO_PROPERTIES)

void MenuBar1::__ctblinit() {
    classInfo();
}

void _implicitInstance__Init() {
    _implicitInstance = nullptr;
}

fw::Ref<MenuBar1> MenuBar1::implicitInstance() {
    if (_implicitInstance) return _implicitInstance;
    auto bar = fw::RuntimeNewObject<MenuBar1>();
    bar->Constructor();
    _implicitInstance = bar;
    return bar;
}

void MenuBar1::Constructor() {
    Untitled0();
    Untitled1();
}

void MenuBar1::Untitled0() {
    AddMenu(newItem<fw::MenuItem>("FileMenu", "&File", ""));
    addEntry(*this, "FileMenu", newItem<fw::AppleMenuItem>("MIAbout", "\u00DCber Tessavorlink...", "Cmd+I"));
    addEntry(*this, "FileMenu", newItem<fw::QuitMenuItem>("FileQuit", "Quit", "Cmd+Q"));
}

void MenuBar1::Untitled1() {
    AddMenu(newItem<fw::MenuItem>("EditMenu", "&Edit", ""));
    addEntry(*this, "EditMenu", newItem<fw::MenuItem>("EditUndo", "&Undo", "Cmd+Z"));
    addEntry(*this, "EditMenu", newItem<fw::MenuItem>("UntitledMenu1", "-", std::nullopt));
    addEntry(*this, "EditMenu", newItem<fw::MenuItem>("EditCut", "Cu&t", "Cmd+X"));
    addEntry(*this, "EditMenu", newItem<fw::MenuItem>("EditCopy", "&Copy", "Cmd+C"));
    addEntry(*this, "EditMenu", newItem<fw::MenuItem>("EditPaste", "&Paste", "Cmd+V"));
    addEntry(*this, "EditMenu", newItem<fw::MenuItem>("EditClear", "Clear", ""));
    addEntry(*this, "EditMenu", newItem<fw::MenuItem>("UntitledMenu0", "-", std::nullopt));
    addEntry(*this, "EditMenu", newItem<fw::MenuItem>("EditSelectAll", "Select &All", "Cmd+A"));
}

} // namespace MenuBar1
