#include "framework/detail/window_frame.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace fw::detail {

void WindowFrame::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && onClosed) onClosed();
}

void WindowFrame::keyPressEvent(QKeyEvent* event) {
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && onReturn && onReturn()) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace fw::detail
