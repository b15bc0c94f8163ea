#include "startup_child.h"

#include "quiet_offscreen.h"
#include "same_window.h"

#include "framework/runtime.h"
#include "framework/window.h"
#include "shell/startup.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <ctime>
#include <functional>

namespace bench {

namespace {

// Generous: under valgrind a start takes some fifty times as long.
constexpr int kNoPaintTimeoutMs = 120'000;

// Watches every event of the application and notes the first paint of a widget in the window
// that `isMainWindow` accepts; then asks `quit` to end the event loop. With a frame path it first
// lets that paint finish and saves the window's frame, as the platform holds it, to the path.
class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(std::function<bool(const QWidget*)> isMainWindow, std::function<void()> quit,
                    QString framePath)
        : m_isMainWindow(std::move(isMainWindow))
        , m_quit(std::move(quit))
        , m_framePath(std::move(framePath)) {
        qApp->installEventFilter(this);
    }
    ~FirstPaintProbe() override { qApp->removeEventFilter(this); }

    std::int64_t paintNs() const { return m_paintNs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_paintNs != 0 || event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!m_isMainWindow(window)) return false;
        m_paintNs = monotonicNs();
        // The instruction count to the first paint, when callgrind runs the child; nothing otherwise.
        CALLGRIND_DUMP_STATS_AT("first paint");
        if (m_framePath.isEmpty()) {
            m_quit();
        } else {
            QTimer::singleShot(0, window, [this, window] {
                saveFrame(*window);
                m_quit();
            });
        }
        return false;
    }

private:
    void saveFrame(QWidget& window) const {
        const QPixmap frame = window.screen()->grabWindow(window.winId());
        if (frame.isNull() || !frame.toImage().save(m_framePath, "PNG")) {
            std::fprintf(stderr, "start-up: cannot save the first frame to %s\n", qPrintable(m_framePath));
            std::_Exit(4);
        }
    }

    std::function<bool(const QWidget*)> m_isMainWindow;
    std::function<void()> m_quit;
    QString m_framePath;
    std::int64_t m_paintNs = 0;
};

// Known by its title: the program's windows keep their widgets to the framework.
bool isProgramMainWindow(const QWidget* window) {
    auto main = fw::_GetImplicitWindow("main.main");
    return main && window->isWindow() && window->windowTitle().toStdString() == main->Title();
}

std::int64_t runProgram(int argc, char** argv, char** envp, const QString& framePath, int& status) {
    FirstPaintProbe probe(isProgramMainWindow, fw::RuntimeQuit, framePath);
    status = main_entry(argc, argv, envp, nullptr);
    return probe.paintNs();
}

// The same menus as the program's, so that the bare window pays for a comparable menu bar.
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

// Shows `window` and runs the event loop until the probe has seen its first paint.
std::int64_t runShown(QMainWindow& window, const QString& framePath, int& status) {
    FirstPaintProbe probe([&window](const QWidget* w) { return w == &window; },
                          [] { QCoreApplication::exit(0); }, framePath);
    window.show();
    status = QCoreApplication::exec();
    return probe.paintNs();
}

std::int64_t runBare(const QString& framePath, int& status) {
    QMainWindow window;
    window.resize(630, 330);
    addMenus(*window.menuBar());
    return runShown(window, framePath, status);
}

std::int64_t runFloor(const QString& framePath, int& status) {
    SameWindow floor;
    return runShown(floor.window(), framePath, status);
}

} // namespace

std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

int runStartupChild(std::string_view mode, std::int64_t startNs, std::string_view framePath, int argc,
                    char** argv, char** envp) {
    if (mode != "program" && mode != "floor" && mode != "bare") {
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

    const QString frame = QString::fromUtf8(framePath.data(), qsizetype(framePath.size()));
    int status = 0;
    const std::int64_t paintNs = mode == "program" ? runProgram(argc, argv, envp, frame, status)
                                 : mode == "floor" ? runFloor(frame, status)
                                                   : runBare(frame, status);
    if (paintNs == 0) return 2;
    std::printf("first_paint_ns=%lld\n", static_cast<long long>(paintNs - startNs));
    std::fflush(stdout);
    return status;
}

} // namespace bench
