// Nothing the user pastes is cut: a field without a text limit and a list cell's editor keep a text
// of any length, and Val reads it whole.
#include "framework/add_control.h"
#include "framework/conversions.h"
#include "framework/delegate.h"
#include "framework/edit_field.h"
#include "framework/layout_table.h"
#include "framework/listbox.h"
#include "framework/window.h"
#include "support/framework_access.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace fw;

namespace {

// "0." and `zeros` zeros, then "2e" and the exponent that moves the 2 back before the point: it
// reads as 2 only when it is read to its end, as 0 when it is cut anywhere.
std::string twoAfterZeros(std::size_t zeros) {
    // Length is 2 + zeros + 2 + the digits of zeros + 1. With zeros = 3 the text is "0.0002e4", 8
    // characters, which reads as 0.0002 × 10^4 = 2.
    return "0." + std::string(zeros, '0') + "2e" + std::to_string(zeros + 1);
}
// 2 + 199,990 + 2 + the 6 digits of 199,991 gives exactly 200,000 characters. That is far past the
// 32,767 characters a QLineEdit keeps by default.
constexpr std::size_t kLongZeros = 199'990; // 200,000 characters in all

class PasteWindow : public Window {
    FW_OBJECT(PasteWindow, Window)
public:
    // CellLostFocus fills this. The cell test expects exactly one entry after Return, so a second
    // delivery of the same edit also fails it.
    std::vector<std::string> delivered; // the cell's text as each CellLostFocus found it

    Ref<Listbox> list() const { return _ControlByName("LBquell").as<Listbox>(); }
    // Reads the cell back through the list instead of taking the editor's text. What gets checked
    // is what the list stored when the edit ended.
    void CellLostFocus(Ref<Listbox>, std::int64_t row, std::int64_t column) {
        delivered.push_back(list()->Cell(row, column));
    }

protected:
    void CreateControls() override {
        // Registers CellLostFocus with the signature text it takes: a Listbox and two Integers,
        // the row and the column.
        addControl<Listbox>(
            *this, {.name = "LBquell",
                    .table = LayoutTable({{"Left", 10}, {"Top", 10}, {"Width", 160}, {"Height", 100}}),
                    .event = handledBy(*this, kEventListboxCellLostFocus, &PasteWindow::CellLostFocus,
                                       "( Listbox, Integer, Integer )")});
    }
};
FW_DEFINE_CLASS(PasteWindow, "PasteWindow", FW_NO_PROPERTIES)

class PasteTest : public WindowFixture<PasteWindow> {
protected:
    // As the user does it: the text on the clipboard, then Ctrl+V.
    static void paste(QWidget* target, const std::string& text) {
        // The clipboard plus Ctrl+V sends the text through the widget's own paste handling, the
        // way a user's paste goes. A limit the widget applies therefore acts on it.
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }
    Ref<EditField> field(std::int64_t limitText) {
        // Each call adds a field named TEmat to the fixture's window, so a test calls this at most
        // once. The empty Text makes the pasted text the field's whole content.
        addControl<EditField>(*window, {.name = "TEmat",
                                        .table = LayoutTable({{"Left", 200},
                                                              {"Top", 10},
                                                              {"Width", 60},
                                                              {"Height", 40},
                                                              {"LimitText", limitText},
                                                              {"Text", ""}})});
        return window->_ControlByName("TEmat").as<EditField>();
    }
};

struct LimitCase {
    const char* name;
    std::int64_t limitText;
    std::size_t zeros;
    std::size_t kept; // characters of the pasted text that the field keeps
    // Lets gtest print a case by its name instead of dumping its bytes.
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};
class LimitTextTest : public PasteTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitTextTest, KeepsWhatIsPastedUpToItsLimit) {
    const LimitCase& c = GetParam();
    auto edit = field(c.limitText);
    // The key press must reach the QLineEdit itself. If the field is built on another widget, the
    // test stops here instead of sending the paste nowhere.
    auto* line = qobject_cast<QLineEdit*>(widgetOf(*edit));
    ASSERT_NE(line, nullptr);
    const std::string text = twoAfterZeros(c.zeros);
    paste(line, text);
    // Sizes are compared first, and texts are compared with EXPECT_TRUE. A failure then never
    // prints a 200,000-character string.
    ASSERT_EQ(edit->Text().size(), c.kept);
    EXPECT_TRUE(edit->Text() == text.substr(0, c.kept)) << "the kept text is not the pasted one's start";
    // Only the whole text carries the exponent. Every prefix these cases keep ends inside "0." and
    // its zeros, so it reads as 0.
    EXPECT_EQ(Val(edit->Text()), c.kept == text.size() ? 2.0 : 0.0);
}

