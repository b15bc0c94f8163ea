/*
 * Tests ProcModule's plotting. achsen draws axes on the shared picture qbild, bildloeschen
 * replaces qbild with a cleared 300 x 300 picture with axes, punktezeichnen and bpunktezeichnen
 * draw the figures from punkte and bpunkte, and transformieren runs a whole refresh. Tests set the
 * shared module state (ox, oy, einheit, punktanz, the point tables) directly, and DrawingRecorder
 * captures drawing calls as strings, so order and arguments are compared exactly. The pixel
 * mapping cases pin truncation toward zero and saturation at the 64-bit range. Pinned digests
 * compare every pixel of the picture after a refresh.
 */
#include "framework/conversions.h"
#include "framework/graphics.h"
#include "support/drawing_recorder.h"
#include "support/framework_access.h"
#include "support/pixel_digest.h"
#include "support/workspace_fixture.h"
#include "workspace/proc_module.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using ProcModuleTest = WorkspaceFixture;

// Origin at pixel 150,150 and 40 pixels per unit; all expected coordinates below assume these
// values.
void setGeometry() {
    ProcModule::ox = 150;
    ProcModule::oy = 150;
    ProcModule::einheit = 40;
}

// Puts a 300 x 300 picture into qbild, as bildloeschen would make it.
fw::Ref<fw::Picture> plotPicture() {
    auto picture = fw::make<fw::Picture>();
    picture->Constructor(300, 300, 16);
    ProcModule::qbild = picture;
    return picture;
}

// Column 1 of row i holds x and column 2 holds y.
void setPoint(std::int64_t i, double x, double y) {
    (*ProcModule::punkte)(i, 1) = x;
    (*ProcModule::punkte)(i, 2) = y;
}

// Worked from setGeometry: the x ticks are at 150 ± 40k for k from 0 to 3, from 30 to 270. The
// horizontal axis and the y ticks sit at pixelRow(0) = 149 and 149 ± 40k, not at oy.
const std::vector<std::string> kAxisCalls = {
    "PenWidth(2)",
    "PenHeight(2)",
    "TextSize(16)",
    "ForeColor(RGB(120, 120, 120, 0))",
    "DrawLine(0, 149, 300, 149)",
    "DrawLine(150, 0, 150, 300)",
    "DrawLine(30, 149, 30, 159)",
    "DrawLine(70, 149, 70, 159)",
    "DrawLine(110, 149, 110, 159)",
    "DrawLine(150, 149, 150, 159)",
    "DrawLine(190, 149, 190, 159)",
    "DrawLine(230, 149, 230, 159)",
    "DrawLine(270, 149, 270, 159)",
    "DrawLine(150, 29, 140, 29)",
    "DrawLine(150, 69, 140, 69)",
    "DrawLine(150, 109, 140, 109)",
    "DrawLine(150, 149, 140, 149)",
    "DrawLine(150, 189, 140, 189)",
    "DrawLine(150, 229, 140, 229)",
    "DrawLine(150, 269, 140, 269)",
    "FillPolygon([300, 150, 292, 142, 292, 158])",
    "DrawString(\"x\", 285, 169, 0, False)",
    "FillPolygon([151, 0, 143, 8, 159, 8])",
    "DrawString(\"y\", 160, 15, 0, False)",
    "PenWidth(1)",
    "PenHeight(1)",
};

TEST_F(ProcModuleTest, AchsenMakesItsTwentyDrawingCallsInOrder) {
    setGeometry();
    auto picture = plotPicture();
    DrawingRecorder drawing;
    ProcModule::achsen();
    EXPECT_EQ(drawing.on(*picture), kAxisCalls);

    // A second call over the same picture repeats the same calls.
    ProcModule::achsen();
    // The recorder keeps every call, so the second pass appears appended after the first.
    std::vector<std::string> twice = kAxisCalls;
    twice.insert(twice.end(), kAxisCalls.begin(), kAxisCalls.end());
    EXPECT_EQ(drawing.on(*picture), twice);
}

TEST_F(ProcModuleTest, AchsenWithoutPictureRaisesBeforeDrawing) {
    setGeometry();
    // qbild is nil here, so the call raises before any drawing.
    EXPECT_THROW(ProcModule::achsen(), fw::NilObjectException);
}

