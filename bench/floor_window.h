#pragma once

#include <QWidget>

#include <array>

class QPainter;
class QTableWidget;

namespace bench {

class PictureView;

// One refresh of the main window done with Qt directly, in as few steps as the work allows: a new
// 16-bit picture, the axes twice, two closed ten-vertex outlines, the picture shown, two 9 × 2 lists
// refilled. It is the floor that the program's refresh is measured against.
class FloorWindow {
public:
    FloorWindow();
    ~FloorWindow();

    void refresh();

private:
    using Points = std::array<std::array<double, 2>, 9>;

    static void drawAxes(QPainter& painter);
    static void drawFigure(QPainter& painter, const Points& points, const QColor& colour);
    static void fillList(QTableWidget& list, const Points& points, bool editable);

    QWidget m_window;
    PictureView* m_canvas;
    QTableWidget* m_source;
    QTableWidget* m_image;
    Points m_points{{{0, 0}, {1, 0}, {1, 1}, {0.3, 2}, {0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
    Points m_imagePoints{};
};

} // namespace bench
