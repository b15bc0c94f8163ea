/*
 * Checks Picture and Graphics drawing onto Qt images: construction limits and formats, the exact
 * pixels covered by lines and polygons, pens, colours and clearing, runs of calls that must equal
 * the same calls with a read after each, and opening pictures from a resources folder. The support
 * helpers give the QImage behind a picture (imageOf), the set of pixels that are not white
 * (paintedPixels), an inclusive block of pixels between two corners (pixelsFrom), and a digest of
 * an image's pixels. Several suites compare against Qt's own QPainter strokes or against pinned
 * digests, so any change in rasterising shows up here.
 */
#include "framework/conversions.h"
#include "framework/picture.h"
#include "support/drawing_helpers.h"
#include "support/framework_access.h"
#include "support/pixel_digest.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace fw;
using namespace std::literals;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Construction

struct DepthCase {
    // The depth asked for and the QImage format the picture must then hold; depth 0 is expected to
    // give 32-bit RGB.
    std::int64_t depth;
    QImage::Format format;
};

void PrintTo(const DepthCase& c, std::ostream* out) {
    *out << "depth " << c.depth;
}

class PictureDepth : public testing::TestWithParam<DepthCase> {};

TEST_P(PictureDepth, NewPictureIsWhiteWithItsSizeAndFormat) {
    auto picture = newPicture(7, 5, GetParam().depth);
    EXPECT_EQ(picture->Width(), 7);
    EXPECT_EQ(picture->Height(), 5);
    EXPECT_EQ(imageOf(*picture).format(), GetParam().format);
    EXPECT_TRUE(paintedPixels(*picture).empty());
}

INSTANTIATE_TEST_SUITE_P(Depths, PictureDepth,
                         testing::Values(DepthCase{16, QImage::Format_RGB16},
                                         DepthCase{32, QImage::Format_RGB32},
                                         DepthCase{0, QImage::Format_RGB32}));

// Shapes Constructor must refuse: a side of 0, a negative side, a side of 32768 or more, int64
// extremes, and depths such as 8, 24 and -16.
struct BadShape {
    std::int64_t width, height, depth;
};

void PrintTo(const BadShape& c, std::ostream* out) {
    *out << c.width << " x " << c.height << " x " << c.depth;
}

class PictureShape : public testing::TestWithParam<BadShape> {};

TEST_P(PictureShape, OutOfRangeIsRefused) {
    auto picture = make<Picture>();
    auto [width, height, depth] = GetParam();
    EXPECT_THROW(picture->Constructor(width, height, depth), UnsupportedOperationException);
    EXPECT_THROW(picture->Graphics(), NilObjectException); // still unconstructed
}

INSTANTIATE_TEST_SUITE_P(Bounds, PictureShape,
                         testing::Values(BadShape{0, 10, 32}, BadShape{10, 0, 32}, BadShape{32768, 1, 32},
                                         BadShape{1, 32768, 16}, BadShape{-1, 10, 32}, BadShape{10, -1, 32},
                                         BadShape{INT64_MIN, INT64_MAX, 32}, BadShape{10, 10, 8},
                                         BadShape{10, 10, 24}, BadShape{10, 10, -16}));

// 32767 is accepted, while 32768 appears in the refused table, so this pins the exact upper bound.
TEST(Picture, LargestSideIsAccepted) {
    auto picture = newPicture(32767, 1, 16);
    EXPECT_EQ(picture->Width(), 32767);
}

// A Graphics bound to an unconstructed picture, or to no picture at all, must raise
// NilObjectException on drawing calls and on setters alike, not only when it is fetched through
// Graphics().
TEST(Picture, UnconstructedPictureRaisesNilObject) {
    auto picture = make<Picture>();
    EXPECT_THROW(picture->Graphics(), NilObjectException);
    Graphics direct(picture);
    EXPECT_THROW(direct.DrawLine(0, 0, 1, 1), NilObjectException);
    EXPECT_THROW(direct.ForeColor(RGB(1, 2, 3)), NilObjectException);
    Graphics unattached;
    EXPECT_THROW(unattached.ClearRect(0, 0, 1, 1), NilObjectException);
}

// Lines and polygons with the 1 x 1 pen

struct LineCase {
    // covered is the exact set of non-white pixels after the line is drawn; any extra pixel fails
    // the case.
    double x1, y1, x2, y2;
    std::set<Pixel> covered;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")";
}

class OnePixelLine : public testing::TestWithParam<LineCase> {};

