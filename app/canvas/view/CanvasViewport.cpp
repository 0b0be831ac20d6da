/*
 * Moves and scales the board's view. The scale lives in the view's transform and the position in
 * its scene rectangle, so zooming changes the one and panning shifts the other. Anchored zooms and
 * framing combine the two: they zoom about the centre first, then pan by what the zoom displaced.
 * Changes of scale end in OnViewScaleChanged, which brings the dependents up to date. One
 * temporary bookmark remembers the view to return to after framing.
 */
#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/LiveItems.h"
#include "app/canvas/ViewportTransform.h"
#include "app/canvas/gizmo/Gizmo.h"
#include "app/canvas/view/ViewScaleLimits.h"
#include "app/items/BaseRectItem.h"
#include "app/items/media/ImageItem.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float kMinViewScale = viewscale::kMin;
constexpr float kMaxViewScale = viewscale::kMax;
constexpr float kDefaultViewScale = 0.5f;
constexpr float kNearLodMinScale = 0.1f;
constexpr float kMiddleLodMinScale = 0.02f;
// An exponent, not a factor: a drag of 100 pixels multiplies the scale by e, about 2.72.
constexpr float kDragZoomPerPixel = 0.01f;
constexpr int kFramingMargin = 4; // Scene units.

} // namespace

float Canvas::ViewScale() const
{
    return static_cast<float>(transform().m22());
}

QMetaObject::Connection Canvas::ConnectViewScaleChanged(const QObject* context, std::function<void()> slot)
{
    // The lambda drops the scale that the signal carries, as the slot takes no argument. The
    // connection ends with `context`.
    return connect(this, &Canvas::viewScaleChanged, context, [slot = std::move(slot)] { slot(); });
}

// A higher level means a smaller view: scale 0.1 still gives 1, 0.05 gives 2 and 0.01 gives 3.
int Canvas::GetLODLevel() const
{
    const float viewScale = ViewScale();
    if (viewScale >= kNearLodMinScale)
        return 1;
    return viewScale >= kMiddleLodMinScale ? 2 : 3;
}

QRect Canvas::GetViewportSceneRect() const
{
    return mapToScene(viewport()->rect()).boundingRect().toRect();
}

QPointF Canvas::GetViewportCenterSceneSpace() const
{
    return mapToScene(viewport()->rect().center());
}

ViewportTransform Canvas::GetCurrentViewTransform(const QString& name) const
{
    const QTransform matrix = transform();
    // Only the scene rectangle's corner is kept; its size is not needed, since SetViewTransform
    // restores it as 1 by 1.
    return {
        .name = name,
        .x = static_cast<float>(sceneRect().x()),
        .y = static_cast<float>(sceneRect().y()),
        .m11 = static_cast<float>(matrix.m11()),
        .m12 = static_cast<float>(matrix.m12()),
        .m21 = static_cast<float>(matrix.m21()),
        .m22 = static_cast<float>(matrix.m22()),
        .dx = static_cast<float>(matrix.dx()),
        .dy = static_cast<float>(matrix.dy()),
    };
}

void Canvas::SetViewTransform(const ViewportTransform& position)
{
    // A board file may store any zoom; the view opens within the range its zoom commands keep.
    ViewportTransform shown = position;
    // Only positive scales are clamped; zero, negative and NaN values stay as they are for
    // IsUsable to judge.
    if (shown.m11 > 0 && shown.m22 > 0) {
        shown.m11 = viewscale::Clamped(shown.m11);
        shown.m22 = viewscale::Clamped(shown.m22);
    }
    if (shown.IsUsable())
        SetView(shown.Matrix(), {shown.x, shown.y, 1, 1});
    else
        SetView(QTransform::fromScale(kDefaultViewScale, kDefaultViewScale), {0, 0, 1, 1});
}

