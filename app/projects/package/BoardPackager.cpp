/*
 * Packs a project folder into one zip archive in two phases. PackFolder() checks the folder, then
 * PlanEntries() lists all entries in memory, with the paths in the board and notes already
 * rewritten. WritePackage() then hands the entries to the zip writer and finalizes it. A note that
 * cannot be read only adds a warning, while a failure to add an entry or to finalize ends the
 * packing.
 */
#include "app/projects/package/BoardPackager.h"

#include "app/projects/JsonFile.h"
#include "app/projects/ProjectLayout.h"
#include "app/projects/package/AssetLocalizer.h"
#include "app/projects/package/BoardPackManifest.h"
#include "app/projects/package/zip/ZipModule.h"
#include "app/shell/TessaryAppConfig.h"
#include "framework/fileutils/AtomicFile.h"
#include "framework/fileutils/FileUtils.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMap>
#include <QObject>
#include <QSet>

namespace {

/// One entry of the package to be: the file at `sourcePath`, or else `text`.
struct PackEntry {
    QString name;
    QString progressMessage;
    // Empty for a text entry; WritePackage() tells the two kinds apart by this alone.
    QString sourcePath;
    QByteArray text;
    /// For a text: what to say when it cannot be added, with %1 for the reason.
    QString failureMessage;
};

bool IsCompressibleFile(const QString& path)
{
    static const QSet<QString> kAlreadyCompressed = {
        "jpg",  "jpeg", "png", "gif", "webp", "bmp",  "tif", "tiff", "mp4", "mov", "avi", "mkv", "webm", "m4v", "mpg",
        "mpeg", "mp3",  "m4a", "aac", "ogg",  "opus", "wav", "flac", "zip", "7z",  "rar", "gz",  "xz",   "zst", "pdf"};
    // Only the last suffix counts, in any case: "a.PNG" gives "png" and is stored as it is,
    // "a.tar.gz" gives "gz". A file without a suffix is compressed.
    return !kAlreadyCompressed.contains(QFileInfo(path).suffix().toLower());
}

QString ContentEntryName(const QString& relativePath)
{
    return projectlayout::kContentFolderName + '/' + relativePath;
}

QString PackingMessage(const QString& what)
{
    return QObject::tr("Packing %1...").arg(what);
}

PackEntry ManifestEntry(const QDir& folder)
{
    // The format version is left at its default, the newest one. The folder is made absolute first
    // because dirName() of a relative path such as "." would not give the folder's real name.
    const BoardPackManifest manifest{
        .board_name = QDir(folder.absolutePath()).dirName(),
        .app_version = TessaryAppConfig().GetAppVersion(),
        .created_at = QDateTime::currentDateTimeUtc().toString(Qt::ISODate),
    };
    return {BoardPackManifest::kEntryName,
            QObject::tr("Writing manifest..."),
            {},
            QJsonDocument(manifest.ToJson()).toJson(),
            QObject::tr("Failed to write the package manifest: %1")};
}

/// Every visible file below the folder but the package to be written, which it would replace, as relative paths in
/// ascending order.
QStringList ListContentFiles(const QDir& content, const QString& destination)
{
    // Both sides of the comparison go through RealPath(), so that a different spelling of the same
    // location does not let the package pack itself.
    const QString package = hx::fileutils::RealPath(destination);
    QStringList paths;
    QDirIterator files(content.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        if (const QString path = files.next(); hx::fileutils::RealPath(path) != package)
            paths.append(content.relativeFilePath(path));
    }
    // QDirIterator promises no order; sorting gives the same files the same entry order each time.
    paths.sort();
    return paths;
}

/// The package's entries in their order: manifest, board, notes, content files, files from elsewhere.
QList<PackEntry> PlanEntries(const QDir& folder, const QDir& content, const QString& destination, QJsonObject boardFile,
                             QList<QString>& warnings)
{
    // Unlike the folder export, this passes no copy callback: files from elsewhere are gathered in
    // external_files() and become entries of their own below.
    AssetLocalizer localizer(content.absolutePath(), AssetLocalizer::ReservedNames(content));
    // Has to come before the list of texts, which serializes the board at once. `boardFile` is a
    // by-value copy, so the rewriting stays in the package.
    LocalizeBoardFile(&boardFile, localizer, &warnings);

    // The board is stored under the main board file name, whatever name it was found under in the
    // folder.
    QList<PackEntry> texts = {
        ManifestEntry(folder),
        {projectlayout::MainBoardFileName(),
         QObject::tr("Writing board file..."),
         {},
         QJsonDocument(boardFile).toJson(),
         QObject::tr("Failed to write the board file: %1")},
    };
    QList<PackEntry> files;

    for (const QString& relativePath : ListContentFiles(content, destination)) {
        const QString name = ContentEntryName(relativePath);
        const QString path = content.absolutePath() + '/' + relativePath;
        // The added slash keeps out a sibling folder whose name merely begins like the notes
        // folder's. Anything else in the notes folder, such as an image, is packed unchanged, and
        // so is a note whose suffix is not lower-case ".json".
        if (!relativePath.startsWith(projectlayout::kNotesFolderName + '/') || !relativePath.endsWith(".json")) {
            files.append({name, PackingMessage(name), path, {}, {}});
        } else if (QFile note(path); note.open(QIODevice::ReadOnly)) {
            texts.append({name,
                          PackingMessage(name),
                          {},
                          LocalizeNoteText(note.readAll(), path, localizer, &warnings),
                          QObject::tr("Failed to write note data: %1")});
        } else {
            warnings.append(QObject::tr("Failed to read note file: %1").arg(path));
        }
    }

    // Read only after the loop, as localizing the notes can add files too. The key is the name
    // inside the content folder, the value the path the file is read from.
    const QMap<QString, QString>& externalFiles = localizer.external_files();
    for (auto file = externalFiles.cbegin(); file != externalFiles.cend(); ++file)
        files.append({ContentEntryName(file.key()), PackingMessage(file.value()), file.value(), {}, {}});
    return texts + files;
}

BoardPackOutcome PackFailure(const QString& message)
{
    return {EBoardPackStatus::Failed, message};
}

BoardPackOutcome WritePackage(const QString& destination, const QList<PackEntry>& entries,
                              const BoardPackProgress& progress)
{
    // The folder must exist before the archive is written into it. A failure here is reported
    // together with that of opening the writer.
    const bool hasFolder = QDir().mkpath(QFileInfo(destination).absolutePath());
    // The archive is written as a copy beside the package and renamed into place when it is done.
    const hx::fileutils::SaveInProgress saving(destination);
    // Null when the zip module cannot be loaded. Declared after `saving`, so on every return the
    // writer is destroyed first.
    const std::unique_ptr<ziparchive::IWriter> opened = ziparchive::OpenWriter(destination);
    if (!hasFolder || !opened || !opened->IsOpen())
        return PackFailure(QObject::tr("Failed to create the board package: %1").arg(destination));
    ziparchive::IWriter& archive = *opened;

    int done = 0;
    for (const PackEntry& entry : entries) {
        // `done` counts the entries before this one: with 5 entries the calls get 0 to 4, never 5
        // of 5. Canceling returns without Finalize(), which leaves a file already at the
        // destination as it was.
        if (progress && !progress(done++, int(entries.size()), entry.progressMessage))
            return {EBoardPackStatus::Canceled, QObject::tr("Packing was canceled")};

        if (entry.sourcePath.isEmpty()) {
            if (!archive.AddBuffer(entry.name, entry.text))
                return PackFailure(entry.failureMessage.arg(archive.GetError()));
        } else if (!archive.AddFile(entry.name, entry.sourcePath, IsCompressibleFile(entry.sourcePath))) {
            // Passing both values in one arg() call keeps a "%2" within the file's path from being
            // taken for a placeholder.
            return PackFailure(QObject::tr("Failed to pack file %1: %2").arg(entry.sourcePath, archive.GetError()));
        }
    }

    // The reason, such as a full disk, is the user's to mend.
    if (!archive.Finalize()) {
        // The writer may give no reason; the shorter message then avoids ending in a bare colon.
        const QString reason = archive.GetError();
        return PackFailure(reason.isEmpty()
                               ? QObject::tr("Failed to finalize the board package: %1").arg(destination)
                               : QObject::tr("Failed to finalize the board package %1: %2").arg(destination, reason));
    }
    return {EBoardPackStatus::Ok, {}};
}

BoardPackOutcome PackFolder(const BoardPackOptions& options, const BoardPackProgress& progress,
                            QList<QString>& warnings)
{
    const QDir& folder = options.folder;
    if (!folder.exists())
        return PackFailure(QObject::tr("Board folder does not exist: %1").arg(folder.absolutePath()));
    if (options.destination.isEmpty())
        return PackFailure(QObject::tr("No destination file was specified"));

    const QString boardPath = projectlayout::FindBoardFile(folder);
    if (boardPath.isEmpty())
        return PackFailure(QObject::tr("The selected folder is not a valid board (no board file)"));
    const QDir content(folder.absoluteFilePath(projectlayout::kContentFolderName));
    if (!content.exists())
        return PackFailure(QObject::tr("The selected folder is not a valid board (no content folder)"));
    // Parsed before anything is written, so an unreadable board file leaves the destination
    // untouched.
    const std::optional<QJsonObject> boardFile = ReadJsonObjectFile(boardPath);
    if (!boardFile)
        return PackFailure(QObject::tr("Failed to read the board file: %1").arg(boardPath));

    // The whole plan is made before WritePackage() starts, so the notes are read and the content
    // folder is listed before the first progress call. A file added to the folder later is not
    // packed.
    return WritePackage(options.destination, PlanEntries(folder, content, options.destination, *boardFile, warnings),
                        progress);
}

} // namespace

BoardPackResult BoardPackager::Pack(const BoardPackOptions& options, const BoardPackProgress& progress)
{
    QList<QString> warnings;
    // Runs first because it fills `warnings`, which are returned even when packing fails or is
    // canceled.
    const BoardPackOutcome outcome = PackFolder(options, progress, warnings);
    return {outcome, warnings};
}
