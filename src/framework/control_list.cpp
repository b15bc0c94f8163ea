/*
 * Holds a window's controls by name, in the order they were added. Several controls may share a
 * name, so lookups return the first match, or the first match with a given control-set index.
 */
#include "framework/control_list.h"

#include "detail/passkey.h"
#include "framework/rect_control.h"

namespace fw {

// Duplicates are kept, not replaced, so later controls of the same name stay reachable by index or
// position.
void ControlList::add(std::string_view name, const Ref<RectControl>& control) {
    std::lock_guard lock(m_mutex);
    m_entries.emplace_back(std::string(name), control);
}

Ref<RectControl> ControlList::byName(std::string_view name) const {
    std::lock_guard lock(m_mutex);
    for (const auto& [n, control] : m_entries)
        if (n == name) return control;
    // An empty Ref means no control has this name.
    return {};
}

Ref<RectControl> ControlList::byNameIndex(std::string_view name, std::int64_t index) const {
    std::lock_guard lock(m_mutex);
    for (const auto& [n, control] : m_entries)
        if (n == name && control->controlSetIndex(detail::passkey) == index) return control;
    return {};
}

std::int64_t ControlList::count() const {
    return std::int64_t(m_entries.size());
}

Ref<RectControl> ControlList::at(std::int64_t position) const {
    // Positions run from 0 to count minus 1; with three controls, position 3 or -1 throws.
    if (position < 0 || position >= std::int64_t(m_entries.size()))
        throw OutOfBoundsException("control " + std::to_string(position) + " is outside the window's " +
                                   std::to_string(m_entries.size()) + " controls");
    return m_entries[std::size_t(position)].second;
}

std::vector<ControlList::Entry> ControlList::entries() const {
    return m_entries;
}

} // namespace fw
