/*
 * Declares EditField, a RectControl whose createWidget builds its widget; the text, text size and
 * alignment are kept in members, so they hold with or without a widget.
 */
#pragma once

#include "framework/rect_control.h"

#include <string>

namespace fw {

// A one-line text field.
class EditField : public RectControl {
    FW_OBJECT(EditField, RectControl)
public:
    EditField();
    ~EditField() override;

    std::string Text() const;
    void Text(const std::string& text);
    void TextSize(float size); // pixels; 0: the default size
    void Alignment(std::int64_t alignment);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    std::string m_text;
    float m_textSize = 0;
    std::int64_t m_alignment = 0;
};

} // namespace fw
