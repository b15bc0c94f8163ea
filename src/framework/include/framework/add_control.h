#pragma once

#include "framework/canvas.h"
#include "framework/delegate.h"
#include "framework/exceptions.h"
#include "framework/image_well.h"
#include "framework/layout_table.h"
#include "framework/picture.h"
#include "framework/window.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace fw {

// The event a new control raises and the delegate that handles it. The delegate is made only when
// the event is bound, once the control's table is applied.
struct ControlEvent {
    std::int64_t number = 0;
    std::function<Ref<Delegate>()> makeDelegate;
};

// A handler method of the window for a control's event.
template <class W, class... Args>
ControlEvent handledBy(W& window, std::int64_t eventNumber, void (W::*handler)(Args...),
                       std::string signature) {
    return {eventNumber, [target = &window, handler, signature = std::move(signature)] {
                return RuntimeCreateDelegate(handler, target->template self<W>(), signature, 1);
            }};
}

// What a window gives for one new control; the control is fetched back as class As.
template <class As> struct NewControl {
    std::string_view name;
    std::string_view table;
    std::optional<std::int64_t> index = {}; // a control-set member learns it before it is registered
    Ref<Picture> (*picture)() = nullptr;    // what an image well or a canvas shows
    ControlEvent event = {};
};

namespace detail {

template <class C> void constructControl(C& control, std::optional<std::int64_t> index) {
    if constexpr (requires { control.Constructor(std::int64_t{}); }) {
        if (index) return control.Constructor(*index);
    } else if (index) {
        throw UnsupportedOperationException("a " + control.runtimeClass().name() + " has no control set");
    }
    control.Constructor();
}

template <class As> Ref<As> fetchControl(const Window& window, const NewControl<As>& control) {
    auto found = control.index ? window._ControlByNameIndex(control.name, *control.index)
                               : window._ControlByName(control.name);
    return found.template as<As>();
}

template <class As> void givePicture(As& control, Ref<Picture> (*picture)()) {
    if constexpr (std::is_base_of_v<ImageWell, As>)
        control.Image(picture());
    else if constexpr (std::is_base_of_v<Canvas, As>)
        control.Backdrop(picture());
    else
        throw UnsupportedOperationException("a " + control.runtimeClass().name() + " shows no picture");
}

} // namespace detail

// Adds a control of class C to the window: allocates it for the window, constructs it, registers it
// under its name, then, each time fetching it anew from the window, gives it its picture, applies
// its table and binds its event. The picture comes before the table, so that the table applies to
// a control that holds it. A step that raises ends the rest; the steps done stay done.
template <class C, class As = C> void addControl(Window& window, const NewControl<As>& control) {
    {
        auto made = window.__New<C>();
        detail::constructControl(*made, control.index);
        window._AddControl(control.name, made);
    } // from here on the window alone holds the control
    if (control.picture) detail::givePicture(*detail::fetchControl(window, control), control.picture);
    _SetProperties(*detail::fetchControl(window, control), control.table);
    if (control.event.makeDelegate) {
        auto target = detail::fetchControl(window, control);
        RuntimeAddEventHandler(target, control.event.number, control.event.makeDelegate());
    }
}

} // namespace fw
