#include "detail/platform_start_guard.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <algorithm>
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

// Why the user interface could not start, as far as Qt and the environment tell: "cannot open the
// display: DISPLAY is not set", say, or the platform plug-in asked for that did not start.
std::string startFailureText(const QString& fatal) {
    const QString platformUp = QGuiApplication::platformName();
    // A platform with a screen is up: what failed is whatever Qt says.
    if (!platformUp.isEmpty() && !QGuiApplication::screens().isEmpty() && !fatal.trimmed().isEmpty())
        return "cannot start the user interface: " + fatal.trimmed().section(u'\n', 0, 0).toStdString();
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) platform = platformUp.toUtf8();
    // The X11 plug-in, named or by default, fails for want of a display it can open.
    if (!platform.isEmpty() && platform != "xcb")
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

// Qt's messages say more than the program's line where a plug-in was found but could not be loaded
// and said nothing itself of why (a library it needs is missing, say), or where the user asked for
// the plug-ins' own account.
bool qtMessagesTellMore(const std::vector<HeldMessage>& held) {
    if (qEnvironmentVariableIntValue("QT_DEBUG_PLUGINS") > 0) return true;
    const auto foundNotLoaded = [](const HeldMessage& message) {
        return message.text.contains(u"even though it was found");
    };
    const auto fromThePlugin = [](const HeldMessage& message) {
        return message.category.startsWith("qt.qpa.") && message.category != "qt.qpa.plugin";
    };
    return std::ranges::any_of(held, foundNotLoaded) && std::ranges::none_of(held, fromThePlugin);
}

} // namespace

struct PlatformStartGuard::Watch {
    std::function<void(const std::string&)> report;
    std::function<int()> shutDown;
    QtMessageHandler previous = nullptr;
    bool holding = true; // while the application is built
    std::vector<HeldMessage> held;
};

namespace {

// Qt calls the message handler on whichever thread gives the message.
std::mutex watchMutex;
PlatformStartGuard::Watch* current = nullptr;
// Kept past the guard, for a message that another thread began to give while the guard ended.
QtMessageHandler lastPrevious = nullptr;

[[noreturn]] void endStart(std::unique_lock<std::mutex> lock, const HeldMessage* fatal) {
    PlatformStartGuard::Watch& watch = *std::exchange(current, nullptr);
    qInstallMessageHandler(watch.previous);
    const QtMessageHandler previous = watch.previous;
    const std::vector<HeldMessage> held = std::exchange(watch.held, {});
    // Copies: the shut-down may end the guard itself.
    const auto report = watch.report;
    const auto shutDown = watch.shutDown;
    lock.unlock();

    report(startFailureText(fatal ? fatal->text : QString()));
    if (qtMessagesTellMore(held)) {
        for (const HeldMessage& message : held)
            handOn(previous, message);
        if (fatal) {
            // Told, not acted on: the shut-down is ours.
            HeldMessage told = *fatal;
            told.type = QtCriticalMsg;
            handOn(previous, told);
        }
    }
    const int status = shutDown();
    std::fflush(nullptr);
    // Nothing more may run: Qt is in the middle of a call that cannot go on.
    std::_Exit(status);
}

void watchMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(watchMutex);
    if (!current) {
        lock.unlock();
        return lastPrevious(type, context, text);
    }
    HeldMessage message{type, context.file, context.function, context.category, context.line, text};
    if (type == QtFatalMsg) endStart(std::move(lock), &message);
    if (current->holding) {
        current->held.push_back(std::move(message));
        return;
    }
    const QtMessageHandler previous = current->previous;
    lock.unlock();
    previous(type, context, text);
}

} // namespace

PlatformStartGuard::PlatformStartGuard(std::function<void(const std::string&)> report,
                                       std::function<int()> shutDown)
    : m_watch(std::make_unique<Watch>(Watch{std::move(report), std::move(shutDown), nullptr, true, {}})) {
    std::lock_guard lock(watchMutex);
    current = m_watch.get();
    m_watch->previous = lastPrevious = qInstallMessageHandler(watchMessage);
}

void PlatformStartGuard::applicationBuilt() {
    std::unique_lock lock(watchMutex);
    if (current != m_watch.get() || !m_watch->holding) return;
    if (QGuiApplication::screens().isEmpty()) endStart(std::move(lock), nullptr);
    m_watch->holding = false;
    const std::vector<HeldMessage> held = std::exchange(m_watch->held, {});
    lock.unlock();
    for (const HeldMessage& message : held)
        handOn(m_watch->previous, message);
}

PlatformStartGuard::~PlatformStartGuard() {
    std::vector<HeldMessage> held;
    {
        std::lock_guard lock(watchMutex);
        if (current != m_watch.get()) return;
        current = nullptr;
        // A handler installed over the guard's meanwhile stays; the guard's hands on to lastPrevious.
        const QtMessageHandler installed = qInstallMessageHandler(m_watch->previous);
        if (installed != watchMessage) qInstallMessageHandler(installed);
        held = std::move(m_watch->held);
    }
    for (const HeldMessage& message : held)
        handOn(m_watch->previous, message);
}

} // namespace fw::detail
