/*
 * Maps a JSON answer onto a struct without reporting errors: a missing key just gives an empty,
 * zero or false field.
 */
#include "app/shell/services/UpdateInfo.h"

#include <QVariant>

UpdateInfo UpdateInfo::FromJson(const QJsonObject& response)
{
    // Going through QVariant, installerSize may come as a number or as text: 1024 and "1024" both
    // give 1024.
    return {
        .latestVersion = response["latestVersion"].toString(),
        .releaseDate = response["releaseDate"].toString(),
        .installerUrl = response["installerUrl"].toString(),
        .installerSize = response["installerSize"].toVariant().toLongLong(),
        .sha256 = response["sha256"].toString(),
        .changelog = response["changelog"].toObject(),
        .critical = response["critical"].toBool(),
        .updateAvailable = response["updateAvailable"].toBool(),
    };
}
