#include "app/items/FilePlaceholder.h"

#include "app/items/BaseRectItem.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

/// The size of the placeholder's text, for an item of that size on screen.
int PlaceholderFontSizePx(const QSizeF& screenSize)
{
    constexpr qreal kShareOfHeight = 0.12;
    constexpr qreal kComfortableMinPx = 10;
    constexpr qreal kMaxPx = 34;
    constexpr qreal kMinPx = 4;
    const qreal wanted = qBound(kComfortableMinPx, kShareOfHeight * screenSize.height(), kMaxPx);
    return qRound(std::max(kMinPx, std::min({wanted, screenSize.height() / 2, screenSize.width() / 2})));
}

constexpr int kPlaceholderTextFlags = Qt::AlignCenter | Qt::TextWordWrap;
constexpr qreal kPlaceholderMarginPx = 4;

/// `message` with `path` in it, shortened until it fits `box` whole: a long path would otherwise be cut off at the
/// edges of a small item. The folder goes first, then the middle of the file name.
QString FittedPlaceholderText(const QString& message, const QString& path, const QFontMetricsF& metrics,
                              const QRectF& box)
{
    const auto fits = [&](const QString& text) {
        const QRectF used = metrics.boundingRect(box, kPlaceholderTextFlags, text);
        return used.height() <= box.height() && used.width() <= box.width();
    };
    if (QString whole = message.arg(path); fits(whole))
        return whole;
    const QString name = QFileInfo(path).fileName();
    if (QString named = message.arg(name); fits(named))
        return named;
    const qreal roomForName = box.width() - metrics.horizontalAdvance(message.arg(QString()));
    QString shortened = message.arg(metrics.elidedText(name, Qt::ElideMiddle, std::max<qreal>(0, roomForName)));
    if (fits(shortened))
        return shortened;
    // Too small for the message on one line: keep what one line holds rather than wrap past the edges.
    return metrics.elidedText(shortened, Qt::ElideRight, box.width());
}

} // namespace

namespace fileplaceholder {

void Draw(QPainter* painter, const QRectF& rect, const QString& path, bool missing)
{
    if (rect.isEmpty())
        return;
    painter->fillRect(rect, Qt::black);

    const auto pixelsPerUnit = [](qreal dx, qreal dy) {
        const qreal length = std::hypot(dx, dy);
        return length < BaseRectItem::kMinViewScale ? 1 : length;
    };
    const QTransform world = painter->worldTransform();
    const qreal scaleX = pixelsPerUnit(world.m11(), world.m12());
    const qreal scaleY = pixelsPerUnit(world.m21(), world.m22());
    QRectF screenRect(0, 0, rect.width() * scaleX, rect.height() * scaleY);
    screenRect.moveCenter({});

    QFont font = hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_BODY);
    font.setPixelSize(PlaceholderFontSizePx(screenRect.size()));
    // The image item's texts, which every item that shows a file shares.
    const QString message = missing ? QCoreApplication::translate("ImageItem", "missed file: %1")
                                    : QCoreApplication::translate("ImageItem", "unable to load file: %1");

    painter->save();
    painter->translate(rect.center());
    painter->scale(1 / scaleX, 1 / scaleY);
    painter->setFont(font);
    painter->setPen(Qt::red);
    const qreal margin = std::min(kPlaceholderMarginPx, screenRect.width() / 8);
    const QRectF textRect = screenRect.adjusted(margin, 0, -margin, 0);
    painter->drawText(textRect, kPlaceholderTextFlags,
                      FittedPlaceholderText(message, path, QFontMetricsF(font), textRect));
    painter->restore();
}

} // namespace fileplaceholder
