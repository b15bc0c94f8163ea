#include "detail/cell_delegate.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include <limits>

namespace fw::detail {

namespace {
constexpr char kCommittedText[] = "fwCommittedText";
}

CellDelegate::CellDelegate(QTableView* view)
    : QStyledItemDelegate(view)
    , m_view(view) {}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    m_openEditor = QStyledItemDelegate::createEditor(parent, option, index);
    // Qt's line edit keeps 32767 characters unless told otherwise; a cell keeps all that is typed.
    if (auto* line = qobject_cast<QLineEdit*>(m_openEditor))
        line->setMaxLength(std::numeric_limits<int>::max());
    m_openEditorCell = index;
    return m_openEditor;
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    QStyledItemDelegate::setModelData(editor, model, index);
    editor->setProperty(kCommittedText, index.data(Qt::EditRole).toString());
}

void CellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (editor == m_openEditor) m_openEditor = nullptr;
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
