#include "app/canvas/editing/OverlayStyle.h"
#include "app/canvas/editing/SelectionInfo.h"
#include "app/items/content/SvgItem.h"
#include "app/shell/Localization.h"
#include "framework/math/Math.h"
#include "framework/overlay/CompositionOverlayRegistry.h"
#include "tests/app/canvas/editing/EditingFixture.h"

#include <QTranslator>

namespace {

template <int kType>
struct TypedBox : BaseRectItem {
    int type() const override { return kType; }
};

} // namespace

using SelectionEdits = EditingFixture;

TEST_F(SelectionEdits, TheSummaryNamesWhatIsSelected)
{
    using enum boardtypes::ESelectionType;
    BaseRectItem* image = Add<TypedBox<itemtype::kImage>>();
    BaseRectItem* video = Add<TypedBox<itemtype::kVideo>>();
    BaseRectItem* drawing = Add<TypedBox<itemtype::kSvg>>();
    BaseRectItem* member = Add<TypedBox<itemtype::kShape>>();
    AddGroup({member});
    const struct {
        QList<BaseRectItem*> items;
        boardtypes::ESelectionType type;
        bool files, comparable, grouped;
    } cases[] = {
        {{}, None, false, false, false},
        {{image}, OnlyImages, true, true, false},
        {{image, video}, Mixed, true, true, false},
        {{drawing}, Mixed, true, false, false},
        {{member}, OnlyShapes, false, false, true},
        {{member, image}, Mixed, true, false, true},
    };
    for (const auto& [items, type, files, comparable, grouped] : cases) {
        Select(items);
        const boardtypes::SelectionInfo info = canvas.GetSelectionInfo();
        EXPECT_EQ(std::tie(info.selectionType, info.hasFileItems, info.onlyComparableMedia, info.hasGroupedItems),
                  std::tie(type, files, comparable, grouped));
    }
}

TEST_F(SelectionEdits, StackingPassesOnlyWhatTheSelectionOverlaps)
{
    BaseRectItem* box = AddBox();
    AddBox({50, 50, 100, 100})->SetZ(2);
    AddBox({-50, 0, 100, 100})->SetZ(5);
    BaseRectItem* apart = AddBox({500, 0, 100, 100});
    apart->SetZ(9);

    Select({box});
    canvas.BringSelectionToFront();
    EXPECT_FLOAT_EQ(box->GetZ(), 5.1f);
    canvas.PutSelectionToBack();
    EXPECT_FLOAT_EQ(box->GetZ(), 1.9f);
    Select({apart});
    canvas.PutSelectionToBack();
    EXPECT_EQ(apart->GetZ(), 9);
}

// Raising or lowering keeps the selection's own stacking, and connectors stay in their layer above the pictures.
TEST_F(SelectionEdits, StackingKeepsTheSelectionsOrderAndTheConnectorsLayer)
{
    BaseRectItem* lower = AddBox({0, 0, 100, 100});
    BaseRectItem* upper = AddBox({50, 50, 100, 100});
    lower->SetZ(1);
    upper->SetZ(3);
    AddBox({20, 20, 100, 100})->SetZ(4);
    LineItem* line = PinLine(lower, upper);
    const float lineDepth = line->GetZ();
    ASSERT_GT(lineDepth, 1000);

    Select({lower, upper});
    canvas.BringSelectionToFront();
    EXPECT_FLOAT_EQ(lower->GetZ(), 4.1f);
    EXPECT_FLOAT_EQ(upper->GetZ(), 6.1f) << "what was on top stays on top";
    canvas.GetUndoStack()->undo();
    EXPECT_EQ(std::pair(lower->GetZ(), upper->GetZ()), std::pair(1.f, 3.f));
    upper->SetZ(6);
    canvas.PutSelectionToBack();
    EXPECT_FLOAT_EQ(upper->GetZ(), 3.9f);
    EXPECT_FLOAT_EQ(lower->GetZ(), -1.1f);

    // A connector selected with them passes nothing of its own layer, and keeps its place over the pictures.
    Select({lower, upper, line});
    canvas.BringSelectionToFront();
    canvas.PutSelectionToBack();
    EXPECT_EQ(line->GetZ(), lineDepth);
    EXPECT_FLOAT_EQ(upper->GetZ(), 3.9f);
}

