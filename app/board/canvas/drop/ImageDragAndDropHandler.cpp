/*
 * Decides whether dragged data shows a picture, and where a dropped one goes. The link cards under
 * the pointer are tried first, and the first that takes the picture as its preview gets an undo
 * step. When none does, the base class imports the data onto the board.
 */
#include "app/board/canvas/drop/ImageDragAndDropHandler.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/canvas/import/ImportRules.h"
#include "app/canvas/LiveItems.h"
#include "app/items/link/ImageUrl.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/undo/BatchSetPropertiesCommand.h"
#include "app/projects/ContentFileUtils.h"
#include "app/shell/services/ImageEncoding.h"
#include "framework/stringutils/StringUtils.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>

#include <algorithm>

namespace {

bool HasImageSuffix(const QUrl& url)
{
    // Only the file name counts, not the query, and case is ignored: photo.PNG?w=200 gives png.
    return GetSupportedImageExtensions().contains(QFileInfo(url.fileName(QUrl::FullyDecoded)).suffix().toLower());
}

bool IsPictureFile(const QString& path)
{
    // The image reader knows PDFs only when a plug-in for them happens to be installed. A pipe would hold the drop
    // until a writer came.
    return (QFileInfo(path).isFile() && QImageReader(path).canRead()) ||
           contentfileutils::ContentKindForFile(path) == contentfileutils::EContentKind::Pdf;
}

bool LeadsToPicture(const QUrl& url)
{
    if (url.isLocalFile())
        return IsPictureFile(url.toLocalFile());
    return HasImageSuffix(url) || imageurl::IsSupportedImageUrl(url) ||
           HasImageSuffix(hx::stringutils::ExtractImageUrlFromQuery(url));
}

bool HtmlShowsPicture(const QString& html)
{
    const QList<QUrl> sources = hx::stringutils::FetchUrlsFromHtml(html);
    // The capture fetches the extensions once rather than for each source.
    const auto isPicture = [extensions = GetSupportedImageExtensions()](const QUrl& url) {
        return importrules::FileNameEndsWith(url, extensions) || imageurl::IsSupportedImageUrl(url);
    };
    return std::any_of(sources.begin(), sources.end(), isPicture) || hx::stringutils::HtmlHasBase64Image(html);
}

BatchSetPropertiesCommand::Values PreviewValuesOf(const WebLinkItem& card)
{
    // Called before and after a change, this gives the undo command its two sides.
    return {
        {card.GetUID(), {QStringLiteral("previewImagePath"), card.GetPreviewImagePath()}},
        {card.GetUID(), {QStringLiteral("customImage"), card.IsCustomImage()}},
    };
}

} // namespace

bool ImageDragAndDropHandler::Accepts(const QMimeData& data) const
{
    const QList<QUrl> urls = data.urls();
    // The HTML is parsed only when neither pixels nor URLs have settled the answer.
    return data.hasImage() || std::any_of(urls.begin(), urls.end(), LeadsToPicture) ||
           (data.hasHtml() && HtmlShowsPicture(data.html()));
}

void ImageDragAndDropHandler::Drop(const QDropEvent& event, const QPointF& scenePos)
{
    Canvas* canvas = GetCanvas();
    // Descending order puts the topmost item first, so of two overlapping cards the upper one is
    // tried first.
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(canvas->GetCanvasItems(scenePos, Qt::DescendingOrder))) {
        auto* card = qobject_cast<WebLinkItem*>(item.data());
        if (!card)
            continue;
        // Must be read before the card is changed, or an undo would bring back the new preview
        // instead of the old one.
        const BatchSetPropertiesCommand::Values before = PreviewValuesOf(*card);
        if (card->SetPreviewImageFromMimeData(event.mimeData(), GetBoard()->ContentFileNamesInUse())) {
            canvas->PushCommand(new BatchSetPropertiesCommand(canvas, before, PreviewValuesOf(*card)));
            return;
        }
    }
    // Reached only when no card took the picture.
    BoardDropHandler::Drop(event, scenePos);
}
