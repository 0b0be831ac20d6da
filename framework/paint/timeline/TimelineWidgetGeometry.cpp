/*
 * Converts between pixels on the timeline surface and frames, rows and tag lanes, and finds the
 * tag, key or hold edge under a point. Horizontal positions depend on m_frameWidth and m_scrollX,
 * vertical ones on m_scrollY and RowsTop(), which grows with the number of tag lanes. LayoutTags()
 * supplies the lanes for both the strip height and the tag hit tests, so they agree. Scrolling and
 * zooming clamp the offsets to the content and copy them to the scroll bar and slider with signals
 * blocked, so those widgets do not call back into the timeline.
 */
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/paint/timeline/TimelineWidgetParts.h"
#include "framework/ui/components/inputs/Slider.h"

#include <QScrollBar>

#include <cmath>
#include <limits>
#include <numeric>

namespace hx::paint {

namespace {

/// Far beyond any screen, and far enough from the int limits that offsets added to it do not overflow.
constexpr qint64 kFarPx = qint64(1) << 30;

int ClampedPx(qint64 x)
{
    return int(std::clamp(x, -kFarPx, kFarPx));
}

} // namespace

// Starts at the last key at or before firstFrame, since its hold may extend into the range, and
// goes on in ascending order up to lastFrame. With keys at 2, 10 and 20, frames 12 to 15 give just
// 10.
QList<int> KeysReachingFrames(const PaintLayer& layer, int firstFrame, int lastFrame)
{
    QList<int> keys;
    int key = layer.KeyFrameAtOrBefore(firstFrame);
    if (key < 0)
        key = layer.NextKeyFrame(firstFrame);
    for (; key >= 0 && key <= lastFrame; key = layer.NextKeyFrame(key))
        keys.append(key);
    return keys;
}

int TimelineWidget::XFromFrame(int frame) const
{
    // Tags and holds from a file may reach any frame; their ends are then drawn off screen.
    return ClampedPx(kHeaderWidthPx + qint64(frame) * m_frameWidth - m_scrollX);
}

// Any x inside a frame's cell gives that frame, and any x left of frame 0 gives 0 rather than a
// negative frame.
int TimelineWidget::FrameFromX(int x) const
{
    const double frame = std::floor(double(x + m_scrollX - kHeaderWidthPx) / std::max(1, m_frameWidth));
    return std::max(0, int(frame));
}

int TimelineWidget::RowsTop() const
{
    return kRulerHeightPx + TagStripHeight();
}

// The result is not checked against the row count, so it has to pass IsValidRow before it indexes
// m_rows.
int TimelineWidget::RowAtY(int y) const
{
    return (y + m_scrollY - RowsTop()) / kRowHeightPx;
}

QPoint TimelineWidget::KeyCenter(int row, int frame) const
{
    return {XFromFrame(frame) + m_frameWidth / 2, RowsTop() + row * kRowHeightPx + kRowHeightPx / 2 - m_scrollY};
}

QList<AnimationTag> TimelineWidget::Tags() const
{
    return m_document ? m_document->Tags() : QList<AnimationTag>{};
}

// Walks the tags by start, then end, and puts each in the lowest free lane. Ends are inclusive, so
// a tag that starts on the frame where another ends needs a different lane: spans 0-5, 3-8 and 6-9
// get lanes 0, 1 and 0. Entries hold indices into Tags(), whose own order stays unchanged.
QList<TimelineWidget::TagLayout> TimelineWidget::LayoutTags() const
{
    const QList<AnimationTag> tags = Tags();
    QList<int> order(tags.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return std::pair{tags[a].start, tags[a].end} < std::pair{tags[b].start, tags[b].end};
    });
    QList<int> laneEnds;
    QList<TagLayout> layout;
    layout.reserve(order.size());
    for (int index : order) {
        int lane = 0;
        while (lane < laneEnds.size() && laneEnds[lane] >= tags[index].start)
            ++lane;
        if (lane == laneEnds.size())
            laneEnds.append(0);
        laneEnds[lane] = tags[index].end;
        layout.append({index, lane});
    }
    return layout;
}