TEST_P(OnePixelLine, CoversThePixelsBetweenAndIncludingItsEnds) {
    auto picture = newPicture(12, 10);
    auto [x1, y1, x2, y2, covered] = GetParam();
    picture->Graphics()->DrawLine(x1, y1, x2, y2);
    EXPECT_EQ(paintedPixels(*picture), covered);
}

// The ends are inclusive, so (2,1) to (8,1) covers 7 pixels whichever end comes first, and a
// zero-length line paints its one pixel. Ends at ±9e18, ±1e308 or infinity must still cover the
// whole row or column.
INSTANTIATE_TEST_SUITE_P(Lines, OnePixelLine,
                         testing::Values(LineCase{2, 1, 8, 1, pixelsFrom(2, 1, 8, 1)},
                                         LineCase{8, 1, 2, 1, pixelsFrom(2, 1, 8, 1)},
                                         LineCase{3, 2, 3, 9, pixelsFrom(3, 2, 3, 9)},
                                         LineCase{4, 4, 4, 4, {{4, 4}}},
                                         LineCase{1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
                                         // Partly outside: only the part within the picture.
                                         LineCase{-5, 3, 4, 3, pixelsFrom(0, 3, 4, 3)},
                                         LineCase{6, 5, 40, 5, pixelsFrom(6, 5, 11, 5)},
                                         // Wholly outside.
                                         LineCase{-5, -1, 20, -1, {}}, LineCase{12, 0, 12, 9, {}},
                                         // Far beyond any integer range: clipped, not wrapped around.
                                         LineCase{-9e18, 5, 9e18, 5, pixelsFrom(0, 5, 11, 5)},
                                         LineCase{-1e308, 5, 1e308, 5, pixelsFrom(0, 5, 11, 5)},
                                         LineCase{-inf, 5, inf, 5, pixelsFrom(0, 5, 11, 5)},
                                         LineCase{7, -inf, 7, inf, pixelsFrom(7, 0, 7, 9)},
                                         LineCase{-1e300, -9, 1e300, -9, {}},
                                         LineCase{1e300, 3, -3, 3, pixelsFrom(0, 3, 11, 3)},
                                         // A NaN coordinate leaves the line out.
                                         LineCase{nan, 5, 9, 5, {}}, LineCase{0, 5, 9, nan, {}}));

// Lines drawn as Qt itself strokes them with the same square pen: the framework may take another road
// to the same pixels (axis-parallel lines), never to other ones. The ends stay within 3 pixels of the
// picture, where the framework's own clipping leaves them alone.
struct StrokeCase {
    int x1, y1, x2, y2;
};

void PrintTo(const StrokeCase& c, std::ostream* out) {
    *out << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")";
}

class LikeQtsStroke : public testing::TestWithParam<StrokeCase> {};

TEST_P(LikeQtsStroke, WithEveryPenSize) {
    const auto [x1, y1, x2, y2] = GetParam();
    // The pens include odd and even widths and one of 64, wider than the whole 30 x 20 picture.
    for (int pen : {1, 2, 3, 4, 5, 6, 10, 64}) {
        SCOPED_TRACE(testing::Message() << "pen " << pen);
        auto picture = newPicture(30, 20, 16);
        picture->Graphics()->ForeColor(RGB(120, 120, 120));
        picture->Graphics()->PenWidth(pen);
        picture->Graphics()->DrawLine(x1, y1, x2, y2);

        // The reference is drawn with QPainter on a white RGB16 image of the same size, using a
        // square-capped, mitre-joined pen of the same width and colour. The two images must be
        // equal pixel for pixel.
        QImage expected(30, 20, QImage::Format_RGB16);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.setPen(QPen(QColor(120, 120, 120), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawLine(x1, y1, x2, y2);
        painter.end();
        EXPECT_EQ(imageOf(*picture), expected);
    }
}

// Each axis-parallel line is listed in both directions, so the framework's own route for such
// lines must not depend on which end comes first.
INSTANTIATE_TEST_SUITE_P(Lines, LikeQtsStroke,
                         testing::Values(StrokeCase{3, 5, 20, 5}, StrokeCase{20, 5, 3, 5},
                                         StrokeCase{7, 2, 7, 17}, StrokeCase{7, 17, 7, 2},
                                         StrokeCase{4, 9, 5, 9},
                                         // Across and beyond the edges.
                                         StrokeCase{-3, 0, 32, 0}, StrokeCase{29, -3, 29, 22},
                                         StrokeCase{0, 19, 0, 22}, StrokeCase{-3, -3, -3, 12},
                                         StrokeCase{31, 4, 32, 4},
                                         // Not axis-parallel.
                                         StrokeCase{2, 3, 25, 14}, StrokeCase{2, 18, 9, 1}));

TEST(Graphics, SteepEdgeFromFarAwayKeepsItsPlace) {
    // The line x = 2 + y / 5, its ends some 10^18 pixels out, where a double would be off by hundreds.
    constexpr std::int64_t far = std::int64_t{1} << 60;
    auto picture = newPicture(10, 10);
    // Two vertices make one edge from (2 - 2^60, -5·2^60) to (2 + 2^60, 5·2^60). That edge is the
    // line through (2, 0) with slope 5 in y, so every painted pixel must lie within 1.5 of x = 2 +
    // y/5, and all 10 rows must be reached.
    picture->Graphics()->DrawPolygon(vertexList({2 - far, -5 * far, 2 + far, 5 * far}));
    std::set<int> rows;
    for (auto [x, y] : paintedPixels(*picture)) {
        EXPECT_NEAR(x, 2 + y / 5.0, 1.5) << x << "," << y; // rounding the cut ends, then Qt's own
        rows.insert(y);
    }
    EXPECT_EQ(rows.size(), 10u);
}

TEST(Graphics, FillPolygonCoversTheInsideOnly) {
    auto picture = newPicture(12, 12);
    picture->Graphics()->ForeColor(RGB(255, 0, 0));
    // A right triangle with its legs on x = 1 and y = 1 and its hypotenuse from (10,1) to (1,10).
    // (4,4), where x + y = 8, lies inside, while (8,8) and (10,10) lie beyond the hypotenuse,
    // where x + y > 11.
    picture->Graphics()->FillPolygon(vertexList({1, 1, 10, 1, 1, 10}));
    const QImage& image = imageOf(*picture);
    for (auto [x, y] : {Pixel{2, 2}, Pixel{1, 5}, Pixel{5, 1}, Pixel{4, 4}})
        EXPECT_EQ(image.pixelColor(x, y), QColor(255, 0, 0)) << x << "," << y;
    for (auto [x, y] : {Pixel{0, 0}, Pixel{8, 8}, Pixel{10, 10}, Pixel{11, 2}, Pixel{2, 11}})
        EXPECT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

TEST(Graphics, FillPolygonWithFarVerticesIsClipped) {
    auto picture = newPicture(20, 20);
    // The first triangle, with corners at the int64 extremes, encloses the whole 20 x 20 picture,
    // so all 400 pixels are painted. The second lies where x + y is at least INT64_MAX, wholly
    // beyond the bottom right, and must paint nothing.
    picture->Graphics()->FillPolygon(vertexList({INT64_MIN, INT64_MIN, INT64_MAX, INT64_MIN, 0, INT64_MAX}));
    EXPECT_EQ(paintedPixels(*picture).size(), 400u);
    picture->Graphics()->ClearRect(0, 0, 20, 20);
    picture->Graphics()->FillPolygon(vertexList({INT64_MAX, INT64_MAX, INT64_MAX, 0, 0, INT64_MAX}));
    EXPECT_TRUE(paintedPixels(*picture).empty());
}

TEST(Graphics, DrawPolygonOutlinesTheClosedPolygon) {
    auto picture = newPicture(12, 12);
    // The last vertex (2,8) must join back to the first one, (2,2), so the left side is painted as
    // well as the three listed edges.
    picture->Graphics()->DrawPolygon(vertexList({2, 2, 8, 2, 8, 8, 2, 8}));
    std::set<Pixel> outline;
    for (auto side :
         {pixelsFrom(2, 2, 8, 2), pixelsFrom(8, 2, 8, 8), pixelsFrom(2, 8, 8, 8), pixelsFrom(2, 2, 2, 8)})
        outline.insert(side.begin(), side.end());
    EXPECT_EQ(paintedPixels(*picture), outline);
}

struct VertexCase {
    std::vector<std::int64_t> elements;
    std::set<Pixel> covered;
};

void PrintTo(const VertexCase& c, std::ostream* out) {
    *out << "[";
    for (std::size_t i = 0; i < c.elements.size(); ++i)
        *out << (i ? ", " : "") << c.elements[i];
    *out << "]";
}

class PolygonVertices : public testing::TestWithParam<VertexCase> {};

TEST_P(PolygonVertices, UsesElementsOneOnAsPairs) {
    auto picture = newPicture(12, 12);
    picture->Graphics()->DrawPolygon(vertexList(GetParam().elements));
    EXPECT_EQ(paintedPixels(*picture), GetParam().covered);
}

// Elements from index 1 on are read as x, y pairs, and an odd last element is ignored. No pair
// paints nothing, one pair paints a single point, and two pairs paint their one edge.
INSTANTIATE_TEST_SUITE_P(Counts, PolygonVertices,
                         testing::Values(VertexCase{{}, {}}, VertexCase{{5}, {}},
                                         VertexCase{{3, 4}, {{3, 4}}}, VertexCase{{3, 4, 9}, {{3, 4}}},
                                         VertexCase{{1, 6, 5, 6, 7}, pixelsFrom(1, 6, 5, 6)},
                                         // Vertices far outside: only the visible parts of the edges.
                                         VertexCase{{INT64_MIN, 3, INT64_MAX, 3}, pixelsFrom(0, 3, 11, 3)}));

TEST(Graphics, ElementZeroIsNoCoordinate) {
    auto picture = newPicture(12, 12);
    auto list = vertexList({3, 4});
    // Element 0 is overwritten with 9 and must not be read as a coordinate, so only the point
    // (3,4) is painted.
    list(0) = 9;
    picture->Graphics()->DrawPolygon(list);
    EXPECT_EQ(paintedPixels(*picture), (std::set<Pixel>{{3, 4}}));
}

// Pens, colours and settings

TEST(Graphics, PenOfWidthByHeightDrawsWithTheLargerSide) {
    auto picture = newPicture(20, 20);
    auto g = picture->Graphics();
    g->PenWidth(1);
    g->PenHeight(3);
    g->DrawLine(5, 10, 15, 10);
    // Column 10 lies in the middle of the line, so its count of painted rows is the stroke's
    // thickness: 3, the larger of width 1 and height 3. The getters still report each setting
    // separately.
    std::set<int> rows;
    for (auto [x, y] : paintedPixels(*picture))
        if (x == 10) rows.insert(y);
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(picture->Graphics()->PenWidth(), 1);
    EXPECT_EQ(picture->Graphics()->PenHeight(), 3);
}

TEST(Graphics, SettingsPersistAcrossFetches) {
    auto picture = newPicture(10, 10);
    auto first = picture->Graphics();
    // Defaults are a 1 x 1 pen, black, and text size 0.
    EXPECT_EQ(first->PenWidth(), 1);
    EXPECT_EQ(first->PenHeight(), 1);
    EXPECT_EQ(first->ForeColor(), RGB(0, 0, 0));
    EXPECT_EQ(first->TextSize(), 0);

    first->PenWidth(2);
    first->PenHeight(3);
    first->ForeColor(RGB(0, 0, 255));
    first->TextSize(16);
    auto second = picture->Graphics();
    // Each Graphics() call returns a new object, yet it must report what the earlier one set, so
    // the settings are kept with the picture.
    EXPECT_NE(first.ptr(), second.ptr());
    EXPECT_EQ(second->PenWidth(), 2);
    EXPECT_EQ(second->PenHeight(), 3);
    EXPECT_EQ(second->ForeColor(), RGB(0, 0, 255));
    EXPECT_EQ(second->TextSize(), 16);

    second->PenWidth(1);
    second->PenHeight(1);
    // A zero-length line with the 1 x 1 pen paints only (0,0), in the blue set through the first
    // Graphics object.
    picture->Graphics()->DrawLine(0, 0, 0, 0);
    EXPECT_EQ(imageOf(*picture).pixelColor(0, 0), QColor(0, 0, 255));
    EXPECT_EQ(paintedPixels(*picture).size(), 1u);
}

TEST(Graphics, SettingsBelongToTheirOwnPicture) {
    auto a = newPicture(4, 4), b = newPicture(4, 4);
    a->Graphics()->ForeColor(RGB(255, 0, 0));
    EXPECT_EQ(b->Graphics()->ForeColor(), RGB(0, 0, 0));
}

TEST(Graphics, SixteenBitPictureQuantisesColours) {
    auto picture = newPicture(4, 4, 16);
    picture->Graphics()->ForeColor(RGB(120, 120, 120, 0));
    picture->Graphics()->DrawLine(0, 1, 3, 1);
    QColor grey = imageOf(*picture).pixelColor(2, 1);
    // RGB16 keeps only 5 or 6 bits per channel, so the grey of 120 comes back only within 4.
    EXPECT_NEAR(grey.red(), 120, 4);
    EXPECT_NEAR(grey.green(), 120, 4);
    EXPECT_NEAR(grey.blue(), 120, 4);
}

struct AlphaCase {
    std::int64_t alpha;
    int grey; // of a black line over white
};

void PrintTo(const AlphaCase& c, std::ostream* out) {
    *out << "alpha " << c.alpha;
}

class ForeColorAlpha : public testing::TestWithParam<AlphaCase> {};

TEST_P(ForeColorAlpha, CountsTransparency) {
    auto picture = newPicture(4, 4);
    picture->Graphics()->ForeColor(RGB(0, 0, 0, GetParam().alpha));
    picture->Graphics()->DrawLine(0, 1, 3, 1);
    picture->Graphics()->FillPolygon(vertexList({0, 2, 4, 2, 4, 4, 0, 4}));
    for (auto [x, y] : {Pixel{2, 1}, Pixel{2, 3}}) {
        QColor colour = imageOf(*picture).pixelColor(x, y);
        EXPECT_NEAR(colour.red(), GetParam().grey, 1) << x << "," << y;
        EXPECT_EQ(colour.red(), colour.blue());
    }
}

// Alpha counts as transparency: 0 draws solid black, 255 leaves the white untouched, and 128 gives
// a mid grey, for lines and fills alike.
INSTANTIATE_TEST_SUITE_P(Alphas, ForeColorAlpha,
                         testing::Values(AlphaCase{0, 0}, AlphaCase{128, 128}, AlphaCase{255, 255}));

TEST(Graphics, OutlandishSettingsStillDraw) {
    // Zero, negative, NaN, infinite and huge pen and text sizes must neither throw nor stop
    // drawing. (5,5) lies on both the row-5 line and the polygon's diagonal edge.
    for (double pen : {0.0, -3.0, nan, inf, 1e300}) {
        auto picture = newPicture(10, 10);
        auto g = picture->Graphics();
        g->PenWidth(pen);
        g->PenHeight(pen);
        g->TextSize(static_cast<float>(pen));
        g->DrawLine(-1e300, 5, 1e300, 5);
        g->DrawPolygon(vertexList({1, 1, 8, 8, 1, 8}));
        g->DrawString("x", 2, 8);
        EXPECT_TRUE(paintedPixels(*picture).count({5, 5})) << "pen " << pen;
    }
}

TEST(Graphics, ClearRectReturnsTheAreaToWhite) {
    auto picture = newPicture(10, 10);
    // The square from -1 to 11 covers all 100 pixels. Clearing the 4 x 2 block at (2,3), that is x
    // 2..5 and y 3..4, must leave 92.
    picture->Graphics()->FillPolygon(vertexList({-1, -1, 11, -1, 11, 11, -1, 11}));
    ASSERT_EQ(paintedPixels(*picture).size(), 100u);
    picture->Graphics()->ClearRect(2, 3, 4, 2);
    auto painted = paintedPixels(*picture);
    EXPECT_EQ(painted.size(), 92u);
    for (auto pixel : pixelsFrom(2, 3, 5, 4))
        EXPECT_FALSE(painted.count(pixel));

    // These rectangles have a NaN, a negative width or an origin far past the picture, and each
    // must clear nothing. The next one, starting at -1e308 with infinite size, must clear
    // everything.
    std::vector<std::tuple<double, double, double, double>> nowhere = {
        {-inf, nan, inf, 5}, {nan, 0, 1, 1}, {5, 5, -3, 2}, {1e308, 0, 1e308, 5}};
    for (auto [x, y, w, h] : nowhere)
        picture->Graphics()->ClearRect(x, y, w, h);
    EXPECT_EQ(paintedPixels(*picture).size(), 92u);
    picture->Graphics()->ClearRect(-1e308, -1e308, inf, inf);
    EXPECT_TRUE(paintedPixels(*picture).empty());

    // Pixels changed directly are cleared too.
    auto fresh = newPicture(3, 3, 16);
    // The image is blackened directly, not through Graphics, so ClearRect must whiten the image's
    // own pixels.
    imageOf(*fresh).fill(Qt::black);
    fresh->Graphics()->ClearRect(0, 0, 3, 3);
    EXPECT_TRUE(paintedPixels(*fresh).empty());
}

// A run of calls on one picture

// Settings change between the calls of a run, the pixels are read halfway and drawing goes on: the
// pixels of both moments, recorded once, stay exactly so.
TEST(Graphics, MixedRunDrawsThePinnedPixels) {
    auto picture = newPicture(40, 30, 16);
    auto g = picture->Graphics();
    g->ForeColor(RGB(255, 0, 0));
    g->PenWidth(3);
    g->DrawLine(2, 2, 30, 20);
    g->FillPolygon(vertexList({20, 2, 38, 2, 38, 12}));
    g->ForeColor(RGB(0, 0, 255));
    g->PenWidth(1);
    g->DrawPolygon(vertexList({1, 28, 15, 15, 30, 28}));
    g->DrawLine(0, 5, 39, 5);
    const QImage halfway = imageOf(std::as_const(*picture));
    g->TextSize(12);
    g->DrawString("Hx", 5, 25);
    g->PenWidth(2);
    g->DrawLine(0, 10, 39, 10);
    g->DrawLine(33, 0, 33, 29);
    g->ClearRect(20, 0, 5, 30);
    g->ForeColor(RGB(0, 160, 0, 100));
    g->FillPolygon(vertexList({0, 0, 12, 0, 0, 12}));
    g->PenWidth(5);
    g->DrawLine(5, 29, 35, 14);
    g->DrawLine(8, 8, 8, 8);
    // The digests pin the exact pixels after the first drawing calls and at the end. Any change in
    // pens, translucency, text or clearing alters one of them.
    EXPECT_EQ(pixelDigest(halfway), "0f8a1671001249de");
    EXPECT_EQ(pixelDigest(imageOf(*picture)), "14a35d57a7e8dc70");
}

TEST(Graphics, PixelsReadHalfwayStayAsTheyWere) {
    auto picture = newPicture(10, 10, 16);
    picture->Graphics()->DrawLine(0, 0, 9, 0);
    // Reading through a const picture must leave no QPainter active on the image. A copy taken
    // then must keep its pixels when drawing resumes on the picture.
    const QImage& pixels = imageOf(std::as_const(*picture));
    EXPECT_FALSE(pixels.paintingActive()) << "read while a painter is still on it";
    const QImage halfway = pixels;
    picture->Graphics()->DrawLine(0, 5, 9, 5);
    EXPECT_EQ(paintedPixels(halfway), pixelsFrom(0, 0, 9, 0));
    auto both = pixelsFrom(0, 0, 9, 0);
    both.merge(pixelsFrom(0, 5, 9, 5));
    EXPECT_EQ(paintedPixels(*picture), both);
}

TEST(Graphics, FillAfterAWideLineHasNoOutline) {
    auto alone = newPicture(20, 20);
    alone->Graphics()->FillPolygon(vertexList({10, 10, 18, 10, 10, 18}));
    auto after = newPicture(20, 20);
    after->Graphics()->PenWidth(5);
    after->Graphics()->DrawLine(2, 2, 2, 2);
    after->Graphics()->ClearRect(0, 0, 20, 20);
    // Earlier drawing with a 5-pixel pen must not give the later fill an outline; the fill must
    // match one made on a fresh picture.
    after->Graphics()->FillPolygon(vertexList({10, 10, 18, 10, 10, 18}));
    EXPECT_EQ(paintedPixels(*after), paintedPixels(*alone));
}

// A run of calls drawn with no read in between gives the pixels of the same calls each followed by
// a read, which ends the picture's painter and whatever it kept: the painter's pen, brush and
// composition must follow every change, however the calls alternate.
using Step = std::function<void(Picture&)>;

struct RunCase {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

// Each Step captures its arguments by value, so the same Step can be applied to both pictures of a
// run.
Step colour(std::int64_t r, std::int64_t g, std::int64_t b, std::int64_t alpha = 0) {
    return [=](Picture& p) { p.Graphics()->ForeColor(RGB(r, g, b, alpha)); };
}
Step pen(double size) {
    return [=](Picture& p) { p.Graphics()->PenWidth(size); };
}
Step line(double x1, double y1, double x2, double y2) {
    return [=](Picture& p) { p.Graphics()->DrawLine(x1, y1, x2, y2); };
}
Step fill(std::vector<std::int64_t> corners) {
    return [=](Picture& p) { p.Graphics()->FillPolygon(vertexList(corners)); };
}
const Step triangle = fill({2, 2, 20, 2, 2, 20});
const Step otherTriangle = fill({28, 28, 10, 28, 28, 10});
const Step diagonal = line(1, 25, 25, 1);
const Step otherDiagonal = line(5, 29, 29, 5);

class UnreadRun : public testing::TestWithParam<RunCase> {};

// For each depth, two fresh pictures get the same steps, but only stepwise is read after each one.
// The digests must be equal, and run must have painted something, so an empty result cannot pass.
TEST_P(UnreadRun, DrawsWhatTheSameCallsDrawWithAReadAfterEach) {
    for (std::int64_t depth : {16, 32}) {
        SCOPED_TRACE(testing::Message() << "depth " << depth);
        auto run = newPicture(30, 30, depth), stepwise = newPicture(30, 30, depth);
        for (const Step& step : GetParam().steps) {
            step(*run);
            step(*stepwise);
            (void)imageOf(std::as_const(*stepwise));
        }
        EXPECT_EQ(pixelDigest(imageOf(*run)), pixelDigest(imageOf(*stepwise)));
        EXPECT_FALSE(paintedPixels(*run).empty());
    }
}

// Each case alternates settings with drawing of another kind, so a painter kept across calls would
// show any stale pen, brush or composition. The last case builds the picture anew at 24 x 30
// partway through, and the steps after that must draw on the new image just as stepwise does.
INSTANTIATE_TEST_SUITE_P(
    Runs, UnreadRun,
    testing::Values(
        RunCase{"FillsInTwoColours", {colour(255, 0, 0), triangle, colour(0, 0, 255), otherTriangle}},
        RunCase{"FillsInOneColourWithTwoAlphas",
                {colour(0, 0, 255), triangle, colour(0, 0, 255, 150), otherTriangle}},
        RunCase{"LinesInTwoColours", {colour(255, 0, 0), diagonal, colour(0, 0, 255), otherDiagonal}},
        RunCase{"LinesOfTwoSizes", {pen(1), diagonal, pen(4), otherDiagonal, pen(1), line(0, 10, 10, 0)}},
        RunCase{"PointsInTwoColours",
                {colour(255, 0, 0), line(3, 3, 3, 3), colour(0, 0, 255), line(6, 6, 6, 6)}},
        RunCase{"LineFillLineAlike", {diagonal, triangle, otherDiagonal}},
        RunCase{"FillLineFillInAnotherColour",
                {colour(255, 0, 0), triangle, diagonal, colour(0, 160, 0), otherTriangle}},
        RunCase{"AxisLineThenSlantedLineInAnotherColour",
                {pen(2), colour(255, 0, 0), line(0, 15, 29, 15), colour(0, 0, 255), diagonal}},
        RunCase{"TextThenLineInAnotherColour",
                {colour(255, 0, 0), [](Picture& p) { p.Graphics()->DrawString("Hx", 2, 14); },
                 colour(0, 0, 255), diagonal}},
        RunCase{"ClearThenTranslucentFill",
                {triangle, [](Picture& p) { p.Graphics()->ClearRect(5, 5, 10, 10); }, colour(0, 160, 0, 100),
                 otherTriangle, fill({0, 0, 15, 0, 0, 15})}},
        RunCase{"PictureMadeAnewMidRun",
                {colour(255, 0, 0), diagonal, triangle, [](Picture& p) { p.Constructor(24, 30, 16); },
                 otherDiagonal, otherTriangle}}),
    [](const auto& info) { return std::string(info.param.name); });

// Pictures from the resources folder

class OpenFromApp : public testing::Test {
protected:
    // Each test gets an empty resources folder inside a fresh temporary folder and points Picture
    // at it. TearDown sets the folder back to empty so no later test looks in a removed folder.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkdir("resources");
        resources = folder.path() + "/resources";
        Picture::setResourcesFolder(resources.toStdString());
    }
    void TearDown() override { Picture::setResourcesFolder(""); }

    // Writes a solid (200, 40, 40) JPEG of the given size. JPEG is lossy, so readers compare its
    // colours only within a tolerance.
    void writeJpeg(const QString& path, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(200, 40, 40));
        ASSERT_TRUE(image.save(path, "JPG"));
    }
    void writeFile(const QString& path, QByteArray bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
    QString resources;
};

TEST_F(OpenFromApp, OpensAJpegAsA32BitPictureOfItsSize) {
    writeJpeg(resources + "/logo.jpg", {31, 17});
    // The picture is opened by bare file name, relative to the resources folder.
    auto picture = Picture::_OpenFromApp("logo.jpg");
    ASSERT_FALSE(picture.isNil());
    EXPECT_EQ(picture->Width(), 31);
    EXPECT_EQ(picture->Height(), 17);
    EXPECT_EQ(imageOf(*picture).depth(), 32);
    QColor colour = imageOf(*picture).pixelColor(15, 8);
    EXPECT_NEAR(colour.red(), 200, 8);
    EXPECT_NEAR(colour.green(), 40, 8);
    // It can be drawn on like any other picture.
    picture->Graphics()->DrawLine(0, 0, 0, 0);
    // Drawing on the opened picture uses the default black 1 x 1 pen.
    EXPECT_EQ(imageOf(*picture).pixelColor(0, 0), QColor(0, 0, 0));
}

TEST_F(OpenFromApp, GivesNilForWhatItCannotOpen) {
    writeJpeg(folder.path() + "/outside.jpg", {4, 4});
    writeJpeg(resources + "/inside.jpg", {4, 4});
    writeFile(resources + "/garbage.jpg", "this is no picture at all");
    writeFile(resources + "/empty.jpg", "");
    writeFile(resources + "/cut.jpg", QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10));
    QDir(resources).mkdir("folder.jpg");
    writeJpeg(resources + "/logo..jpg", {4, 4});
    // Every name here must give nil: a missing, undecodable, empty or cut file, a folder named
    // like a picture, the empty name, and any name with a path part or an embedded NUL, even one
    // that would reach a real picture. The sv literal keeps the NUL and the x in the view. A
    // double dot inside a plain name, as in logo..jpg, must still open.
    std::vector<std::string_view> names = {
        "missing.jpg",    "garbage.jpg",  "empty.jpg",       "cut.jpg", "folder.jpg", "",
        "../outside.jpg", "./inside.jpg", "sub\\inside.jpg", "..",      ".",          "inside.jpg\0x"sv};
    for (std::string_view name : names)
        EXPECT_TRUE(Picture::_OpenFromApp(name).isNil()) << name;
    for (std::string_view name : {"inside.jpg", "logo..jpg"})
        EXPECT_FALSE(Picture::_OpenFromApp(name).isNil()) << name;
}

// Where the pictures are, from the executable's real place whatever it was started as. One tree:
// a build folder, an installed prefix, and a folder of links with a "resources" folder of its own
// that a link must not lead to.
struct ResourcesCase {
    const char* what;
    const char* executable;
    const char* installedName;
    const char* expected;
};

class ResourcesFolderFor : public testing::TestWithParam<ResourcesCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The root is canonical, so expected paths built from it compare equal as plain strings.
        root = QDir(folder.path()).canonicalPath();
        QDir dir(root);
        for (const char* path :
             {"build/resources", "prefix/bin", "prefix/share/tessavorlink/resources", "elsewhere/resources"})
            ASSERT_TRUE(dir.mkpath(path));
        for (const char* path : {"build/prog", "prefix/bin/prog"}) {
            QFile file(root + '/' + path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // tv is an absolute link to the installed prog, chain is a relative link to tv, and b is a
        // relative link to the build prog. Each must be followed to its final target, never to
        // elsewhere/resources.
        ASSERT_TRUE(QFile::link(root + "/prefix/bin/prog", root + "/elsewhere/tv"));
        ASSERT_TRUE(QFile::link("tv", root + "/elsewhere/chain"));
        ASSERT_TRUE(QFile::link("../build/prog", root + "/elsewhere/b"));
    }
    // The installed name is cleared so it does not carry over into later tests.
    void TearDown() override { Picture::setInstalledName(""); }

    QTemporaryDir folder;
    QString root;
};

TEST_P(ResourcesFolderFor, FollowsTheExecutablesRealPlace) {
    Picture::setInstalledName(GetParam().installedName);
    const std::string executable = (root + '/' + GetParam().executable).toStdString();
    EXPECT_EQ(Picture::resourcesFolderFor(executable), (root + '/' + GetParam().expected).toStdString());
}

// A build executable finds resources beside it. An installed one finds them under
// prefix/share/<installed name>/resources, reached from bin's parent. With an empty installed
// name, the name of the link's final target, prog, is used rather than the link's own name tv.
const ResourcesCase kResourcesCases[] = {
    {"BuildFolder", "build/prog", "tessavorlink", "build/resources"},
    {"BuildFolderThroughARelativeLink", "elsewhere/b", "tessavorlink", "build/resources"},
    {"Installed", "prefix/bin/prog", "tessavorlink", "prefix/share/tessavorlink/resources"},
    {"InstalledThroughALinkOfAnotherName", "elsewhere/tv", "tessavorlink",
     "prefix/share/tessavorlink/resources"},
    {"InstalledThroughAChainOfLinks", "elsewhere/chain", "tessavorlink",
     "prefix/share/tessavorlink/resources"},
    {"NoNameGivenTakesTheRealFilesName", "elsewhere/tv", "", "prefix/share/prog/resources"},
};
INSTANTIATE_TEST_SUITE_P(Executables, ResourcesFolderFor, testing::ValuesIn(kResourcesCases),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