// Raising a selection under an item at the top of the stack, or lowering it under one at the bottom, took it past the
// depth that a board keeps, and the order flipped back on reopening.
TEST_F(SelectionEdits, StackingAtTheBoundsKeepsAnOrderThatReopens)
{
    const auto reopened = [](const BaseRectItem* stored) {
        BaseRectItem copy;
        copy.Deserialize(stored->Serialize());
        return copy.GetZ();
    };
    const auto maxZ = float(BaseRectItem::kMaxZ);
    for (const bool toFront : {true, false}) {
        SCOPED_TRACE(toFront ? "to front" : "to back");
        canvas.ClearBoard(false);
        BaseRectItem* lower = AddBox({0, 0, 100, 100});
        BaseRectItem* upper = AddBox({30, 30, 100, 100});
        lower->SetZ(-5);
        upper->SetZ(-3);
        BaseRectItem* edge = AddBox({50, 50, 100, 100});
        edge->SetZ(toFront ? maxZ : -maxZ);
        BaseRectItem* apart = AddBox({500, 0, 100, 100});
        apart->SetZ(toFront ? -maxZ : maxZ);

        Select({lower, upper});
        toFront ? canvas.BringSelectionToFront() : canvas.PutSelectionToBack();
        const float sign = toFront ? 1 : -1;
        EXPECT_GT(sign * reopened(lower), sign * reopened(edge));
        EXPECT_GT(reopened(upper), reopened(lower)) << "the selection keeps its own order";
        EXPECT_GT(sign * reopened(edge), sign * reopened(apart)) << "so do the others";
        canvas.GetUndoStack()->undo();
        EXPECT_EQ(std::tuple(lower->GetZ(), upper->GetZ(), edge->GetZ()),
                  std::tuple(-5.f, -3.f, toFront ? maxZ : -maxZ));
    }
}

TEST_F(SelectionEdits, GrayscaleTogglesForAllAndAntialiasingForEach)
{
    BaseRectItem* a = AddBox();
    BaseRectItem* b = AddBox();
    a->SetDrawGrayscale(true);
    a->SetAntialiased(false);
    Select({a, b});

    canvas.ToggleGrayscaleOnSelection();
    EXPECT_TRUE(a->GetDrawGrayscale() && b->GetDrawGrayscale());
    canvas.ToggleGrayscaleOnSelection();
    EXPECT_FALSE(a->GetDrawGrayscale() || b->GetDrawGrayscale());
    canvas.ToggleItemsAntialiased(Selection());
    EXPECT_TRUE(a->IsAntialiased() && !b->IsAntialiased());
}

// A held key repeats its action within one gesture, and the repeats merge into one step. Toggled back to where they
// were, the items kept a step that changed nothing: the stack drops such a step only when it runs it, so the history
// listed it until its next redo, and a leap through the history (a click on an older step and back) ended a step short.
TEST_F(SelectionEdits, ChangesTakenBackWithinOneGestureLeaveNoStep)
{
    BaseRectItem* box = AddBox({0, 0, 100, 100});
    Select({box});
    canvas.ToggleItemsAntialiased(Selection());
    ASSERT_EQ(undoStack.count(), 1);

    const struct {
        const char* what;
        std::function<void()> there, back;
    } cases[] = {
        {"grayscale", [&] { canvas.ToggleGrayscaleOnSelection(); }, [&] { canvas.ToggleGrayscaleOnSelection(); }},
        {"place",
         [&] {
             canvas.CenterItemsAtScenePos(Selection(), {300, 300});
         },
         [&] {
             canvas.CenterItemsAtScenePos(Selection(), {50, 50});
         }},
    };
    for (const auto& change : cases) {
        SCOPED_TRACE(change.what);
        change.there();
        change.back();
        EXPECT_EQ(undoStack.count(), 1);
        undoStack.setIndex(0);
        undoStack.setIndex(1);
        EXPECT_EQ(undoStack.index(), 1);
    }
}

