/*
 * Follows a board through JSON and back: what is written and in which order, what a loaded board
 * looks like, and how copies differ from their originals. Most tests build items through the
 * fixture, serialize the canvas, and either inspect the records or load them again and compare
 * stacking, view or links. Record order carries meaning here, since it is what keeps items of
 * equal depth in their stacking order. Items are compared by uid across a save and by other traits
 * where copies get uids of their own. The viewport tests feed hand-written JSON instead, to reach
 * values a running view would not write.
 */
#include "app/canvas/CanvasBookmark.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/EdgeUtils.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/LineItem.h"
#include "app/items/structure/PortalItem.h"
#include "app/shell/PointConstraintInfo.h"
#include "tests/support/CanvasFixture.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>

using CanvasJson = test::CanvasFixture;

namespace {

// Keeps the order of the records, which the tests rely on. An empty type takes them all, and a
// board without items gives an empty list.
QList<ItemJsonHelper> RecordsOf(const QJsonObject& board, const QString& type = {})
{
    QList<ItemJsonHelper> records;
    for (const QJsonValue& record : board["items"].toArray()) {
        if (type.isEmpty() || record["type"] == type)
            records.emplaceBack(record.toObject());
    }
    return records;
}

} // namespace

TEST_F(CanvasJson, WritesTopmostFirstAndEachGroupAfterItsMembersWithoutPlaceholders)
{
    BaseRectItem* member = AddBox({0, 0, 100, 100});
    BaseRectItem* low = AddBox({200, 0, 100, 100});
    BaseRectItem* high = AddBox({0, 100, 100, 100});
    high->SetZ(200);
    ItemGroup* group = AddGroup({member});
    group->SetZ(300);
    // Not storable, so it must be missing from the records and from the centre: counted in, it
    // would stretch the bounds to 910 and move the centre to 455, 455.
    AddBox({900, 900, 10, 10})->SetStorable(false);

    const QJsonObject board = canvas.Serialize(false, false);

    QList<QUuid> written;
    for (const ItemJsonHelper& record : RecordsOf(board))
        written << record.GetUID();
    // The group at depth 300 comes before the box at 200, and its member is written ahead of it
    // although the member was given no such depth. The box left at its first depth is last.
    EXPECT_EQ(written, QList({member->GetUID(), group->GetUID(), high->GetUID(), low->GetUID()}));
    // The three stored boxes span 0 to 300 across and 0 to 200 down, which puts the centre at 150,
    // 100.
    EXPECT_EQ(board["items_center"].toObject(), QJsonObject({{"x", 150}, {"y", 100}}));
    // The view's scene rectangle is one unit in size and centred on 400, 300, hence the half
    // units.
    EXPECT_EQ(board["viewport"].toObject(), QJsonDocument::fromJson(R"({"name": "viewport", "x": 399.5, "y": 299.5,
        "m11": 1, "m12": 0, "m21": 0, "m22": 1, "dx": 0, "dy": 0})")
                                                .object());
}

// An edge's bounds follow the items at its ends, and are given anew before a frame or a query by place. Framing and the
// centre of the items took an edge where it lay when its bounds were last asked for: at the origin, for an edge read
// before its items, or where its items were before a move that no frame has followed.
TEST_F(CanvasJson, FramingAndTheCentreOfTheItemsTakeEachEdgeWhereItsItemsAre)
{
    BaseRectItem* left = AddBox({0, 200, 100, 100});
    BaseRectItem* right = AddBox({300, 200, 100, 100});
    auto* edge = Add<EdgeItem>();
    edge->SetEndpointAnchored(0, left->GetUID(), edgeutils::Right);
    edge->SetEndpointAnchored(1, right->GetUID(), edgeutils::Left);
    // The raised depth puts the edge first in the records, so on loading it is read before the
    // items it is anchored to.
    edge->SetZ(200);
    // After loading, items are looked up by uid again, as pointers taken before belong to the
    // board that was replaced.
    const QUuid leftUid = left->GetUID();
    const QUuid rightUid = right->GetUID();
    const QUuid edgeUid = edge->GetUID();
    const QJsonObject board = canvas.Serialize(false, false);
    ASSERT_EQ(RecordsOf(board).at(0).GetUID(), edge->GetUID()) << "the edge is read first";
    // The boxes span 0 to 400 across and 200 to 300 down. An edge left at the origin would pull
    // the top up to 0 and the centre to a height of 150.
    EXPECT_EQ(board["items_center"].toObject(), QJsonObject({{"x", 200}, {"y", 250}}));

    Load(board);
    canvas.OnFrameSelectedItems();
    const QPointF framed = QRectF(canvas.GetViewportSceneRect()).center();
    // The view's rectangle is in whole units, so its centre may be off by a fraction.
    EXPECT_NEAR(framed.x(), 200, 1);
    EXPECT_NEAR(framed.y(), 250, 1);
    EXPECT_EQ(canvas.Serialize(false, false)["items_center"].toObject(), QJsonObject({{"x", 200}, {"y", 250}}));

    Find(leftUid)->moveBy(1000, 1000);
    Find(rightUid)->moveBy(1000, 1000);
    // Asked for right after the moves, with no frame or event in between to refresh the edge.
    EXPECT_EQ(canvas.Serialize(false, false)["items_center"].toObject(), QJsonObject({{"x", 1200}, {"y", 1250}}));

    // Framing the edge alone, after its items moved again and no frame came.
    Find(leftUid)->moveBy(1000, 0);
    Find(rightUid)->moveBy(1000, 0);
    canvas.scene()->clearSelection();
    // With the edge selected alone, its own bounds decide the view, and no box can hide a stale
    // place. Both ends have moved by 2000 across and 1000 down in all, which takes its centre from
    // 200, 250 to 2200, 1250.
    Find(edgeUid)->setSelected(true);
    canvas.OnFrameSelectedItems();
    const QPointF edgeFramed = QRectF(canvas.GetViewportSceneRect()).center();
    EXPECT_NEAR(edgeFramed.x(), 2200, 1);
    EXPECT_NEAR(edgeFramed.y(), 1250, 1);
}

