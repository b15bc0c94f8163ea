#include "about/info_window.h"

#include "about/pictures.h"
#include "framework/application.h"
#include "framework/delegate.h"
#include "framework/layout_table.h"

#include <string>

namespace WIInfo {

FW_DEFINE_CLASS(WIInfo, "WIInfo.WIInfo", [](auto& p) { p.handles("Layout").handles("CreateControls"); })

namespace {

// Index of a control that belongs to no control set.
constexpr long long kNoIndex = -2147483648LL;
constexpr fw::Color kWhite{0x00FFFFFF};
constexpr fw::Color kBlack{0};

const std::string& windowTable() {
    static const std::string table = fw::LayoutTable({
        {"Width", 238},
        {"Height", 312},
        {"MinimumWidth", 64},
        {"MinimumHeight", 64},
        {"MaximumWidth", 32000},
        {"MaximumHeight", 32000},
        {"Type", 0},
        {"Title", "Info"},
        {"HasCloseButton", true},
        {"HasMaximizeButton", false},
        {"HasMinimizeButton", true},
        {"HasFullScreenButton", false},
        {"Resizeable", false},
        {"Composite", false},
        {"MacProcID", 0},
        {"FullScreen", false},
        {"DefaultLocation", 0},
        {"Visible", true},
        {"HasBackgroundColor", true},
        {"BackgroundColor", kWhite},
        {"MenuBarVisible", true},
        {"LiveResize", false},
    });
    return table;
}

const std::string& pushButton1Table() {
    static const std::string table = fw::LayoutTable({
        {"Bold", false},       {"Cancel", false},     {"Caption", "OK"},
        {"Default", true},     {"Enabled", true},     {"Height", 20},
        {"Index", kNoIndex},   {"InitialParent", ""}, {"Italic", false},
        {"Left", 85},          {"LockBottom", false}, {"LockLeft", false},
        {"LockRight", false},  {"LockTop", false},    {"Name", "PushButton1"},
        {"TabIndex", 0},       {"TabPanelIndex", 0},  {"TabStop", true},
        {"Top", 272},          {"Transparent", true}, {"Underline", false},
        {"Visible", true},     {"Width", 69},         {"AllowAutoDeactivate", true},
        {"MacButtonStyle", 0}, {"Tooltip", ""},       {"FontName", "System"},
        {"FontSize", 12.0},    {"FontUnit", 0},
    });
    return table;
}

const std::string& imageWell1Table() {
    static const std::string table = fw::LayoutTable({
        {"Enabled", true},      {"Height", 160},      {"Index", kNoIndex},
        {"InitialParent", ""},  {"Left", 39},         {"LockBottom", false},
        {"LockLeft", false},    {"LockRight", false}, {"LockTop", false},
        {"Name", "ImageWell1"}, {"TabIndex", 3},      {"TabPanelIndex", 0},
        {"TabStop", true},      {"Top", 57},          {"Transparent", true},
        {"Visible", true},      {"Width", 160},       {"AllowAutoDeactivate", true},
        {"Tooltip", ""},
    });
    return table;
}

const std::string& canvas1Table() {
    static const std::string table = fw::LayoutTable({
        {"DoubleBuffer", false},
        {"Enabled", true},
        {"Height", 50},
        {"Index", kNoIndex},
        {"InitialParent", ""},
        {"Left", 0},
        {"LockBottom", false},
        {"LockLeft", false},
        {"LockRight", false},
        {"LockTop", false},
        {"Name", "Canvas1"},
        {"TabIndex", 5},
        {"TabPanelIndex", 0},
        {"TabStop", true},
        {"Top", 0},
        {"Transparent", true},
        {"Visible", true},
        {"Width", 100},
        {"AllowAutoDeactivate", true},
        {"Tooltip", ""},
        {"AllowFocusRing", true},
        {"AllowFocus", false},
        {"AllowTabs", false},
    });
    return table;
}

struct LabelLook {
    const char* name;
    int left, top, width, tabIndex;
    const char* text;
    bool bold;
    int alignment; // 2 centred, 3 right
    double fontSize;
};

// The three labels share one item sequence and differ only in these values.
std::string labelTable(const LabelLook& l) {
    return fw::LayoutTable({
        {"Bold", l.bold},
        {"DataField", ""},
        {"DataSource", ""},
        {"Enabled", true},
        {"Height", 20},
        {"Index", kNoIndex},
        {"InitialParent", ""},
        {"Italic", false},
        {"Left", l.left},
        {"LockBottom", false},
        {"LockLeft", true},
        {"LockRight", false},
        {"LockTop", true},
        {"Multiline", false},
        {"Name", l.name},
        {"Selectable", false},
        {"TabIndex", l.tabIndex},
        {"TabPanelIndex", 0},
        {"TabStop", true},
        {"Text", l.text},
        {"TextColor", kBlack},
        {"Top", l.top},
        {"Transparent", false},
        {"Underline", false},
        {"Visible", true},
        {"Width", l.width},
        {"AllowAutoDeactivate", true},
        {"Tooltip", ""},
        {"TextAlignment", l.alignment},
        {"FontName", "System"},
        {"FontSize", l.fontSize},
        {"FontUnit", 0},
    });
}

const std::string& label1Table() {
    static const std::string table = labelTable({"Label1", 52, 220, 136, 6, "Tessavorlinc", true, 2, 16.0});
    return table;
}

const std::string& label2Table() {
    static const std::string table = labelTable({"Label2", 69, 240, 100, 7, "Version 2.0", false, 2, 9.0});
    return table;
}

const std::string& label3Table() {
    static const std::string table =
        labelTable({"Label3", 85, 292, 145, 8, "© 2026 Tessavorlink", false, 3, 9.0});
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
