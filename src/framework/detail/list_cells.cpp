/*
 * Holds the cells of a Listbox as rows of plain values behind Qt's table model interface. Reading
 * a cell through data or flags marks every row as read, and appendRow lowers m_unreadFrom to the
 * new row. setText and setType send dataChanged only for rows above m_unreadFrom, so filling in
 * freshly appended rows sends nothing until a view reads a cell.
 */
#include "detail/list_cells.h"

#include <algorithm>

namespace fw::detail {

ListCells::ListCells(int columns)
    : m_columns(columns) {}

int ListCells::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ListCells::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

// Any call counts as a read, even one with an invalid index, so changes made after it to any row
// are notified.
QVariant ListCells::data(const QModelIndex& index, int role) const {
    markRead();
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const Cell& cell = at(index.row(), index.column());
    if (role == Qt::DisplayRole || role == Qt::EditRole) return cell.text;
    if (role == kCellTypeRole) return QVariant::fromValue<qlonglong>(cell.type);
    return {};
}

// Goes through setText and setType, so an editor's commit notifies views only for a row that has
// been read. It reports success even when the value was already there.
bool ListCells::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        setText(index.row(), index.column(), value.toString());
        return true;
    }
    if (role == kCellTypeRole) {
        setType(index.row(), index.column(), value.toLongLong());
        return true;
    }
    return false;
}

Qt::ItemFlags ListCells::flags(const QModelIndex& index) const {
    markRead();
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return QAbstractTableModel::flags(index);
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (at(index.row(), index.column()).type == kEditableType) flags |= Qt::ItemIsEditable;
    return flags;
}

void ListCells::removeAllRows() {
    // With no rows there is no range from 0 to the last row to announce.
    if (m_rows.empty()) return;
    beginRemoveRows({}, 0, int(m_rows.size()) - 1);
    m_rows.clear();
    m_unreadFrom = kNoneUnread;
    endRemoveRows();
}

void ListCells::appendRow(const QList<QString>& texts) {
    // Each cell starts empty with type 0: with 3 columns and the texts a and b, the row holds a, b
    // and an empty cell.
    std::vector<Cell> row(static_cast<std::size_t>(m_columns));
    for (int column = 0; column < m_columns && column < texts.size(); ++column)
        row[std::size_t(column)].text = texts[column];
    const int last = int(m_rows.size());
    beginInsertRows({}, last, last);
    m_rows.push_back(std::move(row));
    // Before the views hear of it: one that reads the row as it goes in has read it.
    m_unreadFrom = std::min(m_unreadFrom, last);
    endInsertRows();
}

void ListCells::setColumnCount(int count) {
    if (count == m_columns) return;
    if (count > m_columns)
        beginInsertColumns({}, m_columns, count - 1);
    else
        beginRemoveColumns({}, count, m_columns - 1);
    // Taken before m_columns is overwritten, because the end call below still needs it.
    const bool growing = count > m_columns;
    for (auto& row : m_rows)
        row.resize(std::size_t(count));
    m_columns = count;
    if (growing)
        endInsertColumns();
    else
        endRemoveColumns();
}

void ListCells::setText(int row, int column, const QString& text) {
    Cell& cell = at(row, column);
    if (cell.text == text) return; // nothing the views show changes
    cell.text = text;
    // Rows from m_unreadFrom on are not notified. With rows 5 to 9 unread, a change to row 7 sends
    // nothing, while a change to row 3 sends dataChanged.
    if (row < m_unreadFrom) changed(row, column, {Qt::DisplayRole, Qt::EditRole});
}

void ListCells::setType(int row, int column, std::int64_t type) {
    Cell& cell = at(row, column);
    if (cell.type == type) return;
    cell.type = type;
    // The type decides the flags, which have no role of their own.
    if (row < m_unreadFrom) changed(row, column, {});
}

void ListCells::changed(int row, int column, const QList<int>& roles) {
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell, roles);
}

} // namespace fw::detail
