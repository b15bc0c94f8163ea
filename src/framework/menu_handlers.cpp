#include "framework/menu_handlers.h"

namespace fw {

void MenuHandlers::add(std::string_view itemName, const Ref<Delegate>& handler) {
    if (!handler) throw NilObjectException("menu handler for \"" + std::string(itemName) + "\" is nil");
    m_handlers.insert_or_assign(std::string(itemName), handler);
}

bool MenuHandlers::has(std::string_view itemName) const {
    return m_handlers.find(itemName) != m_handlers.end();
}

Ref<Delegate> MenuHandlers::find(std::string_view itemName) const {
    auto it = m_handlers.find(itemName);
    return it == m_handlers.end() ? Ref<Delegate>() : it->second;
}

bool MenuHandlers::run(std::string_view itemName) const {
    // A copy: the handler may replace itself, and the table's entry with it.
    const Ref<Delegate> handler = find(itemName);
    return handler && handler->Invoke<bool>();
}

} // namespace fw
