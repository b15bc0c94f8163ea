/*
 * Keeps a list control's settings in Impl and its cells in a ListCells model that is made on first
 * use, so rows and cells can be filled before any widget exists. Each setter stores its value and
 * passes it to the view only once createWidget has made the view; createWidget then replays the
 * stored settings and attaches the model and the cell delegate. When an editor closes, the
 * delegate's callback is deferred by a zero-delay timer and mapped through EditContinuity to a
 * current cell. It then reaches cellEditorClosed, which runs the bound CellLostFocus handler and
 * afterwards puts the user back where they were.
 */
#include "framework/listbox.h"

#include "detail/cell_delegate.h"
#include "detail/edit_continuity.h"
#include "detail/list_cells.h"
#include "detail/list_table_view.h"
#include "detail/qt_convert.h"
#include "framework/delegate.h"
#include "framework/dispatch.h"
#include "framework/ui_thread.h"
#include "framework/window.h"

#include <QHeaderView>
#include <QPointer>
#include <QTimer>

#include <charconv>
#include <optional>
#include <string_view>

namespace fw {

// Type numbers pass straight through to the model's setType, so the model's editable value must be
// the same 3 that Listbox calls TypeEditable.
static_assert(detail::ListCells::kEditableType == Listbox::TypeEditable);

namespace {

// "30,30" or "30, 30": one entry per column; an entry that is no width gives nullopt.
std::vector<std::optional<int>> parseColumnWidths(std::string_view text) {
    // Example: "30, x,,200000" gives [30, nullopt, nullopt, 100000], and "30," gives [30,
    // nullopt]. An empty text gives no entries at all. Only spaces are trimmed, so a tab makes its
    // entry nullopt.
    std::vector<std::optional<int>> widths;
    if (text.empty()) return widths;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // When no comma is left, the substr runs to the end of the text, which makes this entry
        // the last one.
        std::string_view entry =
            text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        while (!entry.empty() && entry.front() == ' ')
            entry.remove_prefix(1);
        while (!entry.empty() && entry.back() == ' ')
            entry.remove_suffix(1);
        int width = 0;
        auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), width);
        // The value is rejected if it is empty, if it overflows int, if it is followed by other
        // text ("12px" or "1e3"), or if it is negative ("-5").
        const bool valid =
            !entry.empty() && error == std::errc() && end == entry.data() + entry.size() && width >= 0;
        // Valid widths are capped at 100000, so an oversized entry still sets a wide column.
        widths.push_back(valid ? std::optional<int>(std::min(width, 100'000)) : std::nullopt);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return widths;
}

} // namespace

struct Listbox::Impl {
    std::unique_ptr<detail::ListCells> model;
    // A QPointer becomes null once Qt deletes the widget, so each setter checks view.data() before
    // touching it.
    QPointer<detail::ListTableView> view;
    // Emplaced in createWidget; the editor-close path dereferences it and is only reached through
    // that widget's delegate.
    std::optional<detail::EditContinuity> continuity; // once there is a view
    // A rowHeight of zero or less means one line of the list's font (see DefaultRowHeight).
    std::int64_t columnCount = 2, rowHeight = -1;
    std::string columnWidths;
    bool hasHeader = false, hasBorder = true, horizontalScrollbar = false, verticalScrollbar = true;

    // Made on first use, on the user-interface thread.
    detail::ListCells& cells() {
        // The model is made with the column count current at that moment; later changes reach it
        // through setColumnCount.
        if (!model) model = std::make_unique<detail::ListCells>(int(columnCount));
        return *model;
    }
};

// Properties with a getter and a setter are applied through the Listbox methods below. The stored
// names are only kept on the object and change nothing on screen here.
FW_DEFINE_CLASS(Listbox, "Listbox", [](auto& p) {
    p.property("ColumnCount", &Listbox::ColumnCount, &Listbox::ColumnCount)
        .property("ColumnWidths", &Listbox::ColumnWidths, &Listbox::ColumnWidths)
        .property("HasHeader", &Listbox::HasHeader, &Listbox::HasHeader)
        .property("DefaultRowHeight", &Listbox::DefaultRowHeight, &Listbox::DefaultRowHeight)
        .property("HasBorder", &Listbox::HasBorder, &Listbox::HasBorder)
        .property("HasHorizontalScrollbar", &Listbox::HasHorizontalScrollbar,
                  &Listbox::HasHorizontalScrollbar)
        .property("HasVerticalScrollbar", &Listbox::HasVerticalScrollbar, &Listbox::HasVerticalScrollbar)
        .group(RectControl::fontProperties())
        .stored("DataField")
        .stored("DataSource")
        .stored("DropIndicatorVisible")
        .stored("HeadingIndex")
        .stored("InitialValue")
        .stored("RequiresSelection")
        .stored("_ScrollOffset")
        .stored("_ScrollWidth")
        .stored("GridLinesHorizontalStyle")
        .stored("GridLinesVerticalStyle")
        .stored("AllowFocusRing")
        .stored("AllowAutoHideScrollbars")
        .stored("AllowResizableColumns")
        .stored("AllowRowDragging")
        .stored("AllowRowReordering")
        .stored("AllowExpandableRows")
        .stored("RowSelectionType");
})

Listbox::Listbox()
    : m_impl(std::make_unique<Impl>()) {}

Listbox::~Listbox() = default;

// Builds the view in a fixed order: header and look first, then the stored settings, then the
// model, delegate and column widths.
QWidget* Listbox::createWidget(QWidget* parent) {
    auto* view = new detail::ListTableView(parent);
    m_impl->view = view;
    // Set up before the model arrives: the view sizes visible headers for every new column.
    view->verticalHeader()->hide();
    view->horizontalHeader()->setVisible(m_impl->hasHeader);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setStretchLastSection(false);
    view->horizontalHeader()->setMinimumSectionSize(0); // "30,30" means 30, whatever the style's minimum
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideRight);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // A click on an editable cell starts editing too (ListTableView); focus alone opens no editor.
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                          QAbstractItemView::EditKeyPressed);
    view->setTabKeyNavigation(false);
    // These setters return early while there is no view, so values set before the widget existed
    // are replayed here.
    DefaultRowHeight(m_impl->rowHeight);
    HasBorder(m_impl->hasBorder);
    HasHorizontalScrollbar(m_impl->horizontalScrollbar);
    HasVerticalScrollbar(m_impl->verticalScrollbar);

