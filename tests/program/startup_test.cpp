/*
 * Tests the program's start-up and shut-down as a whole, by running main_entry in this process.
 * Road first resets process-wide state to what a fresh process has and wraps App's allocator to
 * keep the application object. It then arms any fault step, traces the framework's steps, captures
 * standard error, and posts a probe that runs the test's inLoop action once inside the event loop.
 * A 5 s timer quits a loop that the action fails to end, and marks the run as timed out.
 * WatchedPictures uses inotify to tell which picture files are opened and when. main makes Qt post
 * the probe as soon as start-up creates the QApplication.
 */
#include "about/info_window.h"
#include "about/pictures.h"
#include "framework/application.h"
#include "framework/fault_injection.h"
#include "framework/picture.h"
#include "framework/window.h"
#include "shell/app.h"
#include "shell/menu_bar1.h"
#include "shell/startup.h"
#include "support/child_process.h"
#include "support/framework_access.h"
#include "workspace/main_window.h"
#include "workspace/proc_module.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The repository's resources folder, given to the build as TESSA_RESOURCES_DIR.
const std::filesystem::path kRepoResources = TESSA_RESOURCES_DIR;

// Collects what the process writes to standard error while it is alive, and passes it on afterwards.
class StderrCapture {
public:
    // Flushing first sends already buffered text to the old target. dup keeps the real stderr, and
    // dup2 points descriptor 2 at the temporary file. finish must be called once, because there is
    // no destructor to restore descriptor 2.
    StderrCapture()
        : m_file(std::tmpfile()) {
        std::fflush(stderr);
        m_saved = ::dup(2);
        ::dup2(::fileno(m_file), 2);
    }
    // Restores the real stderr and reads back everything written meanwhile. It closes the
    // temporary file and writes the text on to stderr, so it still appears in the test log.
    std::string finish() {
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        std::string text;
        std::rewind(m_file);
        for (int c; (c = std::fgetc(m_file)) != EOF;)
            text += char(c);
        std::fclose(m_file);
        std::fputs(text.c_str(), stderr);
        return text;
    }

private:
    std::FILE* m_file;
    int m_saved = -1;
};

// One run of the road through main_entry, with a probe that runs once inside the event loop and a
// hold on the application object that start-up allocates, so that it can be examined afterwards.
// A loop that is still running 5 s after the probe is ended and marked as timed out, so that a
// quit that does nothing fails the test instead of passing by the back door.
class Road {
public:
    // Run once, the first time the probe finds itself inside the loop proper. If empty, the loop
    // runs until the timeout.
    std::function<void()> inLoop;
    std::vector<std::string> args{"tessavorlink"};
    std::vector<std::string> env;
    std::string resources = kRepoResources.string();
    std::optional<fw::FaultStep> failAt; // a step armed to fail during the run

    // Set only when the probe fired at loop level above 0, so it stays false when start-up fails
    // before _RuntimeRun.
    bool loopRan = false;
    // Set by the 5 s timer just before it quits the loop.
    bool timedOut = false;
    // Everything written to stderr during main_entry, which reports() searches.
    std::string errors;
    std::vector<std::string> steps; // every step of the framework passed, in order
    // The App allocated during the run, still held after main_entry returns. It stays nil when
    // start-up fails before creating it.
    fw::Ref<App> app;

    // The order matters here. Fresh state and the allocator wrapper must be in place before
    // main_entry, and the fault must be armed before the trace and the capture start. Everything
    // is undone afterwards, so the next road starts from the same ground.
    int run() {
        current = this;
        startFresh();
        auto allocate = App::classInfo().allocate;
        App::classInfo().allocate = [this, allocate] {
            auto made = allocate();
            app = made.as<App>();
            return made;
        };
        // A QApplication left by an earlier road is not constructed again, so the pre-routine will
        // not fire. The probe is posted here instead.
        if (QCoreApplication::instance()) postProbe();

        // argv and envp point into the members' own string buffers and end with a null entry. They
        // stay valid throughout main_entry.
        std::vector<char*> argv, envp;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        if (failAt) fw::FaultInjection::arm(*failAt);
        fw::FaultInjection::startTrace();
        StderrCapture capture;
        int status = main_entry(int(args.size()), argv.data(), envp.data(), nullptr);
        errors = capture.finish();
        steps = fw::FaultInjection::takeTrace();

        // Deleting the context object drops any pending probe or 5 s timer, so none can fire
        // during a later road.
        delete probeContext;
        probeContext = nullptr;
        App::classInfo().allocate = allocate;
        fw::FaultInjection::disarm();
        current = nullptr;
        return status;
    }

