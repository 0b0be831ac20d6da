#pragma once

#include "framework/paint/AnimationTag.h"
#include "framework/paint/document/PaintCanvasConfig.h"
#include "framework/paint/document/PaintTrack.h"
#include "framework/paint/layers/FrameHoldMode.h"
#include "framework/paint/layers/KeyMove.h"
#include "framework/paint/layers/Layer.h"
#include "framework/paint/layers/TextContent.h"
#include "framework/paint/selection/SelectionOp.h"
#include "framework/paint/stroke/StrokeStabilizer.h"

#include <QImage>
#include <QObject>
#include <QPainterPath>
#include <QRegion>

#include <functional>
#include <memory>

class QUndoStack;

namespace hx::paint {

class Brush;
class GroupLayer;
class LayerEffect;
class OpenMove;
class OpenStroke;
class PaintLayer;
class PixelEdit;
class Selection;
class TextLayer;

/// The painting document: a tree of raster layers of a fixed size that can be animated frame by frame, with its own
/// undo stack, selection and clipboard. Use it from the GUI thread.
///
/// Operations ending in Undoable push one command, or silently do nothing when the document is not editable or the
/// arguments ask for nothing. Those ending in Raw change the model directly, for commands and loaders. Any edit, undo
/// or redo first cancels a stroke or move that is still open.
class PaintCanvas : public QObject
{
    Q_OBJECT

public:
    /// Starts with one layer, "Background", unless the size is empty.
    explicit PaintCanvas(const PaintCanvasConfig& config = {}, QObject* parent = nullptr);
    ~PaintCanvas() override;

    // Document
    PaintCanvasConfig Config() const { return m_config; }
    QSize Size() const { return m_config.size; }
    QUndoStack* GetUndoStack() const { return m_undoStack; }
    bool IsEditable() const { return m_editable; }
    void SetEditable(bool editable);
    void CancelOpenEdits();
    int CurrentFrame() const { return m_currentFrame; }
    void SetCurrentFrame(int frame);
    FrameHoldMode HoldMode() const { return m_holdMode; }
    void SetHoldMode(FrameHoldMode mode);
    /// The mode decides what a frame without a key shows, so it is saved with the drawing and changes as one step.
    void SetHoldModeUndoable(FrameHoldMode mode);
    /// Whether any layer other than a mask has a drawing key.
    bool IsAnimated() const;
    const QImage& EffectiveContentAtFrame(const PaintLayer* layer, int frame) const;
    /// A negative frame means the current one.
    QImage RenderFrame(int frame = -1) const;

    // Layer tree. Lists run from the bottom up; a null parent is the root, and index -1 the top.
    QList<Layer*> RootLayers() const { return m_rootLayers; }
    /// The whole tree, each layer before its children.
    QList<Layer*> AllLayers() const;
    Layer* LayerById(const QUuid& id) const;
    /// The index among its siblings, or -1.
    int LayerIndexRaw(Layer* layer) const;
    /// Null when there is none. A command that takes the active layer out of the tree activates another.
    PaintLayer* ActiveLayer() const { return m_activeLayer; }
    void SetActiveLayer(PaintLayer* layer);
    PaintLayer* AddPaintLayerUndoable(const QString& name, Layer* parent = nullptr, int index = -1);
    GroupLayer* AddGroupLayerUndoable(const QString& name, Layer* parent = nullptr, int index = -1);
    MaskLayer* AttachMaskUndoable(PaintLayer* layer, const QString& name, const QColor& fill);
    PaintLayer* AddImageLayerUndoable(const QImage& image, const QString& name, const QPoint& position);
    void RemoveLayerUndoable(Layer* layer);
    void MoveLayerUndoable(Layer* layer, int index);
    void AddLayerRaw(Layer* layer, Layer* parent, int index);
    void RemoveLayerRaw(Layer* layer);

