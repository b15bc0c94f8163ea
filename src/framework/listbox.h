#pragma once

#include "framework/rect_control.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

// A list of rows and columns; cells of type 3 are edited in place. Leaving an edited cell raises
// "CellLostFocus" (list box, row, column) after the editor has closed, with the cell holding the
// edited text, so the handler may empty and refill the very list.
class Listbox : public RectControl {
    FW_OBJECT(Listbox, RectControl)
public:
    enum CellTypes : std::int64_t { TypeDefault = 0, TypeNormal = 1, TypeCheckbox = 2, TypeEditable = 3 };

    Listbox();
    ~Listbox() override;

    void DeleteAllRows();
    // Adds a last row holding the texts in columns 0, 1, ...
    void AddRow(const std::vector<std::string>& texts);
    std::int64_t RowCount() const;
    std::int64_t ColumnCount() const;
    void ColumnCount(std::int64_t count);

    // Raise OutOfBoundsException for a cell outside the rows and columns.
    std::string Cell(std::int64_t row, std::int64_t column) const;
    void Cell(std::int64_t row, std::int64_t column, const std::string& text);
    std::int64_t CellTypeAt(std::int64_t row, std::int64_t column) const;
    void CellTypeAt(std::int64_t row, std::int64_t column, std::int64_t type);

    // Comma-separated pixel widths, "30,30".
    std::string ColumnWidths() const;
    void ColumnWidths(const std::string& widths);
    void HasHeader(bool on);

    // Framework side: the event hook set by RuntimeAddEventHandler.
    std::function<void(std::int64_t row, std::int64_t column)> on_cell_lost_focus;

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace fw
