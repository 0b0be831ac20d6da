#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/items/interfaces/ICanvasInteractiveItem.h"
#include "app/items/interfaces/ILocalPanZoom.h"
#include "app/items/media/ImageItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/LineItem.h"
#include "framework/ui/theme/UiEnums.h"
#include "framework/ui/widgets/color/ColorSampler.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/MediaFixtures.h"

#include <QApplication>
#include <QDrag>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <numbers>

namespace {

using PointerStatesTest = test::CanvasFixture;

struct PannableItem : BaseRectItem, ILocalPanZoom {
    QTransform GetLocalZoomPanTr() const override { return GetLocalTransform(); }
    void SetLocalZoomPanTr(const QTransform& transform) override { SetLocalTransform(transform); }
    void ResetLocalZoomPanTr() override { SetLocalTransform({}); }
};

struct ClickableItem : BaseRectItem, ICanvasInteractiveItem {
    bool HandleCanvasPress(const QPointF&, Qt::MouseButton, Qt::KeyboardModifiers) override { return ++presses; }
    int presses = 0;
};

TEST_F(PointerStatesTest, TheRubberBandReplacesExtendsAndDeselects)
{
    const QUuid a = AddBox({100, 100, 60, 60})->GetUID();
    const QUuid b = AddBox({300, 100, 60, 60})->GetUID();
    const QUuid c = AddBox({500, 100, 60, 60})->GetUID();
    mouse.Press({400, 250});
    mouse.MoveTo({50, 50});
    test::SaveScreenshot(&canvas, "rubber-band");
    EXPECT_TRUE(canvas.GetRubberBand()->isVisible());
    EXPECT_EQ(SelectedUids(), (QSet{a, b})) << "the band selects while it grows";
    mouse.Release({50, 50});

    // Another button clicked during the drag neither starts the band again nor ends it.
    for (const Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
        mouse.Press({400, 250});
        mouse.MoveTo({50, 50});
        mouse.Click({50, 50}, other);
        EXPECT_TRUE(canvas.GetRubberBand()->isVisible()) << other;
        EXPECT_EQ(SelectedUids(), (QSet{a, b})) << other;
        mouse.MoveTo({60, 60});
        EXPECT_EQ(SelectedUids(), (QSet{a, b})) << other;
        mouse.Release({50, 50});
        EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    }

    const struct {
        Qt::KeyboardModifiers modifiers;
        QPointF from, to;
        QSet<QUuid> expected;
    } steps[] = {
        {{}, {400, 250}, {50, 50}, {a, b}},
        {Qt::ShiftModifier, {450, 250}, {550, 150}, {a, b, c}},
        {Qt::ControlModifier, {250, 250}, {320, 150}, {a, c}},
        {Qt::ShiftModifier, {330, 130}, {330, 130}, {a, b, c}},
        {Qt::ShiftModifier, {130, 130}, {130, 130}, {b, c}},
        {Qt::ControlModifier, {530, 130}, {530, 130}, {b}},
        {{}, {700, 500}, {700, 500}, {}},
    };
    for (const auto& [modifiers, from, to, expected] : steps) {
        mouse.HoldModifiers(modifiers);
        mouse.Drag(from, to);
        EXPECT_EQ(SelectedUids(), expected) << from.x();
        EXPECT_TRUE(canvas.GetRubberBand()->isHidden());
        EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    }
    // Of two pictures one above the other, Control and Shift click the upper one, as the user sees it.
    BaseRectItem* above = AddBox({320, 120, 60, 60});
    Select({Find(a), Find(b), above});
    mouse.HoldModifiers(Qt::ControlModifier);
    mouse.Click({340, 140});
    EXPECT_EQ(SelectedUids(), (QSet{a, b}));
    mouse.HoldModifiers(Qt::ShiftModifier);
    mouse.Click({340, 140});
    EXPECT_EQ(SelectedUids(), (QSet{a, b, above->GetUID()}));
    mouse.HoldModifiers({});

    canvas.SelectAllItems();
    QTest::keyClick(&canvas, Qt::Key_Escape);
    EXPECT_TRUE(SelectedUids().isEmpty());
    EXPECT_EQ(undoStack.count(), 0);
}

// A Shift band drawn back kept what it had passed over, and a Control band drawn back left what it had uncovered
// deselected.
TEST_F(PointerStatesTest, ABandDrawnBackGivesUpWhatItNoLongerCovers)
{
    const QUuid a = AddBox({100, 100, 60, 60})->GetUID();
    const QUuid b = AddBox({300, 100, 60, 60})->GetUID();
    const QUuid c = AddBox({500, 100, 60, 60})->GetUID();
    const struct {
        Qt::KeyboardModifiers modifiers;
        QSet<QUuid> before, over, back;
    } bands[] = {
        {Qt::ShiftModifier, {c}, {a, b, c}, {a, c}},
        {Qt::ControlModifier, {a, b, c}, {c}, {b, c}},
    };
    for (const auto& [modifiers, before, over, back] : bands) {
        Select(QList<BaseRectItem*>{});
        for (const QUuid& uid : before)
            Find(uid)->setSelected(true);
        mouse.HoldModifiers(modifiers);
        mouse.Press({50, 250});
        mouse.MoveTo({400, 50});
        EXPECT_EQ(SelectedUids(), over) << modifiers;
        mouse.MoveTo({200, 50});
        EXPECT_EQ(SelectedUids(), back) << modifiers;
        mouse.Release({200, 50});
        mouse.HoldModifiers({});
        EXPECT_EQ(SelectedUids(), back) << modifiers;
    }
}

// A Shift band dropped the edges selected before it, and close up a band rounded to whole scene units missed an item
// whose side it visibly covered.
TEST_F(PointerStatesTest, AShiftBandAddsWhatItCoversCloseUpAndKeepsSelectedEdges)
{
    constexpr float kPixelsPerUnit = 20;
    canvas.SetView(QTransform::fromScale(kPixelsPerUnit, kPixelsPerUnit), {19.5, 14.5, 1, 1});
    const BaseRectItem* left = AddBox({2, 2, 6, 6});
    const BaseRectItem* right = AddBox({32, 2, 6, 6});
    auto* edge = Add<EdgeItem>();
    edge->SetFromItemUid(left->GetUID());
    edge->SetToItemUid(right->GetUID());
    const QUuid covered = AddBox({2, 15, 10.8, 6})->GetUID();
    edge->setSelected(true);

    // The band reaches 0.3 units, 6 pixels, into the box.
    mouse.HoldModifiers(Qt::ShiftModifier);
    mouse.Drag({20, 25}, {12.5, 17});
    mouse.HoldModifiers({});
    EXPECT_EQ(SelectedUids(), (QSet{edge->GetUID(), covered}));
}

TEST_F(PointerStatesTest, DragsPanAndZoomTheViewAndLeaveTheSelectionAlone)
{
    BaseRectItem* box = AddBox({100, 100, 400, 400});
    Select({box});
    mouse.Drag({200, 200}, {280, 240}, Qt::MiddleButton);
    EXPECT_EQ(canvas.mapFromScene(0, 0), QPoint(60, 30)) << "the first move only starts the pan";

    mouse.HoldModifiers(Qt::ControlModifier | Qt::ShiftModifier);
    mouse.Drag({200, 200}, {120, 160});
    EXPECT_EQ(canvas.mapFromScene(0, 0), QPoint(0, 0));

    mouse.HoldModifiers(Qt::ControlModifier | Qt::AltModifier);
    mouse.Drag({200, 200}, {300, 200});
    EXPECT_NEAR(canvas.ViewScale(), std::numbers::e, 0.001);
    SetPreference(Settings::Categories::INPUT, Settings::Input::ALTERNATIVE_ZOOM_AXIS,
                  int(hx::ui::EDirection2D::Vertical));
    mouse.Drag(canvas.mapToScene(200, 200), canvas.mapToScene(200, 300));
    EXPECT_NEAR(canvas.ViewScale(), 1, 0.001) << "dragging down zooms out";

    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(undoStack.count(), 0);
}

TEST_F(PointerStatesTest, BindingsOnTheSelectButtonPanAndZoomInsteadOfSelecting)
{
    BaseRectItem* box = AddBox({100, 100, 60, 60});
    SetPreference(Settings::Categories::INPUT, Settings::Input::ALTERNATIVE_PAN_SHORTCUT, "Ctrl+Left MB");
    SetPreference(Settings::Categories::INPUT, Settings::Input::ALTERNATIVE_ZOOM_SHORTCUT, "Shift+Left MB");

    // As a selection, either drag would take the box into the rubber band.
    mouse.HoldModifiers(Qt::ControlModifier);
    mouse.Drag({200, 200}, {120, 120});
    EXPECT_EQ(canvas.mapFromScene(0, 0), QPoint(-60, -60));
    mouse.HoldModifiers(Qt::ShiftModifier);
    mouse.Drag({180, 180}, {280, 130});
    EXPECT_NEAR(canvas.ViewScale(), std::numbers::e, 0.001);
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
}

TEST_F(PointerStatesTest, APanJumpsBackToTheMiddleAtTheEdge)
{
    mouse.Press({700, 300}, Qt::MiddleButton);
    mouse.MoveTo({710, 300});
    mouse.MoveTo({810, 300});
    EXPECT_EQ(canvas.mapFromScene(0, 0), QPoint(0, 0));
    EXPECT_EQ(canvas.mapFromGlobal(QCursor::pos()), canvas.rect().center());
    mouse.MoveTo(canvas.rect().center() + QPoint(5, 0));
    EXPECT_EQ(canvas.mapFromScene(0, 0), QPoint(5, 0));
}

// A zoom and a later pan inside one picture were one step, so that one Ctrl+Z took both back: each is one now.
TEST_F(PointerStatesTest, AltZoomsAndPansInsideAnItemAStepEach)
{
    auto* item = Add<PannableItem>({0, 0, 100, 100});
    item->SetItemTransform(QTransform::fromTranslate(100, 100).scale(2, 2));
    mouse.HoldModifiers(Qt::AltModifier);
    mouse.Wheel({200, 200}, 250);
    mouse.Wheel({200, 200}, 500);
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::LOCAL_PAN_ZOOM);
    QTest::keyRelease(&canvas, Qt::Key_Alt);
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    EXPECT_EQ(item->GetLocalZoomPanTr().map(QLineF(50, 50, 60, 50)), QLineF(50, 50, 80, 50));

