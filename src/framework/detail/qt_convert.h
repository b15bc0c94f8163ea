#pragma once

// Conversions between the framework's values and Qt's, shared by the control classes.

#include "detail/internal.h"

#include "framework/color.h"

#include <QColor>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <string>

namespace fw::detail {

inline QString qtText(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline std::string stdText(const QString& text) {
    return text.toUtf8().toStdString();
}

// The framework's alpha counts transparency, Qt's counts opacity: alpha 0 is opaque, 255 invisible.
inline int qtAlpha(std::uint8_t transparency) {
    return 255 - transparency;
}

inline QColor qtColor(Color color) {
    return QColor(color.red(), color.green(), color.blue(), qtAlpha(color.alpha()));
}

// Table values are 64-bit; Qt's geometry is int. Out-of-range values are clamped, not wrapped.
inline int pixels(std::int64_t value, int low = -1'000'000, int high = 1'000'000) {
    return int(std::clamp<std::int64_t>(value, low, high));
}

// Alignment numbers of the tables: 0 default (left), 1 left, 2 centre, 3 right.
inline Qt::Alignment horizontalAlignment(std::int64_t alignment) {
    switch (alignment) {
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace fw::detail
