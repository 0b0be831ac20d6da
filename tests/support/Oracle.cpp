#include "tests/support/Oracle.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/media/render/RenderJob.h"
#include "app/board/window/BoardWindow.h"
#include "app/board/window/files/BoardFile.h"
#include "app/board/window/files/BoardLoader.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/BaseRectItem.h"
#include "app/items/ItemRecordKeys.h"
#include "app/items/annotation/AnnotationFileNames.h"
#include "app/items/content/SvgItem.h"
#include "app/items/interfaces/IFileItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/undo/BatchSetCurrentFrameCommand.h"
#include "app/items/undo/BatchSetPropertiesCommand.h"
#include "app/notes/NoteEditorWindow.h"
#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "app/projects/Project.h"
#include "framework/settings/SettingsFile.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/Settling.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QUndoGroup>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <optional>
#include <typeinfo>
#include <utility>

namespace test {

/// Counts the settings writes made while a pointer button is held: a gesture must put its writes off until it ends.
class GestureWatch : public QObject
{
public:
    GestureWatch() { qApp->installEventFilter(this); }
    ~GestureWatch() override { qApp->removeEventFilter(this); }

    quint64 writesInGesture = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Each event reaches the filter once for every widget it passes; the window's own event is enough.
        if (!watched->isWidgetType())
            return false;
        if (event->type() == QEvent::MouseButtonPress && !m_atPress)
            m_atPress = hx::ui::SettingsFileWrites();
        else if (event->type() == QEvent::MouseMove && m_atPress &&
                 static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton) {
            if (hx::ui::SettingsFileWrites() != *m_atPress) {
                ++writesInGesture;
                m_atPress = hx::ui::SettingsFileWrites();
            }
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            m_atPress.reset();
        return false;
    }

