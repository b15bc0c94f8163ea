#include "framework/menu_item.h"

#include "detail/menu_bar_binding.h"
#include "framework/application.h"
#include "framework/fault_injection.h"
#include "framework/runtime.h"
#include "framework/ui_thread.h"
#include "framework/window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QWidget>

#include <algorithm>
#include <string_view>

namespace fw {

namespace {

// What the standard Edit items do when the program binds no handler to them. Items that change the
// text leave a read-only field alone, and Clear removes only a selection.
struct EditAction {
    std::string_view itemName;
    bool changesText;
    void (*run)(QLineEdit& field);
};
constexpr EditAction editActions[] = {
    {"EditUndo", true, [](QLineEdit& f) { f.undo(); }},
    {"EditCut", true, [](QLineEdit& f) { f.cut(); }},
    {"EditCopy", false, [](QLineEdit& f) { f.copy(); }},
    {"EditPaste", true, [](QLineEdit& f) { f.paste(); }},
    {"EditClear", true,
     [](QLineEdit& f) {
         if (f.hasSelectedText()) f.del();
     }},
    {"EditSelectAll", false, [](QLineEdit& f) { f.selectAll(); }},
};

void runEditAction(std::string_view itemName) {
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!field) return;
    for (const EditAction& action : editActions)
        if (action.itemName == itemName && !(action.changesText && field->isReadOnly())) action.run(*field);
}

} // namespace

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
    if (auto window = Window::activeWindow(); window && window->hasMenuHandler(m_name))
        window->handleMenuItem(m_name);
    else if (auto app = _GetAppObject(); app && app->hasMenuHandler(m_name))
        app->handleMenuItem(m_name);
    else
        runEditAction(m_name);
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
