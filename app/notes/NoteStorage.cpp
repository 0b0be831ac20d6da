/*
 * Keeps each note in a JSON file named after its id, and translates the media paths in its blocks
 * on the way in and out. SaveNote() and LoadNote() mirror each other: one makes paths relative to
 * the content folder, the other makes them absolute again, so a change to one needs its
 * counterpart. The folder path is the sole state, and each call goes to the disk afresh.
 */
#include "app/notes/NoteStorage.h"

#include "app/projects/JsonFile.h"
#include "framework/fileutils/AtomicFile.h"
#include "framework/fileutils/FileUtils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <functional>

using hx::ui::widgets::NoteDocument;

namespace {

constexpr QLatin1StringView kNotesFolderName("notes");
// ListNoteIds() repeats this suffix in its name filter and in the five characters it chops off, so
// they must change together.
constexpr QLatin1StringView kNoteFileSuffix(".json");

QString UtcNow()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

/// The content folder that a notes folder lies in; empty for a folder not named "notes".
QString ContentFolderForNotesDir(const QString& notesDir)
{
    // "/p/content/notes" gives "/p/content". With a slash at the end fileName() is empty, and
    // paths are then left as they are.
    const QFileInfo info(notesDir);
    if (info.fileName() != kNotesFolderName)
        return {};
    return info.absolutePath();
}

// QJsonArray and QJsonObject hand out copies, so a new path has to be put back from the inside
// out: into data, block, blocks and then json.
void RewriteBlockFilePaths(QJsonObject& json, const std::function<QString(const QString&)>& rewrite)
{
    QJsonArray blocks = json.value("blocks").toArray();
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        QJsonObject block = blocks[i].toObject();
        QJsonObject data = block.value("data").toObject();
        const QString file = data.value("file").toString();
        if (file.isEmpty())
            continue;
        if (const QString rewritten = rewrite(file); rewritten != file) {
            data.insert("file", rewritten);
            block.insert("data", data);
            blocks[i] = block;
        }
    }
    json.insert("blocks", blocks);
}

} // namespace

NoteStorage::NoteStorage(const QString& notesDir)
{
    SetNotesDir(notesDir);
}

void NoteStorage::SetNotesDir(const QString& notesDir)
{
    m_notesDir = notesDir;
}

QString NoteStorage::NoteFilePath(const QUuid& id) const
{
    return m_notesDir + '/' + id.toString(QUuid::WithoutBraces) + kNoteFileSuffix;
}

QUuid NoteStorage::CreateNote(const QString& title)
{
    const QUuid id = QUuid::createUuid();
    NoteDocument document;
    document.SetTitle(title);
    // After a failed write the id has no file, so LoadNote() gives the default document for it
    // rather than this title.
    if (QString error; !SaveNote(id, document, &error))
        qWarning() << "Cannot create the note" << id << error;
    return id;
}

bool NoteStorage::SaveNote(const QUuid& id, const NoteDocument& document, QString* error)
{
    QJsonObject json = document.Serialize();
    if (const QString content = ContentFolderForNotesDir(m_notesDir); !content.isEmpty()) {
        RewriteBlockFilePaths(json, [&](const QString& file) {
            if (QDir::isRelativePath(file))
                return file;
            const QString relative = hx::fileutils::RelativePathInsideFolder(content, file);
            // With the content folder "/p/content", "/p/content/img/a.png" is stored as
            // "img/a.png"; a file outside it keeps its absolute path.
            return relative.isEmpty() ? file : relative;
        });
    }
    const QString path = NoteFilePath(id);
    const QString now = UtcNow();
    json.insert("modified_at", now);
    // Read before the write replaces the file, which is the one place that holds the creation
    // time. A note without a readable file gets the present time for both stamps.
    const std::optional<QJsonObject> existing = ReadJsonObjectFile(path);
    json.insert("created_at",
                existing && existing->contains("created_at") ? existing->value("created_at") : QJsonValue(now));
    // Made only now: a board that is only looked at, as a read-only one is, leaves its project without it. When it
    // cannot be made, the write says why.
    QDir().mkpath(m_notesDir);
    return WriteJsonObjectFile(path, json, error);
}

NoteDocument NoteStorage::LoadNote(const QUuid& id) const
{
    NoteDocument document;
    const QString path = NoteFilePath(id);
    if (!QFileInfo::exists(path))
        return document;
    // A pipe would hold the board's load in open() until a writer came: it reads as unreadable, as a corrupt file.
    QJsonObject json = ReadJsonObjectFile(path).value_or(QJsonObject());
    if (const QString content = ContentFolderForNotesDir(m_notesDir); !content.isEmpty()) {
        RewriteBlockFilePaths(json, [&](const QString& file) {
            if (QDir::isAbsolutePath(file))
                return file;
            // The reverse of the save: "img/a.png" becomes "/p/content/img/a.png" again, following
            // the content folder to wherever it now lies.
            return QDir::cleanPath(QDir(content).absoluteFilePath(QDir::fromNativeSeparators(file)));
        });
    }
    document.Deserialize(json);
    return document;
}

void NoteStorage::RemoveUnfinishedCopies() const
{
    // Once for all the notes: a board opens hundreds of them, and each clean-up lists the whole folder.
    hx::fileutils::RemoveUnfinishedCopiesOfFiles(m_notesDir, QString(kNoteFileSuffix));
}

bool NoteStorage::IsNoteUnreadable(const QUuid& id) const
{
    const QString path = NoteFilePath(id);
    // A missing file does not count as unreadable, since LoadNote() answers it with the default
    // document.
    return QFileInfo::exists(path) && !ReadJsonObjectFile(path);
}

bool NoteStorage::DeleteNote(const QUuid& id)
{
    // Also false when the note has no file. Media that its blocks name stay on the disk.
    return QFile::remove(NoteFilePath(id));
}

QList<QUuid> NoteStorage::ListNoteIds() const
{
    QList<QUuid> ids;
    const QStringList names = QDir(m_notesDir).entryList({"*.json"}, QDir::Files);
    for (const QString& name : names) {
        // A file whose name is not a UUID parses to the null id and is left out.
        const QUuid id = QUuid::fromString(QStringView(name).chopped(5));
        if (!id.isNull())
            ids.append(id);
    }
    return ids;
}

QString NoteStorage::GetNoteTitle(const QUuid& id) const
{
    // Reads and parses the whole note for its title, which adds up over a long list.
    return LoadNote(id).GetTitle();
}
