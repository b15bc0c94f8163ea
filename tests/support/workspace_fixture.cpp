/*
 * Prepares each main-window test: an open main window is closed and ProcModule's values are reset
 * before the reporter is hooked. Teardown disarms fault injection, closes the window, then unhooks
 * the reporter. The helpers act on the implicit main window and then process events, so the
 * effects of its handlers are in place before a test checks them.
 */
#include "support/workspace_fixture.h"
#include "support/framework_access.h"

#include "framework/dispatch.h"
#include "framework/fault_injection.h"
#include "workspace/proc_module.h"

#include <QCoreApplication>

void WorkspaceFixture::SetUp() {
    closeMainWindow();
    resetModule();
    WindowTestBase::SetUp();
}

void WorkspaceFixture::TearDown() {
    // Disarmed before the window closes, so an armed fault cannot fire during the closing.
    fw::FaultInjection::disarm();
    closeMainWindow();
    WindowTestBase::TearDown();
}

void WorkspaceFixture::resetModule() {
    ProcModule::punkte__Init();
    ProcModule::bpunkte__Init();
    ProcModule::punktanz__Init();
    ProcModule::ox__Init();
    ProcModule::oy__Init();
    ProcModule::einheit__Init();
    ProcModule::qbild__Init();
}

void WorkspaceFixture::closeMainWindow() {
    // Null when no implicit main window exists, and then there is nothing to close. The events
    // that follow let the close take effect.
    if (auto open = fw::_GetImplicitWindow("main.main")) open->Close();
    QCoreApplication::processEvents();
}

void WorkspaceFixture::setMatrix(const std::string& m1, const std::string& m2, const std::string& m3,
                                 const std::string& m4) {
    window()->TEmat(1)->Text(m1);
    window()->TEmat(2)->Text(m2);
    window()->TEmat(3)->Text(m3);
    window()->TEmat(4)->Text(m4);
}

void WorkspaceFixture::pushTransformieren() {
    window()->PushButton1()->Push();
    QCoreApplication::processEvents();
}

void WorkspaceFixture::editSourceCell(std::int64_t row, std::int64_t column, const std::string& text) {
    auto list = window()->LBquell();
    list->Cell(row, column, text);
    // The handler runs inside dispatchGuarded, so a failure it raises goes to `reported` as it
    // would in a real delivery.
    fw::dispatchGuarded([&] { cellLostFocusHandlerOf (*list)(row, column); });
    QCoreApplication::processEvents();
}

std::string WorkspaceFixture::listRow(const fw::Ref<fw::Listbox>& list, std::int64_t row) {
    // A row holding "3" and "4" gives "3|4".
    return list->Cell(row, 0) + "|" + list->Cell(row, 1);
}
