#pragma once

#include "framework/color.h"
#include "framework/rect_control.h"

#include <string>

namespace fw {

// A text; a carriage return in it starts a new line.
class Label : public RectControl {
    FW_OBJECT(Label, RectControl)
public:
    Label();
    ~Label() override;

    std::string Text() const { return m_text; }
    void Text(const std::string& text);
    void Bold(bool on);
    void FontSize(float size); // pixels; 0: the default size
    void TextAlignment(std::int64_t alignment); // 0 default, 1 left, 2 centre, 3 right
    void TextColor(Color color);

protected:
    QWidget* createWidget(QWidget* parent) override;
    void updateLook();

private:
    std::string m_text;
    bool m_bold = false;
    float m_fontSize = 0;
    std::int64_t m_alignment = 0;
    Color m_color{};
};

} // namespace fw
