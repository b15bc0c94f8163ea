#pragma once

#include "framework/property_value.h"
#include "framework/ref.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class Object;

// A registered property: its type and how to reach its value. A stored property has neither
// setter nor getter; its value lives in the object's own slot for it.
struct Property {
    using Setter = std::function<void(Object&, const PropertyValue&)>;
    using Getter = std::function<PropertyValue(const Object&)>;

    PropertyType type;
    Setter set;
    Getter get;
    bool stored() const { return !set; }
};

// One registration line as a class writes it. `signature` is the type of the C++ setter and getter;
// a stored property has none and takes its type from the vocabulary.
struct PropertyDefinition {
    std::string name;
    std::optional<PropertyType> signature;
    Property::Setter set;
    Property::Getter get;
};

// Everything a class registers: its properties and the events it implements itself.
struct ClassDefinition {
    std::vector<PropertyDefinition> properties;
    std::vector<std::string> events;
};

// A run-time class: its name, its superclass, its named and typed properties and, where it can be
// allocated by name, a factory that makes an object without running its framework constructor.
class ClassInfo {
public:
    ClassInfo(std::string name, const ClassInfo* super);
    // Checks the definition first: a name registered twice, a stored name outside the vocabulary or a
    // signature that does not hold the vocabulary's type raises LayoutTableException, and the class
    // does not become known.
    ClassInfo(std::string name, const ClassInfo* super, const ClassDefinition& definition);
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    const std::string& name() const { return m_name; }
    const ClassInfo* super() const { return m_super; }
    bool isA(const ClassInfo& other) const;

    // Looks the property up in this class and the classes it derives from.
    const Property* findProperty(std::string_view name) const;
    // The names findProperty finds, in order.
    std::vector<std::string> propertyNames() const;
    // How many of them are stored properties.
    std::size_t storedCount() const { return m_storedCount; }

    std::function<Ref<Object>()> allocate;

    // The events the class itself implements (window "Open", say), for introspection.
    bool handlesEvent(std::string_view event) const { return m_events.find(event) != m_events.end(); }

    // Every class that has been made known, by its run-time name.
    static const ClassInfo* byName(std::string_view name);
    // Makes known every class defined with FW_DEFINE_CLASS in the program, then raises the failure of
    // the first definition that failed its check, if one did.
    static void makeDefinedClassesKnown();

private:
    void define(const ClassDefinition& definition);
    void makeKnown() const;
    void indexProperties();

    // Shorter names first, then byte order: most comparisons of a look-up end at the lengths.
    struct ByLengthThenBytes {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        }
    };

    std::string m_name;
    const ClassInfo* m_super;
    std::map<std::string, Property, ByLengthThenBytes> m_properties;
    // This class's properties and those it inherits, in the order above: a table looks up every item,
    // and a class starts from its superclass's index with one copy.
    std::vector<std::pair<std::string_view, const Property*>> m_lookup;
    std::size_t m_storedCount = 0;
    std::set<std::string, std::less<>> m_events;
};

namespace detail {
// Puts a class defined with FW_DEFINE_CLASS on the list that makeDefinedClassesKnown walks. It runs
// at static initialisation and so only records where the class's info is made.
struct ClassRegistration {
    explicit ClassRegistration(ClassInfo& (*classInfo)()) noexcept;
};
} // namespace detail

} // namespace fw
