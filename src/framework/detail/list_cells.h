#pragma once

#include "detail/internal.h"

#include <QStandardItemModel>

namespace fw::detail {

// The cells of a Listbox. Every cell has an item, so that no cell is editable unless its type says so.
class ListCells : public QStandardItemModel {
public:
    explicit ListCells(int columns);

    // A cell holding the text, which the user cannot edit.
    static QStandardItem* newCell(const QString& text);
    // The cell's item, made if the cell has none yet.
    QStandardItem& cell(int row, int column);
};

} // namespace fw::detail
