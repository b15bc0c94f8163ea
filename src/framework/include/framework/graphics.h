#pragma once

#include "framework/array.h"
#include "framework/object.h"

#include <string>
#include <string_view>

namespace fw {

class Picture;

// The drawing context of a picture. Its settings (pen size, colour, text size) belong to the
// picture, so they persist from one fetch of Picture::Graphics() to the next. Drawing is not
// antialiased; coordinates of any size are clipped to the picture, and a line or polygon edge with a
// NaN coordinate is skipped. DrawString puts its baseline at y.
class Graphics : public Object {
    FW_OBJECT(Graphics, Object)
public:
    Graphics() = default;
    explicit Graphics(Ref<Picture> picture);

    void ClearRect(double x, double y, double width, double height);
    void DrawLine(double x1, double y1, double x2, double y2);
    // Integer-array forms: element 0 is ignored, elements 1..2n hold x, y pairs.
    void DrawPolygon(const Array<std::int64_t>& points);
    void FillPolygon(const Array<std::int64_t>& points);
    void DrawString(std::string_view text, double x, double y, double wrapWidth = 0, bool condense = false);

    Color ForeColor() const;
    void ForeColor(Color color);
    double PenWidth() const;
    void PenWidth(double width);
    double PenHeight() const;
    void PenHeight(double height);
    float TextSize() const;
    void TextSize(float size);

private:
    // The picture drawn on; raises NilObjectException when there is none or it has no image yet.
    Picture& target() const;

    Ref<Picture> m_picture;
};

} // namespace fw
