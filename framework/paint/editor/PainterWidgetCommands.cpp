/*
 * Carries out the editor's commands and connects them to the actions. BuildActions pairs action
 * ids with member functions, so a triggered action ends in a method here. Commands on a document
 * first fetch the active canvas and do nothing without one; edits to layers, text and pixels are
 * then passed to the canvas's own operations. Copy, paste and delete go to the timeline's keys
 * while it has the focus. Brush steps change the brush directly and emit the canvas's signal so
 * that the controls can follow.
 */
#include "framework/input/GestureStep.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/editor/BrushModes.h"
#include "framework/paint/editor/PainterActionSet.h"
#include "framework/paint/editor/PainterWidget.h"
#include "framework/paint/layers/MaskLayer.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/layers/TextLayer.h"
#include "framework/paint/panels/EditorTopBar.h"
#include "framework/paint/panels/LayerPanel.h"
#include "framework/paint/panels/TextInputDialog.h"
#include "framework/paint/stroke/Brush.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/paint/view/PaintCanvasView.h"

#include <QAction>
#include <QCursor>
#include <QTextDocumentFragment>
#include <QUndoStack>

#include <cmath>

namespace hx::paint {

namespace ids = action_ids;

namespace {

constexpr double kZoomStep = 1.25;
constexpr double kFitWindowMarginPx = 16;
constexpr int kFixedExtendFrames = 4;
constexpr int kMaxBrushRadiusPx = 200;
constexpr QPoint kColorPopupOffset{8, 8};

} // namespace

QAction* PainterWidget::Action(const QString& id) const
{
    return m_actionSet ? m_actionSet->Action(id) : nullptr;
}

void PainterWidget::BuildActions()
{
    const struct {
        const QString& id;
        void (PainterWidget::*command)();
    } triggered[] = {
        {ids::UNDO, &PainterWidget::Undo},
        {ids::REDO, &PainterWidget::Redo},
        {ids::CUT, &PainterWidget::Cut},
        {ids::COPY, &PainterWidget::Copy},
        {ids::PASTE, &PainterWidget::Paste},
        {ids::SELECT_ALL, &PainterWidget::SelectAll},
        {ids::CLEAR_SELECTION, &PainterWidget::ClearSelection},
        {ids::INVERT_SELECTION, &PainterWidget::InvertSelection},
        {ids::DELETE_PIXELS, &PainterWidget::DeleteSelectedPixels},
        {ids::ADD_LAYER, &PainterWidget::AddPaintLayer},
        {ids::ADD_WHITE_MASK, &PainterWidget::AddWhiteMask},
        {ids::ADD_BLACK_MASK, &PainterWidget::AddBlackMask},
        {ids::REMOVE_LAYER, &PainterWidget::RemoveActiveLayer},
        {ids::EDIT_TEXT, &PainterWidget::EditActiveTextLayer},
        {ids::RASTERIZE_TEXT, &PainterWidget::RasterizeActiveTextLayer},
        {ids::INSERT_KEY, &PainterWidget::InsertKey},
        {ids::EXTEND_KEY, &PainterWidget::ExtendKey},
        {ids::EXTEND_KEY_FIXED, &PainterWidget::ExtendKeyFixed},
        {ids::DELETE_KEY, &PainterWidget::DeleteKey},
        {ids::COPY_KEY, &PainterWidget::CopyKey},
        {ids::PASTE_KEY, &PainterWidget::PasteKey},
        {ids::DELETE_KEYS_IN_RANGE, &PainterWidget::DeleteKeysInRange},
        {ids::FIT, &PainterWidget::FitToWindow},
        {ids::ZOOM_IN, &PainterWidget::ZoomIn},
        {ids::ZOOM_OUT, &PainterWidget::ZoomOut},
        {ids::BRUSH_SETTINGS, &PainterWidget::ToggleBrushSettings},
        {ids::LAYERS, &PainterWidget::ToggleLayersPanel},
        {ids::BRUSH_SIZE_DOWN, &PainterWidget::DecreaseBrushSize},
        {ids::BRUSH_SIZE_UP, &PainterWidget::IncreaseBrushSize},
        {ids::BRUSH_OPACITY_DOWN, &PainterWidget::DecreaseBrushOpacity},
        {ids::BRUSH_OPACITY_UP, &PainterWidget::IncreaseBrushOpacity},
    };
    for (const auto& [id, command] : triggered)
        if (QAction* action = Action(id))
            connect(action, &QAction::triggered, this, command);

    // Kept apart from the table because the command needs the pointer's position. The top bar is
    // tested when the action fires, as it is built after the actions.
    if (QAction* color = Action(ids::COLOR_POPUP))
        connect(color, &QAction::triggered, this, [this] {
            if (m_topBar)
                m_topBar->ShowColorPopupAt(QCursor::pos() + kColorPopupOffset);
        });

    // Connected to toggled, not triggered, so that setChecked from code reaches the command as
    // well as a user's click.
    const struct {
        const QString& id;
        void (PainterWidget::*toggle)(bool);
    } toggled[] = {
        {ids::PIXEL_PERFECT, &PainterWidget::TogglePixelPerfect},
        {ids::TIMELINE, &PainterWidget::ToggleTimelineVisibility},
        {ids::NAVIGATION_HINTS, &PainterWidget::SetNavigationHintsVisible},
    };
    for (const auto& [id, toggle] : toggled)
        if (QAction* action = Action(id))
            connect(action, &QAction::toggled, this, toggle);
    if (QAction* calm = Action(ids::NON_DISTRACTION))
        connect(calm, &QAction::toggled, this, [this](bool checked) {
            // ToggleNonDistractionMode takes no target state. Without the comparison, setting the
            // check mark to match a mode that is already on would switch it off again.
            if (checked != m_nonDistractionMode)
                ToggleNonDistractionMode();
        });

    for (QAction* tool : m_actionSet->ToolActions()) {
        const QString toolId = tool->data().toString();
        connect(tool, &QAction::triggered, this, [this, toolId] { SelectTool(toolId); });
    }
    // A shortcut works only once its action belongs to a widget, so this is where the
    // configuration decides which keys the editor answers to.
    addActions(m_actionSet->AvailableActions(m_config));
}

// Edit and selection

void PainterWidget::Undo()
{
    PaintCanvas* canvas = ActiveCanvas();
    if (!canvas || IsPlaybackActive())
        return;
    // A drag whose step is held off the stack is what Undo takes back; one that came back leaves the steps before it.
    QUndoStack& stack = *canvas->GetUndoStack();
    if (hx::input::HoldsGestureStep(stack) && !hx::input::EndGestureStep(stack))
        return;
    stack.undo();
}

void PainterWidget::Redo()
{
    // Waits for the end of a drag whose step is held off the stack: that step would throw away what Redo brings back.
    if (PaintCanvas* canvas = ActiveCanvas();
        canvas && !IsPlaybackActive() && !hx::input::HoldsGestureStep(*canvas->GetUndoStack()))
        canvas->GetUndoStack()->redo();
}

// Has no key counterpart: it cuts pixels even while the timeline has the focus, unlike Copy, Paste
// and DeleteSelectedPixels.
void PainterWidget::Cut()
{
    if (PaintCanvas* canvas = ActiveCanvas())
        canvas->CutSelectionToClipboard();
}

void PainterWidget::Copy()
{
    if (m_timeline && m_timeline->HasTimelineFocus())
        m_timeline->CopyKeyAtCurrent();
    else if (PaintCanvas* canvas = ActiveCanvas())
        canvas->CopySelectionToClipboard();
}

void PainterWidget::Paste()
{
    if (m_timeline && m_timeline->HasTimelineFocus()) {
        m_timeline->PasteKeyAtCurrent();
        return;
    }
    if (PaintCanvas* canvas = ActiveCanvas())
        canvas->PasteFromClipboard();
}

void PainterWidget::SelectAll()
{
    if (PaintCanvas* canvas = ActiveCanvas())
        canvas->SelectAllUndoable();
}

void PainterWidget::ClearSelection()
{
    if (PaintCanvas* canvas = ActiveCanvas())
        canvas->ClearSelectionUndoable();
}

void PainterWidget::InvertSelection()
{
    if (PaintCanvas* canvas = ActiveCanvas())
        canvas->InvertSelectionUndoable();
}

void PainterWidget::DeleteSelectedPixels()
{
    if (m_timeline && m_timeline->HasTimelineFocus()) {
        // Selected keys win over the key at the current frame, which is deleted only when none is
        // selected.
        if (m_timeline->SelectedKeyCount() <= 0)
            m_timeline->DeleteKeyAtCurrent();
        else
            m_timeline->DeleteSelectedKeys();
    } else if (PaintCanvas* canvas = ActiveCanvas()) {
        canvas->DeleteSelectedPixelsUndoable();
    }
}

// Layers and masks

void PainterWidget::AddPaintLayer()
{
    if (PaintCanvas* canvas = ActiveCanvas())
        canvas->AddPaintLayerUndoable(QStringLiteral("Paint Layer"), nullptr, -1);
}

void PainterWidget::AddMask(const QColor& fill)
{
    PaintCanvas* canvas = ActiveCanvas();
    PaintLayer* layer = canvas ? canvas->ActiveLayer() : nullptr;
    // A layer takes one mask and a mask takes none, so both mask commands do nothing on a layer
    // that has one.
    if (!layer || layer->Role() == LayerRole::Mask || layer->FindMask())
        return;
    canvas->AttachMaskUndoable(layer, tr("Mask"), fill);
}

void PainterWidget::AddWhiteMask()
{
    AddMask(Qt::white);
}

void PainterWidget::AddBlackMask()
{
    AddMask(Qt::black);
}

void PainterWidget::RemoveActiveLayer()
{
    PaintCanvas* canvas = ActiveCanvas();
    const PaintLayer* active = canvas ? canvas->ActiveLayer() : nullptr;
    if (!active)
        return;
    // The id is kept because the pointer may not outlive the question; the layer is looked up by
    // it again below.
    const QUuid id = active->Id();
    if (!LayerPanel::ConfirmRemoval(this, *active))
        return;
    // The question's event loop may have seen the layer or its document go.
    canvas = ActiveCanvas();
    Layer* layer = canvas ? canvas->LayerById(id) : nullptr;
    if (!layer)
        return;
    canvas->RemoveLayerUndoable(layer);
    if (canvas->LayerIndexRaw(layer) >= 0)
        return; // refused: a locked or read-only document keeps its layer, and the active one with it
    // The editor goes to the bottom-most paint layer of the top level over the document's own pick, or to none.
    PaintLayer* next = nullptr;
    // The cast gives null for an entry that is not a paint layer and the search goes on. With such
    // an entry first, then paint layers A and B, A becomes active.
    for (Layer* candidate : canvas->RootLayers()) {
        next = qobject_cast<PaintLayer*>(candidate);
        if (next)
            break;
    }
    canvas->SetActiveLayer(next);
}

// Text layers

TextLayer* PainterWidget::EditableTextLayer() const
{
    // Null covers three cases: no document, an active layer that is not text, and a text layer
    // that is already rasterized.
    const PaintCanvas* canvas = ActiveCanvas();
    auto* text = canvas ? qobject_cast<TextLayer*>(canvas->ActiveLayer()) : nullptr;
    return text && !text->IsRasterized() ? text : nullptr;
}

void PainterWidget::UpdateTextActionsEnabled()
{
    const bool enabled = EditableTextLayer() != nullptr;
    for (const QString& id : {ids::EDIT_TEXT, ids::RASTERIZE_TEXT})
        if (QAction* action = Action(id))
            action->setEnabled(enabled);
}

// With a layer the dialog opens on the text that holds at `frame`; without one it opens empty and
// the position is carried along in the content.
bool PainterWidget::RunTextDialog(PaintCanvas* canvas, int frame, TextLayer* layer, const QPointF& pos)
{
    TextInputDialog dialog(this);
    TextContent content;
    if (layer) {
        content = layer->TextForHold(frame, canvas->HoldMode());
    } else {
        content.position = pos;
    }
    dialog.SetContent(content);
    dialog.exec();
    if (dialog.GetResult() != QMessageBox::Ok)
        return false;
    const TextContent entered = dialog.Content();
    // An existing layer takes the text even if it was emptied; the blank check below only keeps
    // new text with nothing in it from being added.
    if (layer) {
        canvas->SetTextLayerTextUndoable(layer, frame, entered);
        return true;
    }
    // The dialog hands back a whole HTML document, so what was typed is judged by its plain text.
    if (QTextDocumentFragment::fromHtml(entered.text).toPlainText().trimmed().isEmpty())
        return false;
    return canvas->AddTextToActiveLayerUndoable(frame, entered);
}

void PainterWidget::EditActiveTextLayer()
{
    PaintCanvas* canvas = ActiveCanvas();
    // The empty position is unused here, since RunTextDialog reads it only when it has no layer.
    if (canvas && EditableTextLayer())
        RunTextDialog(canvas, canvas->CurrentFrame(), EditableTextLayer(), {});
}

void PainterWidget::RasterizeActiveTextLayer()
{
    if (TextLayer* layer = EditableTextLayer())
        ActiveCanvas()->RasterizeTextLayerUndoable(layer);
}

// A click on a visible pixel of the active text layer edits that text; a click anywhere else, even
// inside its image but on a transparent pixel, starts new text.
void PainterWidget::OnTextPlacementRequested(PaintCanvas* canvas, const QPointF& pos)
{
    if (!canvas || !canvas->IsEditable())
        return;
    const int frame = canvas->CurrentFrame();
    auto* text = qobject_cast<TextLayer*>(canvas->ActiveLayer());
    if (text && !text->IsRasterized()) {
        const QImage& image = text->ContentForHold(frame, canvas->HoldMode());
        // The layer's image lies where its offset and the frame's position put it.
        const QPoint pixel = pos.toPoint() - text->PositionAtFrame(frame);
        // The rectangle is tested before the pixel is read, as QImage::pixel must not be asked for
        // one outside the image. With pos (105.6, 52) and the layer at (100, 50), toPoint rounds
        // to (106, 52) and the pixel is (6, 2).
        if (!image.isNull() && image.rect().contains(pixel) && qAlpha(image.pixel(pixel)) > 0) {
            RunTextDialog(canvas, frame, text, pos);
            return;
        }
    }
    RunTextDialog(canvas, frame, nullptr, pos);
}

// Keys

void PainterWidget::InsertKey()
{
    PaintCanvas* canvas = ActiveCanvas();
    if (canvas && canvas->ActiveLayer())
        canvas->InsertKeyUndoable(canvas->ActiveLayer(), canvas->CurrentFrame());
}

void PainterWidget::DeleteKey()
{
    PaintCanvas* canvas = ActiveCanvas();
    if (canvas && canvas->ActiveLayer())
        canvas->RemoveKeyUndoable(canvas->ActiveLayer(), canvas->CurrentFrame());
}

void PainterWidget::ExtendKey()
{
    PaintCanvas* canvas = ActiveCanvas();
    PaintLayer* layer = canvas ? canvas->ActiveLayer() : nullptr;
    if (!layer)
        return;
    const int frame = canvas->CurrentFrame();
    const int next = layer->NextKeyFrame(frame);
    // With the current frame 3 and the next key at 10 the target is 9. Without a next key or a
    // timeline it is -1, which the test below rejects, as it does 3 when the next key is at 4.
    const int target = next >= 0 ? next - 1 : (m_timeline ? m_timeline->TimelineLength() : -1);
    if (frame < target)
        canvas->ExtendKeyUndoable(layer, frame, target);
}

void PainterWidget::ExtendKeyFixed()
{
    PaintCanvas* canvas = ActiveCanvas();
    PaintLayer* layer = canvas ? canvas->ActiveLayer() : nullptr;
    if (!layer)
        return;
    const int frame = canvas->CurrentFrame();
    if (!layer->HasKeyAt(frame))
        return;
    // The target is cut back by the timeline's end and by the next key, whichever comes first.
    // From frame 5 it starts at 9; a key at 8 makes it 7, and a key at 6 makes it 5, so nothing is
    // left to extend.
    int target = frame + kFixedExtendFrames;
    if (m_timeline)
        target = std::min(target, m_timeline->TimelineLength());
    if (const int next = layer->NextKeyFrame(frame); next >= 0)
        target = std::min(target, next - 1);
    if (frame >= target)
        return;
    // The hold already has this length, so a second press at the same frame adds no further step.
    if (layer->HasHoldAt(frame) && layer->HoldFramesAt(frame) == target - frame)
        return;
    canvas->ExtendKeyUndoable(layer, frame, target);
}

// Unlike Copy, this and PasteKey act on the timeline whether or not it has the focus.
void PainterWidget::CopyKey()
{
    if (m_timeline)
        m_timeline->CopyKeyAtCurrent();
}

void PainterWidget::PasteKey()
{
    if (m_timeline)
        m_timeline->PasteKeyAtCurrent();
}

void PainterWidget::DeleteKeysInRange()
{
    if (m_timeline)
        m_timeline->DeleteKeysInRange();
}

// View and popups

void PainterWidget::FitToWindow()
{
    if (PaintCanvasView* view = ActiveView()) {
        UpdateViewInsets();
        view->FitContent(kFitWindowMarginPx);
    }
}

void PainterWidget::ZoomIn()
{
    // The step is a factor, so ZoomOut's division takes back one ZoomIn, unless the view limits
    // the zoom: 1.0 goes to 1.25 and back.
    if (PaintCanvasView* view = ActiveView())
        view->SetZoom(view->Zoom() * kZoomStep);
}

void PainterWidget::ZoomOut()
{
    if (PaintCanvasView* view = ActiveView())
        view->SetZoom(view->Zoom() / kZoomStep);
}

void PainterWidget::ToggleBrushSettings()
{
    if (m_topBar)
        m_topBar->TogglePopup(EditorTopBar::BrushSettings);
}

void PainterWidget::ToggleLayersPanel()
{
    if (m_topBar)
        m_topBar->TogglePopup(EditorTopBar::Layers);
}

// Brush steps

void PainterWidget::DecreaseBrushSize()
{
    StepBrushDiameter(-1);
}

void PainterWidget::IncreaseBrushSize()
{
    StepBrushDiameter(1);
}

void PainterWidget::DecreaseBrushOpacity()
{
    // Five points on the slider's scale of 0 to 100, not on the brush's own opacity.
    StepBrushOpacity(-5);
}

void PainterWidget::IncreaseBrushOpacity()
{
    StepBrushOpacity(5);
}

void PainterWidget::StepBrushDiameter(int direction)
{
    PaintCanvas* canvas = ActiveCanvas();
    Brush* brush = canvas ? canvas->StrokeBrush() : nullptr;
    if (!brush || IsPlaybackActive())
        return;
    const int radius = DiameterToRadius(brush->Diameter());
    // A tenth of the radius, rounded down but at least 1: radius 45 goes up to 49, radius 7 to 8.
    // The step follows the current size, so up and down need not cancel: 100 goes up to 110, then
    // down to 99.
    const int step = std::max(1, radius / 10);
    const int stepped = std::clamp(radius + direction * step, 1, kMaxBrushRadiusPx);
    if (stepped == radius)
        return;
    brush->SetDiameter(RadiusToDiameter(stepped));
    // Emitted here on the canvas's behalf, since the brush was changed directly;
    // UpdateActiveDocument has tied this signal to RefreshCanvasControls.
    emit canvas->strokeBrushChanged();
}

void PainterWidget::StepBrushOpacity(int delta)
{
    PaintCanvas* canvas = ActiveCanvas();
    Brush* brush = canvas ? canvas->StrokeBrush() : nullptr;
    if (!brush || IsPlaybackActive())
        return;
    // Rounded, not truncated, because a slider value of 0.29 times 100 comes to just under 29 and
    // would otherwise count as 28.
    const int percent = static_cast<int>(std::lround(OpacityToSlider(brush->Opacity()) * 100));
    const int stepped = std::clamp(percent + delta, 0, 100);
    if (stepped == percent)
        return;
    brush->SetOpacity(OpacityFromSlider(stepped / 100.0));
    emit canvas->strokeBrushChanged();
}

} // namespace hx::paint
