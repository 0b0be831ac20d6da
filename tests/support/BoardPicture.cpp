/*
 * Records the state of a window's boards, settings, temporary files and open work, and puts the
 * differences between two such records into words. Camera::Take records the tabs first, then what
 * lies outside the boards, and last the open work, whose stored hashes are computed from the
 * boards already in the picture. Files are reduced to SHA-1 hashes that the camera keeps between
 * takes, so successive pictures from one camera need not reread unchanged files. The Difference
 * overloads give an empty string when what they compare is equal; JSON records are walked by
 * Compare, and files are matched by path and hash.
 */
#include "tests/support/BoardPicture.h"

#include "app/annotation/AnnotationEditorWindow.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindow.h"
#include "app/board/window/maintenance/ContentReferences.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/items/annotation/AnnotationFileNames.h"
#include "app/items/annotation/AnnotationFileWriter.h"
#include "app/items/media/ImageItem.h"
#include "app/scripting/console/ScriptConsoleWindow.h"
#include "app/scripting/console/ScriptDocument.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/editor/PainterSettings.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/settings/SettingsFile.h"
#include "framework/settings/UserPreferences.h"
#include "framework/settings/editor/SettingsEditor.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>
#include <QUndoStack>

#include <algorithm>
#include <iterator>

namespace test {
namespace {

/// Whether the editor's drawing holds neither ink nor a tag.
bool DrawsNothing(const AnnotationEditorWindow& editor)
{
    const hx::paint::PaintLayer* layer = editor.AnnotationLayer();
    const hx::paint::PaintCanvas* canvas = editor.Canvas();
    // Without a layer or a canvas nothing shows the drawing to be empty, so the answer is false
    // and the caller does not count it as blank.
    if (!layer || !canvas || !canvas->Tags().isEmpty())
        return false;
    const QList<int> keys = layer->KeyFrames();
    // all_of is true for an empty list, so a layer without key frames draws nothing, while a
    // single frame with ink makes the answer false.
    return std::ranges::all_of(
        keys, [layer](int frame) { return AnnotationFileWriter::IsImageEmpty(layer->ContentAtFrame(frame)); });
}

/// Past this many lines a difference says how many more there are.
constexpr int kMaxDifferenceLines = 40;

QString Shown(const QJsonValue& value)
{
    if (value.isUndefined())
        return QStringLiteral("(none)");
    if (value.isObject() || value.isArray()) {
        const QByteArray json = value.isObject() ? QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)
                                                 : QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
        // A record of 500 bytes shows its first 160 and an ellipsis; one of exactly 160 bytes is
        // shown whole.
        return QString::fromUtf8(json.left(160)) + (json.size() > 160 ? QStringLiteral("…") : QString());
    }
    // A JSON document holds an object or an array at its top, so a plain value is wrapped in an
    // array and the brackets are cut off again: true becomes [true], then true. Strings keep their
    // quotes.
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

/// An item's properties are a list of {name, value} entries; they read better by name.
QString EntryName(const QJsonValue& entry)
{
    const QJsonObject object = entry.toObject();
    if (object.contains(QLatin1String("name")))
        return object.value(QLatin1String("name")).toString();
    if (object.contains(QLatin1String("uid")))
        return object.value(QLatin1String("uid")).toString().left(9);
    return {};
}

/// An entry's name in a list of what came and went: an item by its kind and uid, for its properties say neither.
QString ListedName(const QJsonValue& entry)
{
    const QJsonObject object = entry.toObject();
    if (!object.contains(QLatin1String("properties")))
        return EntryName(entry);
    QString uid;
    for (const QJsonValue& property : object.value(QLatin1String("properties")).toArray()) {
        // mid(1, 8) steps over the opening brace of the uid: {1a2b3c4d-… gives 1a2b3c4d, which the
        // result puts after the item's type.
        if (property[QLatin1String("name")] == QLatin1String("uid"))
            uid = property[QLatin1String("value")].toString().mid(1, 8);
    }
    return uid.isEmpty() ? QString() : object.value(QLatin1String("type")).toString() + ' ' + uid;
}

// Goes down both trees together and adds lines only where they differ, so equal branches cost one
// comparison. The path grows on the way, as in items[2].properties[seekTime].value. Values of
// different kinds, such as an object against a number, fall through to the last line, which shows
// both.
void Compare(const QString& path, const QJsonValue& before, const QJsonValue& after, QStringList& lines)
{
    if (before == after)
        return;
    if (before.isObject() && after.isObject()) {
        const QJsonObject a = before.toObject();
        const QJsonObject b = after.toObject();
        QStringList keys = a.keys() + b.keys();
        // A key held by one side only must be visited too. Its value on the other side is
        // undefined, which Shown prints as (none). Sorting makes the order of the lines the same
        // on each run.
        keys.removeDuplicates();
        keys.sort();
        for (const QString& key : keys)
            Compare(path.isEmpty() ? key : path + '.' + key, a.value(key), b.value(key), lines);
        return;
    }
    if (before.isArray() && after.isArray() && before.toArray().size() == after.toArray().size()) {
        const QJsonArray a = before.toArray();
        const QJsonArray b = after.toArray();
        for (qsizetype index = 0; index < a.size(); ++index) {
            const QString name = EntryName(a[index]);
            // The name labels the entry only when both sides have the same one at this position;
            // otherwise the index does, since one name would be wrong for one of the two.
            const QString label = name.isEmpty() || name != EntryName(b[index]) ? QString::number(index) : name;
            Compare(QStringLiteral("%1[%2]").arg(path, label), a[index], b[index], lines);
        }
        return;
    }
    // With different lengths, positions no longer pair up: one entry inserted at the front would
    // make each later one look changed. Entries are therefore matched by name. There is no return
    // after this block, so the last line still shows both lists, cut short, which is where entries
    // without a name can appear.
    if (before.isArray() && after.isArray()) {
        lines
            << QStringLiteral("%1: %2 entries → %3").arg(path).arg(before.toArray().size()).arg(after.toArray().size());
        // Entries known by name tell which came and went, which a long list cut short does not show.
        const auto named = [](const QJsonArray& entries) {
            QMap<QString, QJsonValue> byName;
            for (const QJsonValue& entry : entries) {
                // An entry without a name is left out of the map, and of two with the same name
                // the later replaces the earlier.
                if (const QString name = ListedName(entry); !name.isEmpty())
                    byName.insert(name, entry);
            }
            return byName;
        };
        const QMap<QString, QJsonValue> a = named(before.toArray());
        const QMap<QString, QJsonValue> b = named(after.toArray());
        for (auto entry = a.cbegin(); entry != a.cend(); ++entry) {
            if (!b.contains(entry.key()))
                lines << QStringLiteral("%1[%2]: gone: %3").arg(path, entry.key(), Shown(entry.value()));
        }
        for (auto entry = b.cbegin(); entry != b.cend(); ++entry) {
            if (const auto kept = a.constFind(entry.key()); kept == a.cend())
                lines << QStringLiteral("%1[%2]: new: %3").arg(path, entry.key(), Shown(entry.value()));
            else
                Compare(QStringLiteral("%1[%2]").arg(path, entry.key()), kept.value(), entry.value(), lines);
        }
    }
    lines << QStringLiteral("%1: %2 → %3").arg(path, Shown(before), Shown(after));
}

QString Joined(QStringList lines)
{
    // 45 lines come out as the first 40 and then "… and 5 more"; exactly 40 are left as they are.
    if (lines.size() > kMaxDifferenceLines) {
        const qsizetype more = lines.size() - kMaxDifferenceLines;
        lines.resize(kMaxDifferenceLines);
        lines << QStringLiteral("… and %1 more").arg(more);
    }
    return lines.join('\n');
}

// The auto parameters make this a template, so flags, counts and indices share it. Both values
// must be of a type that QString::arg takes.
void CompareFlag(const char* name, auto before, auto after, QStringList& lines)
{
    if (before != after)
        lines << QStringLiteral("%1: %2 → %3").arg(QLatin1String(name)).arg(before).arg(after);
}

/// The entries of an INI file, by group and key, each with its value as the file holds it.
QMap<QString, QByteArray> IniEntries(const QString& path)
{
    QMap<QString, QByteArray> entries;
    QFile file(path);
    // A file that cannot be opened gives an empty map, the same result as a file without entries.
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QByteArray group;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        // Trimming also removes the carriage return that splitting at the newline leaves on files
        // with Windows line ends.
        const QByteArray line = raw.trimmed();
        // After [window], the line width=800 is stored as window/width with the value 800. The cut
        // is at the first equals sign, so the value may contain others. A line with no equals
        // sign, or with nothing before it, is passed over.
        if (line.startsWith('[') && line.endsWith(']'))
            group = line.mid(1, line.size() - 2);
        else if (const qsizetype equals = line.indexOf('='); equals > 0)
            entries.insert(QString::fromUtf8(group + '/' + line.left(equals).trimmed()),
                           line.mid(equals + 1).trimmed());
    }
    return entries;
}

} // namespace

