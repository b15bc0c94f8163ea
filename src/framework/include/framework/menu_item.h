#pragma once

#include "framework/object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// A menu item; items form a tree under a MenuBar (menus, then their entries). A Text of "-" is a
// separator; "&" marks the mnemonic; a Shortcut "Cmd+X" means the platform's command key
// (Ctrl on Linux, Cmd on macOS).
class MenuItem : public Object {
    FW_OBJECT(MenuItem, Object)
public:
    MenuItem();
    ~MenuItem() override;

    virtual void Constructor();

    std::string Name() const;
    void Name(const std::string& name);
    std::string Text() const;
    void Text(const std::string& text);
    std::string Shortcut() const;
    void Shortcut(const std::string& shortcut);
    bool ShortcutSet() const;
    bool AutoEnabled() const;
    void AutoEnabled(bool on);
    bool Visible() const;
    void Visible(bool on);
    bool Enabled() const;
    void Enabled(bool on);

    // Appends the item as the last child.
    void AddMenu(const Ref<MenuItem>& item);
    std::int64_t Count() const;
    Ref<MenuItem> Item(std::int64_t index) const; // nil outside 0..Count-1
    // The direct child of that Name, or nil.
    Ref<MenuItem> Child(std::string_view name) const;
    // The item of that Name anywhere below this one, or nil.
    Ref<MenuItem> _Lookup(std::string_view name) const;

    // The item's action when chosen: the handler bound to its Name by the active window, else the
    // one bound by the application. With neither, the standard Edit items (EditUndo, EditCut,
    // EditCopy, EditPaste, EditClear, EditSelectAll) act on the text field that has the keyboard
    // focus; any other item does nothing.
    virtual void Event_Action();

private:
    void changed();
    std::string m_name, m_text, m_shortcut;
    bool m_shortcutSet = false, m_autoEnabled = false, m_visible = true, m_enabled = true;
    std::vector<Ref<MenuItem>> m_children;
    MenuItem* m_parent = nullptr;
};

// The root of a menu tree; installed on the application and on windows.
class MenuBar : public MenuItem {
    FW_OBJECT(MenuBar, MenuItem)
public:
    MenuBar() = default;
};

// The About item: on macOS it moves to the application menu; elsewhere it stays where it is.
class AppleMenuItem : public MenuItem {
    FW_OBJECT(AppleMenuItem, MenuItem)
public:
    AppleMenuItem() = default;
};

// The Quit item: its own action quits the application, whatever handlers are bound to its Name.
class QuitMenuItem : public MenuItem {
    FW_OBJECT(QuitMenuItem, MenuItem)
public:
    QuitMenuItem() = default;
    void Event_Action() override;
};

} // namespace fw
