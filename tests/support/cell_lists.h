#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// Helpers for the tests of editable lists.

// One "CellLostFocus" as a test window's handler saw it.
struct CellDelivery {
    std::int64_t row, column;
    std::string text; // the cell's text when the event arrived
    bool operator==(const CellDelivery&) const = default;
    friend void PrintTo(const CellDelivery& d, std::ostream* os) {
        *os << "(" << d.row << ", " << d.column << ", \"" << d.text << "\")";
    }
};

class QAbstractItemView;
class QLineEdit;

// The list's open cell editor, or null; closed ones may linger hidden until deleted.
QLineEdit* openCellEditor(const QAbstractItemView& view);
// Lets queued deliveries arrive, several rounds, so that a delivery that raised another shows up.
void settleDeliveries();
