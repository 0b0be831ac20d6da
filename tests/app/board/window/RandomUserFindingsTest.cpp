// Faults that the random user's long walks met, each reduced to its few steps through the window. Each names the
// invariant that found it.

#include "app/TessaryApplication.h"
#include "app/annotation/AnnotationEditorWindow.h"
#include "app/board/window/files/BoardFile.h"
#include "app/board/window/files/BoardLoader.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/canvas/undo/GroupItemsCommand.h"
#include "app/canvas/undo/MergeSvgDrawingsCommand.h"
#include "app/compare/MediaComparisonWindow.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/annotation/AnnotationFileNames.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/SvgItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/shapes/RectangleRenderer.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/interfaces/ILocalPanZoom.h"
#include "app/items/interfaces/IMediaPlayback.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/EdgeUtils.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/LineItem.h"
#include "app/items/undo/SetItemPropertyCommand.h"
#include "app/items/undo/SetItemSizeCommand.h"
#include "app/media/VideoUtilsSubsystem.h"
#include "app/projects/Project.h"
#include "app/properties/PropertiesWidget.h"
#include "app/scripting/ScriptingHooks.h"
#include "app/scripting/ScriptingService.h"
#include "framework/compare/ComparisonController.h"
#include "framework/drawing/StrokeFiles.h"
#include "framework/fileutils/FileChangeDetector.h"
#include "framework/input/GestureStep.h"
#include "framework/input/InputManager.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/widgets/color/OpacitySlider.h"
#include "framework/ui/widgets/editors/BorderEditor.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/CanvasDriver.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Oracle.h"
#include "tests/support/PanelKeys.h"
#include "tests/support/Waiting.h"
#include "tests/support/WidgetInput.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QUndoGroup>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

using namespace actions;

class RandomUserFindings : public test::BoardWindowFixture
{
protected:
    RandomUserFindings() { OpenNewProject("board"); }

    static QAction* Action(const QString& id) { return hx::input::InputManager::Get()->GetAction(id); }

    QUndoStack& UndoStack() const { return *ActiveCanvas().GetUndoStack(); }
    /// Adds the item of the record as an undo step.
    BaseRectItem* Add(const QJsonObject& record)
    {
        const QUuid uid = ItemJsonHelper(record).GetUID();
        ActiveCanvas().PushCommand(new AddItemToCanvasCommand(&ActiveCanvas(), uid, record, /*select=*/false));
        return ActiveCanvas().GetItemByUuid(uid).toStrongRef().data();
    }
    /// Where the board shows its middle.
    QPointF Middle() const { return ActiveCanvas().mapToScene(ActiveCanvas().viewport()->rect().center()); }
    /// So many pixels on screen from a point of the board.
    QPointF Besides(const QPointF& scenePos, const QPoint& offsetPx) const
    {
        return ActiveCanvas().mapToScene(ActiveCanvas().mapFromScene(scenePos) + offsetPx);
    }
    /// What the drag tables drag: a picture in the board's middle, an edge between two squares below it, and a line
    /// above it. A member is null when its item did not come.
    struct DragBoard {
        QPointer<ImageItem> image;
        QUuid other; ///< Where the edge ends.
        EdgeItem* edge = nullptr;
        LineItem* line = nullptr;
    };
    DragBoard MakeDragBoard()
    {
        DragBoard board{.image = LoadedStill(), .other = QUuid::createUuid()};
        const QUuid square = QUuid::createUuid();
        Add(ShapeItem::CreateDataFromShapeId(square, RectangleRenderer::ID(), Middle() + QPointF(-300, 500)));
        Add(ShapeItem::CreateDataFromShapeId(board.other, RectangleRenderer::ID(), Middle() + QPointF(100, 500)));
        EdgeItem link(QUuid::createUuid());
        link.SetFromItemUid(square);
        link.SetToItemUid(board.other);
        board.edge = qobject_cast<EdgeItem*>(Add(link.Serialize()));
        LineItem drawn(QUuid::createUuid());
        drawn.SetLhsPoint(Middle() + QPointF(-400, -250));
        drawn.SetRhsPoint(Middle() + QPointF(-100, -250));
        board.line = qobject_cast<LineItem*>(Add(drawn.Serialize()));
        Settle();
        return board;
    }
    /// A picture of 200x100 in the board's middle, once it knows its size; null if it never does.
    QPointer<ImageItem> LoadedStill()
    {
        const QString path = test::MakeImage("media/still.png", {200, 100});
        const QPointer<ImageItem> image = qobject_cast<ImageItem*>(
            ActiveCanvas().GetItemByUuid(ActiveCanvas().AddItemFromlocalFile(path, Middle())).toStrongRef().data());
        if (!image || !test::WaitUntil([image] { return image->GetSourceSize() == QSize(200, 100); }))
            return nullptr;
        return image;
    }
    /// A video of ten seconds in the board's middle, selected and playing past its first frame; null if it never plays.
    QPointer<VideoItem> SelectedPlayingVideo()
    {
        const QString path = test::MakeVideo("long.mp4", {.frames = 250, .framesPerSecond = 25});
        const QPointer<VideoItem> video =
            qobject_cast<VideoItem*>(Add(VideoItem::CreateJsonFromUrl(QUuid::createUuid(), path, Middle())));
        if (!video)
            return nullptr;
        ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{video->GetUID()});
        video->Play();
        if (!test::WaitUntil([video] { return video->IsPlaying() && video->GetCurrentFrame() > 0; }))
            return nullptr;
        return video;
    }
};

// A read-only board does not change: entering read-only mode while a text was being typed left the typing open, so
// the read-only board offered a tool whose text it would throw away.
TEST_F(RandomUserFindings, EnteringReadOnlyModeEndsTheTypingAsItsOwnStep)
{
    ActiveCanvas().OnCreateTodoItem();
    TodoItem* todo = ActiveCanvas().GetCanvasItems<TodoItem>(false).value(0);
    ASSERT_TRUE(todo);
    ASSERT_TRUE(test::WaitUntil([todo] { return todo->IsEditing(); }));
    QTest::keyClicks(&ActiveCanvas(), "milk");
    const int steps = UndoStack().count();

    boxes.Answer("Discard");
    Action(ACTION_TOGGLE_READ_ONLY)->trigger();
    ASSERT_TRUE(window.IsReadOnlyMode());
    EXPECT_FALSE(todo->IsEditing());
    EXPECT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::IDLE);
    EXPECT_EQ(todo->GetRowText(0), "milk");
    EXPECT_EQ(UndoStack().count(), steps + 1);
}

// A change is recorded: in a frameless window, a drag with the right button moves the window, and the window manager
// takes its release. The board went on waiting for it and dropped the moves and the release of the next drag, so a
// shape drawn with it stayed on the board without an undo step, until another tool threw it away.
TEST_F(RandomUserFindings, ADragAfterTheRightButtonMovedTheWindowIsRecorded)
{
    Action(ACTION_TOGGLE_FRAMELESS)->trigger();
    ASSERT_TRUE(ActiveCanvas().IsInFramelessMode());
    {
        test::CanvasDriver windowMove(ActiveCanvas());
        windowMove.Press(Middle(), Qt::RightButton);
        windowMove.MoveTo(Middle() + QPointF(200, 150));
    }
    const int steps = UndoStack().count();
    const qsizetype items = ItemCount();

    Action(ACTION_CREATE_RECTANGLE_ITEM)->trigger();
    test::CanvasDriver(ActiveCanvas()).Drag(Middle(), Middle() + QPointF(120, 90));
    EXPECT_EQ(ItemCount(), items + 1);
    EXPECT_EQ(UndoStack().count(), steps + 1);
    EXPECT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::IDLE);
}

// A change is recorded: a line whose end is pinned to a picture stayed where it was when the picture took a new size
// without an undo step (reloaded after another program changed it), and caught up at the next click, which so changed
// the board without a step, also on a read-only board.
TEST_F(RandomUserFindings, ALinePinnedToAPictureFollowsItWhenThePictureIsReloaded)
{
    const QString path = test::MakeImage("media/still.png", {200, 100});
    const QUuid imageUid = ActiveCanvas().AddItemFromlocalFile(path, {0, 0});
    auto* image = qobject_cast<ImageItem*>(ActiveCanvas().GetItemByUuid(imageUid).toStrongRef().data());
    ASSERT_TRUE(image);
    ASSERT_TRUE(test::WaitUntil([image] { return image->GetSourceSize() == QSize(200, 100); }));
    const QPointF rightMiddle(1, 0);

    LineItem pinned(QUuid::createUuid());
    pinned.SetLhsPoint(image->ToScene(rightMiddle) + QPointF(200, 0));
    pinned.SetRhsPoint(image->ToScene(rightMiddle));
    pinned.SetConstraint(1, {imageUid, rightMiddle});
    ActiveCanvas().PushCommand(
        new AddItemToCanvasCommand(&ActiveCanvas(), pinned.GetUID(), pinned.Serialize(), /*select=*/false));
    auto* line = qobject_cast<LineItem*>(ActiveCanvas().GetItemByUuid(pinned.GetUID()).toStrongRef().data());
    ASSERT_TRUE(line);

    // Another program widens the picture.
    const QString wider = test::MakeImage("media/wider.png", {300, 100});
    ASSERT_TRUE(QFile::remove(image->GetFilePath()) && QFile::copy(wider, image->GetFilePath()));
    const float width = image->GetWidth();
    image->ReloadFile();
    ASSERT_GT(image->GetWidth(), width);
    Settle();
    EXPECT_EQ(line->mapToScene(line->GetRhsPoint()), image->ToScene(rightMiddle));
}

// A change is recorded: a line's end could be pinned to an edge, whose outline reaches a few pixels past its curve and
// so grows and shrinks with the zoom. The end moved with each zoom, and the board changed without a step at the next
// click, also on a read-only board. An end that a board already pins to an edge stays where it is.
TEST_F(RandomUserFindings, ALineEndOnAnEdgeStaysWhereItIsWhenTheViewZooms)
{
    const QUuid square = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    Add(ShapeItem::CreateDataFromShapeId(square, RectangleRenderer::ID(), Middle()));
    Add(ShapeItem::CreateDataFromShapeId(other, RectangleRenderer::ID(), Middle() + QPointF(400, 0)));
    EdgeItem link(QUuid::createUuid());
    link.SetFromItemUid(square);
    link.SetToItemUid(other);
    BaseRectItem* edge = Add(link.Serialize());
    ASSERT_TRUE(edge);
    Settle();
    const QPointF onEdge = edge->sceneBoundingRect().center();

    // As a board that pinned it there holds it.
    LineItem pinned(QUuid::createUuid());
    pinned.SetLhsPoint(onEdge + QPointF(0, 300));
    pinned.SetRhsPoint(onEdge);
    pinned.SetConstraint(1, {edge->GetUID(), edge->ToNDC(onEdge)});
    auto* line = qobject_cast<LineItem*>(Add(pinned.Serialize()));
    ASSERT_TRUE(line);

    test::CanvasDriver driver(ActiveCanvas());
    driver.Wheel(Middle(), -3 * 120);
    Settle();
    driver.Click(Middle() + QPointF(0, -1000));
    Settle();
    EXPECT_EQ(line->GetControlPoint(1), onEdge);
    EXPECT_EQ(line->mapToScene(line->GetRhsPoint()), onEdge);
}

// Undo gives back exactly: a text takes a scaling into its width and height. Redone after an undo, Normalize worked
// the text's new size out again from the size the undo gave back, which the board keeps only to a float, and came to
// another height in the last bits.
TEST_F(RandomUserFindings, RedoingANormaliseGivesTheTextTheSizeItFirstTook)
{
    test::Oracle oracle(window);
    Add(TextItem::CreateJsonData(QUuid::createUuid(), "<p>Hello <b>board</b>, and more words to wrap</p>",
                                 QTransform::fromTranslate(0, 0)));
    BaseRectItem* shape = Add(ShapeItem::CreateDataFromShapeId(QUuid::createUuid(), RectangleRenderer::ID(), {400, 0}));
    for (const float width : {100.3f, 37.7f, 260.1f, 71.9f, 333.3f, 13.1f, 97.0f}) {
        shape->SetWidth(width);
        ActiveCanvas().SelectAllItems();
        const QList<test::Finding> findings = oracle.Check(
            "normalise by width", [] { Action(ACTION_NORMALIZE_BY_WIDTH)->trigger(); }, ACTION_NORMALIZE_BY_WIDTH);
        EXPECT_TRUE(findings.isEmpty()) << width << ": " << test::Describe(findings).toStdString();
    }
}

// Undo gives back exactly: a group that fits itself around its members again after a step moves its own scaling into
// theirs, and a text among them takes it into its size. Undo put back the group and its members' transforms but not
// the text's size, so each undo and each redo of a Normalize scaled the text once more. Kept to finer bits than a
// float, the text's scaled size also came back on the redo some bits off, from the size an undo gave back.
TEST_F(RandomUserFindings, UndoingAScalingOfAGroupGivesBackTheSizeOfATextInIt)
{
    test::Oracle oracle(window);
    BaseRectItem* text = Add(TextItem::CreateJsonData(QUuid::createUuid(), "<p>Hello <b>board</b></p>", {}));
    ASSERT_TRUE(text);
    ActiveCanvas().PushCommand(new GroupItemsCommand(&ActiveCanvas(), {text->GetUID()}, QUuid::createUuid()));
    BaseRectItem* shape = Add(ShapeItem::CreateDataFromShapeId(QUuid::createUuid(), RectangleRenderer::ID(), {900, 0}));
    shape->SetWidth(2000);
    shape->SetHeight(1500);
    const QString steps[] = {ACTION_NORMALIZE_BY_HEIGHT, ACTION_NORMALIZE_BY_WIDTH, ACTION_NORMALIZE_SELECTED,
                             ACTION_FLIP_HORIZONTAL,     ACTION_FLIP_VERTICAL,      ACTION_RANDOMIZE_ROTATION,
                             ACTION_NORMALIZE_BY_HEIGHT, ACTION_UNROTATE_SELECTION, ACTION_NORMALIZE_BY_WIDTH};
    for (const QString& step : steps) {
        ActiveCanvas().SelectAllItems();
        const QList<test::Finding> findings = oracle.Check(
            step, [&] { Action(step)->trigger(); }, step);
        EXPECT_TRUE(findings.isEmpty()) << step.toStdString() << ": " << test::Describe(findings).toStdString();
    }
}

