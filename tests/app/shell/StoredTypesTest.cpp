/*
 * Checks the stored forms of board content: JSON that passes through QVariant converters, items
 * that the factory rebuilds from their records, and the shapes that renderers derive from an
 * item's stored values. The conversion tests share two small helpers, and a fixed uid makes
 * records comparable from one step to the next.
 */
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/SvgItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/shapes/CircleRenderer.h"
#include "app/items/content/shapes/RectangleRenderer.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/LineItem.h"
#include "app/items/structure/PortalItem.h"
#include "app/notes/NoteItem.h"
#include "app/shell/PointConstraintInfo.h"
#include "app/shell/factories/ItemFactory.h"
#include "app/shell/factories/ItemShapesFactory.h"

#include "tests/support/Testing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QUuid kStoredUid("{0a1b2c3d-0000-4000-8000-00000000beef}");

// Wraps the JSON in a QVariant and asks for T, so it exercises the conversion known to the
// meta-type system; without one, value() returns a default T. Objects and arrays become a
// QJsonValue at the parameter, which makes that the source type of the conversion.
template <typename T>
T ReadStored(const QJsonValue& json)
{
    return QVariant::fromValue(json).value<T>();
}

template <typename T>
QJsonValue WriteStored(const T& value)
{
    return QVariant::fromValue(value).template value<QJsonValue>();
}

} // namespace

TEST(StoredTypes, LineConstraintsConvertThroughVariantsAndSurviveDamage)
{
    using Constraints = QMap<int, PointConstraintInfo>;
    // JSON keys are text, so the map's key 1 is stored as "1"; the point becomes an array of x and
    // y.
    const QJsonObject written{
        {"1", QJsonObject{{"itemUid", kStoredUid.toString()}, {"ndcConstrainPosition", QJsonArray{0.5, -1}}}}};
    const Constraints constraints{{1, {kStoredUid, {0.5, -1}}}};
    EXPECT_EQ(WriteStored(constraints), QJsonValue(written));
    EXPECT_TRUE(ReadStored<Constraints>(written) == constraints);

    // Damage costs as little as possible. Entry 0 keeps its key and x of 0.25, while the numeric
    // uid becomes null and the missing y becomes 0. "x" is no number and is dropped, and entry 1
    // keeps its key with default contents.
    const QJsonDocument damaged =
        QJsonDocument::fromJson(R"({"0": {"itemUid": 7, "ndcConstrainPosition": [0.25]}, "x": {}, "1": "text"})");
    EXPECT_TRUE(ReadStored<Constraints>(damaged.object()) == (Constraints{{0, {{}, {0.25, 0}}}, {1, {}}}));
}

TEST(StoredTypes, UidSetsConvertThroughVariants)
{
    EXPECT_EQ(WriteStored(QSet{kStoredUid}), QJsonValue(QJsonArray{kStoredUid.toString()}));
    // The 5 is no uid and is read as a null one, so the set holds two elements; input that is no
    // array gives an empty set.
    EXPECT_EQ(ReadStored<QSet<QUuid>>(QJsonArray{kStoredUid.toString(), 5}), (QSet{kStoredUid, QUuid()}));
    EXPECT_TRUE(ReadStored<QSet<QUuid>>("no array").isEmpty());
}

TEST(StoredTypes, FactoryRebuildsAnItemOnlyFromItsExactTypeName)
{
    QJsonObject record = LineItem(kStoredUid).Serialize();
    const QSharedPointer<BaseRectItem> item = ItemFactory::Get()->CreateItem(record);
    ASSERT_TRUE(item.objectCast<LineItem>());
    EXPECT_EQ(item->Serialize(), record);

    // Only the case differs from the valid name, which is enough to be refused, as is a record
    // without a type.
    record["type"] = "lineitem";
    EXPECT_FALSE(ItemFactory::Get()->CreateItem(record));
    EXPECT_FALSE(ItemFactory::Get()->CreateItem({}));
}

