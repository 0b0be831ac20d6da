/*
 * Triggers the actions behind a board window's menus and checks when they are enabled, what they
 * change on the board and what reaches the disk. The fixture opens a board with two items, and its
 * helpers add, select and trigger. Answers to message boxes are queued before the action or the
 * close that raises them, and the boxes shown are compared afterwards. The annotation tests paint
 * into an editor window, then close or reopen boards and compare the board's file and the
 * drawing's file. The download tests at the end add a local HTTP server, from which yt-dlp
 * fetches, and wait for the tool to finish.
 */
#include "app/annotation/AnnotationEditorWindow.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/items/annotation/AnnotationFileNames.h"
#include "app/items/annotation/AnnotationFileReader.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/structure/PortalItem.h"
#include "app/projects/Project.h"
#include "framework/input/InputManager.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/Files.h"
#include "tests/support/HttpServer.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>

namespace {

using namespace actions;

// Fixture for tests that work through actions. Its board starts with two items, which tests reach
// through Items() before or after adding their own.
class ItemMenus : public test::BoardWindowFixture
{
protected:
    ItemMenus() { OpenNewProject("Board", 2); }

    static QAction* Action(const QString& id) { return hx::input::InputManager::Get()->GetAction(id); }
    /// Triggers the entry as its menu or shortcut would, and lets what it started settle.
    static void Trigger(const QString& id)
    {
        QAction* action = Action(id);
        // A fatal assertion leaves only this function: the calling test records the failure and
        // goes on with its next line.
        ASSERT_TRUE(action) << id.toStdString();
        action->trigger();
        test::FlushEvents();
    }

    QList<BaseRectItem*> Items() const { return ActiveCanvas().GetCanvasItems<BaseRectItem>(false); }
    // Replaces the selection instead of adding to it, so a test's earlier selection never mixes
    // with the new one.
    void Select(const QList<BaseRectItem*>& items)
    {
        QList<QUuid> uids;
        for (const BaseRectItem* item : items)
            uids << item->GetUID();
        ActiveCanvas().ReplaceSelectionWith(uids);
    }
    // The returned pointer is borrowed from the canvas and ends with the item. Tests that close
    // the tab therefore keep the item's id and look it up again.
    BaseRectItem* AddImage(const QString& name, const QPointF& scenePos = {})
    {
        const QUuid uid = ActiveCanvas().AddItemFromlocalFile(test::MakeImage(name), scenePos);
        return ActiveCanvas().GetItemByUuid(uid).lock().data();
    }
};

TEST_F(ItemMenus, EveryEntryOfTheseMenusShowsAnIcon)
{
    for (const QString& name :
         {MAIN_MENU_CREATE, MAIN_MENU_SELECTION, MAIN_MENU_TRANSFORM, MAIN_MENU_PLAYBACK, MAIN_MENU_TOOLS}) {
        const auto* menu = window.findChild<QMenu*>(name);
        ASSERT_TRUE(menu) << name.toStdString();
        // The list grows while it is walked: the entries of each submenu are appended and visited
        // later, to any depth. With three entries, the second opening a submenu of four, the size
        // goes from 3 to 7 at index 1. That is why the loop counts with an index and reads the
        // size each time; iterators would be invalidated by the append.
        QList<QAction*> entries = menu->actions();
        for (qsizetype index = 0; index < entries.size(); ++index) {
            QAction* entry = entries[index];
            if (entry->menu())
                entries << entry->menu()->actions();
            // Separators have no icon to show, but an entry that opens a submenu needs one like
            // any other.
            if (!entry->isSeparator()) {
                EXPECT_FALSE(entry->icon().pixmap(16).isNull()) << entry->text().toStdString();
            }
        }
    }
}

TEST_F(ItemMenus, GatedEntriesRunOnlyFromTheIdleBoard)
{
    const QList<BaseRectItem*> images = {AddImage("a.png", {0, 0}), AddImage("b.png", {300, 400})};
    Select(images);
    // Reads the positions anew at each call, so the same lambda serves before, during and after
    // the drawing state.
    const auto tops = [&] {
        return std::pair(images[0]->sceneBoundingRect().top(), images[1]->sceneBoundingRect().top());
    };
    const auto before = tops();
    // Aligned pictures would make both halves of the test pass without the action doing anything,
    // so the tops must differ first: the pictures were placed at 0 and 400.
    ASSERT_NE(before.first, before.second);

    ActiveCanvas().StartDrawing();
    ASSERT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::DRAW);
    Trigger(ALIGN_SELECTION_TOP);
    EXPECT_EQ(tops(), before);

    ActiveCanvas().CancelAndExitCurrentState();
    ASSERT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::IDLE);
    // Aligning acts on the selection, so it is set again instead of relying on it to outlast the
    // drawing state. Otherwise a failure could come from an empty selection.
    Select(images);
    Trigger(ALIGN_SELECTION_TOP);
    EXPECT_EQ(tops().first, tops().second);
}

TEST_F(ItemMenus, AReadOnlyBoardKeepsOnlyTheEntriesThatChangeNothing)
{
    window.SetReadOnlyMode(true);
    for (const QString& id : {ACTION_SELECT_ALL, ACTION_TOGGLE_PLAY_PAUSE, ACTION_GO_TO_TIME, ACTION_OPEN_SOURCE_FILE,
                              ACTION_COPY_SOURCE_URL, ACTION_FIND})
        EXPECT_TRUE(Action(id)->isEnabled()) << id.toStdString();
    for (const QString& id : {ACTION_GROUP, ACTION_START_PAINT, ACTION_CREATE_LINE_ITEM, ACTION_CREATE_RECTANGLE_ITEM,
                              ACTION_CREATE_WEB_LINK_ITEM, ACTION_YTDLP_DOWNLOAD, ACTION_FLIP_HORIZONTAL, ACTION_CROP,
                              ACTION_REMOVE_ANNOTATION})
        EXPECT_FALSE(Action(id)->isEnabled()) << id.toStdString();

    // Even when triggered some other way, the download asks nothing and adds nothing.
    const qsizetype count = ItemCount();
    // QAction ignores trigger() while it is disabled. Enabling the entry by hand lets the call
    // reach the handler, which must refuse on its own because the board is read-only.
    Action(ACTION_YTDLP_DOWNLOAD)->setEnabled(true);
    Trigger(ACTION_YTDLP_DOWNLOAD);
    EXPECT_TRUE(boxes.Shown().isEmpty());
    EXPECT_EQ(ItemCount(), count);
}