    std::optional<quint64> m_atPress;
};

namespace {

/// Past this many findings of one step the rest are told as one, by invariant, so that a fault met on every board or
/// item stays readable.
constexpr int kMaxFindingsPerCheck = 8;

/// The states that a read-only board may be in: they look and select, and change nothing.
const QStringList kReadOnlyStates = {stateids::IDLE, stateids::PAN_ZOOM, stateids::SELECT, stateids::SEARCH};

/// The states of tools whose work shows on the item before it is recorded.
const QStringList kToolStates = {stateids::TEXT_EDITING, stateids::CROP_SELECTION};
/// The states of tools whose work is no part of the board until they end: the pen's strokes become a drawing then.
const QStringList kToolStatesWithWorkApart = {stateids::DRAW};

QList<const QUndoCommand*> Commands(const QUndoStack& stack)
{
    QList<const QUndoCommand*> commands;
    for (int index = 0; index < stack.count(); ++index)
        commands << stack.command(index);
    return commands;
}

bool Applies(const Exception& row, const StepRecord& step, const BoardPicture& before, const BoardPicture& after,
             QMap<QString, int>* spared)
{
    if (!row.applies(step, before, after))
        return false;
    if (spared)
        ++(*spared)[QLatin1String(row.name)];
    return true;
}

QMap<QString, int>* g_spared = nullptr;

/// Whether an exception row of `invariant` covers what the step did to this board.
bool Excused(Invariant invariant, const StepRecord& step, const BoardPicture& before, const BoardPicture& after)
{
    for (const Exception& row : Exceptions()) {
        if (row.invariant == invariant && row.applies && Applies(row, step, before, after, g_spared))
            return true;
    }
    return false;
}

/// What playing, seeking and the volume set on an item: a read-only board may be played.
const QStringList kPlaybackProperties = {"playing", "seekTime", "positionMs", "muted", "volume"};
/// Where an item that plays has got to, which moves by itself while it plays.
const QStringList kPlayheadProperties = {"seekTime", "positionMs"};
/// Whether an item plays, and where it has got to.
const QStringList kPlayStateProperties = {"playing", "seekTime", "positionMs"};

/// The record without the properties `names` of any item.
QJsonObject WithoutProperties(QJsonObject board, const QStringList& names)
{
    QJsonArray items = board["items"].toArray();
    for (QJsonValueRef item : items) {
        QJsonObject record = item.toObject();
        QJsonArray kept;
        for (const QJsonValue& property : record["properties"].toArray()) {
            if (!names.contains(property["name"].toString()))
                kept << property;
        }
        record["properties"] = kept;
        item = record;
    }
    board["items"] = items;
    return board;
}

/// The record without the playback properties of its items.
QJsonObject WithoutPlayback(const QJsonObject& board)
{
    return WithoutProperties(board, kPlaybackProperties);
}

QString UidOf(const QJsonObject& item);

/// The record as a board read from its file gives it back: what played there is paused, where it had got to. The
/// items that play in `played` leave out their playhead, which moved by itself up to the save, and their play state.
QJsonObject AsReadFromItsFile(QJsonObject board, const QJsonObject& played)
{
    QSet<QString> playing;
    for (const QJsonValue& item : played["items"].toArray()) {
        const QJsonArray properties = item["properties"].toArray();
        if (std::any_of(properties.begin(), properties.end(), [](const QJsonValue& property) {
                return property["name"] == QLatin1String("playing") && property["value"].toBool();
            }))
            playing.insert(UidOf(item.toObject()));
    }
    QJsonArray items = board["items"].toArray();
    for (QJsonValueRef item : items) {
        QJsonObject record = item.toObject();
        if (!playing.contains(UidOf(record)))
            continue;
        QJsonArray kept;
        for (const QJsonValue& property : record["properties"].toArray()) {
            if (!kPlayStateProperties.contains(property["name"].toString()))
                kept << property;
        }
        record["properties"] = kept;
        item = record;
    }
    board["items"] = items;
    return board;
}

QJsonObject Kept(QJsonObject record, Invariant invariant);

/// Whether the step pushed two commands of one kind, on top of the stack.
bool PushedTwoOfAKind(const StepRecord& step)
{
    const QList<const QUndoCommand*>& commands = step.commands;
    return commands.size() == 2 && typeid(*commands[0]) == typeid(*commands[1]) &&
           commands[0]->text() == commands[1]->text();
}

bool Differ(const QJsonObject& before, const QJsonObject& after, Invariant invariant);

/// Both clicks of a double-click made a step of one kind, as each tick of a checklist's box does, and the first alone
/// changed the board.
bool ClickedTwice(const StepRecord& step, const BoardPicture& before, const BoardPicture& after)
{
    return step.description.startsWith(QLatin1String("double-click")) && after.tab == step.before.activeTab &&
           PushedTwoOfAKind(step) && before.content == after.content && step.betweenTwo &&
           Differ(before.record, *step.betweenTwo, Invariant::ChangeRecorded);
}

bool DroppedTop(const StepRecord& step, const BoardPicture&, const BoardPicture&)
{
    return step.droppedTop;
}

bool PushedAndUndid(const StepRecord& step, const BoardPicture&, const BoardPicture& after)
{
    return step.pushed > 0 && after.undoIndex != after.undoCount;
}

bool MergedIntoUnseen(const StepRecord& step, const BoardPicture&, const BoardPicture&)
{
    return step.merged && !step.mergedInto;
}

bool LoadedAgainElsewhere(const StepRecord& step, const BoardPicture& before, const BoardPicture& after)
{
    return step.pushed == 0 && after.undoCount == 0 && before.undoCount > 0 && !after.contentFolder.isEmpty() &&
           after.contentFolder != before.contentFolder;
}

QString UidOf(const QJsonObject& item)
{
    for (const QJsonValue& property : item["properties"].toArray()) {
        if (property["name"] == QLatin1String("uid"))
            return property["value"].toString();
    }
    return QString();
}

bool TakesVideoSize(const QJsonObject& item)
{
    const QJsonArray properties = item["properties"].toArray();
    return std::any_of(properties.begin(), properties.end(), [](const QJsonValue& property) {
        return property["name"] == QLatin1String("takesVideoSize") && property["value"].toBool();
    });
}

/// The new videos of `from` whose record no longer says, in `to`, that they will take their file's size: they took it.
QSet<QString> VideosThatTookTheirSize(const QJsonObject& from, const QJsonObject& to)
{
    QSet<QString> took;
    const QJsonArray toItems = to["items"].toArray();
    for (const QJsonValue& item : from["items"].toArray()) {
        if (!TakesVideoSize(item.toObject()))
            continue;
        const QString uid = UidOf(item.toObject());
        const bool stillTakes = std::any_of(toItems.begin(), toItems.end(), [&](const QJsonValue& other) {
            return UidOf(other.toObject()) == uid && TakesVideoSize(other.toObject());
        });
        if (!stillTakes)
            took.insert(uid);
    }
    return took;
}

/// Whether the item's record names one of `uids` other than as its own: a line pinned to it, an edge on it, a group
/// that holds it.
bool Names(const QJsonObject& item, const QSet<QString>& uids)
{
    for (const QJsonValue& property : item["properties"].toArray()) {
        if (property["name"] == QLatin1String("uid"))
            continue;
        const QString value = QString::fromUtf8(QJsonDocument(QJsonArray{property["value"]}).toJson());
        for (const QString& uid : uids) {
            const QUuid id(uid);
            if (value.contains(id.toString()) || value.contains(id.toString(QUuid::WithoutBraces)))
                return true;
        }
    }
    return false;
}

/// The items that follow the items `uids` as the board settles around them, group in group: the lines pinned to them,
/// the edges on them and the groups that hold them.
QSet<QString> FollowersOf(const QJsonObject& record, const QSet<QString>& uids)
{
    QSet<QString> followed = uids;
    QSet<QString> followers;
    for (bool more = true; more;) {
        more = false;
        for (const QJsonValue& entry : record["items"].toArray()) {
            const QString uid = UidOf(entry.toObject());
            if (!followed.contains(uid) && Names(entry.toObject(), followed)) {
                followed.insert(uid);
                followers.insert(uid);
                more = true;
            }
        }
    }
    return followers;
}

/// What a video takes from its file: its size, its place, which the size moves, and what the file told of its codec.
const QStringList kTakenFromFile = {"takesVideoSize", "width", "height", "itemTransform", "codecName"};
/// What follows an item as the board settles around it.
const QStringList kFollowing = {"width", "height", "itemTransform", "lhsPoint", "rhsPoint"};

/// The record without the members `own` of the items `uids`, and without the places and sizes of what follows them:
/// the lines pinned to them and the groups that fit around them move with them, as the board settles around every
/// change.
QJsonObject WithoutSizesOf(QJsonObject record, const QSet<QString>& took, const QStringList& kTaken)
{
    if (took.isEmpty())
        return record;
    const QSet<QString> followers = FollowersOf(record, took);
    QJsonArray items = record["items"].toArray();
    for (QJsonValueRef entry : items) {
        QJsonObject item = entry.toObject();
        const QString uid = UidOf(item);
        if (!took.contains(uid) && !followers.contains(uid))
            continue;
        const QStringList& left = took.contains(uid) ? kTaken : kFollowing;
        QJsonArray kept;
        for (const QJsonValue& property : item["properties"].toArray()) {
            if (!left.contains(property["name"].toString()))
                kept.append(property);
        }
        item["properties"] = kept;
        entry = item;
    }
    record["items"] = items;
    return record;
}

/// The record without what the videos `took` took from their files: their size, their place, which the size moves,
/// and what the file told of its codec, and what follows them.
QJsonObject WithoutTakenSizes(const QJsonObject& record, const QSet<QString>& took)
{
    return WithoutSizesOf(record, took, kTakenFromFile);
}

/// `record` with what the videos `took` took from their files as `now` has it, and the places and sizes of what
/// follows them; in the order of `now`'s members, each other member as `record` has it.
QJsonObject WithTakenSizes(QJsonObject record, const QJsonObject& now, const QSet<QString>& took)
{
    if (took.isEmpty())
        return record;
    const QSet<QString> followers = FollowersOf(record, took);
    QHash<QString, QJsonObject> nowItems;
    for (const QJsonValue& item : now["items"].toArray())
        nowItems.insert(UidOf(item.toObject()), item.toObject());
    QJsonArray items = record["items"].toArray();
    for (QJsonValueRef entry : items) {
        QJsonObject item = entry.toObject();
        const QString uid = UidOf(item);
        const auto taken = nowItems.constFind(uid);
        if ((!took.contains(uid) && !followers.contains(uid)) || taken == nowItems.cend())
            continue;
        const QStringList& names = took.contains(uid) ? kTakenFromFile : kFollowing;
        QHash<QString, QJsonValue> own;
        for (const QJsonValue& property : item["properties"].toArray())
            own.insert(property["name"].toString(), property);
        QJsonArray properties;
        for (const QJsonValue& property : (*taken)["properties"].toArray()) {
            const QString name = property["name"].toString();
            if (names.contains(name))
                properties.append(property);
            else if (own.contains(name))
                properties.append(own.take(name));
        }
        for (auto left = own.cbegin(); left != own.cend(); ++left) {
            if (!names.contains(left.key()))
                properties.append(left.value());
        }
        item["properties"] = properties;
        entry = item;
    }
    record["items"] = items;
    return record;
}

/// What turning a document to another page changes besides the page: the page's crop and the pan and zoom within it
/// go, and the item takes the new page's size.
const QStringList kTurnedPage = {"localZoomPan", "cropOffset", "normalizedCropRegion", "isCropped",
                                 "width",        "height",     "itemTransform"};

/// The documents of `from` that show another page in `to`.
QSet<QString> DocumentsTurned(const QJsonObject& from, const QJsonObject& to)
{
    const auto pageOf = [](const QJsonObject& item) {
        for (const QJsonValue& property : item["properties"].toArray()) {
            if (property["name"] == QLatin1String("seekTime"))
                return property["value"];
        }
        return QJsonValue();
    };
    QHash<QString, QJsonValue> pages;
    for (const QJsonValue& item : to["items"].toArray()) {
        if (item["type"] == QLatin1String("PdfItem"))
            pages.insert(UidOf(item.toObject()), pageOf(item.toObject()));
    }
    QSet<QString> turned;
    for (const QJsonValue& item : from["items"].toArray()) {
        const QString uid = UidOf(item.toObject());
        if (item["type"] == QLatin1String("PdfItem") && pages.contains(uid) && pages[uid] != pageOf(item.toObject()))
            turned.insert(uid);
    }
    return turned;
}

/// Only playing, seeking and the volume changed, and a new video shown for the first time may have taken its file's
/// size. A document turned to another page lets go of its crop and its pan and zoom, and takes the page's size.
bool OnlyPlayed(const StepRecord&, const BoardPicture& before, const BoardPicture& after)
{
    const QSet<QString> took = VideosThatTookTheirSize(before.record, after.record);
    const QSet<QString> turned = DocumentsTurned(before.record, after.record);
    const auto looked = [&](const QJsonObject& record) {
        return WithoutPlayback(
            WithoutSizesOf(WithoutTakenSizes(Kept(record, Invariant::ReadOnlyStays), took), turned, kTurnedPage));
    };
    return before.content == after.content && looked(before.record) == looked(after.record);
}

/// A new video takes its file's size once, when the file first tells it, and its record no longer says that it will:
/// the record is the same but for those videos' size, place and what the file told of its codec.
bool OnlyNewVideosTookTheirSize(const StepRecord&, const BoardPicture& before, const BoardPicture& after)
{
    const QSet<QString> took = VideosThatTookTheirSize(before.record, after.record);
    return !took.isEmpty() && before.content == after.content &&
           Kept(WithoutTakenSizes(before.record, took), Invariant::ChangeRecorded) ==
               Kept(WithoutTakenSizes(after.record, took), Invariant::ChangeRecorded);
}

/// Only the size of the pictures whose files changed on disk changed, and what follows them, as a reload of them.
bool ReloadedPictures(const StepRecord& step, const BoardPicture& before, const BoardPicture& after)
{
    static const QStringList kSize = {"width", "height"};
    return step.action == actions::ACTION_RELOAD_MODIFIED_IMAGES && after.modified && !step.changedOnDisk.isEmpty() &&
           after.tab == step.before.activeTab && before.content == after.content &&
           Kept(WithoutSizesOf(before.record, step.changedOnDisk, kSize), Invariant::ChangeRecorded) ==
               Kept(WithoutSizesOf(after.record, step.changedOnDisk, kSize), Invariant::ChangeRecorded);
}

/// Remove Duplicate Files, as it should be: the board names a kept copy in place of each removed one and is saved;
/// nothing else of the record changed, no file came or changed, and each removed file's content is still there.
bool MergedDuplicateFiles(const StepRecord& step, const BoardPicture& before, const BoardPicture& after)
{
    static const QStringList kPaths = [] {
        QStringList names;
        for (QLatin1String name : itemrecord::kContentPathProperties)
            names.append(name);
        return names;
    }();
    // A note that names a removed copy is rewritten to name the kept one.
    const auto keptContent = [&](const QString& file) {
        const QByteArray hash = before.content.value(file);
        if (after.content.contains(file))
            return after.content.value(file) == hash || file.startsWith(u"notes/");
        return std::ranges::find(after.content, hash) != after.content.end();
    };
    const QStringList beforeFiles = before.content.keys();
    return step.action == actions::ACTION_REMOVE_DUPLICATE_FILES && step.pushed == 0 && !after.modified &&
           after.tab == step.before.activeTab &&
           std::ranges::all_of(after.content.keys(),
                               [&](const QString& file) { return before.content.contains(file); }) &&
           std::ranges::all_of(beforeFiles, keptContent) &&
           WithoutProperties(Kept(before.record, Invariant::ChangeRecorded), kPaths) ==
               WithoutProperties(Kept(after.record, Invariant::ChangeRecorded), kPaths);
}

/// The uids of the items that play.
QSet<QString> Playing(const QJsonObject& record)
{
    QSet<QString> uids;
    for (const QJsonValue& item : record["items"].toArray()) {
        const QJsonArray properties = item["properties"].toArray();
        if (std::any_of(properties.begin(), properties.end(), [](const QJsonValue& property) {
                return property["name"] == QLatin1String("playing") && property["value"].toBool();
            }))
            uids.insert(UidOf(item.toObject()));
    }
    return uids;
}

/// The step started or stopped an item playing, and the board that its undo or redo gave back differs from the one
/// expected only in where the items have got to.
bool PlayheadMovedMeanwhile(const StepRecord& step, const BoardPicture& expected, const BoardPicture& now)
{
    const BoardPicture* before = step.before.Board(now.tab);
    const BoardPicture* after = step.after.Board(now.tab);
    // A short clip may have played to its end before the step's picture was taken: the step still wrote its play.
    const bool wrotePlaying = std::any_of(step.commands.begin(), step.commands.end(), [](const QUndoCommand* command) {
        const auto* properties = dynamic_cast<const BatchSetPropertiesCommand*>(command);
        return properties && properties->WrittenProperties().contains(QStringLiteral("playing"));
    });
    return before && after && (Playing(before->record) != Playing(after->record) || wrotePlaying) &&
           !Differ(WithoutProperties(expected.record, kPlayheadProperties),
                   WithoutProperties(now.record, kPlayheadProperties), Invariant::UndoGivesBack);
}

bool OnlySoughtFrames(const StepRecord& step, const BoardPicture& before, const BoardPicture& after)
{
    // A frame step, or Go to time, which writes the playhead alone.
    const auto isSeek = [](const QUndoCommand* command) {
        if (dynamic_cast<const BatchSetCurrentFrameCommand*>(command))
            return true;
        const auto* properties = dynamic_cast<const BatchSetPropertiesCommand*>(command);
        return properties && properties->WrittenProperties() == QSet<QString>{QStringLiteral("positionMs")};
    };
    return after.tab == step.before.activeTab && !step.commands.isEmpty() &&
           std::all_of(step.commands.begin(), step.commands.end(), isSeek) &&
           Kept(before.record, Invariant::ChangeRecorded) == Kept(after.record, Invariant::ChangeRecorded);
}

/// The record less the members that the rows of `invariant` leave out.
QJsonObject Kept(QJsonObject record, Invariant invariant)
{
    for (const Exception& row : Exceptions()) {
        if (row.invariant != invariant)
            continue;
        for (const QString& member : row.members)
            record.remove(member);
    }
    return record;
}

/// How far from the board's origin the item of the record lies: the size of the place that its other numbers are kept
/// relative to. 0 for a record that is no item.
double PlaceSize(const QJsonObject& record)
{
    for (const QJsonValue& property : record["properties"].toArray()) {
        if (property["name"].toString() == QLatin1String("itemTransform")) {
            const QJsonObject transform = property["value"].toObject();
            return std::max(std::abs(transform["m31"].toDouble()), std::abs(transform["m32"].toDouble()));
        }
    }
    return 0;
}

/// Whether the two values are the same but for numbers that differ by no more than `tolerance` of their size, or of the
/// size of the place they are kept relative to: `place`, or that of the item whose record holds them, group in group.
bool Near(const QJsonValue& a, const QJsonValue& b, double tolerance, double place = 1)
{
    if (a.isDouble() && b.isDouble()) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return std::abs(x - y) <= tolerance * std::max({place, std::abs(x), std::abs(y)});
    }
    if (a.isObject() && b.isObject()) {
        const QJsonObject first = a.toObject();
        const QJsonObject second = b.toObject();
        if (first.keys() != second.keys())
            return false;
        const double within = std::max({place, PlaceSize(first), PlaceSize(second)});
        for (auto member = first.begin(); member != first.end(); ++member) {
            if (!Near(member.value(), second.value(member.key()), tolerance, within))
                return false;
        }
        return true;
    }
    if (a.isArray() && b.isArray()) {
        const QJsonArray first = a.toArray();
        const QJsonArray second = b.toArray();
        if (first.size() != second.size())
            return false;
        for (qsizetype index = 0; index < first.size(); ++index) {
            if (!Near(first[index], second[index], tolerance, place))
                return false;
        }
        return true;
    }
    return a == b;
}

/// Whether the two records differ in what `invariant` compares; counts the rows that spared a difference.
bool Differ(const QJsonObject& before, const QJsonObject& after, Invariant invariant)
{
    if (before == after)
        return false;
    const QJsonObject keptBefore = Kept(before, invariant);
    const QJsonObject keptAfter = Kept(after, invariant);
    bool differ = keptBefore != keptAfter;
    if (!differ && g_spared) {
        for (const Exception& row : Exceptions()) {
            if (row.invariant == invariant && !row.members.isEmpty())
                ++(*g_spared)[QLatin1String(row.name)];
        }
    }
    for (const Exception& row : Exceptions()) {
        if (differ && row.invariant == invariant && row.tolerance > 0 && Near(keptBefore, keptAfter, row.tolerance)) {
            differ = false;
            if (g_spared)
                ++(*g_spared)[QLatin1String(row.name)];
        }
    }
    return differ;
}

/// Whether a board not marked modified differs from the state it was saved at, in what invariant b compares: an undo or
/// redo back there may put places back off in their last bits, as the rounding row of invariant a allows.
/// The record without the playheads of the items `uids`.
QJsonObject WithoutPlayheadsOf(QJsonObject record, const QSet<QString>& uids)
{
    QJsonArray items = record["items"].toArray();
    for (QJsonValueRef entry : items) {
        QJsonObject item = entry.toObject();
        if (!uids.contains(UidOf(item)))
            continue;
        QJsonArray kept;
        for (const QJsonValue& property : item["properties"].toArray()) {
            if (!kPlayheadProperties.contains(property["name"].toString()))
                kept.append(property);
        }
        item["properties"] = kept;
        entry = item;
    }
    record["items"] = items;
    return record;
}

/// Whether the board `now`, not marked modified, differs from the record of its file. An item that has played since
/// the save may stand elsewhere: an undo of the step that started or stopped it gives back whether it plays, not where
/// it has got to, and moves the board back to its saved state.
bool DiffersFromSaved(const QJsonObject& saved, const QJsonObject& now, const QSet<QString>& played)
{
    if (!Differ(saved, now, Invariant::ChangeRecorded))
        return false;
    const QJsonObject savedKept = WithoutPlayheadsOf(saved, played);
    const QJsonObject nowKept = WithoutPlayheadsOf(now, played);
    if (!Differ(savedKept, nowKept, Invariant::ChangeRecorded)) {
        if (g_spared)
            ++(*g_spared)[QStringLiteral("an item played since the save")];
        return false;
    }
    for (const Exception& row : Exceptions()) {
        if (row.invariant == Invariant::UndoGivesBack && row.tolerance > 0 &&
            Near(Kept(savedKept, Invariant::ChangeRecorded), Kept(nowKept, Invariant::ChangeRecorded), row.tolerance))
            return false;
    }
    return true;
}

/// Whether a row of `invariant` leaves the content file out.
bool LeftOut(const QString& file, Invariant invariant)
{
    for (const Exception& row : Exceptions()) {
        if (row.invariant != invariant)
            continue;
        for (const QString& folder : row.folders) {
            if (file.startsWith(folder + '/')) {
                if (g_spared)
                    ++(*g_spared)[QLatin1String(row.name)];
                return true;
            }
        }
    }
    return false;
}

/// The record without the items `uids`.
QJsonObject WithoutItems(QJsonObject record, const QSet<QString>& uids)
{
    QJsonArray kept;
    for (const QJsonValue& item : record["items"].toArray()) {
        if (!uids.contains(UidOf(item.toObject())))
            kept << item;
    }
    record["items"] = kept;
    return record;
}

/// The step saved the board, and what it did to the board is only that the save let go of content files that nothing
/// but the board's earlier file named: no item or step of a board of the project before the step or after it, no
/// other board's file, nor the file that the board has now.
bool SaveLetGoOfWhatOnlyItsFileNamed(const StepRecord& step, const BoardPicture& before, const BoardPicture& after)
{
    if (before.file == after.file || after.filePath.isEmpty() || before.contentFolder.isEmpty() ||
        Differ(before.record, after.record, Invariant::QuestionsDestroyNothing))
        return false;
    QSet<QString> named;
    QStringList namedByOtherFiles;
    for (const Picture* picture : {&step.before, &step.after}) {
        for (const BoardPicture& board : picture->boards) {
            if (board.contentFolder != before.contentFolder)
                continue;
            named.unite(QSet<QString>(board.named.begin(), board.named.end()));
            if (board.tab != before.tab)
                namedByOtherFiles << board.namedBySavedFile;
        }
    }
    QByteArray saved;
    if (QFile file(after.filePath); file.open(QIODevice::ReadOnly))
        saved = file.readAll();
    bool letGo = false;
    for (auto file = before.content.cbegin(); file != before.content.cend(); ++file) {
        const auto now = after.content.constFind(file.key());
        if (now != after.content.cend() && *now == file.value())
            continue;
        if (now != after.content.cend() || !before.namedBySavedFile.contains(file.key()) ||
            named.contains(file.key()) || namedByOtherFiles.contains(file.key()) ||
            saved.contains(QFileInfo(file.key()).fileName().toUtf8()))
            return false;
        letGo = true;
    }
    for (auto file = after.content.cbegin(); file != after.content.cend(); ++file) {
        if (!before.content.contains(file.key()))
            return false;
    }
    return letGo;
}

/// A tool is at work on the board before or after the step, and what the step changed lies within the items that the
/// tool works on and what follows them (the lines pinned to them, the groups that fit around them).
bool InTool(const StepRecord& step, const BoardPicture& before, const BoardPicture& after)
{
    if (!kToolStates.contains(before.state) && !kToolStates.contains(after.state))
        return false;
    const auto items = step.toolItems.constFind(after.tab);
    if (items == step.toolItems.cend() || items->isEmpty())
        return false;
    const QSet<QString> uids = *items | FollowersOf(before.record, *items) | FollowersOf(after.record, *items);
    return !Differ(WithoutItems(before.record, uids), WithoutItems(after.record, uids), Invariant::ChangeRecorded);
}

/// The step ended the tool at work on the board, and what it did to the board is one step on top of the board's
/// history, the tool's own: the check of undo takes that step back to the board before the step.
bool EndedToolWithItsOwnStep(const StepRecord&, const BoardPicture& before, const BoardPicture& after)
{
    const bool atWork = kToolStates.contains(before.state) || kToolStatesWithWorkApart.contains(before.state);
    return atWork && after.state != before.state && after.undoIndex == before.undoIndex + 1 &&
           after.undoCount == after.undoIndex;
}

/// A property's name and how many of that name come before it: a record may hold one name twice (a swatch's colour
/// is kept both as its text and as the property's own value).
QString PropertyKey(const QString& name, QHash<QString, int>& seen)
{
    return name + QLatin1Char('#') + QString::number(seen[name]++);
}

/// The properties of an item's record, by `PropertyKey`.
QMap<QString, QJsonValue> PropertiesOf(const QJsonObject& item)
{
    QMap<QString, QJsonValue> properties;
    QHash<QString, int> seen;
    for (const QJsonValue& property : item["properties"].toArray())
        properties.insert(PropertyKey(property["name"].toString(), seen), property["value"]);
    return properties;
}

/// `start` with what a step changed from `before` to `after` done to it as well, member by member and, within an
/// item, property by property: the board at a tool's start as the steps taken while the tool was at work left it.
QJsonObject Rebased(QJsonObject start, const QJsonObject& before, const QJsonObject& after)
{
    for (const QString& key : before.keys() + after.keys()) {
        if (key == QLatin1String("items") || before.value(key) == after.value(key))
            continue;
        if (after.contains(key))
            start[key] = after.value(key);
        else
            start.remove(key);
    }
    QHash<QString, QJsonObject> startItems;
    QHash<QString, QJsonObject> beforeItems;
    for (const QJsonValue& item : start["items"].toArray())
        startItems.insert(UidOf(item.toObject()), item.toObject());
    for (const QJsonValue& item : before["items"].toArray())
        beforeItems.insert(UidOf(item.toObject()), item.toObject());
    QJsonArray items;
    for (const QJsonValue& entry : after["items"].toArray()) {
        const QJsonObject item = entry.toObject();
        const QString uid = UidOf(item);
        if (!beforeItems.contains(uid) || !startItems.contains(uid)) {
            items << item;
            continue;
        }
        QJsonObject merged = startItems.value(uid);
        const QMap<QString, QJsonValue> was = PropertiesOf(beforeItems.value(uid));
        const QMap<QString, QJsonValue> is = PropertiesOf(item);
        const QMap<QString, QJsonValue> had = PropertiesOf(merged);
        // In the order that the step left them; what the step did not change, as it stood at the start.
        QJsonArray list;
        QHash<QString, int> seen;
        for (const QJsonValue& property : item["properties"].toArray()) {
            const QString name = PropertyKey(property["name"].toString(), seen);
            QJsonObject kept = property.toObject();
            if (was.contains(name) && was.value(name) == is.value(name) && had.contains(name))
                kept["value"] = had.value(name);
            list << kept;
        }
        merged["properties"] = list;
        items << merged;
    }
    start["items"] = items;
    return start;
}

/// Where the two records differ in what `invariant` compares.
QString KeptDifference(const QJsonObject& before, const QJsonObject& after, Invariant invariant)
{
    return Difference(Kept(before, invariant), Kept(after, invariant));
}

QString Named(const BoardPicture& board, const StepRecord& step)
{
    return QStringLiteral("board %1 after \"%2\"")
        .arg(board.tab.toString(QUuid::WithoutBraces).left(8), step.description);
}

/// The content files that neither this board nor another of its project names.
QStringList Strays(const Picture& picture, const BoardPicture& board)
{
    QSet<QString> named;
    for (const BoardPicture& other : picture.boards) {
        if (other.contentFolder == board.contentFolder)
            named.unite(QSet<QString>(other.named.begin(), other.named.end()));
    }
    QStringList strays;
    for (auto file = board.content.cbegin(); file != board.content.cend(); ++file) {
        if (!named.contains(file.key()))
            strays << file.key();
    }
    return strays;
}

/// The content files that nothing names after the step and that something named before it, or that waited for a
/// read-only board that is writable now.
QStringList NewStrays(const StepRecord& step, const BoardPicture& before, const BoardPicture& after)
{
    const QStringList old = Strays(step.before, before);
    // One that waited for a read-only board is told again once the board is writable and it is still there.
    const bool waitEnded = before.readOnly && !after.readOnly;
    QStringList strays;
    for (const QString& file : Strays(step.after, after)) {
        const bool told = old.contains(file) && !(waitEnded && before.keptWhileReadOnly.contains(file));
        if (!told && !LeftOut(file, Invariant::NothingLeftBehind))
            strays << file;
    }
    return strays;
}

bool OnlyNamedBySavedFile(const StepRecord& step, const BoardPicture& before, const BoardPicture& after)
{
    // The check counts the rows that leave files out; asking here is no sparing.
    QMap<QString, int>* const counting = std::exchange(g_spared, nullptr);
    const QStringList strays = NewStrays(step, before, after);
    g_spared = counting;
    return !strays.isEmpty() && std::all_of(strays.begin(), strays.end(),
                                            [&](const QString& file) { return after.namedBySavedFile.contains(file); });
}

/// The board is read-only, and the files that the step left are of undone steps that it dropped: they wait until the
/// board is writable.
bool KeptWhileReadOnly(const StepRecord& step, const BoardPicture& before, const BoardPicture& after)
{
    QMap<QString, int>* const counting = std::exchange(g_spared, nullptr);
    const QStringList strays = NewStrays(step, before, after);
    g_spared = counting;
    return after.readOnly && !strays.isEmpty() && std::all_of(strays.begin(), strays.end(), [&](const QString& file) {
               return after.keptWhileReadOnly.contains(file);
           });
}

/// The file is a note's, and holds what the note's editor window wrote last, during the step or its check.
bool WrittenByItsNoteWindow(const StepRecord& step, const BoardPicture& now, const QString& file)
{
    if (!step.notesWritten || !file.startsWith(u"notes/") || now.contentFolder.isEmpty())
        return false;
    const auto written = step.notesWritten->constFind(QDir::cleanPath(QDir(now.contentFolder).absoluteFilePath(file)));
    return written != step.notesWritten->cend() && *written == now.content.value(file);
}

/// The step was a Delete with File, and the file is one that it took away with an item that it deleted: a value of
/// that item's record names it, in the content folder.
bool DeletedWithItsItem(const StepRecord&, const BoardPicture& before, const BoardPicture& after, const QString& file)
{
    const QSet<QString> deleted = after.deletedWithFiles - before.deletedWithFiles;
    if (deleted.isEmpty() || !before.content.contains(file) || after.content.contains(file))
        return false;
    const QString absolute = QDir(before.contentFolder).absoluteFilePath(file);
    for (const QJsonValue& item : before.record["items"].toArray()) {
        if (!deleted.contains(QUuid(UidOf(item.toObject())).toString()))
            continue;
        for (const QJsonValue& property : item["properties"].toArray()) {
            const QString value = property["value"].toString();
            if (!value.isEmpty() && (value == file || QDir::cleanPath(value) == absolute))
                return true;
        }
    }
    return false;
}

/// The step was a Delete with File: the items that it deleted with a file that it took away, which they come back
/// without. Such an item cannot play, so it comes back paused, where it had got to: whether it plays and its playhead.
BoardParts PlayStateOfItemsBackWithoutTheirFiles(const StepRecord& step, const BoardPicture& before,
                                                 const BoardPicture& after)
{
    BoardParts parts;
    const QSet<QString> deleted = after.deletedWithFiles - before.deletedWithFiles;
    if (deleted.isEmpty())
        return parts;
    for (const QJsonValue& item : before.record["items"].toArray()) {
        const QString uid = UidOf(item.toObject());
        if (!deleted.contains(QUuid(uid).toString()))
            continue;
        for (const QJsonValue& property : item["properties"].toArray()) {
            const QString value = property["value"].toString();
            if (value.isEmpty())
                continue;
            const QString file = QDir(before.contentFolder).relativeFilePath(QDir::cleanPath(value));
            if (DeletedWithItsItem(step, before, after, file)) {
                parts.properties[uid] << kPlayStateProperties;
                break;
            }
        }
    }
    return parts;
}

/// Whether a row lets the file that the step took away stay away after its undo.
bool StaysGone(const StepRecord& step, const BoardPicture& before, const BoardPicture& after, const QString& file)
{
    for (const Exception& row : Exceptions()) {
        if (row.invariant == Invariant::UndoGivesBack && row.staysGone && row.staysGone(step, before, after, file)) {
            if (g_spared)
                ++(*g_spared)[QLatin1String(row.name)];
            return true;
        }
    }
    return false;
}

/// Whether a row tells that the content file, which an undo or redo did not give back, was written apart from the
/// board's history, as `now` holds it.
bool WrittenApart(const StepRecord& step, const BoardPicture& now, const QString& file)
{
    for (const Exception& row : Exceptions()) {
        if (row.invariant == Invariant::UndoGivesBack && row.writtenApart && row.writtenApart(step, now, file)) {
            if (g_spared)
                ++(*g_spared)[QLatin1String(row.name)];
            return true;
        }
    }
    return false;
}

/// The annotation editor held an unsaved drawing of an item of the board, and the step took the item away: the
/// drawing's name in that item's record and its file, which the editor wrote as the item left.
BoardParts DrawingKeptAsItsItemLeft(const StepRecord& step, const BoardPicture& before, const BoardPicture& after)
{
    const auto holds = [](const BoardPicture& board, const QString& uid) {
        const QJsonArray items = board.record["items"].toArray();
        return std::ranges::any_of(items, [&](const QJsonValue& item) { return UidOf(item.toObject()) == uid; });
    };
    BoardParts parts;
    for (const Work& work : step.before.work) {
        if (!work.unsaved || work.item.isEmpty() || work.store.isEmpty() ||
            QDir::cleanPath(work.store) != QDir::cleanPath(before.contentFolder) || !holds(before, work.item) ||
            holds(after, work.item))
            continue;
        parts.properties[work.item] << QStringLiteral("annotationPath");
        parts.files << AnnotationFileNameForItem(QUuid(work.item));
    }
    return parts;
}

/// The record without the properties `parts` of the items that it names.
QJsonObject WithoutParts(QJsonObject board, const BoardParts& parts)
{
    if (parts.properties.isEmpty())
        return board;
    QJsonArray items = board["items"].toArray();
    for (QJsonValueRef item : items) {
        QJsonObject record = item.toObject();
        const auto names = parts.properties.constFind(UidOf(record));
        if (names == parts.properties.cend())
            continue;
        QJsonArray kept;
        for (const QJsonValue& property : record["properties"].toArray()) {
            if (!names->contains(property["name"].toString()))
                kept << property;
        }
        record["properties"] = kept;
        item = record;
    }
    board["items"] = items;
    return board;
}

/// What the rows of `UndoGivesBack` leave out of the undo and redo of the step on the board `tab`, and the names of the
/// rows that leave something out.
std::pair<BoardParts, QStringList> LeftOutOfWalks(const StepRecord& step, const QUuid& tab)
{
    BoardParts parts;
    QStringList rows;
    const BoardPicture* before = step.before.Board(tab);
    const BoardPicture* after = step.after.Board(tab);
    for (const Exception& row : Exceptions()) {
        if (row.invariant != Invariant::UndoGivesBack || !row.walkLeavesOut || !before || !after)
            continue;
        const BoardParts own = row.walkLeavesOut(step, *before, *after);
        if (own.properties.isEmpty() && own.files.isEmpty())
            continue;
        for (auto item = own.properties.cbegin(); item != own.properties.cend(); ++item)
            parts.properties[item.key()] << item.value();
        parts.files << own.files;
        rows << QLatin1String(row.name);
    }
    return {parts, rows};
}

/// Whether a row keeps the temporary file.
bool Keeps(const StepRecord& step, const QString& file)
{
    for (const Exception& row : Exceptions()) {
        if (row.invariant == Invariant::NothingLeftBehind && row.keeps && row.keeps(step, file)) {
            if (g_spared)
                ++(*g_spared)[QLatin1String(row.name)];
            return true;
        }
    }
    return false;
}

/// The answers of the step that went on, in message boxes and file dialogs: each may write the entries of its own work.
int AnswersThatWentOn(const StepRecord& step)
{
    return step.fileAnswers + int(std::count_if(step.answers.begin(), step.answers.end(),
                                                [](const Answer& answer) { return answer.wentOn; }));
}

bool AnnotationFrames(const StepRecord&, const QString& file)
{
    if (!file.startsWith(QLatin1String("tessary-annotation-")))
        return false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWidget* window) { return window->inherits("AnnotationEditorWindow"); });
}