// A playing item's position moves on by itself, so two pictures of an untouched board would differ
// in it. Only items whose "playing" property is true lose seekTime and positionMs; a paused item
// keeps them, and a seek there still shows as a difference.
QJsonObject WithoutPlayheads(QJsonObject board)
{
    QJsonArray items = board["items"].toArray();
    for (QJsonValueRef item : items) {
        QJsonObject record = item.toObject();
        const QJsonArray properties = record["properties"].toArray();
        const bool playing = std::any_of(properties.begin(), properties.end(), [](const QJsonValue& property) {
            return property["name"] == QLatin1String("playing") && property["value"].toBool();
        });
        if (!playing)
            continue;
        QJsonArray kept;
        std::copy_if(properties.begin(), properties.end(), std::back_inserter(kept), [](const QJsonValue& property) {
            return property["name"] != QLatin1String("seekTime") && property["name"] != QLatin1String("positionMs");
        });
        record["properties"] = kept;
        // This writes through the reference into the local array. That array is a copy of the
        // board's, so it has to be put back into the board after the loop.
        item = record;
    }
    board["items"] = items;
    return board;
}

// The pointer leads into `boards`, so it holds only while this picture lives and the list is not
// changed. It is null for a tab that the picture does not have.
const BoardPicture* Picture::Board(const QUuid& tab) const
{
    const auto found =
        std::find_if(boards.begin(), boards.end(), [&](const BoardPicture& board) { return board.tab == tab; });
    return found == boards.end() ? nullptr : &*found;
}

