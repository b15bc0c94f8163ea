#pragma once

#include "framework/class_info.h"
#include "framework/property_registrar.h"
#include "framework/property_value.h"
#include "framework/ref.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace fw {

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

    // Sets a property by name through the class's registry: its setter, or the object's slot for a
    // stored property. Unknown names and wrong types raise LayoutTableException.
    void setProperty(std::string_view name, const PropertyValue& value);
    // The property's value as it is now, through its getter; nullopt for a name the class lacks.
    std::optional<PropertyValue> property(std::string_view name) const;

    template <class T> Ref<T> self() { return Ref<Object>(shared_from_this()).tryAs<T>(); }
    // This object, as its own class T, for a callback that must not keep it alive; expired when the
    // object is not held by a reference.
    template <class T> std::weak_ptr<T> weakSelf() {
        static_assert(std::is_base_of_v<Object, T>);
        return std::static_pointer_cast<T>(weak_from_this().lock());
    }

protected:
    // A table is being applied: a class may hold back the work its setters share until tableApplied.
    bool applyingTable() const { return m_tablesApplying > 0; }

private:
    // A table walk has found the property already: it sets it without a second look-up.
    friend void _SetProperties(Object& target, std::string_view table);
    void setProperty(const Property& property, std::string_view name, const PropertyValue& value);
    void tableBegins() { ++m_tablesApplying; }
    void tableEnds() {
        if (--m_tablesApplying == 0) tableApplied();
    }
    // The items of a table have been set, all or up to a fault: the work held back is done now.
    virtual void tableApplied() {}

    int m_tablesApplying = 0;

    // The values of stored properties, known by their class's registration: a handful per object.
    using StoredValue = std::pair<const Property*, PropertyValue>;
    std::vector<StoredValue> m_storedValues;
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

#define FW_CONCAT_INNER(a, b) a##b
#define FW_CONCAT(a, b) FW_CONCAT_INNER(a, b)

// Defines the run-time class of Self in a source file, beside the class's definition, and puts it
// on the list of classes that the framework's initialisers make known. `registerProperties` is a
// callable taking a PropertyRegistrar<Self>&; use FW_NO_PROPERTIES for none.
#define FW_DEFINE_CLASS(Self, RuntimeName, registerProperties)                                               \
    ::fw::ClassInfo& Self::classInfo() {                                                                     \
        static ::fw::ClassInfo& info = ::fw::detail::makeClassInfo<Self>(RuntimeName, registerProperties);   \
        return info;                                                                                         \
    }                                                                                                        \
    static const ::fw::detail::ClassRegistration FW_CONCAT(fwClassRegistration,                              \
                                                           __COUNTER__){&Self::classInfo};

#define FW_NO_PROPERTIES [](auto&) {}

namespace detail {
// A definition that fails its check raises here, and again on every later use of the class.
template <class Self, class Register>
ClassInfo& makeClassInfo(std::string_view name, Register registerProperties) {
    PropertyRegistrar<Self> registrar;
    registerProperties(registrar);
    static ClassInfo info(std::string(name), &Self::Super::classInfo(), registrar.definition());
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