bool OnTheClipboard(const StepRecord&, const QString& file)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return file.startsWith(QLatin1String("TessaryClipboard/")) && data &&
           data->urls().contains(QUrl::fromLocalFile(QDir(QDir::tempPath()).filePath(file)));
}

const QString kConsoleWindow = QStringLiteral("tessary::scripting::ScriptConsoleWindow");

/// What lies outside the boards: the temporary folder keeps nothing of what has ended, each settings file that
/// changed was written once, through the one checked write, and the console's session changes only while the console
/// is open.
QList<Finding> CheckOutside(const StepRecord& step)
{
    QList<Finding> findings;
    const Invariant kind = Invariant::NothingLeftBehind;
    const OutsidePicture& before = step.before.outside;
    const OutsidePicture& after = step.after.outside;
    QStringList left;
    for (auto file = after.temporary.cbegin(); file != after.temporary.cend(); ++file) {
        const bool mustGo = !before.temporary.contains(file.key()) || step.keptTemporary.contains(file.key());
        if (mustGo && !Keeps(step, file.key()))
            left << file.key();
    }
    if (!left.isEmpty())
        findings << Finding{kind, QStringLiteral("\"%1\" left files in the temporary folder that nothing open or "
                                                 "running keeps: %2")
                                      .arg(step.description, left.join(", "))};

    // Each write that is counted changes at least one entry; more writes than entries changed wrote one entry again,
    // or wrote it back, where one write would do.
    const auto entryName = [](const QString& entry) {
        return entry.mid(entry.lastIndexOf('/', entry.indexOf(QLatin1String(":"))) + 1);
    };
    const auto changedBetween = [&](const OutsidePicture& earlier, const OutsidePicture& later) {
        QStringList changed;
        for (auto entry = later.settingsEntries.cbegin(); entry != later.settingsEntries.cend(); ++entry) {
            if (earlier.settingsEntries.value(entry.key()) != entry.value() ||
                !earlier.settingsEntries.contains(entry.key()))
                changed << entryName(entry.key());
        }
        for (auto entry = earlier.settingsEntries.cbegin(); entry != earlier.settingsEntries.cend(); ++entry) {
            if (!later.settingsEntries.contains(entry.key()))
                changed << entryName(entry.key());
        }
        return changed;
    };
    const QStringList changed = changedBetween(before, after);
    QStringList files;
    for (auto file = after.settings.cbegin(); file != after.settings.cend(); ++file) {
        if (before.settings.value(file.key()) != file.value())
            files << QFileInfo(file.key()).fileName();
    }
    for (auto file = before.settings.cbegin(); file != before.settings.cend(); ++file) {
        if (!after.settings.contains(file.key()))
            files << QFileInfo(file.key()).fileName();
    }
    const quint64 writes = after.settingsWrites - before.settingsWrites;
    quint64 writesOfAnEntry = 1;
    QString sparedBy;
    for (const Exception& row : Exceptions()) {
        if (row.invariant != kind || !row.writesOfAnEntry)
            continue;
        if (const quint64 own = quint64(std::max(row.writesOfAnEntry(step), 1)); own > writesOfAnEntry) {
            writesOfAnEntry = own;
            sparedBy = QLatin1String(row.name);
        }
    }
    const auto tooMany = [&](quint64 written, const QStringList& entries, const QString& where) {
        return Finding{kind, QStringLiteral("\"%1\" wrote settings files %2 time(s)%3, where %4 entries changed "
                                            "(%5): an entry written again in the same step")
                                 .arg(step.description)
                                 .arg(written)
                                 .arg(where)
                                 .arg(entries.size())
                                 .arg(entries.join(", "))};
    };
    if (quint64(files.size()) > writes) {
        findings << Finding{kind, QStringLiteral("\"%1\" changed settings files without the checked write: %2 "
                                                 "changed (%3), %4 written")
                                      .arg(step.description)
                                      .arg(files.size())
                                      .arg(files.join(", "))
                                      .arg(writes)};
    } else if (!sparedBy.isEmpty()) {
        // Under a row, each answer writes its entries in turn, and a later answer may put back what an earlier one
        // wrote: every write counted wrote at least one entry, though none differs at the end. Where another entry
        // does differ, the count over the whole step cannot tell a put back from an entry written twice, and the
        // writes are counted between the answers instead: between two of them, each write changes an entry.
        QList<const OutsidePicture*> marks{&before};
        for (const OutsidePicture& answered : step.settingsAtAnswers)
            marks << &answered;
        marks << &after;
        QList<Finding> again;
        for (qsizetype mark = 1; mark < marks.size(); ++mark) {
            const quint64 between = marks[mark]->settingsWrites - marks[mark - 1]->settingsWrites;
            const QStringList entries = changedBetween(*marks[mark - 1], *marks[mark]);
            if (between > quint64(entries.size()))
                again << tooMany(
                    between, entries,
                    mark == 1
                        ? QStringLiteral(" before its first answer")
                        : QStringLiteral(" after answer %1 of %2").arg(mark - 1).arg(step.settingsAtAnswers.size()));
        }
        const quint64 entries = writes == 0 ? 0 : std::max<quint64>(changed.size(), 1);
        if (writes > entries * writesOfAnEntry && !again.isEmpty())
            findings << again;
        else if (writes > quint64(changed.size()) && g_spared)
            ++(*g_spared)[sparedBy];
    } else if (writes > quint64(changed.size()) * writesOfAnEntry) {
        findings << tooMany(writes, changed, {});
    }

    if (before.consoleSession != after.consoleSession && !step.before.windows.contains(kConsoleWindow) &&
        !step.after.windows.contains(kConsoleWindow))
        findings << Finding{kind,
                            QStringLiteral("\"%1\" changed the console's session while the console was closed:\n%2")
                                .arg(step.description, Difference(before.consoleSession, after.consoleSession))};
    return findings;
}

} // namespace

