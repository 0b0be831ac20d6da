/*
 * Looks for the first address in the dragged data that yt-dlp can handle and, on a drop, downloads
 * its media or makes a link card. The preference decides between them, unless Ctrl is held, when a
 * menu asks.
 */
#include "app/board/canvas/drop/YtdlpUrlDragAndDropHandler.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/items/link/WebLinkItem.h"
#include "app/media/jobs/YtDlp.h"

#include <QCursor>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

namespace {

/// Empty when the data holds none.
QUrl MediaPageUrlOf(const QMimeData& data)
{
    // The plain text comes last, so an address given as a URL wins over one found in the text.
    const QList<QUrl> candidates = data.urls() + QList<QUrl>{QUrl(data.text().trimmed())};
    for (const QUrl& url : candidates) {
        if (url.isValid() && IsYTDlpUrl(url))
            return url;
    }
    return {};
}

} // namespace

bool YtdlpUrlDragAndDropHandler::Accepts(const QMimeData& data) const
{
    return !MediaPageUrlOf(data).isEmpty();
}

void YtdlpUrlDragAndDropHandler::Drop(const QDropEvent& event, const QPointF& scenePos)
{
    ClearSelection();
    BoardCanvas* board = GetBoard();
    const QUrl url = MediaPageUrlOf(*event.mimeData());
    const auto download = [=] { board->CreateItemWithYTDlp(url, scenePos); };
    const auto makeCard = [=] { board->CreateWebLinkItem(url, scenePos); };

    if (event.modifiers().testFlag(Qt::ControlModifier)) {
        QMenu menu;
        menu.addAction(tr("Download media (yt-dlp)"), board, download);
        menu.addAction(tr("Create link card"), board, makeCard);
        // Closing the menu without a choice creates nothing, though the selection is already
        // cleared by then.
        menu.exec(QCursor::pos());
    } else if (weblink::PreferLinkCardForUrl()) {
        makeCard();
    } else {
        download();
    }
}
