#pragma once

#include <QImage>
#include <QMainWindow>

#include <array>

class QLineEdit;
class QStandardItemModel;

namespace bench {

class PictureView;

// The program's main window written directly in Qt: the same 16 widgets with the same places, fonts,
// texts and list set-up, the same menu bar and the same figure. It is the floor both for start-up
// (its first frame is the program's, pixel for pixel) and for a refresh, which it does with the least
// Qt work that gives the program's result.
class SameWindow {
public:
    SameWindow();
    ~SameWindow();

    QMainWindow& window() { return m_window; }

    // A new picture with the axes twice, both figures and the matrix product; the lists refilled.
    void refresh();

private:
    using Points = std::array<std::array<double, 2>, 9>;

    void build();
    void drawAxes(QPainter& painter) const;
    static void drawOutline(QPainter& painter, const Points& points, const QColor& colour);
    static void refill(QStandardItemModel& list, const Points& points, bool editable);

    QMainWindow m_window;
    std::array<QLineEdit*, 4> m_matrix{};
    PictureView* m_canvas = nullptr;
    QStandardItemModel* m_source = nullptr;
    QStandardItemModel* m_image = nullptr;
    // The axis labels, drawn once unsmoothed onto layers of their own: Qt garbles unsmoothed glyphs
    // drawn straight onto a 16-bit picture.
    QImage m_xLabel, m_yLabel;
    QPoint m_xLabelAt, m_yLabelAt;
    Points m_points{{{0, 0}, {1, 0}, {1, 1}, {0.3, 2}, {0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
    Points m_imagePoints{};
};

} // namespace bench
