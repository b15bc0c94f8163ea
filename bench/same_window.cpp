/*
 * Rebuilds the program's main window with plain Qt widgets and repeats its refresh. build creates
 * the menus, the group box with two table views over item models, the four matrix fields, the
 * button that calls refresh, the canvas and the labels, and renders the two axis letters once into
 * layers. refresh reads the fields, multiplies the nine points by that matrix, paints axes and
 * both outlines into a new 16-bit picture, gives it to the canvas and refills both models.
 */
#include "same_window.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace bench {

// Keeps the last picture and paints it at its top-left corner.
class PictureView : public QWidget {
public:
    using QWidget::QWidget;
    void setImage(QImage image) {
        m_image = std::move(image);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(QPoint(0, 0), m_image); }

private:
    QImage m_image;
};

namespace {

constexpr int kSide = 300;
constexpr int kOrigin = 150;
constexpr int kUnit = 40;
// The pixel row of y = 0: pixelOf maps it to 300 − 150 − 1 = 149, the value here.
constexpr int kXAxisRow = 299 - kOrigin;
const QColor kAxisGrey(120, 120, 120);

QFont pixelFont(int pixels) {
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

void addMenus(QMenuBar& bar) {
    // An entry with null text becomes a separator; its keys and role are ignored.
    struct Entry {
        const char* text;
        QKeySequence keys;
        QAction::MenuRole role = QAction::NoRole;
    };
    const auto fill = [&bar](const char* title, std::initializer_list<Entry> entries) {
        QMenu* menu = bar.addMenu(QString::fromUtf8(title));
        for (const Entry& entry : entries) {
            if (entry.text == nullptr) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromUtf8(entry.text));
            action->setShortcut(entry.keys);
            // Application-wide context lets the shortcut fire whichever widget has focus.
            action->setShortcutContext(Qt::ApplicationShortcut);
            action->setMenuRole(entry.role);
        }
    };
    fill("&File", {{"Über Tessavorlink...", Qt::CTRL | Qt::Key_I, QAction::AboutRole},
                   {"Quit", Qt::CTRL | Qt::Key_Q, QAction::QuitRole}});
    fill("&Edit", {{"&Undo", Qt::CTRL | Qt::Key_Z},
                   {nullptr, {}},
                   {"Cu&t", Qt::CTRL | Qt::Key_X},
                   {"&Copy", Qt::CTRL | Qt::Key_C},
                   {"&Paste", Qt::CTRL | Qt::Key_V},
                   {"Clear", {}},
                   {nullptr, {}},
                   {"Select &All", Qt::CTRL | Qt::Key_A}});
}

QLabel* addLabel(QWidget* parent, QRect place, const char* text, int pixels = 0) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (pixels > 0) label->setFont(pixelFont(pixels));
    label->setGeometry(place);
    return label;
}

// Rows one line of the list's font high, two 30-pixel columns, no header, grid or scroll bars; set up
// before the model arrives, so that the view never sizes the headers it hides.
QStandardItemModel* addList(QWidget* parent, QRect place, bool enabled) {
    auto* view = new QTableView(parent);
    view->verticalHeader()->hide();
    view->horizontalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A zero minimum keeps the 30-pixel columns at 30 whatever the style's minimum.
    view->horizontalHeader()->setMinimumSectionSize(0);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height is the view font's line spacing, also set as the minimum so rows cannot shrink
    // below it.
    const int row = view->fontMetrics().lineSpacing();
    view->verticalHeader()->setMinimumSectionSize(row);
    view->verticalHeader()->setDefaultSectionSize(row);
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed |
                          QAbstractItemView::EditKeyPressed);
    view->setTabKeyNavigation(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The model is a child of the view and is deleted with it; callers reach the view only through
    // the model.
    auto* model = new QStandardItemModel(0, 2, view);
    view->setModel(model);
    // Column widths are set after setModel, since the header has sections only once the model
    // supplies its two columns.
    view->setColumnWidth(0, 30);
    view->setColumnWidth(1, 30);
    view->setEnabled(enabled);
    view->setGeometry(place);
    return model;
}

QLineEdit* addField(QWidget* parent, QRect place, const char* text) {
    auto* field = new QLineEdit(parent);
    // Lifts QLineEdit's default limit of 32767 characters, so long entries are kept whole.
    field->setMaxLength(INT_MAX);
    field->setText(QString::fromUtf8(text));
    field->setFont(pixelFont(24));
    field->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    field->setGeometry(place);
    return field;
}

