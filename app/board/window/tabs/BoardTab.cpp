/*
 * Answers what an open board is called, where its notes live and whether it has unsaved changes,
 * and brings pending edits to an end before a save. Names and folders come from the project if it
 * is valid, otherwise from the file path. The modified state combines the canvas's undo stack with
 * a flag for changes that the stack does not show. Apart from the naming and folder methods, the
 * code here needs the canvas to be set.
 */
#include "app/board/window/tabs/BoardTab.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/notes/NoteStorage.h"
#include "app/projects/ProjectLayout.h"
#include "app/scripting/ScriptUndoSteps.h"
#include "framework/input/GestureStep.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QUndoStack>

// Notes start out in the shared folder, since a new tab has no valid project.
BoardTab::BoardTab()
    : notes(std::make_unique<NoteStorage>(SharedNotesDir().absolutePath()))
{
}

// Defined here, where NoteStorage is a complete type, as the unique_ptr needs that to delete it.
BoardTab::~BoardTab() = default;

QString BoardTab::Title() const
{
    if (project.IsValid())
        return project.GetProjectName();
    // Drops only the last suffix: "plan.v2.ext" becomes "plan.v2".
    const QString baseName = QFileInfo(filePath).completeBaseName();
    return baseName.isEmpty() ? tr("Untitled") : baseName;
}

QString BoardTab::ToolTip() const
{
    QString text = filePath;
    if (text.isEmpty())
        text = project.IsValid() ? project.GetMainBoardFilePath() : tr("Unsaved board");
    return readOnly ? text + '\n' + tr("Read-only") : text;
}

QDir BoardTab::NotesDir() const
{
    return project.IsValid() ? QDir(project.GetContentFolder().filePath(projectlayout::kNotesFolderName))
                             : SharedNotesDir();
}

QDir BoardTab::SharedNotesDir()
{
    const QDir appData(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return QDir(appData.filePath(projectlayout::kNotesFolderName));
}

bool BoardTab::IsBlank() const
{
    return filePath.isEmpty() && !project.IsValid() && !changedWithoutStep && canvas->GetUndoStack()->isClean();
}

bool BoardTab::IsModified() const
{
    // While it loads, the canvas does not yet hold the board that its stack will be clean at.
    return changedWithoutStep || (!loading && tessary::scripting::undosteps::AwayFromClean(*canvas->GetUndoStack()));
}

bool BoardTab::HasOpenEdits() const
{
    const QString state = canvas->GetCurrentStateId();
    return state == stateids::DRAW || state == stateids::TEXT_EDITING;
}

void BoardTab::CommitOpenEdits() const
{
    // The held step goes first, so that it lands on the undo stack before the step of the open
    // drawing or text.
    EndHeldStep();
    if (HasOpenEdits())
        canvas->CommitAndExitCurrentState();
    canvas->CommitAllTextItemsEditing(false);
    canvas->CommitAllGroupLabelsEditing(false);
    // Covers the states that HasOpenEdits() does not name; they are left without a commit.
    if (canvas->GetCurrentStateId() != stateids::IDLE)
        canvas->GoToInitialState();
}

void BoardTab::EndHeldStep() const
{
    hx::input::EndGestureStep(*canvas->GetUndoStack());
}

void BoardTab::MarkSaved()
{
    // The flag is cleared before setClean(), which can emit cleanChanged: a handler that asks
    // IsModified() then already gets the saved state.
    changedWithoutStep = false;
    canvas->GetUndoStack()->setClean();
}
