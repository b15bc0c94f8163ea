/*
 * Checks the order in which addControl carries out its steps for a canvas, and that a failing step
 * stops it there. A probe canvas and probe picture factory record each step they reach in the
 * shared list seen and raise at the one named by failing. Allocation and delegate creation are
 * made to fail through the framework's FaultInjection instead. After each attempt the test
 * rebuilds the completed steps from what the window shows and compares them with the case's
 * expected prefix.
 */
#include "framework/add_control.h"
#include "framework/canvas.h"
#include "framework/delegate.h"
#include "framework/fault_injection.h"
#include "framework/layout_table.h"
#include "framework/picture.h"
#include "framework/window.h"
#include "support/framework_access.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace fw;

namespace {

// The step of adding a control that raises in a case, and the steps a control went through.
enum class Step { Allocate, Construct, Register, Picture, Table, Event, None };
// Cleared by each test before adding; the probe's constructor, reach and bindEvent append to it.
std::vector<Step> seen; // by the probe's own hooks
// The step the current case makes raise; TearDown restores None so later tests add normally.
Step failing = Step::None;

void PrintTo(Step step, std::ostream* os) {
    constexpr const char* names[] = {"Allocate", "Construct", "Register", "Picture",
                                     "Table",    "Event",     "None"};
    *os << names[int(step)];
}

// Raises at the failing step before recording it, so a step that raised never appears in seen.
void reach(Step step) {
    if (step == failing) throw RuntimeException("the probe fails as the case asks");
    seen.push_back(step);
}

// A canvas that takes an event and tells when it is made, constructed and bound.
class ProbeCanvas : public Canvas {
    FW_OBJECT(ProbeCanvas, Canvas)
public:
    // Recorded directly, not through reach: a failing allocation comes from the framework's
    // RuntimeNewObject step, before this constructor can run.
    ProbeCanvas() { seen.push_back(Step::Allocate); }
    void Constructor() override {
        reach(Step::Construct);
        Canvas::Constructor();
    }
    // Records that the event was bound, without binding anything.
    void bindEvent(std::int64_t, const Ref<Delegate>&) override { seen.push_back(Step::Event); }
};
FW_DEFINE_CLASS(ProbeCanvas, "ProbeCanvas", FW_NO_PROPERTIES)

class ProbeWindow : public Window {
    FW_OBJECT(ProbeWindow, Window)
public:
    void Probe_Event(Ref<Canvas>) {}
};
FW_DEFINE_CLASS(ProbeWindow, "ProbeWindow", FW_NO_PROPERTIES)

Ref<Picture> probePicture() {
    reach(Step::Picture);
    auto picture = make<Picture>();
    picture->Constructor(4, 4, 32);
    return picture;
}

struct OrderCase {
    const char* name;
    Step failing;
    std::vector<Step> done;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class AddControlOrder : public WindowFixture<ProbeWindow>, public ::testing::WithParamInterface<OrderCase> {
protected:
    void TearDown() override {
        FaultInjection::disarm();
        failing = Step::None;
        WindowFixture::TearDown();
    }
};

// A step that raises ends the adding: the steps before it stay done, none after it is done.
TEST_P(AddControlOrder, StopsAtTheStepThatRaises) {
    seen.clear();
    failing = GetParam().failing;
    // The framework's own steps fail through its seam, the probe's through the probe.
    if (failing == Step::Allocate) FaultInjection::arm(FaultStep::RuntimeNewObject);
    if (failing == Step::Event) FaultInjection::arm(FaultStep::RuntimeCreateDelegate);
    // The Caption entry makes applying the table raise, which is how the Table case fails.
    const std::string table = failing == Step::Table
                                  ? LayoutTable({{"Caption", "no canvas has one"}, {"Left", 7}})
                                  : LayoutTable({{"Left", 7}});
    auto add = [&] {
        addControl<ProbeCanvas>(*window,
                                {.name = "Probe",
                                 .table = table,
                                 .picture = probePicture,
                                 .event = handledBy(*window, 1, &ProbeWindow::Probe_Event, "( Canvas )")});
    };
    if (failing == Step::None)
        add();
    else
        EXPECT_ANY_THROW(add());

    // What became of the control, in the promised order.
    std::vector<Step> done;
    auto saw = [&](Step step) { return std::ranges::find(seen, step) != seen.end(); };
    auto probe = window->_ControlByName("Probe").as<ProbeCanvas>();
    // Each step is judged by its lasting effect: Construct by a widget existing, Register by the
    // window finding the control by name, Picture by a backdrop, Table by Left being 7.
    if (saw(Step::Allocate)) done.push_back(Step::Allocate);
    if (probe && widgetOf(*probe)) done.push_back(Step::Construct);
    if (probe) done.push_back(Step::Register);
    if (probe && probe->Backdrop()) done.push_back(Step::Picture);
    if (probe && probe->Left() == 7) done.push_back(Step::Table);
    if (saw(Step::Event)) done.push_back(Step::Event);
    EXPECT_EQ(done, GetParam().done);
}

using enum Step;
// Each case expects exactly the steps before the failing one; PictureRaises keeping Register shows
// the control is registered before its picture is set.
INSTANTIATE_TEST_SUITE_P(
    Steps, AddControlOrder,
    ::testing::Values(OrderCase{"AllocateRaises", Allocate, {}},
                      OrderCase{"ConstructRaises", Construct, {Allocate}},
                      OrderCase{"PictureRaises", Picture, {Allocate, Construct, Register}},
                      OrderCase{"TableRaises", Table, {Allocate, Construct, Register, Picture}},
                      OrderCase{"EventRaises", Event, {Allocate, Construct, Register, Picture, Table}},
                      OrderCase{
                          "NothingRaises", None, {Allocate, Construct, Register, Picture, Table, Event}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
