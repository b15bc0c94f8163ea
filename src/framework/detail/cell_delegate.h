#pragma once

#include "detail/internal.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class QTableView;

namespace fw::detail {

// Edits the cells of a Listbox. Tab and Backtab in an editor commit the edit and move the focus
// out of the list; Return and Enter commit it at once, in order with the user's other input; so does
// a press anywhere else in the window's content, also on a control that takes no focus. Every
// closed editor is reported with its cell and the text it committed there, if it did.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(QTableView* view);

    std::function<void(const QModelIndex& cell, const std::optional<QString>& committed)> onEditorClosed;

    // The editor that is open, if any, and its cell.
    QWidget* openEditor() const { return m_openEditor; }
    QModelIndex openEditorCell() const {
        return m_openEditor ? QModelIndex(m_openEditorCell) : QModelIndex();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void pressed(QWidget* target);

    QTableView* m_view;
    QObject* m_pressWatch; // an application-wide filter, installed while an editor is open
    mutable QPointer<QWidget> m_openEditor;
    mutable QPersistentModelIndex m_openEditorCell;
};

} // namespace fw::detail
