#pragma once

#include "support/window_fixture.h"
#include "workspace/main_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A test on the real main window: ProcModule starts from its start-up values and no main window is
// open; the window a test opens is closed afterwards. Failures that event dispatch reports are
// collected instead of printed.
class WorkspaceFixture : public WindowTestBase {
protected:
    void SetUp() override;
    void TearDown() override;

    fw::Ref<main_::main> window() { return main_::main::implicitInstance(); }

    void setMatrix(const std::string& m1, const std::string& m2, const std::string& m3,
                   const std::string& m4);
    void pushTransformieren();
    // Types text into a cell of LBquell and leaves it, as the list reports it: through event dispatch.
    void editSourceCell(std::int64_t row, std::int64_t column, const std::string& text);
    // Row r of a list as "x|y".
    std::string listRow(const fw::Ref<fw::Listbox>& list, std::int64_t row);

private:
    static void resetModule();
    static void closeMainWindow();
};
