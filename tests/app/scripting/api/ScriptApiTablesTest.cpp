#include "tests/app/scripting/api/ScriptApiFixture.h"

#include "app/identifiers/Actions.h"
#include "app/identifiers/Settings.h"
#include "app/items/BaseRectItem.h"
#include "app/items/media/ImageItem.h"
#include "framework/input/InputManager.h"
#include "framework/scripting/ScriptEngine.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Toasts.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUndoStack>

#include <sys/stat.h>

namespace test {
namespace {

using ScriptApi = ScriptApiFixture;

QStringList Strings(const QJsonValue& array)
{
    QStringList strings;
    for (const QJsonValue& value : array.toArray())
        strings << value.toString();
    return strings;
}

TEST_F(ScriptApi, RefusesAnImportSpreadThatPlacesAFileAtInfinity)
{
    // The third file of three used to land at infinity, where the board file keeps nothing.
    const QString call = QString("tessary.items.import({'%1', '%2', '%3'}, {spread = 1e308})")
                             .arg(MakeImage("first.png"), MakeImage("second.png"), MakeImage("third.png"));
    EXPECT_EQ(ErrorOf(call), "Target position must be finite.");
    EXPECT_TRUE(ActiveCanvas().GetCanvasItems(false).isEmpty());
    EXPECT_EQ(
        Eval(QString("return #tessary.items.import({'%1'}, {spread = 1e308})").arg(ScratchPath("first.png"))).toInt(),
        1);
}

// A folder gave an empty list and no word, as if it held nothing.
TEST_F(ScriptApi, RefusesToImportAFolder)
{
    const QString picture = MakeImage("pictures/first.png");
    const QString folder = QFileInfo(picture).absolutePath();
    for (const QString& call : {QString("tessary.items.import('%1')").arg(folder),
                                QString("tessary.items.import({'%1', '%2'})").arg(picture, folder)})
        EXPECT_EQ(ErrorOf(call), folder + " is a folder: import the files in it instead.") << call.toStdString();
    EXPECT_TRUE(ActiveCanvas().GetCanvasItems(false).isEmpty());
}

// A missing file or a named pipe was left out of the list without a word.
TEST_F(ScriptApi, SaysWhichFilesItCouldNotImport)
{
    const QString missing = ScratchPath("missing.png");
    const QString pipe = ScratchPath("pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(
        Eval(QString("return #tessary.items.import({'%1', '%2', '%3'})").arg(MakeImage("first.png"), missing, pipe))
            .toInt(),
        1);
    EXPECT_EQ(LogLines(), (QStringList{missing + " was not imported: it does not exist.",
                                       pipe + " was not imported: a board does not take this kind of file."}));
}

// A script's import gave an item on the whole picture, where the same file dropped was scaled to the user's limit. It
// must scale without a progress dialog: a remote caller's script has nobody at the screen, and the dialog's event loop
// would let the caller's next request run inside this one.
TEST_F(ScriptApi, ImportScalesLargePicturesLikeADropWithoutADialog)
{
    const QDir project = OpenNewProject("Scaled");
    SetPreference(Settings::Categories::FILES, Settings::Files::COPY_IMAGES_TO_CONTENT, true);
    SetPreference(Settings::Categories::PERFORMANCE, Settings::Performance::MAX_IMAGE_DOWNSCALE_SIZE, 100);
    struct DialogCounter : QObject {
        int shown = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && qobject_cast<hx::ui::widgets::ProgressDialog*>(watched))
                ++shown;
            return false;
        }
    } dialogs;
    qApp->installEventFilter(&dialogs);
    for (const bool scales : {true, false}) {
        SetPreference(Settings::Categories::PERFORMANCE, Settings::Performance::AUTO_DOWNSCALE_LARGE_IMAGES, scales);
        const QString wide = MakeImage(scales ? "wide.png" : "whole.png", {300, 200});
        EXPECT_EQ(Eval(QString("return #tessary.items.import({'%1'})").arg(wide)).toInt(), 1);
        const auto* picture = qobject_cast<ImageItem*>(ActiveCanvas().GetCanvasItems(true).value(0).lock().data());
        ASSERT_TRUE(picture) << scales;
        EXPECT_EQ(QImageReader(picture->GetFilePath()).size(), scales ? QSize(100, 66) : QSize(300, 200)) << scales;
        EXPECT_TRUE(picture->GetFilePath().startsWith(project.filePath("content") + '/')) << scales;
    }
    qApp->removeEventFilter(&dialogs);
    EXPECT_EQ(dialogs.shown, 0);
}

// The same large picture twice in one import wrote two scaled copies and both items named the second, leaving the first
// a file that no item named.
TEST_F(ScriptApi, TheSamePictureTwiceInOneImportLeavesNoCopyThatNoItemNames)
{
    const QDir content(OpenNewProject("Twice").filePath("content"));
    SetPreference(Settings::Categories::FILES, Settings::Files::COPY_IMAGES_TO_CONTENT, true);
    SetPreference(Settings::Categories::PERFORMANCE, Settings::Performance::MAX_IMAGE_DOWNSCALE_SIZE, 100);
    const QString wide = MakeImage("twice.png", {300, 200});
    const QString small = MakeImage("small.png", {50, 50});
    EXPECT_EQ(Eval(QString("return #tessary.items.import({'%1', '%2', '%1'})").arg(wide, small)).toInt(), 3);

    QSet<QString> named;
    for (const auto& item : ActiveCanvas().GetCanvasItems(false)) {
        const auto* picture = qobject_cast<ImageItem*>(item.lock().data());
        ASSERT_TRUE(picture);
        named.insert(QFileInfo(picture->GetFilePath()).fileName());
        EXPECT_EQ(QImageReader(picture->GetFilePath()).size().width(),
                  picture->GetFilePath().contains("small") ? 50 : 100);
    }
    const QStringList files = content.entryList(QDir::Files);
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()), named);
    EXPECT_EQ(named.size(), 3);
}

