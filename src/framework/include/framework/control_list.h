#pragma once

#include "framework/ref.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {

class RectControl;

// The controls registered with a window, in the order they were registered, each under a name.
// Several controls may share one name with different indexes (a control set). Controls are added,
// and the list is walked, on the user-interface thread; the look-ups by name work from any thread.
class ControlList {
public:
    using Entry = std::pair<std::string, Ref<RectControl>>;

    void add(std::string_view name, const Ref<RectControl>& control);
    // The first control registered under the name (and with the index); nil when none bears it.
    Ref<RectControl> byName(std::string_view name) const;
    Ref<RectControl> byNameIndex(std::string_view name, std::int64_t index) const;
    std::int64_t count() const;
    Ref<RectControl> at(std::int64_t position) const; // OutOfBoundsException outside 0..count-1
    std::vector<Entry> entries() const;

private:
    // The look-ups by name do not check the thread, so another thread may read while the
    // user-interface thread adds a control; the other readers run on the one thread that writes.
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

} // namespace fw