// The rectangle Qt strokes for an axis-parallel line with a square pen of 1 or an even number of
// pixels; filled, it gives the same pixels without Qt's threaded span fills.
QRect strokedRectangle(QPoint from, QPoint to, int pen) {
    // Example: pen 2 on (0, 149)–(300, 149) gives before 1 and after 0, the rectangle (−1,
    // 148)–(300, 149), two rows high; pen 1 gives 0 and 0, just the line's pixels; pen 4 widens by
    // 2 before and 1 after.
    const int before = pen / 2, after = pen == 1 ? 0 : pen / 2 - 1;
    return QRect(QPoint(std::min(from.x(), to.x()) - before, std::min(from.y(), to.y()) - before),
                 QPoint(std::max(from.x(), to.x()) + after, std::max(from.y(), to.y()) + after));
}

// A text unsmoothed in the application's font on a transparent layer, and where the layer goes.
QImage textLayer(const QString& text, QPoint baseline, QPoint& topLeft) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    // The font's bounding box is padded by 10 pixels on each side, then clipped to the picture so
    // the layer never reaches outside it.
    const int margin = 16 / 2 + 2;
    const QRect area = QFontMetrics(font)
                           .boundingRect(text)
                           .translated(baseline)
                           .adjusted(-margin, -margin, margin, margin)
                           .intersected(QRect(0, 0, kSide, kSide));
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setFont(font);
    painter.setPen(kAxisGrey);
    // The baseline is shifted into layer coordinates; topLeft tells the caller where to draw the
    // layer back.
    painter.drawText(baseline - area.topLeft(), text);
    topLeft = area.topLeft();
    return layer;
}

QPoint pixelOf(const std::array<double, 2>& point) {
    return {int(std::trunc(point[0] * kUnit + kOrigin)),
            int(std::trunc(300.0 - (point[1] * kUnit + kOrigin) - 1.0))};
}

} // namespace

// refresh runs once here, so the window already shows both outlines and filled lists before
// anything else calls it.
SameWindow::SameWindow() {
    build();
    refresh();
}

SameWindow::~SameWindow() = default;

void SameWindow::build() {
    auto* content = new QWidget;
    // The main window takes ownership of content and of everything parented below it.
    m_window.setCentralWidget(content);
    m_window.setWindowTitle(QStringLiteral("Tessavorlink"));
    m_window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                            Qt::WindowMinimizeButtonHint);
    addMenus(*m_window.menuBar());
    content->setFixedSize(630, 330);
    // The fixed-size constraint makes the window take the size its layout asks for and keep it.
    m_window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Created in the program's order, which is also its stacking and focus order.
    auto* box = new QGroupBox(QStringLiteral("Koordinaten"), content);
    box->setGeometry(457, 34, 163, 230);
    m_source = addList(box, {29, 56, 60, 160}, true);
    addLabel(box, {33, 22, 54, 20}, "Original");
    addLabel(box, {96, 22, 47, 20}, "Transf.");
    m_image = addList(box, {89, 56, 60, 160}, false);
    QLabel* rows =
        addLabel(box, {7, 55, 24, 165}, "  1:\n  2:\n  3:\n  4:\n  5:\n  6:\n  7:\n  8:\n  9:\n10:");
    rows->setWordWrap(true);
    QPalette palette = rows->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(119, 119, 119));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(119, 119, 119));
    rows->setPalette(palette);
    addLabel(box, {34, 37, 51, 20}, "( x | y )");
    addLabel(box, {94, 37, 51, 20}, "( x' | y' )");

    // Row by row: fields 0 and 1 at y 14, fields 2 and 3 at y 56; refresh reads them as m[0] …
    // m[3].
    m_matrix = {addField(content, {20, 14, 60, 40}, "1"), addField(content, {82, 14, 60, 40}, "0"),
                addField(content, {20, 56, 60, 40}, "0"), addField(content, {82, 56, 60, 40}, "1")};
    auto* button = new QPushButton(QStringLiteral("Transformieren"), content);
    button->setDefault(true);
    button->setFont(pixelFont(12));
    button->setGeometry(20, 131, 122, 20);
    // With the button as context, the connection is dropped if the button is destroyed first.
    QObject::connect(button, &QPushButton::clicked, button, [this] { refresh(); });
    m_canvas = new PictureView(content);
    m_canvas->setGeometry(152, 14, kSide, kSide);
    addLabel(content, {32, 163, 100, 20}, "Original: Blau\nTransformation: Rot", 9);
    addLabel(content, {20, 91, 100, 20}, "Eingabe mit Punkt!", 9);

    m_xLabel = textLayer(QStringLiteral("x"), {285, kXAxisRow + 20}, m_xLabelAt);
    m_yLabel = textLayer(QStringLiteral("y"), {kOrigin + 10, 15}, m_yLabelAt);
}