TEST_F(CanvasJson, StackingAndViewSurviveSavingAndLoading)
{
    QList<BaseRectItem*> boxes;
    for (int i = 0; i < 12; ++i)
        boxes << AddBox();
    // One box is raised above the order it was added in, and the last seven go into a group, so
    // depth, insertion order and grouping all have to survive.
    boxes[1]->SetZ(150);
    AddGroup(boxes.mid(5));
    // Zoom and pan move the view off its starting place, so a load that ignored the stored view
    // would be noticed.
    canvas.ZoomCentered(0.25f);
    canvas.Pan({100, -50});
    const QList<QUuid> stacked = StackedUids();
    const QRect view = canvas.GetViewportSceneRect();

    Load(canvas.Serialize(false, false));

    EXPECT_EQ(StackedUids(), stacked);
    EXPECT_EQ(canvas.GetViewportSceneRect(), view);
}

// Groups lie at a depth of their own, but a script or a file may give one the depth of other items, and then they are
// stacked by the order they came to the board. The records listed every group after all other items, so an item above
// such a group came back under it, reopened or pasted.
TEST_F(CanvasJson, GroupsAndTheItemsBesideThemKeepTheirOrderThroughEveryWayTheirRecordsGo)
{
    // Widths tell the items, and the copies of them, apart: a group's follows its members'.
    const auto addBox = [&](int width) { return AddBox({0, 0, qreal(width), 100}); };
    // Turns uids into widths, so that a stack of pasted copies with new uids can be compared with
    // the stack of the originals.
    const auto widthsOf = [&](const QList<QUuid>& uids) {
        QList<int> widths;
        for (const QUuid& uid : uids)
            widths << qRound(Find(uid)->rect().width());
        return widths;
    };
    // Pasted and duplicated items are left selected, which tells them from the originals still on
    // the board.
    const auto selectedStack = [this] {
        QList<QUuid> stack = StackedUids();
        const QSet<QUuid> selected = SelectedUids();
        stack.removeIf([&](const QUuid& uid) { return !selected.contains(uid); });
        return stack;
    };
    const struct {
        const char* way;
        std::function<QList<QUuid>()> restack; ///< The uids of what it brings, topmost first.
    } ways[] = {
        {"save and reopen",
         [this] {
             Load(canvas.Serialize(false, false));
             return StackedUids();
         }},
        {"copy and paste",
         [&] {
             canvas.CopySelectionToClipboard(false);
             canvas.PasteFromClipboard({});
             return selectedStack();
         }},
        {"cut and paste",
         [this] {
             // Cutting takes the originals away, so the whole stack is what was pasted and needs
             // no filter.
             canvas.CopySelectionToClipboard(true);
             canvas.PasteFromClipboard({});
             return StackedUids();
         }},
        {"paste, undo and redo",
         [&] {
             canvas.CopySelectionToClipboard(false);
             canvas.PasteFromClipboard({});
             // The uids are noted before the undo, so the check does not hang on what is selected
             // after the redo. It also asks that redo bring the items back under the same uids;
             // new ones would leave the list empty.
             const QList<QUuid> pasted = selectedStack();
             undoStack.undo();
             undoStack.redo();
             QList<QUuid> stack = StackedUids();
             stack.removeIf([&](const QUuid& uid) { return !pasted.contains(uid); });
             return stack;
         }},
        {"duplicate",
         [&] {
             canvas.DuplicateSelection({});
             return selectedStack();
         }},
        {"undo of a delete",
         [this] {
             canvas.DeleteSelectedItems();
             undoStack.undo();
             return StackedUids();
         }},
    };
    // Both groups are put at the depth of their members, so the order on the board has to settle
    // what depth cannot. The last box gets depth 5, which sends it to the bottom although it came
    // last.
    const auto makeBoard = [&] {
        canvas.ClearBoard(false);
        BaseRectItem* lowMember = addBox(10);
        AddGroup({lowMember})->SetZ(lowMember->GetZ());
        addBox(20);
        BaseRectItem* member = addBox(30);
        BaseRectItem* otherMember = addBox(40);
        AddGroup({member, otherMember})->SetZ(member->GetZ());
        addBox(50);
        addBox(60)->SetZ(5);
    };
    // Topmost first. The groups show as 130 and 160, 120 wider than their widest members of 10 and
    // 40, and lie directly below those members. The box of 20 sits between the two groups, and
    // that is the place a list with all groups at one end would lose.
    const QList<int> shown = {50, 40, 30, 160, 20, 10, 130, 60};
    for (const auto& [way, restack] : ways) {
        // Built anew for each way, since several of them delete, replace or add items.
        makeBoard();
        // If the board did not start in this order, a result that matches it would prove nothing.
        ASSERT_EQ(widthsOf(StackedUids()), shown);
        canvas.SelectAllItems();

        EXPECT_EQ(widthsOf(restack()), shown) << way;
    }

    // A file that lists its groups last, as files did, opens as it did: each group above the items of its depth.
    makeBoard();
    QJsonArray records;
    QJsonArray groups;
    for (const QJsonValue& record : canvas.Serialize(false, false)["items"].toArray())
        (record["type"] == "ItemGroup" ? groups : records).append(record);
    for (const QJsonValue& group : std::as_const(groups))
        records.append(group);
    Load({{"items", records}});
    // The groups rise with their members, 40 and 30 above 160 and 10 above 130, over the boxes of
    // 50 and 20 that share their depth. The box at depth 5 stays at the bottom.
    EXPECT_EQ(widthsOf(StackedUids()), QList({40, 30, 160, 10, 130, 50, 20, 60}));
}

