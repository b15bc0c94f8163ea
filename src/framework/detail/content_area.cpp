/*
 * Fills each repainted area with the background colour, if one is set; setting an unchanged colour
 * skips the repaint.
 */
#include "detail/content_area.h"

#include <QPaintEvent>
#include <QPainter>

namespace fw::detail {

void ContentArea::setBackground(std::optional<QColor> colour) {
    if (m_background == colour) return;
    m_background = colour;
    update();
}

void ContentArea::paintEvent(QPaintEvent* event) {
    if (m_background) QPainter(this).fillRect(event->rect(), *m_background);
}

} // namespace fw::detail
