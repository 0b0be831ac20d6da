/*
 * Drives a note's editor window as a user would, with key presses, clicks and drops, and compares
 * what reached the note's file, the cards and the settings. The fixture gives NoteItem its store
 * and keeps notes and copied media under one scratch folder, so a snapshot of that folder reveals
 * a write of either kind. Tests open a window through a card or build one themselves, find its
 * NoteEditorWidget and reach the blocks by index. Saving may follow an edit with a delay or happen
 * on closing, so they flush events or wait for a condition before reading files.
 */
#include "app/notes/NoteEditorWindow.h"

#include "app/identifiers/Settings.h"

#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "framework/media/MediaPlayer.h"
#include "framework/notes/NoteEditorWidget.h"
#include "framework/notes/blocks/AudioBlock.h"
#include "framework/notes/blocks/CheckListBlock.h"
#include "framework/notes/blocks/CheckListItemRow.h"
#include "framework/notes/blocks/GifBlock.h"
#include "framework/notes/blocks/ImageBlock.h"
#include "framework/notes/blocks/MarkdownBlock.h"
#include "framework/notes/blocks/MediaPreviewWidgets.h"
#include "framework/notes/blocks/ResizableContainer.h"
#include "framework/settings/SettingsFile.h"
#include "framework/ui/components/inputs/TextEdit.h"
#include "framework/ui/widgets/media/PlaybackControls.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Testing.h"
#include "tests/support/Toasts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMap>
#include <QMimeData>
#include <QMouseEvent>
#include <QMovie>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QTextEdit>

#include <algorithm>

using namespace hx::ui::widgets;

namespace {

class NoteEditorWindowTest : public test::CanvasFixture
{
protected:
    NoteEditorWindowTest() { NoteItem::SetNoteStorage(&notes); }
    ~NoteEditorWindowTest() override
    {
        // Closing a window can still save its note, so this runs while the store exists: the
        // destructor's body comes before the members are destroyed.
        NoteEditorWindow::CloseAll();
        test::FlushEvents();
        NoteItem::SetNoteStorage(nullptr);
    }

    NoteItem* AddCard(const QUuid& noteId)
    {
        auto* card = Add<NoteItem>({0, 0, 200, 100});
        card->SetNoteId(noteId);
        return card;
    }

    static NoteEditorWidget* EditorOf(NoteEditorWindow* window) { return window->findChild<NoteEditorWidget*>(); }

    /// Drops the files onto the editor just below its block `below`.
    static void DropFiles(NoteEditorWidget* editor, const QStringList& paths, int below = 0)
    {
        // The events hold a pointer to this data without owning it; sendEvent delivers at once, so
        // a local object lives long enough.
        QMimeData files;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        files.setUrls(urls);
        QWidget* container = editor->GetBlockAt(0)->parentWidget();
        // The point is in the container's coordinates, as is a block's geometry; two pixels under
        // the bottom edge of `below` puts the new blocks after it.
        const QPoint at(20, editor->GetBlockAt(below)->geometry().bottom() + 2);
        // A real drag enters before it drops, and a widget may refuse it there, so both events are
        // sent in that order.
        QDragEnterEvent enter(at, Qt::CopyAction, &files, Qt::LeftButton, {});
        QCoreApplication::sendEvent(container, &enter);
        QDropEvent drop(at, Qt::CopyAction, &files, Qt::LeftButton, {});
        QCoreApplication::sendEvent(container, &drop);
    }

    /// Every file of the folder that holds the notes and the files dropped onto them, with its bytes.
    static QMap<QString, QByteArray> ContentFiles()
    {
        QMap<QString, QByteArray> files;
        const QString folder = test::ScratchPath("window/content");
        // Keys are the listed names and values the whole contents, so comparing two maps finds
        // files that were added, removed or rewritten.
        for (const QString& file : test::ListFiles(folder))
            files.insert(file, test::ReadFile(folder + "/" + file));
        return files;
    }