    // Layer properties and effects
    void SetLayerNameUndoable(Layer* layer, const QString& name);
    void SetLayerVisibleUndoable(Layer* layer, bool visible);
    /// Steps with the same `gesture`, other than 0, are one step, as the values of one drag of a slider. While the
    /// user's gesture goes on the step is held off the stack, and shows at once: it goes onto the stack at the
    /// gesture's end or at EndLayerGesture(), and a drag that came back leaves none (see hx::input::HoldForGesture()).
    void SetLayerOpacityUndoable(Layer* layer, double opacity, int gesture = 0);
    /// Ends the step of a drag held off the stack, as the release of the drag's slider does.
    void EndLayerGesture();
    /// A mode that the configuration does not allow becomes Normal. The mode the layer has already is no step.
    void SetLayerBlendUndoable(Layer* layer, PaintBlendMode mode);
    void SetLayerLocksUndoable(Layer* layer, LayerLocks locks);
    void SetLayerOffsetUndoable(PaintLayer* layer, const QPoint& offset);
    /// The layer becomes the effect's owner, and the effect its first.
    void AddEffectUndoable(PaintLayer* layer, LayerEffect* effect);
    void RemoveEffectUndoable(PaintLayer* layer, LayerEffect* effect);
    void SetEffectStateUndoable(LayerEffect* effect, const QByteArray& before, const QByteArray& after);

    // Drawing keys. All but RemoveKeyUndoable() need PaintFeature::Animation.
    void InsertKeyUndoable(PaintLayer* layer, int frame);
    void RemoveKeyUndoable(PaintLayer* layer, int frame);
    void ExtendKeyUndoable(PaintLayer* layer, int keyFrame, int targetFrame);
    /// The hold is cut short at the next key.
    void SetKeyHoldUndoable(PaintLayer* layer, int frame, bool enabled, int holdFrames);
    bool MoveKeyUndoable(PaintLayer* layer, int from, int to);
    /// Drops the moves whose target stays occupied; `accepted` receives the others.
    bool MoveKeysUndoable(const QList<KeyMove>& moves, QList<KeyMove>* accepted = nullptr);
    /// `offset` becomes the position key of the frame.
    void PasteKeyUndoable(PaintLayer* layer, int frame, const QImage& image, const QPoint& offset, bool holdEnabled,
                          int holdFrames);

    // Tags
    QList<AnimationTag> Tags() const { return m_tags; }
    /// A tag with a null id when there is none.
    AnimationTag TagById(const QUuid& id) const;
    bool AddTagUndoable(const AnimationTag& tag);
    bool UpdateTagUndoable(const AnimationTag& tag);
    bool RemoveTagUndoable(const QUuid& id);
    void SetTagsRaw(const QList<AnimationTag>& tags);
    void InsertTagRaw(const AnimationTag& tag, int index);
    void ReplaceTagRaw(const AnimationTag& tag);
    void RemoveTagRaw(const QUuid& id);

    // Tracks
    QList<PaintTrack*> Tracks() const { return m_tracks; }
    PaintTrack* ActiveTrack() const { return m_activeTrack; }
    void SetActiveTrack(PaintTrack* track) { m_activeTrack = track; }
    PaintTrack* AddTrackUndoable(const QString& name, PaintTrackType type = PaintTrackType::Standard);
    void RemoveTrackUndoable(PaintTrack* track);
    void AssignLayerToTrackUndoable(PaintTrack* track, Layer* layer);
    void UnassignLayerFromTrackUndoable(PaintTrack* track, Layer* layer);
    void AddTrackRaw(PaintTrack* track, int index);
    void RemoveTrackRaw(PaintTrack* track);

    // Text
    TextLayer* AddTextLayerUndoable(int frame, const TextContent& content, const QString& name);
    void SetTextLayerTextUndoable(TextLayer* layer, int frame, const TextContent& content);
    void RasterizeTextLayerUndoable(TextLayer* layer);
    /// Renders the text into the active layer's pixels. False when that changed nothing.
    bool AddTextToActiveLayerUndoable(int frame, const TextContent& content);