// Undo gives back exactly: after a drag far out on the board, Undo gave a line's ends back some 1e-9 off, as a line
// keeps its ends relative to its own place, of 1e5 there. A pinned and an unpinned line dragged that far and back
// through the window come back to no more than the rounding of that place.
TEST_F(RandomUserFindings, LinesDraggedFarOutComeBackOnUndoToTheRoundingOfTheirPlace)
{
    const QPointF far(115634, -381514);
    const QUuid square = QUuid::createUuid();
    BaseRectItem* shape = Add(ShapeItem::CreateDataFromShapeId(square, RectangleRenderer::ID(), {0, 0}));
    ASSERT_TRUE(shape);
    const QPointF rightMiddle(1, 0);

    LineItem loose(QUuid::createUuid());
    loose.SetLhsPoint({-4003.3, 2500.7});
    loose.SetRhsPoint({-1200.9, 3100.1});
    LineItem pinned(QUuid::createUuid());
    pinned.SetLhsPoint({3500.2, 3300.6});
    pinned.SetRhsPoint(shape->ToScene(rightMiddle));
    pinned.SetConstraint(1, {square, rightMiddle});
    QList<LineItem*> lines;
    for (const LineItem* line : {&loose, &pinned})
        lines << qobject_cast<LineItem*>(Add(line->Serialize()));
    ASSERT_TRUE(lines[0] && lines[1]);
    ActiveCanvas().FrameRectangle(QRectF(QPointF(-5000, -5000), far + QPointF(5000, 5000)).normalized(), 0);
    Settle();

    const auto ends = [&] {
        QList<QPointF> points;
        for (const LineItem* line : std::as_const(lines))
            points << line->mapToScene(line->GetLhsPoint()) << line->mapToScene(line->GetRhsPoint());
        return points;
    };
    const QList<QPointF> before = ends();
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{loose.GetUID(), pinned.GetUID()});
    const QPointF grip = lines[0]->mapToScene(QLineF(lines[0]->GetLhsPoint(), lines[0]->GetRhsPoint()).center());
    test::Oracle oracle(window);
    const QList<test::Finding> findings =
        oracle.Check("drag the lines", [&] { test::CanvasDriver(ActiveCanvas()).Drag(grip, far); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    const QList<QPointF> moved = ends();
    ASSERT_NE(moved, before);

    UndoStack().undo();
    Settle();
    const QList<QPointF> undone = ends();
    UndoStack().redo();
    Settle();
    const QList<QPointF> redone = ends();
    for (qsizetype end = 0; end < before.size(); ++end) {
        // Far more than the rounding of a place of 1e5, far less than anything a user could set or see.
        EXPECT_LT(QLineF(undone[end], before[end]).length(), 1e-6) << end;
        EXPECT_LT(QLineF(redone[end], moved[end]).length(), 1e-6) << end;
    }
}

// A change is recorded: Go to Time on a video whose timing was not known yet (its file missing) took the time to a
// frame at a stand-in rate and forgot the time. Where that frame read back as the time it had, no step was pushed, yet
// the video was at another time once its file came back; an undo to a time was lost alike.
TEST_F(RandomUserFindings, GoToTimeOnAVideoWhoseTimingIsNotYetKnownKeepsTheTimeUntilItIs)
{
    ItemJsonHelper record(VideoItem::CreateJsonFromUrl(QUuid::createUuid(), test::ScratchPath("gone.mp4"), Middle()));
    record.SetValue("positionMs", 1000);
    auto* video = qobject_cast<VideoItem*>(Add(record.GetJsonObject()));
    ASSERT_TRUE(video && video->IsFileMissing());
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{video->GetUID()});
    test::Oracle oracle(window);

    boxes.Answer("OK");
    QList<test::Finding> findings = oracle.Check(
        "go to the time it shows", [] { Action(ACTION_GO_TO_TIME)->trigger(); }, ACTION_GO_TO_TIME);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    const int steps = UndoStack().count();
    boxes.AnswerWithText("00:00:02.000");
    findings = oracle.Check(
        "go to another time", [] { Action(ACTION_GO_TO_TIME)->trigger(); }, ACTION_GO_TO_TIME);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(UndoStack().count(), steps + 1);
    EXPECT_EQ(video->GetPositionMs(), 2000);
    UndoStack().undo();
    EXPECT_EQ(video->GetPositionMs(), 1000);

    // At 25 frames a second, where the stand-in rate is 30.
    video->RelinkFile(test::MakeVideo("found.mp4", {.frames = 50, .framesPerSecond = 25}));
    ASSERT_TRUE(test::WaitUntil([video] { return video->GetNumFrames() == 50; }));
    Settle();
    EXPECT_EQ(video->GetPositionMs(), 1000);
    EXPECT_EQ(video->GetCurrentFrame(), 25);
}

// A change is recorded: a video reloaded after another program changed its file told its start until the new file's
// timing was known, and then where it had been, so the board changed without a step at whatever came next.
TEST_F(RandomUserFindings, AReloadedVideoTellsWhereItWasUntilItsNewTimingIsKnown)
{
    const QString path = test::MakeVideo("changed.mp4", {.frames = 40});
    auto* video = qobject_cast<VideoItem*>(Add(VideoItem::CreateJsonFromUrl(QUuid::createUuid(), path, Middle())));
    ASSERT_TRUE(video);
    ASSERT_TRUE(test::WaitUntil([video] { return video->GetNumFrames() == 40; }));
    video->JumpToFrame(10);
    const float fraction = video->property("seekTime").toFloat();
    ASSERT_GT(fraction, 0.2F);
    test::Oracle oracle(window);
    oracle.Check("settle", [] {});

    // The time the board knows the file by, which another program's change then differs from.
    ASSERT_GT(video->GetFileMtimeUtcSecs(), 0);
    QFile touched(video->GetFilePath());
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    touched.close();
    float told = -1;
    QList<test::Finding> findings = oracle.Check(
        "reload",
        [&] {
            Action(ACTION_RELOAD_MODIFIED_IMAGES)->trigger();
            told = video->property("seekTime").toFloat();
        },
        ACTION_RELOAD_MODIFIED_IMAGES);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_FLOAT_EQ(told, fraction);

    ASSERT_TRUE(test::WaitUntil([video] { return video->GetNumFrames() == 40; }));
    findings = oracle.Check("settle", [] {});
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(video->GetCurrentFrame(), 10);
}

// A change is recorded: Reload Modified Images reloaded the videos and animations whose files had come into the
// board's folder since the folder was last looked at, as a saved or re-encoded copy comes, though they showed those
// very files; a video's player started anew, and changed the board in the step after. A reloaded animation played
// from its start, whether its file had changed or not: a paused one lost its place with no step.
TEST_F(RandomUserFindings, ReloadModifiedImagesLeavesPausedVideosAndAnimationsWhereTheyWere)
{
    const QString folder = test::ScratchPath("content");
    ASSERT_TRUE(QDir().mkpath(folder));
    ActiveCanvas().GetFileChangeDetector()->SetRootDir(folder);
    auto* video = qobject_cast<VideoItem*>(Add(VideoItem::CreateJsonFromUrl(
        QUuid::createUuid(), test::MakeVideo(folder + "/came.mp4", {.frames = 40}), Middle())));
    auto* gif = qobject_cast<GifItem*>(Add(GifItem::CreateJsonFromLocalFile(
        QUuid::createUuid(), test::MakeGif(folder + "/came.gif", 10), Middle() + QPointF(300, 0))));
    ASSERT_TRUE(video && gif);
    ASSERT_TRUE(test::WaitUntil([&] { return video->GetNumFrames() == 40 && gif->GetNumFrames() == 10; }));
    video->JumpToFrame(10);
    gif->Pause();
    gif->JumpToFrame(4);
    Settle();
    test::Oracle oracle(window);
    oracle.Check("settle", [] {});

    QList<test::Finding> findings = oracle.Check(
        "reload",
        [&] {
            Action(ACTION_RELOAD_MODIFIED_IMAGES)->trigger();
            // Not read anew: the video knows its timing still, with no player or decoder to start for it.
            EXPECT_EQ(video->GetNumFrames(), 40);
        },
        ACTION_RELOAD_MODIFIED_IMAGES);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    findings = oracle.Check("settle", [] {});
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    const auto expectWhereTheyWere = [&] {
        for (IMediaPlayback* item : std::initializer_list<IMediaPlayback*>{video, gif})
            EXPECT_FALSE(item->IsPlaying());
        EXPECT_EQ(video->GetCurrentFrame(), 10);
        EXPECT_EQ(gif->GetCurrentFrame(), 4);
    };
    expectWhereTheyWere();

    // Files that another program did change are read anew, and still leave the two paused where they were.
    for (const QString& path : {video->GetFilePath(), gif->GetFilePath()}) {
        QFile touched(path);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    }
    findings = oracle.Check(
        "reload the changed", [] { Action(ACTION_RELOAD_MODIFIED_IMAGES)->trigger(); }, ACTION_RELOAD_MODIFIED_IMAGES);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_FALSE(video->IsFileModified() || gif->IsFileModified());
    ASSERT_TRUE(test::WaitUntil([&] { return video->GetNumFrames() == 40; }));
    findings = oracle.Check("settle", [] {});
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    expectWhereTheyWere();
}

// Go to Time is asked on the board that was active when its box opened, and showed that board's video's time; the
// board that was active once it was answered took the time, on whatever video it had selected.
TEST_F(RandomUserFindings, GoToTimeGoesToTheTimeOnTheBoardItWasAskedOn)
{
    const auto addVideo = [this](int positionMs) {
        ItemJsonHelper record(
            VideoItem::CreateJsonFromUrl(QUuid::createUuid(), test::ScratchPath("gone.mp4"), Middle()));
        record.SetValue("positionMs", positionMs);
        auto* video = qobject_cast<VideoItem*>(Add(record.GetJsonObject()));
        ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{video->GetUID()});
        return video;
    };
    VideoItem* asked = addVideo(1000);
    window.NewBoard();
    ASSERT_EQ(window.GetOpenTabCount(), 2);
    VideoItem* other = addVideo(3000);
    QUndoStack& otherSteps = UndoStack();
    const int otherCount = otherSteps.count();
    ASSERT_TRUE(window.ActivateTab(0));
    ASSERT_EQ(ActiveCanvas().scene(), asked->scene());

    boxes.Answer("OK", [this](hx::ui::widgets::MessageBoxDialog& box) {
        box.findChild<QLineEdit*>()->setText("00:00:02.000");
        window.ActivateTab(1);
    });
    Action(ACTION_GO_TO_TIME)->trigger();
    EXPECT_EQ(other->GetPositionMs(), 3000);
    EXPECT_EQ(otherSteps.count(), otherCount);
    EXPECT_EQ(asked->GetPositionMs(), 2000);
}

// Go to Time on a video whose file tells its rate but no duration (a bare stream) kept the time for a timing that would
// never come: the video told the time and stayed on its frame for good, and a Play later dropped the time with no step.
// The rate is the file's own: the time is gone to by it.
TEST_F(RandomUserFindings, GoToTimeOnAVideoThatTellsNoDurationGoesToTheTimeByItsRate)
{
    const QString path = test::MakeVideo("bare.mkv", {.frames = 50, .framesPerSecond = 25, .format = "h264"});
    ASSERT_FALSE(test::Probe(path)["format"].toObject().contains("duration")) << "the stream tells its duration";
    auto* video = qobject_cast<VideoItem*>(Add(VideoItem::CreateJsonFromUrl(QUuid::createUuid(), path, Middle())));
    ASSERT_TRUE(video);
    ASSERT_TRUE(test::WaitUntil([video] { return video->GetFramerate() == 25; }));
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{video->GetUID()});
    const int steps = UndoStack().count();

    boxes.AnswerWithText("00:00:01.000");
    Action(ACTION_GO_TO_TIME)->trigger();
    EXPECT_EQ(UndoStack().count(), steps + 1);
    EXPECT_EQ(video->GetPositionMs(), 1000);
    EXPECT_TRUE(test::WaitUntil([video] { return video->GetCurrentFrame() == 25; })) << video->GetCurrentFrame();
    UndoStack().undo();
    EXPECT_EQ(video->GetPositionMs(), 0);
    EXPECT_EQ(video->GetCurrentFrame(), 0);
}

// Save and reopen keep the board: a board without a project has no media services, so that a new video on it took its
// file's size from its player alone. The board that was saved had it, as Reload Modified Images had loaded the player;
// the board opened from its file, whose player nothing loaded, kept the stand-in size of a new item. The probe gives
// the size on a board without a project too.
TEST_F(RandomUserFindings, ANewVideoOnABoardWithoutAProjectTakesItsFilesSizeWithoutItsPlayer)
{
    window.NewBoard();
    ASSERT_TRUE(window.ActivateTab(0));
    ASSERT_TRUE(window.ActivateTab(1));
    ASSERT_FALSE(window.ActiveTab()->project.IsValid());
    ASSERT_EQ(Project::GetSubsystem<VideoUtilsSubsystem>(), nullptr);
    // Saved before its file comes, so that the board's file holds a new video still to take its size.
    const QString path = test::ScratchPath("later.mp4");
    const QUuid uid = QUuid::createUuid();
    auto* video = qobject_cast<VideoItem*>(Add(VideoItem::CreateJsonFromUrl(uid, path, Middle())));
    ASSERT_TRUE(video && video->IsFileMissing());
    std::optional<bool> saved;
    window.SaveToFile(QFileInfo(test::ScratchPath("loose.tessary")), [&](bool ok) { saved = ok; });
    ASSERT_TRUE(test::WaitUntil([&] { return saved.has_value(); }) && *saved);

    ASSERT_TRUE(QFile::copy(test::MakeVideo("media/clip.mp4", {.size = {320, 240}, .frames = 10}), path));
    video->ReloadFile();
    EXPECT_TRUE(test::WaitUntil([video] { return video->IsSourceSizeLoaded(); }));
    EXPECT_EQ(video->rect().size(), QSizeF(320, 240));

    // The board as its file gives it, opened in a fresh canvas.
    QUndoGroup group;
    const std::unique_ptr<BoardCanvas> fresh = ReadActiveBoardAfresh(group);
    ASSERT_TRUE(fresh);
    const auto reopened = [&] { return qobject_cast<VideoItem*>(fresh->GetItemByUuid(uid).lock().data()); };
    ASSERT_TRUE(reopened());
    EXPECT_TRUE(test::WaitUntil([&] { return reopened()->IsSourceSizeLoaded(); }));
    EXPECT_EQ(reopened()->Serialize(false), video->Serialize(false));
}

// Undo gives back exactly: a line pinned to a new video stayed where the video's stand-in size had its end when the
// video took its file's size, which comes with no step. The undo and the redo of the next step, whatever it was,
// settled the board and so moved the line: neither gave back the board as it had been.
TEST_F(RandomUserFindings, RedoAfterANewVideoTookItsFilesSizeGivesBackTheLinePinnedToIt)
{
    const QString path = test::ScratchPath("later.mp4");
    auto* video = qobject_cast<VideoItem*>(Add(VideoItem::CreateJsonFromUrl(QUuid::createUuid(), path, Middle())));
    ASSERT_TRUE(video && video->IsFileMissing());
    const QPointF rightMiddle(1, 0);
    LineItem pinned(QUuid::createUuid());
    pinned.SetLhsPoint(video->ToScene(rightMiddle) + QPointF(200, 100));
    pinned.SetRhsPoint(video->ToScene(rightMiddle));
    pinned.SetConstraint(1, {video->GetUID(), rightMiddle});
    ASSERT_TRUE(Add(pinned.Serialize()));
    BaseRectItem* shape = Add(ShapeItem::CreateDataFromShapeId(QUuid::createUuid(), RectangleRenderer::ID(), {0, 0}));
    test::Oracle oracle(window);

    QList<test::Finding> findings = oracle.Check("its file comes", [&] {
        ASSERT_TRUE(QFile::copy(test::MakeVideo("media/clip.mp4", {.size = {320, 240}, .frames = 5}), path));
        video->ReloadFile();
        ASSERT_TRUE(test::WaitUntil([video] { return video->IsSourceSizeLoaded(); }));
    });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    ASSERT_EQ(video->rect().size(), QSizeF(320, 240));
    findings = oracle.Check("widen the shape", [&] {
        ActiveCanvas().PushCommand(new SetItemSizeCommand(&ActiveCanvas(), shape->GetUID(), shape->rect().size(),
                                                          shape->rect().size() + QSizeF(50, 0)));
    });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
}

// Undo gives back exactly: a Normalize kept each item's size for its undo to give back, as a text takes a scaling into
// its size. A new video that took its file's size after the step was given back its stand-in size by the step's undo,
// and the redo left it there.
TEST_F(RandomUserFindings, UndoOfANormaliseLeavesTheSizeANewVideoTookAfterIt)
{
    const QString path = test::ScratchPath("later.mp4");
    auto* video = qobject_cast<VideoItem*>(Add(VideoItem::CreateJsonFromUrl(QUuid::createUuid(), path, Middle())));
    ASSERT_TRUE(video && video->IsFileMissing());
    const QSizeF standIn = video->rect().size();
    Add(ShapeItem::CreateDataFromShapeId(QUuid::createUuid(), RectangleRenderer::ID(), {900, 0}))->SetHeight(300);
    ActiveCanvas().SelectAllItems();
    Action(ACTION_NORMALIZE_BY_HEIGHT)->trigger();
    ASSERT_EQ(UndoStack().undoText(), "Normalize Items Size By Height");
    ASSERT_EQ(video->rect().size(), standIn);

    ASSERT_TRUE(QFile::copy(test::MakeVideo("media/clip.mp4", {.size = {320, 240}, .frames = 5}), path));
    video->ReloadFile();
    ASSERT_TRUE(test::WaitUntil([video] { return video->IsSourceSizeLoaded(); }));
    ASSERT_EQ(video->rect().size(), QSizeF(320, 240));
    const QTransform normalised = video->sceneTransform();

    UndoStack().undo();
    EXPECT_EQ(video->rect().size(), QSizeF(320, 240));
    UndoStack().redo();
    EXPECT_EQ(video->rect().size(), QSizeF(320, 240));
    EXPECT_EQ(video->sceneTransform(), normalised);
}

