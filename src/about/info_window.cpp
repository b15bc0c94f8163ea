#include "about/info_window.h"

#include "about/info_window_tables.h"
#include "about/pictures.h"
#include "framework/application.h"
#include "framework/delegate.h"
#include "framework/layout_table.h"

namespace WIInfo {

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

template <class T> void WIInfo::addControl(std::string_view name) {
    auto created = __New<T>();
    created->Constructor();
    _AddControl(name, created);
}

void WIInfo::_CreateControls0() {
    addControl<fw::PushButton>("PushButton1");
    fw::_SetProperties(control<fw::PushButton>("PushButton1"), tables::PushButton1());
    auto onAction =
        fw::RuntimeCreateDelegate(&WIInfo::PushButton1_Action, self<WIInfo>(), "( PushButton )", 1);
    fw::RuntimeAddEventHandler(control<fw::PushButton>("PushButton1"), fw::kEventPushButtonAction, onAction);

    // The pictures go in before the tables, so each table applies to a control that holds its picture.
    addControl<fw::ImageWell>("ImageWell1");
    control<fw::ImageWell>("ImageWell1")->Image(x_VeveraVodi::VeveraVodi());
    fw::_SetProperties(control<fw::ImageWell>("ImageWell1"), tables::ImageWell1());

    addControl<fw::Canvas>("Canvas1");
    control<fw::Canvas>("Canvas1")->Backdrop(x_mathematikquendal100px::mathematikquendal100px());
    fw::_SetProperties(control<fw::Canvas>("Canvas1"), tables::Canvas1());

    addControl<fw::Label>("Label1");
    fw::_SetProperties(control<fw::Label>("Label1"), tables::Label1());
    addControl<fw::Label>("Label2");
    fw::_SetProperties(control<fw::Label>("Label2"), tables::Label2());
    addControl<fw::Label>("Label3");
    fw::_SetProperties(control<fw::Label>("Label3"), tables::Label3());
}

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
