/*
 * Finds the items whose lost files can be fetched again, and the address for each.
 * CollectRedownloadCandidates() filters the canvas and asks EffectiveRedownloadUrl() for the
 * address, dropping items that have none.
 */
#include "app/items/media/download/MissingFile.h"

#include "app/items/BaseRectItem.h"
#include "app/items/ItemHost.h"
#include "app/items/interfaces/IFileItem.h"
#include "app/items/link/ImageUrl.h"

#include <QUrl>

namespace missingfile {
namespace {

bool CanDownloadItsFile(const BaseRectItem& item)
{
    return item.type() == itemtype::kImage || item.type() == itemtype::kGif || item.type() == itemtype::kVideo;
}

} // namespace

QString EffectiveRedownloadUrl(BaseRectItem* item, IFileItem* fileItem)
{
    if (!item || !fileItem)
        return {};
    if (!item->GetDownloadUrl().isEmpty())
        return item->GetDownloadUrl();

    const QUrl source(item->GetSourceURL());
    if (!source.isValid())
        return {};
    // A source address may be a web page rather than a file, so it counts only if it is a
    // supported image address or has a suffix the item supports, in upper or lower case.
    const QString suffix = imageurl::FileSuffixForUrl(source);
    const bool namesFile = imageurl::IsSupportedImageUrl(source) ||
                           (!suffix.isEmpty() && fileItem->SupportedExtensions().contains(suffix, Qt::CaseInsensitive));
    return namesFile ? item->GetSourceURL() : QString();
}

QList<RedownloadCandidate> CollectRedownloadCandidates(ItemHost* canvas)
{
    if (!canvas)
        return {};
    QList<RedownloadCandidate> candidates;
    for (const QWeakPointer<BaseRectItem>& weakItem : canvas->GetCanvasItems(false)) {
        const QSharedPointer<BaseRectItem> item = weakItem.toStrongRef();
        auto* fileItem = dynamic_cast<IFileItem*>(item.data());
        if (!fileItem || !CanDownloadItsFile(*item) || item->IsDownloading() || !fileItem->NeedsRelink())
            continue;
        // The path is noted now, while it still names the missing file; BulkRedownloader uses it
        // later as the value that undo restores.
        if (const QString url = EffectiveRedownloadUrl(item.data(), fileItem); !url.isEmpty())
            candidates.append({weakItem, url, fileItem->GetFilePath()});
    }
    return candidates;
}

} // namespace missingfile
