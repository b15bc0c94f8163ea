/*
 * Defines the main window. Layout gives it the shared MenuBar1 and the window table, and
 * CreateControls adds its sixteen controls from the tables in main_::tables. Accessors find
 * controls and menu items by name on every call and keep no references. Opening the window runs
 * ProcModule::initproc. A source-list cell losing focus stores its value in ProcModule::punkte and
 * calls ProcModule::transformieren, and the push button calls transformieren directly.
 */
#include "main_window.h"

#include "../shell/menu_bar1.h"
#include "framework/add_control.h"
#include "framework/application.h"
#include "framework/conversions.h"
#include "framework/layout_table.h"
#include "main_window_tables.h"
#include "matrix_field.h"
#include "proc_module.h"

namespace main_ {

// The three names match the overrides below; the framework calls these only because they are
// listed here.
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

void main::_CreateControls0() {
    // The group box comes first: seven of the controls after it lie inside it.
    fw::addControl<fw::GroupBox>(*this, {.name = "GroupBox1", .table = tables::GroupBox1()});
    // Only the source list gets an event handler; LBziel is added without one.
    fw::addControl<fw::Listbox>(
        *this, {.name = "LBquell",
                .table = tables::LBquell(),
                .event = fw::handledBy(*this, fw::kEventListboxCellLostFocus, &main::LBquell_CellLostFocus,
                                       "( Listbox, Integer, Integer )")});
    fw::addControl<fw::StaticText>(*this, {.name = "StaticText3", .table = tables::StaticText3()});
    fw::addControl<fw::StaticText>(*this, {.name = "StaticText4", .table = tables::StaticText4()});
    fw::addControl<fw::Listbox>(*this, {.name = "LBziel", .table = tables::LBziel()});
    fw::addControl<fw::StaticText>(*this, {.name = "StaticText5", .table = tables::StaticText5()});
    fw::addControl<fw::StaticText>(*this, {.name = "StaticText6", .table = tables::StaticText6()});
    fw::addControl<fw::StaticText>(*this, {.name = "StaticText7", .table = tables::StaticText7()});
    // Four fields share the name TEmat as one control set with indices 1 to 4; the loop stays
    // inside the range tables::TEmat accepts.
    for (std::int64_t index = 1; index <= 4; ++index)
        fw::addControl<main_::TEmat, fw::EditField>(
            *this, {.name = "TEmat", .table = tables::TEmat(index), .index = index});
    fw::addControl<fw::PushButton>(*this,
                                   {.name = "PushButton1",
                                    .table = tables::PushButton1(),
                                    .event = fw::handledBy(*this, fw::kEventPushButtonAction,
                                                           &main::PushButton1_Action, "( PushButton )")});
    fw::addControl<fw::Canvas>(*this, {.name = "CAgraph", .table = tables::CAgraph()});
    fw::addControl<fw::Label>(*this, {.name = "Label1", .table = tables::Label1()});
    fw::addControl<fw::Label>(*this, {.name = "Label2", .table = tables::Label2()});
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
// Looks up by name and index; index 1 is the top-left field.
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

// The listbox gives zero-based row and column, while punkte is indexed from 1: a change in cell
// (0, 1) is stored at punkte(1, 2). The cell text is converted with fw::Val before being stored,
// then the whole transformation is recomputed.
void main::LBquell_CellLostFocus(fw::Ref<fw::Listbox>, std::int64_t row, std::int64_t column) {
    const double value = fw::Val(LBquell()->Cell(row, column));
    (*ProcModule::punkte)(row + 1, column + 1) = value;
    ProcModule::transformieren();
}

void main::PushButton1_Action(fw::Ref<fw::PushButton>) {
    ProcModule::transformieren();
}

// Every menu accessor goes through here, so each one throws when the window has no menu bar;
// whatever _Lookup returns is passed back unchecked.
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
// The quit and About items are built with their own item classes in MenuBar1, so these two
// accessors cast to those.
fw::Ref<fw::QuitMenuItem> main::FileQuit() const {
    return menuItem("FileQuit").as<fw::QuitMenuItem>();
}
fw::Ref<fw::AppleMenuItem> main::MIAbout() const {
    return menuItem("MIAbout").as<fw::AppleMenuItem>();
}

bool main::IsEventImplemented(std::string_view name) {
    return fw::_RuntimeIsEventHandled(self<fw::Object>(), "main.main", name, true);
}

// ProcModule's state is set up when the window opens, before any cell or button event can call
// transformieren.
void main::Event_Open() {
    ProcModule::initproc();
}

} // namespace main_
