#pragma once

#include "framework/delegate.h"

#include <map>
#include <string>
#include <string_view>

namespace fw {

// Menu handlers bound by item name: delegates returning bool, taking no arguments. The application
// and each window keep one table; binding a name again replaces its handler.
class MenuHandlers {
public:
    // A nil handler raises NilObjectException.
    void add(std::string_view itemName, const Ref<Delegate>& handler);
    // The handler bound to the name, or nil.
    Ref<Delegate> find(std::string_view itemName) const;

private:
    std::map<std::string, Ref<Delegate>, std::less<>> m_handlers;
};

} // namespace fw
