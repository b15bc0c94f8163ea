// A click outside an open cell editor ends the edit, on a real display with real input: the main
// window on screen, xdotool's mouse and keys through the X server. Run by in_xvfb.sh.
#include "framework/canvas.h"
#include "framework/edit_field.h"
#include "framework/listbox.h"
#include "support/framework_access.h"
#include "support/workspace_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kTimeout = 5000;

void xdotool(const QStringList& arguments) {
    ASSERT_EQ(QProcess::execute("xdotool", arguments), 0) << "xdotool " << arguments.join(' ').toStdString();
}

// A click of the first button at a point of the widget, through the X server.
void clickAt(QWidget* widget, QPoint point) {
    const QPoint global = widget->mapToGlobal(point);
    xdotool({"mousemove", "--sync", QString::number(global.x()), QString::number(global.y()), "click", "1"});
}

// The pixel on screen, not a fresh rendering of the widget.
QRgb screenPixel(QWidget* widget, QPoint point) {
    const QPoint global = widget->mapToGlobal(point);
    return widget->screen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixel(0, 0);
}

bool isWhite(QRgb pixel) {
    return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
}

enum class Target { Plot, ImageList, EmptyArea, MatrixField };
struct ClickCase {
    const char* name;
    Target target;
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class CellCommitE2e : public WorkspaceFixture, public ::testing::WithParamInterface<ClickCase> {
protected:
    void SetUp() override {
        WorkspaceFixture::SetUp();
        frame = widgetOf(*window());
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        source = qobject_cast<QAbstractItemView*>(widgetOf(*window()->LBquell()));
        ASSERT_NE(source, nullptr);
    }

    // The open editor of the source list, if any.
    QLineEdit* editor() const {
        for (auto* line : source->viewport()->findChildren<QLineEdit*>())
            if (line->isVisible()) return line;
        return nullptr;
    }

    // The widget and point a click on the target lands on, found in the running window.
    std::pair<QWidget*, QPoint> spotOf(Target target) {
        switch (target) {
        case Target::Plot: {
            QWidget* plot = widgetOf(*window()->CAgraph());
            return {plot, plot->rect().center()};
        }
        case Target::ImageList: {
            auto* list = qobject_cast<QAbstractItemView*>(widgetOf(*window()->LBziel()));
            return {list->viewport(), list->viewport()->rect().center()};
        }
        case Target::EmptyArea: {
            QWidget* content = qobject_cast<QMainWindow*>(frame)->centralWidget();
            for (int y = content->height() - 5; y > 0; y -= 10)
                for (int x = 5; x < content->width(); x += 10)
                    if (!content->childAt(x, y)) return {content, QPoint(x, y)};
            return {nullptr, {}};
        }
        case Target::MatrixField: {
            QWidget* field = widgetOf(*window()->TEmat(2));
            return {field, field->rect().center()};
        }
        }
        return {nullptr, {}};
    }

    QWidget* frame = nullptr;
    QAbstractItemView* source = nullptr;
};

// Point 4 (row 3, column 0) becomes 2.5: its source vertex moves to plot pixel (250, 69), where
// the image, the same under the identity matrix, is drawn over it.
TEST_P(CellCommitE2e, AClickOutsideTheEditorCommitsIt) {
    QWidget* plot = widgetOf(*window()->CAgraph());
    const QPoint vertex(250, 69);
    ASSERT_TRUE(QTest::qWaitFor([&] { return isWhite(screenPixel(plot, vertex)); }, kTimeout))
        << "the plot is not on screen";
    const auto [target, at] = spotOf(GetParam().target);
    ASSERT_NE(target, nullptr) << "no spot for the click";

    const QRect cell = source->visualRect(source->model()->index(3, 0));
    ASSERT_NO_FATAL_FAILURE(clickAt(source->viewport(), cell.center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor() != nullptr; }, kTimeout)) << "no editor opened";
    ASSERT_NO_FATAL_FAILURE(xdotool({"type", "--delay", "50", "2.5"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor() && editor()->text() == "2.5"; }, kTimeout))
        << "the typing did not reach the editor";

    ASSERT_NO_FATAL_FAILURE(clickAt(target, at));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window()->LBziel()->Cell(3, 0) == "2.5"; }, kTimeout))
        << "the edit was not committed: the image list shows " << window()->LBziel()->Cell(3, 0);
    EXPECT_EQ(window()->LBquell()->Cell(3, 0), "2.5");
    EXPECT_EQ(editor(), nullptr) << "the editor is still open";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isWhite(screenPixel(plot, vertex)); }, kTimeout))
        << "the plot on screen did not move";
    EXPECT_TRUE(reported.empty()) << reported.front();
}

INSTANTIATE_TEST_SUITE_P(Targets, CellCommitE2e,
                         ::testing::Values(ClickCase{"Plot", Target::Plot},
                                           ClickCase{"ImageList", Target::ImageList},
                                           ClickCase{"EmptyArea", Target::EmptyArea},
                                           ClickCase{"MatrixField", Target::MatrixField}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
