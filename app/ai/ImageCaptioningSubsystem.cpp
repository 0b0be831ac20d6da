#include "app/ai/ImageCaptioningSubsystem.h"

#include "app/items/link/WebLinkItem.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/ImageItem.h"
#include "app/projects/Project.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/imagecache/UprightImages.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

constexpr int kMaxCaptionLength = 160;

/// The trimmed "caption" of a JSON object; empty when `text` is no such object or its caption is no string.
QString ExtractCaptionFromJson(const QString& text, bool* isObject)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.trimmed().toUtf8(), &error);
    *isObject = error.error == QJsonParseError::NoError && document.isObject();
    return *isObject ? document.object().value("caption").toString().trimmed() : QString();
}

/// At most `kMaxCaptionLength` characters, the limit the request asks for: a runaway answer is no label. A longer
/// caption is cut after its last whole word that fits, and ends in an ellipsis.
QString Bounded(const QString& caption)
{
    if (caption.size() <= kMaxCaptionLength)
        return caption;
    const QString ellipsis(QChar(0x2026));
    QString cut = caption.left(kMaxCaptionLength - ellipsis.size() + 1);
    static const QRegularExpression blank(QStringLiteral("\\s"));
    const qsizetype lastBlank = cut.lastIndexOf(blank);
    cut = (lastBlank > 0 ? cut.left(lastBlank) : cut.left(kMaxCaptionLength - ellipsis.size())).trimmed();
    return cut + ellipsis;
}

QString UnescapeJsonString(QString text)
{
    text.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\\r"), QStringLiteral("\r"));
    text.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
    text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return text;
}

} // namespace

namespace imagecaption {

bool IsCaptionCapableItem(const BaseRectItem* item)
{
    return dynamic_cast<const ImageItem*>(item) || dynamic_cast<const WebLinkItem*>(item);
}

QImage ReadPictureForRequest(const ImageItem& image)
{
    // Only a still picture or a GIF's first frame is its file's own picture; a video or a PDF page is not.
    if (image.type() != ImageItem::Type && !dynamic_cast<const GifItem*>(&image))
        return {};
    const QString path = image.GetFilePath();
    if (path.isEmpty() || !hx::fileutils::WhyNotARegularFile(path).isEmpty())
        return {};
    QSize size = hx::upright::ImageSize(path);
    if (!size.isValid() || size.isEmpty())
        return {};
    // Decoded no larger than a request sends, so that a large scan is never held whole.
    constexpr int side = AiImageRequestSubsystem::kMaxImageSidePx;
    if (size.width() > side || size.height() > side)
        size.scale(side, side, Qt::KeepAspectRatio);
    return hx::upright::ReadImage(path, size);
}

QPixmap GetCaptionSourcePixmap(BaseRectItem* item)
{
    if (auto* image = dynamic_cast<ImageItem*>(item)) {
        // An item that was never drawn, such as one off screen on a board just opened, has no frame yet.
        if (const QPixmap& frame = image->GetFrame(); !frame.isNull())
            return frame;
        return QPixmap::fromImage(ReadPictureForRequest(*image));
    }
    const auto* link = dynamic_cast<WebLinkItem*>(item);
    if (!link || link->GetPreviewImagePath().isEmpty())
        return {};
    return QPixmap::fromImage(
        hx::upright::ReadImage(Project::CheckInContentFolderIfNotExists(link->GetPreviewImagePath())));
}

namespace {

QString ReadCaption(const QString& content, const QString& reasoningContent)
{
    bool contentIsObject = false;
    if (QString caption = ExtractCaptionFromJson(content, &contentIsObject); !caption.isEmpty())
        return caption;

    // An answer that is a JSON object without a caption has nothing more to give: reading its text as a caption
    // would write the JSON itself on the item. The reasoning may still hold one.
    const QString text = contentIsObject ? reasoningContent : QStringLiteral("%1\n%2").arg(content, reasoningContent);
    static const QRegularExpression embedded(QStringLiteral(R"re("caption"\s*:\s*"((?:[^"\\]|\\.)*)")re"));
    if (const QRegularExpressionMatch match = embedded.match(text); match.hasMatch()) {
        if (QString caption = UnescapeJsonString(match.captured(1)).trimmed(); !caption.isEmpty())
            return caption;
    }

    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]"));
    for (const QString& part : text.split(lineBreaks, Qt::SkipEmptyParts)) {
        QString line = part.trimmed();
        if (line.size() >= 2 && line.startsWith(QLatin1Char('"')) && line.endsWith(QLatin1Char('"')))
            line = line.mid(1, line.size() - 2).trimmed();
        if (!line.isEmpty())
            return line;
    }
    return {};
}

} // namespace

QString ParseCaptionFromModelOutput(const QString& content, const QString& reasoningContent)
{
    return Bounded(ReadCaption(content, reasoningContent));
}

} // namespace imagecaption

ImageCaptioningSubsystem::ImageCaptioningSubsystem(AuthManager* auth, const QString& apiBaseUrl, QObject* parent)
    : AiImageRequestSubsystem(auth, apiBaseUrl, parent)
{
    connect(this, &AiImageRequestSubsystem::requestStarted, this, &ImageCaptioningSubsystem::captioningStarted);
    connect(this, &AiImageRequestSubsystem::requestFailed, this, &ImageCaptioningSubsystem::captioningFailed);
}

QUuid ImageCaptioningSubsystem::EnqueueCaptionRequest(const QPixmap& pixmap)
{
    return EnqueueImageRequest(pixmap);
}

QString ImageCaptioningSubsystem::Prompt() const
{
    return QStringLiteral(
        "You write short captions for images. Look at the attached image and return a JSON object with a single key "
        "\"caption\" holding one short sentence (at most 15 words) describing what is visible: subjects, objects, "
        "setting and action. Output JSON only.");
}

QJsonObject ImageCaptioningSubsystem::ResponseFormat() const
{
    return JsonObjectFormat("image_caption", "caption", {{"type", "string"}, {"maxLength", kMaxCaptionLength}});
}

QString ImageCaptioningSubsystem::TimeoutMessage() const
{
    return tr("Captioning timed out.");
}

void ImageCaptioningSubsystem::OnResponseContent(const QUuid& id, const QString& content,
                                                 const QString& reasoningContent)
{
    const QString caption = imagecaption::ParseCaptionFromModelOutput(content, reasoningContent);
    qDebug() << "[ImageCaptioning] parsed caption:" << caption;
    if (caption.isEmpty()) {
        FinishFailure(id, tr("Could not generate a caption for the image."));
        return;
    }
    emit captioningFinished(id, caption);
    FinishCompleted(id, QStringLiteral("image_captioning_complete"), tr("AI captioning complete"),
                    [](int completed) { return tr("%n item(s) captioned", nullptr, completed); });
}
