/*
 * Drives the framework runtime's start-up, run and shut-down steps: RuntimeInit, initializer
 * tables, the exception helper, class registration, plug-in binding, the application object,
 * framework initialization, the event loop, finalizers and the exit status. The Road fixture
 * disarms fault injection and starts a fresh runtime before each of its tests, and runs the
 * finalizers after it. Tests that need a process without an application rerun themselves through
 * runTestInChild. The failure cases are shared between the unhandled-exception report and guarded
 * dispatch, so both must describe a failure in the same words. The Fault cases arm one step at a
 * time to check that it fails exactly once.
 */
#include "framework/application.h"
#include "framework/delegate.h"
#include "framework/dispatch.h"
#include "framework/fault_injection.h"
#include "framework/image_well.h"
#include "framework/menu_item.h"
#include "framework/picture.h"
#include "framework/runtime.h"
#include "framework/window.h"
#include "support/child_process.h"
#include "support/framework_access.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace fw;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

char programName[] = "runtime_test";
// A null-terminated argv with the program's name alone, kept in static storage so it outlives
// every RuntimeInit call that reads it.
char* programArgv[] = {programName, nullptr};

// Every test runs the road from its start; a watchdog ends a loop that would otherwise never return.
class Road : public testing::Test {
protected:
    void SetUp() override {
        // Disarmed before RuntimeInit, so that a step left armed by an earlier failing test cannot
        // make this start fail.
        FaultInjection::disarm();
        RuntimeInit(1, programArgv, nullptr, nullptr);
        ASSERT_EQ(RuntimeTakePendingFailure(), nullptr);
    }
    void TearDown() override {
        // The watchdog goes first, so a timer still pending from this test can no longer fire
        // during the finalizers or into a later loop.
        watchdog.reset();
        RuntimePerformFinalizers();
        FaultInjection::disarm();
    }

    // Runs the loop; `during` is called from inside it.
    void runLoop(std::function<void()> during) {
        // A 5-second single-shot timer records a failure and exits the loop with status 1. A loop
        // that is never quit therefore ends the test instead of hanging it.
        watchdog = std::make_unique<QTimer>();
        watchdog->setSingleShot(true);
        QObject::connect(watchdog.get(), &QTimer::timeout, [] {
            ADD_FAILURE() << "the event loop did not end";
            QCoreApplication::exit(1);
        });
        watchdog->start(5000);
        // A zero timeout runs `during` once the loop is running, not before. _RuntimeRun returns
        // only when the loop is quit.
        QTimer::singleShot(0, std::move(during));
        _RuntimeRun();
    }

    std::unique_ptr<QTimer> watchdog;
};

::testing::AssertionResult contains(const std::string& text, const std::string& part) {
    // Returning an AssertionResult lets a failure show both the text and the missing part.
    if (text.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << part << "\" not in \"" << text << "\"";
}

Ref<Delegate> callback(std::function<void()> body) {
    // A delegate with no parameters and no result, in the signature text the runtime checks.
    return Delegate::make(std::move(body), "(  )", 0);
}

using HelperShape = Ref<Object>(void (*)(void*), void*);
// By default the helper is the framework's own _CallFunctionWithExceptionHandling, so only tests
// that pass a body see a different helper.
Ref<Delegate> exceptionHelper(std::function<HelperShape> body = _CallFunctionWithExceptionHandling) {
    return Delegate::make(std::move(body), "( Ptr, Ptr ) as Object", 0);
}

// Shared by the initializer tests, which clear it first and then check which routines ran and in
// what order.
std::vector<std::string> order;
void first() {
    order.push_back("first");
}
void second() {
    order.push_back("second");
}
void failing() {
    throw OutOfBoundsException("row 10");
}

} // namespace

TEST(RuntimeStart, CreatesTheApplicationAndKeepsItsCommandLine) {
    // The test needs to be the first in its process to make the application. Otherwise RuntimeInit
    // would find an existing one, and the checks below would not apply.
    if (QCoreApplication::instance()) GTEST_SKIP() << "another test made the application first";
    {
        // These vectors die at the end of the block while the command line is still read later, so
        // the runtime must hold its own copy of the words.
        std::vector<std::string> words{"tessavorlink", "-x"};
        std::vector<char*> argv{words[0].data(), words[1].data(), nullptr};
        RuntimeInit(2, argv.data(), nullptr, nullptr);
    } // the caller's vectors are gone; the application must not read them any more
    ASSERT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
    EXPECT_EQ(std::vector<std::string>(RuntimeCommandLine().begin(), RuntimeCommandLine().end()),
              (std::vector<std::string>{"tessavorlink", "-x"}));
    // Qt sees the program's name alone, so none of its own options can act on the program.
    EXPECT_EQ(QCoreApplication::arguments(), (QStringList{"tessavorlink"}));
    // A second start with no command line leaves RuntimeCommandLine empty. It is not filled from
    // the application made before.
    RuntimeInit(0, nullptr, nullptr, nullptr);
    EXPECT_EQ(RuntimeTakePendingFailure(), nullptr);
    EXPECT_TRUE(RuntimeCommandLine().empty()); // no name of the framework's own making
}

