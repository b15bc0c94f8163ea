/*
 * Wraps a QImage that stays null until Constructor or _OpenFromApp fills it. Drawing goes through
 * a PicturePainter that is created lazily; finishDrawing ends it before the image is read or
 * replaced, so readers always see finished pixels. m_blank is true after Constructor and false
 * once the image or painter is handed out for writing. Image files are found in a resources
 * folder, which comes from an override or is derived from the executable's path.
 */
#include "framework/picture.h"

#include "detail/picture_painter.h"
#include "framework/drawing_observer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

namespace fw {

FW_DEFINE_CLASS(Picture, "Picture", FW_NO_PROPERTIES)

namespace {

// The same bound applies to made and loaded pictures, for width and height alike.
constexpr std::int64_t maxSide = 32767;

std::string& resourcesOverride() {
    static std::string folder;
    return folder;
}

std::string& installedName() {
    static std::string name;
    return name;
}

// A file name with no folder part, which cannot leave the resources folder ("logo..jpg" is fine).
bool isBareFileName(std::string_view name) {
    // The length of 3 keeps the NUL in the set, so a name with an embedded NUL is rejected along
    // with "/" and "\\".
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

} // namespace

Picture::Picture()
    : m_image(std::make_unique<QImage>()) {}

Picture::~Picture() = default;

void Picture::Constructor(std::int64_t width, std::int64_t height, std::int64_t depth) {
    if (width < 1 || width > maxSide || height < 1 || height > maxSide)
        throw UnsupportedOperationException("picture size " + std::to_string(width) + " x " +
                                            std::to_string(height) + " outside 1 to 32767");
    // A depth of 0 is taken as 32; any depth other than 0, 16 or 32 throws.
    QImage::Format format;
    if (depth == 16)
        format = QImage::Format_RGB16;
    else if (depth == 32 || depth == 0)
        format = QImage::Format_RGB32;
    else
        throw UnsupportedOperationException("picture depth " + std::to_string(depth) + " is not 16 or 32");

    QImage image(static_cast<int>(width), static_cast<int>(height), format);
    if (image.isNull())
        throw UnsupportedOperationException("no memory for a picture of " + std::to_string(width) + " x " +
                                            std::to_string(height));
    image.fill(Qt::white);
    // Any open painter is ended before the image it paints on is replaced.
    finishDrawing();
    *m_image = std::move(image);
    m_blank = true;
    if (DrawingObserver::anyAttached()) DrawingObserver::reportPictureMade(*this, width, height, depth);
}

Ref<Graphics> Picture::Graphics() {
    // A picture whose Constructor never ran has a null image, which is what isConstructed tests.
    if (!isConstructed()) throw NilObjectException("the picture has no image: its Constructor has not run");
    return make<fw::Graphics>(self<Picture>());
}

std::int64_t Picture::Width() const {
    return m_image->width();
}
std::int64_t Picture::Height() const {
    return m_image->height();
}

Ref<Picture> Picture::_OpenFromApp(std::string_view fileName) {
    if (!isBareFileName(fileName)) return nullptr;
    QString path = QString::fromStdString(resourcesFolder()) + '/' +
                   QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size()));
    QImage image;
    // A load failure or a side over 32767 gives nullptr rather than an exception.
    if (!image.load(path) || image.width() > maxSide || image.height() > maxSide) return nullptr;

    auto picture = make<Picture>();
    *picture->m_image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                      : QImage::Format_RGB32);
    if (picture->m_image->isNull()) return nullptr;
    return picture;
}

void Picture::setResourcesFolder(std::string folder) {
    resourcesOverride() = std::move(folder);
}

void Picture::setInstalledName(std::string name) {
    installedName() = std::move(name);
}

std::string Picture::resourcesFolder() {
    // The order is the override first, then a relative "resources" folder when there is no
    // application object, and last a folder derived from the executable.
    if (!resourcesOverride().empty()) return resourcesOverride();
    if (!QCoreApplication::instance()) return "resources";
    return resourcesFolderFor(QCoreApplication::applicationFilePath().toStdString());
}

std::string Picture::resourcesFolderFor(std::string_view executable) {
    // A link of another name, or any argv[0], leads to the same real file.
    const QFileInfo given(QString::fromUtf8(executable.data(), static_cast<qsizetype>(executable.size())));
    // canonicalFilePath is empty when the file does not exist, so the absolute path is used
    // instead.
    const QFileInfo real(given.canonicalFilePath().isEmpty() ? given.absoluteFilePath()
                                                             : given.canonicalFilePath());
    const QString folder = real.absolutePath();
#ifdef Q_OS_MACOS
    return QDir::cleanPath(folder + "/../Resources").toStdString();
#else
    // Beside the executable in a build folder; in an installed tree, in the program's share folder.
    const QString beside = folder + "/resources";
    // Example: for /opt/x/bin/tool this is /opt/x/bin/resources if that folder exists, and
    // otherwise /opt/x/share/tool/resources, or share/<installed name> when one is set.
    if (QFileInfo(beside).isDir()) return beside.toStdString();
    const QString name = installedName().empty() ? real.fileName() : QString::fromStdString(installedName());
    return QDir::cleanPath(folder + "/../share/" + name + "/resources").toStdString();
#endif
}

bool Picture::isConstructed() const {
    return !m_image->isNull();
}
const QImage& Picture::image(Passkey) const {
    finishDrawing();
    return *m_image;
}

QImage& Picture::image(Passkey) {
    finishDrawing();
    // Callers of the mutable image may write to it, so the picture no longer counts as blank.
    m_blank = false;
    return *m_image;
}

detail::PicturePainter& Picture::painter(Passkey) {
    // The painter is kept and reused until finishDrawing resets it.
    if (!m_painter) m_painter = std::make_unique<detail::PicturePainter>(*m_image);
    m_blank = false;
    return *m_painter;
}

void Picture::finishDrawing() const {
    m_painter.reset();
}

} // namespace fw
