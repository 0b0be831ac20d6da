/*
 * Outlines the selection and keeps its handles and size badge in step with it. Surround() takes
 * the rectangle in scene units, shows or hides the gizmo by ShouldDraw(), and has the handles
 * placed. Changes of visibility and transform come back through itemChange(), which passes them
 * on, because the handles are items of their own in the scene and not children of the gizmo. For
 * the same reason AddHandlesToScene() has to be called once the gizmo itself is in a scene.
 */
#include "app/canvas/gizmo/Gizmo.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/gizmo/CornerHandle.h"
#include "app/canvas/gizmo/GizmoSizeBadgeItem.h"
#include "app/canvas/gizmo/LineControlPointHandle.h"
#include "app/canvas/gizmo/OneAxisResizeHandle.h"
#include "app/identifiers/CanvasStateIds.h"
#include "framework/ui/style/StylePainting.h"
#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/SvgRendererFactory.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QTimer>

namespace {

constexpr QRectF kInitialGizmoRect(0, 0, 5, 5);
constexpr qreal kOutlineWidth = 2; // Pixels when drawn; scene units in the bounding rectangle.
constexpr qreal kHandleZAboveGizmo = 0.1;

constexpr int kScaleHandlePx = 10;
constexpr int kRotateZonePx = 25;
// Along each axis that is 11.5 / √2, about 8.1 px, so the 25 px zone reaches from about 20.6 px
// outside the corner to 4.4 px inside it, where the scale handle, 5 px to each side, lies over it.
constexpr qreal kRotateZoneOffsetPx = 11.5;
constexpr int kEdgeStripPx = 10;
constexpr qreal kEdgeStripInsetPx = 10;

// UpdateCursors() pairs these rows with m_rotateHandles by index, so both have to keep the same
// order.
constexpr struct {
    Qt::Corner corner;
    float rotateCursorDegrees;
    const char* rotateCursorCacheKey;
    QCursor hx::ui::AppCursors::*scaleCursor;
} kGizmoCorners[] = {
    {Qt::TopLeftCorner, 0, "corner-rotate-0deg", &hx::ui::AppCursors::sizeFDiag},
    {Qt::TopRightCorner, 90, "corner-rotate-90deg", &hx::ui::AppCursors::sizeBDiag},
    {Qt::BottomLeftCorner, -90, "corner-rotate-neg-90deg", &hx::ui::AppCursors::sizeBDiag},
    {Qt::BottomRightCorner, 180, "corner-rotate-180deg", &hx::ui::AppCursors::sizeFDiag},
};

} // namespace

Gizmo::Gizmo(hx::ui::UserPreferences* preferences, QUndoStack* undoStack, QGraphicsItem* parent)
    : QGraphicsRectItem(kInitialGizmoRect, parent)
    , m_preferences(preferences)
    , m_undoStack(undoStack)
    , m_sizeBadge(new GizmoSizeBadgeItem(this))
{
    // Without this flag Qt would not report ItemTransformHasChanged to itemChange(), and the
    // handles would stay behind when the gizmo's transform changes.
    setFlag(ItemSendsGeometryChanges);
    // Presses within the outline go on to the items beneath; only the handles take them.
    setAcceptedMouseButtons(Qt::NoButton);
    m_sizeBadge->hide();
    // Before the colours, which SetColor() hands to the handles that exist by then.
    CreateHandles();
    UpdateGizmoThemeColor();
    connect(hx::ui::ThemeManager::Get(), &hx::ui::ThemeManager::themeModified, this, &Gizmo::OnThemeModified);
}

void Gizmo::CreateHandles()
{
    // Where handles overlap the later one wins, so the rotate zones come first.
    for (const auto& row : kGizmoCorners) {
        m_rotateHandles.append(
            new CornerHandle(row.corner, this, kRotateZonePx, GizmoMode::Rotate, kRotateZoneOffsetPx));
        // Kept in both lists: m_handles is for placing, colouring and showing, m_rotateHandles for
        // the cursors alone.
        m_handles.append(m_rotateHandles.last());
    }
    for (const auto& row : kGizmoCorners) {
        m_handles.append(new CornerHandle(row.corner, this, kScaleHandlePx, GizmoMode::Scale, 0));
        m_handles.last()->setCursor(hx::ui::GetAppCursors()->*row.scaleCursor);
    }
    for (const Qt::Edge edge : {Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge})
        m_handles.append(new OneAxisResizeHandle(edge, this, kEdgeStripPx, kEdgeStripInsetPx));
}

Canvas* Gizmo::GetCanvas() const
{
    // Looked up on first need, as the constructor may run before the gizmo is in a scene. A failed
    // lookup is not kept, so the next call tries again.
    if (!m_canvas)
        m_canvas = Canvas::FromItem(this);
    return m_canvas;
}

void Gizmo::AddHandlesToScene()
{
    for (BaseGizmoHandle* handle : std::as_const(m_handles))
        scene()->addItem(handle);
    UpdateHandles();
}

