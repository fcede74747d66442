#include "apps/common/Headless.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdlib>

namespace tool {
namespace {

QtMessageHandler standardMessageHandler = nullptr;

void withoutSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != QLatin1String("This plugin does not support propagateSizeHints()"))
        standardMessageHandler(type, context, message);
}

bool environmentSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

void useOffscreenPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!standardMessageHandler)
        standardMessageHandler = qInstallMessageHandler(withoutSizeHintNotes);
}

bool displayMissing()
{
    return !environmentSet("DISPLAY") && !environmentSet("WAYLAND_DISPLAY") && !environmentSet("QT_QPA_PLATFORM");
}

} // namespace tool
