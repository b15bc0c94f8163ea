#pragma once

#include "detail/internal.h"

#include <QColor>
#include <QWidget>

#include <optional>

namespace fw::detail {

// The area of a window that holds its controls. A background colour is painted, not put into a
// palette of the area's own: every palette of its own would give the controls inside new palettes,
// which the style's pixmap cache keys by, so each new window would add cached pixmaps for good.
class ContentArea : public QWidget {
public:
    // None: the platform's window background.
    void setBackground(std::optional<QColor> colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> m_background;
};

} // namespace fw::detail
