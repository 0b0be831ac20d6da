#include "app/states/CropSelectionState.h"
#include "app/canvas/gizmo/Gizmo.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/video/VideoItem.h"
#include "framework/math/Math.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/MediaServices.h"
#include "tests/support/SourceTexts.h"

#include <QAbstractButton>
#include <QTest>

namespace {

constexpr QColor kPicture(210, 140, 70);

/// A selected picture of 400 x 300 at (100, 100), cropped once and then turned.
class CropSelectionStateTest : public test::CanvasFixture
{
protected:
    CropSelectionStateTest()
    {
        image->SetFilePath(test::MakeImage("picture.png", {400, 300}, kPicture));
        Place(*image, {100, 100, 400, 300});
        image->Crop({150, 150, 200, 100});
        image->AddTransform(hx::math::RotateAroundPointTr({250, 200}, 30));
        Select({image});
        before = image->Serialize();
    }

    QRectF CropRect() const { return static_cast<CropSelectionState*>(canvas.GetCurrentState())->GetCropRect(); }

    ImageItem* image = Add<ImageItem>();
    QJsonObject before;
};

TEST_F(CropSelectionStateTest, CommittingIsOneStepWhoseUndoBringsBackTheEarlierCrop)
{
    canvas.ActivateSelectionCropping();
    EXPECT_EQ(image->sceneBoundingRect().toRect(), QRect(100, 100, 400, 300));

    mouse.Press({200, 200});
    mouse.MoveTo({300, 280});
    QTest::keyPress(&canvas, Qt::Key_Space);
    mouse.MoveTo({340, 300});
    QTest::keyRelease(&canvas, Qt::Key_Space);
    mouse.Release({340, 300});
    EXPECT_EQ(CropRect(), QRectF(240, 220, 100, 80));
    // The picture shows whole inside the rectangle and dimmed around it.
    ASSERT_TRUE(test::WaitUntil([&] { return canvas.grab().toImage().pixelColor(290, 260) == kPicture; }));
    const QColor dimmed = canvas.grab().toImage().pixelColor(150, 150);
    EXPECT_NEAR(dimmed.red(), kPicture.red() * 55 / 255, 2);
    EXPECT_NEAR(dimmed.green(), kPicture.green() * 55 / 255, 2);
    test::SaveScreenshot(&canvas, "crop-state");
    // The badge with the selection's size was dimmed with the rest, dark on dark.
    const QPolygonF badge = canvas.GetGizmo()->SizeBadgeInView(canvas.viewportTransform());
    ASSERT_FALSE(badge.isEmpty());
    const QRectF badgeArea = badge.boundingRect();
    const QPoint inBadge(int(badgeArea.left() + 3), int(badgeArea.center().y()));
    EXPECT_GT(canvas.grab().toImage().pixelColor(inBadge).lightness(), 120);

    canvas.GetBottomToolbar()->findChildren<QAbstractButton*>().first()->click();
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    EXPECT_TRUE(canvas.GetBottomToolbar()->isHidden());
    EXPECT_EQ(image->sceneBoundingRect().toRect(), QRect(240, 220, 100, 80));
    const QJsonObject after = image->Serialize();

    ASSERT_EQ(undoStack.count(), 1);
    undoStack.undo();
    EXPECT_EQ(image->Serialize(), before);
    undoStack.redo();
    EXPECT_EQ(image->Serialize(), after);
}

// Cropping took a locked picture upright and whole, and then cropped it.
TEST_F(CropSelectionStateTest, ALockedPictureIsLeftAsItIs)
{
    auto* locked = Add<ImageItem>();
    locked->SetFilePath(test::MakeImage("locked.png", {200, 150}, kPicture));
    Place(*locked, {550, 300, 200, 150});
    locked->AddTransform(hx::math::RotateAroundPointTr({650, 375}, 20));
    locked->SetLocked(true);
    const QJsonObject kept = locked->Serialize();
    Select({image, locked});

    canvas.ActivateSelectionCropping();
    EXPECT_EQ(locked->Serialize(), kept);
    const QRect upright = image->sceneBoundingRect().toRect();
    mouse.Drag({200, 200}, {780, 580});
    const QRect crop = CropRect().toRect();
    ASSERT_FALSE((upright & crop).isEmpty());
    // Inside the rectangle the locked picture stays dimmed, as it will not be cropped; it was lit like the other.
    ASSERT_TRUE(test::WaitUntil([&] { return canvas.grab().toImage().pixelColor(300, 300) == kPicture; }));
    const QPoint insideLocked = canvas.mapFromScene(locked->sceneBoundingRect().center());
    ASSERT_TRUE(crop.contains(insideLocked));
    EXPECT_LT(canvas.grab().toImage().pixelColor(insideLocked).red(), kPicture.red() / 2);
    QTest::keyClick(&canvas, Qt::Key_Return);
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    EXPECT_EQ(image->sceneBoundingRect().toRect(), upright & crop);
    EXPECT_EQ(locked->Serialize(), kept);
}

TEST_F(CropSelectionStateTest, EveryOtherWayOutRestoresThePicture)
{
    const std::function<void()> waysOut[] = {
        [this] { QTest::keyClick(&canvas, Qt::Key_Escape); },
        [this] { canvas.GoToInitialState(); },
        // A commit of a click that drew no rectangle, or of one beside the picture, used to leave the picture
        // upright and uncropped.
        [this] {
            mouse.Click({250, 250});
            QTest::keyClick(&canvas, Qt::Key_Return);
        },
        [this] {
            mouse.Drag({600, 600}, {700, 700});
            QTest::keyClick(&canvas, Qt::Key_Return);
        },
    };
    for (const auto& leave : waysOut) {
        canvas.ActivateSelectionCropping();
        EXPECT_TRUE(CropRect().isNull());
        mouse.Drag({200, 200}, {300, 300});
        leave();
        EXPECT_EQ(image->Serialize(), before);
    }
    EXPECT_EQ(undoStack.count(), 0);
}

// A picture flipped from left to right read as one turned by half a turn: cropping it stood it on its head.
TEST_F(CropSelectionStateTest, AMirroredPictureKeepsItsWayUp)
{
    const QTransform leftToRight = QTransform::fromScale(-1, 1);
    const QTransform topToBottom = QTransform::fromScale(1, -1);
    const struct {
        QTransform flip;
        qreal turn;
    } cases[] = {{leftToRight, 0}, {topToBottom, 0}, {leftToRight, 30}, {topToBottom, -20}};
    for (const auto& [flip, turn] : cases) {
        SCOPED_TRACE(testing::Message() << flip.m11() << " " << turn);
        auto* mirrored = Add<ImageItem>();
        mirrored->SetFilePath(test::MakeImage("mirrored.png", {400, 300}, kPicture));
        Place(*mirrored, {100, 100, 400, 300});
        mirrored->AddTransform(QTransform::fromTranslate(-300, -250) * flip * QTransform().rotate(turn) *
                               QTransform::fromTranslate(300, 250));
        Select({mirrored});
        canvas.ActivateSelectionCropping();
        // Straightened: the flip as it was, and no turn.
        const QTransform straightened = mirrored->sceneTransform();
        EXPECT_NEAR(straightened.m11(), flip.m11(), 1e-6);
        EXPECT_NEAR(straightened.m12(), 0, 1e-6);
        EXPECT_NEAR(straightened.m21(), 0, 1e-6);
        EXPECT_NEAR(straightened.m22(), flip.m22(), 1e-6);

        mouse.Drag({250, 200}, {350, 280});
        QTest::keyClick(&canvas, Qt::Key_Return);
        ASSERT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
        EXPECT_TRUE(mirrored->IsCropped());
        EXPECT_NEAR(mirrored->sceneTransform().m11(), flip.m11(), 1e-6);
        EXPECT_NEAR(mirrored->sceneTransform().m22(), flip.m22(), 1e-6);
        canvas.RemoveItem(mirrored->GetUID());
    }
}

TEST_F(CropSelectionStateTest, OnlyPicturesStraightenAndTheMiddleButtonPansUnderTheRectangle)
{
    BaseRectItem* box = AddBox({600, 100, 100, 100});
    box->AddTransform(hx::math::RotateAroundPointTr({650, 150}, 20));
    Select({image, box});
    const QJsonObject boxBefore = box->Serialize();
    canvas.ActivateSelectionCropping();
    EXPECT_EQ(box->Serialize(), boxBefore);

    const auto* state = canvas.GetCurrentState();
    const auto hints = [state] {
        QStringList inputs;
        for (const CanvasState::UsageHint& hint : state->GetUsageHints())
            inputs.append(hint.input);
        return inputs;
    };
    EXPECT_EQ(hints(), QStringList({"Scroll", "Middle MB drag", "Left MB"}));
    {
        // The inputs were English words that no catalogue could reach.
        const test::MarkingTranslator translator(test::ExtractedSourceTexts());
        const auto marked = [](const QString& text) {
            return test::MarkingTranslator::kMarkedOpen + text + test::MarkingTranslator::kMarkedClose;
        };
        EXPECT_EQ(hints(), QStringList({marked("Scroll"), marked(marked("Middle MB") + " drag"), marked("Left MB")}));
    }
    mouse.Press({200, 200});
    mouse.MoveTo({300, 280});
    EXPECT_EQ(hints(), QStringList({"Scroll", "Space"}));
    mouse.Release({300, 280});
    EXPECT_EQ(hints().size(), 3);

    const QPointF imageOnScreen = canvas.mapFromScene(image->sceneBoundingRect().topLeft());
    mouse.Drag({400, 400}, {350, 380}, Qt::MiddleButton);
    EXPECT_EQ(canvas.mapFromScene(image->sceneBoundingRect().topLeft()), imageOnScreen - QPointF(50, 20));
    EXPECT_EQ(CropRect(), QRectF(200, 200, 100, 80));
    QTest::keyClick(&canvas, Qt::Key_Return);
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    EXPECT_EQ(box->Serialize(), boxBefore);
}

// Leaving the tool put each picture back from its record, which a video reads as a board opened from its file does:
// paused. A video that the user cropped, or began to crop and left as it was, stopped with no step of its own.
TEST_F(CropSelectionStateTest, APlayingVideoPlaysOnThroughTheToolAndTheUndoOfItsCrop)
{
    const test::MediaServices services;
    const QSharedPointer<BaseRectItem> made = canvas.CreateItem(VideoItem::CreateJsonFromUrl(
        QUuid::createUuid(), test::MakeVideo("clip.mp4", {.frames = 250, .framesPerSecond = 25}), {560, 360}));
    canvas.AddItem(made);
    auto* video = qobject_cast<VideoItem*>(made.data());
    ASSERT_TRUE(video);
    ASSERT_TRUE(test::WaitUntil([&] { return video->IsSourceSizeLoaded(); }));
    video->AddTransform(hx::math::RotateAroundPointTr(video->sceneBoundingRect().center(), 20));
    Select({video});
    video->Play();
    // It plays on from where it has got to, neither paused nor put back where a record of the tool's was taken.
    const auto playsOnThrough = [&](const char* what, const std::function<void()>& step) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(test::WaitUntil([&] { return video->GetNormalizedSeekPosition() > 0; }));
        const double from = video->GetNormalizedSeekPosition();
        step();
        EXPECT_TRUE(video->IsPlaying());
        EXPECT_GE(video->GetNormalizedSeekPosition(), from);
        EXPECT_TRUE(test::WaitUntil([&] { return video->GetNormalizedSeekPosition() > from; }));
    };

