/*
 * Checks layout at two levels: first the packing and alignment functions on bare sizes and
 * rectangles, with the expected corners written out, then the same kind of work done by a canvas
 * on selected items. The canvas tests add items, select them, call an arranging method and compare
 * positions or serialized records. The undo stack is both a result and a tool: its count shows
 * whether a call made a step, and undoing puts the board back so that the next case in a loop
 * starts from the same places.
 */
#include "app/canvas/arrange/Alignment.h"
#include "app/canvas/arrange/Packing.h"
#include "app/identifiers/Settings.h"
#include "tests/app/canvas/editing/EditingFixture.h"
#include "tests/support/Waiting.h"

#include <QMetaEnum>
#include <QRandomGenerator>

using Points = QList<QPointF>;
using Rects = QList<QRectF>;

TEST(Packing, EachWayPutsTheBoxesWhereItsRulesSay)
{
    // Each result lists the corners in the order of this input, whatever order the boxes were
    // placed in.
    const QList<QSizeF> sizes{{100, 80}, {300, 50}, {200, 60}};
    // The 300 box fills the first shelf, since 300 + 10 + 200 exceeds 400, and is centred at (400
    // - 300) / 2 = 50. The other two take 200 + 10 + 100 = 310 on the next shelf, which starts at
    // x = 45 and y = 50 + 10 = 60, so the 100 box lands at 45 + 200 + 10 = 255.
    EXPECT_EQ(packing::ShelvesWidestFirst(sizes, 400, 10), (Points{{255, 60}, {50, 0}, {45, 60}}));
    // By height the order is 80, 60, 50: the first two share a shelf from x = 45, and the 300 box
    // goes below the taller of them, at 80 + 10 = 90.
    EXPECT_EQ(packing::ShelvesTallestFirst(sizes, 400, 10), (Points{{45, 0}, {50, 90}, {155, 0}}));
    // Rows keep the input order and start at the left edge: 100 + 10 + 300 = 410 fits in 420, so
    // only the third box wraps.
    EXPECT_EQ(packing::Rows(sizes, 420, 10), (Points{{0, 0}, {110, 0}, {0, 90}}));
    // Here the boxes stack at the left edge, widest on top: 0, then 50 + 10 = 60, then 60 + 60 +
    // 10 = 130.
    EXPECT_EQ(packing::FreeRectangles(sizes, {400, 600}, 10), (Points{{0, 130}, {0, 0}, {0, 60}}));
    // With its spacing the widest box does not fit, and goes below the others.
    EXPECT_EQ(packing::FreeRectangles(sizes, {300, 600}, 10), (Points{{0, 70}, {0, 160}, {0, 0}}));
}

TEST(Alignment, RectanglesSlideUntilTheyMeetAndSpreadEvenly)
{
    using alignment::Align;
    using alignment::Distribute;
    // The first two share a band of y, so aligning left or right must stop one against the other:
    // going left, the first halts at 100 + 10 = 110, while the third has its band to itself and
    // reaches 0. Centring does not keep them apart. Spreading across shares out what the widths
    // leave, (350 - 200) / 2 = 75. Spreading down would leave gaps of 50, less than the 100 asked
    // for, so 100 is used and the last box ends beyond the old bounds.
    const Rects rects{{300, 0, 50, 50}, {0, 0, 100, 50}, {120, 200, 50, 100}};
    const struct {
        const char* name;
        Rects placed;
        // Top-left corners in the order of the input. Sizes are compared with the input too, so a
        // placement may move a rectangle but not resize it.
        Points corners;
    } cases[] = {
        {"left", Align(rects, Qt::AlignLeft, 10), {{110, 0}, {0, 0}, {0, 200}}},
        {"right", Align(rects, Qt::AlignRight, 10), {{300, 0}, {190, 0}, {300, 200}}},
        {"top", Align(rects, Qt::AlignTop, 10), {{300, 0}, {0, 0}, {120, 0}}},
        {"bottom", Align(rects, Qt::AlignBottom, 10), {{300, 250}, {0, 250}, {120, 200}}},
        {"centre", Align(rects, Qt::AlignHCenter, 10), {{150, 0}, {125, 0}, {150, 200}}},
        {"middle", Align(rects, Qt::AlignVCenter, 10), {{300, 125}, {0, 125}, {120, 100}}},
        {"two at once", Align(rects, Qt::AlignLeft | Qt::AlignTop, 10), {{300, 0}, {0, 0}, {120, 200}}},
        {"spread", Distribute(rects, Qt::Horizontal, 10), {{300, 0}, {0, 0}, {175, 200}}},
        {"spread past the end", Distribute(rects, Qt::Vertical, 100), {{300, 0}, {0, 150}, {120, 300}}},
    };
    for (const auto& [name, placed, corners] : cases) {
        for (qsizetype i = 0; i < rects.size(); ++i)
            EXPECT_EQ(placed[i], QRectF(corners[i], rects[i].size())) << name << i;
    }
}

using Arranging = EditingFixture;