    /// What a user can do to change a note: type wherever the keyboard is and into its text, add a block, retitle
    /// it and drop a file onto it.
    static void TryToChange(NoteEditorWindow* window, const QString& file)
    {
        NoteEditorWidget* editor = EditorOf(window);
        if (QWidget* focus = QApplication::focusWidget())
            QTest::keyClicks(focus, " jam");
        auto* text = qobject_cast<MarkdownBlock*>(editor->GetBlockAt(0));
        // In a helper an ASSERT returns from the helper alone; the calling test goes on.
        ASSERT_TRUE(text);
        QTest::keyClicks(text->GetEditor(), " jam");
        QTest::keyClick(text->GetEditor(), Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(editor->GetTitleField(), "Jam");
        DropFiles(editor, {file});
        // And words dropped onto its text.
        QMimeData words;
        words.setText(" jam");
        // A QTextEdit receives drops on its viewport, so the events go there and the point is in
        // the viewport's coordinates.
        QWidget* viewport = text->GetEditor()->viewport();
        const QPoint inside = viewport->rect().center();
        QDragEnterEvent wordsEnter(inside, Qt::CopyAction, &words, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &wordsEnter);
        QDropEvent wordsDrop(inside, Qt::CopyAction, &words, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &wordsDrop);
    }

    // Lies inside the folder that ContentFiles lists, so its snapshots include the notes' own
    // files.
    NoteStorage notes{test::ScratchPath("window/content/notes")};
};

TEST_F(NoteEditorWindowTest, OneWindowForEachNoteAndClosingRefreshesEveryCard)
{
    const QUuid id = notes.CreateNote("Plan");
    NoteItem* first = AddCard(id);
    NoteItem* second = AddCard(id);

    first->OpenNote(&notes);
    NoteEditorWindow* window = NoteEditorWindow::Find(id, notes);
    ASSERT_TRUE(window);
    // Opening through another card, and then again through the first, has to give the window that
    // is already there.
    second->OpenNote(&notes);
    EXPECT_EQ(NoteEditorWindow::Find(id, notes), window);
    first->OpenNote(&notes);
    EXPECT_EQ(NoteEditorWindow::Find(id, notes), window);

    NoteEditorWidget* editor = EditorOf(window);
    editor->GetTitleField()->setText("Shopping");
    auto* text = qobject_cast<MarkdownBlock*>(editor->GetBlockAt(0));
    ASSERT_TRUE(text);
    QTest::keyClicks(text->GetEditor(), "milk");
    window->close();
    test::FlushEvents();

    EXPECT_FALSE(NoteEditorWindow::Find(id, notes));
    // Read from the store once the window is gone, so this is what closing saved and not what the
    // editor held.
    EXPECT_EQ(notes.GetNoteTitle(id), "Shopping");
    const NoteDocument saved = notes.LoadNote(id);
    ASSERT_EQ(saved.GetBlocks().size(), 1);
    EXPECT_EQ(saved.GetBlocks()[0].type, BlockType::Markdown);
    for (NoteItem* card : {first, second})
        EXPECT_EQ(card->GetDisplayTitle(), "Shopping");
    EXPECT_TRUE(QJsonDocument(second->Serialize()).toJson().contains(id.toString(QUuid::WithoutBraces).toUtf8()));
}

TEST_F(NoteEditorWindowTest, OpensWithTheKeyboardInTheNote)
{
    const QUuid id = notes.CreateNote("Plan");
    AddCard(id)->OpenNote(&notes);
    NoteEditorWindow* window = NoteEditorWindow::Find(id, notes);
    ASSERT_TRUE(window);
    // Qt hands out keyboard focus once the window is active, so without the wait focusWidget could
    // still be null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // What the user types goes into the note, not to the board's shortcuts.
    auto* text = qobject_cast<MarkdownBlock*>(EditorOf(window)->GetBlockAt(0));
    ASSERT_TRUE(text);
    EXPECT_EQ(QApplication::focusWidget(), text->GetEditor());
    // Types into whatever has the focus, so the words reach the note only if opening put the focus
    // there.
    QTest::keyClicks(QApplication::focusWidget(), "milk");
    window->close();
    test::FlushEvents();
    // value(0) gives a default block when the list is empty, so a lost note fails the check
    // without reading out of range.
    EXPECT_TRUE(QJsonDocument(notes.LoadNote(id).GetBlocks().value(0).data).toJson().contains("milk"));
}

// Closing a board closes its note windows together, and each wrote its place and size to the one settings group they
// share, the same entries again and again in one step. The last one writes them, once.
TEST_F(NoteEditorWindowTest, WindowsThatCloseTogetherWriteTheirSharedStateOnce)
{
    // The windows delete themselves on closing, and a QPointer then turns null where a plain
    // pointer would dangle.
    QList<QPointer<NoteEditorWindow>> windows;
    // Different widths give different geometries, so the saved value tells which window wrote it.
    for (const int width : {420, 560}) {
        auto* window = new NoteEditorWindow(&undoGroup);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->OpenNote(notes.CreateNote(QString::number(width)), &notes);
        window->show();
        window->resize(width, 380);
        windows << window;
    }
    // Showing and resizing leave events behind; they are handled before the geometry and the count
    // of writes are taken as the baseline.
    test::FlushEvents();
    const QByteArray last = windows.last()->saveGeometry();
    const quint64 writes = hx::ui::SettingsFileWrites();

    NoteEditorWindow::CloseAll(&notes);
    test::FlushEvents();
    EXPECT_EQ(hx::ui::SettingsFileWrites() - writes, 1u);
    EXPECT_EQ(QSettings().value("NoteEditorWindow/geometry").toByteArray(), last);
    EXPECT_TRUE(std::ranges::none_of(windows, [](const auto& window) { return window && window->isVisible(); }));
}

TEST_F(NoteEditorWindowTest, NeverOverwritesAnUnreadableNoteThatWasNotEdited)
{
    const QUuid id = QUuid::createUuid();
    const QString path = test::WriteFile(notes.NoteFilePath(id), "{ not json");
    // The order matters: closing without an edit has to leave the broken file for the second pass,
    // whose new title then makes it readable.
    for (const bool edit : {false, true}) {
        auto* window = new NoteEditorWindow(&undoGroup);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->OpenNote(id, &notes);
        if (edit)
            EditorOf(window)->GetTitleField()->setText("Rescued");
        window->close();
        test::FlushEvents();
        EXPECT_EQ(notes.IsNoteUnreadable(id), !edit) << edit;
    }
    EXPECT_EQ(notes.GetNoteTitle(id), "Rescued");
    // A leftover temporary file beside the note would mean a save that did not finish.
    EXPECT_FALSE(QFileInfo::exists(path + ".tmp"));
}

// Each write stamps the note's file with its time. A window that was opened and closed, with the keyboard moved
// between the title and the text meanwhile, rewrote the file of a note that it did not change, as on a read-only
// board; an edit is still written.
TEST_F(NoteEditorWindowTest, WritesTheNoteOnlyWhenItChanged)
{
    const QUuid id = notes.CreateNote("Plan");
    const QString path = notes.NoteFilePath(id);
    QJsonObject stamped = QJsonDocument::fromJson(test::ReadFile(path)).object();
    // With a modification time far in the past, a save shows in the bytes even when the content
    // stays the same.
    stamped["modified_at"] = "2001-01-01T00:00:00Z";
    const QByteArray file = QJsonDocument(stamped).toJson();
    test::WriteFile(path, file);

    // The untouched pass comes first, since the edited one replaces the file that both compare
    // with.
    for (const bool edit : {false, true}) {
        AddCard(id)->OpenNote(&notes);
        QPointer<NoteEditorWindow> window = NoteEditorWindow::Find(id, notes);
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        NoteEditorWidget* editor = EditorOf(window);
        editor->GetTitleField()->setFocus();
        auto* text = qobject_cast<MarkdownBlock*>(editor->GetBlockAt(0));
        ASSERT_TRUE(text);
        text->GetEditor()->setFocus();
        if (edit)
            QTest::keyClicks(text->GetEditor(), "milk");
        window->close();
        // Waits for the window to be deleted, so that the comparison sees the file after closing
        // has run its course.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window; }));
        EXPECT_EQ(test::ReadFile(path) == file, !edit) << edit;
    }
    EXPECT_TRUE(QJsonDocument(notes.LoadNote(id).GetBlocks().value(0).data).toJson().contains("milk"));
}

// The window of a note of a read-only board took typing and wrote it into the board's notes folder, shortly after each
// change and when it closed. It shows the note and writes nothing, not even a note whose file is missing.
TEST_F(NoteEditorWindowTest, ANoteOfAReadOnlyBoardIsShownAndNeverWritten)
{
    // With copying switched on, an accepted drop would add a file to the content folder, where the
    // snapshot shows it.
    SetPreference(Settings::Categories::FILES, Settings::Files::COPY_IMAGES_TO_CONTENT, true);
    const QString outside = test::MakeImage("outside/dropped.png");
    const QUuid kept = notes.CreateNote("Plan");
    canvas.SetReadOnly(true);
    const QMap<QString, QByteArray> before = ContentFiles();
    // The first note has a file; the second id has none, which a save would create.
    for (const QUuid& id : {kept, QUuid::createUuid()}) {
        AddCard(id)->OpenNote(&notes);
        QPointer<NoteEditorWindow> window = NoteEditorWindow::Find(id, notes);
        ASSERT_TRUE(window);
        window->SetContentBaseDir(test::ScratchPath("window/content"));
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_TRUE(window->windowTitle().endsWith(" (Read-only)")) << window->windowTitle().toStdString();
        TryToChange(window, outside);
        window->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window; }));
        EXPECT_EQ(ContentFiles(), before) << id.toString().toStdString();
    }
    EXPECT_EQ(notes.GetNoteTitle(kept), "Plan");
}