TEST_F(SelectionEdits, EachTransformIsOneStepAndSparesLockedItems)
{
    BaseRectItem* small = AddBox({0, 0, 100, 100});
    BaseRectItem* turned = AddBox({0, 0, 300, 100});
    turned->SetItemTransform(QTransform::fromTranslate(400, 0).rotate(90));
    BaseRectItem* locked = AddBox({100, 0, 40, 40});
    locked->SetLocked(true);
    Select({small, turned, locked});

    const struct {
        const char* text;
        std::function<void()> run;
        QRect small, turned;
    } cases[] = {
        {"UnRotate Items", [&] { canvas.UnRotateItems(Selection()); }, {0, 0, 100, 100}, {200, 100, 300, 100}},
        {"Reset Items Transform",
         [&] { canvas.ResetItemsTransform(Selection()); },
         {0, 0, 100, 100},
         {300, 0, 300, 100}},
        {"Normalize Items Size By Height",
         [&] { canvas.NormalizeItemsSizeByHeight(Selection()); },
         {-50, -50, 200, 200},
         {317, 50, 66, 200}},
        // Both are as wide already: nothing changes, and no step is left.
        {"", [&] { canvas.NormalizeItemsSizeByWidth(Selection()); }, {0, 0, 100, 100}, {300, 0, 100, 300}},
        {"Normalize Items Size By Area",
         [&] { canvas.NormalizeItemsSizeByArea(Selection()); },
         {-21, -21, 142, 142},
         {309, 28, 82, 245}},
        {"Flip Horizontally", [&] { canvas.FlipSelection(Qt::Horizontal); }, {300, 0, 100, 100}, {0, 0, 100, 300}},
        {"Flip Vertically", [&] { canvas.FlipSelection(Qt::Vertical); }, {0, 200, 100, 100}, {300, 0, 100, 300}},
    };
    const auto distance = [](const QRect& a, const QRect& b) {
        return (a.topLeft() - b.topLeft()).manhattanLength() + (a.bottomRight() - b.bottomRight()).manhattanLength();
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        expected.run();
        EXPECT_LE(distance(Bounds(small), expected.small) + distance(Bounds(turned), expected.turned), 4);
        EXPECT_EQ(Bounds(locked), QRect(100, 0, 40, 40));
        const bool changes = *expected.text != '\0';
        EXPECT_EQ(undoStack.index(), changes ? 1 : 0);
        if (!changes)
            continue;
        EXPECT_EQ(undoStack.undoText(), expected.text);
        undoStack.undo();
    }

    canvas.RandomizeRotation(Selection(), -20);
    EXPECT_LE(std::abs(small->GetAngle()), 20);
    EXPECT_NE(small->GetAngle(), turned->GetAngle() - 90);
}

