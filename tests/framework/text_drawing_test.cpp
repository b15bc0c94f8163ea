/*
 * Checks how Graphics::DrawString draws on a 60 by 40 Picture: where glyphs stand, that they carry
 * the foreground colour unsmoothed, and that changes to text, size, colour, place, font or picture
 * width each show. It also covers size zero, 16-bit pictures, UTF-8, unusable coordinates and huge
 * text. textPixels and the draw lambda make a fresh picture per call, so no drawing depends on an
 * earlier one. Most tests compare sets of painted pixels, while the pinned cases compare a digest
 * of the whole image.
 */
#include "framework/conversions.h"
#include "framework/picture.h"
#include "support/drawing_helpers.h"
#include "support/framework_access.h"
#include "support/pixel_digest.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace fw;

namespace {

// Infinite and not-a-number coordinates, for the test that places no pixel can hold draw nothing.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Draws text in the picture's default foreground colour and returns its painted pixels. The
// defaults put the baseline at y 30 near the bottom and start at x 4.
std::set<Pixel> textPixels(std::string_view text, float size, std::int64_t depth = 32, double x = 4,
                           double y = 30) {
    auto picture = newPicture(60, 40, depth);
    picture->Graphics()->TextSize(size);
    picture->Graphics()->DrawString(text, x, y);
    return paintedPixels(*picture);
}

TEST(Graphics, DrawStringStandsOnItsBaselineInTheForeColour) {
    auto picture = newPicture(60, 40);
    picture->Graphics()->ForeColor(RGB(0, 128, 0));
    picture->Graphics()->TextSize(16);
    picture->Graphics()->DrawString("x", 4, 30);
    auto painted = paintedPixels(*picture);
    ASSERT_FALSE(painted.empty());
    // top starts at the picture's height and bottom at zero, so the first pixel sets both.
    int top = 40, bottom = 0;
    for (auto [x, y] : painted) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        EXPECT_EQ(imageOf(*picture).pixelColor(x, y), QColor(0, 128, 0)) << "not smoothed";
    }
    // With the baseline at 30, the lowest painted row is 29, since an x has no descender.
    EXPECT_EQ(bottom, 29);
    // The glyph may rise no more than the size above the baseline: 30 - 16 = 14.
    EXPECT_GE(top, 30 - 16);
}

// The same text drawn again, and again with one thing changed: each change shows.
TEST(Graphics, TextDrawnAgainFollowsEveryChange) {
    // A fresh 16-bit picture per call, so equal images show that the result depends only on these
    // arguments.
    auto draw = [](std::string_view text, float size, Color colour, double x, int width = 60) {
        auto picture = newPicture(width, 40, 16);
        picture->Graphics()->ForeColor(colour);
        picture->Graphics()->TextSize(size);
        picture->Graphics()->DrawString(text, x, 30);
        return imageOf(*picture);
    };
    const Color grey = RGB(120, 120, 120);
    const QImage first = draw("Hx", 16, grey, 4);
    EXPECT_EQ(draw("Hx", 16, grey, 4), first);

    const QImage blue = draw("Hx", 16, RGB(0, 0, 255), 4);
    // Only the colour changed, so the same pixels must be painted, and one of them is checked for
    // the new colour.
    EXPECT_EQ(paintedPixels(blue), paintedPixels(first));
    const auto [x, y] = *paintedPixels(blue).begin();
    EXPECT_EQ(blue.pixelColor(x, y), QColor(0, 0, 255));

    std::set<Pixel> shifted;
    for (auto [x, y] : paintedPixels(first))
        shifted.emplace(x + 1, y);
    // Moving x from 4 to 5 must move every painted pixel exactly one column right.
    EXPECT_EQ(paintedPixels(draw("Hx", 16, grey, 5)), shifted);
    EXPECT_NE(draw("Hx", 20, grey, 4), first);
    EXPECT_NE(draw("Hy", 16, grey, 4), first);
    EXPECT_NE(draw("Hx", 16, RGB(120, 120, 120, 200), 4), first);

    // A text drawn first on a picture too narrow for all of it, then on a wide one.
    const QImage narrow = draw("xHx", 16, grey, 3, 12), wide = draw("xHx", 16, grey, 3);
    std::set<Pixel> cut;
    for (auto [x, y] : paintedPixels(wide))
        if (x < 12) cut.emplace(x, y);
    // The 12-pixel-wide picture must hold exactly the wide drawing's pixels with x below 12, so
    // clipping cuts glyphs without moving them.
    EXPECT_EQ(paintedPixels(narrow), cut);
    EXPECT_GT(paintedPixels(wide).size(), cut.size());

    const QFont font = QGuiApplication::font();
    // The application font is restored before any assertion, so a failure cannot leave other tests
    // drawing in another font. The last draw checks the original font is back in effect.
    QGuiApplication::setFont(QFont("DejaVu Sans Mono"));
    const QImage otherFont = draw("Hx", 16, grey, 4);
    QGuiApplication::setFont(font);
    EXPECT_NE(otherFont, first);
    EXPECT_EQ(draw("Hx", 16, grey, 4), first);
}

