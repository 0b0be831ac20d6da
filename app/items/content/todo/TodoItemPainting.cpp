// How a checklist looks.

#include "app/items/content/todo/TodoItem.h"
#include "app/items/content/todo/TodoMetrics.h"
#include "app/items/structure/SvgPixmap.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace {

constexpr int kWrappedTextFlags = int(Qt::AlignLeft | Qt::AlignTop) | todometrics::kTextWrapFlags;

constexpr int kMutedTextAlpha = 150;
constexpr int kHoverFillAlpha = 45;
// Subtracting these margins from a strip shrinks it by 4 units at the left and right and by 1 at
// the top and bottom, so the fills of neighbouring rows do not touch.
constexpr QMarginsF kHoverInset(4, 1, 4, 1);
constexpr qreal kHoverRadius = 5;

constexpr int kGuideAlpha = 80;
constexpr qreal kFirstGuideX = 18;
constexpr qreal kGuideInset = 3;

constexpr qreal kCheckboxPenWidth = 1.2;
constexpr qreal kCheckboxRadius = 3;
constexpr qreal kTickPenWidth = 1.8;
/// In units of the checkbox's size.
constexpr QPointF kTickPoints[] = {{0.22, 0.52}, {0.42, 0.72}, {0.78, 0.30}};

constexpr int kSmallestTodoIconPx = 18;
constexpr int kLargestTodoIconPx = 288;

QColor WithTodoAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

void DrawHoverFill(QPainter* painter, const QRectF& strip)
{
    // The pen is switched off here and not put back, so whatever is drawn next has to set its own.
    painter->setPen(Qt::NoPen);
    painter->setBrush(WithTodoAlpha(hx::ui::ThemeColor(hx::ui::BORDER), kHoverFillAlpha));
    painter->drawRoundedRect(strip - kHoverInset, kHoverRadius, kHoverRadius);
}

void DrawCheckbox(QPainter* painter, const QRectF& box, bool done, const QColor& lineColor)
{
    const QColor doneFill = hx::ui::ThemeColor(hx::ui::PRIMARY);
    painter->setPen(QPen(lineColor, kCheckboxPenWidth));
    painter->setBrush(done ? QBrush(doneFill) : QBrush());
    painter->drawRoundedRect(box, kCheckboxRadius, kCheckboxRadius);
    if (!done)
        return;

    QPolygonF tick;
    // Both coordinates scale with the width, which fits a square box. In a box 10 units wide the
    // tick runs from (2.2, 5.2) down to (4.2, 7.2) and up to (7.8, 3).
    for (const QPointF& point : kTickPoints)
        tick << box.topLeft() + point * box.width();
    painter->setPen(QPen(hx::ui::GetTextColorFor(doneFill), kTickPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPolyline(tick);
}

/// From one of a few sizes, so that zooming neither blurs the icon nor renders it anew for each frame.
void DrawTodoIcon(QPainter* painter, const QRectF& target, const QString& path, const QColor& color)
{
    // The width that the icon covers in device pixels, from its width in item units, the screen's
    // pixel ratio and the painter's zoom. An icon of 18 units at ratio 2 and zoom 1.5 covers 54.
    const qreal shownPx = target.width() * painter->device()->devicePixelRatio() *
                          QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
    // Doubling from 18 stops at the first size that is large enough: 54 pixels take the 72 pixel
    // rendering, which is then scaled down. Above 288 the largest one is stretched instead, which
    // bounds the number of sizes asked of the cache to five for each path and colour.
    int size = kSmallestTodoIconPx;
    while (size < shownPx && size < kLargestTodoIconPx)
        size *= 2;
    const QPixmap icon = CachedSvgPixmap(path, {size, size}, color);
    hx::ui::DrawPicture(*painter, target, icon, icon.rect());
}

} // namespace

QList<QByteArray> TodoItem::PropertiesChangedWith(QByteArrayView property) const
{
    // Matches OnBackgroundColorWasSet(), which overwrites the border colour too. A further
    // property changed there belongs in this list as well.
    return property == "backgroundColor" ? QList<QByteArray>{"borderColor"} : QList<QByteArray>{};
}

void TodoItem::OnBackgroundColorWasSet()
{
    // The painting code reads these three colours instead of deriving them for each frame, so they
    // have to be renewed with every change of the background. The muted colour is the text colour
    // made translucent and must come after it.
    m_textColor = hx::ui::GetTextColorFor(GetBackgroundColor());
    m_mutedTextColor = WithTodoAlpha(m_textColor, kMutedTextAlpha);
    m_lineColor = hx::ui::GetBorderColorFor(GetBackgroundColor());
    // A record has its own border colour, and it is read first.
    if (!IsDeserializing())
        SetBorderColor(m_lineColor);
    update();
}

void TodoItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    BaseRectItem::paint(painter, option, widget);

    // The layout is computed afresh for each paint, and the rows are then drawn by its indices; it
    // has to have one entry for each row of m_rows at most.
    const Layout layout = ComputeLayout();
    QPainterPath frame;
    frame.addRoundedRect(rect(), GetCornerRadius(), GetCornerRadius());
    painter->save();
    // Keeps rows and hover fills inside the rounded corners. Intersecting leaves a clip that is
    // already in force effective.
    painter->setClipPath(frame, Qt::IntersectClip);

    // A title under edit is left out, or it would show a second time along with the editor's text.
    // DrawRow() does the same for the row under edit.
    if (!m_editingTitle) {
        painter->setFont(TodoTitleFont());
        painter->setPen(m_textColor);
        painter->drawText(layout.title, kWrappedTextFlags, m_title);
    }
    painter->setPen(m_lineColor);
    painter->drawLine(layout.separator.topLeft(), layout.separator.topRight());
    for (int row = 0; row < layout.rows.size(); ++row)
        DrawRow(painter, layout.rows[row], row);
    DrawFooter(painter, layout.addRow);

    // Lifts the clip before the label and the overlays are drawn, so that they may reach beyond
    // the frame.
    painter->restore();
    DrawLabel(painter);
    DrawCompositionOverlays(painter);
}

