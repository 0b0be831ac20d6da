/*
 * Checks that values, single items and whole boards survive the way into JSON and back, and that
 * bad input does no more harm than it must. The helpers turn JSON text into values, which the
 * tests hand to the tagged-value reader or to an item's or board's Deserialize, then compare what
 * the getters or a new Serialize give. The BoardRecords tests load several records together, so
 * that references between items count; the ItemRecord tests work on items made on the stack or on
 * bare records.
 */
#include "app/items/ItemJsonHelper.h"
#include "app/items/Serialization.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/PortalItem.h"
#include "tests/app/items/ItemsOnCanvas.h"
#include "tests/support/BoardCanvasFixture.h"

#include <QJsonDocument>
#include <QPolygonF>

namespace {

// QJsonDocument takes only an array or an object at its top level, so the text is wrapped in
// brackets and taken out again: "12.5" is parsed as "[12.5]" and comes back as the number. Text
// that does not parse gives an undefined value, not an error.
QJsonValue Json(const QByteArray& text)
{
    return QJsonDocument::fromJson('[' + text + ']').array().at(0);
}

QJsonObject StructureBoard()
{
    return Json(test::ReadFile(test::SourcePath("tests/app/items/data/structure.tessary")))["board"].toObject();
}

// Builds the tagged form by hand, so that a test can pair a type with a value that does not fit
// it.
QVariant ReadTagged(const QString& type, const QJsonValue& value)
{
    return serialization::fromJsonValue(QJsonObject{{"type", type}, {"value", value}});
}

TEST(Serialization, WritesEachTypeInItsFormAndReadsItBack)
{
    // The expected JSON is written out instead of being taken from the writer, so a mistake shared
    // by writer and reader still shows. The transform has nine different numbers, so two swapped
    // members cannot pass; a polygon is a flat list of x and y in turn.
    const struct {
        QVariant value;
        const char* json;
    } cases[] = {
        {QColor(10, 20, 30, 40), R"({"r": 10, "g": 20, "b": 30, "a": 40})"},
        {QUuid(), R"("{00000000-0000-0000-0000-000000000000}")"},
        {QPoint(1, -2), R"({"x": 1, "y": -2})"},
        {QRect(1, 2, 3, 4), R"({"x": 1, "y": 2, "width": 3, "height": 4})"},
        {QPolygonF({{1, 2}, {3.5, 4}}), "[1, 2, 3.5, 4]"},
        {QTransform(1, 2, 3, 4, 5, 6, 7, 8, 9),
         R"({"m11": 1, "m12": 2, "m13": 3, "m21": 4, "m22": 5, "m23": 6, "m31": 7, "m32": 8, "m33": 9})"},
    };
    for (const auto& [value, json] : cases) {
        EXPECT_EQ(serialization::toJsonValue(value), Json(json));
        // The tag is the variant's own type name, such as "QColor".
        EXPECT_EQ(ReadTagged(value.typeName(), Json(json)), value);
    }
}

TEST(Serialization, MalformedValuesDegradeMemberByMember)
{
    // A member of the wrong kind counts like a missing one: the string "2" for "m11" leaves the
    // identity's 1, and the rectangle's fractional x of 1.5 and its "y" of "2" both become 0 while
    // its size is kept. A polygon with an odd count gets 0 for its last y, so [1, 2, 3] ends in
    // the point (3, 0).
    const struct {
        const char* type;
        const char* json;
        QVariant expected;
    } cases[] = {
        // A colour without its alpha read as transparent, and a transform without "m33" put the item at infinity:
        // a missing member reads as that of an opaque colour or of the identity.
        {"QColor", R"({"r": 10, "g": 20, "b": 30})", QColor(10, 20, 30, 255)},
        {"QTransform", R"({"m11": 2, "m22": 3, "m31": 5, "m32": 6})", QTransform(2, 0, 0, 0, 3, 0, 5, 6, 1)},
        {"QTransform", R"({"m11": "2", "m33": null})", QTransform()},
        {"QRect", R"({"x": 1.5, "y": "2", "width": 3, "height": 4})", QRect(0, 0, 3, 4)},
        {"QUuid", R"("soon")", QUuid()},
        {"QPolygonF", "[1, 2, 3]", QPolygonF({{1, 2}, {3, 0}})},
        {"QStringList", R"(["a", 1])", QStringList{"a", ""}},
        {"QJsonArray", "7", QJsonArray()},
        {"float", "12.5", QJsonValue(12.5)},
    };
    for (const auto& [type, json, expected] : cases)
        EXPECT_EQ(ReadTagged(type, Json(json)), expected) << type;
}

using ItemRecord = ItemsOnCanvas;
using BoardRecords = test::BoardCanvasFixture;

TEST_F(BoardRecords, HandWrittenBoardIsWrittenBackEqual)
{
    const QJsonObject file = StructureBoard();
    const QJsonArray records = file["items"].toArray();
    // Without this check, a file that yields no records would pass, since two empty arrays are
    // equal.
    ASSERT_EQ(records.size(), 5);
    board.Deserialize(file);
    test::SaveScreenshot(&canvas, "items-structure");

    // Arrays compare in order, so the board has to keep the sequence of the records as well as
    // their content.
    EXPECT_EQ(board.Serialize(false, false)["items"].toArray(), records);
}

TEST_F(BoardRecords, GroupsThatNameEachOtherNestOneWayOnly)
{
    // These two only supply records. The board makes items of its own with the same uids, which is
    // why they are looked up with Find below. The first group also names itself, which must not
    // make it its own parent.
    ItemGroup first;
    ItemGroup second;
    first.SetChildrenIds({second.GetUID(), first.GetUID()});
    second.SetChildrenIds({first.GetUID()});
    board.Deserialize({{"items", QJsonArray{first.Serialize(), second.Serialize()}}});

    const BaseRectItem* loadedFirst = Find(first.GetUID());
    const BaseRectItem* loadedSecond = Find(second.GetUID());
    ASSERT_TRUE(loadedFirst && loadedSecond);
    // The group loaded later takes the other in, and the other can then not take it in return.
    EXPECT_EQ(loadedFirst->parentItem(), loadedSecond);
    EXPECT_FALSE(loadedSecond->parentItem());
    // Breaking the cycle must not cost either group its record.
    EXPECT_EQ(board.Serialize(false, false)["items"].toArray().size(), 2);
}

TEST_F(ItemRecord, WrongValuesCostOnlyTheirOwnProperty)
{
    PortalItem portal({}, PortalItem::PortalVariantB);
    // Values are set beforehand because a refused property has to leave what the item held, not
    // reset it.
    portal.SetRating(3);
    portal.SetSourceUrl("kept");
    portal.SetBorderStyle(Qt::DashLine);
    // The entries fail in different ways: one is no object, some have a value of the wrong kind or
    // none, and others have a number outside their enum. The valid "centerHtml" stands last, so
    // its label shows that reading goes on past all of them.
    portal.Deserialize(Json(R"({"properties": [
        7,
        {"name": "rating", "type": "int", "value": "five"},
        {"name": "width", "type": "float", "value": null},
        {"name": "height", "type": "float"},
        {"name": "sourceURL", "type": "QString", "value": 4},
        {"name": "variant", "type": "PortalItem::PortalVariant", "value": []},
        {"name": "variant", "type": "PortalItem::PortalVariant", "value": 7},
        {"name": "borderStyle", "type": "Qt::PenStyle", "value": 100},
        {"name": "unheardOf", "type": "int", "value": 1},
        {"name": "centerHtml", "type": "QString", "value": "<p>A <b>bold</b> word</p>"}]})")
                           .toObject());

    EXPECT_EQ(portal.GetRating(), 3);
    EXPECT_EQ(portal.rect(), QRectF(0, 0, 160, 160));
    EXPECT_EQ(portal.GetSourceURL(), "kept");
    EXPECT_EQ(portal.GetVariant(), PortalItem::PortalVariantB);
    EXPECT_EQ(portal.GetBorderStyle(), Qt::DashLine);
    EXPECT_EQ(portal.GetLabel(), "A bold word");
    EXPECT_FALSE(portal.HasAttribute("unheardOf"));
}

