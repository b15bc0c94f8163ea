#pragma once

#include "workspace/main_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// While it lives, hands every object that the framework allocates of that class to `seen`, so that
// a test can reach an object that is made and dropped inside a failing build.
class AllocationHook {
public:
    AllocationHook(fw::ClassInfo& info, std::function<void(const fw::Ref<fw::Object>&)> seen)
        : m_info(info)
        , m_allocate(info.allocate) {
        m_info.allocate = [allocate = m_allocate, seen = std::move(seen)] {
            auto object = allocate();
            seen(object);
            return object;
        };
    }
    ~AllocationHook() { m_info.allocate = m_allocate; }
    AllocationHook(const AllocationHook&) = delete;
    AllocationHook& operator=(const AllocationHook&) = delete;

private:
    fw::ClassInfo& m_info;
    std::function<fw::Ref<fw::Object>()> m_allocate;
};

// A test on the real main window: ProcModule starts from its start-up values and no main window is
// open; the window a test opens is closed afterwards. Failures that event dispatch reports are
// collected instead of printed.
class WorkspaceFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void resetModule();
    static void closeMainWindow();
    fw::Ref<main_::main> window() { return main_::main::implicitInstance(); }

    void setMatrix(const std::string& m1, const std::string& m2, const std::string& m3,
                   const std::string& m4);
    void pushTransformieren();
    // Types text into a cell of LBquell and leaves it, as the list reports it: through event dispatch.
    void editSourceCell(std::int64_t row, std::int64_t column, const std::string& text);
    // Row r of a list as "x|y".
    std::string listRow(const fw::Ref<fw::Listbox>& list, std::int64_t row);

    std::vector<std::string> reported; // "Class: message" of every failure a handler passed back
};
