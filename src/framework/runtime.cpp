#include "framework/runtime.h"

#include "detail/menu_host.h"
#include "detail/platform_start_guard.h"
#include "detail/qt_convert.h"
#include "framework/application.h"
#include "framework/dispatch.h"
#include "framework/fault_injection.h"
#include "framework/ui_thread.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fw {

FW_DEFINE_CLASS(ExceptionObject, "RuntimeException", FW_NO_PROPERTIES)

ExceptionObject::ExceptionObject(std::exception_ptr exception, std::string className, std::string message)
    : m_exception(std::move(exception))
    , m_className(std::move(className))
    , m_message(std::move(message)) {}

namespace {

// What the runtime road keeps between its steps. One road per process at a time; RuntimeInit
// starts a new one, so tests can run the road several times.
struct RoadState {
    std::exception_ptr pending;
    bool failed = false;
    bool quitRequested = false;
    bool platformFailed = false; // Qt is in the middle of a call that never returns
    Ref<Application> app;
    Ref<Delegate> exceptionHelper;
    // From the building of the application until the first window is shown.
    std::unique_ptr<detail::PlatformStartGuard> startGuard;
};

RoadState& road() {
    static RoadState state;
    return state;
}

// The whole command line, kept for the framework; the program itself reads none of it.
std::vector<std::string>& commandLine() {
    static std::vector<std::string> words;
    return words;
}

// The program's name as it was started: the file name of argv[0], else of its executable, which Qt
// knows once the application object exists, even while it is being built.
std::string programName() {
    if (!commandLine().empty()) {
        const QString name = QFileInfo(QString::fromLocal8Bit(commandLine().front())).fileName();
        if (!name.isEmpty()) return name.toStdString();
    }
    if (!QCoreApplication::instance()) return {};
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
}

void closeAllWindows() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !isUIThread()) return;
    // Closing one window may take others with it.
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        windows.append(widget);
    for (const QPointer<QWidget>& window : windows)
        if (window) window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void reportStartFailure(const std::string& cause) {
    std::string name = programName();
    if (!name.empty()) name += ": ";
    std::fprintf(stderr, "%s%s\n", name.c_str(), cause.c_str());
    std::fflush(stderr);
}

int shutDownWithoutStart() {
    road().failed = true;
    road().platformFailed = true;
    RuntimePerformFinalizers();
    return RuntimeExit();
}

// Qt's own options (-reverse, -qwindowtitle, -style, ...) must not change the program, so the
// application sees the program's name alone, or nothing when it was given none. It holds on to
// argc and argv for its whole life.
QApplication* buildApplication() {
    static std::string name;
    static char* qtArgv[] = {nullptr, nullptr};
    static int qtArgc = 0;
    qtArgc = commandLine().empty() ? 0 : 1;
    if (qtArgc == 1) {
        name = commandLine().front();
        qtArgv[0] = name.data();
    }
    auto guard = std::make_unique<detail::PlatformStartGuard>(reportStartFailure, shutDownWithoutStart);
    // Never deleted: a later road in the same process reuses it, and it must outlive every window.
    QApplication* app = new QApplication(qtArgc, qtArgv);
    guard->applicationBuilt();
    road().startGuard = std::move(guard);
    if (QCoreApplication::applicationName().isEmpty())
        QCoreApplication::setApplicationName(detail::qtText(programName()));
    return app;
}

QApplication* ensureApplication(int argc, char** argv) {
    commandLine().clear();
    for (int i = 0; argv && i < argc && argv[i]; ++i)
        commandLine().emplace_back(argv[i]);
    if (auto* existing = QCoreApplication::instance()) {
        auto* app = qobject_cast<QApplication*>(existing);
        if (!app) throw UnsupportedOperationException("the framework needs a widget application");
        return app;
    }
    return buildApplication();
}

bool displayIsUp() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !isUIThread()) return false;
    const QString platform = QGuiApplication::platformName();
    return platform != u"offscreen" && platform != u"minimal";
}

void printReport(std::string_view className, std::string_view message) {
    std::fprintf(stderr, "%.*s: %.*s\n", int(className.size()), className.data(), int(message.size()),
                 message.data());
    std::fflush(stderr);
}

void showReport(std::string_view className, std::string_view message) {
    if (!displayIsUp()) return;
    QMessageBox::critical(nullptr, QGuiApplication::applicationDisplayName(),
                          QString::fromUtf8(className.data(), qsizetype(className.size())) +
                              QStringLiteral(": ") +
                              QString::fromUtf8(message.data(), qsizetype(message.size())));
}

// A failing event handler is reported and the program goes on: the run does not count as failed.
void reportHandlerFailure(std::string_view className, std::string_view message) {
    printReport(className, message);
    showReport(className, message);
}

