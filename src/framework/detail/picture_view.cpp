/*
 * setPicture finishes the picture's drawing and schedules a repaint. paintEvent then draws the
 * image either 1:1 at the origin, or centred and shrunk only when it is larger than the widget.
 */
#include "detail/picture_view.h"

#include "detail/passkey.h"

#include <QImage>
#include <QPainter>

#include <utility>

namespace fw::detail {

void PictureView::setPicture(const Ref<Picture>& picture) {
    // A picture shown is a picture finished: its painter ends before anything reads it.
    if (picture) picture->finishDrawing(passkey);
    m_picture = picture;
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    // A null or not yet constructed picture leaves the widget unpainted.
    if (!m_picture || !m_picture->isConstructed(passkey)) return;
    const QImage& image = std::as_const(*m_picture).image(passkey);
    QPainter painter(this);
    if (m_placement == Placement::TopLeft) {
        painter.drawImage(QPoint(0, 0), image);
        return;
    }
    QSizeF size = image.deviceIndependentSize();
    if (size.isEmpty()) return;
    // A 400×200 image in a 200×200 widget becomes 200×100, and is centred from y 50 to 150.
    if (size.width() > width() || size.height() > height())
        size = size.scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
    QRectF target(QPointF(0, 0), size);
    target.moveCenter(QRectF(rect()).center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
}

} // namespace fw::detail