    // Lines of the unhandled-exception report ("SomeException: message").
    std::vector<std::string> reports() const {
        // Compiled once. A match needs a whole line beginning with word characters that end in
        // "Exception: ".
        static const std::regex report(R"(^\w*Exception: .*$)");
        std::vector<std::string> lines;
        std::istringstream in(errors);
        for (std::string line; std::getline(in, line);)
            if (std::regex_match(line, report)) lines.push_back(line);
        return lines;
    }

    // Whether choosing the About item reaches a handler: it opens the About window.
    bool aboutHandlerRegistered() {
        if (app.isNil()) return false;
        fw::_RuntimeRegisterAppObject(app);
        auto item = fw::make<fw::MenuItem>();
        item->Name("MIAbout");
        item->Event_Action();
        fw::_RuntimeRegisterAppObject(nullptr);
        auto about = fw::_GetImplicitWindow("WIInfo.WIInfo");
        if (about.isNil()) return false;
        about->Close();
        QApplication::processEvents();
        return true;
    }

    // The routine registered with qAddPreRoutine, which Qt calls when the QApplication is
    // constructed. It does nothing between roads.
    static void onApplicationCreated() {
        if (current) current->postProbe();
    }

private:
    // The state a fresh process has, even after an earlier road in this one.
    void startFresh() {
        // Rerunning every table initializer resets the module globals, and clearing the plug-in
        // addresses forces binding to happen again. Both pictures return to unloaded. HiDPI
        // support starts false, so the test can see start-up switch it on.
        for (const auto& init : programInitializers())
            init.run();
        for (auto& entry : programPlugins())
            entry.address = nullptr;
        x_VeveraVodi::once = false;
        x_VeveraVodi::pic = nullptr;
        x_mathematikquendal100px::once = false;
        x_mathematikquendal100px::pic = nullptr;
        fw::Application::_SetSupportsHiDPI(false);
        fw::Picture::setResourcesFolder(resources);
    }

    // A zero-delay timer can fire before the loop proper, for instance during event processing
    // inside start-up. At loop level 0 it reposts itself until the real loop runs. Only then does
    // it arm the timeout and run inLoop.
    void postProbe() {
        if (!probeContext) probeContext = new QObject;
        QTimer::singleShot(0, probeContext, [this] {
            // Posted events may be delivered before the loop proper runs; wait for it.
            if (QThread::currentThread()->loopLevel() == 0) return postProbe();
            loopRan = true;
            QTimer::singleShot(5000, probeContext, [this] {
                timedOut = true;
                fw::RuntimeQuit();
            });
            if (inLoop) inLoop();
        });
    }

    // The road now running, which the static pre-routine reaches through this pointer. It is
    // nullptr outside run().
    static inline Road* current = nullptr;
    // Parent for the probe's timers, created on first use and deleted at the end of run().
    QObject* probeContext = nullptr;
};

// A resources folder of its own holding both pictures, which tells the names of the files opened
// in it, in the order they were opened.
class WatchedPictures {
public:
    // Uses one folder per process ID in the temp directory, emptied and refilled with copies of
    // both pictures. The watch is non-blocking and reports only opens. If inotify fails, m_watch
    // stays negative and watching() is false.
    WatchedPictures()
        : m_folder(std::filesystem::temp_directory_path() / ("startup_test_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        for (const char* name : {"VeveraVodi.jpg", "mathematikquendal-100px.jpg"})
            std::filesystem::copy_file(kRepoResources / name, m_folder / name);
        m_watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_watch >= 0) ::inotify_add_watch(m_watch, m_folder.c_str(), IN_OPEN);
    }
    ~WatchedPictures() {
        if (m_watch >= 0) ::close(m_watch);
        std::filesystem::remove_all(m_folder);
    }
    WatchedPictures(const WatchedPictures&) = delete;
    WatchedPictures& operator=(const WatchedPictures&) = delete;

