// Opening and closing the About window again and again on a real display, as a user would: the
// process must not keep what each window leaves behind. Run by in_xvfb.sh against a fresh Xvfb.
#include "about/info_window.h"
#include "framework/dispatch.h"
#include "framework/picture.h"
#include "shell/app.h"
#include "shell/startup.h"
#include "support/framework_access.h"
#include "workspace/main_window.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kWarmUp = 30;
constexpr int kCycles = 300;
constexpr std::int64_t kAllowedGrowth = 1536 * 1024;

std::int64_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t sizePages = 0, residentPages = 0;
    statm >> sizePages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

// The program's application object and main window, open and on screen.
class AboutMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        fw::RuntimeBindPlugins(programPlugins());
        fw::Picture::setResourcesFolder(TESSA_RESOURCES_DIR);
        for (const auto& init : programInitializers())
            init.run();
        // A failure would otherwise open a message box on the display and wait for a click.
        fw::setExceptionReporter([this](std::string_view className, std::string_view message) {
            reported.push_back(std::string(className) + ": " + std::string(message));
        });
        app = fw::RuntimeNewObject<App>();
        app->Constructor();
        fw::_RuntimeRegisterAppObject(app);
        mainFrame = widgetOf(*main_::main::implicitInstance());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainFrame));
    }

    void TearDown() override {
        for (const char* name : {"WIInfo.WIInfo", "main.main"})
            if (auto open = fw::_GetImplicitWindow(name)) open->Close();
        QApplication::processEvents();
        fw::_RuntimeRegisterAppObject(nullptr);
        fw::setExceptionReporter({});
    }

    // The About item, the window drawn on screen, a click on its OK, and the events that follow
    // until the window is deleted and the main window is shown again.
    void aboutCycle() {
        app->_MIAbout_Action();
        auto about = fw::_GetImplicitWindow("WIInfo.WIInfo").tryAs<WIInfo::WIInfo>();
        ASSERT_FALSE(about.isNil()) << "the About item opened no window";
        QPointer<QWidget> frame = widgetOf(*about);
        QWidget* ok = widgetOf(*about->PushButton1());
        about = nullptr; // a reference held here would keep the closed window alive
        PaintCounter okPaints(ok);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        ASSERT_TRUE(QTest::qWaitFor([&] { return okPaints.count() > 0; })) << "OK was never drawn";

        QTest::mouseClick(ok, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame.isNull(); })) << "OK left the About window";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainFrame));
        QApplication::processEvents();
    }

    fw::Ref<App> app;
    QPointer<QWidget> mainFrame;
    std::vector<std::string> reported;
};

TEST_F(AboutMemoryTest, RepeatedAboutWindowsKeepResidentMemoryFlat) {
    for (int i = 0; i < kWarmUp; ++i)
        ASSERT_NO_FATAL_FAILURE(aboutCycle());
    const std::int64_t before = residentBytes();
    for (int i = 0; i < kCycles; ++i)
        ASSERT_NO_FATAL_FAILURE(aboutCycle());
    const std::int64_t growth = residentBytes() - before;

    RecordProperty("resident_growth_KiB", std::to_string(growth / 1024));
    EXPECT_LT(growth, kAllowedGrowth)
        << "resident memory grew by " << growth / 1024 << " KiB over " << kCycles << " About windows";
    EXPECT_TRUE(reported.empty()) << reported.front();
}

} // namespace
