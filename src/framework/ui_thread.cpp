/*
 * Decides whether the caller runs on the user-interface thread and raises
 * ThreadAccessingUIException for any other caller.
 */
#include "framework/ui_thread.h"

#include "framework/exceptions.h"

#include <QCoreApplication>
#include <QThread>

#include <thread>

namespace fw {

namespace {
const std::thread::id loadingThread = std::this_thread::get_id();
}

bool isUIThread() {
    if (auto* app = QCoreApplication::instance()) return QThread::currentThread() == app->thread();
    // Before a Qt application exists, the thread that initialised this file's statics counts as
    // the user-interface thread.
    return std::this_thread::get_id() == loadingThread;
}

void _UITrap() {
    if (!isUIThread())
        throw ThreadAccessingUIException(
            "a user-interface operation was called from a thread other than the main thread");
}

} // namespace fw
