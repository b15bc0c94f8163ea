// A click outside an open cell editor ends the edit, wherever it lands in the window.
#include "framework/add_control.h"
#include "framework/canvas.h"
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

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace fw;

namespace {

// The program's shape: an editable source list whose handler keeps the edited value and refills
// both lists, a disabled image list, a canvas, a label and a field that takes the focus.
class CommitWindow : public Window {
    // A window with two lists, a canvas, a label and a field; only the source list has a handler,
    // bound to its cell-lost-focus event.
    FW_OBJECT(CommitWindow, Window)
public:
    using Delivery = CellDelivery;
    // One entry per call of CellLostFocus, in call order; the tests compare the whole vector, so a
    // second delivery for the same edit fails them.
    std::vector<Delivery> deliveries;
    // The last text delivered for each (row, column); refill reads it so a cell keeps its edited
    // value instead of going back to its default.
    std::map<std::pair<std::int64_t, std::int64_t>, std::string> kept;

    // Each accessor looks the list up by its name on every call rather than holding it.
    Ref<Listbox> source() const { return _ControlByName("LBquell").as<Listbox>(); }
    Ref<Listbox> image() const { return _ControlByName("LBziel").as<Listbox>(); }

    // Reads the value from the source list's cell, not from the editor, so it only sees what the
    // list has already taken. It then records the delivery, keeps the text and rebuilds both
    // lists, which is why the tests check that no editor reopens afterwards.
    void CellLostFocus(Ref<Listbox>, std::int64_t row, std::int64_t column) {
        const std::string text = source()->Cell(row, column);
        deliveries.push_back({row, column, text});
        kept[{row, column}] = text;
        refill();
    }

    // Empties both lists and adds three rows to each. Two columns are filled from kept, or else
    // from row * 10 + column, so row 1 column 0 shows 10 and row 2 column 1 shows 21 until edited.
    // Only the source list's cells are made editable, once the row exists in both lists.
    void refill() {
        auto lists = {source(), image()};
        for (const auto& list : lists)
            list->DeleteAllRows();
        for (std::int64_t row = 0; row < 3; ++row) {
            for (const auto& list : lists) {
                list->AddRow({""});
                for (std::int64_t column = 0; column < 2; ++column) {
                    auto found = kept.find({row, column});
                    list->Cell(row, column,
                               found != kept.end() ? found->second : std::to_string(row * 10 + column));
                }
            }
            for (std::int64_t column = 0; column < 2; ++column)
                source()->CellTypeAt(row, column, Listbox::TypeEditable);
        }
    }

protected:
    // The source list spans x 10 to 70 and the disabled image list x 80 to 140. The canvas, label
    // and field are stacked from x 150, which leaves the bottom-right of the content free for the
    // EmptyArea click.
    void CreateControls() override {
        addControl<Listbox>(
            *this,
            {.name = "LBquell",
             .table = LayoutTable(
                 {{"Left", 10}, {"Top", 10}, {"Width", 60}, {"Height", 160}, {"ColumnWidths", "30,30"}}),
             .event = handledBy(*this, kEventListboxCellLostFocus, &CommitWindow::CellLostFocus,
                                "( Listbox, Integer, Integer )")});
        addControl<Listbox>(*this, {.name = "LBziel",
                                    .table = LayoutTable({{"Left", 80},
                                                          {"Top", 10},
                                                          {"Width", 60},
                                                          {"Height", 160},
                                                          {"ColumnWidths", "30,30"},
                                                          {"Enabled", false}})});
        addControl<Canvas>(
            *this, {.name = "CAgraph",
                    .table = LayoutTable({{"Left", 150}, {"Top", 10}, {"Width", 100}, {"Height", 100}})});
        addControl<StaticText>(
            *this, {.name = "Hint",
                    .table = LayoutTable(
                        {{"Left", 150}, {"Top", 120}, {"Width", 100}, {"Height", 20}, {"Text", "Hint"}})});
        addControl<EditField>(
            *this, {.name = "Field",
                    .table = LayoutTable({{"Left", 150}, {"Top", 150}, {"Width", 60}, {"Height", 24}})});
    }
};
FW_DEFINE_CLASS(CommitWindow, "CommitWindow", FW_NO_PROPERTIES)

class CellCommitTest : public WindowFixture<CommitWindow> {
protected:
    // Fills the lists before fetching the view, so the cell the tests click exists. A source list
    // that is not shown as a QTableView stops the test here.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        window->refill();
        view = qobject_cast<QTableView*>(widgetOf(*window->source()));
        ASSERT_NE(view, nullptr);
    }