TEST_F(CanvasJson, AViewportThatCannotBeShownGivesTheDefaultView)
{
    // In turn: no viewport, one that is no object, a vertical scale of zero, a position far out of
    // range, two matrices with shear or rotation, and one whose two scales differ.
    for (const char* board :
         {R"({})", R"({"viewport": 3})", R"({"viewport": {"x": 9, "m11": 1, "m22": 0}})",
          R"({"viewport": {"x": 1e300, "m11": 1, "m22": 1}})",
          R"({"viewport": {"m11": 1, "m12": 5, "m21": 5, "m22": 1}})",
          R"({"viewport": {"m11": 1, "m12": 0.5, "m22": 1}})", R"({"viewport": {"m11": 1, "m22": 3}})"}) {
        // From the second row on the scale is already the default, so it is the pan that shows
        // whether the view was reset.
        canvas.Pan({500, 500});
        canvas.Deserialize(QJsonDocument::fromJson(board).object());
        EXPECT_EQ(canvas.transform(), QTransform::fromScale(0.5, 0.5)) << board;
        EXPECT_EQ(canvas.sceneRect(), QRectF(0, 0, 1, 1)) << board;
    }
}

// A board file that stores a zoom beyond the view's range opened on a view that could not be shown or zoomed back.
TEST_F(CanvasJson, AStoredZoomIsKeptWithinTheViewsRange)
{
    // The range runs from 0.001 to 30: 31 becomes 30 and 1e-30 becomes 0.001, while the limits
    // themselves and 2.5 pass unchanged. The lower limit is written as a float to match the type
    // of the view's scale.
    const struct {
        const char* scale;
        double shown;
    } cases[] = {{"1e300", 30}, {"1e30", 30},      {"1e-30", 0.001f}, {"31", 30},
                 {"30", 30},    {"0.001", 0.001f}, {"2.5", 2.5}};
    for (const auto& [scale, shown] : cases) {
        // Both places take the same number, since a viewport with two different scales is turned
        // down as a whole.
        const QString board = QStringLiteral(R"({"viewport": {"x": 7, "y": -3, "m11": %1, "m22": %1}})").arg(scale);
        canvas.Deserialize(QJsonDocument::fromJson(board.toUtf8()).object());
        EXPECT_FLOAT_EQ(canvas.transform().m11(), shown) << scale;
        EXPECT_FLOAT_EQ(canvas.ViewScale(), shown) << scale;
        // The position is kept even where the scale had to be brought into range.
        EXPECT_EQ(canvas.sceneRect(), QRectF(7, -3, 1, 1)) << scale;
    }
}

