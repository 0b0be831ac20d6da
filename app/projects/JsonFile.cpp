#include "app/projects/JsonFile.h"

#include "framework/fileutils/AtomicFile.h"
#include "framework/stringutils/JsonText.h"

#include <QFile>
#include <QJsonDocument>

std::optional<QJsonObject> ReadJsonObjectFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

bool WriteJsonObjectFile(const QString& path, const QJsonObject& object, QString* error)
{
    return hx::fileutils::WriteFileAtomically(path, hx::jsontext::Indented(object), error);
}
