#pragma once

#include "framework/canvas.h"
#include "framework/edit_field.h"
#include "framework/group_box.h"
#include "framework/label.h"
#include "framework/listbox.h"
#include "framework/menu_item.h"
#include "framework/push_button.h"
#include "framework/static_text.h"
#include "framework/window.h"

#include <cstdint>
#include <string_view>

namespace main_ {

// The work window: the matrix fields, the two point lists, the button and the plot canvas. All the
// work is ProcModule's; the window builds its controls and hands its events over.
class main : public fw::Window {
    FW_OBJECT(main, fw::Window)
public:
    main() = default;

    static void __ctblinit();
    // The open main window, or a new one built and opened.
    static fw::Ref<main> implicitInstance();

    fw::Ref<fw::GroupBox> GroupBox1() const;
    fw::Ref<fw::Listbox> LBquell() const;
    fw::Ref<fw::StaticText> StaticText3() const;
    fw::Ref<fw::StaticText> StaticText4() const;
    fw::Ref<fw::Listbox> LBziel() const;
    fw::Ref<fw::StaticText> StaticText5() const;
    fw::Ref<fw::StaticText> StaticText6() const;
    fw::Ref<fw::StaticText> StaticText7() const;
    fw::Ref<fw::EditField> TEmat(std::int64_t index) const;
    fw::Ref<fw::PushButton> PushButton1() const;
    fw::Ref<fw::Canvas> CAgraph() const;
    fw::Ref<fw::Label> Label1() const;
    fw::Ref<fw::Label> Label2() const;

    void LBquell_CellLostFocus(fw::Ref<fw::Listbox> list, std::int64_t row, std::int64_t column);
    void PushButton1_Action(fw::Ref<fw::PushButton> button);

    // The items of the window's menu bar; NilObjectException when the window has none.
    fw::Ref<fw::MenuItem> EditMenu() const;
    fw::Ref<fw::MenuItem> EditSelectAll() const;
    fw::Ref<fw::MenuItem> UntitledMenu0() const;
    fw::Ref<fw::MenuItem> EditClear() const;
    fw::Ref<fw::MenuItem> EditPaste() const;
    fw::Ref<fw::MenuItem> EditCopy() const;
    fw::Ref<fw::MenuItem> EditCut() const;
    fw::Ref<fw::MenuItem> UntitledMenu1() const;
    fw::Ref<fw::MenuItem> EditUndo() const;
    fw::Ref<fw::MenuItem> FileMenu() const;
    fw::Ref<fw::QuitMenuItem> FileQuit() const;
    fw::Ref<fw::AppleMenuItem> MIAbout() const;

    bool IsEventImplemented(std::string_view name);

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;

private:
    void _CreateControls0();
    fw::Ref<fw::MenuItem> menuItem(std::string_view name) const;
};

} // namespace main_
