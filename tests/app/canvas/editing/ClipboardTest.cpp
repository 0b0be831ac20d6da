#include "app/canvas/LiveItems.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/ItemRecordKeys.h"
#include "app/items/content/ColorSwatchItem.h"
#include "tests/app/canvas/editing/EditingFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>

class Clipboard : public EditingFixture
{
protected:
    template <typename Item>
    Item* Selected()
    {
        return canvas.GetCanvasItems<Item>(true).value(0);
    }
    static void SetText(const QJsonObject& json)
    {
        QGuiApplication::clipboard()->setText(QJsonDocument(json).toJson());
    }
};

TEST_F(Clipboard, EveryPasteIsANewSetLinkedOnlyWithinItself)
{
    BaseRectItem* a = AddBox();
    BaseRectItem* b = AddBox({200, 0, 100, 100});
    Connect(AddGroup({a}), b);
    PinLine(a, b);
    AddPortalPair();
    canvas.SelectAllItems();
    canvas.CopySelectionToClipboard(false);

    for (const int sets : {2, 3}) {
        EXPECT_EQ(canvas.PasteFromClipboard({}).size(), 7);
        EXPECT_EQ(ItemCount(), 7 * sets);
        const auto pins = Selected<LineItem>()->GetConstraints();
        QSet<QUuid> references = Selected<ItemGroup>()->GetChildrenIds();
        references << Selected<EdgeItem>()->GetFromItemUid() << Selected<EdgeItem>()->GetToItemUid()
                   << Selected<PortalItem>()->GetLinkedItemUid() << pins[0].itemUid << pins[1].itemUid;
        EXPECT_EQ(references.size(), 4);
        EXPECT_TRUE(SelectedUids().contains(references));
    }
    // Undo lets go of a paste's items in another order than it made them; both ways the links must come out whole.
    const QJsonValue pastedThrice = Records();
    undoStack.undo();
    EXPECT_EQ(ItemCount(), 14);
    undoStack.redo();
    EXPECT_EQ(Records(), pastedThrice);
}

TEST_F(Clipboard, APasteLinksOnlyToWhatTheClipboardHolds)
{
    BaseRectItem* a = AddBox();
    BaseRectItem* outside = AddBox({300, 0, 100, 100});
    Connect(a, outside);
    Select({AddGroup({a, AddBox({0, 200, 100, 100})})});
    canvas.CopySelectionToClipboard(false);
    QJsonObject copy = QJsonDocument::fromJson(QGuiApplication::clipboard()->text().toUtf8()).object();
    QJsonArray records = copy["items"].toArray();
    ASSERT_EQ(records.size(), 3) << "an edge with one end left behind stays behind";

    // A group that claims an item of the board, and an edge to it.
    ItemJsonHelper group(records[2].toObject());
    ASSERT_EQ(group.GetType(), "ItemGroup");
    group.SetValue("childrenIds", group.GetValue("childrenIds").toArray() << outside->GetUID().toString());
    records[2] = group.GetJsonObject();
    ItemJsonHelper edge(Connect(outside, a)->Serialize(true));
    edge.SetValue("toItemUid", ItemJsonHelper(records[0].toObject()).GetUID().toString());
    records.append(edge.GetJsonObject());
    copy["items"] = records;
    SetText(copy);

    ASSERT_EQ(canvas.PasteFromClipboard({}).size(), 4);
    EXPECT_EQ(Selected<ItemGroup>()->GetChildrenIds().size(), 2);
    EXPECT_EQ(outside->parentItem(), nullptr);
    const EdgeItem* pasted = Selected<EdgeItem>();
    EXPECT_EQ(pasted->GetFromItemUid(), outside->GetUID());
    EXPECT_TRUE(SelectedUids().contains(pasted->GetToItemUid()));
}

