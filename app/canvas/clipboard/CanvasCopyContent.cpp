#include "app/canvas/Canvas.h"

#include "app/items/interfaces/IFileItem.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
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
    auto* mimeData = new QMimeData;
    mimeData->setUrls(urls);
    QGuiApplication::clipboard()->setMimeData(mimeData);
}
