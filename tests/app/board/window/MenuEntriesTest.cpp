#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/states/drawing/SessionStrokeItem.h"
#include "framework/input/InputManager.h"
#include "framework/overlay/CompositionOverlayConfig.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/CanvasDriver.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Oracle.h"

#include <QAction>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

namespace {

using namespace actions;

/// The menus whose entries act on the active board, File and Edit included.
const QString* const kBoardMenus[] = {&MAIN_MENU_FILE,      &MAIN_MENU_EDIT,      &MAIN_MENU_CREATE,
                                      &MAIN_MENU_SELECTION, &MAIN_MENU_TRANSFORM, &MAIN_MENU_PLAYBACK,
                                      &MAIN_MENU_TOOLS};

class MenuEntries : public test::BoardWindowFixture
{
protected:
    MenuEntries() { OpenNewProject("Entries"); }

    static QAction* EntryAction(const QString& id) { return hx::input::InputManager::Get()->GetAction(id); }
    static void Run(const QString& id)
    {
        QAction* action = EntryAction(id);
        ASSERT_TRUE(action) << id.toStdString();
        action->trigger();
        test::FlushEvents();
    }

    /// Every entry with an id in the board menus and their submenus, in menu order.
    QList<QAction*> MenuEntryActions() const
    {
        QList<QAction*> entries;
        QList<const QMenu*> menus;
        for (const QString* name : kBoardMenus)
            menus << window.findChild<QMenu*>(*name);
        for (qsizetype index = 0; index < menus.size(); ++index) {
            for (QAction* entry : menus[index]->actions()) {
                if (entry->menu())
                    menus << entry->menu();
                // The registry's actions; a recent board's entry is named too, but is the board's, not an action.
                else if (!entry->objectName().isEmpty() && !entry->objectName().startsWith(u"recentFile"))
                    entries << entry;
            }
        }
        return entries;
    }

