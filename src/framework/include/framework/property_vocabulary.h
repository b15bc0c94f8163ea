#pragma once

#include "framework/property_value.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace fw {

// The type of each property name that layout tables may carry (the 95 names of the vocabulary).
// A class that registers one of these names takes its type from here.
std::optional<PropertyType> layoutPropertyType(std::string_view name);
// Where the name stands in layoutPropertyNames(), if it is there.
std::optional<std::size_t> layoutPropertyIndex(std::string_view name);
std::span<const std::pair<std::string_view, PropertyType>> layoutPropertyNames();

} // namespace fw
