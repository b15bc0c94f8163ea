#include "detail/list_cells.h"

namespace fw::detail {

ListCells::ListCells(int columns)
    : QStandardItemModel(0, columns) {}

QStandardItem* ListCells::newCell(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

QStandardItem& ListCells::cell(int row, int column) {
    QStandardItem* found = item(row, column);
    if (!found) {
        found = newCell({});
        setItem(row, column, found);
    }
    return *found;
}

} // namespace fw::detail
