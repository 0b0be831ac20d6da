/*
 * Runs a brush or eraser stroke on the document and sets its erase flag for that time. BeginStroke
 * first stores the document's own flag in a dynamic property. RestoreErases puts it back on
 * release, on a refused start, on deactivation, or at the next press if none of these came.
 */
#include "framework/paint/tools/BrushStrokeTool.h"

#include "framework/paint/document/PaintCanvas.h"

#include <QVariant>

namespace hx::paint {

namespace {

// The document's own erase flag, kept on it from the press to the release.
constexpr char kSavedErasesProperty[] = "hx_brush_saved_erases";

void RestoreErases(PaintCanvas& document)
{
    const QVariant saved = document.property(kSavedErasesProperty);
    if (!saved.isValid())
        return;
    document.SetStrokeErases(saved.toBool());
    // An invalid QVariant removes the property, so a second call does nothing.
    document.setProperty(kSavedErasesProperty, {});
}

} // namespace

BrushStrokeTool::BrushStrokeTool(const QString& id, bool erases, QObject* parent)
    : PaintTool(id, parent)
    , m_erases(erases)
{
}

void BrushStrokeTool::BeginStroke(PaintCanvas* document, const PaintStrokePoint& point)
{
    // The last release never arrived if the document stopped being editable in mid-stroke.
    RestoreErases(*document);
    const bool saved = document->StrokeErases();
    document->setProperty(kSavedErasesProperty, saved);
    // Any one of the three is enough, so Control cannot turn an eraser back into a brush.
    document->SetStrokeErases(m_erases || saved || document->LastStrokeModifiers().testFlag(Qt::ControlModifier));
    if (!document->BeginStroke()) {
        RestoreErases(*document);
        return;
    }
    document->DabAt(point.position, point.pressure);
    document->BeginSmoothStroke();
}

void BrushStrokeTool::StrokePoint(PaintCanvas* document, const PaintStrokePoint& point)
{
    if (document->StrokeSmoothingEnabled())
        document->StrokeSmoothTo(point.position, point.pressure);
    else
        document->StrokeSegmentTo(point.position, point.pressure);
}

void BrushStrokeTool::EndStroke(PaintCanvas* document, const PaintStrokePoint& /*point*/)
{
    RestoreErases(*document);
    document->EndStroke();
}

void BrushStrokeTool::Deactivate(PaintCanvas* document)
{
    // The empty point will do because EndStroke ignores it.
    if (document)
        EndStroke(document, {});
}

} // namespace hx::paint