// Undo gives back exactly: a playing video that was cut, or whose addition was undone, came back paused from its
// record, as a video read from a board file does, where the board given back had it playing.
TEST_F(RandomUserFindings, AVideoThatPlayedWhenItLeftTheBoardPlaysAgainWhenUndoOrRedoBringsItBack)
{
    const QString path = test::MakeVideo("clip.mp4", {.frames = 60});
    const QUuid uid = QUuid::createUuid();
    const auto video = [&] { return qobject_cast<VideoItem*>(ActiveCanvas().GetItemByUuid(uid).toStrongRef().data()); };
    ASSERT_TRUE(Add(VideoItem::CreateJsonFromUrl(uid, path, Middle())));
    const int added = UndoStack().index();
    ASSERT_TRUE(test::WaitUntil([&] { return video()->GetNumFrames() == 60; }));
    video()->Play();
    ASSERT_TRUE(test::WaitUntil([&] { return video()->IsPlaying(); }));
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{uid});
    test::Oracle oracle(window);

    QList<test::Finding> findings = oracle.Check(
        "cut", [this] { ActiveCanvas().CopySelectionToClipboard(/*cut=*/true); }, ACTION_CUT);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    ASSERT_FALSE(video());
    UndoStack().undo();
    ASSERT_TRUE(video());
    EXPECT_TRUE(video()->IsPlaying());

    // Its addition undone while it plays, and redone.
    UndoStack().setIndex(added);
    ASSERT_TRUE(video());
    video()->Play();
    ASSERT_TRUE(test::WaitUntil([&] { return video()->IsPlaying(); }));
    findings = oracle.Check(
        "undo", [this] { UndoStack().undo(); }, ACTION_UNDO);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    UndoStack().redo();
    ASSERT_TRUE(video());
    EXPECT_TRUE(video()->IsPlaying());
}

// Undo gives back exactly: a video, GIF or sound that played when Delete, Cut or Delete with File took it away comes
// back where it had got to; playing, or, without the file that Delete with File took with it, paused, as an item that
// cannot read its file cannot play. The oracle took that pause for an undo that did not give the board back.
TEST_F(RandomUserFindings, APlayingItemComesBackByUndoPlayingUnlessItsFileWentWithIt)
{
    const QDir content = window.ActiveTab()->project.GetContentFolder();
    const struct {
        const char* kind;
        QString made;
    } media[] = {
        {"video", test::MakeVideo("clip.mp4", {.frames = 250, .framesPerSecond = 25})},
        {"GIF", test::MakeGif("clip.gif", 50, 10)},
        {"audio", test::MakeAudio("tone.wav", 10)},
    };
    const struct {
        QString action;
        bool fileGoes;
    } ways[] = {{ACTION_DELETE, false}, {ACTION_CUT, false}, {ACTION_DELETE_WITH_FILE, true}};
    int count = 0;
    for (const auto& [kind, made] : media) {
        for (const auto& [action, fileGoes] : ways) {
            SCOPED_TRACE(kind + (" " + action.toStdString()));
            const QString path =
                content.absoluteFilePath(QStringLiteral("%1.%2").arg(++count).arg(QFileInfo(made).suffix()));
            ASSERT_TRUE(QFile::copy(made, path));
            const QUuid uid = ActiveCanvas().AddItemFromlocalFile(path, Middle());
            const auto media = [&] { return dynamic_cast<IMediaPlayback*>(ActiveCanvas().FindItemByUuid(uid)); };
            ASSERT_TRUE(media());
            media()->Play();
            ASSERT_TRUE(
                test::WaitUntil([&] { return media()->IsPlaying() && media()->GetNormalizedSeekPosition() > 0; }));
            ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{uid});
            test::Oracle oracle(window);

            const QList<test::Finding> findings = oracle.Check(
                "take it away", [&] { Action(action)->trigger(); }, action);
            EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
            ASSERT_FALSE(media());
            EXPECT_EQ(QFile::exists(path), !fileGoes);
            UndoStack().undo();
            ASSERT_TRUE(media());
            EXPECT_EQ(media()->IsPlaying(), !fileGoes);
            EXPECT_GT(media()->GetNormalizedSeekPosition(), 0) << "it starts over";
            media()->Pause();
        }
    }
}

// A key that opens a panel closes it again: Always On Top makes the window anew, which hides and shows the board, and
// the board took that for a return from another tab or a minimized window and ended its tool (a drawing was committed).
// The top bar, which follows the tool, came back with the first press and stayed with the second.
TEST_F(RandomUserFindings, AlwaysOnTopLeavesTheToolAndTheTopBarAsTheyWere)
{
    window.activateWindow();
    ASSERT_TRUE(test::WaitUntil([this] { return QApplication::activeWindow() == &window; }));
    const QKeySequence key = Action(ACTION_TOGGLE_ALWAYS_ON_TOP)->shortcuts().value(0);
    ASSERT_FALSE(key.isEmpty());
    test::PanelKeyWatch watch(window);
    for (const QString& tool : {ACTION_CREATE_RECTANGLE_ITEM, ACTION_START_PAINT, ACTION_FIND}) {
        ActiveCanvas().setFocus();
        Action(tool)->trigger();
        Settle();
        const QString state = ActiveCanvas().GetCurrentStateId();
        ASSERT_NE(state, stateids::IDLE) << tool.toStdString();
        const bool topBar = ActiveCanvas().GetTopToolbar()->isVisible();
        for (const bool onTop : {!window.IsAlwaysOnTop(), window.IsAlwaysOnTop()}) {
            watch.Before(key);
            QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : &ActiveCanvas(), key);
            const QList<test::Finding> findings = watch.After();
            EXPECT_TRUE(findings.isEmpty()) << tool.toStdString() << ": " << test::Describe(findings).toStdString();
            EXPECT_EQ(window.IsAlwaysOnTop(), onTop) << tool.toStdString();
            EXPECT_EQ(ActiveCanvas().GetCurrentStateId(), state) << tool.toStdString();
            EXPECT_EQ(ActiveCanvas().GetTopToolbar()->isVisible(), topBar) << tool.toStdString();
        }
        ActiveCanvas().GoToInitialState();
        Settle();
    }
}

// A change is recorded: opening the trim editor on a playing video paused the video with no step, and the record,
// which leaves out a playing video's playhead, then told where it had stopped.
TEST_F(RandomUserFindings, TrimmingAPlayingVideoPausesItAsAStep)
{
    const QString path = test::MakeVideo("long.mp4", {.frames = 250, .framesPerSecond = 25});
    const QPointer<VideoItem> video =
        qobject_cast<VideoItem*>(Add(VideoItem::CreateJsonFromUrl(QUuid::createUuid(), path, Middle())));
    ASSERT_TRUE(video);
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{video->GetUID()});
    video->Play();
    ASSERT_TRUE(test::WaitUntil([video] { return video->IsPlaying() && video->GetCurrentFrame() > 0; }));
    const int steps = UndoStack().count();
    test::Oracle oracle(window);

    const QList<test::Finding> findings =
        oracle.Check("trim the selection", [&] { Action(ACTION_TRIM_SELECTION)->trigger(); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    ASSERT_TRUE(video) << "the video is gone";
    EXPECT_FALSE(video->IsPlaying());
    ASSERT_EQ(UndoStack().count(), steps + 1) << "the pause is no step";
    UndoStack().undo();
    EXPECT_TRUE(video->IsPlaying());
}

// A change is recorded: resizing a playing video paused it for the width box and played it on only once the copy was
// shown, so a cancelled box left the video paused with no step.
TEST_F(RandomUserFindings, ACancelledResizeOfAPlayingVideoLeavesItPlaying)
{
    const QPointer<VideoItem> video = SelectedPlayingVideo();
    ASSERT_TRUE(video && video->IsPlaying());
    const QString original = video->GetFilePath();
    const int steps = UndoStack().count();
    test::Oracle oracle(window);

    boxes.Answer("Cancel");
    const QList<test::Finding> findings =
        oracle.Check("resize the selected video", [&] { Action(ACTION_RESIZE_SELECTED_VIDEO)->trigger(); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(boxes.Titles(), QStringList{"Resize Video"});
    ASSERT_TRUE(video) << "the video is gone";
    EXPECT_EQ(video->GetFilePath(), original);
    EXPECT_TRUE(video->IsPlaying());
    EXPECT_EQ(UndoStack().count(), steps);
}

// Undo gives back exactly: the undo and the redo of a resize of a playing video swapped its file back and forth, and
// the video, loaded anew, stood at its start.
TEST_F(RandomUserFindings, UndoAndRedoOfAResizeOfAPlayingVideoLeaveItPlaying)
{
    const QPointer<VideoItem> video = SelectedPlayingVideo();
    ASSERT_TRUE(video && video->IsPlaying());
    const QString original = video->GetFilePath();
    const int steps = UndoStack().count();
    test::Oracle oracle(window);

    boxes.AnswerWithText("80");
    const QList<test::Finding> findings = oracle.Check("resize the selected video", [&] {
        Action(ACTION_RESIZE_SELECTED_VIDEO)->trigger();
        ASSERT_TRUE(test::WaitUntil([&] { return UndoStack().count() == steps + 1; })) << "the resize is no step";
    });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    ASSERT_TRUE(video) << "the video is gone";
    EXPECT_NE(video->GetFilePath(), original);
    EXPECT_TRUE(video->IsPlaying());
    ASSERT_TRUE(test::WaitUntil([video] { return video->GetNormalizedSeekPosition() > 0.05f; }));
    float playedTo = video->GetNormalizedSeekPosition();
    UndoStack().undo();
    EXPECT_EQ(video->GetFilePath(), original);
    EXPECT_TRUE(video->IsPlaying()) << "undo stopped the video";
    EXPECT_GE(video->GetNormalizedSeekPosition(), playedTo) << "undo played the video from its start";
    playedTo = video->GetNormalizedSeekPosition();
    UndoStack().redo();
    EXPECT_TRUE(video->IsPlaying()) << "redo stopped the video";
    EXPECT_GE(video->GetNormalizedSeekPosition(), playedTo) << "redo played the video from its start";
}

// A change is recorded: the comparison window, as its playback started, paused the board's videos with no step, and
// the record of a paused video then told where it had stopped.
TEST_F(RandomUserFindings, ComparisonPlaybackPausesTheBoardsVideosAsAStep)
{
    QMainWindow* const mainWindow = TessaryApplication::Get()->GetMainWindow();
    TessaryApplication::Get()->SetMainWindow(&window);
    const QString path = test::MakeVideo("long.mp4", {.frames = 250, .framesPerSecond = 25});
    const QPointer<VideoItem> video =
        qobject_cast<VideoItem*>(Add(VideoItem::CreateJsonFromUrl(QUuid::createUuid(), path, Middle())));
    ASSERT_TRUE(video);
    const QUuid still = ActiveCanvas().AddItemFromlocalFile(test::MakeImage("still.png", {64, 48}, Qt::red), {});
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{video->GetUID(), still});
    Action(ACTION_COMPARE_MEDIA)->trigger();
    QPointer<compare::MediaComparisonWindow> comparison;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* open = qobject_cast<compare::MediaComparisonWindow*>(widget); open && open->isVisible())
            comparison = open;
    }
    ASSERT_TRUE(comparison) << "no comparison window";
    hx::compare::ComparisonController* controller = comparison->Controller();
    ASSERT_TRUE(test::WaitUntil([&] { return controller->MasterFrameCount() == 250; }));
    video->Play();
    ASSERT_TRUE(test::WaitUntil([video] { return video->IsPlaying() && video->GetCurrentFrame() > 0; }));
    const int steps = UndoStack().count();
    test::Oracle oracle(window);

    const QList<test::Finding> findings = oracle.Check("play the comparison", [&] { controller->Play(); });
    controller->Pause();
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    ASSERT_TRUE(video) << "the video is gone";
    EXPECT_FALSE(video->IsPlaying());
    ASSERT_EQ(UndoStack().count(), steps + 1) << "the pause is no step";
    UndoStack().undo();
    EXPECT_TRUE(video->IsPlaying());
    delete comparison;
    TessaryApplication::Get()->SetMainWindow(mainWindow);
}

// Undo gives back exactly: a paused video that a cut took away came back from its record at its start until its
// file's timing was known, where the record it was cut with held where it had been stopped. A GIF is in the table as
// the other item that keeps its place.
TEST_F(RandomUserFindings, APausedMediaItemThatACutTookAwayComesBackWhereItWasStopped)
{
    tessary::scripting::ScriptingService scripting{nullptr, &window};
    scripting.Initialize();
    const QString video = test::MakeVideo("clip.mp4", {.frames = 60});
    const QString gif = test::MakeGif("clip.gif", 11);
    const struct {
        const char* how;
        std::function<QJsonObject(const QUuid&)> record;
        std::function<void()> cut;
    } cases[] = {
        {"video, menu", [&](const QUuid& uid) { return VideoItem::CreateJsonFromUrl(uid, video, Middle()); },
         [] { Action(ACTION_CUT)->trigger(); }},
        {"video, script", [&](const QUuid& uid) { return VideoItem::CreateJsonFromUrl(uid, video, Middle()); },
         [&] { scripting.RunSource("tessary.clipboard.cut()", {.showConsoleOnError = false}); }},
        {"gif, menu", [&](const QUuid& uid) { return GifItem::CreateJsonFromLocalFile(uid, gif, Middle()); },
         [] { Action(ACTION_CUT)->trigger(); }},
        {"gif, script", [&](const QUuid& uid) { return GifItem::CreateJsonFromLocalFile(uid, gif, Middle()); },
         [&] { scripting.RunSource("tessary.clipboard.cut()", {.showConsoleOnError = false}); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.how);
        const QUuid uid = QUuid::createUuid();
        const auto item = [&] { return ActiveCanvas().GetItemByUuid(uid).toStrongRef(); };
        const auto media = [&] { return dynamic_cast<IMediaPlayback*>(item().data()); };
        ASSERT_TRUE(Add(each.record(uid)));
        ASSERT_TRUE(test::WaitUntil([&] { return media()->GetNumFrames() > 1; }));
        media()->Pause();
        media()->Seek(0.2);
        ASSERT_TRUE(test::WaitUntil([&] { return std::abs(media()->GetNormalizedSeekPosition() - 0.2f) < 1e-6f; }));
        const ItemJsonHelper before(item()->Serialize(false));
        ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{uid});

        each.cut();
        ASSERT_FALSE(item());
        UndoStack().undo();
        ASSERT_TRUE(item());
        const ItemJsonHelper after(item()->Serialize(false));
        for (const char* name : {"seekTime", "positionMs"})
            EXPECT_EQ(after.GetValue(name), before.GetValue(name)) << name;
        EXPECT_FLOAT_EQ(media()->GetNormalizedSeekPosition(), 0.2f);
    }
    scripting.Deinitialize();
    tessary::scripting::RegisteredScriptingHooks() = {};
}

// Two walks of one seed parted under load where the settle after a step ended before what the step had begun: the
// next step was drawn on the program as it was before, or after, as the machine was slow or quick.

// The wheel's zoom comes a moment after the wheel, once what a trackpad sends in that moment is gathered into one.
TEST_F(RandomUserFindings, TheSettleAfterAWheelWaitsForItsZoom)
{
    const qreal before = Settle().view.m11();
    test::CanvasDriver driver(ActiveCanvas());
    driver.HoldModifiers(Qt::ControlModifier);
    driver.Wheel(Middle(), 120);
    driver.HoldModifiers(Qt::NoModifier);
    EXPECT_GT(Settle().view.m11(), before);
}