QString Difference(const QJsonObject& before, const QJsonObject& after)
{
    QStringList lines;
    Compare({}, before, after, lines);
    return Joined(lines);
}

QString Difference(const FileHashes& before, const FileHashes& after)
{
    QStringList lines;
    for (auto file = before.cbegin(); file != before.cend(); ++file) {
        if (!after.contains(file.key()))
            lines << QStringLiteral("file %1: gone").arg(file.key());
        else if (after.value(file.key()) != file.value())
            lines << QStringLiteral("file %1: changed").arg(file.key());
    }
    for (auto file = after.cbegin(); file != after.cend(); ++file) {
        if (!before.contains(file.key()))
            lines << QStringLiteral("file %1: new").arg(file.key());
    }
    return Joined(lines);
}

QString Difference(const BoardPicture& before, const BoardPicture& after)
{
    QStringList lines;
    // The record and the files are each shortened by their own call, so a record with hundreds of
    // differences cannot push the flags below out of the text.
    if (const QString record = Difference(before.record, after.record); !record.isEmpty())
        lines << record;
    if (const QString files = Difference(before.content, after.content); !files.isEmpty())
        lines << files;
    CompareFlag("modified", before.modified, after.modified, lines);
    CompareFlag("changed without a step", before.changedWithoutStep, after.changedWithoutStep, lines);
    CompareFlag("read-only", before.readOnly, after.readOnly, lines);
    CompareFlag("undo index", before.undoIndex, after.undoIndex, lines);
    CompareFlag("undo steps", before.undoCount, after.undoCount, lines);
    CompareFlag("clean index", before.cleanIndex, after.cleanIndex, lines);
    if (before.state != after.state)
        lines << QStringLiteral("state: %1 → %2").arg(before.state, after.state);
    return lines.join('\n');
}

