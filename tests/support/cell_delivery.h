#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// One "CellLostFocus" as a test window's handler saw it.
struct CellDelivery {
    std::int64_t row, column;
    std::string text; // the cell's text when the event arrived
    bool operator==(const CellDelivery&) const = default;
    friend void PrintTo(const CellDelivery& d, std::ostream* os) {
        *os << "(" << d.row << ", " << d.column << ", \"" << d.text << "\")";
    }
};
