/*
 * Tests the About window that `WIInfo::WIInfo::implicitInstance` builds: its window values, its
 * six controls with their places, fonts and texts, the two pictures it shows, and what a build
 * leaves behind when a control's creation fails partway. The pictures are kept in the static
 * `once` and `pic` members of `x_VeveraVodi` and `x_mathematikquendal100px`, which the fixture
 * resets before and after each test. Tests about missing or broken files point the framework at a
 * private temporary resources folder instead. Teardown closes any open About window, and quiet
 * failure is checked through the exception reporter, which records class names in `reports`.
 */
#include "about/info_window.h"
#include "about/pictures.h"
#include "framework/dispatch.h"
#include "framework/fault_injection.h"
#include "framework/picture.h"
#include "shell/startup.h"
#include "support/allocation_hook.h"
#include "support/framework_access.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The repository's resources folder, which is the default picture folder and also the source that
// `useFolderWith` copies from.
const fs::path kRepoResources = TESSA_RESOURCES_DIR;
// The picture shown in `ImageWell1` and the logo shown as the backdrop of `Canvas1`, as
// `WellAndCanvasShowTheTwoPictures` checks against the cached pictures.
constexpr const char* kWellFile = "VeveraVodi.jpg";
constexpr const char* kLogoFile = "mathematikquendal-100px.jpg";

// Returns "<unset>" for a missing property so a failed comparison prints a readable value, while a
// value of another type still throws from `std::get`.
std::string text(const fw::Ref<fw::Object>& object, const char* name) {
    auto value = object->property(name);
    return value ? std::get<std::string>(*value) : std::string("<unset>");
}

// Throws a `runtime_error` naming the property when it is unset, and `std::get` throws when the
// stored type is not exactly `T`, so `value<float>` also checks that a size is stored as float.
template <class T> T value(const fw::Ref<fw::Object>& object, const char* name) {
    auto stored = object->property(name);
    if (!stored) throw std::runtime_error(std::string("property not set: ") + name);
    return std::get<T>(*stored);
}

// Every test starts with pictures never opened and no About window, and counts reports.
class AboutWindow : public ::testing::Test {
protected:
    // Binds the program's plugins once for the whole suite, before the first window is built.
    static void SetUpTestSuite() { fw::RuntimeBindPlugins(programPlugins()); }

    // Clears both picture caches, points the framework back at the repository folder in case an
    // earlier test left it on a temporary one, and routes every reported exception's class name
    // into `reports`.
    void SetUp() override {
        forgetPictures();
        fw::Picture::setResourcesFolder(kRepoResources.string());
        fw::setExceptionReporter(
            [this](std::string_view cls, std::string_view) { reports.emplace_back(cls); });
    }

    // Closes a window left open so the next test's `implicitInstance` builds a new one, and lets
    // the event loop handle the close. It also clears the reporter before `reports` is destroyed,
    // because the lambda captures `this`.
    void TearDown() override {
        if (auto open = fw::_GetImplicitWindow("WIInfo.WIInfo")) open->Close();
        QApplication::processEvents();
        fw::setExceptionReporter({});
        forgetPictures();
        if (!folder.empty()) fs::remove_all(folder);
    }

    // Resets both the flag and the cached picture for each of the two pictures, so the next build
    // starts as if neither had ever been opened.
    static void forgetPictures() {
        x_VeveraVodi::once = false;
        x_VeveraVodi::pic = nullptr;
        x_mathematikquendal100px::once = false;
        x_mathematikquendal100px::pic = nullptr;
    }

