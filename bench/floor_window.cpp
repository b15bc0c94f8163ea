/*
 * Paints one refresh of a fixed 630 × 330 window by hand. refresh fills a new 300 × 300 16-bit
 * picture with white, draws the axes twice, then a blue outline of m_points and a red one of
 * m_imagePoints computed from them, hands the picture to a PictureView and rewrites both 9 × 2
 * lists. pixelOf maps figure units to pixels with kOrigin and kUnit. The constructor shows the
 * window, and every widget is a child of m_window.
 */
#include "floor_window.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTableWidget>

#include <cmath>

namespace bench {

// Keeps the last picture and paints it at its top-left corner.
class PictureView : public QWidget {
public:
    using QWidget::QWidget;
    void setImage(QImage image) {
        m_image = std::move(image);
        // update() only schedules a repaint; the picture reaches the screen when events are next
        // processed.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_image); }

private:
    QImage m_image;
};

namespace {

constexpr int kOrigin = 150;
constexpr int kUnit = 40;
// The pixel row of y = 0: pixelOf maps it to 300 − 150 − 1 = 149, the value here, so the x axis
// runs through the figure's origin.
constexpr int kXAxisRow = 299 - kOrigin;

// Set up once as the program's lists are: 16-pixel rows, two 30-pixel columns, no header, no grid,
// no scroll bars.
QTableWidget* makeList(QWidget* parent, int left) {
    // The list starts with no rows; fillList sets the row count on each refresh.
    auto* list = new QTableWidget(0, 2, parent);
    list->setGeometry(left, 30, 60, 165);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setMinimumSectionSize(16);
    list->verticalHeader()->setDefaultSectionSize(16);
    list->setColumnWidth(0, 30);
    list->setColumnWidth(1, 30);
    list->setShowGrid(false);
    list->setWordWrap(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

QPoint pixelOf(const std::array<double, 2>& point) {
    // Example: (1, 0) gives column 1 × 40 + 150 = 190 and row 300 − 150 − 1 = 149; (0.3, 2) gives
    // column 162 and row 300 − 230 − 1 = 69. Pixel rows grow downward, hence the flip; truncation
    // rounds toward zero.
    const double column = point[0] * kUnit + kOrigin;
    const double row = 300.0 - (point[1] * kUnit + kOrigin) - 1.0;
    return {int(std::trunc(column)), int(std::trunc(row))};
}

} // namespace

// Members are built in declaration order, so m_window exists before the three children are
// parented to it, and its destructor deletes them.
FloorWindow::FloorWindow()
    : m_canvas(new PictureView(&m_window))
    , m_source(makeList(&m_window, 470))
    , m_image(makeList(&m_window, 540)) {
    m_window.setFixedSize(630, 330);
    m_canvas->setGeometry(150, 20, 300, 300);
    m_window.show();
}

FloorWindow::~FloorWindow() = default;

void FloorWindow::refresh() {
    QImage picture(300, 300, QImage::Format_RGB16);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        drawAxes(painter);
        drawAxes(painter);
        drawFigure(painter, m_points, QColor(0, 0, 255));
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            const auto [x, y] = m_points[i];
            // The coefficients are fixed at 1, 0, 0, 1, so each image point equals its source
            // point.
            m_imagePoints[i] = {1.0 * x + 0.0 * y, 0.0 * x + 1.0 * y};
        }
        drawFigure(painter, m_imagePoints, QColor(255, 0, 0));
    }
    m_canvas->setImage(std::move(picture));
    fillList(*m_source, m_points, true);
    fillList(*m_image, m_imagePoints, false);
}

void FloorWindow::drawAxes(QPainter& painter) {
    const QColor grey(120, 120, 120);
    painter.setPen(QPen(grey, 2));
    painter.setBrush(grey);
    QFont font = painter.font();
    font.setPixelSize(16);
    painter.setFont(font);

    painter.drawLine(QLineF(0, kXAxisRow, 300, kXAxisRow));
    painter.drawLine(QLineF(kOrigin, 0, kOrigin, 300));
    // Seven ticks at −3 … 3 units, at x 30 to 270, each reaching 10 pixels below the axis.
    for (int i = -3; i <= 3; ++i)
        painter.drawLine(QLineF(kOrigin + i * kUnit, kXAxisRow, kOrigin + i * kUnit, kXAxisRow + 10));
    // Y ticks reach 10 pixels left of the y axis, at rows 29 to 269.
    for (int j = -3; j <= 3; ++j)
        painter.drawLine(QLineF(kOrigin, kXAxisRow + j * kUnit, kOrigin - 10, kXAxisRow + j * kUnit));
    const QPoint xArrow[] = {{300, kXAxisRow + 1}, {292, kXAxisRow - 7}, {292, kXAxisRow + 9}};
    painter.drawPolygon(xArrow, 3);
    painter.drawText(QPointF(285, kXAxisRow + 20), QStringLiteral("x"));
    const QPoint yArrow[] = {{kOrigin + 1, 0}, {kOrigin - 7, 8}, {kOrigin + 9, 8}};
    painter.drawPolygon(yArrow, 3);
    painter.drawText(QPointF(kOrigin + 10, 15), QStringLiteral("y"));

    // Leaves a 1-pixel grey pen on the painter for whatever draws next.
    painter.setPen(QPen(grey, 1));
}

void FloorWindow::drawFigure(QPainter& painter, const Points& points, const QColor& colour) {
    // Slots 0 to 8 take the nine points and slot 9 repeats slot 8, so the polygon has ten vertices
    // and closes back to slot 0.
    QPoint vertices[10];
    for (std::size_t i = 0; i < points.size(); ++i)
        vertices[i] = pixelOf(points[i]);
    vertices[9] = vertices[8];
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(vertices, 10);
}

void FloorWindow::fillList(QTableWidget& list, const Points& points, bool editable) {
    // Dropping to zero rows first deletes every old item, so each refresh builds all 18 cells
    // anew.
    list.setRowCount(0);
    list.setRowCount(int(points.size()));
    for (int row = 0; row < int(points.size()); ++row) {
        for (int column = 0; column < 2; ++column) {
            auto* item = new QTableWidgetItem(QString::number(points[row][column]));
            // Only the editable flag is cleared, so the image list's cells cannot be edited by the
            // user.
            if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            list.setItem(row, column, item);
        }
    }
}

} // namespace bench
