#pragma once

#include "detail/internal.h"

#include "detail/content_area.h"
#include "detail/window_settings.h"
#include "framework/delegate.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <string_view>

class QMenuBar;

namespace fw::detail {

// The top-level widget of a Window, with the content widget that holds its controls. It shows the
// window's settings, reports the user's close and hands Return and Enter that no control took to
// the window, which presses its default button.
class WindowFrame : public QMainWindow {
public:
    explicit WindowFrame(const WindowSettings& settings);

    QWidget* content() const { return m_content; }

    void applyFlags(const WindowSettings& settings);
    void applySize(const WindowSettings& settings);
    void applyBackground(const WindowSettings& settings);
    // Puts the bar (or none) above the content, which keeps its size.
    void installMenuBar(QMenuBar* bar, const WindowSettings& settings);

    std::function<void()> onClosed;
    std::function<bool()> onReturn; // true: the key was used
    // The window's handler for a chosen menu item of that Name, or nil.
    std::function<Ref<Delegate>(std::string_view itemName)> menuHandler;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<ContentArea> m_content;
};

} // namespace fw::detail