    mouse.Drag({200, 200}, {240, 200}, Qt::MiddleButton);
    EXPECT_EQ(item->GetLocalZoomPanTr().map(QPointF(50, 50)), QPointF(70, 50));
    ASSERT_EQ(undoStack.count(), 2);
    undoStack.undo();
    EXPECT_EQ(item->GetLocalZoomPanTr().map(QLineF(50, 50, 60, 50)), QLineF(50, 50, 80, 50));
    undoStack.undo();

    item->SetLocked(true);
    mouse.Drag({200, 200}, {240, 200}, Qt::MiddleButton);
    EXPECT_TRUE(item->GetLocalZoomPanTr().isIdentity());
    EXPECT_EQ(undoStack.index(), 0);
}

// The zoom inside an item took the item and the point under the pointer of the moment, not those of the wheel's event:
// an event that waited while the pointer moved on zoomed another item, or none.
TEST_F(PointerStatesTest, AltAndTheWheelZoomAboutTheWheelsOwnPoint)
{
    auto* item = Add<PannableItem>({0, 0, 100, 100});
    item->SetItemTransform(QTransform::fromTranslate(100, 100).scale(2, 2));
    const QPoint viewportPos = canvas.mapFromScene(QPointF(200, 200));
    QCursor::setPos(canvas.viewport()->mapToGlobal(QPoint(700, 550)));
    QWheelEvent wheel(viewportPos, canvas.viewport()->mapToGlobal(viewportPos), {}, {0, 250}, Qt::NoButton,
                      Qt::AltModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(canvas.viewport(), &wheel);
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::LOCAL_PAN_ZOOM);
    EXPECT_FALSE(item->GetLocalZoomPanTr().isIdentity());
    // About the wheel's point, which stays where it was in the item.
    EXPECT_EQ(item->GetLocalZoomPanTr().map(QPointF(50, 50)), QPointF(50, 50));
}