    // The model is attached only after the headers are set up, so the new columns pick up the
    // fixed sizing.
    view->setModel(&m_impl->cells());
    auto* delegate = new detail::CellDelegate(view);
    // EditContinuity needs the model, the view and the delegate together, which is why it is only
    // created once all three exist.
    m_impl->continuity.emplace(m_impl->cells(), *view, *delegate);
    // The callback holds only a weak reference, so a pending edit does not keep the Listbox alive.
    auto weak = weakSelf<Listbox>();
    delegate->onEditorClosed = [weak, view](const QModelIndex& index,
                                            const std::optional<QString>& committed) {
        // Deferred: the view is still closing the editor, and the handler may rebuild the list.
        // A window that has closed meanwhile hears nothing more.
        QTimer::singleShot(0, view, [weak, spot = detail::EditContinuity::CellSpot(index), committed] {
            auto self = weak.lock();
            if (!self) return;
            auto window = self->Window();
            if (!window || !window->isOpen()) return;
            // closedCell maps the remembered spot and committed text to the cell as it stands now;
            // an invalid index means no event is raised.
            const QModelIndex cell = self->m_impl->continuity->closedCell(spot, committed);
            if (cell.isValid()) self->cellEditorClosed(cell.row(), cell.column());
        });
    };
    // The delegate is installed only after onEditorClosed is set, so no editor can close without
    // the hook.
    view->setItemDelegate(delegate);
    applyColumnWidths();
    return view;
}

