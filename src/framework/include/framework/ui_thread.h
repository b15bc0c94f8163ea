#pragma once

namespace fw {

// True on the thread that runs the user interface: the QApplication's thread, or before there is
// one, the thread that loaded the framework.
bool isUIThread();

// Raises ThreadAccessingUIException unless called on the user-interface thread. Every window,
// control and menu operation begins with it.
void _UITrap();

} // namespace fw
