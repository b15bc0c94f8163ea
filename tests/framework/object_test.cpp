#include "framework/array.h"
#include "framework/object.h"

#include <gtest/gtest.h>

using namespace fw;

namespace {
class Widgetish : public Object {
    FW_OBJECT(Widgetish, Object)
public:
    void setLeft(std::int64_t v) { left = v; }
    std::int64_t left = 0;
};
FW_DEFINE_CLASS(Widgetish, "Widgetish", [](auto& p) {
    p.integer("Left", &Widgetish::setLeft).stored("Tooltip", PropertyType::String);
})
} // namespace

TEST(Ref, NilRaisesInsteadOfCrashing) {
    Ref<Widgetish> nil;
    EXPECT_THROW(nil->setLeft(3), NilObjectException);
    EXPECT_TRUE(nil.as<Object>().isNil());
}

TEST(Ref, WrongClassRaisesIllegalCast) {
    Ref<Object> plain = make<Widgetish>();
    EXPECT_NO_THROW(plain.as<Widgetish>());
    struct Other : Object {};
    EXPECT_THROW(plain.as<Other>(), IllegalCastException);
}

TEST(ClassInfo, SettersAreFoundByNameAndChecked) {
    auto w = RuntimeNewObject<Widgetish>();
    w->setProperty("Left", std::int64_t{20});
    EXPECT_EQ(w->left, 20);
    w->setProperty("Tooltip", std::string("hi"));
    EXPECT_EQ(std::get<std::string>(*w->property("Tooltip")), "hi");
    EXPECT_THROW(w->setProperty("Left", true), LayoutTableException);
    EXPECT_THROW(w->setProperty("Nope", true), LayoutTableException);
    EXPECT_EQ(ClassInfo::byName("Widgetish"), &Widgetish::classInfo());
}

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