// The tests below need a process that has not made its application yet.

// Given no command line, the framework takes the program's name from its executable.
TEST(RuntimeStart, WithoutACommandLineTheProgramGoesByItsExecutable) {
    // The parent process reruns this single test in a child process and expects exit status 0. The
    // child runs the checks below with no application made yet.
    if (!inChildProcess()) {
        EXPECT_EQ(runTestInChild("RuntimeStart.WithoutACommandLineTheProgramGoesByItsExecutable"), 0);
        return;
    }
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    RuntimeInit(0, nullptr, nullptr, nullptr);
    ASSERT_EQ(RuntimeTakePendingFailure(), nullptr);
    EXPECT_TRUE(RuntimeCommandLine().empty());
    // With no argv, the name comes from the executable, which is this test binary.
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("runtime_test"));
    EXPECT_TRUE(QCoreApplication::arguments().isEmpty());
}

std::vector<std::string> messagesSeen;
// Appends each message text, so the test can count how often a message arrived and see which one
// came last.
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    messagesSeen.push_back(text.toStdString());
}

// Qt's messages while the application is built reach the handler that was in place, once each,
// and that handler is in place again once the first window is shown.
TEST(RuntimeStart, QtMessagesWhileBuildingReachThePreviousHandler) {
    if (!inChildProcess()) {
        // The first plug-in does not load, and Qt says so; the second one does.
        EXPECT_EQ(runTestInChild("RuntimeStart.QtMessagesWhileBuildingReachThePreviousHandler",
                                 {"QT_QPA_PLATFORM=nosuchplugin;offscreen"}),
                  0);
        return;
    }
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    qInstallMessageHandler(recordMessage);
    RuntimeInit(1, programArgv, nullptr, nullptr);
    ASSERT_EQ(RuntimeTakePendingFailure(), nullptr);
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    // Exactly one message names the failed plug-in. A message passed on twice, or swallowed, fails
    // here.
    EXPECT_EQ(std::ranges::count_if(
                  messagesSeen,
                  [](const std::string& text) { return text.find("\"nosuchplugin\"") != std::string::npos; }),
              1);
    // The warning comes from inside the callback that makes the first window, after the runtime
    // has given the previous handler back.
    _RunFrameworkInitialization(callback([] { qWarning("while the first window is made"); }));
    EXPECT_EQ(messagesSeen.back(), "while the first window is made");
    // Installing a null handler returns the handler that was in place, which proves recordMessage
    // was reinstalled.
    EXPECT_EQ(qInstallMessageHandler(nullptr), &recordMessage);
}

// Until the first window is shown, a fatal message from Qt ends the start like a platform that
// does not come up: one line naming it, the normal shut-down and status 1, not Qt's abort.
TEST(RuntimeStart, FatalMessageBeforeTheFirstWindowEndsTheStartWithStatusOne) {
    if (!inChildProcess()) {
        // The temporary folder holds the child's stderr file and serves as its XDG_RUNTIME_DIR, so
        // the child writes nothing outside this folder.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString errors = folder.filePath("errors");
        EXPECT_EQ(runTestInChild("RuntimeStart.FatalMessageBeforeTheFirstWindowEndsTheStartWithStatusOne",
                                 {"TESSA_TEST_ERRORS=" + errors.toStdString(),
                                  "XDG_RUNTIME_DIR=" + folder.path().toStdString()}),
                  1);
        QFile file(errors);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The earlier warning passes through unchanged. The fatal message becomes one line with
        // the program's name, and exit status 1 comes from the runtime's own shut-down.
        EXPECT_EQ(file.readAll().toStdString(),
                  "a warning goes on\nruntime_test: cannot start the user interface: no way on\n");
        return;
    }
    // The child's stderr is redirected into the file the parent reads back, so the parent can
    // compare the exact text.
    ASSERT_NE(std::freopen(qgetenv("TESSA_TEST_ERRORS").constData(), "w", stderr), nullptr);
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    RuntimeInit(1, programArgv, nullptr, nullptr);
    qWarning("a warning goes on");
    // Nothing after this line runs. The child's status is set by how the runtime handles the fatal
    // message.
    qFatal("no way on");
}