// One lane is counted even without tags, so the strip keeps its place for the context menu that
// creates the first one.
int TimelineWidget::TagStripHeight() const
{
    int lanes = 1;
    for (const TagLayout& entry : LayoutTags())
        lanes = std::max(lanes, entry.lane + 1);
    return lanes * kTagLaneHeightPx;
}

int TimelineWidget::FrameLimit() const
{
    return m_controls->lengthLocked ? m_length : std::numeric_limits<int>::max();
}

// With the length locked, content past it does not count. Otherwise the latest key, hold end,
// position key or tag end can push the extent out: length 24 with a key at 30 held for 10 frames
// gives 40.
int TimelineWidget::TimelineExtent() const
{
    if (m_controls->lengthLocked)
        return m_length;
    int extent = m_length;
    for (const Row& row : m_rows) {
        for (const PaintLayer* layer : row.layers) {
            if (!layer)
                continue;
            for (int key : layer->KeyFrames()) {
                extent = std::max(extent, key);
                if (layer->HasHoldAt(key))
                    extent = std::max(extent, key + layer->HoldFramesAt(key));
            }
            const QList<int> positions = layer->PositionKeyFrames();
            if (!positions.isEmpty())
                extent = std::max(extent, positions.last());
        }
    }
    for (const AnimationTag& tag : Tags())
        extent = std::max(extent, tag.end);
    return extent;
}

int TimelineWidget::LastFrame() const
{
    const int extent = TimelineExtent();
    return IsRangeEnabled() ? std::max(extent, PlaybackEnd()) : extent;
}

int TimelineWidget::VisibleRowsHeight() const
{
    return m_surface ? std::max(0, m_surface->height() - RowsTop()) : 0;
}

int TimelineWidget::MaxVerticalScroll() const
{
    if (!m_surface)
        return 0;
    return std::max(0, int(m_rows.size()) * kRowHeightPx - VisibleRowsHeight());
}

void TimelineWidget::SetVerticalScroll(int scroll)
{
    m_scrollY = std::clamp(scroll, 0, MaxVerticalScroll());
    if (QScrollBar* bar = m_controls->verticalScrollBar; bar && bar->value() != m_scrollY) {
        const bool blocked = bar->blockSignals(true);
        bar->setValue(m_scrollY);
        bar->blockSignals(blocked);
    }
    if (m_surface)
        m_surface->update();
}

void TimelineWidget::UpdateVerticalScrollRange()
{
    QScrollBar* bar = m_controls->verticalScrollBar;
    if (!bar)
        return;
    const int visible = VisibleRowsHeight();
    const int maximum = std::max(0, int(m_rows.size()) * kRowHeightPx - visible);
    // setRange() can itself move the bar's value and emit a signal, so blocking comes first. The
    // clamped m_scrollY is then written back as the value that counts.
    const bool blocked = bar->blockSignals(true);
    bar->setRange(0, maximum);
    bar->setPageStep(std::max(kRowHeightPx, visible));
    bar->setSingleStep(std::max(1, kRowHeightPx));
    bar->setVisible(maximum > 0);
    m_scrollY = std::clamp(m_scrollY, 0, maximum);
    if (bar->value() != m_scrollY)
        bar->setValue(m_scrollY);
    bar->blockSignals(blocked);
}

void TimelineWidget::ClampScroll()
{
    m_scrollX = std::max(0, m_scrollX);
    if (m_surface && m_surface->width() > kHeaderWidthPx) {
        // Frames count from 0, so the content is LastFrame() + 1 cells plus one spare after the
        // end. A last frame of 99 at 10 px gives 1010 px; with 600 px visible, scrolling stops at
        // 410.
        const qint64 content = (qint64(LastFrame()) + 2) * std::max(1, m_frameWidth);
        const int visible = m_surface->width() - kHeaderWidthPx;
        m_scrollX = std::min(m_scrollX, ClampedPx(std::max<qint64>(0, content - visible)));
    }
    const int clamped = std::clamp(m_scrollY, 0, MaxVerticalScroll());
    if (clamped != m_scrollY) {
        m_scrollY = clamped;
        if (QScrollBar* bar = m_controls->verticalScrollBar) {
            const bool blocked = bar->blockSignals(true);
            bar->setValue(m_scrollY);
            bar->blockSignals(blocked);
        }
    }
}