// A main menu that closes tells the boards so a moment later, once the click that closed it has reached them; until
// then a swatch chosen from the menu goes to the middle of the view rather than under the pointer.
TEST_F(RandomUserFindings, TheSettleAfterTheMainMenuClosesWaitsUntilTheBoardsKnow)
{
    auto* file = window.findChild<QMenu*>(MAIN_MENU_FILE);
    ASSERT_TRUE(file);
    file->popup(window.mapToGlobal(window.rect().center()));
    Settle();
    ASSERT_TRUE(ActiveCanvas().IsMainMenuOpened());
    file->hide();
    Settle();
    EXPECT_FALSE(ActiveCanvas().IsMainMenuOpened());
}

// Undo gives back exactly: an edge ended on a line at the line's reach, which it keeps in pixels of the view. A frame
// fitted around that edge, which refits as the board settles after a step, took another size after each zoom, and the
// Undo of a step on another item did not give back the frame.
TEST_F(RandomUserFindings, AFrameAroundAnEdgeThatEndsOnALineKeepsItsSizeThroughAZoom)
{
    BaseRectItem* box = Add(ShapeItem::CreateDataFromShapeId(QUuid::createUuid(), RectangleRenderer::ID(), Middle()));
    BaseRectItem* other =
        Add(ShapeItem::CreateDataFromShapeId(QUuid::createUuid(), RectangleRenderer::ID(), Middle() + QPointF(900, 0)));
    LineItem line(QUuid::createUuid());
    line.SetLhsPoint(Middle() + QPointF(-700, 800));
    line.SetRhsPoint(Middle() + QPointF(-300, 1000));
    const QUuid lineUid = Add(line.Serialize())->GetUID();
    auto* edge = qobject_cast<EdgeItem*>(Add(EdgeItem(QUuid::createUuid()).Serialize()));
    ASSERT_TRUE(edge);
    edge->SetEndpointAnchored(0, box->GetUID(), edgeutils::Left);
    edge->SetEndpointAnchored(1, lineUid, edgeutils::Top);
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{edge->GetUID()});
    const QSharedPointer<ItemGroup> frame = ActiveCanvas().GroupSelection(false).toStrongRef();
    ASSERT_TRUE(frame);
    Settle();
    const QRectF fitted = frame->sceneBoundingRect();

    ActiveCanvas().ZoomCentered(0.12f);
    Settle();
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{other->GetUID()});
    Action(ACTION_DELETE)->trigger();
    UndoStack().undo();
    Settle();
    EXPECT_EQ(frame->sceneBoundingRect(), fitted);
}

// A change is recorded: an Undo while the crop tool stood the picture upright went to the board, and leaving the tool
// then put the picture back as it had been before the Undo. The board kept the move that its steps said was undone.
// Choosing the board's tab again, while the tool was at work, gave the window's Undo back to the board.
TEST_F(RandomUserFindings, AnUndoWhileCroppingLeavesTheBoardAsItsStepsSay)
{
    const struct {
        const char* how;
        std::function<void()> undo;
    } cases[] = {
        {"Ctrl+Z", [this] { QTest::keyClick(&ActiveCanvas(), Qt::Key_Z, Qt::ControlModifier); }},
        {"the window's Undo", [] { Action(ACTION_UNDO)->trigger(); }},
        {"Undo after the board's tab is chosen again",
         [this] {
             ASSERT_TRUE(window.ActivateTab(0));
             Action(ACTION_UNDO)->trigger();
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.how);
        const QPointer<ImageItem> image = LoadedStill();
        ASSERT_TRUE(image);
        const QPointF on = image->sceneBoundingRect().center();
        test::CanvasDriver driver(ActiveCanvas());
        driver.Click(on);
        driver.Drag(on, on + QPointF(60, 40));
        const QRectF moved = image->sceneBoundingRect();
        const int steps = UndoStack().index();

        QTest::keyClick(&ActiveCanvas(), Qt::Key_C);
        ASSERT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::CROP_SELECTION);
        each.undo();
        QTest::keyClick(&ActiveCanvas(), Qt::Key_Escape);
        ASSERT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::IDLE);
        EXPECT_EQ(UndoStack().index(), steps);
        EXPECT_EQ(image->sceneBoundingRect(), moved);
        Action(ACTION_UNDO)->trigger();
        EXPECT_EQ(UndoStack().index(), steps - 1);
        EXPECT_TRUE(image && image->sceneBoundingRect() != moved);
        ActiveCanvas().ClearBoard(/*clearPixmapCache=*/false);
    }
}

// Undo gives back exactly: a script run while the crop tool stood the pictures upright kept its step, and leaving the
// tool put the picture back as it had been before the run. The run's change was lost, and its undo and redo gave the
// picture the tool's upright look.
TEST_F(RandomUserFindings, AScriptRunWhileCroppingKeepsItsChange)
{
    tessary::scripting::ScriptingService scripting{nullptr, &window};
    scripting.Initialize();
    const QPointer<ImageItem> image = LoadedStill();
    ASSERT_TRUE(image);
    const QUuid imageUid = image->GetUID();
    // Turned, so that the tool's work and the move touch the same property.
    image->SetItemTransform(QTransform().rotate(30));
    const QTransform turned = image->GetItemTransform();
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{imageUid});
    const QPointF place = image->scenePos();
    const int steps = UndoStack().index();
    test::Oracle oracle(window);

    QList<test::Finding> findings = oracle.Check("crop", [this] { QTest::keyClick(&ActiveCanvas(), Qt::Key_C); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    ASSERT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::CROP_SELECTION);
    findings = oracle.Check("move it by a script", [&] {
        scripting.RunSource("for _, item in tessary.selection.items() do item.x = item.x + 50 end",
                            {.showConsoleOnError = false});
    });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    if (ActiveCanvas().GetCurrentStateId() == stateids::CROP_SELECTION)
        QTest::keyClick(&ActiveCanvas(), Qt::Key_Escape);
    EXPECT_EQ(UndoStack().index(), steps + 1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->scenePos(), place + QPointF(50, 0));
    EXPECT_EQ(image->GetItemTransform(), turned * QTransform::fromTranslate(50, 0));
    findings = oracle.Check(
        "undo", [] { Action(ACTION_UNDO)->trigger(); }, ACTION_UNDO);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(image->scenePos(), place);
    EXPECT_EQ(image->GetItemTransform(), turned);
    scripting.Deinitialize();
    tessary::scripting::RegisteredScriptingHooks() = {};
}

// A key that opens a panel closes it again: the annotation editor, closed, stays for its next opening with its
// shortcuts registered (Ctrl+Shift+Space for its non-distraction mode), and the watch took such a key pressed in the
// board's search field for a key of the board's that did not reach it. A key of the board's pressed there runs.
TEST_F(RandomUserFindings, AShortcutOfAnotherWindowIsNoKeyOfTheBoardsInTheSearchField)
{
    const QString path = test::MakeImage("media/still.png", {200, 100});
    auto* image = qobject_cast<ImageItem*>(
        ActiveCanvas().GetItemByUuid(ActiveCanvas().AddItemFromlocalFile(path, Middle())).lock().data());
    ASSERT_TRUE(image);
    const std::unique_ptr<AnnotationEditorWindow> editor(AnnotationEditorWindow::Open(image, &ActiveCanvas(), nullptr));
    ASSERT_TRUE(editor);
    const QKeySequence key(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Space);
    const auto holders = [&key] {
        QStringList ids;
        for (const QAction* action : hx::input::InputManager::Get()->GetActions()) {
            if (action->shortcuts().contains(key))
                ids << action->objectName();
        }
        return ids;
    };
    ASSERT_FALSE(holders().isEmpty()) << "the editor has a shortcut of Ctrl+Shift+Space";
    editor->close();
    QAction* probe = Action(ACTION_TOGGLE_GRAYSCALE);
    const QList<QKeySequence> kept = probe->shortcuts();
    for (const bool bound : {false, true}) {
        probe->setShortcuts(bound ? QList<QKeySequence>{key} : kept);
        window.activateWindow();
        ASSERT_TRUE(test::WaitUntil([this] { return QApplication::activeWindow() == &window; }));
        ActiveCanvas().setFocus();
        // The watch knows the search bar for a panel that its key opened.
        test::PanelKeyWatch watch(window);
        const QKeySequence find = Action(ACTION_FIND)->shortcuts().value(0);
        watch.Before(find);
        QTest::keySequence(&ActiveCanvas(), find);
        EXPECT_TRUE(watch.After().isEmpty());
        ASSERT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::SEARCH);
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(field);
        int ran = 0;
        const auto connection = QObject::connect(probe, &QAction::triggered, [&ran] { ++ran; });
        watch.Before(key);
        QTest::keySequence(field, key);
        const QList<test::Finding> findings = watch.After();
        QObject::disconnect(connection);
        EXPECT_TRUE(findings.isEmpty()) << bound << ": " << test::Describe(findings).toStdString();
        EXPECT_EQ(ran, bound ? 1 : 0);
        ActiveCanvas().GoToInitialState();
        Settle();
    }
    probe->setShortcuts(kept);
}

// Undo gives back exactly: two Toggle Grayscale in one gesture (triggered with no input between them, as a script
// does) merge into one step, which the second's change takes back, and the stack drops it. The oracle took the step
// that went for an undo and found that its Redo did nothing.
TEST_F(RandomUserFindings, ASecondToggleThatTakesTheFirstBackLeavesNoStep)
{
    const auto* shape = Add(ShapeItem::CreateDataFromShapeId(QUuid::createUuid(), RectangleRenderer::ID(), Middle()));
    ASSERT_TRUE(shape);
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{shape->GetUID()});
    const int steps = UndoStack().count();
    test::Oracle oracle(window);
    for (const bool gray : {true, false}) {
        const QList<test::Finding> findings = oracle.Check(
            "menu entry Toggle Grayscale", [] { Action(ACTION_TOGGLE_GRAYSCALE)->trigger(); }, ACTION_TOGGLE_GRAYSCALE);
        EXPECT_TRUE(findings.isEmpty()) << gray << ": " << test::Describe(findings).toStdString();
        EXPECT_EQ(shape->GetDrawGrayscale(), gray);
    }
    EXPECT_EQ(UndoStack().count(), steps);
    EXPECT_EQ(UndoStack().index(), steps);
    EXPECT_EQ(oracle.Spared().value("a change that takes back the step on top"), 1);
}

// Nothing left behind: a picture that only an undone step named was kept when the next step dropped that step for
// good, as the board's file still named it, and was kept still when a save wrote the board without it, though
// nothing named it any more.
TEST_F(RandomUserFindings, APictureOfADroppedStepThatTheSavedBoardNamedGoesWithTheNextSave)
{
    const QString picture =
        test::MakeImage(window.ActiveTab()->project.GetContentFolder().absoluteFilePath("extracted.png"));
    ASSERT_FALSE(ActiveCanvas().AddItemFromlocalFile(picture, Middle()).isNull());
    ASSERT_TRUE(SaveAndWait());
    UndoStack().undo();
    test::Oracle oracle(window);

    QList<test::Finding> findings = oracle.Check("a new step", [&] { Edit(); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_TRUE(QFileInfo::exists(picture)) << "the saved board names it";
    EXPECT_EQ(oracle.Spared().value("the saved board's files"), 1);

    findings = oracle.Check(
        "save", [&] { EXPECT_TRUE(SaveAndWait()); }, ACTION_SAVE_FILE);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_FALSE(QFileInfo::exists(picture)) << "nothing names it";
}

// Nothing left behind: a play on a read-only board is a step, as on any board, and drops the undone steps ahead of it
// for good, such as an Extract Frame's; its picture, which a read-only board's folder must keep, stayed there named by
// nothing for good. It waits until the board is writable again, and goes then.
TEST_F(RandomUserFindings, APictureOfAStepDroppedOnAReadOnlyBoardGoesOnceItIsWritable)
{
    const QPointer<VideoItem> video = SelectedPlayingVideo();
    ASSERT_TRUE(video);
    video->Pause();
    const QString picture =
        test::MakeImage(window.ActiveTab()->project.GetContentFolder().absoluteFilePath("extracted.png"));
    ASSERT_FALSE(ActiveCanvas().AddItemFromlocalFile(picture, Middle()).isNull());
    UndoStack().undo();
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{video->GetUID()});
    window.SetReadOnlyMode(true);
    test::Oracle oracle(window);

    QList<test::Finding> findings = oracle.Check(
        "play", [] { Action(ACTION_TOGGLE_PLAY_PAUSE)->trigger(); }, ACTION_TOGGLE_PLAY_PAUSE);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_TRUE(video->IsPlaying());
    EXPECT_FALSE(UndoStack().canRedo());
    EXPECT_TRUE(QFileInfo::exists(picture)) << "a read-only board's folder stays as it is";

    findings = oracle.Check(
        "writable again", [&] { window.SetReadOnlyMode(false); }, ACTION_TOGGLE_READ_ONLY);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_FALSE(QFileInfo::exists(picture)) << "nothing names it";
}

// The settle waited for a video's player to load and not for the size that a new video takes from the player's first
// frame, which the player hands over after it has told that it loaded: that of a video whose file came after it, which
// the player was the first to read, came a step late on a loaded machine. A file that gives no frame does not hold the
// settle up.
TEST_F(RandomUserFindings, TheSettleWaitsForANewVideoToTakeItsSizeFromItsFirstFrame)
{
    const QString clip = test::MakeVideo("media/clip.mp4", {.size = {320, 240}, .frames = 10});
    QFile file(clip);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto write = [](const QString& name, const QByteArray& content) {
        QFile written(test::ScratchPath(name));
        EXPECT_TRUE(written.open(QIODevice::WriteOnly) && written.write(content) == content.size());
        return written.fileName();
    };
    const QStringList paths = {
        test::MakeAudio("sound.mp4"),
        write("garbage.mp4", QByteArray(4096, 'x')),
        write("cut.mp4", bytes.left(bytes.size() / 2)),
        test::ScratchPath("later.mp4"),
    };
    QList<VideoItem*> videos;
    for (const QString& path : paths) {
        videos << qobject_cast<VideoItem*>(Add(VideoItem::CreateJsonFromUrl(QUuid::createUuid(), path, Middle())));
        ASSERT_TRUE(videos.last());
    }
    VideoItem* video = videos.last();
    ASSERT_TRUE(video->IsFileMissing());
    Settle();
    ASSERT_TRUE(QFile::copy(clip, video->GetFilePath()));
    for (VideoItem* each : videos)
        each->Play();
    Settle();
    EXPECT_EQ(video->rect().size(), QSizeF(320, 240));
}

// Undo gives back exactly, told wrongly: Save Project As copies a board into a new project folder, with the files that
// it linked from elsewhere, and loads it again from there, which begins a new history, as opening a board does. The
// undo check walked back to the steps before it, which are gone, and told an empty stack's Redo as one that did
// nothing.
TEST_F(RandomUserFindings, SaveProjectAsOfANewBoardBeginsANewHistoryWithoutAFinding)
{
    window.NewBoard();
    Settle();
    ASSERT_TRUE(window.ActiveTab() && window.ActiveTab()->filePath.isEmpty());
    ASSERT_TRUE(LoadedStill());
    Edit();
    Settle();
    ASSERT_GT(UndoStack().count(), 0);
    const QString folder = test::ScratchPath("moved");
    QDir().mkpath(folder);
    desktop.AnswerFileDialog(folder);
    test::Oracle oracle(window);
    const QList<test::Finding> findings = oracle.Check(
        "menu entry Save Project As", [] { Action(ACTION_SAVE_AS_FILE)->trigger(); }, ACTION_SAVE_AS_FILE);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    ASSERT_TRUE(window.ActiveTab());
    EXPECT_TRUE(window.ActiveTab()->filePath.startsWith(folder));
    EXPECT_EQ(UndoStack().count(), 0);
    EXPECT_EQ(oracle.Spared().value("a board loaded again"), 1);
}

// Nothing left behind: Reduce volume with no sound selected opened an undo step that closed empty, and opening it took
// away the steps to redo. A read-only board keeps its files, so the file of a drawing that only the Redo could bring
// back stayed with nothing naming it. Nothing to turn down changes nothing, the history included.
TEST_F(RandomUserFindings, ReduceVolumeWithNothingToTurnDownKeepsTheStepsToRedo)
{
    hx::drawing::DrawStroke stroke{QPainterPath(Middle())};
    stroke.path.lineTo(Middle() + QPointF(80, 40));
    const QSharedPointer<SvgItem> drawing = SvgItem::CreateDrawing(&ActiveCanvas(), QUuid::createUuid(), {stroke});
    ASSERT_TRUE(drawing);
    const qsizetype items = ItemCount();
    Add(drawing->Serialize(false));
    UndoStack().undo();
    ASSERT_EQ(ItemCount(), items);

    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "editable");
        window.SetReadOnlyMode(readOnly);
        test::Oracle oracle(window);
        const QList<test::Finding> findings = oracle.Check(
            "menu entry Reduce volume", [] { Action(ACTION_REDUCE_VOLUME)->trigger(); }, ACTION_REDUCE_VOLUME);
        EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
        EXPECT_TRUE(UndoStack().canRedo());
        EXPECT_TRUE(QFileInfo::exists(drawing->GetFilePath()));
    }
    UndoStack().redo();
    EXPECT_EQ(ItemCount(), items + 1);
}