QString Difference(const OutsidePicture& before, const OutsidePicture& after)
{
    QStringList lines;
    if (const QString files = Difference(before.settings, after.settings); !files.isEmpty())
        lines << "settings: " + files;
    CompareFlag("settings writes", before.settingsWrites, after.settingsWrites, lines);
    if (const QString files = Difference(before.temporary, after.temporary); !files.isEmpty())
        lines << "temporary folder: " + files;
    if (const QString files = Difference(before.consoleSession, after.consoleSession); !files.isEmpty())
        lines << "console session: " + files;
    return lines.join('\n');
}

Camera::Camera(const BoardWindow& window)
    : m_window(window)
{
}

Picture Camera::Take()
{
    Picture picture;
    for (BoardCanvas* canvas : m_window.GetCanvases()) {
        // A canvas that belongs to no tab is left out, because the picture is made from the tab's
        // fields.
        if (const BoardTab* tab = m_window.TabForCanvas(canvas))
            picture.boards << Take(*tab);
    }
    if (const BoardTab* active = m_window.ActiveTab())
        picture.activeTab = active->id;
    picture.outside = TakeOutside();
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        // Neither the recorded window nor a hidden one is listed. Names are sorted below because
        // Qt promises no order for top-level widgets, and the same windows should give equal
        // lists.
        if (widget != &m_window && widget->isVisible() && widget->isWindow())
            picture.windows << QString::fromLatin1(widget->metaObject()->className());
    }
    picture.windows.sort();
    // This has to come after the boards are taken: RecordHash looks for the edited item in
    // picture.boards and would find nothing in an empty list.
    TakeWork(picture);
    return picture;
}

BoardPicture Camera::Take(const BoardTab& tab)
{
    const BoardCanvas& canvas = *tab.canvas;
    const QUndoStack& stack = *canvas.GetUndoStack();
    // The members are initialized in the order written, so the board is serialized before its undo
    // stack and state are read.
    BoardPicture picture{
        .tab = tab.id,
        .record = WithoutPlayheads(const_cast<BoardCanvas&>(canvas).Serialize(false, false)),
        .modified = tab.IsModified(),
        .changedWithoutStep = tab.changedWithoutStep,
        .readOnly = tab.readOnly,
        .undoIndex = stack.index(),
        .undoCount = stack.count(),
        .cleanIndex = stack.cleanIndex(),
        .state = canvas.GetCurrentStateId(),
    };
    for (const QUuid& uid : tab.deletedWithFiles)
        picture.deletedWithFiles.insert(uid.toString());
    if (!tab.filePath.isEmpty()) {
        picture.filePath = QFileInfo(tab.filePath).absoluteFilePath();
        // The whole folder is hashed and the board's entry picked out by name. A board whose file
        // is not on disk gets an empty hash.
        picture.file = Files(QFileInfo(tab.filePath).absolutePath()).value(QFileInfo(tab.filePath).fileName());
    }
    if (tab.project.IsValid()) {
        const QDir folder = tab.project.GetContentFolder();
        picture.contentFolder = folder.absolutePath();
        picture.content = Files(picture.contentFolder);
        for (const QString& path : FilesNamedByBoard(tab, BoardReferences::AlsoWhatMayReturn)) {
            // A path outside the content folder becomes relative with a leading "..", and is left
            // out, so `named` can be compared with the keys of `content`.
            const QString relative = folder.relativeFilePath(path);
            if (!relative.startsWith(QLatin1String("..")))
                picture.named << relative;
        }
        picture.named.sort();
        // Several items may name one file, which should be listed once.
        picture.named.removeDuplicates();
        QByteArray saved;
        if (QFile file(tab.filePath); !tab.filePath.isEmpty() && file.open(QIODevice::ReadOnly))
            saved = file.readAll();
        // The saved board is searched as raw bytes for each file's bare name, so sub/a.png counts
        // as named wherever a.png occurs in it. With no bytes read, the loop ends before its first
        // step.
        for (auto file = picture.content.cbegin(); !saved.isEmpty() && file != picture.content.cend(); ++file) {
            if (saved.contains(QFileInfo(file.key()).fileName().toUtf8()))
                picture.namedBySavedFile << file.key();
        }
        for (const QString& path : tab.keptForSavedBoard) {
            if (tab.readOnly)
                picture.keptWhileReadOnly << folder.relativeFilePath(path);
        }
    }
    return picture;
}