    // Stroke settings
    Brush* StrokeBrush() const { return m_strokeBrush; }
    /// Adopts a brush without a parent. The previous brush is deleted later when the document owns it.
    void SetStrokeBrush(Brush* brush);
    int StrokeBrushDiameter() const;
    void StepBrushDiameter(int delta);
    QColor StrokeColor() const { return m_strokeColor; }
    void SetStrokeColor(const QColor& color);
    /// Read when a stroke opens.
    bool StrokeErases() const { return m_strokeErases; }
    void SetStrokeErases(bool erases) { m_strokeErases = erases; }
    Qt::KeyboardModifiers LastStrokeModifiers() const { return m_lastStrokeModifiers; }
    void SetLastStrokeModifiers(Qt::KeyboardModifiers modifiers) { m_lastStrokeModifiers = modifiers; }
    StabilizerSettings StrokeStabilizerSettings() const { return m_stabilizer.Settings(); }
    void SetStrokeStabilizerSettings(const StabilizerSettings& settings) { m_stabilizer.SetSettings(settings); }
    bool StrokeSmoothingEnabled() const;
    void SetStrokeSmoothingEnabled(bool enabled);

    // Strokes. One opens on the active layer at the current frame, paints in canvas coordinates, and ends as one step.
    bool BeginStroke();
    bool IsStrokeActive() const { return m_stroke != nullptr; }
    void DabAt(const QPointF& point, double pressure);
    void StrokeSegmentTo(const QPointF& point, double pressure);
    void BeginSmoothStroke();
    void StrokeSmoothTo(const QPointF& point, double pressure);
    void StrokeLine(const QPointF& from, const QPointF& to);
    void StrokeRect(const QRectF& rect);
    void StrokeEllipse(const QRectF& rect);
    /// With the pen of the other shapes, which is how the view shows a tool's preview path.
    void StrokePath(const QPainterPath& path);
    void FloodFill(const QPointF& point, int tolerance);
    void EndStroke();
    void CancelStroke();
    /// The pixels that are at least half selected.
    QRegion SelectionClipRegion() const;

    // Selection
    Selection* SelectionState() const { return m_selection; }
    bool IsSelectionActive() const;
    SelectionOp SelectionOpFromModifiers() const;
    void CommitSelectionOperation(const QImage& mask, SelectionOp op);
    void ClearSelectionUndoable();
    void SelectAllUndoable();
    void InvertSelectionUndoable();
    void FeatherSelectionUndoable(int radius);
    void GrowSelectionUndoable(int radius);
    void ShrinkSelectionUndoable(int radius);
    void MagicWandSelect(const QPointF& point, int tolerance);
    void ColorRangeSelectAt(const QPointF& point, int tolerance);
    void ColorRangeSelect(const QColor& color, int tolerance);
    void ApplySelectionRaw(const QImage& mask);

    // Previews
    void PreviewSelectionPath(const QPainterPath& path, SelectionOp op);
    void CancelSelectionPreview();
    void ApplySelectionPreview();
    /// The path that is about to be selected, in white on transparent; null when there is none.
    QImage SelectionPreview() const { return m_selectionPreview; }
    QPoint SelectionPreviewOrigin() const { return m_selectionPreviewOrigin; }
    /// The outline that a selection tool shows during a drag.
    QPainterPath SelectionOutlinePreview() const { return m_selectionOutlinePreview; }
    void SetSelectionOutlinePreview(const QPainterPath& path);
    /// The outline that a shape tool shows during a drag.
    QPainterPath AuxPreviewPath() const { return m_auxPreviewPath; }
    void SetAuxPreviewPath(const QPainterPath& path);

    // The document's own clipboard, which is not the system's
    void CopySelectionToClipboard();
    void CutSelectionToClipboard();
    void DeleteSelectedPixelsUndoable();
    /// A negative coordinate pastes where the pixels were copied from.
    void PasteFromClipboard(const QPointF& topLeft);
    /// The editor's Paste, from every entry: centred on the active selection, so that pixels copied from it land where
    /// they were, and without one where they were copied from.
    void PasteFromClipboard();
    /// Replaces the clipboard. False when no pixel changed.
    bool PasteImageIntoActiveLayer(const QImage& image, const QPoint& topLeft);

