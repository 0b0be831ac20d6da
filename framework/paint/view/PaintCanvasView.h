#pragma once

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QRegion>
#include <QStringList>
#include <QTransform>
#include <QWidget>

#include <optional>

namespace hx::paint {

class Brush;
class PaintCanvas;
class PaintTool;

/// How the frame is scaled to the screen.
enum class RenderFilter { Nearest = 0, Smooth = 1 };

/// Shows one painting document, zoomed and panned, and hands mouse, pen and key input to the current tool. It owns
/// neither the document nor the tool, and edits no pixels itself.
class PaintCanvasView : public QWidget
{
    Q_OBJECT

public:
    enum class CanvasBackground { Checker = 0, SolidColor = 1 };
    Q_ENUM(CanvasBackground)
    enum class CanvasBorderStyle { None = 0, Solid = 1, Dashed = 2 };
    Q_ENUM(CanvasBorderStyle)
    enum class BrushAdjustMode { None = 0, Radius = 1, Opacity = 2 };
    Q_ENUM(BrushAdjustMode)

    /// `canvas` may be null.
    explicit PaintCanvasView(PaintCanvas* canvas, QWidget* parent = nullptr);
    ~PaintCanvasView() override;

    /// Steps the brush of `canvas`, which may be null, when the key is a brace as typed; true when it did.
    static bool StepBrushByBrace(PaintCanvas* canvas, const QKeyEvent& event);

    // Document and tool
    PaintCanvas* Canvas() const;
    void SetCurrentTool(PaintTool* tool);
    /// `type` is a mouse press, move or release, also for the pen.
    void HandleStrokeEvent(QEvent::Type type, const QPointF& docPos, double pressure, Qt::MouseButton button,
                           Qt::KeyboardModifiers modifiers);

    // Zoom, in screen pixels per document pixel
    double Zoom() const { return m_zoom; }
    /// Keeps the point at the widget's centre in place.
    void SetZoom(double zoom);
    /// Fits the canvas, with `margin` around it, into the part of the widget that the fit insets leave.
    void FitContent(double margin);
    /// Room at the sides that floating panels cover, kept clear by `FitContent`.
    void SetFitInsets(const QMargins& insets) { m_fitInsets = insets; }
    QMargins FitInsets() const { return m_fitInsets; }
    QPointF MapToDocument(const QPointF& position) const { return (position - m_pan) / m_zoom; }

    // Appearance. Invalid colours are ignored.
    void SetFilter(RenderFilter filter);
    void SetBackgroundMode(CanvasBackground mode);
    void SetBackgroundColor(const QColor& color);
    void SetBorderStyle(CanvasBorderStyle style);
    void SetBorderColor(const QColor& color);
    /// The crosshair and the brush ring under the pointer.
    void SetToolPreviewVisible(bool visible);

    // Onion skins
    bool IsOnionEnabled() const { return m_onion.enabled; }
    void SetOnionEnabled(bool enabled);
    int OnionBefore() const { return m_onion.before; }
    int OnionAfter() const { return m_onion.after; }
    void SetOnionRange(int before, int after);
    double OnionOpacity() const { return m_onion.opacity; }
    void SetOnionOpacity(double opacity);

    // Brush adjustment
    /// Starts the gesture in which horizontal mouse movement changes the brush's radius or opacity.
    void BeginBrushAdjust(bool opacity);
    void ApplyBrushAdjust(int x);
    void EndBrushAdjust();
    void CancelBrushAdjust();
    /// Only shows the preview, for a host that changes the brush itself.
    void SetBrushAdjustMode(BrushAdjustMode mode);
    /// Puts the next preview at the widget's centre instead of under the pointer.
    void SetBrushAdjustCentered(bool centered) { m_adjust.centered = centered; }
    /// Takes the preview's centre and the brush's radius as the gesture's start.
    void CaptureAdjustState();

