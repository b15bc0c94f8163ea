#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace fw {

// A control as the focus order sees it: what it lies in (another entry, a group box, or the window
// itself) and its TabIndex.
struct FocusEntry {
    static constexpr std::size_t kWindow = std::numeric_limits<std::size_t>::max();
    std::size_t container = kWindow; // the position of the containing entry, or kWindow
    std::int64_t tabIndex = 0;
};

// The positions of the entries in focus order: the entries of each container by TabIndex, ties in
// the order given, each container followed at once by its own entries. An entry that lies in
// nothing the window reaches (a container out of range, itself, a loop) is left out.
std::vector<std::size_t> focusOrder(std::span<const FocusEntry> entries);

} // namespace fw
