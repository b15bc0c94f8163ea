#pragma once

#include "framework/fault_injection.h"
#include "framework/object.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace fw {

// A callable bound to a target object (or to none) with a signature text. The target is held
// weakly: a delegate whose target is nil, or has gone, raises NilObjectException instead of calling.
class Delegate : public Object {
    FW_OBJECT(Delegate, Object)
public:
    Delegate() = default;

    const std::string& Signature() const { return m_signature; }

    // Calls the delegate; R and Args must be exactly those it was made with, else IllegalCastException.
    template <class R = void, class... Args> R Invoke(Args... args) const {
        auto* fn = std::any_cast<std::function<R(Args...)>>(&m_invoker);
        if (!fn) throw IllegalCastException("delegate \"" + m_signature + "\" called with another signature");
        return (*fn)(std::move(args)...);
    }

    // Whether Invoke<R, Args...> would call it.
    template <class R = void, class... Args> bool accepts() const {
        return std::any_cast<std::function<R(Args...)>>(&m_invoker) != nullptr;
    }

    // The flag tells what kind of target the program bound; calling needs none of it.
    template <class R, class... Args>
    static Ref<Delegate> make(std::function<R(Args...)> invoker, std::string_view signature,
                              [[maybe_unused]] std::int64_t flag) {
        auto d = fw::make<Delegate>();
        d->m_invoker = std::move(invoker);
        d->m_signature = std::string(signature);
        return d;
    }

private:
    std::any m_invoker;
    std::string m_signature;
};

// A delegate on a method of a target object. A nil target gives a delegate that raises
// NilObjectException when called.
template <class T, class R, class... Args>
Ref<Delegate> RuntimeCreateDelegate(R (T::*method)(Args...), const Ref<T>& target, std::string_view signature,
                                    std::int64_t flag) {
    FaultInjection::point(FaultStep::RuntimeCreateDelegate, signature);
    std::weak_ptr<T> weak = target.shared();
    bool wasNil = target.isNil();
    std::function<R(Args...)> invoker = [weak, wasNil, method](Args... args) -> R {
        auto strong = weak.lock();
        if (wasNil || !strong) throw NilObjectException("delegate target is nil");
        return ((*strong).*method)(std::move(args)...);
    };
    return Delegate::make(std::move(invoker), signature, flag);
}

// A delegate on a plain routine (no target).
template <class R, class... Args>
Ref<Delegate> RuntimeCreateDelegate(R (*routine)(Args...), std::nullptr_t, std::string_view signature,
                                    std::int64_t flag) {
    FaultInjection::point(FaultStep::RuntimeCreateDelegate, signature);
    return Delegate::make(std::function<R(Args...)>(routine), signature, flag);
}

// Control event numbers.
inline constexpr std::int64_t kEventPushButtonAction = 15;
inline constexpr std::int64_t kEventListboxCellLostFocus = 20;

class RectControl;
// Attaches a delegate to a control's event, through the control's bindEvent: 15 "Action" (push button; the
// delegate takes Ref<PushButton>), 20 "CellLostFocus" (list box; Ref<Listbox>, row, column as int64). An
// event number the control does not raise gives UnsupportedOperationException, a nil control or delegate
// NilObjectException, a delegate of another signature IllegalCastException. A second handler for the same
// event replaces the first.
void RuntimeAddEventHandler(const Ref<RectControl>& control, std::int64_t eventNumber,
                            const Ref<Delegate>& delegate);

} // namespace fw