// The same once the board turns read-only with the window open: what was typed before is written at once, and nothing
// after, until the board can be changed again.
TEST_F(NoteEditorWindowTest, ANoteWindowFollowsItsBoardIntoAndOutOfReadOnlyMode)
{
    SetPreference(Settings::Categories::FILES, Settings::Files::COPY_IMAGES_TO_CONTENT, true);
    const QString outside = test::MakeImage("outside/dropped.png");
    const QUuid id = notes.CreateNote("Plan");
    AddCard(id)->OpenNote(&notes);
    QPointer<NoteEditorWindow> window = NoteEditorWindow::Find(id, notes);
    ASSERT_TRUE(window);
    window->SetContentBaseDir(test::ScratchPath("window/content"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* text = qobject_cast<MarkdownBlock*>(EditorOf(window)->GetBlockAt(0));
    ASSERT_TRUE(text);
    QTest::keyClicks(text->GetEditor(), "milk");

    canvas.SetReadOnly(true);
    // Read without waiting: the switch itself has to write what was still pending.
    EXPECT_TRUE(test::ReadFile(notes.NoteFilePath(id)).contains("milk"));
    EXPECT_EQ(window->windowTitle(), "Plan (Read-only)");
    // Taken after that write, so a difference found below comes from what TryToChange does.
    const QMap<QString, QByteArray> before = ContentFiles();
    TryToChange(window, outside);
    EXPECT_EQ(ContentFiles(), before);
    test::FlushEvents();
    test::SaveScreenshot(window, "note-read-only");

    canvas.SetReadOnly(false);
    EXPECT_EQ(window->windowTitle(), "Plan");
    // Typing goes on at the cursor, so "milk and eggs" also shows that the attempts in between
    // neither added text nor moved the cursor.
    QTest::keyClicks(text->GetEditor(), " and eggs");
    window->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window; }));
    const QByteArray file = test::ReadFile(notes.NoteFilePath(id));
    EXPECT_TRUE(file.contains("milk and eggs")) << file.toStdString();
    EXPECT_FALSE(file.contains("jam")) << file.toStdString();
    EXPECT_EQ(notes.GetNoteTitle(id), "Plan");
    EXPECT_EQ(notes.LoadNote(id).GetBlocks().size(), 1);
}

