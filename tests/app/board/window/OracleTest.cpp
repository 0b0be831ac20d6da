// The oracle of tests/support/Oracle.h is trusted only because it catches a fault of each kind that it looks for; each
// row here plants one and names the invariant that must catch it.

#include "tests/support/Oracle.h"
#include "app/annotation/AnnotationEditorWindow.h"
#include "app/board/canvas/media/render/RenderJob.h"
#include "app/board/window/files/BoardFile.h"
#include "app/board/window/files/BoardLoader.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/canvas/undo/RemoveItemFromCanvasCommand.h"
#include "app/canvas/undo/UndoMacro.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/annotation/AnnotationFileNames.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/interfaces/IFileItem.h"
#include "app/items/interfaces/IMediaPlayback.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/LineItem.h"
#include "app/items/undo/SetItemSizeCommand.h"
#include "app/notes/NoteEditorWindow.h"
#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "app/scripting/console/ScriptConsoleWindow.h"
#include "app/scripting/console/ScriptDocument.h"
#include "framework/codeeditor/CodeEditor.h"
#include "framework/input/InputManager.h"
#include "framework/notes/NoteEditorWidget.h"
#include "framework/notes/blocks/MarkdownBlock.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/settings/SettingsFile.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/CanvasDriver.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoGroup>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using test::Invariant;

/// Widens an item, and on undo forgets to narrow it again.
class ForgetfulWiden : public QUndoCommand
{
public:
    explicit ForgetfulWiden(BaseRectItem& item)
        : m_item(item)
    {
    }
    void redo() override { m_item.SetWidth(m_item.GetWidth() + 50); }
    void undo() override {}

private:
    BaseRectItem& m_item;
};

/// Moves an item, and on undo puts it back `off` away from where it was.
class OffByUndoMove : public QUndoCommand
{
public:
    OffByUndoMove(BaseRectItem& item, qreal off)
        : m_item(item)
        , m_start(item.GetItemTransform())
        , m_off(off)
    {
    }
    void redo() override { m_item.SetItemTransform(m_start * QTransform::fromTranslate(30.1, 0)); }
    void undo() override { m_item.SetItemTransform(m_start * QTransform::fromTranslate(m_off, 0)); }

private:
    BaseRectItem& m_item;
    QTransform m_start;
    qreal m_off;
};

/// Moves a line's left end, and on undo puts it back `off` away from where it was.
class OffByUndoEnd : public QUndoCommand
{
public:
    OffByUndoEnd(LineItem& line, qreal off)
        : m_line(line)
        , m_start(line.GetLhsPoint())
        , m_off(off)
    {
    }
    void redo() override { m_line.SetLhsPoint(m_start + QPointF(30.1, 0)); }
    void undo() override { m_line.SetLhsPoint(m_start + QPointF(m_off, 0)); }

private:
    LineItem& m_line;
    QPointF m_start;
    qreal m_off;
};

/// Widens an item by ten, and takes the widenings that follow it into its own step; `forgetful` takes the width that
/// each one starts from for its own start, so that the undo of the merged step forgets all but the last.
class MergingWiden : public QUndoCommand
{
public:
    /// `undoForgets`: its undo leaves the width as it is.
    MergingWiden(BaseRectItem& item, bool forgetful, bool undoForgets = false)
        : m_item(item)
        , m_start(item.GetWidth())
        , m_end(item.GetWidth() + 10)
        , m_forgetful(forgetful)
        , m_undoForgets(undoForgets)
    {
    }
    int id() const override { return 4242; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const MergingWiden*>(other);
        if (m_forgetful)
            m_start = next->m_start;
        m_end = next->m_end;
        return true;
    }
    void redo() override { m_item.SetWidth(m_end); }
    void undo() override
    {
        if (!m_undoForgets)
            m_item.SetWidth(m_start);
    }

private:
    BaseRectItem& m_item;
    float m_start;
    float m_end;
    bool m_forgetful;
    bool m_undoForgets;
};

/// Mutes a sound and turns it down, and on undo forgets to turn it back up.
class ForgetfulMute : public QUndoCommand
{
public:
    explicit ForgetfulMute(IMediaPlayback& sound)
        : m_sound(sound)
    {
    }
    void redo() override
    {
        m_sound.SetMuted(true);
        m_sound.SetVolume(0.25f);
    }
    void undo() override {}

private:
    IMediaPlayback& m_sound;
};

/// Names a drawing for a picture, and on undo forgets to take the name back.
class ForgetfulAnnotate : public QUndoCommand
{
public:
    /// By uid: an undo of the picture's removal brings it back as another item.
    ForgetfulAnnotate(BoardCanvas& canvas, const QUuid& picture)
        : m_canvas(canvas)
        , m_picture(picture)
    {
    }
    void redo() override
    {
        if (auto* picture = qobject_cast<ImageItem*>(m_canvas.FindItemByUuid(m_picture)))
            picture->SetAnnotationPath(QStringLiteral("planted.tsann"));
    }
    void undo() override {}

private:
    BoardCanvas& m_canvas;
    QUuid m_picture;
};

/// A job that renders nothing and adds a line when `release` fires, as a frame extraction does once a video has shown
/// its picture: a wait that no thread, process or timer due soon tells.
class HeldJob : public RenderJob
{
public:
    HeldJob(BoardCanvas* canvas, QTimer& release)
        : RenderJob(canvas, "held", 0)
    {
        QObject::connect(&release, &QTimer::timeout, this, [this] {
            LineItem line(QUuid::createUuid());
            line.SetRhsPoint({100, 50});
            m_canvas->PushCommand(new AddItemToCanvasCommand(m_canvas, line.GetUID(), line.Serialize(), false));
            Finish();
        });
    }
};

class Oracle : public test::BoardWindowFixture
{
protected:
    Oracle() { project = OpenNewProject("board", 2); }

    BaseRectItem& SomeItem() const { return *ActiveCanvas().GetCanvasItems(false).first().lock(); }
    /// Adds a line far out on the board, whose ends it keeps relative to its own place there.
    LineItem& FarLine()
    {
        const auto line = QSharedPointer<LineItem>::create(QUuid::createUuid());
        line->SetLhsPoint({-150.3, 20.1});
        line->SetRhsPoint({150.7, -20.9});
        line->SetItemTransform(QTransform::fromTranslate(115634, -381514));
        ActiveCanvas().AddItem(line);
        oracle.Check("settle", [] {});
        return *line;
    }

    /// Adds a video of ten seconds to the active board as an undo step, and selects it.
    VideoItem* AddLongVideoAsAStep()
    {
        BoardCanvas& canvas = ActiveCanvas();
        const QJsonObject record = VideoItem::CreateJsonFromUrl(
            QUuid::createUuid(), test::MakeVideo("media/long.mp4", {.frames = 250, .framesPerSecond = 25}), {900, 0});
        const QUuid uid = ItemJsonHelper(record).GetUID();
        canvas.PushCommand(new AddItemToCanvasCommand(&canvas, uid, record, false));
        canvas.ReplaceSelectionWith(QList<QUuid>{uid});
        return qobject_cast<VideoItem*>(canvas.GetItemByUuid(uid).lock().data());
    }

    /// Adds a text to the active board as an undo step, as its tool does.
    TextItem* AddTextAsAStep()
    {
        BoardCanvas& canvas = ActiveCanvas();
        const QJsonObject record = TextItem().Serialize();
        const QUuid uid = ItemJsonHelper(record).GetUID();
        oracle.Check("add a text",
                     [&] { canvas.PushCommand(new AddItemToCanvasCommand(&canvas, uid, record, false)); });
        return qobject_cast<TextItem*>(canvas.GetItemByUuid(uid).lock().data());
    }

    /// Adds a picture made at `path` to the active board.
    ImageItem* AddPicture(const QString& path)
    {
        BoardCanvas& canvas = ActiveCanvas();
        return qobject_cast<ImageItem*>(canvas.FindItemByUuid(canvas.AddItemFromlocalFile(test::MakeImage(path), {})));
    }

    /// Pastes a key of one colour over the whole of the editor's drawing, as one step of its own.
    static void PasteOver(AnnotationEditorWindow& editor, const QColor& color)
    {
        QImage key(editor.AnnotationLayer()->Size(), QImage::Format_ARGB32_Premultiplied);
        key.fill(color);
        editor.Canvas()->PasteKeyUndoable(editor.AnnotationLayer(), 0, key, {}, false, 0);
    }

    /// Whether the findings tell of the annotation editor's drawing lost.
    static bool LostADrawing(const QList<test::Finding>& findings)
    {
        return std::ranges::any_of(findings, [](const test::Finding& finding) {
            return finding.invariant == Invariant::QuestionsDestroyNothing &&
                   finding.what.contains("the annotation editor's drawing");
        });
    }

    QSet<Invariant> Caught(const QList<test::Finding>& findings) const
    {
        QSet<Invariant> caught;
        for (const test::Finding& finding : findings)
            caught << finding.invariant;
        return caught;
    }

    QDir project;
    test::Oracle oracle{window};
};