    std::string folder() const { return m_folder.string(); }
    bool watching() const { return m_watch >= 0; }

    // The files opened since the last call, each once, in the order of their first opening.
    std::vector<std::string> opened() {
        std::vector<std::string> names;
        // Aligned so the event headers read through the cast sit on their natural boundary.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = ::read(m_watch, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                std::string name = event->len ? event->name : "";
                if (std::ranges::find(names, name) == names.end()) names.push_back(name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    std::filesystem::path m_folder;
    int m_watch = -1;
};

// Returns the first action under the window's widget whose text matches exactly, or nullptr.
QAction* menuAction(const fw::Ref<fw::Window>& window, const QString& text) {
    for (QAction* action : widgetOf(*window)->findChildren<QAction*>())
        if (action->text() == text) return action;
    return nullptr;
}

// A failed ASSERT here ends only choose, not the caller's lambda. The caller goes on, and the test
// still fails.
void choose(const fw::Ref<fw::Window>& window, const QString& text) {
    QAction* action = menuAction(window, text);
    ASSERT_NE(action, nullptr) << text.toStdString();
    action->trigger();
}

// The program's initializer table has thirteen entries, each with a run function, in exactly this
// order. startFresh relies on rerunning them.
TEST(Initialisers, ThirteenInTheirTableOrder) {
    const std::vector<std::string> expected{
        "App.__ctblinit",
        "main.main.__ctblinit",
        "main.TEmat.__ctblinit",
        "MenuBar1._implicitInstance.__Init",
        "MenuBar1.MenuBar1.__ctblinit",
        "ProcModule.bpunkte.__Init",
        "ProcModule.einheit.__Init",
        "ProcModule.ox.__Init",
        "ProcModule.oy.__Init",
        "ProcModule.punktanz.__Init",
        "ProcModule.punkte.__Init",
        "ProcModule.qbild.__Init",
        "WIInfo.WIInfo.__ctblinit",
    };
    std::vector<std::string> names;
    for (const auto& init : programInitializers()) {
        names.emplace_back(init.name);
        EXPECT_NE(init.run, nullptr) << init.name;
    }
    EXPECT_EQ(names, expected);
}

// One full run, inspected from inside the loop. It checks registration, one shared menu bar, the
// opened main window, HiDPI, the exception helper and bound plug-ins. Both pictures load lazily,
// only when About is shown. After quitting, the version data is checked on the kept App.
TEST(Road, StartsUpRunsUntilQuitAndExitsWithZero) {
    WatchedPictures pictures;
    ASSERT_TRUE(pictures.watching());
    Road road;
    road.resources = pictures.folder();
    struct {
        bool registered = false, oneMenuBar = false, mainOpen = false, aboutShown = false,
             mainStillOpen = false, hiDpi = false, pluginsBound = false, picturesUnopened = false;
        std::int64_t points = 0;
        std::string helperSignature;
        std::vector<std::string> openedAtStart, openedByAbout;
    } seen;
    // Everything is read into seen, because assertions made inside the loop would not stop the
    // run.
    road.inLoop = [&] {
        auto main = fw::_GetImplicitWindow("main.main");
        auto bar = MenuBar1::_implicitInstance;
        seen.registered = !road.app.isNil() && fw::_GetAppObject() == road.app;
        seen.oneMenuBar = !bar.isNil() && road.app->MenuBar() == bar && main && main->MenuBar() == bar;
        seen.mainOpen = main && widgetOf(*main)->isVisible();
        seen.points = ProcModule::punktanz;
        seen.hiDpi = fw::Application::SupportsHiDPI();
        if (auto helper = fw::RuntimeExceptionHelper()) seen.helperSignature = helper->Signature();
        seen.pluginsBound = std::ranges::all_of(programPlugins(), [](const auto& e) { return e.address; });
        seen.picturesUnopened = !x_VeveraVodi::once && x_VeveraVodi::pic.isNil() &&
                                !x_mathematikquendal100px::once && x_mathematikquendal100px::pic.isNil();
        // Drains the opens since the folder was made, which must be none at this point.
        seen.openedAtStart = pictures.opened();
        if (main) {
            // The About item's text contains a non-ASCII letter, so it is built from UTF-8.
            choose(main, QString::fromUtf8("Über Tessavorlink..."));
            seen.openedByAbout = pictures.opened();
            auto about = fw::_GetImplicitWindow("WIInfo.WIInfo");
            seen.aboutShown = about && widgetOf(*about)->isVisible() && about->MenuBar().isNil();
            seen.mainStillOpen = main->isOpen();
            // Ends the loop; run() returns once finalisation is done.
            choose(main, "Quit");
        }
    };
    EXPECT_EQ(road.run(), 0);
    EXPECT_TRUE(road.loopRan);
    EXPECT_FALSE(road.timedOut);
    EXPECT_TRUE(road.reports().empty()) << road.errors;
    EXPECT_TRUE(seen.registered);
    EXPECT_TRUE(seen.oneMenuBar);
    EXPECT_TRUE(seen.mainOpen);
    EXPECT_EQ(seen.points, 9);
    EXPECT_TRUE(seen.hiDpi);
    EXPECT_EQ(seen.helperSignature, "( Ptr, Ptr ) as Object");
    EXPECT_TRUE(seen.pluginsBound);
    EXPECT_TRUE(seen.picturesUnopened);
    EXPECT_EQ(seen.openedAtStart, std::vector<std::string>{});
    EXPECT_EQ(seen.openedByAbout,
              (std::vector<std::string>{"VeveraVodi.jpg", "mathematikquendal-100px.jpg"}));
    EXPECT_TRUE(seen.aboutShown);
    EXPECT_TRUE(seen.mainStillOpen);

    ASSERT_FALSE(road.app.isNil());
    EXPECT_EQ(road.app->MajorVersion(), 2);
    EXPECT_EQ(road.app->MinorVersion(), 0);
    EXPECT_EQ(road.app->BugVersion(), 0);
    EXPECT_EQ(road.app->NonReleaseVersion(), 0);
    EXPECT_EQ(road.app->StageCode(), 2);
    EXPECT_EQ(road.app->LongVersion(), "");
    EXPECT_EQ(road.app->ShortVersion(), "");
    EXPECT_EQ(road.app->PackageInfo(), "");
    // Finalisation closed every window.
    EXPECT_TRUE(fw::_GetImplicitWindow("main.main").isNil());
    EXPECT_TRUE(fw::_GetImplicitWindow("WIInfo.WIInfo").isNil());
}

// The whole road of a start-up and quit, in order. What the menu bar's and the main window's own
// construction pass is theirs, not the road's: only the steps named here are compared.
TEST(Road, PassesItsStepsInOrder) {
    const std::vector<std::string> expected{
        "RuntimeInit",
        "RuntimePerformInitializers",
        "RuntimeCreateDelegate ( Ptr, Ptr ) as Object",
        "_RuntimeSetExceptionHelper",
        "Application._SetSupportsHiDPI",
        "RuntimeRegisterClasses",
        "RuntimeBindPlugins",
        "RuntimeNewObject App",
        "Application._x_SetVersionData",
        "Application._SanityCheckWDDM",
        "RuntimeNewObject MenuBar1.MenuBar1",
        "Application.MenuBar.Set",
        "_RuntimeRegisterAppObject",
        "DesktopColorPicker.Close",
        "RuntimeCreateDelegate (  ) as Boolean",
        "Application._AddMenuHandler",
        "RuntimeCreateDelegate (  )",
        "_RunFrameworkInitialization",
        "_RunFrameworkInitialization.callback",
        "RuntimeNewObject main.main",
        "_RuntimeRun",
        "RuntimePerformFinalizers",
        "RuntimeExit",
    };
    Road road;
    road.inLoop = [] { choose(fw::_GetImplicitWindow("main.main"), "Quit"); };
    ASSERT_EQ(road.run(), 0);
    ASSERT_FALSE(road.timedOut);
    std::vector<std::string> roadSteps;
    std::ranges::copy_if(road.steps, std::back_inserter(roadSteps),
                         [&](const std::string& step) { return std::ranges::count(expected, step) > 0; });
    EXPECT_EQ(roadSteps, expected);
}

// The second road finds the QApplication left by the first and posts its probe from run(). Each
// run must build its own menu bar and restore punktanz to 9.
TEST(Road, RunsAgainInTheSameProcessWithANewMenuBarAndWindow) {
    fw::Ref<MenuBar1::MenuBar1> bars[2];
    for (auto& bar : bars) {
        Road road;
        road.inLoop = [&] {
            bar = MenuBar1::_implicitInstance;
            choose(fw::_GetImplicitWindow("main.main"), "Quit");
        };
        EXPECT_EQ(road.run(), 0);
        EXPECT_TRUE(road.loopRan);
        EXPECT_FALSE(road.timedOut);
        EXPECT_EQ(ProcModule::punktanz, 9);
    }
    ASSERT_FALSE(bars[0].isNil());
    ASSERT_FALSE(bars[1].isNil());
    EXPECT_NE(bars[0], bars[1]);
}

// Closing the only window through its widget must end the loop with status 0 before the 5 s
// timeout.
TEST(Road, ClosingTheLastWindowEndsTheProgram) {
    Road road;
    road.inLoop = [] { widgetOf(*fw::_GetImplicitWindow("main.main"))->close(); };
    EXPECT_EQ(road.run(), 0);
    EXPECT_TRUE(road.loopRan);
    EXPECT_FALSE(road.timedOut);
    EXPECT_TRUE(road.reports().empty()) << road.errors;
}

// The About window has no menu bar of its own; the main window's shortcuts work from it too.
TEST(Road, MenuShortcutsWorkWhileTheAboutWindowIsActive) {
    Road road;
    bool aboutOpened = false, aboutActive = false;
    road.inLoop = [&] {
        auto mainWindow = fw::_GetImplicitWindow("main.main");
        if (!mainWindow) return;
        QWidget* main = widgetOf(*mainWindow);
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main)) return;
        QTest::keyClick(main, Qt::Key_I, Qt::ControlModifier);
        auto about = fw::_GetImplicitWindow("WIInfo.WIInfo");
        aboutOpened = !about.isNil();
        if (!about) return;
        widgetOf(*about)->activateWindow();
        aboutActive = QTest::qWaitForWindowActive(widgetOf(*about));
        QTest::keyClick(widgetOf(*about), Qt::Key_Q, Qt::ControlModifier);
    };
    EXPECT_EQ(road.run(), 0);
    EXPECT_TRUE(road.loopRan);
    EXPECT_FALSE(road.timedOut);
    EXPECT_TRUE(aboutOpened);
    EXPECT_TRUE(aboutActive);
}

