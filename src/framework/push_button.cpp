/*
 * Gives PushButton its Qt widget and its Action event. A click on the QPushButton, Push() and
 * pressIfDefault() all end in runAction, which calls the delegate bound through bindEvent. Caption
 * and Default are kept on the object and copied to the widget once one exists.
 */
#include "framework/push_button.h"

#include "detail/passkey.h"
#include "detail/qt_convert.h"
#include "framework/delegate.h"
#include "framework/dispatch.h"
#include "framework/ui_thread.h"

#include <QPushButton>

namespace fw {

FW_DEFINE_CLASS(PushButton, "PushButton", [](auto& p) {
    p.property("Caption", &PushButton::Caption, &PushButton::Caption)
        .property("Default", &PushButton::Default, &PushButton::Default)
        .group(RectControl::fontProperties())
        .stored("Cancel")
        .stored("MacButtonStyle");
})

PushButton::PushButton() = default;
PushButton::~PushButton() = default;

QWidget* PushButton::createWidget(QWidget* parent) {
    auto* button = new QPushButton(detail::qtText(m_caption), parent);
    button->setDefault(m_default);
    // The weak capture keeps the connection from holding the control alive, so a click after the
    // control is gone does nothing. Using the button as context ends the connection together with
    // the widget.
    QObject::connect(button, &QPushButton::clicked, button, [weak = weakSelf<PushButton>()] {
        if (auto self = weak.lock()) self->runAction();
    });
    return button;
}

void PushButton::bindEvent(std::int64_t eventNumber, const Ref<Delegate>& delegate) {
    // Every other event number goes to RectControl::bindEvent, which throws.
    if (eventNumber != kEventPushButtonAction) return Super::bindEvent(eventNumber, delegate);
    if (!delegate->accepts<void, Ref<PushButton>>())
        throw IllegalCastException("the Action handler must take ( PushButton ), not " +
                                   delegate->Signature());
    // The control holds the delegate; the delegate must not hold the control back.
    m_onAction = [weak = weakSelf<PushButton>(), delegate] {
        if (auto self = weak.lock()) delegate->Invoke<void, Ref<PushButton>>(Ref<PushButton>(self));
    };
}

bool PushButton::pressIfDefault(Passkey) {
    QWidget* button = widget(detail::passkey);
    // Returns false, and pushes nothing, unless the button is Default and its widget exists, is
    // enabled and is visible.
    if (!m_default || !button || !button->isEnabled() || !button->isVisible()) return false;
    Push();
    return true;
}

void PushButton::runAction() {
    // The copy matters: if the handler replaced m_onAction while running, the std::function being
    // executed would otherwise be destroyed under it.
    auto handler = m_onAction; // the handler may replace the hook
    if (handler) dispatchGuarded(handler);
}

std::string PushButton::Caption() const {
    _UITrap();
    return m_caption;
}

void PushButton::Caption(const std::string& caption) {
    _UITrap();
    m_caption = caption;
    if (auto* button = qobject_cast<QPushButton*>(widget(detail::passkey)))
        button->setText(detail::qtText(caption));
}

bool PushButton::Default() const {
    _UITrap();
    return m_default;
}

void PushButton::Default(bool on) {
    _UITrap();
    m_default = on;
    if (auto* button = qobject_cast<QPushButton*>(widget(detail::passkey))) button->setDefault(on);
}

// A disabled control does nothing. With a widget, click() emits clicked and the connection from
// createWidget calls runAction. Without a widget, runAction is called directly, so the handler
// runs in both cases.
void PushButton::Push() {
    _UITrap();
    if (!Enabled()) return;
    if (auto* button = qobject_cast<QPushButton*>(widget(detail::passkey)))
        button->click();
    else
        runAction();
}

} // namespace fw
