#pragma once

#include "framework/paint/tools/PaintTool.h"

#include <QPainterPath>

namespace hx::paint {

/// Selects the path that a drag describes, or, as a point selection, whatever a press finds. The modifiers at the end
/// of the gesture say how that combines with the selection.
class SelectionTool : public PaintTool
{
public:
    void BeginStroke(PaintCanvas* document, const PaintStrokePoint& point) override;
    void StrokePoint(PaintCanvas* document, const PaintStrokePoint& point) override;
    void EndStroke(PaintCanvas* document, const PaintStrokePoint& point) override;

protected:
    SelectionTool(const QString& id, const QString& name, QObject* parent);

    /// Empty for a tool that does not select by dragging.
    virtual QPainterPath PathFor(const QPointF& /*start*/, const QPointF& /*current*/) const { return {}; }
    virtual void ActivateAtPoint(PaintCanvas* /*document*/, const QPointF& /*position*/) {}
    virtual void UpdatePreview(PaintCanvas* document);

    void SetPointSelection() { m_pointSelection = true; }
    QPointF StartPoint() const { return m_start; }
    static void SelectPath(PaintCanvas* document, const QPainterPath& path);

private:
    QPointF m_start;
    QPointF m_current;
    bool m_pointSelection = false;
};

} // namespace hx::paint