TEST_F(Road, QuitItemEndsTheRunWithStatusZero) {
    auto quit = make<QuitMenuItem>();
    // Choosing the quit item from inside the loop ends the loop. The status checked below is read
    // after the finalizers have run.
    runLoop([quit] { quit->Event_Action(); });
    RuntimePerformFinalizers();
    EXPECT_EQ(RuntimeExit(), 0);
}

TEST_F(Road, QuitBeforeTheLoopMakesItReturnAtOnce) {
    // A quit requested before any loop runs makes the next loop return without handling its posted
    // `during`.
    RuntimeQuit();
    bool ran = false;
    runLoop([&] { ran = true; });
    EXPECT_FALSE(ran);
    // The quit is used up: the next loop runs until it is quit again.
    runLoop([&] {
        ran = true;
        RuntimeQuit();
    });
    EXPECT_TRUE(ran);
}

#ifndef Q_OS_MACOS
TEST_F(Road, ClosingTheLastWindowEndsTheRun) {
    auto window = std::make_unique<QWidget>();
    window->show();
    // With the only shown widget closed from inside the loop, the loop returns on its own and the
    // status stays 0.
    runLoop([&] { window->close(); });
    EXPECT_EQ(RuntimeExit(), 0);
}
#endif

TEST_F(Road, FailingHandlerIsReportedAndTheRunGoesOn) {
    bool after = false;
    CaptureStderr();
    runLoop([&] {
        // The thrown exception is caught and reported to stderr. The second timer still runs,
        // which shows the loop kept going, and the status stays 0.
        dispatchGuarded([] { throw NilObjectException("the window is gone"); });
        QTimer::singleShot(0, [&] {
            after = true;
            RuntimeQuit();
        });
    });
    EXPECT_TRUE(contains(GetCapturedStderr(), "NilObjectException: the window is gone\n"));
    EXPECT_TRUE(after);
    EXPECT_EQ(RuntimeExit(), 0);
}

