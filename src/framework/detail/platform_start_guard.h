#pragma once

#include "detail/internal.h"

#include <functional>
#include <memory>
#include <string>

namespace fw::detail {

// Stands guard while the QApplication is built. A platform that cannot come up (no display, a
// platform plug-in that does not load) is fatal to Qt, which would abort the process; here it ends
// the process instead: `report` writes the line that says so, Qt's own messages follow it, and
// `shutDown` finalises and gives the exit status. Qt's other messages meanwhile are held and handed
// on to the handler that was in place, in order, once the guard ends. A fatal message once the
// platform is up is none of the guard's: it goes on, and Qt aborts as ever.
class PlatformStartGuard {
public:
    PlatformStartGuard(std::function<void()> report, std::function<int()> shutDown);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

    struct Watch;

private:
    std::unique_ptr<Watch> m_watch;
};

// Why the user interface could not start, as far as the environment tells: "cannot open the display:
// DISPLAY is not set", say, or the platform plug-in asked for that did not start.
std::string startFailureText();

} // namespace fw::detail