// A line keeps a margin for the pointer to reach it by, in pixels of the view, around its points, and a drawing's
// strokes need not begin at its origin. Resetting moved both away by that much, and normalizing measured a line with
// its margin, so that the sizes it gave hung on the zoom.
TEST_F(SelectionEdits, TransformsTakeALineByItsPointsAtAnyZoom)
{
    const struct {
        const char* text;
        std::function<void()> run;
        QRectF box, line;
    } cases[] = {
        {"Reset Items Transform",
         [&] { canvas.ResetItemsTransform(Selection()); },
         {0, 0, 100, 100},
         {300, 0, 100, 300}},
        {"Normalize Items Size By Height",
         [&] { canvas.NormalizeItemsSizeByHeight(Selection()); },
         {-50, -50, 200, 200},
         {316.7, 50, 66.7, 200}},
        {"Normalize Items Size By Width",
         [&] { canvas.NormalizeItemsSizeByWidth(Selection()); },
         {0, 0, 100, 100},
         {300, 0, 100, 300}},
        {"Normalize Items Size By Area",
         [&] { canvas.NormalizeItemsSizeByArea(Selection()); },
         {-20.7, -20.7, 141.4, 141.4},
         {309.2, 27.5, 81.6, 244.9}},
    };
    const auto distance = [](const QRectF& a, const QRectF& b) {
        return (a.topLeft() - b.topLeft()).manhattanLength() + (a.bottomRight() - b.bottomRight()).manhattanLength();
    };
    for (const qreal zoom : {1.0, 0.25}) {
        canvas.SetView(QTransform::fromScale(zoom, zoom), {0, 0, 1, 1});
        BaseRectItem* box = AddBox({0, 0, 100, 100});
        auto* line = Add<LineItem>();
        line->UpdateItemFromMouseDragPositionsEnded({300, 0}, {400, 300});
        Select({box, line});
        for (const auto& expected : cases) {
            SCOPED_TRACE(testing::Message() << expected.text << " at zoom " << zoom);
            expected.run();
            EXPECT_LE(distance(box->GetFramedSceneRect(), expected.box), 1);
            EXPECT_LE(distance(line->GetFramedSceneRect(), expected.line), 1);
            undoStack.undo();
        }
        canvas.ClearBoard(false);
    }

    auto* drawing = Add<SvgItem>();
    drawing->SetIsDrawing(true);
    drawing->SetDrawingContentBounds({50, 60, 100, 80});
    drawing->SetSceneTransform(QTransform::fromTranslate(200, 100));
    Select({drawing});
    canvas.ResetItemsTransform(Selection());
    EXPECT_EQ(drawing->GetFramedSceneRect(), QRectF(250, 160, 100, 80));
}

// The random user walks the same way twice from one seed only when the program's own chance repeats from a seed too.
TEST_F(SelectionEdits, RandomRotationsRepeatFromTheSameSeed)
{
    BaseRectItem* box = AddBox();
    Select({box});
    const auto turn = [&] {
        hx::math::SeedRandom(7);
        canvas.RandomizeRotation(Selection(), 90);
        const float angle = box->GetAngle();
        undoStack.undo();
        return angle;
    };
    const float first = turn();
    EXPECT_NE(first, 0);
    EXPECT_EQ(turn(), first);
}

// A picture flipped horizontally came out upside down: its mirror read as a half turn, which was taken off.
TEST_F(SelectionEdits, UnRotatingKeepsTheMirrorAPictureShows)
{
    const struct {
        const char* what;
        QTransform placement;
        QTransform upright;
    } cases[] = {
        {"flipped horizontally", QTransform::fromScale(-1, 1), QTransform::fromScale(-1, 1)},
        {"flipped vertically", QTransform::fromScale(1, -1), QTransform::fromScale(1, -1)},
        {"flipped, then turned", QTransform::fromScale(-1, 1) * QTransform().rotate(30), QTransform::fromScale(-1, 1)},
        {"turned, then flipped", QTransform().rotate(30) * QTransform::fromScale(-1, 1), QTransform::fromScale(-1, 1)},
        {"turned a long way", QTransform().rotate(150), QTransform()},
    };
    for (const auto& [what, placement, upright] : cases) {
        BaseRectItem* picture = AddBox({0, 0, 200, 100});
        picture->SetSceneTransform(placement * QTransform::fromTranslate(500, 300));
        const QPointF centre = picture->sceneBoundingRect().center();
        Select({picture});
        canvas.UnRotateItems(Selection());
        const QTransform result = picture->sceneTransform();
        EXPECT_NEAR(result.m11(), upright.m11(), 1e-4) << what;
        EXPECT_NEAR(result.m12(), 0, 1e-4) << what;
        EXPECT_NEAR(result.m21(), 0, 1e-4) << what;
        EXPECT_NEAR(result.m22(), upright.m22(), 1e-4) << what;
        EXPECT_LT(QLineF(picture->sceneBoundingRect().center(), centre).length(), 0.01) << what;
        canvas.RemoveItem(picture->GetUID());
    }
}