// Crop was offered with nothing to crop, a locked picture or a shape alone, and then did nothing.
TEST_F(ItemMenus, CropIsOfferedOnlyForAPictureItCanCrop)
{
    const QUuid shape = QUuid::createUuid();
    ActiveCanvas().AddItem(ActiveCanvas().CreateItem(ShapeItem::CreateDataFromShapeId(shape, "rectangle", {0, 600})));
    BaseRectItem* image = AddImage("a.png", {400, 600});
    const QUuid locked = AddImage("b.png", {800, 600})->GetUID();
    ActiveCanvas().GetItemByUuid(locked).lock()->SetLocked(true);
    // The rows go from nothing selected to a mixed selection. The last one shows that a single
    // picture that can be cropped is enough: the shape beside it does not withdraw the offer,
    // while a shape or a locked picture alone never brings it.
    const struct {
        QList<QUuid> selection;
        bool offered;
    } cases[] = {
        {{}, false}, {{shape}, false}, {{locked}, false}, {{image->GetUID()}, true}, {{shape, image->GetUID()}, true},
    };
    for (const auto& [selection, offered] : cases) {
        ActiveCanvas().ReplaceSelectionWith(selection);
        EXPECT_EQ(Action(ACTION_CROP)->isEnabled(), offered) << selection.size();
    }
}

// Composition overlays used to be offered for shapes, which never draw them.
TEST_F(ItemMenus, CompositionOverlaysAreOfferedForItemsThatDrawThem)
{
    const QUuid shape = QUuid::createUuid();
    ActiveCanvas().AddItem(ActiveCanvas().CreateItem(ShapeItem::CreateDataFromShapeId(shape, "rectangle", {0, 600})));
    const QUuid image = AddImage("a.png", {400, 600})->GetUID();

    // The mixed row decides the rule: one item that draws the overlay is enough to offer the
    // entries, even with a shape selected beside it.
    const struct {
        QList<QUuid> selection;
        bool offered;
    } cases[] = {
        {{shape}, false},
        {{image}, true},
        {{shape, image}, true},
    };
    for (const auto& [selection, offered] : cases) {
        ActiveCanvas().ReplaceSelectionWith(selection);
        for (const QString& id : {ACTION_APPLY_COMPOSITION_OVERLAY, ACTION_CYCLE_COMPOSITION_OVERLAYS,
                                  ACTION_CYCLE_COMPOSITION_OVERLAYS_BACKWARD})
            EXPECT_EQ(Action(id)->isEnabled(), offered) << id.toStdString() << " " << selection.size();
    }
}

TEST_F(ItemMenus, TeleportIsOfferedForOneLinkedPortalOnly)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    // Each portal names the other as its partner, so the first is created before its partner
    // exists and the pair is complete only after the second pass.
    for (const auto& [uid, partner, x] : {std::tuple(a, b, 0.), std::tuple(b, a, 900.)})
        ActiveCanvas().AddItem(
            ActiveCanvas().CreateItem(PortalItem::CreateJsonData(uid, partner, PortalItem::PortalVariantA, {x, 600})));
    QAction* teleport = Action(ACTION_TELEPORT_TO_PORTAL);

    // Both ends of the pair together are refused, as the entry wants exactly one portal. The last
    // row takes an item that the board started with, which belongs to no pair made here.
    const struct {
        QList<QUuid> selection;
        bool offered;
    } cases[] = {
        {{a}, true},
        {{a, b}, false},
        {{Items().last()->GetUID()}, false},
    };
    for (const auto& [selection, offered] : cases) {
        ActiveCanvas().ReplaceSelectionWith(selection);
        EXPECT_EQ(teleport->isEnabled(), offered) << selection.size();
    }
    // The shortcut in force and the stored default are two separate values, and they differ here,
    // so each is checked for itself.
    EXPECT_EQ(teleport->shortcut(), QKeySequence("Ctrl+Alt+T"));
    EXPECT_EQ(teleport->property(hx::input::kActionDefaultShortcutProperty).toString(), "T");
}

// A change of the selection asks again only the entries whose condition reads it: each entry must then be as a refresh
// of them all leaves it.
TEST_F(ItemMenus, EveryEntryIsRightAfterEachChangeOfTheSelection)
{
    const QUuid shape = QUuid::createUuid();
    ActiveCanvas().AddItem(ActiveCanvas().CreateItem(ShapeItem::CreateDataFromShapeId(shape, "rectangle", {0, 600})));
    const QUuid picture = AddImage("a.png", {400, 600})->GetUID();
    const QUuid portal = QUuid::createUuid();
    const QUuid partner = QUuid::createUuid();
    for (const auto& [uid, other, x] : {std::tuple(portal, partner, 800.), std::tuple(partner, portal, 1200.)})
        ActiveCanvas().AddItem(
            ActiveCanvas().CreateItem(PortalItem::CreateJsonData(uid, other, PortalItem::PortalVariantA, {x, 600})));
    // Takes a snapshot of all registered actions, keyed by object name, so that two moments can be
    // compared entry by entry.
    const auto enabled = [] {
        QMap<QString, bool> states;
        for (const QAction* action : hx::input::InputManager::Get()->GetActions())
            states.insert(action->objectName(), action->isEnabled());
        return states;
    };
    // Each row is also a step from the one before, and the order matters: an entry left stale
    // shows only after the right change. The empty selection comes twice, once after a picture
    // with a shape and once after two portals, because different entries have to switch off in
    // each case.
    const QList<QUuid> selections[] = {{picture}, {shape}, {portal}, {picture, shape}, {}, {portal, partner}, {}};
    for (const QList<QUuid>& selection : selections) {
        ActiveCanvas().ReplaceSelectionWith(selection);
        // The snapshot must come before SetActionsEnabled, which refreshes all the entries and
        // would hide one that the change of selection had left wrong.
        const QMap<QString, bool> afterChange = enabled();
        window.SetActionsEnabled(true);
        const QMap<QString, bool> refreshed = enabled();
        for (auto it = refreshed.cbegin(); it != refreshed.cend(); ++it)
            EXPECT_EQ(afterChange.value(it.key()), it.value()) << it.key().toStdString() << ", " << selection.size();
    }
}

