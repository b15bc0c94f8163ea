#include "framework/edit_field.h"

#include "framework/detail/qt_convert.h"
#include "framework/ui_thread.h"

#include <QLineEdit>

namespace fw {

FW_DEFINE_CLASS(EditField, "EditField", [](auto& p) {
    p.string("Text", &EditField::Text)
        .integer("Alignment", &EditField::Alignment)
        .string("TextFont", &EditField::TextFont)
        .single("TextSize", &EditField::TextSize)
        .boolean("Bold", &EditField::Bold)
        .boolean("Italic", &EditField::Italic)
        .boolean("Underline", &EditField::Underline)
        .color("TextColor", &EditField::TextColor)
        .color("BackColor", &EditField::BackColor)
        .boolean("ReadOnly", &EditField::ReadOnly)
        .boolean("Password", &EditField::Password)
        .integer("LimitText", &EditField::LimitText)
        .boolean("Border", &EditField::Border)
        .stored("AcceptTabs", PropertyType::Boolean)
        .stored("DataField", PropertyType::String)
        .stored("DataSource", PropertyType::String)
        .stored("Format", PropertyType::String)
        .stored("Mask", PropertyType::String)
        .stored("Multiline", PropertyType::Boolean)
        .stored("ScrollbarHorizontal", PropertyType::Boolean)
        .stored("ScrollbarVertical", PropertyType::Boolean)
        .stored("Styled", PropertyType::Boolean)
        .stored("UseFocusRing", PropertyType::Boolean);
})

EditField::EditField() = default;
EditField::~EditField() = default;

QWidget* EditField::createWidget(QWidget* parent) {
    auto* edit = new QLineEdit(detail::qtText(m_text), parent);
    std::weak_ptr<Object> weak = weak_from_this();
    // The user's typing is the field's text, also once the window has gone.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [weak](const QString& text) {
        if (auto self = weak.lock()) static_cast<EditField&>(*self).m_text = detail::stdText(text);
    });
    return edit;
}

std::string EditField::Text() const {
    _UITrap();
    return m_text;
}

void EditField::Text(const std::string& text) {
    _UITrap();
    m_text = text;
    if (auto* edit = qobject_cast<QLineEdit*>(widget())) edit->setText(detail::qtText(text));
}

void EditField::Alignment(std::int64_t alignment) {
    _UITrap();
    m_alignment = alignment;
    updateLook();
}

void EditField::TextColor(Color color) {
    _UITrap();
    m_textColor = color;
    updateLook();
}

void EditField::BackColor(Color color) {
    _UITrap();
    m_backColor = color;
    updateLook();
}

void EditField::ReadOnly(bool on) {
    _UITrap();
    m_readOnly = on;
    updateLook();
}

void EditField::Password(bool on) {
    _UITrap();
    m_password = on;
    updateLook();
}

void EditField::LimitText(std::int64_t count) {
    _UITrap();
    m_limit = count;
    updateLook();
}

void EditField::Border(bool on) {
    _UITrap();
    m_border = on;
    updateLook();
}

void EditField::updateLook() {
    auto* edit = qobject_cast<QLineEdit*>(widget());
    if (!edit) return;
    edit->setAlignment(detail::horizontalAlignment(m_alignment) | Qt::AlignVCenter);
    edit->setReadOnly(m_readOnly);
    edit->setEchoMode(m_password ? QLineEdit::Password : QLineEdit::Normal);
    edit->setMaxLength(m_limit > 0 ? detail::pixels(m_limit, 1, 32767) : 32767);
    edit->setFrame(m_border);
    // Active and inactive only: a disabled field keeps the platform's greyed look.
    QPalette palette = edit->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        if (m_textColor) palette.setColor(group, QPalette::Text, detail::qtColor(*m_textColor));
        if (m_backColor) palette.setColor(group, QPalette::Base, detail::qtColor(*m_backColor));
    }
    edit->setPalette(palette);
}

} // namespace fw
