#include "app/board/canvas/drop/WebLinkDragAndDropHandler.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/items/link/WebLinkItem.h"

#include <QDropEvent>
#include <QMimeData>
#include <QRegularExpression>

namespace {

/// A typed address: one with its scheme, or a host of at least two names of which the last is a word, such as
/// example.com/page; a single word or a number is text, not a link.
QUrl TypedAddress(const QString& text)
{
    static const QRegularExpression kScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    static const QRegularExpression kNamedHost(QStringLiteral(R"(^[^.\s]+(\.[^.\s]+)*\.\p{L}[-\p{L}\p{N}]*$)"));
    static const QRegularExpression kNumericHost(QStringLiteral(R"(^\d{1,3}(\.\d{1,3}){3}$)"));
    static const QRegularExpression kSpace(QStringLiteral(R"(\s)"));
    if (text.isEmpty() || text.contains(kSpace))
        return {};
    if (kScheme.match(text).hasMatch())
        return QUrl(text, QUrl::TolerantMode);
    // As typed: the parser reads 3.14 as the address 3.0.0.14.
    static const QRegularExpression kHostEnd(QStringLiteral("[:/?#]"));
    const QString host = text.section(kHostEnd, 0, 0);
    if (!kNamedHost.match(host).hasMatch() && !kNumericHost.match(host).hasMatch())
        return {};
    return QUrl::fromUserInput(text);
}

/// Empty when the data holds none.
QUrl WebUrlOf(const QMimeData& data)
{
    for (const QUrl& url : data.urls()) {
        if (WebLinkItem::IsWebUrl(url))
            return url;
    }
    const QUrl typed = TypedAddress(data.text().trimmed());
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