    // Types into cell (1, 0) without leaving it.
    void typeIntoCell(const char* text) {
        // The click lands at the centre of the cell's own rectangle, and one click must be enough
        // to open the editor. The text is typed into that editor, and nothing ends the edit.
        const QRect cell = view->visualRect(view->model()->index(1, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_NE(editor(), nullptr) << "a click does not start editing";
        QTest::keyClicks(editor(), text);
    }
    // Asks again on every call, since the editor can close, and another open, between calls; null
    // means no edit is open.
    QLineEdit* editor() const { return openCellEditor(*view); }
    QWidget* content() const { return qobject_cast<QMainWindow*>(widgetOf(*window))->centralWidget(); }
    QWidget* control(const char* name) const { return widgetOf(*window->_ControlByName(name)); }
    // The tests call this before they read deliveries or the lists.
    static void settle() { settleDeliveries(); }

    QTableView* view = nullptr;
};

// Where the click lands after typing into the cell.
enum class Target { Canvas, DisabledList, EmptyArea, Label, FieldTakingFocus };
struct ClickCase {
    const char* name;
    Target target;
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};
class ClickOutsideTest : public CellCommitTest, public ::testing::WithParamInterface<ClickCase> {};

// Each case types -2 into cell (1, 0), clicks one place away from the source list and expects
// exactly one delivery carrying -2. The image list has no editor, so -2 there can only come from
// the handler's refill.
TEST_P(ClickOutsideTest, EndsTheEditOnceWithTheTypedText) {
    ASSERT_NO_FATAL_FAILURE(typeIntoCell("-2"));
    QWidget* widget = nullptr;
    QPoint at;
    switch (GetParam().target) {
    case Target::Canvas:
        widget = control("CAgraph");
        break;
    case Target::DisabledList:
        // The click goes to the table's viewport, the widget that takes a table view's mouse
        // presses.
        widget = qobject_cast<QTableView*>(control("LBziel"))->viewport();
        break;
    case Target::EmptyArea:
        widget = content();
        // Five pixels in from the content's bottom-right corner, which the layout leaves free. A
        // null QPoint stands for the widget's centre, so only this case sets one.
        at = QPoint(content()->width() - 5, content()->height() - 5);
        ASSERT_EQ(content()->childAt(at), nullptr) << "no empty area there";
        break;
    case Target::Label:
        widget = control("Hint");
        break;
    case Target::FieldTakingFocus:
        widget = control("Field");
        break;
    }
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    // Checked before settle: the click alone must close the editor, whatever the delivery does
    // later.
    EXPECT_EQ(editor(), nullptr) << "the editor is still open";
    settle();

    EXPECT_EQ(window->deliveries, (std::vector<CommitWindow::Delivery>{{1, 0, "-2"}}));
    EXPECT_EQ(window->source()->Cell(1, 0), "-2");
    EXPECT_EQ(window->image()->Cell(1, 0), "-2") << "the handler's refill did not run";
    EXPECT_EQ(editor(), nullptr) << "an editor came back after the delivery";
    EXPECT_TRUE(reported.empty());
}

// Test names come from each case's name, which PrintTo also prints.
INSTANTIATE_TEST_SUITE_P(Targets, ClickOutsideTest,
                         ::testing::Values(ClickCase{"Canvas", Target::Canvas},
                                           ClickCase{"DisabledList", Target::DisabledList},
                                           ClickCase{"EmptyArea", Target::EmptyArea},
                                           ClickCase{"Label", Target::Label},
                                           ClickCase{"FieldTakingFocus", Target::FieldTakingFocus}),
                         [](const auto& info) { return std::string(info.param.name); });

// Presses that leave the edit open: into the editor itself, and on the menu bar, whose Edit items
// work on the open editor.
enum class Keep { Editor, MenuBar };
struct KeepCase {
    const char* name;
    Keep target;
    friend void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }
};
class KeepEditorTest : public CellCommitTest, public ::testing::WithParamInterface<KeepCase> {};

// A menu bar with one Edit item is put on the window before the edit starts, so the bar exists to
// be clicked. Neither press may deliver anything. Afterwards End moves the cursor past -2, so 5 is
// appended wherever the click left the cursor, and Return gives the one delivery of -25.
TEST_P(KeepEditorTest, TypingGoesOnInTheCell) {
    auto edit = make<MenuItem>();
    edit->Constructor();
    edit->Name("EditMenu");
    edit->Text("&Edit");
    auto bar = make<MenuBar>();
    bar->AddMenu(edit);
    window->MenuBar(bar);
    ASSERT_NO_FATAL_FAILURE(typeIntoCell("-2"));

    if (GetParam().target == Keep::Editor) {
        QTest::mouseClick(editor(), Qt::LeftButton, {}, editor()->rect().center());
    } else {
        auto* menuBar = qobject_cast<QMenuBar*>(qobject_cast<QMainWindow*>(widgetOf(*window))->menuWidget());
        ASSERT_NE(menuBar, nullptr);
        // Clicks the centre of the bar's first action, the Edit menu, which must open a popup.
        QTest::mouseClick(menuBar, Qt::LeftButton, {},
                          menuBar->actionGeometry(menuBar->actions().first()).center());
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << "the Edit menu did not open";
        // Closes the menu, so the keys that follow reach the editor rather than the open popup.
        popup->close();
    }
    settle();
    ASSERT_NE(editor(), nullptr) << "the press ended the edit";
    EXPECT_TRUE(window->deliveries.empty());

    QTest::keyClick(editor(), Qt::Key_End);
    QTest::keyClicks(editor(), "5");
    QTest::keyClick(editor(), Qt::Key_Return);
    settle();
    EXPECT_EQ(window->deliveries, (std::vector<CommitWindow::Delivery>{{1, 0, "-25"}}));
}

INSTANTIATE_TEST_SUITE_P(Targets, KeepEditorTest,
                         ::testing::Values(KeepCase{"Editor", Keep::Editor},
                                           KeepCase{"MenuBar", Keep::MenuBar}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