TEST_F(Oracle, CatchesEachPlantedFault)
{
    LineItem& farLine = FarLine();
    const QUuid soundUid = ActiveCanvas().AddItemFromlocalFile(test::MakeAudio("media/tone.wav"), {400, 0});
    auto* sound = dynamic_cast<IMediaPlayback*>(ActiveCanvas().GetItemByUuid(soundUid).lock().get());
    ASSERT_TRUE(sound);
    // A board that is not shown, with an item of its own.
    BoardCanvas* shown = &ActiveCanvas();
    OpenNewProject("other", 1);
    window.ActivateCanvas(shown);
    oracle.Check("settle", [] {});
    ASSERT_EQ(window.GetCanvases().size(), 2);
    const struct {
        const char* fault;
        Invariant caughtBy;
        std::function<void()> plant;
        bool readOnly = false;
        /// How the step is told, when not by its fault.
        const char* description = nullptr;
    } rows[] = {
        {"an undo that forgets a field", Invariant::UndoGivesBack,
         [&] { ActiveCanvas().PushCommand(new ForgetfulWiden(SomeItem())); }},
        {"an undo that puts an item back a thousandth off", Invariant::UndoGivesBack,
         [&] { ActiveCanvas().PushCommand(new OffByUndoMove(SomeItem(), 1e-3)); }},
        {"an undo that puts the end of a line far out back a thousandth off", Invariant::UndoGivesBack,
         [&] { ActiveCanvas().PushCommand(new OffByUndoEnd(farLine, 1e-3)); }},
        {"a change without an undo step", Invariant::ChangeRecorded, [&] { SomeItem().SetWidth(321); }},
        {"an undo step that changes nothing", Invariant::ChangeRecorded,
         [&] { ActiveCanvas().PushCommand(new QUndoCommand("Nothing")); }},
        {"a read-only board that changes", Invariant::ReadOnlyStays, [&] { SomeItem().SetWidth(123); }, true},
        {"a stray file in the content folder", Invariant::NothingLeftBehind,
         [&] { test::WriteFile(project.filePath("content/stray.txt"), "left behind"); }},
        {"a settings write in the middle of a drag", Invariant::NothingLeftBehind,
         [&] {
             test::CanvasDriver driver(ActiveCanvas());
             driver.Press({0, 0});
             hx::ui::ChangeSettings([](QSettings& settings) { settings.setValue("planted", QUuid::createUuid()); });
             driver.MoveTo({40, 40});
             driver.Release({40, 40});
         }},
        {"a stray file in the temporary folder", Invariant::NothingLeftBehind,
         [&] { test::WriteFile(QDir::temp().filePath("stray.tmp"), "left behind"); }},
        {"one setting written twice in one step", Invariant::NothingLeftBehind,
         [&] {
             for (const char* value : {"first", "second"})
                 hx::ui::ChangeSettings([&](QSettings& settings) { settings.setValue("planted", value); });
         }},
        {"a settings file written past the checked write", Invariant::NothingLeftBehind,
         [&] {
             QSettings settings;
             settings.setValue("planted", QUuid::createUuid());
             settings.sync();
         }},
        {"the console's session changed while the console is closed", Invariant::NothingLeftBehind,
         [&] {
             test::WriteFile(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                 "/script_editor/session/planted.luau",
                             "return 1");
         }},
        {"an undo of a board that is not shown that forgets a field", Invariant::UndoGivesBack,
         [&] {
             BoardCanvas* shown = &ActiveCanvas();
             BoardCanvas* other = window.GetCanvases().value(1);
             ASSERT_TRUE(other && other != shown);
             other->PushCommand(new ForgetfulWiden(*other->GetCanvasItems(false).first().lock()));
         }},
        {"an undo that forgets a sound's volume", Invariant::UndoGivesBack,
         [&] { ActiveCanvas().PushCommand(new ForgetfulMute(*sound)); }},
        {"two steps of a double-click that change nothing", Invariant::ChangeRecorded,
         [&] {
             ActiveCanvas().PushCommand(new QUndoCommand("Nothing"));
             ActiveCanvas().PushCommand(new QUndoCommand("Nothing"));
         },
         false, "double-click button 1 at (0, 0)"},
        {"a change marked saved without a save", Invariant::ChangeRecorded,
         [&] {
             ActiveCanvas().PushCommand(new OffByUndoMove(SomeItem(), 0));
             ActiveCanvas().GetUndoStack()->setClean();
         }},
        {"a tool offered on a read-only board", Invariant::ReadOnlyStays,
         [&] {
             ActiveCanvas().TransitionToState(stateids::DRAW);
             ASSERT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::DRAW);
         },
         true},
    };
    for (const auto& [fault, caughtBy, plant, readOnly, description] : rows) {
        SCOPED_TRACE(fault);
        window.SetReadOnlyMode(readOnly);
        const QList<test::Finding> findings = oracle.Check(description ? description : fault, plant);
        EXPECT_TRUE(Caught(findings).contains(caughtBy)) << test::Describe(findings).toStdString();
        window.SetReadOnlyMode(false);
        ActiveCanvas().TransitionToState(stateids::IDLE);
        oracle.Check("settle", [] {});
    }
}

// A step that changes nothing takes nothing away either: an undo step that closes empty leaves the history again, but
// opening it took away the steps to redo.
TEST_F(Oracle, CatchesAStepThatChangesNothingButTakesAwayTheStepsToRedo)
{
    Edit();
    ActiveCanvas().GetUndoStack()->undo();
    oracle.Check("undo", [] {});
    const QList<test::Finding> findings = oracle.Check("an empty step", [&] {
        // Qt's macro opened at once, where UndoMacro would wait for the step's first command.
        ActiveCanvas().GetUndoStack()->beginMacro("Nothing");
        UndoMacro::EndStep(*ActiveCanvas().GetUndoStack());
    });
    EXPECT_FALSE(ActiveCanvas().GetUndoStack()->canRedo());
    EXPECT_TRUE(Caught(findings).contains(Invariant::ChangeRecorded)) << test::Describe(findings).toStdString();
}

// A step that merges its change into the command on top is undone to the board before the step that pushed it.
TEST_F(Oracle, CatchesAMergedStepWhoseUndoForgetsWhatMergedIntoIt)
{
    for (const bool forgetful : {false, true}) {
        SCOPED_TRACE(forgetful ? "forgetful" : "sound");
        const QList<test::Finding> pushed =
            oracle.Check("widen", [&] { ActiveCanvas().PushCommand(new MergingWiden(SomeItem(), forgetful)); });
        EXPECT_TRUE(pushed.isEmpty()) << test::Describe(pushed).toStdString();
        const int steps = ActiveCanvas().GetUndoStack()->count();
        const QList<test::Finding> merged =
            oracle.Check("widen more", [&] { ActiveCanvas().PushCommand(new MergingWiden(SomeItem(), forgetful)); });
        ASSERT_EQ(ActiveCanvas().GetUndoStack()->count(), steps);
        if (forgetful)
            EXPECT_TRUE(Caught(merged).contains(Invariant::UndoGivesBack)) << test::Describe(merged).toStdString();
        else
            EXPECT_TRUE(merged.isEmpty()) << test::Describe(merged).toStdString();
        oracle.Check("a step of another kind, which no widening joins", [&] { Edit(); });
    }
}

// While a tool is at work only the items it works on may show its work, and the board is checked when it ends: as it
// was at the tool's start when it ends with no step, and given back by the undo of its step when it ends with one.
TEST_F(Oracle, CatchesEachPlantedFaultOfAToolAtWork)
{
    BoardCanvas& canvas = ActiveCanvas();
    const QUuid uid = canvas.AddItemFromlocalFile(test::MakeImage("media/still.png", {200, 100}), {0, 300});
    const QSharedPointer<BaseRectItem> picture = canvas.GetItemByUuid(uid).lock();
    ASSERT_TRUE(picture);
    const auto items = canvas.GetCanvasItems(false);
    const auto other = std::ranges::find_if(items, [&](const auto& item) { return item.lock()->GetUID() != uid; });
    ASSERT_NE(other, items.end());
    BaseRectItem& portal = *other->lock();
    // A swatch's record holds its colour twice, as text and as the property's own value.
    const QJsonObject swatchRecord = ColorSwatchItem::CreateJsonFromColor(QUuid::createUuid(), Qt::magenta, {0, 700});
    canvas.PushCommand(
        new AddItemToCanvasCommand(&canvas, ItemJsonHelper(swatchRecord).GetUID(), swatchRecord, /*select=*/false));
    const QSharedPointer<BaseRectItem> swatch = canvas.GetItemByUuid(ItemJsonHelper(swatchRecord).GetUID()).lock();
    ASSERT_TRUE(swatch);
    oracle.Check("settle", [] {});
    const auto crop = [&] {
        canvas.ReplaceSelectionWith(QList<QUuid>{uid});
        canvas.ActivateSelectionCropping();
    };
    const auto cancel = [&] { canvas.TransitionToState(stateids::IDLE); };
    const struct {
        const char* fault;
        /// Null for a tool that works as it should.
        std::optional<Invariant> caughtBy;
        std::function<void()> whileAtWork;
        std::function<void()> end;
    } rows[] = {
        {"a crop cancelled", {}, [] {}, cancel},
        // The oracle took the steps taken meanwhile into the board at the tool's start by the names of the properties,
        // and found the swatch's colour changed.
        {"a crop cancelled after a step that moved a swatch",
         {},
         [&] { canvas.PushCommand(new OffByUndoMove(*swatch, 0)); },
         cancel},
        {"a crop cancelled that leaves the picture moved", Invariant::ChangeRecorded, [] {},
         [&] {
             cancel();
             picture->SetItemTransform(picture->GetItemTransform() * QTransform::fromTranslate(40, 0));
         }},
        {"a crop that changes another item without a step", Invariant::ChangeRecorded,
         [&] { portal.SetWidth(portal.GetWidth() + 30); }, cancel},
        {"a crop whose step's undo does not give back the picture at the tool's start", Invariant::UndoGivesBack, [] {},
         [&] {
             cancel();
             canvas.PushCommand(new ForgetfulWiden(*picture));
         }},
    };
    for (const auto& [fault, caughtBy, whileAtWork, end] : rows) {
        SCOPED_TRACE(fault);
        QList<test::Finding> findings = oracle.Check("crop", crop);
        ASSERT_EQ(canvas.GetCurrentStateId(), stateids::CROP_SELECTION);
        findings << oracle.Check("at work", whileAtWork);
        findings << oracle.Check("end", end);
        ASSERT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
        if (caughtBy)
            EXPECT_TRUE(Caught(findings).contains(*caughtBy)) << test::Describe(findings).toStdString();
        else
            EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    }
}

TEST_F(Oracle, FindsNothingInSoundSteps)
{
    LineItem& farLine = FarLine();
    const struct {
        const char* step;
        std::function<void()> run;
    } rows[] = {
        {"add an item", [&] { Edit(); }},
        {"undo it", [&] { ActiveCanvas().GetUndoStack()->undo(); }},
        {"redo it", [&] { ActiveCanvas().GetUndoStack()->redo(); }},
        // Where a place goes through other coordinates and back, its last bit may differ.
        {"undo a move that comes back a rounding off",
         [&] { ActiveCanvas().PushCommand(new OffByUndoMove(SomeItem(), 1e-13)); }},
        // Undone back to the state saved, the board is no longer marked modified, though its record is the saved one
        // but for the last bits of the item's place (some 1e5 out here): told as a board that differs from its saved
        // state unmarked.
        {"save", [&] { ASSERT_TRUE(SaveAndWait()); }},
        {"move", [&] { ActiveCanvas().PushCommand(new OffByUndoMove(SomeItem(), 1e-10)); }},
        {"undo the move back to the saved state a rounding off", [&] { ActiveCanvas().GetUndoStack()->undo(); }},
        // Far out, a line's end kept relative to the line's place there comes back off by the rounding of that place:
        // the oracle measured it against the end's own value, and told it as an undo that does not give back.
        {"undo a move of the end of a line far out that comes back a rounding of its place off",
         [&] { ActiveCanvas().PushCommand(new OffByUndoEnd(farLine, 1e-9)); }},
        {"look at a read-only board",
         [&] {
             window.SetReadOnlyMode(true);
             window.SetReadOnlyMode(false);
         }},
    };
    for (const auto& [step, run] : rows) {
        const QList<test::Finding> findings = oracle.Check(step, run);
        EXPECT_TRUE(findings.isEmpty()) << step << ":\n" << test::Describe(findings).toStdString();
    }
    const QList<test::Finding> findings = oracle.SaveAndReopen();
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
}

