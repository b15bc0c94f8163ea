#pragma once

#include "framework/picture.h"

// The About window's two pictures, opened from the application's resources on first use. A picture
// that opened is kept for the rest of the run; one that did not is opened again on the next call.

namespace x_VeveraVodi {
inline bool once = false;
inline fw::Ref<fw::Picture> pic;

fw::Ref<fw::Picture> VeveraVodi();
} // namespace x_VeveraVodi

namespace x_mathematikquendal100px {
inline bool once = false;
inline fw::Ref<fw::Picture> pic;

fw::Ref<fw::Picture> mathematikquendal100px();
} // namespace x_mathematikquendal100px
