#include "tests/app/scripting/api/ScriptApiFixture.h"

#include "app/identifiers/Settings.h"
#include "app/items/BaseRectItem.h"
#include "app/items/content/TextItem.h"
#include "framework/scripting/ScriptEngine.h"
#include "tests/support/Toasts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace test {
namespace {

using BoardHandles = ScriptApiFixture;

QString BoardIdOf(const BoardWindow& window, BoardCanvas& canvas)
{
    return window.GetCanvasId(&canvas).toString(QUuid::WithoutBraces);
}

TEST_F(BoardHandles, ReadTheBoardAndRefuseWrites)
{
    AddBox();
    const QJsonObject board = Eval(R"(
        local board = tessary.boards.active()
        local snapshot = board:snapshot()
        return {id = board.id, title = board.title, readOnly = board.readOnly, dirty = board.dirty,
                text = tostring(board), items = #board:items(), snapshotItems = #snapshot.items,
                snapshotId = snapshot.id, selection = #board:selection(), other = board.other}
    )")
                                  .toObject();
    EXPECT_EQ(board["id"].toString(), BoardIdOf(window, ActiveCanvas()));
    EXPECT_EQ(board["snapshotId"].toString(), board["id"].toString());
    EXPECT_EQ(board["title"].toString(), window.ActiveTabTitle());
    EXPECT_EQ(board["text"].toString(), QString("Board(%1)").arg(window.ActiveTabTitle()));
    EXPECT_FALSE(board["readOnly"].toBool());
    EXPECT_FALSE(board["dirty"].toBool());
    EXPECT_EQ(board["items"].toInt(), 1);
    EXPECT_EQ(board["snapshotItems"].toInt(), 1);
    EXPECT_EQ(board["selection"].toInt(), 0);
    EXPECT_FALSE(board.contains("other"));
    EXPECT_EQ(ErrorOf("tessary.boards.active().title = 'x'"), "Board properties are read-only");
    // A key that is no name, a table for one, raised an argument error where every other unknown key gives nil.
    EXPECT_EQ(Eval(R"(
        local board, item = tessary.boards.active(), tessary.boards.active():items()[1]
        local found = {}
        for _, key in {{}, true, board, 1} do
            table.insert(found, tostring(board[key]) .. '/' .. tostring(item[key]))
        end
        return table.concat(found, ' ')
    )")
                  .toString(),
              "nil/nil nil/nil nil/nil nil/nil");
    // A board is named by its id; its handle is no item.
    EXPECT_TRUE(Eval("return tessary.boards.activate(tessary.boards.active().id)").toBool());
    EXPECT_FALSE(Eval("return tessary.boards.activate('no board')").toBool());
    EXPECT_TRUE(
        ErrorOf("tessary.boards.activate(tessary.boards.active())").endsWith("(tessary.Item expected, got userdata)"));
}

TEST_F(BoardHandles, SaveUnderANewPathAndOutliveTheirTab)
{
    AddBox();
    const QString path = ScratchPath("saved.tessary");
    auto shared = ConsoleRun();
    shared.environmentRef = service.Engine()->CreateEnvironment();

    EXPECT_TRUE(
        Eval(QString("board = tessary.boards.active(); return board:saveAs('%1'):await()").arg(path), shared).toBool());
    const QJsonObject saved = QJsonDocument::fromJson(ReadFile(path)).object();
    EXPECT_EQ(saved["board"]["items"].toArray().size(), 1);
    EXPECT_EQ(window.CurrentBoardPath(), path);

    ASSERT_TRUE(window.CloseTab(window.ActiveTabIndex(), false));
    EXPECT_EQ(ErrorOf("return board.title", shared), "Board is no longer open");
    EXPECT_EQ(ErrorOf("return board:items()", shared), "Board is no longer open");
    EXPECT_EQ(Eval("return tostring(board)", shared).toString(), "Board()");
    service.Engine()->ReleaseEnvironment(shared.environmentRef);
}

TEST_F(BoardHandles, ReportWhyABoardCannotBeSaved)
{
    EXPECT_EQ(ErrorOf("tessary.boards.active():saveAs(''):await()"), "Cannot save this board");
    EXPECT_EQ(ErrorOf("tessary.boards.active():saveAs('x'):await()", ReadOnlyRun()),
              "Script is not allowed to modify the board");
    EXPECT_EQ(ErrorOf("tessary.boards.active():save()", ReadOnlyRun()), "Script is not allowed to modify the board");
    EXPECT_EQ(ErrorOf("tessary.boards.active():undo()", ReadOnlyRun()), "Script is not allowed to modify the board");

    window.SetReadOnlyMode(true);
    EXPECT_EQ(ErrorOf(QString("tessary.boards.active():saveAs('%1'):await()").arg(ScratchPath("a"))),
              "Cannot save this board");
    EXPECT_EQ(ErrorOf("tessary.boards.active():save()"), "Board is read-only");
    // On a read-only board the board's own refusal comes first; saveAs tests the run first.
    EXPECT_EQ(ErrorOf("tessary.boards.active():redo()", ReadOnlyRun()), "Board is read-only");
    EXPECT_EQ(ErrorOf("tessary.boards.active():saveAs('x')", ReadOnlyRun()),
              "Script is not allowed to modify the board");
}

// A relative path was saved into whatever folder the program was started from, and a name of another kind under the
// board's extension added to it, while the script heard only true: the board and the recent list then named a file
// that the caller never asked for.
TEST_F(BoardHandles, SaveAsRefusesAPathThatWouldNotNameTheFileWritten)
{
    AddBox();
    const QDir cwd = QDir::current();
    const struct {
        QString path;
        QString error;
    } cases[] = {
        {"relative.tessary", "Cannot save this board: the path must be absolute"},
        {ScratchPath("notes.txt"), "Cannot save this board: the file name must end in .tessary"},
    };
    for (const auto& [path, error] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(ErrorOf(QString("tessary.boards.active():saveAs('%1'):await()").arg(path)), error);
        EXPECT_FALSE(QFileInfo::exists(cwd.absoluteFilePath(path)));
        EXPECT_FALSE(QFileInfo::exists(cwd.absoluteFilePath(path) + ".tessary"));
    }
    EXPECT_TRUE(window.CurrentBoardPath().isEmpty());
    // A name without an extension is given the board's, as the Save dialog does.
    EXPECT_TRUE(
        Eval(QString("return tessary.boards.active():saveAs('%1'):await()").arg(ScratchPath("plain"))).toBool());
    EXPECT_EQ(window.CurrentBoardPath(), ScratchPath("plain.tessary"));
}

// An untitled board asks where to save it; when the question was cancelled, nothing was saved and the script was
// told true all the same.
TEST_F(BoardHandles, SayWhenASaveDidNotStart)
{
    AddBox();
    ASSERT_TRUE(window.TabForCanvas(&ActiveCanvas())->filePath.isEmpty());
    EXPECT_FALSE(Eval("return tessary.boards.active():save()").toBool());
    EXPECT_EQ(desktop.Prompts().size(), 1);
    EXPECT_TRUE(window.TabForCanvas(&ActiveCanvas())->filePath.isEmpty());

    const QString path = ScratchPath("chosen.tessary");
    desktop.AnswerFileDialog(path);
    EXPECT_TRUE(Eval("return tessary.boards.active():save()").toBool());
    EXPECT_TRUE(WaitUntil([&] { return SavedItemCount(path) == 1; }));
}

// A save through the handle answered true and then opened the box "Failed to save file!", after the script had gone on;
// saving it under another name opened the box too.
TEST_F(BoardHandles, ASaveThatCannotWriteGivesTheReasonAndOpensNoBox)
{
    const QString path = ScratchPath("board.tessary");
    ASSERT_TRUE(Eval(QString("return tessary.boards.active():saveAs('%1'):await()").arg(path)).toBool());
    Eval("tessary.items.createNote({x = 500})");
    // Written before the answer, and told to whoever listens for saves.
    const QSignalSpy saved(&window, &BoardWindow::scriptBoardSaved);
    EXPECT_EQ(Eval("return {tessary.boards.active():save()}").toArray(), QJsonArray{true});
    EXPECT_EQ(SavedItemCount(path), 1);
    EXPECT_EQ(saved.count(), 1);
    Eval("tessary.items.createNote({x = 900})");
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));

