/*
 * Draws frames A and B on one canvas, alone or split by a movable wipe divider. Both sides share
 * zoom and panOffset, from which ContentRectFor computes where a side is painted, so sources of
 * equal size lie exactly over each other. Setters and input handlers change the state and request
 * a repaint; paintEvent then layers background, frames, divider and buffering note. While
 * fitToWindow is on, new frames and resizes recompute the zoom; zooming or panning by hand turns
 * it off.
 */
#include "framework/compare/ComparisonViewport.h"

#include "framework/ui/theme/ThemeManager.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace hx::compare {

namespace {

constexpr double kMinScale = 0.01;
constexpr double kMaxScale = 64.0;
constexpr double kWheelZoomIn = 1.25;
constexpr double kWheelZoomOut = 0.8;
constexpr double kKeyWipeStep = 0.05;
constexpr int kMinSidePx = 64;
constexpr int kHandleSidePx = 30;
constexpr int kHandleIconInsetPx = 6;
constexpr int kCheckerTilePx = 16;
constexpr int kCheckerSquarePx = 8;
constexpr int kNotePaddingXPx = 28;
constexpr int kNotePaddingYPx = 18;
constexpr int kNoteRadiusPx = 6;
constexpr int kNoteShadeAlpha = 150;
const QString kIconHorizontal = QStringLiteral(":/resources/icons/resize-arrows-horizontal.svg");
const QString kIconVertical = QStringLiteral(":/resources/icons/resize-arrows-vertical.svg");

// qFuzzyCompare has a relative tolerance, which shrinks to nothing at 0. Adding 1 to both sides
// makes 0 and 1e-13 count as equal.
bool SameValue(double a, double b)
{
    return qFuzzyCompare(1.0 + a, 1.0 + b);
}

} // namespace

ComparisonViewport::ComparisonViewport(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, move events arrive only while a button is down, and the cursor could not
    // show the divider's direction on hover.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kMinSidePx, kMinSidePx);
}

void ComparisonViewport::SetFrames(const QImage& a, const QImage& b, QSize sizeA, QSize sizeB)
{
    // A null image keeps the last picture of that side together with its size, so a frame that is
    // not there yet does not blank the view.
    if (!a.isNull()) {
        frameA = a;
        sourceSizeA = sizeA;
    }
    if (!b.isNull()) {
        frameB = b;
        sourceSizeB = sizeB;
    }
    if (fitToWindow) {
        zoom = FitScale();
        panOffset = {};
    }
    update();
}

// The source sizes stay, so the content rectangles remain non-empty; painting therefore has to
// test the images for null as well.
void ComparisonViewport::ClearFrames()
{
    frameA = QImage();
    frameB = QImage();
    update();
}

void ComparisonViewport::SetBuffering(bool value)
{
    if (value == buffering)
        return;
    buffering = value;
    update();
}

void ComparisonViewport::SetViewMode(ViewMode mode)
{
    if (mode == viewMode)
        return;
    viewMode = mode;
    update();
}

void ComparisonViewport::SetOrientation(Orientation value)
{
    if (value == orientation)
        return;
    orientation = value;
    update();
}

void ComparisonViewport::SetBackgroundStyle(BackgroundStyle style)
{
    if (style == backgroundStyle)
        return;
    backgroundStyle = style;
    update();
}

void ComparisonViewport::SetSolidBackgroundColor(const QColor& color)
{
    if (!color.isValid() || color == solidColor)
        return;
    solidColor = color;
    update();
}

void ComparisonViewport::SetWipePosition(double position)
{
    // Clamped before the comparison, so pushing on at an end does nothing: 0.98 plus 0.05 becomes
    // 1.0, and the next step returns early without a signal. A listener that sets the same
    // position back also ends here.
    const double clamped = std::clamp(position, 0.0, 1.0);
    if (SameValue(clamped, wipePosition))
        return;
    wipePosition = clamped;
    emit WipePositionChanged(clamped);
    update();
}

void ComparisonViewport::SetBOpacity(double opacity)
{
    const double clamped = std::clamp(opacity, 0.0, 1.0);
    if (SameValue(clamped, bOpacity))
        return;
    bOpacity = clamped;
    update();
}

void ComparisonViewport::SetZoom(double value)
{
    const double clamped = std::clamp(value, kMinScale, kMaxScale);
    if (SameValue(clamped, zoom))
        return;
    // The pan stays as it is, so the picture grows or shrinks about its own centre, unlike in
    // wheelEvent, which holds the point under the pointer.
    zoom = clamped;
    fitToWindow = false;
    emit ZoomChanged(zoom);
    update();
}

