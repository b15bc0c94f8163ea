#include "framework/group_box.h"

#include "framework/detail/qt_convert.h"
#include "framework/ui_thread.h"

#include <QGroupBox>

namespace fw {

FW_DEFINE_CLASS(GroupBox, "GroupBox", [](auto& p) {
    p.property("Caption", &GroupBox::Caption, &GroupBox::Caption).group(RectControl::fontProperties());
})

GroupBox::GroupBox() = default;
GroupBox::~GroupBox() = default;

QWidget* GroupBox::createWidget(QWidget* parent) {
    return new QGroupBox(detail::qtText(m_caption), parent);
}

std::string GroupBox::Caption() const {
    _UITrap();
    return m_caption;
}

void GroupBox::Caption(const std::string& caption) {
    _UITrap();
    m_caption = caption;
    if (auto* box = qobject_cast<QGroupBox*>(widget())) box->setTitle(detail::qtText(caption));
}

} // namespace fw
