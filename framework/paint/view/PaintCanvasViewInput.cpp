// Mouse, pen, wheel and key input, and the brush adjustment gesture.

#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/editor/BrushModes.h"
#include "framework/paint/stroke/Brush.h"
#include "framework/paint/tools/PaintTool.h"
#include "framework/paint/view/PaintCanvasView.h"

#include <QCursor>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabletEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace hx::paint {

namespace {

constexpr double kAdjustRadiusMax = 200.0;
/// Document pixels of radius per widget pixel of horizontal movement, whatever the zoom.
constexpr double kAdjustRadiusPerPx = 0.2;
/// Opacity slider units per widget pixel: 200 pixels sweep the whole slider.
constexpr double kAdjustOpacityPerPx = 0.005;
/// A standard wheel notch of 120 units zooms by about 1.197.
constexpr double kWheelZoomBase = 1.0015;
constexpr int kBraceDiameterStep = 10;
/// The largest brush that the editor's own controls reach.
constexpr int kLargestSteppedDiameterPx = 2 * int(kAdjustRadiusMax);

/// Steps the brush up to the editor's largest, and down from any size.
void StepBrush(PaintCanvas& canvas, int delta)
{
    const int diameter = canvas.StrokeBrushDiameter();
    const int limit = std::max(diameter, kLargestSteppedDiameterPx);
    if (const int step = std::min(diameter + delta, limit) - diameter; step != 0)
        canvas.StepBrushDiameter(step);
}

PaintStrokePoint PointAt(const QPointF& docPos, double pressure = 1.0)
{
    return {docPos, std::clamp(pressure, 0.0, 1.0), QDateTime::currentMSecsSinceEpoch()};
}

} // namespace

bool PaintCanvasView::CanEdit() const
{
    return m_canvas && m_canvas->IsEditable();
}

void PaintCanvasView::HandleStrokeEvent(QEvent::Type type, const QPointF& docPos, double pressure,
                                        Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (!CanEdit()) {
        // A stroke that the document stopped taking still ends with its release, or it would hold off every pan.
        if (type == QEvent::MouseButtonRelease)
            m_strokeActive = false;
        return;
    }
    m_canvas->SetLastStrokeModifiers(modifiers);
    const PaintStrokePoint point = PointAt(docPos, pressure);
    switch (type) {
    case QEvent::MouseButtonPress:
        if (button != Qt::LeftButton)
            return;
        m_strokeActive = true;
        if (m_tool)
            m_tool->BeginStroke(m_canvas, point);
        break;
    case QEvent::MouseMove:
        if (m_strokeActive && m_tool)
            m_tool->StrokePoint(m_canvas, point);
        break;
    case QEvent::MouseButtonRelease:
        if (m_strokeActive && m_tool)
            m_tool->EndStroke(m_canvas, point);
        m_strokeActive = false;
        break;
    default:
        break;
    }
}

bool PaintCanvasView::event(QEvent* event)
{
    QEvent::Type strokeType = QEvent::None;
    Qt::MouseButton button = Qt::LeftButton;
    switch (event->type()) {
    case QEvent::TabletPress:
        strokeType = QEvent::MouseButtonPress;
        break;
    case QEvent::TabletMove:
        strokeType = QEvent::MouseMove;
        button = Qt::NoButton;
        break;
    case QEvent::TabletRelease:
        strokeType = QEvent::MouseButtonRelease;
        break;
    case QEvent::WindowDeactivate:
        // The view has no focus to lose while a panel beside it has the keyboard.
        ForgetHover();
        return QWidget::event(event);
    default:
        return QWidget::event(event);
    }
    // Kept accepted and away from the base class, so that no mouse events are made up for the pen.
    auto* tablet = static_cast<QTabletEvent*>(event);
    HandleStrokeEvent(strokeType, MapToDocument(tablet->position()), tablet->pressure(), button, tablet->modifiers());
    tablet->accept();
    return true;
}

// Mouse

bool PaintCanvasView::OfferRightClick(const QMouseEvent& event)
{
    if (!m_tool || !CanEdit())
        return false;
    m_canvas->SetLastStrokeModifiers(event.modifiers());
    return m_tool->HandleRightClick(m_canvas, PointAt(MapToDocument(event.position())));
}

