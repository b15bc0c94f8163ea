#include "about/info_window.h"

#include "about/pictures.h"
#include "framework/application.h"
#include "framework/delegate.h"
#include "framework/layout_table.h"
#include "shell/control_tables.h"

#include <string>

namespace WIInfo {

FW_DEFINE_CLASS(WIInfo, "WIInfo.WIInfo", [](auto& p) { p.handles("Layout").handles("CreateControls"); })

namespace {

namespace t = control_tables;

const std::string& windowTable() {
    static const std::string table = t::window({238, 312, "Info", true});
    return table;
}

const std::string& pushButton1Table() {
    static const std::string table =
        t::pushButton({"PushButton1", t::kNoIndex, "", 85, 272, 69, 20, 0}, "OK");
    return table;
}

const std::string& imageWell1Table() {
    static const std::string table = t::imageWell({"ImageWell1", t::kNoIndex, "", 39, 57, 160, 160, 3});
    return table;
}

const std::string& canvas1Table() {
    static const std::string table = t::canvas({"Canvas1", t::kNoIndex, "", 0, 0, 100, 50, 5});
    return table;
}

// Alignment 2 centres, 3 aligns right.
const std::string& label1Table() {
    static const std::string table =
        t::label({"Label1", t::kNoIndex, "", 52, 220, 136, 20, 6}, "Tessavorlinc", true, 2, 16.0);
    return table;
}

const std::string& label2Table() {
    static const std::string table =
        t::label({"Label2", t::kNoIndex, "", 69, 240, 100, 20, 7}, "Version 2.0", false, 2, 9.0);
    return table;
}

const std::string& label3Table() {
    static const std::string table =
        t::label({"Label3", t::kNoIndex, "", 85, 292, 145, 20, 8}, "© 2026 Tessavorlink", false, 3, 9.0);
    return table;
}

} // namespace

void WIInfo::__ctblinit() {
    classInfo();
}

fw::Ref<WIInfo> WIInfo::implicitInstance() {
    return fw::implicitWindow<WIInfo>();
}

void WIInfo::Layout() {
    fw::_SetProperties(*this, windowTable());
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
    fw::_SetProperties(control<fw::PushButton>("PushButton1"), pushButton1Table());
    auto onAction =
        fw::RuntimeCreateDelegate(&WIInfo::PushButton1_Action, self<WIInfo>(), "( PushButton )", 1);
    fw::RuntimeAddEventHandler(control<fw::PushButton>("PushButton1"), fw::kEventPushButtonAction, onAction);

    // The pictures go in before the tables, so each table applies to a control that holds its picture.
    addControl<fw::ImageWell>("ImageWell1");
    control<fw::ImageWell>("ImageWell1")->Image(x_VeveraVodi::VeveraVodi());
    fw::_SetProperties(control<fw::ImageWell>("ImageWell1"), imageWell1Table());

    addControl<fw::Canvas>("Canvas1");
    control<fw::Canvas>("Canvas1")->Backdrop(x_mathematikquendal100px::mathematikquendal100px());
    fw::_SetProperties(control<fw::Canvas>("Canvas1"), canvas1Table());

    addControl<fw::Label>("Label1");
    fw::_SetProperties(control<fw::Label>("Label1"), label1Table());
    addControl<fw::Label>("Label2");
    fw::_SetProperties(control<fw::Label>("Label2"), label2Table());
    addControl<fw::Label>("Label3");
    fw::_SetProperties(control<fw::Label>("Label3"), label3Table());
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