// A change is recorded: a board outside any project took the project of the board shown for its own, so that a tab
// switch rewrote the paths of its files that lie in that project's content folder as names in it, and a save of it
// from behind that board (an autosave, a script's) wrote names that nothing finds from where the board lies.
TEST_F(RandomUserFindings, ABoardOutsideAnyProjectKeepsItsPathsWhileAProjectsBoardIsShown)
{
    BoardCanvas* inProject = &ActiveCanvas();
    const QString picture =
        test::MakeImage(window.ActiveTab()->project.GetContentFolder().absoluteFilePath("shared.png"));
    window.NewBoard();
    BoardCanvas* outside = &ActiveCanvas();
    ASSERT_FALSE(window.ActiveTab()->project.IsValid());
    const QUuid uid = outside->AddItemFromlocalFile(picture, Middle());
    ASSERT_FALSE(uid.isNull());
    const auto pathIn = [&](const QJsonObject& board) {
        for (const QJsonValue& item : board["items"].toArray()) {
            for (const QJsonValue& property : item["properties"].toArray()) {
                if (property["name"] == QLatin1String("filePath"))
                    return property["value"].toString();
            }
        }
        return QString();
    };
    ASSERT_EQ(pathIn(outside->Serialize(false, false)), picture);

    ASSERT_TRUE(window.ActivateCanvas(inProject));
    EXPECT_EQ(pathIn(outside->Serialize(false, false)), picture);
    const QString file = test::ScratchPath("outside.tessary");
    std::optional<bool> saved;
    window.SaveBoardToFileWithoutBox(outside, QFileInfo(file), [&](bool ok, const QString&) { saved = ok; });
    ASSERT_TRUE(test::WaitUntil([&] { return saved.has_value(); }) && *saved);
    const BoardLoader::Result read = BoardLoader::Read(file, boardfile::CurrentVersion());
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    EXPECT_EQ(pathIn(read.board), picture) << "the file names the picture where it lies";
}

// Nothing left behind: Close All Tabs that saved several boards put each one's file first among the recent files with
// a write of its own, the one entry again and again in one step. The questions write it once.
TEST_F(RandomUserFindings, CloseAllTabsThatSavesSeveralBoardsWritesTheRecentFilesOnce)
{
    Edit();
    OpenNewProject("other");
    Edit();
    const QStringList files = {window.GetCanvasFilePath(window.GetCanvases().value(0)),
                               window.GetCanvasFilePath(window.GetCanvases().value(1))};
    test::Oracle oracle(window);
    boxes.Answer("Yes");
    boxes.Answer("Yes");
    const QList<test::Finding> findings = oracle.Check(
        "menu entry Close All Tabs", [] { Action(ACTION_CLOSE_ALL_TABS)->trigger(); }, ACTION_CLOSE_ALL_TABS);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_FALSE(window.ActiveTab());
    EXPECT_EQ(QSettings().value("RecentFiles").toStringList().mid(0, 2), (QStringList{files[1], files[0]}));
}

// A saved board opens with what it held: a script that deleted an item left the edges to it on the board, which the
// save wrote and the board opened from its file left out, ends and all. The edges go with the item, and come back
// with it on undo.
TEST_F(RandomUserFindings, AScriptThatDeletesAnItemTakesItsEdgesAlong)
{
    tessary::scripting::ScriptingService scripting{nullptr, &window};
    scripting.Initialize();
    const QUuid square = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    Add(ShapeItem::CreateDataFromShapeId(square, RectangleRenderer::ID(), Middle()));
    Add(ShapeItem::CreateDataFromShapeId(other, RectangleRenderer::ID(), Middle() + QPointF(400, 0)));
    EdgeItem link(QUuid::createUuid());
    link.SetFromItemUid(square);
    link.SetToItemUid(other);
    ASSERT_TRUE(Add(link.Serialize()));
    test::Oracle oracle(window);

    for (const QString& source :
         {QStringLiteral("tessary.items.delete({'%1'})"), QStringLiteral("tessary.items.get('%1'):delete()")}) {
        SCOPED_TRACE(source.toStdString());
        QList<test::Finding> findings = oracle.Check("delete by a script", [&] {
            scripting.RunSource(source.arg(other.toString(QUuid::WithoutBraces)), {.showConsoleOnError = false});
        });
        EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
        EXPECT_TRUE(ActiveCanvas().GetItemByUuid(other).isNull());
        EXPECT_TRUE(ActiveCanvas().GetItemByUuid(link.GetUID()).isNull());
        findings = oracle.SaveAndReopen();
        EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
        findings = oracle.Check(
            "undo", [] { Action(ACTION_UNDO)->trigger(); }, ACTION_UNDO);
        EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
        EXPECT_FALSE(ActiveCanvas().GetItemByUuid(link.GetUID()).isNull());
    }
    scripting.Deinitialize();
    tessary::scripting::RegisteredScriptingHooks() = {};
}

// A saved board opens with what it held: a script that deleted the last member of a group left the group on the
// board, an empty frame that the save wrote and the board opened from its file left out. The group goes with its last
// member, with the edges to it, and both come back with it on undo; a group that keeps a member stays.
TEST_F(RandomUserFindings, AScriptThatDeletesTheLastMemberOfAGroupTakesTheGroupAlong)
{
    tessary::scripting::ScriptingService scripting{nullptr, &window};
    scripting.Initialize();
    const QUuid alone = QUuid::createUuid();
    const QUuid kept = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    Add(ShapeItem::CreateDataFromShapeId(alone, RectangleRenderer::ID(), Middle()));
    Add(ShapeItem::CreateDataFromShapeId(kept, RectangleRenderer::ID(), Middle() + QPointF(400, 0)));
    Add(ShapeItem::CreateDataFromShapeId(other, RectangleRenderer::ID(), Middle() + QPointF(800, 0)));
    const QUuid group = QUuid::createUuid();
    const QUuid pair = QUuid::createUuid();
    ActiveCanvas().PushCommand(new GroupItemsCommand(&ActiveCanvas(), {alone}, group));
    ActiveCanvas().PushCommand(new GroupItemsCommand(&ActiveCanvas(), {kept, other}, pair));
    EdgeItem link(QUuid::createUuid());
    link.SetFromItemUid(group);
    link.SetToItemUid(kept);
    ASSERT_TRUE(Add(link.Serialize()));
    test::Oracle oracle(window);

    for (const QString& source :
         {QStringLiteral("tessary.items.delete({'%1', '%2'})"),
          QStringLiteral("tessary.items.get('%1'):delete(); tessary.items.get('%2'):delete()")}) {
        SCOPED_TRACE(source.toStdString());
        QList<test::Finding> findings = oracle.Check("delete by a script", [&] {
            scripting.RunSource(source.arg(alone.toString(QUuid::WithoutBraces), other.toString(QUuid::WithoutBraces)),
                                {.showConsoleOnError = false});
        });
        EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
        EXPECT_TRUE(ActiveCanvas().GetItemByUuid(group).isNull());
        EXPECT_TRUE(ActiveCanvas().GetItemByUuid(link.GetUID()).isNull());
        const auto* stays = qobject_cast<ItemGroup*>(ActiveCanvas().FindItemByUuid(pair));
        ASSERT_TRUE(stays);
        EXPECT_EQ(stays->GetChildrenIds(), QSet<QUuid>{kept});
        findings = oracle.SaveAndReopen();
        EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
        // The form that deletes one item at a time may have taken a step for each.
        for (int undo = 0;
             undo < 2 && (ActiveCanvas().GetItemByUuid(alone).isNull() || ActiveCanvas().GetItemByUuid(other).isNull());
             ++undo) {
            findings = oracle.Check(
                "undo", [] { Action(ACTION_UNDO)->trigger(); }, ACTION_UNDO);
            EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
        }
        const auto* back = qobject_cast<ItemGroup*>(ActiveCanvas().FindItemByUuid(group));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->GetChildrenIds(), QSet<QUuid>{alone});
        EXPECT_EQ(stays->GetChildrenIds(), (QSet<QUuid>{kept, other}));
        EXPECT_FALSE(ActiveCanvas().GetItemByUuid(link.GetUID()).isNull());
    }
    scripting.Deinitialize();
    tessary::scripting::RegisteredScriptingHooks() = {};
}

// Remove Duplicate Files is no undo step by design: an undo would point the items back at a copy that is gone. The
// change of the record that it makes, each item named to the kept copy, is spared by a row of its own.
TEST_F(RandomUserFindings, RemoveDuplicateFilesNamesTheKeptCopyWithoutAFinding)
{
    const QDir content = Project::GetCurrent()->GetContentFolder();
    const QString kept = test::MakeImage(content.absoluteFilePath("kept.png"), {40, 30}, Qt::blue);
    const QString copy = content.absoluteFilePath("copy.png");
    ASSERT_TRUE(QFile::copy(kept, copy));
    ActiveCanvas().AddItemFromlocalFile(kept, Middle());
    ActiveCanvas().AddItemFromlocalFile(kept, Middle() + QPointF(100, 0));
    const QPointer image = qobject_cast<ImageItem*>(
        ActiveCanvas()
            .GetItemByUuid(ActiveCanvas().AddItemFromlocalFile(copy, Middle() + QPointF(200, 0)))
            .toStrongRef()
            .data());
    ASSERT_TRUE(image);

    test::Oracle oracle(window);
    oracle.Check("settle", [] {});
    boxes.Answer("Remove");
    const QList<test::Finding> findings = oracle.Check(
        "menu entry Remove Duplicate Files", [] { Action(ACTION_REMOVE_DUPLICATE_FILES)->trigger(); },
        ACTION_REMOVE_DUPLICATE_FILES);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_FALSE(QFileInfo::exists(copy));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetFilePath(), kept);
}

// A step that changes nothing takes nothing away: an action with nothing to do opened its undo step at once, and
// opening it took away the steps to redo, though the step closed empty and left the history again. Each action here
// runs twice, the second time with nothing left to do and a step to redo.
class NothingToDo : public RandomUserFindings
{
protected:
    /// A step to redo: a drawing added and undone.
    void LeaveAStepToRedo()
    {
        hx::drawing::DrawStroke stroke{QPainterPath(Middle() + QPointF(-300, -200))};
        stroke.path.lineTo(Middle() + QPointF(-220, -160));
        const QSharedPointer<SvgItem> drawing = SvgItem::CreateDrawing(&ActiveCanvas(), QUuid::createUuid(), {stroke});
        ASSERT_TRUE(drawing);
        Add(drawing->Serialize(false));
        UndoStack().undo();
        ASSERT_TRUE(UndoStack().canRedo());
    }
    /// Runs the step, which is to find nothing to do, and expects the history as it was, the step to redo with it.
    void ExpectNothingTaken(test::Oracle& oracle, const QString& what, const std::function<void()>& step,
                            const QString& action = {})
    {
        const int count = UndoStack().count();
        const int index = UndoStack().index();
        const QList<test::Finding> findings = oracle.Check(what, step, action);
        EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
        EXPECT_TRUE(UndoStack().canRedo());
        EXPECT_EQ(UndoStack().count(), count);
        EXPECT_EQ(UndoStack().index(), index);
    }
};

TEST_F(NothingToDo, AnActionThatFindsNothingToDoKeepsTheStepsToRedo)
{
    const QPointer<ImageItem> first = LoadedStill();
    const QPointer<ImageItem> second = LoadedStill();
    ASSERT_TRUE(first && second);
    second->SetItemTransform(QTransform::fromTranslate(260, 140) * QTransform::fromScale(1.5, 1.5));
    const QList<QUuid> both{first->GetUID(), second->GetUID()};
    test::Oracle oracle(window);
    for (const QString& action :
         {ACTION_NORMALIZE_BY_WIDTH, ALIGN_SELECTION_LEFT, ALIGN_SELECTION_TOP, ALIGN_SELECTION_RIGHT,
          ACTION_ARRANGE_FILE_NAME, ACTION_ARRANGE_ADDED_DATE, ACTION_ARRANGE_FILE_CREATION_DATE,
          ACTION_ARRANGE_SELECTED, ACTION_ARRANGE_BFDW, ACTION_RESET_TRANSFORM, ACTION_RESET_LOCAL_PAN_ZOOM,
          ACTION_RESET_CROP, ACTION_RESIZE_TO_SOURCE}) {
        SCOPED_TRACE(action.toStdString());
        ActiveCanvas().ReplaceSelectionWith(both);
        oracle.Check(
            action, [&] { Action(action)->trigger(); }, action);
        LeaveAStepToRedo();
        ActiveCanvas().ReplaceSelectionWith(both);
        ExpectNothingTaken(
            oracle, action, [&] { Action(action)->trigger(); }, action);
    }
}

// A command that finds out only at its push, which runs its redo, that it does nothing was dropped from the history
// after the push had taken away the steps to redo. The window's ways in look beforehand; a script, a remote call or a
// board whose files went reach these commands without that. (The removal of an annotation whose file cannot be read:
// AnnotationEditor.RemoveAnnotationLeavesAFileItCannotKeepForItsUndo.)
TEST_F(NothingToDo, ACommandThatCanDoNothingKeepsTheStepsToRedo)
{
    Canvas& canvas = ActiveCanvas();
    const QList<QUuid> gone{QUuid::createUuid(), QUuid::createUuid()};
    const struct {
        const char* what;
        std::function<void()> step;
    } cases[] = {
        {"add the record of an unknown type",
         [&] {
             Add({{"type", "Hologram"}});
         }},
        {"merge drawings that have left the board",
         [&] { canvas.PushCommand(new MergeSvgDrawingsCommand(&canvas, gone, QUuid::createUuid())); }},
    };
    test::Oracle oracle(window);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        LeaveAStepToRedo();
        const int items = canvas.GetCanvasItems(false).size();
        ExpectNothingTaken(oracle, each.what, each.step);
        EXPECT_EQ(canvas.GetCanvasItems(false).size(), items);
    }
}

// The end of an edge dragged off and dropped on empty space goes back where it was: the drag's first move had gone onto
// the stack at once, and taken away the steps to redo, though the drop took the step back out again.
TEST_F(NothingToDo, AnEdgeEndDroppedWhereItWasKeepsTheStepsToRedo)
{
    const QUuid square = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    Add(ShapeItem::CreateDataFromShapeId(square, RectangleRenderer::ID(), Middle()));
    Add(ShapeItem::CreateDataFromShapeId(other, RectangleRenderer::ID(), Middle() + QPointF(400, 0)));
    EdgeItem link(QUuid::createUuid());
    link.SetFromItemUid(square);
    link.SetToItemUid(other);
    auto* edge = qobject_cast<EdgeItem*>(Add(link.Serialize()));
    ASSERT_TRUE(edge);
    Settle();
    LeaveAStepToRedo();
    const QPainterPath path = edge->GetGeometryPath();
    const QPointF end = path.pointAtPercent(1);
    test::Oracle oracle(window);
    ExpectNothingTaken(oracle, "drag an edge's end onto empty space",
                       [&] { test::CanvasDriver(ActiveCanvas()).Drag(end, end + QPointF(0, 600)); });
    EXPECT_EQ(edge->GetToItemUid(), other);
}