TEST_F(ItemMenus, ALinkTakesAWebAddressOnly)
{
    QString suggested;
    const struct {
        QString clipboard;
        QString answer;
        QString expectedSuggestion;
        QString expectedLink;
    } cases[] = {
        {"  https://example.com/a  ", {}, "https://example.com/a", "https://example.com/a"},
        {"HTTPS://example.com/b", "example.org", "", "http://example.org"},
        {"", "ftp://example.net/c", "", ""},
        {"", "-o /tmp/x", "", ""},
    };
    for (const auto& [clipboard, answer, expectedSuggestion, expectedLink] : cases) {
        QGuiApplication::clipboard()->setText(clipboard);
        // The handler runs inside Trigger, while the box is open. It reads the suggestion before
        // typing, since setText would replace the very text that is to be checked.
        boxes.Answer("OK", [&, answer](hx::ui::widgets::MessageBoxDialog& box) {
            auto* edit = box.findChild<QLineEdit*>();
            suggested = edit->text();
            if (!answer.isEmpty())
                edit->setText(answer);
        });
        // Links from earlier rows stay on the board, so each row compares with the count just
        // before its own trigger.
        const qsizetype count = ActiveCanvas().GetCanvasItems<WebLinkItem>(false).size();
        Trigger(ACTION_CREATE_WEB_LINK_ITEM);

        EXPECT_EQ(suggested, expectedSuggestion) << clipboard;
        const QList<WebLinkItem*> links = ActiveCanvas().GetCanvasItems<WebLinkItem>(false);
        if (expectedLink.isEmpty()) {
            EXPECT_EQ(links.size(), count) << answer;
        } else {
            ASSERT_EQ(links.size(), count + 1) << answer;
            // The new link is expected at the front of the list: in the second row it stands
            // before the link of the first.
            EXPECT_EQ(QUrl(links.first()->GetSourceURL()), QUrl(expectedLink));
        }
    }
}

TEST_F(ItemMenus, SourceAddressesAreCopiedAllButOpenedForTheLastItemAndOnlyOnTheWeb)
{
    QList<BaseRectItem*> portals = Items();
    portals[0]->SetSourceUrl("https://example.com/first");
    portals[1]->SetSourceUrl("file:///etc/passwd");
    BaseRectItem* image = AddImage("plain.png");
    Select({portals[0], portals[1], image});

    // A known text goes in first, so that a copy that did nothing cannot be mistaken for one that
    // worked.
    QGuiApplication::clipboard()->setText("before");
    Trigger(ACTION_COPY_SOURCE_URL);
    // Sorting makes the check independent of the order in which the items were copied. The image
    // has no address yet and must add no line, not even an empty one.
    QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    lines.sort();
    EXPECT_EQ(lines, (QStringList{"file:///etc/passwd", "https://example.com/first"}));

    // Asks the canvas which selected item is the last, as its order need not be the order in which
    // the test listed them.
    const auto last = ActiveCanvas().GetCanvasItems(true).last().lock();
    // Every item now gets an address made from its own id, the image included, so the one opened
    // address tells which item was used.
    for (BaseRectItem* item : {portals[0], portals[1], image})
        item->SetSourceUrl("https://example.com/" + item->GetUID().toString(QUuid::WithoutBraces));
    Trigger(ACTION_OPEN_SOURCE_URL);
    EXPECT_EQ(desktop.OpenedUrls(), QList<QUrl>{QUrl(last->GetSourceURL())});

    // With a file address on that same item the trigger must open nothing, so the count of opened
    // addresses stays at 1 instead of reaching 2.
    last->SetSourceUrl("file:///etc/passwd");
    Trigger(ACTION_OPEN_SOURCE_URL);
    EXPECT_EQ(desktop.OpenedUrls().size(), 1);
}

