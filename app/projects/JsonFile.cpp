/*
 * Reads and writes whole JSON objects as files, and finds a free name for a file that could not be
 * read.
 */
#include "app/projects/JsonFile.h"

#include "framework/fileutils/AtomicFile.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/stringutils/JsonText.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

std::optional<QJsonObject> ReadJsonObjectFile(const QString& path)
{
    const std::optional<QByteArray> text = hx::fileutils::ReadWholeFile(path, kMaxJsonFileBytes);
    if (!text)
        return std::nullopt;
    // Malformed text gives a null document, so the one test below turns away both bad JSON and an
    // array at the top level.
    const QJsonDocument document = QJsonDocument::fromJson(*text);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

bool WriteJsonObjectFile(const QString& path, const QJsonObject& object, QString* error)
{
    return hx::fileutils::WriteFileAtomically(path, hx::jsontext::Indented(object), error);
}

QString UnreadableFileAsideName(const QString& path)
{
    QString name = path + ".unreadable";
    // The name is looked up, not reserved, so the file should be moved there right away.
    for (int copy = 2; QFileInfo::exists(name); ++copy)
        name = QStringLiteral("%1.unreadable-%2").arg(path).arg(copy);
    return name;
}
