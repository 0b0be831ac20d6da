/*
 * Feeds small JSON replies to ParseAiModels and checks the list that comes back: entries with
 * complete, mistyped and non-object content first, then replies that hold no array under "models".
 */
#include "app/ai/AiModelInfo.h"

#include "tests/support/Testing.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Text that is not valid JSON, or whose top level is no object, gives an empty object, so a typo
// in a literal shows up as an empty model list.
QJsonObject Parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

TEST(AiModelInfo, ReadsEveryObjectOfTheCatalogueInOrder)
{
    const QList<AiModelInfo> models = ParseAiModels(Parse(R"({"models": [
        {"id": "a", "name": "Upscale", "description": "Bigger", "modality": "image-to-image", "streamable": true,
         "currency": "USD", "billing_unit": "image", "status": "active", "display_price_usd": "0.04",
         "media_carriers": ["image", 3], "input_schema": {"properties": {"scale": {"type": "integer"}}},
         "output_schema": {"type": "object"}},
        5,
        {"id": "a", "display_price_usd": 0.04, "media_carriers": "image", "streamable": "yes", "status": "retired"}
    ]})"));
    // Three elements go in and two come out: the bare 5 is skipped as it is no object. The ASSERT
    // also guards the indexing below.
    ASSERT_EQ(models.size(), 2);

    const AiModelInfo& full = models[0];
    EXPECT_EQ(full.id, "a");
    EXPECT_EQ(full.name, "Upscale");
    EXPECT_EQ(full.description, "Bigger");
    EXPECT_EQ(full.modality, "image-to-image");
    EXPECT_TRUE(full.streamable);
    EXPECT_EQ(full.currency, "USD");
    EXPECT_EQ(full.billingUnit, "image");
    EXPECT_EQ(full.status, "active");
    EXPECT_EQ(full.displayPriceUsd, "0.04");
    // The 3 is no string and becomes an empty entry instead of being dropped.
    EXPECT_EQ(full.mediaCarriers, QList<QString>({"image", ""}));
    EXPECT_TRUE(full.inputSchema["properties"].isObject());
    EXPECT_EQ(full.outputSchema["type"], "object");

    // Members of another type keep their defaults; duplicates and retired models stay.
    const AiModelInfo& odd = models[1];
    EXPECT_EQ(odd.id, "a");
    // The price is a JSON number here and is not converted to text.
    EXPECT_EQ(odd.displayPriceUsd, "");
    EXPECT_TRUE(odd.mediaCarriers.isEmpty());
    EXPECT_FALSE(odd.streamable);
    EXPECT_EQ(odd.status, "retired");
    EXPECT_TRUE(odd.inputSchema.isEmpty());
}

TEST(AiModelInfo, AReplyWithoutAModelListGivesNoModels)
{
    for (const char* json : {"{}", R"({"models": {"id": "a"}})", R"({"models": "a"})", R"({"data": [{"id": "a"}]})"})
        EXPECT_TRUE(ParseAiModels(Parse(json)).isEmpty()) << json;
}