    // Moves: of the selected pixels, or else of the frame's position key on an animated layer, or else of the layer.
    bool BeginMovePixels();
    bool IsMoveActive() const { return m_move != nullptr; }
    /// `delta` is the whole displacement since the move began.
    void UpdateMovePixels(const QPoint& delta);
    void EndMovePixels();
    void CancelMovePixels();
    QRect MoveBounds() const;
    bool TransformFloatingSelection(const QTransform& transform);
    bool RotateFloatingSelection(double degrees);
    bool ScaleFloatingSelection(double sx, double sy);
    /// Transform the open move, or make a whole move of their own when none is open.
    bool RotateActiveLayer(double degrees);
    bool ScaleActiveLayer(double sx, double sy);
    /// `growth` receives half of what the image gained in width and height.
    static QImage TransformImageAroundCenter(const QImage& image, const QTransform& transform,
                                             QPoint* growth = nullptr);

signals:
    /// Anything changed.
    void changed();
    void activeLayerChanged();
    /// What the document shows changed: pixels, the tree, the frame or the hold mode.
    void contentChanged();
    /// An open stroke painted inside `region`, in canvas coordinates.
    void contentRegionChanged(const QRegion& region);
    void structureChanged();
    void frameChanged(int frame);
    /// The stroke brush, its colour or its size changed.
    void strokeBrushChanged();
    void holdModeChanged(hx::paint::FrameHoldMode mode);

private:
    void SeedBaseLayer();
    QRect Rect() const { return {QPoint(), Size()}; }
    bool HasAnimation() const { return m_config.IsEnabled(PaintFeature::Animation); }
    /// The frame that an edit meant for `frame` goes to.
    int EditFrame(int frame) const;
    /// Whether the document is editable; if so, it is left without an open stroke or move.
    bool PrepareEdit();
    bool CanEditActiveLayer() const;
    void AddAndActivate(PaintLayer* layer, Layer* parent, int index);
    qsizetype TagIndex(const QUuid& id) const;
    void PaintInStroke(const QRect& area, const std::function<void(QPainter&)>& draw);
    void StrokeShape(const QRectF& bounds, const std::function<void(QPainter&)>& draw);
    void ChangeSelection(const std::function<void(Selection&)>& change);
    void SelectFromActiveLayer(const std::function<bool(Selection*, const QImage&)>& select);
    bool DrawIntoActiveLayer(PixelEdit edit, const QImage& image, const QPoint& topLeft);
    bool PasteAt(const QPoint& topLeft);
    bool BeginMove(bool allowPositionKey);
    bool TransformActiveLayer(const std::function<bool()>& transform);

    const PaintCanvasConfig m_config;
    QUndoStack* const m_undoStack;
    Selection* const m_selection;
    QList<PaintTrack*> m_tracks;
    PaintTrack* m_activeTrack = nullptr;
    QList<AnimationTag> m_tags;
    QList<Layer*> m_rootLayers;
    PaintLayer* m_activeLayer = nullptr;
    int m_currentFrame = 0;
    FrameHoldMode m_holdMode = FrameHoldMode::HoldPrevious;
    bool m_editable = true;

    Brush* m_strokeBrush = nullptr;
    QColor m_strokeColor = Qt::black;
    bool m_strokeErases = false;
    Qt::KeyboardModifiers m_lastStrokeModifiers;
    StrokeStabilizer m_stabilizer;
    std::unique_ptr<OpenStroke> m_stroke;
    bool m_smoothingBegun = false;
    mutable QRegion m_clipRegion;
    mutable quint64 m_clipRevision = 0;

    QImage m_selectionPreview;
    QPoint m_selectionPreviewOrigin;
    SelectionOp m_selectionPreviewOp = SelectionOp::Replace;
    QPainterPath m_selectionOutlinePreview;
    QPainterPath m_auxPreviewPath;

    /// One for every document of the process, so that pixels copied in one editor window paste in another. It is
    /// not the system's clipboard.
    struct PixelClipboard {
        QImage image;
        QPoint origin;
    };
    static PixelClipboard& Clipboard();
    std::unique_ptr<OpenMove> m_move;
};

/// Emits structureChanged() when `structural`, then contentChanged() and changed(). Ignores a null document.
void NotifyChanged(PaintCanvas* canvas, bool structural);

} // namespace hx::paint
