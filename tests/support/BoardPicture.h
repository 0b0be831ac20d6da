#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <utility>

class BoardWindow;
class QFileInfo;
struct BoardTab;

namespace test {

/// The board's records, less the position of each item that plays, as a fraction and, for a video, in milliseconds:
/// that moves on by itself, and under load each look at the board can outlast a frame.
QJsonObject WithoutPlayheads(QJsonObject board);

/// The files under a folder, by path relative to it, each with the hash of its content.
using FileHashes = QMap<QString, QByteArray>;

/// What one board keeps: what its file would hold, the files of its content folder, and the marks of its undo stack.
/// Two pictures of one board compare equal when a user could not tell the boards apart.
struct BoardPicture {
    /// The tab's id, which stays while the tab does.
    QUuid tab;
    /// As `BoardCanvas::Serialize` gives it, less what moves by itself (`WithoutPlayheads`).
    QJsonObject record;
    /// The hash of the board's file; empty for a board that has none.
    QByteArray file;
    /// Absolute; empty for a board that has none.
    QString filePath;
    /// Absolute; empty for a board outside any project. Boards of one project share it.
    QString contentFolder;
    FileHashes content;
    /// The files of the content folder that the board names or that an undo or redo may bring back, relative to it.
    QStringList named;
    /// The files of the content folder whose names the board's file holds, relative to it: the saved board may be
    /// opened again as it was.
    QStringList namedBySavedFile;
    /// The files of the content folder that steps dropped while the board was read-only, relative to it: they go once
    /// the board is writable (`BoardTab::keptForSavedBoard`).
    QStringList keptWhileReadOnly;
    /// The items that Delete with File took away, by uid (`BoardTab::deletedWithFiles`).
    QSet<QString> deletedWithFiles;
    bool modified = false;
    /// A change that the stack's clean state does not tell of (`BoardTab::changedWithoutStep`).
    bool changedWithoutStep = false;
    bool readOnly = false;
    int undoIndex = 0;
    int undoCount = 0;
    /// -1 when no state of the stack is the saved one.
    int cleanIndex = 0;
    /// The canvas's interaction state; not part of what the board keeps.
    QString state;

    /// The record and the content files alike.
    bool SameBoard(const BoardPicture& other) const { return record == other.record && content == other.content; }
    bool operator==(const BoardPicture&) const = default;
};

/// What outside the boards a step may touch.
struct OutsidePicture {
    /// Every settings file (the preferences, the application's own store, the drawing tools'), by absolute path.
    FileHashes settings;
    /// Each entry of the settings files, by the file's path and the entry's group and key ("/path/x.conf:group/key"),
    /// with its value as the file holds it.
    QMap<QString, QByteArray> settingsEntries;
    /// How many times a settings file has been replaced in this process so far.
    quint64 settingsWrites = 0;
    /// The program's temporary folder.
    FileHashes temporary;
    /// The script console's session folder.
    FileHashes consoleSession;

    bool operator==(const OutsidePicture&) const = default;
};

/// Work outside the boards that a user could lose: a script of the console, the annotation editor's drawing, the
/// preferences shown in their editor.
struct Work {
    /// What holds it, for a reader of a finding ("script \"untitled\"").
    QString name;
    /// A hash of what it holds; empty where that cannot be read from outside.
    QByteArray content;
    bool unsaved = false;
    /// Where a save puts it (a file or a folder); empty when it has nowhere to go but through a question.
    QString store;
    /// The uid of the item whose record a save also writes (the annotation's name and settings); empty for none.
    QString item;
    /// Unsaved, it holds nothing drawn: a drawing of no ink and no tag, whose change can only have been an erasure.
    bool blank = false;
    /// Blank, and with nothing to erase: its item names no drawing and has no file of one in its board's folder, so
    /// that a save would write nothing and leave it goes with no stroke.
    bool erasesNothing = false;
    /// The hash of what the store and the item's record held then (`Camera::Stored`).
    QByteArray stored;

    bool operator==(const Work&) const = default;
};

/// All that a step may change: each open board, by tab, and what lies outside them.
struct Picture {
    QList<BoardPicture> boards;
    /// Null when no board is open.
    QUuid activeTab;
    OutsidePicture outside;
    /// The windows shown beside the boards' window, by class name, sorted: what they keep in the temporary folder or
    /// the console's session may change while they are open.
    QStringList windows;
    /// By an id that stays while its holder does and holds the same thing: a script's document, the annotation
    /// editor while it edits one item, the preferences' editor.
    QMap<QString, Work> work;

    /// Null when that tab is not open.
    const BoardPicture* Board(const QUuid& tab) const;
    const BoardPicture* ActiveBoard() const { return Board(activeTab); }
    bool operator==(const Picture&) const = default;
};

/// Where two records differ, one line per member that differs, with its path ("items[3].properties.width: 10 → 12").
/// Empty when they are equal.
QString Difference(const QJsonObject& before, const QJsonObject& after);
/// The same for everything that two pictures of a board hold.
QString Difference(const BoardPicture& before, const BoardPicture& after);
QString Difference(const OutsidePicture& before, const OutsidePicture& after);
QString Difference(const FileHashes& before, const FileHashes& after);

/// Takes pictures of a window's boards. It hashes a file again only when its size or time has changed, so that a
/// picture after every step stays cheap.
class Camera
{
public:
    explicit Camera(const BoardWindow& window);

    Picture Take();
    BoardPicture Take(const BoardTab& tab);
    OutsidePicture TakeOutside();
    /// The settings files alone, their entries and the count of their writes.
    OutsidePicture TakeSettings();
    /// The hashes of the files under `folder`, by relative path; empty when it does not exist.
    FileHashes Files(const QString& folder);
    /// The hash of a file, or of every file under a folder; empty when there is none.
    QByteArray Hash(const QString& path);
    /// The hash of what `work`'s store holds now, with its item's record in `picture`.
    QByteArray Stored(const Work& work, const Picture& picture);
    /// The hash of the record of the item `uid` on the boards of `picture`; empty when none holds it.
    static QByteArray RecordHash(const QString& uid, const Picture& picture);

private:
    void TakeWork(Picture& picture);
    QByteArray StampedHash(const QFileInfo& file);

    struct Stamp {
        qint64 size = -1;
        QDateTime modified;
        QByteArray hash;
    };

    const BoardWindow& m_window;
    /// By absolute path.
    QHash<QString, Stamp> m_stamps;
    /// The entries of each settings file, by its path, with the hash they were read at.
    QHash<QString, std::pair<QByteArray, QMap<QString, QByteArray>>> m_entries;
};

} // namespace test
