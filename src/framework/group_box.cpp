/*
 * Wraps a QGroupBox whose title is the Caption and whose own widget is the area that holds child
 * controls. When the box's geometry changes, it re-applies the geometry of every other control in
 * its window whose InitialParent names it.
 */
#include "framework/group_box.h"

#include "detail/passkey.h"
#include "detail/qt_convert.h"
#include "framework/ui_thread.h"
#include "framework/window.h"

#include <QGroupBox>

#include <set>

namespace fw {

FW_DEFINE_CLASS(GroupBox, "GroupBox", [](auto& p) {
    p.property("Caption", &GroupBox::Caption, &GroupBox::Caption).group(RectControl::fontProperties());
})

GroupBox::GroupBox() = default;
GroupBox::~GroupBox() = default;

QWidget* GroupBox::childArea() const {
    return widget(detail::passkey);
}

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
    // Before createWidget has run there is no widget, and the cast gives null; the stored caption
    // is what createWidget uses, so the title still appears once the widget is made.
    if (auto* box = qobject_cast<QGroupBox*>(widget(detail::passkey))) box->setTitle(detail::qtText(caption));
}

// The box is found by its Name and by the names it was registered under; the controls that name it
// as their parent follow it.
void GroupBox::geometryChanged() {
    auto window = Window();
    if (!window) return;
    const auto controls = window->registeredControls(detail::passkey);
    std::set<std::string, std::less<>> names;
    if (!Name().empty()) names.insert(Name());
    for (const auto& [name, control] : controls)
        if (control.ptr() == this) names.insert(name);
    // Names are gathered first so that a control can refer to the box by any name it bears.
    for (const auto& [name, control] : controls) {
        const std::string parent = control->InitialParent();
        if (control.ptr() != this && !parent.empty() && names.count(parent))
            control->applyGeometry(detail::passkey);
    }
}

} // namespace fw
