#pragma once

#include "detail/internal.h"

#include "framework/picture.h"

#include <QWidget>

namespace fw::detail {

// Shows a picture it shares, so it never dangles: at its top-left corner at 1:1 (a canvas's
// backdrop), or centred and scaled down (never up) to fit (an image well).
class PictureView : public QWidget {
public:
    enum class Placement { TopLeft, CentredToFit };

    PictureView(Placement placement, QWidget* parent)
        : QWidget(parent)
        , m_placement(placement) {}

    void setPicture(const Ref<Picture>& picture);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Placement m_placement;
    Ref<Picture> m_picture;
};

} // namespace fw::detail
