/*
 * Makes a Listbox's table start editing on a single click and keeps Return inside the list, while
 * its delegate tracks the one open editor and commits edits straight from key presses.
 * ListTableView remembers the pressed cell by row and column, so a click still matches after a
 * rebuild. CellDelegate stamps the committed text onto the editor in setModelData, reads it back
 * in destroyEditor and passes it to onEditorClosed.
 */
#include "framework/widgets_list_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace fw::detail {

namespace {
// Dynamic property name under which setModelData records the committed text on the editor; when it
// is absent, nothing was committed.
constexpr char kCommittedText[] = "fwCommittedText";
}

ListTableView::ListTableView(QWidget* parent)
    : QTableView(parent) {}

bool ListTableView::hasFocusWithin() const {
    const QWidget* focus = QApplication::focusWidget();
    // With no focused widget in the application, the focus counts as outside the list.
    return focus && (focus == this || isAncestorOf(focus));
}

void ListTableView::keyPressEvent(QKeyEvent* event) {
    QTableView::keyPressEvent(event);
    // Accepting Return and Enter after the base handler keeps them from propagating to the window,
    // where they would press the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
}

void ListTableView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex pressed = indexAt(event->position().toPoint());
    const bool left = event->button() == Qt::LeftButton && pressed.isValid();
    // A press off any cell or with another button stores -1, which no valid released row or column
    // can equal, so no click is recognised.
    m_pressedRow = left ? pressed.row() : -1;
    m_pressedColumn = left ? pressed.column() : -1;
    QTableView::mousePressEvent(event);
}

void ListTableView::mouseReleaseEvent(QMouseEvent* event) {
    const QModelIndex released = indexAt(event->position().toPoint());
    const bool click = event->button() == Qt::LeftButton && released.isValid() &&
                       released.row() == m_pressedRow && released.column() == m_pressedColumn;
    // Reset before the base handler, so each press matches at most one release.
    m_pressedRow = m_pressedColumn = -1;
    QTableView::mouseReleaseEvent(event);
    // A double click may have opened the editor already.
    if (click && (released.flags() & Qt::ItemIsEditable) && state() != EditingState) edit(released);
}

CellDelegate::CellDelegate(QTableView* view)
    : QStyledItemDelegate(view)
    , m_view(view) {}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // The editor is held weakly and its cell as a persistent index, so openEditorCell follows row
    // moves and gives an invalid index once the editor is gone.
    m_openEditor = QStyledItemDelegate::createEditor(parent, option, index);
    m_openEditorCell = index;
    return m_openEditor;
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    QStyledItemDelegate::setModelData(editor, model, index);
    // Reads the value back from the model, so the reported text is what the model kept, which may
    // differ from what the editor showed.
    editor->setProperty(kCommittedText, index.data(Qt::EditRole).toString());
}

void CellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (editor == m_openEditor) m_openEditor = nullptr;
    // Read before the base class destroys the editor, since the property lives on the editor
    // widget.
    const QVariant committed = editor->property(kCommittedText);
    QStyledItemDelegate::destroyEditor(editor, index);
    if (onEditorClosed)
        onEditorClosed(index, committed.isValid() ? std::optional(committed.toString()) : std::nullopt);
}

bool CellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Qt would commit from the event loop, behind a delivery queued earlier whose handler may
        // rebuild the list and take the uncommitted editor with it.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
            return true;
        }
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Tab with Ctrl or Alt is left to the base filter unchanged.
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            // The view has the focus again and no tab navigation of its own: Tab moves on from it.
            QKeyEvent leave(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
            // Sent synchronously to the view once the editor has closed, so the focus leaves the
            // list in the same step.
            QCoreApplication::sendEvent(m_view, &leave);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace fw::detail
