#include "framework/menu_item.h"

#include "framework/application.h"
#include "framework/fault_injection.h"
#include "framework/runtime.h"
#include "framework/shellfw_menu_bar_binding.h"
#include "framework/ui_thread.h"

#include <QMenuBar>
#include <QWidget>

#include <algorithm>

namespace fw {

FW_DEFINE_CLASS(MenuItem, "MenuItem", [](auto& p) {
    p.string("Name", &MenuItem::Name)
        .string("Text", &MenuItem::Text)
        .string("Shortcut", &MenuItem::Shortcut)
        .boolean("AutoEnabled", &MenuItem::AutoEnabled)
        .boolean("Visible", &MenuItem::Visible)
        .boolean("Enabled", &MenuItem::Enabled)
        .handles("Action");
})
FW_DEFINE_CLASS(MenuBar, "MenuBar", FW_NO_PROPERTIES)
FW_DEFINE_CLASS(AppleMenuItem, "AppleMenuItem", FW_NO_PROPERTIES)
FW_DEFINE_CLASS(QuitMenuItem, "QuitMenuItem", [](auto& p) { p.handles("Action"); })

MenuItem::MenuItem() = default;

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

void MenuItem::Name(const std::string& name) {
    _UITrap();
    m_name = name;
    changed();
}

void MenuItem::Text(const std::string& text) {
    _UITrap();
    m_text = text;
    changed();
}

void MenuItem::Shortcut(const std::string& shortcut) {
    _UITrap();
    m_shortcut = shortcut;
    m_shortcutSet = true;
    changed();
}

void MenuItem::AutoEnabled(bool on) {
    _UITrap();
    m_autoEnabled = on;
    changed();
}

void MenuItem::Visible(bool on) {
    _UITrap();
    m_visible = on;
    changed();
}

void MenuItem::Enabled(bool on) {
    _UITrap();
    m_enabled = on;
    changed();
}

void MenuItem::AddMenu(const Ref<MenuItem>& item) {
    _UITrap();
    FaultInjection::point("MenuItem.AddMenu");
    MenuItem& child = item.get();
    for (const MenuItem* above = this; above; above = above->m_parent)
        if (above == &child) throw UnsupportedOperationException("a menu item cannot be added below itself");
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
    if (index < 0 || index >= std::int64_t(m_children.size())) return {};
    return m_children[std::size_t(index)];
}

Ref<MenuItem> MenuItem::Child(std::string_view name) const {
    _UITrap();
    for (const auto& child : m_children)
        if (child->m_name == name) return child;
    return {};
}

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
    if (auto app = _GetAppObject()) app->handleMenuItem(m_name);
}

std::uint64_t MenuItem::revision() const {
    return m_revision;
}

void MenuItem::changed() {
    const MenuItem* root = this;
    for (MenuItem* item = this; item; item = item->m_parent) {
        ++item->m_revision;
        root = item;
    }
    detail::MenuBarBinding::treeChanged(root);
}

void QuitMenuItem::Event_Action() {
    _UITrap();
    RuntimeQuit();
}

namespace detail {
QMenuBar* realizeMenuBar(const Ref<MenuBar>& bar, QWidget* owner) {
    _UITrap();
    if (!bar) return nullptr;
    auto* menuBar = new QMenuBar(owner);
    new MenuBarBinding(bar, menuBar);
    return menuBar;
}
} // namespace detail

} // namespace fw
