#pragma once

#include "app/ai/AiImageRequestSubsystem.h"

class BaseRectItem;
class ImageItem;

/// The image request queue that writes one short caption for each image.
class ImageCaptioningSubsystem : public AiImageRequestSubsystem
{
    Q_OBJECT

public:
    ImageCaptioningSubsystem(AuthManager* auth, const QString& apiBaseUrl, QObject* parent = nullptr);

    QString GetSubsystemName() const override { return QStringLiteral("ImageCaptioningSubsystem"); }

    /// Starts a new batch when none runs. A null id for a null pixmap.
    QUuid EnqueueCaptionRequest(const QPixmap& pixmap);

signals:
    void captioningStarted(QUuid id);
    /// Never with an empty caption.
    void captioningFinished(QUuid id, const QString& caption);
    void captioningFailed(QUuid id, const QString& message);

protected:
    QString FeatureName() const override { return QStringLiteral("captioning"); }
    QString Prompt() const override;
    QJsonObject ResponseFormat() const override;
    void OnResponseContent(const QUuid& id, const QString& content, const QString& reasoningContent) override;
    QString TimeoutMessage() const override;
};

namespace imagecaption {

/// Image, GIF, PDF and video items, and link cards.
bool IsCaptionCapableItem(const BaseRectItem* item);
/// The image sent for `item`: an image item's current frame, or the picture of its file while it has none; a link
/// card's preview image. Null when there is none.
QPixmap GetCaptionSourcePixmap(BaseRectItem* item);
/// The picture of a still image's or a GIF's file, no larger than a request sends; null for other items and for a
/// file that cannot be read.
QImage ReadPictureForRequest(const ImageItem& image);
/// The caption in a model's answer, whatever its shape: a JSON object, one inside other text or a code fence, or
/// plain text. Empty when there is none; cut to 160 characters, with an ellipsis, when longer.
QString ParseCaptionFromModelOutput(const QString& content, const QString& reasoningContent);

} // namespace imagecaption
