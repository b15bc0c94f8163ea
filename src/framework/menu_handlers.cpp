/*
 * Keeps one delegate per menu item name: add rejects a nil handler and replaces any earlier entry
 * of the same name, and find returns an empty Ref for a name it does not hold.
 */
#include "framework/menu_handlers.h"

namespace fw {

void MenuHandlers::add(std::string_view itemName, const Ref<Delegate>& handler) {
    if (!handler) throw NilObjectException("menu handler for \"" + std::string(itemName) + "\" is nil");
    m_handlers.insert_or_assign(std::string(itemName), handler);
}

Ref<Delegate> MenuHandlers::find(std::string_view itemName) const {
    auto it = m_handlers.find(itemName);
    return it == m_handlers.end() ? Ref<Delegate>() : it->second;
}

} // namespace fw
