#pragma once

#include "framework/window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// What every test on a window of its own needs besides the window: the failures that event
// dispatch reports, collected instead of printed, and the clean-up once the window is closed.
class WindowTestBase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Constructs the window, which shows it, and waits until it is active.
    static void show(fw::Window& window);
    // Deletes the widgets that closing left for later.
    static void flush();

    std::vector<std::string> reported; // "Class: message" of every failure a handler passed back
};

// A test on a window of class W: built and shown before the test (unless a test suite builds it
// itself), closed and flushed after it.
template <class W, bool BuildFirst = true> class WindowFixture : public WindowTestBase {
protected:
    void SetUp() override {
        WindowTestBase::SetUp();
        if constexpr (BuildFirst) build();
    }
    void TearDown() override {
        if (window) window->Close();
        WindowTestBase::TearDown();
    }

    // Allocates the window, lets `prepare` set it up, then constructs it and waits until it is shown.
    void build(const std::function<void(W&)>& prepare = {}) {
        window = fw::RuntimeNewObject<W>();
        if (prepare) prepare(*window);
        show(*window);
    }

    fw::Ref<W> window;
};
