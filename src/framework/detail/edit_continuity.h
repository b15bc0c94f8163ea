#pragma once

#include "detail/internal.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

#include <optional>

namespace fw::detail {

class CellDelegate;
class ListCells;
class ListTableView;

// Keeps the user's edit in a Listbox alive while a "CellLostFocus" handler empties and refills the
// list. The event is delivered from the event loop, after the editor has closed; meanwhile the user
// may have clicked or typed into another cell, or committed another edit.
class EditContinuity {
public:
    // A cell by its index, and by its row and column for when a rebuilt list has dropped the index.
    struct CellSpot {
        QPersistentModelIndex index;
        int row = -1, column = -1;

        CellSpot() = default;
        explicit CellSpot(const QModelIndex& cell);
        bool lost() const { return row >= 0 && !index.isValid(); }
    };

    // Where the user is in the list: its current cell, and a cell whose editor is open, with what
    // was typed there.
    struct UserPlace {
        CellSpot current, editing;
        std::optional<QString> typed;
        int cursor = 0;
    };

    EditContinuity(ListCells& cells, ListTableView& view, CellDelegate& delegate);

    // The cell a closed editor is reported for, or none. A handler that rebuilt the list since has
    // dropped the index: a committed edit then goes back into the cell at the same place, if there
    // still is one, so that what the user typed is not lost.
    QModelIndex closedCell(const CellSpot& spot, const std::optional<QString>& committed);
    // Where the user is, while the focus is in the list.
    std::optional<UserPlace> userPlace() const;
    // Takes the user back to the place, once a handler has run. Only what a rebuilt list has thrown
    // away comes back; a list left as it was keeps its own state.
    void restore(const UserPlace& place);

private:
    QModelIndex indexOf(const CellSpot& spot) const;

    ListCells& m_cells;
    QPointer<ListTableView> m_view;
    QPointer<CellDelegate> m_delegate;
};

} // namespace fw::detail