TEST(Graphics, TextSizeZeroIsTwelvePixels) {
    // Size zero must match size 12, and 16 must not, showing the comparison can tell sizes apart.
    EXPECT_EQ(textPixels("Hx", 0), textPixels("Hx", 12));
    EXPECT_NE(textPixels("Hx", 16), textPixels("Hx", 12));
}

TEST(Graphics, SixteenBitPictureDrawsTheSameGlyphs) {
    // At size 16 and at the zero default alike, glyph shapes must not depend on the bit depth.
    EXPECT_EQ(textPixels("xy", 16, 16), textPixels("xy", 16, 32));
    EXPECT_EQ(textPixels("xy", 0, 16), textPixels("xy", 0, 32));
}

TEST(Graphics, DrawStringReadsUtf8) {
    auto columns = [](const std::set<Pixel>& pixels) {
        std::set<int> xs;
        for (auto [x, y] : pixels)
            xs.insert(x);
        return xs;
    };
    auto umlaut = textPixels("\xC3\x9C", 16), plain = textPixels("U", 16);
    // One glyph as wide as "U", with dots above it; read as Latin-1 it would be two glyphs.
    EXPECT_EQ(columns(umlaut), columns(plain));
    EXPECT_GT(umlaut.size(), plain.size());
}

TEST(Graphics, DrawStringFarAwayOrNotANumberDrawsNothing) {
    // Huge or infinite places, NaN and points well off the picture, such as x -200 or y 500, must
    // all draw nothing and raise no error.
    std::vector<std::pair<double, double>> places = {{1e300, 10}, {-9e18, 10}, {5, nan},
                                                     {inf, -inf}, {-200, 10},  {5, 500}};
    for (auto [x, y] : places)
        EXPECT_TRUE(textPixels("x", 16, 32, x, y).empty()) << x << ", " << y;
    EXPECT_TRUE(textPixels("", 16).empty());
}

TEST(Graphics, VeryLongTextOfHugeLettersDrawsWhatFits) {
    std::string blocks;
    // One hundred thousand glyphs at size 2048 start far left at x -5000; all 2400 pixels must be
    // painted, and drawing so much must still finish.
    for (int i = 0; i < 100000; ++i)
        blocks += "\u2588"; // a full block: at this size it covers the whole picture
    EXPECT_EQ(textPixels(blocks, 2048, 32, -5000, 30).size(), 60u * 40u);
}

// Text pixels, recorded once: however text is drawn, it must come out exactly so. Sizes from the
// default to large, whole and fractional places, a text cut at the picture's edge, both depths. The
// digests follow Qt's rasteriser and the system's default font (DejaVu Sans); they are recorded anew
// only when those change.
struct PinnedText {
    std::string_view text;
    float size;
    std::int64_t depth;
    double x, y;
    // Expected pixelDigest of the whole image, so background pixels count as much as glyph pixels.
    const char* digest;
};

// Prints a case as its text, size, depth and place, so a failing digest names what was drawn.
void PrintTo(const PinnedText& c, std::ostream* out) {
    *out << "\"" << c.text << "\" at " << c.size << " on " << c.depth << " bits at (" << c.x << ", " << c.y
         << ")";
}

class PinnedTextTest : public testing::TestWithParam<PinnedText> {};

TEST_P(PinnedTextTest, DrawStringDrawsExactlyThePinnedPixels) {
    const PinnedText& c = GetParam();
    auto picture = newPicture(60, 40, c.depth);
    // The colour is fixed, so only the case's fields vary between digests.
    picture->Graphics()->ForeColor(RGB(120, 120, 120));
    picture->Graphics()->TextSize(c.size);
    picture->Graphics()->DrawString(c.text, c.x, c.y);
    EXPECT_EQ(pixelDigest(imageOf(*picture)), c.digest);
}

// Cases include size 0, fractional places (3.5, 20.25), a W at x -7 cut by the left edge, and text
// at x 50.5 running past the right edge.
INSTANTIATE_TEST_SUITE_P(Sizes, PinnedTextTest,
                         testing::Values(PinnedText{"x", 16, 16, 4, 30, "3c0aa9dca70b01ff"},
                                         PinnedText{"y", 16, 16, 10, 15, "cdab6be0101d4614"},
                                         PinnedText{"Hx \xC3\x9C", 0, 16, 2, 20, "db5155d45839cd5b"},
                                         PinnedText{"Hxy", 9, 16, 3.5, 20.25, "7201cb0b4bf95d6f"},
                                         PinnedText{"xg", 24, 16, 1, 30, "3ec7bff6efc95183"},
                                         PinnedText{"W", 40, 16, -7, 35, "c2e6534da36d5b94"},
                                         PinnedText{"xy", 16, 32, 4, 30, "93bb97e5ffc0ad6b"},
                                         PinnedText{"Hx", 12, 32, 50.5, 8, "41c77725a1aa8815"}));

} // namespace
