#pragma once

#include "detail/internal.h"

#include <functional>
#include <memory>
#include <string>

namespace fw::detail {

// Stands guard from the building of the QApplication until the first window is shown. A platform
// that cannot come up (no display, a platform plug-in that does not load or start, no screen) is
// fatal to Qt, which would abort the process; here it ends the process instead: `report` is given
// the one line that names the cause, and `shutDown` finalises and gives the exit status. Qt's
// messages are held while the application is built: on a failure they follow the line only where
// they tell more than it (a plug-in that was found but could not be loaded, or QT_DEBUG_PLUGINS
// set); otherwise they are handed on, in order, to the handler that was in place.
class PlatformStartGuard {
public:
    PlatformStartGuard(std::function<void(const std::string& cause)> report, std::function<int()> shutDown);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

    // The application is built. A platform without a screen did not start, and the start ends here;
    // otherwise the held messages go on, and from now on only a fatal message is the guard's.
    void applicationBuilt();

    struct Watch;

private:
    std::unique_ptr<Watch> m_watch;
};

} // namespace fw::detail
