/*
 * Builds a QMainWindow whose central widget is the ContentArea and shows a window's settings on
 * it. The constructor applies title, flags, size and background once; applyFlags, applySize and
 * applyBackground can each be called again when a setting changes. Sizes are the content's, so the
 * frame is sized from the content and the menu bar. Accepted closes and unclaimed Return keys go
 * to the callbacks the owner sets.
 */
#include "detail/window_frame.h"

#include "detail/qt_convert.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>

namespace fw::detail {

WindowFrame::WindowFrame(const WindowSettings& settings) {
    auto* content = new ContentArea;
    setCentralWidget(content);
    // Kept in a QPointer, so the apply methods return early once the content widget has been
    // destroyed.
    m_content = content;
    setWindowTitle(qtText(settings.title));
    applyFlags(settings);
    applySize(settings);
    applyBackground(settings);
}

void WindowFrame::applyFlags(const WindowSettings& settings) {
    // CustomizeWindowHint turns off the platform's default set of buttons, so only the buttons
    // added below are shown.
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (settings.closeButton) flags |= Qt::WindowCloseButtonHint;
    if (settings.minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    // A window that cannot be resized gets no maximise button, whatever maximizeButton says.
    if (settings.maximizeButton && settings.resizeable) flags |= Qt::WindowMaximizeButtonHint;
    if (windowFlags() == flags) return;
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible) show(); // changing the flags hides a top-level widget
}

void WindowFrame::applySize(const WindowSettings& settings) {
    QWidget* content = m_content;
    if (!content) return;
    // Zero or negative sizes become 1 pixel and larger ones stop at QWIDGETSIZE_MAX.
    const int width = pixels(settings.width, 1, QWIDGETSIZE_MAX);
    const int height = pixels(settings.height, 1, QWIDGETSIZE_MAX);
    if (!settings.resizeable) {
        // The frame follows its content: exactly Width x Height, plus the menu bar where it lies inside.
        content->setFixedSize(width, height);
        // With a fixed size constraint the main window's layout pins the frame to its size hint,
        // so the frame cannot be resized.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        layout()->activate();
        return;
    }
    content->setMinimumSize(pixels(settings.minWidth, 0, QWIDGETSIZE_MAX),
                            pixels(settings.minHeight, 0, QWIDGETSIZE_MAX));
    content->setMaximumSize(pixels(settings.maxWidth, 1, QWIDGETSIZE_MAX),
                            pixels(settings.maxHeight, 1, QWIDGETSIZE_MAX));
    // Undoes an earlier fixed size, on the layout and on the frame, so the window can be resized
    // again.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    // Width 600, Height 400 and a bar whose hint is 22 high give a frame of 600 x 422.
    resize(width, height + menuHeight);
}

void WindowFrame::applyBackground(const WindowSettings& settings) {
    if (!m_content) return;
    m_content->setBackground(settings.hasBackground ? std::optional(qtColor(settings.background))
                                                    : std::nullopt);
}

void WindowFrame::installMenuBar(QMenuBar* bar, const WindowSettings& settings) {
    setMenuBar(bar);
    applySize(settings);
}

void WindowFrame::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // The base class accepts the event; onClosed runs only when the close went through.
    if (event->isAccepted() && onClosed) onClosed();
}

void WindowFrame::keyPressEvent(QKeyEvent* event) {
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // An unset onReturn, or one that returns false, leaves the key to QMainWindow's handling.
    if (isReturn && onReturn && onReturn()) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace fw::detail