// The arguments include an empty one and a non-ASCII one, and the environment includes an entry
// with no name. Start-up must still open the main window and report nothing.
TEST(Road, CommandLineAndEnvironmentChangeNothing) {
    Road road;
    road.args = {"tessavorlink", "--version", "-x", "Über", ""};
    road.env = {"TESSA=1", "LANG=C", "=odd"};
    bool mainOpen = false;
    road.inLoop = [&] {
        auto main = fw::_GetImplicitWindow("main.main");
        mainOpen = !main.isNil();
        if (main) choose(main, "Quit");
    };
    EXPECT_EQ(road.run(), 0);
    EXPECT_FALSE(road.timedOut);
    EXPECT_TRUE(mainOpen);
    EXPECT_TRUE(road.reports().empty()) << road.errors;
}

// Qt's own options act only while the QApplication is made, so the road runs in a process of its
// own where it makes it.
TEST(Road, QtOptionsOnTheCommandLineChangeNothing) {
    if (!inChildProcess()) {
        EXPECT_EQ(runTestInChild("Road.QtOptionsOnTheCommandLineChangeNothing"), 0);
        return;
    }
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    Road road;
    road.args = {"tessavorlink", "-reverse", "-qwindowtitle", "Hacked", "-style", "nonesuch"};
    // Starts opposite to the expected value, so a probe that never runs cannot pass.
    Qt::LayoutDirection direction = Qt::RightToLeft;
    std::string title;
    road.inLoop = [&] {
        direction = QGuiApplication::layoutDirection();
        auto main = fw::_GetImplicitWindow("main.main");
        if (!main) return fw::RuntimeQuit();
        if (QWindow* handle = widgetOf(*main)->windowHandle()) title = handle->title().toStdString();
        choose(main, "Quit");
    };
    EXPECT_EQ(road.run(), 0);
    EXPECT_FALSE(road.timedOut);
    EXPECT_EQ(direction, Qt::LeftToRight);
    EXPECT_EQ(title, "Tessavorlink");
    EXPECT_TRUE(road.reports().empty()) << road.errors;
    // The framework still has the whole command line; Qt saw the program's name alone.
    EXPECT_EQ(std::vector<std::string>(fw::RuntimeCommandLine().begin(), fw::RuntimeCommandLine().end()),
              (std::vector<std::string>{"tessavorlink", "-reverse", "-qwindowtitle", "Hacked", "-style",
                                        "nonesuch"}));
    // Qt received only the program's name, so none of the options reached it.
    EXPECT_EQ(QCoreApplication::arguments(), QStringList{"tessavorlink"});
}