    // A resources folder of our own holding only the given pictures.
    void useFolderWith(const std::vector<std::string>& files) {
        // The process id in the name keeps test processes running side by side from sharing a
        // folder. `remove_all` clears what an earlier run left, because `copy_file` fails when the
        // target exists.
        folder = fs::temp_directory_path() / ("about_test_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& f : files)
            fs::copy_file(kRepoResources / f, folder / f);
        // From here on the pictures are looked up only in the new folder, which holds just the
        // listed files.
        fw::Picture::setResourcesFolder(folder.string());
    }

    // Processing events after the push lets the close take effect before the caller checks whether
    // the window is still registered or open.
    static void pressOk(const fw::Ref<WIInfo::WIInfo>& about) {
        about->PushButton1()->Push();
        QApplication::processEvents();
    }

    // Class names of every exception reported while a test runs; tests about quiet failure expect
    // it to stay empty.
    std::vector<std::string> reports;
    // Stays empty unless `useFolderWith` ran, and `TearDown` deletes the folder only in that case.
    fs::path folder;
};

TEST_F(AboutWindow, WindowTableGivesTitleSizeAndNoMenuBar) {
    auto about = WIInfo::WIInfo::implicitInstance();
    EXPECT_EQ(about->Title(), "Info");
    EXPECT_EQ(about->Width(), 238);
    EXPECT_EQ(about->Height(), 312);
    EXPECT_TRUE(about->MenuBar().isNil());
    EXPECT_TRUE(about->isOpen());
    EXPECT_TRUE(widgetOf(*about)->isVisible());
    EXPECT_FALSE(widgetOf(*about)->isModal());
}

struct ControlCase {
    const char* name;
    const fw::ClassInfo& cls;
    std::int64_t left, top, width, height, tabIndex;
};

// The table rows are in creation order, so `Control(i)` must match row `i`. Tab indexes are not
// consecutive (0, 3, 5, 6, 7, 8).
TEST_F(AboutWindow, SixControlsInCreationOrderWithTheirPlaces) {
    const ControlCase cases[] = {
        {"PushButton1", fw::PushButton::classInfo(), 85, 272, 69, 20, 0},
        {"ImageWell1", fw::ImageWell::classInfo(), 39, 57, 160, 160, 3},
        {"Canvas1", fw::Canvas::classInfo(), 0, 0, 100, 50, 5},
        {"Label1", fw::Label::classInfo(), 52, 220, 136, 20, 6},
        {"Label2", fw::Label::classInfo(), 69, 240, 100, 20, 7},
        {"Label3", fw::Label::classInfo(), 85, 292, 145, 20, 8},
    };
    auto about = WIInfo::WIInfo::implicitInstance();
    ASSERT_EQ(about->ControlCount(), 6);
    for (std::int64_t i = 0; i < 6; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        auto control = about->Control(i);
        EXPECT_EQ(control->Name(), c.name);
        // Compares the addresses of the class infos, so a control of a subclass would not match.
        EXPECT_EQ(&control->runtimeClass(), &c.cls);
        // Looking a control up by name must return the same object as looking it up by position.
        EXPECT_EQ(about->_ControlByName(c.name), control);
        EXPECT_EQ(control->Left(), c.left);
        EXPECT_EQ(control->Top(), c.top);
        EXPECT_EQ(control->Width(), c.width);
        EXPECT_EQ(control->Height(), c.height);
        EXPECT_EQ(control->TabIndex(), c.tabIndex);
        // The smallest 32-bit integer, the same value the main window tables give as `kNoIndex`.
        EXPECT_EQ(control->Index(), -2147483648LL);
    }
}

// Names which control's allocation is made to fail.
struct PartialBuildCase {
    const char* label;
    std::int64_t failingControl; // its place in the creation order, from 1