void TimelineWidget::SetFrameZoom(int width, int anchorX)
{
    ui::components::Slider* slider = m_controls->zoomSlider;
    const int minimum = slider ? slider->minimum() : 2;
    const int maximum = slider ? slider->maximum() : 48;
    const int zoomed = std::clamp(width, minimum, maximum);
    // Keeps the frame under the anchor in place, and must run before m_frameWidth changes. At
    // width 10, scroll 100 and an anchor 50 px right of the header, the anchor is frame 15; at
    // width 20 the scroll becomes 15 * 20 - 50 = 250. An anchor left of the grid leaves the scroll
    // to ClampScroll().
    if (anchorX >= kHeaderWidthPx) {
        const double anchorFrame = double(anchorX + m_scrollX - kHeaderWidthPx) / std::max(1, m_frameWidth);
        m_scrollX = ClampedPx(std::max<qint64>(0, qRound64(anchorFrame * zoomed - (anchorX - kHeaderWidthPx))));
    }
    m_frameWidth = zoomed;
    if (slider) {
        const bool blocked = slider->blockSignals(true);
        slider->setValue(zoomed);
        slider->SetStaticText(QString::number(zoomed));
        slider->blockSignals(blocked);
        slider->update();
    }
    ClampScroll();
    if (m_surface)
        m_surface->update();
}

TimelineWidget::TagHandle TimelineWidget::HitTestTagHandle(const QPoint& point, int* tagIndex) const
{
    if (tagIndex)
        *tagIndex = -1;
    const int rowsTop = RowsTop();
    if (!m_document || point.x() < kHeaderWidthPx || point.y() < kRulerHeightPx || point.y() >= rowsTop)
        return TagHandle::None;
    const int zone = std::max(4, m_frameWidth / 2);
    const QList<AnimationTag> tags = Tags();
    // Within a lane the earlier tag comes first, so it wins near the border where two tags meet.
    for (const TagLayout& entry : LayoutTags()) {
        const AnimationTag& tag = tags[entry.tagIndex];
        const int laneTop = kRulerHeightPx + entry.lane * kTagLaneHeightPx;
        const int x0 = XFromFrame(tag.start);
        const int x1 = XFromFrame(tag.end + 1);
        if (point.y() < laneTop || point.y() >= laneTop + kTagLaneHeightPx || point.x() < x0 - zone ||
            point.x() > x1 + zone)
            continue;
        if (tagIndex)
            *tagIndex = entry.tagIndex;
        // A tag too narrow for two edge zones and a gap between them is all body. At width 20 the
        // zone is 10 and the limit 24 px: a one-frame tag has no edge handles, a two-frame tag has
        // both.
        if (x1 - x0 < 2 * zone + 4)
            return TagHandle::Body;
        if (point.x() <= x0 + zone)
            return TagHandle::StartEdge;
        if (point.x() >= x1 - zone)
            return TagHandle::EndEdge;
        return TagHandle::Body;
    }
    return TagHandle::None;
}

int TimelineWidget::TagAtPoint(const QPoint& point) const
{
    if (!m_document)
        return -1;
    const int frame = FrameFromX(point.x());
    const QList<AnimationTag> tags = Tags();
    for (const TagLayout& entry : LayoutTags()) {
        const int laneTop = kRulerHeightPx + entry.lane * kTagLaneHeightPx;
        const AnimationTag& tag = tags[entry.tagIndex];
        if (point.y() >= laneTop && point.y() < laneTop + kTagLaneHeightPx && tag.start <= frame && frame <= tag.end)
            return entry.tagIndex;
    }
    return -1;
}