void ComparisonViewport::FitToWindow()
{
    zoom = FitScale();
    panOffset = {};
    fitToWindow = true;
    emit ZoomChanged(zoom);
    update();
}

void ComparisonViewport::SetZoomHundred()
{
    zoom = 1.0;
    panOffset = {};
    fitToWindow = false;
    emit ZoomChanged(1.0);
    update();
}

void ComparisonViewport::SetPanOffset(QPointF offset)
{
    panOffset = offset;
    fitToWindow = false;
    update();
}

// The largest zoom at which both sources fit, as they share one zoom. In a view of 800 x 600, A
// with 1600 x 900 allows 0.5 and B with 800 x 800 allows 0.75, so the result is 0.5. Small sources
// are enlarged: 100 x 100 alone gives 6. Sides without a size are left out, and with none left the
// scale is 1.
double ComparisonViewport::FitScale() const
{
    if (width() <= 0 || height() <= 0)
        return 1.0;
    double scale = kMaxScale;
    bool counted = false;
    for (const QSize& size : {sourceSizeA, sourceSizeB}) {
        if (size.width() <= 0 || size.height() <= 0)
            continue;
        scale = std::min({scale, double(width()) / size.width(), double(height()) / size.height()});
        counted = true;
    }
    return counted ? std::clamp(scale, kMinScale, kMaxScale) : 1.0;
}

// Centres the scaled source in the widget, then shifts it by the pan. A source of 1600 x 900 at
// zoom 0.5 in a view of 800 x 600 covers 800 x 450 from (0, 75). The source size counts, not that
// of the image, so an image with fewer pixels is stretched over the same place.
QRectF ComparisonViewport::ContentRectFor(QSize widgetSize, QSize sourceSize, double zoom, QPointF pan)
{
    if (sourceSize.width() <= 0 || sourceSize.height() <= 0)
        return {};
    const QSizeF drawn = QSizeF(sourceSize) * zoom;
    const QPointF topLeft(widgetSize.width() / 2.0 - drawn.width() / 2.0,
                          widgetSize.height() / 2.0 - drawn.height() / 2.0);
    return {topLeft + pan, drawn};
}

QRectF ComparisonViewport::ContentRectA() const
{
    return ContentRectFor(size(), sourceSizeA, zoom, panOffset);
}

QRectF ComparisonViewport::ContentRectB() const
{
    return ContentRectFor(size(), sourceSizeB, zoom, panOffset);
}

// The part of the view that shows B: right of a vertical divider or below a horizontal one. At
// 0.25 in a view 800 wide it runs from 200 for 600 pixels, and WipeComplementRegion gives A the
// first 200. Both must use the same split, or a gap or an overlap would show at the divider.
QRectF ComparisonViewport::WipeRegion(QSize widgetSize, double position, Orientation orientation)
{
    const double p = std::clamp(position, 0.0, 1.0);
    const double w = widgetSize.width();
    const double h = widgetSize.height();
    if (orientation == Horizontal)
        return {0, h * p, w, h - h * p};
    return {w * p, 0, w - w * p, h};
}

QRectF ComparisonViewport::WipeComplementRegion(QSize widgetSize, double position, Orientation orientation)
{
    const double p = std::clamp(position, 0.0, 1.0);
    const double w = widgetSize.width();
    const double h = widgetSize.height();
    if (orientation == Horizontal)
        return {0, 0, w, h * p};
    return {0, 0, w * p, h};
}

double ComparisonViewport::DividerCoordinate() const
{
    return orientation == Vertical ? wipePosition * width() : wipePosition * height();
}

QRectF ComparisonViewport::DividerHandleRect() const
{
    // At either end of its travel the divider lies on the edge; the handle stays whole inside the view there.
    const double extent = orientation == Vertical ? width() : height();
    const double half = kHandleSidePx / 2.0;
    // Only the handle is held back, while the line keeps its true place: at position 0 the
    // handle's centre lies at 15 and it covers 0 to 30. In a view no longer than the handle the
    // bounds of std::clamp could cross, so the handle is centred there.
    const double d = extent > kHandleSidePx ? std::clamp(DividerCoordinate(), half, extent - half) : extent / 2.0;
    const QPointF centre = orientation == Vertical ? QPointF(d, height() / 2.0) : QPointF(width() / 2.0, d);
    return {centre.x() - kHandleSidePx / 2.0, centre.y() - kHandleSidePx / 2.0, double(kHandleSidePx),
            double(kHandleSidePx)};
}