const char* Name(Invariant invariant)
{
    switch (invariant) {
    case Invariant::UndoGivesBack:
        return "undo gives back exactly";
    case Invariant::ChangeRecorded:
        return "a change is recorded";
    case Invariant::SaveKeeps:
        return "save and reopen keep the board";
    case Invariant::ReadOnlyStays:
        return "a read-only board does not change";
    case Invariant::NothingLeftBehind:
        return "nothing left behind";
    case Invariant::PanelKeys:
        return "a key that opens a panel closes it again";
    case Invariant::QuestionsDestroyNothing:
        return "several questions destroy nothing until the last answer";
    }
    return "?";
}

QString Describe(const QList<Finding>& findings)
{
    QStringList lines;
    for (const Finding& finding : findings)
        lines << QStringLiteral("%1: %2").arg(QLatin1String(Name(finding.invariant)), finding.what);
    return lines.join('\n');
}

QList<Finding> CheckChangeRecorded(const StepRecord& step)
{
    QList<Finding> findings;
    const Invariant kind = Invariant::ChangeRecorded;
    for (const BoardPicture& after : step.after.boards) {
        const BoardPicture* before = step.before.Board(after.tab);
        if (!before || Excused(kind, step, *before, after))
            continue;
        const bool changed = Differ(before->record, after.record, kind);
        const bool tracked = after.tab == step.before.activeTab;
        const bool pushed = tracked ? step.pushed > 0 : after.undoCount != before->undoCount;
        const bool merged = tracked && step.merged;
        const bool moved = after.undoIndex != before->undoIndex;
        if (changed && !pushed && !merged && !moved)
            findings << Finding{kind, Named(after, step) + ": the record changed without an undo step:\n" +
                                          KeptDifference(before->record, after.record, kind)};
        else if (!changed && pushed && before->content == after.content)
            findings << Finding{
                kind,
                Named(after, step) +
                    QStringLiteral(": pushed %1 undo step(s) that changed nothing").arg(tracked ? step.pushed : 1)};
        // An undo step that closes empty leaves the history, but opening it took away the steps ahead to redo.
        const bool tookRedo = after.undoIndex == before->undoIndex && after.undoCount < before->undoCount &&
                              after.contentFolder == before->contentFolder;
        if (!changed && tookRedo && !(tracked && step.pushed > 0))
            findings << Finding{kind, Named(after, step) +
                                          QStringLiteral(": changed nothing, and took away %1 step(s) to redo")
                                              .arg(before->undoCount - after.undoCount)};
        const auto saved = step.saved.constFind(after.tab);
        if (!after.modified && saved != step.saved.cend() &&
            DiffersFromSaved(*saved, after.record, step.playedSinceSaved.value(after.tab)))
            findings << Finding{kind, Named(after, step) +
                                          ": the board differs from its saved state, but is not marked modified:\n" +
                                          KeptDifference(*saved, after.record, kind)};
    }
    return findings;
}

QList<Finding> CheckReadOnlyStays(const StepRecord& step)
{
    QList<Finding> findings;
    const Invariant kind = Invariant::ReadOnlyStays;
    for (const BoardPicture& after : step.after.boards) {
        const BoardPicture* before = step.before.Board(after.tab);
        if (!before || !before->readOnly || !after.readOnly)
            continue;
        // Offered tools are no change of the board: no row of what may change spares them.
        if (after.tab == step.after.activeTab && !kReadOnlyStates.contains(after.state))
            findings << Finding{kind, Named(after, step) + ": offers the tool " + after.state +
                                          ", whose work a read-only board throws away"};
        if (Excused(kind, step, *before, after))
            continue;
        if (Differ(before->record, after.record, kind) || before->content != after.content)
            findings << Finding{kind, Named(after, step) + " changed it:\n" +
                                          KeptDifference(before->record, after.record, kind) +
                                          Difference(before->content, after.content)};
    }
    return findings;
}