// Removing the annotations of several pictures took one undo step for each picture.
TEST_F(ItemMenus, RemovingAnnotationsDeletesOnlyAnnotationFilesAndUndoesInOneStep)
{
    // The two files stand for the two cases. The first has the annotation extension, in capitals,
    // and is deleted with its reference. The second is an ordinary picture that an item merely
    // points to: the item loses the reference, and the file stays.
    const QString own = test::WriteFile("elsewhere/frames.TSANN", "annotation");
    const QString foreign = test::MakeImage("elsewhere/drawing.png");
    auto* first = qobject_cast<ImageItem*>(AddImage("first.png"));
    auto* second = qobject_cast<ImageItem*>(AddImage("second.png"));
    first->SetAnnotationPath(own);
    second->SetAnnotationPath(foreign);
    Select({first, second});
    // The index is taken after the set-up, so the later "+ 1" counts nothing but the removal,
    // which covers two items.
    const int steps = ActiveCanvas().GetUndoStack()->index();

    Trigger(ACTION_REMOVE_ANNOTATION);
    EXPECT_FALSE(QFileInfo::exists(own));
    EXPECT_TRUE(QFileInfo::exists(foreign));
    EXPECT_FALSE(first->HasAnnotation());
    EXPECT_FALSE(second->HasAnnotation());
    EXPECT_EQ(ActiveCanvas().GetUndoStack()->index(), steps + 1);
    EXPECT_EQ(ActiveCanvas().GetUndoStack()->undoText(), "Remove Annotation");

    // The selection no longer has annotations, so the second trigger answers with a box. The undo
    // that follows still meets the removal as the latest step.
    Trigger(ACTION_REMOVE_ANNOTATION);
    EXPECT_EQ(boxes.Titles(), QStringList{"Annotation"});

    // Undo brings the drawing back with its reference, and redo removes it again.
    ActiveCanvas().GetUndoStack()->undo();
    EXPECT_EQ(first->GetAnnotationPath(), own);
    EXPECT_EQ(second->GetAnnotationPath(), foreign);
    // The content is compared and not just the path: the step must put back the bytes of the
    // deleted file, or the restored reference would point at nothing.
    EXPECT_EQ(test::ReadFile(own), "annotation");
    EXPECT_TRUE(first->HasAnnotation());
    EXPECT_EQ(first->ResolvedAnnotationPath(), own);
    ActiveCanvas().GetUndoStack()->redo();
    EXPECT_FALSE(QFileInfo::exists(own));
    EXPECT_FALSE(first->HasAnnotation());
    EXPECT_FALSE(second->HasAnnotation());
    EXPECT_TRUE(QFileInfo::exists(foreign));
}

TEST_F(ItemMenus, AnnotateAndCompareSayWhatTheyNeed)
{
    // An item of the starting board has no media to draw on, so Annotate answers with a box and
    // opens no editor.
    Select({Items().first()});
    Trigger(ACTION_EDIT_ANNOTATION);
    // Three pictures are selected, and Compare Media answers with a box of its own. The titles are
    // then checked in the order in which the boxes came.
    Select({AddImage("a.png"), AddImage("b.png"), AddImage("c.png")});
    Trigger(ACTION_COMPARE_MEDIA);
    EXPECT_EQ(boxes.Titles(), (QStringList{"Annotate", "Compare Media"}));
}

TEST_F(ItemMenus, AnnotateOpensOnTheFirstMediaAndClosingTheTabSavesTheDrawingIntoTheBoard)
{
    auto* image = qobject_cast<ImageItem*>(AddImage("drawn.png"));
    // The item that does not qualify is listed ahead of the image, so an editor that simply took
    // the first selected item would not be found under the image's id.
    ActiveCanvas().ReplaceSelectionWith({Items().last()->GetUID(), image->GetUID()});
    Trigger(ACTION_EDIT_ANNOTATION);
    AnnotationEditorWindow* editor = AnnotationEditorWindow::FindForItem(&ActiveCanvas(), image->GetUID());
    ASSERT_TRUE(editor) << "a portal does not qualify, the image after it does";
    // The test owns the window from here on. Closing the tab hides the editor but leaves the
    // object, which is still read below, and it is deleted when the test ends.
    const std::unique_ptr<AnnotationEditorWindow> owned(editor);
    hx::paint::PaintLayer* layer = editor->AnnotationLayer();
    // Fills an image of the layer's own size and pastes it as the key at frame 0, through the
    // undoable call, so that the editor has an unsaved drawing.
    QImage ink(layer->Size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::red);
    editor->Canvas()->PasteKeyUndoable(layer, 0, ink, {}, false, 0);

    // The path is read while the tab is open, because afterwards this board is no longer the
    // active one.
    const QString board = window.CurrentBoardPath();
    // Closing the tab deletes the item.
    const QUuid uid = image->GetUID();
    boxes.Answer("Yes");
    ASSERT_TRUE(window.CloseTab(window.ActiveTabIndex(), true));
    EXPECT_EQ(boxes.Titles(), QStringList{"Unsaved changes"}) << "the drawing is saved without asking";
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(test::ReadFile(board).contains(AnnotationFileNameForItem(uid).toUtf8()));
}

TEST_F(ItemMenus, ASavedAnnotationIsNamedInTheBoardFileThoughTheBoardIsNeverSaved)
{
    const QUuid uid = AddImage("drawn.png")->GetUID();
    // The board has to be in its file before the editor is used: the test is about adding a name
    // to a saved board that holds the image.
    ASSERT_TRUE(SaveAndWait());
    const QString board = window.CurrentBoardPath();
    const QDir project = QFileInfo(board).absoluteDir();
    const qsizetype savedItems = SavedItemCount(board);
    // Leaves an unsaved change on the board, which the editor's save must not carry into the file.
    // The number of saved items, taken just before, would reveal it.
    Edit();
    ActiveCanvas().ReplaceSelectionWith({uid});
    Trigger(ACTION_EDIT_ANNOTATION);
    AnnotationEditorWindow* editor = AnnotationEditorWindow::FindForItem(&ActiveCanvas(), uid);
    ASSERT_TRUE(editor);
    const std::unique_ptr<AnnotationEditorWindow> owned(editor);
    hx::paint::PaintLayer* layer = editor->AnnotationLayer();
    QImage ink(layer->Size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::red);
    editor->Canvas()->PasteKeyUndoable(layer, 0, ink, {}, false, 0);
    ASSERT_TRUE(editor->Save());

    // Only the name went into the file: the board's other change is still the user's to keep or drop.
    EXPECT_EQ(SavedItemCount(board), savedItems);
    // Answering No drops the board's own change, while the drawing, already saved by the editor,
    // stays named in the file.
    boxes.Answer("No");
    ASSERT_TRUE(window.CloseTab(window.ActiveTabIndex(), true));
    // Shift is held for the opening alone and let go at once, so the steps that follow run without
    // a modifier.
    desktop.HoldModifiers(Qt::ShiftModifier);
    ASSERT_TRUE(window.OpenProject(project));
    desktop.HoldModifiers(Qt::NoModifier);
    // OpenProject returns before the items are there, so the test waits for the image before
    // looking at it.
    ASSERT_TRUE(test::WaitUntil([&] { return !ActiveCanvas().GetItemByUuid(uid).isNull(); }));
    const auto* image = qobject_cast<ImageItem*>(ActiveCanvas().GetItemByUuid(uid).lock().data());
    ASSERT_TRUE(image);
    // The board stores the bare file name, not a full path.
    EXPECT_EQ(image->GetAnnotationPath(), AnnotationFileNameForItem(uid));
    const AnnotationFileReader* reader = image->GetAnnotationReader();
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->FrameImage(0).pixelColor(0, 0), QColor(Qt::red));
    // The count is that of the saved file, which shows that the dropped change did not come back
    // with the board.
    EXPECT_EQ(ItemCount(), savedItems);
}

