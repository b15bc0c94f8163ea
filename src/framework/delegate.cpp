/*
 * Registers Delegate with no properties and binds a delegate to a numbered event of a control at
 * run time; a missing delegate throws NilObjectException.
 */
#include "framework/delegate.h"

#include "framework/rect_control.h"
#include "framework/ui_thread.h"

namespace fw {

FW_DEFINE_CLASS(Delegate, "Delegate", FW_NO_PROPERTIES)

void RuntimeAddEventHandler(const Ref<RectControl>& control, std::int64_t eventNumber,
                            const Ref<Delegate>& delegate) {
    _UITrap();
    RectControl& target = *control;
    if (!delegate) throw NilObjectException("no delegate to attach to event " + std::to_string(eventNumber));
    target.bindEvent(eventNumber, delegate);
}

} // namespace fw
