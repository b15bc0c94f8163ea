/*
 * A Label control shown through a QLabel set to plain text. Each accessor first calls _UITrap;
 * each setter keeps its value in a member and, only if the QLabel already exists, pushes it there
 * at once, while updateLook pushes every stored value together once the widget has been made.
 * Texts keep their carriage returns in storage and are turned into newlines only on the way to Qt.
 * FW_DEFINE_CLASS lists the properties a layout table may set on a Label.
 */
#include "framework/label.h"

#include "detail/passkey.h"
#include "detail/qt_convert.h"
#include "detail/widget_colours.h"
#include "framework/ui_thread.h"

#include <QLabel>

namespace fw {

namespace {
// Lines are separated by carriage returns (or CR LF) in the program's texts.
QString withLineBreaks(const std::string& text) {
    QString result = detail::qtText(text);
    // CR LF is replaced before lone CRs; in the other order "a\r\nb" would become "a\n\nb", an
    // empty line between the two.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}
// The label's Qt label, once it has one.
QLabel* qlabel(const Label& label) {
    // Null until the widget exists, which is how each setter knows to only store its value.
    return qobject_cast<QLabel*>(label.widget(detail::passkey));
}

Qt::Alignment labelAlignment(std::int64_t alignment) {
    return detail::horizontalAlignment(alignment) | Qt::AlignTop;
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
    // Plain text, so characters that look like markup in Text are shown as written.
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
    if (auto* label = qlabel(*this)) label->setText(withLineBreaks(text));
}

std::int64_t Label::TextAlignment() const {
    _UITrap();
    return m_alignment;
}

void Label::TextAlignment(std::int64_t alignment) {
    _UITrap();
    m_alignment = alignment;
    if (auto* label = qlabel(*this)) label->setAlignment(labelAlignment(alignment));
}

Color Label::TextColor() const {
    _UITrap();
    return m_color.value_or(Color{});
}

void Label::TextColor(Color color) {
    _UITrap();
    m_color = color;
    if (auto* label = qlabel(*this)) detail::applyColours(*label, {{QPalette::WindowText, m_color}});
}

bool Label::Multiline() const {
    _UITrap();
    return m_multiline;
}

void Label::Multiline(bool on) {
    _UITrap();
    m_multiline = on;
    if (auto* label = qlabel(*this)) label->setWordWrap(on);
}

// The whole look, once the widget exists; after that each setter changes its own part.
void Label::updateLook() {
    auto* label = qlabel(*this);
    if (!label) return;
    label->setText(withLineBreaks(m_text));
    label->setAlignment(labelAlignment(m_alignment));
    label->setWordWrap(m_multiline);
    detail::applyColours(*label, {{QPalette::WindowText, m_color}});
}

} // namespace fw