// A transform that could not be inverted was taken: the item went where it could neither be seen nor selected.
TEST_F(ItemRecord, KeepsItsPlaceForATransformThatCannotBeInverted)
{
    PortalItem portal;
    portal.SetItemTransform(QTransform::fromTranslate(40, 50));
    const auto withTransform = [](const char* members) {
        return Json(QByteArray(R"({"properties": [{"name": "itemTransform", "type": "QTransform", "value": )") +
                    members + "}]}")
            .toObject();
    };
    // The four zeros make the determinant 0. The translation of (7, 8) in the same matrix is
    // refused along with them, as a transform is taken whole or not at all.
    portal.Deserialize(withTransform(R"({"m11": 0, "m12": 0, "m21": 0, "m22": 0, "m31": 7, "m32": 8})"));
    EXPECT_EQ(portal.GetItemTransform(), QTransform::fromTranslate(40, 50));
    // The same translation is accepted in an invertible matrix, so it was not the place that was
    // refused above.
    portal.Deserialize(withTransform(R"({"m11": 1, "m22": 1, "m31": 7, "m32": 8})"));
    EXPECT_EQ(portal.GetItemTransform(), QTransform::fromTranslate(7, 8));
}

// A stored place of 1e300 was taken and written back: the item was never seen again, and framing all items showed none.
TEST_F(ItemRecord, RefusesAPlaceOffTheBoard)
{
    PortalItem portal;
    const auto withPlace = [](const char* x, const char* y) {
        return Json(QByteArray(R"({"properties": [{"name": "itemTransform", "type": "QTransform", "value": {"m11": 1, )"
                               R"("m22": 1, "m31": )") +
                    x + R"(, "m32": )" + y + "}}]}")
            .toObject();
    };
    // Either coordinate alone is enough for a refusal. The limit is 1e8 and inclusive: 100000001
    // is one too many, while -1e8 and 1e8 are accepted below.
    for (const auto& [x, y] : {std::pair("1e300", "0"), std::pair("0", "-1e300"), std::pair("100000001", "5")}) {
        portal.Deserialize(withPlace(x, y));
        EXPECT_EQ(portal.GetItemTransform(), QTransform()) << x << ", " << y;
    }
    portal.Deserialize(withPlace("-1e8", "1e8"));
    EXPECT_EQ(portal.GetItemTransform(), QTransform::fromTranslate(-1e8, 1e8));

    // A projective matrix whose translation is small put the item at 2e10, or a part of it at infinity.
    for (const char* matrix : {R"("m13": 0.01, "m33": 1e-9, "m31": 20)", R"("m13": -0.005)", R"("m33": 1e-9)"}) {
        // Members left out read as the identity's. In the first matrix the origin lands at 20 /
        // 1e-9 = 2e10; in the second the divisor 1 - 0.005x reaches 0 at x = 200; in the third
        // every coordinate grows by 1e9. A bound on "m31" and "m32" alone would let all three
        // through.
        portal.Deserialize(Json(QByteArray(R"({"properties": [{"name": "itemTransform", "type": "QTransform", )"
                                           R"("value": {"m11": 1, "m22": 1, )") +
                                matrix + "}}]}")
                               .toObject());
        EXPECT_EQ(portal.GetItemTransform(), QTransform::fromTranslate(-1e8, 1e8)) << matrix;
    }
}

