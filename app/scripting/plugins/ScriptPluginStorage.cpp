#include "app/scripting/plugins/ScriptPluginStorage.h"

#include "app/projects/JsonFile.h"
#include "framework/fileutils/AtomicFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace tessary::scripting {
namespace {

const QString kStorageFile = QStringLiteral("storage.json");

} // namespace

QJsonObject ReadPluginStorage(const QString& folder)
{
    return ReadJsonObjectFile(QDir(folder).filePath(kStorageFile)).value_or(QJsonObject());
}

bool WritePluginStorage(const QString& folder, const QJsonObject& object, QString* error)
{
    const QString path = QDir(folder).filePath(kStorageFile);
    // A store cut short by a crash or a hand edit reads as empty; what it held is kept beside the new one, not lost.
    if (QFileInfo(path).isFile() && !ReadJsonObjectFile(path)) {
        const QString aside = UnreadableFileAsideName(path);
        if (!QFile::rename(path, aside)) {
            if (error)
                *error = QStringLiteral("Could not move the unreadable %1 aside").arg(QDir::toNativeSeparators(path));
            return false;
        }
        qWarning().noquote() << "[Scripts] The unreadable" << QDir::toNativeSeparators(path) << "was kept as"
                             << QDir::toNativeSeparators(aside);
    }
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    return hx::fileutils::WriteFileAtomically(path, bytes, error);
}

} // namespace tessary::scripting
