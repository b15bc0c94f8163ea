/*
 * Keeps the layers of recently drawn texts in one process-wide list, most recent first. layer()
 * searches it for an equal Key; a hit is moved to the front and handed out again, and a miss is
 * drawn by draw() and put in front, unless its image is larger than kLargestKeptBytes. Past kKept
 * entries the oldest falls off the back. The first kept layer registers forgetAll as a post
 * routine, so the kept QFonts are released before the application's font machinery goes.
 */
#include "detail/text_layers.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <deque>

namespace fw::detail {

namespace {

// Enough for the labels of a plot; a layer of a huge text is drawn afresh each time.
constexpr std::size_t kKept = 8;
// A 256 x 256 layer at 4 bytes a pixel is 262144 bytes, exactly this limit; a bigger layer is
// returned but not kept.
constexpr qsizetype kLargestKeptBytes = 256 * 1024;

// Everything that decides the layer's pixels; the colour is held as QRgb so keys compare the exact
// ARGB value.
struct Key {
    QString text;
    QFont font; // the application's, which a change replaces
    int pixelSize;
    QRgb colour;
    QPointF at;
    QSize picture;

    bool operator==(const Key& other) const {
        // The exact place, not QPointF's fuzzy comparison.
        return at.x() == other.at.x() && at.y() == other.at.y() && pixelSize == other.pixelSize &&
               colour == other.colour && picture == other.picture && text == other.text && font == other.font;
    }
};

struct Kept {
    Key key;
    TextLayer layer;
};

std::deque<Kept>& kept() {
    static std::deque<Kept> layers; // the most recent first
    return layers;
}

// The kept fonts go while the application's font machinery is still there.
void forgetAll() {
    kept().clear();
}

TextLayer draw(const Key& key, const QColor& colour) {
    QFont font = key.font;
    font.setPixelSize(key.pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    // Room around the metrics' box for glyph pixels that fall outside it: pixelSize 12 gives 6 + 2
    // = 8 pixels on each side.
    const int margin = key.pixelSize / 2 + 2;
    // The box is relative to the baseline's start, so it is moved to the floored place and then
    // cut to the picture, so a layer never reaches beyond the picture.
    const QRect area = QFontMetrics(font)
                           .boundingRect(key.text)
                           .translated(int(std::floor(key.at.x())), int(std::floor(key.at.y())))
                           .adjusted(-margin, -margin, margin, margin)
                           .intersected(QRect(QPoint(0, 0), key.picture));
    if (area.isEmpty()) return {};
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(colour);
    // Subtracting the layer's corner keeps the fractional part of `at`, so the text lands where it
    // would on the picture itself.
    painter.drawText(key.at - area.topLeft(), key.text);
    return {area.topLeft(), std::move(layer)};
}

} // namespace

TextLayer TextLayers::layer(const QString& text, int pixelSize, const QColor& colour, QPointF at,
                            QSize picture) {
    Key key{text, QGuiApplication::font(), pixelSize, colour.rgba(), at, picture};
    auto& layers = kept();
    auto found = std::find_if(layers.begin(), layers.end(), [&](const Kept& k) { return k.key == key; });
    if (found != layers.end()) {
        // Moves the hit to the front and shifts the entries before it back by one, which keeps the
        // rest in order of use.
        std::rotate(layers.begin(), found, found + 1);
        return layers.front().layer;
    }
    TextLayer drawn = draw(key, colour);
    // A null image has size 0, so a text wholly outside the picture is kept too and its repeat
    // skips the metrics.
    if (drawn.image.sizeInBytes() <= kLargestKeptBytes) {
        if (layers.empty()) qAddPostRoutine(forgetAll);
        layers.push_front({std::move(key), drawn});
        if (layers.size() > kKept) layers.pop_back();
    }
    return drawn;
}

} // namespace fw::detail