// As after Alt+Tab, when another window takes the focus, and the release of Alt with it.
TEST_F(PointerStatesTest, TheWheelAndTheKeysComeBackToTheBoardWhenAltIsLetGoElsewhere)
{
    auto* item = Add<PannableItem>({0, 0, 100, 100});
    item->SetItemTransform(QTransform::fromTranslate(100, 100).scale(2, 2));
    mouse.HoldModifiers(Qt::AltModifier);
    mouse.Wheel({200, 200}, 250);
    ASSERT_EQ(canvas.GetCurrentStateId(), stateids::LOCAL_PAN_ZOOM);
    const QTransform zoomedInside = item->GetLocalZoomPanTr();
    mouse.HoldModifiers({});
    mouse.Wheel({200, 200}, 120);
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    EXPECT_EQ(item->GetLocalZoomPanTr(), zoomedInside);
    EXPECT_TRUE(test::WaitUntil([this] { return canvas.ViewScale() > 1; }));
    // The zoom inside goes onto the stack once the wheel has come to rest.
    EXPECT_TRUE(test::WaitUntil([this] { return undoStack.count() == 1; }));

    Select({item});
    mouse.HoldModifiers(Qt::AltModifier);
    mouse.Wheel({200, 200}, 250);
    ASSERT_EQ(canvas.GetCurrentStateId(), stateids::LOCAL_PAN_ZOOM);
    mouse.HoldModifiers({});
    QTest::keyClick(&canvas, Qt::Key_Escape);
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    EXPECT_TRUE(SelectedUids().isEmpty()) << "Escape reaches the board";
}

