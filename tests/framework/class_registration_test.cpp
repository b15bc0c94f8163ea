// A program of its own: it defines a class whose registration does not fit the layout vocabulary,
// and names none of the framework's classes itself.
#include "framework/exceptions.h"
#include "framework/object.h"
#include "framework/runtime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Its Left property is registered with a bool getter and setter. The test expects the failure to
// name the class, Left, Boolean and Integer.
class Misregistered : public fw::Object {
    FW_OBJECT(Misregistered, fw::Object)
public:
    bool left() const { return m_left; }
    void setLeft(bool on) { m_left = on; }

private:
    bool m_left = false;
};
FW_DEFINE_CLASS(Misregistered, "Misregistered",
                [](auto& p) { p.property("Left", &Misregistered::left, &Misregistered::setLeft); })

bool programInitializerRan = false;
// Sets a flag, so the test can tell whether the program's initializer ran.
void programInitializer() {
    programInitializerRan = true;
}

} // namespace

// The registration failure is kept as a pending failure rather than thrown, and it keeps the
// program's initializer from running. The class stays unregistered, and creating it throws on both
// tries, not only the first.
TEST(ClassRegistration, AMisregisteredPropertyFailsTheInitialisersBeforeTheProgramsRun) {
    const fw::Initializer table[] = {{"Program.__Init", programInitializer}};
    fw::RuntimePerformInitializers(table);
    std::exception_ptr pending = fw::RuntimeTakePendingFailure();
    ASSERT_NE(pending, nullptr);
    try {
        std::rethrow_exception(pending);
    } catch (const fw::LayoutTableException& e) {
        const std::string message = e.what();
        for (const char* part : {"Misregistered", "Left", "Boolean", "Integer"})
            EXPECT_NE(message.find(part), std::string::npos) << part << " missing from: " << message;
    }
    EXPECT_FALSE(programInitializerRan);
    EXPECT_EQ(fw::ClassInfo::byName("Misregistered"), nullptr);
    for (int use = 0; use < 2; ++use)
        EXPECT_THROW(fw::RuntimeNewObject<Misregistered>(), fw::LayoutTableException) << "use " << use;
}

// An empty initializer table still leaves the pending failure of Misregistered, defined in this
// same program. Every framework class listed is found by name all the same.
TEST(ClassRegistration, TheInitialisersMakeEveryFrameworkClassKnown) {
    fw::RuntimePerformInitializers({});
    EXPECT_NE(fw::RuntimeTakePendingFailure(), nullptr) << "the misregistered class";
    for (const char* name : {"Object",     "Window",    "RectControl", "Canvas",        "EditField",
                             "GroupBox",   "ImageWell", "Label",       "Listbox",       "PushButton",
                             "StaticText", "MenuItem",  "MenuBar",     "AppleMenuItem", "QuitMenuItem",
                             "Picture",    "Graphics",  "Application", "Delegate",      "RuntimeException"})
        EXPECT_NE(fw::ClassInfo::byName(name), nullptr) << name;
}
