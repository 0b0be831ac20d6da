#include "app/annotation/AnnotationEditorWindow.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/identifiers/Actions.h"
#include "app/items/media/ImageItem.h"
#include "app/projects/Project.h"
#include "app/shell/subsystems/SubsystemRegistry.h"
#include "framework/input/InputManager.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"
#include "tests/app/scripting/console/ConsoleFixture.h"
#include "tests/support/BoardPicture.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTextDocument>

#include <memory>

// A close or a quit that asks about several unsaved things (boards, console tabs) destroys nothing until the last
// answer: answering the first and cancelling a later one leaves every board open with its changes, and every tab with
// its text. What was saved on the way is kept, in its file.
namespace test {
namespace {

using tessary::scripting::ScriptConsoleWindow;

/// What a cancelled close must leave: each board's record, mark and file, each console tab's text, mark and file.
struct Unsaved {
    struct Board {
        QJsonObject record;
        bool modified = false;
        QByteArray file;
        QString path;
    };
    struct Tab {
        QString text;
        bool dirty = false;
        QString path;
    };
    QMap<QUuid, Board> boards;
    QList<Tab> tabs;
};

struct Close {
    const char* name;
    bool boards;
    bool scripts;
    QStringList answers;
    /// How the close is asked for.
    std::function<void(BoardWindow&, ScriptConsoleWindow*)> close;
    /// Empty for a close that holds; else the fault that it shows, which the one who mends it removes.
    const char* knownFault = "";
    /// A read-only board after the others, whose drawing in the annotation editor cannot be saved, which stops the
    /// close.
    bool readOnlyDrawing = false;
};

void PrintTo(const Close& close, std::ostream* out)
{
    *out << close.name;
}

class SeveralQuestions : public ConsoleFixture, public ::testing::WithParamInterface<Close>
{
protected:
    Unsaved Take(const ScriptConsoleWindow* shown)
    {
        Unsaved unsaved;
        Camera camera(window);
        for (BoardCanvas* canvas : window.GetCanvases()) {
            const BoardTab* tab = window.TabForCanvas(canvas);
            const BoardPicture picture = camera.Take(*tab);
            unsaved.boards.insert(tab->id, {picture.record, picture.modified, picture.file, tab->filePath});
        }
        for (int index = 0; shown && index < shown->DocumentCount(); ++index) {
            const auto* document = shown->DocumentAt(index);
            unsaved.tabs.append({document->Document()->toPlainText(), document->IsDirty(), document->FilePath()});
        }
        return unsaved;
    }

    /// What the close destroyed, one thing to a line; empty when nothing.
    QStringList Destroyed(const Unsaved& before, const ScriptConsoleWindow* shown)
    {
        QStringList lost;
        const Unsaved after = Take(shown);
        for (auto board = before.boards.begin(); board != before.boards.end(); ++board) {
            const QString name = QFileInfo(board->path).dir().dirName();
            if (!after.boards.contains(board.key())) {
                lost << "board " + name + " closed";
                continue;
            }
            const Unsaved::Board& now = after.boards[board.key()];
            // Saved on the way: not modified, and its file holds it.
            const bool saved = board->modified && !now.modified && now.file != board->file;
            if (now.record != board->record)
                lost << "board " + name + " changed:\n" + Difference(board->record, now.record);
            else if (board->modified && !now.modified && !saved)
                lost << "board " + name + " lost its changes";
        }
        if (shown && !shown->isVisible())
            lost << "the console closed";
        if (after.tabs.size() != before.tabs.size())
            lost << QStringLiteral("console tabs: %1 → %2").arg(before.tabs.size()).arg(after.tabs.size());
        for (qsizetype index = 0; index < std::min(before.tabs.size(), after.tabs.size()); ++index) {
            const Unsaved::Tab& was = before.tabs[index];
            const Unsaved::Tab& now = after.tabs[index];
            const bool saved =
                was.dirty && !now.dirty && !now.path.isEmpty() && QString::fromUtf8(ReadFile(now.path)) == was.text;
            if (now.text != was.text)
                lost << QStringLiteral("console tab %1 lost its text").arg(index + 1);
            else if (was.dirty && !now.dirty && !saved)
                lost << QStringLiteral("console tab %1 lost its changes").arg(index + 1);
        }
        return lost;
    }

    /// Two boards of projects of their own, each with a change.
    void TwoModifiedBoards()
    {
        OpenNewProject("One", 1);
        Edit();
        OpenNewProject("Two", 1);
        Edit();
    }

    /// A read-only board of a project of its own, whose picture has unsaved strokes in the annotation editor.
    std::unique_ptr<AnnotationEditorWindow> ReadOnlyBoardWithAnUnsavedDrawing()
    {
        OpenNewProject("ReadOnly");
        const QString picture = MakeImage(Project::GetCurrent()->GetContentFolder().absoluteFilePath("still.png"));
        BoardCanvas& canvas = *window.GetActiveBoardCanvas();
        const QUuid uid = canvas.AddItemFromlocalFile(picture, {});
        auto* image = qobject_cast<ImageItem*>(canvas.GetItemByUuid(uid).lock().data());
        EXPECT_TRUE(image && SaveAndWait());
        std::unique_ptr<AnnotationEditorWindow> editor(AnnotationEditorWindow::Open(image, &canvas, &window));
        EXPECT_TRUE(editor);
        if (!editor)
            return nullptr;
        QImage ink(editor->AnnotationLayer()->Size(), QImage::Format_ARGB32_Premultiplied);
        ink.fill(Qt::red);
        editor->Canvas()->PasteKeyUndoable(editor->AnnotationLayer(), 0, ink, {}, false, 0);
        window.SetReadOnlyMode(true);
        return editor;
    }

