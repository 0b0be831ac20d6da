/*
 * Paints one cell of the projects grid in layers: the highlight of a selected cell, then the
 * picture or the add box, then the name along the bottom. The model's decoration supplies the icon
 * and its path role decides between picture and box. The helpers change the painter freely, since
 * paint() saves and restores its state around them.
 */
#include "app/projects/page/ProjectItemDelegate.h"

#include "app/projects/page/ProjectsItemModel.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

using hx::ui::ThemeColor;

constexpr QMargins kCellPaddingPx(8, 8, 8, 8);
constexpr int kCellRadiusPx = 16;
constexpr qreal kPictureRadiusPerWidth = 0.125;
constexpr int kMinPictureRadiusPx = 2;
constexpr QSize kAddBoxOuterSizePx(128, 128);
constexpr int kAddBoxBorderPx = 2;
constexpr QSize kAddIconSizePx(64, 64);
constexpr int kNameOffsetPx = 2;

void PaintProjectPicture(QPainter* painter, const QRect& cell, const QIcon& picture)
{
    QRect square = cell - kCellPaddingPx;
    // As high as it is wide, which leaves the rest of the cell to the name: a cell of 128 by 148
    // gets a picture of 112 by 112.
    square.setHeight(square.width());
    // 112 pixels give a radius of 14; a picture of 8 would give 1, which is raised to 2.
    const int radius = std::max(kMinPictureRadiusPx, qRound(square.width() * kPictureRadiusPerWidth));
    QPainterPath outline;
    outline.addRoundedRect(square, radius, radius);

    // The clip has to be undone here, or it would cut off the name painted next.
    painter->save();
    painter->setClipPath(outline, Qt::IntersectClip);
    picture.paint(painter, square);
    painter->restore();
}

void PaintAddBox(QPainter* painter, const QRect& cell, const QIcon& icon, bool hovered)
{
    const QRect box = QRect(cell.topLeft(), kAddBoxOuterSizePx) - kCellPaddingPx;
    painter->setPen(QPen(ThemeColor(hx::ui::BORDER_HIGHLIGHT), kAddBoxBorderPx));
    // An empty brush paints nothing, so without the pointer over it the box is only a border.
    painter->setBrush(hovered ? QBrush(ThemeColor(hx::ui::BACKGROUND_LIGHT)) : QBrush());
    painter->drawRoundedRect(box, kCellRadiusPx, kCellRadiusPx);

    QRect place(QPoint(), kAddIconSizePx);
    place.moveCenter(box.center());
    icon.paint(painter, place);
}

void PaintCellName(QPainter* painter, const QRect& cell, const QString& name, QFont font, bool selected)
{
    if (selected) {
        // A font sized in pixels reports -1 here and only turns bold.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() + 1);
        font.setWeight(QFont::Bold);
    }
    const QFontMetrics metrics(font);
    QRect place = cell;
    // Only the top moves, so the name is centred between there and the cell's lower edge. In a
    // cell from 0 to 147 with a font 16 high, the top is 139 - 16 + 2 = 125.
    place.setTop((cell - kCellPaddingPx).bottom() - metrics.height() + kNameOffsetPx);

    painter->setFont(font);
    painter->setPen(ThemeColor(selected ? hx::ui::TEXT : hx::ui::TEXT_MUTED));
    painter->drawText(place, Qt::AlignCenter, metrics.elidedText(name, Qt::ElideMiddle, place.width()));
}

} // namespace

void ProjectItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (selected) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(ThemeColor(hx::ui::BACKGROUND_LIGHT));
        painter->drawRoundedRect(option.rect, kCellRadiusPx, kCellRadiusPx);
    }

    const auto icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (ProjectsItemModel::IsAddCell(index))
        PaintAddBox(painter, option.rect, icon, option.state.testFlag(QStyle::State_MouseOver));
    else
        PaintProjectPicture(painter, option.rect, icon);
    PaintCellName(painter, option.rect, index.data().toString(), option.font, selected);
    painter->restore();
}