// A width or depth of 1e300 came in as infinity, from which Arrange worked out a place of NaN for every item.
TEST_F(ItemRecord, RefusesANumberItCannotHold)
{
    PortalItem portal;
    portal.SetZ(3);
    // 1e300 and -1e39 exceed the range of a float. 100000001 does not, but as a float it would
    // round to 1e8, which is an accepted size, so the bound has to be applied to the number before
    // it is narrowed.
    portal.Deserialize(Json(R"({"properties": [
        {"name": "width", "type": "float", "value": 1e300},
        {"name": "height", "type": "float", "value": 100000001},
        {"name": "zDepth", "type": "float", "value": -1e39},
        {"name": "portalZoom", "type": "float", "value": 1e300}]})")
                           .toObject());
    EXPECT_EQ(portal.rect(), QRectF(0, 0, 160, 160));
    EXPECT_EQ(portal.GetZ(), 3);
    EXPECT_TRUE(std::isfinite(portal.GetPortalZoom()));

    portal.Deserialize(Json(R"({"properties": [{"name": "width", "type": "float", "value": 1e8}]})").toObject());
    EXPECT_EQ(portal.rect().width(), 1e8);
}

// A record's rating of -3, depth of 1e30 and overlay thickness of 1e38 were taken as they were, and the picker opened
// on that overlay remembered the thickness for every overlay after it.
TEST_F(ItemRecord, BoundsTheNumbersItReads)
{
    BaseRectItem item;
    // Unlike the values refused above, these fit their types and are moved to the nearest bound: a
    // rating of -3 becomes 0 and one of 9 becomes 5.
    const struct {
        const char* rating;
        const char* z;
        int boundedRating;
        float boundedZ;
    } cases[] = {{"-3", "1e30", 0, float(BaseRectItem::kMaxZ)}, {"9", "-1e30", 5, float(-BaseRectItem::kMaxZ)}};
    for (const auto& [rating, z, boundedRating, boundedZ] : cases) {
        item.Deserialize(Json(QByteArray(R"({"properties": [{"name": "rating", "type": "int", "value": )") + rating +
                              R"(}, {"name": "zDepth", "type": "float", "value": )" + z + "}]}")
                             .toObject());
        EXPECT_EQ(item.GetRating(), boundedRating) << rating;
        EXPECT_EQ(item.GetZ(), boundedZ) << z;
    }

    item.Deserialize(Json(R"({"properties": [{"name": "compositionOverlays", "type": "QJsonArray", "value": [
        {"overlay_id": "grid", "params": {"line_thickness": 1e38, "opacity": 3}}]}]})")
                         .toObject());
    // Stops the test here if no overlay was read, as first() needs a list that is not empty.
    ASSERT_EQ(item.GetCompositionOverlayConfigs().size(), 1);
    EXPECT_EQ(item.GetCompositionOverlayConfigs().first().params.line_thickness, 200);
    EXPECT_EQ(item.GetCompositionOverlayConfigs().first().params.opacity, 1);
}