QPixmap ComparisonViewport::CheckerTile(const QColor& base, const QColor& square)
{
    // The tile is reused until a colour changes, so repainting with the same background style
    // builds no new pixmap.
    if (!checkerTile.isNull() && checkerBase == base && checkerSquare == square)
        return checkerTile;
    QPixmap tile(kCheckerTilePx, kCheckerTilePx);
    tile.fill(base);
    QPainter painter(&tile);
    // Two squares on the diagonal of the tile are enough; repeated side by side, they form the
    // full checker pattern.
    painter.fillRect(0, 0, kCheckerSquarePx, kCheckerSquarePx, square);
    painter.fillRect(kCheckerSquarePx, kCheckerSquarePx, kCheckerSquarePx, kCheckerSquarePx, square);
    // Painting ends before the tile is shared with the cache, so the cached pixmap is no longer a
    // paint target.
    painter.end();
    checkerTile = tile;
    checkerBase = base;
    checkerSquare = square;
    return checkerTile;
}

void ComparisonViewport::DrawBackground(QPainter& painter)
{
    switch (backgroundStyle) {
    case Solid:
        painter.fillRect(rect(), solidColor);
        break;
    case LightChecker:
        painter.drawTiledPixmap(rect(), CheckerTile(QColor(200, 200, 200), QColor(168, 168, 168)));
        break;
    case DarkChecker:
        painter.drawTiledPixmap(rect(), CheckerTile(QColor(48, 48, 48), QColor(34, 34, 34)));
        break;
    }
}

void ComparisonViewport::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawBackground(painter);

    const QRectF rectA = ContentRectA();
    const QRectF rectB = ContentRectB();
    const auto drawSide = [&](const QImage& frame, const QRectF& target) {
        // Scales the image to the target, whatever its own pixel size.
        if (!frame.isNull() && !target.isEmpty())
            painter.drawImage(target, frame);
    };
    switch (viewMode) {
    case AOnly:
        drawSide(frameA, rectA);
        break;
    case BOnly:
        drawSide(frameB, rectB);
        break;
    case Wipe: {
        painter.save();
        // A is cut off at the divider here. The restore below lifts the clip again before B's side
        // is set up.
        painter.setClipRect(WipeComplementRegion(size(), wipePosition, orientation));
        drawSide(frameA, rectA);
        painter.restore();

        painter.save();
        const QRectF bSide = WipeRegion(size(), wipePosition, orientation);
        // A shows through a translucent B only where B has content; elsewhere the background stays, also where B has
        // nothing to show: a B that could not be read must not look like a copy of A.
        if (const QRectF underB = bSide.intersected(rectB); !frameB.isNull() && !underB.isEmpty()) {
            painter.setClipRect(underB);
            drawSide(frameA, rectA);
        }
        // Replaces the clip used for A rather than narrowing it. With bOpacity at 0.25, B then
        // covers the A just painted by a quarter and three quarters of A remain visible.
        painter.setClipRect(bSide);
        painter.setOpacity(bOpacity);
        drawSide(frameB, rectB);
        // Resets clip and opacity, so the divider and the note are drawn whole and at full
        // strength.
        painter.restore();
        DrawDivider(painter);
        break;
    }
    }
    // Comes last, so the note lies on top in each view mode.
    if (buffering)
        DrawBufferingNote(painter);
}

void ComparisonViewport::DrawDivider(QPainter& painter)
{
    QPen pen(hx::ui::ThemeColor(hx::ui::PRIMARY), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    const double d = DividerCoordinate();
    if (orientation == Vertical)
        painter.drawLine(QPointF(d, 0), QPointF(d, height()));
    else
        painter.drawLine(QPointF(0, d), QPointF(width(), d));
    const QRectF handle = DividerHandleRect();
    painter.setBrush(hx::ui::ThemeColor(hx::ui::BACKGROUND));
    // The pen of the line is still set, so the handle gets an outline in the same colour.
    painter.drawEllipse(handle);
    // The arrows show the direction of travel, which is across the line: a vertical divider moves
    // sideways and takes the horizontal icon.
    const QIcon icon(orientation == Vertical ? kIconHorizontal : kIconVertical);
    const QRect iconRect =
        handle.toRect().adjusted(kHandleIconInsetPx, kHandleIconInsetPx, -kHandleIconInsetPx, -kHandleIconInsetPx);
    if (!icon.isNull())
        icon.paint(&painter, iconRect);
}

void ComparisonViewport::DrawBufferingNote(QPainter& painter)
{
    const QString text = tr("Buffering...");
    // The font must be set before the text is measured, as fontMetrics describes the painter's
    // current font.
    painter.setFont(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_MEDIUM));
    const QRect textRect = painter.fontMetrics().boundingRect(text);
    // The padding is the total for both sides: 28 leaves 14 pixels to the left and right of the
    // text.
    QRectF note(0, 0, textRect.width() + kNotePaddingXPx, textRect.height() + kNotePaddingYPx);
    note.moveCenter(QRectF(rect()).center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, kNoteShadeAlpha));
    painter.drawRoundedRect(note, kNoteRadiusPx, kNoteRadiusPx);
    painter.setPen(hx::ui::ThemeColor(hx::ui::TEXT));
    painter.drawText(note, Qt::AlignCenter, text);
}

