#include "framework/widgets_list_view.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace fw::detail {

ListTableView::ListTableView(QWidget* parent)
    : QTableView(parent) {
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& cell) {
        if (cell.flags() & Qt::ItemIsEditable) edit(cell);
    });
}

void ListTableView::keyPressEvent(QKeyEvent* event) {
    QTableView::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
}

CellDelegate::CellDelegate(QTableView* view)
    : QStyledItemDelegate(view)
    , m_view(view) {}

void CellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    QStyledItemDelegate::destroyEditor(editor, index);
    if (onEditorClosed) onEditorClosed(QPersistentModelIndex(index));
}

bool CellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            // The view has the focus again and no tab navigation of its own: Tab moves on from it.
            QKeyEvent leave(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
            QCoreApplication::sendEvent(m_view, &leave);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace fw::detail