// A group pasted without any of its members, which the clipboard did not hold or which could not be made, stayed on
// the board as an empty frame, which a board opened from its file leaves out. It is no part of the paste, and neither
// is an edge to it.
TEST_F(Clipboard, AGroupPastedWithoutItsMembersIsLeftOut)
{
    BaseRectItem* a = AddBox();
    BaseRectItem* b = AddBox({300, 0, 100, 100});
    Connect(AddGroup({a}), b);
    canvas.SelectAllItems();
    canvas.CopySelectionToClipboard(false);
    const QJsonObject copy = QJsonDocument::fromJson(QGuiApplication::clipboard()->text().toUtf8()).object();
    const QJsonArray records = copy["items"].toArray();
    ASSERT_EQ(records.size(), 4);
    const QJsonValue before = Records();
    QString member;
    for (const QJsonValue record : records) {
        if (const ItemJsonHelper item(record.toObject()); item.GetType() == u"ItemGroup")
            member = item.GetValue("childrenIds").toArray().at(0).toString();
    }
    ASSERT_FALSE(member.isEmpty());

    for (const bool madeOfAnUnknownKind : {false, true}) {
        SCOPED_TRACE(madeOfAnUnknownKind ? "its member cannot be made" : "its member is not on the clipboard");
        QJsonArray kept;
        for (const QJsonValue record : records) {
            QJsonObject item = record.toObject();
            if (ItemJsonHelper(item).GetUID() == QUuid::fromString(member)) {
                if (!madeOfAnUnknownKind)
                    continue;
                item[itemrecord::kType] = "NoSuchItem";
            }
            kept.append(item);
        }
        QJsonObject changed = copy;
        changed["items"] = kept;
        SetText(changed);
        const int steps = undoStack.index();
        const Canvas::ItemList pasted = canvas.PasteFromClipboard({});
        ASSERT_EQ(pasted.size(), 1);
        EXPECT_EQ(ItemCount(), 5);
        EXPECT_TRUE(canvas.GetCanvasItems<ItemGroup>(true).isEmpty());
        EXPECT_TRUE(canvas.GetCanvasItems<EdgeItem>(true).isEmpty());
        EXPECT_EQ(undoStack.index(), steps + 1);
        undoStack.undo();
        EXPECT_EQ(Records(), before);
    }
    // With nothing else, the paste makes nothing and leaves no step.
    for (const QJsonValue record : records) {
        if (ItemJsonHelper(record.toObject()).GetType() == u"ItemGroup")
            SetText({{"items", QJsonArray{record}}});
    }
    const int steps = undoStack.index();
    EXPECT_TRUE(canvas.PasteFromClipboard({}).isEmpty());
    EXPECT_EQ(undoStack.index(), steps);
    EXPECT_EQ(undoStack.count(), steps);
    EXPECT_EQ(Records(), before);
}

TEST_F(Clipboard, CopiesLandAroundThePointer)
{
    Select({AddBox({50, 50, 100, 100})});
    mouse.MoveTo({500, 300});
    canvas.DuplicateSelection({});
    EXPECT_EQ(Bounds(Selected<BaseRectItem>()), QRect(450, 250, 100, 100));

    // The copy leaves out an edge to an item that stays behind, which the centre counted all the same: the copy
    // landed far off the pointer.
    BaseRectItem* from = AddBox({0, 0, 100, 100});
    EdgeItem* edge = Connect(from, AddBox({1000, 0, 100, 100}));
    canvas.UpdateConstrainedItems();
    Select({from, edge});
    ASSERT_EQ(canvas.DuplicateSelection({}).size(), 1);
    EXPECT_EQ(Bounds(Selected<BaseRectItem>()), QRect(450, 250, 100, 100));

    Select({});
    EXPECT_TRUE(canvas.DuplicateSelection({}).isEmpty());

    // Moved by a centre beyond what numbers hold, a copy was saved with no place and read back elsewhere. A place
    // beyond what a board holds is refused now, and the copy comes in at the origin, where it can be seen.
    Select({AddBox({-100, 0, 100, 100})});
    canvas.CopySelectionToClipboard(false);
    QJsonObject copy = QJsonDocument::fromJson(QGuiApplication::clipboard()->text().toUtf8()).object();
    ItemJsonHelper record(copy["items"].toArray().at(0).toObject());
    record.SetTransform(QTransform::fromTranslate(1e308, -1e308));
    copy["items"] = QJsonArray{record.GetJsonObject()};
    copy["items_center"] = QJsonObject{{"x", -1e308}, {"y", 1e308}};
    SetText(copy);
    const auto far = LiveItems(canvas.PasteFromClipboard({}));
    ASSERT_EQ(far.size(), 1);
    EXPECT_EQ(far[0]->sceneTransform(), QTransform());
}

