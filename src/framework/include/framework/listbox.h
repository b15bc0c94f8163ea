#pragma once

#include "framework/rect_control.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

// A list of rows and columns; cells of type 3 are edited in place, starting on a click or on
// typing. "CellLostFocus" (list box, row, column) is raised once each time an in-place editor
// closes (Tab, Return, Escape, a click elsewhere, the focus going to another widget), whether or
// not the text changed. It comes after the editor has closed, from the event loop, with the cell
// holding the edited text, so the handler may empty and refill the very list; an editor closed
// because its row was removed raises nothing. Tab in an editor leaves the list. A handler that
// rebuilds the list does not throw away where the user went on to: the cell clicked or typed into
// meanwhile is current again, editing with what was typed, if it still exists and is editable; an
// edit committed meanwhile is put back into the cell at its place, if there still is one, before
// its own delivery.
class Listbox : public RectControl {
    FW_OBJECT(Listbox, RectControl)
public:
    enum CellTypes : std::int64_t { TypeDefault = 0, TypeNormal = 1, TypeEditable = 3 };

    Listbox();
    ~Listbox() override;

    void DeleteAllRows();
    // Adds a last row holding the texts in columns 0, 1, ...; texts past the last column are dropped.
    void AddRow(const std::vector<std::string>& texts);
    std::int64_t RowCount() const;
    std::int64_t ColumnCount() const;
    void ColumnCount(std::int64_t count); // 1 to 256, else OutOfBoundsException

    // Raise OutOfBoundsException for a cell outside the rows and columns.
    std::string Cell(std::int64_t row, std::int64_t column) const;
    void Cell(std::int64_t row, std::int64_t column, const std::string& text);
    std::int64_t CellTypeAt(std::int64_t row, std::int64_t column) const;
    // A type outside CellTypes raises UnsupportedOperationException.
    void CellTypeAt(std::int64_t row, std::int64_t column, std::int64_t type);

    // Comma-separated pixel widths, "30,30" or "30, 30", from column 0 on; an entry that is no
    // width leaves its column as it is.
    std::string ColumnWidths() const;
    void ColumnWidths(const std::string& widths);
    bool HasHeader() const;
    void HasHeader(bool on);
    std::int64_t DefaultRowHeight() const;
    void DefaultRowHeight(std::int64_t pixels); // -1 (or 0): one line of the list's font
    bool HasBorder() const;
    void HasBorder(bool on);
    bool HasHorizontalScrollbar() const;
    void HasHorizontalScrollbar(bool on);
    bool HasVerticalScrollbar() const;
    void HasVerticalScrollbar(bool on);

    // "CellLostFocus" (kEventListboxCellLostFocus): the delegate takes the list, row and column.
    void bindEvent(std::int64_t eventNumber, const Ref<Delegate>& delegate) override;
    // Framework side: what a closed cell editor runs, once "CellLostFocus" is bound.
    const std::function<void(std::int64_t row, std::int64_t column)>& cellLostFocusHandler(Passkey) const {
        return m_onCellLostFocus;
    }

protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyFont() override;

private:
    struct Impl;
    void checkCell(std::int64_t row, std::int64_t column) const;
    void applyColumnWidths();
    void cellEditorClosed(std::int64_t row, std::int64_t column);
    std::function<void(std::int64_t row, std::int64_t column)> m_onCellLostFocus;
    std::unique_ptr<Impl> m_impl;
};

} // namespace fw