std::optional<TimelineWidget::KeyRef> TimelineWidget::HoldEdgeAtPoint(const QPoint& point, int row) const
{
    if (!IsValidRow(row))
        return std::nullopt;
    const int zone = std::max(4, m_frameWidth / 3);
    // The edge sits one frame after the last held frame, so the search begins a frame before the
    // pointer's zone to reach a hold that ends there.
    const int firstFrame = std::max(0, FrameFromX(point.x() - zone) - 1);
    const int lastFrame = FrameFromX(point.x() + zone) + 1;
    for (PaintLayer* layer : m_rows[row].layers) {
        if (!layer)
            continue;
        for (int key : KeysReachingFrames(*layer, firstFrame, lastFrame)) {
            if (!layer->HasHoldAt(key))
                continue;
            // While a hold is dragged, its edge follows the length in the gesture, not the one
            // stored in the layer.
            const bool dragged = m_gesture.holdDrag && m_gesture.holdDragLayer == layer && m_gesture.holdDragKey == key;
            const int length = dragged ? m_gesture.holdDragFrames : layer->HoldFramesAt(key);
            // A key at 10 held for 4 frames covers 10 to 14, so its edge is the left side of frame
            // 15.
            if (length > 0 && std::abs(point.x() - XFromFrame(key + length + 1)) <= zone)
                return KeyRef{layer, key};
        }
    }
    return std::nullopt;
}

int TimelineWidget::KeyAtPoint(const QPoint& point, int row) const
{
    if (!IsValidRow(row))
        return -1;
    const int rx = std::max(6, m_frameWidth / 2 + 2);
    const int ry = kRowHeightPx / 2;
    // Only frames whose centre lies within rx of the point can qualify, so the search stays near the pointer however
    // long the timeline is.
    const int firstFrame = std::max(0, FrameFromX(point.x() - rx) - 1);
    const int lastFrame = FrameFromX(point.x() + rx) + 1;
    int best = -1;
    int bestDx = 0;
    for (const PaintLayer* layer : m_rows[row].layers) {
        if (!layer)
            continue;
        for (int key = layer->NextKeyFrame(firstFrame - 1); key >= 0 && key <= lastFrame;
             key = layer->NextKeyFrame(key)) {
            const QPoint centre = KeyCenter(row, key);
            const int dx = std::abs(point.x() - centre.x());
            if (dx > rx || std::abs(point.y() - centre.y()) > ry)
                continue;
            // The nearest centre wins and a tie goes to the earlier frame, whatever the order of
            // the layers.
            if (best < 0 || dx < bestDx || (dx == bestDx && key < best)) {
                best = key;
                bestDx = dx;
            }
        }
    }
    if (best >= 0)
        return best;

    // A click on a hold bar means its key. Holds end before the next key, so only the last key at or before the
    // frame can hold over it.
    const int frame = FrameFromX(point.x());
    // Across layers the earliest such key wins: with key 3 held for 5 frames and key 6 held for 4,
    // frame 7 gives 3.
    for (const PaintLayer* layer : m_rows[row].layers) {
        const int key = layer ? layer->KeyFrameAtOrBefore(frame) : -1;
        if (key >= 0 && layer->HasHoldAt(key) && frame <= key + layer->HoldFramesAt(key) && (best < 0 || key < best))
            best = key;
    }
    return best;
}

TimelineWidget::MenuTarget TimelineWidget::ContextMenuTargetAt(const QPoint& point) const
{
    const int rowsTop = RowsTop();
    if (point.x() < kHeaderWidthPx)
        return point.y() >= rowsTop ? MenuTarget::RowHeader : MenuTarget::None;
    // Above the rows the header column has no menu, while the ruler counts as grid.
    return point.y() >= kRulerHeightPx && point.y() < rowsTop ? MenuTarget::TagStrip : MenuTarget::Grid;
}

} // namespace hx::paint
