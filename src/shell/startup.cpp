/*
 * Drives the program from runtime start to exit. main_entry starts the runtime, runs the
 * initialisers in table order, calls _Main, then runs the finalisers and returns the runtime's
 * exit status. _Main's early start-up registers classes, binds plug-ins, creates the App with the
 * shared MenuBar1 and adds the About handler. The main window is built later, inside the
 * framework's initialisation, before the event loop runs. A failure pending from runtime start, or
 * one thrown anywhere in start-up, goes to a single _UnhandledException report.
 */
#include "startup.h"

#include "../about/info_window.h"
#include "../workspace/main_window.h"
#include "../workspace/matrix_field.h"
#include "../workspace/proc_module.h"
#include "app.h"
#include "framework/application.h"
#include "framework/desktop_color_picker.h"
#include "menu_bar1.h"

#include <exception>

namespace {

// Ordered by qualified name, letter case ignored.
constexpr fw::Initializer kInitializers[] = {
    {"App.__ctblinit", &App::__ctblinit},
    {"main.main.__ctblinit", &main_::main::__ctblinit},
    {"main.TEmat.__ctblinit", &main_::TEmat::__ctblinit},
    {"MenuBar1._implicitInstance.__Init", &MenuBar1::_implicitInstance__Init},
    {"MenuBar1.MenuBar1.__ctblinit", &MenuBar1::MenuBar1::__ctblinit},
    {"ProcModule.bpunkte.__Init", &ProcModule::bpunkte__Init},
    {"ProcModule.einheit.__Init", &ProcModule::einheit__Init},
    {"ProcModule.ox.__Init", &ProcModule::ox__Init},
    {"ProcModule.oy.__Init", &ProcModule::oy__Init},
    {"ProcModule.punktanz.__Init", &ProcModule::punktanz__Init},
    {"ProcModule.punkte.__Init", &ProcModule::punkte__Init},
    {"ProcModule.qbild.__Init", &ProcModule::qbild__Init},
    {"WIInfo.WIInfo.__ctblinit", &WIInfo::WIInfo::__ctblinit},
};

// The image well's picture property comes from the framework's image-well plug-in.
fw::PluginEntry plugins[] = {
    {"_", "ImageWell", "ImageWell"},
    {"ImageWell.Image.Get", "ImageWell", "ImageWell"},
    {"ImageWell.Image.Set", "ImageWell", "ImageWell"},
};

} // namespace

std::span<const fw::Initializer> programInitializers() {
    return kInitializers;
}
std::span<fw::PluginEntry> programPlugins() {
    return plugins;
}

int main_entry(int argc, char** argv, char** envp, char** apple) {
    fw::RuntimeInit(argc, argv, envp, apple);
    // The initialisers must run before _Main: the class tables and MenuBar1's stored instance are
    // set up here.
    fw::RuntimePerformInitializers(kInitializers);
    try {
        _Main();
    } catch (...) {
        // Only the report itself can fail here; shut down along the normal path all the same.
    }
    fw::RuntimePerformFinalizers();
    return fw::RuntimeExit();
}

// A failure already pending skips start-up entirely and goes straight to the report. A normal
// return from _RuntimeRun ends _Main with no report.
void _Main() {
    std::exception_ptr failure = fw::RuntimeTakePendingFailure();
    if (!failure) {
        try {
            fw::_RuntimeSetExceptionHelper(fw::RuntimeCreateDelegate(&fw::_CallFunctionWithExceptionHandling,
                                                                     nullptr, "( Ptr, Ptr ) as Object", 0));
            _EarlyStartup();
            fw::_RunFrameworkInitialization(fw::RuntimeCreateDelegate(&_LateStartup, nullptr, "(  )", 0));
            fw::_RuntimeRun();
            return;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    fw::_UnhandledException(failure);
}

// Classes are registered and plug-ins bound before the App object is made. _NewAppInstance must
// precede _ApplicationAddMenuHandlers, which fetches the registered App and throws if there is
// none.
void _EarlyStartup() {
    fw::Application::_SetSupportsHiDPI(true);
    fw::RuntimeRegisterClasses();
    fw::RuntimeBindPlugins(plugins);
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
}

// The program declares no document file types.
void _InitFileTypes() {}

// The MenuBar1 instance is first built here, and the main window's Layout later fetches the same
// one.
void _NewAppInstance() {
    auto app = fw::RuntimeNewObject<App>();
    app->Constructor();
    app->_x_SetVersionData(2, 0, 0, 0, 2, "", "", "");
    app->_SanityCheckWDDM();
    app->MenuBar(MenuBar1::MenuBar1::implicitInstance());
    fw::_RuntimeRegisterAppObject(app);
    fw::DesktopColorPicker::Close();
}

void _ApplicationAddMenuHandlers() {
    auto app = App::implicitInstance();
    if (app.isNil()) throw fw::NilObjectException("no application object is registered");
    // The delegate is bound to this App object, so the About item calls _MIAbout_Action on it.
    auto onAbout = fw::RuntimeCreateDelegate(&App::_MIAbout_Action, app, "(  ) as Boolean", 0);
    app->_AddMenuHandler("MIAbout", onAbout);
}

void _LateStartup() {
    _MakeDefaultView();
}

// The framework holds the main window once it is open; nothing here keeps it.
void _MakeDefaultView() {
    main_::main::implicitInstance();
}