    BaseRectItem* AddPicture(const QString& name, QSize size, const QPointF& scenePos)
    {
        const QUuid uid = ActiveCanvas().AddItemFromlocalFile(test::MakeImage(name, size), scenePos);
        return ActiveCanvas().GetItemByUuid(uid).lock().data();
    }
    void SelectAllOnBoard() { ActiveCanvas().SelectAllItems(); }
    int UndoIndex() const { return ActiveCanvas().GetUndoStack()->index(); }
    QString LastUndoText() const
    {
        const QUndoStack* stack = ActiveCanvas().GetUndoStack();
        return stack->index() > 0 ? stack->text(stack->index() - 1) : QString();
    }
    QList<QPointF> Positions(const QList<BaseRectItem*>& items) const
    {
        QList<QPointF> positions;
        for (const BaseRectItem* item : items)
            positions << item->sceneBoundingRect().topLeft();
        return positions;
    }
};

TEST_F(MenuEntries, EveryEntryHasItsIconAndOnlyTheHarmlessOnesSkipTheIdleGate)
{
    // Entries that run in every canvas state: their handler asks the state, or they change nothing on the board.
    const QSet<QString> everyState = {
        ACTION_SAVE_FILE,    ACTION_CLOSE_TAB,   ACTION_CLOSE_ALL_TABS, ACTION_GO_TO_HOME,
        ACTION_UNDO,         ACTION_REDO,        ACTION_COPY,           ACTION_CUT,
        ACTION_PASTE,        ACTION_PREFERENCES, ACTION_SELECT_ALL,     ACTION_DESELECT_ALL,
        ACTION_CANVAS_FRAME, ACTION_GROUP,       ACTION_UNGROUP,        ACTION_OPEN_SOURCE_FILE,
    };
    const QList<QAction*> entries = MenuEntryActions();
    ASSERT_EQ(entries.size(), 9 + 8 + 10 + 24 + 11 + 11 + 37);
    for (QAction* entry : entries) {
        const QString id = entry->objectName();
        EXPECT_FALSE(entry->icon().pixmap(16).isNull()) << id.toStdString();
        EXPECT_EQ(window.IsActionAllowed(id, stateids::DRAW), everyState.contains(id)) << id.toStdString();
        EXPECT_EQ(window.IsActionAllowed(id, stateids::CROP_SELECTION), everyState.contains(id)) << id.toStdString();
        EXPECT_TRUE(window.IsActionAllowed(id, stateids::SEARCH)) << id.toStdString();
    }
    // Stacking goes through the state too, but its shortcuts act only where the board is idle.
    EXPECT_EQ(EntryAction(ACTION_BRING_TO_FRONT)->property(hx::input::kActionShortcutContextProperty), "idle");
    EXPECT_EQ(EntryAction(ACTION_OPEN_BOARD_FOLDER)->property(hx::input::kActionShortcutContextProperty),
              "idle,search");
}

TEST_F(MenuEntries, AReadOnlyBoardKeepsExactlyTheEntriesThatChangeNothing)
{
    window.SetReadOnlyMode(true);
    const QSet<QString> kept = {
        ACTION_NEW_BOARD,
        ACTION_OPEN_FILE,
        ACTION_OPEN_READ_ONLY_FILE,
        ACTION_SAVE_FILE,
        ACTION_SAVE_AS_FILE,
        ACTION_CLOSE_TAB,
        ACTION_CLOSE_ALL_TABS,
        ACTION_OPEN_BOARD_FOLDER,
        ACTION_GO_TO_HOME,
        ACTION_COPY,
        ACTION_PREFERENCES,
        ACTION_SELECT_ALL,
        ACTION_DESELECT_ALL,
        ACTION_CANVAS_FRAME,
        ACTION_GO_TO_NEXT_FRAME,
        ACTION_GO_TO_PREVIOUS_FRAME,
        ACTION_GO_TO_TIME,
        ACTION_TOGGLE_PLAY_PAUSE,
        ACTION_GO_TO_START,
        ACTION_GO_TO_END,
        ACTION_TOGGLE_MUTED,
        ACTION_ADD_VOLUME,
        ACTION_REDUCE_VOLUME,
        ACTION_JUMP_BACK_10,
        ACTION_JUMP_FORWARD_10,
        ACTION_FIND,
        ACTION_OPEN_SOURCE_FILE,
        ACTION_OPEN_SOURCE_FOLDER,
        ACTION_OPEN_SOURCE_URL,
        ACTION_COPY_SOURCE_URL,
        ACTION_COPY_SWATCH_COLOR,
        ACTION_COPY_FILE_PATH,
        ACTION_COPY_FILE_URLS,
        ACTION_COPY_IMAGE_DATA,
        ACTION_COPY_SELECTION_AS_IMAGE,
        ACTION_PACK_BOARD,
    };
    // Teleport is kept too, but only offered while a linked portal is selected; the overlays wait for an item that
    // draws them, and crop for a picture it can crop.
    const QSet<QString> forTheSelection = {ACTION_TELEPORT_TO_PORTAL, ACTION_APPLY_COMPOSITION_OVERLAY,
                                           ACTION_CYCLE_COMPOSITION_OVERLAYS,
                                           ACTION_CYCLE_COMPOSITION_OVERLAYS_BACKWARD, ACTION_CROP};
    for (QAction* entry : MenuEntryActions()) {
        if (!forTheSelection.contains(entry->objectName())) {
            EXPECT_EQ(entry->isEnabled(), kept.contains(entry->objectName())) << entry->objectName().toStdString();
        }
    }
    EXPECT_TRUE(window.IsReadOnlyAllowedAction(ACTION_TELEPORT_TO_PORTAL));

    window.SetReadOnlyMode(false);
    for (QAction* entry : MenuEntryActions()) {
        if (!forTheSelection.contains(entry->objectName())) {
            EXPECT_TRUE(entry->isEnabled()) << entry->objectName().toStdString();
        }
    }
}

TEST_F(MenuEntries, EachEditingEntryMakesOneUndoStepOfItsOwn)
{
    BoardCanvas& canvas = ActiveCanvas();
    BaseRectItem* small = AddPicture("small.png", {64, 48}, {0, 0});
    BaseRectItem* large = AddPicture("large.png", {128, 96}, {400, 300});
    BaseRectItem* third = AddPicture("third.png", {32, 32}, {150, 900});
    // Turned, scaled, cropped, zoomed inside and with an overlay, so that every reset has something to undo.
    large->SetSceneTransform(QTransform(large->sceneTransform()).rotate(30).scale(1.5, 1.5));
    small->Crop(small->mapRectToScene(QRectF(0, 0, 32, 24)));
    dynamic_cast<ILocalPanZoom*>(third)->SetLocalZoomPanTr(QTransform::fromScale(2, 2));
    hx::overlay::CompositionOverlayConfig overlay;
    overlay.overlay_id = "rule_of_thirds";
    small->SetCompositionOverlayConfigs({overlay});

    const struct {
        const QString& id;
        QString step;
    } cases[] = {
        {ACTION_TOGGLE_GRAYSCALE, {}},
        {ALIGN_SELECTION_LEFT, {}},
        {ALIGN_SELECTION_RIGHT, {}},
        {ALIGN_SELECTION_TOP, {}},
        {ALIGN_SELECTION_BOTTOM, {}},
        {ALIGN_SELECTION_VERTICAL_CENTER, {}},
        {ALIGN_SELECTION_HORIZONTAL_CENTER, {}},
        {DISTRIBUTE_SELECTION_VERTICALLY, {}},
        {DISTRIBUTE_SELECTION_HORIZONTALLY, {}},
        {ACTION_ARRANGE_SELECTED, "Arrange Items"},
        {ACTION_FLIP_HORIZONTAL, "Flip Horizontally"},
        {ACTION_FLIP_VERTICAL, "Flip Vertically"},
        {ACTION_RESET_LOCAL_PAN_ZOOM, "Reset local pan and zoom"},
        {ACTION_UNROTATE_SELECTION, "UnRotate Items"},
        {ACTION_RESET_TRANSFORM, "Reset Items Transform"},
        {ACTION_RESIZE_TO_SOURCE, "Resize To Source File"},
        {ACTION_RANDOMIZE_ROTATION, "Randomize Rotations"},
        {ACTION_NORMALIZE_SELECTED, "Normalize Items Size By Area"},
        {ACTION_NORMALIZE_BY_HEIGHT, "Normalize Items Size By Height"},
        {ACTION_NORMALIZE_BY_WIDTH, "Normalize Items Size By Width"},
        {ACTION_RESET_CROP, "Reset Items Crop"},
        {ACTION_TOGGLE_ANTIALIASING, {}},
        {ACTION_CYCLE_COMPOSITION_OVERLAYS, "Next Composition Overlay"},
        {ACTION_CYCLE_COMPOSITION_OVERLAYS_BACKWARD, "Previous Composition Overlay"},
        {ACTION_REMOVE_COMPOSITION_OVERLAYS, "Remove Composition Overlays"},
        {ACTION_EXTRACT_FRAME, "Extract frames"},
        {ACTION_EXTRACT_SELECTION_AS_IMAGE, {}},
        // Last: undoing a removal brings back new items under the same uids.
        {ACTION_DELETE, "Delete selection"},
    };
    const QList<QUuid> all = {large->GetUID(), small->GetUID(), third->GetUID()};
    // Stacking moves the selection past the items it overlaps.
    third->SetSceneTransform(QTransform::fromTranslate(10, 10));
    for (const auto& [id, below] : {std::pair(ACTION_BRING_TO_FRONT, true), std::pair(ACTION_PUT_TO_BACK, false)}) {
        canvas.ReplaceSelectionWith({small->GetUID()});
        const int before = UndoIndex();
        Run(id);
        EXPECT_EQ(UndoIndex(), before + 1) << id.toStdString();
        EXPECT_EQ(small->zValue() > third->zValue(), below) << id.toStdString();
        EXPECT_EQ(small->zValue() < third->zValue(), !below) << id.toStdString();
        canvas.GetUndoStack()->setIndex(before);
    }
    for (const auto& [id, step] : cases) {
        canvas.ReplaceSelectionWith(all);
        const int before = UndoIndex();
        const QJsonObject board = canvas.Serialize(false, false);
        Run(id);
        // Rendering frames and pictures finishes in the background.
        EXPECT_TRUE(test::WaitUntil([&] { return UndoIndex() > before; })) << id.toStdString();
        test::FlushEvents();
        EXPECT_EQ(UndoIndex(), before + 1) << id.toStdString();
        if (!step.isEmpty()) {
            EXPECT_EQ(LastUndoText(), step) << id.toStdString();
        }
        EXPECT_NE(canvas.Serialize(false, false), board) << id.toStdString();
        canvas.GetUndoStack()->setIndex(before);
    }

    // A cut is no undo step: the items leave the board for the clipboard.
    canvas.ReplaceSelectionWith(all);
    QGuiApplication::clipboard()->clear();
    Run(ACTION_CUT);
    EXPECT_EQ(ItemCount(), 0);
    EXPECT_EQ(QJsonDocument::fromJson(QGuiApplication::clipboard()->text().toUtf8())["items"].toArray().size(), 3);
}

// A change is recorded: the transform entries pushed a step that changed nothing for an edge, which keeps no transform
// of its own and follows the items it connects. The board was marked modified, and the next Undo seemed to do nothing.
TEST_F(MenuEntries, TransformEntriesPushNoStepWhereTheyChangeNothing)
{
    BaseRectItem* from = AddPicture("from.png", {64, 48}, {0, 0});
    BaseRectItem* to = AddPicture("to.png", {64, 48}, {400, 200});
    EdgeItem link(QUuid::createUuid());
    link.SetFromItemUid(from->GetUID());
    link.SetToItemUid(to->GetUID());
    ActiveCanvas().PushCommand(
        new AddItemToCanvasCommand(&ActiveCanvas(), link.GetUID(), link.Serialize(), /*select=*/false));
    ASSERT_TRUE(SaveAndWait());

    const QList<QUuid> edge{link.GetUID()};
    // A picture that is neither turned nor scaled has nothing to reset.
    const QList<QUuid> upright{from->GetUID()};
    const struct {
        const QString& id;
        const QList<QUuid>& selection;
    } cases[] = {
        {ACTION_FLIP_HORIZONTAL, edge},    {ACTION_FLIP_VERTICAL, edge},      {ACTION_RESET_TRANSFORM, edge},
        {ACTION_RANDOMIZE_ROTATION, edge}, {ACTION_UNROTATE_SELECTION, edge}, {ACTION_NORMALIZE_SELECTED, edge},
        {ACTION_NORMALIZE_BY_WIDTH, edge}, {ACTION_RESET_TRANSFORM, upright}, {ACTION_UNROTATE_SELECTION, upright},
    };
    test::Oracle oracle(window);
    for (const auto& [id, selection] : cases) {
        ActiveCanvas().ReplaceSelectionWith(selection);
        const int before = UndoIndex();
        const QList<test::Finding> findings = oracle.Check(
            id, [&] { Run(id); }, id);
        EXPECT_TRUE(findings.isEmpty()) << id.toStdString() << ": " << test::Describe(findings).toStdString();
        EXPECT_EQ(UndoIndex(), before) << id.toStdString();
        EXPECT_FALSE(window.ActiveTab()->IsModified()) << id.toStdString();
    }
}

// Undo in the middle of a drag did nothing: a drag that copies the items (Alt and the button) holds its undo step open
// until the release, and the stack refuses to undo inside it. Undo and Redo end the drag first, as its release would.
TEST_F(MenuEntries, UndoAndRedoInTheMiddleOfADragEndItFirst)
{
    BaseRectItem* picture = AddPicture("still.png", {64, 48}, {0, 0});
    const QRectF place = picture->sceneBoundingRect();
    ActiveCanvas().ReplaceSelectionWith({picture->GetUID()});
    test::CanvasDriver mouse(ActiveCanvas());
    mouse.HoldModifiers(Qt::AltModifier);
    mouse.Press(place.center());
    mouse.MoveTo(place.center() + QPointF(0, 200));
    ASSERT_EQ(ItemCount(), 2);
    const int before = UndoIndex();

    Run(ACTION_UNDO);
    EXPECT_EQ(ItemCount(), 1);
    EXPECT_EQ(UndoIndex(), before);
    EXPECT_TRUE(ActiveCanvas().GetUndoStack()->canRedo());
    // What is left of the drag moves nothing and records nothing.
    mouse.MoveTo(place.center() + QPointF(0, 300));
    mouse.Release(place.center() + QPointF(0, 300));
    mouse.HoldModifiers(Qt::NoModifier);
    EXPECT_EQ(ItemCount(), 1);
    EXPECT_EQ(picture->sceneBoundingRect(), place);
    EXPECT_EQ(UndoIndex(), before);

    // Redo in the middle of a drag ends it first too, as its release would: a Redo beside it landed on a board that the
    // drag's own step then changed. That step takes away the steps to redo, so the Redo brings nothing back.
    mouse.Press(place.center());
    mouse.MoveTo(place.center() + QPointF(150, 0));
    Run(ACTION_REDO);
    EXPECT_EQ(ItemCount(), 1);
    EXPECT_EQ(UndoIndex(), before + 1);
    EXPECT_EQ(LastUndoText(), "Transform Items");
    EXPECT_FALSE(ActiveCanvas().GetUndoStack()->canRedo());
    mouse.Release(place.center() + QPointF(250, 0));
    EXPECT_EQ(UndoIndex(), before + 1);
    ActiveCanvas().GetUndoStack()->undo();
    EXPECT_EQ(picture->sceneBoundingRect(), place);
    EXPECT_EQ(ItemCount(), 1);

    // The eraser's drag holds its step open on the drawing's own history.
    Run(ACTION_START_PAINT);
    ASSERT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::DRAW);
    const QPointF below = place.bottomLeft() + QPointF(0, 100);
    mouse.Drag(below, below + QPointF(200, 0));
    const auto strokes = [this] { return ActiveCanvas().GetCanvasItems<SessionStrokeItem>(false).size(); };
    ASSERT_EQ(strokes(), 1);
    QTest::keyPress(&ActiveCanvas(), Qt::Key_Control);
    mouse.Press(below + QPointF(100, -50));
    mouse.MoveTo(below + QPointF(100, 0));
    ASSERT_EQ(strokes(), 0);
    Run(ACTION_UNDO);
    EXPECT_EQ(strokes(), 1);
    mouse.MoveTo(below + QPointF(100, -50));
    mouse.Release(below + QPointF(100, -50));
    QTest::keyRelease(&ActiveCanvas(), Qt::Key_Control);
    EXPECT_EQ(strokes(), 1);
}