// A run whose time limit passed while the import was scaling its pictures said "Script timed out" although every
// picture had come in with a step to undo, and a caller told that it failed imported them all again.
TEST_F(ScriptApi, ARunThatTimesOutWhileTheImportScalesAddsNothing)
{
    const QDir content(OpenNewProject("Limit").filePath("content"));
    SetPreference(Settings::Categories::FILES, Settings::Files::COPY_IMAGES_TO_CONTENT, true);
    SetPreference(Settings::Categories::PERFORMANCE, Settings::Performance::MAX_IMAGE_DOWNSCALE_SIZE, 100);
    // Far more to decode than the limit gives it.
    const QString huge = MakeImage("huge.png", {8000, 6000});
    const int steps = UndoStack().count();
    tessary::scripting::ScriptRunOptions limited = ConsoleRun();
    limited.timeoutMs = 50;
    const tessary::scripting::ScriptRunOutcome outcome =
        Run(QString("return #tessary.items.import({'%1', '%1'})").arg(huge), limited);

    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.error.contains("Script timed out")) << outcome.error.toStdString();
    EXPECT_TRUE(ActiveCanvas().GetCanvasItems(false).isEmpty());
    EXPECT_EQ(UndoStack().count(), steps);
    EXPECT_EQ(content.entryList(QDir::Files), QStringList());
}

TEST_F(ScriptApi, ImportsAndTagsAsOneStepThatOutlivesAnError)
{
    const QString script =
        WriteFile("import.luau", QString(R"(
        local items = tessary.items.import({'%1', '%2', '%3'}, {x = 100, y = 50})
        for _, item in ipairs(items) do item:addTags('imported') end
        error('stop here')
    )")
                                     .arg(MakeImage("first.png"), ScratchPath("missing.png"), MakeImage("third.png"))
                                     .toUtf8());
    // Unnamed, a file's run is named after the file.
    auto unnamed = ConsoleRun();
    unnamed.name.clear();
    const tessary::scripting::ScriptRunOutcome outcome = service.RunFile(script, unnamed);

    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.line, 4);
    const QList<QWeakPointer<BaseRectItem>> items = ActiveCanvas().GetCanvasItems(false);
    ASSERT_EQ(items.size(), 2);
    QList<QPointF> places;
    for (const QWeakPointer<BaseRectItem>& item : items) {
        places << item.lock()->scenePos();
        EXPECT_EQ(item.lock()->GetTags(), QStringList{"imported"});
    }
    EXPECT_TRUE(places.contains(QPointF(100, 50)));
    EXPECT_TRUE(places.contains(QPointF(120, 70)));
    EXPECT_EQ(UndoStack().count(), 1);
    EXPECT_EQ(UndoStack().undoText(), "Script: " + QFileInfo(script).absoluteFilePath());
    UndoStack().undo();
    EXPECT_TRUE(ActiveCanvas().GetCanvasItems(false).isEmpty());
}

TEST_F(ScriptApi, FindsItemsByWhatTheyCarry)
{
    BaseRectItem* cat = AddBox();
    cat->SetLabel("a Cat photo");
    cat->SetTags({"Animal", "pet"});
    BaseRectItem* dog = AddBox();
    dog->SetTags({"animal"});
    AddBox();
    const QString catUid = cat->GetUID().toString(QUuid::WithoutBraces);

    const struct {
        const char* filter;
        int count;
    } cases[] = {
        {"", 3},
        {"'not a table'", 3},
        {"{type = 'item'}", 3},
        {"{type = 'Item'}", 0},
        {"{labelContains = 'CAT'}", 1},
        {"{tag = 'ANIMAL'}", 2},
        {"{tag = 'animal', tags = {'pet'}}", 1},
        {"{uid = 'no uid'}", 3},
        {"{limit = 2}", 2},
        {"{limit = -1}", 3},
        {"{limit = 0, tag = 'animal'}", 2},
    };
    for (const auto& [filter, count] : cases)
        EXPECT_EQ(Eval(QString("return #tessary.items.find(%1)").arg(filter)).toInt(), count) << filter;
    EXPECT_EQ(Eval(QString("return tessary.items.find({uid = '%1'})[1].uid").arg(catUid)).toString(), catUid);
    EXPECT_TRUE(Eval("return tessary.items.get('nothing') == nil").toBool());
}

TEST_F(ScriptApi, SelectsWithoutUndoSteps)
{
    BaseRectItem* a = AddBox();
    BaseRectItem* b = AddBox();
    const QString uidA = a->GetUID().toString(QUuid::WithoutBraces);
    const QString uidB = b->GetUID().toString(QUuid::WithoutBraces);

    Eval(QString("tessary.selection.set('%1')").arg(uidA));
    EXPECT_EQ(Strings(Eval("return tessary.selection.uids()")), QStringList{uidA});
    Eval(QString("tessary.selection.add({'%1', '%2'})").arg(uidA, uidB));
    EXPECT_EQ(Eval("return #tessary.selection.items()").toInt(), 2);
    Eval(QString("tessary.selection.remove({'%1', 'unknown'})").arg(uidB));
    EXPECT_EQ(Strings(Eval("return tessary.selection.uids()")), QStringList{uidA});
    // As their help says: an empty list adds and removes nothing, where one given to set clears the selection.
    Eval("tessary.selection.add({}); tessary.selection.remove({})");
    EXPECT_EQ(Strings(Eval("return tessary.selection.uids()")), QStringList{uidA});
    Eval("tessary.selection.clear()");
    EXPECT_EQ(Eval("return #tessary.selection.uids()").toInt(), 0);

    window.SetReadOnlyMode(true);
    Eval(QString("tessary.selection.set({%1, 'no uid', 5})").arg(HandleOf(b)));
    EXPECT_EQ(Strings(Eval("return tessary.selection.uids()")), QStringList{uidB});
    EXPECT_EQ(ErrorOf(QString("tessary.items.delete('%1')").arg(uidA)), "Board is read-only");
    EXPECT_EQ(UndoStack().count(), 0);
}

