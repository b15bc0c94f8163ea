/*
 * Builds the About window from stored layout tables: Layout applies the window's own table, then
 * CreateControls adds the six controls, each with its table and, for the button, image well and
 * canvas, a handler or a picture. The accessors find controls again by the names given when they
 * were added, so a name changed in one place must change in the other too. The button's handler
 * closes whichever About window implicitInstance yields, and IsEventImplemented answers from the
 * class registry under the name registered here.
 */
#include "info_window.h"

#include "framework/add_control.h"
#include "framework/application.h"
#include "framework/layout_table.h"
#include "info_window_tables.h"
#include "pictures.h"

namespace WIInfo {

// IsEventImplemented looks the class up by this exact name string; if the two strings differ,
// byName finds nothing and every answer is false.
FW_DEFINE_CLASS(WIInfo, "WIInfo.WIInfo", [](auto& p) { p.handles("Layout").handles("CreateControls"); })

void WIInfo::__ctblinit() {
    classInfo();
}

fw::Ref<WIInfo> WIInfo::implicitInstance() {
    return fw::implicitWindow<WIInfo>();
}

void WIInfo::Layout() {
    fw::_SetProperties(*this, tables::Window());
}

void WIInfo::CreateControls() {
    _CreateControls0();
}

void WIInfo::_CreateControls0() {
    fw::addControl<fw::PushButton>(*this,
                                   {.name = "PushButton1",
                                    .table = tables::PushButton1(),
                                    .event = fw::handledBy(*this, fw::kEventPushButtonAction,
                                                           &WIInfo::PushButton1_Action, "( PushButton )")});
    fw::addControl<fw::ImageWell>(
        *this, {.name = "ImageWell1", .table = tables::ImageWell1(), .picture = x_VeveraVodi::VeveraVodi});
    fw::addControl<fw::Canvas>(*this, {.name = "Canvas1",
                                       .table = tables::Canvas1(),
                                       .picture = x_mathematikquendal100px::mathematikquendal100px});
    fw::addControl<fw::Label>(*this, {.name = "Label1", .table = tables::Label1()});
    fw::addControl<fw::Label>(*this, {.name = "Label2", .table = tables::Label2()});
    fw::addControl<fw::Label>(*this, {.name = "Label3", .table = tables::Label3()});
}

// Each accessor casts the control found under its name, which must match the name given for it in
// _CreateControls0.
fw::Ref<fw::PushButton> WIInfo::PushButton1() {
    return control<fw::PushButton>("PushButton1");
}
fw::Ref<fw::ImageWell> WIInfo::ImageWell1() {
    return control<fw::ImageWell>("ImageWell1");
}
fw::Ref<fw::Canvas> WIInfo::Canvas1() {
    return control<fw::Canvas>("Canvas1");
}
fw::Ref<fw::Label> WIInfo::Label1() {
    return control<fw::Label>("Label1");
}
fw::Ref<fw::Label> WIInfo::Label2() {
    return control<fw::Label>("Label2");
}
fw::Ref<fw::Label> WIInfo::Label3() {
    return control<fw::Label>("Label3");
}

// Closes the open About window, found anew rather than through the button.
void WIInfo::PushButton1_Action(fw::Ref<fw::PushButton>) {
    auto about = implicitInstance();
    if (about.isNil()) throw fw::NilObjectException("there is no About window");
    about->Close();
}

bool WIInfo::IsEventImplemented(std::string_view name) {
    return fw::_RuntimeIsEventHandled(self<fw::Object>(), "WIInfo.WIInfo", name, true);
}

} // namespace WIInfo