// kept is the pasted length when the limit is 0 or negative (39,999 and 200,000 characters) and is
// the limit itself otherwise. For example, a limit of 5 keeps "0.000".
INSTANTIATE_TEST_SUITE_P(Limits, LimitTextTest,
                         ::testing::Values(LimitCase{"NoLimitKeepsPastQtsDefault", 0, 39'990, 39'999},
                                           LimitCase{"NoLimitKeeps200000Characters", 0, kLongZeros, 200'000},
                                           LimitCase{"ANegativeLimitIsNone", -1, kLongZeros, 200'000},
                                           LimitCase{"APositiveLimitCuts", 5, kLongZeros, 5},
                                           LimitCase{"ALimitAboveQtsDefaultHolds", 100'000, kLongZeros,
                                                     100'000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PasteTest, ATextSetBeforeTheFieldIsShownIsKeptWhole) {
    const std::string text = twoAfterZeros(kLongZeros);
    // The long Text is set before Constructor runs and before the window gets the control. The
    // widget therefore receives the text while it is made, not through a later change.
    auto edit = window->__New<EditField>();
    _SetProperties(*edit, LayoutTable({{"LimitText", 0}, {"Text", text}}));
    edit->Constructor();
    window->_AddControl("TEmat", edit);
    auto* line = qobject_cast<QLineEdit*>(widgetOf(*edit));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text().size(), qsizetype(text.size()));
    // Typing one more character at the end would be refused if the widget had taken the text's
    // length as its limit. Text + "0" then proves there is no such limit.
    QTest::keyClick(line, Qt::Key_End);
    QTest::keyClicks(line, "0");
    EXPECT_TRUE(edit->Text() == text + "0") << "the field holds " << edit->Text().size() << " characters";
}

TEST_F(PasteTest, AnEditableCellKeepsWhatIsPastedAndDeliversItWhole) {
    auto list = window->list();
    list->AddRow({"1", "0"});
    list->CellTypeAt(0, 0, Listbox::TypeEditable);
    auto* view = qobject_cast<QTableView*>(widgetOf(*list));
    ASSERT_NE(view, nullptr);
    // A click at the centre of the editable cell (0, 0) opens its editor, which the next line
    // looks for as a QLineEdit under the viewport.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(0, 0)).center());
    auto* editor = view->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);

    const std::string text = twoAfterZeros(kLongZeros);
    // Selecting everything first makes the paste replace the "1" instead of adding to it, so the
    // cell ends up holding exactly the pasted text.
    editor->selectAll();
    paste(editor, text);
    // Return ends the edit, and ending the edit raises CellLostFocus.
    QTest::keyClick(editor, Qt::Key_Return);
    // Allows up to five waits of 5 ms each, in case the event arrives after the key press has been
    // handled. The loop stops as soon as one delivery is seen.
    for (int round = 0; round < 5 && window->delivered.empty(); ++round)
        QTest::qWait(5);

    ASSERT_EQ(window->delivered.size(), 1u);
    ASSERT_EQ(window->delivered[0].size(), text.size());
    EXPECT_TRUE(window->delivered[0] == text) << "the handler found another text";
    EXPECT_EQ(Val(window->delivered[0]), 2.0);
    EXPECT_TRUE(list->Cell(0, 0) == text) << "the cell holds " << list->Cell(0, 0).size() << " characters";
}

} // namespace
