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

    std::string Caption() const { return m_caption; }
    void Caption(const std::string& caption);
    bool Default() const { return m_default; }
    void Default(bool on);
    void Push(); // as if the user clicked it

    // Framework side: the event hook set by RuntimeAddEventHandler.
    std::function<void()> on_action;

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    std::string m_caption;
    bool m_default = false;
};

} // namespace fw
