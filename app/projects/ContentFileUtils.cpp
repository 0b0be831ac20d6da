/*
 * Compares, names, copies and moves files for a content folder. A copy or a move first asks
 * whether the file already at its destination holds the same bytes, and takes a numbered name only
 * when that one differs. Name lookups ignore letter case and go through a per-thread pointer to a
 * listing memory: while a Use lives, they answer from the remembered listing, otherwise from the
 * disk. A copy adds its name to that listing, so the next lookup meets it.
 */
#include "app/projects/ContentFileUtils.h"

#include "app/shell/services/FastHash.h"
#include "framework/fileutils/AtomicFile.h"
#include "framework/fileutils/FileUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <filesystem>
#include <utility>

namespace contentfileutils {
namespace {

constexpr qint64 kCompareBlockBytes = qint64{1024} * 1024;
constexpr QDir::Filters kListedEntries = QDir::AllEntries | QDir::NoDotAndDotDot;

QString CleanAbsolutePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// A missing file, a folder and an empty path all fail here, so callers may pass on an empty path
// that means "no such entry".
bool AreFilesOfEqualSize(const QFileInfo& a, const QFileInfo& b)
{
    return a.isFile() && b.isFile() && a.size() == b.size();
}

/// The fingerprint spares reading two large files that differ; only the bytes can tell that they do not.
bool CanStandInFor(const QString& existingPath, const QString& newPath)
{
    return HaveSameContentFingerprint(existingPath, newPath) && HaveSameBytes(existingPath, newPath);
}

// The memory of the innermost living Use on this thread. While null, each lookup goes to the disk.
thread_local FolderListingMemory* t_listings = nullptr;

/// The path of the folder's entry called `name` in any letter case; empty when there is none.
QString ExistingEntryPath(const QDir& folder, const QString& name)
{
    const QString prefix = folder.absolutePath() + '/';
    FolderListingMemory::Listing* listing = FolderListingMemory::ListingOf(folder.absolutePath());
    // The exact name is asked of the disk even when there is a listing, so a file that came after
    // the listing is found and added. Where the file system ignores case, this also answers for
    // another spelling, and the path then has the letters of `name`.
    if (QFileInfo::exists(prefix + name)) {
        if (listing && !listing->entries.contains(name.toLower()))
            listing->entries.insert(name.toLower(), name);
        return QDir::cleanPath(prefix + name);
    }
    // From here on the listing decides alone, which spares a walk through the folder for each
    // file.
    if (listing) {
        const auto entry = listing->entries.constFind(name.toLower());
        return entry == listing->entries.cend() ? QString() : QDir::cleanPath(prefix + *entry);
    }

    for (const QString& entry : QDir(prefix).entryList(kListedEntries, QDir::Unsorted)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QDir::cleanPath(prefix + entry);
    }
    return {};
}

QString UniqueSiblingPath(const QString& path)
{
    const QFileInfo file(path);
    // Starts at 1 because the caller has found the plain name taken: with "a.png" and "a-1.png"
    // present, the result is "a-2.png". Empty when no number is left.
    for (int number = 1; number <= kMaxFileNameNumber; ++number) {
        QString sibling = file.absoluteDir().filePath(FileNameWithSuffix(file.fileName(), number));
        if (!QFileInfo::exists(sibling))
            return sibling;
    }
    return {};
}

void CreateFolderFor(const QString& filePath)
{
    QDir().mkpath(QFileInfo(filePath).absolutePath());
}

} // namespace

bool HasContentFolder(const QDir& folder)
{
    // QDir turns an empty path into ".", so that is the value to test for. A QDir made from "."
    // therefore counts as no folder too.
    return !folder.path().isEmpty() && folder.path() != ".";
}

QString FileNameWithSuffix(const QString& fileName, int number)
{
    if (number == 0)
        return fileName;
    // The number goes before the last dot: "a.tar.gz" and 1 give "a.tar-1.gz". Without a dot, or
    // with the only one in front, it goes at the end: "README-1", ".profile-1".
    const qsizetype dot = fileName.lastIndexOf('.');
    return QString(fileName).insert(dot > 0 ? dot : fileName.size(), QStringLiteral("-%1").arg(number));
}

QString UniqueContentFileName(const QDir& folder, const QString& fileName, const QSet<QString>& namesInUse)
{
    if (fileName.isEmpty())
        return {};
    // The numbers found taken on disk stay taken while the listing is remembered, so the next file of the same name
    // starts past them. Those only in `namesInUse` are tried again, for the next caller's names may differ.
    FolderListingMemory::Listing* listing = FolderListingMemory::ListingOf(folder.absolutePath());
    int unused = 0;
    // A reference, so that progress is kept in the listing for the next call; without a listing it
    // binds to a local that starts at 0. It stays valid through the loop because
    // ExistingEntryPath() asks for the same folder, which is already listed, and so adds no other.
    int& firstToTry = listing ? listing->firstNumberToTry[fileName.toLower()] : unused;
    for (int number = firstToTry; number <= kMaxFileNameNumber; ++number) {
        QString name = FileNameWithSuffix(fileName, number);
        const bool onDisk = !ExistingEntryPath(folder, name).isEmpty();
        // Advances only along an unbroken run of names on disk. With 0 and 1 on disk, 2 only in
        // `namesInUse` and 3 on disk, it stops at 2, and the next call tries 2 again.
        if (onDisk && number == firstToTry)
            ++firstToTry;
        if (!onDisk && !namesInUse.contains(name.toLower()))
            return name;
    }
    return {};
}

QString ContentHashPathForFile(const QString& path)
{
    const QFileInfo file(path);
    const QString digest = file.isFile() ? FastHashFileContent(path) : QString();
    if (digest.isEmpty())
        return {};
    // Only the last suffix is kept: "a.tar.gz" becomes the digest with ".gz".
    return file.absoluteDir().filePath(file.suffix().isEmpty() ? digest : digest + '.' + file.suffix());
}

QSet<QString> PathsToRemoveWithSelectedItems(const QList<QString>& allItemPaths, const QList<QString>& removedItemPaths,
                                             const QDir& contentFolder)
{
    if (!HasContentFolder(contentFolder))
        return {};
    // Relative paths are taken from the content folder, so "a.png" and its absolute form share one
    // count.
    const auto normalized = [&](const QString& path) {
        return hx::fileutils::RealPath(contentFolder.absoluteFilePath(path));
    };

    QHash<QString, int> references;
    for (const QString& path : allItemPaths) {
        if (!path.isEmpty())
            ++references[normalized(path)];
    }

    QSet<QString> unreferenced;
    for (const QString& path : removedItemPaths) {
        // Each removed item takes one reference off, and the file is listed when none is left.
        // With three items on one file, removing two leaves 1 and the file stays; removing the
        // third gives 0. Empty paths, and paths missing from `allItemPaths`, have no count and are
        // skipped, and a file outside the content folder is not listed even at 0.
        const auto count = path.isEmpty() ? references.end() : references.find(normalized(path));
        if (count != references.end() && --*count <= 0 &&
            hx::fileutils::IsPathInsideFolder(contentFolder.absolutePath(), count.key()))
            unreferenced.insert(count.key());
    }
    return unreferenced;
}

bool HaveSameContentFingerprint(const QString& pathA, const QString& pathB)
{
    if (!AreFilesOfEqualSize(QFileInfo(pathA), QFileInfo(pathB)))
        return false;
    const QString digest = FastHashFileContent(pathA);
    // Without the test for an empty digest, two files that give none would pass as equal.
    return !digest.isEmpty() && digest == FastHashFileContent(pathB);
}

bool HaveSameBytes(const QString& pathA, const QString& pathB)
{
    QFile a(pathA);
    QFile b(pathB);
    if (!AreFilesOfEqualSize(QFileInfo(a), QFileInfo(b)) || !a.open(QIODevice::ReadOnly) ||
        !b.open(QIODevice::ReadOnly))
        return false;

    // The sizes are equal, so reaching the end of one file means that both were compared whole.
    // Two empty files skip the loop and count as the same.
    while (!a.atEnd()) {
        // A failed read gives an empty block, and two of those prove nothing.
        const QByteArray block = a.read(kCompareBlockBytes);
        if (block.isEmpty() || block != b.read(kCompareBlockBytes))
            return false;
    }
    return true;
}

QString CopyFileToContentFolder(const QString& folderPath, const QString& sourcePath, QString* error,
                                const QSet<QString>& namesInUse, bool* copied)
{
    // Cleared before anything can return, so that every early way out reports that nothing was
    // written.
    if (copied)
        *copied = false;
    const QFileInfo sourceFile(sourcePath);
    const QDir folder(folderPath);
    if (!HasContentFolder(folder))
        return {};
    if (!sourceFile.isFile()) {
        // Opened only for the system's reason, and only when the caller wants one.
        if (QFile source(sourcePath); error && !source.open(QIODevice::ReadOnly))
            *error = source.errorString();
        return {};
    }
    std::error_code code;
    // Used in place of mkpath() because it gives a reason, not just a bool. A folder that exists
    // already is no error.
    std::filesystem::create_directories(QFile::encodeName(folderPath).toStdString(), code);
    if (code) {
        if (error)
            *error = QString::fromStdString(code.message());
        return {};
    }

    QString source = CleanAbsolutePath(sourcePath);
    // A file that is in the folder already, at any depth, is used where it is.
    if (hx::fileutils::IsPathInsideFolder(folder.absolutePath(), source))
        return source;
    // An empty path, for no such entry, cannot stand in for anything. Only the plain name is
    // compared, not its numbered forms.
    if (QString existing = ExistingEntryPath(folder, sourceFile.fileName()); CanStandInFor(existing, source))
        return existing;

    const QString name = UniqueContentFileName(folder, sourceFile.fileName(), namesInUse);
    if (name.isEmpty())
        return {};
    const QString target = QDir::cleanPath(folder.absolutePath() + '/' + name);
    // QFile::copy() refuses a target that exists, so a file that took the name in the meantime
    // makes this fail and is not overwritten.
    if (QFile copy(source); !copy.copy(target)) {
        if (error)
            *error = copy.errorString();
        return {};
    }
    if (copied)
        *copied = true;
    if (FolderListingMemory::Listing* listing = FolderListingMemory::ListingOf(folder.absolutePath()))
        listing->entries.insert(name.toLower(), name);
    return target;
}

// Puts the memory in place and keeps the one before it, so Uses can be nested. They have to end in
// reverse order, on the thread they began on, and the memory has to outlive its Use.
FolderListingMemory::Use::Use(FolderListingMemory& memory)
    : m_previous(std::exchange(t_listings, &memory))
{
}

FolderListingMemory::Use::~Use()
{
    t_listings = m_previous;
}

// The result points into the hash and holds only until another folder is listed, since that
// insertion may move the entries. A listing is made once and not renewed from the disk.
FolderListingMemory::Listing* FolderListingMemory::ListingOf(const QString& absolutePath)
{
    if (!t_listings)
        return nullptr;
    const QString key = QDir::cleanPath(absolutePath);
    auto found = t_listings->m_folders.find(key);
    if (found != t_listings->m_folders.end())
        return &*found;
    Listing listing;
    // The same entries as a look through the folder would see.
    for (const QString& entry : QDir(key).entryList(kListedEntries, QDir::Unsorted)) {
        // With "A.png" and "a.png" both present the first one met is kept, just as the search
        // without a listing returns its first match.
        if (!listing.entries.contains(entry.toLower()))
            listing.entries.insert(entry.toLower(), entry);
    }
    return &*t_listings->m_folders.insert(key, std::move(listing));
}

QString MoveToContentPath(const QString& sourcePath, const QString& targetPath)
{
    if (!QFileInfo(sourcePath).isFile() || targetPath.isEmpty())
        return {};

    QString target = CleanAbsolutePath(targetPath);
    // Has to come before the comparison: a file is identical to itself, and the branch below would
    // then delete the only copy.
    if (hx::fileutils::RealPath(sourcePath) == hx::fileutils::RealPath(target))
        return target;
    if (CanStandInFor(target, sourcePath)) {
        QFile::remove(sourcePath);
        return target;
    }

    if (QFileInfo::exists(target))
        target = UniqueSiblingPath(target);
    if (target.isEmpty())
        return {};
    CreateFolderFor(target);
    // Does not overwrite either: rename() fails when the target exists.
    return QFile::rename(sourcePath, target) ? target : QString();
}

QString ReplaceFileWithCopy(const QString& sourcePath, const QString& targetPath)
{
    if (!QFileInfo(sourcePath).isFile() || targetPath.isEmpty())
        return {};

    QString target = CleanAbsolutePath(targetPath);
    // A file that is already in place counts as done, with nothing moved.
    if (hx::fileutils::RealPath(sourcePath) == hx::fileutils::RealPath(target))
        return target;

    CreateFolderFor(target);
    return hx::fileutils::ReplaceFile(sourcePath, target) ? target : QString();
}

} // namespace contentfileutils
