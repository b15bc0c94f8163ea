#pragma once

#include "framework/application.h"

#include <string_view>

// The program's application object. It adds the About menu handler and nothing else.
class App : public fw::Application {
    FW_OBJECT(App, fw::Application)
public:
    App() = default;

    static void __ctblinit();
    // The registered application object as an App; nil while none is registered.
    static fw::Ref<App> implicitInstance();

    virtual void Constructor() {}
    // Shows the About window without modality; always answers false.
    virtual bool _MIAbout_Action();

    bool IsEventImplemented(std::string_view name);
};