// A handle of another kind in a list used to be reported as the argument after the caller's last one, which no call
// has; the error names the caller's argument and the position in the list.
TEST_F(ScriptApi, AListWithAHandleOfAnotherKindNamesTheArgumentAndThePosition)
{
    AddBox();
    const QString box = "tessary.items.all()[1]";
    const QString board = "tessary.boards.active()";
    const struct {
        QString call;
        QString error;
    } cases[] = {
        {"tessary.selection.set({BOARD})",
         "invalid argument #1 to 'set' (tessary.Item expected at index 1, got userdata)"},
        {"tessary.items.delete({BOX, 'no uid', BOARD})",
         "invalid argument #1 to 'delete' (tessary.Item expected at index 3, got userdata)"},
        {"BOARD:frame({BOX, BOARD})",
         "invalid argument #2 to 'frame' (tessary.Item expected at index 2, got userdata)"},
        {"tessary.selection.add(BOARD)", "invalid argument #1 to 'add' (tessary.Item expected, got userdata)"},
    };
    for (const auto& [call, error] : cases) {
        const QString source = QString(call).replace("BOX", box).replace("BOARD", board);
        EXPECT_EQ(ErrorOf(source), error) << source;
    }
    EXPECT_EQ(Eval(QString("tessary.selection.set({%1}) return #tessary.selection.uids()").arg(box)).toInt(), 1);
}

