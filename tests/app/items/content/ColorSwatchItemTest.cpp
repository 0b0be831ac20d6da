/*
 * Checks how a colour swatch is stored and how its caption strip is drawn. The drawing tests
 * render the canvas and probe single pixels, so their coordinates depend on the swatch's default
 * size and on the transform it is given.
 */
#include "app/items/content/ColorSwatchItem.h"

#include "tests/support/CanvasFixture.h"

using ColorSwatchItemTest = test::CanvasFixture;

TEST_F(ColorSwatchItemTest, ReadsItsColourFromEitherEntry)
{
    ColorSwatchItem swatch;
    swatch.SetColor({1, 2, 3, 128});
    swatch.SetDisplayFormat(ColorSwatchItem::ColorDisplayFormat::Rgba);
    swatch.SetShowCaption(false);
    const QJsonObject full = swatch.Serialize();
    const QJsonArray entries = full["properties"].toArray();
    // The plain entry of the colour is third from the end, so a property stored after it shifts
    // this index. Alpha comes first in the text: 128 is 80 in hex.
    EXPECT_EQ(entries[entries.size() - 3].toObject(), (QJsonObject{{"name", "color"}, {"value", "#80010203"}}));

    for (const bool typed : {true, false}) {
        // The record holds each value twice, with and without a type. One pass keeps only the
        // typed entries, the other only the plain ones, and either half must restore the swatch.
        QJsonArray kept;
        for (const QJsonValue entry : entries) {
            if (entry.toObject().contains("type") == typed)
                kept.append(entry);
        }
        const auto read =
            canvas.CreateItem({{"type", full["type"]}, {"properties", kept}}).objectCast<ColorSwatchItem>();
        // An alpha of 128 / 255 is 0.502, shown with two decimals.
        EXPECT_EQ(read->GetColorString(), "rgba(1, 2, 3, 0.50)") << typed;
        EXPECT_FALSE(read->GetShowCaption());
    }
}

TEST_F(ColorSwatchItemTest, ShowsTheStripOnlyWhenItsHeightFitsOnScreen)
{
    auto* swatch = Add<ColorSwatchItem>();
    swatch->SetColor(Qt::red);
    const struct {
        QTransform transform;
        bool caption;
        bool strip;
    } cases[] = {
        {{}, true, true},
        {{}, false, false},
        {QTransform::fromScale(0.05, 0.05), true, false},
        {QTransform::fromTranslate(320, 0).rotate(90), true, true},
    };
    for (const auto& [transform, caption, strip] : cases) {
        swatch->SetItemTransform(transform);
        swatch->SetShowCaption(caption);
        const QImage image = canvas.RenderToImage({0, 0, 320, 320}, 1);
        // The probe is a point of the swatch, so it follows the transform: turned by 90 degrees,
        // (250, 260) lands at (60, 250) in the image. Pure red there means that no strip covers
        // it.
        EXPECT_EQ(image.pixelColor(swatch->mapToScene(250, 260).toPoint()) != QColor(Qt::red), strip);
    }
}

// In a palette row shrunk under its picture, #0000FF ("Royal Blue") lost its strip while the shorter names kept theirs.
TEST_F(ColorSwatchItemTest, ALongNameIsCutShortRatherThanLosingItsStrip)
{
    const QColor colours[] = {Qt::red, QColor("#0000FF")};
    for (int i = 0; i < 2; ++i) {
        auto* swatch = Add<ColorSwatchItem>();
        swatch->SetColor(colours[i]);
        // Scaling comes first, so the offset of 100 stays in full scene units and the swatches do
        // not overlap.
        swatch->SetItemTransform(QTransform::fromScale(0.25, 0.25) * QTransform::fromTranslate(100.0 * i, 0));
    }
    const QImage image = canvas.RenderToImage({0, 0, 200, 80}, 1);
    for (int i = 0; i < 2; ++i) {
        const QPoint inStrip(100 * i + 76, 56);
        EXPECT_NE(image.pixelColor(inStrip), colours[i]) << i;
        // Pure red and pure blue both have a lightness of 127, so only something darker than the
        // fill passes.
        EXPECT_LT(image.pixelColor(inStrip).lightness(), 80) << i;
        // Counts the bright pixels of the lettering, as a dark strip alone would not prove that a
        // name is drawn.
        int light = 0;
        for (int x = 100 * i; x < 100 * i + 80; ++x) {
            for (int y = 55; y < 80; ++y)
                light += image.pixelColor(x, y).lightness() > 200;
        }
        EXPECT_GT(light, 10) << "the name, or the start of it: " << i;
    }
}

// The preview that search results show kept the old colour.
TEST_F(ColorSwatchItemTest, PreviewShowsANewColour)
{
    auto* swatch = Add<ColorSwatchItem>({0, 0, 200, 200});
    swatch->SetColor(Qt::red);
    // Asking for a preview before the change gives any kept picture the chance to be wrongly
    // returned for the same size afterwards.
    const QImage red = swatch->GetPreview({64, 64}).toImage();
    swatch->SetColor(Qt::blue);
    EXPECT_NE(swatch->GetPreview({64, 64}).toImage(), red);
}