// Only CellLostFocus is handled here; every other event number goes to the base class unchanged.
void Listbox::bindEvent(std::int64_t eventNumber, const Ref<Delegate>& delegate) {
    if (eventNumber != kEventListboxCellLostFocus) return Super::bindEvent(eventNumber, delegate);
    if (!delegate->accepts<void, Ref<Listbox>, std::int64_t, std::int64_t>())
        throw IllegalCastException("the CellLostFocus handler must take ( Listbox, Integer, Integer ), not " +
                                   delegate->Signature());
    // The control holds the delegate; the delegate must not hold the control back.
    m_onCellLostFocus = [weak = weakSelf<Listbox>(), delegate](std::int64_t row, std::int64_t column) {
        if (auto self = weak.lock())
            delegate->Invoke<void, Ref<Listbox>, std::int64_t, std::int64_t>(Ref<Listbox>(self), row, column);
    };
}

void Listbox::cellEditorClosed(std::int64_t row, std::int64_t column) {
    // Copied so that a handler which rebinds the event does not destroy the function that is still
    // running.
    auto handler = m_onCellLostFocus; // the handler may replace the hook
    if (!handler) return;
    // The user may already be in another cell of the list; a handler that rebuilds the list must
    // not throw that away.
    const auto place = m_impl->continuity->userPlace();
    dispatchGuarded([&] { handler(row, column); });
    auto window = Window();
    // The place is restored only if one was recorded and the window is still open after the
    // handler.
    if (place && window && window->isOpen()) m_impl->continuity->restore(*place);
}

void Listbox::DeleteAllRows() {
    _UITrap();
    m_impl->cells().removeAllRows();
}

// Texts beyond the column count are dropped: with 2 columns, {"a","b","c"} appends ["a","b"].
void Listbox::AddRow(const std::vector<std::string>& texts) {
    _UITrap();
    QList<QString> row;
    for (std::size_t column = 0; column < texts.size() && std::int64_t(column) < m_impl->columnCount;
         ++column)
        row.append(detail::qtText(texts[column]));
    m_impl->cells().appendRow(row);
}

std::int64_t Listbox::RowCount() const {
    _UITrap();
    return m_impl->cells().rowCount();
}

std::int64_t Listbox::ColumnCount() const {
    _UITrap();
    return m_impl->columnCount;
}

void Listbox::ColumnCount(std::int64_t count) {
    _UITrap();
    // The range is 1 to 256 inclusive, so 0 or 257 throws and leaves the old count in place.
    if (count < 1 || count > 256)
        throw OutOfBoundsException("a list has 1 to 256 columns, not " + std::to_string(count));
    m_impl->columnCount = count;
    m_impl->cells().setColumnCount(int(count));
    // The widths are applied again because newly added columns may have entries in ColumnWidths.
    applyColumnWidths();
}

// Example: with 3 rows and 2 columns, (3, 0) and (0, 2) both throw, and the message names both
// sizes.
void Listbox::checkCell(std::int64_t row, std::int64_t column) const {
    const std::int64_t rows = m_impl->cells().rowCount();
    if (row < 0 || row >= rows || column < 0 || column >= m_impl->columnCount)
        throw OutOfBoundsException("cell (" + std::to_string(row) + ", " + std::to_string(column) +
                                   ") is outside the list's " + std::to_string(rows) + " rows and " +
                                   std::to_string(m_impl->columnCount) + " columns");
}

std::string Listbox::Cell(std::int64_t row, std::int64_t column) const {
    _UITrap();
    checkCell(row, column);
    return detail::stdText(m_impl->cells().text(int(row), int(column)));
}

void Listbox::Cell(std::int64_t row, std::int64_t column, const std::string& text) {
    _UITrap();
    checkCell(row, column);
    m_impl->cells().setText(int(row), int(column), detail::qtText(text));
}