TEST_F(ScriptApi, CreatesDeletesAndGroupsItems)
{
    const QJsonObject made = Eval(R"(
        local text = tessary.items.createText('<p>Hi</p>', {x = 10, y = 20})
        local note = tessary.items.createNote({x = 300})
        local swatch = tessary.items.createColorSwatch('#ff0000', {y = 400})
        local group = tessary.items.group({text, note})
        return {text = text.type, note = note.type, swatch = swatch.type, group = group and group.type,
                x = text.x, y = text.y, selected = #tessary.selection.items()}
    )")
                                 .toObject();
    EXPECT_EQ(made["text"].toString(), "text");
    EXPECT_EQ(made["note"].toString(), "note");
    EXPECT_EQ(made["swatch"].toString(), "color_swatch");
    EXPECT_EQ(made["group"].toString(), "group");
    EXPECT_EQ(made["x"].toDouble(), 10);
    EXPECT_EQ(made["y"].toDouble(), 20);
    EXPECT_EQ(UndoStack().count(), 1);

    const int steps = UndoStack().count();
    // An empty list, or one without an item, is no change.
    Eval("tessary.items.delete({}); tessary.items.delete('no uid'); tessary.items.ungroup({})");
    EXPECT_EQ(UndoStack().count(), steps);
    const QString swatch = Eval("return tessary.items.find({type = 'color_swatch'})[1].uid").toString();
    Eval(QString("tessary.items.delete({'%1', '%1'})").arg(swatch));
    EXPECT_FALSE(ActiveCanvas().GetItemByUuid(QUuid(swatch)));
    EXPECT_EQ(UndoStack().count(), steps + 1);
    UndoStack().undo();
    EXPECT_TRUE(ActiveCanvas().GetItemByUuid(QUuid(swatch)));
}

TEST_F(ScriptApi, RunsChangesNothingAndLeavesRedoAlone)
{
    // A run that may write used to open its undo step at once, so that one which changed nothing still cleared redo
    // and called the board changed.
    BaseRectItem* box = AddBox();
    Eval(QString("%1.x = 30").arg(HandleOf(box)));
    UndoStack().undo();
    ASSERT_TRUE(UndoStack().canRedo());
    UndoStack().setClean();
    const quint64 revision = window.TabForCanvas(&ActiveCanvas())->revision;

    // Reading, a refused write and a write of the same value: none of them is a step.
    Eval(QString("local item = %1; local x = item.x; item.x = item.x; pcall(function() item.uid = 'x' end)")
             .arg(HandleOf(box)));
    EXPECT_TRUE(UndoStack().canRedo());
    EXPECT_TRUE(UndoStack().isClean());
    EXPECT_EQ(window.TabForCanvas(&ActiveCanvas())->revision, revision);
}

TEST_F(ScriptApi, LeavesNoEmptyStepWhereAChangeCameToNothing)
{
    // A change that was prepared but not made, such as importing a file that is no picture, used to leave an empty
    // step "Script: %1" in the board's history and the board unsaved.
    BaseRectItem* box = AddBox();
    Eval(QString("%1.x = 30").arg(HandleOf(box)));
    UndoStack().setClean();
    const QString text = WriteFile("notes.txt", "no picture");

    EXPECT_EQ(Eval(QString("return #tessary.items.import('%1')").arg(text)).toInt(), 0);
    EXPECT_EQ(UndoStack().count(), 1);
    EXPECT_TRUE(UndoStack().isClean());
    EXPECT_FALSE(Eval("return tessary.boards.active().dirty").toBool());

    // A run with a change as well keeps its step.
    Eval(QString("tessary.items.import('%1'); tessary.items.createNote()").arg(text));
    EXPECT_EQ(UndoStack().count(), 2);
    EXPECT_EQ(UndoStack().undoText(), "Script: test");
}

TEST_F(ScriptApi, GroupsUndoStepsOnTheBoardThatChanged)
{
    // An undo group used to open on whichever board was active, and close or be cancelled on whichever was active
    // then; and a script that may not write could cancel, and so undo, the user's own last step.
    BaseRectItem* box = AddBox();
    const QUuid first = window.GetCanvasId(&ActiveCanvas());
    QUndoStack* firstStack = ActiveCanvas().GetUndoStack();
    window.NewBoard();
    QUndoStack* secondStack = ActiveCanvas().GetUndoStack();

    Eval(QString(R"(
        tessary.boards.activate('%1')
        tessary.undo.begin('Move it')
        %2.x = 50
        tessary.boards.activate('%3')
        tessary.undo.commit()
    )")
             .arg(first.toString(QUuid::WithoutBraces), HandleOf(box),
                  window.GetCanvasId(&ActiveCanvas()).toString(QUuid::WithoutBraces)));
    EXPECT_EQ(firstStack->count(), 1);
    EXPECT_EQ(firstStack->command(0)->child(0)->text(), "Move it");
    EXPECT_EQ(secondStack->count(), 0);

    // A run that may not write cannot open a group, nor cancel one to take the user's step with it.
    EXPECT_EQ(ErrorOf("tessary.undo.begin()", ReadOnlyRun()), "Script is not allowed to modify the board");
    EXPECT_EQ(ErrorOf("tessary.undo.cancel()", ReadOnlyRun()), "Script is not allowed to modify the board");
    EXPECT_EQ(ErrorOf("tessary.undo.undo()", ReadOnlyRun()), "Script is not allowed to modify the board");
    EXPECT_EQ(firstStack->count(), 1);
}

// An undo or a redo inside the step that a script's run had opened, after a change or within `tessary.undo.begin`, did
// nothing, as the stack refuses while a step is composed, and the script went on as if it had been done; within a
// group that had no change yet it undid the user's step, and `canUndo` said so.
TEST_F(ScriptApi, RefusesAnUndoOrRedoInsideTheScriptsOwnStep)
{
    const struct {
        const char* call;
        const char* can;
        const char* word;
        double done; // where the box is once the call has acted
    } calls[] = {
        {"tessary.undo.undo()", "tessary.undo.canUndo()", "undo", 0},
        {"tessary.undo.redo()", "tessary.undo.canRedo()", "redo", 20},
        {"tessary.boards.active():undo()", "tessary.undo.canUndo()", "undo", 0},
        {"tessary.boards.active():redo()", "tessary.undo.canRedo()", "redo", 20},
    };
    const struct {
        const char* name;
        const char* before;
    } steps[] = {
        {"outside any step", ""},
        {"after a change", "box.y = 5"},
        {"in a group", "tessary.undo.begin('Group')"},
    };
    for (const auto& call : calls) {
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(call.call) + " " + step.name);
            UndoStack().clear();
            BaseRectItem* box = AddBox();
            Eval(QString("%1.x = 10").arg(HandleOf(box)));
            Eval(QString("%1.x = 20").arg(HandleOf(box)));
            UndoStack().undo();
            const QJsonObject result = Eval(QString("local box = %1\n%2\nlocal can = %3\n"
                                                    "local ok, err = pcall(function() %4 end)\n"
                                                    "return {can = can, ok = ok, err = err}")
                                                .arg(HandleOf(box), step.before, call.can, call.call))
                                           .toObject();
            const bool outside = *step.before == 0;
            EXPECT_EQ(result["can"].toBool(), outside);
            EXPECT_EQ(result["ok"].toBool(), outside);
            if (!outside) {
                EXPECT_TRUE(result["err"].toString().endsWith(
                    QString("Cannot %1 while the script's own undo step is open").arg(call.word)))
                    << qPrintable(result["err"].toString());
            }
            EXPECT_EQ(box->scenePos().x(), outside ? call.done : 10);
        }
    }

    // A step that the program composes around the run, as an action may, refuses as well.
    UndoStack().clear();
    UndoStack().beginMacro("Around");
    UndoStack().push(new QUndoCommand("Inside"));
    EXPECT_EQ(ErrorOf("tessary.undo.undo()"), "Cannot undo while an undo step is open on the board");
    EXPECT_EQ(ErrorOf("tessary.boards.active():redo()"), "Cannot redo while an undo step is open on the board");
    UndoStack().endMacro();
    EXPECT_EQ(UndoStack().count(), 1);
}

TEST_F(ScriptApi, ClosesACallbacksUndoGroupWhenItReturns)
{
    // A group begun in a callback used to stay open for good, and take every later change of the board into it.
    BaseRectItem* box = AddBox();
    auto lasting = ConsoleRun();
    lasting.ephemeral = false;
    Eval(QString("tessary.async.defer(function() tessary.undo.begin('Later'); %1.x = 70 end)").arg(HandleOf(box)),
         lasting);
    ASSERT_TRUE(WaitUntil([&] { return box->scenePos().x() == 70; }));
    // No macro is left open: the stack can undo the group again.
    EXPECT_TRUE(UndoStack().canUndo());
    EXPECT_EQ(UndoStack().undoText(), "Later");
    UndoStack().undo();
    EXPECT_EQ(box->scenePos().x(), 0);
}

