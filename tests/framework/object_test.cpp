/*
 * Tests the core object layer: null and class checks on Ref, weakSelf, class registration with
 * named properties, and bounds-checked arrays. Widgetish registers a property with a getter and
 * setter plus one stored property, and its test reads and writes them by name through the
 * registered ClassInfo. The Definition cases build a ClassInfo from a registrar that pairs a
 * property name with a C++ type. Each case expects either the recorded PropertyType, or a
 * LayoutTableException naming both class and property, with the refused class left unregistered.
 */
#include "framework/array.h"
#include "framework/object.h"

#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <string>

using namespace fw;

namespace {
// Left is backed by the getter and setter; Tooltip is registered as stored only and has no C++
// member here.
class Widgetish : public Object {
    FW_OBJECT(Widgetish, Object)
public:
    std::int64_t getLeft() const { return left; }
    void setLeft(std::int64_t v) { left = v; }
    std::int64_t left = 0;
};
FW_DEFINE_CLASS(Widgetish, "Widgetish", [](auto& p) {
    p.property("Left", &Widgetish::getLeft, &Widgetish::setLeft).stored("Tooltip");
})
} // namespace

// Calling through a nil Ref raises NilObjectException, but converting a nil Ref with as<Object>()
// gives nil without raising.
TEST(Ref, NilRaisesInsteadOfCrashing) {
    Ref<Widgetish> nil;
    EXPECT_THROW(nil->setLeft(3), NilObjectException);
    EXPECT_TRUE(nil.as<Object>().isNil());
}

// as<T> checks the object's actual class: Other derives from Object but not from Widgetish, so the
// cast raises IllegalCastException.
TEST(Ref, WrongClassRaisesIllegalCast) {
    Ref<Object> plain = make<Widgetish>();
    EXPECT_NO_THROW(plain.as<Widgetish>());
    struct Other : Object {};
    EXPECT_THROW(plain.as<Other>(), IllegalCastException);
}

// The weak_ptr points at the held object and expires once the last Ref is dropped. An object never
// owned by a Ref gives an expired weak_ptr instead of raising bad_weak_ptr.
TEST(Object, WeakSelfFollowsTheReferencesAndNeverRaises) {
    auto held = make<Widgetish>();
    std::weak_ptr<Widgetish> weak = held->weakSelf<Widgetish>();
    EXPECT_EQ(weak.lock().get(), held.ptr());
    held = nullptr;
    EXPECT_TRUE(weak.expired()) << "the callback did not keep the object alive";
    Widgetish unheld; // no reference holds it: nothing to call back, and no bad_weak_ptr
    EXPECT_TRUE(unheld.weakSelf<Widgetish>().expired());
}

// setProperty goes through the registered setter and property through the getter. A stored
// property reads as an empty string before it is set, and an unknown name reads as nullopt.
// Setting a value of the wrong type, or an unknown name, raises LayoutTableException.
TEST(ClassInfo, SettersAreFoundByNameAndChecked) {
    auto w = RuntimeNewObject<Widgetish>();
    w->setProperty("Left", std::int64_t{20});
    EXPECT_EQ(w->left, 20);
    w->setLeft(7);
    EXPECT_EQ(w->property("Left"), PropertyValue(std::int64_t{7})) << "read through the getter";
    EXPECT_EQ(w->property("Tooltip"), PropertyValue(std::string())) << "a stored property before it is set";
    w->setProperty("Tooltip", std::string("hi"));
    EXPECT_EQ(std::get<std::string>(*w->property("Tooltip")), "hi");
    EXPECT_EQ(w->property("Nope"), std::nullopt);
    EXPECT_THROW(w->setProperty("Left", true), LayoutTableException);
    EXPECT_THROW(w->setProperty("Nope", true), LayoutTableException);
    EXPECT_EQ(ClassInfo::byName("Widgetish"), &Widgetish::classInfo());
}

