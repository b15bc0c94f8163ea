#include "detail/tab_chain.h"

#include "framework/focus_order.h"

#include <map>
#include <vector>

namespace fw::detail {

void chainForTab(const QWidget& content, std::span<const TabStop> stops) {
    std::vector<QWidget*> widgets;
    std::map<const QWidget*, std::size_t> positionOf;
    std::vector<FocusEntry> entries;
    for (const TabStop& stop : stops) {
        // A control registered under two names keeps its first place.
        if (!stop.widget || !positionOf.emplace(stop.widget, widgets.size()).second) continue;
        widgets.push_back(stop.widget);
        entries.push_back({FocusEntry::kWindow, stop.tabIndex});
    }
    for (std::size_t position = 0; position < widgets.size(); ++position) {
        const QWidget* container = widgets[position]->parentWidget();
        if (container == &content) continue;
        auto it = positionOf.find(container);
        entries[position].container = it == positionOf.end() ? widgets.size() : it->second;
    }
    QWidget* previous = nullptr;
    for (std::size_t position : focusOrder(entries)) {
        QWidget* widget = widgets[position];
        // Qt keeps a widget that takes no focus out of the chain and drops any link to it.
        if (widget->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace fw::detail