QList<Finding> CheckNothingLeftBehind(const StepRecord& step)
{
    QList<Finding> findings;
    const Invariant kind = Invariant::NothingLeftBehind;
    for (const BoardPicture& after : step.after.boards) {
        const BoardPicture* before = step.before.Board(after.tab);
        if (!before || after.contentFolder.isEmpty() || Excused(kind, step, *before, after))
            continue;
        // Told once, by the step that left it.
        const QStringList strays = NewStrays(step, *before, after);
        if (!strays.isEmpty())
            findings << Finding{kind, Named(after, step) +
                                          ": the content folder holds files that nothing names: " + strays.join(", ")};
    }
    if (step.writesInGesture > 0)
        findings << Finding{kind, QStringLiteral("\"%1\" wrote settings files %2 time(s) while a button was held")
                                      .arg(step.description)
                                      .arg(step.writesInGesture)};
    findings << CheckOutside(step);
    return findings;
}

QList<Finding> CheckQuestionsDestroyNothing(const StepRecord& step)
{
    QList<Finding> findings;
    const Invariant kind = Invariant::QuestionsDestroyNothing;
    const bool wentOn =
        std::any_of(step.answers.begin(), step.answers.end(), [](const Answer& answer) { return answer.wentOn; });
    QStringList asked;
    for (const Answer& answer : step.answers)
        asked << QStringLiteral("\"%1\" %2").arg(answer.title, answer.wentOn ? "answered" : "cancelled");
    const QString questions = asked.isEmpty() ? QStringLiteral("no question") : asked.join(", ");
    for (const BoardPicture& before : step.before.boards) {
        if (step.after.Board(before.tab) || !before.modified || before.readOnly || wentOn ||
            Excused(kind, step, before, before))
            continue;
        const auto saved = step.saved.constFind(before.tab);
        findings << Finding{
            kind, Named(before, step) + ": the board was closed with unsaved changes after " + questions +
                      (saved == step.saved.cend() ? QString() : ":\n" + KeptDifference(*saved, before.record, kind))};
    }
    // Unsaved work outside the boards goes only with an answer that lets it go, or into its store. A drawing's item
    // that went took its record along, which may have taken the drawing: no picture tells, but one that holds nothing
    // drawn loses no stroke, nor does one that had nothing stored to erase (a paste of a clear key).
    const auto kept = [&](QMap<QString, Work>::const_iterator work) {
        const bool itemGone = !work->item.isEmpty() && Camera::RecordHash(work->item, step.after).isEmpty();
        return ((!work->store.isEmpty() || !work->item.isEmpty()) &&
                step.storedAfter.value(work.key()) != work->stored) ||
               (work->blank && (itemGone || work->erasesNothing));
    };
    for (auto work = step.before.work.cbegin(); work != step.before.work.cend(); ++work) {
        // Still there, it is unsaved or the user took the change back where it was made.
        const bool gone = !step.after.work.contains(work.key());
        if (!work->unsaved || !gone || kept(work) || wentOn)
            continue;
        findings << Finding{kind, QStringLiteral("\"%1\": %2 went with its work unsaved after %3")
                                      .arg(step.description, work->name, questions)};
    }
    // Answering one question and cancelling a later one takes back the whole step.
    if (step.answers.size() < 2 || step.answers.last().wentOn || !wentOn)
        return findings;
    for (auto work = step.before.work.cbegin(); work != step.before.work.cend(); ++work) {
        const auto now = step.after.work.constFind(work.key());
        if (now == step.after.work.cend()) {
            if (work->unsaved && !kept(work))
                findings << Finding{kind, QStringLiteral("\"%1\": %2 went, though the last of %3 was cancelled")
                                              .arg(step.description, work->name, questions)};
        } else if (now->content != work->content) {
            findings << Finding{kind, QStringLiteral("\"%1\": %2 changed, though the last of %3 was cancelled")
                                          .arg(step.description, work->name, questions)};
        }
    }
    for (const BoardPicture& before : step.before.boards) {
        const BoardPicture* after = step.after.Board(before.tab);
        if (!after)
            findings << Finding{kind, Named(before, step) + ": the board is gone, though the last of " + questions +
                                          " was cancelled"};
        else if ((Differ(before.record, after->record, kind) || before.content != after->content) &&
                 !Excused(kind, step, before, *after))
            findings << Finding{kind, Named(before, step) + ": the board changed, though the last of " + questions +
                                          " was cancelled:\n" + KeptDifference(before.record, after->record, kind) +
                                          Difference(before.content, after->content)};
    }
    return findings;
}

/// Records how each message box that opens is closed.
class QuestionWatch : public QObject
{
public:
    QuestionWatch() { qApp->installEventFilter(this); }
    ~QuestionWatch() override { qApp->removeEventFilter(this); }

    QList<Answer> answers;
    /// Runs as each box closes, before the program has its answer.
    std::function<void()> onAnswer;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        using hx::ui::widgets::MessageBoxDialog;
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            if (const auto* box = qobject_cast<MessageBoxDialog*>(watched)) {
                const MessageBoxDialog::StandardButton button = box->GetResult();
                answers << Answer{box->Title(), int(button),
                                  button != QMessageBox::NoButton && button != QMessageBox::Cancel};
                if (onAnswer)
                    onAnswer();
            }
        }
        return false;
    }
};

struct Oracle::Self {
    explicit Self(BoardWindow& window)
        : window(window)
        , camera(window)
    {
        questions.onAnswer = [this] { settingsAtAnswers << camera.TakeSettings(); };
        WatchFileDialogAnswers(questions.onAnswer);
    }
    ~Self() { WatchFileDialogAnswers({}); }

    /// Whether a job that renders items runs on one of the boards: it waits for its items' pictures, a new video's for
    /// seconds, with no thread, process or timer due soon that the settle would see, and then pushes its step.
    bool RenderJobRuns() const
    {
        const QList<BoardCanvas*> canvases = window.GetCanvases();
        return std::ranges::any_of(canvases, [](const BoardCanvas* canvas) {
            return std::ranges::any_of(canvas->children(),
                                       [](const QObject* child) { return dynamic_cast<const RenderJob*>(child); });
        });
    }

    Picture Settled()
    {
        // A step ends once the job it started has pushed its step, or the next step would seem to have pushed it.
        EXPECT_TRUE(WaitUntil([this] { return !RenderJobRuns(); })) << "a render job never ended";
        return Settle([this] {
            WatchNoteWindows();
            return camera.Take();
        });
    }

    BoardPicture SettledBoard(const BoardTab& tab)
    {
        return Settle([&] {
            WatchNoteWindows();
            return camera.Take(tab);
        });
    }