TEST(StoredTypes, FactoryKnowsEveryKindOfStoredItem)
{
    // Functions instead of finished items, so that each item is created in its own round and
    // deleted at its end.
    const std::function<BaseRectItem*()> makers[] = {
        [] { return new ImageItem; },       [] { return new VideoItem; },  [] { return new TextItem; },
        [] { return new GifItem; },         [] { return new LineItem; },   [] { return new SvgItem; },
        [] { return new ItemGroup; },       [] { return new ShapeItem; },  [] { return new PdfItem; },
        [] { return new ColorSwatchItem; }, [] { return new AudioItem; },  [] { return new NoteItem; },
        [] { return new TodoItem; },        [] { return new PortalItem; }, [] { return new WebLinkItem; },
        [] { return new EdgeItem; },
    };
    for (const auto& make : makers) {
        const std::unique_ptr<BaseRectItem> original(make());
        original->SetUID(kStoredUid);
        const QSharedPointer<BaseRectItem> rebuilt = ItemFactory::Get()->CreateItem(original->Serialize());
        // The class name from the meta-object tells whether the factory picked the exact class; a
        // pointer to the base class alone would not show it.
        const char* type = original->metaObject()->className();
        ASSERT_TRUE(rebuilt) << type;
        EXPECT_STREQ(rebuilt->metaObject()->className(), type);
        EXPECT_EQ(rebuilt->GetUID(), kStoredUid) << type;
    }
}

TEST(StoredTypes, ShapeRenderersAreMadeOnce)
{
    struct Triangle : ShapeRenderer {
        QPainterPath shape(const ShapeItem*) const override { return {}; }
    };
    int made = 0;
    ItemShapesFactory shapes;
    shapes.RegisterRenderer("triangle", [&] {
        ++made;
        return new Triangle;
    });

    // The second request must return the same object without calling the maker again, and an
    // unknown name gives null.
    ShapeRenderer* renderer = shapes.GetRenderer("triangle");
    EXPECT_NE(renderer, nullptr);
    EXPECT_EQ(shapes.GetRenderer("triangle"), renderer);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(shapes.GetRenderer("star"), nullptr);
}

// Expected radii are in the item's own coordinates, with fractions cut off: 12.9 becomes 12 and
// 0.5 becomes 0. A horizontal scale of 2 halves the horizontal radius to 6, so that it measures 12
// again in the parent. Turning by 90 degrees changes no length, although m11 is then 0.
TEST(StoredTypes, RoundedCornersKeepTheirRadiusInTheParentsUnits)
{
    const struct {
        float radius;
        QTransform transform;
        QSizeF radii;
    } cases[] = {
        {12.9f, {}, {12, 12}},
        {0.5f, {}, {0, 0}},
        {12, QTransform::fromScale(2, 1), {6, 12}},
        {12, QTransform().rotate(90), {12, 12}},
    };
    for (const auto& [radius, transform, radii] : cases) {
        ShapeItem item;
        item.setRect(0, 0, 100, 50);
        item.SetCornerRadius(radius);
        item.setTransform(transform);
        QPainterPath expected;
        expected.addRoundedRect(item.rect(), radii.width(), radii.height());
        EXPECT_EQ(RectangleRenderer().shape(&item).toFillPolygon(), expected.toFillPolygon()) << radius;
    }

    ShapeItem circle;
    circle.setRect(0, 0, 100, 50);
    circle.SetCornerRadius(20);
    // The ellipse has its centre at (50, 25) and radii of 50 and 25. For (5, 5) this gives 0.9² +
    // 0.8² = 1.45, which is more than 1 and so outside, whatever the corner radius says.
    EXPECT_FALSE(CircleRenderer().shape(&circle).contains(QPointF(5, 5))) << "a circle has no corners";
    EXPECT_TRUE(CircleRenderer().shape(&circle).contains(QPointF(50, 25)));
}