TEST_F(MenuEntries, EachArrangementEntryUsesItsOwnAlgorithm)
{
    BoardCanvas& canvas = ActiveCanvas();
    QList<BaseRectItem*> items;
    const QSize sizes[] = {{40, 200}, {220, 30}, {90, 90}, {150, 60}, {30, 120}};
    for (int index = 0; index < 5; ++index)
        items << AddPicture(QString("arranged%1.png").arg(index), sizes[index], {index * 500.0, index * 70.0});

    using boardtypes::EArrangementType;
    const struct {
        const QString& id;
        EArrangementType kind;
    } cases[] = {
        {ACTION_ARRANGE_BFDH, EArrangementType::BFDH},
        {ACTION_ARRANGE_BFDW, EArrangementType::BFDW},
        {ACTION_ARRANGE_MER, EArrangementType::MER},
        {ACTION_ARRANGE_ADDED_DATE, EArrangementType::AddedDate},
        {ACTION_ARRANGE_FILE_CREATION_DATE, EArrangementType::FileCreationDate},
        {ACTION_ARRANGE_FILE_MODIFICATION_DATE, EArrangementType::FileModificationDate},
        {ACTION_ARRANGE_FILE_NAME, EArrangementType::FileName},
    };
    const QList<QPointF> start = Positions(items);
    for (const auto& [id, kind] : cases) {
        SelectAllOnBoard();
        const int before = UndoIndex();
        canvas.ArrangeSelectedItems(kind);
        const QList<QPointF> expected = Positions(items);
        canvas.GetUndoStack()->setIndex(before);
        ASSERT_EQ(Positions(items), start);

        SelectAllOnBoard();
        Run(id);
        EXPECT_EQ(Positions(items), expected) << id.toStdString();
        canvas.GetUndoStack()->setIndex(before);
    }
    // The two shelf packings differ on these sizes, so a swapped pair shows.
    SelectAllOnBoard();
    Run(ACTION_ARRANGE_BFDH);
    const QList<QPointF> byHeight = Positions(items);
    ActiveCanvas().GetUndoStack()->undo();
    SelectAllOnBoard();
    Run(ACTION_ARRANGE_BFDW);
    EXPECT_NE(Positions(items), byHeight);
    ActiveCanvas().GetUndoStack()->undo();

    // "Arrange" follows the preference.
    SetPreference(Settings::Categories::ITEMS, Settings::Items::ARRANGE_ALGORITHM, "MER");
    SelectAllOnBoard();
    Run(ACTION_ARRANGE_MER);
    const QList<QPointF> byRectangles = Positions(items);
    ActiveCanvas().GetUndoStack()->undo();
    SelectAllOnBoard();
    Run(ACTION_ARRANGE_SELECTED);
    EXPECT_EQ(Positions(items), byRectangles);
    SetPreference(Settings::Categories::ITEMS, Settings::Items::ARRANGE_ALGORITHM, "BFDW");
}