    friend void PrintTo(const PartialBuildCase& c, std::ostream* os) { *os << c.label; }
};

// Reuses the `AboutWindow` setup and teardown, so the pictures and the folder are reset for each
// parameter as well.
class AboutPartialBuild : public AboutWindow, public ::testing::WithParamInterface<PartialBuildCase> {};

TEST_P(AboutPartialBuild, ControlsMadeBeforeTheFailureStayRegistered) {
    // The number of controls made before the failure. For example, `failingControl` 3 (`Canvas1`)
    // leaves 2, `PushButton1` and `ImageWell1`.
    const std::int64_t made = GetParam().failingControl - 1;
    fw::Ref<WIInfo::WIInfo> failed;
    {
        // `implicitInstance` throws and returns nothing, so the hook catches the window at its
        // allocation to let the test inspect it afterwards. The hook's scope ends before the
        // checks.
        AllocationHook hook(WIInfo::WIInfo::classInfo(),
                            [&](const fw::Ref<fw::Object>& w) { failed = w.as<WIInfo::WIInfo>(); });
        // The window is the first object the build allocates, then one per control.
        fw::FaultInjection::arm(fw::FaultStep::RuntimeNewObject, GetParam().failingControl + 1);
        EXPECT_THROW(WIInfo::WIInfo::implicitInstance(), fw::RuntimeException);
    }
    // Disarmed before any checks, so later allocations in this test and in the next ones succeed.
    fw::FaultInjection::disarm();
    ASSERT_TRUE(failed);
    // A build that threw is not registered as the implicit window, so the next `implicitInstance`
    // would build anew.
    EXPECT_TRUE(fw::_GetImplicitWindow("WIInfo.WIInfo").isNil());
    const char* names[] = {"PushButton1", "ImageWell1", "Canvas1", "Label1", "Label2", "Label3"};
    ASSERT_EQ(failed->ControlCount(), made);
    for (std::int64_t i = 0; i < made; ++i)
        EXPECT_EQ(failed->Control(i)->Name(), names[i]); // the Name of its table
    // Every case has made at least `PushButton1`, so its action handler must already be attached
    // when a later control fails.
    EXPECT_TRUE(actionHandlerOf(*failed->PushButton1()));
    // The well's picture is set before the next control is created, so it is present whenever the
    // failure comes at `Canvas1` or later.
    if (made >= 2) {
        EXPECT_FALSE(failed->ImageWell1()->Image().isNil());
    }
    if (made >= 3) {
        EXPECT_FALSE(failed->Canvas1()->Backdrop().isNil());
    }
}

// Failures at the second, third and last control. Each test instance is named after its label.
INSTANTIATE_TEST_SUITE_P(FailingControl, AboutPartialBuild,
                         ::testing::Values(PartialBuildCase{"ImageWell1", 2}, PartialBuildCase{"Canvas1", 3},
                                           PartialBuildCase{"Label3", 6}),
                         [](const auto& info) { return std::string(info.param.label); });

// The labels are read through `value<T>`, so each property must be set and stored with exactly the
// listed type.
TEST_F(AboutWindow, TextsAndFontsOfButtonAndLabels) {
    auto about = WIInfo::WIInfo::implicitInstance();
    EXPECT_EQ(about->PushButton1()->Caption(), "OK");
    EXPECT_TRUE(about->PushButton1()->Default());

    struct LabelCase {
        fw::Ref<fw::Label> label;
        bool bold;
        float size;
        std::int64_t alignment;
    };
    const LabelCase labels[] = {
        {about->Label1(), true, 16.0f, 2},
        {about->Label2(), false, 9.0f, 2},
        {about->Label3(), false, 9.0f, 3},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.label->Name());
        EXPECT_EQ(value<bool>(l.label, "Bold"), l.bold);
        EXPECT_EQ(value<float>(l.label, "FontSize"), l.size);
        EXPECT_EQ(value<std::int64_t>(l.label, "TextAlignment"), l.alignment);
        EXPECT_EQ(text(l.label, "FontName"), "System");
    }
    EXPECT_EQ(about->Label1()->Text(), "Tessavorlinc");
    EXPECT_EQ(about->Label2()->Text(), "Version 2.0");
    // `Label3` is checked only for containing the name, not for its whole text.
    EXPECT_NE(about->Label3()->Text().find("Tessavorlink"), std::string::npos);
}

// The sizes are those of the controls' places in the table. The pictures shown must be the very
// objects held in the two caches.
TEST_F(AboutWindow, WellAndCanvasShowTheTwoPictures) {
    auto about = WIInfo::WIInfo::implicitInstance();
    auto well = about->ImageWell1()->Image();
    auto logo = about->Canvas1()->Backdrop();
    ASSERT_FALSE(well.isNil());
    ASSERT_FALSE(logo.isNil());
    EXPECT_EQ(well->Width(), 160);
    EXPECT_EQ(well->Height(), 160);
    EXPECT_EQ(logo->Width(), 100);
    EXPECT_EQ(logo->Height(), 50);
    EXPECT_EQ(well, x_VeveraVodi::pic);
    EXPECT_EQ(logo, x_mathematikquendal100px::pic);
}

// While the first window is still open, a second `implicitInstance` returns it and builds no
// second set of controls.
TEST_F(AboutWindow, SecondReferenceWhileOpenReusesTheWindow) {
    auto first = WIInfo::WIInfo::implicitInstance();
    auto second = WIInfo::WIInfo::implicitInstance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->ControlCount(), 6);
}

// Uses a private folder so the files can be deleted after the first build, which proves the second
// build reads neither of them.
TEST_F(AboutWindow, OkClosesAndTheNextWindowSharesTheCachedPictures) {
    useFolderWith({kWellFile, kLogoFile});
    auto first = WIInfo::WIInfo::implicitInstance();
    auto well = first->ImageWell1()->Image();
    auto logo = first->Canvas1()->Backdrop();
    ASSERT_FALSE(well.isNil());
    ASSERT_FALSE(logo.isNil());

    pressOk(first);
    EXPECT_TRUE(fw::_GetImplicitWindow("WIInfo.WIInfo").isNil());
    EXPECT_FALSE(first->isOpen());

    // Neither file may be read again: with both gone the pictures still come from the cache.
    fs::remove(folder / kWellFile);
    fs::remove(folder / kLogoFile);
    auto second = WIInfo::WIInfo::implicitInstance();
    // A new window object, yet its controls show the same cached picture objects as the first.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->ControlCount(), 6);
    EXPECT_EQ(second->ImageWell1()->Image(), well);
    EXPECT_EQ(second->Canvas1()->Backdrop(), logo);
    EXPECT_TRUE(reports.empty());
}

