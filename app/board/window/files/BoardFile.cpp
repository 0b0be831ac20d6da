#include "app/board/window/files/BoardFile.h"

#include "app/items/ItemJsonHelper.h"
#include "app/items/ItemRecordKeys.h"
#include "app/projects/JsonFile.h"
#include "app/projects/ProjectLayout.h"
#include "app/shell/TessaryAppConfig.h"
#include "framework/settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>

#include <limits>
#include <optional>

namespace boardfile {
namespace {

constexpr QLatin1String kLastSavedSceneFolderKey("LastSavedSceneFolder");
constexpr QLatin1String kItemsKey("items");

/// Adds the entry where the record has none of its name.
void PutProperty(QJsonObject& record, const QJsonObject& entry)
{
    const QString name = entry.value(itemrecord::kName).toString();
    QJsonArray properties = record.value(itemrecord::kProperties).toArray();
    bool replaced = false;
    for (qsizetype index = 0; index < properties.size(); ++index) {
        if (properties.at(index).toObject().value(itemrecord::kName).toString() == name) {
            properties.replace(index, entry);
            replaced = true;
        }
    }
    if (!replaced)
        properties.append(entry);
    record.insert(itemrecord::kProperties, properties);
}

/// `document` with the thumbnail and the picture it was framed from that the board file `text` holds, if it has them.
QJsonObject WithThumbnailIn(QJsonObject document, const QByteArray& text)
{
    // Most boards have none, and searching costs far less than parsing.
    if (!text.contains('"' + QByteArray(kThumbnailKey.data(), kThumbnailKey.size()) + '"'))
        return document;
    const QJsonDocument stored = QJsonDocument::fromJson(text);
    for (const QLatin1String key : {kThumbnailKey, kThumbnailSourceKey}) {
        if (stored[key].isUndefined())
            continue;
        document.insert(key, stored[key]);
    }
    return document;
}

bool IsJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNumberChar(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

/// Whether the board file `text` names a version above the current one. Most files say their version in plain digits;
/// only a number above ours is worth parsing the whole file for. The bytes are searched as they are: turning a large
/// board's file into a string first took longer than writing it.
bool IsOfNewerVersionText(const QByteArray& text)
{
    const QByteArray key = '"' + QByteArray(kVersionKey.data(), kVersionKey.size()) + '"';
    for (qsizetype at = text.indexOf(key); at >= 0; at = text.indexOf(key, at + 1)) {
        qsizetype next = at + key.size();
        while (next < text.size() && IsJsonSpace(text[next]))
            ++next;
        if (next >= text.size() || text[next] != ':')
            continue;
        ++next;
        while (next < text.size() && IsJsonSpace(text[next]))
            ++next;
        qsizetype end = next;
        while (end < text.size() && IsNumberChar(text[end]))
            ++end;
        if (end > next && QByteArrayView(text).sliced(next, end - next).toDouble() > CurrentVersion())
            return StoredVersion(QJsonDocument::fromJson(text)[kVersionKey]) > CurrentVersion();
    }
    return false;
}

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
    return WithThumbnailIn(std::move(document), file.readAll());
}

int StoredVersion(const QJsonValue& value)
{
    const double version = value.toDouble();
    if (!value.isDouble() || !(version > 0))
        return 0;
    return version >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(version);
}

bool IsOfNewerVersion(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && IsOfNewerVersionText(file.readAll());
}

bool Write(const QString& path, const QJsonObject& document, QString* error)
{
    QString reason;
    // The file is read once for both: a large board's file takes longer to read than to search.
    QFile old(path);
    QByteArray oldText = old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray();
    old.close();
    // Written in the older format, a newer file would lose what this program does not know.
    const bool newer = IsOfNewerVersionText(oldText);
    if (newer) {
        reason = QCoreApplication::translate("BoardWindow",
                                             "The board file was saved by a newer version of %1. Saving over it "
                                             "would lose what this version does not know; save a copy instead.")
                     .arg(TessaryAppConfig().GetAppName());
    }
    bool written = false;
    if (!newer) {
        const QJsonObject kept = WithThumbnailIn(document, oldText);
        oldText = {};
        written = WriteJsonObjectFile(path, kept, &reason);
    }
    if (!written)
        qWarning() << "Failed to save" << path << reason;
    if (!written && error)
        *error = reason;
    return written;
}

bool WriteItemProperty(const QString& path, const QUuid& uid, const QJsonObject& entry, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    std::optional<QJsonObject> document = ReadJsonObjectFile(path);
    if (!document || !document->value(kBoardKey).isObject())
        return fail(QStringLiteral("The board file cannot be read."));
    // What a newer version means by the record is not ours to change.
    if (StoredVersion(document->value(kVersionKey)) > CurrentVersion())
        return fail(QStringLiteral("The board file is of a newer version."));

    QJsonObject board = document->value(kBoardKey).toObject();
    QJsonArray records = board.value(kItemsKey).toArray();
    for (qsizetype index = 0; index < records.size(); ++index) {
        QJsonObject record = records.at(index).toObject();
        if (ItemJsonHelper(record).GetUID() != uid)
            continue;
        PutProperty(record, entry);
        records.replace(index, record);
        board.insert(kItemsKey, records);
        document->insert(kBoardKey, board);
        return Write(path, *document, error);
    }
    return fail(QStringLiteral("The board file holds no such item."));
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
    // A folder that is gone since, or on a drive taken away, opened the dialogs in the program's working folder with
    // its name as the file name: the nearest folder above it that is still there serves instead.
    QString folder = QDir::cleanPath(QSettings().value(kLastSavedSceneFolderKey, documents).toString());
    if (!QDir::isAbsolutePath(folder))
        return documents;
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return documents;
        folder = parent;
    }
    return QDir(folder).isRoot() ? documents : folder;
}

void SetDialogFolder(const QString& folder)
{
    hx::ui::ChangeSettings([&](QSettings& settings) { settings.setValue(kLastSavedSceneFolderKey, folder); });
}

} // namespace boardfile
