#include "detail/platform_start_guard.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace fw::detail {

namespace {

// A message copied out of its context, which lives only as long as the call that gives it.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

const char* orNull(const QByteArray& bytes) {
    return bytes.isNull() ? nullptr : bytes.constData();
}

void handOn(QtMessageHandler handler, const HeldMessage& message) {
    const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                     orNull(message.category));
    handler(message.type, context, message.text);
}

} // namespace

struct PlatformStartGuard::Watch {
    std::function<void()> report;
    std::function<int()> shutDown;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

namespace {

// Qt calls the message handler on whichever thread gives the message.
std::mutex watchMutex;
PlatformStartGuard::Watch* current = nullptr;
// Kept past the guard, for a message that another thread began to give while the guard ended.
QtMessageHandler lastPrevious = nullptr;

[[noreturn]] void endStart(PlatformStartGuard::Watch& watch, HeldMessage fatal) {
    qInstallMessageHandler(watch.previous);
    watch.report();
    for (const HeldMessage& message : watch.held)
        handOn(watch.previous, message);
    // Told, not acted on: the shut-down is ours.
    fatal.type = QtCriticalMsg;
    handOn(watch.previous, fatal);
    const int status = watch.shutDown();
    std::fflush(nullptr);
    // Nothing more may run: the application object lies half built, and Qt would touch it.
    std::_Exit(status);
}

void watchMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(watchMutex);
    if (!current) {
        lock.unlock();
        return lastPrevious(type, context, text);
    }
    HeldMessage message{type, context.file, context.function, context.category, context.line, text};
    if (type != QtFatalMsg) {
        current->held.push_back(std::move(message));
        return;
    }
    // Qt names no platform until one has come up.
    if (QGuiApplication::platformName().isEmpty()) endStart(*current, std::move(message));
    for (const HeldMessage& held : std::exchange(current->held, {}))
        handOn(current->previous, held);
    current->previous(type, context, text);
}

} // namespace

PlatformStartGuard::PlatformStartGuard(std::function<void()> report, std::function<int()> shutDown)
    : m_watch(std::make_unique<Watch>(Watch{std::move(report), std::move(shutDown), nullptr, {}})) {
    std::lock_guard lock(watchMutex);
    current = m_watch.get();
    m_watch->previous = lastPrevious = qInstallMessageHandler(watchMessage);
}

PlatformStartGuard::~PlatformStartGuard() {
    std::vector<HeldMessage> held;
    {
        std::lock_guard lock(watchMutex);
        qInstallMessageHandler(m_watch->previous);
        current = nullptr;
        held = std::move(m_watch->held);
    }
    for (const HeldMessage& message : held)
        handOn(m_watch->previous, message);
}

std::string startFailureText() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return "cannot start the user interface: the platform plug-in \"" + platform.toStdString() +
               "\" did not start";
    const std::string text = "cannot open the display";
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.isEmpty()) return text + " \"" + display.toStdString() + "\"";
    if (qgetenv("WAYLAND_DISPLAY").isEmpty()) return text + ": DISPLAY is not set";
#endif
    return text;
}

} // namespace fw::detail
