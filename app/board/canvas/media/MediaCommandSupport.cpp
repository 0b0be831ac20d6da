#include "app/board/canvas/media/MediaCommandSupport.h"

#include "app/identifiers/Settings.h"
#include "app/shell/Notifications.h"
#include "framework/ui/notifications/NotificationData.h"

void AnnounceMediaResult(Canvas* canvas, const MediaResult& result)
{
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
    panel->move(canvas.mapToGlobal(canvas.rect().center()) - QPoint(panel->width() / 2, panel->height() / 2));
    panel->show();
    panel->raise();
    panel->activateWindow();
}
