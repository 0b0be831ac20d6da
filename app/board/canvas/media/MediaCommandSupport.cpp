/*
 * Reports a finished media command in a toast whose action leads back to the new items, and
 * centres floating panels over a canvas.
 */
#include "app/board/canvas/media/MediaCommandSupport.h"

#include "app/identifiers/Settings.h"
#include "app/shell/Notifications.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/notifications/NotificationData.h"

#include <QScreen>

void AnnounceMediaResult(Canvas* canvas, const MediaResult& result)
{
    // The click may come after the canvas or some items have gone, so the callback keeps a guarded
    // pointer and ids, not items. A null canvas gives an empty list, which ends the callback
    // before the pointer is used.
    const auto showItems = [canvas = QPointer(canvas), uids = result.items] {
        const Canvas::ItemList items = canvas ? canvas->GetItemsByUuids(uids) : Canvas::ItemList();
        if (items.isEmpty())
            return;
        canvas->ReplaceSelectionWith(items);
        canvas->FrameItems(items);
    };
    ShowNotification(canvas, {
                                 .id = result.toastId,
                                 .title = result.title,
                                 .message = result.message,
                                 .actions = {{.label = result.actionLabel, .callback = showItems}},
                                 .addToTray = false,
                                 .group = Settings::Notifications::MEDIA_EDITING,
                             });
}

void ShowCenteredOnCanvas(QWidget* panel, const Canvas& canvas)
{
    const QRect anchor(canvas.mapToGlobal(QPoint()), canvas.size());
    // With no screen to fit into, the panel keeps its size: one of 400 by 300 over a centre of
    // (960, 540) goes to (760, 390).
    const QScreen* screen = canvas.screen();
    // A panel built for a large screen is kept within a small or scaled one.
    const QRect place = screen
                            ? hx::ui::CenteredWindowRect(anchor, panel->size(), screen->availableGeometry())
                            : QRect(anchor.center() - QPoint(panel->width() / 2, panel->height() / 2), panel->size());
    panel->resize(place.size());
    panel->move(place.topLeft());
    hx::ui::BringWindowToFront(panel);
}