// A turned group fits its frame upright around its members again, so that the group itself has no angle to take off:
// un-rotating it did nothing and left no step.
TEST_F(SelectionEdits, UnRotatingAGroupStraightensItsMembers)
{
    BaseRectItem* a = AddBox({100, 100, 100, 100});
    BaseRectItem* b = AddBox({300, 100, 100, 100});
    Select({AddGroup({a, b})});
    hx::math::SeedRandom(7);
    canvas.RandomizeRotation(Selection(), 40);
    ASSERT_GT(std::abs(a->GetAngle()), 1);
    const QPointF centre = a->sceneBoundingRect().center();
    const QJsonValue turned = Records();
    canvas.UnRotateItems(Selection());
    EXPECT_EQ(undoStack.count(), 2);
    EXPECT_NEAR(a->GetAngle(), 0, 0.01);
    EXPECT_NEAR(b->GetAngle(), 0, 0.01);
    EXPECT_LT(QLineF(a->sceneBoundingRect().center(), centre).length(), 0.01);
    undoStack.undo();
    EXPECT_EQ(Records(), turned);
}

// A group within the group was taken for an item of its own, whose upright frame has no angle: its members stayed
// turned, and only un-rotating the inner group alone straightened them.
TEST_F(SelectionEdits, UnRotatingAGroupStraightensTheMembersOfTheGroupsWithinIt)
{
    BaseRectItem* a = AddBox({100, 100, 100, 100});
    BaseRectItem* b = AddBox({300, 100, 100, 100});
    BaseRectItem* c = AddBox({100, 400, 100, 100});
    a->SetSceneTransform(a->sceneTransform() * hx::math::RotateAroundPointTr(a->sceneBoundingRect().center(), 30));
    c->SetSceneTransform(c->sceneTransform() * hx::math::RotateAroundPointTr(c->sceneBoundingRect().center(), -20));
    ItemGroup* inner = AddGroup({a, b});
    ItemGroup* outer = AddGroup({AddGroup({inner}), c});
    const QPointF centre = a->sceneBoundingRect().center();
    Select({outer});
    canvas.UnRotateItems(Selection());
    EXPECT_NEAR(a->GetAngle(), 0, 0.01);
    EXPECT_NEAR(c->GetAngle(), 0, 0.01);
    EXPECT_LT(QLineF(a->sceneBoundingRect().center(), centre).length(), 0.01);
    EXPECT_EQ(undoStack.count(), 1);
}

// The step was named from three words, "Flip", the space and the direction, in English order in every language.
TEST_F(SelectionEdits, AFlipIsNamedInTheWordOrderOfTheLanguage)
{
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(localization::CatalogueFolder().absoluteFilePath("Tessary_hi.qm")));
    QCoreApplication::installTranslator(&catalogue);
    Select({AddBox({0, 0, 100, 100})});
    canvas.FlipSelection(Qt::Horizontal);
    EXPECT_EQ(undoStack.undoText(), QString::fromUtf8("क्षैतिज रूप से पलटना"));
    canvas.FlipSelection(Qt::Vertical);
    EXPECT_EQ(undoStack.undoText(), QString::fromUtf8("लंबवत रूप से पलटना"));
    QCoreApplication::removeTranslator(&catalogue);
}

TEST_F(SelectionEdits, AMemberSelectedWithItsGroupIsFlippedOnce)
{
    BaseRectItem* left = AddBox({0, 0, 100, 100});
    BaseRectItem* right = AddBox({200, 0, 100, 100});
    Select({left, AddGroup({left, right}), right});
    canvas.FlipSelection(Qt::Horizontal);
    EXPECT_EQ(Bounds(left), QRect(200, 0, 100, 100));
    EXPECT_EQ(Bounds(right), QRect(0, 0, 100, 100));
    undoStack.undo();
    EXPECT_EQ(left->sceneTransform(), QTransform());
}

