/*
 * Draws a name box over an item, a lock box beside it if the item is locked, and a column of
 * detail boxes below. Draw sets the font before each measurement, because BoxSize measures with
 * whatever font the painter holds. DetailLines prepares the lines for a video and leaves out what
 * is unknown.
 */
#include "app/canvas/view/ItemTypeHints.h"

#include "app/canvas/Canvas.h"
#include "app/items/BaseRectItem.h"
#include "app/items/ItemType.h"
#include "framework/stringutils/StringUtils.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/SvgRendererFactory.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QPainter>

namespace itemtypehints {
namespace {

constexpr qreal kPaddingPx = 4;
constexpr qreal kLineGapPx = 2;
constexpr qreal kLockSidePx = 24;
constexpr int kDetailFontReductionPt = 2;

// The names are only marked for translation here and translated in TypeName, so the context must
// stay "Canvas" in both places.
constexpr struct {
    int type;
    const char* name;
} kTypeNames[] = {
    {itemtype::kImage, QT_TRANSLATE_NOOP("Canvas", "Image")},
    {itemtype::kGif, QT_TRANSLATE_NOOP("Canvas", "Gif")},
    {itemtype::kVideo, QT_TRANSLATE_NOOP("Canvas", "Video")},
    {itemtype::kPdf, QT_TRANSLATE_NOOP("Canvas", "Pdf")},
    {itemtype::kLine, QT_TRANSLATE_NOOP("Canvas", "Line")},
    {itemtype::kShape, QT_TRANSLATE_NOOP("Canvas", "Shape")},
    {itemtype::kText, QT_TRANSLATE_NOOP("Canvas", "Text")},
    {itemtype::kTodo, QT_TRANSLATE_NOOP("Canvas", "To Do")},
    {itemtype::kColorSwatch, QT_TRANSLATE_NOOP("Canvas", "Color Swatch")},
    {itemtype::kSvg, QT_TRANSLATE_NOOP("Canvas", "Svg")},
};

// Decimal units: 2,500,000 gives "2.50 Mbps" and 128,000 gives "128 kbps".
QString BitrateText(qint64 bitsPerSecond)
{
    const auto bits = static_cast<double>(bitsPerSecond);
    if (bits >= 1e6)
        return QStringLiteral("%1 Mbps").arg(bits / 1e6, 0, 'f', 2);
    if (bits >= 1e3)
        return QStringLiteral("%1 kbps").arg(bits / 1e3, 0, 'f', 0);
    return QStringLiteral("%1 bps").arg(bitsPerSecond);
}

QSizeF BoxSize(const QPainter& painter, const QString& text)
{
    const QFontMetrics metrics = painter.fontMetrics();
    // Padding goes to the sides only: a text 50 pixels wide gets a box of 58, as high as the font.
    return {metrics.horizontalAdvance(text) + 2 * kPaddingPx, static_cast<qreal>(metrics.height())};
}

void DrawBox(QPainter* painter, const QRectF& box, const QString& text)
{
    const QColor fill = hx::ui::ThemeColor(hx::ui::BACKGROUND_DARK);
    // Width 0 is a cosmetic pen, one pixel wide under any transform.
    painter->setPen(QPen(hx::ui::ThemeColor(hx::ui::PRIMARY), 0));
    painter->setBrush(fill);
    painter->drawRect(box);
    painter->setPen(hx::ui::GetTextColorFor(fill));
    painter->drawText(box, Qt::AlignCenter, text);
}

} // namespace

QString TypeName(const BaseRectItem& item)
{
    for (const auto& [type, name] : kTypeNames) {
        if (type == item.type())
            return Canvas::tr(name);
    }
    // Class names are not translated.
    return QString::fromLatin1(item.metaObject()->className());
}

QStringList DetailLines(const VideoDetails& video)
{
    QStringList lines;
    if (!video.codec.isEmpty())
        lines << video.codec;
    if (!video.size.isEmpty())
        lines << QStringLiteral("%1x%2").arg(video.size.width()).arg(video.size.height());
    if (video.framesPerSecond > 0)
        lines << Canvas::tr("%1 fps").arg(video.framesPerSecond, 0, 'f', 2);
    // A count of one says nothing of a video's length, so it is left out like an unknown one.
    if (video.frameCount > 1)
        lines << Canvas::tr("%1 frames").arg(video.frameCount);
    if (video.durationMs > 0)
        lines << hx::stringutils::FormatMediaDuration(video.durationMs);
    if (video.bitsPerSecond > 0)
        lines << BitrateText(video.bitsPerSecond);
    return lines;
}

// Leaves its own font, pen and brush on the painter; a caller that needs the old ones must save
// them.
void Draw(QPainter* painter, const QPointF& center, const BaseRectItem& item, const QStringList& details)
{
    QFont font = hx::ui::ThemeManager::Get()->fontTitle(hx::ui::TYPOGRAPHY_MEDIUM);
    painter->setFont(font);
    const QString name = TypeName(item);
    QRectF box({}, BoxSize(*painter, name));
    box.moveCenter(center);
    DrawBox(painter, box, name);

    if (item.IsLocked()) {
        const QRectF lock(box.right() + kPaddingPx, center.y() - kLockSidePx / 2, kLockSidePx, kLockSidePx);
        // The empty text leaves just the frame and fill behind the icon.
        DrawBox(painter, lock, {});
        painter->drawPixmap(lock.toRect(), hx::ui::SvgRendererFactory::Get()->RenderToPixmap(
                                               QStringLiteral(":/resources/icons/lock-filled.svg")));
    }

    font.setPointSize(font.pointSize() - kDetailFontReductionPt);
    painter->setFont(font);
    for (const QString& line : details) {
        // Each box hangs from the one before, aligned left with the name and 2 pixels lower, so
        // `box` must carry over between rounds.
        box = QRectF(box.bottomLeft() + QPointF(0, kLineGapPx), BoxSize(*painter, line));
        DrawBox(painter, box, line);
    }
}

} // namespace itemtypehints