TEST_F(CanvasJson, CopiesAreLinkedOnlyAmongThemselves)
{
    BaseRectItem* member = AddBox();
    BaseRectItem* outsider = AddBox();
    ItemGroup* group = AddGroup({member});
    auto* portal = Add<PortalItem>();
    auto* partner = Add<PortalItem>();
    // The first portal links to an item that is copied with it, the second to one that stays
    // behind.
    portal->setProperty("linkedItemUid", partner->GetUID());
    partner->setProperty("linkedItemUid", outsider->GetUID());
    auto* line = Add<LineItem>();
    // One end of the line is held by a member of the group, the other by the box left out of the
    // selection.
    line->SetConstraints({{0, {member->GetUID(), {}}}, {1, {outsider->GetUID(), {}}}});
    const auto addEdge = [&](const BaseRectItem* from, const BaseRectItem* to) {
        auto* edge = Add<EdgeItem>();
        edge->setProperty("fromItemUid", from->GetUID());
        edge->setProperty("toItemUid", to->GetUID());
        return edge;
    };
    // The member is not selected itself; it comes along with its group.
    Select({group, portal, partner, line, addEdge(group, portal), addEdge(portal, outsider)});

    const QJsonObject copy = canvas.Serialize(true, true);

    // Six items are selected and the member makes seven, but the edge to the outsider is dropped,
    // because one of its ends is not among the copies.
    ASSERT_EQ(RecordsOf(copy).size(), 6);
    for (const ItemJsonHelper& record : RecordsOf(copy))
        EXPECT_EQ(Find(record.GetUID()), nullptr);
    const QUuid newMember = RecordsOf(copy, "BaseRectItem").at(0).GetUID();
    const ItemJsonHelper newGroup = RecordsOf(copy, "ItemGroup").at(0);
    const QList<ItemJsonHelper> portals = RecordsOf(copy, "PortalItem");
    const ItemJsonHelper edge = RecordsOf(copy, "EdgeItem").at(0);
    EXPECT_EQ(newGroup.GetValue("childrenIds").toArray(), QJsonArray{newMember.toString()});
    EXPECT_EQ(portals[0].GetValue("linkedItemUid"), portals[1].GetUID().toString());
    // A portal's link out of the copied set is kept as it was, unlike the edge and the line's
    // constraint, which are dropped.
    EXPECT_EQ(portals[1].GetValue("linkedItemUid"), outsider->GetUID().toString());
    EXPECT_EQ(edge.GetValue("fromItemUid"), newGroup.GetUID().toString());
    EXPECT_EQ(edge.GetValue("toItemUid"), portals[0].GetUID().toString());
    // Point 0 now refers to the copied member, and the constraint of point 1 is gone.
    EXPECT_EQ(RecordsOf(copy, "LineItem").at(0).GetValue("constraints"),
              PointConstraintInfo::toJsonValueFromMap({{0, {newMember, {}}}}));
}

TEST_F(CanvasJson, ABookmarkFramesItsItemAndSurvivesJson)
{
    const CanvasBookmark made = CanvasBookmark::fromItem(&canvas, AddBox({1000, 0, 100, 50}), "hit", "a box");
    // Goes through the converters registered with QVariant in both directions, the way a bookmark
    // takes as a property value.
    const auto read = QVariant(QVariant::fromValue(made).value<QJsonValue>()).value<CanvasBookmark>();
    EXPECT_EQ(read.id, made.id);
    EXPECT_EQ(read.name + read.description, "hita box");

    const QSignalSpy zoomed(&canvas, &Canvas::viewScaleChanged);
    CanvasBookmark::Apply(&canvas, read);
    // The box is 100 by 50 at 1000, 0. With 50 units added on each side it fills 200 by 150, which
    // has the view's own proportions.
    EXPECT_EQ(canvas.GetViewportSceneRect(), QRect(950, -50, 200, 150));
    // A bookmark sets position and scale together, and listeners must hear of one change of scale.
    EXPECT_EQ(zoomed.count(), 1);

    const CanvasBookmark malformed = CanvasBookmark::fromJsonValue("text");
    // Text in place of an object gives an empty bookmark with a null id and an identity transform.
    EXPECT_TRUE(malformed.isEmpty() && malformed.id.isNull() && malformed.transform.isIdentity());
}
