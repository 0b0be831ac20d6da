#pragma once

#include "app/canvas/gizmo/ScaleSnapInfo.h"

#include <QList>
#include <QRectF>

#include <optional>

class Gizmo;
class QPainter;

/// Attracts a dragged selection to the other items in view: an edge of it lines up with the same edge of an item, or
/// keeps the arrangement gap from the facing one. It only calculates; the gizmo applies the results.
class SnapManager
{
public:
    explicit SnapManager(Gizmo* gizmo);

    /// Every call with true looks anew for the items that attract.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    /// In screen pixels.
    float GetSnapDistance() const { return m_snapDistancePx; }
    void SetSnapDistance(float pixels) { m_snapDistancePx = pixels; }
    /// Forgets the attracting items and the guides, but stays enabled.
    void Reset();

    /// The translation that snaps the selection from where it is now.
    std::optional<QPointF> CalculateSnapOffset() const;
    /// Where the moving edges of `rect` snap to. The answer is remembered for Paint().
    std::optional<ScaleSnapInfo> CalculateScaleSnap(const QRectF& rect, Qt::Edges movingEdges);
    /// Whether a corner or an edge of the selection is within reach of a corner or a parallel edge of an item.
    bool CanSnap() const;
    /// Draws a guide through each snapped edge of a scaled selection, with the painter in scene coordinates.
    void Paint(QPainter* painter) const;

    static QList<QPointF> GetRectSnapPoints(const QRectF& rect);

private:
    void CollectTargets();
    QRectF MovedRect() const;
    /// The shortest shift along one axis that snaps one of `edges`, which must all lie across that axis.
    std::optional<qreal> FindShift(const QRectF& rect, Qt::Edges edges) const;

    Gizmo* m_gizmo;
    float m_snapDistancePx = 20;
    bool m_enabled = false;
    QList<QRectF> m_targets;
    std::optional<ScaleSnapInfo> m_scaleSnap;
};
