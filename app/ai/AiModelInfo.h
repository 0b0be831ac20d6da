#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

/// One model of the AI platform's catalogue, as the catalogue describes it.
struct AiModelInfo {
    QString id;
    QString name;
    QString description;
    QString modality; ///< The kind of task, "text-to-image" or "image-to-image".
    bool streamable = false;
    QString currency;
    QString billingUnit;
    QString status; ///< Empty or "active" when the model can be used.
    QString displayPriceUsd;
    QList<QString> mediaCarriers; ///< The input properties that carry images or video.
    QJsonObject inputSchema;
    QJsonObject outputSchema;

    /// Members that are missing or of another type keep their defaults; it never fails.
    static AiModelInfo FromJson(const QJsonObject& object);
};

/// Every object of the reply's "models" array, in order, whatever its status or modality.
QList<AiModelInfo> ParseAiModels(const QJsonObject& reply);
