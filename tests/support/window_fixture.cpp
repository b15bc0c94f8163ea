#include "support/window_fixture.h"

#include "framework/dispatch.h"
#include "support/framework_access.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

// Hooks and unhooks the exception reporter, shows windows, and flushes deferred widget deletions.
void WindowTestBase::SetUp() {
    // Dispatch failures are collected as "Class: message" instead of being printed.
    fw::setExceptionReporter([this](std::string_view className, std::string_view message) {
        reported.push_back(std::string(className) + ": " + std::string(message));
    });
}

void WindowTestBase::TearDown() {
    // Pending deletions run before the reporter is cleared.
    flush();
    fw::setExceptionReporter({});
}

void WindowTestBase::show(fw::Window& window) {
    window.Constructor();
    // Because ASSERT_TRUE returns only from this helper, the caller keeps running after a failure.
    ASSERT_TRUE(QTest::qWaitForWindowActive(widgetOf(window)));
}

void WindowTestBase::flush() {
    // Sends only deferred-delete events, for all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