namespace {
template <class T> struct Holder : Object {
    T value{};
    T get() const { return value; }
    void set(T v) { value = v; }
};

template <class T> ClassDefinition registersAs(const char* name) {
    PropertyRegistrar<Holder<T>> p;
    p.property(name, &Holder<T>::get, &Holder<T>::set);
    return p.definition();
}
ClassDefinition stores(const char* name) {
    PropertyRegistrar<Holder<bool>> p;
    p.stored(name);
    return p.definition();
}
// The group registers the name with an accessor, then stored registers the same name again; the
// case list expects this class to be refused.
ClassDefinition registersTwice(const char* name) {
    PropertyGroup<Holder<bool>> style;
    style.property(name, &Holder<bool>::get, &Holder<bool>::set);
    PropertyRegistrar<Holder<bool>> p;
    p.group(style).stored(name);
    return p.definition();
}

struct DefinitionCase {
    const char* label;
    const char* property;
    ClassDefinition (*define)(const char* property);
    std::optional<PropertyType> registered; // none: the class is refused
};

class Definition : public ::testing::TestWithParam<DefinitionCase> {
protected:
    // Classes outlive the test: the register of known classes points at them.
    static ClassInfo& make(const std::string& name, const ClassDefinition& definition) {
        // A std::list never moves existing elements on emplace_back, so the pointers held by the
        // register stay valid; a vector could reallocate them. Being static, the list outlives
        // every test.
        static std::list<ClassInfo> made;
        return made.emplace_back(name, &Object::classInfo(), definition);
    }
};

// Each label gives a distinct class name, such as "Definition.BoolForInteger". In that case, Left
// with a bool accessor is refused: the message contains both the class name and "Left", and byName
// then returns nullptr. The accepted cases show that the property name decides the type, for
// example Left with std::int64_t becomes Integer but TextAlignment with std::int64_t becomes
// Enumeration.
TEST_P(Definition, TakesTheVocabularysTypeOrRefusesASignatureThatCannotHoldIt) {
    const DefinitionCase& c = GetParam();
    const std::string name = std::string("Definition.") + c.label;
    if (c.registered) {
        const ClassInfo& info = make(name, c.define(c.property));
        ASSERT_NE(info.findProperty(c.property), nullptr);
        EXPECT_EQ(propertyTypeName(info.findProperty(c.property)->type), propertyTypeName(*c.registered));
        EXPECT_EQ(ClassInfo::byName(name), &info);
        return;
    }
    try {
        make(name, c.define(c.property));
        FAIL() << "no exception";
    } catch (const LayoutTableException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(name), std::string::npos) << message;
        EXPECT_NE(message.find(c.property), std::string::npos) << message;
    }
    EXPECT_EQ(ClassInfo::byName(name), nullptr) << "a refused class became known";
}

using T = PropertyType;
INSTANTIATE_TEST_SUITE_P(
    Cases, Definition,
    ::testing::Values(
        DefinitionCase{"BoolIsBoolean", "Bold", registersAs<bool>, T::Boolean},
        DefinitionCase{"Int64IsInteger", "Left", registersAs<std::int64_t>, T::Integer},
        DefinitionCase{"Int64IsEnumeration", "TextAlignment", registersAs<std::int64_t>, T::Enumeration},
        DefinitionCase{"ByteIsFontUnit", "FontUnit", registersAs<std::uint8_t>, T::FontUnit},
        DefinitionCase{"FloatIsSingle", "FontSize", registersAs<float>, T::Single},
        DefinitionCase{"ColorIsColor", "TextColor", registersAs<Color>, T::Color},
        DefinitionCase{"StringIsString", "Caption", registersAs<std::string>, T::String},
        DefinitionCase{"OutsideTheVocabularyString", "Shortcut", registersAs<std::string>, T::String},
        DefinitionCase{"OutsideTheVocabularyBool", "AutoEnabled", registersAs<bool>, T::Boolean},
        DefinitionCase{"OutsideTheVocabularyByte", "Zoom", registersAs<std::uint8_t>, T::FontUnit},
        DefinitionCase{"StoredTakesTheVocabularysType", "DefaultLocation", stores, T::Enumeration},
        DefinitionCase{"BoolForInteger", "Left", registersAs<bool>, std::nullopt},
        DefinitionCase{"Int64ForBoolean", "Bold", registersAs<std::int64_t>, std::nullopt},
        DefinitionCase{"Int64ForFontUnit", "FontUnit", registersAs<std::int64_t>, std::nullopt},
        DefinitionCase{"ByteForEnumeration", "TextAlignment", registersAs<std::uint8_t>, std::nullopt},
        DefinitionCase{"FloatForInteger", "Width", registersAs<float>, std::nullopt},
        DefinitionCase{"Int64ForSingle", "TextSize", registersAs<std::int64_t>, std::nullopt},
        DefinitionCase{"StringForColor", "TextColor", registersAs<std::string>, std::nullopt},
        DefinitionCase{"ColorForString", "Caption", registersAs<Color>, std::nullopt},
        DefinitionCase{"StoredOutsideTheVocabulary", "Zoom", stores, std::nullopt},
        DefinitionCase{"SameNameTwice", "Bold", registersTwice, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace

// Array2(10, 2) accepts index (10, 2), so both upper bounds are inclusive, while 11 and -1 raise
// OutOfBoundsException. Elements of Array start at zero, and index 7 is out of range for Array(6).
TEST(BoundedArray, IndexOutsideBoundsRaises) {
    Array2<double> points(10, 2);
    points(10, 2) = 1.5;
    EXPECT_EQ(points(10, 2), 1.5);
    EXPECT_THROW(points(11, 1), OutOfBoundsException);
    EXPECT_THROW(points(1, -1), OutOfBoundsException);
    Array<std::int64_t> arrow(6);
    EXPECT_EQ(arrow(0), 0);
    EXPECT_THROW(arrow(7), OutOfBoundsException);
}
