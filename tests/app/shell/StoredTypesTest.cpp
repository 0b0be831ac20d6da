#include "app/items/structure/LineItem.h"
#include "app/shell/PointConstraintInfo.h"
#include "app/shell/factories/ItemFactory.h"
#include "app/shell/factories/ItemShapesFactory.h"

#include "tests/support/Testing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QUuid kStoredUid("{0a1b2c3d-0000-4000-8000-00000000beef}");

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
    const QJsonObject written{
        {"1", QJsonObject{{"itemUid", kStoredUid.toString()}, {"ndcConstrainPosition", QJsonArray{0.5, -1}}}}};
    const Constraints constraints{{1, {kStoredUid, {0.5, -1}}}};
    EXPECT_EQ(WriteStored(constraints), QJsonValue(written));
    EXPECT_TRUE(ReadStored<Constraints>(written) == constraints);

    const QJsonDocument damaged =
        QJsonDocument::fromJson(R"({"0": {"itemUid": 7, "ndcConstrainPosition": [0.25]}, "x": {}, "1": "text"})");
    EXPECT_TRUE(ReadStored<Constraints>(damaged.object()) == (Constraints{{0, {{}, {0.25, 0}}}, {1, {}}}));
}

TEST(StoredTypes, UidSetsConvertThroughVariants)
{
    EXPECT_EQ(WriteStored(QSet{kStoredUid}), QJsonValue(QJsonArray{kStoredUid.toString()}));
    EXPECT_EQ(ReadStored<QSet<QUuid>>(QJsonArray{kStoredUid.toString(), 5}), (QSet{kStoredUid, QUuid()}));
    EXPECT_TRUE(ReadStored<QSet<QUuid>>("no array").isEmpty());
}

TEST(StoredTypes, FactoryRebuildsAnItemOnlyFromItsExactTypeName)
{
    QJsonObject record = LineItem(kStoredUid).Serialize();
    const QSharedPointer<BaseRectItem> item = ItemFactory::Get()->CreateItem(record);
    ASSERT_TRUE(item.objectCast<LineItem>());
    EXPECT_EQ(item->Serialize(), record);

    record["type"] = "lineitem";
    EXPECT_FALSE(ItemFactory::Get()->CreateItem(record));
    EXPECT_FALSE(ItemFactory::Get()->CreateItem({}));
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

    ShapeRenderer* renderer = shapes.GetRenderer("triangle");
    EXPECT_NE(renderer, nullptr);
    EXPECT_EQ(shapes.GetRenderer("triangle"), renderer);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(shapes.GetRenderer("star"), nullptr);
}