void runFrameworkInitializers() {
    // Every class registers itself beside its definition; this makes them known and checks them.
    ClassInfo::makeDefinedClassesKnown();
}

} // namespace

std::span<const std::string> RuntimeCommandLine() {
    return commandLine();
}

void RuntimeInit(int argc, char** argv, char**, char**) {
    auto& state = road();
    state = {};
    RuntimeUnbindPlugins();
    try {
        FaultInjection::point(FaultStep::RuntimeInit);
        QApplication* app = ensureApplication(argc, argv);
#ifdef Q_OS_MACOS
        app->setQuitOnLastWindowClosed(false);
#else
        app->setQuitOnLastWindowClosed(true);
#endif
        setExceptionReporter(reportHandlerFailure);
    } catch (...) {
        state.pending = std::current_exception();
    }
}

void RuntimePerformInitializers(std::span<const Initializer> programInitializers) {
    try {
        FaultInjection::point(FaultStep::RuntimePerformInitializers);
        runFrameworkInitializers();
        for (const Initializer& initializer : programInitializers) {
            if (!initializer.run)
                throw NilObjectException("initialiser \"" + std::string(initializer.name) +
                                         "\" has no routine");
            initializer.run();
        }
    } catch (...) {
        road().pending = std::current_exception();
    }
}

std::exception_ptr RuntimeTakePendingFailure() {
    return std::exchange(road().pending, nullptr);
}

void _RuntimeSetExceptionHelper(const Ref<Delegate>& helper) {
    FaultInjection::point(FaultStep::RuntimeSetExceptionHelper);
    if (helper && !helper->accepts<Ref<Object>, void (*)(void*), void*>())
        throw IllegalCastException("the exception helper \"" + helper->Signature() +
                                   "\" does not take ( Ptr, Ptr ) as Object");
    road().exceptionHelper = helper;
}

Ref<Delegate> RuntimeExceptionHelper() {
    return road().exceptionHelper;
}

void RuntimeRegisterClasses() {
    FaultInjection::point(FaultStep::RuntimeRegisterClasses);
    // The runtime's classes, its exceptions among them, register beside their definitions like every
    // other class; those already known stay as they are.
    ClassInfo::makeDefinedClassesKnown();
}

void _RunFrameworkInitialization(const Ref<Delegate>& lateStartup) {
    FaultInjection::point(FaultStep::RunFrameworkInitialization);
    _UITrap();
    FaultInjection::point(FaultStep::RunFrameworkInitializationCallback);
    lateStartup->Invoke<void>();
    // The callback has shown the first window: the platform is up.
    road().startGuard.reset();
}

void _RuntimeRun() {
    auto& state = road();
    try {
        FaultInjection::point(FaultStep::RuntimeRun);
    } catch (...) {
        state.pending = std::current_exception();
    }
    if (!state.pending && !state.quitRequested) {
        _UITrap();
        if (!QCoreApplication::instance())
            throw UnsupportedOperationException("the runtime has not been initialised");
        QCoreApplication::exec();
    }
    state.quitRequested = false;
    if (auto failure = RuntimeTakePendingFailure()) std::rethrow_exception(failure);
}

void RuntimeQuit() {
    road().quitRequested = true;
    // exit(), not quit(): quitting is not the windows' to refuse; finalisation closes them.
    QCoreApplication::exit(0);
}

void _UnhandledException(std::exception_ptr failure) {
    auto [className, message] = describeException(failure);
    printReport(className, message);
    road().failed = true;
    FaultInjection::point(FaultStep::UnhandledException);
    showReport(className, message);
}

void RuntimePerformFinalizers() {
    FaultInjection::pass(FaultStep::RuntimePerformFinalizers);
    auto& state = road();
    // After a platform that did not start the process ends at once, and Qt must not be touched.
    if (state.platformFailed) return;
    state.startGuard.reset();
    closeAllWindows();
    state.app = nullptr;
    state.exceptionHelper = nullptr;
    state.quitRequested = false;
}

int RuntimeExit() {
    FaultInjection::pass(FaultStep::RuntimeExit);
    return road().failed ? 1 : 0;
}

void _RuntimeRegisterAppObject(const Ref<Application>& app) {
    FaultInjection::point(FaultStep::RuntimeRegisterAppObject);
    road().app = app;
    detail::menuHost().applicationMenuChanged();
}

Ref<Application> _GetAppObject() {
    return road().app;
}

Ref<Object> _CallFunctionWithExceptionHandling(void (*routine)(void*), void* argument) {
    if (!routine) throw NilObjectException("the exception helper was given no routine");
    try {
        routine(argument);
    } catch (const RuntimeException&) {
        auto [className, message] = describeException(std::current_exception());
        return make<ExceptionObject>(std::current_exception(), std::move(className), std::move(message));
    }
    return {};
}

} // namespace fw
