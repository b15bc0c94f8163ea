// Program code that asks which window is active, to route a menu item itself: the framework keeps
// the routing to itself, so this must not compile.
#include "framework/window.h"

void routeByHand() {
    fw::Window::activeWindow();
}
