/*
 * Turns the catalogue's JSON reply into a list of model records: ParseAiModels walks the array and
 * hands each object to FromJson, which copies the members one by one.
 */
#include "app/ai/AiModelInfo.h"

#include <QJsonArray>

AiModelInfo AiModelInfo::FromJson(const QJsonObject& object)
{
    // A member that is no JSON string reads as empty, so a price sent as the number 0.04 is lost
    // while "0.04" is kept.
    const auto text = [&](const char* name) { return object.value(QLatin1StringView(name)).toString(); };
    AiModelInfo model;
    model.id = text("id");
    model.name = text("name");
    model.description = text("description");
    model.modality = text("modality");
    model.streamable = object.value(QLatin1StringView("streamable")).toBool();
    model.currency = text("currency");
    model.billingUnit = text("billing_unit");
    model.status = text("status");
    model.displayPriceUsd = text("display_price_usd");
    for (const auto& carrier : object.value(QLatin1StringView("media_carriers")).toArray())
        model.mediaCarriers << carrier.toString();
    model.inputSchema = object.value(QLatin1StringView("input_schema")).toObject();
    model.outputSchema = object.value(QLatin1StringView("output_schema")).toObject();
    return model;
}

QList<AiModelInfo> ParseAiModels(const QJsonObject& reply)
{
    QList<AiModelInfo> models;
    for (const auto& entry : reply.value(QLatin1StringView("models")).toArray()) {
        // Skipped here, since toObject() would turn a stray number or null into a blank model.
        if (entry.isObject())
            models << AiModelInfo::FromJson(entry.toObject());
    }
    return models;
}