// Closing a board saved the editor's drawing and wrote its name into the board's file before the board's own question:
// a Cancel or a No left the file changed all the same.
TEST_F(ItemMenus, ClosingABoardNamesTheEditorsDrawingInItsFileOnlyWithTheBoardsSave)
{
    const QUuid uid = AddImage("drawn.png")->GetUID();
    ASSERT_TRUE(SaveAndWait());
    const QString board = window.CurrentBoardPath();
    // The whole file is kept as bytes, so any rewriting shows, not only the name of the drawing.
    const QByteArray saved = test::ReadFile(board);
    ActiveCanvas().ReplaceSelectionWith({uid});
    Trigger(ACTION_EDIT_ANNOTATION);
    AnnotationEditorWindow* editor = AnnotationEditorWindow::FindForItem(&ActiveCanvas(), uid);
    ASSERT_TRUE(editor);
    const std::unique_ptr<AnnotationEditorWindow> owned(editor);
    hx::paint::PaintLayer* layer = editor->AnnotationLayer();
    QImage ink(layer->Size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::red);
    editor->Canvas()->PasteKeyUndoable(layer, 0, ink, {}, false, 0);

    boxes.Answer("Cancel");
    EXPECT_FALSE(window.CloseTab(window.ActiveTabIndex(), true));
    EXPECT_EQ(boxes.Titles(), QStringList{"Unsaved changes"});
    EXPECT_TRUE(test::ReadFile(board) == saved) << "the board's file changed";
    EXPECT_TRUE(editor->isVisible());
    // After Cancel the stroke is still in the editor at frame 0, so the user can go on drawing.
    EXPECT_TRUE(editor->AnnotationLayer()->HasKeyAt(0));

    // The second close starts from the state that Cancel left. Two titles in all mean one question
    // for each close, with none added for the drawing.
    boxes.Answer("No");
    ASSERT_TRUE(window.CloseTab(window.ActiveTabIndex(), true));
    EXPECT_EQ(boxes.Titles().size(), 2);
    EXPECT_TRUE(test::ReadFile(board) == saved) << "the board's file changed";
}