    /// Follows the saves of each note's editor window, which writes its note's file on its own: shortly after each
    /// change, and when it closes.
    void WatchNoteWindows()
    {
        noteWindows.removeAll(nullptr);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* noteWindow = qobject_cast<NoteEditorWindow*>(widget);
            if (!noteWindow || noteWindows.contains(noteWindow))
                continue;
            noteWindows << noteWindow;
            QObject::connect(noteWindow, &NoteEditorWindow::noteSaved, &noteWatch,
                             [this, noteWindow = QPointer(noteWindow)](const QUuid& id) {
                                 const NoteStorage* storage = noteWindow ? noteWindow->GetNoteStorage() : nullptr;
                                 if (!storage)
                                     return;
                                 const QString path =
                                     QDir::cleanPath(QFileInfo(storage->NoteFilePath(id)).absoluteFilePath());
                                 notesWritten.insert(path, camera.Hash(path));
                             });
        }
    }

    BoardTab* Tab(const QUuid& id) const
    {
        for (BoardCanvas* canvas : window.GetCanvases()) {
            if (BoardTab* tab = window.TabForCanvas(canvas); tab && tab->id == id)
                return tab;
        }
        return nullptr;
    }

    /// Whether the tab's video `uid` knows its file's size and has it: a size that it took, not one given it otherwise.
    bool HasItsFilesSize(const QUuid& tab, const QString& uid) const
    {
        const BoardTab* board = Tab(tab);
        const auto* video =
            board ? qobject_cast<const VideoItem*>(board->canvas->GetItemByUuid(QUuid(uid)).lock().data()) : nullptr;
        return video && video->IsSourceSizeLoaded() && video->rect().size() == QSizeF(video->GetSourceSize());
    }

    /// Undoes or redoes `count` steps of the tab, and says so when the stack refuses.
    bool Walk(BoardTab& tab, int count, bool undo, QList<Finding>& findings)
    {
        QUndoStack& stack = *tab.canvas->GetUndoStack();
        walked.clear();
        for (int done = 0; done < count; ++done) {
            const int index = stack.index();
            if (const QUndoCommand* command = stack.command(undo ? index - 1 : index))
                walked << command->text();
            undo ? stack.undo() : stack.redo();
            if (stack.index() == index) {
                findings << Finding{Invariant::UndoGivesBack,
                                    QStringLiteral("after \"%1\": %2 did nothing at undo index %3")
                                        .arg(step.description, undo ? "Undo" : "Redo")
                                        .arg(index)};
                return false;
            }
        }
        return true;
    }

    /// Whether `now`, reached by undo or redo, is `expected` again: its record, its mark and its files, of which
    /// those that the stack names may stay. A file that the step took away and that nothing names after it was named
    /// only by the undone steps that the step dropped for good, and no undo brings it back (`stepResult`, the board
    /// as the step left it, when walking back over it).
    void ExpectSame(const BoardPicture& expected, const BoardPicture& now, const char* how, QList<Finding>& findings,
                    const BoardPicture* stepResult = nullptr)
    {
        QStringList lines;
        // A video that an undo or a redo made again is new once more, and may take its file's size while the board
        // settles: that size is no change that a step could give back.
        const QSet<QString> took = VideosThatTookTheirSize(expected.record, now.record);
        QJsonObject expectedRecord = WithoutTakenSizes(expected.record, took);
        QJsonObject nowRecord = WithoutTakenSizes(now.record, took);
        // What rows leave out of the walks over this step on this board, and whether they spared a difference.
        const auto [parts, partsRows] = LeftOutOfWalks(step, expected.tab);
        bool partsSpared = false;
        if (!partsRows.isEmpty() && expectedRecord != nowRecord) {
            const QJsonObject expectedLess = WithoutParts(expectedRecord, parts);
            const QJsonObject nowLess = WithoutParts(nowRecord, parts);
            partsSpared = Kept(expectedRecord, Invariant::UndoGivesBack) != Kept(nowRecord, Invariant::UndoGivesBack) &&
                          Kept(expectedLess, Invariant::UndoGivesBack) == Kept(nowLess, Invariant::UndoGivesBack);
            expectedRecord = expectedLess;
            nowRecord = nowLess;
        }
        const auto leftOutFile = [&](const QString& file) {
            if (!parts.files.contains(file))
                return false;
            partsSpared = true;
            return true;
        };
        if (!took.isEmpty() &&
            Kept(expected.record, Invariant::UndoGivesBack) != Kept(now.record, Invariant::UndoGivesBack))
            ++spared[QStringLiteral("a new video's own size")];
        // The rows of whole steps were asked before the walk; this one is of what the walk gives back.
        if (Differ(expectedRecord, nowRecord, Invariant::UndoGivesBack)) {
            // Asked of the boards less the sizes taken: those are no change of the step's.
            BoardPicture expectedShown = expected;
            expectedShown.record = expectedRecord;
            BoardPicture nowShown = now;
            nowShown.record = nowRecord;
            if (PlayheadMovedMeanwhile(step, expectedShown, nowShown))
                ++spared[QStringLiteral("playback")];
            else
                lines << KeptDifference(expectedRecord, nowRecord, Invariant::UndoGivesBack);
        }
        const auto droppedWithTheRedoSteps = [&](const QString& file) {
            return stepResult && !stepResult->content.contains(file) && !stepResult->named.contains(file) &&
                   expected.undoIndex < expected.undoCount;
        };
        for (auto file = expected.content.cbegin(); file != expected.content.cend(); ++file) {
            if (now.content.value(file.key()) != file.value() && leftOutFile(file.key()))
                continue;
            if (!now.content.contains(file.key()) && droppedWithTheRedoSteps(file.key()))
                continue;
            if (!now.content.contains(file.key()) && stepResult && StaysGone(step, expected, *stepResult, file.key()))
                continue;
            if (!now.content.contains(file.key()))
                lines << "file " + file.key() + ": gone";
            else if (now.content.value(file.key()) != file.value() && !WrittenApart(step, now, file.key()))
                lines << "file " + file.key() + ": changed";
        }
        for (auto file = now.content.cbegin(); file != now.content.cend(); ++file) {
            if (!expected.content.contains(file.key()) && !now.named.contains(file.key()) &&
                !LeftOut(file.key(), Invariant::UndoGivesBack) && !leftOutFile(file.key()))
                lines << "file " + file.key() + ": new, and nothing names it";
        }
        if (partsSpared) {
            for (const QString& row : std::as_const(partsRows))
                ++spared[row];
        }
        // A save since the picture was taken moved the saved state: the board is then modified as its place in the
        // history says, against the state saved now.
        const bool modified =
            expected.cleanIndex == now.cleanIndex ? expected.modified : now.undoIndex != now.cleanIndex;
        if (modified != now.modified && !now.changedWithoutStep)
            lines << QStringLiteral("modified: %1 → %2").arg(modified).arg(now.modified);
        if (!lines.isEmpty())
            findings << Finding{Invariant::UndoGivesBack,
                                QStringLiteral("after \"%1\", %2 (of \"%3\") does not give back board %4:\n%5")
                                    .arg(step.description, QLatin1String(how), walked.join("\", \""),
                                         expected.tab.toString(QUuid::WithoutBraces).left(8), lines.join('\n'))};
    }

    /// What the step did to the stack of one board.
    struct StackChange {
        QList<const QUndoCommand*> commands;
        bool merged = false;
        bool droppedTop = false;
    };
    StackChange ChangeOf(const QUuid& id) const
    {
        StackChange change;
        const BoardTab* tab = Tab(id);
        const BoardPicture* before = step.before.Board(id);
        const auto was = stacksBefore.constFind(id);
        if (!tab || !before || was == stacksBefore.cend() || was->stack != tab->canvas->GetUndoStack())
            return change;
        const QUndoStack& stack = *tab->canvas->GetUndoStack();
        const QList<const QUndoCommand*> now = Commands(stack);
        for (const QUndoCommand* command : now) {
            if (!was->commands.contains(command))
                change.commands << command;
        }
        change.merged = change.commands.isEmpty() && was->indexSignals > 0 && stack.index() == before->undoIndex &&
                        stack.count() == before->undoCount;
        change.droppedTop = change.commands.isEmpty() && before->undoCount > 0 &&
                            before->undoIndex == before->undoCount && stack.index() == before->undoIndex - 1 &&
                            now == was->commands.first(was->commands.size() - 1);
        return change;
    }

    /// The step `whole` as one board's stack saw it: what it pushed there, merged or dropped.
    StepRecord OnBoard(const StepRecord& whole, const QUuid& id) const
    {
        if (id == whole.before.activeTab)
            return whole;
        StepRecord seen = whole;
        const StackChange change = ChangeOf(id);
        seen.commands = change.commands;
        seen.pushed = int(change.commands.size());
        seen.merged = change.merged;
        seen.droppedTop = change.droppedTop;
        seen.betweenTwo.reset();
        seen.changedOnDisk.clear();
        return seen;
    }

    /// Undoes what the step pushed on each board and redoes it (or the other way round for a step that undid),
    /// comparing the board with the pictures on either side of the step; a step merged into the command on top is
    /// undone to the board before the step that pushed that command. Leaves the boards as the step left them.
    QList<Finding> CheckUndo()
    {
        QList<Finding> findings;
        const StepRecord whole = step;
        for (const BoardPicture& after : whole.after.boards) {
            step = OnBoard(whole, after.tab);
            const auto top = tops.constFind(after.tab);
            step.mergedInto =
                step.merged && top != tops.cend() && top->command == TopCommand(after.tab) ? &top->before : nullptr;
            findings << CheckUndo(after);
        }
        step = whole;
        return findings;
    }

    QList<Finding> CheckUndo(const BoardPicture& afterStep)
    {
        QList<Finding> findings;
        const BoardPicture* before = step.before.Board(afterStep.tab);
        const BoardPicture* after = &afterStep;
        // The step of a tool that it ended with undoes all that the tool did, from the board at its start.
        if (const auto run = ended.constFind(afterStep.tab); run != ended.cend() && step.pushed > 0)
            before = &run->start;
        BoardTab* tab = before ? Tab(before->tab) : nullptr;
        if (!before || !tab)
            return findings;
        if (Excused(Invariant::UndoGivesBack, step, *before, *after))
            return findings;
        if (step.merged) {
            if (!step.mergedInto)
                return findings;
            if (!Walk(*tab, 1, true, findings))
                return findings;
            ExpectSame(*step.mergedInto, SettledBoard(*tab), "Undo of the merged step", findings);
            if (!Walk(*tab, 1, false, findings))
                return findings;
            ExpectSame(*after, SettledBoard(*tab), "Redo of the merged step after Undo", findings);
            return findings;
        }
        const int moved = after->undoIndex - before->undoIndex;
        const int steps = step.pushed > 0 ? step.pushed : qAbs(moved);
        if (steps == 0)
            return findings;
        const bool undoFirst = step.pushed > 0 || moved > 0;
        if (!Walk(*tab, steps, undoFirst, findings))
            return findings;
        ExpectSame(*before, SettledBoard(*tab), undoFirst ? "Undo" : "Redo", findings,
                   step.pushed > 0 ? after : nullptr);
        if (!Walk(*tab, steps, !undoFirst, findings))
            return findings;
        ExpectSame(*after, SettledBoard(*tab), undoFirst ? "Redo after Undo" : "Undo after Redo", findings);
        return findings;
    }

    const QUndoCommand* TopCommand(const QUuid& id) const
    {
        const BoardTab* tab = Tab(id);
        const QUndoStack* stack = tab ? tab->canvas->GetUndoStack() : nullptr;
        return stack && stack->index() > 0 && stack->index() == stack->count() ? stack->command(stack->index() - 1)
                                                                               : nullptr;
    }

    /// Keeps, for each board whose step pushed one command on top of its stack, the board before that step, for the
    /// undo of the steps that merge into it; a merge keeps it, and any other change of the stack or of the board
    /// drops it.
    void FollowTops()
    {
        for (const BoardPicture& after : step.after.boards) {
            const StepRecord seen = OnBoard(step, after.tab);
            const BoardPicture* before = step.before.Board(after.tab);
            const auto top = tops.find(after.tab);
            if (before && seen.pushed == 1 && after.undoIndex == after.undoCount) {
                const auto run = ended.constFind(after.tab);
                tops.insert(after.tab,
                            Top{TopCommand(after.tab), run != ended.cend() ? run->start : *before, after.record});
            } else if (top != tops.end() && seen.merged && top->command == TopCommand(after.tab) && before &&
                       !Differ(top->after, before->record, Invariant::UndoGivesBack))
                top->after = after.record;
            else if (top != tops.end() &&
                     (!before || before->undoIndex != after.undoIndex || before->undoCount != after.undoCount ||
                      seen.merged || Differ(top->after, after.record, Invariant::UndoGivesBack)))
                tops.erase(top);
        }
        for (auto top = tops.begin(); top != tops.end();)
            top = step.after.Board(top.key()) ? std::next(top) : tops.erase(top);
    }

    /// The items that the tool at work on the canvas works on: the pictures it crops, the item whose text is typed.
    /// What a tool crops is the selection as it begins; what is selected later, as a script may, is not its work, and
    /// nor is what else was selected as a text's editing began.
    static QSet<QString> ItemsAtWork(const BoardCanvas& canvas, bool beginning)
    {
        QSet<QString> uids;
        QList<QGraphicsItem*> items;
        if (beginning && canvas.GetCurrentStateId() == stateids::CROP_SELECTION) {
            for (const QWeakPointer<BaseRectItem>& item : canvas.GetCroppableSelection()) {
                if (const QSharedPointer<BaseRectItem> live = item.lock())
                    uids.insert(live->GetUID().toString());
            }
        }
        // The text typed has the focus, in an editor that its item holds.
        for (QGraphicsItem* item = canvas.scene()->focusItem(); item; item = item->parentItem())
            items << item;
        for (QGraphicsItem* item : std::as_const(items)) {
            if (const auto* rect = dynamic_cast<const BaseRectItem*>(item))
                uids.insert(rect->GetUID().toString());
        }
        return uids;
    }

    /// Follows the tools at work on each board through the step: one that begins keeps the board as it was, one at
    /// work learns the steps taken meanwhile, one that ends goes to `ended` for the step's checks.
    void FollowTools()
    {
        ended.clear();
        step.toolItems.clear();
        for (auto run = tools.begin(); run != tools.end();) {
            const BoardPicture* now = step.after.Board(run.key());
            if (!now || !kToolStates.contains(now->state)) {
                if (now)
                    ended.insert(run.key(), *run);
                step.toolItems.insert(run.key(), run->items);
                run = tools.erase(run);
            } else
                ++run;
        }
        for (const BoardPicture& now : step.after.boards) {
            if (!kToolStates.contains(now.state))
                continue;
            BoardTab* tab = Tab(now.tab);
            auto run = tools.find(now.tab);
            const QSet<QString> items = tab ? ItemsAtWork(*tab->canvas, run == tools.end()) : QSet<QString>();
            if (run == tools.end()) {
                // A step that made an item for the tool (a new text) leaves the board at the tool's start.
                const BoardPicture* was = step.before.Board(now.tab);
                const bool pushed =
                    was && (now.tab == step.before.activeTab ? step.pushed > 0 : now.undoCount != was->undoCount);
                run = tools.insert(now.tab, ToolRun{.start = was && !pushed ? *was : now, .items = items});
            } else
                run->items |= items;
            step.toolItems.insert(now.tab, run->items);
        }
    }

    /// The board at a tool's start, as the steps taken while it was at work have changed it since.
    void RebaseTools()
    {
        for (auto run = tools.begin(); run != tools.end(); ++run) {
            const BoardPicture* was = step.before.Board(run.key());
            const BoardPicture* now = step.after.Board(run.key());
            if (!was || !now || !kToolStates.contains(was->state))
                continue;
            if (was->undoIndex == now->undoIndex && was->undoCount == now->undoCount && !step.merged)
                continue;
            BoardPicture rebased = *now;
            rebased.record = Rebased(run->start.record, was->record, now->record);
            rebased.state = run->start.state;
            run->start = rebased;
        }
    }

    /// A tool that ended with no step of its own leaves the board as it was at its start.
    QList<Finding> CheckToolsEnded() const
    {
        QList<Finding> findings;
        const Invariant kind = Invariant::ChangeRecorded;
        for (auto run = ended.cbegin(); run != ended.cend(); ++run) {
            const BoardPicture* now = step.after.Board(run.key());
            const BoardPicture& start = run->start;
            if (!now || now->undoIndex != start.undoIndex || now->undoCount != start.undoCount)
                continue;
            // The rows for what a step may change by design still hold; the tool's own does not.
            StepRecord whole = step;
            whole.toolItems.clear();
            if (Differ(start.record, now->record, kind) && !Excused(kind, whole, start, *now))
                findings << Finding{kind, Named(*now, step) +
                                              ": the tool ended with no step, and left the board other than it was at "
                                              "the tool's start:\n" +
                                              KeptDifference(start.record, now->record, kind)};
        }
        return findings;
    }

    /// A tool at work on a board: the board as it was when the tool began, and the items it works on.
    struct ToolRun {
        BoardPicture start;
        QSet<QString> items;
    };
    QHash<QUuid, ToolRun> tools;
    /// The tools that the step being checked ended, by tab.
    QHash<QUuid, ToolRun> ended;

    /// The command on top of a board's stack, pushed by a step that the oracle saw, with the board before that step
    /// and after the last step that pushed or merged into it.
    struct Top {
        const QUndoCommand* command = nullptr;
        BoardPicture before;
        QJsonObject after;
    };
    QHash<QUuid, Top> tops;
    /// Each board's stack as the step began, and how often its index changed during the step.
    struct StackBefore {
        QPointer<QUndoStack> stack;
        QList<const QUndoCommand*> commands;
        int indexSignals = 0;
        QMetaObject::Connection watch;
    };
    QHash<QUuid, StackBefore> stacksBefore;
    QuestionWatch questions;
    /// The settings as each question of the step was answered.
    QList<OutsidePicture> settingsAtAnswers;
    /// The note editor windows whose saves are followed, and the note files they wrote since the step began.
    QList<QPointer<NoteEditorWindow>> noteWindows;
    QHash<QString, QByteArray> notesWritten;
    /// The context of those connections, which go with the oracle.
    QObject noteWatch;
    /// The files of the temporary folder that a row kept after the last step.
    QSet<QString> keptTemporary;

    BoardWindow& window;
    Camera camera;
    GestureWatch gestures;
    StepRecord step;
    QPointer<QUndoStack> stack;
    QList<const QUndoCommand*> commandsBefore;
    /// The names of the steps that the last walk of the stack undid or redid, in the order it took them.
    QStringList walked;
    int indexSignals = 0;
    QMetaObject::Connection indexWatch;
    quint64 gestureWritesBefore = 0;
    quint64 fileAnswersBefore = 0;
    /// Keeps the record of each board that shows not modified when it is first seen, or first since its file was
    /// written. A save made while an edit is open leaves the board modified until the edit's step has come, which may
    /// be steps after the file changed: the board is then clean at what that save wrote, not at what the file held
    /// before it.
    void NoteSaved(const Picture& now)
    {
        for (const BoardPicture& board : now.boards) {
            const auto file = savedFiles.constFind(board.tab);
            if (!board.modified && (file == savedFiles.cend() || *file != board.file))
                NoteSaved(board);
        }
    }
    /// `board` is what its file holds.
    void NoteSaved(const BoardPicture& board)
    {
        saved.insert(board.tab, board.record);
        savedFiles.insert(board.tab, board.file);
        playedSinceSaved.insert(board.tab, Playing(board.record));
    }
    /// Follows the items that have played on each board since its saved record was taken.
    void NotePlayed(const Picture& now)
    {
        for (const BoardPicture& board : now.boards) {
            if (saved.contains(board.tab))
                playedSinceSaved[board.tab] |= Playing(board.record);
        }
    }
    /// A new video that its saved board names takes its file's size again when the board is opened: the saved state
    /// takes the size that it took between `earlier` and `now`, with no step, as the board does.
    void FollowTakenSizes(const Picture& earlier, const Picture& now)
    {
        for (const BoardPicture& board : now.boards) {
            const BoardPicture* before = earlier.Board(board.tab);
            const auto record = saved.find(board.tab);
            // A size that a step gave is the step's, even where it is the file's own (Resize To Source): its undo
            // brings back what the board's file holds.
            if (!before || record == saved.end() || before->undoIndex != board.undoIndex ||
                before->undoCount != board.undoCount)
                continue;
            QSet<QString> took =
                VideosThatTookTheirSize(*record, board.record) & VideosThatTookTheirSize(before->record, board.record);
            took.removeIf([&](const QString& uid) { return !HasItsFilesSize(board.tab, uid); });
            if (took.isEmpty())
                continue;
            *record = WithTakenSizes(*record, board.record, took);
            ++spared[QStringLiteral("a new video's own size")];
        }
    }

    Picture last;
    QHash<QUuid, QJsonObject> saved;
    QHash<QUuid, QSet<QString>> playedSinceSaved;
    /// The hash of the file of each board in `saved` when its record was taken.
    QHash<QUuid, QByteArray> savedFiles;
    QMap<QString, int> spared;
};