// A pack that asks to save first does the work of each answer in turn: the save puts the board's folder, and the pack
// then the package's, which the oracle told as one entry written twice where once would do. A step of one answer that
// writes an entry twice is still a finding.
TEST_F(Oracle, EachAnswerOfAStepMayWriteTheSameSettingOnce)
{
    // Packs the changed board into `package`, answering Save to the question first.
    const auto packAfterSaving = [&](const QString& package) {
        const QList<test::Finding> found = oracle.Check(
            "menu entry action_pack_board",
            [&] {
                boxes.Answer("Save");
                // The box that tells the pack done is closed as Escape would: the file dialog's answer is the second.
                desktop.AnswerFileDialog(test::ScratchPath(package));
                hx::input::InputManager::Get()->GetAction(actions::ACTION_PACK_BOARD)->trigger();
            },
            actions::ACTION_PACK_BOARD);
        EXPECT_TRUE(QFileInfo::exists(test::ScratchPath(package)));
        return found;
    };
    oracle.Check("edit", [&] { Edit(); });
    const quint64 writesBefore = hx::ui::SettingsFileWrites();
    const QList<test::Finding> findings = packAfterSaving("packages/board.tspack");
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(boxes.Titles(), (QStringList{"Pack Board", "Pack Board"}));
    // The folder of the dialogs was written by the save and again by the pack.
    EXPECT_GT(hx::ui::SettingsFileWrites() - writesBefore, 2u);

    // A later answer may put back what an earlier one wrote, as a pack's folder puts back the folder that the save
    // before it put, when the last pack went to the same place: no entry differs at the end.
    hx::ui::ChangeSettings([&](QSettings& settings) { settings.setValue("planted", "first"); });
    const QList<test::Finding> back = oracle.Check("two answers, the second putting back what the first wrote", [&] {
        for (const char* value : {"second", "first"}) {
            boxes.Answer("OK");
            hx::ui::widgets::MessageBoxDialog::Info(&window, "Planted", "Planted");
            hx::ui::ChangeSettings([&](QSettings& settings) { settings.setValue("planted", value); });
        }
    });
    EXPECT_TRUE(back.isEmpty()) << test::Describe(back).toStdString();

    // So it does when another entry of the first answer stays changed: a package put where the last one went puts back
    // the folder that the save before it put, while the save put the board first among the recent boards. The count
    // over the whole step told three writes for that one entry changed.
    hx::ui::ChangeSettings([](QSettings& settings) { settings.remove("RecentFiles"); });
    oracle.Check("edit again", [&] { Edit(); });
    const quint64 againBefore = hx::ui::SettingsFileWrites();
    const QList<test::Finding> again = packAfterSaving("packages/again.tspack");
    EXPECT_TRUE(again.isEmpty()) << test::Describe(again).toStdString();
    EXPECT_EQ(hx::ui::SettingsFileWrites() - againBefore, 3u);
    EXPECT_FALSE(QSettings().value("RecentFiles").toStringList().isEmpty());

    // An answer that writes an entry twice is still told, though an earlier one changed another.
    const QList<test::Finding> secondTwice =
        oracle.Check("two answers, the second writing a setting twice, the first another", [&] {
            boxes.Answer("OK");
            hx::ui::widgets::MessageBoxDialog::Info(&window, "Planted", "Planted");
            hx::ui::ChangeSettings([&](QSettings& settings) { settings.setValue("beside", "changed"); });
            boxes.Answer("OK");
            hx::ui::widgets::MessageBoxDialog::Info(&window, "Planted", "Planted");
            for (const char* value : {"fourth", "first"})
                hx::ui::ChangeSettings([&](QSettings& settings) { settings.setValue("planted", value); });
        });
    EXPECT_TRUE(Caught(secondTwice).contains(Invariant::NothingLeftBehind))
        << test::Describe(secondTwice).toStdString();

    const QList<test::Finding> twice = oracle.Check("one answer that writes a setting twice", [&] {
        boxes.Answer("OK");
        hx::ui::widgets::MessageBoxDialog::Info(&window, "Planted", "Planted");
        for (const char* value : {"third", "first"})
            hx::ui::ChangeSettings([&](QSettings& settings) { settings.setValue("planted", value); });
    });
    EXPECT_TRUE(Caught(twice).contains(Invariant::NothingLeftBehind)) << test::Describe(twice).toStdString();
}

// A step that changes the board and saves it, as a close that asks and is answered Save does: its undo leaves the board
// modified against the state saved now, where it was not before the step.
TEST_F(Oracle, AChangeSavedInItsOwnStepIsNoFinding)
{
    oracle.Check("settle", [&] { ASSERT_TRUE(SaveAndWait()); });
    const QList<test::Finding> findings = oracle.Check("edit and save", [&] {
        Edit();
        ASSERT_TRUE(SaveAndWait());
    });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
}

// Media read from a board's file open paused: a board saved while a video played is opened again with it paused
// where the file says, which the oracle told as a board that its file does not keep.
TEST_F(Oracle, AVideoThatPlayedAsTheBoardWasSavedOpensPausedAndIsNoFinding)
{
    const QPointer<VideoItem> video = AddLongVideoAsAStep();
    ASSERT_TRUE(video);
    oracle.Check("play",
                 [&] { hx::input::InputManager::Get()->GetAction(actions::ACTION_TOGGLE_PLAY_PAUSE)->trigger(); });
    ASSERT_TRUE(test::WaitUntil([&] { return video->IsPlaying() && video->GetPositionMs() > 0; }));
    const QList<test::Finding> findings = oracle.SaveAndReopen();
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_TRUE(video->IsPlaying());
}

