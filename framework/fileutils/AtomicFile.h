#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class QIODevice;

namespace hx::platform {
class FolderLock;
}

/// The one way to write a user's file: the target is either the whole new file or untouched, and a failure gives its
/// reason through `error`. Safe on any thread.
namespace hx::fileutils {

/// The folder of `path` must exist.
[[nodiscard]] bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

/// For content that is streamed. `write` returns false to give up; a failed write is noticed even if it ignores it.
[[nodiscard]] bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                                       QString* error = nullptr);

/// Copies `source` to `target`, replacing what is there.
[[nodiscard]] bool CopyFileAtomically(const QString& source, const QString& target, QString* error = nullptr);

/// Moves `source` to `target`, replacing what is there, also across volumes. On failure both are as they were.
[[nodiscard]] bool ReplaceFile(const QString& source, const QString& target, QString* error = nullptr);

/// Renames a file or folder within its volume, and refuses a `target` that exists rather than replace it.
[[nodiscard]] bool RenameWithoutReplacing(const QString& source, const QString& target, QString* error = nullptr);

/// Removes what saves of `path` that were cut off, by a crash or a power cut, left beside it: the temporary copies,
/// named like "name.Ab12Cd" or "name.Ab12Cd.part", that a save writes before it puts the copy in the file's place. A
/// copy that a save of any process is writing right now stays, and so does a file of such a name that no save left,
/// such as a person's dated copy "name.251230", also one that was there before a save that was cut off. Writing does
/// this by itself; call it where a user's file is opened.
void RemoveUnfinishedCopies(const QString& path);

/// The same for every file in `folder` whose name ends in `suffix`, with one listing of the folder: for a folder of
/// many such files, such as a board's notes, that a caller opens one by one. False when a save in the folder kept it
/// from looking.
bool RemoveUnfinishedCopiesOfFiles(const QString& folder, const QString& suffix);

/// RemoveUnfinishedCopies() for files that are opened one by one, many of a kind in one folder, such as the annotations
/// of a board's pictures: the first file of a kind has the copies of every file of its kind in its folder removed, and
/// the next ones cost nothing until Forget(), as when the board is loaded again. Use it from one thread.
class UnfinishedCopiesOfFiles
{
public:
    /// `suffix` names the kind, as in ".json"; a file whose name does not end in it has only its own copies removed.
    void RemoveFor(const QString& path, const QString& suffix);
    /// Notes the file for RemoveHeldBack() in place of removing anything now, as for files that are only looked at.
    void HoldBack(const QString& path, const QString& suffix);
    /// RemoveFor() what was held back since.
    void RemoveHeldBack();
    void Forget()
    {
        m_done.clear();
        m_heldBack.clear();
    }

private:
    /// The folders and suffixes that have been looked through.
    QSet<std::pair<QString, QString>> m_done;
    /// For RemoveHeldBack(), by folder and suffix: one file of a kind stands for all those of its folder, so that a
    /// board of many held back keeps a handful. A file not of its kind stands alone, under its own path.
    QHash<std::pair<QString, QString>, std::pair<QString, QString>> m_heldBack;
};

/// Held while `path` is written through a temporary copy beside it by a writer of its own, such as an archive library:
/// it removes what cut-off saves of `path` left, and keeps every process's clean-up away from the new copy until it
/// goes. The writer must name its copy as saves here do.
class SaveInProgress
{
public:
    explicit SaveInProgress(const QString& path);
    ~SaveInProgress();
    SaveInProgress(const SaveInProgress&) = delete;
    SaveInProgress& operator=(const SaveInProgress&) = delete;

private:
    std::unique_ptr<platform::FolderLock> m_lock;
    /// Where the save is noted as under way; empty when it could not be.
    QString m_note;
};

/// Whether both names lead to one file: a name that differs only in case on a disk that ignores case, or a hard link.
[[nodiscard]] bool IsSameFile(const QString& path, const QString& other);

} // namespace hx::fileutils
