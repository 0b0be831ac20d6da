/*
 * Paints the trim timeline in layers over a dark backdrop: waveform or thumbnails first, then the
 * selected range, the position indicator and finally the two trim handles. The range, the
 * indicator and the waveform bars are positions on one scale, which DisplayX() turns into x
 * coordinates for the window that starts at m_offset and is Span() long. Thumbnails ignore that
 * window and share the widget's width evenly. Later layers cover earlier ones, so the order of the
 * calls in paintEvent() matters.
 */
#include "framework/ui/widgets/media/VideoTrimTimeline.h"

#include "framework/ui/style/StylePainting.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QPainter>

#include <algorithm>

namespace hx::ui::widgets {
namespace {

constexpr QColor kTimelineBackdrop(25, 25, 25);
constexpr QColor kTrimGold(255, 215, 0);
constexpr QColor kTrimShade(0, 0, 0, 50);
constexpr QColor kTrimGripColor(0, 0, 0, 70);
constexpr double kTrimEdgeWidthPx = 4;
constexpr double kTrimHandleRadiusPx = 6;
constexpr double kTrimGripWidthPx = 3;
constexpr double kTrimGripHalfLengthPx = 6;
constexpr double kIndicatorWidthPx = 2;
constexpr double kIndicatorInsetPx = 4;
constexpr double kWaveformInsetPx = 3;
constexpr double kWaveformBarGapPx = 2;

} // namespace

void VideoTrimTimeline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Stays visible in the gaps between waveform bars and wherever a thumbnail is null and gets
    // skipped.
    painter.fillRect(rect(), kTimelineBackdrop);
    if (m_waveformVisible && !m_waveform.isEmpty())
        PaintWaveform(painter);
    else
        PaintThumbnails(painter);

    // An end of the range that lies beyond its own side of the window is pinned there.
    const double windowEnd = m_offset + Span();
    // With a window of 0.4 to 0.6, a range of 0.5 to 0.9 shows both ends, the right one pinned at
    // 0.6. A range of 0.7 to 0.9 starts past the window, so only its right handle is drawn and
    // there is no selection.
    const bool showsStart = m_range.start <= windowEnd;
    const bool showsEnd = m_range.end >= m_offset;
    const double left = DisplayX(std::max(m_range.start, m_offset));
    const double right = DisplayX(std::min(m_range.end, windowEnd));
    if (showsStart && showsEnd)
        PaintSelection(painter, left, right);

    if (m_indicatorVisible && IsInWindow(m_indicatorPosition)) {
        const double x = DisplayX(m_indicatorPosition);
        painter.setPen(QPen(Qt::white, kIndicatorWidthPx, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QLineF(x, kIndicatorInsetPx, x, height() - kIndicatorInsetPx));
    }

    // Drawn last so that the handles lie over the ends of the gold border lines and over the
    // indicator.
    if (showsStart)
        PaintHandle(painter, left, Qt::LeftEdge);
    if (showsEnd)
        PaintHandle(painter, right, Qt::RightEdge);
}

void VideoTrimTimeline::PaintWaveform(QPainter& painter) const
{
    const double middle = height() / 2.0;
    // The inset keeps the tallest bar 3 px away from the top and bottom. Below a height of 8 px
    // nothing is left to draw in.
    const double tallest = middle - kWaveformInsetPx;
    if (TrackWidth() <= 0 || tallest < 1)
        return;

    const ScopedPainterState state(&painter);
    // Bars have fractional positions and widths, and without antialiasing they get crisp edges
    // instead of blurred ones.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor playedColor = ThemeColor(PRIMARY);
    const QColor restColor = ThemeColor(BORDER);
    const double step = 1.0 / double(m_waveform.size());
    // With a track of 400 px, a span of 0.5 and 100 samples, each sample gets 400 / 0.5 * 0.01 = 8
    // px, so the bar is 6 px wide. The minimum of 1 px keeps bars visible when samples are dense.
    const double barWidth = std::max(1.0, TrackWidth() / Span() * step - kWaveformBarGapPx);
    for (qsizetype i = 0; i < m_waveform.size(); ++i) {
        const double position = double(i) * step;
        if (!IsInWindow(position))
            continue;
        // Silence still gives a bar 2 px high, and samples outside 0 to 1 are clamped.
        const double half = std::max(1.0, std::clamp(m_waveform[i], 0.0f, 1.0f) * tallest);
        // While the indicator is hidden, all bars take the played colour.
        const bool played = !m_indicatorVisible || position <= m_indicatorPosition;
        painter.fillRect(QRectF(DisplayX(position), middle - half, barWidth, 2 * half),
                         played ? playedColor : restColor);
    }
}

void VideoTrimTimeline::PaintThumbnails(QPainter& painter) const
{
    const double count = double(m_thumbnails.size());
    for (qsizetype i = 0; i < m_thumbnails.size(); ++i) {
        const QPixmap& picture = m_thumbnails[i];
        if (picture.isNull())
            continue;
        const QRectF cell(double(i * width()) / count, 0, width() / count, height());
        // The largest area with the cell's proportions that fits in the picture, so the picture
        // fills the cell cropped rather than distorted. For a 50x50 cell and a 160x90 picture it
        // is 90x90, and centring it puts its left edge at 35.
        QRectF source({}, cell.size().scaled(picture.size(), Qt::KeepAspectRatio));
        source.moveCenter(QRectF(picture.rect()).center());
        painter.fillRect(cell, Qt::black);
        painter.drawPixmap(cell, picture, source);
    }
}

void VideoTrimTimeline::PaintSelection(QPainter& painter, double left, double right) const
{
    const QRectF selection(left, 0, right - left, height());
    painter.fillRect(selection, kTrimShade);
    // The pen is centred on the widget's top and bottom edges, so only 2 of its 4 px show.
    painter.setPen(QPen(kTrimGold, kTrimEdgeWidthPx));
    painter.drawLine(selection.topLeft(), selection.topRight());
    painter.drawLine(selection.bottomLeft(), selection.bottomRight());
}

void VideoTrimTimeline::PaintHandle(QPainter& painter, double x, Qt::Edge side) const
{
    // The outer half of a rounded bar that is centred on x.
    const ScopedPainterState state(&painter);
    const QRectF handle(side == Qt::LeftEdge ? x - kHandleWidthPx : x, 0, kHandleWidthPx, height());
    // The clip hides the inner half of the bar, which leaves the outer corners round and the edge
    // at x straight.
    painter.setClipRect(handle);
    FillRoundedRect(&painter, QRectF(x - kHandleWidthPx, 0, 2 * kHandleWidthPx, height()), kTrimHandleRadiusPx,
                    kTrimGold);

    const QPointF reach(0, kTrimGripHalfLengthPx);
    painter.setPen(QPen(kTrimGripColor, kTrimGripWidthPx, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(handle.center() - reach, handle.center() + reach);
}

} // namespace hx::ui::widgets
