#include "app/board/window/files/BoardFile.h"

#include "app/projects/JsonFile.h"
#include "app/projects/ProjectLayout.h"
#include "app/shell/TessaryAppConfig.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>

namespace boardfile {
namespace {

constexpr QLatin1String kLastSavedSceneFolderKey("LastSavedSceneFolder");

} // namespace

int CurrentVersion()
{
    return TessaryAppConfig().GetFileVersion();
}

QJsonObject WrapBoardSnapshot(const QJsonObject& board)
{
    return {{kVersionKey, CurrentVersion()}, {kBoardKey, board}};
}

QJsonObject WithThumbnailOf(QJsonObject document, const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return document;

    // Most boards have none, and searching costs far less than parsing.
    const QByteArray text = file.readAll();
    if (text.contains('"' + QByteArray(kThumbnailKey.data(), kThumbnailKey.size()) + '"'))
        document.insert(kThumbnailKey, QJsonDocument::fromJson(text)[kThumbnailKey]);
    return document;
}

bool Write(const QString& path, const QJsonObject& document, QString* error)
{
    QString reason;
    const bool written = WriteJsonObjectFile(path, WithThumbnailOf(document, path), &reason);
    if (!written)
        qWarning() << "Failed to save" << path << reason;
    if (!written && error)
        *error = reason;
    return written;
}

bool HasExtension(const QString& path)
{
    return QFileInfo(path).suffix() == projectlayout::BoardFileExtension();
}

QString AddFileExtensionIfNeeded(const QString& path)
{
    return HasExtension(path) ? path : path + '.' + projectlayout::BoardFileExtension();
}

QString DialogFilter()
{
    return QCoreApplication::translate("BoardWindow", "Tessary Files (*.%1)").arg(projectlayout::BoardFileExtension());
}

QString DialogFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QSettings().value(kLastSavedSceneFolderKey, documents).toString();
}

void SetDialogFolder(const QString& folder)
{
    QSettings().setValue(kLastSavedSceneFolderKey, folder);
}

} // namespace boardfile
