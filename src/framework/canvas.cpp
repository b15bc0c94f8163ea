/*
 * Gives a Canvas a backdrop picture, shown in a picture view anchored top-left. createWidget fills
 * a new view with the stored picture, and the setter stores the picture and also passes it to the
 * view once one exists.
 */
#include "framework/canvas.h"

#include "detail/passkey.h"
#include "detail/picture_view.h"
#include "framework/ui_thread.h"

namespace fw {

FW_DEFINE_CLASS(Canvas, "Canvas", [](auto& p) {
    p.stored("DoubleBuffer").stored("AllowFocusRing").stored("AllowFocus").stored("AllowTabs");
})

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

QWidget* Canvas::createWidget(QWidget* parent) {
    // The view is made here, so the setter below may cast the widget back to this type.
    auto* view = new detail::PictureView(detail::PictureView::Placement::TopLeft, parent);
    view->setPicture(m_backdrop);
    return view;
}

Ref<Picture> Canvas::Backdrop() const {
    _UITrap();
    return m_backdrop;
}

void Canvas::Backdrop(const Ref<Picture>& picture) {
    _UITrap();
    m_backdrop = picture;
    // The widget, once there is one, is the picture view createWidget made.
    if (auto* view = static_cast<detail::PictureView*>(widget(detail::passkey))) view->setPicture(picture);
}

} // namespace fw
