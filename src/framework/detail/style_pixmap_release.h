#pragma once

#include "framework/detail/internal.h"

class QWidget;

namespace fw::detail {

// The style caches the pixmaps it draws controls with under their palette's key, and the widgets
// beneath a palette of their own get keys no later widget shares. Once `owner` is gone its pixmaps
// would only wait for the cache to fill up (10 MiB); they go with it instead.
void releaseStylePixmapsWith(QWidget* owner);

} // namespace fw::detail
