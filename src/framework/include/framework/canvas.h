#pragma once

#include "framework/picture.h"
#include "framework/rect_control.h"

namespace fw {

// Shows its Backdrop picture at its top-left corner at 1:1 and keeps it while it shows it.
class Canvas : public RectControl {
    FW_OBJECT(Canvas, RectControl)
public:
    Canvas();
    ~Canvas() override;

    Ref<Picture> Backdrop() const;
    void Backdrop(const Ref<Picture>& picture); // nil: nothing is shown

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    Ref<Picture> m_backdrop;
};

} // namespace fw