    /// A console of the service, as the application makes it, with two unsaved scripts, each in a file.
    ScriptConsoleWindow* ConsoleWithTwoUnsavedScripts()
    {
        m_previous = Project::GetSubsystemRegistry();
        Project::SetSubsystemRegistry(&m_registry);
        auto* registered = m_registry.RegisterAppSubsystem<tessary::scripting::ScriptingService>(nullptr, &window);
        registered->ShowConsole();
        ScriptConsoleWindow* shown = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* made = qobject_cast<ScriptConsoleWindow*>(widget))
                shown = made;
        }
        EXPECT_TRUE(shown && shown->isVisible());
        if (!shown)
            return nullptr;
        for (const char* name : {"one.luau", "two.luau"}) {
            EXPECT_TRUE(shown->OpenScriptPath(WriteFile(name, "print('saved')\n")));
            shown->Editor()->insertPlainText("-- unsaved\n");
        }
        return shown;
    }

    void TearDown() override
    {
        if (m_previous)
            Project::SetSubsystemRegistry(m_previous);
    }

private:
    SubsystemRegistry m_registry;
    SubsystemRegistry* m_previous = nullptr;
};

void Quit(BoardWindow& window, ScriptConsoleWindow*)
{
    window.close();
}

void CloseAllTabs(BoardWindow&, ScriptConsoleWindow*)
{
    hx::input::InputManager::Get()->GetAction(actions::ACTION_CLOSE_ALL_TABS)->trigger();
}

void CloseConsole(BoardWindow&, ScriptConsoleWindow* console)
{
    console->close();
}

TEST_P(SeveralQuestions, AnsweringTheFirstAndCancellingALaterOneDestroysNothing)
{
    const Close& close = GetParam();
    if (close.boards)
        TwoModifiedBoards();
    const std::unique_ptr<AnnotationEditorWindow> editor =
        close.readOnlyDrawing ? ReadOnlyBoardWithAnUnsavedDrawing() : nullptr;
    ScriptConsoleWindow* shown = close.scripts ? ConsoleWithTwoUnsavedScripts() : nullptr;
    const Unsaved before = Take(shown);
    for (const QString& answer : close.answers)
        boxes.Answer(answer);
    close.close(window, shown);
    EXPECT_EQ(boxes.Shown().size(), close.answers.size()) << "asked a different number of questions";
    const QStringList lost = Destroyed(before, shown);
    if (*close.knownFault)
        EXPECT_FALSE(lost.isEmpty()) << "the known fault \"" << close.knownFault << "\" no longer shows: remove it";
    else
        EXPECT_TRUE(lost.isEmpty()) << lost.join('\n').toStdString();
    if (editor) {
        EXPECT_TRUE(editor->IsDirty()) << "the drawing is kept";
        // Out of the fixture's way.
        window.SetReadOnlyMode(false);
        boxes.Answer("No");
        EXPECT_TRUE(window.CloseTab(window.ActiveTabIndex(), true));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Closes, SeveralQuestions,
    ::testing::Values(
        Close{"ConsoleSaveThenCancel", false, true, {"Save", "Cancel"}, CloseConsole},
        // The console threw a discarded script's changes away at once, before the next script's Cancel.
        Close{"ConsoleDiscardThenCancel", false, true, {"Discard", "Cancel"}, CloseConsole},
        // A quit and a close of every tab closed each board as soon as it was answered.
        Close{"QuitNoThenCancel", true, false, {"No", "Cancel"}, Quit},
        Close{"QuitYesThenCancel", true, false, {"Yes", "Cancel"}, Quit},
        Close{"CloseAllTabsNoThenCancel", true, false, {"No", "Cancel"}, CloseAllTabs},
        // A quit closed the console, its scripts discarded, before it asked about the boards.
        Close{"QuitWithScriptsDiscardThenCancel", true, true, {"Discard", "Discard", "Cancel"}, Quit},
        // A read-only board's drawing that could not be saved stopped the quit only once the console had
        // closed, its scripts discarded, and the boards before had closed, their changes discarded.
        Close{"QuitWithScriptsDiscardThenAReadOnlyDrawing",
              true,
              true,
              {"Discard", "Discard", "No", "No", "OK"},
              Quit,
              "",
              true},
        Close{"CloseAllTabsNoThenAReadOnlyDrawing", true, false, {"No", "No", "OK"}, CloseAllTabs, "", true}),
    [](const ::testing::TestParamInfo<Close>& info) { return std::string(info.param.name); });

} // namespace
} // namespace test