TEST_F(Clipboard, APortalKeepsItsPartnerOrGetsANewOne)
{
    const auto [portal, partner] = AddPortalPair();
    Select({portal});
    ASSERT_EQ(canvas.DuplicateSelection({}).size(), 1);
    EXPECT_EQ(Selected<PortalItem>()->GetLinkedPortal(), partner);
    undoStack.undo();

    Select({portal});
    canvas.CopySelectionToClipboard(false);
    canvas.RemoveItem(partner->GetUID());
    canvas.RemoveItem(portal->GetUID());
    EXPECT_EQ(ItemCount(), 0);
    const auto pasted = LiveItems(canvas.PasteFromClipboard({}));
    ASSERT_EQ(pasted.size(), 2);
    const auto first = pasted[0].objectCast<PortalItem>();
    const auto second = pasted[1].objectCast<PortalItem>();
    EXPECT_TRUE(first->GetLinkedPortal() == second && second->GetLinkedPortal() == first);
    EXPECT_NE(first->GetVariant(), second->GetVariant());
    EXPECT_EQ(second->scenePos(), first->sceneBoundingRect().topRight() + QPointF(40, 40));
}

// A portal whose record named itself or an item that is no portal was pasted with no way through it.
TEST_F(Clipboard, APortalThatLeadsToNoPortalGetsAPartner)
{
    const BaseRectItem* box = AddBox();
    auto* portal = Add<PortalItem>({0, 400, 50, 50});
    ItemJsonHelper record(portal->Serialize(true));
    canvas.RemoveItem(portal->GetUID());
    for (const QUuid& link : {box->GetUID(), record.GetUID()}) {
        record.SetValue("linkedItemUid", link.toString());
        SetText({{"items", QJsonArray{record.GetJsonObject()}}});
        const auto pasted = LiveItems(canvas.PasteFromClipboard({}));
        ASSERT_EQ(pasted.size(), 2);
        const auto* first = qobject_cast<PortalItem*>(pasted[0].data());
        const auto* second = qobject_cast<PortalItem*>(pasted[1].data());
        ASSERT_TRUE(first && second);
        EXPECT_TRUE(first->GetPairedPortal() == second && second->GetPairedPortal() == first);
    }
}

// A cut takes the partner of a portal off the board too, and a paste used to bring the portal back with a new partner.
TEST_F(Clipboard, ACutPortalTakesItsPartnerAlongOnTheClipboard)
{
    const auto [portal, partner] = AddPortalPair();
    partner->SetLabel("far side");
    Select({portal});
    canvas.CopySelectionToClipboard(true);
    EXPECT_EQ(ItemCount(), 0);

    const auto pasted = LiveItems(canvas.PasteFromClipboard({}));
    ASSERT_EQ(pasted.size(), 2);
    const auto first = pasted[0].objectCast<PortalItem>();
    const auto second = pasted[1].objectCast<PortalItem>();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->GetLinkedPortal() == second && second->GetLinkedPortal() == first);
    EXPECT_EQ(QSet({first->GetLabel(), second->GetLabel()}), QSet<QString>({"", "far side"}));

    Select({AddGroup({first->GetLabel().isEmpty() ? first.data() : second.data()})});
    canvas.CopySelectionToClipboard(true);
    EXPECT_EQ(ItemCount(), 0);
    const auto again = LiveItems(canvas.PasteFromClipboard({}));
    EXPECT_TRUE(std::ranges::any_of(again, [](const auto& item) { return item->GetLabel() == "far side"; }))
        << "a portal in a cut group takes its partner along too";
}

TEST_F(Clipboard, DeletingACopiedPortalLeavesThePairItCameFrom)
{
    const auto [portal, partner] = AddPortalPair();
    Select({portal});
    const auto copy = canvas.DuplicateSelection({}).value(0).lock();
    ASSERT_TRUE(copy);
    Select({copy.data()});
    canvas.DeleteSelectedItems();
    EXPECT_EQ(Find(copy->GetUID()), nullptr);
    ASSERT_EQ(portal->GetLinkedPortal(), partner);
    EXPECT_EQ(partner->GetLinkedPortal(), portal);

    Select({partner});
    canvas.DeleteSelectedItems();
    EXPECT_EQ(ItemCount(), 0) << "a pair still goes together";
}

TEST_F(Clipboard, CuttingMembersShrinksTheirGroup)
{
    BaseRectItem* a = AddBox();
    BaseRectItem* b = AddBox({200, 0, 100, 100});
    const ItemGroup* group = AddGroup({a, b});
    Select({a});
    canvas.CopySelectionToClipboard(true);
    EXPECT_EQ(group->GetChildrenIds(), QSet{b->GetUID()});
    Select({b});
    canvas.CopySelectionToClipboard(true);
    EXPECT_EQ(ItemCount(), 0);
}