TEST_F(ScriptApi, RefusesPreferencesToRunsThatMayNotWrite)
{
    // A remote script that may only read used to be able to change the user's preferences and shortcuts.
    QAction* action = hx::input::InputManager::Get()->GetActions().value(0);
    ASSERT_TRUE(action);
    const QString call = QString("tessary.actions.setShortcut('%1', 'Ctrl+Shift+F9')").arg(action->objectName());
    EXPECT_EQ(ErrorOf(call, ReadOnlyRun()), "Script is not allowed to modify the settings");
    EXPECT_EQ(ErrorOf("tessary.settings.set('scripting', 'timeout_ms', 1000)", ReadOnlyRun()),
              "Script is not allowed to modify the settings");
    EXPECT_EQ(ErrorOf("tessary.actions.run('no such action')", ReadOnlyRun()),
              "actions are disabled for read-only remote scripts");

    Eval(call);
    EXPECT_EQ(action->shortcut(), QKeySequence("Ctrl+Shift+F9"));
    EXPECT_EQ(hx::ui::UserPreferences::Get()->GetSettingValue("shortcuts", action->objectName()).toString(),
              "Ctrl+Shift+F9");
    EXPECT_EQ(ErrorOf("tessary.actions.run('no such action')"), "Unknown action: no such action");

    // A misspelt key used to clear the shortcut without a word; an empty text still does so on purpose.
    const QString id = action->objectName();
    EXPECT_EQ(ErrorOf(QString("tessary.actions.setShortcut('%1', 'Ctrl+Shft+K')").arg(id)),
              "Unknown shortcut: Ctrl+Shft+K");
    EXPECT_EQ(action->shortcut(), QKeySequence("Ctrl+Shift+F9"));
    Eval(QString("tessary.actions.setShortcut('%1', '')").arg(id));
    EXPECT_TRUE(action->shortcut().isEmpty());

    // A key that another action holds left both without one: the key did nothing, and the script was told it worked.
    QAction other("Other");
    other.setObjectName("test.other");
    other.setShortcut(QKeySequence("Ctrl+Shift+F8"));
    hx::input::InputManager::Get()->RegisterAction(&other);
    EXPECT_EQ(ErrorOf(QString("tessary.actions.setShortcut('%1', 'Ctrl+Shift+F8')").arg(id)),
              "Shortcut Ctrl+Shift+F8 is already used by: Other");
    EXPECT_TRUE(action->shortcut().isEmpty());
    hx::input::InputManager::Get()->UnregisterAction(&other);
}

// Values read from the preferences file are text: a script read "true" and "5" where it had written true and 5, an
// empty list of folders as nil, and could not clear that list with an empty table.
TEST_F(ScriptApi, ReadsSettingsInTheTypeTheyHold)
{
    test::WriteFile(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/tessary.ini",
                    "[appearance]\ndraw_image_borders=false\nmedia_border_width=5\n"
                    "[items]\nvideo_long_jump_seconds=2.5\n[scripting]\nsearch_paths=@Invalid()\n");
    hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();
    preferences->LoadSettings();
    ASSERT_EQ(preferences->GetSettingValue("appearance", "draw_image_borders"), "false");

    EXPECT_EQ(Eval("return tessary.settings.get('appearance', 'draw_image_borders')"), false);
    EXPECT_EQ(Eval("return tessary.settings.get('appearance', 'media_border_width')"), 5);
    EXPECT_EQ(Eval("return tessary.settings.get('items', 'video_long_jump_seconds')"), 2.5);
    EXPECT_EQ(Eval("return #tessary.settings.get('scripting', 'search_paths')"), 0);
    test::WriteFile(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/tessary.ini",
                    "[scripting]\nsearch_paths=\n");
    preferences->LoadSettings();
    EXPECT_EQ(Eval("return #tessary.settings.get('scripting', 'search_paths')"), 0);

    // What a script reads it can write back; a number chooses an enumerator, an empty table clears a list.
    EXPECT_EQ(Eval("local on = tessary.settings.get('appearance', 'draw_image_borders')\n"
                   "return tessary.settings.set('appearance', 'draw_image_borders', not on)"),
              true);
    EXPECT_EQ(preferences->GetSettingValue("appearance", "draw_image_borders"), true);
    Eval("tessary.settings.set('appearance', 'canvas_background_type', 1)");
    EXPECT_EQ(preferences->GetSettingValue("appearance", "canvas_background_type"), "Checker");
    Eval("tessary.settings.set('scripting', 'search_paths', {'/tmp'})");
    Eval("tessary.settings.set('scripting', 'search_paths', {})");
    EXPECT_EQ(preferences->GetSettingValue("scripting", "search_paths"), QStringList());
    EXPECT_EQ(ErrorOf("tessary.settings.set('appearance', 'media_border_width', 100000)"),
              "Setting appearance/media_border_width takes a number from 1 to 20");
}

// The preferences write nothing of their own accord: what a script set was gone at the next start, unless something
// else had saved them meanwhile.
TEST_F(ScriptApi, WritesThePreferencesThatAScriptChanged)
{
    QAction* action = hx::input::InputManager::Get()->GetActions().value(0);
    ASSERT_TRUE(action);
    const QString file = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/tessary.ini";
    Eval(QString("for spacing = 1, 42 do tessary.settings.set('items', 'arrange_items_spacing', spacing) end\n"
                 "tessary.actions.setShortcut('%1', 'Ctrl+Shift+F9')")
             .arg(action->objectName()));
    // Once the run has ended, not at some later save.
    test::FlushEvents();
    EXPECT_TRUE(test::ReadFile(file).contains("arrange_items_spacing=42\n"));
    EXPECT_TRUE(test::ReadFile(file).contains(QString("%1=Ctrl+Shift+F9\n").arg(action->objectName()).toUtf8()));
}