    EXPECT_EQ(Eval("return {tessary.boards.active():save()}").toArray(),
              (QJsonArray{false, "Filename refers to a directory"}));
    EXPECT_EQ(ErrorOf(QString("tessary.boards.active():saveAs('%1'):await()").arg(path)),
              "Could not save board: Filename refers to a directory");
    EXPECT_TRUE(boxes.Shown().isEmpty()) << boxes.Titles().join(", ").toStdString();
    EXPECT_TRUE(test::ShownToasts().contains("Error: Failed to save file!\n\nError: Filename refers to a directory"))
        << test::ShownToasts().join('\n').toStdString();
    EXPECT_TRUE(window.IsActiveTabDirty());
}

TEST_F(BoardHandles, SaveTheirOwnBoardInTheBackground)
{
    // Saving through the handle of a board in the background used to save the board shown instead, and its changes
    // did not mark it modified, so that closing it lost them without a question.
    const QString backgroundPath = ScratchPath("background.tessary");
    const QString background = BoardIdOf(window, ActiveCanvas());
    BoardCanvas& backgroundCanvas = ActiveCanvas();
    EXPECT_TRUE(Eval(QString("return tessary.boards.active():saveAs('%1'):await()").arg(backgroundPath)).toBool());
    window.NewBoard();
    ASSERT_NE(&ActiveCanvas(), &backgroundCanvas);

    // A change through the handle of a board in the background is that board's unsaved change.
    const auto backgroundBox = QSharedPointer<BaseRectItem>::create();
    backgroundCanvas.AddItem(backgroundBox);
    Eval(QString(R"(
        for _, board in ipairs(tessary.boards.list()) do
            if board.id == '%1' then board:items()[1]:moveBy(15, 0) end
        end
    )")
             .arg(background));
    EXPECT_TRUE(window.TabForCanvas(&backgroundCanvas)->IsModified());
    EXPECT_FALSE(window.TabForCanvas(&ActiveCanvas())->IsModified());

    // Saving it through its handle writes that board, not the one shown.
    Eval(QString(R"(
        for _, board in ipairs(tessary.boards.list()) do
            if board.id == '%1' then board:save() end
        end
    )")
             .arg(background));
    ASSERT_TRUE(WaitUntil([&] { return !window.TabForCanvas(&backgroundCanvas)->IsModified(); }));
    EXPECT_EQ(SavedItemCount(backgroundPath), 1);
    EXPECT_TRUE(ReadFile(backgroundPath).contains(backgroundBox->GetUID().toString(QUuid::WithoutBraces).toUtf8()));
    EXPECT_TRUE(window.TabForCanvas(&ActiveCanvas())->filePath.isEmpty());
}

