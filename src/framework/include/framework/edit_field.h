#pragma once

#include "framework/color.h"
#include "framework/rect_control.h"

#include <optional>
#include <string>

namespace fw {

// A one-line text field. Its font comes from RectControl's text style (TextFont, TextSize).
class EditField : public RectControl {
    FW_OBJECT(EditField, RectControl)
public:
    EditField();
    ~EditField() override;

    std::string Text() const;
    void Text(const std::string& text);
    std::string TextFont() const { return FontName(); }
    void TextFont(const std::string& name) { FontName(name); }
    float TextSize() const { return FontSize(); }
    void TextSize(float size) { FontSize(size); } // pixels; 0: the default size
    std::int64_t Alignment() const;
    void Alignment(std::int64_t alignment); // 0 default, 1 left, 2 centre, 3 right
    // Never set: the platform's colours, read as black text on white.
    Color TextColor() const;
    void TextColor(Color color);
    Color BackColor() const;
    void BackColor(Color color);
    bool ReadOnly() const;
    void ReadOnly(bool on);
    bool Password() const;
    void Password(bool on);
    std::int64_t LimitText() const;
    void LimitText(std::int64_t count); // 0 (or less): no limit
    bool Border() const;
    void Border(bool on);

protected:
    QWidget* createWidget(QWidget* parent) override;
    void updateLook() override;

private:
    void applyColours();

    std::string m_text;
    std::int64_t m_alignment = 0, m_limit = 0;
    std::optional<Color> m_textColor, m_backColor;
    bool m_readOnly = false, m_password = false, m_border = true;
};

} // namespace fw