TEST_F(ItemRecord, ReadsOnlyStoredPropertiesAndTruncatesFractionsOfWholeNumbers)
{
    BaseRectItem item;
    item.setObjectName("own");
    // "objectName" is a property that every QObject has, so finding a property by its name is not
    // enough to let a record write it.
    item.Deserialize(Json(R"({"properties": [
        {"name": "objectName", "type": "QString", "value": "planted"},
        {"name": "forceHighResRender", "type": "bool", "value": true},
        {"name": "cornerRadius", "type": "int", "value": 7.9},
        {"name": "rating", "type": "int", "value": -2.5},
        {"name": "borderWidth", "type": "int", "value": 1e300}]})")
                         .toObject());

    EXPECT_EQ(item.objectName(), "own");
    EXPECT_FALSE(item.GetForceHighResRender());
    EXPECT_EQ(item.GetCornerRadius(), 7);
    EXPECT_EQ(item.GetRating(), 0) << "no rating has fewer stars than none";
    EXPECT_EQ(item.GetBorderWidth(), BaseRectItem().GetBorderWidth()) << "out of range is no value";
}

TEST_F(ItemRecord, UidAndTransformCanBeSkipped)
{
    const QJsonObject record = PortalItem::CreateJsonData(QUuid::createUuid(), {}, PortalItem::PortalVariantB, {5, 6});
    PortalItem portal;
    const QUuid ownUid = portal.GetUID();

    // The first flag keeps the item's own uid and the second its transform; the other properties
    // are read all the same.
    portal.Deserialize(record, true, true);
    EXPECT_EQ(portal.GetVariant(), PortalItem::PortalVariantB);
    EXPECT_EQ(portal.GetUID(), ownUid);
    EXPECT_EQ(portal.scenePos(), QPointF());

    portal.Deserialize(record, true, false);
    EXPECT_EQ(portal.scenePos(), QPointF(5, 6));
}

TEST_F(ItemRecord, OnlyACopyGetsAFreshUidEachTime)
{
    const BaseRectItem item;
    ItemJsonHelper saved(item.Serialize(false));
    // The pair holds the uid before and after. Both are the item's own here, so a record that is
    // no copy keeps its uid.
    EXPECT_EQ(saved.ReplaceUUID(), std::pair(item.GetUID(), item.GetUID()));

    ItemJsonHelper copy(item.Serialize(true));
    QSet<QUuid> uids{item.GetUID(), copy.GetUID()};
    for (int paste = 0; paste < 2; ++paste) {
        const QUuid before = copy.GetUID();
        const auto renewal = copy.ReplaceUUID();
        EXPECT_EQ(renewal, std::pair(before, copy.GetUID()));
        uids << copy.GetUID();
    }
    // The item's uid, the one the copy started with and one for each of the two pastes; a repeated
    // uid would make the set smaller.
    EXPECT_EQ(uids.size(), 4);

    // Each class writes its records from one pattern, which the copy must have left as it was.
    EXPECT_EQ(item.Serialize(false), saved.GetJsonObject());
}

TEST_F(ItemRecord, EveryReferenceToAnItemFollowsItsNewUid)
{
    const QByteArray oldUid = "{00000000-0000-4000-8000-000000000002}";
    const QUuid newUid = QUuid::createUuid();
    const QJsonArray records = StructureBoard()["items"].toArray();
    for (const QJsonValue record : records) {
        ItemJsonHelper helper(record.toObject());
        if (helper.GetUID() == QUuid(oldUid))
            helper.SetUID(newUid);
        // Covers the references to the item, while SetUID above changes the uid of the record
        // itself.
        helper.ReplaceReferencedUUIDs({{QUuid(oldUid), newUid}});

        // The expected record comes from replacing the uid throughout the text, so a reference in
        // a property that the helper overlooks fails the test. Both sides are compared as parsed
        // JSON, which leaves the layout of the text out of it.
        const QByteArray expected = QJsonDocument(record.toObject()).toJson().replace(oldUid, newUid.toByteArray());
        EXPECT_EQ(helper.GetJsonObject(), Json(expected).toObject());
    }
}

} // namespace
