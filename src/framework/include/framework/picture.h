#pragma once

#include "framework/color.h"
#include "framework/graphics.h"
#include "framework/object.h"
#include "framework/passkey.h"

#include <memory>
#include <string>
#include <string_view>

class QImage;

namespace fw {

namespace detail {
class PicturePainter;
}

// An off-screen picture. Allocated empty; Constructor gives it its size and depth.
class Picture : public Object {
    FW_OBJECT(Picture, Object)
public:
    Picture();
    ~Picture() override;

    // Width and height 1 to 32767, else UnsupportedOperationException. Depth 16 is a 16-bit RGB image,
    // 32 (or 0) a 32-bit one. A new picture is white.
    void Constructor(std::int64_t width, std::int64_t height, std::int64_t depth);

    // A new drawing context on this picture; its settings persist with the picture.
    Ref<fw::Graphics> Graphics();

    std::int64_t Width() const;
    std::int64_t Height() const;

    // Opens a picture from the application's resources folder (the "resources" folder beside the
    // executable) as a 32-bit picture. A missing or undecodable file, or a name that would reach
    // outside the folder (a path separator or ".."), gives nil, never an exception.
    static Ref<Picture> _OpenFromApp(std::string_view fileName);
    // Where _OpenFromApp looks; tests may point it elsewhere.
    static void setResourcesFolder(std::string folder);
    static std::string resourcesFolder();
    // The program's own name, fixed when it is built, for its installed folder
    // <prefix>/share/<name>/resources; unset, the executable's real file name stands in.
    static void setInstalledName(std::string name);
    // Where the pictures of the executable at `executable` lie: "resources" beside its real file
    // (links resolved), else ../share/<name>/resources from there, whatever name it was started under.
    static std::string resourcesFolderFor(std::string_view executable);

    // Framework side.
    bool isConstructed(Passkey) const { return isConstructed(); }
    // The pixels, to read or to change directly; drawing in progress is finished first.
    const QImage& image(Passkey) const;
    QImage& image(Passkey);
    // The painter of a run of drawing calls, begun on first use and kept until the pixels are read or
    // the picture is shown.
    detail::PicturePainter& painter(Passkey);
    void finishDrawing(Passkey) const { finishDrawing(); }
    // Still all white, as Constructor made it.
    bool isBlank(Passkey) const { return m_blank; }

    // The drawing settings that outlive each Graphics fetch.
    struct State {
        double penWidth = 1;
        double penHeight = 1;
        Color foreColor;    // black
        float textSize = 0; // 0: the default size
    };
    State& state(Passkey) { return m_state; }

private:
    bool isConstructed() const;
    void finishDrawing() const;

    std::unique_ptr<QImage> m_image;
    // Declared after the image, so that it ends before the image goes.
    mutable std::unique_ptr<detail::PicturePainter> m_painter;
    bool m_blank = false;
    State m_state;
};

} // namespace fw
