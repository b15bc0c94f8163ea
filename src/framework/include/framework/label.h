#pragma once

#include "framework/color.h"
#include "framework/rect_control.h"

#include <optional>
#include <string>

namespace fw {

// A text; a carriage return in it starts a new line. Its font comes from RectControl's text style.
class Label : public RectControl {
    FW_OBJECT(Label, RectControl)
public:
    Label();
    ~Label() override;

    std::string Text() const;
    void Text(const std::string& text);
    std::int64_t TextAlignment() const;
    void TextAlignment(std::int64_t alignment); // 0 default, 1 left, 2 centre, 3 right
    Color TextColor() const;                    // never set: the platform's, read as black
    void TextColor(Color color);
    bool Multiline() const;
    void Multiline(bool on); // long lines wrap

protected:
    QWidget* createWidget(QWidget* parent) override;
    void updateLook() override;

private:
    std::string m_text;
    std::int64_t m_alignment = 0;
    std::optional<Color> m_color; // none: the platform's text colour
    bool m_multiline = false;
};

} // namespace fw
