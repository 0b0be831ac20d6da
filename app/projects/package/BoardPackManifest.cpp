/*
 * Converts a package's manifest to and from JSON and judges its format version. ToJson() writes
 * the format id but FromJson() does not read it back, so a reader has to compare "format" itself.
 */
#include "app/projects/package/BoardPackManifest.h"

#include <QJsonObject>

QString BoardPackManifest::FormatId()
{
    return QStringLiteral("tessary-board-package");
}

QString BoardPackManifest::FileExtension()
{
    return QStringLiteral("tspack");
}

BoardPackManifest BoardPackManifest::FromJson(const QJsonObject& object)
{
    // A missing or non-numeric version becomes 0 here, not the member's default, and Validate()
    // then refuses it.
    return {
        .board_name = object["board_name"].toString(),
        .app_version = object["app_version"].toString(),
        .created_at = object["created_at"].toString(),
        .format_version = object["format_version"].toInt(),
    };
}

QJsonObject BoardPackManifest::ToJson() const
{
    return {
        {"format", FormatId()},       {"format_version", format_version}, {"board_name", board_name},
        {"app_version", app_version}, {"created_at", created_at},
    };
}

QString BoardPackManifest::Validate() const
{
    if (format_version <= 0)
        return tr("missing container manifest");
    if (format_version > kNewestFormatVersion)
        return tr("the board package was created by a newer Tessary version");
    return {};
}
