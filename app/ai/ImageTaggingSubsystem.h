#pragma once

#include "app/ai/AiImageRequestSubsystem.h"

#include <QList>

/// The image request queue that gives a short list of search tags for each image.
class ImageTaggingSubsystem : public AiImageRequestSubsystem
{
    Q_OBJECT

public:
    static constexpr int kMaxTags = 10;
    /// A longer "tag" is no search tag but a runaway answer, and is left out.
    static constexpr int kMaxTagLength = 64;

    ImageTaggingSubsystem(AuthManager* auth, const QString& apiBaseUrl, QObject* parent = nullptr);

    QString GetSubsystemName() const override { return QStringLiteral("ImageTaggingSubsystem"); }

    /// Starts a new batch when none runs. A null id for a null pixmap.
    QUuid EnqueueTagRequest(const QPixmap& pixmap);

signals:
    void taggingStarted(QUuid id);
    /// From 1 to `kMaxTags` tags: an answer without tags fails.
    void taggingFinished(QUuid id, const QList<QString>& tags);
    void taggingFailed(QUuid id, const QString& message);

protected:
    QString FeatureName() const override { return QStringLiteral("tagging"); }
    QString Prompt() const override;
    QJsonObject ResponseFormat() const override;
    void OnResponseContent(const QUuid& id, const QString& content, const QString& reasoningContent) override;
    QString TimeoutMessage() const override;
};

namespace imagetags {

/// The tags in a model's answer, whatever its shape: a JSON object, one inside other text, or free text. Trimmed,
/// without repeats that differ only in letter case, none longer than `ImageTaggingSubsystem::kMaxTagLength`, and at
/// most `ImageTaggingSubsystem::kMaxTags`.
QList<QString> ParseTags(const QString& content, const QString& reasoningContent);

} // namespace imagetags
