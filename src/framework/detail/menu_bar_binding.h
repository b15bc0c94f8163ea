#pragma once

#include "detail/internal.h"

#include "framework/menu_item.h"

#include <QObject>
#include <QPointer>
#include <QVector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace fw::detail {

// Builds a Qt menu bar that shows the tree of `bar` inside `owner`, kept in step with it; choosing an
// item runs its Event_Action through the guarded dispatch. A nil bar gives no menu bar (nullptr).
QMenuBar* realizeMenuBar(const Ref<MenuBar>& bar, QWidget* owner);

// Keeps one Qt menu bar in step with a menu tree. It lives as a child of the QMenuBar, so the
// binding (and its hold on the tree) ends with the widget. What the menu objects report comes here.
class MenuBarBinding : public QObject {
public:
    MenuBarBinding(Ref<MenuBar> bar, QMenuBar* target);
    ~MenuBarBinding() override;

    // Tells every binding that shows the tree below `root` to rebuild.
    static void treeChanged(const MenuItem& root);
    // Gives every shown bar the shortcut scope it should have now; called when the application's
    // menu bar or the application object changes.
    static void updateShortcutContexts();
    // Who handles a chosen item: the handler bound to its Name by the active window, else the one
    // bound by the application, else the standard Edit action on the focused text field.
    static void choose(MenuItem& item);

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