TEST_F(ProcModuleTest, AchsenWithoutUnitRaisesInsteadOfDividingByZero) {
    plotPicture(); // geometry still 0, as before the opening
    // einheit is 0, which makes achsen raise rather than divide by it.
    EXPECT_THROW(ProcModule::achsen(), fw::UnsupportedOperationException);
}

TEST_F(ProcModuleTest, BildloeschenMakesANewPictureAndLeavesTheDrawingState) {
    setGeometry();
    ProcModule::bildloeschen();
    auto first = ProcModule::qbild;
    // Each call makes a new picture, so qbild changes identity.
    ProcModule::bildloeschen();
    ASSERT_TRUE(ProcModule::qbild);
    EXPECT_NE(ProcModule::qbild, first);
    EXPECT_EQ(ProcModule::qbild->Width(), 300);
    EXPECT_EQ(ProcModule::qbild->Height(), 300);
    auto g = ProcModule::qbild->Graphics();
    // achsen resets the pen to 1 at its end but leaves the text size and gray color it set.
    EXPECT_EQ(g->PenWidth(), 1.0);
    EXPECT_EQ(g->PenHeight(), 1.0);
    EXPECT_EQ(g->TextSize(), 16.0f);
    EXPECT_EQ(g->ForeColor(), fw::RGB(120, 120, 120, 0));
}

TEST_F(ProcModuleTest, BildloeschenMakesAClearedPictureWithTheAxes) {
    setGeometry();
    DrawingRecorder drawing;
    ProcModule::bildloeschen();
    // Only one picture is made, and it is the one stored in qbild.
    ASSERT_EQ(drawing.made().size(), 1u);
    const auto& made = drawing.made()[0];
    EXPECT_EQ(made.picture, ProcModule::qbild.ptr());
    EXPECT_EQ(made.width, 300);
    EXPECT_EQ(made.height, 300);
    EXPECT_EQ(made.depth, 16);
    std::vector<std::string> expected = {"ClearRect(0, 0, 300, 300)"};
    expected.insert(expected.end(), kAxisCalls.begin(), kAxisCalls.end());
    EXPECT_EQ(drawing.on(*ProcModule::qbild), expected);
}

// The whole drawing of one refresh, all of it on the one picture the refresh makes: cleared, the axes
// twice, then the source figure in blue and the image figure in red. The matrix doubles, so that the
// image figure comes from points computed in this very refresh.
TEST_F(ProcModuleTest, TransformierenDrawsItsWholeSequenceOnOneNewPicture) {
    // Opening the window fills the default figure and the matrix fields.
    window();
    // Doubling maps the vertex (0.3, 2) to (0.6, 4). That gives column 150 + 24 = 174 and row 149
    // − 160 = −11, above the picture, as in the red polygon.
    setMatrix("2", "0", "0", "2");
    DrawingRecorder drawing;
    ProcModule::transformieren();

    ASSERT_EQ(drawing.made().size(), 1u);
    EXPECT_EQ(drawing.made()[0].picture, ProcModule::qbild.ptr());
    // The first entry records the picture's creation, not a call on it, which is why the count on
    // qbild below is one less.
    std::vector<std::string> expected = {"Picture(300, 300, 16)", "ClearRect(0, 0, 300, 300)"};
    for (int pass = 0; pass < 2; ++pass)
        expected.insert(expected.end(), kAxisCalls.begin(), kAxisCalls.end());
    const std::vector<std::string> figures = {
        "ForeColor(RGB(0, 0, 255, 0))",
        "DrawPolygon([150, 149, 190, 149, 190, 109, 162, 69, 150, 109, "
        "150, 149, 150, 149, 150, 149, 150, 149, 150, 149])",
        "ForeColor(RGB(255, 0, 0, 0))",
        "DrawPolygon([150, 149, 230, 149, 230, 69, 174, -11, 150, 69, "
        "150, 149, 150, 149, 150, 149, 150, 149, 150, 149])",
    };
    expected.insert(expected.end(), figures.begin(), figures.end());
    EXPECT_EQ(drawing.all(), expected);
    EXPECT_EQ(drawing.on(*ProcModule::qbild).size(), expected.size() - 1) << "a call on another picture";
}

