#pragma once

#include "framework/color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace fw {

// The value types a property can take. Enumerations are held as Integer, FontUnit in one byte.
enum class PropertyType { Boolean, Integer, Enumeration, FontUnit, Single, Color, String };
std::string_view propertyTypeName(PropertyType type);
// The name with its indefinite article, for messages: "an Integer", "a String".
std::string propertyTypeWithArticle(PropertyType type);

// Boolean: bool; Integer and Enumeration: int64; FontUnit: uint8; Single: float; Color; String: UTF-8.
using PropertyValue = std::variant<bool, std::int64_t, std::uint8_t, float, Color, std::string>;
bool valueMatches(PropertyType type, const PropertyValue& value);

// The value a property of that type has before anything sets it.
PropertyValue defaultPropertyValue(PropertyType type);

// Whether values of the two types are held alike (an Enumeration as an Integer, say).
inline bool heldAlike(PropertyType a, PropertyType b) {
    return valueMatches(a, defaultPropertyValue(b));
}

// The type a C++ value type stands for; an int64 is an Integer unless a name says Enumeration.
template <class T> constexpr PropertyType propertyTypeOf() {
    if constexpr (std::is_same_v<T, bool>)
        return PropertyType::Boolean;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return PropertyType::Integer;
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return PropertyType::FontUnit;
    else if constexpr (std::is_same_v<T, float>)
        return PropertyType::Single;
    else if constexpr (std::is_same_v<T, Color>)
        return PropertyType::Color;
    else {
        static_assert(std::is_same_v<T, std::string>,
                      "a property is a bool, int64, uint8, float, Color or std::string");
        return PropertyType::String;
    }
}

} // namespace fw
