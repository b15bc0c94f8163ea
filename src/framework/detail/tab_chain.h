#pragma once

#include "detail/internal.h"

#include <QWidget>

#include <cstdint>
#include <span>

namespace fw::detail {

// A control's widget (null before its Constructor) and its TabIndex.
struct TabStop {
    QWidget* widget;
    std::int64_t tabIndex;
};

// Links the widgets for Tab in focus order (see focusOrder), the stops given in the order their
// controls were registered. What a control lies in is the widget it really lies in, so a box that
// could not take a control leaves it where it is; a widget outside `content` is left alone.
void chainForTab(const QWidget& content, std::span<const TabStop> stops);

} // namespace fw::detail
