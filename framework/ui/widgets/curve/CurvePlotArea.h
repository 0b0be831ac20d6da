#pragma once

#include "framework/ui/widgets/curve/CurveProfile.h"

#include <QWidget>

#include <functional>

class QPainterPath;

namespace hx::ui::widgets {

/// The plot of a CurveEditor. A left press adds or picks up a control point; a right press or a double click removes
/// one. The first and the last point only move up and down, and stay.
class CurvePlotArea : public QWidget
{
public:
    using ChangedCallback = std::function<void(const CurveProfile&)>;

    explicit CurvePlotArea(QWidget* parent = nullptr);

    const CurveProfile& Curve() const { return m_curve; }
    /// Does not call the changed callback.
    void SetCurve(const CurveProfile& curve);
    void SetChangedCallback(ChangedCallback callback) { m_onChanged = std::move(callback); }

    // Curve coordinates run from 0 to 1 across `rect`, with y upwards.
    QRectF PlotRect() const;
    static QPointF CurveToPixel(const QRectF& rect, const QPointF& point);
    static QPointF PixelToCurve(const QRectF& rect, const QPointF& pixel);
    static QPainterPath CurvePath(const QRectF& rect, const CurveProfile& curve, int segments);

    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kNoPoint = -1;

    int HitTestPoint(const QPointF& pixel) const;
    void AddPointAt(const QPointF& pixel);
    void RemovePoint(int index);
    void DragTo(const QPointF& pixel);
    void NotifyChanged();

    CurveProfile m_curve;
    int m_draggedIndex = kNoPoint;
    ChangedCallback m_onChanged;
};

} // namespace hx::ui::widgets