    const struct {
        const char* way;
        std::function<void()> leave;
    } waysOut[] = {
        {"Escape", [this] { QTest::keyClick(&canvas, Qt::Key_Escape); }},
        // As a script that may change the board does.
        {"the initial state", [this] { canvas.GoToInitialState(); }},
        {"a rectangle beside it",
         [this] {
             mouse.Drag({100, 100}, {200, 200});
             QTest::keyClick(&canvas, Qt::Key_Return);
         }},
    };
    for (const auto& [way, leave] : waysOut) {
        canvas.ActivateSelectionCropping();
        ASSERT_EQ(canvas.GetCurrentStateId(), stateids::CROP_SELECTION);
        playsOnThrough(way, leave);
        EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    }
    EXPECT_EQ(undoStack.count(), 0);

    canvas.ActivateSelectionCropping();
    mouse.Drag({580, 380}, {680, 450});
    playsOnThrough("the crop", [this] { QTest::keyClick(&canvas, Qt::Key_Return); });
    ASSERT_EQ(undoStack.count(), 1);
    EXPECT_TRUE(video->IsCropped());
    playsOnThrough("its undo", [this] { undoStack.undo(); });
    EXPECT_FALSE(video->IsCropped());
    playsOnThrough("its redo", [this] { undoStack.redo(); });
    canvas.RemoveItem(video->GetUID());
}

} // namespace
