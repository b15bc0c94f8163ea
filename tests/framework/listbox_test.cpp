/*
 * Checks the Listbox control through the QTableView that backs it in a small window: its look,
 * parsing of column-width text, rows, cells and cell types, out-of-range access, and the
 * CellLostFocus event raised when the user leaves a cell editor. ListWindow records every delivery
 * and can throw, keep texts or refill the list from its handler, the way the program's handler
 * does. ListboxTest drives the view with QTest mouse and key events and calls settle() to let
 * pending deliveries run; QueuedDeliveryTest shows that none runs before then. Later cases cover
 * refills during delivery, deliveries queued behind each other, failing handlers, deleted rows and
 * a closed window.
 */
#include "framework/add_control.h"
#include "framework/delegate.h"
#include "framework/dispatch.h"
#include "framework/edit_field.h"
#include "framework/layout_table.h"
#include "framework/listbox.h"
#include "framework/menu_item.h"
#include "framework/static_text.h"
#include "framework/window.h"
#include "support/cell_lists.h"
#include "support/framework_access.h"
#include "support/window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace fw;

namespace {

class ListWindow : public Window {
    FW_OBJECT(ListWindow, Window)
public:
    using Delivery = CellDelivery;
    // One entry per delivery, in the order the handler ran.
    std::vector<Delivery> deliveries;
    bool refillInHandler = false;
    bool failInHandler = false;
    // In the original comment's terms, cell (2, 1) is set TypeNormal after the refill, so a click
    // there cannot open an editor.
    bool lastCellNormal = false; // the refill leaves cell (2, 1) not editable
    int refillRows = 3;
    // As the program does: the handler keeps the cell's text, and a refill shows what was kept.
    bool keepValues = false;
    std::map<std::pair<std::int64_t, std::int64_t>, std::string> kept;

    // Looks the list up by the name given in CreateControls.
    Ref<Listbox> list() const { return _ControlByName("LBquell").as<Listbox>(); }

    // The text is read from the list at delivery time, so the delivery shows what the list holds
    // once the editor has committed or discarded its text.
    void CellLostFocus(Ref<Listbox>, std::int64_t row, std::int64_t column) {
        const std::string text = list()->Cell(row, column);
        deliveries.push_back({row, column, text});
        // The throw comes after recording and before keeping or refilling, so a failing delivery
        // is still counted but changes nothing.
        if (failInHandler) throw OutOfBoundsException("handler failed");
        if (keepValues) kept[{row, column}] = text;
        if (refillInHandler) refill();
    }

    // Rebuilding the list erases edited texts; kept texts are then written back only for rows that
    // still exist, so cells in rows cut away by a smaller refillRows are lost.
    void refill() {
        fill(list(), lastCellNormal, refillRows);
        for (const auto& [cell, text] : kept)
            if (cell.first < list()->RowCount()) list()->Cell(cell.first, cell.second, text);
    }

    // Each cell gets the text row * 10 + column, so cell (1, 0) holds "10" and cell (2, 1) holds
    // "21". Every cell is made editable because a TypeDefault cell opens no editor.
    static void fill(const Ref<Listbox>& list, bool lastCellNormal = false, int rows = 3) {
        list->DeleteAllRows();
        for (int row = 0; row < rows; ++row) {
            // A row is added with one value, and the loop then sets both columns.
            list->AddRow({""});
            for (int column = 0; column < 2; ++column) {
                list->Cell(row, column, std::to_string(row * 10 + column));
                list->CellTypeAt(row, column, Listbox::TypeEditable);
            }
        }
        // With fewer than three rows, cell (2, 1) does not exist.
        if (lastCellNormal && rows > 2) list->CellTypeAt(2, 1, Listbox::TypeNormal);
    }

protected:
    void CreateControls() override {
        addControl<Listbox>(
            *this,
            {.name = "LBquell",
             .table = LayoutTable(
                 {{"Left", 10}, {"Top", 10}, {"Width", 60}, {"Height", 160}, {"ColumnWidths", "30,30"}}),
             .event = handledBy(*this, kEventListboxCellLostFocus, &ListWindow::CellLostFocus,
                                "( Listbox, Integer, Integer )")});
        // The edit field gives focus a target outside the list.
        addControl<EditField>(
            *this, {.name = "Field",
                    .table = LayoutTable({{"Left", 100}, {"Top", 10}, {"Width", 60}, {"Height", 24}})});
    }
};
FW_DEFINE_CLASS(ListWindow, "ListWindow", FW_NO_PROPERTIES)

class ListboxTest : public WindowFixture<ListWindow> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        // The list is filled only after the fixture has built the window, so every test starts
        // from three editable rows of two cells.
        ListWindow::fill(window->list());
        view = qobject_cast<QTableView*>(widgetOf(*window->list()));
        ASSERT_NE(view, nullptr);
    }

    QPoint cellCentre(int row, int column) const {
        return view->visualRect(view->model()->index(row, column)).center();
    }
    void clickCell(int row, int column) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCentre(row, column));
    }
    QLineEdit* editor() const { return openCellEditor(*view); }
    QLineEdit* otherField() const {
        return qobject_cast<QLineEdit*>(widgetOf(*window->_ControlByName("Field")));
    }
    static void settle() { settleDeliveries(); }

    QTableView* view = nullptr;
};

