// Faults that the oracle's walks met, each reduced to its few steps. They stay disabled until they are mended; each
// names the invariant that found it.

#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/shapes/CircleRenderer.h"
#include "app/items/content/shapes/RectangleRenderer.h"
#include "app/items/structure/PortalItem.h"
#include "app/notes/NoteEditorWindow.h"
#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "app/scripting/ScriptingHooks.h"
#include "app/scripting/ScriptingService.h"
#include "framework/input/InputManager.h"
#include "framework/notes/NoteEditorWidget.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/CanvasDriver.h"
#include "tests/support/Oracle.h"

#include <QDirIterator>
#include <QLineEdit>

namespace {

using namespace actions;

class OracleFindings : public test::BoardWindowFixture
{
protected:
    OracleFindings() { project = OpenNewProject("board"); }

    /// Two shapes side by side, as undo steps.
    QList<QUuid> AddTwoShapes()
    {
        const QList<QUuid> uids{QUuid::createUuid(), QUuid::createUuid()};
        const QString shapes[] = {RectangleRenderer::ID(), CircleRenderer::ID()};
        for (int index = 0; index < 2; ++index)
            ActiveCanvas().PushCommand(new AddItemToCanvasCommand(
                &ActiveCanvas(), uids[index],
                ShapeItem::CreateDataFromShapeId(uids[index], shapes[index], {index * 300., 0}), false));
        return uids;
    }

    static QAction* Action(const QString& id) { return hx::input::InputManager::Get()->GetAction(id); }

    QStringList NoteFiles() const
    {
        QStringList files;
        for (QDirIterator walk(project.filePath("content/notes"), QDir::Files); walk.hasNext();)
            files << walk.next();
        return files;
    }

    QDir project;
    test::Oracle oracle{window};
};

// A change is recorded: arranging items that are arranged already pushes an "Arrange Items" step that changes
// nothing, so the user's next Undo seems to do nothing.
TEST_F(OracleFindings, ArrangingWhatIsArrangedPushesNoStep)
{
    AddTwoShapes();
    ActiveCanvas().SelectAllItems();
    Action(ACTION_ARRANGE_BFDH)->trigger();
    const QList<test::Finding> findings = oracle.Check(
        "arrange again", [] { Action(ACTION_ARRANGE_BFDH)->trigger(); }, ACTION_ARRANGE_BFDH);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
}

// A read-only board does not change: Drawing is offered on a read-only board, takes strokes, and throws them away
// when it ends.
TEST_F(OracleFindings, DrawingIsNotOfferedOnAReadOnlyBoard)
{
    window.SetReadOnlyMode(true);
    if (Action(ACTION_START_PAINT)->isEnabled())
        Action(ACTION_START_PAINT)->trigger();
    EXPECT_NE(ActiveCanvas().GetCurrentStateId(), stateids::DRAW);
}

// A change is recorded: a note retitled in its window changed the title that the card kept in the board's record, with
// no step of the board's, so that an undo of the board could not give it back. The note's file holds the title, and
// the card shows it from there.
TEST_F(OracleFindings, RetitlingANoteInItsWindowLeavesTheBoardsRecordAsItWas)
{
    const QUuid uid = QUuid::createUuid();
    ActiveCanvas().PushCommand(
        new AddItemToCanvasCommand(&ActiveCanvas(), uid, NoteItem::CreateJsonData(uid, {0, 0}), false));
    auto* card = qobject_cast<NoteItem*>(ActiveCanvas().FindItemByUuid(uid));
    ASSERT_TRUE(card && !card->GetNoteId().isNull());
    card->OpenNote(NoteItem::GetNoteStorage());
    NoteEditorWindow* note = NoteEditorWindow::Find(card->GetNoteId(), *NoteItem::GetNoteStorage());
    ASSERT_TRUE(note);
    const int steps = ActiveCanvas().GetUndoStack()->count();

    const QList<test::Finding> findings = oracle.Check("retitle the note in its window", [&] {
        note->findChild<hx::ui::widgets::NoteEditorWidget*>()->GetTitleField()->setText("Palette");
        note->close();
    });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(card->GetDisplayTitle(), "Palette");
    EXPECT_EQ(NoteItem::GetNoteStorage()->GetNoteTitle(card->GetNoteId()), "Palette");
    EXPECT_EQ(ActiveCanvas().GetUndoStack()->count(), steps);
}

/// The scripting service on the window, as the application has it.
class OracleFindingsInScripts : public OracleFindings
{
protected:
    OracleFindingsInScripts()
    {
        service.Initialize();
        test::FlushEvents();
    }
    ~OracleFindingsInScripts() override
    {
        service.Deinitialize();
        tessary::scripting::RegisteredScriptingHooks() = {};
    }

    tessary::scripting::ScriptRunOutcome RunAsMcpClient(const QString& source)
    {
        return service.RunSource(source,
                                 {.showConsoleOnError = false, .caller = tessary::scripting::ScriptCaller::McpClient});
    }

    tessary::scripting::ScriptingService service{nullptr, &window};
};

// What is reported is so: a function that reads a board or item id from its first argument reads past the values
// given when there is none, and the program ends on an illegal instruction.
TEST_F(OracleFindingsInScripts, ACallWithoutItsIdFailsAsAnError)
{
    for (const char* source : {"return tessary.boards.activate()", "return tessary.items.get()"}) {
        const auto outcome = RunAsMcpClient(source);
        EXPECT_FALSE(outcome.ok) << source;
        EXPECT_FALSE(outcome.error.isEmpty()) << source;
    }
}

// A read-only board does not change: a script's createNote on a read-only board writes a note file into the board's
// content folder, a guard that only the window keeps.
TEST_F(OracleFindingsInScripts, AScriptWritesNoNoteOnAReadOnlyBoard)
{
    window.SetReadOnlyMode(true);
    const QStringList before = NoteFiles();
    const QList<test::Finding> findings =
        oracle.Check("create a note from a script", [this] { RunAsMcpClient("return tessary.items.createNote()"); });
    EXPECT_EQ(NoteFiles(), before);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
}

// A change is recorded: while a portal pair was placed, the first portal, which the board keeps only once the second
// is placed too, could be selected. A script's cut then removed it in a step that changed nothing the board keeps, and
// its undo brought back a portal that leads nowhere.
TEST_F(OracleFindingsInScripts, APortalBeingPlacedIsNotTheSelectionsToCut)
{
    Action(ACTION_CREATE_PORTAL_ITEM)->trigger();
    ASSERT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::PORTAL_PAIR_CREATION);
    const QPointF middle = ActiveCanvas().mapToScene(ActiveCanvas().viewport()->rect().center());
    test::CanvasDriver mouse(ActiveCanvas());
    mouse.Click(middle);
    ActiveCanvas().SelectAllItems();
    const QList<test::Finding> findings = oracle.Check("cut from a script", [this] {
        const auto outcome = RunAsMcpClient("return tessary.clipboard.cut()");
        EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
    });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();

    mouse.Click(middle + QPointF(400, 0));
    const QList<PortalItem*> portals = ActiveCanvas().GetCanvasItems<PortalItem>(false);
    ASSERT_EQ(portals.size(), 2);
    EXPECT_TRUE(portals[0]->HasValidLink());
    EXPECT_EQ(ActiveCanvas().GetUndoStack()->count(), 1);
}

} // namespace
