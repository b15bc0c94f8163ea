#pragma once

#include "detail/internal.h"

#include <QColor>
#include <QPainter>

class QImage;

namespace fw::detail {

// The one painter of a picture across a run of drawing calls: opening a QPainter costs more than most
// of the calls it serves. Setting a pen or a brush costs even when it does not change, so it keeps
// what it set and sets only what differs. Drawing is not smoothed.
class PicturePainter {
public:
    explicit PicturePainter(QImage& image);
    PicturePainter(const PicturePainter&) = delete;
    PicturePainter& operator=(const PicturePainter&) = delete;

    // Ready for lines and points with a square pen of `size` pixels, its caps covering the end pixels.
    QPainter& stroking(const QColor& colour, int size);
    // Ready for filling shapes, with no outline.
    QPainter& filling(const QColor& colour);
    // Ready for what needs neither pen nor brush: images, rectangles filled in a colour of their own.
    QPainter& plain() { return m_painter; }
    // Returns the area to white, whatever was there.
    void clear(const QRectF& area);

private:
    QPainter m_painter;
    QColor m_penColour;
    int m_penSize = -1; // 0: no pen, -1: the painter's own default
    QColor m_brushColour;
    bool m_hasBrush = false;
};

} // namespace fw::detail
