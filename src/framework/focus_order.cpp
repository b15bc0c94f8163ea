#include "framework/focus_order.h"

#include <algorithm>
#include <utility>

namespace fw {

std::vector<std::size_t> focusOrder(std::span<const FocusEntry> entries) {
    // The entries each container holds, in the order given; one list per entry, and the window's last.
    const std::size_t window = entries.size();
    std::vector<std::vector<std::size_t>> contents(entries.size() + 1);
    for (std::size_t entry = 0; entry < entries.size(); ++entry) {
        const std::size_t container = entries[entry].container;
        if (container == FocusEntry::kWindow)
            contents[window].push_back(entry);
        else if (container < entries.size())
            contents[container].push_back(entry);
    }
    for (auto& inside : contents)
        std::stable_sort(inside.begin(), inside.end(), [&](std::size_t a, std::size_t b) {
            return entries[a].tabIndex < entries[b].tabIndex;
        });
    // Depth first without recursion, however deep the containers nest: each container's place in
    // its parent, then its own entries.
    std::vector<std::size_t> order;
    std::vector<std::pair<std::size_t, std::size_t>> path{{window, 0}}; // container, next of its entries
    while (!path.empty()) {
        auto& [container, next] = path.back();
        if (next == contents[container].size()) {
            path.pop_back();
            continue;
        }
        const std::size_t entry = contents[container][next++];
        order.push_back(entry);
        path.emplace_back(entry, 0);
    }
    return order;
}

} // namespace fw