// A group's frame reaches higher above its members than below them, by its header: mirrored about the frame, the
// members rose by the header's height at every vertical flip, as the group fitted its frame with the header on top.
TEST_F(SelectionEdits, AGroupFlipsAboutItsMembers)
{
    BaseRectItem* tall = AddBox({100, 100, 100, 100});
    BaseRectItem* low = AddBox({300, 100, 100, 50});
    ItemGroup* group = AddGroup({tall, low});
    const QRectF frame = group->sceneBoundingRect();
    const QJsonValue before = Records();
    Select({group});
    canvas.FlipSelection(Qt::Vertical);
    EXPECT_EQ(Bounds(tall), QRect(100, 100, 100, 100));
    EXPECT_EQ(Bounds(low), QRect(300, 150, 100, 50));
    EXPECT_EQ(group->sceneBoundingRect(), frame);
    canvas.FlipSelection(Qt::Vertical);
    EXPECT_EQ(Bounds(tall), QRect(100, 100, 100, 100));
    EXPECT_EQ(Bounds(low), QRect(300, 100, 100, 50));
    undoStack.undo();
    undoStack.undo();
    EXPECT_EQ(Records(), before);
}

// An inner group's frame counted among the members, taller above its own members than below: a flip of the group
// that held it moved every picture up by about the header's height.
TEST_F(SelectionEdits, AGroupFlipsAboutTheMembersOfTheGroupsWithinIt)
{
    BaseRectItem* a = AddBox({100, 100, 100, 100});
    BaseRectItem* b = AddBox({300, 300, 100, 100});
    BaseRectItem* c = AddBox({100, 600, 100, 100});
    ItemGroup* inner = AddGroup({a, b});
    ItemGroup* outer = AddGroup({AddGroup({inner}), c});
    const QJsonValue before = Records();
    Select({outer});
    canvas.FlipSelection(Qt::Vertical);
    EXPECT_EQ(Bounds(a), QRect(100, 600, 100, 100));
    EXPECT_EQ(Bounds(b), QRect(300, 400, 100, 100));
    EXPECT_EQ(Bounds(c), QRect(100, 100, 100, 100));
    canvas.FlipSelection(Qt::Horizontal);
    EXPECT_EQ(Bounds(a), QRect(300, 600, 100, 100));
    EXPECT_EQ(Bounds(c), QRect(300, 100, 100, 100));
    undoStack.undo();
    undoStack.undo();
    EXPECT_EQ(Records(), before);
}

// A thickness of 1e38 that a pasted overlay brought into the picker was remembered, and every later overlay took it.
TEST_F(SelectionEdits, ARememberedOverlayStyleIsBoundedWhenRecalled)
{
    LastUsedValue::StoreCompositionOverlayStyle({.line_thickness = 1e38f, .opacity = 3});
    BaseRectItem* box = AddBox();
    Select({box});
    canvas.CycleCompositionOverlay();
    ASSERT_EQ(box->GetCompositionOverlayConfigs().size(), 1);
    EXPECT_EQ(box->GetCompositionOverlayConfigs().first().params.line_thickness, 200);
    EXPECT_EQ(box->GetCompositionOverlayConfigs().first().params.opacity, 1);
}

TEST_F(SelectionEdits, OverlaysCycleInTheRememberedStyleStackAndGo)
{
    using Overlays = QList<hx::overlay::CompositionOverlayConfig>;
    const QStringList ring = hx::overlay::CompositionOverlayRegistry::Get().VisibleIds();
    hx::overlay::CompositionOverlayParams style{3, Qt::red, true, Qt::blue, 0.5f, true, true};
    LastUsedValue::StoreCompositionOverlayStyle(style);
    style.flip_x = style.flip_y = false;
    BaseRectItem* box = AddBox();
    Select({box});

    canvas.CycleCompositionOverlayBackward();
    EXPECT_EQ(box->GetCompositionOverlayConfigs(), (Overlays{{ring.last(), style}}));
    canvas.ApplyCompositionOverlay({ring[3], {}});
    canvas.CycleCompositionOverlay();
    const Overlays both{{ring.first(), style}, {ring[3], {}}};
    EXPECT_EQ(box->GetCompositionOverlayConfigs(), both);
    canvas.RemoveCompositionOverlays();
    EXPECT_TRUE(box->GetCompositionOverlayConfigs().isEmpty());
    undoStack.undo();
    EXPECT_EQ(box->GetCompositionOverlayConfigs(), both);
}
