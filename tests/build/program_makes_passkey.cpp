// Program code that makes itself the framework's key: this must not compile.
#include "framework/rect_control.h"

void place(fw::RectControl& control) {
    control.applyGeometry({});
}