TEST_F(Arranging, EveryTypeLeavesNoOverlapKeepsTheCentreAndIsOneStep)
{
    // A fixed seed gives the same boxes on each run, so a failure can be repeated.
    QRandomGenerator random(3);
    QList<BaseRectItem*> boxes{AddBox({0, 0, 3000, 20})};
    for (int i = 0; i < 30; ++i)
        boxes << AddBox(QRect(random.bounded(99), random.bounded(99), random.bounded(9, 300), random.bounded(9, 300)));
    // Once turned, this box covers more of the scene than its own rectangle says, so a layout has
    // to go by scene bounds to avoid overlaps.
    boxes[1]->AddTransform(QTransform().rotate(30));
    Select(boxes);
    const QPoint center = canvas.GetSelectionRect().center().toPoint();

    const auto types = QMetaEnum::fromType<boardtypes::EArrangementType>();
    for (int type = 0; type < types.keyCount(); ++type) {
        SCOPED_TRACE(types.key(type));
        // The call below passes no type, so the layout it uses comes from this preference.
        SetPreference(Settings::Categories::ITEMS, Settings::Items::ARRANGE_ALGORITHM, types.key(type));
        canvas.ArrangeSelectedItems();
        // The centre was rounded to whole units, which alone can account for 0.5 on each axis, a
        // sum of 1.
        EXPECT_LT((canvas.GetSelectionRect().center() - center).manhattanLength(), 1.01);
        for (const BaseRectItem* box : boxes)
            EXPECT_EQ(canvas.GetItemsInRect(box->sceneBoundingRect()).size(), 1);
        // The index is 1 for every type because each pass ends with an undo, which also restores
        // the scattered boxes that the next type starts from.
        EXPECT_EQ(undoStack.index(), 1);
        EXPECT_EQ(undoStack.undoText(), "Arrange Items");
        undoStack.undo();
    }
}