TEST_F(MenuEntries, CreationEntriesStartTheirInteractionFromTheIdleBoardOnly)
{
    BoardCanvas& canvas = ActiveCanvas();
    const struct {
        const QString& id;
        const QString& state;
    } cases[] = {
        {ACTION_CREATE_LINE_ITEM, stateids::ITEM_CREATION},
        {ACTION_CREATE_TEXT_ITEM, stateids::ITEM_CREATION},
        {ACTION_START_PAINT, stateids::DRAW},
        {ACTION_CREATE_RECTANGLE_ITEM, stateids::ITEM_CREATION},
        {ACTION_CREATE_CIRCLE_ITEM, stateids::ITEM_CREATION},
        {ACTION_CREATE_NOTE_ITEM, stateids::ITEM_CREATION},
        {ACTION_CREATE_TODO_ITEM, stateids::ITEM_CREATION},
        {ACTION_CREATE_PORTAL_ITEM, stateids::PORTAL_PAIR_CREATION},
        {ACTION_CROP, stateids::CROP_SELECTION},
        {ACTION_FIND, stateids::SEARCH},
    };
    AddPicture("croppable.png", {64, 48}, {});
    for (const auto& [id, state] : cases) {
        SelectAllOnBoard();
        Run(id);
        EXPECT_EQ(canvas.GetCurrentStateId(), state) << id.toStdString();
        EXPECT_EQ(EntryAction(id)->property("changes_canvas_state").toBool(), id != ACTION_FIND) << id.toStdString();
        // A second entry, from the state the first one started, is refused.
        Run(ACTION_CREATE_NOTE_ITEM == id ? ACTION_CREATE_TODO_ITEM : ACTION_CREATE_NOTE_ITEM);
        EXPECT_EQ(canvas.GetCurrentStateId(), state == stateids::SEARCH ? stateids::ITEM_CREATION : state)
            << id.toStdString();
        canvas.GoToInitialState();
    }
    EXPECT_EQ(EntryAction(ACTION_CREATE_RECTANGLE_ITEM)->property("shape_id"), "rectangle");
    EXPECT_EQ(EntryAction(ACTION_CREATE_CIRCLE_ITEM)->property("shape_id"), "circle");

    // Holding L repeats the line entry; holding N makes one text.
    EXPECT_TRUE(EntryAction(ACTION_CREATE_LINE_ITEM)->autoRepeat());
    EXPECT_TRUE(EntryAction(ACTION_START_PAINT)->autoRepeat());
    EXPECT_FALSE(EntryAction(ACTION_CREATE_TEXT_ITEM)->autoRepeat());

    const qsizetype count = ItemCount();
    Run(ACTION_CREATE_COLOR_SWATCH);
    ASSERT_EQ(ItemCount(), count + 1);
    const QList<ColorSwatchItem*> swatches = canvas.GetCanvasItems<ColorSwatchItem>(true);
    ASSERT_EQ(swatches.size(), 1);
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
}

