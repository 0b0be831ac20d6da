/*
 * Decides from an item's type id whether and where its label is shown, and measures and paints the
 * badge. Callers get the size from BadgeSize and hand it to DrawBadge with the same text.
 */
#include "app/items/LabelDefs.h"

#include "app/items/BaseRectItem.h"
#include "framework/ui/components/Badge.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QFontMetrics>

namespace labeldefs {
namespace {

// Added once to the text's whole size, so these are totals and not per side: a text of 100 by 20
// gives a badge of 124 by 32.
constexpr QSize kBadgePaddingPx(24, 12);
constexpr int kBadgeRadiusPx = 5;

// Shared by measuring and drawing; with different fonts the text would no longer match its badge.
QFont BadgeFont()
{
    return hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_LARGE);
}

} // namespace

ELabelPosition PositionForType(int type)
{
    switch (type) {
    case itemtype::kLine:
    case itemtype::kShape:
    case itemtype::kEdge:
        return ELabelPosition::Centered;
    case itemtype::kGif:
    case itemtype::kImage:
    case itemtype::kSvg:
    case itemtype::kVideo:
    case itemtype::kPdf:
    case itemtype::kColorSwatch:
    case itemtype::kAudio:
    case itemtype::kPortal:
    case itemtype::kWebLink:
    case itemtype::kTodo:
        return ELabelPosition::OutsideTopLeft;
    // Types not listed, such as text, notes, groups and handles, carry no label.
    default:
        return ELabelPosition::None;
    }
}

bool IsLabelCapableItem(const BaseRectItem* item)
{
    return item && PositionForType(item->type()) != ELabelPosition::None;
}

QSize BadgeSize(const QString& text)
{
    return QFontMetrics(BadgeFont()).size(Qt::TextSingleLine, text) + kBadgePaddingPx;
}

void DrawBadge(QPainter* painter, const QSize& size, const QString& text, const QColor& outline)
{
    hx::ui::components::Badge::Draw(painter, QRect({0, 0}, size), hx::ui::ThemeColor(hx::ui::BACKGROUND),
                                    /*drawShadow=*/false, 0, text, BadgeFont(), /*drawOutline=*/true, outline,
                                    kBadgeRadiusPx);
}

} // namespace labeldefs
