#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>

namespace fw::detail {

// The table of a Listbox. A click on an editable cell starts editing it. Return and Enter stay in
// the list: they end an edit, they do not press the window's default button.
class ListTableView : public QTableView {
  public:
    explicit ListTableView(QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Edits the cells of a Listbox. Tab and Backtab in an editor commit the edit and move the focus
// out of the list; every closed editor is reported with its cell.
class CellDelegate : public QStyledItemDelegate {
  public:
    explicit CellDelegate(QTableView* view);

    std::function<void(const QPersistentModelIndex& cell)> onEditorClosed;

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    QTableView* m_view;
};

} // namespace fw::detail
