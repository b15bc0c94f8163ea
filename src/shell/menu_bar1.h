#pragma once

#include "framework/menu_item.h"

namespace MenuBar1 {

// The program's File and Edit menus. One instance, shared by the application and the main window.
class MenuBar1 : public fw::MenuBar {
    FW_OBJECT(MenuBar1, fw::MenuBar)
public:
    MenuBar1() = default;

    static void __ctblinit();
    // The single instance, built at the first fetch. A build that fails stores nothing, so the
    // next fetch starts afresh.
    static fw::Ref<MenuBar1> implicitInstance();

    void Constructor() override;
    void Untitled0();
    void Untitled1();
};

inline fw::Ref<MenuBar1> _implicitInstance;
void _implicitInstance__Init();

} // namespace MenuBar1
