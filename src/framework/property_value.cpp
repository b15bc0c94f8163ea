/*
 * Names the property types for messages, checks that a variant value holds the alternative a type
 * uses, and gives each type's zero value.
 */
#include "framework/property_value.h"

namespace fw {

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
    // Reached only for a value no case above handles, so callers always get a non-empty name.
    return "?";
}

std::string propertyTypeWithArticle(PropertyType type) {
    const std::string_view name = propertyTypeName(type);
    // Only the first letter decides: "Integer" gives "an Integer" and "Color" gives "a Color".
    // front() always has a letter to read, since every name returned is non-empty.
    const bool vowel = std::string_view("AEIOU").find(name.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(name);
}

bool valueMatches(PropertyType type, const PropertyValue& value) {
    switch (type) {
    case PropertyType::Boolean:
        return std::holds_alternative<bool>(value);
    // Integer and Enumeration share std::int64_t, so a value alone cannot tell them apart.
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

PropertyValue defaultPropertyValue(PropertyType type) {
    switch (type) {
    case PropertyType::Boolean:
        return false;
    case PropertyType::Integer:
    case PropertyType::Enumeration:
        return std::int64_t{0};
    case PropertyType::FontUnit:
        return std::uint8_t{0};
    case PropertyType::Single:
        return 0.0f;
    case PropertyType::Color:
        return Color{};
    case PropertyType::String:
        // String, and any value no case handles, falls through to the empty string.
        break;
    }
    return std::string();
}

} // namespace fw
