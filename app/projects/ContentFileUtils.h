#pragma once

#include <QDir>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

/// Decides which files belong in a project's content folder, and puts them there without piling up copies.
/// File operations return the resulting absolute path, or an empty string on failure, and show nothing.
namespace contentfileutils {

// Kinds and the storage policy. The policy comes from the preferences, which belong to the GUI thread.

enum class EContentKind { Image, Gif, Video, Audio, Pdf, Svg };

/// For each kind, whether imported files are copied into the content folder or shown from where they are.
struct ContentStoragePolicy {
    bool copyImages = false;
    bool copyGifs = false;
    bool copyVideos = false;
    bool copyAudio = false;
    bool copyPdfs = false;
    bool copySvg = false;

    bool ShouldCopy(EContentKind kind) const;
};

ContentStoragePolicy ContentStoragePolicyFromPreferences();
bool ShouldCopyContentKindToContentFolder(EContentKind kind);

bool IsAnimatedImageFile(const QString& path);

/// By suffix; animated images of any format are EContentKind::Gif. None for anything but an existing file.
std::optional<EContentKind> ContentKindForFile(const QString& path);

/// Whether importing `path` would leave it in the content folder. Changes nothing.
bool WillStoreFileInContentFolder(const QDir& contentFolder, const QString& path, bool force = false);

// Paths and names

/// False for a QDir made from an empty path, which stands for the absence of a folder.
bool HasContentFolder(const QDir& folder);

inline constexpr int kMaxFileNameNumber = 99999;

/// "photo.jpg" and 2 give "photo-2.jpg"; 0 gives the name itself.
QString FileNameWithSuffix(const QString& fileName, int number);

/// The first numbered form of `fileName` that nothing in the folder has, in any letter case, and that is not in
/// `namesInUse` (lower case): the names that items give files which have gone missing, and would find again.
QString UniqueContentFileName(const QDir& folder, const QString& fileName, const QSet<QString>& namesInUse = {});

/// The file's path with its fingerprint for a name. Moves nothing.
QString ContentHashPathForFile(const QString& path);

/// The content files that only removed items refer to. `allItemPaths` includes the paths of the removed items.
QSet<QString> PathsToRemoveWithSelectedItems(const QList<QString>& allItemPaths, const QList<QString>& removedItemPaths,
                                             const QDir& contentFolder);

// Comparing files

/// Cheap, but blind to the middle of large files. Empty files have no fingerprint.
bool HaveSameContentFingerprint(const QString& pathA, const QString& pathB);

/// Reads both files up to their first difference.
bool HaveSameBytes(const QString& pathA, const QString& pathB);

// Moving files in

/// Never overwrites: reuses an identical file of the same name, or copies under a numbered name that is free on disk
/// and not in `namesInUse` (see UniqueContentFileName()). Empty on failure, with the file system's reason in `error`
/// where it gave one. `copied` tells whether the result is a file written by this call.
QString CopyFileToContentFolder(const QString& folderPath, const QString& sourcePath, QString* error = nullptr,
                                const QSet<QString>& namesInUse = {}, bool* copied = nullptr);

/// Applies the storage policy to a note's attachment. When the copy fails, the result is the file where it was, and
/// `copyFailed` is set, with the file system's reason in `reason` where it gave one.
QString ImportNoteMediaFile(const QDir& contentFolder, const QString& path, bool* copyFailed = nullptr,
                            QString* reason = nullptr);

/// Never overwrites: drops the source when the target is identical, and takes a numbered name when it differs.
QString MoveToContentPath(const QString& sourcePath, const QString& targetPath);

/// Moves the source onto the target, which is replaced whole or not at all.
QString ReplaceFileWithCopy(const QString& sourcePath, const QString& targetPath);

/// What content folders hold, listed once, for work that puts many files into the same folder in a row, such as a
/// drop of thousands of files: without it each file lists the whole folder to find a name in another letter case,
/// and a run of files of one name tries every numbered name taken before. The names that the copies of this module
/// take meanwhile are added; an entry found on disk that the listing lacks is added when met. It answers only while a
/// Use of it lives, and only on the thread of that Use.
class FolderListingMemory
{
public:
    class Use
    {
    public:
        explicit Use(FolderListingMemory& memory);
        ~Use();
        Q_DISABLE_COPY_MOVE(Use)

    private:
        FolderListingMemory* m_previous;
    };

    struct Listing {
        /// The entries by their names in lower case.
        QHash<QString, QString> entries;
        /// For a name in lower case, the number below which all its numbered forms are known to be taken on disk.
        QHash<QString, int> firstNumberToTry;
    };

    /// The listing of the folder at `absolutePath`, listed on first use; null when no memory is in use.
    static Listing* ListingOf(const QString& absolutePath);

private:
    QHash<QString, Listing> m_folders;
};

} // namespace contentfileutils