// A cut used to take the items off the board for good: undo skipped it, and once the clipboard held something else the
// items were lost.
TEST_F(Clipboard, ACutIsOneStepThatUndoTakesBack)
{
    BaseRectItem* a = AddBox();
    BaseRectItem* b = AddBox({200, 0, 100, 100});
    const QUuid groupUid = AddGroup({a, b})->GetUID();
    BaseRectItem* loose = AddBox({0, 300, 100, 100});
    Connect(a, loose);
    const auto [portal, partner] = AddPortalPair();
    const int before = ItemCount();
    const QList<QUuid> uids{a->GetUID(), b->GetUID(), groupUid, loose->GetUID(), portal->GetUID(), partner->GetUID()};

    Select({canvas.GetItemByUuid(groupUid).lock().data(), loose, portal});
    const int steps = undoStack.count();
    canvas.CopySelectionToClipboard(true);
    EXPECT_EQ(ItemCount(), 0);
    EXPECT_EQ(undoStack.count(), steps + 1);
    EXPECT_EQ(undoStack.undoText(), "Cut");

    QGuiApplication::clipboard()->setText("something else");
    undoStack.undo();
    EXPECT_EQ(ItemCount(), before);
    for (const QUuid& uid : uids)
        EXPECT_TRUE(canvas.GetItemByUuid(uid)) << uid.toString().toStdString();
    const auto group = canvas.GetItemByUuid(groupUid).lock().objectCast<ItemGroup>();
    ASSERT_TRUE(group);
    // The cut deleted the first members, so their uids are read from before it.
    EXPECT_EQ(group->GetChildrenIds(), (QSet{uids[0], uids[1]}));

    undoStack.redo();
    EXPECT_EQ(ItemCount(), 0);
}

TEST_F(Clipboard, TheLowestSwatchGivesItsColourEvenWhenItShowsNone)
{
    auto* lower = Add<ColorSwatchItem>();
    lower->SetColor(QColor(255, 0, 170));
    lower->SetDisplayFormat(hx::ui::colorutils::ColorDisplayFormat::Off);
    Select({lower, Add<ColorSwatchItem>()});
    canvas.CopySwatchColor();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#FF00AA");
}

TEST_F(Clipboard, ForeignTextHarmsNothing)
{
    const BaseRectItem* box = AddBox();
    const QUuid uid = box->GetUID();
    for (const char* text : {"", "words", "[1]", "{}", R"({"items": []})", R"({"items": [{"type": "Hologram"}, 7]})"}) {
        QGuiApplication::clipboard()->setText(text);
        EXPECT_TRUE(canvas.PasteFromClipboard({}).isEmpty()) << text;
    }
    EXPECT_EQ(undoStack.count(), 0);

    // An unknown type costs only itself, and a record from a board file does not replace its original.
    SetText({{"items", QJsonArray{QJsonObject{{"type", "Hologram"}}, 7, box->Serialize(false)}}});
    EXPECT_EQ(canvas.PasteFromClipboard({}).size(), 1);
    // A paste that makes nothing is no step of its own, and leaves the step before it alone.
    SetText({{"items", QJsonArray{QJsonObject{{"type", "Hologram"}}}}});
    EXPECT_TRUE(canvas.PasteFromClipboard({}).isEmpty());
    EXPECT_EQ(undoStack.count(), 1);
    EXPECT_EQ(ItemCount(), 2);
    undoStack.undo();
    EXPECT_EQ(StackedUids(), QList{uid});
}

// Two records of one uid, from a board file or written by hand, gave one item: the second replaced the first.
TEST_F(Clipboard, EveryRecordOfARepeatedUidIsPasted)
{
    const BaseRectItem* box = AddBox();
    const QJsonObject kept = box->Serialize(false);
    const QJsonObject renewed = box->Serialize(true);
    canvas.RemoveItem(box->GetUID());
    SetText({{"items", QJsonArray{kept, kept, renewed, renewed}}});

    const Canvas::ItemList pasted = canvas.PasteFromClipboard({});
    EXPECT_EQ(LiveItems(pasted).size(), 4);
    EXPECT_EQ(ItemCount(), 4);
    EXPECT_EQ(StackedUids().size(), 4);
    undoStack.undo();
    EXPECT_EQ(ItemCount(), 0);
    undoStack.redo();
    EXPECT_EQ(ItemCount(), 4);
}