void Canvas::SetView(const QTransform& viewTransform, const QRectF& viewSceneRect)
{
    // A singular matrix could not be mapped back to the scene, so the present view stays and no
    // change is announced.
    if (!viewTransform.isInvertible())
        return;
    setTransform(viewTransform);
    setSceneRect(viewSceneRect);
    OnViewScaleChanged();
}

void Canvas::ResetCanvasTransform()
{
    // Back to scale 1 first, because ZoomCentered multiplies the present scale. The scene
    // rectangle keeps its place.
    resetTransform();
    ZoomCentered(kDefaultViewScale);
}

void Canvas::Pan(const QPointF& delta)
{
    if (m_self->StateHas(CanvasStateFlag::BlocksPan))
        return;
    // The delta is in viewport pixels and the content follows it, so the rectangle moves the other
    // way: 10 pixels at scale 0.5 shift it by -20 scene units.
    setSceneRect(sceneRect().translated(-delta / ViewScale()));
    UpdatePropertiesWidgetPosition();
}

void Canvas::ZoomCentered(float factor)
{
    const float target = ViewScale() * factor;
    // NaN would pass through the clamp below into the transform. Infinity needs no such check, as
    // it clamps to the largest scale.
    if (std::isnan(target))
        return;
    if (target > kMinViewScale && target < kMaxViewScale) {
        scale(factor, factor);
    } else {
        const float limit = std::clamp(target, kMinViewScale, kMaxViewScale);
        setTransform(QTransform::fromScale(limit, limit));
    }
    OnViewScaleChanged();
}

// Must run after the new transform is set, since it hands out ViewScale() as it then stands.
void Canvas::OnViewScaleChanged()
{
    m_self->gizmo->UpdateHandles();
    emit viewScaleChanged(ViewScale());
    ScheduleImageCacheSweep();
    UpdatePropertiesWidgetPosition();
}

// Keeps the scene point under `viewportPos` in place. With the centre at 400, the pointer at 500
// and scale 1, doubling would carry the point to 600, so the view pans by -100.
void Canvas::ZoomAnchored(const QPoint& viewportPos, float logFactor)
{
    if (!std::isfinite(logFactor))
        return;
    const QPointF center = QRectF(rect()).center();
    const QPointF sceneOffset = (viewportPos - center) / ViewScale();
    ZoomCentered(std::exp(logFactor));
    // Reads the scale anew, as the zoom may have stopped at a limit. In a state that blocks
    // panning, the zoom stays centred.
    Pan(viewportPos - (center + sceneOffset * ViewScale()));
}

void Canvas::BeginZoomAnchor(const QPoint& viewportPos)
{
    m_self->zoomAnchorActive = true;
    m_self->zoomAnchorScale = ViewScale();
    m_self->zoomAnchorScenePos = mapToScene(viewportPos);
}

// `delta` counts from the start of the drag, not from the last call: the target derives from the
// stored scale, so rounding does not add up. From 0.5, a delta of 100 gives about 1.36.
void Canvas::ZoomAnchoredDiff(const QPoint& viewportPos, float delta)
{
    if (!m_self->zoomAnchorActive)
        BeginZoomAnchor(viewportPos);
    const float target = m_self->zoomAnchorScale * std::exp(kDragZoomPerPixel * delta);
    // Clamped before the division, so a drag far past a limit asks for the limit itself.
    const float factor = std::clamp(target, kMinViewScale, kMaxViewScale) / ViewScale();
    if (!std::isfinite(factor) || factor <= 0)
        return;
    ZoomCentered(factor);
    Pan(viewportPos - mapFromScene(m_self->zoomAnchorScenePos));
}

void Canvas::ScheduleImageCacheSweep()
{
    // Starting a running timer begins its interval again, so zoom steps in quick succession put
    // the sweep off.
    m_self->imageCacheSweepTimer.start();
}

