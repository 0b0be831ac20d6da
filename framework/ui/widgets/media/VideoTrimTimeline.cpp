/*
 * Keeps a trim range and a zoomed window over a medium, both as fractions of its length, and
 * changes them from mouse, wheel and context menu. normalizedX() turns a widget point into such a
 * fraction. A press chooses the drag mode, moves go through DragTo() to SetTrimRange(), and a
 * release ends the drag. SetTrimRange() is where the range is checked, stored and announced;
 * SetScale() and SetOffset() keep the window inside the medium.
 */
#include "framework/ui/widgets/media/VideoTrimTimeline.h"
#include "framework/ui/icons/Icons.h"

#include <QAction>
#include <QEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace hx::ui::widgets {
namespace {

constexpr int kTimelineMinimumHeightPx = 60;
constexpr double kTrimHandleReachPx = 12;
constexpr double kShortestDraggedRange = 0.0001;
constexpr double kMaxTimelineScale = 2000;
constexpr double kTimelineZoomPerNotch = 0.1;

} // namespace

VideoTrimTimeline::VideoTrimTimeline(QWidget* parent)
    : QWidget(parent)
{
    setMinimumHeight(kTimelineMinimumHeightPx);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // Created without text, which Translate() supplies. The action runs after the menu closes and
    // carries no position, so it uses the point saved at the press.
    m_startAction = addAction(hx::ui::IconFromFile(":/resources/icons/trimleft.svg"), QString(), this,
                              [this] { SetStartTrim(normalizedX(m_contextPoint)); });
    m_endAction = addAction(hx::ui::IconFromFile(":/resources/icons/trimright.svg"), QString(), this,
                            [this] { SetEndTrim(normalizedX(m_contextPoint)); });
    Translate();
}

void VideoTrimTimeline::Translate()
{
    m_startAction->setText(tr("Set start trim time here"));
    m_endAction->setText(tr("Set end trim time here"));
}

void VideoTrimTimeline::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

void VideoTrimTimeline::SetThumbnails(const QList<QPixmap>& thumbnails)
{
    m_thumbnails = thumbnails;
    update();
}

void VideoTrimTimeline::SetWaveformData(const QList<float>& peaks)
{
    m_waveform = peaks;
    SetWaveformVisible(true);
}

void VideoTrimTimeline::SetWaveformVisible(bool visible)
{
    m_waveformVisible = visible;
    update();
}

void VideoTrimTimeline::ClearWaveform()
{
    m_waveform.clear();
    SetWaveformVisible(false);
}

void VideoTrimTimeline::SetTrimRange(double start, double end)
{
    // Only the outer sides are clamped; the test below then refuses reversed, empty and NaN
    // ranges. (-0.2, 0.5) becomes 0 to 0.5, while (0.6, 0.4) changes nothing.
    const Range range{std::max(start, 0.0), std::min(end, 1.0)};
    if (range.start < range.end) {
        m_range = range;
        update();
        emit trimRangeChanged(range.start, range.end);
    }
}

void VideoTrimTimeline::SetShowPlaybackIndicatorVisible(bool visible)
{
    m_indicatorVisible = visible;
    update();
}

void VideoTrimTimeline::SetPlaybackIndicatorPositionNormalized(double position)
{
    m_indicatorPosition = std::clamp(position, 0.0, 1.0);
    update();
}

void VideoTrimTimeline::SetScale(double scale)
{
    // A scale that is not a number would leave the strip without a window.
    if (std::isnan(scale))
        return;
    m_scale = std::clamp(scale, 1.0, kMaxTimelineScale);
    // A new scale changes the largest allowed offset: zooming out from 4 to 2 lowers it from 0.75
    // to 0.5.
    SetOffset(m_offset);
}

void VideoTrimTimeline::SetOffset(double offset)
{
    if (std::isnan(offset))
        return;
    m_offset = std::clamp(offset, 0.0, 1 - Span());
    update();
}

double VideoTrimTimeline::normalizedX(const QPointF& point) const
{
    // With width 416, scale 2 and offset 0.25, x = 208 gives 200 / 400 * 0.5 + 0.25 = 0.5. The
    // lower limit of 1 prevents a division by zero or less when the widget is no wider than its
    // two handle insets.
    return std::clamp((point.x() - kHandleWidthPx) / std::max(TrackWidth(), 1.0) * Span() + m_offset, 0.0, 1.0);
}