// The file left out of the folder, the file kept, and whether the missing one belongs to the well
// (`true`) or to the canvas (`false`).
struct MissingCase {
    const char* missing;
    const char* present;
    bool wellEmpty;
};

// Prints only the missing file's name when gtest reports a parameter.
void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.missing;
}

class MissingPicture : public AboutWindow, public ::testing::WithParamInterface<MissingCase> {
protected:
    // Returns the control that should be empty. With `wellEmpty` set that is the well, otherwise
    // the canvas backdrop; `presentShown` returns the other one.
    static fw::Ref<fw::Picture> missingShown(const fw::Ref<WIInfo::WIInfo>& about, bool wellEmpty) {
        return wellEmpty ? about->ImageWell1()->Image() : about->Canvas1()->Backdrop();
    }
    static fw::Ref<fw::Picture> presentShown(const fw::Ref<WIInfo::WIInfo>& about, bool wellEmpty) {
        return wellEmpty ? about->Canvas1()->Backdrop() : about->ImageWell1()->Image();
    }
};

TEST_P(MissingPicture, LeavesItsControlEmptyQuietlyAndIsTriedAgain) {
    const auto& c = GetParam();
    // Only the present picture is copied, so the other one cannot be found.
    useFolderWith({c.present});

    auto about = WIInfo::WIInfo::implicitInstance();
    EXPECT_EQ(about->ControlCount(), 6);
    EXPECT_TRUE(missingShown(about, c.wellEmpty).isNil());
    EXPECT_FALSE(presentShown(about, c.wellEmpty).isNil());
    EXPECT_EQ(about->Label2()->Text(), "Version 2.0");
    EXPECT_TRUE(reports.empty());
    // A missing picture must show no message box as a top-level window.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<QMessageBox*>(w), nullptr);

    // The next build opens the file again and finds it now.
    pressOk(about);
    // The file is restored after OK closed the window, so the next `implicitInstance` builds a new
    // window that has to look for it again.
    fs::copy_file(kRepoResources / c.missing, folder / c.missing);
    about = WIInfo::WIInfo::implicitInstance();
    auto found = missingShown(about, c.wellEmpty);
    ASSERT_FALSE(found.isNil());

    // Once found it is kept: a later build does not need the file.
    pressOk(about);
    // Deleting the file after it was found shows that the next build takes the picture from the
    // cache and must return the same object.
    fs::remove(folder / c.missing);
    about = WIInfo::WIInfo::implicitInstance();
    EXPECT_EQ(missingShown(about, c.wellEmpty), found);
    EXPECT_TRUE(reports.empty());
}

// Test instances are named "Well" or "Canvas" after the control left empty.
INSTANTIATE_TEST_SUITE_P(EachPicture, MissingPicture,
                         ::testing::Values(MissingCase{kWellFile, kLogoFile, true},
                                           MissingCase{kLogoFile, kWellFile, false}),
                         [](const auto& info) { return info.param.wellEmpty ? "Well" : "Canvas"; });

// A file that exists but holds no picture must leave the well empty, leave the cache unset, and
// report nothing, just like a missing file.
TEST_F(AboutWindow, UnreadableFileCountsAsMissing) {
    useFolderWith({kLogoFile});
    {
        // The stream is closed at the end of the block, so the text is on disk before the build
        // opens the file.
        std::ofstream broken(folder / kWellFile);
        broken << "not a picture";
    }
    auto about = WIInfo::WIInfo::implicitInstance();
    EXPECT_TRUE(about->ImageWell1()->Image().isNil());
    EXPECT_FALSE(about->Canvas1()->Backdrop().isNil());
    EXPECT_TRUE(x_VeveraVodi::pic.isNil());
    EXPECT_TRUE(reports.empty());
}

// `IsEventImplemented` is true only for "Layout" and "CreateControls" among the events listed
// here.
TEST_F(AboutWindow, HandlesOnlyItsTwoConstructionEvents) {
    auto about = WIInfo::WIInfo::implicitInstance();
    const std::pair<const char*, bool> cases[] = {
        {"Layout", true}, {"CreateControls", true}, {"Open", false}, {"Close", false}, {"Paint", false},
    };
    for (const auto& [event, handled] : cases)
        EXPECT_EQ(about->IsEventImplemented(event), handled) << event;
}

} // namespace