void ComparisonViewport::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Without fit mode zoom and pan stay, and the picture moves with the centre of the view.
    if (fitToWindow) {
        zoom = FitScale();
        panOffset = {};
    }
}

void ComparisonViewport::MoveDividerTo(QPointF position)
{
    // The larger of 1 and the extent avoids a division by zero. A pointer dragged outside the view
    // gives a value below 0 or above 1, which SetWipePosition clamps, so the divider stops at the
    // edge.
    if (orientation == Horizontal)
        SetWipePosition(position.y() / std::max(1, height()));
    else
        SetWipePosition(position.x() / std::max(1, width()));
}

void ComparisonViewport::mousePressEvent(QMouseEvent* event)
{
    const bool panButton = event->button() == Qt::MiddleButton ||
                           (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::ControlModifier));
    // Tested before the divider, because Ctrl with the left button would otherwise also start a
    // wipe drag. Panning works in each view mode.
    if (panButton) {
        panning = true;
        lastPointer = event->position();
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton || viewMode != Wipe) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press anywhere in the view takes the divider, not only one on its handle, and moves it
    // there at once.
    draggingDivider = true;
    setFocus(Qt::MouseFocusReason);
    MoveDividerTo(event->position());
    event->accept();
}

void ComparisonViewport::mouseMoveEvent(QMouseEvent* event)
{
    if (draggingDivider) {
        MoveDividerTo(event->position());
        event->accept();
        return;
    }
    if (panning) {
        panOffset += event->position() - lastPointer;
        // Each move adds only the way since the last one. Without this update, earlier movement
        // would be added again and the picture would run ahead of the pointer.
        lastPointer = event->position();
        fitToWindow = false;
        update();
        event->accept();
        return;
    }
    if (viewMode != Wipe)
        setCursor(Qt::ArrowCursor);
    else
        setCursor(orientation == Vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
    QWidget::mouseMoveEvent(event);
}

void ComparisonViewport::mouseReleaseEvent(QMouseEvent* event)
{
    if (!draggingDivider && !panning) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    draggingDivider = false;
    panning = false;
    // Drops the closed hand of a pan; the next move without a button sets the cursor for the view
    // mode.
    unsetCursor();
    event->accept();
}

void ComparisonViewport::wheelEvent(QWheelEvent* event)
{
    const int dy = event->angleDelta().y();
    if (dy == 0)
        return;
    const QPointF centre(width() / 2.0, height() / 2.0);
    const QPointF fromCentre = event->position() - centre;
    // The offset of the pointer from the picture's centre, in widget pixels at the old zoom.
    const QPointF anchor = fromCentre - panOffset;
    // One event makes one step whatever the size of its delta. A step in and a step out cancel
    // each other, as 1.25 times 0.8 is 1.
    const double next = std::clamp(zoom * (dy > 0 ? kWheelZoomIn : kWheelZoomOut), kMinScale, kMaxScale);
    if (SameValue(next, zoom))
        return;
    // Keep the content point under the pointer where it is.
    panOffset = fromCentre - anchor * (next / zoom);
    // The pan above needs the ratio of new to old zoom, so zoom changes only after it. With the
    // pointer 200 pixels right of the centre, no pan and a step from 1 to 1.25, the pan becomes
    // 200 - 250 = -50, and the point at 250 from the picture's centre again lies at 200.
    zoom = next;
    fitToWindow = false;
    emit ZoomChanged(next);
    update();
    event->accept();
}

void ComparisonViewport::keyPressEvent(QKeyEvent* event)
{
    // Shift is required because plain Left and Right are the default shortcuts for stepping frames
    // in ComparisonActionSet. Left and Up both move the divider towards 0, whichever way it lies.
    if (viewMode == Wipe && event->modifiers().testFlag(Qt::ShiftModifier)) {
        const int key = event->key();
        if (key == Qt::Key_Left || key == Qt::Key_Up) {
            SetWipePosition(wipePosition - kKeyWipeStep);
            event->accept();
            return;
        }
        if (key == Qt::Key_Right || key == Qt::Key_Down) {
            SetWipePosition(wipePosition + kKeyWipeStep);
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

} // namespace hx::compare
