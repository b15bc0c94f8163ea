#pragma once

#include "framework/application.h"
#include "framework/delegate.h"

#include <exception>

namespace fw::detail {

// What the runtime road keeps between its steps. One road per process at a time; RuntimeInit
// starts a new one, so tests can run the road several times.
struct RoadState {
    std::exception_ptr pending;
    bool failed = false;
    bool quitRequested = false;
    Ref<Application> app;
    Ref<Delegate> exceptionHelper;
};

RoadState& road();

} // namespace fw::detail
