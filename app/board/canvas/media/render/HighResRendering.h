#pragma once

#include <QImage>
#include <QList>
#include <QPointer>

#include <functional>

class BaseRectItem;

/// Items that may leave the board while work on them is under way.
using GuardedItems = QList<QPointer<BaseRectItem>>;

void SetForceHighResForItems(const GuardedItems& items, bool force);

/// Loads the full-size pictures of the images and PDFs among the items. `onReady` runs once, from the event loop, when
/// each has arrived or cannot.
void PrefetchHighResForItems(const GuardedItems& items, std::function<void()> onReady);

/// The pixels that an image or a PDF page has to show; for any other item, its size in whole units.
QSize GetHighResTargetSizePx(const BaseRectItem* item);

/// Scales `size` down in proportion. A maximum of 0 or less is none.
QSize ClampSizeByMaxPixels(const QSize& size, qint64 maxPixels);

/// The item alone on black, untransformed, at GetHighResTargetSizePx() or as near as memory allows. A picture whose
/// file has changed since it read its size comes out at the size of the pixels it draws, as it is now.
QImage RenderItemToHighResImage(BaseRectItem* item);