void SameWindow::refresh() {
    QImage picture(kSide, kSide, QImage::Format_RGB16);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        drawAxes(painter);
        drawAxes(painter);
        drawOutline(painter, m_points, QColor(0, 0, 255));
        double m[4];
        for (int i = 0; i < 4; ++i)
            m[i] = m_matrix[i]->text().toDouble();
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            const auto [x, y] = m_points[i];
            // x' = m0·x + m1·y and y' = m2·x + m3·y. Example: with fields 2, 0, 0, 1, the point
            // (0.3, 2) becomes (0.6, 2).
            m_imagePoints[i] = {x * m[0] + y * m[1], x * m[2] + y * m[3]};
        }
        drawOutline(painter, m_imagePoints, QColor(255, 0, 0));
    }
    m_canvas->setImage(std::move(picture));
    refill(*m_source, m_points, true);
    refill(*m_image, m_imagePoints, false);
}

void SameWindow::drawAxes(QPainter& painter) const {
    // Each line is a filled rectangle the size Qt would stroke with a 2-pixel square pen.
    const auto line = [&painter](QPoint from, QPoint to) {
        painter.fillRect(strokedRectangle(from, to, 2), kAxisGrey);
    };
    line({0, kXAxisRow}, {kSide, kXAxisRow});
    line({kOrigin, 0}, {kOrigin, kSide});
    for (int i = -3; i <= 3; ++i)
        line({kOrigin + i * kUnit, kXAxisRow}, {kOrigin + i * kUnit, kXAxisRow + 10});
    for (int j = -3; j <= 3; ++j)
        line({kOrigin, kXAxisRow + j * kUnit}, {kOrigin - 10, kXAxisRow + j * kUnit});

    // With no pen, the arrowheads are filled by the grey brush only and gain no outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAxisGrey);
    const QPoint xArrow[] = {{300, kXAxisRow + 1}, {292, kXAxisRow - 7}, {292, kXAxisRow + 9}};
    painter.drawPolygon(xArrow, 3);
    painter.drawImage(m_xLabelAt, m_xLabel);
    const QPoint yArrow[] = {{kOrigin + 1, 0}, {kOrigin - 7, 8}, {kOrigin + 9, 8}};
    painter.drawPolygon(yArrow, 3);
    painter.drawImage(m_yLabelAt, m_yLabel);
}

// The closed outline through the points and back to the first, each edge once; axis-parallel edges
// filled as the rectangles Qt would stroke.
void SameWindow::drawOutline(QPainter& painter, const Points& points, const QColor& colour) {
    std::vector<QPoint> corners;
    for (const auto& point : points)
        if (corners.empty() || corners.back() != pixelOf(point)) corners.push_back(pixelOf(point));
    if (corners.size() > 1 && corners.back() == corners.front()) corners.pop_back();
    painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // When every point falls on one pixel, that pixel is drawn alone.
    if (corners.size() == 1) return painter.drawPoint(corners.front());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const QPoint from = corners[i], to = corners[(i + 1) % corners.size()];
        // Of the five example edges, three are axis-parallel and filled as 1-pixel rectangles; the
        // two slanted ones, from (190,109) via (162,69) to (150,109), are drawn as lines.
        if (from.x() == to.x() || from.y() == to.y())
            painter.fillRect(strokedRectangle(from, to, 1), colour);
        else
            painter.drawLine(from, to);
    }
}

void SameWindow::refill(QStandardItemModel& list, const Points& points, bool editable) {
    // Every refresh removes all rows and appends nine new ones; the model owns the new items.
    list.removeRows(0, list.rowCount());
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (editable) flags |= Qt::ItemIsEditable;
    for (const auto& point : points) {
        QList<QStandardItem*> row;
        for (double value : point) {
            // The shortest text that reads back to the same double, so 0.3 shows as "0.3".
            auto* cell = new QStandardItem(QString::number(value, 'g', QLocale::FloatingPointShortest));
            cell->setFlags(flags);
            row.append(cell);
        }
        list.appendRow(row);
    }
}

} // namespace bench
