#include "framework/image_well.h"

#include "framework/ui_thread.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace fw {

namespace {
// Draws the picture centred, scaled down (never up) to fit the box.
class ImageView : public QWidget {
  public:
    using QWidget::QWidget;
    Ref<Picture> picture;

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!picture || !picture->isConstructed()) return;
        const QImage& image = picture->image();
        QSizeF size = image.deviceIndependentSize();
        if (size.isEmpty()) return;
        if (size.width() > width() || size.height() > height())
            size = size.scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
        QRectF target(QPointF(0, 0), size);
        target.moveCenter(QRectF(rect()).center());
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
    }
};
} // namespace

FW_DEFINE_CLASS(ImageWell, "ImageWell", FW_NO_PROPERTIES)

ImageWell::ImageWell() = default;
ImageWell::~ImageWell() = default;

QWidget* ImageWell::createWidget(QWidget* parent) {
    auto* view = new ImageView(parent);
    view->picture = m_image;
    return view;
}

Ref<Picture> ImageWell::Image() const {
    _UITrap();
    return imageValue();
}

void ImageWell::Image(const Ref<Picture>& picture) {
    setImageValue(picture);
}

void ImageWell::setImageValue(const Ref<Picture>& picture) {
    _UITrap();
    m_image = picture;
    if (auto* view = dynamic_cast<ImageView*>(widget())) {
        view->picture = picture;
        view->update();
    }
}

} // namespace fw
