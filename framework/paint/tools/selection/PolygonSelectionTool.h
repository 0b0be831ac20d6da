#pragma once

#include "framework/paint/tools/selection/SelectionTool.h"

#include <QPolygonF>

#include <optional>

namespace hx::paint {

/// Selects a polygon built click by click. A click on its first vertex, a right click or Return closes it; Backspace
/// takes back a vertex and Escape all of them.
class PolygonSelectionTool : public SelectionTool
{
public:
    explicit PolygonSelectionTool(QObject* parent = nullptr);

    void BeginStroke(PaintCanvas* document, const PaintStrokePoint& point) override;
    void StrokePoint(PaintCanvas* document, const PaintStrokePoint& point) override { HoverPoint(document, point); }
    void EndStroke(PaintCanvas* /*document*/, const PaintStrokePoint& /*point*/) override {}
    void HoverPoint(PaintCanvas* document, const PaintStrokePoint& point) override;
    bool HandleKey(PaintCanvas* document, int key, Qt::KeyboardModifiers modifiers) override;
    bool HandleRightClick(PaintCanvas* document, const PaintStrokePoint& point) override;
    void Deactivate(PaintCanvas* document) override { Reset(document); }

private:
    void UpdatePreview(PaintCanvas* document) override;
    bool EnclosesArea() const { return m_vertices.size() >= 3; }
    void Commit(PaintCanvas* document);
    void Reset(PaintCanvas* document);

    QPolygonF m_vertices;
    std::optional<QPointF> m_hover;
};

} // namespace hx::paint