TEST_F(PointerStatesTest, AnAnchorStartsAnEdgeAndDraggingAnEndMovesItOrPutsItBack)
{
    const BaseRectItem* from = Add<ImageItem>({100, 100, 100, 100});
    const BaseRectItem* to = Add<ImageItem>({500, 100, 100, 100});
    const BaseRectItem* other = Add<ImageItem>({500, 400, 100, 100});
    const auto edges = [this] { return canvas.GetCanvasItems<EdgeItem>(false); };
    mouse.MoveTo({203, 150});
    test::SaveScreenshot(&canvas, "edge-anchor");
    mouse.Press({203, 150});
    mouse.MoveTo({350, 180});
    test::SaveScreenshot(&canvas, "edge-preview");
    mouse.MoveTo({500, 150});
    mouse.Release({500, 150});
    ASSERT_EQ(edges().size(), 1);
    EXPECT_EQ(edges().first()->GetToItemUid(), to->GetUID());
    const QUuid created = edges().first()->GetUID();

    mouse.Drag({420, 150}, {424, 150});
    EXPECT_EQ(undoStack.count(), 1);
    mouse.Drag({420, 150}, {300, 550});
    ASSERT_EQ(edges().size(), 1) << "an end dropped on empty space goes back";
    EXPECT_EQ(edges().first()->GetToItemUid(), to->GetUID());
    EXPECT_EQ(undoStack.count(), 1);

    mouse.Drag({420, 150}, {500, 450});
    const EdgeItem* edge = edges().value(0);
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->GetUID(), created);
    EXPECT_EQ(edge->GetFromItemUid(), from->GetUID());
    EXPECT_EQ(edge->GetToItemUid(), other->GetUID());

    canvas.SetReadOnly(true);
    mouse.Press({150, 97});
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::SELECT);
}

TEST_F(PointerStatesTest, ASelectionOfTinyPicturesIsMovedNotConnected)
{
    // Zoomed out on a large board, each picture was all anchors, and every drag drew an edge, whose drop on empty space
    // asks what to link it to.
    QTimer dismissMenus;
    QObject::connect(&dismissMenus, &QTimer::timeout, [] {
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
    });
    dismissMenus.start(20);
    QList<BaseRectItem*> pictures;
    for (int column = 0; column < 3; ++column)
        pictures.append(Add<ImageItem>({200.0 + 16 * column, 200, 16, 16}));
    Select(pictures);
    mouse.Drag({224, 208}, {324, 308});
    EXPECT_TRUE(canvas.GetCanvasItems<EdgeItem>(false).isEmpty());
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(pictures[column]->sceneBoundingRect().topLeft(), QPointF(300.0 + 16 * column, 300)) << column;

    // Just outside its side, an edge still starts.
    mouse.Press({352, 308});
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::EDGE_CREATION);
    QTest::keyClick(&canvas, Qt::Key_Escape);
    mouse.Release({352, 308});
}