void PaintCanvasView::mousePressEvent(QMouseEvent* event)
{
    if (IsAdjusting()) {
        if (event->button() == Qt::LeftButton)
            EndBrushAdjust();
        else if (event->button() == Qt::RightButton)
            CancelBrushAdjust();
        event->accept();
        return;
    }
    // One gesture at a time: the release that ends a pan would otherwise end it for a stroke begun during it, or a
    // stroke's own release would end the pan begun during the stroke, and the stroke would go on at the next press.
    if ((m_panDrag && event->button() == Qt::LeftButton) || (m_strokeActive && event->button() != Qt::LeftButton)) {
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        HandleStrokeEvent(QEvent::MouseButtonPress, MapToDocument(event->position()), 1.0, Qt::LeftButton,
                          event->modifiers());
        return;
    }
    if (event->button() == Qt::RightButton && OfferRightClick(*event)) {
        event->accept();
        return;
    }
    if (event->button() == Qt::MiddleButton || event->button() == Qt::RightButton) {
        m_panDrag = PanDrag{event->position(), m_pan};
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PaintCanvasView::mouseMoveEvent(QMouseEvent* event)
{
    if (IsAdjusting()) {
        if (m_adjust.dragArmed) {
            // The first move only sets where the gesture starts, so that an odd diameter is not rounded at once.
            const int x = event->position().toPoint().x();
            if (m_adjust.anchorX)
                ApplyBrushAdjust(x);
            else
                m_adjust.anchorX = x;
        }
        event->accept();
        return;
    }

    const std::optional<QPointF> previousHover = m_hover;
    m_hover = MapToDocument(event->position());
    if (previousHover && m_toolPreviewVisible)
        RepaintRegion(m_toolPreviewRect.isNull() ? ToolPreviewRect(*previousHover) : m_toolPreviewRect);

    if (m_panDrag) {
        m_pan = m_panDrag->startPan + (event->position() - m_panDrag->pressPosition);
        update();
        event->accept();
        return;
    }
    if (m_toolPreviewVisible) {
        m_toolPreviewRect = ToolPreviewRect(*m_hover);
        RepaintRegion(m_toolPreviewRect);
    }
    if (event->buttons() & Qt::LeftButton) {
        HandleStrokeEvent(QEvent::MouseMove, MapToDocument(event->position()), 1.0, Qt::LeftButton, event->modifiers());
        return;
    }
    // Read-only documents still show what the tool would do.
    if (m_tool && m_canvas)
        m_tool->HoverPoint(m_canvas, PointAt(*m_hover));
    QWidget::mouseMoveEvent(event);
}

void PaintCanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_panDrag) {
        m_panDrag.reset();
        unsetCursor();
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        HandleStrokeEvent(QEvent::MouseButtonRelease, MapToDocument(event->position()), 1.0, Qt::LeftButton,
                          event->modifiers());
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void PaintCanvasView::wheelEvent(QWheelEvent* event)
{
    const int dy = event->angleDelta().y();
    if (dy == 0)
        return;
    if (event->modifiers() & Qt::ControlModifier) {
        if (m_canvas)
            StepBrush(*m_canvas, dy > 0 ? 1 : -1);
        event->accept();
        return;
    }
    ZoomAbout(event->position(), m_zoom * std::pow(kWheelZoomBase, dy));
}

// Keys, focus and hover

bool PaintCanvasView::HandleKey(int key, Qt::KeyboardModifiers modifiers)
{
    return m_tool && CanEdit() && m_tool->HandleKey(m_canvas, key, modifiers);
}

void PaintCanvasView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool repeat = event->isAutoRepeat();
    if (key == Qt::Key_F && !repeat && m_canvas && !(modifiers & ~Qt::ShiftModifier)) {
        BeginBrushAdjust(modifiers & Qt::ShiftModifier);
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape && IsAdjusting()) {
        CancelBrushAdjust();
        event->accept();
        return;
    }
    if (!repeat && HandleKey(key, modifiers)) {
        event->accept();
        return;
    }
    if (StepBrushByBrace(m_canvas, *event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool PaintCanvasView::StepBrushByBrace(PaintCanvas* canvas, const QKeyEvent& event)
{
    // Most layouts type a brace with Shift or AltGr: those are part of the key, any other modifier is not.
    const Qt::KeyboardModifiers typing = Qt::ShiftModifier | Qt::GroupSwitchModifier | Qt::KeypadModifier;
    const int key = event.key();
    if (!canvas || event.isAutoRepeat() || (event.modifiers() & ~typing) ||
        (key != Qt::Key_BraceLeft && key != Qt::Key_BraceRight))
        return false;
    StepBrush(*canvas, key == Qt::Key_BraceLeft ? -kBraceDiameterStep : kBraceDiameterStep);
    return true;
}

void PaintCanvasView::focusOutEvent(QFocusEvent* event)
{
    EndBrushAdjust();
    ForgetHover();
    QWidget::focusOutEvent(event);
}

void PaintCanvasView::enterEvent(QEnterEvent* event)
{
    m_hover.reset();
    m_toolPreviewRect = {};
    QWidget::enterEvent(event);
}

void PaintCanvasView::leaveEvent(QEvent* event)
{
    ForgetHover();
    QWidget::leaveEvent(event);
}

void PaintCanvasView::ForgetHover()
{
    if (m_hover && m_toolPreviewVisible)
        RepaintRegion(m_toolPreviewRect.isNull() ? ToolPreviewRect(*m_hover) : m_toolPreviewRect);
    m_hover.reset();
    m_toolPreviewRect = {};
}

// Brush adjustment

Brush* PaintCanvasView::StrokeBrush() const
{
    return m_canvas ? m_canvas->StrokeBrush() : nullptr;
}

void PaintCanvasView::BeginBrushAdjust(bool opacity)
{
    const Brush* brush = StrokeBrush();
    if (!brush)
        return;
    m_adjust.anchorX.reset();
    m_adjust.startValue = opacity ? OpacityToSlider(brush->Opacity()) : brush->Diameter() * 0.5;
    m_adjust.dragArmed = true;
    setCursor(Qt::SizeHorCursor);
    SetBrushAdjustMode(opacity ? BrushAdjustMode::Opacity : BrushAdjustMode::Radius);
}

void PaintCanvasView::SetBrushAdjustMode(BrushAdjustMode mode)
{
    if (mode == BrushAdjustMode::None && !IsAdjusting())
        return;
    m_adjust.mode = mode;
    if (mode != BrushAdjustMode::None) {
        CaptureAdjustState();
        m_adjust.previewRect = AdjustPreviewRect();
    } else {
        m_adjust.centered = false;
        m_adjust.dragArmed = false;
        m_adjust.previewRect = {};
        unsetCursor();
    }
    update();
}

void PaintCanvasView::CaptureAdjustState()
{
    const QPointF centre(width() / 2.0, height() / 2.0);
    if (m_adjust.centered) {
        m_adjust.anchor = centre;
    } else {
        const QPointF cursor = mapFromGlobal(QPointF(QCursor::pos()));
        m_adjust.anchor = rect().contains(cursor.toPoint()) ? cursor : centre;
    }
    const Brush* brush = StrokeBrush();
    m_adjust.startRadius = brush ? brush->Diameter() * 0.5 : 0;
}

void PaintCanvasView::SetAdjustedValue(double value)
{
    Brush* brush = StrokeBrush();
    if (!brush)
        return;
    if (m_adjust.mode == BrushAdjustMode::Radius)
        brush->SetDiameter(RadiusToDiameter(qRound(value)));
    else if (m_adjust.mode == BrushAdjustMode::Opacity)
        brush->SetOpacity(OpacityFromSlider(value));
    else
        return;
    emit m_canvas->strokeBrushChanged();
}

void PaintCanvasView::ApplyBrushAdjust(int x)
{
    const int dx = x - m_adjust.anchorX.value_or(x);
    if (m_adjust.mode == BrushAdjustMode::Radius)
        SetAdjustedValue(std::clamp(m_adjust.startValue + dx * kAdjustRadiusPerPx, 1.0, kAdjustRadiusMax));
    else if (m_adjust.mode == BrushAdjustMode::Opacity)
        SetAdjustedValue(std::clamp(m_adjust.startValue + dx * kAdjustOpacityPerPx, 0.0, 1.0));
}

void PaintCanvasView::EndBrushAdjust()
{
    m_adjust.dragArmed = false;
    SetBrushAdjustMode(BrushAdjustMode::None);
}

void PaintCanvasView::CancelBrushAdjust()
{
    // Only an armed gesture has changed the brush; a preview shown for the host has no start value of its own to
    // write back.
    if (m_adjust.dragArmed)
        SetAdjustedValue(m_adjust.startValue);
    m_adjust.dragArmed = false;
    SetBrushAdjustMode(BrushAdjustMode::None);
}

// Preview bookkeeping

void PaintCanvasView::OnStrokeBrushChanged()
{
    RefreshAdjustPreview();
    if (!IsAdjusting())
        RefreshToolPreview();
}

void PaintCanvasView::RefreshAdjustPreview()
{
    if (!IsAdjusting())
        return;
    const QRect next = AdjustPreviewRect();
    QRegion area(next);
    if (!m_adjust.previewRect.isNull())
        area += m_adjust.previewRect;
    m_adjust.previewRect = next;
    RepaintRegion(area);
}

void PaintCanvasView::RefreshToolPreview()
{
    const QRect next = m_toolPreviewVisible && m_hover && !IsAdjusting() ? ToolPreviewRect(*m_hover) : QRect();
    QRegion area(next);
    if (!m_toolPreviewRect.isNull())
        area += m_toolPreviewRect;
    m_toolPreviewRect = next;
    if (!area.isEmpty())
        RepaintRegion(area);
}

} // namespace hx::paint
