// Program code that fetches a bound menu handler to run it itself: only the framework's menu binding
// may ask for one, so this must not compile.
#include "framework/application.h"

void runHandlerByHand(const fw::Ref<fw::Application>& app) {
    app->menuHandler("MIAbout", {});
}
