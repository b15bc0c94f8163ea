// Draws the About window's two pictures and writes them as JPEG files into the given folder.
// Not part of the normal build. To rebuild the pictures, from the repository root:
// clang-format off
//   g++ -std=c++20 -fPIC resources/generator/make_pictures.cpp $(pkg-config --cflags --libs Qt6Widgets) -o /tmp/make_pictures
//   QT_QPA_PLATFORM=offscreen /tmp/make_pictures resources
// clang-format on

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

#include <cstdio>

namespace {

// A unit square with a roof, the figure the program maps.
QPolygonF house() {
    return QPolygonF({{0, 0}, {1, 0}, {1, 1}, {0.5, 1.6}, {0, 1}});
}

// 160 × 160: a soft background, a grid, and a figure beside its image under a shear and turn.
QImage veveraVodi() {
    QImage image(160, 160, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QRadialGradient sky(QPointF(60, 50), 140);
    sky.setColorAt(0, QColor(255, 252, 240));
    sky.setColorAt(1, QColor(196, 218, 240));
    p.fillRect(image.rect(), sky);

    // Plane coordinates: origin at (36, 124), 36 pixels per unit, y upwards.
    const QTransform plane = QTransform::fromScale(36, -36) * QTransform::fromTranslate(36, 124);
    p.setPen(QPen(QColor(150, 170, 200, 140), 1));
    for (int i = -1; i <= 4; ++i) {
        p.drawLine(plane.map(QLineF(i, -1, i, 4)));
        p.drawLine(plane.map(QLineF(-1, i, 4, i)));
    }
    p.setPen(QPen(QColor(90, 100, 120), 1.5));
    p.drawLine(plane.map(QLineF(-1, 0, 4, 0)));
    p.drawLine(plane.map(QLineF(0, -1, 0, 4)));

    const QTransform matrix(1.2, 0.5, 0.6, 1.1, 0, 0); // x' = 1.2x + 0.6y, y' = 0.5x + 1.1y
    const QPolygonF source = plane.map(house());
    const QPolygonF image2 = plane.map(matrix.map(house()));

    QLinearGradient red(image2.boundingRect().topLeft(), image2.boundingRect().bottomRight());
    red.setColorAt(0, QColor(255, 120, 110, 170));
    red.setColorAt(1, QColor(200, 30, 40, 170));
    p.setBrush(red);
    p.setPen(QPen(QColor(200, 20, 30), 2));
    p.drawPolygon(image2);

    QLinearGradient blue(source.boundingRect().topLeft(), source.boundingRect().bottomRight());
    blue.setColorAt(0, QColor(120, 150, 255, 170));
    blue.setColorAt(1, QColor(30, 50, 200, 170));
    p.setBrush(blue);
    p.setPen(QPen(QColor(20, 40, 200), 2));
    p.drawPolygon(source);

    // Arrows from a few source corners to their images.
    p.setPen(QPen(QColor(80, 80, 80, 160), 1, Qt::DashLine));
    for (QPointF corner : {QPointF(1, 0), QPointF(1, 1), QPointF(0.5, 1.6)})
        p.drawLine(plane.map(QLineF(corner, matrix.map(corner))));
    return image;
}

// 100 × 50: a small logo, a matrix in brackets beside the word "Matrix".
QImage logo() {
    QImage image(100, 50, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient band(0, 0, 100, 50);
    band.setColorAt(0, QColor(30, 60, 140));
    band.setColorAt(1, QColor(90, 30, 110));
    p.fillRect(image.rect(), band);

    p.setPen(QPen(QColor(255, 255, 255), 2));
    QPainterPath brackets;
    brackets.moveTo(12, 8);
    brackets.lineTo(7, 8);
    brackets.lineTo(7, 42);
    brackets.lineTo(12, 42);
    brackets.moveTo(38, 8);
    brackets.lineTo(43, 8);
    brackets.lineTo(43, 42);
    brackets.lineTo(38, 42);
    p.drawPath(brackets);

    QFont digits("DejaVu Sans");
    digits.setPixelSize(12);
    digits.setBold(true);
    p.setFont(digits);
    p.setPen(QColor(255, 220, 120));
    p.drawText(QRectF(10, 9, 15, 16), Qt::AlignCenter, "a");
    p.drawText(QRectF(25, 9, 15, 16), Qt::AlignCenter, "b");
    p.drawText(QRectF(10, 25, 15, 16), Qt::AlignCenter, "c");
    p.drawText(QRectF(25, 25, 15, 16), Qt::AlignCenter, "d");

    QFont word("DejaVu Sans");
    word.setPixelSize(12);
    p.setFont(word);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(46, 0, 54, 50), Qt::AlignCenter, "Matrix");
    return image;
}

bool save(const QImage& image, const QString& path) {
    if (image.save(path, "JPEG", 92)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    bool ok = save(veveraVodi(), folder + "/VeveraVodi.jpg");
    ok = save(logo(), folder + "/mathematikquendal-100px.jpg") && ok;
    return ok ? 0 : 1;
}