// Read-only, a note's blocks were disabled as widgets: its text could not be selected nor copied, and its audio not
// played. Its text is selected and copied, its audio plays and its checklist's boxes stay as they are, with nothing
// written; once the board can be changed again, every block takes edits again.
TEST_F(NoteEditorWindowTest, AReadOnlyNoteIsStillSelectedCopiedAndPlayed)
{
    SetPreference(Settings::Categories::FILES, Settings::Files::COPY_AUDIO_TO_CONTENT, true);
    const QString audio = test::MakeAudio("outside/hum.wav", 2);
    const QUuid id = notes.CreateNote("Plan");
    AddCard(id)->OpenNote(&notes);
    QPointer<NoteEditorWindow> window = NoteEditorWindow::Find(id, notes);
    ASSERT_TRUE(window);
    window->SetContentBaseDir(test::ScratchPath("window/content"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    NoteEditorWidget* editor = EditorOf(window);
    auto* text = qobject_cast<MarkdownBlock*>(editor->GetBlockAt(0));
    ASSERT_TRUE(text);
    QTest::keyClicks(text->GetEditor(), "milk");
    // The new block comes after the text block, at index 1, and the audio dropped below it becomes
    // index 2.
    editor->OnAutocompleteBlockSelected(BlockType::Checklist);
    auto* checklist = qobject_cast<CheckListBlock*>(editor->GetBlockAt(1));
    ASSERT_TRUE(checklist);
    QTest::keyClicks(checklist->GetRow(0)->GetEditor(), "Sketch");
    DropFiles(editor, {audio}, 1);
    auto* sound = qobject_cast<AudioBlock*>(editor->GetBlockAt(2));
    ASSERT_TRUE(sound);

    // The serialized text holds its formatting as HTML, so a Ctrl+B that got through would show
    // here though the plain text stayed the same.
    const QList<QJsonObject> blocks = {text->Serialize(), checklist->Serialize()};

    canvas.SetReadOnly(true);
    const QMap<QString, QByteArray> before = ContentFiles();
    QClipboard* clipboard = QApplication::clipboard();
    for (QTextEdit* edit : {static_cast<QTextEdit*>(text->GetEditor()), checklist->GetRow(0)->GetEditor()}) {
        EXPECT_TRUE(edit->isEnabled());
        EXPECT_TRUE(edit->isReadOnly());
        const QString words = edit->toPlainText();
        // Emptied for each editor, so words left from the one before cannot pass for a fresh copy.
        clipboard->clear();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), words);
        // Formatting, pasting, deleting and, in a checklist, indenting change nothing either.
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_B, Qt::ControlModifier},
                                             {Qt::Key_V, Qt::ControlModifier},
                                             {Qt::Key_Delete, Qt::NoModifier},
                                             {Qt::Key_Tab, Qt::NoModifier}})
            QTest::keyClick(edit, key, modifiers);
        // The text is still selected from Ctrl+A, so a Delete that worked would leave nothing
        // here.
        EXPECT_EQ(edit->toPlainText(), words);
    }
    QCheckBox* box = checklist->GetRow(0)->GetCheckBox();
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(checklist->GetRowCount(), 1);
    QAbstractButton* play = nullptr;
    // Found by its tooltip among the control's buttons; if that text changes, play stays null and
    // the assertion below stops the test.
    for (QAbstractButton* button : sound->GetPlaybackControls()->findChildren<QAbstractButton*>())
        if (button->toolTip() == "Play/Pause")
            play = button;
    ASSERT_TRUE(play);
    QTest::mouseClick(play, Qt::LeftButton);
    EXPECT_EQ(sound->GetPlaybackControls()->GetPlaybackState(), PlaybackControls::Playing);
    TryToChange(window, audio);
    test::FlushEvents();
    EXPECT_EQ(ContentFiles(), before);
    EXPECT_EQ(QList<QJsonObject>({text->Serialize(), checklist->Serialize()}), blocks);
    test::SaveScreenshot(window, "note-read-only-blocks");

    canvas.SetReadOnly(false);
    EXPECT_FALSE(text->GetEditor()->isReadOnly());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    // Ctrl+A left the text selected and typing would replace it; End drops the selection and puts
    // the cursor after "milk".
    QTest::keyClick(text->GetEditor(), Qt::Key_End);
    QTest::keyClicks(text->GetEditor(), " and eggs");
    window->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window; }));
    const QByteArray file = test::ReadFile(notes.NoteFilePath(id));
    EXPECT_TRUE(file.contains("milk and eggs")) << file.toStdString();
    EXPECT_FALSE(file.contains("jam")) << file.toStdString();
    EXPECT_EQ(notes.LoadNote(id).GetBlocks().size(), 3);
}

