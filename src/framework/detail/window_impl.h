#pragma once

#include "detail/internal.h"

#include "detail/window_frame.h"
#include "detail/window_settings.h"
#include "framework/control_list.h"
#include "framework/menu_handlers.h"
#include "framework/window.h"

#include <QPointer>

namespace fw {

enum class WindowState { New, Open, Closed };

// The table's values for the frame are the settings it is built with and shown by.
struct Window::Impl : detail::WindowSettings {
    WindowState state = WindowState::New;
    bool constructing = false;
    QPointer<detail::WindowFrame> frame;
    bool flagsPending = false, sizePending = false, backgroundPending = false; // until the table ends
    Ref<fw::MenuBar> menuBar;
    MenuHandlers menuHandlers;

    ControlList controls;

    bool visible = true;
    bool tabOrderDirty = false;
};

} // namespace fw
