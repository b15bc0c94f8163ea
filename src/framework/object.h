#pragma once

#include "framework/color.h"
#include "framework/ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace fw {

// The value types a property can take. Enumerations are held as Integer, FontUnit in one byte.
enum class PropertyType { Boolean, Integer, Enumeration, FontUnit, Single, Color, String };
std::string_view propertyTypeName(PropertyType type);

// Boolean: bool; Integer and Enumeration: int64; FontUnit: uint8; Single: float; Color; String: UTF-8.
using PropertyValue = std::variant<bool, std::int64_t, std::uint8_t, float, Color, std::string>;
bool valueMatches(PropertyType type, const PropertyValue& value);

class Object;

struct Property {
    PropertyType type;
    std::function<void(Object&, const PropertyValue&)> apply; // empty: the value is only kept
};

// A run-time class: its name, its superclass, its named and typed properties and, where it can be
// allocated by name, a factory that makes an object without running its framework constructor.
class ClassInfo {
public:
    ClassInfo(std::string name, const ClassInfo* super);
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    const std::string& name() const { return m_name; }
    const ClassInfo* super() const { return m_super; }
    bool isA(const ClassInfo& other) const;

    // Looks the property up in this class and the classes it derives from.
    const Property* findProperty(std::string_view name) const;
    void addProperty(std::string_view name, PropertyType type,
                     std::function<void(Object&, const PropertyValue&)> apply);

    std::function<Ref<Object>()> allocate;

    // The events the class itself implements (window "Open", say), for introspection.
    void addHandledEvent(std::string_view event) { m_events.emplace(event); }
    bool handlesEvent(std::string_view event) const { return m_events.find(event) != m_events.end(); }

    // Every class that has been made known, by its run-time name.
    static const ClassInfo* byName(std::string_view name);

private:
    std::string m_name;
    const ClassInfo* m_super;
    std::map<std::string, Property, std::less<>> m_properties;
    std::set<std::string, std::less<>> m_events;
};

// Registers typed property setters of class C, in the LibGUI manner:
//   p.integer("Left", &RectControl::setLeft).boolean("Enabled", &RectControl::setEnabled);
template <class C> class PropertyRegistrar {
public:
    explicit PropertyRegistrar(ClassInfo& info)
        : m_info(info) {}

    PropertyRegistrar& boolean(std::string_view n, void (C::*s)(bool)) {
        return add<bool>(n, PropertyType::Boolean, s);
    }
    PropertyRegistrar& integer(std::string_view n, void (C::*s)(std::int64_t)) {
        return add<std::int64_t>(n, PropertyType::Integer, s);
    }
    PropertyRegistrar& enumeration(std::string_view n, void (C::*s)(std::int64_t)) {
        return add<std::int64_t>(n, PropertyType::Enumeration, s);
    }
    PropertyRegistrar& fontUnit(std::string_view n, void (C::*s)(std::uint8_t)) {
        return add<std::uint8_t>(n, PropertyType::FontUnit, s);
    }
    PropertyRegistrar& single(std::string_view n, void (C::*s)(float)) {
        return add<float>(n, PropertyType::Single, s);
    }
    PropertyRegistrar& color(std::string_view n, void (C::*s)(Color)) {
        return add<Color>(n, PropertyType::Color, s);
    }
    PropertyRegistrar& string(std::string_view n, void (C::*s)(const std::string&)) {
        return add<std::string>(n, PropertyType::String, s);
    }
    // Declares that the class implements the event of that name.
    PropertyRegistrar& handles(std::string_view event) {
        m_info.addHandledEvent(event);
        return *this;
    }
    // A property whose value is kept and can be read back but changes nothing on screen.
    PropertyRegistrar& stored(std::string_view n, PropertyType type) {
        m_info.addProperty(n, type, {});
        return *this;
    }

private:
    template <class V, class Setter>
    PropertyRegistrar& add(std::string_view n, PropertyType type, Setter setter) {
        m_info.addProperty(n, type, [setter](Object& o, const PropertyValue& v) {
            (static_cast<C&>(o).*setter)(std::get<V>(v));
        });
        return *this;
    }
    ClassInfo& m_info;
};

// The root of every framework and program class.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    static ClassInfo& classInfo();
    virtual const ClassInfo& runtimeClass() const { return classInfo(); }
    bool isA(const ClassInfo& info) const { return runtimeClass().isA(info); }

    // Sets a property by name through the class's registry. The value is kept (property() reads it
    // back) and the registered setter, if any, applies it. Unknown names and wrong types raise
    // LayoutTableException.
    void setProperty(std::string_view name, const PropertyValue& value);
    std::optional<PropertyValue> property(std::string_view name) const;

    template <class T> Ref<T> self() { return Ref<T>(std::dynamic_pointer_cast<T>(shared_from_this())); }

private:
    std::map<std::string, PropertyValue, std::less<>> m_properties;
};

// Declares the run-time class of Self inside its class body.
#define FW_OBJECT(Self, Base)                                                                                \
public:                                                                                                      \
    using Super = Base;                                                                                      \
    static ::fw::ClassInfo& classInfo();                                                                     \
    const ::fw::ClassInfo& runtimeClass() const override {                                                   \
        return Self::classInfo();                                                                            \
    }                                                                                                        \
                                                                                                             \
private:

// Defines the run-time class of Self in a source file. `registerProperties` is a callable taking a
// PropertyRegistrar<Self>&; use FW_NO_PROPERTIES for none.
#define FW_DEFINE_CLASS(Self, RuntimeName, registerProperties)                                               \
    ::fw::ClassInfo& Self::classInfo() {                                                                     \
        static ::fw::ClassInfo& info = ::fw::detail::makeClassInfo<Self>(RuntimeName, registerProperties);   \
        return info;                                                                                         \
    }

#define FW_NO_PROPERTIES [](auto&) {}

namespace detail {
template <class Self, class Register>
ClassInfo& makeClassInfo(std::string_view name, Register registerProperties) {
    static ClassInfo info(std::string(name), &Self::Super::classInfo());
    PropertyRegistrar<Self> registrar(info);
    registerProperties(registrar);
    if constexpr (std::is_default_constructible_v<Self> && !std::is_abstract_v<Self>)
        info.allocate = [] { return Ref<Object>(make<Self>()); };
    return info;
}
} // namespace detail

// Allocates an object of the class without running its framework constructor.
Ref<Object> RuntimeNewObject(const ClassInfo& info);
template <class T> Ref<T> RuntimeNewObject() {
    return RuntimeNewObject(T::classInfo()).template as<T>();
}

} // namespace fw
