/*
 * Offers the files behind board items to a system drag and drop as local file URLs, adding a
 * picture when the first item is an image.
 */
#include "app/states/FileDrag.h"

#include "app/canvas/Canvas.h"
#include "app/items/interfaces/IFileItem.h"
#include "app/items/media/ImageItem.h"

#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace filedrag {
namespace {

constexpr QSize kDragThumbnailSizePx(128, 128);

void AttachPicture(QDrag& drag, ImageItem& image)
{
    const QPixmap thumbnail = QPixmap::fromImage(image.RenderToImage(kDragThumbnailSizePx));
    if (!thumbnail.isNull()) {
        drag.setPixmap(thumbnail);
        drag.setHotSpot(thumbnail.rect().center());
    }
    drag.mimeData()->setImageData(image.GetFrame().toImage());
}

} // namespace

bool Run(Canvas* canvas, BaseRectItem* pressedItem)
{
    QList<IFileItem*> files = canvas->GetCanvasItems<IFileItem>(true);
    // The pressed item counts only when nothing at all is selected: a selection without any file
    // items leaves the list empty and ends in false.
    if (auto* pressedFile = dynamic_cast<IFileItem*>(pressedItem);
        pressedFile && canvas->GetCanvasItems(true).isEmpty())
        files = {pressedFile};

    QList<QUrl> urls;
    for (const IFileItem* file : std::as_const(files)) {
        if (QFileInfo::exists(file->GetFilePath()))
            urls.append(QUrl::fromLocalFile(file->GetFilePath()));
    }
    if (urls.isEmpty())
        return false;

    auto* drag = new QDrag(canvas);
    drag->setMimeData(new QMimeData);
    drag->mimeData()->setUrls(urls);
    // At least one URL was found, so the list has a first element.
    if (auto* image = dynamic_cast<ImageItem*>(files.first()))
        AttachPicture(*drag, *image);
    drag->exec(Qt::CopyAction | Qt::LinkAction);
    return true;
}

} // namespace filedrag
