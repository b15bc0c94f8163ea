/*
 * Records the row and column of a left press on a cell, and on release compares them by number. A
 * rebuild in between therefore still counts as a click on the same spot, which opens the editor.
 * Return and Enter are handled by the table, then accepted.
 */
#include "detail/list_table_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace fw::detail {

ListTableView::ListTableView(QWidget* parent)
    : QTableView(parent) {}

bool ListTableView::hasFocusWithin() const {
    const QWidget* focus = QApplication::focusWidget();
    // A null focus widget gives false.
    return focus && (focus == this || isAncestorOf(focus));
}

void ListTableView::keyPressEvent(QKeyEvent* event) {
    QTableView::keyPressEvent(event);
    // Accepted after the table's own handling, so the key does not go on to the parent window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
}

void ListTableView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex pressed = indexAt(event->position().toPoint());
    const bool left = event->button() == Qt::LeftButton && pressed.isValid();
    // A press with another button, or outside every cell, stores -1, which no released cell
    // matches.
    m_pressedRow = left ? pressed.row() : -1;
    m_pressedColumn = left ? pressed.column() : -1;
    QTableView::mousePressEvent(event);
}

void ListTableView::mouseReleaseEvent(QMouseEvent* event) {
    const QModelIndex released = indexAt(event->position().toPoint());
    const bool click = event->button() == Qt::LeftButton && released.isValid() &&
                       released.row() == m_pressedRow && released.column() == m_pressedColumn;
    // Cleared so that a later release without a press of its own cannot match.
    m_pressedRow = m_pressedColumn = -1;
    QTableView::mouseReleaseEvent(event);
    // A double click may have opened the editor already.
    if (click && (released.flags() & Qt::ItemIsEditable) && state() != EditingState) edit(released);
}

} // namespace fw::detail
