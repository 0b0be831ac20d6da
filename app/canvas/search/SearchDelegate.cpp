/*
 * Paints a search hit as one rounded row of fixed height. paint() reads the whole SearchResult
 * through SearchModel::ResultRole, then lays out icon, title and description from the left. What
 * stands on the right depends on the kind: a navigation hit gets its preview and stars, another
 * hit the shortcut of the action whose id is in its data. The helpers share one content rectangle
 * and a reserved right column, so their widths have to agree.
 */
#include "app/canvas/search/SearchDelegate.h"

#include "app/canvas/search/SearchModel.h"
#include "framework/input/InputManager.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

using hx::ui::ERole;
using hx::ui::ThemeColor;

constexpr int kHitHeightPx = 60;
constexpr int kHitRadiusPx = 8;
constexpr int kHitGapPx = 8;
constexpr int kHitIconPx = 24;
constexpr int kRightColumnPx = 130;
constexpr int kPreviewRadiusPx = 4;
constexpr int kStarCount = 5;
constexpr QColor kSelectedHitColor(70, 70, 70);
constexpr QColor kStarColor(255, 215, 0);
// drawText() takes alignment and text flags together as one int. TextSingleLine keeps a title or
// description that has line breaks on its one row.
constexpr int kOneLineLeft = int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine;

void DrawHitTexts(QPainter& painter, const QRect& content, const SearchResult& hit)
{
    // The right column is left free even when nothing is drawn there. In a row 600 px wide the
    // content has 584, and the title area 584 - 32 - 138 = 414.
    const QRect titleArea = content.adjusted(kHitIconPx + kHitGapPx, 0, -kRightColumnPx - kHitGapPx, 0);
    painter.setPen(Qt::white);
    painter.drawText(titleArea, kOneLineLeft, hit.title);

    const QFontMetrics metrics = painter.fontMetrics();
    // The description gets what the title leaves: of 414 px, a title 100 px wide leaves 306.
    const QRect rest = titleArea.adjusted(metrics.horizontalAdvance(hit.title) + kHitGapPx, 0, 0, 0);
    painter.setPen(ThemeColor(ERole::TEXT_MUTED));
    painter.drawText(rest, kOneLineLeft, metrics.elidedText(hit.description, Qt::ElideRight, rest.width()));
}

void DrawRightColumn(QPainter& painter, QRect area, const QColor& color, const QString& text)
{
    // QRect::right() is the last pixel inside, hence the + 1: with right() at 583 the column runs
    // from 454 to 583, exactly 130 px.
    area.setLeft(area.right() + 1 - kRightColumnPx);
    painter.setPen(color);
    painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, text);
}

void DrawHitPreview(QPainter& painter, const QRectF& square, const QPixmap& preview)
{
    QPainterPath outline;
    outline.addRoundedRect(square, kPreviewRadiusPx, kPreviewRadiusPx);
    // Fits the whole picture in without distortion: in a square of 44 px, a preview of 200 x 100
    // becomes 44 x 22 with 11 px free above and below.
    QRectF target(QPointF(), QSizeF(preview.size()).scaled(square.size(), Qt::KeepAspectRatio));
    target.moveCenter(square.center());

    // The clip has to end before the outline is stroked, or it would cut off the outer half of the
    // line. Intersecting keeps a clip that the painter already has.
    painter.save();
    painter.setClipPath(outline, Qt::IntersectClip);
    painter.drawPixmap(target, preview, preview.rect());
    painter.restore();
    painter.strokePath(outline, QPen(ThemeColor(ERole::BORDER_HIGHLIGHT), 1));
}

void DrawRatingAndPreview(QPainter& painter, QRect area, const SearchResult& hit)
{
    if (!hit.preview.isNull()) {
        const int side = area.height();
        DrawHitPreview(painter, QRect(area.right() + 1 - side, area.top(), side, side), hit.preview);
        // Moves the stars to the left of the preview. The rectangle is a copy, so the caller's
        // stays whole.
        area.adjust(0, 0, -side - kHitGapPx, 0);
    }
    if (hit.rating > 0) {
        // The cap keeps the count of empty stars from going negative: a rating of 3 gives three
        // filled and two empty, one of 7 five filled.
        const int filled = std::min(hit.rating, kStarCount);
        DrawRightColumn(painter, area, kStarColor, QString(filled, u'★') + QString(kStarCount - filled, u'☆'));
    }
}

} // namespace

void SearchDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto hit = index.data(SearchModel::ResultRole).value<SearchResult>();
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setFont(option.font);
    if (option.state.testFlag(QStyle::State_Selected)) {
        QPainterPath background;
        background.addRoundedRect(option.rect, kHitRadiusPx, kHitRadiusPx);
        painter->fillPath(background, kSelectedHitColor);
    }

    const QRect content = option.rect.adjusted(kHitGapPx, kHitGapPx, -kHitGapPx, -kHitGapPx);
    hit.icon.paint(painter, content.left(), content.top() + (content.height() - kHitIconPx) / 2, kHitIconPx,
                   kHitIconPx);
    DrawHitTexts(*painter, content, hit);
    if (hit.kind == SearchResult::Navigation) {
        // An id without an action leaves the right side empty.
        DrawRatingAndPreview(*painter, content, hit);
    } else if (const QAction* action = hx::input::InputManager::Get()->GetAction(hit.data.toString())) {
        DrawRightColumn(*painter, content, ThemeColor(ERole::TEXT_MUTED),
                        action->shortcut().toString(QKeySequence::NativeText));
    }
    painter->restore();
}

QSize SearchDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // After the 8 px gaps above and below, 60 px leave 44 for the content, which is also the side
    // of the preview.
    return {QStyledItemDelegate::sizeHint(option, index).width(), kHitHeightPx};
}
