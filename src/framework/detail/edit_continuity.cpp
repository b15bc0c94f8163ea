/*
 * Carries the user's place in a list across a rebuild of its cells. userPlace records the current
 * cell, the cell being edited and any modified typed text, but only while the view has focus.
 * restore reopens the editor there with that text and cursor, or else moves the current cell back.
 * Cells are kept both as indexes and as row and column, so a cell can be found again by position.
 */
#include "detail/edit_continuity.h"

#include "detail/cell_delegate.h"
#include "detail/list_cells.h"
#include "detail/list_table_view.h"

#include <QLineEdit>

namespace fw::detail {

EditContinuity::CellSpot::CellSpot(const QModelIndex& cell)
    : index(cell) {
    if (cell.isValid()) row = cell.row(), column = cell.column();
}

EditContinuity::EditContinuity(ListCells& cells, ListTableView& view, CellDelegate& delegate)
    : m_cells(cells)
    , m_view(&view)
    , m_delegate(&delegate) {}

QModelIndex EditContinuity::indexOf(const CellSpot& spot) const {
    // A spot past the rebuilt table's rows or columns gives an invalid index, for example row 5 of
    // a three-row list.
    return spot.row < m_cells.rowCount() && spot.column < m_cells.columnCount()
               ? m_cells.index(spot.row, spot.column)
               : QModelIndex();
}

// When the editor's own index no longer holds, its committed text is written to the cell now at
// the same row and column. That cell is then reported as the one closed.
QModelIndex EditContinuity::closedCell(const CellSpot& spot, const std::optional<QString>& committed) {
    if (spot.index.isValid()) return spot.index;
    if (!spot.lost() || !committed) return {};
    const QModelIndex rebuilt = indexOf(spot);
    if (!rebuilt.isValid()) return {};
    m_cells.setData(rebuilt, *committed, Qt::EditRole);
    return rebuilt;
}

std::optional<EditContinuity::UserPlace> EditContinuity::userPlace() const {
    if (!m_view || !m_delegate || !m_view->hasFocusWithin()) return std::nullopt;
    UserPlace place;
    place.current = CellSpot(m_view->currentIndex());
    place.editing = CellSpot(m_delegate->openEditorCell());
    auto* line = qobject_cast<QLineEdit*>(m_delegate->openEditor());
    if (line && line->isModified()) {
        place.typed = line->text();
        place.cursor = line->cursorPosition();
    }
    return place;
}

void EditContinuity::restore(const UserPlace& place) {
    if (!m_view || !m_delegate || !m_view->isEnabled() || !m_view->isVisible()) return;
    const QModelIndex editing = place.editing.lost() ? indexOf(place.editing) : QModelIndex();
    // An invalid index has no flags, so a vanished or read-only cell falls through to restoring
    // only the current cell.
    if (editing.flags() & Qt::ItemIsEditable) {
        m_view->setFocus(Qt::OtherFocusReason);
        m_view->setCurrentIndex(editing);
        m_view->edit(editing);
        auto* line = qobject_cast<QLineEdit*>(m_delegate->openEditor());
        // The typed text is put back only if the editor actually opened on that cell.
        if (place.typed && line && m_delegate->openEditorCell() == editing) {
            line->setText(*place.typed);
            line->setModified(true);
            line->setCursorPosition(place.cursor);
        }
        return;
    }
    const QModelIndex current = place.current.lost() ? indexOf(place.current) : QModelIndex();
    if (current.isValid()) {
        m_view->setFocus(Qt::OtherFocusReason);
        m_view->setCurrentIndex(current);
    }
}

} // namespace fw::detail
