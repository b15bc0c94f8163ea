#pragma once

#include "framework/picture.h"
#include "framework/rect_control.h"

namespace fw {

// Shows one picture, centred in its box and scaled down to fit when it is larger. Supplied as a
// plug-in: Image() and Image(picture) call the entry points "ImageWell.Image.Get" and
// "ImageWell.Image.Set" that start-up binds, which lead to imageValue() and setImageValue(). Used
// before the plug-ins are bound, the property raises PluginBindingException.
class ImageWell : public RectControl {
    FW_OBJECT(ImageWell, RectControl)
public:
    ImageWell();
    ~ImageWell() override;

    Ref<Picture> Image() const;
    void Image(const Ref<Picture>& picture); // nil: the well is empty

    // Framework side: what the plug-in's entry points do.
    Ref<Picture> imageValue(Passkey) const { return m_image; }
    void setImageValue(Passkey, const Ref<Picture>& picture);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    Ref<ImageWell> selfRef() const;

    Ref<Picture> m_image;
};

} // namespace fw
