/*
 * Puts one aspect of the selection on the system clipboard: a swatch's colour, a file path, file
 * URLs or a picture. The URL copy takes in every selected file item, while the others use one
 * item, the lowest selected of the fitting type. When no item fits, those others leave the
 * clipboard as it was.
 */
#include "app/canvas/Canvas.h"

#include "app/items/content/ColorSwatchItem.h"
#include "app/items/interfaces/IFileItem.h"
#include "app/items/media/PdfItem.h"
#include "framework/imagecache/UprightImages.h"
#include "framework/ui/widgets/color/ColorUtils.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

namespace {

template <typename Item>
Item* LowestSelected(const Canvas& canvas)
{
    const QList<Item*> topmostFirst = canvas.GetCanvasItems<Item>(true);
    return topmostFirst.isEmpty() ? nullptr : topmostFirst.last();
}

} // namespace

void Canvas::CopySwatchColor()
{
    const auto* swatch = LowestSelected<ColorSwatchItem>(*this);
    if (!swatch)
        return;
    const QString shown = swatch->GetColorString();
    QGuiApplication::clipboard()->setText(shown.isEmpty() ? hx::ui::colorutils::ToHexString(swatch->GetColor())
                                                          : shown);
}

void Canvas::CopyItemFilePath()
{
    if (const auto* item = LowestSelected<IFileItem>(*this))
        QGuiApplication::clipboard()->setText(QDir::toNativeSeparators(item->GetFilePath()));
}

void Canvas::CopyItemsFileUrls()
{
    QList<QUrl> urls;
    for (const IFileItem* item : GetCanvasItems<IFileItem>(true))
        urls.append(QUrl::fromLocalFile(item->GetFilePath()));
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    auto* mimeData = new QMimeData;
    mimeData->setUrls(urls);
    QGuiApplication::clipboard()->setMimeData(mimeData);
}

void Canvas::CopyItemImageData()
{
    const QImage image = GetItemImageHighResolution(LowestSelected<ImageItem>(*this));
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image);
}

// A null image stands for nothing to copy, and CopyItemImageData then keeps the clipboard's
// content.
QImage Canvas::GetItemImageHighResolution(const QPointer<ImageItem>& item)
{
    if (!item)
        return {};
    // The reader below would give a GIF's first frame and cannot decode a video, so the item's own
    // frame is taken.
    if (item->type() == itemtype::kGif || item->type() == itemtype::kVideo)
        return item->GetFrame().toImage();
    if (const auto* pdf = qobject_cast<const PdfItem*>(item.data())) {
        hx::pdf::Document* document = pdf->GetPdfDocument();
        return document ? document->render(pdf->GetCurrentFrame(), pdf->GetHighResPixelSizeForCurrentPage()) : QImage();
    }
    // A pipe or a device would hold the board until it ends, if ever.
    if (!QFileInfo(item->GetFilePath()).isFile())
        return {};
    QImageReader reader(item->GetFilePath());
    // Goes by the file's bytes rather than its extension, so a PNG named .jpg still loads.
    reader.setDecideFormatFromContent(true);
    return hx::upright::ReadImage(reader);
}