// What start-up had done by the time a failure stopped it.
struct FailureCase {
    fw::FaultStep step;
    bool appMade, versioned, barBuilt, barInstalled, handler, mainWindow;
};

// Lets gtest print the step's name instead of the bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << fw::stepName(c.step);
}

class RoadFailure : public ::testing::TestWithParam<FailureCase> {};

// One report, then shut-down along the normal path.
::testing::AssertionResult endsWithReportAndShutDown(const std::vector<std::string>& steps) {
    const std::vector<std::string> end{"_UnhandledException", "RuntimePerformFinalizers", "RuntimeExit"};
    if (steps.size() >= end.size() && std::equal(end.begin(), end.end(), steps.end() - end.size()) &&
        std::ranges::count(steps, end[0]) == 1)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure() << "the road ends";
    for (auto step = steps.size() > 5 ? steps.end() - 5 : steps.begin(); step != steps.end(); ++step)
        failure << " | " << *step;
    return failure;
}

// Every armed step fails before the loop proper, so the probe never finds the loop and loopRan
// stays false. inLoop would end the loop at once if it were reached. punktanz equal to 9 stands
// for the main window having been made.
TEST_P(RoadFailure, StopsTheRoadReportsOnceAndExitsNonZero) {
    const FailureCase& c = GetParam();
    Road road;
    road.inLoop = [] { QCoreApplication::exit(0); };
    road.failAt = c.step;

    EXPECT_NE(road.run(), 0);
    EXPECT_FALSE(road.loopRan);
    EXPECT_FALSE(road.timedOut);
    EXPECT_TRUE(endsWithReportAndShutDown(road.steps));
    auto reports = road.reports();
    ASSERT_EQ(reports.size(), 1u) << road.errors;
    EXPECT_NE(reports[0].find("injected failure at " + std::string(fw::stepName(c.step))), std::string::npos)
        << reports[0];

    EXPECT_EQ(!road.app.isNil(), c.appMade);
    EXPECT_EQ(!road.app.isNil() && road.app->MajorVersion() == 2 && road.app->StageCode() == 2, c.versioned);
    EXPECT_EQ(!MenuBar1::_implicitInstance.isNil(), c.barBuilt);
    EXPECT_EQ(!road.app.isNil() && !road.app->MenuBar().isNil() &&
                  road.app->MenuBar() == MenuBar1::_implicitInstance,
              c.barInstalled);
    EXPECT_EQ(ProcModule::punktanz == 9, c.mainWindow);
    // Fires the About item after the run, to see whether start-up got as far as adding the
    // handler.
    EXPECT_EQ(road.aboutHandlerRegistered(), c.handler);
    EXPECT_TRUE(fw::_GetImplicitWindow("main.main").isNil());
}