// A play is a step, and its undo stops the item where it has got to: back at the saved state, the board is not marked
// modified, though the item stands elsewhere than its file says, which the oracle told as a change unmarked. A playhead
// moved without a mark on an item that has not played since the save is still told.
TEST_F(Oracle, AnUndoOfAPlayBackToTheSavedStateIsNoFindingButAnUnmarkedSeekIs)
{
    BoardCanvas& canvas = ActiveCanvas();
    const QPointer<VideoItem> video = AddLongVideoAsAStep();
    ASSERT_TRUE(video);
    oracle.Check("save", [&] { ASSERT_TRUE(SaveAndWait()); });

    const QList<test::Finding> unmarked =
        oracle.Check("a seek that marks nothing", [&] { video->SetPositionMs(4000); });
    const QString told = test::Describe(unmarked);
    EXPECT_TRUE(told.contains("differs from its saved state"))
        << "[" << told.toStdString() << "]" << video->GetPositionMs();

    oracle.Check("save again", [&] { ASSERT_TRUE(SaveAndWait()); });
    const qint64 savedAt = video->GetPositionMs();
    oracle.Check("play",
                 [&] { hx::input::InputManager::Get()->GetAction(actions::ACTION_TOGGLE_PLAY_PAUSE)->trigger(); });
    ASSERT_TRUE(test::WaitUntil([&] { return video->IsPlaying() && video->GetPositionMs() > savedAt; }));
    const QList<test::Finding> findings = oracle.Check("undo", [&] { canvas.GetUndoStack()->undo(); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_FALSE(window.ActiveTab()->IsModified());
}

// Each board's undo is walked on its own stack with what the step pushed there: the board shown was walked with what
// the other one pushed.
TEST_F(Oracle, FindsNothingInASoundStepOnTwoBoards)
{
    // The board shown comes after the other one.
    BoardCanvas* other = &ActiveCanvas();
    OpenNewProject("shown", 1);
    BoardCanvas* shown = &ActiveCanvas();
    ASSERT_EQ(window.GetCanvases().indexOf(shown), 1);
    oracle.Check("settle", [] {});
    const QList<test::Finding> findings = oracle.Check("move an item on each board", [&] {
        other->PushCommand(new OffByUndoMove(*other->GetCanvasItems(false).first().lock(), 0));
        shown->PushCommand(new OffByUndoMove(SomeItem(), 0));
        other->PushCommand(new OffByUndoMove(*other->GetCanvasItems(false).first().lock(), 0));
    });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
}

// A failed script that ran while a new video took its file's size changed nothing: the size is spared, as it is for a
// change, and only it.
TEST(OracleRecords, WithoutSizesTakenBetweenSparesOnlyWhatANewVideoTookFromItsFile)
{
    const auto record = [](bool takes, int width, const QString& name) {
        const auto property = [](const QString& key, const QJsonValue& value) {
            return QJsonObject{{"name", key}, {"value", value}};
        };
        const QJsonArray video = {property("uid", "{video}"), property("takesVideoSize", takes),
                                  property("width", width), property("name", name)};
        return QJsonObject{{"items", QJsonArray{QJsonObject{{"properties", video}}}}};
    };
    const QJsonObject before = record(true, 100, "clip");
    const auto same = [&](const QJsonObject& after) {
        return test::WithoutSizesTakenBetween(before, before, after) ==
               test::WithoutSizesTakenBetween(after, before, after);
    };
    EXPECT_TRUE(same(record(false, 160, "clip")));
    EXPECT_FALSE(same(record(false, 160, "renamed")));
    // A video that had taken its size before keeps it: another size is a change.
    const QJsonObject sized = record(false, 160, "clip");
    EXPECT_NE(test::WithoutSizesTakenBetween(sized, sized, record(false, 200, "clip")),
              test::WithoutSizesTakenBetween(record(false, 200, "clip"), sized, record(false, 200, "clip")));
}

// A new video takes its file's size once, when the file first tells it, with no step, which may come late, as for a
// file that was missing: the walks told it as a change without a step. Any other change beside it is still one.
TEST_F(Oracle, ANewVideoThatTakesItsFilesSizeLateIsNoFinding)
{
    BoardCanvas& canvas = ActiveCanvas();
    const auto addNewVideo = [&](const QString& path) {
        const QJsonObject record = VideoItem::CreateJsonFromUrl(QUuid::createUuid(), path, {900, 0});
        canvas.PushCommand(new AddItemToCanvasCommand(&canvas, ItemJsonHelper(record).GetUID(), record, false));
        return qobject_cast<VideoItem*>(canvas.GetItemByUuid(ItemJsonHelper(record).GetUID()).lock().data());
    };
    const auto fileComes = [](VideoItem* video) {
        const QString clip = test::MakeVideo("media/clip.mp4", {.size = {320, 240}, .frames = 10});
        ASSERT_TRUE(QFile::copy(clip, video->GetFilePath()));
        // As the board's command to reload files does for a file that it has seen change.
        video->ReloadFile();
        ASSERT_TRUE(test::WaitUntil([&] { return video->IsSourceSizeLoaded(); }));
    };
    VideoItem* video = addNewVideo(test::ScratchPath("later.mp4"));
    ASSERT_TRUE(video && video->IsFileMissing());
    // What follows the video follows it then too: a line pinned to it, and its group.
    const QPointF bottomRight(1, 1);
    LineItem pinned(QUuid::createUuid());
    pinned.SetLhsPoint(video->ToScene(bottomRight) + QPointF(200, 200));
    pinned.SetRhsPoint(video->ToScene(bottomRight));
    pinned.SetConstraint(1, {video->GetUID(), bottomRight});
    canvas.PushCommand(new AddItemToCanvasCommand(&canvas, pinned.GetUID(), pinned.Serialize(), false));
    const auto group = canvas.CreateGroupFromUuids({video->GetUID()}, QUuid::createUuid()).lock();
    ASSERT_TRUE(group);
    Settle();
    QList<test::Finding> findings = oracle.Check("its file comes", [&] { fileComes(video); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(video->rect().size(), QSizeF(320, 240));
    EXPECT_TRUE(group->sceneBoundingRect().contains(video->sceneBoundingRect()));

    VideoItem* other = addNewVideo(test::ScratchPath("other.mp4"));
    ASSERT_TRUE(other && other->IsFileMissing());
    findings = oracle.Check("its file comes, and another widens", [&] {
        fileComes(other);
        video->SetWidth(77);
    });
    EXPECT_TRUE(Caught(findings).contains(Invariant::ChangeRecorded)) << test::Describe(findings).toStdString();
}

// A new video saved before its file told its size takes that size when the file tells it, with no step and the board
// not marked modified: the file holds it all the same, as a board opened from it takes the size again. The oracle told
// a board that differs from its saved state. Another change that the mark misses is still told.
TEST_F(Oracle, ANewVideoSavedBeforeItTookItsFilesSizeIsNoFinding)
{
    BoardCanvas& canvas = ActiveCanvas();
    const QString path = test::ScratchPath("later.mp4");
    const QJsonObject record = VideoItem::CreateJsonFromUrl(QUuid::createUuid(), path, {900, 0});
    const QUuid uid = ItemJsonHelper(record).GetUID();
    oracle.Check("add a video", [&] { canvas.PushCommand(new AddItemToCanvasCommand(&canvas, uid, record, false)); });
    const QPointer<VideoItem> video = qobject_cast<VideoItem*>(canvas.GetItemByUuid(uid).lock().data());
    ASSERT_TRUE(video && video->IsFileMissing());
    QList<test::Finding> findings = oracle.SaveAndReopen();
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();

    findings = oracle.Check("its file comes", [&] {
        const QString clip = test::MakeVideo("media/clip.mp4", {.size = {320, 240}, .frames = 10});
        ASSERT_TRUE(QFile::copy(clip, path));
        video->ReloadFile();
        ASSERT_TRUE(test::WaitUntil([&] { return video->IsSourceSizeLoaded(); }));
    });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    ASSERT_EQ(video->rect().size(), QSizeF(320, 240));
    ASSERT_FALSE(window.ActiveTab()->IsModified());
    findings = oracle.Check("settle", [] {});
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();

    // The board as its file gives it, once its video knows its size.
    {
        QUndoGroup group;
        const std::unique_ptr<BoardCanvas> fresh = ReadActiveBoardAfresh(group);
        ASSERT_TRUE(fresh);
        const auto reopened = [&] { return qobject_cast<VideoItem*>(fresh->GetItemByUuid(uid).lock().data()); };
        ASSERT_TRUE(test::WaitUntil([&] { return reopened() && reopened()->IsSourceSizeLoaded(); }));
        EXPECT_EQ(reopened()->rect().size(), QSizeF(320, 240));
    }

    findings = oracle.Check("widen it without a step", [&] { video->SetWidth(77); });
    EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [](const test::Finding& finding) {
        return finding.what.contains("differs from its saved state");
    })) << test::Describe(findings).toStdString();
}

// A new video saved before its file told its size, resized by a step of the user's: the size is the step's, not one
// that the file gave, so the undo of the step brings the board back to what its file holds. The oracle's saved state
// took the step's size as the video's own and told a board at its saved state that differs from it.
TEST_F(Oracle, ANewVideoResizedByAStepBeforeItTookItsFilesSizeIsNoFindingAfterTheUndo)
{
    BoardCanvas& canvas = ActiveCanvas();
    const QString path = test::ScratchPath("never.mp4");
    const QJsonObject record = VideoItem::CreateJsonFromUrl(QUuid::createUuid(), path, {900, 0});
    const QUuid uid = ItemJsonHelper(record).GetUID();
    oracle.Check("add a video", [&] { canvas.PushCommand(new AddItemToCanvasCommand(&canvas, uid, record, false)); });
    const QPointer<VideoItem> video = qobject_cast<VideoItem*>(canvas.GetItemByUuid(uid).lock().data());
    ASSERT_TRUE(video && video->IsFileMissing());
    const QSizeF size = video->rect().size();
    QList<test::Finding> findings = oracle.SaveAndReopen();
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();

    findings = oracle.Check("resize it",
                            [&] { canvas.PushCommand(new SetItemSizeCommand(&canvas, uid, size, QSizeF(320, 240))); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    ASSERT_TRUE(window.ActiveTab()->IsModified());
    findings = oracle.Check("undo", [&] { canvas.GetUndoStack()->undo(); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    ASSERT_FALSE(window.ActiveTab()->IsModified());
    ASSERT_EQ(video->rect().size(), size);

    findings =
        oracle.Check("move it without a step", [&] { video->SetItemTransform(QTransform::fromTranslate(950, 0)); });
    EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [](const test::Finding& finding) {
        return finding.what.contains("differs from its saved state");
    })) << test::Describe(findings).toStdString();
}

// A video that an undo made again is a new item, which takes its file's size once the file tells it; the oracle's own
// undo of a step compared that size with the one before the step and found a board that undo did not give back.
TEST_F(Oracle, AVideoMadeAgainByAnUndoThatTakesItsFilesSizeIsNoFinding)
{
    /// Removes an item as the board does, and on undo waits until the video made again knows its file's size.
    class RemoveAndWaitForTheSize : public QUndoCommand
    {
    public:
        RemoveAndWaitForTheSize(BoardCanvas& canvas, const QUuid& uid)
            : m_remove(&canvas, uid)
            , m_canvas(canvas)
            , m_uid(uid)
        {
        }
        void redo() override { m_remove.redo(); }
        void undo() override
        {
            m_remove.undo();
            const auto video = [&] { return qobject_cast<VideoItem*>(m_canvas.GetItemByUuid(m_uid).lock().data()); };
            EXPECT_TRUE(test::WaitUntil([&] { return video() && video()->IsSourceSizeLoaded(); }));
        }

    private:
        RemoveItemFromCanvasCommand m_remove;
        BoardCanvas& m_canvas;
        QUuid m_uid;
    };

    BoardCanvas& canvas = ActiveCanvas();
    const QString path = test::ScratchPath("later.mp4");
    const QJsonObject record = VideoItem::CreateJsonFromUrl(QUuid::createUuid(), path, {900, 0});
    const QUuid uid = ItemJsonHelper(record).GetUID();
    canvas.PushCommand(new AddItemToCanvasCommand(&canvas, uid, record, false));
    ASSERT_TRUE(qobject_cast<VideoItem*>(canvas.GetItemByUuid(uid).lock().data())->IsFileMissing());
    oracle.Check("settle", [] {});

    const QList<test::Finding> findings = oracle.Check("its file comes, and it is removed", [&] {
        const QString clip = test::MakeVideo("media/clip.mp4", {.size = {320, 240}, .frames = 10});
        ASSERT_TRUE(QFile::copy(clip, path));
        canvas.PushCommand(new RemoveAndWaitForTheSize(canvas, uid));
    });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    canvas.GetUndoStack()->undo();
    const auto video = qobject_cast<VideoItem*>(canvas.GetItemByUuid(uid).lock().data());
    ASSERT_TRUE(video);
    EXPECT_EQ(video->rect().size(), QSizeF(320, 240));
}

// Muting a sound on a read-only board was told as a change of the board, and a seek of an animation, whose frame the
// board does not keep, as an undo step that changed nothing; the table over every way in excused both, and the walks
// did not.
TEST_F(Oracle, PlaybackOnAReadOnlyBoardAndASeekOfAnAnimationAreNoFindings)
{
    BoardCanvas& canvas = ActiveCanvas();
    const QUuid sound = canvas.AddItemFromlocalFile(test::MakeAudio("media/tone.wav"), {400, 0});
    const QUuid animation = canvas.AddItemFromlocalFile(test::MakeGif("media/moving.gif", 6), {700, 0});
    const auto trigger = [](const QString& id) { hx::input::InputManager::Get()->GetAction(id)->trigger(); };

    canvas.ReplaceSelectionWith(QList<QUuid>{sound});
    window.SetReadOnlyMode(true);
    QList<test::Finding> findings = oracle.Check("mute", [&] { trigger(actions::ACTION_TOGGLE_MUTED); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    // What is not playback is still a change.
    findings = oracle.Check("mute and widen", [&] {
        trigger(actions::ACTION_TOGGLE_MUTED);
        canvas.GetItemByUuid(sound).lock()->SetWidth(77);
    });
    EXPECT_TRUE(Caught(findings).contains(Invariant::ReadOnlyStays)) << test::Describe(findings).toStdString();

    // A new video played for the first time on a read-only board takes its file's size, as on any board: the oracle
    // told that as a change of the read-only board, and the play's undo as one that did not give the board back.
    window.SetReadOnlyMode(false);
    const QString path = test::ScratchPath("later.mp4");
    const QJsonObject record = VideoItem::CreateJsonFromUrl(QUuid::createUuid(), path, {900, 0});
    const QUuid uid = ItemJsonHelper(record).GetUID();
    canvas.PushCommand(new AddItemToCanvasCommand(&canvas, uid, record, false));
    const auto video = qobject_cast<VideoItem*>(canvas.GetItemByUuid(uid).lock().data());
    ASSERT_TRUE(video && video->IsFileMissing());
    canvas.ReplaceSelectionWith(QList<QUuid>{uid});
    window.SetReadOnlyMode(true);
    oracle.Check("settle", [] {});
    findings = oracle.Check("its file comes, and it plays", [&] {
        ASSERT_TRUE(QFile::copy(test::MakeVideo("media/clip.mp4", {.size = {320, 240}, .frames = 60}), path));
        video->ReloadFile();
        ASSERT_TRUE(test::WaitUntil([&] { return video->IsSourceSizeLoaded(); }));
        trigger(actions::ACTION_TOGGLE_PLAY_PAUSE);
        // Where it has got to by its undo is no change: the oracle told it as one once the video had taken its size,
        // which a busy machine's late undo met and an idle one did not.
        ASSERT_TRUE(test::WaitUntil([&] { return video->GetPositionMs() > 0; }));
    });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(video->rect().size(), QSizeF(320, 240));
    window.SetReadOnlyMode(false);

    canvas.ReplaceSelectionWith(QList<QUuid>{animation});
    findings = oracle.Check("next frame", [&] { trigger(actions::ACTION_GO_TO_NEXT_FRAME); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(canvas.GetUndoStack()->command(canvas.GetUndoStack()->index() - 1)->text(), "Set Current Frame");

    // A document turned to another page lets go of the pan and zoom within its page, on a read-only board as on any:
    // the walk told Go to end on a panned document as a change of the read-only board.
    const QUuid document = canvas.AddItemFromlocalFile(test::MakePdf("media/pages.pdf", 2), {1200, 0});
    const auto pdf = qobject_cast<PdfItem*>(canvas.GetItemByUuid(document).lock().data());
    ASSERT_TRUE(pdf && test::WaitUntil([&] { return pdf->GetNumFrames() == 2; }));
    pdf->SetLocalZoomPanTr(QTransform::fromTranslate(85, 0));
    canvas.ReplaceSelectionWith(QList<QUuid>{document});
    window.SetReadOnlyMode(true);
    oracle.Check("settle", [] {});
    findings = oracle.Check("go to end", [&] { trigger(actions::ACTION_GO_TO_END); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(pdf->GetCurrentFrame(), 1);
    EXPECT_TRUE(pdf->GetLocalZoomPanTr().isIdentity());
    // A pan within a page that stays is still a change.
    findings = oracle.Check("pan", [&] { pdf->SetLocalZoomPanTr(QTransform::fromTranslate(20, 0)); });
    EXPECT_TRUE(Caught(findings).contains(Invariant::ReadOnlyStays)) << test::Describe(findings).toStdString();
}

// Go to time on a playing video is a seek of its own step, as a frame step is: the picture leaves out the playhead of
// a playing item, and the oracle told the step as one that changed nothing.
TEST_F(Oracle, GoToTimeOnAPlayingVideoIsNoFinding)
{
    BoardCanvas& canvas = ActiveCanvas();
    const QPointer<VideoItem> video = AddLongVideoAsAStep();
    ASSERT_TRUE(video);
    video->Play();
    ASSERT_TRUE(test::WaitUntil([&] { return video->IsPlaying() && video->GetPositionMs() > 0; }));
    oracle.Check("settle", [] {});

    const int steps = canvas.GetUndoStack()->count();
    const QList<test::Finding> findings = oracle.Check("go to the start", [&] { canvas.OnGoToTime(0); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    ASSERT_EQ(canvas.GetUndoStack()->count(), steps + 1);
    EXPECT_EQ(canvas.GetUndoStack()->undoText(), "Go to time");
}

// Reloading a picture that another program made larger takes its new size without an undo step, as it must: an undo
// cannot give the old picture back. The oracle told it as a change without a step.
TEST_F(Oracle, AReloadOfAPictureChangedOnDiskIsNoFinding)
{
    BoardCanvas& canvas = ActiveCanvas();
    const QString path = test::MakeImage("media/picture.png", {100, 100}, Qt::blue);
    const QUuid uid = canvas.AddItemFromlocalFile(path, {400, 0});
    auto* picture = dynamic_cast<IFileItem*>(canvas.GetItemByUuid(uid).lock().get());
    ASSERT_TRUE(picture);
    oracle.Check("settle", [] {});
    const QString file = picture->GetFilePath();
    ASSERT_TRUE(QImage(160, 120, QImage::Format_RGB32).save(file));
    QFile touched(file);
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    touched.close();

    const auto reload = [] {
        hx::input::InputManager::Get()->GetAction(actions::ACTION_RELOAD_MODIFIED_IMAGES)->trigger();
    };
    QList<test::Finding> findings = oracle.Check("reload", reload, actions::ACTION_RELOAD_MODIFIED_IMAGES);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(canvas.GetItemByUuid(uid).lock()->GetWidth(), 160);

    // Only the reloaded pictures' size is spared: another item's change without a step is still one.
    ASSERT_TRUE(QImage(200, 150, QImage::Format_RGB32).save(file));
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime));
    touched.close();
    findings = oracle.Check(
        "reload, and another item widens",
        [&] {
            reload();
            for (const auto& item : canvas.GetCanvasItems(false)) {
                if (item.lock()->GetUID() != uid)
                    item.lock()->SetWidth(77);
            }
        },
        actions::ACTION_RELOAD_MODIFIED_IMAGES);
    EXPECT_TRUE(Caught(findings).contains(Invariant::ChangeRecorded)) << test::Describe(findings).toStdString();
}

// A save while a text is typed keeps the board marked modified until the typing ends, as the edit's step is yet to
// come; the oracle told it as a save that left the board modified. Once the typing ends the board is clean at what the
// save wrote, with no write of its file in that step: the oracle compared it with what the file held before the save,
// and told a board that differs from its saved state and is not marked modified.
TEST_F(Oracle, ASaveWhileATextIsTypedIsNoFinding)
{
    TextItem* text = AddTextAsAStep();
    ASSERT_TRUE(text);
    oracle.Check("type", [&] {
        text->StartEditing();
        QTest::keyClicks(&ActiveCanvas(), "typed");
    });
    QList<test::Finding> findings = oracle.SaveAndReopen();
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(ActiveCanvas().GetCurrentStateId(), "text_editing");

    findings = oracle.Check("end the typing", [&] { QTest::keyClick(&ActiveCanvas(), Qt::Key_Escape); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    findings = oracle.Check("settle", [] {});
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_FALSE(window.ActiveTab()->IsModified());
    // Back to that saved state by a redo.
    findings = oracle.Check("undo", [&] { ActiveCanvas().GetUndoStack()->undo(); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    findings = oracle.Check("redo", [&] { ActiveCanvas().GetUndoStack()->redo(); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_FALSE(window.ActiveTab()->IsModified());
}

// The board that a save while a text is typed leaves clean once the typing ends is still measured against what the
// save wrote: a change marked saved with it is caught.
TEST_F(Oracle, CatchesAChangeMarkedSavedAfterASaveWhileATextIsTyped)
{
    TextItem* text = AddTextAsAStep();
    ASSERT_TRUE(text);
    oracle.Check("type", [&] {
        text->StartEditing();
        QTest::keyClicks(&ActiveCanvas(), "typed");
    });
    ASSERT_TRUE(oracle.SaveAndReopen().isEmpty());
    oracle.Check("end the typing", [&] { QTest::keyClick(&ActiveCanvas(), Qt::Key_Escape); });
    ASSERT_TRUE(test::WaitUntil([&] { return !window.ActiveTab()->IsModified(); }));
    const QList<test::Finding> findings = oracle.Check("change the board and mark it saved", [&] {
        ActiveCanvas().PushCommand(new OffByUndoMove(SomeItem(), 0));
        ActiveCanvas().GetUndoStack()->setClean();
    });
    EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [](const test::Finding& finding) {
        return finding.what.contains("differs from its saved state");
    })) << test::Describe(findings).toStdString();
}

// A job that renders items pushes its step when it ends, which may be seconds after the step that started it (a
// frame extraction waits for a video's first picture); the oracle took the next step for the one that pushed it, and
// the undo of a Play that brought the picture met a video that had played a frame.
TEST_F(Oracle, AStepEndsOnceTheRenderJobItStartedHasPushedItsStep)
{
    BoardCanvas& canvas = ActiveCanvas();
    QTimer release;
    release.setSingleShot(true);
    const int steps = canvas.GetUndoStack()->count();
    const QList<test::Finding> findings = oracle.Check("start a job", [&] {
        new HeldJob(&canvas, release);
        release.start(1500);
    });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(canvas.GetUndoStack()->count(), steps + 1);
    ASSERT_TRUE(test::WaitUntil([&] { return !release.isActive(); }));
}

// A board that goes unsaved is lost work unless an answer let it go; a close that asked about several boards and was
// cancelled at a later question destroys nothing.
TEST_F(Oracle, CatchesABoardLostWithoutAnAnswer)
{
    BoardCanvas* first = &ActiveCanvas();
    const auto tabOf = [&](BoardCanvas* canvas) { return int(window.GetCanvases().indexOf(canvas)); };
    const auto ask = [&] {
        hx::ui::widgets::MessageBoxDialog::Question(&window, "Unsaved changes", "Save?",
                                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    };
    Edit();
    OpenNewProject("second", 1);
    BoardCanvas* second = &ActiveCanvas();
    Edit();
    oracle.Check("settle", [] {});
    ASSERT_TRUE(window.ActiveTab()->IsModified());

    boxes.Answer("No");
    boxes.Answer("Cancel");
    QList<test::Finding> findings = oracle.Check("close both, answer the first and cancel the second", [&] {
        ask();
        window.CloseTab(tabOf(first), /*ask=*/false);
        ask();
    });
    EXPECT_TRUE(Caught(findings).contains(Invariant::QuestionsDestroyNothing))
        << test::Describe(findings).toStdString();
    ASSERT_EQ(window.GetCanvases().size(), 1);

    findings =
        oracle.Check("close a modified board without asking", [&] { window.CloseTab(tabOf(second), /*ask=*/false); });
    EXPECT_TRUE(Caught(findings).contains(Invariant::QuestionsDestroyNothing))
        << test::Describe(findings).toStdString();
}

// A script that goes unsaved is lost work as a board is, unless an answer let it go or it went into its file; a close
// cancelled at a later question leaves it as it was.
TEST_F(Oracle, CatchesAScriptLostWithoutAnAnswer)
{
    const auto ask = [&] {
        hx::ui::widgets::MessageBoxDialog::Question(&window, "Unsaved changes", "Save?",
                                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    };
    const auto openConsole = [&] {
        auto* console = new tessary::scripting::ScriptConsoleWindow(nullptr, &window);
        console->show();
        console->Editor()->setPlainText("print('kept')");
        console->ActiveDocument()->SetFilePath(test::ScratchPath("kept.luau"));
        oracle.Check("settle", [] {});
        EXPECT_TRUE(console->HasUnsavedDocuments());
        return console;
    };
    const auto lost = [](const QList<test::Finding>& findings) {
        return std::ranges::any_of(findings, [](const test::Finding& finding) {
            return finding.invariant == Invariant::QuestionsDestroyNothing && finding.what.contains("the script");
        });
    };

    tessary::scripting::ScriptConsoleWindow* console = openConsole();
    QList<test::Finding> findings = oracle.Check("close the console without asking", [&] { delete console; });
    EXPECT_TRUE(lost(findings)) << test::Describe(findings).toStdString();

    console = openConsole();
    findings = oracle.Check("save the script and close the console", [&] {
        ASSERT_TRUE(console->ActiveDocument()->SaveToFile(console->ActiveDocument()->FilePath()));
        delete console;
    });
    EXPECT_FALSE(lost(findings)) << test::Describe(findings).toStdString();

    console = openConsole();
    boxes.Answer("No");
    boxes.Answer("Cancel");
    findings = oracle.Check("answer the first question, change the script and cancel the second", [&] {
        ask();
        console->Editor()->setPlainText("print('other')");
        ask();
    });
    EXPECT_TRUE(lost(findings)) << test::Describe(findings).toStdString();
    delete console;
}

// The annotation editor's drawing may go into its item's record alone: an erased drawing over a file that is no longer
// there is saved by the item no longer naming it, which writes no file. Its editor turning to another item is then no
// finding. The record counts only while its item stays: counted when the item went, every drawing lost with its item
// passed for saved, its record being gone; there only a drawing that holds nothing is no finding.
TEST_F(Oracle, ADrawingSavedIntoItsItemsRecordAloneIsNoFindingButOneLostWithItsItemIs)
{
    const QDir content = window.ActiveTab()->project.GetContentFolder();
    BoardCanvas& canvas = ActiveCanvas();
    const auto add = [&](const QString& name) { return AddPicture(content.absoluteFilePath(name)); };
    ImageItem* named = add("named.png");
    ImageItem* other = add("other.png");
    ASSERT_TRUE(named && other);
    named->SetAnnotationPath(QStringLiteral("gone.tsann"));
    AnnotationEditorWindow* editor = AnnotationEditorWindow::Open(named, &canvas, &window);
    ASSERT_TRUE(editor);
    PasteOver(*editor, Qt::transparent);
    oracle.Check("settle", [] {});
    ASSERT_TRUE(editor->IsDirty());

    const QStringList files = content.entryList(QDir::Files);
    QList<test::Finding> findings = oracle.Check(
        "annotate another item", [&] { ASSERT_EQ(AnnotationEditorWindow::Open(other, &canvas, &window), editor); });
    ASSERT_TRUE(named->GetAnnotationPath().isEmpty());
    ASSERT_EQ(content.entryList(QDir::Files), files) << "the save wrote a file";
    EXPECT_FALSE(LostADrawing(findings)) << test::Describe(findings).toStdString();

    PasteOver(*editor, Qt::red);
    oracle.Check("settle", [] {});
    ASSERT_TRUE(editor->IsDirty());
    // The fault planted: the editor no longer hears that its item leaves, and its drawing goes with the item.
    QObject::disconnect(&canvas, &Canvas::itemLeaving, editor, nullptr);
    findings = oracle.Check("delete the item", [&] {
        canvas.ReplaceSelectionWith(QList<QUuid>{other->GetUID()});
        canvas.DeleteSelectedItems();
    });
    EXPECT_TRUE(LostADrawing(findings)) << test::Describe(findings).toStdString();

    // A drawing erased whole is saved as its item leaves by the item no longer naming its file: gone with the item,
    // that record tells nothing, and a drawing that holds nothing loses no stroke.
    ImageItem* erased = add("erased.png");
    ASSERT_TRUE(erased);
    editor = AnnotationEditorWindow::Open(erased, &canvas, &window);
    ASSERT_TRUE(editor);
    PasteOver(*editor, Qt::red);
    ASSERT_TRUE(editor->Save());
    PasteOver(*editor, Qt::transparent);
    oracle.Check("settle", [] {});
    ASSERT_TRUE(editor->IsDirty());
    findings = oracle.Check("delete the item of the erased drawing", [&] {
        canvas.ReplaceSelectionWith(QList<QUuid>{erased->GetUID()});
        canvas.DeleteSelectedItems();
    });
    EXPECT_FALSE(LostADrawing(findings)) << test::Describe(findings).toStdString();
    delete AnnotationEditorWindow::Instance();
}

// A drawing whose only step drew nothing (a selection, an empty key) over an item with no drawing stored has nothing
// to save: the editor turning to another item loses no stroke though it writes nothing. Over a stored drawing the same
// blank drawing is an erasure, which a switch that drops it without a save loses.
TEST_F(Oracle, ABlankDrawingOverNothingStoredIsNoFindingButADroppedErasureIs)
{
    const QDir content = window.ActiveTab()->project.GetContentFolder();
    BoardCanvas& canvas = ActiveCanvas();
    const auto add = [&](const QString& name) { return AddPicture(content.absoluteFilePath(name)); };
    ImageItem* first = add("first.png");
    ImageItem* second = add("second.png");
    ASSERT_TRUE(first && second);
    AnnotationEditorWindow* editor = AnnotationEditorWindow::Open(first, &canvas, &window);
    ASSERT_TRUE(editor);
    PasteOver(*editor, Qt::transparent);
    oracle.Check("settle", [] {});
    ASSERT_TRUE(editor->IsDirty());
    const QStringList files = content.entryList(QDir::Files);
    QList<test::Finding> findings = oracle.Check(
        "annotate another item", [&] { ASSERT_EQ(AnnotationEditorWindow::Open(second, &canvas, &window), editor); });
    ASSERT_TRUE(first->GetAnnotationPath().isEmpty());
    ASSERT_EQ(content.entryList(QDir::Files), files) << "the save wrote a file";
    EXPECT_FALSE(LostADrawing(findings)) << test::Describe(findings).toStdString();

    // The fault planted: the switch drops the erasure of a stored drawing instead of saving it.
    PasteOver(*editor, Qt::red);
    ASSERT_TRUE(editor->Save());
    PasteOver(*editor, Qt::transparent);
    oracle.Check("settle", [] {});
    ASSERT_TRUE(editor->IsDirty());
    findings = oracle.Check("annotate another item, dropping the erasure", [&] {
        AnnotationEditorWindow::DiscardFor(&canvas);
        ASSERT_EQ(AnnotationEditorWindow::Open(first, &canvas, &window), editor);
    });
    EXPECT_TRUE(LostADrawing(findings)) << test::Describe(findings).toStdString();
    delete AnnotationEditorWindow::Instance();
}

// Close All ends the tool at work on each board before it asks about it, and the pen's strokes become a drawing: a
// later question cancelled leaves that drawing, as the user's work, when it is one step of its own on top of the
// board's history. Kept otherwise, or with more beside it, it is still a finding.
TEST_F(Oracle, ADrawingThatACancelledCloseEndedIsNoFindingAsAStepOfItsOwn)
{
    BoardCanvas* drawn = &ActiveCanvas();
    const QUuid edited = Edit();
    const auto other = [&]() -> BaseRectItem& { return *drawn->GetItemByUuid(edited).lock(); };
    OpenNewProject("second", 1);
    Edit();
    window.ActivateCanvas(drawn);
    oracle.Check("settle", [] {});
    const auto draw = [&](bool stroke) {
        drawn->TransitionToState(stateids::DRAW);
        ASSERT_EQ(drawn->GetCurrentStateId(), stateids::DRAW);
        const QPointF middle = drawn->mapToScene(drawn->viewport()->rect().center());
        if (stroke)
            test::CanvasDriver(*drawn).Drag(middle, middle + QPointF(80, 40));
        oracle.Check("draw", [] {});
    };
    const auto closeAllAndCancelTheSecond = [&](const std::function<void()>& meanwhile) {
        boxes.Answer("No");
        boxes.Answer("Cancel");
        return oracle.Check("close all tabs, answer the first and cancel the second", [&] {
            EXPECT_FALSE(window.CloseAllTabs(true));
            meanwhile();
        });
    };
    const qsizetype items = drawn->GetCanvasItems(false).size();

    draw(true);
    QList<test::Finding> findings = closeAllAndCancelTheSecond([] {});
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    ASSERT_EQ(window.GetCanvases().size(), 2);
    EXPECT_EQ(drawn->GetCanvasItems(false).size(), items + 1);
    EXPECT_EQ(oracle.Spared().value("a tool ended by the close"), 1);

    const struct {
        const char* fault;
        Invariant caughtBy;
        std::function<void()> plant;
    } rows[] = {
        {"a tool's work kept without a step", Invariant::QuestionsDestroyNothing,
         [&] {
             LineItem line(QUuid::createUuid());
             line.SetRhsPoint({100, 50});
             drawn->AddItem(drawn->CreateItem(line.Serialize()));
         }},
        {"a step beside the tool's", Invariant::QuestionsDestroyNothing,
         [&] { drawn->PushCommand(new ForgetfulWiden(other())); }},
        {"a change without a step beside the tool's", Invariant::UndoGivesBack, [&] { other().SetWidth(321); }},
    };
    for (const auto& [fault, caughtBy, plant] : rows) {
        SCOPED_TRACE(fault);
        draw(std::string_view(fault) != "a tool's work kept without a step");
        findings = closeAllAndCancelTheSecond(plant);
        ASSERT_EQ(window.GetCanvases().size(), 2);
        EXPECT_TRUE(Caught(findings).contains(caughtBy)) << test::Describe(findings).toStdString();
    }
}

// A Yes saves its board at once, and the save lets go of a picture that only the board's file still named: the item
// that showed it went with an undone step that a later step dropped. The save stays when the next question is
// cancelled, and so does what it let go; a file that something still names is a loss all the same.
TEST_F(Oracle, AFileThatAYesLetGoIsNoFindingWhenALaterQuestionIsCancelledButAFileStillNamedIs)
{
    BoardCanvas* first = &ActiveCanvas();
    const QDir content = window.ActiveTab()->project.GetContentFolder();
    const auto namedOnlyByTheSavedFile = [&](const QString& name) {
        const QString path = content.absoluteFilePath(name);
        AddPicture(path);
        EXPECT_TRUE(SaveAndWait());
        first->GetUndoStack()->undo();
        Edit();
        return path;
    };
    const auto closeAllAndCancelTheSecond = [&](const QString& firstAnswer, const std::function<void()>& meanwhile) {
        window.ActivateCanvas(first);
        oracle.Check("settle", [] {});
        boxes.Answer(firstAnswer);
        boxes.Answer("Cancel");
        return oracle.Check("close all tabs, answer the first and cancel the second", [&] {
            EXPECT_FALSE(window.CloseAllTabs(true));
            meanwhile();
        });
    };
    const QString letGo = namedOnlyByTheSavedFile("let-go.png");
    OpenNewProject("second", 1);
    Edit();

    QList<test::Finding> findings = closeAllAndCancelTheSecond("Yes", [] {});
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    ASSERT_EQ(window.GetCanvases().size(), 2);
    EXPECT_FALSE(QFileInfo::exists(letGo)) << "the save lets go of what no item, step or file names";
    EXPECT_FALSE(window.TabForCanvas(first)->IsModified());
    EXPECT_EQ(oracle.Spared().value("a save's files let go"), 1);

    const struct {
        const char* fault;
        const char* firstAnswer;
        std::function<QString()> named;
    } rows[] = {
        {"a picture that an item shows, gone after a Yes", "Yes",
         [&] {
             const QString path = content.absoluteFilePath("shown.png");
             AddPicture(path);
             return path;
         }},
        {"a picture that the board's file names, gone after a No", "No",
         [&] { return namedOnlyByTheSavedFile("still-saved.png"); }},
    };
    for (const auto& [fault, firstAnswer, named] : rows) {
        SCOPED_TRACE(fault);
        window.ActivateCanvas(first);
        const QString path = named();
        ASSERT_TRUE(QFileInfo::exists(path));
        findings = closeAllAndCancelTheSecond(firstAnswer, [&] { QFile::remove(path); });
        ASSERT_EQ(window.GetCanvases().size(), 2);
        EXPECT_TRUE(Caught(findings).contains(Invariant::QuestionsDestroyNothing))
            << test::Describe(findings).toStdString();
    }
}

TEST_F(Oracle, ToldFindingsPastTheirBoundByInvariant)
{
    // Each board that changes without a step is two findings: no step, and a difference from its saved state.
    for (int board = 0; board < 4; ++board)
        OpenNewProject(QStringLiteral("more%1").arg(board), 1);
    oracle.Check("settle", [] {});
    const QList<test::Finding> findings = oracle.Check("widen every board without a step", [&] {
        for (BoardCanvas* canvas : window.GetCanvases())
            canvas->GetCanvasItems(false).first().lock()->SetWidth(333);
    });
    ASSERT_EQ(findings.size(), 9) << test::Describe(findings).toStdString();
    EXPECT_TRUE(findings.last().what.contains("2 more finding(s): 2 of a change is recorded"))
        << findings.last().what.toStdString();
}

// A board whose file loses an item right after its save does not open as it was saved.
TEST_F(Oracle, CatchesASaveThatTheFileDoesNotKeep)
{
    Edit();
    oracle.Check("settle", [] {});
    const QString path = window.ActiveTab()->filePath;
    const QByteArray saved = test::ReadFile(path);
    QTimer dropLast;
    dropLast.setInterval(0);
    QObject::connect(&dropLast, &QTimer::timeout, [&] {
        const QByteArray now = test::ReadFile(path);
        if (now.isEmpty() || now == saved)
            return;
        dropLast.stop();
        QJsonObject document = QJsonDocument::fromJson(now).object();
        QJsonObject board = document["board"].toObject();
        QJsonArray items = board["items"].toArray();
        ASSERT_FALSE(items.isEmpty());
        items.removeLast();
        board["items"] = items;
        document["board"] = board;
        test::WriteFile(path, QJsonDocument(document).toJson());
    });
    dropLast.start();
    const QList<test::Finding> findings = oracle.SaveAndReopen();
    EXPECT_FALSE(dropLast.isActive());
    EXPECT_TRUE(Caught(findings).contains(Invariant::SaveKeeps)) << test::Describe(findings).toStdString();
}

// Save and reopen keep the board: a line pinned to an item keeps its ends relative to its own place, where it last
// computed them from the item, and a board that computes them again may part from them in the last bits of that place
// (a board read from its file put a line's ends 3e-14 from where the saved board had them, some 1e2 out). That is no
// finding; an end that the file keeps away from where it was saved by what a user could see still is. That is the loose
// end here: a pinned one meets its item again as the board is read, wherever the file put it.
TEST_F(Oracle, APinnedEndOffByTheLastBitsOfItsPlaceIsNoFindingOnReopenButAMovedOneIs)
{
    BaseRectItem& target = *AddItemAt<ColorSwatchItem>({300, 100, 397, 200});
    const QPointF onItem(-0.068, -0.6865);
    const QPointF end = target.ToScene(onItem);
    const auto line = QSharedPointer<LineItem>::create(QUuid::createUuid());
    line->SetItemTransform(QTransform::fromTranslate(end.x(), end.y()));
    line->SetConstraint(0, {target.GetUID(), onItem});
    ActiveCanvas().AddItem(line);
    oracle.Check("settle", [] {});
    ASSERT_TRUE(oracle.SaveAndReopen().isEmpty());

    // The file as the save wrote it, with both ends of the line `off` down.
    const QString path = window.ActiveTab()->filePath;
    const auto reopenedWithEndsOff = [&](qreal off) {
        const QByteArray saved = test::ReadFile(path);
        QTimer moveEnds;
        moveEnds.setInterval(0);
        QObject::connect(&moveEnds, &QTimer::timeout, [&] {
            const QByteArray now = test::ReadFile(path);
            if (now.isEmpty() || now == saved)
                return;
            moveEnds.stop();
            QJsonObject document = QJsonDocument::fromJson(now).object();
            QJsonObject board = document["board"].toObject();
            QJsonArray items = board["items"].toArray();
            for (QJsonValueRef entry : items) {
                ItemJsonHelper record(entry.toObject());
                if (record.GetUID() != line->GetUID())
                    continue;
                for (const char* name : {"lhsPoint", "rhsPoint"}) {
                    QJsonObject point = record.GetValue(name).toObject();
                    point["y"] = point["y"].toDouble() + off;
                    record.SetValue(name, point);
                }
                entry = record.GetJsonObject();
            }
            board["items"] = items;
            document["board"] = board;
            test::WriteFile(path, QJsonDocument(document).toJson());
        });
        moveEnds.start();
        // A change, so that the save writes the file again.
        target.SetWidth(target.GetWidth() + 1);
        ActiveCanvas().MarkBoardModified();
        const QList<test::Finding> findings = oracle.SaveAndReopen();
        EXPECT_FALSE(moveEnds.isActive());
        return findings;
    };
    QList<test::Finding> findings = reopenedWithEndsOff(-2.842170943040401e-14);
    EXPECT_FALSE(Caught(findings).contains(Invariant::SaveKeeps)) << test::Describe(findings).toStdString();
    findings = reopenedWithEndsOff(0.5);
    EXPECT_TRUE(Caught(findings).contains(Invariant::SaveKeeps)) << test::Describe(findings).toStdString();
}

// Arrange on one selected item changes nothing. Its step went through the stack, as a macro dropped again once it
// closed empty, which the oracle takes for a merge into the step on top, and undoes that step to the board before it:
// with a save between, that board was unmodified against another saved state, and the oracle told the mark as one
// that undo did not give back. A step on top whose undo does not give back is still told there. Arrange now leaves the
// stack alone; an empty macro opened on the stack itself still goes through it.
TEST_F(Oracle, AnEmptyStepAfterASaveIsNoFindingAndStillChecksTheStepOnTop)
{
    for (const bool forgetful : {false, true}) {
        SCOPED_TRACE(forgetful ? "forgetful" : "sound");
        BaseRectItem& item = SomeItem();
        QUndoStack& stack = *ActiveCanvas().GetUndoStack();
        oracle.Check("save", [&] { ASSERT_TRUE(SaveAndWait()); });
        oracle.Check("widen", [&] { ActiveCanvas().PushCommand(new MergingWiden(item, false, forgetful)); });
        oracle.Check("save", [&] { ASSERT_TRUE(SaveAndWait()); });
        const int steps = stack.count();
        ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{item.GetUID()});
        const QList<test::Finding> arranged = oracle.Check(
            "menu entry Arrange",
            [] { hx::input::InputManager::Get()->GetAction(actions::ACTION_ARRANGE_SELECTED)->trigger(); },
            actions::ACTION_ARRANGE_SELECTED);
        EXPECT_EQ(stack.count(), steps);
        EXPECT_TRUE(arranged.isEmpty()) << test::Describe(arranged).toStdString();
        const QList<test::Finding> findings = oracle.Check("an empty step", [&] {
            stack.beginMacro("Arrange Items");
            UndoMacro::EndStep(stack);
        });
        EXPECT_EQ(stack.count(), steps);
        if (forgetful)
            EXPECT_TRUE(Caught(findings).contains(Invariant::UndoGivesBack)) << test::Describe(findings).toStdString();
        else
            EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    }
}

// Delete with File removes the files that only the deleted items used, and its undo brings the items back without
// them, by design: the walks told it as an undo that did not give back. The row lets only those files stay away.
TEST_F(Oracle, DeleteWithFileLetsOnlyTheFilesOfItsOwnItemsStayAwayAfterItsUndo)
{
    BoardCanvas& canvas = ActiveCanvas();
    const auto picture = [&](const char* name, QPointF at) {
        const QString path = test::MakeImage(project.filePath(QStringLiteral("content/%1").arg(name)), {60, 40});
        const QUuid uid = canvas.AddItemFromlocalFile(path, at);
        EXPECT_FALSE(uid.isNull()) << name;
        return std::pair{uid, path};
    };
    const auto deleteWithFile = [&](const QUuid& uid) {
        canvas.ReplaceSelectionWith(QList<QUuid>{uid});
        hx::input::InputManager::Get()->GetAction(actions::ACTION_DELETE_WITH_FILE)->trigger();
    };
    const auto [first, firstFile] = picture("first.png", {0, 400});
    const auto [second, secondFile] = picture("second.png", {200, 400});
    const auto [third, thirdFile] = picture("third.png", {400, 400});
    ASSERT_TRUE(SaveAndWait());
    oracle.Check("settle", [] {});

    QList<test::Finding> findings = oracle.Check(
        "menu entry Delete with File", [&] { deleteWithFile(first); }, actions::ACTION_DELETE_WITH_FILE);
    ASSERT_FALSE(canvas.GetItemByUuid(first));
    ASSERT_FALSE(QFileInfo::exists(firstFile));
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(oracle.Spared().value("files deleted with their items"), 1);

    const struct {
        const char* fault;
        std::function<void()> plant;
    } rows[] = {
        {"a delete that takes an item's file, not by Delete with File",
         [&] {
             canvas.PushCommand(new RemoveItemFromCanvasCommand(&canvas, second));
             QFile::remove(secondFile);
         }},
        {"a Delete with File that also takes the file of an item that stays",
         [&] {
             deleteWithFile(second);
             QFile::remove(thirdFile);
         }},
    };
    for (const auto& [fault, plant] : rows) {
        SCOPED_TRACE(fault);
        findings = oracle.Check(fault, plant);
        EXPECT_TRUE(Caught(findings).contains(Invariant::UndoGivesBack)) << test::Describe(findings).toStdString();
        ActiveCanvas().GetUndoStack()->undo();
        test::MakeImage(secondFile, {60, 40});
        test::MakeImage(thirdFile, {60, 40});
        oracle.Check("settle", [] {});
    }
}

// A note's window writes the note's file on its own, shortly after each change, at no step of the board's: a walk
// told a move of a card, during whose check the window wrote the note typed just before, as an undo that did not give
// back the note's file. The row lets only a note's file that holds what its window wrote differ.
TEST_F(Oracle, ANoteThatItsWindowWritesDuringABoardsStepIsNoFindingButAnotherWriteOfItsFileIs)
{
    BoardCanvas& canvas = ActiveCanvas();
    NoteStorage* notes = NoteItem::GetNoteStorage();
    ASSERT_TRUE(notes);
    const QUuid uid = QUuid::createUuid();
    oracle.Check("add a note", [&] {
        canvas.PushCommand(new AddItemToCanvasCommand(&canvas, uid, NoteItem::CreateJsonData(uid, {}), false));
    });
    auto* card = qobject_cast<NoteItem*>(canvas.GetItemByUuid(uid).lock().data());
    ASSERT_TRUE(card);
    card->OpenNote(notes);
    const QPointer<NoteEditorWindow> window = NoteEditorWindow::Find(card->GetNoteId(), *notes);
    ASSERT_TRUE(window);
    auto* text = qobject_cast<hx::ui::widgets::MarkdownBlock*>(
        window->findChild<hx::ui::widgets::NoteEditorWidget*>()->GetBlockAt(0));
    ASSERT_TRUE(text);
    oracle.Check("settle", [] {});
    QSignalSpy saves(window.data(), &NoteEditorWindow::noteSaved);
    // The note typed in, a card moved on the board, and the window's save that the typing started.
    const auto typeMoveAndSave = [&](const char* words, QPointF from, QPointF to) {
        saves.clear();
        QTest::keyClicks(text->GetEditor(), words);
        test::CanvasDriver(canvas).Drag(from, to);
        EXPECT_TRUE(test::WaitUntil([&] { return !saves.isEmpty(); })) << "the note's window never saved";
    };
    const int steps = canvas.GetUndoStack()->count();
    QList<test::Finding> findings = oracle.Check("type in the note and drag its card", [&] {
        typeMoveAndSave("milk", {100, 50}, {160, 90});
    });
    ASSERT_EQ(canvas.GetUndoStack()->count(), steps + 1);
    EXPECT_EQ(canvas.GetUndoStack()->command(steps)->text(), "Transform Items");
    EXPECT_TRUE(test::ReadFile(notes->NoteFilePath(card->GetNoteId())).contains("milk"));
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_GE(oracle.Spared().value("a note written by its window"), 1);

    findings = oracle.Check("a note's file written over after its window wrote it", [&] {
        typeMoveAndSave(" and eggs", {160, 90}, {100, 50});
        notes->SaveNote(card->GetNoteId(), hx::ui::widgets::NoteDocument());
    });
    EXPECT_TRUE(Caught(findings).contains(Invariant::UndoGivesBack)) << test::Describe(findings).toStdString();

    // Typed in while the board could be changed, the note is written as the board turns read-only, in that step; on the
    // read-only board its window writes nothing, and so any write of its file is a change.
    saves.clear();
    QTest::keyClicks(text->GetEditor(), " and jam");
    findings =
        oracle.Check("read-only mode on with the note's window open", [&] { this->window.SetReadOnlyMode(true); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(saves.size(), 1);
    EXPECT_TRUE(test::ReadFile(notes->NoteFilePath(card->GetNoteId())).contains("and jam"));
    findings = oracle.Check("a note's file written over on a read-only board",
                            [&] { notes->SaveNote(card->GetNoteId(), hx::ui::widgets::NoteDocument()); });
    EXPECT_TRUE(Caught(findings).contains(Invariant::ReadOnlyStays)) << test::Describe(findings).toStdString();
    findings = oracle.Check("type into the note on the read-only board and close its window", [&] {
        QTest::keyClicks(text->GetEditor(), " and honey");
        window->close();
    });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    this->window.SetReadOnlyMode(false);
}

// As an item leaves the board, the annotation editor that holds an unsaved drawing of it writes the drawing into it, so
// that no stroke is lost: the record from which an undo or redo brings the item back names the drawing, which the
// board before the step did not, and the walks told the redo of an undone addition as one that does not give back. The
// row spares only that item's drawing, and only when the editor held unsaved work of it.
TEST_F(Oracle, ADrawingKeptAsItsItemLeavesIsNoFindingAndOnlyThat)
{
    BoardCanvas& canvas = ActiveCanvas();
    const auto picture = [&] {
        const QString path = test::MakeImage(
            project.filePath(QStringLiteral("content/%1.png").arg(QUuid::createUuid().toString(QUuid::WithoutBraces))),
            {60, 40});
        QUuid uid;
        const QList<test::Finding> added = oracle.Check("add a picture", [&] {
            uid = canvas.AddItemFromlocalFile(path, {0, 400});
        });
        EXPECT_TRUE(added.isEmpty()) << test::Describe(added).toStdString();
        return uid;
    };
    int strokes = 0;
    const auto annotate = [&](const QUuid& uid, bool stroke) {
        canvas.ReplaceSelectionWith(QList<QUuid>{uid});
        oracle.Check("menu entry Edit Annotation",
                     [] { hx::input::InputManager::Get()->GetAction(actions::ACTION_EDIT_ANNOTATION)->trigger(); });
        const QPointer editor = AnnotationEditorWindow::FindForItem(&canvas, uid);
        ASSERT_TRUE(editor);
        if (stroke) {
            oracle.Check("paint a stroke", [&] {
                QImage ink(editor->AnnotationLayer()->Size(), QImage::Format_ARGB32_Premultiplied);
                ink.fill(QColor::fromHsv(40 * strokes++, 255, 255));
                editor->Canvas()->PasteKeyUndoable(editor->AnnotationLayer(), 0, ink, {}, false, 0);
            });
        }
        ASSERT_EQ(editor->IsDirty(), stroke);
    };

    const QUuid drawn = picture();
    annotate(drawn, true);
    QList<test::Finding> findings = oracle.Check("undo", [&] { canvas.GetUndoStack()->undo(); });
    ASSERT_FALSE(canvas.GetItemByUuid(drawn));
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(oracle.Spared().value("a drawing kept as its item leaves"), 1);
    findings = oracle.Check("redo", [&] { canvas.GetUndoStack()->redo(); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    const auto* back = qobject_cast<ImageItem*>(canvas.FindItemByUuid(drawn));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetAnnotationPath(), AnnotationFileNameForItem(drawn));
    EXPECT_TRUE(QFileInfo::exists(back->ResolvedAnnotationPath()));
    EXPECT_TRUE(window.ActiveTab()->IsModified());
    // A drawing that its item names already: the editor writes over the file.
    const QUuid saved = picture();
    annotate(saved, true);
    oracle.Check("menu entry Save of the annotation editor",
                 [&] { ASSERT_TRUE(AnnotationEditorWindow::FindForItem(&canvas, saved)->Save()); });
    const QByteArray drawing = test::ReadFile(project.filePath("content/" + AnnotationFileNameForItem(saved)));
    annotate(saved, true);
    findings = oracle.Check("delete", [&] {
        canvas.ReplaceSelectionWith(QList<QUuid>{saved});
        canvas.DeleteSelectedItems();
    });
    EXPECT_NE(test::ReadFile(project.filePath("content/" + AnnotationFileNameForItem(saved))), drawing);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(oracle.Spared().value("a drawing kept as its item leaves"), 2);

    // A step that takes the editor's item away and names a drawing that its undo forgets.
    const auto takeAwayAndName = [&](const QUuid& leaving, const QUuid& named) {
        const UndoMacro step(canvas.GetUndoStack(), "Planted");
        canvas.PushCommand(new ForgetfulAnnotate(canvas, named));
        canvas.PushCommand(new RemoveItemFromCanvasCommand(&canvas, leaving));
    };
    const struct {
        const char* fault;
        bool unsaved;
        bool sameItem;
    } rows[] = {
        {"a drawing's name that an undo forgets on another item", true, false},
        {"a drawing's name that an undo forgets on the editor's item, which held nothing unsaved", false, true},
    };
    for (const auto& [fault, unsaved, sameItem] : rows) {
        SCOPED_TRACE(fault);
        const QUuid leaving = picture();
        const QUuid named = sameItem ? leaving : picture();
        annotate(leaving, unsaved);
        findings = oracle.Check(fault, [&] { takeAwayAndName(leaving, named); });
        ASSERT_FALSE(canvas.GetItemByUuid(leaving));
        EXPECT_TRUE(Caught(findings).contains(Invariant::UndoGivesBack)) << test::Describe(findings).toStdString();
    }
}

TEST(BoardPictureDifference, TellsWhatChangedInAnItemKeptBesideOnesThatCameOrWent)
{
    const auto item = [](const char* uid, int x) {
        return QJsonObject{{"type", "Image"},
                           {"properties", QJsonArray{QJsonObject{{"name", "uid"}, {"value", QString("{%1}").arg(uid)}},
                                                     QJsonObject{{"name", "x"}, {"value", x}}}}};
    };
    const QJsonObject before{{"items", QJsonArray{item("aaaaaaaa", 1), item("bbbbbbbb", 5)}}};
    const QJsonObject after{{"items", QJsonArray{item("aaaaaaaa", 2)}}};
    const QString difference = test::Difference(before, after);
    EXPECT_TRUE(difference.contains("items: 2 entries → 1")) << difference.toStdString();
    EXPECT_TRUE(difference.contains("items[Image bbbbbbbb]: gone")) << difference.toStdString();
    EXPECT_TRUE(difference.contains("items[Image aaaaaaaa].properties[x].value: 1 → 2")) << difference.toStdString();
}

} // namespace
