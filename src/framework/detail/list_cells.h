#pragma once

#include "detail/internal.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <cstdint>
#include <limits>
#include <vector>

namespace fw::detail {

// The cells of a Listbox: a text and a type each. Only a cell of the editable type can be edited.
// The cells are plain values rather than items, so that a list refilled row by row costs little
// more than the views' own work: each change is one notification. A row that went in since anyone
// last read a cell is shown by nobody yet, and whoever shows it reads it afresh: changes to it go
// without notice, so that a refill costs one notification per row.
class ListCells : public QAbstractTableModel {
public:
    static constexpr int kCellTypeRole = Qt::UserRole + 1;
    static constexpr std::int64_t kEditableType = 3;

    explicit ListCells(int columns);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void removeAllRows();
    // A last row holding the texts in columns 0, 1, ...; texts past the last column are dropped.
    void appendRow(const QList<QString>& texts);
    void setColumnCount(int count);

    // Cells inside the rows and columns only.
    const QString& text(int row, int column) const { return at(row, column).text; }
    void setText(int row, int column, const QString& text);
    std::int64_t type(int row, int column) const { return at(row, column).type; }
    void setType(int row, int column, std::int64_t type);

private:
    struct Cell {
        QString text;
        std::int64_t type = 0;
    };
    const Cell& at(int row, int column) const { return m_rows[std::size_t(row)][std::size_t(column)]; }
    Cell& at(int row, int column) { return m_rows[std::size_t(row)][std::size_t(column)]; }
    void changed(int row, int column, const QList<int>& roles);
    void markRead() const { m_unreadFrom = kNoneUnread; }

    static constexpr int kNoneUnread = std::numeric_limits<int>::max();
    std::vector<std::vector<Cell>> m_rows;
    int m_columns;
    // The first of the rows appended since the last read of any cell; they run to the last row.
    mutable int m_unreadFrom = kNoneUnread;
};

} // namespace fw::detail
