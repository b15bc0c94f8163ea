#pragma once

#include "framework/rect_control.h"

#include <functional>
#include <string>

namespace fw {

// A button; a Default button is pressed by Return anywhere in its window.
class PushButton : public RectControl {
    FW_OBJECT(PushButton, RectControl)
public:
    PushButton();
    ~PushButton() override;

    std::string Caption() const;
    void Caption(const std::string& caption);
    bool Default() const;
    void Default(bool on);
    // As if the user clicked it: nothing when it is disabled. A failing handler is reported, as for
    // a click, and does not pass to the caller.
    void Push();

    // "Action" (kEventPushButtonAction): the delegate takes the button.
    void bindEvent(std::int64_t eventNumber, const Ref<Delegate>& delegate) override;
    bool pressIfDefault(Passkey) override;
    // Framework side: what a click runs, once "Action" is bound.
    const std::function<void()>& actionHandler(Passkey) const { return m_onAction; }

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    void runAction();
    std::function<void()> m_onAction;
    std::string m_caption;
    bool m_default = false;
};

} // namespace fw