TEST_F(ProcModuleTest, DefaultFigureGivesItsTenVertices) {
    setGeometry();
    setPoint(1, 0, 0);
    setPoint(2, 1, 0);
    setPoint(3, 1, 1);
    setPoint(4, 0.3, 2);
    setPoint(5, 0, 1);
    // Worked for point 4 at (0.3, 2): column 150 + trunc(12) = 162 and row 149 − 80 = 69.
    ProcModule::punktanz = 9;
    auto picture = plotPicture();
    DrawingRecorder drawing;
    ProcModule::punktezeichnen();
    const std::vector<std::string> expected = {
        "ForeColor(RGB(0, 0, 255, 0))",
        "DrawPolygon([150, 149, 190, 149, 190, 109, 162, 69, 150, 109, "
        "150, 149, 150, 149, 150, 149, 150, 149, 150, 149])",
    };
    EXPECT_EQ(drawing.on(*picture), expected);
}

TEST_F(ProcModuleTest, ImageFigureIsDrawnInRedFromTheImageTable) {
    setGeometry();
    ProcModule::punktanz = 9;
    (*ProcModule::bpunkte)(1, 1) = 1;
    (*ProcModule::bpunkte)(1, 2) = -1;
    (*ProcModule::bpunkte)(10, 1) = 3; // slot 10 is never drawn
    auto picture = plotPicture();
    DrawingRecorder drawing;
    ProcModule::bpunktezeichnen();
    const std::vector<std::string> expected = {
        "ForeColor(RGB(255, 0, 0, 0))",
        "DrawPolygon([190, 189, 150, 149, 150, 149, 150, 149, 150, 149, "
        "150, 149, 150, 149, 150, 149, 150, 149, 150, 149])",
    };
    EXPECT_EQ(drawing.on(*picture), expected);
}

struct PixelCase {
    double x, y;
    std::int64_t column, row;
};

class PixelMappingTest : public ProcModuleTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(PixelMappingTest, TruncatesTowardZero) {
    setGeometry();
    EXPECT_EQ(ProcModule::pixelColumn(GetParam().x), GetParam().column);
    EXPECT_EQ(ProcModule::pixelRow(GetParam().y), GetParam().row);

    // The same value as a drawn vertex.
    setPoint(1, GetParam().x, GetParam().y);
    ProcModule::punktanz = 1;
    auto picture = plotPicture();
    DrawingRecorder drawing;
    ProcModule::punktezeichnen();
    const auto calls = drawing.on(*picture);
    ASSERT_EQ(calls.size(), 2u);
    const std::string vertex = std::to_string(GetParam().column) + ", " + std::to_string(GetParam().row);
    // rfind at position 0 returning 0 means the call starts with this text: the first two vertices
    // are both the mapped point.
    EXPECT_EQ(calls[1].rfind("DrawPolygon([" + vertex + ", " + vertex, 0), 0u) << calls[1];
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Worked: x −3.8125 gives 150 − 152.5 = −2.5, truncated toward zero to −2. Rows invert, so y =
// 1e300 saturates to kMin while x = 1e300 saturates to kMax, and NaN maps to 0.
INSTANTIATE_TEST_SUITE_P(Cases, PixelMappingTest,
                         ::testing::Values(PixelCase{0, 0, 150, 149}, PixelCase{0.3, 2, 162, 69},
                                           PixelCase{-3.8125, 0, -2, 149}, PixelCase{0, 3.8125, 150, -3},
                                           PixelCase{-0.01, -0.01, 149, 149}, PixelCase{0.01, 0.01, 150, 148},
                                           PixelCase{3.75, 3.75, 300, -1},
                                           // Beyond the 64-bit range and NaN: a defined value.
                                           PixelCase{kNaN, kNaN, 0, 0}, PixelCase{1e300, -1e300, kMax, kMax},
                                           PixelCase{-1e300, 1e300, kMin, kMin},
                                           PixelCase{kInf, kInf, kMax, kMin},
                                           PixelCase{-kInf, -kInf, kMin, kMax}));

TEST(TruncateToPixel, EdgesOfTheRange) {
    // −2^63 is exactly representable and equals kMin. 2^63 is one past kMax and saturates.
    // 9223372036854774784 is the largest double below 2^63 and passes unchanged.
    EXPECT_EQ(ProcModule::truncateToPixel(-9223372036854775808.0), kMin);
    EXPECT_EQ(ProcModule::truncateToPixel(9223372036854775808.0), kMax);
    EXPECT_EQ(ProcModule::truncateToPixel(9223372036854774784.0), 9223372036854774784LL);
    EXPECT_EQ(ProcModule::truncateToPixel(-2.5), -2);
    EXPECT_EQ(ProcModule::truncateToPixel(149.6), 149);
}

TEST_F(ProcModuleTest, PointCountOutsideTheSlotsRaisesBeforeDrawing) {
    setGeometry();
    // A zero, a negative and an 11 count each raise before any drawing call is recorded.
    for (std::int64_t count : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{11}}) {
        SCOPED_TRACE(count);
        ProcModule::punktanz = count;
        auto picture = plotPicture();
        DrawingRecorder drawing;
        EXPECT_THROW(ProcModule::punktezeichnen(), fw::OutOfBoundsException);
        EXPECT_TRUE(drawing.all().empty());
    }
}