// Closing a board wrote the editor's unsaved drawing into the content folder before the board's question: a No left
// the file behind, or the saved drawing overwritten with discarded strokes, and a Cancel had saved what it cancelled.
// The drawing is one of the board's changes: asked about with them, written on Yes only.
TEST_F(ItemMenus, ClosingABoardAsksAboutTheEditorsUnsavedDrawingAndWritesItOnlyOnYes)
{
    // Each row is an answer, whether all tabs are closed or one, and whether the drawing had been
    // saved before. The No and Cancel rows with a saved drawing guard against overwriting it, and
    // those without guard against a new file appearing.
    const struct {
        const char* answer;
        bool allTabs;
        bool savedDrawingBefore;
    } cases[] = {
        {"Yes", false, false},    {"No", false, false},   {"No", true, true},
        {"Cancel", false, false}, {"Cancel", true, true},
    };
    for (const auto& [answer, allTabs, savedDrawingBefore] : cases) {
        SCOPED_TRACE(testing::Message() << answer << (allTabs ? ", all tabs" : ", one tab")
                                        << (savedDrawingBefore ? ", over a saved drawing" : ""));
        // The name is built from the row, such as "DrawnNo11" for No, all tabs and a saved
        // drawing, so each row works in a project folder of its own.
        OpenNewProject(QStringLiteral("Drawn%1%2%3").arg(answer).arg(allTabs).arg(savedDrawingBefore));
        const QUuid uid = AddImage("drawn.png")->GetUID();
        ActiveCanvas().ReplaceSelectionWith({uid});
        Trigger(ACTION_EDIT_ANNOTATION);
        AnnotationEditorWindow* editor = AnnotationEditorWindow::FindForItem(&ActiveCanvas(), uid);
        ASSERT_TRUE(editor);
        // Owned by the row: the window is deleted at the end of each pass, so the next row starts
        // with a new editor.
        const std::unique_ptr<AnnotationEditorWindow> owned(editor);
        const auto draw = [&](Qt::GlobalColor colour) {
            hx::paint::PaintLayer* layer = editor->AnnotationLayer();
            QImage ink(layer->Size(), QImage::Format_ARGB32_Premultiplied);
            ink.fill(colour);
            editor->Canvas()->PasteKeyUndoable(layer, 0, ink, {}, false, 0);
        };
        // The earlier drawing is red and the unsaved one will be blue, so the colour in the file
        // tells which of the two was written.
        if (savedDrawingBefore) {
            draw(Qt::red);
            ASSERT_TRUE(editor->Save());
        }
        // The board is saved after the editor, so the baselines read below already hold the
        // earlier drawing and its name.
        ASSERT_TRUE(SaveAndWait());
        const QString board = window.CurrentBoardPath();
        const QDir content = Project::GetCurrent()->GetContentFolder();
        const QString drawing = content.absoluteFilePath(AnnotationFileNameForItem(uid));
        const QByteArray savedBoard = test::ReadFile(board);
        const QByteArray savedDrawing = test::ReadFile(drawing);
        // The file names are kept besides the bytes, so a file left behind in the content folder
        // is noticed even in rows that had no drawing saved.
        const QStringList savedContent = content.entryList(QDir::Files);
        // The board itself has nothing else to ask about.
        draw(Qt::blue);

        boxes.Answer(answer);
        const int tabs = window.GetOpenTabCount();
        // The list of titles runs on through all rows, so only the part added by this close is
        // compared.
        const qsizetype boxesBefore = boxes.Titles().size();
        const bool closed = allTabs ? window.CloseAllTabs(true) : window.CloseTab(window.ActiveTabIndex(), true);
        // Exactly one question is expected, also when all tabs are closed: the drawing and its
        // board are asked about together.
        EXPECT_EQ(boxes.Titles().mid(boxesBefore), QStringList{"Unsaved changes"});
        if (QString(answer) == "Yes") {
            EXPECT_TRUE(closed);
            EXPECT_EQ(window.GetOpenTabCount(), tabs - 1);
            EXPECT_FALSE(editor->isVisible());
            // The drawing is read back from its file rather than from the editor, since the point
            // is what reached the disk.
            const std::shared_ptr<AnnotationFileReader> reader = AnnotationFileReader::Open(drawing);
            ASSERT_TRUE(reader);
            EXPECT_EQ(reader->FrameImage(0).pixelColor(0, 0), QColor(Qt::blue));
            EXPECT_TRUE(test::ReadFile(board).contains(AnnotationFileNameForItem(uid).toUtf8()));
            continue;
        }
        EXPECT_TRUE(test::ReadFile(board) == savedBoard) << "the board's file changed";
        EXPECT_TRUE(test::ReadFile(drawing) == savedDrawing) << "the drawing's file changed";
        EXPECT_EQ(content.entryList(QDir::Files), savedContent);
        if (QString(answer) == "No") {
            EXPECT_TRUE(closed);
            EXPECT_FALSE(editor->isVisible());
            // After No the discarded strokes must not count as unsaved any longer, although the
            // editor object still exists.
            EXPECT_FALSE(editor->IsDirty());
            continue;
        }
        EXPECT_FALSE(closed);
        EXPECT_EQ(window.GetOpenTabCount(), tabs);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(editor->IsDirty()) << "Cancel keeps the editor's strokes";
        // Out of the way of the next row.
        boxes.Answer("No");
        ASSERT_TRUE(window.CloseTab(window.ActiveTabIndex(), true));
    }
}

// A board copied with its project keeps the ids of its items: annotating the copy's image opened the first board's
// drawing, saved over the first board's file and named it in the first board.
TEST_F(ItemMenus, AnnotatingAnItemOfACopiedBoardEditsThatBoardsOwnFile)
{
    const QUuid uid = AddImage("drawn.png")->GetUID();
    ASSERT_TRUE(SaveAndWait());
    const QDir first = QFileInfo(window.CurrentBoardPath()).absoluteDir();
    const QDir copy(test::ScratchPath("Copy"));
    // QFile::copy creates no folders, so the content folder has to exist first; mkpath makes the
    // project's folder along with it.
    copy.mkpath("content");
    ASSERT_TRUE(QFile::copy(BoardPath(first), BoardPath(copy)));
    for (const QString& name : QDir(first.filePath("content")).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(first.filePath("content/" + name), copy.filePath("content/" + name)));
    const int firstTab = window.ActiveTabIndex();

    // Works on whichever board is active: it selects the item with the shared id, draws, saves and
    // closes. Calling it before and after the second project is opened is what tests the two
    // boards against each other.
    const auto annotate = [&](QColor colour) {
        ActiveCanvas().ReplaceSelectionWith({uid});
        Trigger(ACTION_EDIT_ANNOTATION);
        AnnotationEditorWindow* editor = AnnotationEditorWindow::FindForItem(&ActiveCanvas(), uid);
        EXPECT_TRUE(editor);
        if (!editor)
            return;
        hx::paint::PaintLayer* layer = editor->AnnotationLayer();
        QImage ink(layer->Size(), QImage::Format_ARGB32_Premultiplied);
        ink.fill(colour);
        editor->Canvas()->PasteKeyUndoable(layer, 0, ink, {}, false, 0);
        EXPECT_TRUE(editor->Save());
        editor->close();
    };
    annotate(Qt::red);
    desktop.HoldModifiers(Qt::ShiftModifier);
    ASSERT_TRUE(window.OpenProject(copy));
    desktop.HoldModifiers(Qt::NoModifier);
    // Without a new tab the second round would draw on the first board again and prove nothing
    // about the copy.
    ASSERT_NE(window.ActiveTabIndex(), firstTab);
    ASSERT_TRUE(test::WaitUntil([&] { return !ActiveCanvas().GetItemByUuid(uid).isNull(); }));
    annotate(Qt::blue);
    const std::unique_ptr<AnnotationEditorWindow> owned(AnnotationEditorWindow::Instance());

    // The name comes from the item's id alone, so it is the same in both projects and only the
    // folder tells the files apart.
    const QString fileName = AnnotationFileNameForItem(uid);
    const struct {
        QDir project;
        QColor colour;
    } boards[] = {{first, Qt::red}, {copy, Qt::blue}};
    for (const auto& [project, colour] : boards) {
        const auto reader = AnnotationFileReader::Open(project.filePath("content/" + fileName));
        ASSERT_TRUE(reader) << project.dirName().toStdString();
        // Red in the first project shows that the blue drawing of the copy did not overwrite it.
        // The check of the board file that follows shows that each board names its own drawing.
        EXPECT_EQ(reader->FrameImage(0).pixelColor(0, 0), colour) << project.dirName().toStdString();
        EXPECT_TRUE(test::ReadFile(BoardPath(project)).contains(fileName.toUtf8())) << project.dirName().toStdString();
    }
}

