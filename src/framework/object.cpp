/*
 * Sets and reads properties by name through the object's run-time class. A value of the wrong type
 * throws; a property that is not stored goes through its registered setter. Stored values are kept
 * per object as a list of (property, value) pairs that is searched linearly, and reading a stored
 * property that was never set gives the default for its type. RuntimeNewObject makes objects
 * through the class's allocate factory.
 */
#include "framework/object.h"

#include "framework/fault_injection.h"

#include <algorithm>

namespace fw {

ClassInfo& Object::classInfo() {
    // The root class has no superclass, which ends every walk up the class chain.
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
    setProperty(registered(*this, name), name, value);
}

void Object::setProperty(const Property& property, std::string_view name, const PropertyValue& value) {
    if (!valueMatches(property.type, value))
        throw LayoutTableException("property " + std::string(name) + " takes " +
                                   propertyTypeWithArticle(property.type) + " value");
    if (!property.stored()) return property.set(*this, value);
    // Space is reserved once, on the first store, for every stored property of the class.
    if (m_storedValues.empty()) m_storedValues.reserve(runtimeClass().storedCount());
    // Setting the same property twice replaces the earlier pair, so each property appears at most
    // once.
    if (auto it = std::ranges::find(m_storedValues, &property, &StoredValue::first);
        it != m_storedValues.end())
        it->second = value;
    else
        m_storedValues.emplace_back(&property, value);
}

std::optional<PropertyValue> Object::property(std::string_view name) const {
    const Property* property = runtimeClass().findProperty(name);
    if (!property) return std::nullopt;
    if (!property->stored()) return property->get(*this);
    auto it = std::ranges::find(m_storedValues, property, &StoredValue::first);
    return it == m_storedValues.end() ? defaultPropertyValue(property->type) : it->second;
}

Ref<Object> RuntimeNewObject(const ClassInfo& info) {
    FaultInjection::point(FaultStep::RuntimeNewObject, info.name());
    // Classes that are abstract or not default-constructible get no factory and cannot be made by
    // name.
    if (!info.allocate)
        throw UnsupportedOperationException("class " + info.name() + " cannot be allocated by name");
    return info.allocate();
}

} // namespace fw
