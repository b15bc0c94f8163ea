/*
 * Keeps the type information of framework classes. Each class's information checks its declared
 * properties against the layout-table vocabulary and builds a sorted lookup that merges its own
 * properties over its superclass's. It then enters itself in a process-wide, mutex-guarded
 * register by name. Classes defined at static initialisation are only queued, and
 * makeDefinedClassesKnown builds and registers them all.
 */
#include "framework/class_info.h"

#include "framework/exceptions.h"
#include "framework/property_vocabulary.h"

#include <algorithm>
#include <exception>
#include <mutex>

namespace fw {

namespace {

// A single shared instance, reached through classRegister, maps class names to their information.
struct ClassRegister {
    // A class becomes known on the first use of its class information, and objects (pictures,
    // arrays, a window before its constructor) may be made on any thread.
    std::mutex mutex;
    std::map<std::string, const ClassInfo*, std::less<>> byName;
};

ClassRegister& classRegister() {
    static ClassRegister instance;
    return instance;
}

// Filled at static initialisation, in no defined order across files; a function-local static, so
// that it exists before the first definition adds to it.
std::vector<ClassInfo& (*)()>& definedClasses() {
    static std::vector<ClassInfo& (*)()> list;
    return list;
}

} // namespace

namespace detail {
// Only queues the function; the class becomes known when makeDefinedClassesKnown or some other
// caller first invokes it.
ClassRegistration::ClassRegistration(ClassInfo& (*classInfo)()) noexcept {
    definedClasses().push_back(classInfo);
}
} // namespace detail

ClassInfo::ClassInfo(std::string name, const ClassInfo* super)
    : m_name(std::move(name))
    , m_super(super) {
    indexProperties();
    makeKnown();
}

// The order matters: define fills m_properties, indexProperties merges them, and only then is the
// finished object published by makeKnown.
ClassInfo::ClassInfo(std::string name, const ClassInfo* super, const ClassDefinition& definition)
    : m_name(std::move(name))
    , m_super(super) {
    define(definition);
    indexProperties();
    makeKnown();
}

// A property's type comes from the layout vocabulary when the name is in it, otherwise from its
// signature. A repeated name, a name with neither, or a signature the vocabulary holds differently
// throws LayoutTableException partway through, leaving earlier properties added.
void ClassInfo::define(const ClassDefinition& definition) {
    for (const PropertyDefinition& property : definition.properties) {
        const std::string& name = property.name;
        const std::optional<PropertyType> vocabulary = layoutPropertyType(name);
        if (m_properties.count(name))
            throw LayoutTableException("class " + m_name + " registers property " + name + " twice");
        if (!property.signature && !vocabulary)
            throw LayoutTableException("class " + m_name + " stores property " + name +
                                       ", which layout tables do not know, so it has no type");
        if (property.signature && vocabulary && !heldAlike(*vocabulary, *property.signature))
            throw LayoutTableException("class " + m_name + " registers property " + name + " as " +
                                       propertyTypeWithArticle(*property.signature) +
                                       ", but layout tables hold " + propertyTypeWithArticle(*vocabulary));
        const PropertyType type = vocabulary ? *vocabulary : *property.signature;
        m_properties.emplace(name, Property{type, property.set, property.get});
    }
    m_events.insert(definition.events.begin(), definition.events.end());
}

// Needs the superclass's m_lookup to be built already, and m_properties to iterate in
// ByLengthThenBytes order for the merge to stay sorted. For example, inherited {a, bb} and own
// {bb, ccc} give {a, own bb, ccc}.
void ClassInfo::indexProperties() {
    // Both sides are sorted by name; on a name both have, this class's own property wins.
    static const std::vector<std::pair<std::string_view, const Property*>> none;
    const auto& inherited = m_super ? m_super->m_lookup : none;
    m_lookup.reserve(inherited.size() + m_properties.size());
    auto next = inherited.begin();
    const ByLengthThenBytes before;
    for (const auto& [name, property] : m_properties) {
        for (; next != inherited.end() && before(next->first, name); ++next)
            m_lookup.push_back(*next);
        if (next != inherited.end() && next->first == name) ++next;
        m_lookup.emplace_back(name, &property);
    }
    m_lookup.insert(m_lookup.end(), next, inherited.end());
    // Counts stored properties across the merged table, so inherited ones count as well as the
    // class's own.
    m_storedCount = std::ranges::count_if(m_lookup, [](const auto& entry) { return entry.second->stored(); });
}

void ClassInfo::makeKnown() const {
    auto& reg = classRegister();
    std::lock_guard lock(reg.mutex);
    // emplace leaves an existing entry, so if two classes share a name the first one registered
    // stays.
    reg.byName.emplace(m_name, this);
}

bool ClassInfo::isA(const ClassInfo& other) const {
    // Walks the superclass chain starting with this class, so a class is a kind of itself.
    for (auto* c = this; c; c = c->m_super)
        if (c == &other) return true;
    return false;
}

const Property* ClassInfo::findProperty(std::string_view name) const {
    // A binary search by ByLengthThenBytes, valid only because indexProperties keeps m_lookup in
    // that order.
    auto it = std::ranges::lower_bound(m_lookup, name, ByLengthThenBytes{},
                                       &std::pair<std::string_view, const Property*>::first);
    return it == m_lookup.end() || it->first != name ? nullptr : it->second;
}

std::vector<std::string> ClassInfo::propertyNames() const {
    // Sorted by plain byte order, unlike the lookup table; a name redefined in a subclass appears
    // once.
    std::set<std::string, std::less<>> names;
    for (auto* c = this; c; c = c->m_super)
        for (const auto& [name, property] : c->m_properties)
            names.insert(name);
    return {names.begin(), names.end()};
}

const ClassInfo* ClassInfo::byName(std::string_view name) {
    auto& reg = classRegister();
    std::lock_guard lock(reg.mutex);
    auto it = reg.byName.find(name);
    return it == reg.byName.end() ? nullptr : it->second;
}

void ClassInfo::makeDefinedClassesKnown() {
    // A class refused does not keep the others unknown; the first refusal is raised after them all.
    std::exception_ptr firstFailure;
    for (auto classInfo : definedClasses()) {
        try {
            // Invoking the function builds that class's information, which registers it in the
            // process.
            classInfo();
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

} // namespace fw