TEST_F(ListboxTest, LooksLikeAPointList) {
    auto list = window->list();
    EXPECT_EQ(list->ColumnCount(), 2);
    EXPECT_FALSE(view->horizontalHeader()->isVisible());
    EXPECT_FALSE(view->verticalHeader()->isVisible());
    // A row is exactly one line of text high.
    EXPECT_EQ(view->rowHeight(0), view->fontMetrics().lineSpacing());
    EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(view->wordWrap());
    EXPECT_EQ(view->textElideMode(), Qt::ElideRight);
    EXPECT_FALSE(view->showGrid());
}

TEST_F(ListboxTest, RowsLineUpWithTheRowNumbersBesideThem) {
    auto numbers = window->__New<StaticText>();
    numbers->Constructor();
    window->_AddControl("StaticText5", numbers);
    // Ten lines separated by \r must stand as tall as ten rows, so the numbers line up beside the
    // rows.
    _SetProperties(*numbers,
                   LayoutTable({{"Multiline", true},
                                {"Text", "  1:\r  2:\r  3:\r  4:\r  5:\r  6:\r  7:\r  8:\r  9:\r10:"}}));
    EXPECT_EQ(widgetOf(*numbers)->sizeHint().height(), 10 * view->rowHeight(0));

    // Row height follows the font's line spacing, and a 30-point font needs more than 30 pixels;
    // DefaultRowHeight then sets the height outright.
    window->list()->FontSize(30);
    EXPECT_EQ(view->rowHeight(0), QFontMetrics(view->font()).lineSpacing());
    EXPECT_GT(view->rowHeight(0), 30);
    window->list()->DefaultRowHeight(22);
    EXPECT_EQ(view->rowHeight(0), 22);
}