// A drag that ends where it began changes nothing, and keeps the steps to redo: the moves of a line's end went onto the
// stack one by one, the first of them taking away the steps to redo, though the last took the step back out again;
// and a step whose old value was taken where the drag began, rather than from the item, reached the stack, which
// takes away the steps to redo before it finds that the step changes nothing.
TEST_F(NothingToDo, ADragThatEndsWhereItBeganKeepsTheStepsToRedo)
{
    const DragBoard board = MakeDragBoard();
    ASSERT_TRUE(board.image && board.edge && board.line);
    const QPointer<ImageItem> image = board.image;
    const QUuid other = board.other;
    EdgeItem* edge = board.edge;
    LineItem* line = board.line;

    Canvas& canvas = ActiveCanvas();
    test::CanvasDriver mouse(canvas);
    const auto where = [&] {
        return std::tuple(image->sceneBoundingRect(), line->mapToScene(line->GetRhsPoint()),
                          edge->GetGeometryPath().pointAtPercent(1));
    };
    // A press at `from`, a move away, which drags, and back, and the release there.
    const auto outAndBack = [&](const QPointF& from) {
        const auto before = where();
        mouse.Press(from);
        mouse.MoveTo(from + QPointF(90, 70));
        EXPECT_NE(where(), before);
        mouse.MoveTo(from + QPointF(160, -40));
        mouse.MoveTo(from);
        mouse.Release(from);
    };
    const auto selectImage = [&] { mouse.Click(image->sceneBoundingRect().center()); };
    const struct {
        const char* what;
        std::function<void()> select;
        std::function<void()> drag;
    } cases[] = {
        {"a picture moved", selectImage, [&] { outAndBack(image->sceneBoundingRect().center()); }},
        {"a corner handle", selectImage, [&] { outAndBack(image->sceneBoundingRect().bottomRight()); }},
        {"a turn", selectImage,
         [&] {
             outAndBack(Besides(image->sceneBoundingRect().bottomRight(), {12, 12}));
         }},
        {"the end of a line", [&] { mouse.Click(line->mapToScene(line->GetRhsPoint()) + QPointF(-150, 0)); },
         [&] {
             outAndBack(Besides(line->mapToScene(line->GetRhsPoint()), {6, 0}));
         }},
        {"the end of an edge", [] {}, [&] { outAndBack(edge->GetGeometryPath().pointAtPercent(1)); }},
        {"an opacity slider's step from where its drag began", selectImage,
         [&] {
             const QVariant began = image->property("opacity");
             canvas.PushCommand(new SetItemPropertyCommand(&canvas, image->GetUID(), "opacity", began, began));
         }},
    };
    test::Oracle oracle(window);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        each.select();
        LeaveAStepToRedo();
        const QRectF place = image->sceneBoundingRect();
        const QPointF end = line->mapToScene(line->GetRhsPoint());
        ExpectNothingTaken(oracle, each.what, each.drag);
        EXPECT_EQ(image->sceneBoundingRect(), place);
        EXPECT_EQ(line->mapToScene(line->GetRhsPoint()), end);
        EXPECT_EQ(edge->GetToItemUid(), other);
        const int index = UndoStack().index();
        Action(ACTION_REDO)->trigger();
        EXPECT_EQ(UndoStack().index(), index + 1);
    }
}

// A gesture that changes a value as it goes keeps the steps to redo when it comes back to where it began: a drag of a
// slider of the properties panel, a turn of the wheel over its spin box and one inside a picture put their first change
// onto the stack at once, which took away the steps to redo, and the later changes that brought the value back made
// the step obsolete too late. One that ends elsewhere is one step, whose undo gives back what was.
TEST_F(NothingToDo, APanelOrWheelGestureThatComesBackKeepsTheStepsToRedo)
{
    const QPointer<ImageItem> image = LoadedStill();
    ASSERT_TRUE(image);
    auto* shape = Add(
        ShapeItem::CreateDataFromShapeId(QUuid::createUuid(), RectangleRenderer::ID(), Middle() + QPointF(-350, 250)));
    ASSERT_TRUE(shape);
    Settle();
    Canvas& canvas = ActiveCanvas();
    test::CanvasDriver mouse(canvas);
    const auto where = [&] {
        return std::tuple(image->opacity(), shape->property("cornerRadius").toInt(),
                          dynamic_cast<ILocalPanZoom&>(*image).GetLocalZoomPanTr());
    };
    const auto visible = [&]<typename Widget>(Widget*) -> Widget* {
        for (Widget* widget : canvas.GetPropertiesWidget()->findChildren<Widget*>()) {
            if (widget->isVisible())
                return widget;
        }
        return nullptr;
    };
    const auto send = [](QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    };
    // Each gesture's first change shows on the board at once.
    const auto expectMoved = [&](const auto& start) { EXPECT_NE(where(), start); };
    // The opacity slider of the picture's section pressed at `from` of its width, moved through `through` and let go;
    // with `escape`, Escape is pressed before the release.
    const auto slide = [&](qreal from, std::initializer_list<qreal> through, bool escape = false) {
        auto* slider = visible(static_cast<hx::ui::widgets::OpacitySlider*>(nullptr));
        ASSERT_TRUE(slider);
        const auto at = [&](qreal part) { return QPointF(slider->width() * part, slider->height() / 2.0); };
        const auto start = where();
        send(slider, QEvent::MouseButtonPress, at(from), Qt::LeftButton);
        for (const qreal& part : through) {
            send(slider, QEvent::MouseMove, at(part), Qt::LeftButton);
            if (&part == through.begin() && part != from)
                expectMoved(start);
        }
        if (escape)
            QTest::keyClick(slider, Qt::Key_Escape);
        send(slider, QEvent::MouseButtonRelease, at(*std::prev(through.end())), Qt::NoButton);
    };
    // The wheel over the shape's corner radius, a notch at a time.
    const auto turnRadius = [&](std::initializer_list<int> notches) {
        auto* border = visible(static_cast<hx::ui::widgets::BorderEditor*>(nullptr));
        auto* radius = border ? border->findChild<QSpinBox*>() : nullptr;
        ASSERT_TRUE(radius);
        const auto start = where();
        for (const int& notch : notches) {
            test::TurnWheel(radius, radius->rect().center(), notch * 120);
            if (&notch == notches.begin())
                expectMoved(start);
        }
    };
    // With the modifier of the pan and zoom inside a picture held: 2 and then 1/2 are exact.
    const auto zoomInside = [&](std::initializer_list<int> angles) {
        const auto start = where();
        mouse.HoldModifiers(Qt::AltModifier);
        for (const int& angle : angles) {
            mouse.Wheel(image->sceneBoundingRect().center() + QPointF(13, 7), angle);
            if (&angle == angles.begin())
                expectMoved(start);
        }
        mouse.HoldModifiers(Qt::NoModifier);
    };
    const auto selectImage = [&] { mouse.Click(image->sceneBoundingRect().center()); };
    const auto selectShape = [&] { mouse.Click(shape->sceneBoundingRect().center()); };
    const struct {
        const char* what;
        std::function<void()> select;
        std::function<void()> gesture;
        bool makesAStep;
    } cases[] = {
        {"a slider dragged away and back", selectImage,
         [&] {
             slide(0.3, {0.8, 0.5, 0.3});
         },
         false},
        {"a spin box stepped up and down", selectShape,
         [&] {
             turnRadius({1, 1, -1, -1});
         },
         false},
        {"the wheel in and out inside a picture", [] {},
         [&] {
             zoomInside({500, -250});
         },
         false},
        {"a slider dragged away and given up", selectImage, [&] { slide(0.3, {0.8}, /*escape=*/true); }, false},
        {"a slider dragged elsewhere", selectImage,
         [&] {
             slide(0.3, {0.8, 0.6});
         },
         true},
        {"a spin box stepped up", selectShape,
         [&] {
             turnRadius({1, 1});
         },
         true},
        {"the wheel in inside a picture", [] {}, [&] { zoomInside({500}); }, true},
    };
    test::Oracle oracle(window);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        each.select();
        // The slider's press at 0.3 as a step of its own, so that the drag may come back to it.
        if (std::string_view(each.what).starts_with("a slider"))
            slide(0.3, {0.3});
        Settle();
        LeaveAStepToRedo();
        const auto before = where();
        // The step is held off the stack until the gesture's end, which a wheel reaches once it has come to rest.
        const auto gesture = [&] {
            each.gesture();
            EXPECT_TRUE(test::WaitUntil([&] { return !hx::input::HoldsGestureStep(UndoStack()); }));
        };
        if (!each.makesAStep) {
            ExpectNothingTaken(oracle, each.what, gesture);
            EXPECT_EQ(where(), before);
            const int index = UndoStack().index();
            Action(ACTION_REDO)->trigger();
            EXPECT_EQ(UndoStack().index(), index + 1);
            continue;
        }
        const int index = UndoStack().index();
        const QList<test::Finding> findings = oracle.Check(each.what, gesture);
        EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
        EXPECT_NE(where(), before);
        EXPECT_EQ(UndoStack().index(), index + 1);
        EXPECT_EQ(UndoStack().count(), index + 1);
        UndoStack().undo();
        EXPECT_EQ(where(), before);
    }
}

// The step of a zoom inside a picture is held off the stack until the wheel has come to rest, and until then the board
// did not count as modified: a close at once asked nothing and lost the zoom (as did read-only mode), and a save at
// once wrote it but was followed by its step, which marked the saved board modified again. Escape at once took the zoom
// back, though a wheel has no hold that the user sees going on.
TEST_F(RandomUserFindings, AZoomInsideAPictureThatTheWheelHasNotEndedCountsAsAChange)
{
    const QPointer<ImageItem> image = LoadedStill();
    ASSERT_TRUE(image);
    ASSERT_TRUE(SaveAndWait());
    test::CanvasDriver mouse(ActiveCanvas());
    const auto zoomInside = [&] {
        mouse.HoldModifiers(Qt::AltModifier);
        mouse.Wheel(image->sceneBoundingRect().center() + QPointF(13, 7), 500);
        mouse.HoldModifiers(Qt::NoModifier);
        ASSERT_TRUE(hx::input::HoldsGestureStep(UndoStack())) << "the wheel is still turning";
    };
    const auto zoom = [&] { return dynamic_cast<ILocalPanZoom&>(*image).GetLocalZoomPanTr(); };
    const auto settled = [&] { return test::WaitUntil([&] { return !hx::input::HoldsGestureStep(UndoStack()); }); };

    // Each asks about the unsaved changes, and is cancelled.
    for (const auto& [action, question] :
         {std::pair(ACTION_CLOSE_TAB, "Unsaved changes"), std::pair(ACTION_TOGGLE_READ_ONLY, "Read-only mode")}) {
        SCOPED_TRACE(action.toStdString());
        zoomInside();
        const qsizetype shown = boxes.Shown().size();
        boxes.Answer("Cancel");
        Action(action)->trigger();
        EXPECT_EQ(boxes.Titles().mid(shown), QStringList{question});
        ASSERT_TRUE(image) << "cancelled";
        EXPECT_FALSE(window.IsReadOnlyMode());
        EXPECT_FALSE(zoom().isIdentity());
        EXPECT_TRUE(window.ActiveTab()->IsModified());
        UndoStack().undo();
        EXPECT_TRUE(zoom().isIdentity());
        EXPECT_FALSE(window.ActiveTab()->IsModified());
    }
    {
        SCOPED_TRACE("save");
        const QString path = window.ActiveTab()->filePath;
        const auto savedItems = [&] { return QJsonDocument::fromJson(test::ReadFile(path))["board"]["items"]; };
        const QJsonValue unzoomed = savedItems();
        zoomInside();
        ASSERT_TRUE(SaveAndWait());
        EXPECT_TRUE(settled());
        EXPECT_FALSE(window.ActiveTab()->IsModified());
        EXPECT_NE(savedItems(), unzoomed);
        EXPECT_EQ(savedItems(), QJsonValue(ActiveCanvas().Serialize(false, false)["items"]));
        UndoStack().undo();
        EXPECT_TRUE(zoom().isIdentity());
    }
    {
        SCOPED_TRACE("Escape");
        const int index = UndoStack().index();
        zoomInside();
        const QTransform zoomed = zoom();
        QTest::keyClick(&ActiveCanvas(), Qt::Key_Escape);
        EXPECT_TRUE(settled());
        EXPECT_EQ(zoom(), zoomed);
        ASSERT_EQ(UndoStack().index(), index + 1);
        UndoStack().undo();
        EXPECT_TRUE(zoom().isIdentity());
    }
}

TEST_F(NothingToDo, GoingToTheTimeAVideoStandsAtKeepsTheStepsToRedo)
{
    const QPointer<VideoItem> video = SelectedPlayingVideo();
    ASSERT_TRUE(video);
    video->Pause();
    LeaveAStepToRedo();
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{video->GetUID()});
    test::Oracle oracle(window);
    const qint64 at = video->property("positionMs").toLongLong();
    ExpectNothingTaken(oracle, "go to time", [&] { ActiveCanvas().OnGoToTime(at); });
}

TEST_F(NothingToDo, AScriptThatMovesNothingKeepsTheStepsToRedo)
{
    tessary::scripting::ScriptingService scripting{nullptr, &window};
    scripting.Initialize();
    const QPointer<ImageItem> image = LoadedStill();
    ASSERT_TRUE(image);
    // An edge, which its ends hold where it is.
    const QUuid square = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    Add(ShapeItem::CreateDataFromShapeId(square, RectangleRenderer::ID(), Middle() + QPointF(0, 300)));
    Add(ShapeItem::CreateDataFromShapeId(other, RectangleRenderer::ID(), Middle() + QPointF(400, 300)));
    EdgeItem link(QUuid::createUuid());
    link.SetFromItemUid(square);
    link.SetToItemUid(other);
    const BaseRectItem* edge = Add(link.Serialize());
    ASSERT_TRUE(edge);
    test::Oracle oracle(window);
    // One item to align, which stands aligned already; an edge to move.
    const struct {
        const char* script;
        QUuid selected;
    } cases[] = {
        {"tessary.items.align(tessary.selection.items(), 'left')", image->GetUID()},
        {"tessary.undo.begin('Line up') tessary.items.align(tessary.selection.items(), 'top') tessary.undo.commit()",
         image->GetUID()},
        {"tessary.undo.begin('Line up') tessary.items.align(tessary.selection.items(), 'top') tessary.undo.cancel()",
         image->GetUID()},
        {"for _, item in tessary.selection.items() do item:moveBy(15, 10) end", edge->GetUID()},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.script);
        LeaveAStepToRedo();
        ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{each.selected});
        ExpectNothingTaken(oracle, "script", [&] {
            scripting.RunSource(QString::fromLatin1(each.script), {.showConsoleOnError = false});
        });
    }
    // A script that does move makes its one step, as before.
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{image->GetUID()});
    const int index = UndoStack().index();
    const QPointF place = image->scenePos();
    scripting.RunSource("for _, item in tessary.selection.items() do item.x = item.x + 10 end",
                        {.showConsoleOnError = false});
    EXPECT_EQ(UndoStack().index(), index + 1);
    EXPECT_FALSE(UndoStack().canRedo());
    EXPECT_EQ(UndoStack().undoText(), "Script: script");
    UndoStack().undo();
    EXPECT_EQ(image->scenePos(), place);
    scripting.Deinitialize();
    tessary::scripting::RegisteredScriptingHooks() = {};
}

