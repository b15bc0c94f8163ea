/*
 * Maps EditField's properties onto a QLineEdit. Each setter calls _UITrap, stores the value in a
 * member and, only once a line edit exists, passes it on to that widget, so values set before the
 * widget is built are kept. createWidget gives a new line edit its length limit and text, and
 * updateLook then pushes the rest of the look in one go. The text also flows back: a textChanged
 * connection copies what the user types into m_text, which is what Text() returns.
 */
#include "framework/edit_field.h"

#include "detail/passkey.h"
#include "detail/qt_convert.h"
#include "detail/widget_colours.h"
#include "framework/ui_thread.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace fw {

namespace {
// Qt's line edit keeps 32767 characters unless told otherwise, and cuts what is pasted beyond.
int maxLength(std::int64_t limitText) {
    constexpr std::int64_t unlimited = std::numeric_limits<int>::max();
    // LimitText 0 or below means no limit and gives int's largest value; 100 gives 100, and
    // 5000000000 is cut to int's largest value.
    return int(limitText > 0 ? std::min(limitText, unlimited) : unlimited);
}

// The field's line edit, once it has one.
QLineEdit* lineEdit(const EditField& field) {
    // Null while the field has no widget, and also if the widget is not a QLineEdit.
    return qobject_cast<QLineEdit*>(field.widget(detail::passkey));
}

Qt::Alignment fieldAlignment(std::int64_t alignment) {
    // The table gives the horizontal part only; the text is always centred vertically, so
    // alignment 2 gives AlignHCenter | AlignVCenter.
    return detail::horizontalAlignment(alignment) | Qt::AlignVCenter;
}
} // namespace

FW_DEFINE_CLASS(EditField, "EditField", [](auto& p) {
    // Properties listed with getter and setter are read and written through the accessors below;
    // the names given to stored() come with none here.
    p.property("Text", &EditField::Text, &EditField::Text)
        .property("Alignment", &EditField::Alignment, &EditField::Alignment)
        .property("TextFont", &EditField::TextFont, &EditField::TextFont)
        .property("TextSize", &EditField::TextSize, &EditField::TextSize)
        .group(RectControl::fontStyleProperties())
        .property("TextColor", &EditField::TextColor, &EditField::TextColor)
        .property("BackColor", &EditField::BackColor, &EditField::BackColor)
        .property("ReadOnly", &EditField::ReadOnly, &EditField::ReadOnly)
        .property("Password", &EditField::Password, &EditField::Password)
        .property("LimitText", &EditField::LimitText, &EditField::LimitText)
        .property("Border", &EditField::Border, &EditField::Border)
        .stored("AcceptTabs")
        .stored("DataField")
        .stored("DataSource")
        .stored("Format")
        .stored("Mask")
        .stored("Multiline")
        .stored("ScrollbarHorizontal")
        .stored("ScrollbarVertical")
        .stored("Styled")
        .stored("UseFocusRing");
})

EditField::EditField() = default;
EditField::~EditField() = default;

QWidget* EditField::createWidget(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(maxLength(m_limit)); // before the text, which it would cut
    edit->setText(detail::qtText(m_text));
    // The user's typing is the field's text, also once the window has gone.
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [weak = weakSelf<EditField>()](const QString& text) {
                         if (auto self = weak.lock()) self->m_text = detail::stdText(text);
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
    // setText emits textChanged, whose handler writes the widget's text back into m_text; with
    // LimitText 5 a text of "abcdefg" ends as "abcde" in both.
    if (auto* edit = lineEdit(*this)) edit->setText(detail::qtText(text));
}

std::int64_t EditField::Alignment() const {
    _UITrap();
    return m_alignment;
}

void EditField::Alignment(std::int64_t alignment) {
    _UITrap();
    m_alignment = alignment;
    if (auto* edit = lineEdit(*this)) edit->setAlignment(fieldAlignment(alignment));
}

Color EditField::TextColor() const {
    _UITrap();
    // An unset text colour reads as Color{}, and an unset back colour reads as 0xFFFFFF; the
    // palette is left alone for either until it is set.
    return m_textColor.value_or(Color{});
}

void EditField::TextColor(Color color) {
    _UITrap();
    m_textColor = color;
    // Changes the palette only in the roles that have been set; the other roles keep the widget's
    // own colours.
    applyColours();
}

Color EditField::BackColor() const {
    _UITrap();
    return m_backColor.value_or(Color{0xFFFFFF});
}

void EditField::BackColor(Color color) {
    _UITrap();
    m_backColor = color;
    applyColours();
}

bool EditField::ReadOnly() const {
    _UITrap();
    return m_readOnly;
}

void EditField::ReadOnly(bool on) {
    _UITrap();
    m_readOnly = on;
    if (auto* edit = lineEdit(*this)) edit->setReadOnly(on);
}

bool EditField::Password() const {
    _UITrap();
    return m_password;
}

void EditField::Password(bool on) {
    _UITrap();
    m_password = on;
    // The mode switches at once, also for text that is already shown.
    if (auto* edit = lineEdit(*this)) edit->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

std::int64_t EditField::LimitText() const {
    _UITrap();
    return m_limit;
}

void EditField::LimitText(std::int64_t count) {
    _UITrap();
    m_limit = count;
    if (auto* edit = lineEdit(*this)) edit->setMaxLength(maxLength(count));
}

bool EditField::Border() const {
    _UITrap();
    return m_border;
}

void EditField::Border(bool on) {
    _UITrap();
    m_border = on;
    if (auto* edit = lineEdit(*this)) edit->setFrame(on);
}

// The whole look, once the widget exists; after that each setter changes its own part.
void EditField::updateLook() {
    auto* edit = lineEdit(*this);
    if (!edit) return;
    edit->setAlignment(fieldAlignment(m_alignment));
    edit->setReadOnly(m_readOnly);
    edit->setEchoMode(m_password ? QLineEdit::Password : QLineEdit::Normal);
    edit->setMaxLength(maxLength(m_limit));
    // Border false draws the line edit without its frame.
    edit->setFrame(m_border);
    applyColours();
}

void EditField::applyColours() {
    // Text colour goes to the Text role and back colour to the Base role, for the active and
    // inactive groups.
    if (auto* edit = lineEdit(*this))
        detail::applyColours(*edit, {{QPalette::Text, m_textColor}, {QPalette::Base, m_backColor}});
}

} // namespace fw