// A board of thousands of selected pictures handled a press only once the pointer had moved on, off the picture
// pressed: the press was taken for one on empty space, and drew a band that dropped the selection.
TEST_F(PointerStatesTest, APressActsWhereItHappenedThoughThePointerHasMovedOn)
{
    const QList<BaseRectItem*> items = {AddBox({100, 100, 40, 40}), AddBox({200, 100, 40, 40})};
    Select(items);
    mouse.PressLate({120, 120}, {170, 120});
    for (const QPointF& to : {QPointF(170, 170), QPointF(220, 320)})
        mouse.MoveTo(to);
    EXPECT_TRUE(canvas.GetRubberBand()->isHidden());
    mouse.Release({220, 320});
    EXPECT_EQ(SelectedUids().size(), 2);
    EXPECT_EQ(items[0]->sceneBoundingRect(), QRectF(200, 300, 40, 40));
    EXPECT_EQ(items[1]->sceneBoundingRect(), QRectF(300, 300, 40, 40));
}

TEST_F(PointerStatesTest, AClickIsOfferedToTheItemOrRaisesIt)
{
    const auto* clickable = Add<ClickableItem>({500, 100, 100, 100});
    mouse.Click({550, 150});
    EXPECT_EQ(clickable->presses, 1);
    EXPECT_FALSE(clickable->isSelected());

    auto* lower = Add<LineItem>();
    lower->UpdateItemFromMouseDragPositions({100, 300}, {400, 300});
    auto* upper = Add<LineItem>();
    upper->UpdateItemFromMouseDragPositions({300, 200}, {300, 400});
    for (const bool raises : {false, true}) {
        SetPreference(Settings::Categories::ITEMS, Settings::Items::BRING_LINE_TO_FRONT, raises);
        mouse.Click({200, 300});
        EXPECT_EQ(lower->GetZ() > upper->GetZ(), raises);
    }
}

TEST_F(PointerStatesTest, TheRightButtonKeepsTheSelectionEvenIfItsReleaseIsLost)
{
    BaseRectItem* box = AddBox({100, 100, 100, 100});
    BaseRectItem* other = AddBox({400, 100, 100, 100});
    Select({box});
    mouse.Drag({600, 500}, {700, 500}, Qt::RightButton);
    EXPECT_TRUE(box->isSelected());

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(600, 500), QPointF(600, 500), Qt::RightButton, Qt::RightButton,
                      {});
    QCoreApplication::sendEvent(canvas.viewport(), &press);
    mouse.Click({450, 150});
    EXPECT_EQ(SelectedUids(), QSet{other->GetUID()});
}

TEST_F(PointerStatesTest, TheSamplerKeyTurnsOneClickIntoTheColourSampler)
{
    const auto sampler = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<ColorSampler*>(widget); found && found->isVisible())
                return found;
        }
        return static_cast<ColorSampler*>(nullptr);
    };
    QTest::keyPress(&canvas, Qt::Key_S);
    mouse.Press({300, 300});
    ASSERT_TRUE(sampler());
    sampler()->CancelAndExit();
    mouse.Release({300, 300});

    mouse.Press({300, 300});
    EXPECT_FALSE(sampler());
    mouse.Release({300, 300});

    // A key let go while a menu has the keyboard is no longer held: the next plain click must not sample.
    QTest::keyPress(&canvas, Qt::Key_S);
    QMenu menu;
    menu.addAction(QStringLiteral("Item"));
    menu.popup(canvas.mapToGlobal(QPoint(100, 100)));
    QTRY_VERIFY(menu.isVisible());
    QTest::keyRelease(&menu, Qt::Key_S);
    menu.close();
    QTRY_VERIFY(!menu.isVisible());
    mouse.Press({300, 300});
    EXPECT_FALSE(sampler());
}