// Short names for the table.
constexpr bool F = false, T = true;
// Rows follow the road's order, and each row's flags add to the row before. For example, failing
// at ApplicationSetVersionData leaves an App without version data. MenuItemAddMenu fails while the
// bar is being built, so no bar exists yet.
INSTANTIATE_TEST_SUITE_P(
    EachStep, RoadFailure,
    ::testing::Values(FailureCase{fw::FaultStep::RuntimeInit, F, F, F, F, F, F},
                      FailureCase{fw::FaultStep::RuntimePerformInitializers, F, F, F, F, F, F},
                      FailureCase{fw::FaultStep::RuntimeCreateDelegate, F, F, F, F, F, F},
                      FailureCase{fw::FaultStep::RuntimeSetExceptionHelper, F, F, F, F, F, F},
                      FailureCase{fw::FaultStep::ApplicationSetSupportsHiDPI, F, F, F, F, F, F},
                      FailureCase{fw::FaultStep::RuntimeRegisterClasses, F, F, F, F, F, F},
                      FailureCase{fw::FaultStep::RuntimeBindPlugins, F, F, F, F, F, F},
                      FailureCase{fw::FaultStep::RuntimeNewObject, F, F, F, F, F, F},
                      FailureCase{fw::FaultStep::ApplicationSetVersionData, T, F, F, F, F, F},
                      FailureCase{fw::FaultStep::ApplicationSanityCheckWDDM, T, T, F, F, F, F},
                      FailureCase{fw::FaultStep::MenuItemAddMenu, T, T, F, F, F, F},
                      FailureCase{fw::FaultStep::ApplicationMenuBarSet, T, T, T, F, F, F},
                      FailureCase{fw::FaultStep::RuntimeRegisterAppObject, T, T, T, T, F, F},
                      FailureCase{fw::FaultStep::DesktopColorPickerClose, T, T, T, T, F, F},
                      FailureCase{fw::FaultStep::ApplicationAddMenuHandler, T, T, T, T, F, F},
                      FailureCase{fw::FaultStep::RunFrameworkInitialization, T, T, T, T, T, F},
                      FailureCase{fw::FaultStep::RunFrameworkInitializationCallback, T, T, T, T, T, F},
                      FailureCase{fw::FaultStep::RuntimeRun, T, T, T, T, T, T}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in names, so every other character of
        // the step's name becomes '_'.
        std::string name(fw::stepName(info.param.step));
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// A real failure (an unbindable plug-in entry) whose report itself fails: still one report, then
// finalisation and a non-zero exit instead of a crash.
TEST(Road, FailingReportStillShutsDown) {
    // Renaming the second plug-in entry makes binding fail with PluginBindingException, and the
    // armed fault makes the report itself fail. The name is restored right after run(), before any
    // ASSERT can leave the test and keep the change for later tests.
    auto& entry = programPlugins()[1];
    const auto name = entry.entryName;
    entry.entryName = "ImageWell.Image.Missing";
    Road road;
    road.failAt = fw::FaultStep::UnhandledException;
    int status = road.run();
    entry.entryName = name;

    EXPECT_NE(status, 0);
    EXPECT_FALSE(road.loopRan);
    EXPECT_FALSE(road.timedOut);
    EXPECT_TRUE(endsWithReportAndShutDown(road.steps));
    auto reports = road.reports();
    ASSERT_EQ(reports.size(), 1u) << road.errors;
    EXPECT_EQ(reports[0].rfind("PluginBindingException: ", 0), 0u) << reports[0];
    // Binding comes before RuntimeNewObject App in the road, so no App exists.
    EXPECT_TRUE(road.app.isNil());
}

} // namespace

// Defaults to the offscreen platform so windows need no display. The pre-routine must be
// registered before any road creates the QApplication. InitGoogleTest removes gtest's own flags
// from argv.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The road creates the QApplication; the probe is posted as soon as it exists.
    qAddPreRoutine(&Road::onApplicationCreated);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