TEST_F(BoardHandles, CallTheBoardDirtyOnlyForChanges)
{
    // The board used to count as changed while a run's still empty undo step was open.
    BaseRectItem* box = AddBox();
    const QString path = ScratchPath("dirty.tessary");
    EXPECT_TRUE(Eval(QString("return tessary.boards.active():saveAs('%1'):await()").arg(path)).toBool());
    EXPECT_FALSE(Eval("return tessary.boards.active().dirty").toBool());
    // A run that changes nothing leaves the stack, and so the saved state, alone.
    EXPECT_FALSE(Eval(QString("local x = %1.x; return tessary.boards.active().dirty").arg(HandleOf(box))).toBool());
    EXPECT_TRUE(UndoStack().isClean());
    EXPECT_TRUE(Eval(QString("%1.x = 5; return tessary.boards.active().dirty").arg(HandleOf(box))).toBool());
    EXPECT_TRUE(Eval("return tessary.boards.active().dirty").toBool());
    EXPECT_TRUE(Eval("return tessary.boards.active():save()").toBool());
    ASSERT_TRUE(WaitUntil([&] { return UndoStack().isClean(); }));
    EXPECT_FALSE(Eval("return tessary.boards.active().dirty").toBool());
    // A file that gives no item leaves the run's step open, and still empty, when the script asks.
    EXPECT_FALSE(Eval(QString("tessary.items.import('%1'); return tessary.boards.active().dirty")
                          .arg(WriteFile("notes.txt", "no picture")))
                     .toBool());
}

// `dirty` read the undo history alone, which tells nothing of a text still being typed, nor of a save made meanwhile,
// after which undoing the edit leaves the board unlike its file: the title said so, and `dirty` said false.
TEST_F(BoardHandles, CallTheBoardDirtyWheneverItsTabIsMarked)
{
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTOSAVE, false);
    const QString path = ScratchPath("typed.tessary");
    EXPECT_TRUE(Eval(QString("return tessary.boards.active():saveAs('%1'):await()").arg(path)).toBool());
    const auto text = QSharedPointer<TextItem>::create();
    ActiveCanvas().AddItem(text);
    text->StartEditing();
    QTest::keyClicks(&ActiveCanvas(), "kept words");
    // What is typed is no step until the edit ends.
    ASSERT_TRUE(UndoStack().isClean());
    EXPECT_TRUE(Eval("return tessary.boards.active().dirty").toBool());
    ASSERT_TRUE(SaveAndWait());
    ActiveCanvas().CommitAllTextItemsEditing(false);
    ASSERT_TRUE(WaitUntil([&] { return !window.TabForCanvas(&ActiveCanvas())->IsModified(); }));
    EXPECT_FALSE(Eval("return tessary.boards.active().dirty").toBool());

    UndoStack().undo();
    ASSERT_TRUE(window.TabForCanvas(&ActiveCanvas())->IsModified());
    EXPECT_TRUE(window.windowTitle().endsWith('*')) << window.windowTitle().toStdString();
    EXPECT_TRUE(Eval("return tessary.boards.active().dirty").toBool());
    EXPECT_TRUE(Eval("return tessary.boards.active():snapshot().dirty").toBool());
}