// Items made in one millisecond tie on the time they were added, and boxes of one size tie on every size: they were
// placed in the order the selection lists them, newest first, so the same items took other places as the clock went.
TEST_F(Arranging, ItemsThatTieOnTheKeyArePlacedInTheOrderTheyWereAdded)
{
    QList<BaseRectItem*> boxes;
    // The starting places disagree with the order of adding: the fifth box starts at (148, 12),
    // above the second at (37, 53). A layout that merely kept the places would fail.
    for (int i = 0; i < 6; ++i)
        boxes << AddBox(QRect(i * 37 % 200, i * 53 % 200, 100, 100));
    // Two more, made later: they go after the others.
    for (int i = 0; i < 6; ++i)
        boxes[i]->SetCreatedAt(1'000);
    boxes << AddBox({400, 0, 100, 100}) << AddBox({0, 400, 100, 100});
    boxes[6]->SetCreatedAt(3'000);
    boxes[7]->SetCreatedAt(2'000);
    // The later of the two dates was given to the box added first, so after the swap the list runs
    // by date, as AddedDate should place it.
    std::swap(boxes[6], boxes[7]);
    Select(boxes);
    // Top to bottom, then left to right. This reads rows correctly because the boxes are all of
    // one size, so those in a row share their top.
    const auto readingOrder = [&] {
        QList<BaseRectItem*> placed = boxes;
        std::ranges::sort(placed, [](const BaseRectItem* a, const BaseRectItem* b) {
            const QPoint p = Bounds(a).topLeft();
            const QPoint q = Bounds(b).topLeft();
            return std::pair(p.y(), p.x()) < std::pair(q.y(), q.x());
        });
        return placed;
    };
    using enum boardtypes::EArrangementType;
    for (const auto type : {AddedDate, BFDW, BFDH, FileName}) {
        SCOPED_TRACE(int(type));
        canvas.ArrangeSelectedItems(type);
        if (type == AddedDate)
            EXPECT_EQ(readingOrder(), boxes);
        else
            EXPECT_EQ(readingOrder().size(), boxes.size());
        undoStack.undo();
    }
    // Where no key tells them apart, all go in the order they were added.
    for (BaseRectItem* box : boxes)
        box->SetCreatedAt(1'000);
    // With equal dates the order of adding decides, so the list goes back to it before it is
    // compared.
    std::swap(boxes[6], boxes[7]);
    for (const auto type : {AddedDate, BFDW, BFDH, FileName}) {
        SCOPED_TRACE(int(type));
        canvas.ArrangeSelectedItems(type);
        EXPECT_EQ(readingOrder(), boxes);
        undoStack.undo();
    }
}

TEST_F(Arranging, LockedItemsAndEdgesAloneMakeNoStep)
{
    BaseRectItem* locked = AddBox();
    locked->SetLocked(true);
    // The box at the far end of the edge is left unselected, so nothing in the selection is free
    // to move.
    Select({locked, Connect(locked, AddBox({300, 0, 50, 50}))});
    canvas.ArrangeSelectedItems();
    canvas.AlignItems(Selection(), Qt::AlignLeft);
    canvas.DistributeItems(Selection(), Qt::Horizontal, 10);
    EXPECT_EQ(undoStack.count(), 0);
}

TEST_F(Arranging, AGroupAndItsSelectedMemberMoveOnceAndComeBackAtAnyZoom)
{
    BaseRectItem* member = AddBox();
    ItemGroup* group = AddGroup({member});
    Select({member, group});
    // The move is (200, 30). Were the member moved both by itself and with its group, it would end
    // at (400, 60).
    canvas.CenterItemsAtScenePos(Selection(), group->sceneBoundingRect().center().toPoint() + QPoint(200, 30));
    EXPECT_EQ(Bounds(member), QRect(200, 30, 100, 100));

    canvas.ZoomCentered(0.02f);
    // The group is refitted at another zoom between the step and its undo, and the member must
    // still return to where it began.
    group->FitToChildren();
    undoStack.undo();
    EXPECT_EQ(Bounds(member), QRect(0, 0, 100, 100));
}

// An item in place was given its scene transform moved by the offset the layout found, which the round trip through
// the mirrored rectangles leaves a rounding off zero: the step changed no place and was still pushed.
TEST_F(Arranging, ItemsAlreadyInPlaceMakeNoStepAndKeepTheirRecords)
{
    // Fractional places and sizes let rounding errors show, which whole numbers could hide.
    BaseRectItem* loose = AddBox({10.1, 20.3, 33.3, 47.7});
    BaseRectItem* other = AddBox({150.7, 90.9, 61.1, 29.3});
    BaseRectItem* first = AddBox({300.3, 10.7, 41.9, 55.1});
    BaseRectItem* second = AddBox({370.9, 130.1, 23.7, 71.3});
    ItemGroup* group = AddGroup({first, second});
    EdgeItem* edge = Connect(loose, other);
    // One line pinned to items that move follows them as the board settles, so another that is free is laid out.
    PinLine(other, first);
    auto* line = Add<LineItem>({500.3, 300.7, 80.1, 40.9});
    undoStack.clear();

    const struct {
        const char* name;
        QList<BaseRectItem*> selected;
    } selections[] = {
        {"loose items", {loose, other}},
        {"a group and a loose item", {group, loose}},
        {"members of a group", {first, second}},
        {"with an edge and a line", {loose, other, group, edge, line}},
    };
    // Each action reads the selection when it runs, not when the table is built, so one table
    // serves every selection.
    const struct {
        const char* name;
        std::function<void()> act;
    } actions[] = {
        {"left", [&] { canvas.AlignItems(Selection(), Qt::AlignLeft); }},
        {"right", [&] { canvas.AlignItems(Selection(), Qt::AlignRight); }},
        {"top", [&] { canvas.AlignItems(Selection(), Qt::AlignTop); }},
        {"bottom", [&] { canvas.AlignItems(Selection(), Qt::AlignBottom); }},
        {"centre", [&] { canvas.AlignItems(Selection(), Qt::AlignHCenter); }},
        {"middle", [&] { canvas.AlignItems(Selection(), Qt::AlignVCenter); }},
        {"spread", [&] { canvas.DistributeItems(Selection(), Qt::Horizontal, 10); }},
        {"spread down", [&] { canvas.DistributeItems(Selection(), Qt::Vertical, 10); }},
        {"arrange", [&] { canvas.ArrangeSelectedItems(boardtypes::EArrangementType::BFDW); }},
        {"centre at", [&] { canvas.CenterItemsAtScenePos(Selection(), canvas.GetSelectionRect().center().toPoint()); }},
    };
    for (const auto& [selection, items] : selections) {
        for (const auto& [name, act] : actions) {
            SCOPED_TRACE(std::string(selection) + ", " + name);
            Select(items);
            // The first call may move items and make a step. The second finds them in place, and
            // must add no step and leave the records identical.
            act();
            test::FlushEvents();
            const int steps = undoStack.count();
            const QJsonValue placed = Records();
            act();
            test::FlushEvents();
            EXPECT_EQ(undoStack.count(), steps);
            EXPECT_EQ(Records(), placed);
            // Everything is undone so that the next pair of selection and action meets the
            // original board.
            while (undoStack.canUndo())
                undoStack.undo();
        }
    }
}

TEST_F(Arranging, AMemberThatMovesIsOneStepThatUndoesExactly)
{
    BaseRectItem* member = AddBox({200.3, 50.7, 41.9, 55.1});
    AddGroup({member, AddBox({300.9, 130.1, 23.7, 71.3})});
    BaseRectItem* loose = AddBox({10.1, 20.3, 33.3, 47.7});
    undoStack.clear();
    const QJsonValue before = Records();
    Select({member, loose});
    // The bottoms start apart, at 50.7 + 55.1 = 105.8 and 20.3 + 47.7 = 68, so there is something
    // to move. The member is selected without its group.
    canvas.AlignItems(Selection(), Qt::AlignBottom);
    EXPECT_EQ(undoStack.count(), 1);
    EXPECT_DOUBLE_EQ(member->sceneBoundingRect().bottom(), loose->sceneBoundingRect().bottom());
    undoStack.undo();
    // Whole records are compared, not rounded bounds, so even a tiny drift in any item, the group
    // included, would fail.
    EXPECT_EQ(Records(), before);
}