void Camera::TakeWork(Picture& picture)
{
    // The key joins the kind, the object's address in hexadecimal and an optional detail. An
    // object that lives through two pictures has the same key in both, so its two entries can be
    // paired.
    const auto id = [](const char* kind, const void* holder, const QString& what = {}) {
        return QStringLiteral("%1 %2 %3").arg(QLatin1String(kind)).arg(quintptr(holder), 0, 16).arg(what);
    };
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (const auto* console = qobject_cast<const tessary::scripting::ScriptConsoleWindow*>(widget)) {
            for (int index = 0; index < console->DocumentCount(); ++index) {
                const tessary::scripting::ScriptDocument& script = *console->DocumentAt(index);
                picture.work.insert(
                    id("script", &script),
                    Work{.name = QStringLiteral("the script \"%1\"").arg(script.DisplayTitle()),
                         .content = QCryptographicHash::hash(script.Text().toUtf8(), QCryptographicHash::Sha1).toHex(),
                         .unsaved = script.IsDirty(),
                         .store = script.FilePath()});
            }
        } else if (const auto* editor = qobject_cast<const hx::ui::widgets::SettingsEditor*>(widget)) {
            picture.work.insert(id("preferences", editor), Work{.name = QStringLiteral("the preferences' editor"),
                                                                .unsaved = editor->HasUnsavedChanges(),
                                                                .store = hx::ui::UserPreferences::Get()->FilePath()});
        }
    }
    // It is the same drawing only while it edits the same item: another item's is another piece of work.
    if (const AnnotationEditorWindow* editor = AnnotationEditorWindow::Instance();
        editor && AnnotationEditorWindow::HasOpenWindows()) {
        Work drawing{.name = QStringLiteral("the annotation editor's drawing of %1").arg(editor->ItemUuid().toString()),
                     .unsaved = editor->IsDirty(),
                     .item = editor->ItemUuid().toString()};
        // Blank means unsaved as well as empty: a drawing without unsaved changes is not examined
        // at all.
        drawing.blank = drawing.unsaved && DrawsNothing(*editor);
        // The drawing is kept in the content folder of the item's board.
        for (BoardCanvas* canvas : m_window.GetCanvases()) {
            const BoardTab* tab = m_window.TabForCanvas(canvas);
            // The cast gives null both when the canvas lacks the item and when the item is not an
            // image, so either way the search goes on to the next canvas.
            const auto* item = qobject_cast<const ImageItem*>(canvas->FindItemByUuid(editor->ItemUuid()));
            if (!item)
                continue;
            if (tab && tab->project.IsValid())
                drawing.store = tab->project.GetContentFolder().absolutePath();
            // An empty drawing has nothing to erase only if the item names no annotation and no
            // file of the expected name is in the content folder. The file is checked as well
            // because it can exist without the item naming it.
            drawing.erasesNothing = drawing.blank && item->GetAnnotationPath().isEmpty() &&
                                    !QFileInfo::exists(canvas->EffectiveContentFolder().absoluteFilePath(
                                        AnnotationFileNameForItem(editor->ItemUuid())));
        }
        picture.work.insert(id("drawing", editor, editor->ItemUuid().toString()), drawing);
    }
    // This waits until `store` and `item` are set for each piece of work, because the hash is made
    // from these two.
    for (Work& work : picture.work)
        work.stored = Stored(work, picture);
}

QByteArray Camera::Stored(const Work& work, const Picture& picture)
{
    // The two parts are joined so that a change in either changes the result. A script has no
    // item, so only its file counts; a drawing has both its content folder and its item's record.
    return Hash(work.store) + RecordHash(work.item, picture);
}

QByteArray Camera::RecordHash(const QString& uid, const Picture& picture)
{
    QByteArray hash;
    if (uid.isEmpty())
        return hash;
    for (const BoardPicture& board : picture.boards) {
        for (const QJsonValue& item : board.record["items"].toArray()) {
            const QJsonArray properties = item["properties"].toArray();
            const bool named = std::any_of(properties.begin(), properties.end(), [&](const QJsonValue& property) {
                return property["name"] == QLatin1String("uid") && property["value"].toString() == uid;
            });
            // Hashes are appended, so an item found on two boards gives 80 characters, and one
            // found on none gives an empty result. The records went through WithoutPlayheads, so
            // playback alone does not alter them.
            if (named)
                hash += QCryptographicHash::hash(QJsonDocument(item.toObject()).toJson(QJsonDocument::Compact),
                                                 QCryptographicHash::Sha1)
                            .toHex();
        }
    }
    return hash;
}

