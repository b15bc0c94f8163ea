#include "framework/canvas.h"

#include "framework/ui_thread.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace fw {

namespace {
// Draws the backdrop at its top-left corner at 1:1; it shares the picture, so it never dangles.
class BackdropView : public QWidget {
  public:
    using QWidget::QWidget;
    Ref<Picture> picture;

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!picture || !picture->isConstructed()) return;
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), picture->image());
    }
};
} // namespace

FW_DEFINE_CLASS(Canvas, "Canvas", [](auto& p) {
    p.stored("DoubleBuffer", PropertyType::Boolean)
        .stored("AllowFocusRing", PropertyType::Boolean)
        .stored("AllowFocus", PropertyType::Boolean)
        .stored("AllowTabs", PropertyType::Boolean);
})

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

QWidget* Canvas::createWidget(QWidget* parent) {
    auto* view = new BackdropView(parent);
    view->picture = m_backdrop;
    return view;
}

Ref<Picture> Canvas::Backdrop() const {
    _UITrap();
    return m_backdrop;
}

void Canvas::Backdrop(const Ref<Picture>& picture) {
    _UITrap();
    m_backdrop = picture;
    if (auto* view = dynamic_cast<BackdropView*>(widget())) {
        view->picture = picture;
        view->update();
    }
}

} // namespace fw
