#include "framework/label.h"

#include "detail/passkey.h"
#include "detail/qt_convert.h"
#include "framework/ui_thread.h"

#include <QLabel>

namespace fw {

namespace {
// Lines are separated by carriage returns (or CR LF) in the program's texts.
QString withLineBreaks(const std::string& text) {
    QString result = detail::qtText(text);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}
} // namespace

FW_DEFINE_CLASS(Label, "Label", [](auto& p) {
    p.property("Text", &Label::Text, &Label::Text)
        .property("TextAlignment", &Label::TextAlignment, &Label::TextAlignment)
        .property("TextColor", &Label::TextColor, &Label::TextColor)
        .property("Multiline", &Label::Multiline, &Label::Multiline)
        .group(RectControl::fontProperties())
        .stored("DataField")
        .stored("DataSource")
        .stored("Selectable");
})

Label::Label() = default;
Label::~Label() = default;

QWidget* Label::createWidget(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

std::string Label::Text() const {
    _UITrap();
    return m_text;
}

void Label::Text(const std::string& text) {
    _UITrap();
    m_text = text;
    updateLook();
}

std::int64_t Label::TextAlignment() const {
    _UITrap();
    return m_alignment;
}

void Label::TextAlignment(std::int64_t alignment) {
    _UITrap();
    m_alignment = alignment;
    updateLook();
}

Color Label::TextColor() const {
    _UITrap();
    return m_color.value_or(Color{});
}

void Label::TextColor(Color color) {
    _UITrap();
    m_color = color;
    updateLook();
}

bool Label::Multiline() const {
    _UITrap();
    return m_multiline;
}

void Label::Multiline(bool on) {
    _UITrap();
    m_multiline = on;
    updateLook();
}

void Label::updateLook() {
    auto* label = qobject_cast<QLabel*>(widget(detail::passkey));
    if (!label) return;
    label->setText(withLineBreaks(m_text));
    label->setAlignment(detail::horizontalAlignment(m_alignment) | Qt::AlignTop);
    label->setWordWrap(m_multiline);
    if (m_color) {
        // Active and inactive only: a disabled label keeps the platform's greyed look.
        QPalette palette = label->palette();
        palette.setColor(QPalette::Active, QPalette::WindowText, detail::qtColor(*m_color));
        palette.setColor(QPalette::Inactive, QPalette::WindowText, detail::qtColor(*m_color));
        label->setPalette(palette);
    }
}

} // namespace fw