TEST_F(MenuEntries, SourceAndClipboardEntriesTakeTheSelectedFile)
{
    BaseRectItem* picture = AddPicture("copied.png", {64, 48}, {});
    ActiveCanvas().ReplaceSelectionWith({picture->GetUID()});
    const QString path = qobject_cast<ImageItem*>(picture)->GetFilePath();

    // Opening the file changes nothing, so it works while cropping too.
    ActiveCanvas().ActivateSelectionCropping();
    ASSERT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::CROP_SELECTION);
    Run(ACTION_OPEN_SOURCE_FILE);
    EXPECT_EQ(desktop.OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    ActiveCanvas().GoToInitialState();
    ActiveCanvas().ReplaceSelectionWith({picture->GetUID()});

    Run(ACTION_COPY_FILE_PATH);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QDir::toNativeSeparators(path));
    Run(ACTION_COPY_FILE_URLS);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    Run(ACTION_COPY_IMAGE_DATA);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());

    // Copy then Paste gives a second item, as one step.
    const qsizetype count = ItemCount();
    Run(ACTION_COPY);
    Run(ACTION_PASTE);
    EXPECT_EQ(ItemCount(), count + 1);
    Run(ACTION_UNDO);
    EXPECT_EQ(ItemCount(), count);
    Run(ACTION_REDO);
    EXPECT_EQ(ItemCount(), count + 1);
}