// Undo gives back exactly: an Undo in the middle of a drag of an edge's end undid the step before while the drag went
// on, and the drag's own step landed on a board changed under it. An Undo in the middle of any drag ends the drag
// first, as its release would, and takes back that drag alone: the steps before it stay, and Redo gives the drag back.
// A Redo there redid the step to redo while the drag went on, so that the drag's step landed on a changed board, and a
// portal pair being placed let both through. A Redo ends the drag first too, and redoes only when the drag made no
// step, which would have taken away the steps to redo. A script's Undo and Redo, which a remote caller may run while
// the user drags, did neither.
TEST_F(RandomUserFindings, AnUndoOrRedoInTheMiddleOfADragEndsTheDragFirst)
{
    tessary::scripting::ScriptingService scripting{nullptr, &window};
    scripting.Initialize();
    const DragBoard board = MakeDragBoard();
    ASSERT_TRUE(board.image && board.edge && board.line);
    const QPointer<ImageItem> image = board.image;
    EdgeItem* edge = board.edge;
    LineItem* line = board.line;

    Canvas& canvas = ActiveCanvas();
    test::CanvasDriver mouse(canvas);
    const auto where = [&] {
        return std::tuple(image->sceneBoundingRect(), dynamic_cast<ILocalPanZoom&>(*image).GetLocalZoomPanTr(),
                          line->mapToScene(line->GetRhsPoint()), edge->GetToItemUid(),
                          edge->GetGeometryPath().pointAtPercent(1));
    };
    const struct {
        const char* what;
        std::function<void()> select;
        std::function<QPointF()> from;
        QPointF to; ///< From the press; where the edge's end is dropped onto the picture.
        bool makesAStep;
        Qt::MouseButton button = Qt::LeftButton;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        /// The Undo of the window's toolbar, where the keys pressed would be another shortcut.
        bool byToolbar = false;
        /// A script's call in its place, on what ends in "undo()" or "redo()".
        const char* byScript = nullptr;
    } cases[] = {
        {"an edge's end onto the picture", [] {}, [&] { return edge->GetGeometryPath().pointAtPercent(1); },
         image->sceneBoundingRect().center() - edge->GetGeometryPath().pointAtPercent(1), true},
        {"a picture moved",
         [&] { mouse.Click(image->sceneBoundingRect().center()); },
         [&] { return image->sceneBoundingRect().center(); },
         {150, 80},
         true},
        {"the end of a line",
         [&] { mouse.Click(line->mapToScene(line->GetRhsPoint()) + QPointF(-150, 0)); },
         [&] {
             return Besides(line->mapToScene(line->GetRhsPoint()), {6, 0});
         },
         {90, 120},
         true},
        {"a picture moved and back",
         [&] { mouse.Click(image->sceneBoundingRect().center()); },
         [&] { return image->sceneBoundingRect().center(); },
         {},
         false},
        {"a pan inside the picture",
         [] {},
         [&] { return image->sceneBoundingRect().center(); },
         {30, 20},
         true,
         Qt::MiddleButton,
         Qt::AltModifier,
         true},
        {"a rectangle being drawn out",
         [] { Action(ACTION_CREATE_RECTANGLE_ITEM)->trigger(); },
         [&] { return Middle() + QPointF(300, -300); },
         {80, 60},
         false},
        {"the first of a portal pair being drawn out",
         [] { Action(ACTION_CREATE_PORTAL_ITEM)->trigger(); },
         [&] { return Middle() + QPointF(-250, 150); },
         {80, 60},
         false},
        {"the second of a portal pair being drawn out",
         [&] {
             Action(ACTION_CREATE_PORTAL_ITEM)->trigger();
             mouse.Click(Middle() + QPointF(-250, 150));
         },
         [&] { return Middle() + QPointF(250, 150); },
         {80, 60},
         false},
        {"a picture moved, by a script",
         [&] { mouse.Click(image->sceneBoundingRect().center()); },
         [&] { return image->sceneBoundingRect().center(); },
         {150, 80},
         true,
         Qt::LeftButton,
         Qt::NoModifier,
         false,
         "tessary.undo."},
        {"a picture moved and back, by a script",
         [&] { mouse.Click(image->sceneBoundingRect().center()); },
         [&] { return image->sceneBoundingRect().center(); },
         {},
         false,
         Qt::LeftButton,
         Qt::NoModifier,
         false,
         "tessary.undo."},
        {"an edge's end onto the picture, by a board's handle", [] {},
         [&] { return edge->GetGeometryPath().pointAtPercent(1); },
         image->sceneBoundingRect().center() - edge->GetGeometryPath().pointAtPercent(1), true, Qt::LeftButton,
         Qt::NoModifier, false, "tessary.boards.active():"},
    };
    test::Oracle oracle(window);
    for (const bool redo : {false, true}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(std::string(redo ? "redo: " : "undo: ") + each.what);
            // The step before the drag, which an Undo is not to take, and for a Redo a step to redo.
            const QUuid previous = QUuid::createUuid();
            Add(ShapeItem::CreateDataFromShapeId(previous, RectangleRenderer::ID(), Middle() + QPointF(500, 0)));
            const QUuid undone = QUuid::createUuid();
            if (redo) {
                Add(ShapeItem::CreateDataFromShapeId(undone, RectangleRenderer::ID(), Middle() + QPointF(500, 250)));
                UndoStack().undo();
            }
            Settle();
            const int index = UndoStack().index();
            const int items = canvas.GetCanvasItems(false).size();
            each.select();
            const auto before = where();
            const QPointF from = each.from();
            mouse.HoldModifiers(each.modifiers);
            mouse.Press(from, each.button);
            mouse.MoveTo(from + QPointF(40, 30));
            mouse.MoveTo(from + each.to);
            if (each.byScript)
                scripting.RunSource(QString::fromLatin1(each.byScript) + (redo ? "redo()" : "undo()"),
                                    {.showConsoleOnError = false});
            else if (each.byToolbar)
                Action(redo ? ACTION_REDO : ACTION_UNDO)->trigger();
            else if (redo)
                QTest::keySequence(&canvas, Action(ACTION_REDO)->shortcut());
            else
                QTest::keyClick(&canvas, Qt::Key_Z, Qt::ControlModifier);
            mouse.MoveTo(from + each.to + QPointF(120, -90));
            mouse.Release(from + each.to + QPointF(120, -90), each.button);
            mouse.HoldModifiers(Qt::NoModifier);
            Settle();
            // The step to redo comes back only when the drag made none of its own.
            const bool redone = redo && !each.makesAStep;
            EXPECT_TRUE(canvas.GetItemByUuid(previous));
            EXPECT_EQ(!canvas.GetItemByUuid(undone).isNull(), redone);
            EXPECT_EQ(canvas.GetCanvasItems(false).size(), items + (redone ? 1 : 0));
            EXPECT_EQ(UndoStack().index(), index + (redo ? 1 : 0));
            EXPECT_EQ(where() == before, !(redo && each.makesAStep));
            EXPECT_EQ(UndoStack().canRedo(), !redo && each.makesAStep);
            EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
            if (redo) {
                // What the Redo made, the drag's step or the step redone, is one step to take back.
                const QList<test::Finding> findings = oracle.Check(
                    "undo", [] { Action(ACTION_UNDO)->trigger(); }, ACTION_UNDO);
                EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
                EXPECT_TRUE(where() == before);
                EXPECT_FALSE(canvas.GetItemByUuid(undone));
                continue;
            }
            if (!each.makesAStep)
                continue;
            QList<test::Finding> findings = oracle.Check(
                "redo", [] { Action(ACTION_REDO)->trigger(); }, ACTION_REDO);
            EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
            EXPECT_FALSE(where() == before);
            findings = oracle.Check(
                "undo", [] { Action(ACTION_UNDO)->trigger(); }, ACTION_UNDO);
            EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
            EXPECT_TRUE(where() == before);
        }
    }
    // A script that changes the board in the middle of a drag ends the drag before its run's step begins, so that the
    // drag's step is not part of the run's. The script's Undo inside its own step is refused, and the script told so:
    // what it changed stays.
    mouse.Click(image->sceneBoundingRect().center());
    Settle();
    const int index = UndoStack().index();
    const QRectF place = image->sceneBoundingRect();
    const QPointF from = place.center();
    mouse.Press(from);
    mouse.MoveTo(from + QPointF(40, 30));
    mouse.MoveTo(from + QPointF(150, 80));
    const tessary::scripting::ScriptRunOutcome outcome =
        scripting.RunSource("for _, item in tessary.selection.items() do item.y = item.y + 25 end tessary.undo.undo()",
                            {.showConsoleOnError = false});
    EXPECT_TRUE(outcome.error.contains("Cannot undo while the script's own undo step is open"))
        << qPrintable(outcome.traceback);
    mouse.MoveTo(from + QPointF(270, -10));
    mouse.Release(from + QPointF(270, -10));
    Settle();
    ASSERT_EQ(UndoStack().index(), index + 2);
    EXPECT_EQ(UndoStack().undoText(), "Script: script");
    const QRectF dragged = image->sceneBoundingRect();
    EXPECT_EQ(dragged, place.translated(150, 80 + 25));
    UndoStack().undo();
    EXPECT_EQ(image->sceneBoundingRect(), place.translated(150, 80));
    UndoStack().undo();
    EXPECT_EQ(image->sceneBoundingRect(), place);
    scripting.Deinitialize();
    tessary::scripting::RegisteredScriptingHooks() = {};
}

// Delete with File listed the item's files before the delete, in which the annotation editor writes its unsaved drawing
// into a file of the item's: that file stayed behind, named by nothing that was saved. It goes with the item's others.
TEST_F(RandomUserFindings, DeleteWithFileTakesTheAnnotationThatItsDeleteWrote)
{
    const QDir content = window.ActiveTab()->project.GetContentFolder();
    const QString picture = test::MakeImage(content.absoluteFilePath("still.png"));
    const QUuid uid = ActiveCanvas().AddItemFromlocalFile(picture, Middle());
    auto* image = qobject_cast<ImageItem*>(ActiveCanvas().GetItemByUuid(uid).lock().data());
    ASSERT_TRUE(image);
    const QPointer annotation = AnnotationEditorWindow::Open(image, &ActiveCanvas(), &window);
    ASSERT_TRUE(annotation);
    QImage ink(annotation->AnnotationLayer()->Size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::red);
    annotation->Canvas()->PasteKeyUndoable(annotation->AnnotationLayer(), 0, ink, {}, false, 0);
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{uid});
    Action(ACTION_DELETE_WITH_FILE)->trigger();
    test::FlushEvents();
    ASSERT_FALSE(ActiveCanvas().GetItemByUuid(uid));
    EXPECT_FALSE(QFile::exists(picture));
    EXPECT_FALSE(QFile::exists(content.absoluteFilePath(AnnotationFileNameForItem(uid))))
        << "Delete with File left the annotation file behind";
}

// The editor's save as its item leaves told the window that the item names its drawing, and the window wrote that into
// the board's file: a Delete that was never saved changed the file on disk. The name goes only into the step's record.
TEST_F(RandomUserFindings, DeletingAnItemWithUnsavedStrokesLeavesTheBoardsFileAsSaved)
{
    const QDir content = window.ActiveTab()->project.GetContentFolder();
    const QUuid uid =
        ActiveCanvas().AddItemFromlocalFile(test::MakeImage(content.absoluteFilePath("still.png")), Middle());
    auto* image = qobject_cast<ImageItem*>(ActiveCanvas().GetItemByUuid(uid).lock().data());
    ASSERT_TRUE(image);
    ASSERT_TRUE(SaveAndWait());
    const QString boardFile = window.ActiveTab()->filePath;
    QFile file(boardFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();

    // As the menu opens it, so that the window hears of the editor's saves.
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{uid});
    Action(ACTION_EDIT_ANNOTATION)->trigger();
    const QPointer annotation = AnnotationEditorWindow::FindForItem(&ActiveCanvas(), uid);
    ASSERT_TRUE(annotation);
    QImage ink(annotation->AnnotationLayer()->Size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::red);
    annotation->Canvas()->PasteKeyUndoable(annotation->AnnotationLayer(), 0, ink, {}, false, 0);
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{uid});
    ActiveCanvas().DeleteSelectedItems();
    test::FlushEvents();
    ASSERT_FALSE(ActiveCanvas().GetItemByUuid(uid));
    UndoStack().undo();
    test::FlushEvents();
    auto* back = qobject_cast<ImageItem*>(ActiveCanvas().FindItemByUuid(uid));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetAnnotationPath(), AnnotationFileNameForItem(uid));

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved) << "the board's file changed without a save";
}

// A change is recorded: the editor's save as its item leaves names the drawing in the record that brings the item back
// and in no step of its own, so that an undo or redo back to the saved state of the board showed it unmodified, though
// the item now named a drawing that the board's file did not: closed without a question, the file lost the name. The
// save marks the board modified.
TEST_F(RandomUserFindings, AnItemBroughtBackWithTheDrawingItsEditorKeptAsItLeftLeavesTheBoardModified)
{
    const QDir content = window.ActiveTab()->project.GetContentFolder();
    const struct {
        const char* how;
        std::function<void(const QUuid&)> takeAway;
        std::function<void()> bringBack;
    } rows[] = {
        {"an undo of its addition and a redo", [&](const QUuid&) { UndoStack().undo(); }, [&] { UndoStack().redo(); }},
        {"a delete and its undo",
         [&](const QUuid& uid) {
             ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{uid});
             ActiveCanvas().DeleteSelectedItems();
         },
         [&] { UndoStack().undo(); }},
    };
    for (const auto& [how, takeAway, bringBack] : rows) {
        SCOPED_TRACE(how);
        const QUuid uid = ActiveCanvas().AddItemFromlocalFile(
            test::MakeImage(content.absoluteFilePath(
                                QStringLiteral("%1.png").arg(QUuid::createUuid().toString(QUuid::WithoutBraces))),
                            {60, 40}),
            Middle());
        ASSERT_TRUE(SaveAndWait());
        ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{uid});
        Action(ACTION_EDIT_ANNOTATION)->trigger();
        const QPointer annotation = AnnotationEditorWindow::FindForItem(&ActiveCanvas(), uid);
        ASSERT_TRUE(annotation);
        QImage ink(annotation->AnnotationLayer()->Size(), QImage::Format_ARGB32_Premultiplied);
        ink.fill(Qt::red);
        annotation->Canvas()->PasteKeyUndoable(annotation->AnnotationLayer(), 0, ink, {}, false, 0);
        ASSERT_TRUE(annotation->IsDirty());
        takeAway(uid);
        test::FlushEvents();
        ASSERT_FALSE(ActiveCanvas().GetItemByUuid(uid));
        bringBack();
        test::FlushEvents();
        auto* back = qobject_cast<ImageItem*>(ActiveCanvas().FindItemByUuid(uid));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->GetAnnotationPath(), AnnotationFileNameForItem(uid));
        EXPECT_TRUE(QFileInfo::exists(back->ResolvedAnnotationPath()));
        EXPECT_TRUE(UndoStack().isClean());
        EXPECT_TRUE(window.ActiveTab()->IsModified()) << "the item names a drawing that the board's file does not";
    }
}

// Nothing left behind: the pen that continues a pasted copy of a drawing gives the copy a file of its own, since the
// two shared one. Close All ends the pen as a step of its own before it asks, and a later question cancelled leaves
// that step, whose undo names the shared file again: the new file stayed, named by nothing, though a redo brings it
// back. The step names both files.
TEST_F(RandomUserFindings, AContinuedCopyOfADrawingKeepsItsNewFileNamedThroughACancelledCloseAll)
{
    hx::drawing::DrawStroke stroke{QPainterPath(Middle())};
    stroke.path.lineTo(Middle() + QPointF(40, 20));
    const QSharedPointer<SvgItem> drawing = SvgItem::CreateDrawing(&ActiveCanvas(), QUuid::createUuid(), {stroke});
    ASSERT_TRUE(drawing);
    Add(drawing->Serialize(false));
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{drawing->GetUID()});
    Action(ACTION_COPY)->trigger();
    Action(ACTION_PASTE)->trigger();
    QPointer<SvgItem> copy;
    for (SvgItem* each : ActiveCanvas().GetCanvasItems<SvgItem>(false)) {
        if (each->GetUID() != drawing->GetUID())
            copy = each;
    }
    ASSERT_TRUE(copy);
    const QString shared = copy->GetFilePath();
    ASSERT_EQ(shared, drawing->GetFilePath());
    BoardCanvas* drawn = &ActiveCanvas();
    OpenNewProject("other");
    Edit();
    window.ActivateCanvas(drawn);
    drawn->ReplaceSelectionWith(QList<QUuid>{copy->GetUID()});
    drawn->TransitionToState(stateids::DRAW);
    ASSERT_EQ(drawn->GetCurrentStateId(), stateids::DRAW);
    const QPointF at = copy->sceneBoundingRect().center();
    test::CanvasDriver(*drawn).Drag(at, at + QPointF(30, 30));

    test::Oracle oracle(window);
    boxes.Answer("No");
    boxes.Answer("Cancel");
    const QList<test::Finding> findings =
        oracle.Check("menu entry Close All Tabs", [] { Action(ACTION_CLOSE_ALL_TABS)->trigger(); });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    EXPECT_EQ(oracle.Spared().value("a tool ended by the close"), 1);
    ASSERT_EQ(window.GetCanvases().size(), 2);
    ASSERT_TRUE(copy);
    const QString own = copy->GetFilePath();
    EXPECT_NE(own, shared);
    EXPECT_EQ(copy->ReadStrokes().size(), 2);

    drawn->GetUndoStack()->undo();
    EXPECT_EQ(copy->GetFilePath(), shared);
    EXPECT_TRUE(QFileInfo::exists(own)) << "for the redo";
    drawn->GetUndoStack()->redo();
    EXPECT_EQ(copy->GetFilePath(), own);
    EXPECT_EQ(copy->ReadStrokes().size(), 2);
}

