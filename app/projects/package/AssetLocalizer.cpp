/*
 * Rewrites the file paths in board and note JSON with walkers that take the rewriting as a
 * function: either AssetLocalizer::Localize() or WithoutOutsidePath(). Localize() makes a path
 * inside the content folder relative and hands other absolute paths to LocalizeExternal(), which
 * picks a free name, runs the copier if there is one and records the file. The localizer's maps
 * last from call to call, so a board and its notes passed through the same object share one name
 * for each source file.
 */
#include "app/projects/package/AssetLocalizer.h"

#include "app/projects/ContentFileUtils.h"
#include "app/projects/ProjectLayout.h"
#include "framework/fileutils/FileUtils.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>

#include <functional>

namespace {

/// The item properties that hold a file's path.
const QSet<QString>& LocalizedPathProperties()
{
    static const QSet<QString> kPathProperties = {"filePath", "svgPath", "previewImagePath", "faviconPath",
                                                  "annotationPath"};
    return kPathProperties;
}

/// The same for every path that leads to one file.
QString SourceKey(const QFileInfo& file)
{
    // The canonical path resolves links but is empty for a file that does not exist. The cleaned
    // absolute path then stands in, so that a reserved name not yet on disk still gets a key.
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
}

void AddWarning(QList<QString>* warnings, const QString& warning)
{
    if (warnings)
        warnings->append(warning);
}

using PathRewrite = std::function<QString(const QString&)>;

/// True when the path under `key` was rewritten.
bool RewriteMember(QJsonObject& object, const QString& key, const PathRewrite& rewrite)
{
    // A missing value, or one that is no string, reads as an empty path. Both rewrites return that
    // unchanged, so nothing is written.
    const QString path = object.value(key).toString();
    const QString rewritten = rewrite(path);
    if (rewritten == path)
        return false;
    object[key] = rewritten;
    return true;
}

/// True when any path was rewritten.
bool RewriteItemPaths(QJsonArray* items, const PathRewrite& rewrite)
{
    bool rewritten = false;
    for (QJsonValueRef itemValue : *items) {
        QJsonObject item = itemValue.toObject();
        // Properties that are not a list belong to a record that the board keeps as it is, for a version that can read
        // it: written back in another shape, it would lose them.
        if (!item.value("properties").isArray())
            continue;
        QJsonArray properties = item.value("properties").toArray();
        bool itemRewritten = false;
        for (QJsonValueRef propertyValue : properties) {
            // Qt's JSON values are copies: a change reaches the caller only when the property is
            // put back into its list, the list into the item and the item into `items`.
            QJsonObject property = propertyValue.toObject();
            if (LocalizedPathProperties().contains(property.value("name").toString()) &&
                RewriteMember(property, "value", rewrite)) {
                propertyValue = property;
                itemRewritten = true;
            }
        }
        if (itemRewritten) {
            item["properties"] = properties;
            itemValue = item;
            rewritten = true;
        }
    }
    return rewritten;
}

bool RewriteBoardFilePaths(QJsonObject* boardFile, const PathRewrite& rewrite)
{
    QJsonObject board = boardFile->value("board").toObject();
    QJsonArray items = board.value("items").toArray();
    const bool rewritten = RewriteItemPaths(&items, rewrite);
    // Put back whether or not a path changed, so a file without a board or items comes out with
    // empty ones.
    board["items"] = items;
    boardFile->insert("board", board);
    return rewritten;
}

bool RewriteNoteBlockPaths(QJsonObject* note, const PathRewrite& rewrite)
{
    bool rewritten = false;
    QJsonArray blocks = note->value("blocks").toArray();
    for (QJsonValueRef blockValue : blocks) {
        QJsonObject block = blockValue.toObject();
        QJsonObject data = block.value("data").toObject();
        // Blocks without a "file" string are left as they are.
        if (RewriteMember(data, "file", rewrite)) {
            block["data"] = data;
            blockValue = block;
            rewritten = true;
        }
    }
    note->insert("blocks", blocks);
    return rewritten;
}

PathRewrite Localizing(AssetLocalizer& localizer, QList<QString>* warnings)
{
    // Holds the localizer by reference, so the function must not outlive it.
    return [&localizer, warnings](const QString& path) { return localizer.Localize(path, warnings); };
}

/// A path that leaves the content folder from wherever it is unpacked: absolute, with a drive letter, or climbing up.
QString WithoutOutsidePath(const QString& path)
{
    // The drive letter is tested by hand because QDir knows such paths only on Windows. Any ".."
    // segment counts, even in img/../a.png, which would end up inside, while a name such as
    // a..b.png is kept.
    const QString normalized = QDir::fromNativeSeparators(path);
    const bool hasDriveLetter = normalized.size() >= 2 && normalized[1] == ':';
    const bool leaves = normalized.startsWith('/') || hasDriveLetter || QDir::isAbsolutePath(path) ||
                        normalized.split('/').contains("..");
    return leaves ? QString() : path;
}

} // namespace

AssetLocalizer::AssetLocalizer(const QString& contentFolder, const QSet<QString>& reservedNames, FileCopier copier)
    : m_contentFolder(contentFolder)
    , m_copier(std::move(copier))
{
    // A reserved name belongs to the file that bears it in the content folder, so FreeName() can
    // still give it to a link from elsewhere that leads to that same file.
    for (const QString& name : reservedNames)
        m_sourceByName.insert(name.toLower(), SourceKey(QFileInfo(contentFolder + '/' + name)));
}