Oracle::Oracle(BoardWindow& window)
    : m_self(std::make_unique<Self>(window))
{
}

Oracle::~Oracle()
{
    QObject::disconnect(m_self->indexWatch);
}

void Oracle::Begin(const QString& description, const QString& action)
{
    Self& self = *m_self;
    self.step = StepRecord{.description = description, .action = action};
    self.step.before = self.Settled();
    self.notesWritten.clear();
    self.step.notesWritten = &self.notesWritten;
    self.FollowTakenSizes(self.last, self.step.before);
    self.NoteSaved(self.step.before);
    self.last = self.step.before;
    // The board that the picture calls active, whose stack the step is measured on.
    const BoardTab* active = self.Tab(self.step.before.activeTab);
    BoardCanvas* canvas = active ? active->canvas : nullptr;
    self.stack = canvas ? canvas->GetUndoStack() : nullptr;
    self.commandsBefore = self.stack ? Commands(*self.stack) : QList<const QUndoCommand*>();
    self.indexSignals = 0;
    QObject::disconnect(self.indexWatch);
    if (self.stack)
        self.indexWatch = QObject::connect(self.stack, &QUndoStack::indexChanged, [&self] { ++self.indexSignals; });
    self.gestureWritesBefore = self.gestures.writesInGesture;
    self.questions.answers.clear();
    self.settingsAtAnswers.clear();
    self.fileAnswersBefore = FileDialogsAnswered();
    for (auto& was : self.stacksBefore)
        QObject::disconnect(was.watch);
    self.stacksBefore.clear();
    for (BoardCanvas* board : self.window.GetCanvases()) {
        const BoardTab* tab = self.window.TabForCanvas(board);
        QUndoStack* stack = board->GetUndoStack();
        if (!tab || !stack)
            continue;
        Self::StackBefore& was = self.stacksBefore[tab->id];
        was.stack = stack;
        was.commands = Commands(*stack);
        // By id: a reference into the hash would not outlive the next insertion.
        was.watch = QObject::connect(stack, &QUndoStack::indexChanged,
                                     [&self, id = tab->id] { ++self.stacksBefore[id].indexSignals; });
    }
    if (canvas) {
        for (const auto& item : canvas->GetCanvasItems(false)) {
            const auto live = item.lock();
            const auto* file = dynamic_cast<const IFileItem*>(live.get());
            if (file && (dynamic_cast<const ImageItem*>(live.get()) || dynamic_cast<const SvgItem*>(live.get())) &&
                file->IsFileModified())
                self.step.changedOnDisk.insert(live->GetUID().toString());
        }
    }
}

QList<Finding> Oracle::End()
{
    Self& self = *m_self;
    QObject::disconnect(self.indexWatch);
    for (auto& was : self.stacksBefore)
        QObject::disconnect(was.watch);
    StepRecord& step = self.step;
    step.after = self.Settled();
    for (auto work = step.before.work.cbegin(); work != step.before.work.cend(); ++work) {
        const auto now = step.after.work.constFind(work.key());
        if (!work->unsaved || (now != step.after.work.cend() && now->unsaved))
            continue;
        // A record tells of a save into it only while its item is on a board: one that went in the step took its
        // record along, whether it took the drawing into it or lost it, and only the store can tell which.
        const bool itemStays = !Camera::RecordHash(work->item, step.after).isEmpty();
        step.storedAfter.insert(work.key(), self.camera.Stored(*work, itemStays ? step.after : step.before));
    }
    step.answers = self.questions.answers;
    step.fileAnswers = int(FileDialogsAnswered() - self.fileAnswersBefore);
    step.settingsAtAnswers = self.settingsAtAnswers;
    step.keptTemporary = self.keptTemporary;
    step.writesInGesture = self.gestures.writesInGesture - self.gestureWritesBefore;
    if (self.stack) {
        const QList<const QUndoCommand*> now = Commands(*self.stack);
        for (const QUndoCommand* command : now) {
            if (!self.commandsBefore.contains(command))
                step.commands << command;
        }
        step.pushed = int(step.commands.size());
        const BoardPicture* before = step.before.ActiveBoard();
        step.merged = step.pushed == 0 && self.indexSignals > 0 && before && self.stack->index() == before->undoIndex &&
                      self.stack->count() == before->undoCount;
        step.droppedTop = step.pushed == 0 && before && before->undoCount > 0 &&
                          before->undoIndex == before->undoCount && self.stack->index() == before->undoIndex - 1 &&
                          now == self.commandsBefore.first(self.commandsBefore.size() - 1);
    }

    // Whether the first of two commands of a kind changed anything, which the board at the step's ends cannot tell.
    if (self.stack && step.description.startsWith(QLatin1String("double-click")) && PushedTwoOfAKind(step) &&
        self.stack->index() == self.stack->count() && self.stack->index() >= 2) {
        self.stack->undo();
        if (const BoardTab* tab = self.Tab(step.before.activeTab))
            step.betweenTwo = self.SettledBoard(*tab).record;
        self.stack->redo();
        // The redo's own settle comes with the pictures the checks take.
        (void)self.Settled();
    }

    self.FollowTakenSizes(step.before, step.after);
    self.NotePlayed(step.before);
    self.NoteSaved(step.after);
    self.NotePlayed(step.after);
    step.saved = self.saved;
    step.playedSinceSaved = self.playedSinceSaved;
    self.FollowTools();
    g_spared = &self.spared;
    QList<Finding> findings = CheckChangeRecorded(step);
    findings << CheckReadOnlyStays(step) << CheckNothingLeftBehind(step) << CheckQuestionsDestroyNothing(step);
    findings << self.CheckToolsEnded();
    findings << self.CheckUndo();
    self.FollowTops();
    g_spared = nullptr;
    self.keptTemporary.clear();
    for (auto file = step.after.outside.temporary.cbegin(); file != step.after.outside.temporary.cend(); ++file) {
        const bool mustGo =
            !step.before.outside.temporary.contains(file.key()) || step.keptTemporary.contains(file.key());
        if (mustGo && Keeps(step, file.key()))
            self.keptTemporary.insert(file.key());
    }
    self.RebaseTools();
    self.last = step.after;
    if (findings.size() > kMaxFindingsPerCheck) {
        QMap<QString, int> cut;
        for (qsizetype index = kMaxFindingsPerCheck; index < findings.size(); ++index)
            ++cut[QLatin1String(Name(findings[index].invariant))];
        QStringList kinds;
        for (auto kind = cut.cbegin(); kind != cut.cend(); ++kind)
            kinds << QStringLiteral("%1 of %2").arg(kind.value()).arg(kind.key());
        const Invariant first = findings[kMaxFindingsPerCheck].invariant;
        const qsizetype more = findings.size() - kMaxFindingsPerCheck;
        findings.resize(kMaxFindingsPerCheck);
        findings << Finding{first, QStringLiteral("after \"%1\", %2 more finding(s): %3")
                                       .arg(step.description)
                                       .arg(more)
                                       .arg(kinds.join(", "))};
    }
    return findings;
}

QList<Finding> Oracle::Check(const QString& description, const std::function<void()>& step, const QString& action)
{
    Begin(description, action);
    step();
    return End();
}

QList<Finding> Oracle::SaveAndReopen()
{
    Self& self = *m_self;
    QList<Finding> findings;
    BoardTab* tab = self.window.ActiveTab();
    if (!tab || tab->filePath.isEmpty() || tab->readOnly)
        return findings;
    const Invariant kind = Invariant::SaveKeeps;
    std::optional<bool> saved;
    self.window.Save([&](bool ok) { saved = ok; });
    if (!WaitUntil([&] { return saved.has_value(); }) || !*saved) {
        findings << Finding{kind, "the save failed"};
        return findings;
    }
    const BoardPicture live = self.SettledBoard(*tab);
    // What the file holds now, whether the save left the board marked modified or not; the reopening below checks it.
    self.NoteSaved(live);
    StepRecord step{.description = "save and reopen", .before = self.last, .after = self.last};
    for (auto run = self.tools.cbegin(); run != self.tools.cend(); ++run)
        step.toolItems.insert(run.key(), run->items);
    if (kToolStates.contains(tab->canvas->GetCurrentStateId()))
        step.toolItems[tab->id] |= Self::ItemsAtWork(*tab->canvas, !self.tools.contains(tab->id));
    g_spared = &self.spared;
    const bool stillModified = live.modified && !Excused(kind, step, live, live);
    g_spared = nullptr;
    if (stillModified)
        findings << Finding{kind, "the board is still marked modified after its save"};

    const BoardLoader::Result read = BoardLoader::Read(tab->filePath, boardfile::CurrentVersion());
    if (!read.ok) {
        findings << Finding{kind, "the saved file cannot be read: " + read.error};
        return findings;
    }
    // The fresh canvas finds its files and notes where the board's own do.
    const Project project = *Project::GetCurrent();
    NoteStorage* notes = NoteItem::GetNoteStorage();
    Project::SetCurrentProject(tab->project);
    NoteItem::SetNoteStorage(tab->notes.get());
    QJsonObject reopened;
    {
        QUndoGroup group;
        BoardCanvas fresh(hx::ui::UserPreferences::Get(), &group);
        // Where the board is looked at is kept relative to the view's size.
        fresh.resize(tab->canvas->size());
        fresh.SetProject(tab->project);
        fresh.Deserialize(read.board);
        reopened = Settle([&] { return WithoutPlayheads(fresh.Serialize(false, false)); });
    }
    Project::SetCurrentProject(project);
    NoteItem::SetNoteStorage(notes);

    // Media read from a board's file open paused, where the file says they were, as a board opened anew shows them.
    const QJsonObject asSaved = AsReadFromItsFile(live.record, live.record);
    reopened = AsReadFromItsFile(reopened, live.record);
    if (asSaved != live.record)
        ++self.spared[QStringLiteral("media open paused")];
    BoardPicture file = live;
    file.record = reopened;
    g_spared = &self.spared;
    const bool differ = Differ(asSaved, reopened, kind) && !Excused(kind, step, live, file);
    g_spared = nullptr;
    if (differ)
        findings << Finding{kind, "the board opened from its file differs from the board that was saved:\n" +
                                      KeptDifference(asSaved, reopened, kind)};
    return findings;
}

