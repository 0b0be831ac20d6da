#include "app/projects/package/BoardUnpacker.h"

#include "app/projects/ContentFileUtils.h"
#include "app/projects/JsonFile.h"
#include "app/projects/ProjectLayout.h"
#include "app/projects/package/AssetLocalizer.h"
#include "app/projects/package/zip/ZipModule.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

namespace {

constexpr quint64 kMaxPackageEntries = 100'000;
constexpr quint64 kMaxUnpackedBytes = 64ULL * 1024 * 1024 * 1024;
constexpr quint64 kMaxManifestBytes = quint64{1024} * 1024;

BoardPackOutcome UnpackFailure(const QString& message)
{
    return {EBoardPackStatus::Failed, message};
}

BoardUnpackResult Refuse(const QString& message)
{
    return {UnpackFailure(message), {}};
}

QString NormalizedEntryName(QString name)
{
    return name.replace('\\', '/');
}

/// The folder an import goes into. Unless told to keep it, it takes away what was created since it was made, and only
/// that: hidden entries that were there before are neither overwritten nor removed.
class ImportFolder
{
    Q_DISABLE_COPY_MOVE(ImportFolder)

public:
    explicit ImportFolder(const QDir& folder)
        : m_path(QDir::cleanPath(folder.absolutePath()))
        , m_earlierEntries(ListEntries())
    {
        m_foldersToRemove.append(m_path);
        for (QFileInfo parent(QFileInfo(m_path).path()); !parent.exists(); parent.setFile(parent.path()))
            m_foldersToRemove.append(parent.filePath());
    }

    ~ImportFolder()
    {
        if (m_kept)
            return;
        for (const QString& name : ListEntries()) {
            if (!m_earlierEntries.contains(name) && !QFile::remove(PathOf(name)))
                QDir(PathOf(name)).removeRecursively();
        }
        for (const QString& folder : std::as_const(m_foldersToRemove))
            QDir().rmdir(folder);
    }

    void Keep() { m_kept = true; }
    QDir GetDir() const { return QDir(m_path); }
    QString PathOf(const QString& name) const { return m_path + '/' + name; }

