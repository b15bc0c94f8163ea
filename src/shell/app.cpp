/*
 * Registers App with the framework and shows the About window from its menu handler, which throws
 * NilObjectException when no About window instance comes back.
 */
#include "app.h"

#include "../about/info_window.h"

FW_DEFINE_CLASS(App, "App", FW_NO_PROPERTIES)

void App::__ctblinit() {
    classInfo();
}

fw::Ref<App> App::implicitInstance() {
    return fw::_GetAppObject().as<App>();
}

bool App::_MIAbout_Action() {
    auto about = WIInfo::WIInfo::implicitInstance();
    if (about.isNil()) throw fw::NilObjectException("there is no About window");
    about->Show();
    return false;
}

bool App::IsEventImplemented(std::string_view name) {
    return fw::_RuntimeIsEventHandled(self<fw::Object>(), "App", name, true);
}