void TodoItem::DrawRow(QPainter* painter, const RowLayout& layout, int row) const
{
    const TodoRow& content = m_rows[row];
    // SetHover() records the hit on a read-only board too, so that state has to be checked here
    // before anything is offered for clicking.
    const bool hovered = m_hover.row == row && !IsReadOnly();
    if (hovered)
        DrawHoverFill(painter, layout.row);

    painter->setPen(WithTodoAlpha(m_lineColor, kGuideAlpha));
    // One guide for each level above the row's own: depth 2 draws lines at x 18 and 40, depth 0
    // none.
    for (int level = 0; level < content.depth; ++level) {
        const qreal x = kFirstGuideX + level * todometrics::kIndentStep;
        painter->drawLine(QLineF(x, layout.row.top() + kGuideInset, x, layout.row.bottom() - kGuideInset));
    }
    // An empty box is nothing but its outline, and the line colour hardly shows on a dark background.
    DrawCheckbox(painter, layout.checkbox, content.done, content.done ? m_lineColor : m_mutedTextColor);

    if (row != m_editingRow) {
        painter->setFont(TodoRowFont(content.done));
        painter->setPen(content.done ? m_mutedTextColor : m_textColor);
        painter->drawText(layout.text, kWrappedTextFlags, content.text);
    }
    if (hovered)
        DrawTodoIcon(painter, layout.removeButton, QStringLiteral(":/resources/icons/cross.svg"), m_textColor);
}

void TodoItem::DrawFooter(QPainter* painter, const QRectF& strip) const
{
    using todometrics::kIconSize;
    using todometrics::kMargin;
    // Only the means of adding a row depend on this; the count below is drawn on a read-only board
    // as well.
    if (!IsReadOnly()) {
        if (m_hover.part == EHitPart::AddRow)
            DrawHoverFill(painter, strip);
        DrawTodoIcon(painter, {kMargin, strip.center().y() - kIconSize / 2, kIconSize, kIconSize},
                     QStringLiteral(":/resources/icons/plus.svg"), m_textColor);
    }

    // Counted anew at each paint, so it needs no upkeep when rows change. Two done rows out of
    // five show as "2/5".
    const auto doneCount = std::ranges::count_if(m_rows, &TodoRow::done);
    painter->setFont(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_SMALL));
    painter->setPen(m_mutedTextColor);
    painter->drawText(strip.adjusted(0, 0, -kMargin, 0), Qt::AlignRight | Qt::AlignVCenter,
                      QStringLiteral("%1/%2").arg(doneCount).arg(m_rows.size()));
}