    bool WasHereBefore(const QString& name) const
    {
        return m_earlierEntries.contains(QDir::cleanPath(name).section('/', 0, 0), Qt::CaseInsensitive);
    }

private:
    QStringList ListEntries() const
    {
        return GetDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QString m_path;
    QStringList m_earlierEntries;
    /// Innermost first.
    QStringList m_foldersToRemove;
    bool m_kept = false;
};

/// The folder that each import unpacks into before its board shows in the import folder.
const QString kStagingFolderPattern = QStringLiteral(".import-XXXXXX");

/// What imports into `folder` that were cut off, by a crash or a kill, left: a staging folder holding a package's
/// manifest. Nothing else of the folder is touched.
void RemoveCutOffImports(const QDir& folder)
{
    const QString prefix = kStagingFolderPattern.chopped(6);
    for (const QFileInfo& entry :
         folder.entryInfoList({prefix + '*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!entry.isSymLink() && entry.fileName().size() == kStagingFolderPattern.size() &&
            QFileInfo(entry.filePath() + '/' + BoardPackManifest::kEntryName).isFile())
            QDir(entry.filePath()).removeRecursively();
    }
}

/// `opened` is null when the zip module did not load.
BoardUnpackResult ReadPackageManifest(ziparchive::IReader* opened, const QString& packagePath)
{
    if (!QFileInfo::exists(packagePath))
        return Refuse(QObject::tr("Board package not found: %1").arg(packagePath));
    const QString unopened = QObject::tr("Failed to open the board package: %1");
    if (!opened)
        return Refuse(unopened.arg(ziparchive::ModuleMissingText()));
    if (!opened->IsOpen())
        return Refuse(unopened.arg(opened->GetError()));
    ziparchive::IReader& archive = *opened;

    const QString foreign = QObject::tr("The file is not a Tessary board package");
    const std::optional<quint64> index = archive.FindEntry(BoardPackManifest::kEntryName);
    if (!index)
        return Refuse(foreign);

    const QString unreadable = QObject::tr("Failed to read the package manifest: %1");
    if (archive.GetEntrySize(*index).value_or(0) > kMaxManifestBytes)
        return Refuse(unreadable.arg(QObject::tr("The manifest is unexpectedly large")));
    QBuffer text;
    if (!text.open(QIODevice::WriteOnly) || archive.CopyEntry(*index, text) != ziparchive::ECopyResult::Copied)
        return Refuse(unreadable.arg(archive.GetError()));

    const QJsonDocument document = QJsonDocument::fromJson(text.data());
    if (!document.isObject())
        return Refuse(QObject::tr("The package manifest is corrupted"));
    if (document["format"].toString() != BoardPackManifest::FormatId())
        return Refuse(foreign);

    const BoardPackManifest manifest = BoardPackManifest::FromJson(document.object());
    if (const QString reason = manifest.Validate(); !reason.isEmpty())
        return Refuse(reason);
    return {{EBoardPackStatus::Ok, {}}, manifest};
}

/// Judges the archive by its directory alone. Returns the reason to refuse it, or nothing.
QString CheckEntries(ziparchive::IReader& archive)
{
    if (archive.GetEntryCount() > kMaxPackageEntries)
        return QObject::tr("The board package contains too many files");

    quint64 bytesLeft = kMaxUnpackedBytes;
    for (quint64 index = 0; index < archive.GetEntryCount(); ++index) {
        const std::optional<QString> name = archive.GetEntryName(index);
        if (!name)
            return QObject::tr("The board package contains an invalid entry");
        if (!BoardUnpacker::IsSafeEntryName(*name))
            return QObject::tr("The board package contains an unsafe path: %1").arg(NormalizedEntryName(*name));
        if (archive.IsSymlinkEntry(index))
            return QObject::tr("The board package contains a symbolic link, which is not allowed");

        const std::optional<quint64> size = archive.GetEntrySize(index);
        if (!size)
            return QObject::tr("Failed to inspect the board package: %1").arg(archive.GetError());
        if (*size > bytesLeft)
            return QObject::tr("The board package is unexpectedly large");
        bytesLeft -= *size;
    }
    return {};
}

/// Returns the reason for a failure, or nothing.
QString ExtractEntry(ziparchive::IReader& archive, quint64 index, const QString& name, const QString& targetPath)
{
    if (name.endsWith('/')) {
        QDir().mkpath(targetPath);
        return {};
    }

    QDir().mkpath(QFileInfo(targetPath).path());
    QFile target(targetPath);
    const ziparchive::ECopyResult result = target.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                                               ? archive.CopyEntry(index, target)
                                               : ziparchive::ECopyResult::WriteFailed;
    // Before closing, which forgets the error of a write.
    QString reason = target.error() != QFileDevice::NoError ? target.errorString() : QString();
    target.close();
    if (reason.isEmpty() && target.error() != QFileDevice::NoError)
        reason = target.errorString();
    if (result == ziparchive::ECopyResult::ReadFailed)
        return QObject::tr("Failed to read %1: %2").arg(name, archive.GetError());
    // The reason, such as a full disk, is the user's to mend.
    if (!reason.isEmpty())
        return QObject::tr("Failed to write %1: %2").arg(targetPath, reason);
    if (result == ziparchive::ECopyResult::WriteFailed)
        return QObject::tr("Failed to write %1").arg(targetPath);
    return {};
}

/// A package carries its files inside its content folder, so a path that leads out of it names nothing the sender
/// sent: it would name a file of this machine, which a later pack would carry away. Such paths are emptied, and their
/// items show as missing a file. Returns the reason for a failure, or nothing.
QString DropOutsidePathsOfBoard(const QDir& folder)
{
    const auto confine = [](const QString& path, bool (*drop)(QJsonObject*)) {
        std::optional<QJsonObject> object = ReadJsonObjectFile(path);
        if (!object || !drop(&*object))
            return QString();
        QString error;
        return WriteJsonObjectFile(path, *object, &error) ? QString()
                                                          : QObject::tr("Failed to write %1: %2").arg(path, error);
    };
    if (QString failure = confine(folder.filePath(projectlayout::MainBoardFileName()), DropOutsidePaths);
        !failure.isEmpty())
        return failure;
    const QDir notes(folder.filePath(projectlayout::kContentFolderName + '/' + projectlayout::kNotesFolderName));
    for (const QFileInfo& note : notes.entryInfoList({"*.json"}, QDir::Files | QDir::Hidden)) {
        if (QString failure = confine(note.filePath(), DropOutsideNotePaths); !failure.isEmpty())
            return failure;
    }
    return {};
}

/// Moves what was unpacked into `staging` up into the import folder, the board file last: until it stands there the
/// folder is no project, so one cut off half way, by a crash or a kill, is never listed or opened as one. Returns the
/// reason for a failure, or nothing.
QString MoveUpFromStaging(const QDir& staging, const ImportFolder& folder)
{
    const QString boardFileName = projectlayout::MainBoardFileName();
    QStringList names = staging.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeOne(boardFileName);
    names.append(boardFileName);
    for (const QString& name : std::as_const(names)) {
        if (folder.WasHereBefore(name))
            continue;
        if (!QFile::rename(staging.filePath(name), folder.PathOf(name)))
            return QObject::tr("Failed to write %1").arg(folder.PathOf(name));
    }
    return {};
}

BoardPackOutcome ExtractBoard(ziparchive::IReader& archive, const ImportFolder& folder,
                              const BoardPackProgress& progress)
{
    if (const QString refusal = CheckEntries(archive); !refusal.isEmpty())
        return UnpackFailure(refusal);

    // Taken away with the rest of what the import made when it fails.
    QTemporaryDir stagingFolder(folder.PathOf(kStagingFolderPattern));
    stagingFolder.setAutoRemove(false);
    if (!stagingFolder.isValid())
        return UnpackFailure(QObject::tr("Failed to write %1").arg(folder.GetDir().absolutePath()));
    const QDir staging(stagingFolder.path());

    const int count = int(archive.GetEntryCount());
    for (int index = 0; index < count; ++index) {
        const QString name = NormalizedEntryName(*archive.GetEntryName(quint64(index)));
        if (progress && !progress(index, count, name))
            return {EBoardPackStatus::Canceled, QObject::tr("Import was canceled")};
        if (folder.WasHereBefore(name))
            continue;
        if (const QString failure = ExtractEntry(archive, quint64(index), name, staging.path() + '/' + name);
            !failure.isEmpty())
            return UnpackFailure(failure);
    }

    const QString boardFile = projectlayout::FindBoardFile(staging);
    if (boardFile.isEmpty())
        return UnpackFailure(QObject::tr("The board package has no board file"));
    // A project opens by its main board file, so a board packed under a name of its own takes that name.
    if (const QString mainBoardFile = staging.filePath(projectlayout::MainBoardFileName());
        boardFile != mainBoardFile && !QFile::rename(boardFile, mainBoardFile))
        return UnpackFailure(QObject::tr("Failed to write %1").arg(mainBoardFile));
    if (const QString failure = DropOutsidePathsOfBoard(staging); !failure.isEmpty())
        return UnpackFailure(failure);
    // Packages have no folder entries, so that of a board without media has no trace of its content folder.
    if (!staging.mkpath(projectlayout::kContentFolderName))
        return UnpackFailure(QObject::tr("The board package has no content folder"));
    if (const QString failure = MoveUpFromStaging(staging, folder); !failure.isEmpty())
        return UnpackFailure(failure);
    QDir(staging).removeRecursively();
    return {EBoardPackStatus::Ok, {}};
}

} // namespace

BoardUnpackResult BoardUnpacker::ReadManifest(const QString& packagePath)
{
    const std::unique_ptr<ziparchive::IReader> archive = ziparchive::OpenReader(packagePath);
    return ReadPackageManifest(archive.get(), packagePath);
}

BoardUnpackResult BoardUnpacker::Unpack(const QString& packagePath, const QDir& destination,
                                        const BoardPackProgress& progress)
{
    const std::unique_ptr<ziparchive::IReader> archive = ziparchive::OpenReader(packagePath);
    BoardUnpackResult header = ReadPackageManifest(archive.get(), packagePath);
    if (!header.IsOk())
        return header;

    const QString path = destination.absolutePath();
    if (!destination.isEmpty())
        return Refuse(QObject::tr("The destination folder is not empty: %1").arg(path));
    const QString notCreated = QObject::tr("Failed to create the destination folder: %1").arg(path);
    if (!contentfileutils::HasContentFolder(destination))
        return Refuse(notCreated);
    RemoveCutOffImports(destination);
    ImportFolder folder(destination);
    if (std::error_code code; !std::filesystem::create_directories(QFile::encodeName(path).toStdString(), code) && code)
        return Refuse(QObject::tr("Failed to create the destination folder %1: %2")
                          .arg(path, QString::fromStdString(code.message())));

    if (const BoardPackOutcome outcome = ExtractBoard(*archive, folder, progress); !outcome.IsOk())
        return {outcome, header.manifest};
    if (!archive->Close())
        return Refuse(QObject::tr("Failed to finalize the import: %1").arg(packagePath));
    folder.Keep();
    return header;
}

bool BoardUnpacker::IsSafeEntryName(const QString& name)
{
    const QString normalized = NormalizedEntryName(name);
    const bool hasDriveLetter = normalized.size() >= 2 && normalized[1] == ':';
    return !normalized.isEmpty() && !normalized.startsWith('/') && !hasDriveLetter &&
           !normalized.split('/').contains("..");
}