TEST_F(ScriptApi, ListsAndRunsActions)
{
    QAction* action = hx::input::InputManager::Get()->GetActions().value(0);
    ASSERT_TRUE(action);
    QSignalSpy triggered(action, &QAction::triggered);
    const QJsonObject listed =
        Eval(QString("for _, a in ipairs(tessary.actions.list()) do if a.id == '%1' then return a end end")
                 .arg(action->objectName()))
            .toObject();
    EXPECT_EQ(listed["text"].toString(), action->text());
    EXPECT_FALSE(listed["script"].toBool());

    action->setEnabled(false);
    EXPECT_FALSE(Eval(QString("return tessary.actions.run('%1')").arg(action->objectName())).toBool());
    EXPECT_EQ(triggered.count(), 0);
}

// An action that asks the user opened its box inside the script's run: a new board's save dialog stayed open until the
// run timed out, and a remote caller was told no more than that.
TEST_F(ScriptApi, AnActionThatWouldAskTheUserOpensNothingAndTellsTheScriptSo)
{
    const int tabs = window.GetOpenTabCount();
    for (const QString& id : {actions::ACTION_NEW_BOARD, actions::ACTION_YTDLP_DOWNLOAD}) {
        SCOPED_TRACE(id.toStdString());
        const qsizetype shown = boxes.Shown().size();
        const qsizetype prompted = desktop.Prompts().size();
        EXPECT_TRUE(ErrorOf(QString("tessary.actions.run('%1')").arg(id))
                        .startsWith(QString("Action %1 asks the user (\"").arg(id)));
        EXPECT_EQ(boxes.Shown().size(), shown);
        EXPECT_EQ(desktop.Prompts().size(), prompted);
        EXPECT_EQ(window.GetOpenTabCount(), tabs);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// Extracting the sound of a silent video answered true, and then, after the run, opened a box with the tail of
// ffmpeg's log; the script was never told.
TEST_F(ScriptApi, AnActionThatCannotDoItsWorkSaysWhyWithinTheRun)
{
    OpenNewProject("Films", 0);
    Eval(QString("local item = tessary.items.import('%1')[1]; tessary.selection.set({item})")
             .arg(test::MakeVideo("silent.mp4")));
    ASSERT_EQ(Eval("return #tessary.boards.active():selection()").toInt(), 1);
    EXPECT_EQ(ErrorOf(QString("tessary.actions.run('%1')").arg(actions::ACTION_EXTRACT_AUDIO)),
              QString("Action %1 failed: The video has no sound track.").arg(actions::ACTION_EXTRACT_AUDIO));
    EXPECT_TRUE(boxes.Shown().isEmpty()) << boxes.Titles().join(", ").toStdString();
}

TEST_F(ScriptApi, SavesTheProjectAndTellsHowItWent)
{
    // Saving the project used to write nothing and answer true, and saving it elsewhere answered true after a failure.
    const QDir project = OpenNewProject("Saved", 1);
    Eval("tessary.items.createNote({x = 500})");
    EXPECT_TRUE(Eval("return tessary.project.save()").toBool());
    EXPECT_EQ(SavedItemCount(BoardPath(project)), 2);
    EXPECT_EQ(ErrorOf("tessary.project.save()", ReadOnlyRun()), "Script is not allowed to modify the project");

    // A folder that already holds a project cannot take another.
    EXPECT_FALSE(Eval(QString("return tessary.project.saveAs('%1')").arg(project.absolutePath())).toBool());
    EXPECT_FALSE(Eval("return tessary.project.saveAs('')").toBool());
    // A relative folder was made in whatever folder the program had been started from.
    EXPECT_EQ(Eval("return {tessary.project.saveAs('Relative')}").toArray(),
              (QJsonArray{false, "Cannot save the project: the path must be absolute"}));
    EXPECT_FALSE(QFileInfo::exists("Relative"));
    const QString target = ScratchPath("Copy");
    EXPECT_TRUE(Eval(QString("return tessary.project.saveAs('%1')").arg(target)).toBool());
    EXPECT_EQ(Eval("return tessary.project.current().name").toString(), "Copy");
}

// A save that could not write opened its error box inside the run: a remote caller was told that the script had
// timed out, and the box closed with the run, so the user was not told either.
TEST_F(ScriptApi, AProjectSaveThatCannotWriteGivesTheReasonAndOpensNoBox)
{
    const QDir project = OpenNewProject("Unwritable", 1);
    Eval("tessary.items.createNote({x = 500})");
    QFile::remove(BoardPath(project));
    QDir(project).mkpath("main.tessary");
    const QJsonArray answer = Eval("return {tessary.project.save()}").toArray();
    EXPECT_EQ(answer, (QJsonArray{false, "Filename refers to a directory"}));
    EXPECT_TRUE(boxes.Shown().isEmpty()) << boxes.Titles().join(", ").toStdString();
    EXPECT_TRUE(test::ShownToasts().contains("Error: Failed to save file!\n\nError: Filename refers to a directory"))
        << test::ShownToasts().join('\n').toStdString();
    EXPECT_TRUE(window.IsActiveTabDirty());

    // The notice stayed for good, also after the next save had written the board.
    QDir(project).rmdir("main.tessary");
    EXPECT_TRUE(Eval("return tessary.project.save()").toBool());
    EXPECT_TRUE(test::WaitUntil([] { return test::ShownToasts().isEmpty(); }))
        << test::ShownToasts().join('\n').toStdString();

    // A board that is closed takes its notice with it.
    QFile::remove(BoardPath(project));
    QDir(project).mkpath("main.tessary");
    Eval("tessary.items.createNote({x = 700})");
    EXPECT_FALSE(Eval("return tessary.project.save()").toBool());
    ASSERT_EQ(test::ShownToasts().size(), 1);
    ASSERT_TRUE(window.CloseTab(window.GetOpenTabCount() - 1, false));
    EXPECT_TRUE(test::WaitUntil([] { return test::ShownToasts().isEmpty(); }))
        << test::ShownToasts().join('\n').toStdString();
}

// Saving the project into a folder that could not be made opened its error box inside the run, and a remote caller
// was told that the script had timed out.
TEST_F(ScriptApi, AProjectSaveAsThatCannotWriteGivesTheReasonAndOpensNoBox)
{
    OpenNewProject("Here", 1);
    const QString blocker = test::WriteFile("blocker", "a file where the folder would go");
    const QJsonArray answer = Eval(QString("return {tessary.project.saveAs('%1/Copy')}").arg(blocker)).toArray();
    ASSERT_EQ(answer.size(), 2);
    EXPECT_FALSE(answer[0].toBool());
    EXPECT_EQ(answer[1].toString(), QString("Failed to create project folder: %1/Copy").arg(blocker));
    EXPECT_TRUE(boxes.Shown().isEmpty()) << boxes.Titles().join(", ").toStdString();
    EXPECT_TRUE(test::ShownToasts().contains("Error: " + answer[1].toString()))
        << test::ShownToasts().join('\n').toStdString();
    EXPECT_EQ(Eval("return tessary.project.current().name").toString(), "Here");

    // The notice stayed for good, over every board the user went on to, also once a later Save As Project succeeded.
    int lastsMs = -1;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (const auto* toast = qobject_cast<hx::ui::widgets::ToastWidget*>(widget);
            toast && toast->GetData().message == answer[1].toString())
            lastsMs = toast->GetData().durationMs;
    }
    EXPECT_GT(lastsMs, 0);
    EXPECT_TRUE(Eval(QString("return tessary.project.saveAs('%1')").arg(ScratchPath("Copy"))).toBool());
    EXPECT_TRUE(test::WaitUntil([] { return test::ShownToasts().isEmpty(); }))
        << test::ShownToasts().join('\n').toStdString();
}

// On a read-only board saving the project answered a bare false, and saving it elsewhere said that there was no board.
TEST_F(ScriptApi, AProjectSaveOfAReadOnlyBoardSaysThatItIsReadOnly)
{
    OpenNewProject("Kept", 1);
    window.SetReadOnlyMode(true);
    EXPECT_EQ(Eval("return {tessary.project.save()}").toArray(), (QJsonArray{false, "Board is read-only"}));
    EXPECT_EQ(Eval(QString("return {tessary.project.saveAs('%1')}").arg(ScratchPath("Copy"))).toArray(),
              (QJsonArray{false, "Board is read-only"}));
    EXPECT_FALSE(QFileInfo::exists(ScratchPath("Copy")));
}

TEST_F(ScriptApi, KeepsPlugInFeaturesToPlugIns)
{
    const struct {
        const char* code;
        const char* error;
    } cases[] = {
        {"tessary.events.on('selection.changed', print)", "events are only available to plugins"},
        {"tessary.storage.get('key')", "storage is only available to plugins"},
        {"tessary.async.defer(print)", "asynchronous callbacks are only available to plugins"},
    };
    for (const auto& [code, error] : cases)
        EXPECT_EQ(ErrorOf(code), error) << code;
    EXPECT_EQ(Eval("return tessary.events.on('Selection.changed', print)", PluginRun(true)).toInt(), 0);
    EXPECT_TRUE(Eval("tessary.storage.set('k', {1, 2}); return tessary.storage.get('k')[2] == 2 and "
                     "tessary.storage.get('missing') == nil and tessary.storage.save()",
                     PluginRun(true))
                    .toBool());
}

TEST_F(ScriptApi, EndsOnlyTheSubscriptionThatAWholeIdNames)
{
    // An id with a fraction used to be cut to the whole number before it, and end that subscription.
    const int id = Eval("return tessary.events.on('selection.changed', print)", PluginRun(true)).toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(ErrorOf(QString("tessary.events.off(%1.5)").arg(id), PluginRun(true)),
              "invalid argument #1 to 'off' (number has no integer representation)");
    EXPECT_FALSE(Eval("return tessary.events.off(2^40)", PluginRun(true)).toBool());
    EXPECT_TRUE(Eval(QString("return tessary.events.off(%1)").arg(id), PluginRun(true)).toBool());
}

// Any script, an outside program's without any permission among them, ended every plug-in's subscriptions by trying
// the ids from 1.
TEST_F(ScriptApi, EndsOnlyTheCallersOwnSubscriptions)
{
    const int id = Eval("return tessary.events.on('selection.changed', function() end)", PluginRun(true)).toInt();
    ASSERT_GT(id, 0);
    tessary::scripting::ScriptRunOptions other = PluginRun(true);
    other.pluginId = "other.plugin";
    const QString off = QString("return tessary.events.off(%1)").arg(id);
    EXPECT_FALSE(Eval(off).toBool());
    EXPECT_FALSE(Eval(off, other).toBool());
    EXPECT_TRUE(Eval(off, PluginRun(false)).toBool());
    EXPECT_FALSE(Eval(off, PluginRun(false)).toBool());
}

// Saving the store used to answer true whether or not the file was written; a set or a remove that could not be
// written reported nothing and read back as done, and a failed save gave no reason.
TEST_F(ScriptApi, TellsWhenPlugInStorageCouldNotBeWritten)
{
    Eval("tessary.storage.set('k', 'kept')", PluginRun(true));
    const QString file = QDir(service.PluginDataDirectory("test.plugin")).filePath("storage.json");
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));

    for (const char* change : {"tessary.storage.set('k', 2)", "tessary.storage.remove('k')"}) {
        const QString error = ErrorOf(change, PluginRun(true));
        EXPECT_TRUE(error.contains(QRegularExpression("could not write the storage: \\S"))) << change << " " << error;
        EXPECT_EQ(Eval("return tessary.storage.get('k')", PluginRun(true)).toString(), "kept") << change;
    }
    EXPECT_EQ(Eval("local ok, why = tessary.storage.save(); return tostring(ok) .. ' ' .. tostring(why ~= nil and "
                   "#why > 0)",
                   PluginRun(true))
                  .toString(),
              "false true");
}

