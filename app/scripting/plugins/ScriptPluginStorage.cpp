#include "app/scripting/plugins/ScriptPluginStorage.h"

#include "framework/fileutils/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace tessary::scripting {
namespace {

const QString kStorageFile = QStringLiteral("storage.json");

} // namespace

QJsonObject ReadPluginStorage(const QString& folder)
{
    QFile file(QDir(folder).filePath(kStorageFile));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool WritePluginStorage(const QString& folder, const QJsonObject& object, QString* error)
{
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    return hx::fileutils::WriteFileAtomically(QDir(folder).filePath(kStorageFile), bytes, error);
}

} // namespace tessary::scripting