// Read-only, a checklist row's drag handle and a picture's resize grip still showed, which do nothing there; as the
// blocks' own handles, they go while the board cannot be changed, also on rows that an expand shows only then.
TEST_F(NoteEditorWindowTest, AReadOnlyNoteShowsNoHandleThatOnlyChangesIt)
{
    const QString picture = test::MakeImage("outside/picture.png", {120, 90});
    const QUuid id = notes.CreateNote("Plan");
    AddCard(id)->OpenNote(&notes);
    QPointer<NoteEditorWindow> window = NoteEditorWindow::Find(id, notes);
    ASSERT_TRUE(window);
    window->SetContentBaseDir(test::ScratchPath("window/content"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    NoteEditorWidget* editor = EditorOf(window);
    editor->OnAutocompleteBlockSelected(BlockType::Checklist);
    auto* checklist = qobject_cast<CheckListBlock*>(editor->GetBlockAt(1));
    ASSERT_TRUE(checklist);
    // Puts "Detail" under the first item, by the path {0, 0}, and then folds that item up, so one
    // row remains shown.
    checklist->AddItem("Detail", false, {0, 0}, 0);
    checklist->ToggleExpanded({0});
    ASSERT_EQ(checklist->GetRowCount(), 1);
    DropFiles(editor, {picture}, 1);
    auto* image = qobject_cast<ImageBlock*>(editor->GetBlockAt(2));
    ASSERT_TRUE(image);
    ResizableContainer* container = image->GetContainer();
    // The grip shows on hover, so a mouse move without a button is sent four pixels inside the
    // bottom right corner before its visibility is read.
    const auto gripShown = [&] {
        const QPoint corner = container->rect().bottomRight() - QPoint(4, 4);
        QMouseEvent hover(QEvent::MouseMove, corner, container->mapToGlobal(corner), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(container, &hover);
        return container->GetGrip()->isVisible();
    };
    // Without seeing the grip while the note can be edited, its absence later would prove nothing.
    ASSERT_TRUE(gripShown());

    canvas.SetReadOnly(true);
    EXPECT_FALSE(checklist->GetRow(0)->GetDragHandle()->isVisible());
    EXPECT_FALSE(gripShown());
    // Expanding still shows what a row holds.
    QTest::mouseClick(static_cast<QAbstractButton*>(checklist->GetRow(0)->GetArrow()), Qt::LeftButton);
    test::FlushEvents();
    ASSERT_EQ(checklist->GetRowCount(), 2);
    ASSERT_TRUE(checklist->GetRow(1)->isVisible());
    // The second row appears while the board is already read-only, so it has to take on that state
    // when it is shown and not from the switch.
    EXPECT_FALSE(checklist->GetRow(1)->GetDragHandle()->isVisible());
    EXPECT_TRUE(checklist->GetRow(1)->GetEditor()->isReadOnly());

    canvas.SetReadOnly(false);
    EXPECT_TRUE(checklist->GetRow(0)->GetDragHandle()->isVisible());
    EXPECT_TRUE(checklist->GetRow(1)->GetDragHandle()->isVisible());
    EXPECT_FALSE(checklist->GetRow(1)->GetEditor()->isReadOnly());
    EXPECT_TRUE(gripShown());
}

TEST_F(NoteEditorWindowTest, KeepsWhatANewerVersionWroteThroughOpeningEditingAndUndo)
{
    const QUuid id = QUuid::createUuid();
    // Beside what the editor shows, there are extra entries at several levels: "tags" on the note,
    // "direction", "loop" and "style" in the blocks' data, and "due" on a checklist item.
    const QByteArray newer = R"({
        "title": "From later", "version": 9, "tags": ["keep"],
        "blocks": [
            {"type": "markdown", "data": {"html": "<p>first</p>", "direction": "rtl"}},
            {"type": "video", "data": {"file": "/films/clip.mp4", "loop": true}},
            {"type": "checklist", "data": {"items": [{"html": "a", "due": "friday"}], "style": "numbered"}}
        ]})";
    test::WriteFile(notes.NoteFilePath(id), newer);
    // Parses the file itself, so the checks see the entries that are on disk and not what
    // NoteStorage makes of them.
    const auto stored = [&] { return QJsonDocument::fromJson(test::ReadFile(notes.NoteFilePath(id))).object(); };

    auto* window = new NoteEditorWindow(&undoGroup);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->OpenNote(id, &notes);
    window->show();
    NoteEditorWidget* editor = EditorOf(window);
    ASSERT_EQ(editor->GetBlockCount(), 3);
    // The block of the unknown kind goes and comes back, and the note is written in between.
    editor->OnDeleteBlock(editor->GetBlockAt(1));
    // Waiting until two blocks are on disk makes sure the file has lost the third, so its entries
    // can come back only through the undo.
    ASSERT_TRUE(test::WaitUntil([&] { return stored()["blocks"].toArray().size() == 2; }));
    editor->GetUndoStack()->undo();
    window->close();
    test::FlushEvents();

    const QJsonObject note = stored();
    EXPECT_EQ(note["version"], 9);
    EXPECT_EQ(QJsonValue(note["tags"]), QJsonValue(QJsonArray{"keep"}));
    const QJsonArray blocks = note["blocks"].toArray();
    ASSERT_EQ(blocks.size(), 3);
    EXPECT_EQ(blocks[0]["data"]["direction"], "rtl");
    // The editor may write the paragraph's HTML in its own form, so the check looks for the word
    // and not the exact markup.
    EXPECT_TRUE(blocks[0]["data"]["html"].toString().contains("first"));
    EXPECT_EQ(blocks[1]["type"], "video");
    EXPECT_EQ(blocks[1]["data"]["file"], "/films/clip.mp4");
    EXPECT_EQ(blocks[1]["data"]["loop"], true);
    EXPECT_EQ(blocks[2]["data"]["style"], "numbered");
    EXPECT_EQ(blocks[2]["data"]["items"][0]["due"], "friday");
}

TEST_F(NoteEditorWindowTest, CreatesACardWithItsNote)
{
    const QJsonObject record = NoteItem::CreateJsonData(QUuid::createUuid(), {40, 50});
    // Creating the record creates the note as well, so the id in it can be looked up in the store
    // at once.
    const QUuid id = QUuid::fromString(record["noteId"].toString());
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(notes.GetNoteTitle(id), "Untitled Note");

    NoteItem card;
    // The two points lie 10 apart across and 5 apart down. The card comes out 10 by 10, with its
    // origin at the upper left point (40, 45).
    card.UpdateItemFromMouseDragPositions({50, 50}, {40, 45});
    EXPECT_EQ(card.rect().size(), QSizeF(10, 10));
    EXPECT_EQ(card.GetItemTransform().map(QPointF()), QPointF(40, 45));
}

TEST_F(NoteEditorWindowTest, ADroppedFileIsSavedWhileTheNoteStaysOpen)
{
    const QUuid id = notes.CreateNote("Refs");
    auto* window = new NoteEditorWindow(&undoGroup);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SetContentBaseDir(test::ScratchPath("window/content"));
    window->OpenNote(id, &notes);
    window->show();
    NoteEditorWidget* editor = EditorOf(window);
    // Counts the blocks in the store, not in the editor, so it changes when a save has happened.
    const auto savedBlocks = [&] { return int(notes.LoadNote(id).GetBlocks().size()); };
    const int before = editor->GetBlockCount();

    DropFiles(editor, {test::MakeImage("dropped.png")});
    ASSERT_EQ(editor->GetBlockCount(), before + 1);
    // The save comes some time after the change with the window still open, so the test waits for
    // it instead of closing.
    EXPECT_TRUE(test::WaitUntil([&] { return savedBlocks() == before + 1; }));

    editor->GetUndoStack()->undo();
    EXPECT_TRUE(test::WaitUntil([&] { return savedBlocks() == before; }));
}

// A file that could not be copied into the project was shown from where it was without a word, and the note lost it
// with the next clean-up of that folder.
TEST_F(NoteEditorWindowTest, AFileThatCannotBeCopiedInIsShownFromWhereItIsAndTold)
{
    SetPreference(Settings::Categories::FILES, Settings::Files::COPY_IMAGES_TO_CONTENT, true);
    // Its numbered name would be longer than a file system allows.
    const QString name = QString(251, u'n') + ".png";
    // The name is already taken in the content folder, and with 251 letters plus ".png" it has 255
    // characters, the usual limit, so adding a number makes it too long.
    test::MakeImage(test::ScratchPath("window/content/" + name), {40, 30}, Qt::red);
    const QString outside = test::MakeImage("outside/" + name, {40, 30}, Qt::blue);
    const QUuid id = notes.CreateNote("Refs");
    auto* window = new NoteEditorWindow(&undoGroup);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SetContentBaseDir(test::ScratchPath("window/content"));
    window->OpenNote(id, &notes);
    window->show();
    NoteEditorWidget* editor = EditorOf(window);

    DropFiles(editor, {outside});
    EXPECT_TRUE(test::WaitUntil([&] {
        // The block has to keep the full outside path. The list is checked for being empty first,
        // because last() needs an element.
        const auto blocks = notes.LoadNote(id).GetBlocks();
        return !blocks.isEmpty() && blocks.last().data.value("file").toString() == outside;
    }));
    const QStringList toasts = test::ShownToasts();
    ASSERT_EQ(toasts.size(), 1);
    // The reason in the brackets comes with the failure and can differ, so only the text on both
    // sides is compared.
    EXPECT_TRUE(toasts[0].startsWith("File not copied into the project: \"" + name + "\" could not be copied ("))
        << toasts[0].toStdString();
    EXPECT_TRUE(toasts[0].endsWith("), so the note shows it from where it is.")) << toasts[0].toStdString();
}

TEST_F(NoteEditorWindowTest, EveryKindOfBlockStillLoadsAfterTheProjectMoves)
{
    // These kinds of media have a copy setting of their own, and the three are on so that the
    // files end up in the folder that is moved.
    for (const QString& key : {Settings::Files::COPY_IMAGES_TO_CONTENT, Settings::Files::COPY_GIFS_TO_CONTENT,
                               Settings::Files::COPY_AUDIO_TO_CONTENT})
        SetPreference(Settings::Categories::FILES, key, true);
    const QString content = test::ScratchPath("moving/before/content");
    NoteStorage before(content + "/notes");
    const QUuid id = before.CreateNote("Moodboard");
    // The picture's size and the GIF's number of frames are checked again after the move, to show
    // that the real media were loaded.
    const QString image = test::MakeImage("outside/sky.png", {1200, 600}, QColor("#3d7bd9"));
    const QString gif = test::MakeGif("outside/walk.gif", 12);
    const QString audio = test::MakeAudio("outside/hum.wav", 2);

    auto* window = new NoteEditorWindow(&undoGroup);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SetContentBaseDir(content);
    window->OpenNote(id, &before);
    window->show();
    NoteEditorWidget* editor = EditorOf(window);
    auto* text = qobject_cast<MarkdownBlock*>(editor->GetBlockAt(0));
    ASSERT_TRUE(text);
    QTest::keyClicks(text->GetEditor(), "Light from the ");
    QTest::keyClick(text->GetEditor(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClicks(text->GetEditor(), "left");
    editor->OnAutocompleteBlockSelected(BlockType::Checklist);
    auto* checklist = qobject_cast<CheckListBlock*>(editor->GetBlockAt(1));
    ASSERT_TRUE(checklist);
    // A step types its words, if it has some, and ends with a key. Return after "Sketch" makes row
    // 1, Tab indents "Thumbnails", Return there makes row 2 for "Colour pass", Return makes row 3
    // and Shift+Tab moves it out again, ready for "Render".
    for (const auto& [row, words, key] : {std::tuple{0, "Sketch", Qt::Key_Return},
                                          {1, "Thumbnails", Qt::Key_Tab},
                                          {1, "", Qt::Key_Return},
                                          {2, "Colour pass", Qt::Key_Return},
                                          {3, "", Qt::Key_Backtab}}) {
        // Fetched again for each step, because the keys change the rows.
        QTextEdit* rowEditor = checklist->GetRow(row)->GetEditor();
        QTest::keyClicks(rowEditor, words);
        QTest::keyClick(rowEditor, key);
        test::FlushEvents();
    }
    QTest::keyClicks(checklist->GetRow(3)->GetEditor(), "Render");
    checklist->GetRow(1)->GetCheckBox()->setChecked(true);

    DropFiles(editor, {audio, image, gif}, 1);
    // Text, checklist and the three files, which keep the order of the drop: audio at 2, image at
    // 3, GIF at 4.
    ASSERT_EQ(editor->GetBlockCount(), 5);
    window->close();
    test::FlushEvents();

    // Media inside the project are kept by relative path.
    const QJsonArray stored = QJsonDocument::fromJson(test::ReadFile(before.NoteFilePath(id)))["blocks"].toArray();
    ASSERT_EQ(stored.size(), 5);
    for (int i = 2; i < 5; ++i)
        EXPECT_TRUE(QDir::isRelativePath(stored[i]["data"]["file"].toString())) << stored[i]["data"]["file"].toString();

    // The window is closed and its events are handled before this, so its save does not go to the
    // old path after the rename.
    ASSERT_TRUE(QDir().rename(test::ScratchPath("moving/before"), test::ScratchPath("moving/after")));
    NoteStorage after(test::ScratchPath("moving/after/content/notes"));
    // Before the stores go.
    const auto closeWindows = qScopeGuard([] {
        // The guard is declared after both stores, so it runs before they are destroyed, also when
        // an ASSERT leaves the test early.
        NoteEditorWindow::CloseAll();
        test::FlushEvents();
    });
    window = new NoteEditorWindow(&undoGroup);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // No content folder is set this time, so the relative paths have to be resolved from where the
    // store now lies.
    window->OpenNote(id, &after);
    window->resize(960, 1000);
    window->show();
    editor = EditorOf(window);
    ASSERT_EQ(editor->GetBlockCount(), 5);
    EXPECT_EQ(qobject_cast<CheckListBlock*>(editor->GetBlockAt(1))->GetRowCount(), 4);
    auto* audioBlock = qobject_cast<AudioBlock*>(editor->GetBlockAt(2));
    auto* imageBlock = qobject_cast<ImageBlock*>(editor->GetBlockAt(3));
    auto* gifBlock = qobject_cast<GifBlock*>(editor->GetBlockAt(4));
    ASSERT_TRUE(audioBlock && imageBlock && gifBlock);
    EXPECT_TRUE(QFileInfo::exists(audioBlock->GetPlayer()->source().toLocalFile()));
    // The original outside the project still exists, so existing is not enough: the file has to be
    // the copy in the moved folder.
    EXPECT_TRUE(audioBlock->GetPlayer()->source().toLocalFile().startsWith(test::ScratchPath("moving/after")));
    EXPECT_EQ(imageBlock->GetPreview()->GetPixmap().size(), QSize(1200, 600));
    EXPECT_EQ(gifBlock->GetMovie()->frameCount(), 12);
    // The player learns the duration while it loads in the background; a value above 0 shows that
    // the file was really opened.
    ASSERT_TRUE(test::WaitUntil([&] { return audioBlock->GetPlayer()->duration() > 0; }));

    editor->SetActiveBlock(gifBlock);
    test::FlushEvents();
    test::SaveScreenshot(window, "note-every-kind-of-block");
}

} // namespace