// A board saved as a project opens again from its new folder. Saved so from a script while the pen went on
// continuing a drawing, the pen stayed on the drawing it had left behind, and its strokes went with that drawing. The
// pen ends first, so that its strokes are in the copy.
TEST_F(RandomUserFindings, SaveProjectAsWhileThePenContinuesADrawingTakesItsStrokesAlong)
{
    hx::drawing::DrawStroke stroke{QPainterPath(Middle())};
    stroke.path.lineTo(Middle() + QPointF(40, 20));
    const QSharedPointer<SvgItem> drawing = SvgItem::CreateDrawing(&ActiveCanvas(), QUuid::createUuid(), {stroke});
    ASSERT_TRUE(drawing);
    Add(drawing->Serialize(false));
    ASSERT_TRUE(SaveAndWait());
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{drawing->GetUID()});
    ActiveCanvas().TransitionToState(stateids::DRAW);
    ASSERT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::DRAW);
    test::CanvasDriver(ActiveCanvas()).Drag(Middle(), Middle() + QPointF(30, 30));

    const QString folder = test::ScratchPath("moved");
    test::Oracle oracle(window);
    const QList<test::Finding> findings = oracle.Check("script saveProjectAs", [&] {
        QString failure;
        EXPECT_TRUE(window.SaveAsProject(QDir(folder), false, &failure)) << failure.toStdString();
    });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    ASSERT_TRUE(window.ActiveTab()->filePath.startsWith(folder));
    ActiveCanvas().CommitAndExitCurrentState();
    const QList<SvgItem*> drawings = ActiveCanvas().GetCanvasItems<SvgItem>(false);
    ASSERT_EQ(drawings.size(), 1);
    EXPECT_TRUE(drawings.first()->GetFilePath().startsWith(folder));
    EXPECT_EQ(drawings.first()->ReadStrokes().size(), 2) << "the stroke drawn before the save is in the new board";
}

// Several questions destroy nothing until the last answer, for Close All and for the quit: an empty board opens at its
// first zoom whenever it is shown, as it was for its question, and a later question cancelled left it there; and the
// annotation editor of a read-only board, which cannot save what it holds, stopped the close only once the boards
// before it had closed, with the changes that their answers had let go. The editor stops the close while it asks, and
// a board shown for its question is looked at again where it was.
TEST_F(RandomUserFindings, ACloseOfSeveralBoardsStoppedByALaterAnswerLeavesEveryBoardAsItWas)
{
    enum class Board { EmptyZoomedIn, Unsaved, ReadOnlyWithUnsavedDrawing };
    const struct {
        const char* name;
        QList<Board> boards; ///< In the order of the tabs; the last one is in view.
        QStringList answers; ///< The questions, in the order that they come, with their answers; none is Escape.
    } cases[] = {
        {"an empty board, then a board cancelled",
         {Board::EmptyZoomedIn, Board::Unsaved},
         {"Unsaved changes:No", "Unsaved changes:Cancel"}},
        {"a board, then a read-only board's drawing",
         {Board::Unsaved, Board::ReadOnlyWithUnsavedDrawing, Board::Unsaved},
         {"Unsaved changes:No", "Annotation:"}},
        {"an empty board, then a read-only board's drawing",
         {Board::EmptyZoomedIn, Board::ReadOnlyWithUnsavedDrawing},
         {"Unsaved changes:No", "Annotation:"}},
        {"a read-only board's drawing first", {Board::ReadOnlyWithUnsavedDrawing, Board::Unsaved}, {"Annotation:"}},
    };
    for (const bool quit : {false, true}) {
        for (const auto& [name, boards, answers] : cases) {
            SCOPED_TRACE(testing::Message() << name << (quit ? ", quit" : ", Close All"));
            std::vector<std::unique_ptr<AnnotationEditorWindow>> editors;
            for (qsizetype index = 0; index < boards.size(); ++index) {
                // The first row starts on the fixture's board.
                if (window.GetOpenTabCount() <= index)
                    OpenNewProject(QStringLiteral("%1%2%3").arg(name).arg(quit).arg(index));
                switch (boards[index]) {
                case Board::EmptyZoomedIn: {
                    const QUuid added = Edit();
                    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{added});
                    Action(ACTION_DELETE)->trigger();
                    ASSERT_TRUE(ActiveCanvas().GetCanvasItems<BaseRectItem>(false).isEmpty());
                    ActiveCanvas().ZoomCentered(40);
                    break;
                }
                case Board::Unsaved:
                    Edit();
                    break;
                case Board::ReadOnlyWithUnsavedDrawing: {
                    const QDir content = window.ActiveTab()->project.GetContentFolder();
                    const QString picture = test::MakeImage(content.absoluteFilePath("still.png"));
                    const QUuid uid = ActiveCanvas().AddItemFromlocalFile(picture, Middle());
                    auto* image = qobject_cast<ImageItem*>(ActiveCanvas().GetItemByUuid(uid).lock().data());
                    ASSERT_TRUE(image);
                    ASSERT_TRUE(SaveAndWait());
                    editors.emplace_back(AnnotationEditorWindow::Open(image, &ActiveCanvas(), &window));
                    AnnotationEditorWindow* editor = editors.back().get();
                    ASSERT_TRUE(editor);
                    QImage ink(editor->AnnotationLayer()->Size(), QImage::Format_ARGB32_Premultiplied);
                    ink.fill(Qt::red);
                    editor->Canvas()->PasteKeyUndoable(editor->AnnotationLayer(), 0, ink, {}, false, 0);
                    window.SetReadOnlyMode(true);
                    break;
                }
                }
            }
            Settle();
            ASSERT_EQ(window.GetOpenTabCount(), boards.size());

            QList<float> views;
            for (const BoardCanvas* canvas : window.GetCanvases())
                views << canvas->ViewScale();
            test::Oracle oracle(window);
            const qsizetype shownBefore = boxes.Titles().size();
            for (const QString& answer : answers) {
                if (!answer.section(':', 1).isEmpty())
                    boxes.Answer(answer.section(':', 1));
            }
            const QList<test::Finding> findings = oracle.Check(quit ? "quit" : "menu entry Close All Tabs", [&] {
                if (quit)
                    window.close();
                else
                    Action(ACTION_CLOSE_ALL_TABS)->trigger();
            });
            EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
            QStringList asked;
            for (const QString& answer : answers)
                asked << answer.section(':', 0, 0);
            EXPECT_EQ(boxes.Titles().mid(shownBefore), asked);
            EXPECT_EQ(window.GetOpenTabCount(), boards.size()) << "a board closed before the last answer";
            QList<float> viewsAfter;
            for (const BoardCanvas* canvas : window.GetCanvases())
                viewsAfter << canvas->ViewScale();
            EXPECT_EQ(viewsAfter, views) << "where the boards are looked at";

            // Out of the way of the next row.
            for (int index = 0; index < window.GetOpenTabCount(); ++index) {
                ASSERT_TRUE(window.ActivateTab(index));
                window.SetReadOnlyMode(false);
            }
            ASSERT_TRUE(window.CloseAllTabs(/*ask=*/false));
            boxes.ForgetAnswers();
        }
    }
}

// The same for the close of one board in the background, cancelled: the empty board shown for its question is looked
// at where it was.
TEST_F(RandomUserFindings, ACancelledCloseOfAnEmptyBoardInTheBackgroundKeepsItsView)
{
    const QUuid added = Edit();
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{added});
    Action(ACTION_DELETE)->trigger();
    ActiveCanvas().ZoomCentered(40);
    BoardCanvas* empty = &ActiveCanvas();
    const float zoom = empty->ViewScale();
    const QRectF place = empty->sceneRect();
    OpenNewProject("other");
    Settle();

    boxes.Answer("Cancel");
    EXPECT_FALSE(window.CloseTab(0, /*ask=*/true));
    EXPECT_EQ(boxes.Titles(), QStringList{"Unsaved changes"});
    ASSERT_EQ(window.GetOpenTabCount(), 2);
    EXPECT_EQ(empty->ViewScale(), zoom);
    EXPECT_EQ(empty->sceneRect(), place);
}

// Nothing left behind: Save Project As copied every file of the content folder, also those that only the board's
// history named, the files of items cut or deleted and of a drawing before the pen went on with it. The board opens
// again from its new folder with a history of its own, so nothing there named them. A cut item is still on the
// clipboard, and a paste finds its file where it was.
TEST_F(RandomUserFindings, SaveProjectAsBringsAlongOnlyTheFilesThatTheSavedBoardNames)
{
    const struct {
        const char* what;
        std::function<void()> leave;
        /// What was cut is on the clipboard.
        bool pastes = false;
    } cases[] = {
        {"cut", [] { Action(ACTION_CUT)->trigger(); }, true},
        {"delete", [] { Action(ACTION_DELETE)->trigger(); }},
        // The pasted copy shares its original's file until the pen goes on with it.
        {"a pasted drawing continued, its original deleted",
         [this] {
             hx::drawing::DrawStroke stroke{QPainterPath(Middle())};
             stroke.path.lineTo(Middle() + QPointF(40, 20));
             const QSharedPointer<SvgItem> drawing =
                 SvgItem::CreateDrawing(&ActiveCanvas(), QUuid::createUuid(), {stroke});
             ASSERT_TRUE(drawing);
             Add(drawing->Serialize(false));
             ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{drawing->GetUID()});
             Action(ACTION_COPY)->trigger();
             Action(ACTION_PASTE)->trigger();
             const QList<SvgItem*> copies = ActiveCanvas().GetCanvasItems<SvgItem>(true);
             ASSERT_EQ(copies.size(), 1);
             const QPointer<SvgItem> copy = copies.first();
             ASSERT_EQ(copy->GetFilePath(), drawing->GetFilePath());
             ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{drawing->GetUID()});
             Action(ACTION_DELETE)->trigger();
             ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{copy->GetUID()});
             ActiveCanvas().TransitionToState(stateids::DRAW);
             ASSERT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::DRAW);
             const QPointF at = copy->sceneBoundingRect().center();
             test::CanvasDriver(ActiveCanvas()).Drag(at, at + QPointF(30, 30));
             ActiveCanvas().CommitAndExitCurrentState();
             ASSERT_TRUE(copy);
             EXPECT_NE(copy->GetFilePath(), drawing->GetFilePath());
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const QDir content(OpenNewProject(each.what).filePath("content"));
        const auto addFile = [&](const QString& path, const QPointF& at) {
            const QUuid uid = ActiveCanvas().AddItemFromlocalFile(path, at);
            EXPECT_FALSE(uid.isNull()) << path.toStdString();
            return uid;
        };
        addFile(test::MakeImage(content.absoluteFilePath("kept.png"), {64, 48}, Qt::blue), Middle() - QPointF(200, 0));
        const QList<QUuid> media{
            addFile(test::MakeImage(content.absoluteFilePath("still.png"), {64, 48}, Qt::red), Middle()),
            addFile(test::MakeGif(content.absoluteFilePath("moving.gif"), 6), Middle() + QPointF(200, 0))};
        Settle();
        ActiveCanvas().ReplaceSelectionWith(media);
        each.leave();
        const QStringList before = test::ListFiles(content.absolutePath());

        const QString folder = test::ScratchPath(QStringLiteral("saved as %1").arg(each.what));
        test::Oracle oracle(window);
        const QList<test::Finding> findings = oracle.Check("menu entry action_save_as_file", [&] {
            QString failure;
            EXPECT_TRUE(window.SaveAsProject(QDir(folder), false, &failure)) << failure.toStdString();
        });
        EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
        ASSERT_EQ(window.CurrentBoardPath(), BoardPath(QDir(folder)));
        QStringList shown;
        for (const BaseRectItem* item : ActiveCanvas().GetCanvasItems<BaseRectItem>(false)) {
            if (const auto* file = dynamic_cast<const IFileItem*>(item)) {
                EXPECT_TRUE(QFileInfo::exists(file->GetFilePath())) << file->GetFilePath().toStdString();
                shown << QDir(folder + "/content").relativeFilePath(file->GetFilePath());
            }
        }
        shown.sort();
        EXPECT_EQ(test::ListFiles(folder + "/content"), shown);
        EXPECT_EQ(test::ListFiles(content.absolutePath()), before) << "the old project keeps its files";
        EXPECT_EQ(UndoStack().count(), 0) << "the board opened again from its new folder";

        if (!each.pastes)
            continue;
        Action(ACTION_PASTE)->trigger();
        const QList<ImageItem*> pasted = ActiveCanvas().GetCanvasItems<ImageItem>(true);
        ASSERT_EQ(pasted.size(), 2);
        for (const ImageItem* image : pasted) {
            EXPECT_TRUE(QFileInfo::exists(image->GetFilePath())) << image->GetFilePath().toStdString();
            EXPECT_TRUE(image->GetFilePath().startsWith(folder + "/content/")) << image->GetFilePath().toStdString();
        }
    }
}

// A read-only board does not change, and nothing is left behind: the pen's strokes on a board of no project, which a
// Close All ends before its questions, were written into the folder of the project shown then, a read-only board's,
// where nothing named the drawing.
class LooseBoardFindings : public test::BoardWindowFixture
{
};

TEST_F(LooseBoardFindings, ACloseAllEndingThePenOnABoardOfNoProjectLeavesTheReadOnlyProjectShownAlone)
{
    BoardCanvas* loose = &ActiveCanvas();
    ASSERT_FALSE(window.ActiveTab()->project.IsValid());
    const QUuid square = QUuid::createUuid();
    loose->PushCommand(new AddItemToCanvasCommand(
        loose, square, ShapeItem::CreateDataFromShapeId(square, RectangleRenderer::ID(), QPointF(0, 0)), false));
    OpenNewProject("board");
    BoardCanvas* project = &ActiveCanvas();
    ASSERT_NE(project, loose);
    window.ActivateCanvas(loose);
    const QPointF middle = loose->mapToScene(loose->viewport()->rect().center());
    loose->TransitionToState(stateids::DRAW);
    ASSERT_EQ(loose->GetCurrentStateId(), stateids::DRAW);
    test::CanvasDriver(*loose).Drag(middle, middle + QPointF(40, 30));
    window.ActivateCanvas(project);
    window.SetReadOnlyMode(true);
    ASSERT_TRUE(window.IsReadOnlyMode());

    test::Oracle oracle(window);
    boxes.Answer("Cancel");
    const QList<test::Finding> findings = oracle.Check("menu entry Close All Tabs", [] {
        hx::input::InputManager::Get()->GetAction(ACTION_CLOSE_ALL_TABS)->trigger();
    });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    ASSERT_EQ(window.GetCanvases().size(), 2);
    const QList<SvgItem*> drawings = loose->GetCanvasItems<SvgItem>(false);
    ASSERT_EQ(drawings.size(), 1) << "the pen's strokes are a drawing of their own board";
    EXPECT_FALSE(drawings.first()->GetFilePath().startsWith(project->GetContentFolder().absolutePath()));
}

} // namespace
