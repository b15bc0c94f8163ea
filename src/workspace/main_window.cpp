#include "workspace/main_window.h"

#include "framework/application.h"
#include "framework/conversions.h"
#include "framework/delegate.h"
#include "framework/layout_table.h"
#include "shell/menu_bar1.h"
#include "workspace/main_window_tables.h"
#include "workspace/matrix_field.h"
#include "workspace/proc_module.h"

namespace main_ {

FW_DEFINE_CLASS(main, "main.main",
                [](auto& p) { p.handles("Layout").handles("CreateControls").handles("Open"); })

void main::__ctblinit() {
    classInfo();
}

fw::Ref<main> main::implicitInstance() {
    return fw::implicitWindow<main>();
}

void main::Layout() {
    MenuBar(MenuBar1::MenuBar1::implicitInstance());
    fw::_SetProperties(*this, tables::Window());
}

void main::CreateControls() {
    _CreateControls0();
}

template <class T> void main::addControl(std::string_view name, const std::string& table) {
    {
        auto control = __New<T>();
        control->Constructor();
        _AddControl(name, control);
    }
    fw::_SetProperties(*_ControlByName(name).as<T>(), table);
}

void main::addMatrixField(std::int64_t index) {
    {
        auto field = __New<main_::TEmat>();
        field->Constructor(index);
        _AddControl("TEmat", field);
    }
    fw::_SetProperties(*_ControlByNameIndex("TEmat", index).as<fw::EditField>(), tables::TEmat(index));
}

void main::_CreateControls0() {
    // The group box comes first: seven of the controls after it lie inside it.
    addControl<fw::GroupBox>("GroupBox1", tables::GroupBox1());
    addControl<fw::Listbox>("LBquell", tables::LBquell());
    fw::RuntimeAddEventHandler(_ControlByName("LBquell"), fw::kEventListboxCellLostFocus,
                               fw::RuntimeCreateDelegate(&main::LBquell_CellLostFocus, self<main>(),
                                                         "( Listbox, Integer, Integer )", 1));
    addControl<fw::StaticText>("StaticText3", tables::StaticText3());
    addControl<fw::StaticText>("StaticText4", tables::StaticText4());
    addControl<fw::Listbox>("LBziel", tables::LBziel());
    addControl<fw::StaticText>("StaticText5", tables::StaticText5());
    addControl<fw::StaticText>("StaticText6", tables::StaticText6());
    addControl<fw::StaticText>("StaticText7", tables::StaticText7());
    for (std::int64_t index = 1; index <= 4; ++index)
        addMatrixField(index);
    addControl<fw::PushButton>("PushButton1", tables::PushButton1());
    fw::RuntimeAddEventHandler(
        _ControlByName("PushButton1"), fw::kEventPushButtonAction,
        fw::RuntimeCreateDelegate(&main::PushButton1_Action, self<main>(), "( PushButton )", 1));
    addControl<fw::Canvas>("CAgraph", tables::CAgraph());
    addControl<fw::Label>("Label1", tables::Label1());
    addControl<fw::Label>("Label2", tables::Label2());
}

fw::Ref<fw::GroupBox> main::GroupBox1() const {
    return _ControlByName("GroupBox1").as<fw::GroupBox>();
}
fw::Ref<fw::Listbox> main::LBquell() const {
    return _ControlByName("LBquell").as<fw::Listbox>();
}
fw::Ref<fw::StaticText> main::StaticText3() const {
    return _ControlByName("StaticText3").as<fw::StaticText>();
}
fw::Ref<fw::StaticText> main::StaticText4() const {
    return _ControlByName("StaticText4").as<fw::StaticText>();
}
fw::Ref<fw::Listbox> main::LBziel() const {
    return _ControlByName("LBziel").as<fw::Listbox>();
}
fw::Ref<fw::StaticText> main::StaticText5() const {
    return _ControlByName("StaticText5").as<fw::StaticText>();
}
fw::Ref<fw::StaticText> main::StaticText6() const {
    return _ControlByName("StaticText6").as<fw::StaticText>();
}
fw::Ref<fw::StaticText> main::StaticText7() const {
    return _ControlByName("StaticText7").as<fw::StaticText>();
}
fw::Ref<fw::EditField> main::TEmat(std::int64_t index) const {
    return _ControlByNameIndex("TEmat", index).as<fw::EditField>();
}
fw::Ref<fw::PushButton> main::PushButton1() const {
    return _ControlByName("PushButton1").as<fw::PushButton>();
}
fw::Ref<fw::Canvas> main::CAgraph() const {
    return _ControlByName("CAgraph").as<fw::Canvas>();
}
fw::Ref<fw::Label> main::Label1() const {
    return _ControlByName("Label1").as<fw::Label>();
}
fw::Ref<fw::Label> main::Label2() const {
    return _ControlByName("Label2").as<fw::Label>();
}

void main::LBquell_CellLostFocus(fw::Ref<fw::Listbox>, std::int64_t row, std::int64_t column) {
    const double value = fw::Val(LBquell()->Cell(row, column));
    (*ProcModule::punkte)(row + 1, column + 1) = value;
    ProcModule::transformieren();
}

void main::PushButton1_Action(fw::Ref<fw::PushButton>) {
    ProcModule::transformieren();
}

fw::Ref<fw::MenuItem> main::menuItem(std::string_view name) const {
    auto bar = MenuBar();
    if (!bar) throw fw::NilObjectException("the window has no menu bar");
    return bar->_Lookup(name);
}

fw::Ref<fw::MenuItem> main::EditMenu() const {
    return menuItem("EditMenu");
}
fw::Ref<fw::MenuItem> main::EditSelectAll() const {
    return menuItem("EditSelectAll");
}
fw::Ref<fw::MenuItem> main::UntitledMenu0() const {
    return menuItem("UntitledMenu0");
}
fw::Ref<fw::MenuItem> main::EditClear() const {
    return menuItem("EditClear");
}
fw::Ref<fw::MenuItem> main::EditPaste() const {
    return menuItem("EditPaste");
}
fw::Ref<fw::MenuItem> main::EditCopy() const {
    return menuItem("EditCopy");
}
fw::Ref<fw::MenuItem> main::EditCut() const {
    return menuItem("EditCut");
}
fw::Ref<fw::MenuItem> main::UntitledMenu1() const {
    return menuItem("UntitledMenu1");
}
fw::Ref<fw::MenuItem> main::EditUndo() const {
    return menuItem("EditUndo");
}
fw::Ref<fw::MenuItem> main::FileMenu() const {
    return menuItem("FileMenu");
}
fw::Ref<fw::QuitMenuItem> main::FileQuit() const {
    return menuItem("FileQuit").as<fw::QuitMenuItem>();
}
fw::Ref<fw::AppleMenuItem> main::MIAbout() const {
    return menuItem("MIAbout").as<fw::AppleMenuItem>();
}

bool main::IsEventImplemented(std::string_view name) {
    return fw::_RuntimeIsEventHandled(self<fw::Object>(), "main.main", name, true);
}

void main::Event_Open() {
    ProcModule::initproc();
}

} // namespace main_