TEST_F(MenuEntries, PlaybackEntriesDriveTheSelectedVideo)
{
    constexpr int kFrames = 120;
    const QUuid uid = ActiveCanvas().AddItemFromlocalFile(test::MakeVideo("played.mp4", {.frames = kFrames}), {});
    auto* video = qobject_cast<VideoItem*>(ActiveCanvas().GetItemByUuid(uid).lock().data());
    ASSERT_TRUE(video);
    // The player may tell the size before the file's frames are counted, and the count stands at 1 until then.
    ASSERT_TRUE(test::WaitUntil([&] { return video->IsSourceSizeLoaded() && video->GetNumFrames() == kFrames; }))
        << video->GetNumFrames();
    ActiveCanvas().ReplaceSelectionWith({uid});
    const int last = video->GetNumFrames() - 1;
    // The long jump is the video's own, a number of seconds.
    const int jump = std::min(video->LongJumpNumFrames(), last);

    const struct {
        const QString& id;
        int frame;
    } frames[] = {
        {ACTION_GO_TO_END, last},     {ACTION_GO_TO_NEXT_FRAME, 0},   {ACTION_GO_TO_PREVIOUS_FRAME, last},
        {ACTION_GO_TO_START, 0},      {ACTION_JUMP_FORWARD_10, jump}, {ACTION_JUMP_BACK_10, 0},
        {ACTION_GO_TO_NEXT_FRAME, 1},
    };
    for (const auto& [id, frame] : frames) {
        Run(id);
        EXPECT_TRUE(test::WaitUntil([&] { return video->GetCurrentFrame() == frame; }))
            << id.toStdString() << " " << video->GetCurrentFrame();
    }

    const bool muted = video->property("muted").toBool();
    Run(ACTION_TOGGLE_MUTED);
    EXPECT_NE(video->property("muted").toBool(), muted);
    const double volume = video->property("volume").toDouble();
    Run(ACTION_REDUCE_VOLUME);
    EXPECT_LT(video->property("volume").toDouble(), volume);
    Run(ACTION_ADD_VOLUME);
    EXPECT_DOUBLE_EQ(video->property("volume").toDouble(), std::min(1.0, volume));

    const bool playing = video->IsPlaying();
    Run(ACTION_TOGGLE_PLAY_PAUSE);
    EXPECT_NE(video->IsPlaying(), playing);
    Run(ACTION_TOGGLE_PLAY_PAUSE);
    EXPECT_EQ(video->IsPlaying(), playing);

    // "Go to time" opens on the video's position and takes a typed time.
    boxes.AnswerWithText("0:00:00.500");
    Run(ACTION_GO_TO_TIME);
    EXPECT_EQ(boxes.Last().title, "Go to time");
    EXPECT_TRUE(test::WaitUntil([&] { return video->GetPositionMs() == 500; })) << video->GetPositionMs();
}

