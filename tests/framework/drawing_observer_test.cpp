/*
 * Checks that a DrawingRecorder, while it exists, records as text, in call order, every drawing
 * call and every Picture made. Calls made before the recorder exists or after it is destroyed are
 * not recorded, and reading a setting counts as no call. Each recorder keeps its own list, so
 * nested recorders overlap. Numbers are written as Str writes them, strings with inner quotes
 * doubled, and booleans as True or False.
 */
#include "framework/conversions.h"
#include "framework/drawing_observer.h"
#include "framework/picture.h"
#include "support/drawing_helpers.h"
#include "support/drawing_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fw;

namespace {

TEST(DrawingObserver, SeesEveryCallInOrder) {
    auto picture = newPicture(300, 300, 16);
    picture->Graphics()->PenWidth(5); // before watching: not seen
    std::vector<std::string> seen;
    {
        DrawingRecorder recorder;
        picture->Graphics()->ClearRect(0, 0, 300, 300);
        picture->Graphics()->PenWidth(2);
        picture->Graphics()->PenHeight(2);
        picture->Graphics()->TextSize(16);
        picture->Graphics()->ForeColor(RGB(120, 120, 120, 0));
        picture->Graphics()->DrawLine(0, 149, 300, 149);
        picture->Graphics()->DrawLine(0.5, -0.0, 1e21, 149);
        picture->Graphics()->FillPolygon(vertexList({300, 150, 292, 142, 292, 158}));
        picture->Graphics()->DrawPolygon(vertexList({150, 149, 190, 149, -2, 7}));
        picture->Graphics()->DrawString("x", 285, 169, 0, false);
        picture->Graphics()->DrawString("say \"hi\"", 1.5, 2, 30, true);
        picture->Graphics()->PenWidth(1);
        (void)picture->Graphics()->ForeColor(); // reading is no call
        // on() keeps only the calls made on this picture; with a single picture in play it must
        // equal all().
        seen = recorder.on(*picture);
        EXPECT_EQ(recorder.all(), seen);
    }
    picture->Graphics()->DrawLine(1, 1, 2, 2); // after: not seen, and no observer to tell

    std::vector<std::string> expected = {
        "ClearRect(0, 0, 300, 300)",
        "PenWidth(2)",
        "PenHeight(2)",
        "TextSize(16)",
        "ForeColor(RGB(120, 120, 120, 0))",
        "DrawLine(0, 149, 300, 149)",
        "DrawLine(0.5, -0, 1e+21, 149)",
        "FillPolygon([300, 150, 292, 142, 292, 158])",
        "DrawPolygon([150, 149, 190, 149, -2, 7])",
        "DrawString(\"x\", 285, 169, 0, False)",
        "DrawString(\"say \"\"hi\"\"\", 1.5, 2, 30, True)",
        "PenWidth(1)",
    };
    EXPECT_EQ(seen, expected);
}

TEST(DrawingObserver, ListsElementsUpToTheUpperBound) {
    auto picture = newPicture(10, 10);
    DrawingRecorder recorder;
    // An Array of upper bound 3 has elements 0 to 3. Only 1 through the upper bound are listed, so
    // the 99 in element 0 never appears, and an array of upper bound 0 lists as [].
    Array<std::int64_t> list(3);
    list(0) = 99;
    list(1) = 1;
    list(2) = 2;
    list(3) = 3;
    picture->Graphics()->DrawPolygon(list);
    picture->Graphics()->FillPolygon(Array<std::int64_t>(0));
    EXPECT_EQ(recorder.on(*picture), (std::vector<std::string>{"DrawPolygon([1, 2, 3])", "FillPolygon([])"}));
}

TEST(DrawingObserver, SeesEveryPictureMadeWithItsSizeAndDepth) {
    DrawingRecorder recorder;
    auto plot = newPicture(300, 300, 16);
    auto other = newPicture(7, 5, 0);
    EXPECT_THROW(make<Picture>()->Constructor(0, 5, 16), UnsupportedOperationException); // none made
    plot->Graphics()->DrawLine(1, 2, 3, 4);
    other->Graphics()->PenWidth(3);

    // made() keeps each construction in order with the picture's address, while all() interleaves
    // the constructions with the drawing calls that follow them.
    ASSERT_EQ(recorder.made().size(), 2u);
    EXPECT_EQ(recorder.made()[0].picture, plot.ptr());
    EXPECT_EQ(recorder.made()[1].picture, other.ptr());
    EXPECT_EQ(recorder.all(), (std::vector<std::string>{"Picture(300, 300, 16)", "Picture(7, 5, 0)",
                                                        "DrawLine(1, 2, 3, 4)", "PenWidth(3)"}));
    EXPECT_EQ(recorder.on(*plot), (std::vector<std::string>{"DrawLine(1, 2, 3, 4)"}));
    EXPECT_EQ(recorder.on(*other), (std::vector<std::string>{"PenWidth(3)"}));
}

TEST(DrawingObserver, NestedObserversEachSeeWhileAttached) {
    auto picture = newPicture(4, 4);
    DrawingRecorder outer;
    picture->Graphics()->PenWidth(2);
    {
        DrawingRecorder inner;
        picture->Graphics()->PenWidth(3);
        EXPECT_EQ(inner.on(*picture), (std::vector<std::string>{"PenWidth(3)"}));
    }
    // The inner recorder saw only the call made while it lived; the outer one, alive throughout,
    // must have all three.
    picture->Graphics()->PenWidth(4);
    EXPECT_EQ(outer.on(*picture), (std::vector<std::string>{"PenWidth(2)", "PenWidth(3)", "PenWidth(4)"}));
}

} // namespace
