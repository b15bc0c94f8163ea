#pragma once

#include "framework/delegate.h"
#include "framework/menu_handlers.h"
#include "framework/menu_item.h"
#include "framework/object.h"
#include "framework/passkey.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

// The application object: version data, the menu bar, menu handlers bound by item name.
class Application : public Object {
    FW_OBJECT(Application, Object)
public:
    Application() = default;

    void _x_SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug, std::int64_t nonRelease,
                           std::int64_t stageCode, const std::string& longVersion,
                           const std::string& shortVersion, const std::string& packageInfo);
    std::int64_t MajorVersion() const { return m_major; }
    std::int64_t MinorVersion() const { return m_minor; }
    std::int64_t BugVersion() const { return m_bug; }
    std::int64_t NonReleaseVersion() const { return m_nonRelease; }
    std::int64_t StageCode() const { return m_stage; }
    std::string LongVersion() const { return m_long; }
    std::string ShortVersion() const { return m_short; }
    std::string Version() const { return m_short; }
    std::string PackageInfo() const { return m_package; }

    Ref<fw::MenuBar> MenuBar() const;
    void MenuBar(const Ref<fw::MenuBar>& bar);

    // The handler (a delegate returning bool, no arguments) runs when the item of that Name is chosen.
    void _AddMenuHandler(std::string_view itemName, const Ref<Delegate>& handler);
    // Framework side: the handler bound to the name, or nil.
    Ref<Delegate> menuHandler(std::string_view itemName, Passkey) const;

    void _SanityCheckWDDM();
    // Qt 6 is high-DPI aware by itself; the flag is only recorded.
    static void _SetSupportsHiDPI(bool on);
    static bool SupportsHiDPI();

private:
    std::int64_t m_major = 0, m_minor = 0, m_bug = 0, m_nonRelease = 0, m_stage = 0;
    std::string m_long, m_short, m_package;
    Ref<fw::MenuBar> m_menuBar;
    MenuHandlers m_menuHandlers;
};

void _RuntimeRegisterAppObject(const Ref<Application>& app);
Ref<Application> _GetAppObject();

// Whether the class of that name itself implements the named event.
bool _RuntimeIsEventHandled(const Ref<Object>& object, std::string_view className, std::string_view eventName,
                            bool flag);

} // namespace fw