QSet<QString> AssetLocalizer::ReservedNames(const QDir& contentFolder)
{
    QStringList names = contentFolder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
    // The program makes it when the first note is written.
    names.append(projectlayout::kNotesFolderName);
    // The set absorbs the doubled name when the notes folder already exists.
    return {names.begin(), names.end()};
}

QString AssetLocalizer::Localize(const QString& path, QList<QString>* warnings)
{
    if (path.isEmpty())
        return path;

    QString relative;
    // With the content folder /p/content, /p/content/img/a.png becomes img/a.png, and /home/b.png
    // is treated as external. A path that is already relative is taken as relative to the content
    // folder, whatever the working directory.
    if (const QFileInfo file(path); file.isAbsolute()) {
        relative = hx::fileutils::RelativePathInsideFolder(m_contentFolder.absolutePath(), file.absoluteFilePath());
        if (relative.isEmpty())
            return LocalizeExternal(path, file, warnings);
    } else {
        relative = QDir::fromNativeSeparators(path);
    }
    // The package takes only regular files: a pipe or a folder of that name stays behind, and the board that comes
    // out of it misses the file.
    if (const QFileInfo inside(m_contentFolder.filePath(relative)); !inside.exists())
        AddWarning(warnings, QObject::tr("Resource not found in board content: %1").arg(path));
    else if (!inside.isFile())
        AddWarning(warnings, QObject::tr("Resource in board content is not a regular file: %1").arg(path));
    // The warnings do not change the result: a missing file still gets its relative path.
    return relative;
}

QString AssetLocalizer::LocalizeExternal(const QString& path, const QFileInfo& fileInfo, QList<QString>* warnings)
{
    if (!fileInfo.isFile()) {
        AddWarning(warnings, QObject::tr("External resource is missing: %1").arg(path));
        return path;
    }

    const QString sourceKey = SourceKey(fileInfo);
    // A failed copy is remembered, so a file that many items use is tried and warned about once.
    if (m_uncopiedSources.contains(sourceKey))
        return path;

    // A source met before keeps its name and is not copied again, even when another path led to
    // it.
    QString name = m_nameBySource.value(sourceKey);
    if (name.isEmpty()) {
        name = FreeName(fileInfo.fileName(), sourceKey);
        if (name.isEmpty()) {
            AddWarning(warnings, QObject::tr("Could not resolve a unique name for %1").arg(path));
            return path;
        }
        if (m_copier && !m_copier(fileInfo.absoluteFilePath(), name)) {
            AddWarning(warnings, QObject::tr("Failed to copy resource %1").arg(fileInfo.absoluteFilePath()));
            m_uncopiedSources.insert(sourceKey);
            return path;
        }
        // The name is taken only after the copy has succeeded, so a failure leaves it free for the
        // next file.
        m_sourceByName.insert(name.toLower(), sourceKey);
        m_nameBySource.insert(sourceKey, name);
    }
    // Also set for a source met before: the path that last led to the file is the one kept.
    m_externalFiles.insert(name, fileInfo.absoluteFilePath());
    return name;
}

QString AssetLocalizer::FreeName(const QString& fileName, const QString& sourceKey) const
{
    for (int number = 0; number <= contentfileutils::kMaxFileNameNumber; ++number) {
        QString name = contentfileutils::FileNameWithSuffix(fileName, number);
        // An unused name yields the default, `sourceKey` itself, so one comparison accepts both a
        // free name and one this source already owns. After /a/logo.png, /b/Logo.PNG finds
        // logo.png taken by another source and moves on to the next number.
        if (m_sourceByName.value(name.toLower(), sourceKey) == sourceKey)
            return name;
    }
    return {};
}

void LocalizeItemProperties(QJsonArray* items, AssetLocalizer& localizer, QList<QString>* warnings)
{
    RewriteItemPaths(items, Localizing(localizer, warnings));
}

void LocalizeBoardFile(QJsonObject* boardFile, AssetLocalizer& localizer, QList<QString>* warnings)
{
    RewriteBoardFilePaths(boardFile, Localizing(localizer, warnings));
}

void LocalizeNoteBlocks(QJsonObject* note, AssetLocalizer& localizer, QList<QString>* warnings)
{
    RewriteNoteBlockPaths(note, Localizing(localizer, warnings));
}

bool DropOutsidePaths(QJsonObject* boardFile)
{
    // Judges paths by their text alone, without looking at the disk, so it works before the board
    // has a folder.
    return RewriteBoardFilePaths(boardFile, WithoutOutsidePath);
}

bool DropOutsideNotePaths(QJsonObject* note)
{
    return RewriteNoteBlockPaths(note, WithoutOutsidePath);
}

QByteArray LocalizeNoteText(const QByteArray& text, const QString& path, AssetLocalizer& localizer,
                            QList<QString>* warnings)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    // Text that is no JSON, or whose top level is an array, is returned byte for byte.
    if (!document.isObject()) {
        AddWarning(warnings, QObject::tr("Failed to parse note file, copying as is: %1").arg(path));
        return text;
    }
    QJsonObject note = document.object();
    LocalizeNoteBlocks(&note, localizer, warnings);
    // The whole text is written anew, so spacing and key order may change even when no path did.
    return QJsonDocument(note).toJson(QJsonDocument::Indented);
}