std::int64_t Listbox::CellTypeAt(std::int64_t row, std::int64_t column) const {
    _UITrap();
    checkCell(row, column);
    return m_impl->cells().type(int(row), int(column));
}

void Listbox::CellTypeAt(std::int64_t row, std::int64_t column, std::int64_t type) {
    _UITrap();
    checkCell(row, column);
    // Only 0, 1 and 3 are accepted; TypeCheckbox (2) is rejected like any other unknown number.
    if (type != TypeDefault && type != TypeNormal && type != TypeEditable)
        throw UnsupportedOperationException("there is no cell type " + std::to_string(type));
    m_impl->cells().setType(int(row), int(column), type);
}

std::string Listbox::ColumnWidths() const {
    _UITrap();
    return m_impl->columnWidths;
}

void Listbox::ColumnWidths(const std::string& widths) {
    _UITrap();
    m_impl->columnWidths = widths;
    applyColumnWidths();
}

// With ColumnWidths "30,,50" and 2 columns, column 0 becomes 30, column 1 keeps its width and 50
// is ignored. Nothing happens before the view exists.
void Listbox::applyColumnWidths() {
    auto* view = m_impl->view.data();
    if (!view) return;
    const auto widths = parseColumnWidths(m_impl->columnWidths);
    for (std::size_t column = 0; column < widths.size() && std::int64_t(column) < m_impl->columnCount;
         ++column)
        if (widths[column]) view->setColumnWidth(int(column), *widths[column]);
}

bool Listbox::HasHeader() const {
    _UITrap();
    return m_impl->hasHeader;
}

void Listbox::HasHeader(bool on) {
    _UITrap();
    m_impl->hasHeader = on;
    // The stored flag is also what createWidget uses to show the header on a view made later.
    if (auto* view = m_impl->view.data()) view->horizontalHeader()->setVisible(on);
}

std::int64_t Listbox::DefaultRowHeight() const {
    _UITrap();
    return m_impl->rowHeight;
}

void Listbox::DefaultRowHeight(std::int64_t pixels) {
    _UITrap();
    m_impl->rowHeight = pixels;
    auto* view = m_impl->view.data();
    if (!view) return;
    // The standard row is one line of the list's font, so that the rows line up with the lines of a
    // multi-line label beside the list (row numbers), as the platform's font spaces them.
    const int height = pixels > 0 ? detail::pixels(pixels, 1, 1000) : view->fontMetrics().lineSpacing();
    // Setting both the minimum and the default size makes every row exactly this height, because
    // the sections are fixed.
    view->verticalHeader()->setMinimumSectionSize(height);
    view->verticalHeader()->setDefaultSectionSize(height);
}

void Listbox::applyFont() {
    RectControl::applyFont();
    // A font change alters the line spacing, so the row height is worked out again, but only once
    // the view exists.
    if (m_impl->view) DefaultRowHeight(m_impl->rowHeight);
}

bool Listbox::HasBorder() const {
    _UITrap();
    return m_impl->hasBorder;
}

void Listbox::HasBorder(bool on) {
    _UITrap();
    m_impl->hasBorder = on;
    // Off removes the frame entirely; on uses the style's panel frame.
    if (auto* view = m_impl->view.data()) view->setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame);
}

bool Listbox::HasHorizontalScrollbar() const {
    _UITrap();
    return m_impl->horizontalScrollbar;
}

void Listbox::HasHorizontalScrollbar(bool on) {
    _UITrap();
    m_impl->horizontalScrollbar = on;
    // On means the scrollbar appears only when it is needed; off hides it even when the content
    // overflows.
    if (auto* view = m_impl->view.data())
        view->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool Listbox::HasVerticalScrollbar() const {
    _UITrap();
    return m_impl->verticalScrollbar;
}

void Listbox::HasVerticalScrollbar(bool on) {
    _UITrap();
    m_impl->verticalScrollbar = on;
    if (auto* view = m_impl->view.data())
        view->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

} // namespace fw
