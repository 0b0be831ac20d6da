#pragma once

#include "app/canvas/Canvas.h"
#include "app/items/BaseRectItem.h"

/// How far, on screen, a new item lies from the one that it was made from.
inline constexpr double kResultOffsetPx = 20;

/// The selected items that are an `Item`, in the order of the canvas's selection list.
template <typename Item>
QList<Item*> SelectedItemsOf(const Canvas& canvas)
{
    QList<Item*> matches;
    for (const QWeakPointer<BaseRectItem>& item : canvas.GetCanvasItems(true)) {
        if (auto* match = dynamic_cast<Item*>(item.lock().data()))
            matches.append(match);
    }
    return matches;
}

struct MediaResult {
    QString toastId;
    QString title;
    QString message;
    QString actionLabel;
    QList<QUuid> items;
};

/// Shows the toast of a finished media command. Its action selects and frames the new items.
void AnnounceMediaResult(Canvas* canvas, const MediaResult& result);

/// Shows a floating panel over the middle of the canvas and activates it.
void ShowCenteredOnCanvas(QWidget* panel, const Canvas& canvas);
