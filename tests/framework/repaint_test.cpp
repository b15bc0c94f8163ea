// A change to a window that is already shown reaches the screen. The screen is the window's backing
// store as the platform holds it: a fresh grab() would paint the window anew and hide a change that
// never asked for a repaint.
#include "framework/add_control.h"
#include "framework/canvas.h"
#include "framework/conversions.h"
#include "framework/image_well.h"
#include "framework/label.h"
#include "framework/layout_table.h"
#include "framework/listbox.h"
#include "framework/picture.h"
#include "framework/plugin_binding.h"
#include "framework/push_button.h"
#include "framework/static_text.h"
#include "framework/window.h"
#include "support/framework_access.h"
#include "support/window_fixture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using namespace fw;

namespace {

// Makes a 32-bit picture of the given size and fills its backing image directly, so every pixel
// has the one colour.
Ref<Picture> filled(int width, int height, QColor colour) {
    auto picture = make<Picture>();
    picture->Constructor(width, height, 32);
    imageOf(*picture).fill(colour);
    return picture;
}

class ShownWindow : public Window {
    FW_OBJECT(ShownWindow, Window)
protected:
    // A fixed, non-resizeable size with its own background colour lets a fresh render and the
    // screen be compared pixel for pixel. It also makes a background change visible.
    void Layout() override {
        _SetProperties(*this, LayoutTable({{"Width", 320},
                                           {"Height", 200},
                                           {"Resizeable", false},
                                           {"HasBackgroundColor", true},
                                           {"BackgroundColor", RGB(200, 220, 240)}}));
    }
    void CreateControls() override {
        // Each control sits in its own area, so a change to any one of them alters pixels that no
        // other control covers.
        addControl<Canvas>(*this,
                           {.name = "Canvas1",
                            .table = LayoutTable({{"Left", 10}, {"Top", 10}, {"Width", 60}, {"Height", 60}}),
                            .picture = [] { return filled(40, 40, Qt::red); }});
        addControl<ImageWell>(
            *this, {.name = "Well",
                    .table = LayoutTable({{"Left", 80}, {"Top", 10}, {"Width", 60}, {"Height", 60}}),
                    .picture = [] { return filled(20, 20, Qt::green); }});
        addControl<Label>(*this, {.name = "Label1",
                                  .table = LayoutTable({{"Left", 10},
                                                        {"Top", 80},
                                                        {"Width", 120},
                                                        {"Height", 20},
                                                        {"Text", "Original"},
                                                        {"TextColor", RGB(0, 0, 0)}})});
        addControl<StaticText>(
            *this, {.name = "StaticText1",
                    .table = LayoutTable(
                        {{"Left", 10}, {"Top", 110}, {"Width", 120}, {"Height", 20}, {"Text", "x:"}})});
        addControl<PushButton>(
            *this, {.name = "Button",
                    .table = LayoutTable(
                        {{"Left", 10}, {"Top", 140}, {"Width", 120}, {"Height", 24}, {"Caption", "OK"}})});
        addControl<Listbox>(
            *this,
            {.name = "List",
             .table = LayoutTable(
                 {{"Left", 160}, {"Top", 10}, {"Width", 140}, {"Height", 160}, {"ColumnWidths", "70,70"}})});
        // One row of two cells gives the list cases a shown cell to change and a row to delete.
        _ControlByName("List").as<Listbox>()->AddRow({"1", "2"});
    }
};
FW_DEFINE_CLASS(ShownWindow, "ShownWindow", FW_NO_PROPERTIES)

struct ChangeCase {
    const char* name;
    // Runs on the window after it is shown. ReachesTheScreen renders the window before and after
    // the call.
    std::function<void(ShownWindow&)> change;
    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class ShownChange : public WindowFixture<ShownWindow>, public ::testing::WithParamInterface<ChangeCase> {
protected:
    static void SetUpTestSuite() {
        // Binds the two ImageWell entries once for the whole suite. Without them, reading or
        // setting a well's image raises PluginBindingException, and the ImageWellImage case
        // depends on them.
        PluginEntry entries[] = {{kImageWellImageGet, "ImageWell", "ImageWell"},
                                 {kImageWellImageSet, "ImageWell", "ImageWell"}};
        RuntimeBindPlugins(entries);
    }

    // What the screen shows of the window.
    QImage onScreen() const {
        QWidget* frame = widgetOf(*window);
        // grabWindow reads what the platform holds for the native window and repaints nothing for
        // it. Both this image and rendered() are converted to RGB32, so equal pixels compare equal
        // whatever format each grab returns.
        return frame->screen()->grabWindow(frame->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Whether the screen comes to show `expected` once the events posted so far are handled.
    bool screenShows(const QImage& expected) const {
        // Polls up to 100 times with 10 ms waits, about a second in all. Each qWait runs the event
        // loop, so posted paint events are handled between reads.
        for (int round = 0; round < 100; ++round) {
            if (onScreen() == expected) return true;
            QTest::qWait(10);
        }
        return false;
    }
    // The window painted afresh.
    QImage rendered() const {
        // grab() paints the widget and its children afresh into a pixmap. That is what the screen
        // should show after a correct repaint.
        return widgetOf(*window)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_P(ShownChange, ReachesTheScreen) {
    // The starting screen is checked first, so a later mismatch can only come from the change and
    // not from a screen that never matched.
    const QImage before = rendered();
    ASSERT_TRUE(screenShows(before)) << "the screen differs from the window before any change";

    GetParam().change(*window);
    // Rendering after the change gives the expected image for any change, without hand-written
    // pixel expectations.
    const QImage expected = rendered();
    // A change that renders the same as before would pass without testing anything, so such a
    // change is refused.
    ASSERT_NE(expected, before) << "the change shows nothing";
    // The message tells apart a screen still on the old image and a screen that shows something
    // else.
    EXPECT_TRUE(screenShows(expected))
        << "the screen still shows "
        << (onScreen() == before ? "the window before the change" : "something else");
}

template <class C> Ref<C> control(ShownWindow& window, const char* name) {
    // Looks the control up by its name on each call and casts it to C.
    return window._ControlByName(name).as<C>();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ShownChange,
    ::testing::Values(
        ChangeCase{"WindowBackgroundColor", [](ShownWindow& w) { w.BackgroundColor(RGB(250, 200, 0)); }},
        ChangeCase{"WindowBackgroundColorOff", [](ShownWindow& w) { w.HasBackgroundColor(false); }},
        ChangeCase{"WindowSize", [](ShownWindow& w) { w.Width(360); }},
        ChangeCase{"CanvasBackdrop",
                   [](ShownWindow& w) { control<Canvas>(w, "Canvas1")->Backdrop(filled(40, 40, Qt::blue)); }},
        ChangeCase{"CanvasBackdropDrawnOnAndGivenAgain",
                   [](ShownWindow& w) {
                       // The backdrop is drawn on in place and the same picture is handed back.
                       // The canvas cannot detect the change by the picture being a different
                       // object.
                       auto canvas = control<Canvas>(w, "Canvas1");
                       auto picture = canvas->Backdrop();
                       picture->Graphics()->ForeColor(RGB(0, 0, 255));
                       picture->Graphics()->DrawLine(0, 20, 39, 20);
                       canvas->Backdrop(picture);
                   }},
        ChangeCase{"CanvasBackdropNil",
                   [](ShownWindow& w) { control<Canvas>(w, "Canvas1")->Backdrop(nullptr); }},
        ChangeCase{"ImageWellImage",
                   [](ShownWindow& w) { control<ImageWell>(w, "Well")->Image(filled(20, 20, Qt::blue)); }},
        ChangeCase{"LabelText", [](ShownWindow& w) { control<Label>(w, "Label1")->Text("Bild"); }},
        ChangeCase{"LabelTextColor",
                   [](ShownWindow& w) { control<Label>(w, "Label1")->TextColor(RGB(255, 0, 0)); }},
        ChangeCase{"StaticTextText",
                   [](ShownWindow& w) { control<StaticText>(w, "StaticText1")->Text("y:"); }},
        ChangeCase{"ButtonCaption",
                   [](ShownWindow& w) { control<PushButton>(w, "Button")->Caption("Cancel"); }},
        ChangeCase{"ControlMoved", [](ShownWindow& w) { control<Canvas>(w, "Canvas1")->Left(20); }},
        ChangeCase{"ControlHidden", [](ShownWindow& w) { control<Label>(w, "Label1")->Visible(false); }},
        ChangeCase{"ListCell", [](ShownWindow& w) { control<Listbox>(w, "List")->Cell(0, 1, "-25"); }},
        ChangeCase{"ListRowAddedThenFilled",
                   [](ShownWindow& w) {
                       auto list = control<Listbox>(w, "List");
                       // The row is added with a single value and filled through Cell afterwards.
                       // The screen must show the later value, not the row as it was first added.
                       list->AddRow({""});
                       list->Cell(1, 0, "-25");
                   }},
        ChangeCase{"ListRowAddedShownThenFilled",
                   [](ShownWindow& w) {
                       auto list = control<Listbox>(w, "List");
                       list->AddRow({""});
                       QTest::qWait(50); // the screen shows the new row, read from the list
                       // Because of the wait, the new row is already on screen, so this fill must
                       // repaint a row that has been painted once.
                       list->Cell(1, 0, "-25");
                   }},
        ChangeCase{"ListRefilledThenFilled",
                   [](ShownWindow& w) {
                       auto list = control<Listbox>(w, "List");
                       // The list is emptied, refilled and filled, and the filled cell is then
                       // made editable. The screen must show -25 in the new first row.
                       list->DeleteAllRows();
                       list->AddRow({""});
                       list->Cell(0, 1, "-25");
                       list->CellTypeAt(0, 1, Listbox::TypeEditable);
                   }},
        ChangeCase{"ListRowsGone", [](ShownWindow& w) { control<Listbox>(w, "List")->DeleteAllRows(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
