#pragma once

#include "detail/internal.h"

#include "framework/menu_item.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QVector>

class QAction;
class QMenu;
class QMenuBar;

namespace fw::detail {

// "Cmd+X" names the platform's command key; Qt's portable "Ctrl" is that key on every platform.
QKeySequence shortcutKeys(const std::string& text);

// Keeps one Qt menu bar in step with a menu tree. It lives as a child of the QMenuBar, so the
// binding (and its hold on the tree) ends with the widget.
class MenuBarBinding : public QObject {
public:
    MenuBarBinding(Ref<MenuBar> bar, QMenuBar* target);
    ~MenuBarBinding() override;

    // Tells every binding that shows the tree below `root` to rebuild.
    static void treeChanged(const MenuItem* root);
    // Gives every shown bar the shortcut scope it should have now; called when the application's
    // menu bar or the application object changes.
    static void updateShortcutContexts();

private:
    void rebuild();
    void fillMenu(QMenu* menu, const Ref<MenuItem>& parent);
    void addEntry(QMenu* menu, const Ref<MenuItem>& item);
    static void bindAction(QAction* action, const Ref<MenuItem>& item);

    Ref<MenuBar> m_bar;
    QMenuBar* m_target;
    QVector<QPointer<QMenu>> m_menus;
};

} // namespace fw::detail