TEST_F(BoardHandles, LeaveTheBoardSavedWhenTheRunThatSavedItEnds)
{
    // A board saved by a run that had changed it stayed modified: the stack cannot be called clean while the run's
    // step is open, and the step's closing counted as one more change.
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTOSAVE, false);
    BaseRectItem* box = AddBox();
    const QString path = ScratchPath("in-run.tessary");
    EXPECT_TRUE(Eval(QString("return tessary.boards.active():saveAs('%1'):await()").arg(path)).toBool());
    ASSERT_TRUE(UndoStack().isClean());
    const BoardTab& tab = *window.TabForCanvas(&ActiveCanvas());
    const auto saved = [&] { return UndoStack().isClean() && !tab.IsModified(); };

    // The write ends while the run waits in its step, or after the run.
    EXPECT_TRUE(Eval(QString("%1.x = 5; return tessary.boards.active():saveAs('%2'):await()").arg(HandleOf(box), path))
                    .toBool());
    EXPECT_TRUE(WaitUntil(saved));
    Eval(QString("%1.x = 10; tessary.boards.active():save()").arg(HandleOf(box)));
    EXPECT_TRUE(WaitUntil(saved));
    EXPECT_FALSE(Eval("return tessary.boards.active().dirty").toBool());
    // A step that closes empty leaves the history as it was.
    Eval(QString("%1.x = 12").arg(HandleOf(box)));
    const QString text = WriteFile("notes.txt", "no picture");
    Eval(QString("tessary.items.import('%1'); tessary.boards.active():saveAs('%2'):await()").arg(text, path));
    EXPECT_TRUE(WaitUntil(saved));
    EXPECT_EQ(UndoStack().count(), 3);

    // A change after the save is not in the file.
    Eval(QString("%1.x = 15; tessary.boards.active():saveAs('%2'):await(); %1.x = 20").arg(HandleOf(box), path));
    bool settled = false;
    QTimer::singleShot(0, &window, [&] { settled = true; });
    ASSERT_TRUE(WaitUntil([&] { return settled; }));
    EXPECT_FALSE(UndoStack().isClean());
    EXPECT_TRUE(tab.IsModified());
}

TEST_F(BoardHandles, UndoAndFrameWhatTheyAreGiven)
{
    BaseRectItem* box = AddBox();
    Eval(QString("%1.x = 40").arg(HandleOf(box)));
    Eval("tessary.boards.active():undo()");
    EXPECT_EQ(box->scenePos().x(), 0);
    Eval("tessary.boards.active():redo()");
    EXPECT_EQ(box->scenePos().x(), 40);

    const QTransform view = ActiveCanvas().transform();
    Eval("tessary.boards.active():frame({})");
    Eval("tessary.boards.active():frame()");
    EXPECT_EQ(ActiveCanvas().transform(), view);
    EXPECT_TRUE(Eval("return tessary.boards.active():activate()").toBool());
}

TEST_F(BoardHandles, LetACallbackSaveOnlyWhatItsPlugInMay)
{
    // The run that defers the callback is over when it is called. Only the run used to be asked, so that a plug-in
    // that may only read could save boards and start actions from its callbacks.
    const QString path = ScratchPath("escaped.tessary");
    Eval(QString(R"(
        local board = tessary.boards.active()
        tessary.async.defer(function() board:saveAs('%1') end)
        tessary.async.defer(function() tessary.search('a')[1].activate() end)
    )")
             .arg(path),
         PluginRun(false));
    ASSERT_TRUE(WaitUntil([&] { return LogLines(true).size() == 2; }));
    const QStringList errors = LogLines(true);
    EXPECT_TRUE(errors[0].contains("Script is not allowed to modify the board")) << errors[0];
    EXPECT_TRUE(errors[1].contains("actions are disabled for read-only remote scripts")) << errors[1];
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
} // namespace test
