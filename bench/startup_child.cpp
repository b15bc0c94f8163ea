#include "startup_child.h"

#include "quiet_offscreen.h"

#include "framework/runtime.h"
#include "framework/window.h"
#include "shell/startup.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>

namespace bench {

namespace {

constexpr int kNoPaintTimeoutMs = 30'000;

// Watches every event of the application and notes the first paint of a widget in the window
// that `isMainWindow` accepts; then asks `quit` to end the event loop.
class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(std::function<bool(const QWidget*)> isMainWindow, std::function<void()> quit)
        : m_isMainWindow(std::move(isMainWindow))
        , m_quit(std::move(quit)) {
        qApp->installEventFilter(this);
    }
    ~FirstPaintProbe() override { qApp->removeEventFilter(this); }

    std::int64_t paintNs() const { return m_paintNs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_paintNs != 0 || event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        if (!m_isMainWindow(static_cast<QWidget*>(watched)->window())) return false;
        m_paintNs = monotonicNs();
        m_quit();
        return false;
    }

private:
    std::function<bool(const QWidget*)> m_isMainWindow;
    std::function<void()> m_quit;
    std::int64_t m_paintNs = 0;
};

// Known by its title: the program's windows keep their widgets to the framework.
bool isProgramMainWindow(const QWidget* window) {
    auto main = fw::_GetImplicitWindow("main.main");
    return main && window->isWindow() && window->windowTitle().toStdString() == main->Title();
}

std::int64_t runProgram(int argc, char** argv, char** envp, int& status) {
    FirstPaintProbe probe(isProgramMainWindow, fw::RuntimeQuit);
    status = main_entry(argc, argv, envp, nullptr);
    return probe.paintNs();
}

// The same menus as the program's, so that the floor pays for a comparable menu bar.
void addMenus(QMenuBar& bar) {
    QMenu* file = bar.addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Über Tessavorlink..."));
    file->addAction(QStringLiteral("Quit"));
    QMenu* edit = bar.addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Undo"));
    edit->addSeparator();
    for (const char* item : {"Cu&t", "&Copy", "&Paste", "Clear"})
        edit->addAction(QString::fromUtf8(item));
    edit->addSeparator();
    edit->addAction(QStringLiteral("Select &All"));
}

std::int64_t runBare(int& status) {
    QMainWindow window;
    FirstPaintProbe probe([&window](const QWidget* w) { return w == &window; },
                          [] { QCoreApplication::exit(0); });
    window.resize(630, 330);
    addMenus(*window.menuBar());
    window.show();
    status = QCoreApplication::exec();
    return probe.paintNs();
}

} // namespace

std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

int runStartupChild(std::string_view mode, std::int64_t startNs, int argc, char** argv, char** envp) {
    if (mode != "program" && mode != "bare") {
        std::fprintf(stderr, "start-up: unknown mode \"%.*s\"\n", int(mode.size()), mode.data());
        return 2;
    }
    quietOffscreenNotices();
    // Never deleted, as the framework's own application object: its windows may outlive main().
    static int appArgc = argc;
    new QApplication(appArgc, argv);
    QTimer::singleShot(kNoPaintTimeoutMs, [] {
        std::fputs("start-up: the main window was never painted\n", stderr);
        std::_Exit(3);
    });

    int status = 0;
    const std::int64_t paintNs = mode == "program" ? runProgram(argc, argv, envp, status) : runBare(status);
    if (paintNs == 0) return 2;
    std::printf("first_paint_ns=%lld\n", static_cast<long long>(paintNs - startNs));
    std::fflush(stdout);
    return status;
}

} // namespace bench
