// Where the parts of a checklist lie, and how it is sized.

#include "app/identifiers/Settings.h"
#include "app/items/ItemHost.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/content/todo/TodoMetrics.h"
#include "framework/math/Math.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kTitleToSeparator = 8;
constexpr qreal kSeparatorToRows = 9;
constexpr qreal kCheckboxSize = 16;
constexpr qreal kCheckboxToText = 8;
constexpr qreal kTextToRemoveButton = 6;
constexpr qreal kRemoveButtonOverhang = 2;
constexpr qreal kRowPadding = 4;
constexpr qreal kMinRowHeight = 24;
constexpr qreal kAddRowHeight = 28;
// Tall enough for the text to be limited by its width alone while it is measured.
constexpr qreal kUnboundedHeight = 100'000;
// The height is stored through a float, so an exact comparison with the computed one could see a
// change where there is none.
constexpr qreal kHeightTolerance = 0.01;

// Scales this small are replaced or raised before anything is divided by them.
constexpr float kMinDivisorScale = 0.001f;
constexpr float kMinTodoScale = 0.05f;
constexpr float kUnchangedScaleTolerance = 0.005f;
constexpr float kMinTodoRotationDegrees = 0.001f;
/// A narrower drag counts as a click.
constexpr float kMinDraggedWidthPx = 60;

qreal WrappedHeight(const QFontMetricsF& metrics, const QString& text, qreal width)
{
    // An empty text still takes one line, which leaves room for the caret.
    if (text.isEmpty())
        return metrics.height();
    const QRectF bounds =
        metrics.boundingRect(QRectF(0, 0, width, kUnboundedHeight), todometrics::kTextWrapFlags, text);
    return std::max(metrics.height(), bounds.height());
}

TodoItem::RowLayout LayOutRow(const todorows::Row& row, const QFontMetricsF& metrics, qreal top, qreal width)
{
    using namespace todometrics;
    const qreal checkboxLeft = kMargin + row.depth * kIndentStep;
    const qreal textLeft = checkboxLeft + kCheckboxSize + kCheckboxToText;
    const qreal buttonLeft = width - kMargin - kIconSize;
    // Deep nesting in a narrow list could use up the whole width, so the text keeps a minimum to
    // wrap in.
    const qreal textWidth = std::max(kMinTextWidth, buttonLeft - kTextToRemoveButton - textLeft);
    // A text 15 high gives 15 + 8 = 23, raised to 24; one 30 high gives 38.
    const qreal height = std::max(kMinRowHeight, WrappedHeight(metrics, row.text, textWidth) + 2 * kRowPadding);
    // The checkbox is centred in the minimum row height, 4 below the top, and so stays beside the
    // first line of a wrapped text. The remove button is centred in the full height.
    return {
        .row = {0, top, width, height},
        .checkbox = {checkboxLeft, top + (kMinRowHeight - kCheckboxSize) / 2, kCheckboxSize, kCheckboxSize},
        .text = {textLeft, top + kRowPadding, textWidth, height - 2 * kRowPadding},
        .removeButton = {buttonLeft + kRemoveButtonOverhang, top + (height - kIconSize) / 2, kIconSize, kIconSize},
    };
}

QTransform TodoPlacement(const QPointF& position, float degrees, qreal scale)
{
    // Points are scaled first, then rotated, then moved, so the item's origin lands exactly on the
    // position.
    QTransform placement = QTransform::fromTranslate(position.x(), position.y());
    if (std::abs(degrees) > kMinTodoRotationDegrees)
        placement.rotate(degrees);
    return placement.scale(scale, scale);
}

} // namespace

QJsonObject TodoItem::CreateJsonData(const QUuid& uid, const QPointF& scenePos, float zoom)
{
    // A temporary item gives the record the usual defaults and a measured height. At zoom 2 its
    // scale is 0.5; a zoom too small to divide by gives scale 1.
    TodoItem item(uid);
    item.SetItemTransform(TodoPlacement(scenePos, 0, zoom > kMinDivisorScale ? 1.0 / zoom : 1.0));
    return item.Serialize();
}

QFont TodoItem::TodoTitleFont()
{
    return hx::ui::ThemeManager::Get()->fontTitle(hx::ui::TYPOGRAPHY_MEDIUM);
}

QFont TodoItem::TodoRowFont(bool done)
{
    QFont font = hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_BODY);
    font.setStrikeOut(done);
    return font;
}

// Built anew on each call from the width, the fonts and the content. It must not depend on the
// item's height, which is derived from it.
TodoItem::Layout TodoItem::ComputeLayout() const
{
    using todometrics::kMargin;
    const qreal width = std::max(GetWidth(), kMinWidth);
    const qreal innerWidth = width - 2 * kMargin;

    Layout layout;
    layout.title = {kMargin, kMargin, innerWidth, WrappedHeight(QFontMetricsF(TodoTitleFont()), m_title, innerWidth)};
    layout.separator = {kMargin, layout.title.bottom() + kTitleToSeparator, innerWidth, 1};

    // Ticked rows are measured with the same font, as striking text out does not change its size.
    const QFontMetricsF rowMetrics(TodoRowFont());
    qreal top = layout.separator.top() + kSeparatorToRows;
    for (const TodoRow& row : m_rows) {
        layout.rows.append(LayOutRow(row, rowMetrics, top, width));
        top = layout.rows.last().row.bottom();
    }
    layout.addRow = {0, top, width, kAddRowHeight};
    return layout;
}

