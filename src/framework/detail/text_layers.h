#pragma once

#include "detail/internal.h"

#include <QImage>
#include <QPoint>
#include <QSize>

class QColor;
class QString;

namespace fw::detail {

// A text drawn unsmoothed onto a transparent 32-bit layer, and the layer's place on the picture.
struct TextLayer {
    QPoint topLeft;
    QImage image; // null when no part of the text's box reaches the picture
};

// Qt garbles unsmoothed glyphs drawn straight onto a 16-bit image, so text is drawn onto a layer
// first and the layer onto the picture. A refresh draws the same labels at the same places again and
// again, so the last few layers are kept and given out again for the same text, application font,
// size, colour, place and picture size.
class TextLayers {
public:
    // The layer of `text` in the application's font at `pixelSize`, its baseline starting at `at`, on
    // a picture of `picture` size. Needs the application object.
    static TextLayer layer(const QString& text, int pixelSize, const QColor& colour, QPointF at,
                           QSize picture);
};

} // namespace fw::detail