TEST_F(ProcModuleTest, MissingPictureRaisesAfterTheVertexList) {
    setGeometry();
    ProcModule::punktanz = 9;
    // No picture exists, so the missing qbild is what raises here.
    EXPECT_THROW(ProcModule::punktezeichnen(), fw::NilObjectException);
}

TEST_F(ProcModuleTest, RefreshBeforeTheOpeningFailsCleanly) {
    // The opening never ran: no geometry, point count 0, no window needed to get this far.
    EXPECT_THROW(ProcModule::transformieren(), fw::UnsupportedOperationException);
    setGeometry();
    // With geometry set, the point count of 0 is the next thing to fail.
    EXPECT_THROW(ProcModule::transformieren(), fw::OutOfBoundsException);
}

// The plot picture's every pixel after a refresh, recorded once: however the drawing is done, it must
// draw exactly this. The opening case is the picture the opening's own refresh leaves. Like the text
// digests of drawing_test, they are recorded anew only when Qt or the system's fonts change.
struct PinnedPicture {
    const char* name;
    std::array<const char*, 4> matrix; // none: the opening's refresh alone
    const char* digest;
};

// Lets gtest print a case by its name.
void PrintTo(const PinnedPicture& c, std::ostream* out) {
    *out << c.name;
}

class PinnedPictureTest : public ProcModuleTest, public ::testing::WithParamInterface<PinnedPicture> {};

TEST_P(PinnedPictureTest, RefreshDrawsExactlyThePinnedPixels) {
    window();
    // An empty matrix leaves m1 null, so the opening's own refresh is the picture compared.
    if (auto [m1, m2, m3, m4] = GetParam().matrix; m1) {
        setMatrix(m1, m2, m3, m4);
        pushTransformieren();
    }
    ASSERT_TRUE(ProcModule::qbild);
    EXPECT_EQ(pixelDigest(imageOf(*ProcModule::qbild)), GetParam().digest);
}

// Extreme feeds overflow, infinity and NaN through the matrix, so the saturating pixel mapping
// shows in the pinned picture as well.
const PinnedPicture kPinnedPictures[] = {
    {"Opening", {}, "6031eae39a70b168"},
    {"Doubling", {"2", "0", "0", "2"}, "ad00a8007a20996c"},
    {"Extreme", {"1e308", "-1e308", "inf", "nan"}, "0dc30605266e46e4"},
};

INSTANTIATE_TEST_SUITE_P(Matrices, PinnedPictureTest, ::testing::ValuesIn(kPinnedPictures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProcModuleTest, ListsStayEmptyWithNoPoints) {
    auto w = window();
    ProcModule::punktanz = 0;
    // The opened window held 9 rows per list, so empty lists here show that wertezeigen clears the
    // lists before refilling them.
    ProcModule::wertezeigen();
    EXPECT_EQ(w->LBquell()->RowCount(), 0);
    EXPECT_EQ(w->LBziel()->RowCount(), 0);
}

} // namespace
