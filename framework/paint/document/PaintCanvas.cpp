/*
 * Sets up the painting document and keeps the state that its editing operations rest on: the
 * current frame, the hold mode and whether editing is allowed. PrepareEdit() settles unfinished
 * work before an edit, and NotifyChanged() tells listeners about changes. Rendering is handed to
 * the compositor, which reads the document back.
 */
#include "framework/paint/document/PaintCanvas.h"

#include "framework/input/GestureStep.h"
#include "framework/paint/composite/Compositor.h"
#include "framework/paint/editing/OpenMove.h"
#include "framework/paint/editing/OpenStroke.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/registry/PaintRegistries.h"
#include "framework/paint/selection/Selection.h"
#include "framework/paint/stroke/Brush.h"

#include <QUndoStack>

#include <algorithm>

namespace hx::paint {

PaintCanvas::PaintCanvas(const PaintCanvasConfig& config, QObject* parent)
    : QObject(parent)
    , m_config(config)
    , m_undoStack(new QUndoStack(this))
    , m_selection(new Selection(config.size, this))
{
    // This has to come before the registry is asked for the brush. If it still yields none, a
    // plain Brush stands in, so the stroke brush is not null.
    RegisterBuiltInPaintExtensions();
    const QString brushId = QStringLiteral("round");
    m_strokeBrush = PaintRegistries::Get().Brushes().Create(brushId, this);
    if (!m_strokeBrush)
        m_strokeBrush = new Brush(brushId, this);
    SeedBaseLayer();
}

PaintCanvas::~PaintCanvas()
{
    // The stack clears itself as it dies, and its listeners must not hear of that from a half-destroyed document.
    m_undoStack->blockSignals(true);
}

void PaintCanvas::SeedBaseLayer()
{
    if (Size().isEmpty())
        return;
    m_activeLayer = new PaintLayer(Size(), QStringLiteral("Background"), this);
    // The raw call pushes no command, so a new document starts with nothing to undo.
    AddLayerRaw(m_activeLayer, nullptr, -1);
}

void PaintCanvas::SetEditable(bool editable)
{
    m_editable = editable;
    if (!editable)
        CancelOpenEdits();
}

void PaintCanvas::CancelOpenEdits()
{
    CancelStroke();
    CancelMovePixels();
}

void PaintCanvas::SetCurrentFrame(int frame)
{
    // Clamping comes before the comparison, so asking for -3 while at frame 0 emits nothing.
    frame = std::max(0, frame);
    if (frame == m_currentFrame)
        return;
    m_currentFrame = frame;
    emit frameChanged(frame);
    NotifyChanged(this, false);
}

void PaintCanvas::SetHoldMode(FrameHoldMode mode)
{
    if (mode == m_holdMode)
        return;
    m_holdMode = mode;
    // Cached effect results are matched by frame and revision, which a mode change leaves alone.
    // They must be dropped before the signals below lead to a redraw.
    for (Layer* layer : AllLayers()) {
        if (auto* paintLayer = qobject_cast<PaintLayer*>(layer))
            paintLayer->InvalidateEffectCache();
    }
    emit holdModeChanged(mode);
    NotifyChanged(this, false);
}

bool PaintCanvas::IsAnimated() const
{
    return std::ranges::any_of(AllLayers(), [](const Layer* layer) {
        const auto* paintLayer = qobject_cast<const PaintLayer*>(layer);
        return paintLayer && paintLayer->Role() != LayerRole::Mask && paintLayer->IsAnimated();
    });
}

const QImage& PaintCanvas::EffectiveContentAtFrame(const PaintLayer* layer, int frame) const
{
    // This is the drawing without its effects. `layer` must not be null.
    return layer->ContentForHold(frame, m_holdMode);
}

QImage PaintCanvas::RenderFrame(int frame) const
{
    return composite::RenderFrame(this, frame < 0 ? m_currentFrame : frame);
}

int PaintCanvas::EditFrame(int frame) const
{
    // Without animation every edit goes to frame 0, so 7 becomes 0. With it 7 stays and -2 becomes
    // 0.
    return HasAnimation() ? std::max(0, frame) : 0;
}

bool PaintCanvas::PrepareEdit()
{
    // Open edits are cancelled and the held step is ended even when the result is false, so
    // callers must check it before they change anything.
    CancelOpenEdits();
    // The step of a drag held off the stack comes before the edit.
    hx::input::EndGestureStep(*m_undoStack);
    return m_editable;
}

bool PaintCanvas::CanEditActiveLayer() const
{
    // Unlike PrepareEdit(), this only asks and leaves an open stroke or move alone.
    return m_editable && m_activeLayer && !m_activeLayer->HasAnyLock();
}

void NotifyChanged(PaintCanvas* canvas, bool structural)
{
    if (!canvas)
        return;
    // A change to the tree also emits contentChanged(), so a view that only draws can do without
    // structureChanged().
    if (structural)
        emit canvas->structureChanged();
    emit canvas->contentChanged();
    emit canvas->changed();
}

} // namespace hx::paint