void Canvas::SweepImageCacheOnZoomChange()
{
    for (BaseRectItem* item : GetVisibleItems()) {
        // The exact type: GIFs, videos and PDF pages look after their own pictures.
        if (auto* image = qgraphicsitem_cast<ImageItem*>(item))
            image->ReleaseHigherResCacheEntries(image->GetWantedLOD(), false);
    }
}

void Canvas::FrameRectangle(const QRectF& rect, int margin)
{
    // What the window's bars cover does not count as visible, or framed items would end up beneath them.
    const auto visibleArea = [this] {
        // At least one row of pixels stays, even where the bars are taller than the view.
        const QRect area = this->rect().adjusted(0, std::min(m_self->windowTopInsetPx, height() - 1), 0, 0);
        return mapToScene(area).boundingRect();
    };
    const QRectF visible = visibleArea();
    // The smaller ratio lets both sides fit: a visible area of 1000 by 500 and a frame of 2000 by
    // 500 give 0.5, not 1.
    const QRectF framed = rect.adjusted(-margin, -margin, margin, margin);
    // Zoom first: the zoom keeps the view's centre, which is not that of the visible area under a bar.
    ZoomCentered(static_cast<float>(std::min(visible.width() / framed.width(), visible.height() / framed.height())));
    Pan((visibleArea().center() - rect.center()) * ViewScale());
}

void Canvas::FrameItems(const ItemList& items, const QMargins& margins)
{
    const QList<QSharedPointer<BaseRectItem>> live = LiveItems(items);
    if (live.isEmpty())
        return;
    // Edges and lines where their items are now, also when no frame has come since those moved.
    SettleDependentBounds();
    // Starts null, so the first union takes the item's bounds alone and does not stretch to the
    // origin.
    QRect bounds;
    for (const QSharedPointer<BaseRectItem>& item : live) {
        // A null rectangle would drop out of the union, and with it the place of a tiny item.
        const QRect itemBounds = item->sceneBoundingRect().toRect();
        bounds |= QRect(itemBounds.topLeft(), itemBounds.size().expandedTo({1, 1}));
    }
    FrameRectangle(bounds + margins, kFramingMargin);
}

void Canvas::OnFrameSelectedItems()
{
    if (m_self->uiActionsDisabled)
        return;
    const ItemList selection = GetCanvasItems(true);
    // With nothing selected, the whole board is framed.
    FrameItems(selection.isEmpty() ? GetCanvasItems(false) : selection);
}

void Canvas::FrameItemsAndStoreTempBookmark(const ItemList& items, const QMargins& margins)
{
    if (items.isEmpty())
        return;
    // A bookmark already stored is kept, so framing several times in a row still leads back to the
    // view before the first.
    if (!IsTempBookmarkStored())
        m_self->tempBookmark = CanvasBookmark::fromView(this, QStringLiteral("temp"));
    FrameItems(items, margins);
}

void Canvas::RestoreTempBookmark()
{
    if (!IsTempBookmarkStored())
        return;
    // Apply before the reset, which empties the bookmark it reads.
    CanvasBookmark::Apply(this, m_self->tempBookmark);
    m_self->tempBookmark.Reset();
}

bool Canvas::IsTempBookmarkStored() const
{
    return !m_self->tempBookmark.isEmpty();
}

QUuid Canvas::GetDoubleClickFramedUid() const
{
    return m_self->doubleClickFramedUid;
}

void Canvas::SetDoubleClickFramedUid(const QUuid& uid)
{
    m_self->doubleClickFramedUid = uid;
}

// With no bookmark and no selection this does nothing, as an empty list is neither framed nor
// bookmarked.
void Canvas::ToggleFraming()
{
    if (IsTempBookmarkStored())
        RestoreTempBookmark();
    else
        FrameItemsAndStoreTempBookmark(GetCanvasItems(true));
}

void Canvas::RequestCrossTabSearchNavigation(Canvas* target, const CanvasBookmark& bookmark)
{
    emit crossTabSearchNavigationRequested(target, bookmark);
}
