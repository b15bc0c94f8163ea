#include "framework/detail/style_pixmap_release.h"

#include <QPixmapCache>
#include <QVariant>
#include <QWidget>

namespace fw::detail {

namespace {
constexpr char kReleasing[] = "fw_releasesStylePixmaps";
} // namespace

void releaseStylePixmapsWith(QWidget* owner) {
    if (owner->property(kReleasing).toBool()) return;
    owner->setProperty(kReleasing, true);
    // The cache cannot drop entries by palette; the ones still in use are drawn again on their next paint.
    QObject::connect(owner, &QObject::destroyed, [] { QPixmapCache::clear(); });
}

} // namespace fw::detail