struct WidthCase {
    const char* text;
    // Widths start from "10,10", so any entry the text cannot supply or parse leaves that column
    // at 10.
    std::vector<int> expected; // widths of columns 0 and 1 after "10,10" then text
    friend void PrintTo(const WidthCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ColumnWidthsTest : public ListboxTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(ColumnWidthsTest, SetsTheWidthsItCanRead) {
    auto list = window->list();
    list->ColumnWidths("10,10");
    list->ColumnWidths(GetParam().text);
    // The getter returns the text as it was given, even when parts of it could not be used.
    EXPECT_EQ(list->ColumnWidths(), GetParam().text);
    EXPECT_EQ((std::vector<int>{view->columnWidth(0), view->columnWidth(1)}), GetParam().expected);
}

// Blanks around numbers are accepted. A non-numeric, negative, partly numeric or overflowing entry
// keeps its column's old width. An empty entry does the same, as in ",20", and an entry beyond the
// second column is ignored.
INSTANTIATE_TEST_SUITE_P(Texts, ColumnWidthsTest,
                         ::testing::Values(WidthCase{"30,30", {30, 30}}, WidthCase{"30, 40", {30, 40}},
                                           WidthCase{" 25 ,35 ", {25, 35}}, WidthCase{"", {10, 10}},
                                           WidthCase{"abc,40", {10, 40}}, WidthCase{"-5,7x", {10, 10}},
                                           WidthCase{",20", {10, 20}}, WidthCase{"20,30,40", {20, 30}},
                                           WidthCase{"99999999999999999999,20", {10, 20}}));

TEST_F(ListboxTest, RowsCellsAndTypes) {
    auto list = window->list();
    list->DeleteAllRows();
    EXPECT_EQ(list->RowCount(), 0);
    list->AddRow({"a"});
    // Values beyond the column count are dropped, and a short row leaves its remaining cells
    // empty.
    list->AddRow({"b", "c", "dropped"});
    EXPECT_EQ(list->RowCount(), 2);
    EXPECT_EQ(list->Cell(0, 0), "a");
    EXPECT_EQ(list->Cell(0, 1), "");
    EXPECT_EQ(list->Cell(1, 1), "c");
    EXPECT_EQ(list->CellTypeAt(1, 1), Listbox::TypeDefault);
    list->CellTypeAt(1, 1, Listbox::TypeEditable);
    EXPECT_EQ(list->CellTypeAt(1, 1), Listbox::TypeEditable);
    // Types 7 and 2 are refused, and the cell keeps the type it had.
    EXPECT_THROW(list->CellTypeAt(1, 1, 7), UnsupportedOperationException);
    EXPECT_THROW(list->CellTypeAt(1, 1, 2), UnsupportedOperationException); // no check-box cells
    EXPECT_EQ(list->CellTypeAt(1, 1), Listbox::TypeEditable);
    // At least one column is required.
    EXPECT_THROW(list->ColumnCount(0), OutOfBoundsException);
    list->ColumnCount(3);
    EXPECT_EQ(list->Cell(1, 2), "");
    EXPECT_EQ(list->CellTypeAt(1, 2), Listbox::TypeDefault);
}

// A column cut away takes its texts and types with it, and the view follows the model.
TEST_F(ListboxTest, NarrowingAndWideningDropsTheCutCells) {
    auto list = window->list(); // 3 rows, every cell editable
    list->ColumnCount(1);
    EXPECT_EQ(view->model()->columnCount(), 1);
    EXPECT_THROW(list->Cell(1, 1), OutOfBoundsException);
    list->ColumnCount(2);
    EXPECT_EQ(view->model()->columnCount(), 2);
    EXPECT_EQ(list->Cell(1, 0), "10");
    EXPECT_EQ(list->Cell(1, 1), "");
    EXPECT_EQ(list->CellTypeAt(1, 1), Listbox::TypeDefault);
    // A reopened cell's type is back to TypeDefault, and the model's editable flag follows the
    // cell type.
    EXPECT_FALSE(view->model()->flags(view->model()->index(1, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(view->model()->flags(view->model()->index(1, 0)) & Qt::ItemIsEditable);
}

struct OutsideCase {
    std::int64_t row, column;
    friend void PrintTo(const OutsideCase& c, std::ostream* os) {
        *os << "(" << c.row << ", " << c.column << ")";
    }
};
class OutsideCellTest : public ListboxTest, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsideCellTest, RaisesOutOfBounds) {
    auto list = window->list(); // 3 rows, 2 columns
    const auto [row, column] = GetParam();
    EXPECT_THROW(list->Cell(row, column), OutOfBoundsException);
    EXPECT_THROW(list->Cell(row, column, "x"), OutOfBoundsException);
    EXPECT_THROW(list->CellTypeAt(row, column), OutOfBoundsException);
    EXPECT_THROW(list->CellTypeAt(row, column, Listbox::TypeEditable), OutOfBoundsException);
}

// The extreme values check that row and column are compared as 64-bit numbers, without wrapping
// into range.
INSTANTIATE_TEST_SUITE_P(Cells, OutsideCellTest,
                         ::testing::Values(OutsideCase{3, 0}, OutsideCase{-1, 0}, OutsideCase{0, 2},
                                           OutsideCase{0, -1}, OutsideCase{INT64_MAX, 0},
                                           OutsideCase{0, INT64_MIN}));

// How the user leaves a cell after typing "2.5" into it.
enum class Leave { Return, Tab, OtherField, Escape };
struct LeaveCase {
    const char* name;
    Leave leave;
    const char* expectedText;
    friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};
class LeaveCellTest : public ListboxTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveCellTest, RaisesCellLostFocusOnceWithTheEditedText) {
    // One click on an editable cell opens its editor.
    clickCell(1, 0);
    ASSERT_NE(editor(), nullptr) << "a click does not start editing";
    QTest::keyClicks(editor(), "2.5");
    switch (GetParam().leave) {
    case Leave::Return:
        QTest::keyClick(editor(), Qt::Key_Return);
        break;
    case Leave::Tab:
        QTest::keyClick(editor(), Qt::Key_Tab);
        break;
    case Leave::Escape:
        QTest::keyClick(editor(), Qt::Key_Escape);
        break;
    case Leave::OtherField:
        otherField()->setFocus(Qt::MouseFocusReason);
        break;
    }
    settle();
    ASSERT_EQ(window->deliveries.size(), 1u);
    // Escape discards "2.5", yet a delivery still runs, carrying the unedited "10".
    EXPECT_EQ(window->deliveries[0], (ListWindow::Delivery{1, 0, GetParam().expectedText}));
    EXPECT_EQ(window->list()->Cell(1, 0), GetParam().expectedText);
    if (GetParam().leave == Leave::Tab) {
        // Tab must move focus out of the list rather than to the next cell.
        EXPECT_FALSE(view->hasFocus()) << "Tab stays in the list";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveCellTest,
                         ::testing::Values(LeaveCase{"Return", Leave::Return, "2.5"},
                                           LeaveCase{"Tab", Leave::Tab, "2.5"},
                                           LeaveCase{"OtherField", Leave::OtherField, "2.5"},
                                           LeaveCase{"Escape", Leave::Escape, "10"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListboxTest, TypingIntoASelectedCellStartsEditing) {
    view->setFocus();
    // The current cell (2, 1) is editable, so pressing a key opens its editor with that key as the
    // text, "7".
    view->setCurrentIndex(view->model()->index(2, 1));
    QTest::keyClick(view, Qt::Key_7);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_Return);
    settle();
    ASSERT_EQ(window->deliveries.size(), 1u);
    EXPECT_EQ(window->deliveries[0], (ListWindow::Delivery{2, 1, "7"}));
}

TEST_F(ListboxTest, TheStandardEditItemsWorkInACellsEditor) {
    clickCell(1, 0);
    ASSERT_NE(editor(), nullptr);
    for (const char* name : {"EditSelectAll", "EditCut"}) {
        auto item = make<MenuItem>();
        item->Name(name);
        // Run through the menu items' actions, EditSelectAll and EditCut act on the open cell
        // editor: "10" goes to the clipboard and the cell is left empty.
        item->Event_Action();
    }
    QTest::keyClick(editor(), Qt::Key_Return);
    settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "10");
    ASSERT_EQ(window->deliveries.size(), 1u);
    EXPECT_EQ(window->deliveries[0], (ListWindow::Delivery{1, 0, ""}));
}

// The user edits cell (1, 0), types "3" and clicks straight into cell (2, 1) to type more.
struct NextCellCase {
    const char* name;
    bool refill;                     // the handler empties and refills the list, as the program's does
    bool deliveryBeforeRelease;      // the delivery runs between press and release, as on a real display
    const char* typedBeforeDelivery; // into the clicked cell, before the first delivery
    const char* typedAfterDelivery;
    const char* expectedText;
    friend void PrintTo(const NextCellCase& c, std::ostream* os) { *os << c.name; }
};
class NextCellTest : public ListboxTest, public ::testing::WithParamInterface<NextCellCase> {};

TEST_P(NextCellTest, AClickIntoAnotherCellStartsEditingItThroughTheDelivery) {
    const NextCellCase& c = GetParam();
    window->refillInHandler = c.refill;
    clickCell(1, 0);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), "3");
    const QPoint next = cellCentre(2, 1);
    // The press and the release are sent separately so the first delivery can run between them, as
    // deliveryBeforeRelease asks.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, next);
    if (c.deliveryBeforeRelease) settle();
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, next);
    if (*c.typedBeforeDelivery) {
        ASSERT_NE(editor(), nullptr);
        QTest::keyClicks(editor(), c.typedBeforeDelivery);
    }
    settle();

    // Leaving (1, 0) by a click gives exactly one delivery, even when the handler rebuilds the
    // list.
    ASSERT_EQ(window->deliveries, (std::vector<ListWindow::Delivery>{{1, 0, "3"}}));
    // With a refill, cell (1, 0) is rebuilt as "10" because nothing is kept; without one, the
    // committed "3" stays.
    EXPECT_EQ(window->list()->Cell(1, 0), c.refill ? "10" : "3");
    ASSERT_NE(editor(), nullptr) << "the click did not land";
    EXPECT_TRUE(editor()->geometry().contains(next));
    EXPECT_EQ(view->currentIndex(), view->model()->index(2, 1));
    // Exactly one editor is visible, so no second editor is left over from the refill.
    EXPECT_EQ(std::ranges::count_if(view->viewport()->findChildren<QLineEdit*>(),
                                    [](const QLineEdit* line) { return line->isVisible(); }),
              1);

    QTest::keyClicks(editor(), c.typedAfterDelivery);
    QTest::keyClick(editor(), Qt::Key_Return);
    settle();
    // Only one more delivery may follow, so the handler's refill does not start another edit.
    ASSERT_EQ(window->deliveries.size(), 2u) << "one delivery per closed editor, no loop";
    EXPECT_EQ(window->deliveries[1], (ListWindow::Delivery{2, 1, c.expectedText}));
    EXPECT_EQ(editor(), nullptr) << "Return ends the edit";
}

// In TypingGoesOnAfterDelivery, the "9" typed before the delivery survives the refill and "5" is
// appended after it, giving "95".
INSTANTIATE_TEST_SUITE_P(
    Ways, NextCellTest,
    ::testing::Values(NextCellCase{"Click", true, false, "", "9", "9"},
                      NextCellCase{"DeliveryBeforeRelease", true, true, "", "9", "9"},
                      NextCellCase{"TypedBeforeDelivery", true, false, "9", "", "9"},
                      NextCellCase{"TypingGoesOnAfterDelivery", true, false, "9", "5", "95"},
                      NextCellCase{"NoRefill", false, false, "", "9", "9"},
                      NextCellCase{"NoRefillDeliveryBeforeRelease", false, true, "", "9", "9"}),
    [](const auto& info) { return std::string(info.param.name); });

// The user types "3" into cell (1, 0), clicks into cell (2, 1), types "9" and leaves that cell too,
// all before a busy event loop gets round to the first delivery. The handler keeps each value and
// refills the list, which drops the second editor's index before its delivery runs.
struct QueuedCase {
    const char* name;
    bool refill;
    int refillRows;
    Qt::Key leave;
    std::vector<ListWindow::Delivery> expected;
    friend void PrintTo(const QueuedCase& c, std::ostream* os) { *os << c.name; }
};
class QueuedDeliveryTest : public ListboxTest, public ::testing::WithParamInterface<QueuedCase> {};

TEST_P(QueuedDeliveryTest, NoCommittedTextIsLost) {
    const QueuedCase& c = GetParam();
    window->refillInHandler = c.refill;
    window->refillRows = c.refillRows;
    window->keepValues = true;
    clickCell(1, 0);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), "3");
    clickCell(2, 1);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), "9");
    QTest::keyClick(editor(), c.leave);
    // Both editors have closed, but both deliveries are still pending.
    ASSERT_TRUE(window->deliveries.empty()) << "the deliveries must wait for the event loop";
    settle();

    EXPECT_EQ(window->deliveries, c.expected);
    // A delivery dropped because its row is gone is not reported as a failure.
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(window->list()->RowCount(), c.refill ? c.refillRows : 3);
    for (const auto& delivery : c.expected) {
        // The handler's kept map and the list must both hold each delivered text.
        EXPECT_EQ(window->kept[std::pair(delivery.row, delivery.column)], delivery.text);
        EXPECT_EQ(window->list()->Cell(delivery.row, delivery.column), delivery.text);
    }
    EXPECT_EQ(editor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, QueuedDeliveryTest,
    ::testing::Values(QueuedCase{"TabbedBeforeDelivery", true, 3, Qt::Key_Tab, {{1, 0, "3"}, {2, 1, "9"}}},
                      QueuedCase{"ReturnBeforeDelivery", true, 3, Qt::Key_Return, {{1, 0, "3"}, {2, 1, "9"}}},
                      QueuedCase{"NoRefill", false, 3, Qt::Key_Tab, {{1, 0, "3"}, {2, 1, "9"}}},
                      // Row 2 is gone after the first refill: its delivery is dropped.
                      QueuedCase{"RefillRemovesTheRow", true, 2, Qt::Key_Tab, {{1, 0, "3"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the user does after typing "2.5" into cell (1, 0), with a handler that refills the list.
enum class Then { Return, Escape, Tab, ClickOtherField, ClickNormalCell, ClickBelowTheRows };
struct ThenCase {
    const char* name;
    Then then;
    const char* expectedText;
    bool listKeepsFocus;
    int currentRow, currentColumn; // -1: not checked
    friend void PrintTo(const ThenCase& c, std::ostream* os) { *os << c.name; }
};
class NoEditorAfterRefillTest : public ListboxTest, public ::testing::WithParamInterface<ThenCase> {};

TEST_P(NoEditorAfterRefillTest, OpensNoEditor) {
    const ThenCase& c = GetParam();
    window->refillInHandler = true;
    window->lastCellNormal = true;
    // The list is refilled here with cell (2, 1) set TypeNormal, so ClickNormalCell meets a
    // non-editable cell before and after the refill.
    ListWindow::fill(window->list(), true);
    clickCell(1, 0);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), "2.5");
    switch (c.then) {
    case Then::Return:
        QTest::keyClick(editor(), Qt::Key_Return);
        break;
    case Then::Escape:
        QTest::keyClick(editor(), Qt::Key_Escape);
        break;
    case Then::Tab:
        QTest::keyClick(editor(), Qt::Key_Tab);
        break;
    case Then::ClickOtherField:
        QTest::mouseClick(otherField(), Qt::LeftButton);
        break;
    case Then::ClickNormalCell:
        clickCell(2, 1);
        break;
    case Then::ClickBelowTheRows:
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(cellCentre(2, 0).x(), view->viewport()->height() - 5));
        break;
    }
    settle();
    ASSERT_EQ(window->deliveries, (std::vector<ListWindow::Delivery>{{1, 0, c.expectedText}}));
    EXPECT_EQ(editor(), nullptr);
    // Focus counts as in the list when it is on the view or on any widget inside it.
    const bool focusInList = view->hasFocus() || view->isAncestorOf(QApplication::focusWidget());
    EXPECT_EQ(focusInList, c.listKeepsFocus);
    if (c.currentRow >= 0) {
        EXPECT_EQ(view->currentIndex(), view->model()->index(c.currentRow, c.currentColumn));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, NoEditorAfterRefillTest,
    ::testing::Values(ThenCase{"Return", Then::Return, "2.5", true, 1, 0},
                      ThenCase{"Escape", Then::Escape, "10", true, 1, 0},
                      ThenCase{"Tab", Then::Tab, "2.5", false, -1, -1},
                      ThenCase{"ClickOtherField", Then::ClickOtherField, "2.5", false, -1, -1},
                      ThenCase{"ClickNormalCell", Then::ClickNormalCell, "2.5", true, 2, 1},
                      ThenCase{"ClickBelowTheRows", Then::ClickBelowTheRows, "2.5", true, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Each round's handler throws; the exception is reported, not passed on, and the second round
// shows the list still opens editors and delivers.
TEST_F(ListboxTest, AFailingHandlerIsReportedAndTheListGoesOn) {
    window->failInHandler = true;
    for (int round = 0; round < 2; ++round) {
        clickCell(round, 0);
        ASSERT_NE(editor(), nullptr);
        QTest::keyClick(editor(), Qt::Key_Return);
        settle();
    }
    EXPECT_EQ(window->deliveries.size(), 2u);
    // The report is the exception's type name and its message.
    EXPECT_EQ(reported, (std::vector<std::string>(2, "OutOfBoundsException: handler failed")));
}

TEST_F(ListboxTest, ACellThatIsNotEditableOpensNoEditor) {
    window->list()->CellTypeAt(0, 0, Listbox::TypeNormal);
    clickCell(0, 0);
    // Neither a click nor a key opens an editor on a TypeNormal cell.
    QTest::keyClick(view, Qt::Key_5);
    settle();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(window->list()->Cell(0, 0), "0");
    EXPECT_TRUE(window->deliveries.empty());
}

TEST_F(ListboxTest, ADisabledListTakesNoInput) {
    window->list()->Enabled(false);
    clickCell(0, 0);
    // A double click is tried as well, since a double click could start editing where a single
    // click does not.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cellCentre(0, 0));
    QTest::keyClick(view, Qt::Key_5);
    settle();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(window->list()->Cell(0, 0), "0");
    EXPECT_TRUE(window->deliveries.empty());
    EXPECT_FALSE(view->isEnabled());
}

TEST_F(ListboxTest, RemovingTheRowOfAnOpenEditorRaisesNothing) {
    clickCell(1, 1);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), "9");
    // Deleting the rows under an open editor closes it without a delivery, since the cell it
    // edited no longer exists.
    window->list()->DeleteAllRows();
    settle();
    EXPECT_TRUE(window->deliveries.empty());
    EXPECT_EQ(window->list()->RowCount(), 0);
}

TEST_F(ListboxTest, ClosingTheWindowWhileEditingIsSafe) {
    clickCell(1, 1);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), "9");
    auto list = window->list();
    window->Close();
    settle();
    // Deferred deletes are flushed so the window's widgets are really destroyed before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->deliveries.empty()) << "a closed window heard of the cell it lost";
    EXPECT_EQ(widgetOf(*list), nullptr);
    // The Listbox object outlives its widget, and changing it afterwards must not throw.
    EXPECT_NO_THROW(list->DeleteAllRows());
}

// Texts too wide for their 30-pixel column are cut short as Qt's own item painting cuts them, pixel
// for pixel, whether the view paints a text for the first time or again; so are texts of every
// length around the column's width.
TEST_F(ListboxTest, CellsLookAsQtPaintsThem) {
    std::vector<std::string> texts = {
        "1e+308",      "-1.7e+308", "nan",          "-inf",
        "0.3",         "",          "4.94066e-324", "\u00e4\u00f6\u00fc\u00df\u00e4\u00f6",
        "a b c d e f", "x\ty",      "a\nb",         "1234567\n89"};
    // Seven characters, lengths 1 to 8 and four tails make 224 more texts, which probe every width
    // around the 30-pixel column.
    for (char c : std::string("18Wi-.e"))
        for (std::size_t length = 1; length <= 8; ++length)
            for (const char* tail : {"", ".", "i", "-"})
                texts.push_back(std::string(length, c) + tail);
    auto list = window->list();
    const auto painted = [this] { return view->viewport()->grab().toImage(); };
    // Two texts fill each visible row, so one batch fills the viewport.
    const int shown = view->viewport()->height() / view->rowHeight(0) * 2;
    for (std::size_t from = 0; from < texts.size(); from += std::size_t(shown)) {
        list->DeleteAllRows();
        for (std::size_t i = from; i < std::min(texts.size(), from + std::size_t(shown)); i += 2)
            list->AddRow({texts[i], i + 1 < texts.size() ? texts[i + 1] : ""});
        // The view is grabbed twice to compare a first paint with a repaint.
        const QImage first = painted(), again = painted();

        auto* own = view->itemDelegate();
        QStyledItemDelegate plain;
        // The view does not own its delegate, so the custom one is put back before the local plain
        // delegate goes out of scope.
        view->setItemDelegate(&plain);
        const QImage byQt = painted();
        view->setItemDelegate(own);

        EXPECT_EQ(first, byQt) << "texts from " << texts[from];
        EXPECT_EQ(again, byQt) << "texts from " << texts[from];
    }
}

} // namespace
