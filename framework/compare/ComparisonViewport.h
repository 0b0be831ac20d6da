#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QWidget>

namespace hx::compare {

/// Draws frame A and frame B over a background: either alone, or as a wipe in which a movable divider splits the
/// view and B lies over A at an adjustable opacity. Both sides share one zoom and pan, so media of one size
/// cover each other exactly. Each side is drawn at its medium's own pixel size, whatever size its frame is held at.
class ComparisonViewport : public QWidget
{
    Q_OBJECT

public:
    enum Orientation { Vertical = 0, Horizontal = 1 };
    Q_ENUM(Orientation)
    enum ViewMode { Wipe = 0, AOnly = 1, BOnly = 2 };
    Q_ENUM(ViewMode)
    enum BackgroundStyle { DarkChecker = 0, LightChecker = 1, Solid = 2 };
    Q_ENUM(BackgroundStyle)

    explicit ComparisonViewport(QWidget* parent = nullptr);

    /// A null image leaves that side as it was.
    void SetFrames(const QImage& a, const QImage& b, QSize sizeA, QSize sizeB);
    void ClearFrames();
    void SetBuffering(bool buffering);

    void SetViewMode(ViewMode mode);
    ViewMode GetViewMode() const { return viewMode; }
    void SetOrientation(Orientation orientation);
    Orientation GetOrientation() const { return orientation; }
    void SetBackgroundStyle(BackgroundStyle style);
    BackgroundStyle GetBackgroundStyle() const { return backgroundStyle; }
    void SetSolidBackgroundColor(const QColor& color);
    QColor GetSolidBackgroundColor() const { return solidColor; }

    /// The divider's place as a fraction of the width (vertical divider) or height (horizontal divider).
    void SetWipePosition(double position);
    double GetWipePosition() const { return wipePosition; }
    void SetBOpacity(double opacity);
    double GetBOpacity() const { return bOpacity; }

    /// Widget pixels per source pixel.
    void SetZoom(double zoom);
    double GetZoom() const { return zoom; }
    void FitToWindow();
    void SetZoomHundred();
    void SetPanOffset(QPointF offset);
    QPointF GetPanOffset() const { return panOffset; }
    bool IsFitToWindow() const { return fitToWindow; }

    /// The one zoom at which both media fit in the widget.
    double FitScale() const;
    static QRectF ContentRectFor(QSize widgetSize, QSize sourceSize, double zoom, QPointF pan);
    QRectF ContentRectA() const;
    QRectF ContentRectB() const;
    /// The B side of the wipe.
    static QRectF WipeRegion(QSize widgetSize, double position, Orientation orientation);
    /// The A side of the wipe.
    static QRectF WipeComplementRegion(QSize widgetSize, double position, Orientation orientation);
    double DividerCoordinate() const;
    QRectF DividerHandleRect() const;

signals:
    void WipePositionChanged(double position);
    void ZoomChanged(double zoom);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap CheckerTile(const QColor& base, const QColor& square);
    void DrawBackground(QPainter& painter);
    void DrawDivider(QPainter& painter);
    void DrawBufferingNote(QPainter& painter);
    void MoveDividerTo(QPointF position);

    QImage frameA;
    QImage frameB;
    QSize sourceSizeA;
    QSize sourceSizeB;
    ViewMode viewMode = Wipe;
    Orientation orientation = Vertical;
    double wipePosition = 0.5;
    double bOpacity = 1.0;
    double zoom = 1.0;
    QPointF panOffset;
    BackgroundStyle backgroundStyle = DarkChecker;
    QColor solidColor{30, 30, 30, 255};
    QPixmap checkerTile;
    QColor checkerBase;
    QColor checkerSquare;
    bool fitToWindow = true;
    bool draggingDivider = false;
    bool panning = false;
    bool buffering = false;
    QPointF lastPointer;
};

} // namespace hx::compare
