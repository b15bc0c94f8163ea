#pragma once

#include "framework/class_info.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace fw {

// Registers the properties of class C, one line each, in the LibCore manner:
//   p.property("Left", &RectControl::Left, &RectControl::Left).stored("TabStop");
// A property is registered with its getter and its setter; a name the layout vocabulary knows takes
// the vocabulary's type, which the C++ type must hold (checked when the class is made).
template <class C> class PropertyRegistrar {
public:
    template <class GetOwner, class G, class SetOwner, class S>
    PropertyRegistrar& property(std::string_view name, G (GetOwner::*get)() const, void (SetOwner::*set)(S)) {
        static_assert(std::is_base_of_v<GetOwner, C> && std::is_base_of_v<SetOwner, C>,
                      "a property's getter and setter belong to its class or a base of it");
        using T = std::remove_cvref_t<G>;
        static_assert(std::is_same_v<T, std::remove_cvref_t<S>>, "getter and setter take different types");
        m_definition.properties.push_back({std::string(name), propertyTypeOf<T>(),
                                           [set](Object& object, const PropertyValue& value) {
                                               (static_cast<C&>(object).*set)(std::get<T>(value));
                                           },
                                           [get](const Object& object) {
                                               return PropertyValue(std::in_place_type<T>,
                                                                    (static_cast<const C&>(object).*get)());
                                           }});
        return *this;
    }
    // A property that changes nothing on screen: the object keeps its value and reads it back.
    PropertyRegistrar& stored(std::string_view name) {
        m_definition.properties.push_back({std::string(name), std::nullopt, {}, {}});
        return *this;
    }
    // The properties of a group that several classes carry, registered once for the base they share.
    template <class Base> PropertyRegistrar& group(const PropertyRegistrar<Base>& shared) {
        static_assert(std::is_base_of_v<Base, C>, "a group belongs to a base of the class");
        const auto& properties = shared.definition().properties;
        m_definition.properties.insert(m_definition.properties.end(), properties.begin(), properties.end());
        return *this;
    }
    // Declares that the class implements the event of that name.
    PropertyRegistrar& handles(std::string_view event) {
        m_definition.events.emplace_back(event);
        return *this;
    }

    const ClassDefinition& definition() const { return m_definition; }

private:
    ClassDefinition m_definition;
};

// Properties that several classes share, built once with the same lines as a class's own.
template <class Base> using PropertyGroup = PropertyRegistrar<Base>;

} // namespace fw