TEST_F(MenuEntries, FileEntriesReachTheBoardAndItsFolder)
{
    Edit();
    ASSERT_TRUE(window.IsActiveTabDirty());
    ActiveCanvas().StartDrawing();
    // Save is not gated: it runs while drawing.
    Run(ACTION_SAVE_FILE);
    EXPECT_TRUE(test::WaitUntil([&] { return !window.IsActiveTabDirty(); }));
    ActiveCanvas().GoToInitialState();

    Run(ACTION_OPEN_BOARD_FOLDER);
    ASSERT_FALSE(desktop.OpenedUrls().isEmpty());
    EXPECT_EQ(QDir(desktop.OpenedUrls().last().toLocalFile()), window.ActiveTab()->project.GetFolder());

    Run(ACTION_CLOSE_TAB);
    EXPECT_EQ(window.ActiveTab(), nullptr);
    Run(ACTION_CLOSE_TAB);
    EXPECT_EQ(window.ActiveTab(), nullptr);
}

TEST_F(MenuEntries, TheOverlayPickerAddsEditsAndRemovesOverlays)
{
    BaseRectItem* picture = AddPicture("overlaid.png", {64, 48}, {});
    ActiveCanvas().ReplaceSelectionWith({picture->GetUID()});
    QList<bool> removeOffered;
    const auto note = [&](hx::ui::widgets::MessageBoxDialog& box) {
        for (const QPushButton* button : box.findChildren<QPushButton*>()) {
            if (button->text() == "Remove")
                removeOffered << !button->isHidden();
        }
    };

    // Remove is offered once the item has an overlay, and the picker then edits it: accepting once added a copy.
    boxes.Answer("OK", note);
    Run(ACTION_APPLY_COMPOSITION_OVERLAY);
    ASSERT_EQ(picture->GetCompositionOverlayConfigs().size(), 1);
    boxes.Answer("OK", [&](hx::ui::widgets::MessageBoxDialog& box) {
        note(box);
        box.findChild<QDoubleSpinBox*>()->setValue(5);
    });
    Run(ACTION_APPLY_COMPOSITION_OVERLAY);
    const QList<hx::overlay::CompositionOverlayConfig> edited = picture->GetCompositionOverlayConfigs();
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited.first().params.line_thickness, 5);
    EXPECT_EQ(removeOffered, (QList<bool>{false, true}));
    EXPECT_EQ(LastUndoText(), "Apply Composition Overlay");

    Run(ACTION_APPLY_COMPOSITION_OVERLAY); // closed without an answer
    EXPECT_EQ(picture->GetCompositionOverlayConfigs(), edited);
    boxes.Answer("Remove");
    Run(ACTION_APPLY_COMPOSITION_OVERLAY);
    EXPECT_TRUE(picture->GetCompositionOverlayConfigs().isEmpty());
    EXPECT_EQ(boxes.Titles(), QStringList(4, "Composition Overlay"));
}