// A setting was written later, once the run had ended, so that the script was told it was stored while the file could
// not be written.
TEST_F(ScriptApi, TellsWhenASettingCouldNotBeWritten)
{
    const QString file = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/tessary.ini";
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    const QString error = ErrorOf("tessary.settings.set('items', 'arrange_items_spacing', 7)");
    EXPECT_TRUE(error.contains(QRegularExpression("could not write the settings: \\S"))) << error.toStdString();
    // In effect until the program ends, as the user's notice says.
    EXPECT_EQ(Eval("return tessary.settings.get('items', 'arrange_items_spacing')").toInt(), 7);

    ASSERT_TRUE(QDir(file).removeRecursively());
    EXPECT_TRUE(Eval("return tessary.settings.set('items', 'arrange_items_spacing', 8)").toBool());
    EXPECT_TRUE(test::ReadFile(file).contains("arrange_items_spacing=8\n"));
}

// A value past the conversion's limits was stored or set as "<truncated>" without a word, and read back as the
// script's own.
TEST_F(ScriptApi, RefusesToStoreAValueItWouldCut)
{
    const struct {
        const char* value;
        const char* error;
    } cases[] = {
        {"table.create(10001, 1)", "cannot store a value of more than 10000 table entries"},
        {"(function() local t = {} for _ = 1, 40 do t = {t} end return t end)()",
         "cannot store a value nested more than 32 tables deep"},
    };
    for (const auto& [value, error] : cases) {
        EXPECT_TRUE(ErrorOf(QString("tessary.storage.set('k', 'kept'); tessary.storage.set('k', %1)").arg(value),
                            PluginRun(true))
                        .endsWith(error))
            << value;
        EXPECT_EQ(Eval("return tessary.storage.get('k')", PluginRun(true)).toString(), "kept") << value;
    }
    EXPECT_EQ(
        Eval("tessary.storage.set('k', table.create(10000, 1)); return #tessary.storage.get('k')", PluginRun(true))
            .toInt(),
        10000);

    // Nor one that would come back otherwise: keys made text, where two could meet, and holes that lost the list.
    const char* kAltered = "cannot store a value that would not read back as it is";
    for (const char* value :
         {"{[1234567.5] = 'u', [1234567.25] = 'v'}", "{[3000000001] = 'p', [3000000002] = 'q'}", "{1, nil, 3}",
          "{1, 2, x = 3}", "{[1] = 'num', ['1'] = 'str'}", "{f = print}", "{n = 0/0}"}) {
        const QString error = ErrorOf(
            QString("tessary.storage.set('k', 'kept'); tessary.storage.set('k', %1)").arg(value), PluginRun(true));
        EXPECT_TRUE(error.startsWith(kAltered)) << value << ": " << error.toStdString();
        EXPECT_EQ(Eval("return tessary.storage.get('k')", PluginRun(true)).toString(), "kept") << value;
    }
    EXPECT_EQ(Eval(R"(
        tessary.storage.set('k', {list = {1, 2, 3}, map = {a = 1, ['1'] = 'str'}, empty = {}})
        local t = tessary.storage.get('k')
        return #t.list == 3 and t.map['1'] == 'str' and t.map.a == 1 and next(t.empty) == nil
    )",
                   PluginRun(true))
                  .toBool(),
              true);

    // A preference likewise.
    const int before = Eval("return tessary.settings.get('scripting', 'timeout_ms')").toInt();
    EXPECT_TRUE(ErrorOf("tessary.settings.set('scripting', 'timeout_ms', table.create(10001, 1))")
                    .endsWith("cannot set a setting to a value of more than 10000 table entries"));
    EXPECT_EQ(Eval("return tessary.settings.get('scripting', 'timeout_ms')").toInt(), before);
}

TEST_F(ScriptApi, IsAVersionedTableScriptsCannotChange)
{
    const QJsonObject table = Eval("return {api = tessary.apiVersion, version = tessary.version}").toObject();
    EXPECT_EQ(table["api"].toInt(), 1);
    EXPECT_FALSE(table["version"].toString().isEmpty());
    EXPECT_FALSE(Run("tessary.items.all = nil").ok);
    EXPECT_FALSE(Run("tessary.extra = 1").ok);
    EXPECT_FALSE(Run("getmetatable(tessary.boards.active()).__index = nil").ok);
    EXPECT_TRUE(Eval("return type(tessary.items.all) == 'function'").toBool());
}

TEST_F(ScriptApi, RunsDelaysLater)
{
    auto lasting = ConsoleRun();
    lasting.ephemeral = false;
    Eval("tessary.async.delay(-5, function() tessary.log('later') end); tessary.log('now')", lasting);
    EXPECT_EQ(LogLines(), QStringList{"now"});
    ASSERT_TRUE(WaitUntil([&] { return LogLines().size() == 2; }));
    EXPECT_EQ(LogLines()[1], "later");
}

} // namespace
} // namespace test
