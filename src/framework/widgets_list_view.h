#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <optional>

namespace fw::detail {

// The table of a Listbox. A click on an editable cell starts editing it, also when the list was
// rebuilt between press and release. Return and Enter stay in the list: they end an edit, they do
// not press the window's default button.
class ListTableView : public QTableView {
public:
    explicit ListTableView(QWidget* parent);

    // The focus is on the list or on an editor in it.
    bool hasFocusWithin() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_pressedRow = -1, m_pressedColumn = -1; // kept by number: a rebuild drops model indexes
};

// Edits the cells of a Listbox. Tab and Backtab in an editor commit the edit and move the focus
// out of the list; Return and Enter commit it at once, in order with the user's other input. Every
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
    QTableView* m_view;
    mutable QPointer<QWidget> m_openEditor;
    mutable QPersistentModelIndex m_openEditorCell;
};

} // namespace fw::detail