// OK in the picker replaced overlays that it never showed: the first overlay of every other selected item, and one of a
// kind that it cannot show, which it showed as another.
TEST_F(MenuEntries, ThePickerEditsOnlyTheOverlayItWasOpenedOn)
{
    using hx::overlay::CompositionOverlayConfig;
    const auto overlay = [](const char* id, float thickness) {
        CompositionOverlayConfig config{id, {}};
        config.params.line_thickness = thickness;
        return config;
    };
    BaseRectItem* shown = AddPicture("shown.png", {64, 48}, {0, 0});
    BaseRectItem* other = AddPicture("other.png", {64, 48}, {200, 0});
    ActiveCanvas().ReplaceSelectionWith({shown->GetUID(), other->GetUID()});
    // The picker opens on the first of the selection.
    if (ActiveCanvas().GetCanvasItems(true).first().lock().data() != shown)
        std::swap(shown, other);
    shown->SetCompositionOverlayConfigs({overlay("diagonal_method", 2)});
    other->SetCompositionOverlayConfigs({overlay("golden_spiral", 3)});

    boxes.Answer("OK");
    Run(ACTION_APPLY_COMPOSITION_OVERLAY);
    EXPECT_EQ(shown->GetCompositionOverlayConfigs(), QList{overlay("diagonal_method", 2)});
    EXPECT_EQ(other->GetCompositionOverlayConfigs(),
              (QList{overlay("golden_spiral", 3), overlay("diagonal_method", 2)}));

    // A square grid lies in a hidden category, and "later_kind" is of no kind this version knows.
    for (const char* unshown : {"grid", "later_kind"}) {
        SCOPED_TRACE(unshown);
        const QList<CompositionOverlayConfig> before{overlay(unshown, 4), overlay("golden_spiral", 3)};
        shown->SetCompositionOverlayConfigs(before);
        ActiveCanvas().ReplaceSelectionWith({shown->GetUID()});
        boxes.Answer("OK");
        Run(ACTION_APPLY_COMPOSITION_OVERLAY);
        const QList<CompositionOverlayConfig> after = shown->GetCompositionOverlayConfigs();
        ASSERT_EQ(after.size(), 3);
        EXPECT_EQ(after.first(2), before);
    }
}

// The picker's large preview drew the overlay being edited under the one chosen in its place.
TEST_F(MenuEntries, ThePickersPreviewLeavesOutTheOverlayBeingEdited)
{
    const auto choose = [](const char* id, QImage* preview) {
        return [id, preview](hx::ui::widgets::MessageBoxDialog& box) {
            auto* grid = box.findChild<QListView*>();
            grid->setCurrentIndex(grid->model()->match(grid->model()->index(0, 0), Qt::UserRole, id).value(0));
            for (const QLabel* label : box.findChildren<QLabel*>()) {
                const QPixmap shown = label->pixmap();
                if (shown.width() * shown.height() > preview->width() * preview->height())
                    *preview = shown.toImage();
            }
        };
    };
    // Both previews show the pictures themselves, never the fill of one still loading.
    const ImageItem::ScopedFilePixels pixels;
    BaseRectItem* bare = AddPicture("bare.png", {64, 48}, {0, 0});
    BaseRectItem* edited = AddPicture("edited.png", {64, 48}, {200, 0});
    QImage fromBare;
    ActiveCanvas().ReplaceSelectionWith({bare->GetUID()});
    boxes.Answer("OK", choose("diagonal_method", &fromBare));
    Run(ACTION_APPLY_COMPOSITION_OVERLAY);
    ASSERT_EQ(bare->GetCompositionOverlayConfigs().size(), 1);

    hx::overlay::CompositionOverlayConfig spiral = bare->GetCompositionOverlayConfigs().first();
    spiral.overlay_id = "golden_spiral";
    edited->SetCompositionOverlayConfigs({spiral});
    QImage fromEdited;
    ActiveCanvas().ReplaceSelectionWith({edited->GetUID()});
    boxes.Answer("OK", choose("diagonal_method", &fromEdited));
    Run(ACTION_APPLY_COMPOSITION_OVERLAY);
    ASSERT_FALSE(fromBare.isNull());
    EXPECT_EQ(fromEdited, fromBare);
    EXPECT_EQ(edited->GetCompositionOverlayConfigs(), bare->GetCompositionOverlayConfigs());
}

// A script of an outside caller can run the entry again while the picker is open; the user's choice was then thrown
// away for the overlay the picker starts on.
TEST_F(MenuEntries, RunningThePickerAgainWhileItIsOpenKeepsTheUsersChoice)
{
    BaseRectItem* picture = AddPicture("asked-twice.png", {64, 48}, {});
    ActiveCanvas().ReplaceSelectionWith({picture->GetUID()});
    boxes.Answer("OK", [](hx::ui::widgets::MessageBoxDialog& box) {
        auto* grid = box.findChild<QListView*>();
        grid->setCurrentIndex(grid->model()->match(grid->model()->index(0, 0), Qt::UserRole, "golden_spiral").value(0));
        EntryAction(ACTION_APPLY_COMPOSITION_OVERLAY)->trigger();
    });
    Run(ACTION_APPLY_COMPOSITION_OVERLAY);

    const QList<hx::overlay::CompositionOverlayConfig> overlays = picture->GetCompositionOverlayConfigs();
    ASSERT_EQ(overlays.size(), 1);
    EXPECT_EQ(overlays.first().overlay_id, "golden_spiral");
    EXPECT_EQ(boxes.Titles(), QStringList{"Composition Overlay"});
}

} // namespace
