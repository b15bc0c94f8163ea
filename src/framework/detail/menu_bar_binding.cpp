#include "detail/menu_bar_binding.h"

#include "detail/menu_host.h"
#include "detail/passkey.h"
#include "detail/window_frame.h"
#include "framework/application.h"
#include "framework/dispatch.h"
#include "framework/ui_thread.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include <algorithm>
#include <string_view>
#include <vector>

namespace fw::detail {

namespace {
// The menu objects report here from the start, so that an item is routed before any bar is shown.
[[maybe_unused]] const bool hosted = [] {
    menuHost() = {&MenuBarBinding::treeChanged, &MenuBarBinding::choose,
                  &MenuBarBinding::updateShortcutContexts};
    return true;
}();

struct Realization {
    MenuBarBinding* binding;
    const MenuBar* bar;
    QPointer<QMenuBar> target;
};

// Only touched on the user-interface thread: every menu operation checks it first.
std::vector<Realization>& realizations() {
    static std::vector<Realization> all;
    return all;
}

QAction::MenuRole roleOf(const MenuItem& item) {
    if (item.isA(AppleMenuItem::classInfo())) return QAction::AboutRole;
    if (item.isA(QuitMenuItem::classInfo())) return QAction::QuitRole;
    // Qt would otherwise guess roles from captions and move items on macOS.
    return QAction::NoRole;
}

QString caption(const MenuItem& item) {
    return QString::fromStdString(item.Text());
}

// The application's menu bar answers its shortcuts in every window, also in those without a bar of
// their own (the About window on Linux), as long as it is the only bar on screen. With more bars a
// key could match in two of them and Qt would run neither, so each bar then keeps to its window.
Qt::ShortcutContext shortcutContext(const MenuBar* bar) {
    if (realizations().size() != 1) return Qt::WindowShortcut;
    Ref<Application> app = _GetAppObject();
    return app && app->MenuBar().ptr() == bar ? Qt::ApplicationShortcut : Qt::WindowShortcut;
}

// What the standard Edit items do when nobody binds a handler to them. Items that change the text
// leave a read-only field alone, and Clear removes only a selection.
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

// "Cmd+X" names the platform's command key; Qt's portable "Ctrl" is that key on every platform.
QKeySequence shortcutKeys(const std::string& text) {
    if (text.empty()) return {};
    QStringList parts = QString::fromStdString(text).split(u'+');
    for (QString& part : parts)
        if (part.compare(u"Cmd", Qt::CaseInsensitive) == 0) part = QStringLiteral("Ctrl");
    return QKeySequence::fromString(parts.join(u'+'), QKeySequence::PortableText);
}

} // namespace

QMenuBar* realizeMenuBar(const Ref<MenuBar>& bar, QWidget* owner) {
    _UITrap();
    if (!bar) return nullptr;
    auto* menuBar = new QMenuBar(owner);
    new MenuBarBinding(bar, menuBar);
    return menuBar;
}

void MenuBarBinding::choose(MenuItem& item) {
    const std::string name = item.Name();
    auto* frame = dynamic_cast<WindowFrame*>(QApplication::activeWindow());
    // A copy: the handler may replace itself, and the table's entry with it.
    Ref<Delegate> handler = frame && frame->menuHandler ? frame->menuHandler(name) : nullptr;
    if (auto app = _GetAppObject(); !handler && app) handler = app->menuHandler(name, passkey);
    if (handler)
        handler->Invoke<bool>();
    else
        runEditAction(name);
}

void MenuBarBinding::updateShortcutContexts() {
    for (const Realization& realization : realizations()) {
        if (!realization.target) continue;
        const Qt::ShortcutContext context = shortcutContext(realization.bar);
        for (QAction* action : realization.target->findChildren<QAction*>())
            action->setShortcutContext(context);
    }
}

MenuBarBinding::MenuBarBinding(Ref<MenuBar> bar, QMenuBar* target)
    : QObject(target)
    , m_bar(std::move(bar))
    , m_target(target) {
    realizations().push_back({this, m_bar.ptr(), target});
    rebuild();
}

// Runs while the QMenuBar is being destroyed: only the other realisations may be touched.
MenuBarBinding::~MenuBarBinding() {
    std::erase_if(realizations(), [this](const Realization& r) { return r.binding == this; });
    updateShortcutContexts();
}

void MenuBarBinding::treeChanged(const MenuItem& root) {
    std::vector<MenuBarBinding*> affected;
    for (const Realization& realization : realizations())
        if (realization.bar == &root) affected.push_back(realization.binding);
    for (MenuBarBinding* binding : affected)
        binding->rebuild();
}

void MenuBarBinding::rebuild() {
    // The old menus go later, not now: the change may come from the action of one of their items.
    for (QAction* action : m_target->actions())
        m_target->removeAction(action);
    for (const QPointer<QMenu>& menu : m_menus)
        if (menu) menu->deleteLater();
    m_menus.clear();

    for (std::int64_t i = 0; i < m_bar->Count(); ++i) {
        Ref<MenuItem> item = m_bar->Item(i);
        QMenu* menu = m_target->addMenu(caption(*item));
        m_menus.push_back(menu);
        bindAction(menu->menuAction(), item);
        fillMenu(menu, item);
    }
    updateShortcutContexts();
}

void MenuBarBinding::fillMenu(QMenu* menu, const Ref<MenuItem>& parent) {
    for (std::int64_t i = 0; i < parent->Count(); ++i)
        addEntry(menu, parent->Item(i));
}

void MenuBarBinding::addEntry(QMenu* menu, const Ref<MenuItem>& item) {
    if (item->Count() > 0) {
        QMenu* submenu = menu->addMenu(caption(*item));
        bindAction(submenu->menuAction(), item);
        fillMenu(submenu, item);
        return;
    }
    if (item->Text() == "-") {
        menu->addSeparator()->setVisible(item->Visible());
        return;
    }
    QAction* action = menu->addAction(caption(*item));
    bindAction(action, item);
    std::weak_ptr<MenuItem> weak = item.shared();
    QObject::connect(action, &QAction::triggered, action, [weak] {
        dispatchGuarded([&weak] {
            if (auto chosen = weak.lock()) chosen->Event_Action();
        });
    });
}

void MenuBarBinding::bindAction(QAction* action, const Ref<MenuItem>& item) {
    action->setVisible(item->Visible());
    action->setEnabled(item->Enabled());
    action->setShortcut(shortcutKeys(item->Shortcut()));
    action->setMenuRole(roleOf(*item));
}

} // namespace fw::detail