TEST_F(Road, FrameworkInitializationCallsBackExactlyOnce) {
    int calls = 0;
    // The callback runs synchronously inside _RunFrameworkInitialization and exactly once.
    _RunFrameworkInitialization(callback([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
}

TEST_F(Road, FrameworkInitializationPassesTheCallbackFailureOut) {
    EXPECT_THROW(_RunFrameworkInitialization(callback([] { throw IllegalCastException("not a main"); })),
                 IllegalCastException);
    // A nil callback is refused with NilObjectException and is never called.
    EXPECT_THROW(_RunFrameworkInitialization(nullptr), NilObjectException);
    // A callback of another signature is refused instead of being called.
    EXPECT_THROW(
        _RunFrameworkInitialization(Delegate::make(std::function<bool()>([] { return true; }), "", 0)),
        IllegalCastException);
}

TEST_F(Road, InitializersRunOnceEachInOrderAfterTheFrameworkOnes) {
    order.clear();
    // Initializers are name and routine pairs that run in table order. The names follow no rule
    // the runtime checks here.
    const Initializer table[] = {{"A.__ctblinit", first}, {"B.__Init", second}};
    RuntimePerformInitializers(table);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(RuntimeTakePendingFailure(), nullptr);
    // Framework classes are known after the table has run, so they are registered as part of
    // RuntimePerformInitializers.
    for (const char* name : {"Object", "MenuItem", "QuitMenuItem", "Application", "Picture", "Graphics"})
        EXPECT_NE(ClassInfo::byName(name), nullptr) << name;
}

TEST_F(Road, FailingInitializerStopsTheTableAndStaysPending) {
    order.clear();
    // B throws, so C never runs and the null routine in D is never reached. The failure is kept,
    // not thrown.
    const Initializer table[] = {{"A", first}, {"B", failing}, {"C", second}, {"D", nullptr}};
    RuntimePerformInitializers(table);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    std::exception_ptr pending = RuntimeTakePendingFailure();
    ASSERT_NE(pending, nullptr);
    EXPECT_THROW(std::rethrow_exception(pending), OutOfBoundsException);
    // Taking the pending failure clears it, so a second take returns null.
    EXPECT_EQ(RuntimeTakePendingFailure(), nullptr);
}

TEST_F(Road, InitializerWithoutRoutineIsAPendingFailure) {
    // A table entry without a routine does not crash. It becomes a NilObjectException, which is
    // kept pending.
    const Initializer table[] = {{"Broken.__Init", nullptr}};
    RuntimePerformInitializers(table);
    EXPECT_THROW(std::rethrow_exception(RuntimeTakePendingFailure()), NilObjectException);
}

TEST_F(Road, PendingFailureIsRethrownWhenTheLoopWouldRun) {
    const Initializer table[] = {{"B", failing}};
    RuntimePerformInitializers(table);
    // A failure left pending by the initializers is thrown by _RuntimeRun instead of the loop
    // starting.
    EXPECT_THROW(_RuntimeRun(), OutOfBoundsException);
}

struct ReportCase {
    const char* title;
    // Builds the exception to report. `line` is the text the report must contain for it.
    std::function<std::exception_ptr()> failure;
    const char* line;
};

class Report : public Road, public testing::WithParamInterface<ReportCase> {};

TEST_P(Report, PrintsClassAndMessageAndFailsTheRun) {
    // The exit status is 0 before the report. Only the report, followed by the finalizers, turns
    // it into 1.
    EXPECT_EQ(RuntimeExit(), 0);
    CaptureStderr();
    _UnhandledException(GetParam().failure());
    EXPECT_TRUE(contains(GetCapturedStderr(), GetParam().line));
    RuntimePerformFinalizers();
    EXPECT_EQ(RuntimeExit(), 1);
}

// The last case raises nothing, which only the report can be handed.
const ReportCase kReportCases[] = {
    {"RuntimeClass", [] { return std::make_exception_ptr(PluginBindingException("no entry \"x\"")); },
     "PluginBindingException: no entry \"x\"\n"},
    {"Standard", [] { return std::make_exception_ptr(std::out_of_range("vector")); },
     "std::exception: vector\n"},
    {"Foreign", [] { return std::make_exception_ptr(42); }, "unknown: an exception of unknown type\n"},
    {"Nothing", [] { return std::exception_ptr(); }, "unknown: "},
};
std::string reportCaseName(const testing::TestParamInfo<ReportCase>& info) {
    return info.param.title;
}

INSTANTIATE_TEST_SUITE_P(Failures, Report, testing::ValuesIn(kReportCases), reportCaseName);

// A failing event handler is described as the report describes a failure, and the run goes on.
class HandlerReport : public Road, public testing::WithParamInterface<ReportCase> {};

TEST_P(HandlerReport, DescribesTheFailureAsTheReportDoes) {
    CaptureStderr();
    // dispatchGuarded returns false when the handler fails. Unlike _UnhandledException, it leaves
    // the exit status at 0.
    EXPECT_FALSE(dispatchGuarded([] { std::rethrow_exception(GetParam().failure()); }));
    EXPECT_TRUE(contains(GetCapturedStderr(), GetParam().line));
    EXPECT_EQ(RuntimeExit(), 0);
}

// Only the first three cases are used, since an empty exception_ptr cannot be thrown from a
// handler.
INSTANTIATE_TEST_SUITE_P(Failures, HandlerReport, testing::ValuesIn(kReportCases, kReportCases + 3),
                         reportCaseName);

TEST_F(Road, NewRoadForgetsTheLastOnesFailure) {
    CaptureStderr();
    // A report sets the status to 1. A new RuntimeInit afterwards resets it to 0.
    _UnhandledException(std::make_exception_ptr(RuntimeException("first run")));
    GetCapturedStderr();
    EXPECT_EQ(RuntimeExit(), 1);
    RuntimeInit(1, programArgv, nullptr, nullptr);
    EXPECT_EQ(RuntimeExit(), 0);
}

// Each armed step raises once, then works again.
struct FaultCase {
    FaultStep step;
    std::function<void()> run;
    // When true, the armed step is expected to keep its failure for RuntimeTakePendingFailure
    // instead of throwing.
    bool pending; // the step keeps its failure pending instead of raising it
};

class Fault : public Road, public testing::WithParamInterface<FaultCase> {};

// Both ways of failing end in the catch: a direct throw, or a pending failure that is rethrown.
// Either way the message must name the step, and a step that does not fail at all is caught by the
// ASSERT.
TEST_P(Fault, ArmedStepFailsOnce) {
    const FaultCase& c = GetParam();
    const std::string expected = "injected failure at " + std::string(stepName(c.step));
    FaultInjection::arm(c.step);
    CaptureStderr();
    try {
        c.run();
        std::exception_ptr pending = RuntimeTakePendingFailure();
        ASSERT_TRUE(c.pending && pending) << "no failure at " << stepName(c.step);
        std::rethrow_exception(pending);
    } catch (const RuntimeException& e) {
        EXPECT_EQ(e.message(), expected);
    }
    GetCapturedStderr();

    // Without this, the RuntimeRun case would start a loop that nothing quits and the watchdog
    // would have to end it.
    RuntimeQuit(); // so that a second _RuntimeRun returns
    CaptureStderr();
    // The step was armed once, so the second run of the same call must succeed and leave nothing
    // pending.
    EXPECT_NO_THROW(c.run());
    GetCapturedStderr();
    EXPECT_EQ(RuntimeTakePendingFailure(), nullptr);
}

namespace {
Ref<Application> application() {
    // Each call makes a new Application, so the cases share no application state.
    return make<Application>();
}
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Steps, Fault,
    testing::Values(
        FaultCase{FaultStep::RuntimeInit, [] { RuntimeInit(1, programArgv, nullptr, nullptr); }, true},
        FaultCase{FaultStep::RuntimePerformInitializers, [] { RuntimePerformInitializers({}); }, true},
        FaultCase{FaultStep::RuntimeCreateDelegate, [] { RuntimeCreateDelegate(&first, nullptr, "(  )", 0); },
                  false},
        FaultCase{FaultStep::RuntimeSetExceptionHelper, [] { _RuntimeSetExceptionHelper(nullptr); }, false},
        FaultCase{FaultStep::ApplicationSetSupportsHiDPI, [] { Application::_SetSupportsHiDPI(true); },
                  false},
        FaultCase{FaultStep::RuntimeRegisterClasses, [] { RuntimeRegisterClasses(); }, false},
        FaultCase{FaultStep::RuntimeBindPlugins, [] { RuntimeBindPlugins({}); }, false},
        FaultCase{FaultStep::ApplicationSetVersionData,
                  [] { application()->_x_SetVersionData(2, 0, 0, 0, 2, "", "", ""); }, false},
        FaultCase{FaultStep::ApplicationSanityCheckWDDM, [] { application()->_SanityCheckWDDM(); }, false},
        FaultCase{FaultStep::ApplicationMenuBarSet, [] { application()->MenuBar(make<MenuBar>()); }, false},
        FaultCase{FaultStep::RuntimeRegisterAppObject, [] { _RuntimeRegisterAppObject(application()); },
                  false},
        FaultCase{FaultStep::ApplicationAddMenuHandler,
                  [] { application()->_AddMenuHandler("MIAbout", callback([] {})); }, false},
        FaultCase{FaultStep::RunFrameworkInitialization, [] { _RunFrameworkInitialization(callback([] {})); },
                  false},
        FaultCase{FaultStep::RuntimeRun, [] { _RuntimeRun(); }, false},
        FaultCase{FaultStep::UnhandledException,
                  [] { _UnhandledException(std::make_exception_ptr(RuntimeException("x"))); }, false},
        FaultCase{FaultStep::MenuItemAddMenu, [] { make<MenuBar>()->AddMenu(make<MenuItem>()); }, false}),
    [](const auto& info) {
        // gtest parameter names may hold only letters, digits and underscores, so every other
        // character of the step's name is dropped.
        std::string name;
        for (char ch : stepName(info.param.step))
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        return name;
    });

TEST_F(Road, ShutDownStepsAndRunZeroCannotBeArmed) {
    // Arming the finalizers or the exit is refused, and so is arming RuntimeRun with a second
    // argument of 0. The shut-down after this still ends with status 0.
    for (FaultStep step : {FaultStep::RuntimePerformFinalizers, FaultStep::RuntimeExit})
        EXPECT_THROW(FaultInjection::arm(step), UnsupportedOperationException) << stepName(step);
    EXPECT_THROW(FaultInjection::arm(FaultStep::RuntimeRun, 0), UnsupportedOperationException);
    RuntimePerformFinalizers();
    EXPECT_EQ(RuntimeExit(), 0);
}

TEST_F(Road, FailingReportStillFailsTheRun) {
    FaultInjection::arm(FaultStep::UnhandledException);
    CaptureStderr();
    // The report itself throws, but the failure it was given is still printed and the status still
    // becomes 1.
    EXPECT_THROW(_UnhandledException(std::make_exception_ptr(NilObjectException("App"))), RuntimeException);
    EXPECT_TRUE(contains(GetCapturedStderr(), "NilObjectException: App\n"));
    EXPECT_EQ(RuntimeExit(), 1);
}

TEST_F(Road, FailedMenuBarBuildLeavesTheItemsBeforeIt) {
    auto bar = make<MenuBar>();
    bar->AddMenu(make<MenuItem>());
    FaultInjection::arm(FaultStep::MenuItemAddMenu);
    // A failed AddMenu keeps the item added before it, so Count stays 1.
    EXPECT_THROW(bar->AddMenu(make<MenuItem>()), RuntimeException);
    EXPECT_EQ(bar->Count(), 1);
}

namespace {
void raiseNil(void*) {
    throw NilObjectException("nil window");
}
void raiseStandard(void*) {
    throw std::logic_error("not ours");
}
void store(void* target) {
    *static_cast<int*>(target) = 7;
}
} // namespace

TEST_F(Road, ExceptionHelperHandsBackRuntimeExceptionsAsObjects) {
    auto helper = exceptionHelper();
    _RuntimeSetExceptionHelper(helper);
    // The registered helper is returned as the same delegate.
    EXPECT_EQ(RuntimeExceptionHelper(), helper);
    // One that could not run a routine is refused, and the last one stays.
    EXPECT_THROW(_RuntimeSetExceptionHelper(callback([] {})), IllegalCastException);
    EXPECT_EQ(RuntimeExceptionHelper(), helper);

    int value = 0;
    // A routine that does not throw runs with its argument and yields nil.
    EXPECT_TRUE(_CallFunctionWithExceptionHandling(store, &value).isNil());
    EXPECT_EQ(value, 7);

    // A framework exception comes back as an ExceptionObject with its class name, its message and
    // the original exception, which can be rethrown.
    auto caught = _CallFunctionWithExceptionHandling(raiseNil, nullptr).as<ExceptionObject>();
    ASSERT_FALSE(caught.isNil());
    EXPECT_EQ(caught->className(), "NilObjectException");
    EXPECT_EQ(caught->message(), "nil window");
    EXPECT_THROW(std::rethrow_exception(caught->exception()), NilObjectException);

    // A standard exception is not turned into an object and propagates to the caller. A null
    // routine raises NilObjectException.
    EXPECT_THROW(_CallFunctionWithExceptionHandling(raiseStandard, nullptr), std::logic_error);
    EXPECT_THROW(_CallFunctionWithExceptionHandling(nullptr, nullptr), NilObjectException);
}

TEST_F(Road, GuardedDispatchRunsHandlersThroughTheExceptionHelper) {
    int helperRuns = 0;
    // Counts how many times the helper runs while still handing the call to the framework's own
    // helper.
    _RuntimeSetExceptionHelper(exceptionHelper([&](void (*routine)(void*), void* argument) {
        ++helperRuns;
        return _CallFunctionWithExceptionHandling(routine, argument);
    }));
    int handlerRuns = 0;
    CaptureStderr();
    EXPECT_TRUE(dispatchGuarded([&] { ++handlerRuns; }));
    EXPECT_FALSE(dispatchGuarded([] { throw NilObjectException("the window is gone"); }));
    EXPECT_FALSE(dispatchGuarded([] { throw std::logic_error("not ours"); })); // passes the helper by
    const std::string errors = GetCapturedStderr();
    EXPECT_EQ(handlerRuns, 1);
    // All three dispatches go through the helper, including the one whose std::logic_error the
    // helper lets through. dispatchGuarded reports that exception itself.
    EXPECT_EQ(helperRuns, 3);
    EXPECT_TRUE(contains(errors, "NilObjectException: the window is gone\n"));
    EXPECT_TRUE(contains(errors, "std::exception: not ours\n"));
    EXPECT_EQ(RuntimeExit(), 0);
}

// A helper that hands back the wrong thing, or fails itself, is a handler failure like any other.
TEST_F(Road, FaultyExceptionHelperIsReportedAndTheRunGoesOn) {
    // The first helper returns an Application where an exception object or nil is expected, which
    // is reported as IllegalCastException. The second throws from within the helper.
    const std::function<HelperShape> faulty[] = {
        [](void (*)(void*), void*) { return Ref<Object>(make<Application>()); },
        [](void (*)(void*), void*) -> Ref<Object> { throw OutOfBoundsException("helper"); },
    };
    CaptureStderr();
    for (const auto& body : faulty) {
        _RuntimeSetExceptionHelper(exceptionHelper(body));
        EXPECT_FALSE(dispatchGuarded([] {}));
    }
    const std::string errors = GetCapturedStderr();
    EXPECT_TRUE(contains(errors, "IllegalCastException: "));
    EXPECT_TRUE(contains(errors, "OutOfBoundsException: helper\n"));
    EXPECT_EQ(RuntimeExit(), 0);
}

namespace {
// Each exception's run-time class is known by the name that its reports give.
template <class... Exceptions> void expectKnownByReportedName() {
    // For each exception type, an instance with an empty message supplies the class name reported
    // for it. That name must find the type's own ClassInfo, which must derive from
    // ExceptionObject.
    auto check = [](const RuntimeException& raised, const ClassInfo& info) {
        EXPECT_EQ(ClassInfo::byName(raised.className()), &info) << raised.className();
        EXPECT_TRUE(info.isA(ExceptionObject::classInfo())) << raised.className();
    };
    (check(Exceptions(""), Exceptions::classInfo()), ...);
}
} // namespace

TEST_F(Road, RuntimeClassesBecomeKnown) {
    RuntimeRegisterClasses();
    expectKnownByReportedName<NilObjectException, OutOfBoundsException, ThreadAccessingUIException,
                              IllegalCastException, UnsupportedOperationException, LayoutTableException,
                              PluginBindingException>();
    // Registering a second time leaves the name pointing at the same ClassInfo.
    RuntimeRegisterClasses(); // a second registration changes nothing
    EXPECT_EQ(ClassInfo::byName("NilObjectException"), &NilObjectException::classInfo());
}

TEST_F(Road, PluginTableIsBoundByEntryName) {
    // Binding looks entries up by their first field, the entry name. The other two fields are
    // carried along, and no library is opened by name here.
    PluginEntry table[] = {{"_", "ImageWell", "ImageWell.dylib"},
                           {"ImageWell.Image.Get", "ImageWell", "ImageWell.dylib"},
                           {"ImageWell.Image.Set", "ImageWell", "ImageWell.dylib"}};
    RuntimeBindPlugins(table);
    for (const PluginEntry& entry : table)
        EXPECT_NE(entry.address, nullptr) << entry.entryName;

    // The bound addresses are plain pointers and are cast back to the plug-in's typed function
    // pointers before being called.
    auto get = reinterpret_cast<ImageWellImageGet>(table[1].address);
    auto set = reinterpret_cast<ImageWellImageSet>(table[2].address);
    // The "_" entry is bound to a function that can be called with no arguments.
    reinterpret_cast<void (*)()>(table[0].address)();
    auto well = make<ImageWell>();
    auto picture = make<Picture>();
    set(well, picture);
    EXPECT_EQ(get(well), picture);
    // The getter raises NilObjectException for a nil well.
    EXPECT_THROW(get(nullptr), NilObjectException);
}

TEST_F(Road, ImageWellPictureGoesThroughTheBoundPlugin) {
    auto well = make<ImageWell>();
    auto picture = make<Picture>();
    try {
        // Before binding, setting the image throws PluginBindingException naming the unbound
        // entry, and the well keeps no picture.
        well->Image(picture);
        FAIL() << "an unbound well took a picture";
    } catch (const PluginBindingException& e) {
        EXPECT_TRUE(contains(e.message(), "\"ImageWell.Image.Set\" is used before the plug-ins are bound"));
    }
    EXPECT_THROW(well->Image(), PluginBindingException);
    {
        // The table may go once it is bound.
        PluginEntry table[] = {{"ImageWell.Image.Get", "ImageWell", "ImageWell.dylib"},
                               {"ImageWell.Image.Set", "ImageWell", "ImageWell.dylib"}};
        // The table goes out of scope right after binding, so the runtime must hold the addresses
        // itself for the later calls to work.
        RuntimeBindPlugins(table);
    }
    EXPECT_TRUE(well->Image().isNil()); // the refused picture was not kept
    well->Image(picture);
    EXPECT_EQ(well->Image(), picture);

    // A fresh RuntimeInit clears the bindings, and the well's image can no longer be read.
    RuntimeInit(1, programArgv, nullptr, nullptr); // a new road binds afresh
    EXPECT_THROW(well->Image(), PluginBindingException);
}

TEST_F(Road, UnknownPluginEntryIsNamedAndBindsNothing) {
    PluginEntry table[] = {{"ImageWell.Image.Get", "ImageWell", "ImageWell.dylib"},
                           {"ImageWell.Mirror", "ImageWell", "ImageWell.dylib"}};
    try {
        RuntimeBindPlugins(table);
        FAIL() << "bound an unknown entry";
    } catch (const PluginBindingException& e) {
        EXPECT_TRUE(contains(e.message(), "\"ImageWell.Mirror\""));
    }
    // Binding is all or nothing: the unknown second entry leaves even the known first entry
    // without an address.
    EXPECT_EQ(table[0].address, nullptr);
}

TEST_F(Road, FinalizersCloseWindowsAndDropTheApplication) {
    // Registers an application and an exception helper and shows a widget, so the finalizers have
    // something of each kind to clear.
    _RuntimeRegisterAppObject(make<Application>());
    _RuntimeSetExceptionHelper(exceptionHelper());
    QWidget window;
    window.show();
    RuntimePerformFinalizers();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(_GetAppObject().isNil());
    EXPECT_TRUE(RuntimeExceptionHelper().isNil());
    RuntimePerformFinalizers(); // nothing left to do: still fine
    EXPECT_EQ(RuntimeExit(), 0);
}

namespace {
// A window that shows the application's menu bar, as the program's main window does.
class PlainWindow : public Window {
    FW_OBJECT(PlainWindow, Window)
public:
    PlainWindow() = default;

protected:
    // Takes the menu bar from the registered application, so the application must be registered
    // before the window is made.
    void Layout() override { MenuBar(_GetAppObject()->MenuBar()); }
};
FW_DEFINE_CLASS(PlainWindow, "PlainWindow", FW_NO_PROPERTIES)

Ref<MenuItem> menuItem(Ref<MenuItem> item, const std::string& name, const std::string& text,
                       const std::string& shortcut) {
    // Constructor runs before the properties are set, and the item passed in is returned, so calls
    // can be nested inside AddMenu.
    item->Constructor();
    item->Name(name);
    item->Text(text);
    item->Shortcut(shortcut);
    return item;
}
} // namespace

// Follows the start-up steps in the same sequence the Fault cases arm them, up to the loop.
TEST_F(Road, WholeRoadRunsUntilTheQuitItemIsChosen) {
    RuntimePerformInitializers({});
    _RuntimeSetExceptionHelper(exceptionHelper());
    Application::_SetSupportsHiDPI(true);
    RuntimeRegisterClasses();
    PluginEntry plugins[] = {{"ImageWell.Image.Set", "ImageWell", "ImageWell.dylib"}};
    RuntimeBindPlugins(plugins);

    auto bar = make<MenuBar>();
    auto file = menuItem(make<MenuItem>(), "FileMenu", "&File", "");
    bar->AddMenu(file);
    file->AddMenu(menuItem(make<AppleMenuItem>(), "MIAbout", "Über Tessavorlink...", "Cmd+I"));
    file->AddMenu(menuItem(make<QuitMenuItem>(), "FileQuit", "Quit", "Cmd+Q"));
    auto app = RuntimeNewObject<Application>();
    app->_x_SetVersionData(2, 0, 0, 0, 2, "", "", "");
    app->MenuBar(bar);
    _RuntimeRegisterAppObject(app);
    int about = 0;
    app->_AddMenuHandler("MIAbout",
                         Delegate::make(std::function<bool()>([&] { return ++about, false; }), "", 0));
    // Drops the test's reference, so from here on the application stays alive only through its
    // registration.
    app = nullptr;

    Ref<Window> window;
    // The window is made inside the initialization callback and is open when the callback returns.
    _RunFrameworkInitialization(callback([&] { window = implicitWindow<PlainWindow>(); }));
    ASSERT_TRUE(window && window->isOpen());
    runLoop([&] {
        QWidget* frame = widgetOf(*window);
        // Waiting until the window is active makes the key clicks reach it. The first click
        // triggers the about handler and the second the quit item.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        QTest::keyClick(frame, Qt::Key_I, Qt::ControlModifier);
        QTest::keyClick(frame, Qt::Key_Q, Qt::ControlModifier);
    });
    EXPECT_EQ(about, 1);
    // Quitting only ends the loop. Closing the windows, dropping the implicit window and dropping
    // the application is left to the finalizers below.
    EXPECT_TRUE(window->isOpen()); // quitting ends the loop; finalisation closes the windows

    RuntimePerformFinalizers();
    EXPECT_FALSE(window->isOpen());
    EXPECT_TRUE(_GetImplicitWindow("PlainWindow").isNil());
    EXPECT_TRUE(_GetAppObject().isNil());
    EXPECT_EQ(RuntimeExit(), 0);
}

TEST(RuntimeWithoutSetUp, FinalizersAndExitAreSafe) {
    // Without Road's SetUp, the finalizers and the exit still run without throwing and return
    // status 0.
    RuntimePerformFinalizers();
    EXPECT_EQ(RuntimeExit(), 0);
}

int main(int argc, char** argv) {
    // Defaults to the offscreen platform when none is set, so the tests need no display. A
    // platform chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
