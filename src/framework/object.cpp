#include "framework/object.h"

#include "framework/fault_injection.h"

namespace fw {

ClassInfo& Object::classInfo() {
    static ClassInfo info("Object", nullptr);
    return info;
}

namespace {
const Property& registered(const Object& object, std::string_view name) {
    const Property* property = object.runtimeClass().findProperty(name);
    if (!property)
        throw LayoutTableException("class " + object.runtimeClass().name() + " has no property " +
                                   std::string(name));
    return *property;
}
} // namespace

void Object::setProperty(std::string_view name, const PropertyValue& value) {
    const Property& property = registered(*this, name);
    if (!valueMatches(property.type, value))
        throw LayoutTableException("property " + std::string(name) + " takes " +
                                   propertyTypeWithArticle(property.type) + " value");
    if (property.stored())
        m_storedValues.insert_or_assign(std::string(name), value);
    else
        property.set(*this, value);
}

std::optional<PropertyValue> Object::property(std::string_view name) const {
    const Property* property = runtimeClass().findProperty(name);
    if (!property) return std::nullopt;
    if (!property->stored()) return property->get(*this);
    auto it = m_storedValues.find(name);
    return it == m_storedValues.end() ? defaultPropertyValue(property->type) : it->second;
}

Ref<Object> RuntimeNewObject(const ClassInfo& info) {
    FaultInjection::point(FaultStep::RuntimeNewObject, info.name());
    if (!info.allocate)
        throw UnsupportedOperationException("class " + info.name() + " cannot be allocated by name");
    return info.allocate();
}

} // namespace fw
