/*
 * Checks how a shape's id, colours and preview depend on each other, mostly on items made from
 * records.
 */
#include "app/items/content/ShapeItem.h"

#include "tests/support/CanvasFixture.h"

using ShapeItemTest = test::CanvasFixture;

TEST_F(ShapeItemTest, TheRendererDecidesWhatIsPaintedAndHit)
{
    const struct {
        const char* id;
        bool hitsCorner;
        bool paints;
    } cases[] = {{"rectangle", true, true}, {"circle", false, true}, {"unknown", true, false}};
    for (const auto& [id, hitsCorner, paints] : cases) {
        const auto shape = canvas.CreateItem(ShapeItem::CreateDataFromShapeId({}, id, {10, 20}));
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->property("currentShape").toString(), id);
        EXPECT_EQ(shape->mapRectToScene(shape->rect()), QRectF(10, 20, 320, 320));
        // For a circle of radius 160 around (160, 160), the point (12, 12) is about 209 away and
        // so outside, though within the box. An unknown id is hit as the whole box.
        EXPECT_EQ(shape->contains({12, 12}), hitsCorner) << id;
        EXPECT_EQ(shape->RenderToImage().pixelColor(160, 160) != QColor(Qt::black), paints) << id;
    }
}

TEST_F(ShapeItemTest, TheBorderFollowsANewFillButNotAStoredOne)
{
    auto* shape = Add<ShapeItem>();
    shape->SetBackgroundColor({10, 20, 30, 50});
    // The border takes the fill's colour without its alpha of 50.
    EXPECT_EQ(shape->GetBorderColor(), QColor(10, 20, 30));

    shape->SetBorderColor(Qt::red);
    // Were the fill applied after the border on reading, the rule above would replace the stored
    // red.
    EXPECT_EQ(canvas.CreateItem(shape->Serialize())->GetBorderColor(), QColor(Qt::red));
}

// The preview that search results show kept the old shape.
TEST_F(ShapeItemTest, PreviewShowsANewShape)
{
    const auto shape = canvas.CreateItem(ShapeItem::CreateDataFromShapeId({}, "rectangle", {0, 0}));
    const QImage rectangle = shape->GetPreview({64, 64}).toImage();
    shape->setProperty("currentShape", QStringLiteral("circle"));
    EXPECT_NE(shape->GetPreview({64, 64}).toImage(), rectangle);
}