// Adds a local server to the menu fixture, so that yt-dlp fetches from addresses whose answers the
// test sets and can hold back.
class BoardMenusDownload : public ItemMenus
{
protected:
    /// Serves a clip at `route` and holds the answer with its file: yt-dlp asks twice, once to learn what the address
    /// is, then for the file, once its folder is ready. The route's handler is copied for each request, so the second
    /// one is told by the server's count.
    void ServeClipHeldAtItsFile(const QString& route)
    {
        server.Route(route,
                     [this, route, clip = test::ReadFile(test::MakeVideo("clip.mp4"))](const test::HttpRequest&) {
                         test::HttpResponse response{.body = clip, .contentType = "video/mp4"};
                         // The count includes the request being answered. The first gets the clip
                         // at once, the second is held until ReleaseHeld, and a third would again
                         // be answered at once because the test is for equality. A route can thus
                         // hold one download per test.
                         if (server.RequestCount(route) == 2)
                             response.delivery = test::HttpResponse::EDelivery::Held;
                         return response;
                     });
    }

    // The route above captures the fixture, which outlives this member, so its handler never runs
    // on a destroyed object.
    test::HttpServer server;
};

TEST_F(BoardMenusDownload, TypedOptionsNeverReachTheTool)
{
    // The marker would appear only if the typed text reached yt-dlp as an option and its command
    // were run.
    const QString marker = test::ScratchPath("marker");
    boxes.AnswerWithText("--exec=touch " + marker);
    boxes.Answer("OK");
    const qsizetype count = ItemCount();
    Trigger(ACTION_YTDLP_DOWNLOAD);

    // The first box asks for the address and the second reports the error. Waiting for both makes
    // sure that the refusal has happened before the marker is looked for.
    ASSERT_TRUE(test::WaitUntil([&] { return boxes.Shown().size() == 2; }));
    EXPECT_EQ(boxes.Last().title, "Download error");
    EXPECT_EQ(ItemCount(), count);
    EXPECT_FALSE(QFileInfo::exists(marker));
}

TEST_F(BoardMenusDownload, ADownloadedVideoIsCentredOnceAndThenLeftWhereItIsPut)
{
    server.Serve("/clip.mp4", test::ReadFile(test::MakeVideo("clip.mp4")), "video/mp4");
    boxes.AnswerWithText(server.Url("/clip.mp4").toString());
    Trigger(ACTION_YTDLP_DOWNLOAD);

    // The item comes when yt-dlp has ended: a Python program that starts tools of its own, which a machine under load
    // can take far longer than a wait inside the program to finish, so it gets the bound of the board's downloads.
    ASSERT_TRUE(test::WaitUntil(
        [&] { return !ActiveCanvas().GetCanvasItems<VideoItem>(false).isEmpty() || boxes.Shown().size() > 1; },
        4 * test::kDefaultTimeoutMs));
    // The wait above also ends at a second box, so a failed download shows here at once with its
    // own text instead of as a timeout. A single box means that only the address was asked for.
    ASSERT_EQ(boxes.Shown().size(), 1) << qPrintable(boxes.Last().title + ": " + boxes.Last().text);
    VideoItem* video = ActiveCanvas().GetCanvasItems<VideoItem>(false).first();
    // The item exists before its size is known, and its centre is final only when the size has
    // arrived, so the position is not checked earlier.
    ASSERT_TRUE(test::WaitUntil([&] { return video->IsSourceSizeLoaded(); }));
    test::FlushEvents();
    const QPoint centre = ActiveCanvas().GetViewportCenterSceneSpace().toPoint();
    // Both centres are rounded to whole points, which may set them one apart, hence the tolerance
    // of 1.
    EXPECT_LE((video->sceneBoundingRect().center().toPoint() - centre).manhattanLength(), 1);
    EXPECT_TRUE(video->isSelected());

    video->moveBy(500, 0);
    const QPointF moved = video->sceneBoundingRect().center();
    // The size signal is sent again by hand: an item that centred itself at every change of size
    // would jump back from where the user had moved it.
    emit video->OnVideoSizeChanged();
    EXPECT_EQ(video->sceneBoundingRect().center(), moved);
    EXPECT_TRUE(boxes.Titles().size() == 1);
}

// A picture that yt-dlp brought was added whole, while the same address dropped was scaled to the user's limit.
TEST_F(BoardMenusDownload, ADownloadedPictureIsScaledToTheLimitLikeADroppedOne)
{
    // The limit must be set before the download starts, because the picture is scaled on its way
    // to the board.
    hx::ui::UserPreferences::Get()->SetSettingValue(Settings::Categories::PERFORMANCE,
                                                    Settings::Performance::MAX_IMAGE_DOWNSCALE_SIZE, 100);
    server.Serve("/wide.png", test::ReadFile(test::MakeImage("wide.png", {300, 200})), "image/png");
    boxes.AnswerWithText(server.Url("/wide.png").toString());
    Trigger(ACTION_YTDLP_DOWNLOAD);
    ASSERT_TRUE(test::WaitUntil(
        [&] { return !ActiveCanvas().GetCanvasItems<ImageItem>(false).isEmpty() || boxes.Shown().size() > 1; },
        4 * test::kDefaultTimeoutMs));
    ASSERT_EQ(boxes.Shown().size(), 1) << qPrintable(boxes.Last().title + ": " + boxes.Last().text);
    const ImageItem* picture = ActiveCanvas().GetCanvasItems<ImageItem>(false).first();
    // A width of 300 comes down to 100, and the height of 200 becomes 200 * 100 / 300 = 66.67, cut
    // to 66. The size is read from the item's file, so the stored picture itself has been scaled
    // and not just its display.
    EXPECT_EQ(QImageReader(picture->GetFilePath()).size(), QSize(100, 66));
}

