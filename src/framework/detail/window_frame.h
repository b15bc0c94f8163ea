#pragma once

#include "framework/detail/internal.h"

#include <QMainWindow>

#include <functional>

namespace fw::detail {

// The top-level widget of a Window. It reports the user's close and hands Return and Enter that
// no control took to the window, which presses its default button.
class WindowFrame : public QMainWindow {
public:
    std::function<void()> onClosed;
    std::function<bool()> onReturn; // true: the key was used

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace fw::detail