    // Repainting
    /// Repaints nothing itself.
    void InvalidateFrameCache();
    void RepaintRegion(const QRegion& region);
    void RefreshToolPreview();
    void RefreshAdjustPreview();
    /// The widget areas that the two previews cover.
    QRect ToolPreviewRect(const QPointF& docPos) const;
    QRect AdjustPreviewRect() const;

signals:
    /// The files are of any type.
    void imageFilesDropped(const QStringList& filePaths, const QPointF& docPos);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// Takes the brush outline off the picture: the pointer left, or the window lost its focus.
    void ForgetHover();
    struct PanDrag {
        QPointF pressPosition;
        QPointF startPan;
    };

    struct BrushAdjust {
        BrushAdjustMode mode = BrushAdjustMode::None;
        bool centered = false;
        bool dragArmed = false;     ///< Whether mouse moves change the brush.
        std::optional<int> anchorX; ///< Of the gesture's first mouse move.
        double startValue = 0;      ///< A radius in document pixels, or an opacity slider position.
        double startRadius = 0;
        QPointF anchor; ///< The preview's centre, in the widget.
        QRect previewRect;
    };

    struct OnionSkins {
        bool enabled = false;
        int before = 1;
        int after = 1;
        double opacity = 0.35;
        std::optional<QImage> cache;
    };

    struct SelectionBorderCache {
        QRegion border;
        QSize size;
        quint64 revision = 0;
    };

    // Geometry and document signals
    void ZoomAbout(const QPointF& position, double zoom);
    QTransform DocumentToWidget() const;
    QRectF CanvasArea() const;
    QRegion MapToWidget(const QRegion& region, int margin) const;
    void OnContentChanged();
    void OnContentRegionChanged(const QRegion& region);
    void OnStrokeBrushChanged();

    // Input
    bool CanEdit() const;
    bool OfferRightClick(const QMouseEvent& event);
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);

    // Brush adjustment and previews
    Brush* StrokeBrush() const;
    bool IsAdjusting() const { return m_adjust.mode != BrushAdjustMode::None; }
    void SetAdjustedValue(double value);
    double BrushScreenRadius() const;
    double ToolScreenRadius() const;
    bool ShowsToolPreview() const;
    void DrawToolPreview(QPainter& painter);
    void DrawAdjustPreview(QPainter& painter);
    void DrawAdjustDabs(QPainter& painter) const;
    QString AdjustLabel() const;

    // The picture, from the bottom up
    void DrawCanvasBackground(QPainter& painter) const;
    void DrawCheckerboard(QPainter& painter) const;
    void UpdateFrameCache();
    void DrawFrame(QPainter& painter, const QRect& exposed) const;
    void DrawOnion(QPainter& painter);
    void DrawCanvasBorder(QPainter& painter) const;
    void DrawSelectionOverlay(QPainter& painter);
    void DrawAnts(QPainter& painter, const QRegion& border) const;
    void DrawSelectionOutlinePreview(QPainter& painter);
    void DrawAuxPreviewPath(QPainter& painter) const;

    const QPointer<PaintCanvas> m_canvas;
    QPointer<PaintTool> m_tool;
    double m_zoom = 1.0;
    QMargins m_fitInsets;
    QPointF m_pan{10, 10}; ///< Where the document's origin is in the widget.

    RenderFilter m_filter = RenderFilter::Smooth;
    CanvasBackground m_backgroundMode = CanvasBackground::Checker;
    QColor m_backgroundColor{120, 120, 120};
    CanvasBorderStyle m_borderStyle = CanvasBorderStyle::None;
    QColor m_borderColor{230, 230, 230};

    QImage m_frameCache;
    bool m_frameCacheValid = false;
    QRegion m_dirtyRegion; ///< The parts of the frame cache to composite again.
    OnionSkins m_onion;
    SelectionBorderCache m_selectionBorder;

    bool m_strokeActive = false;
    std::optional<PanDrag> m_panDrag;
    std::optional<QPointF> m_hover; ///< In the document.
    bool m_toolPreviewVisible = true;
    QRect m_toolPreviewRect;
    BrushAdjust m_adjust;
};

} // namespace hx::paint
