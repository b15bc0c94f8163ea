#include "framework/image_well.h"

#include "detail/passkey.h"
#include "detail/picture_view.h"
#include "framework/plugin_binding.h"
#include "framework/ui_thread.h"

namespace fw {

FW_DEFINE_CLASS(ImageWell, "ImageWell", FW_NO_PROPERTIES)

ImageWell::ImageWell() = default;
ImageWell::~ImageWell() = default;

QWidget* ImageWell::createWidget(QWidget* parent) {
    auto* view = new detail::PictureView(detail::PictureView::Placement::CentredToFit, parent);
    view->setPicture(m_image);
    return view;
}

Ref<Picture> ImageWell::Image() const {
    _UITrap();
    return RuntimeBoundPluginEntry<ImageWellImageGet>(kImageWellImageGet)(selfRef());
}

void ImageWell::Image(const Ref<Picture>& picture) {
    _UITrap();
    RuntimeBoundPluginEntry<ImageWellImageSet>(kImageWellImageSet)(selfRef(), picture);
}

// The plug-in's entry points take the well as an object reference, as the program holds it.
Ref<ImageWell> ImageWell::selfRef() const {
    return Ref<ImageWell>(
        std::static_pointer_cast<ImageWell>(std::const_pointer_cast<Object>(shared_from_this())));
}

void ImageWell::setImageValue(Passkey, const Ref<Picture>& picture) {
    _UITrap();
    m_image = picture;
    // The widget, once there is one, is the picture view createWidget made.
    if (auto* view = static_cast<detail::PictureView*>(widget(detail::passkey))) view->setPicture(picture);
}

} // namespace fw
