// The one test file built as a framework file, so that it holds the framework's key.
#include "framework_access.h"

#include "detail/passkey.h"

using fw::detail::passkey;

// Each function forwards to the framework's accessor, passing the passkey that only a framework
// file holds.
QWidget* widgetOf(const fw::RectControl& control) {
    return control.widget(passkey);
}

QWidget* widgetOf(const fw::Window& window) {
    return window.widget(passkey);
}

QWidget* contentWidgetOf(const fw::Window& window) {
    return window.contentWidget(passkey);
}

std::vector<std::pair<std::string, fw::Ref<fw::RectControl>>> registeredControlsOf(const fw::Window& window) {
    return window.registeredControls(passkey);
}

// This overload and the non-const one below return the same image, the latter for writing, so a
// test can change pixels in place.
const QImage& imageOf(const fw::Picture& picture) {
    return picture.image(passkey);
}

QImage& imageOf(fw::Picture& picture) {
    return picture.image(passkey);
}

const std::function<void()>& actionHandlerOf(const fw::PushButton& button) {
    return button.actionHandler(passkey);
}

// Returns the bound handler itself, so a test can call it as the list would, with a row and a
// column.
const std::function<void(std::int64_t row, std::int64_t column)>&
cellLostFocusHandlerOf(const fw::Listbox& list) {
    return list.cellLostFocusHandler(passkey);
}
