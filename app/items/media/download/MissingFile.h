#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>

class BaseRectItem;
class ItemHost;
class IFileItem;

/// Getting an item's lost file back from the web address it came from.
namespace missingfile {

struct RedownloadCandidate {
    QWeakPointer<BaseRectItem> item;
    QString url;
    QString filePath; ///< Of the missing file.
};

/// The item's download URL, else its source URL if that names a file the item can show; else empty.
QString EffectiveRedownloadUrl(BaseRectItem* item, IFileItem* fileItem);

/// The image, GIF and video items that miss their file, have an address for it and are not downloading already.
QList<RedownloadCandidate> CollectRedownloadCandidates(ItemHost* canvas);

} // namespace missingfile