qreal TodoItem::ContentHeight() const
{
    return ComputeLayout().addRow.bottom() + todometrics::kMargin;
}

TodoItem::Hit TodoItem::HitTest(const QPointF& itemPos) const
{
    const Layout layout = ComputeLayout();
    for (int i = 0; i < layout.rows.size(); ++i) {
        const RowLayout& row = layout.rows[i];
        // QRectF counts its edges as inside, so a point on the border of two rows belongs to the
        // upper one, which is tried first.
        if (!row.row.contains(itemPos))
            continue;
        // The button lies inside the row and is tested before the rest of it. On a read-only board
        // its place counts as part of the row.
        if (!IsReadOnly() && row.removeButton.contains(itemPos))
            return {EHitPart::RemoveButton, i};
        return {row.checkbox.contains(itemPos) ? EHitPart::Checkbox : EHitPart::RowText, i};
    }
    if (layout.addRow.contains(itemPos))
        return {EHitPart::AddRow};
    return {layout.title.contains(itemPos) ? EHitPart::Title : EHitPart::None};
}

void TodoItem::UpdateLayoutHeight()
{
    const qreal height = ContentHeight();
    if (std::abs(height - GetHeight()) > kHeightTolerance)
        SetHeight(float(height));
    // Needed even at an unchanged height: an indent moves the text and narrows it without always
    // adding a line.
    UpdateEditorGeometry();
    UpdateCanvasDecorations();
}

void TodoItem::UpdateCanvasDecorations()
{
    ItemHost* canvas = GetOwningCanvas();
    if (!canvas)
        return;
    // During a gizmo drag the rectangle is left alone; OnGizmoEnd brings it up to date.
    if (isSelected() && m_gizmoStartWidth <= 0)
        canvas->UpdateGizmoRect();
    canvas->UpdatePropertiesWidgetPosition();
}

void TodoItem::SetWidth(float width)
{
    // A width that is not finite or not positive is ignored, while a small positive one is raised
    // to the minimum. The height follows, since the text wraps differently.
    if (!std::isfinite(width) || width <= 0)
        return;
    BaseRectItem::SetWidth(std::max(width, kMinWidth));
    UpdateLayoutHeight();
}

void TodoItem::SetItemTransform(const QTransform& transform)
{
    if (m_gizmoStartWidth <= 0) {
        BaseRectItem::SetItemTransform(transform);
        return;
    }
    const auto scaleY = float(std::hypot(transform.m21(), transform.m22()));
    // Both ratios, and the width they are applied to, refer to the start of the drag, so repeated
    // calls do not add up.
    const float stretchX = float(std::hypot(transform.m11(), transform.m12())) / m_gizmoStartScale;
    const float stretchY = scaleY / m_gizmoStartScale;
    // From width 300 at scale 1, scales of 1.5 across and 1 down give width 450 at scale 1. With
    // 1.5 both ways the width stays 300 and the scale becomes 1.5.
    if (std::abs(stretchY - 1) <= kUnchangedScaleTolerance && std::abs(stretchX - 1) > kUnchangedScaleTolerance)
        SetWidth(std::max(kMinWidth, m_gizmoStartWidth * stretchX));

    // The vertical scale serves both axes, so the text is not distorted; a sideways stretch has
    // already gone into the width.
    BaseRectItem::SetItemTransform(TodoPlacement({transform.dx(), transform.dy()},
                                                 hx::math::GetRotationFromTransformInDegrees(transform),
                                                 std::max(kMinTodoScale, scaleY)));
}

void TodoItem::OnGizmoBegin()
{
    m_gizmoStartWidth = GetWidth();
    m_gizmoStartScale = GetScale() > kMinDivisorScale ? GetScale() : 1;
}

void TodoItem::OnGizmoEnd()
{
    // Cleared first, as a start width above 0 would keep UpdateLayoutHeight from refreshing the
    // gizmo.
    m_gizmoStartWidth = 0;
    m_gizmoStartScale = 1;
    UpdateLayoutHeight();
}

void TodoItem::UpdateItemFromMouseDragPositionsStarted(const QPointF& start, const QPointF& current)
{
    UpdateItemFromMouseDragPositions(start, current);
}

void TodoItem::UpdateItemFromMouseDragPositions(const QPointF& start, const QPointF& current)
{
    const QRectF dragged = QRectF(start, current).normalized();
    const float zoom = std::max(GetViewScale(), kMinDivisorScale);
    const float widthPx = float(dragged.width()) * zoom;
    // At zoom 2, a drag 100 units wide is 200 pixels: the width becomes 200 and the scale 0.5,
    // which covers the 100 units again. A drag of 20 units is 40 pixels and gives the default
    // width. The height of the drag is not used.
    SetWidth(widthPx < kMinDraggedWidthPx ? todometrics::kDefaultWidth : widthPx);
    SetItemTransform(TodoPlacement(dragged.topLeft(), 0, 1.0 / zoom));
}

void TodoItem::UpdateItemFromMouseDragPositionsEnded(const QPointF& start, const QPointF& current)
{
    UpdateItemFromMouseDragPositions(start, current);
}

void TodoItem::OnAddedToScene()
{
    BaseRectItem::OnAddedToScene();
    UpdateLayoutHeight();
}

void TodoItem::OnSettingChanged(const QString& category, const QString& key, const QVariant& value)
{
    BaseRectItem::OnSettingChanged(category, key, value);
    // The fonts come from the theme, so a change of appearance can alter the measured heights.
    if (category == Settings::Categories::APPEARANCE) {
        UpdateLayoutHeight();
        update();
    }
}
