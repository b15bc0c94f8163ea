#pragma once

namespace bench {

// Drops the offscreen platform's notices that it cannot raise a window or propagate size hints:
// true of every window there, they would only bury the figures. Other messages pass on.
void quietOffscreenNotices();

} // namespace bench