TEST_F(PointerStatesTest, DraggingOutAnItemIsOneStepAndLeavingMidwayLeavesNothing)
{
    int exits = 0;
    const auto begin = [&] { canvas.BeginClickAndDragItemCreation<LineItem>({[&] { ++exits; }}); };
    for (const bool byEscape : {true, false}) {
        begin();
        mouse.Press({100, 100});
        mouse.MoveTo({200, 200});
        EXPECT_EQ(StackedUids().size(), 1);
        if (byEscape)
            QTest::keyClick(&canvas, Qt::Key_Escape);
        else
            canvas.GoToInitialState();
        mouse.Release({200, 200});
        EXPECT_TRUE(StackedUids().isEmpty());
        EXPECT_FALSE(QGuiApplication::overrideCursor());
    }

    begin();
    mouse.Drag({100, 100}, {300, 200});
    EXPECT_EQ(exits, 3);
    ASSERT_EQ(undoStack.count(), 1);
    undoStack.undo();
    undoStack.redo();
    const LineItem* line = canvas.GetCanvasItems<LineItem>(false).value(0);
    ASSERT_TRUE(line);
    EXPECT_EQ(QLineF(line->GetControlPoint(0), line->GetControlPoint(1)), QLineF(100, 100, 300, 200));
}

// A drag with another button than the left one left the item it began on the board, with no undo step.
TEST_F(PointerStatesTest, OnlyTheLeftButtonDragsOutAnItem)
{
    for (const Qt::MouseButton button : {Qt::MiddleButton, Qt::RightButton}) {
        canvas.BeginClickAndDragItemCreation<LineItem>({});
        mouse.Drag({100, 100}, {300, 200}, button);
        EXPECT_TRUE(StackedUids().isEmpty()) << button;
        EXPECT_EQ(undoStack.count(), 0) << button;
        canvas.GoToInitialState();
    }
    canvas.BeginClickAndDragItemCreation<LineItem>({});
    mouse.Drag({100, 100}, {300, 200});
    EXPECT_EQ(StackedUids().size(), 1);
    EXPECT_EQ(undoStack.count(), 1);
}

// In a frameless window, a drag that ended on the window's resize grip lost its release: the item being dragged out
// stayed on the board without an undo step, and the tool never ended.
TEST_F(PointerStatesTest, ADragThatEndsOnTheResizeGripStillEnds)
{
    canvas.BeginClickAndDragItemCreation<LineItem>({});
    mouse.Press({100, 100});
    mouse.MoveTo({200, 150});
    canvas.SetMouseOverResizeGrip(true);
    mouse.MoveTo({300, 200});
    mouse.Release({300, 200});
    EXPECT_EQ(undoStack.count(), 1);
    EXPECT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    auto* line = qobject_cast<LineItem*>(canvas.GetItemByUuid(StackedUids().value(0)).lock().get());
    ASSERT_TRUE(line);
    EXPECT_EQ(QLineF(line->GetControlPoint(0), line->GetControlPoint(1)), QLineF(100, 100, 300, 200));

    // A press on the grip is the window's, and so is its release.
    canvas.BeginClickAndDragItemCreation<LineItem>({});
    mouse.Drag({400, 100}, {500, 200});
    EXPECT_EQ(undoStack.count(), 1);
    canvas.SetMouseOverResizeGrip(false);
}

TEST_F(PointerStatesTest, AFileDragOfAHugeImageShowsItsThumbnailWithoutDrawingItWhole)
{
    // At its size on the board the picture would take 80 GB.
    auto* image = Add<ImageItem>({0, 0, 200'000, 100'000});
    image->SetFilePath(test::MakeImage("huge.png", {200, 100}, Qt::red));
    canvas.setTransform(QTransform::fromScale(0.001, 0.001));
    Select({image});
    mouse.HoldModifiers(Qt::ControlModifier);
    mouse.Click({100'000, 50'000});

    const auto* drag = canvas.findChild<QDrag*>();
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->pixmap().size(), QSize(128, 64));
}

} // namespace