QByteArray Camera::Hash(const QString& path)
{
    const QFileInfo file(path);
    // A missing path gives an empty hash, which differs from that of an empty file, so creating
    // the file shows as a change.
    if (path.isEmpty() || !file.exists())
        return {};
    if (!file.isDir())
        return StampedHash(file);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const FileHashes files = Files(path);
    // The zero byte after the name and the newline after the hash keep neighbouring entries from
    // running together. Adding, renaming or altering a file in the folder each changes the bytes
    // that are hashed.
    for (auto entry = files.cbegin(); entry != files.cend(); ++entry)
        hash.addData(entry.key().toUtf8() + '\0' + entry.value() + '\n');
    return hash.result().toHex();
}

OutsidePicture Camera::TakeOutside()
{
    OutsidePicture picture = TakeSettings();
    picture.temporary = Files(QDir::tempPath());
    picture.consoleSession = Files(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                   QStringLiteral("/script_editor/session"));
    return picture;
}

OutsidePicture Camera::TakeSettings()
{
    OutsidePicture picture;
    // Two of these may be the same folder. The maps below are keyed by absolute path, so a second
    // visit writes the same entries again and does not double them.
    const QString folders[] = {
        QFileInfo(hx::ui::UserPreferences::Get()->FilePath()).absolutePath(),
        QFileInfo(QSettings().fileName()).absolutePath(),
        QFileInfo(hx::paint::QSettingsPainterSettings::DefaultSettingsFilePath()).absolutePath(),
    };
    for (const QString& folder : folders) {
        const FileHashes files = Files(folder);
        for (auto file = files.cbegin(); file != files.cend(); ++file) {
            if (!file.key().endsWith(QLatin1String(".ini")) && !file.key().endsWith(QLatin1String(".conf")))
                continue;
            const QString path = QDir(folder).absoluteFilePath(file.key());
            picture.settings.insert(path, file.value());
            auto& [hash, entries] = m_entries[path];
            // A path seen for the first time has an empty cached hash, which never equals a real
            // one, so the file is parsed. After that it is parsed again only when its content hash
            // has changed.
            if (hash != file.value()) {
                hash = file.value();
                entries = IniEntries(path);
            }
            for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
                picture.settingsEntries.insert(path + ':' + entry.key(), entry.value());
        }
    }
    picture.settingsWrites = hx::ui::SettingsFileWrites();
    return picture;
}

FileHashes Camera::Files(const QString& folder)
{
    FileHashes files;
    // An empty path or one that is not a folder gives an empty map, so callers need not check that
    // the folder exists.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return files;
    const QDir root(folder);
    // Hidden and System bring in dot files, and on Unix also pipes, sockets and broken links, so
    // their coming and going is noticed. Subfolders are walked, but linked folders are not
    // entered, as FollowSymlinks is not set.
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo file = walk.nextFileInfo();
        files.insert(root.relativeFilePath(file.absoluteFilePath()), StampedHash(file));
    }
    return files;
}

QByteArray Camera::StampedHash(const QFileInfo& file)
{
    const QString path = file.absoluteFilePath();
    Stamp& stamp = m_stamps[path];
    // A file counts as unchanged while both its size and its modification time match the stamp,
    // and its old hash is returned unread. The empty hash marks a stamp that the lookup above has
    // just created, and forces the first reading.
    if (stamp.size != file.size() || stamp.modified != file.lastModified() || stamp.hash.isEmpty()) {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        // Constructing the QFile opens nothing. The check for a regular file has to come before
        // open, because opening a pipe that has no writer can block.
        QFile content(path);
        // What cannot be read (a pipe, a socket) is named by its kind rather than read.
        if (file.isFile() && content.open(QIODevice::ReadOnly))
            hash.addData(&content);
        else
            hash.addData(QByteArrayLiteral("unreadable"));
        stamp = {file.size(), file.lastModified(), hash.result().toHex()};
    }
    return stamp.hash;
}

} // namespace test
