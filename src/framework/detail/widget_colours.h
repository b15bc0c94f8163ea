#pragma once

#include "detail/qt_convert.h"
#include "framework/color.h"

#include <QPalette>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <utility>

namespace fw::detail {

// Gives the widget the colours that are set, active and inactive only: a disabled widget keeps the
// platform's greyed look. A new palette restyles the widget, so none is set while the widget
// already shows these colours.
inline void
applyColours(QWidget& widget,
             std::initializer_list<std::pair<QPalette::ColorRole, std::optional<Color>>> colours) {
    QPalette palette = widget.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto& [role, colour] : colours)
            if (colour) palette.setColor(group, role, qtColor(*colour));
    if (palette != widget.palette()) widget.setPalette(palette);
}

} // namespace fw::detail
