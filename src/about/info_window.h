#pragma once

#include "framework/canvas.h"
#include "framework/image_well.h"
#include "framework/label.h"
#include "framework/push_button.h"
#include "framework/window.h"

#include <string_view>

namespace WIInfo {

// The About window: name, version, two pictures, a copyright line and an OK button that closes it.
class WIInfo : public fw::Window {
    FW_OBJECT(WIInfo, fw::Window)
public:
    WIInfo() = default;

    static void __ctblinit();
    // The open About window, or a new one built and shown.
    static fw::Ref<WIInfo> implicitInstance();

    virtual fw::Ref<fw::PushButton> PushButton1();
    virtual fw::Ref<fw::ImageWell> ImageWell1();
    virtual fw::Ref<fw::Canvas> Canvas1();
    virtual fw::Ref<fw::Label> Label1();
    virtual fw::Ref<fw::Label> Label2();
    virtual fw::Ref<fw::Label> Label3();
    virtual void PushButton1_Action(fw::Ref<fw::PushButton> button);

    bool IsEventImplemented(std::string_view name);

protected:
    void Layout() override;
    void CreateControls() override;
    virtual void _CreateControls0();

private:
    template <class T> fw::Ref<T> control(std::string_view name) const {
        return _ControlByName(name).as<T>();
    }
};

} // namespace WIInfo
