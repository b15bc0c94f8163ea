/*
 * Tests for the workspace refresh, which carries the default figure from the ProcModule stores
 * into the two lists and the picture on the canvas. In the stores, punkte holds the source points
 * and bpunkte holds the image points under the matrix typed into the four TEmat fields. Each test
 * opens a window from WorkspaceFixture and drives it through the fixture's helpers, mainly
 * setMatrix, pushTransformieren and editSourceCell. It then reads back the stores, the list rows,
 * the canvas backdrop and single pixels. Store indices are 1-based and list rows are 0-based, so
 * point i sits in row i - 1. Failures are checked through the fixture's reported list or through
 * armed fault injection.
 */
#include "framework/conversions.h"
#include "framework/fault_injection.h"
#include "support/allocation_hook.h"
#include "support/framework_access.h"
#include "support/workspace_fixture.h"
#include "workspace/proc_module.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

namespace {

using RefreshTest = WorkspaceFixture;

using Point = std::array<double, 2>;
// The stores' contents after opening: five vertices, the first repeated as the sixth, then three
// more origin points. Element i - 1 belongs to store index i.
const std::array<Point, 9> kDefaultFigure = {
    {{0, 0}, {1, 0}, {1, 1}, {0.3, 2}, {0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};

// Reads image point i from bpunkte, with column 1 as x and column 2 as y. i is 1-based, like every
// loop in this file.
Point imagePoint(std::int64_t i) {
    return {(*ProcModule::bpunkte)(i, 1), (*ProcModule::bpunkte)(i, 2)};
}
// Reads source point i from punkte, using the same 1-based index and column layout as imagePoint.
Point sourcePoint(std::int64_t i) {
    return {(*ProcModule::punkte)(i, 1), (*ProcModule::punkte)(i, 2)};
}

// Builds the text listRow returns for a row, with both cells in the framework's number format
// joined by "|". For example, {0.3, 2} gives "0.3|2".
std::string rowText(Point p) {
    return fw::Str(p[0]) + "|" + fw::Str(p[1]);
}

// True when each of the three channels differs from the wanted value by at most tolerance. A
// tolerance of 0 demands an exact colour.
bool near(QRgb pixel, int red, int green, int blue, int tolerance = 8) {
    return std::abs(qRed(pixel) - red) <= tolerance && std::abs(qGreen(pixel) - green) <= tolerance &&
           std::abs(qBlue(pixel) - blue) <= tolerance;
}
// Reads the pixel at column x, row y of whatever picture qbild holds at the moment of the call, so
// it sees the latest refresh.
QRgb pixelAt(int column, int row) {
    return imageOf(*ProcModule::qbild).pixel(column, row);
}

// Checks what opening sets up: an origin at (150, 150), 40 pixels per unit, and nine points listed
// twice. Only the source list's cells are editable.
TEST_F(RefreshTest, OpeningListsTheDefaultFigureTwice) {
    auto w = window();
    EXPECT_EQ(ProcModule::punktanz, 9);
    EXPECT_EQ(ProcModule::ox, 150);
    EXPECT_EQ(ProcModule::oy, 150);
    EXPECT_EQ(ProcModule::einheit, 40);
    ASSERT_EQ(w->LBquell()->RowCount(), 9);
    ASSERT_EQ(w->LBziel()->RowCount(), 9);
    for (std::int64_t i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sourcePoint(i), kDefaultFigure[i - 1]);
        EXPECT_EQ(imagePoint(i), kDefaultFigure[i - 1]);
        EXPECT_EQ(listRow(w->LBquell(), i - 1), rowText(kDefaultFigure[i - 1]));
        EXPECT_EQ(listRow(w->LBziel(), i - 1), rowText(kDefaultFigure[i - 1]));
        for (std::int64_t column : {0, 1}) {
            EXPECT_EQ(w->LBquell()->CellTypeAt(i - 1, column), fw::Listbox::TypeEditable);
            EXPECT_EQ(w->LBziel()->CellTypeAt(i - 1, column), fw::Listbox::TypeDefault);
        }
    }
    EXPECT_EQ(listRow(w->LBquell(), 3), "0.3|2");
    // Index 10 lies beyond punktanz and still reads as the origin in both stores.
    EXPECT_EQ(sourcePoint(10), (Point{0, 0}));
    EXPECT_EQ(imagePoint(10), (Point{0, 0}));
    EXPECT_EQ(w->CAgraph()->Backdrop(), ProcModule::qbild);
}

// texts go to the four fields in setMatrix order. The image follows from x' = m1*x + m2*y and y' =
// m3*x + m4*y.
struct MatrixCase {
    const char* name;
    std::array<const char*, 4> texts;
    std::array<Point, 9> image;
};

// The image column is worked from that formula. For QuarterTurn {0, -1, 1, 0}, (0.3, 2) becomes x'
// = 0*0.3 - 1*2 = -2 and y' = 1*0.3 + 0*2 = 0.3, giving (-2, 0.3). The empty braces of Zero
// value-initialise all nine points to (0, 0).
const MatrixCase kMatrices[] = {
    {"Identity", {"1", "0", "0", "1"}, kDefaultFigure},
    {"Swap",
     {"0", "1", "1", "0"},
     {{{0, 0}, {0, 1}, {1, 1}, {2, 0.3}, {1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {"QuarterTurn",
     {"0", "-1", "1", "0"},
     {{{0, 0}, {0, 1}, {-1, 1}, {-2, 0.3}, {-1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {"Doubling",
     {"2", "0", "0", "2"},
     {{{0, 0}, {2, 0}, {2, 2}, {0.6, 4}, {0, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {"Zero", {"0", "0", "0", "0"}, {}},
    {"ShearRight",
     {"1", "1", "0", "1"},
     {{{0, 0}, {1, 0}, {2, 1}, {2.3, 2}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
};

// Runs the refresh fixture once for each MatrixCase.
class MatrixTest : public RefreshTest, public ::testing::WithParamInterface<MatrixCase> {};

// After one refresh, all nine image points and rows follow the matrix. The source stays as opened,
// point 10 is left at the origin, and nothing is reported.
TEST_P(MatrixTest, ButtonAppliesTheFieldsToEveryPoint) {
    auto w = window();
    auto [m1, m2, m3, m4] = GetParam().texts;
    setMatrix(m1, m2, m3, m4);
    pushTransformieren();
    ASSERT_EQ(w->LBziel()->RowCount(), 9);
    for (std::int64_t i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(imagePoint(i), GetParam().image[i - 1]);
        EXPECT_EQ(listRow(w->LBziel(), i - 1), rowText(GetParam().image[i - 1]));
        EXPECT_EQ(sourcePoint(i), kDefaultFigure[i - 1]);
    }
    EXPECT_EQ(imagePoint(10), (Point{0, 0}));
    EXPECT_TRUE(reported.empty());
}

// Names each instance after its case, so a failure reads as
// Matrices/MatrixTest.ButtonAppliesTheFieldsToEveryPoint/Swap.
INSTANTIATE_TEST_SUITE_P(Matrices, MatrixTest, ::testing::ValuesIn(kMatrices),
                         [](const auto& info) { return std::string(info.param.name); });

// The refresh reads the fields when it runs, not when they change. With m1 set to 2, point 2 (1,
// 0) stays (1, 0) until the button is pushed, then becomes (2, 0).
TEST_F(RefreshTest, MatrixTextTakesEffectOnlyAtTheNextRefresh) {
    auto w = window();
    w->TEmat(1)->Text("2");
    EXPECT_EQ(imagePoint(2), (Point{1, 0}));
    EXPECT_EQ(listRow(w->LBziel(), 1), "1|0");
    pushTransformieren();
    EXPECT_EQ(imagePoint(2), (Point{2, 0}));
    EXPECT_EQ(w->TEmat(1)->Text(), "2");
}

// A refresh always allocates a fresh picture object and makes it the backdrop. With unchanged
// inputs its content matches the old one pixel for pixel.
TEST_F(RefreshTest, EachRefreshShowsANewPictureOnTheCanvas) {
    auto w = window();
    auto before = ProcModule::qbild;
    pushTransformieren();
    EXPECT_NE(ProcModule::qbild, before);
    EXPECT_EQ(w->CAgraph()->Backdrop(), ProcModule::qbild);
    EXPECT_EQ(imageOf(*ProcModule::qbild), imageOf(*before)); // nothing changed: an equal picture
}

// Committing a cell stores the number and then refreshes the whole figure with the current fields.
// Row 3, column 0 is the x of point 4, so (2.5, 2) under m1 = 2 becomes (5, 2). Point 2 moving to
// (2, 0) shows that every point was refreshed, not just the edited one.
TEST_F(RefreshTest, EditedCellIsStoredAndRefreshes) {
    auto w = window();
    setMatrix("2", "0", "0", "1"); // read by the cell's refresh
    editSourceCell(3, 0, "2.5");
    EXPECT_EQ(sourcePoint(4), (Point{2.5, 2}));
    EXPECT_EQ(imagePoint(4), (Point{5, 2}));
    EXPECT_EQ(imagePoint(2), (Point{2, 0}));
    EXPECT_EQ(listRow(w->LBquell(), 3), "2.5|2");
    EXPECT_EQ(listRow(w->LBziel(), 3), "5|2");
    EXPECT_EQ(w->LBquell()->RowCount(), 9);
    EXPECT_EQ(w->LBquell()->CellTypeAt(3, 0), fw::Listbox::TypeEditable);
}

// The typed text is read as a number, ignoring the leading blank and trailing letters here, and
// the row is rewritten from the stored 3. That is why it reads "1|3" rather than the typed text.
TEST_F(RefreshTest, EditedCellShowsTheStoredNumberNotTheTypedText) {
    auto w = window();
    editSourceCell(1, 1, " 3.0abc");
    EXPECT_EQ(sourcePoint(2), (Point{1, 3}));
    EXPECT_EQ(listRow(w->LBquell(), 1), "1|3");
}

// Goes the way a user does: a click opens the cell's QLineEdit, keys replace its text, and Return
// commits it. The matrix is still the identity, so the image equals the source.
TEST_F(RefreshTest, TypingIntoACellOfTheSourceList) {
    auto w = window();
    auto* view = qobject_cast<QAbstractItemView*>(widgetOf(*w->LBquell()));
    ASSERT_NE(view, nullptr);
    const QRect rect = view->visualRect(view->model()->index(3, 0));
    // Clicks the centre of row 3, column 0, which is the x of point 4, then lets the click open
    // the editor.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QCoreApplication::processEvents();
    auto* editor = view->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "no cell editor opened";
    EXPECT_EQ(editor->text(), "0.3");
    editor->selectAll();
    QTest::keyClicks(editor, "2.5");
    QTest::keyClick(editor, Qt::Key_Return);
    // Several rounds of event processing let the commit, and the refresh it starts, run before the
    // stores are read.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();

    EXPECT_EQ(sourcePoint(4), (Point{2.5, 2}));
    EXPECT_EQ(imagePoint(4), (Point{2.5, 2}));
    EXPECT_EQ(listRow(w->LBquell(), 3), "2.5|2");
    EXPECT_EQ(listRow(w->LBziel(), 3), "2.5|2");
    EXPECT_TRUE(reported.empty());
}

// Overflowing, infinite, not-a-number, unreadable and empty field texts must still produce a new
// backdrop and nine rows, with no report. Whatever number lands in the store is what the row
// shows.
TEST_F(RefreshTest, OddMatrixTextsStillDrawAndList) {
    auto w = window();
    for (const char* text : {"1e308", "inf", "nan", "abc", "-1e308", ""}) {
        SCOPED_TRACE(text);
        setMatrix(text, text, text, text);
        auto before = ProcModule::qbild;
        pushTransformieren();
        EXPECT_TRUE(reported.empty());
        EXPECT_NE(ProcModule::qbild, before);
        EXPECT_EQ(w->CAgraph()->Backdrop(), ProcModule::qbild);
        EXPECT_EQ(w->LBziel()->RowCount(), 9);
        EXPECT_EQ(w->LBziel()->Cell(1, 0), fw::Str(imagePoint(2)[0]));
    }
}

// A coordinate of 1e300 lands far outside the canvas. Drawing must not report, and the cell shows
// the stored number in the framework's format.
TEST_F(RefreshTest, HugeTypedCoordinateDrawsWithoutFailure) {
    auto w = window();
    editSourceCell(0, 0, "1e300");
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(sourcePoint(1)[0], 1e300);
    EXPECT_EQ(w->LBquell()->Cell(0, 0), fw::Str(1e300));
}

// The cell's value reaches the store before the refresh fails. The failed refresh has already put
// a new picture in qbild, but the canvas keeps showing the old one.
TEST_F(RefreshTest, FailedRefreshKeepsTheStoreAndThePreviousPicture) {
    auto w = window();
    auto shown = ProcModule::qbild;
    ProcModule::punktanz = 0; // the refresh now fails while drawing the source figure
    editSourceCell(3, 0, "2.5");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].rfind("OutOfBoundsException", 0), 0u) << reported[0];
    EXPECT_EQ(sourcePoint(4)[0], 2.5);
    EXPECT_NE(ProcModule::qbild, shown);
    EXPECT_EQ(w->CAgraph()->Backdrop(), shown);
}

// The parameter is the TEmat index, 1 to 4, of the field made unreadable.
class UnreadableMatrixField : public RefreshTest, public ::testing::WithParamInterface<std::int64_t> {};

// The first refresh doubles with point 1 at (3, 0), so the image holds (6, 0). The second refresh
// fails with NilObjectException before writing any of the ten image points. If it wrote even one,
// the swap matrix would have moved it.
TEST_P(UnreadableMatrixField, LeavesTheImagePointsAsTheLastRefreshLeftThem) {
    auto w = window();
    setMatrix("2", "0", "0", "2");
    editSourceCell(0, 0, "3"); // refreshes; point 1 leaves the origin, where any image looks the same
    std::array<Point, 10> before;
    for (std::int64_t i = 1; i <= 10; ++i)
        before[i - 1] = imagePoint(i);

    setMatrix("0", "1", "1", "0");
    w->TEmat(GetParam())->Index(0); // the refresh no longer finds this member of the set
    pushTransformieren();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].rfind("NilObjectException", 0), 0u) << reported[0];
    for (std::int64_t i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(imagePoint(i), before[i - 1]);
    }
}

// Each of the four fields in turn is made unreadable.
INSTANTIATE_TEST_SUITE_P(EachField, UnreadableMatrixField, ::testing::Values(1, 2, 3, 4));

// A point (x, y) lands at column 150 + 40x and row 149 - 40y. For example, (0.3, 2) gives column
// 162, row 69. The axes are grey and the rest of the plane is white.
TEST_F(RefreshTest, IdentityPictureShowsRedOverBlueOnGreyAxes) {
    window();
    // Vertices of the default figure; red, drawn last, covers the blue outline.
    for (auto [column, row] : {std::pair{150, 149}, {190, 149}, {190, 109}, {162, 69}, {150, 109}}) {
        SCOPED_TRACE(testing::Message() << column << "," << row);
        EXPECT_TRUE(near(pixelAt(column, row), 255, 0, 0, 0));
    }
    EXPECT_TRUE(near(pixelAt(190, 130), 255, 0, 0, 0));    // on the edge from (1, 0) to (1, 1)
    EXPECT_TRUE(near(pixelAt(10, 149), 120, 120, 120));    // x axis
    EXPECT_TRUE(near(pixelAt(150, 280), 120, 120, 120));   // y axis
    EXPECT_TRUE(near(pixelAt(250, 50), 255, 255, 255, 0)); // empty plane
}

// Under doubling, the blue source edge at x = 1 (column 190) is no longer covered. The red image
// edge lies at x = 2, column 230, and its vertex (2, 2) sits at row 149 - 80 = 69.
TEST_F(RefreshTest, DoubledPictureShowsBlueSourceAndRedImage) {
    window();
    setMatrix("2", "0", "0", "2");
    pushTransformieren();
    EXPECT_TRUE(near(pixelAt(190, 130), 0, 0, 255, 0)); // source edge x = 1
    EXPECT_TRUE(near(pixelAt(230, 100), 255, 0, 0, 0)); // image edge x = 2
    EXPECT_TRUE(near(pixelAt(230, 69), 255, 0, 0, 0));  // image vertex (2, 2)
    EXPECT_TRUE(near(pixelAt(10, 149), 120, 120, 120));
}

// The fault stops the opening's first refresh, so window() throws. The main window is still
// registered, and its canvas shows a picture with axes but no figure.
TEST_F(RefreshTest, FailedRefreshAtTheOpeningLeavesTheAxesAloneOnTheCanvas) {
    fw::Ref<main_::main> opening;
    {
        // window() throws before returning the window, so the hook captures it at allocation.
        AllocationHook hook(main_::main::classInfo(),
                            [&](const fw::Ref<fw::Object>& w) { opening = w.as<main_::main>(); });
        fw::FaultInjection::arm(fw::FaultStep::GraphicsDrawPolygon); // the refresh's source figure
        EXPECT_THROW(window(), fw::RuntimeException);
    }
    ASSERT_TRUE(opening);
    EXPECT_EQ(fw::_GetImplicitWindow("main.main"), opening);

    const auto shown = opening->CAgraph()->Backdrop();
    ASSERT_TRUE(shown);
    EXPECT_NE(shown, ProcModule::qbild); // the refresh's unfinished picture is not shown
    const QImage image = imageOf(*shown);
    EXPECT_TRUE(near(image.pixel(10, 149), 120, 120, 120));  // x axis
    EXPECT_TRUE(near(image.pixel(150, 280), 120, 120, 120)); // y axis
    // Counts, across the whole picture, the pixels within 60 of pure blue or pure red, which are
    // the outline and figure colours.
    int coloured = 0;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column) {
            const QRgb pixel = image.pixel(column, row);
            if (near(pixel, 0, 0, 255, 60) || near(pixel, 255, 0, 0, 60)) ++coloured;
        }
    EXPECT_EQ(coloured, 0) << "blue or red pixels on the opening's picture";
}

} // namespace
