#include "framework/graphics.h"

#include "detail/passkey.h"
#include "detail/picture_painter.h"
#include "detail/qt_convert.h"
#include "detail/text_layers.h"
#include "framework/clip.h"
#include "framework/conversions.h"
#include "framework/drawing_observer.h"
#include "framework/fault_injection.h"
#include "framework/picture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace fw {

FW_DEFINE_CLASS(Graphics, "Graphics", FW_NO_PROPERTIES)

namespace {

using clip::Box;
using clip::Point;

// Qt rasterises in fixed point, so everything is clipped to a box around the picture before it is
// handed over. The box is wider than the picture by `margin` so that the clipped ends and the
// pen's own width stay out of sight.
Box boxAround(const Picture& picture, std::int64_t margin) {
    return {-margin, -margin, picture.Width() + margin, picture.Height() + margin};
}

// Elements 1..2n of the integer-array form as points; a last odd element is ignored.
std::vector<Point> vertices(const Array<std::int64_t>& points) {
    std::vector<Point> result;
    result.reserve(std::size_t(std::max<std::int64_t>(points.upperBound() / 2, 0)));
    for (std::int64_t i = 1; i + 1 <= points.upperBound(); i += 2)
        result.push_back({points(i), points(i + 1)});
    return result;
}

int pixelSize(float textSize) {
    if (!(textSize > 0)) return 12;
    return static_cast<int>(std::lround(std::clamp(textSize, 1.0f, 2048.0f)));
}

// A pen of w x h pixels is drawn as a square pen of max(w, h): Qt's pens are round or square.
// Below 1 (or not a number) it is 1 pixel; beyond any picture's size it covers the picture anyway.
std::int64_t penSize(const Picture::State& state) {
    double size = std::max(state.penWidth, state.penHeight);
    return std::isnan(size) ? 1 : std::llround(std::clamp(size, 1.0, 131072.0));
}

// Qt strokes an axis-parallel line with a square pen of 1 or of an even number of pixels as exactly
// this rectangle. Filling it gives the same pixels without Qt's span rasteriser, which hands a long
// line's spans to worker threads and waits for them: tens of microseconds for a line across a picture.
std::optional<QRect> strokedRectangle(QPoint from, QPoint to, int pen) {
    if ((from.x() != to.x() && from.y() != to.y()) || (pen != 1 && pen % 2 != 0)) return std::nullopt;
    const int before = pen / 2, after = pen == 1 ? 0 : pen / 2 - 1;
    return QRect(QPoint(std::min(from.x(), to.x()) - before, std::min(from.y(), to.y()) - before),
                 QPoint(std::max(from.x(), to.x()) + after, std::max(from.y(), to.y()) + after));
}

// Draws each segment clipped, with the current pen and colour.
void drawSegments(Picture& picture, std::span<const clip::Segment> segments) {
    const std::int64_t pen = penSize(picture.state(detail::passkey));
    const Box box = boxAround(picture, pen + 2);
    const QColor colour = detail::qtColor(picture.state(detail::passkey).foreColor);
    for (auto [a, b] : segments) {
        auto clipped = clip::segment(a, b, box);
        if (!clipped) continue;
        QPoint from(int(clipped->first.x), int(clipped->first.y));
        QPoint to(int(clipped->second.x), int(clipped->second.y));
        if (from == to)
            picture.painter(detail::passkey).stroking(colour, int(pen)).drawPoint(from);
        else if (auto rectangle = strokedRectangle(from, to, int(pen)))
            picture.painter(detail::passkey).plain().fillRect(*rectangle, colour);
        else
            picture.painter(detail::passkey).stroking(colour, int(pen)).drawLine(from, to);
    }
}

// Builds a call's text only when someone watches.
template <class MakeText> void report(const Picture& picture, MakeText text) {
    if (DrawingObserver::anyAttached()) DrawingObserver::reportCall(picture, text());
}

std::string listText(const Array<std::int64_t>& points) {
    std::string text = "[";
    for (std::int64_t i = 1; i <= points.upperBound(); ++i) {
        if (i > 1) text += ", ";
        text += std::to_string(points(i));
    }
    return text + "]";
}

std::string quoted(std::string_view text) {
    std::string result = "\"";
    for (char c : text) {
        if (c == '"') result += '"';
        result += c;
    }
    return result + "\"";
}

} // namespace

Graphics::Graphics(Ref<Picture> picture)
    : m_picture(std::move(picture)) {}

Picture& Graphics::target() const {
    Picture& picture = *m_picture;
    if (!picture.isConstructed(detail::passkey))
        throw NilObjectException("drawing on a picture whose Constructor has not run");
    return picture;
}