void VideoTrimTimeline::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        OnLeftPress(event->position());
    } else if (event->button() == Qt::MiddleButton) {
        m_panning = true;
        m_panPressX = event->position().x();
        m_offsetAtPanPress = m_offset;
        setCursor(Qt::ClosedHandCursor);
    } else {
        m_contextPoint = event->position();
        QWidget::mousePressEvent(event);
    }
}

void VideoTrimTimeline::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag = EDrag::None;
    if (std::exchange(m_panning, false)) {
        setCursor(Qt::ArrowCursor);
        emit panningChanged();
    }
    QWidget::mouseReleaseEvent(event);
}

void VideoTrimTimeline::mouseMoveEvent(QMouseEvent* event)
{
    if (m_panning) {
        // Measured from the press and not from the last move, so after the window stops at an end
        // it stays tied to the pointer. Dragging right shows earlier content.
        SetOffset(m_offsetAtPanPress - (event->position().x() - m_panPressX) / width() * Span());
        emit panningChanged();
    } else {
        DragTo(normalizedX(event->position()));
    }
    QWidget::mouseMoveEvent(event);
}

void VideoTrimTimeline::wheelEvent(QWheelEvent* event)
{
    const double notches = event->angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep);
    const double across = event->position().x() / width();
    // Taken before the zoom changes Span(). The offset is then set so that this position stays
    // under the pointer: from scale 1 at mid-width, one notch gives scale 1.1 and an offset of
    // about 0.045. At the ends of the medium, the clamp in SetOffset() wins.
    const double anchor = m_offset + across * Span();
    SetScale(m_scale * (1 + notches * kTimelineZoomPerNotch));
    SetOffset(anchor - across * Span());
    event->accept();
}

VideoTrimTimeline::EDrag VideoTrimTimeline::HandleAt(int x) const
{
    // Measured across the whole width, not the track, which shifts the grips outwards to where the handles are drawn.
    const auto distance = [&](double position) {
        return IsInWindow(position) ? std::abs(x - (position - m_offset) / Span() * width())
                                    : std::numeric_limits<double>::infinity();
    };
    // A handle beyond the window is drawn pinned at its edge, and is grabbed there.
    const double windowEnd = m_offset + Span();
    const double toStart = distance(m_range.start < m_offset ? m_offset : m_range.start);
    const double toEnd = distance(m_range.end > windowEnd ? windowEnd : m_range.end);
    if (std::min(toStart, toEnd) > kTrimHandleReachPx)
        return EDrag::None;
    // At equal distance the end handle wins.
    return toStart < toEnd ? EDrag::Start : EDrag::End;
}

void VideoTrimTimeline::OnLeftPress(const QPointF& point)
{
    m_drag = HandleAt(point.toPoint().x());
    if (m_drag != EDrag::None)
        return;

    const double position = normalizedX(point);
    if (m_seekOnClick) {
        emit seekRequested(position);
    } else if (position < m_range.start || position > m_range.end) {
        // A press outside the range brings the nearer end to the pointer and keeps dragging it.
        m_drag = position < m_range.start ? EDrag::Start : EDrag::End;
        DragTo(position);
    } else {
        m_drag = EDrag::Both;
        m_pressPosition = position;
        m_rangeAtPress = m_range;
    }
}

void VideoTrimTimeline::DragTo(double position)
{
    Range range = m_range;
    if (m_drag == EDrag::Start) {
        range.start = std::min(position, range.end - kShortestDraggedRange);
    } else if (m_drag == EDrag::End) {
        range.end = std::max(position, range.start + kShortestDraggedRange);
    } else if (m_drag == EDrag::Both) {
        // Limits the shift so that the range keeps its length at the ends: 0.2 to 0.5, pressed at
        // 0.3 and dragged to 0.9, shifts by 0.5 and not 0.6, to 0.7 to 1.
        const double shift = std::clamp(position - m_pressPosition, -m_rangeAtPress.start, 1 - m_rangeAtPress.end);
        range = {m_rangeAtPress.start + shift, m_rangeAtPress.end + shift};
        // SetTrimRange() accepts ranges shorter than a drag may leave. The trailing side is
        // widened, so the leading one stays within the medium.
        if (shift > 0)
            range.start = std::min(range.start, range.end - kShortestDraggedRange);
        else
            range.end = std::max(range.end, range.start + kShortestDraggedRange);
    }
    // Moves without a drag also come here, and leave the range equal; the test keeps them from
    // emitting trimRangeChanged().
    if (range != m_range)
        SetTrimRange(range.start, range.end);
}

} // namespace hx::ui::widgets