void Gizmo::Surround(const QRectF& sceneRect)
{
    setRect(sceneRect);
    setVisible(!sceneRect.isNull() && ShouldDraw());
    // While engaged, the line handles are not rebuilt but only moved along by UpdateHandles().
    if (!IsEngaged()) {
        TryClearLineControlPointHandles();
        TryAddLineControlpointHandles();
    }
    // Needed here, since setRect() sends nothing to itemChange().
    UpdateHandles();
}

void Gizmo::UpdateHandles()
{
    for (BaseGizmoHandle* handle : std::as_const(m_handles))
        PlaceHandle(handle);
    for (BaseGizmoHandle* handle : std::as_const(m_lineHandles))
        PlaceHandle(handle);
    m_sizeBadge->setZValue(zValue());
    // Laying out its text is the dear part, and a hidden gizmo places its badge when it shows.
    if (isVisible())
        m_sizeBadge->UpdatePosition();
    m_sizeBadge->setVisible(ShouldDraw());
}

void Gizmo::PlaceHandle(BaseGizmoHandle* handle) const
{
    handle->UpdatePosition();
    // As the handles are not children, they do not follow the gizmo's stacking and need their own
    // value just above it.
    handle->setZValue(zValue() + kHandleZAboveGizmo);
}

QPolygonF Gizmo::SizeBadgeInView(const QTransform& viewportTransform) const
{
    // The badge keeps its size on screen, which its scene rectangle does not tell.
    if (!m_sizeBadge->isVisible())
        return {};
    return m_sizeBadge->deviceTransform(viewportTransform).map(QPolygonF(m_sizeBadge->boundingRect()));
}

bool Gizmo::ShouldDraw() const
{
    const Canvas* canvas = GetCanvas();
    if (!canvas)
        return m_mode == GizmoMode::None;
    const QString state = canvas->GetCurrentStateId();
    // With mode Scale, say, the gizmo shows in PAN_ZOOM alone; with None, in each state but
    // TEXT_EDITING.
    if (state == stateids::TEXT_EDITING || (m_mode != GizmoMode::None && state != stateids::PAN_ZOOM))
        return false;
    return !canvas->IsSelectionOnlyEdges();
}

void Gizmo::SetStandardHandlesVisible(bool visible)
{
    for (BaseGizmoHandle* handle : std::as_const(m_handles))
        handle->setVisible(visible);
}

void Gizmo::SetColor(const QColor& color)
{
    m_color = color;
    setPen(QPen(color, kOutlineWidth));
    for (BaseGizmoHandle* handle : std::as_const(m_handles))
        handle->SetColor(color);
}

void Gizmo::UpdateGizmoThemeColor()
{
    SetColor(hx::ui::ThemeColor(hx::ui::PRIMARY));
    m_sizeBadge->UpdateColors();
}

void Gizmo::OnThemeModified()
{
    UpdateGizmoThemeColor();
    // A visible gizmo renews its cursors once control is back in the event loop. A hidden one
    // leaves them stale until itemChange() sees it about to show, so theme changes in between cost
    // no rendering.
    m_cursorsStale = true;
    if (isVisible())
        QTimer::singleShot(0, this, &Gizmo::UpdateCursors);
}

void Gizmo::UpdateCursors()
{
    m_cursorsStale = false;
    for (qsizetype i = 0; i < m_rotateHandles.size(); ++i) {
        const auto& row = kGizmoCorners[i];
        const QPixmap arrows = hx::ui::SvgRendererFactory::Get()->RenderToPixmap(
            QStringLiteral(":/resources/icons/corner-rotate.svg"), hx::ui::ThemeColor(hx::ui::TEXT),
            QLatin1String(row.rotateCursorCacheKey), row.rotateCursorDegrees, true);
        m_rotateHandles[i]->setCursor(QCursor(arrows));
    }
}

bool Gizmo::IsOnScreen() const
{
    const Canvas* canvas = GetCanvas();
    return canvas && canvas->IsPaintingView();
}

void Gizmo::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/)
{
    if (!IsOnScreen() || IsTransformingLineItem() || !ShouldDraw())
        return;
    QPen outline(m_color, kOutlineWidth);
    outline.setCosmetic(true);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    // Around a selection of many items the outline runs around most of the view, where an antialiased stroke cost as
    // much as drawing a hundred pictures at every frame.
    if (!hx::ui::DrawCrispOutline(painter, rect(), outline))
        painter->drawRect(rect());
}

QVariant Gizmo::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // This comes before the change, when isVisible() still gives the old state, so the new one is
    // read from `value`. The handles have to be told, as hiding the gizmo does not hide them;
    // while a line item is transformed they stay hidden even though the gizmo shows.
    if (change == ItemVisibleChange) {
        if (value.toBool() && m_cursorsStale)
            UpdateCursors();
        SetStandardHandlesVisible(value.toBool() && !IsTransformingLineItem());
    } else if (change == ItemVisibleHasChanged && value.toBool())
        m_sizeBadge->UpdatePosition();
    else if (change == ItemTransformHasChanged)
        UpdateHandles();
    return QGraphicsRectItem::itemChange(change, value);
}
