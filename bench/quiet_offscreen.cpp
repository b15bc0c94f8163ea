/*
 * Filters Qt messages, dropping those that begin with one fixed notice and passing all others to
 * the handler installed before.
 */
#include "quiet_offscreen.h"

#include <QString>
#include <QtGlobal>

namespace bench {

namespace {

QtMessageHandler standardHandler = nullptr;

void dropPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    standardHandler(type, context, message);
}

} // namespace

void quietOffscreenNotices() {
    if (!standardHandler) standardHandler = qInstallMessageHandler(dropPlatformNotices);
}

} // namespace bench