void Graphics::ClearRect(double x, double y, double width, double height) {
    Picture& picture = target();
    report(picture, [&] {
        return "ClearRect(" + Str(x) + ", " + Str(y) + ", " + Str(width) + ", " + Str(height) + ")";
    });
    // A new picture is white already.
    if (picture.isBlank(detail::passkey)) return;
    double left = std::max(x, 0.0), top = std::max(y, 0.0);
    double right = std::min(x + width, double(picture.Width())),
           bottom = std::min(y + height, double(picture.Height()));
    // The negated test also refuses NaN.
    if (!(left < right && top < bottom)) return;
    picture.painter(detail::passkey).clear(QRectF(left, top, right - left, bottom - top));
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
    Picture& picture = target();
    report(picture,
           [&] { return "DrawLine(" + Str(x1) + ", " + Str(y1) + ", " + Str(x2) + ", " + Str(y2) + ")"; });
    // A NaN coordinate has no place on the picture: the line is left out.
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
    if (auto ends = clip::toPixels({x1, y1, x2, y2})) drawSegments(picture, {&*ends, 1});
}

void Graphics::DrawPolygon(const Array<std::int64_t>& points) {
    FaultInjection::point(FaultStep::GraphicsDrawPolygon);
    Picture& picture = target();
    report(picture, [&] { return "DrawPolygon(" + listText(points) + ")"; });
    std::vector<Point> corners = vertices(points);
    std::vector<clip::Segment> edges;
    edges.reserve(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        edges.emplace_back(corners[i], corners[(i + 1) % corners.size()]);
    drawSegments(picture, edges);
}

void Graphics::FillPolygon(const Array<std::int64_t>& points) {
    Picture& picture = target();
    report(picture, [&] { return "FillPolygon(" + listText(points) + ")"; });
    std::vector<Point> corners = clip::polygon(vertices(points), boxAround(picture, 2));
    if (corners.size() < 3) return;
    QPolygon polygon;
    polygon.reserve(qsizetype(corners.size()));
    for (Point p : corners)
        polygon << QPoint(int(p.x), int(p.y));
    picture.painter(detail::passkey)
        .filling(detail::qtColor(picture.state(detail::passkey).foreColor))
        .drawPolygon(polygon);
}

// The wrap width and the condense flag are taken but not applied: text is drawn on one line.
void Graphics::DrawString(std::string_view text, double x, double y, double wrapWidth, bool condense) {
    Picture& picture = target();
    if (!QGuiApplication::instance())
        throw UnsupportedOperationException("drawing text needs the application's user interface");
    report(picture, [&] {
        return "DrawString(" + quoted(text) + ", " + Str(x) + ", " + Str(y) + ", " + Str(wrapWidth) + ", " +
               (condense ? "True" : "False") + ")";
    });
    // Qt places text in fixed point, which overflows far out; a text placed that far away could not
    // reach the picture anyway.
    constexpr double reach = 1e6;
    if (!(std::abs(x) <= reach && std::abs(y) <= reach)) return;

    const int size = pixelSize(picture.state(detail::passkey).textSize);
    // Qt measures text in fixed point, which overflows past 2^25 pixels. 2^23 / size characters stay
    // below that even at two ems each, and still make a text wider than any picture.
    const QString string =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).left((1 << 23) / size);
    const auto layer =
        detail::TextLayers::layer(string, size, detail::qtColor(picture.state(detail::passkey).foreColor),
                                  {x, y}, QSize(int(picture.Width()), int(picture.Height())));
    if (!layer.image.isNull()) picture.painter(detail::passkey).plain().drawImage(layer.topLeft, layer.image);
}

Color Graphics::ForeColor() const {
    return target().state(detail::passkey).foreColor;
}

void Graphics::ForeColor(Color color) {
    Picture& picture = target();
    report(picture, [&] {
        return "ForeColor(RGB(" + std::to_string(color.red()) + ", " + std::to_string(color.green()) + ", " +
               std::to_string(color.blue()) + ", " + std::to_string(color.alpha()) + "))";
    });
    picture.state(detail::passkey).foreColor = color;
}

double Graphics::PenWidth() const {
    return target().state(detail::passkey).penWidth;
}

void Graphics::PenWidth(double width) {
    Picture& picture = target();
    report(picture, [&] { return "PenWidth(" + Str(width) + ")"; });
    picture.state(detail::passkey).penWidth = width;
}

double Graphics::PenHeight() const {
    return target().state(detail::passkey).penHeight;
}

void Graphics::PenHeight(double height) {
    Picture& picture = target();
    report(picture, [&] { return "PenHeight(" + Str(height) + ")"; });
    picture.state(detail::passkey).penHeight = height;
}

float Graphics::TextSize() const {
    return target().state(detail::passkey).textSize;
}

void Graphics::TextSize(float size) {
    Picture& picture = target();
    report(picture, [&] { return "TextSize(" + Str(size) + ")"; });
    picture.state(detail::passkey).textSize = size;
}

} // namespace fw
