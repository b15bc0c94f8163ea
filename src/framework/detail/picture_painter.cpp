/*
 * Wraps one QPainter on the image and remembers the last pen and brush it set. A pen or brush is
 * applied only when it differs from what is stored. filling records pen size 0, so the next
 * stroking always sets its pen again.
 */
#include "detail/picture_painter.h"

#include <QImage>

namespace fw::detail {

PicturePainter::PicturePainter(QImage& image)
    : m_painter(&image) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, false);
}

QPainter& PicturePainter::stroking(const QColor& colour, int size) {
    if (size != m_penSize || colour != m_penColour) {
        m_painter.setPen(QPen(colour, double(size), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        m_penColour = colour;
        m_penSize = size;
    }
    return m_painter;
}

QPainter& PicturePainter::filling(const QColor& colour) {
    if (m_penSize != 0) {
        m_painter.setPen(Qt::NoPen);
        m_penSize = 0;
    }
    if (!m_hasBrush || colour != m_brushColour) {
        m_painter.setBrush(colour);
        m_brushColour = colour;
        m_hasBrush = true;
    }
    return m_painter;
}

void PicturePainter::clear(const QRectF& area) {
    // Source mode replaces pixels, alpha included, instead of blending over them. Afterwards the
    // default mode is restored for later drawing.
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_painter.fillRect(area, Qt::white);
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace fw::detail
