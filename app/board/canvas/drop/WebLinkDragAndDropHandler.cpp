#include "app/board/canvas/drop/WebLinkDragAndDropHandler.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/items/link/WebLinkItem.h"

#include <QDropEvent>
#include <QMimeData>

namespace {

/// Empty when the data holds none.
QUrl WebUrlOf(const QMimeData& data)
{
    for (const QUrl& url : data.urls()) {
        if (WebLinkItem::IsWebUrl(url))
            return url;
    }
    const QString text = data.text().trimmed();
    const QUrl typed = text.contains(u'\n') ? QUrl() : QUrl::fromUserInput(text);
    return WebLinkItem::IsWebUrl(typed) ? typed : QUrl();
}

} // namespace

bool WebLinkDragAndDropHandler::Accepts(const QMimeData& data) const
{
    return !WebUrlOf(data).isEmpty();
}

void WebLinkDragAndDropHandler::Drop(const QDropEvent& event, const QPointF& scenePos)
{
    ClearSelection();
    GetBoard()->CreateWebLinkItem(WebUrlOf(*event.mimeData()), scenePos);
}
