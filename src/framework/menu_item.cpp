/*
 * Menu items form a tree in which each parent owns its children through Refs and each child points
 * back to its parent. Every setter and every change of structure calls changed, which walks up to
 * the root and reports the whole tree to the single MenuHost. An item's Action event goes to that
 * same host, while QuitMenuItem's Action quits the runtime.
 */
#include "framework/menu_item.h"

#include "detail/menu_host.h"
#include "framework/fault_injection.h"
#include "framework/runtime.h"
#include "framework/ui_thread.h"

#include <algorithm>
#include <string_view>

namespace fw {

namespace detail {
MenuHost& menuHost() {
    // constinit makes the host initialized at compile time, so the first call from any static
    // initializer finds it ready.
    static constinit MenuHost host;
    return host;
}
} // namespace detail

FW_DEFINE_CLASS(MenuItem, "MenuItem", [](auto& p) {
    p.property("Name", &MenuItem::Name, &MenuItem::Name)
        .property("Text", &MenuItem::Text, &MenuItem::Text)
        .property("Shortcut", &MenuItem::Shortcut, &MenuItem::Shortcut)
        .property("AutoEnabled", &MenuItem::AutoEnabled, &MenuItem::AutoEnabled)
        .property("Visible", &MenuItem::Visible, &MenuItem::Visible)
        .property("Enabled", &MenuItem::Enabled, &MenuItem::Enabled)
        .handles("Action");
})
FW_DEFINE_CLASS(MenuBar, "MenuBar", FW_NO_PROPERTIES)
FW_DEFINE_CLASS(AppleMenuItem, "AppleMenuItem", FW_NO_PROPERTIES)
FW_DEFINE_CLASS(QuitMenuItem, "QuitMenuItem", [](auto& p) { p.handles("Action"); })

MenuItem::MenuItem() = default;

// Only a child still pointing back at this item is cleared; a child that was moved elsewhere keeps
// its new parent.
MenuItem::~MenuItem() {
    // Children that outlive this item (held elsewhere) must not point back at it.
    for (auto& child : m_children)
        if (child.ptr()->m_parent == this) child.ptr()->m_parent = nullptr;
}

void MenuItem::Constructor() {
    _UITrap();
    m_visible = true;
    m_enabled = true;
    changed();
}

std::string MenuItem::Name() const {
    _UITrap();
    return m_name;
}

void MenuItem::Name(const std::string& name) {
    _UITrap();
    m_name = name;
    changed();
}

std::string MenuItem::Text() const {
    _UITrap();
    return m_text;
}

void MenuItem::Text(const std::string& text) {
    _UITrap();
    m_text = text;
    changed();
}

std::string MenuItem::Shortcut() const {
    _UITrap();
    return m_shortcut;
}

bool MenuItem::ShortcutSet() const {
    _UITrap();
    return m_shortcutSet;
}

void MenuItem::Shortcut(const std::string& shortcut) {
    _UITrap();
    m_shortcut = shortcut;
    m_shortcutSet = true;
    changed();
}

bool MenuItem::AutoEnabled() const {
    _UITrap();
    return m_autoEnabled;
}

void MenuItem::AutoEnabled(bool on) {
    _UITrap();
    m_autoEnabled = on;
    changed();
}

bool MenuItem::Visible() const {
    _UITrap();
    return m_visible;
}

void MenuItem::Visible(bool on) {
    _UITrap();
    m_visible = on;
    changed();
}

bool MenuItem::Enabled() const {
    _UITrap();
    return m_enabled;
}

void MenuItem::Enabled(bool on) {
    _UITrap();
    m_enabled = on;
    changed();
}

void MenuItem::AddMenu(const Ref<MenuItem>& item) {
    _UITrap();
    FaultInjection::point(FaultStep::MenuItemAddMenu);
    MenuItem& child = item.get();
    // Walks from this item up through its parents. Example: adding A under its grandchild C visits
    // C, B and A, finds A, and throws.
    for (const MenuItem* above = this; above; above = above->m_parent)
        if (above == &child) throw UnsupportedOperationException("a menu item cannot be added below itself");
    // An item has only one parent, so it is first removed from its old parent, and that parent's
    // tree is told of the change. Re-adding an item that is already a child of this one moves it
    // to the end.
    if (child.m_parent) {
        std::erase(child.m_parent->m_children, item);
        child.m_parent->changed();
    }
    m_children.push_back(item);
    child.m_parent = this;
    changed();
}

std::int64_t MenuItem::Count() const {
    _UITrap();
    return std::int64_t(m_children.size());
}

Ref<MenuItem> MenuItem::Item(std::int64_t index) const {
    _UITrap();
    // An index out of range gives an empty Ref rather than an exception.
    if (index < 0 || index >= std::int64_t(m_children.size())) return {};
    return m_children[std::size_t(index)];
}

Ref<MenuItem> MenuItem::Child(std::string_view name) const {
    _UITrap();
    for (const auto& child : m_children)
        if (child->m_name == name) return child;
    return {};
}

// The search is depth-first, so a match deep inside the first child wins over a direct match in a
// later child.
Ref<MenuItem> MenuItem::_Lookup(std::string_view name) const {
    _UITrap();
    for (const auto& child : m_children) {
        if (child->m_name == name) return child;
        if (auto below = child->_Lookup(name)) return below;
    }
    return {};
}

void MenuItem::Event_Action() {
    _UITrap();
    detail::menuHost().chosen(*this);
}

// Reports the root rather than this item, so the host always gets a whole tree.
void MenuItem::changed() {
    const MenuItem* root = this;
    while (root->m_parent)
        root = root->m_parent;
    detail::menuHost().treeChanged(*root);
}

void QuitMenuItem::Event_Action() {
    _UITrap();
    RuntimeQuit();
}

} // namespace fw