// The board's clean-up of empty content folders, which follows its load, once took the download's working folder after
// yt-dlp had made it and before it wrote there, and the download failed with "unable to open for writing".
TEST_F(BoardMenusDownload, TheWorkingFolderOutlivesTheCleanUpOfEmptyFolders)
{
    ServeClipHeldAtItsFile("/clip.mp4");
    boxes.AnswerWithText(server.Url("/clip.mp4").toString());
    Trigger(ACTION_YTDLP_DOWNLOAD);
    // A held answer marks the moment the test needs: yt-dlp has its folder but has no file data
    // yet. If the wait fails, the message gives the number of requests and the last box.
    ASSERT_TRUE(test::WaitUntil([&] { return server.HeldCount() == 1; }, 4 * test::kDefaultTimeoutMs))
        << server.Requests().size() << " requests; " << qPrintable(boxes.Last().title + ": " + boxes.Last().text);

    // Runs the removal while the download's folder is still empty. The answer is released only
    // afterwards, so the tool then writes into a folder that must have been spared.
    Project::GetCurrent()->RemoveEmptyFolders();
    server.ReleaseHeld();
    ASSERT_TRUE(test::WaitUntil(
        [&] { return !ActiveCanvas().GetCanvasItems<VideoItem>(false).isEmpty() || boxes.Shown().size() > 1; },
        4 * test::kDefaultTimeoutMs));
    EXPECT_EQ(boxes.Shown().size(), 1) << qPrintable(boxes.Last().title + ": " + boxes.Last().text);
}

// A download that ended on a board made read-only, as a script can make it while the tool runs or while the picture
// that it brought is scaled, left its file in the board's content folder, named by nothing; so did one whose scaling
// was cancelled.
TEST_F(BoardMenusDownload, ADownloadThatTheBoardDoesNotTakeLeavesItsFolderAsItWas)
{
    ServeClipHeldAtItsFile("/clip.mp4");
    // The picture is 5000 wide, because the rows that use it need the scaling dialog to appear.
    server.Serve("/large.png", test::ReadFile(test::MakeImage("large.png", {5000, 100})), "image/png");
    const QString content = Project::GetCurrent()->GetContentFolder().absolutePath();
    const QStringList before = test::ListFiles(content);
    // The dialog serves as the sign that a download is under way, so its absence is taken as the
    // end.
    const auto downloading = [&] { return window.findChild<hx::ui::widgets::ProgressDialog*>() != nullptr; };
    using ScalingDialog = hx::ui::widgets::ProgressDialog;
    // A row without a callback is the one where the tool itself is held at the server. In the
    // others the download runs through, and the callback acts on the scaling dialog.
    const struct {
        const char* way;
        const char* path;
        std::function<void(ScalingDialog&)> whileScaled;
    } ways[] = {
        {"made read-only as the tool ends", "/clip.mp4", {}},
        {"made read-only as the picture is scaled", "/large.png",
         [&](ScalingDialog&) { ActiveCanvas().SetReadOnly(true); }},
        {"the scaling cancelled", "/large.png", [](ScalingDialog& dialog) { dialog.close(); }},
    };
    for (const auto& [way, path, whileScaled] : ways) {
        SCOPED_TRACE(way);
        // The scaling waits until its dialog has shown.
        test::HeldWorkers workers;
        const test::EachTurn watch([&] {
            auto* dialog = ActiveCanvas().findChild<ScalingDialog*>();
            // The watch is called again and again while events are processed, so it returns until
            // the dialog is visible, and once the workers are released it does nothing more. The
            // callback therefore runs once per row.
            if (!whileScaled || workers.Released() || !dialog || !dialog->isVisible())
                return;
            // Acts first and lets the workers go second, so the scaling finishes only after the
            // board was made read-only or the dialog was closed.
            whileScaled(*dialog);
            workers.Release();
        });
        const qsizetype items = ItemCount();
        const qsizetype asked = boxes.Shown().size();
        boxes.AnswerWithText(server.Url(path).toString());
        Trigger(ACTION_YTDLP_DOWNLOAD);
        if (!whileScaled) {
            ASSERT_TRUE(test::WaitUntil([&] { return server.HeldCount() == 1; }, 4 * test::kDefaultTimeoutMs))
                << qPrintable(boxes.Last().title + ": " + boxes.Last().text);
            ASSERT_TRUE(downloading());
            // Set while the file's answer is still held, so the tool is sure to end on a board
            // that is already read-only.
            ActiveCanvas().SetReadOnly(true);
            server.ReleaseHeld();
            // The watch skips this row, so the workers are released here; the wait below needs
            // that in every row.
            workers.Release();
        }
        // The tool's dialog could be gone before the scaling has begun, so its absence alone is
        // not enough. The release shows that the row's own step has been taken.
        ASSERT_TRUE(test::WaitUntil([&] { return workers.Released() && !downloading(); }, 4 * test::kDefaultTimeoutMs));
        EXPECT_EQ(ItemCount(), items);
        EXPECT_EQ(test::ListFiles(content), before);
        // Only the question for the address: no error.
        EXPECT_EQ(boxes.Shown().size(), asked + 1) << qPrintable(boxes.Last().title + ": " + boxes.Last().text);
        // Makes the board writable for the next row, since a read-only board would not even ask
        // for an address.
        ActiveCanvas().SetReadOnly(false);
    }
}

} // namespace
