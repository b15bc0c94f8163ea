/*
 * Holds the application's version data, menu bar and menu handlers, and a HiDPI flag kept at file
 * scope, so the flag is shared by every Application object and is read without _UITrap. Each
 * setter passes a fault-injection point before it changes anything, and each menu accessor calls
 * _UITrap first.
 */
#include "framework/application.h"

#include "detail/menu_host.h"
#include "framework/fault_injection.h"
#include "framework/ui_thread.h"

namespace fw {

FW_DEFINE_CLASS(Application, "Application", FW_NO_PROPERTIES)

namespace {
bool supportsHiDPI = false;
}

void Application::_x_SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug,
                                    std::int64_t nonRelease, std::int64_t stageCode,
                                    const std::string& longVersion, const std::string& shortVersion,
                                    const std::string& packageInfo) {
    FaultInjection::point(FaultStep::ApplicationSetVersionData);
    m_major = major;
    m_minor = minor;
    m_bug = bug;
    m_nonRelease = nonRelease;
    m_stage = stageCode;
    m_long = longVersion;
    m_short = shortVersion;
    m_package = packageInfo;
}

Ref<fw::MenuBar> Application::MenuBar() const {
    _UITrap();
    return m_menuBar;
}

void Application::MenuBar(const Ref<fw::MenuBar>& bar) {
    _UITrap();
    FaultInjection::point(FaultStep::ApplicationMenuBarSet);
    // Outside macOS there is no global menu bar: the windows that install this bar show it.
    m_menuBar = bar;
    // The menu host is notified only once m_menuBar holds the new bar.
    detail::menuHost().applicationMenuChanged();
}

void Application::_AddMenuHandler(std::string_view itemName, const Ref<Delegate>& handler) {
    _UITrap();
    FaultInjection::point(FaultStep::ApplicationAddMenuHandler);
    m_menuHandlers.add(itemName, handler);
}

Ref<Delegate> Application::menuHandler(std::string_view itemName, Passkey) const {
    _UITrap();
    return m_menuHandlers.find(itemName);
}

// Does nothing beyond its fault-injection point.
void Application::_SanityCheckWDDM() {
    FaultInjection::point(FaultStep::ApplicationSanityCheckWDDM);
}

void Application::_SetSupportsHiDPI(bool on) {
    FaultInjection::point(FaultStep::ApplicationSetSupportsHiDPI);
    supportsHiDPI = on;
}

bool Application::SupportsHiDPI() {
    return supportsHiDPI;
}

// The object and the last flag are ignored: the answer depends only on whether a class of that
// name is registered and reports the event, and an unknown name gives false.
bool _RuntimeIsEventHandled(const Ref<Object>&, std::string_view className, std::string_view eventName,
                            bool) {
    const ClassInfo* info = ClassInfo::byName(className);
    return info && info->handlesEvent(eventName);
}

} // namespace fw
