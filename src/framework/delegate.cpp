#include "framework/delegate.h"

#include "framework/listbox.h"
#include "framework/push_button.h"
#include "framework/ui_thread.h"

namespace fw {

FW_DEFINE_CLASS(Delegate, "Delegate", FW_NO_PROPERTIES)

namespace {

void bindAction(PushButton& button, const Ref<Delegate>& delegate) {
    if (!delegate->accepts<void, Ref<PushButton>>())
        throw IllegalCastException("the Action handler must take ( PushButton ), not " +
                                   delegate->Signature());
    // The control holds the delegate; the delegate must not hold the control back.
    std::weak_ptr<Object> weak = button.weak_from_this();
    button.on_action = [weak, delegate] {
        if (auto self = weak.lock())
            delegate->Invoke<void, Ref<PushButton>>(
                Ref<PushButton>(std::static_pointer_cast<PushButton>(self)));
    };
}

void bindCellLostFocus(Listbox& list, const Ref<Delegate>& delegate) {
    if (!delegate->accepts<void, Ref<Listbox>, std::int64_t, std::int64_t>())
        throw IllegalCastException("the CellLostFocus handler must take ( Listbox, Integer, Integer ), not " +
                                   delegate->Signature());
    std::weak_ptr<Object> weak = list.weak_from_this();
    list.on_cell_lost_focus = [weak, delegate](std::int64_t row, std::int64_t column) {
        if (auto self = weak.lock())
            delegate->Invoke<void, Ref<Listbox>, std::int64_t, std::int64_t>(
                Ref<Listbox>(std::static_pointer_cast<Listbox>(self)), row, column);
    };
}

} // namespace

void RuntimeAddEventHandler(const Ref<RectControl>& control, std::int64_t eventNumber,
                            const Ref<Delegate>& delegate) {
    _UITrap();
    RectControl& target = *control;
    if (!delegate) throw NilObjectException("no delegate to attach to event " + std::to_string(eventNumber));
    if (auto* button = dynamic_cast<PushButton*>(&target); button && eventNumber == kEventPushButtonAction)
        return bindAction(*button, delegate);
    if (auto* list = dynamic_cast<Listbox*>(&target); list && eventNumber == kEventListboxCellLostFocus)
        return bindCellLostFocus(*list, delegate);
    throw UnsupportedOperationException("a " + target.runtimeClass().name() + " raises no event " +
                                        std::to_string(eventNumber));
}

} // namespace fw
