#include "framework/object.h"

#include "framework/fault_injection.h"

#include <mutex>

namespace fw {

namespace {
struct ClassRegister {
    std::mutex mutex;
    std::map<std::string, const ClassInfo*, std::less<>> byName;
};
ClassRegister& classRegister() {
    static ClassRegister instance;
    return instance;
}
} // namespace

std::string_view propertyTypeName(PropertyType type) {
    switch (type) {
    case PropertyType::Boolean:
        return "Boolean";
    case PropertyType::Integer:
        return "Integer";
    case PropertyType::Enumeration:
        return "Enumeration";
    case PropertyType::FontUnit:
        return "FontUnit";
    case PropertyType::Single:
        return "Single";
    case PropertyType::Color:
        return "Color";
    case PropertyType::String:
        return "String";
    }
    return "?";
}

bool valueMatches(PropertyType type, const PropertyValue& value) {
    switch (type) {
    case PropertyType::Boolean:
        return std::holds_alternative<bool>(value);
    case PropertyType::Integer:
    case PropertyType::Enumeration:
        return std::holds_alternative<std::int64_t>(value);
    case PropertyType::FontUnit:
        return std::holds_alternative<std::uint8_t>(value);
    case PropertyType::Single:
        return std::holds_alternative<float>(value);
    case PropertyType::Color:
        return std::holds_alternative<Color>(value);
    case PropertyType::String:
        return std::holds_alternative<std::string>(value);
    }
    return false;
}

ClassInfo::ClassInfo(std::string name, const ClassInfo* super)
    : m_name(std::move(name))
    , m_super(super) {
    auto& reg = classRegister();
    std::lock_guard lock(reg.mutex);
    reg.byName.emplace(m_name, this);
}

bool ClassInfo::isA(const ClassInfo& other) const {
    for (auto* c = this; c; c = c->m_super)
        if (c == &other) return true;
    return false;
}

const Property* ClassInfo::findProperty(std::string_view name) const {
    for (auto* c = this; c; c = c->m_super)
        if (auto it = c->m_properties.find(name); it != c->m_properties.end()) return &it->second;
    return nullptr;
}

void ClassInfo::addProperty(std::string_view name, PropertyType type,
                            std::function<void(Object&, const PropertyValue&)> apply) {
    m_properties.insert_or_assign(std::string(name), Property{type, std::move(apply)});
}

const ClassInfo* ClassInfo::byName(std::string_view name) {
    auto& reg = classRegister();
    std::lock_guard lock(reg.mutex);
    auto it = reg.byName.find(name);
    return it == reg.byName.end() ? nullptr : it->second;
}

ClassInfo& Object::classInfo() {
    static ClassInfo info("Object", nullptr);
    return info;
}

void Object::setProperty(std::string_view name, const PropertyValue& value) {
    const Property* property = runtimeClass().findProperty(name);
    if (!property)
        throw LayoutTableException("class " + runtimeClass().name() + " has no property " +
                                   std::string(name));
    if (!valueMatches(property->type, value))
        throw LayoutTableException("property " + std::string(name) + " takes a " +
                                   std::string(propertyTypeName(property->type)) + " value");
    if (property->apply) property->apply(*this, value);
    m_properties.insert_or_assign(std::string(name), value);
}

std::optional<PropertyValue> Object::property(std::string_view name) const {
    auto it = m_properties.find(name);
    if (it == m_properties.end()) return std::nullopt;
    return it->second;
}

Ref<Object> RuntimeNewObject(const ClassInfo& info) {
    FaultInjection::point(FaultStep::RuntimeNewObject, info.name());
    if (!info.allocate)
        throw UnsupportedOperationException("class " + info.name() + " cannot be allocated by name");
    return info.allocate();
}

} // namespace fw