const Picture& Oracle::Last() const
{
    return m_self->last;
}

const QMap<QString, int>& Oracle::Spared() const
{
    return m_self->spared;
}

Camera& Oracle::GetCamera()
{
    return m_self->camera;
}

// The rows are added as the walks show behaviour by design that an invariant would report; each says why.
const QList<Exception>& Exceptions()
{
    using enum Invariant;
    static const QList<Exception> rows = {
        {ChangeRecorded,
         "the view",
         "where the board is looked at is kept in its file, but a pan or zoom is no change of the board: it pushes no "
         "undo step and does not mark the board modified",
         {"viewport"}},
        {UndoGivesBack, "the view", "undo and redo give back the board, not where it was looked at", {"viewport"}},
        {ReadOnlyStays, "the view", "a read-only board may be panned and zoomed", {"viewport"}},
        {ChangeRecorded,
         "the centre of the items",
         "derived from the outlines of the items on screen, some of which keep a width in pixels, so it moves with "
         "the zoom while no item changes",
         {"items_center"}},
        {UndoGivesBack, "the centre of the items", "as for a change: it moves with the zoom", {"items_center"}},
        {ReadOnlyStays, "the centre of the items", "as for a change: it moves with the zoom", {"items_center"}},
        {ChangeRecorded,
         "a tool at work",
         "while a text is typed or a picture cropped, the item shows the tool's work at each key or drag; the step "
         "that records it comes when the tool ends, and the board is checked then against its picture at the tool's "
         "start; the items that the tool works on alone may change meanwhile",
         {},
         {},
         InTool},
        {UndoGivesBack,
         "a tool at work",
         "as for a change: the step comes when the tool ends, and its undo gives back the board at the tool's start",
         {},
         {},
         InTool},
        {SaveKeeps,
         "a tool at work",
         "a save while a text is typed cannot tell what the edit's step will hold, so the board stays marked modified "
         "until the edit ends; the text in the editor also writes its markup otherwise than the one read back",
         {},
         {},
         InTool},
        {UndoGivesBack,
         "note files",
         "a note's file is named by the note id that its card holds, in the board or in an undo step; the files that a "
         "board names do not tell those of undo steps, so an undone note's file that a redo brings back looks unnamed",
         {},
         {"notes"}},
        {ReadOnlyStays,
         "playback",
         "looking at a read-only board includes playing its videos and sounds and turning the pages of its documents: "
         "where each is and how loud is kept with the item, and a read-only board is never written; a new video played "
         "for the first time takes its file's size, and a document turned to another page lets go of its crop and its "
         "pan and zoom and takes the page's size, as they would on any board",
         {},
         {},
         OnlyPlayed},
        {UndoGivesBack,
         "playback",
         "a step that started or stopped an item playing is undone or redone where the item has got to: its playhead "
         "moves by itself while it plays, as much as the time between the step and its undo, which no step records; "
         "whether it plays, whether it is muted and how loud are given back",
         {},
         {},
         PlayheadMovedMeanwhile},
        {UndoGivesBack,
         "a step that pushed and undid",
         "a step that pushed commands and then undid some of them, as an Undo while a text is typed first records the "
         "text and then takes it back, leaves them under the stack's index mixed with what it undid: there is no walk "
         "of the stack that undoes the step alone",
         {},
         {},
         PushedAndUndid},
        {UndoGivesBack,
         "a merge into a step not seen",
         "a step that merged its change into the command on top of the stack is undone to the board before the step "
         "that pushed that command; when that step came before the oracle looked, pushed several commands, or the "
         "board changed since by other than merges into it, that board is not known",
         {},
         {},
         MergedIntoUnseen},
        {ChangeRecorded,
         "the frame of an animation",
         "a seek (a frame step, or Go to time) moves the frame that a video or an animation shows, which the user "
         "sees and an Undo takes back; the board keeps no frame of an animation, and the picture leaves out a playing "
         "item's playhead, which moves by itself",
         {},
         {},
         OnlySoughtFrames},
        {ChangeRecorded,
         "a new video's own size",
         "a new video takes its file's size once, when the file first tells it, which may come late (a file that was "
         "missing, a player that tells it only when the video is shown): a new item has no size of its own to give "
         "back, and a board saved before the size came takes it again when it is opened: its saved state takes the "
         "size too",
         {},
         {},
         OnlyNewVideosTookTheirSize},
        {UndoGivesBack,
         "a new video's own size",
         "as for a change: the size that a new video took from its file comes with no step to undo",
         {},
         {},
         OnlyNewVideosTookTheirSize},
        {ChangeRecorded,
         "two clicks that take each other back",
         "a double-click is two clicks, and where each click is a change of its own, as a tick of a checklist's box "
         "is, the second takes the first back: each of the two steps changes the board, and an Undo of either shows",
         {},
         {},
         ClickedTwice},
        {UndoGivesBack,
         "a change that takes back the step on top",
         "changes within one gesture of the user's (a held key, a slider's drag, or entries triggered with no input "
         "between them, as a script triggers them) merge into one step; one that takes the step's change back, as a "
         "second Toggle Grayscale does, leaves a step that changes nothing, which the stack drops: the board is as it "
         "was before that step, and there is no step of it left to undo or redo",
         {},
         {},
         DroppedTop},
        {UndoGivesBack,
         "a board loaded again",
         "Save Project As copies the board into a new project, with the files it linked from elsewhere, and loads it "
         "again from there, which begins a new history, as opening a board does: the steps before it are gone, and "
         "there is none to undo or redo",
         {},
         {},
         LoadedAgainElsewhere},
        {ChangeRecorded,
         "a picture changed on disk",
         "a picture reloaded after another program changed it takes the new picture's size without an undo step, as an "
         "undo could not give the old picture back; the board is marked modified; only the size of the pictures whose "
         "files changed, and what follows them, may change",
         {},
         {},
         ReloadedPictures},
        {ChangeRecorded,
         "duplicate files merged",
         "Remove Duplicate Files points the items at the copy it keeps of each file, saves the board and then removes "
         "the other copies: an undo would point the items back at files that are gone, so it is no undo step, and the "
         "steps already on the stack are rewritten to name the kept copy too. The board looks the same, and only the "
         "paths of its items may change, each to a file of the same content",
         {},
         {},
         MergedDuplicateFiles},
        {UndoGivesBack,
         "rounding",
         "an undo puts back the places it stored, which are the board's: an item's own place is kept relative to the "
         "group that holds it, and a line's ends relative to the line, and the way there and back can end in the last "
         "bits of that place (0 → 1e-13 near the origin, 1e-9 some 1e5 out); each number is measured against the "
         "place of the item that holds it; nothing that a user sets or sees differs at that size. So may an undo or "
         "redo back to the state saved, which ends the board's mark of a change (invariant b compares the board with "
         "its saved state under this row too)",
         {},
         {},
         {},
         1e-12},
        {SaveKeeps,
         "rounding",
         "a line pinned to an item keeps its ends relative to its own place, where it last computed them from the "
         "item; a board read from its file that computes them again from the same item may part from them in the last "
         "bits of that place (0 → 3e-14 some 1e2 out), as the rounding row of invariant a allows; nothing that a user "
         "sets or sees differs at that size",
         {},
         {},
         {},
         1e-12},
        {QuestionsDestroyNothing,
         "a tool ended by the close",
         "a close ends the tool at work on each board before it asks about the board, so that the question covers "
         "the tool's work: the pen's strokes become a drawing, a typed text its edit. That work is the user's and "
         "stays when a later question is cancelled, but only as one step of its own on top of the board's history, "
         "whose undo gives back the board as it was before the close (which the check of undo sees, on every "
         "board); any other change of the board is still a finding",
         {},
         {},
         EndedToolWithItsOwnStep},
        {QuestionsDestroyNothing,
         "a save's files let go",
         "a Yes saves its board, and a save lets go of the content files that only the board's file named before it, "
         "such as a picture whose item the history no longer holds: no item or step of a board of the project names "
         "them, no other board's file, nor the board's file as it is now, and nothing could bring them back. The save "
         "stays when a later question is cancelled, and so does what it let go; any other change of the board is still "
         "a finding",
         {},
         {},
         SaveLetGoOfWhatOnlyItsFileNamed},
        {UndoGivesBack,
         "files deleted with their items",
         "Delete with File takes the selected items away and, once the board without them is saved, removes the files "
         "that only they used from the content folder, as its name says; its undo brings the items back without "
         "those files, which are gone for good. Only a file that an item the step deleted with its files names may "
         "stay away; the items themselves come back as they were, but that one without its file cannot play: it "
         "comes back paused where it had got to",
         {},
         {},
         {},
         0,
         {},
         DeletedWithItsItem,
         {},
         PlayStateOfItemsBackWithoutTheirFiles},
        {UndoGivesBack,
         "a note written by its window",
         "a note's text is edited in a window of its own, on a history of its own, and the window writes the note's "
         "file shortly after each change and when it closes, at no step of the board's: an undo or redo of the board "
         "gives back the board, and the note's file as its window last wrote it. Only a note's file that holds what "
         "its window wrote during the step or its check may differ",
         {},
         {},
         {},
         0,
         {},
         {},
         WrittenByItsNoteWindow},
        {UndoGivesBack,
         "a drawing kept as its item leaves",
         "a step that takes away an item while the annotation editor holds an unsaved drawing of it, as a Delete or "
         "the Undo of its addition does, loses no stroke: the editor writes the drawing into the item's file as the "
         "item leaves, and the record from which the step's undo or redo brings the item back names it, which the "
         "board before the step did not, with no step of its own; the board is marked modified. Only the drawing's "
         "name in that item's record and that file may differ",
         {},
         {},
         {},
         0,
         {},
         {},
         {},
         DrawingKeptAsItsItemLeft},
        {NothingLeftBehind,
         "the saved board's files",
         "a step that drops undone steps for good takes their files away, but not one that the board's file still "
         "names: the board may be closed without saving and opened again as it was saved; the next save takes it",
         {},
         {},
         OnlyNamedBySavedFile},
        {NothingLeftBehind,
         "a read-only board's folder",
         "a step on a read-only board, such as a play, may drop undone steps for good, but their files wait: the "
         "folder "
         "of a read-only board stays as it is, and they go once the board is writable again",
         {},
         {},
         KeptWhileReadOnly},
        {NothingLeftBehind,
         "note files",
         "as for undo: the note storage keeps the files of the notes that may return",
         {},
         {"notes"}},
        {NothingLeftBehind,
         "the annotation editor's frames",
         "the annotation editor draws on copies of the frames in a folder of its own in the temporary folder, with a "
         "lock that tells it is in use; closed, the editor's window is hidden and keeps them, so that opening it again "
         "on the same item needs no extraction; the folder goes with the window",
         {},
         {},
         {},
         0,
         AnnotationFrames},
        {NothingLeftBehind,
         "a picture on the clipboard",
         "a picture copied goes to the clipboard also as a file in the temporary folder, for the programs that paste "
         "files; the file stays while the clipboard names it",
         {},
         {},
         {},
         0,
         OnTheClipboard},
        {NothingLeftBehind,
         "an entry written by each answer",
         "a step whose question is answered to go on does the work of each answer in turn, each whole: a pack that "
         "asks to save first saves, which puts the board's folder and the recent boards, and then packs, which puts "
         "the folder of the package; the save's entries stay when the pack is cancelled afterwards, and its folder is "
         "where the pack's dialog opens. A package put where the last one went puts that folder back, while the recent "
         "boards stay changed. Each answer that went on, a button of a box or a choice in a file dialog, may write an "
         "entry once: the writes are counted between the answers, and each between two of them changes an entry; a "
         "step of one answer still writes each entry once",
         {},
         {},
         {},
         0,
         {},
         {},
         {},
         {},
         AnswersThatWentOn},
    };
    return rows;
}

QJsonObject WithoutSizesTakenBetween(const QJsonObject& record, const QJsonObject& earlier, const QJsonObject& later)
{
    return WithoutTakenSizes(record, VideosThatTookTheirSize(earlier, later));
}

} // namespace test
