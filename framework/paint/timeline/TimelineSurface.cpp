/*
 * Paints the timeline from its owner's state and handles the wheel and resizing. Each paint works
 * out the visible frames once, then draws back to front: ruler, tag strip, row names, grid rows,
 * and last the marquee and the playhead. The grid is drawn row by row, with holds under key
 * diamonds and drag ghosts on top. Drags in progress are read from the owner's gesture state, so a
 * moving tag, hold or key shows at its new place before the document changes. The wheel zooms the
 * frames, or scrolls the rows while Shift is held.
 */
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/paint/timeline/TimelineWidgetParts.h"
#include "framework/ui/UiHelpers.h"

#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

namespace hx::paint {

namespace {

// The surface keeps its own colours in every theme: the keys and tags must read the same on any background.
constexpr QColor kBackground(46, 46, 48);
constexpr QColor kTagStrip(38, 38, 40);
constexpr QColor kRangeRuler(70, 110, 150);
constexpr QColor kRangeShade(70, 110, 150, 40);
constexpr QColor kTick(120, 120, 120);
constexpr QColor kHeader(40, 40, 42);
constexpr QColor kRangeStartMarker(90, 200, 120);
constexpr QColor kRangeEndMarker(230, 120, 120);
constexpr QColor kSeparator(70, 70, 74);
constexpr QColor kActiveRow(60, 80, 110);
constexpr QColor kRowText(200, 200, 200);
constexpr QColor kCurrentColumn(255, 80, 80, 60);
constexpr QColor kMarquee(120, 200, 255);
constexpr QColor kMarqueeFill(120, 200, 255, 40);
constexpr QColor kPlayhead(255, 70, 70);
constexpr QColor kDefaultTag(120, 200, 255);
constexpr QColor kSelectedHold(120, 200, 255, 130);
constexpr QColor kExplicitHold(230, 200, 80, 90);
constexpr QColor kImplicitHold(200, 180, 90, 45);
constexpr QColor kSelectedGrip(220, 235, 255, 235);
constexpr QColor kGrip(255, 235, 150, 235);
constexpr QColor kSelectedKey(120, 200, 255);
constexpr QColor kCurrentKey(255, 90, 90);
constexpr QColor kKey(230, 200, 80);
constexpr QColor kGhostOutline(255, 255, 255, 180);
constexpr QColor kGhostFill(120, 200, 255, 200);

// NumberStep starts from this value and only multiplies it, so each frame number stands at a long
// tick.
constexpr int kMajorTickEvery = 10;
constexpr int kMajorTickPx = 10;
constexpr int kMinorTickPx = 5;
// A number is still drawn when its frame starts up to this far left of the grid.
constexpr int kNumberReachPx = 60;
/// The least room between two frame numbers on the ruler.
constexpr int kNumberGapPx = 6;
constexpr qreal kDiamondPx = 4;
constexpr qreal kGhostDiamondPx = 5;
/// How far a bar that runs off screen is still drawn past the edge, so that its cut end never shows.
constexpr int kOffscreenBarPx = 8;

/// The bar from x0 to x1, cut a little beyond the surface: a tag or a hold over a long timeline would otherwise hand
/// the painter a shape millions of pixels wide, whose rasterising grows with its length.
QRect BarRect(int x0, int x1, int top, int height, int surfaceWidth)
{
    // On a surface 800 wide, a bar from -5000 to 9000 becomes one from -8 to 808. The right side
    // stays at least one pixel past the left, so the bar never has zero or negative width.
    const int left = std::max(x0, -kOffscreenBarPx);
    const int right = std::max(left + 1, std::min(x1, surfaceWidth + kOffscreenBarPx));
    return {left, top, right - left, height};
}

/// Frame numbers stand every 10 frames, or every 20, 50, 100, 200... where the zoom leaves them no room.
int NumberStep(int frameWidthPx, int numberWidthPx)
{
    // With numbers 30 px wide, 36 px are needed: frames of 4 px give a step of 10 (40 px), and
    // frames of 1 px skip 10 and 20 and give 50.
    const int needed = numberWidthPx + kNumberGapPx;
    for (int step = kMajorTickEvery;; step *= 10) {
        for (int factor : {1, 2, 5}) {
            // The product is taken in 64 bits so that a large step cannot overflow it, and a frame
            // width below 1 counts as 1, since with zero the loop would never end.
            if (qint64(step) * factor * std::max(1, frameWidthPx) >= needed)
                return step * factor;
        }
    }
}

void DrawDiamond(QPainter& painter, QPointF centre, qreal half)
{
    const QPointF points[] = {centre + QPointF(0, -half), centre + QPointF(half, 0), centre + QPointF(0, half),
                              centre + QPointF(-half, 0)};
    painter.drawPolygon(points, 4);
}

void DrawDirectionArrow(QPainter& painter, const QRectF& box, AnimationDirection direction, const QColor& color)
{
    if (box.width() <= 2 || box.height() <= 2)
        return;
    const qreal cy = box.center().y();
    // Bounded by both sides of the box, so the head neither fills a short arrow nor grows too long
    // in a flat one.
    const qreal head = std::min(0.4 * box.width(), 0.5 * box.height());
    const qreal spread = 0.36 * box.height();
    QPainterPath path({box.left(), cy});
    path.lineTo(box.right(), cy);
    // PingPong matches this test and the next, and so gets a head at both ends.
    if (direction == AnimationDirection::Forward || direction == AnimationDirection::PingPong) {
        path.moveTo(box.right() - head, cy - spread);
        path.lineTo(box.right(), cy);
        path.lineTo(box.right() - head, cy + spread);
    }
    if (direction == AnimationDirection::Reverse || direction == AnimationDirection::PingPong) {
        path.moveTo(box.left() + head, cy - spread);
        path.lineTo(box.left(), cy);
        path.lineTo(box.left() + head, cy + spread);
    }
    // The caller goes on using the painter, so the pen, the brush and antialiasing are put back
    // afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(color, std::max(1.2, 0.18 * box.height()), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

} // namespace

TimelineWidget::Surface::Surface(TimelineWidget* owner)
    : QWidget(owner)
    , timeline(owner)
{
    // Without tracking, moves arrive only while a button is down, and the resize cursor over tag
    // and hold edges would not show on hover.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// The order of the steps matters: later fills cover what earlier ones let run too far, and each
// clip is undone by restore before the next area is drawn.
void TimelineWidget::Surface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    if (!timeline || !timeline->m_document)
        return;
    const TimelineWidget& t = *timeline;
    const int H = kHeaderWidthPx;
    const int W = t.m_frameWidth;
    const int R = kRulerHeightPx;
    const int RH = kRowHeightPx;
    const int V = t.m_scrollY;
    const int T = t.RowsTop();
    const int L = t.LastFrame();
    const int current = t.m_document->CurrentFrame();
    const int rowCount = int(t.m_rows.size());
    // Only the frames that can touch the grid are visited, however long the timeline is.
    const int firstFrame = t.FrameFromX(H - W);
    const int lastFrame = std::min(L, t.FrameFromX(width() + W) + 1);

    painter.fillRect(0, R, width(), t.TagStripHeight(), kTagStrip);
    const bool rangeOn = t.IsRangeEnabled();
    const int xs = t.XFromFrame(t.PlaybackStart());
    // The end frame belongs to the range, so its right edge is where the next frame begins: a
    // range of 5 to 8 runs from the x of 5 to the x of 9, four frames wide.
    const int xe = t.XFromFrame(t.PlaybackEnd() + 1);
    if (rangeOn) {
        painter.fillRect(xs, 0, xe - xs, R, kRangeRuler);
        painter.fillRect(xs, R, xe - xs, std::max(0, height() - R), kRangeShade);
    }

    painter.setPen(kTick);
    for (int frame = firstFrame; frame <= lastFrame; ++frame) {
        const int x = t.XFromFrame(frame);
        if (x < H - W || x > width())
            continue;
        painter.drawLine(x, R - (frame % kMajorTickEvery == 0 ? kMajorTickPx : kMinorTickPx), x, R - 1);
    }
    // Covers the part of the range fill and of the ticks that ran in under the name column.
    painter.fillRect(0, 0, H, R, kHeader);
    painter.setPen(Qt::white);
    const int numberStep = NumberStep(W, fontMetrics().horizontalAdvance(QString::number(lastFrame)));
    // Rounded down to a multiple of the step, so the numbers keep to the same frames while the
    // view scrolls: 37 with a step of 20 starts at 20.
    const int firstNumber = std::max(0, t.FrameFromX(H - kNumberReachPx) / numberStep * numberStep);
    for (int frame = firstNumber; frame <= lastFrame; frame += numberStep) {
        const int x = t.XFromFrame(frame);
        if (x + kNumberReachPx >= H && x <= width())
            painter.drawText(QPoint(x + 2, R - 5), QString::number(frame));
    }
    if (rangeOn) {
        painter.setPen(kRangeStartMarker);
        painter.drawLine(xs, 0, xs, R);
        painter.setPen(kRangeEndMarker);
        painter.drawLine(xe, 0, xe, R);
    }

    // Tags stay in the grid column: one that begins off screen must not seem to run on under the row names.
    painter.save();
    // A surface narrower than the name column would give a negative width, hence the floor of
    // zero.
    painter.setClipRect(H, R, std::max(0, width() - H), t.TagStripHeight());
    const QList<AnimationTag> tags = t.Tags();
    for (const TagLayout& entry : t.LayoutTags()) {
        if (entry.tagIndex < 0 || entry.tagIndex >= tags.size())
            continue;
        const AnimationTag& tag = tags[entry.tagIndex];
        // The document keeps the old tag until the button is released, so the dragged one is drawn
        // from its preview.
        const bool dragged = t.m_gesture.tagPress && t.m_gesture.tagDragMoved && tag.id == t.m_gesture.tagDragId;
        PaintTag(painter, dragged ? t.m_gesture.tagDragPreview : tag, entry.lane);
    }
    painter.restore();

    painter.setPen(kSeparator);
    painter.drawLine(0, T, width(), T);
    painter.drawLine(H - 1, R, H - 1, T);

    painter.save();
    // A row that is partly scrolled away would otherwise paint its name over the tag strip.
    painter.setClipRect(0, T, width(), std::max(0, height() - T));
    for (int row = 0; row < rowCount; ++row) {
        const Row& r = t.m_rows[row];
        const int y = T + row * RH - V;
        if (y + RH < T || y > height())
            continue;
        // A row with a track is active by its track, whichever layer it shows; a row without one
        // goes by its layer, and a row with neither is never active.
        const bool active =
            r.track ? r.track == t.m_document->ActiveTrack() : r.layer && r.layer == t.m_document->ActiveLayer();
        painter.fillRect(0, y, H, RH, active ? kActiveRow : kHeader);
        painter.setPen(active ? QColor(Qt::white) : kRowText);
        QString name = r.name;
        if (r.track && !r.layer)
            name += QStringLiteral("  ") + QWidget::tr("(empty)");
        painter.drawText(QRect(4, y, H - 6, RH), Qt::AlignLeft | Qt::AlignVCenter, name);
        painter.setPen(kSeparator);
        painter.drawLine(0, y + RH, width(), y + RH);
        painter.drawLine(H - 1, y, H - 1, y + RH);
    }
    painter.restore();

    painter.save();
    painter.setClipRect(H, T, std::max(0, width() - H), std::max(0, height() - T));
    // Filled before the rows, so that holds and diamonds lie on top of the tint.
    painter.fillRect(t.XFromFrame(current), T - V, W, RH * rowCount, kCurrentColumn);
    for (int row = 0; row < rowCount; ++row) {
        const int y = T + row * RH - V;
        if (y + RH >= T && y <= height())
            PaintRow(painter, row, y, firstFrame, lastFrame, L);
    }
    painter.restore();

    if (t.m_gesture.marquee) {
        // A drag up or to the left puts the end before the start; normalizing swaps the sides so
        // the rectangle has a positive size.
        const QRect marquee = QRect(t.m_gesture.marqueeStart, t.m_gesture.marqueeEnd).normalized();
        painter.setPen(QPen(kMarquee, 1, Qt::DashLine));
        painter.setBrush(kMarqueeFill);
        painter.drawRect(marquee);
    }
    // A current frame scrolled off to the left must not draw its line across the row names.
    const int playheadX = t.XFromFrame(current);
    if (playheadX >= H) {
        painter.setPen(kPlayhead);
        // Ends at the bottom of the last row, and never above the ruler's lower edge, even when
        // the rows are scrolled far up.
        painter.drawLine(playheadX, R, playheadX, std::max(R, T + RH * rowCount - V));
    }
}

// Draws one tag as a bar with, where there is room, a grip at each end, its name and a direction
// arrow. The bar follows the tag's frames, but the name and the arrow are placed in the visible
// part, so a tag longer than the window still shows both.
void TimelineWidget::Surface::PaintTag(QPainter& painter, const AnimationTag& tag, int lane) const
{
    const TimelineWidget& t = *timeline;
    const int H = kHeaderWidthPx;
    const int x0 = t.XFromFrame(tag.start);
    const int x1 = t.XFromFrame(tag.end + 1);
    if (x1 < H || x0 > width())
        return;
    const int top = kRulerHeightPx + lane * kTagLaneHeightPx + 1;
    const int h = std::max(1, kTagLaneHeightPx - 2);
    // Without the null test, a tag that has no id would look active whenever no tag is.
    const bool active = !tag.id.isNull() && tag.id == t.m_activeTagId;
    QColor fill = tag.color.isValid() ? tag.color : kDefaultTag;
    fill.setAlpha(active ? 210 : 140);
    const QColor border = active ? fill.lighter(150) : fill.lighter(115);
    painter.setPen(QPen(border, active ? 2 : 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(BarRect(x0, x1, top, h, width()), 3, 3);

    const QColor text = ui::GetTextColorFor(fill);
    // On a smaller bar the two grips would leave hardly any of the tag's colour to see.
    const bool handles = x1 - x0 >= 12 && h >= 8;
    // A fifth of the height, kept to 2 or 3 px: 10 gives 2 and 15 gives 3.
    const int hw = std::max(2, std::min(3, h / 5));
    if (handles) {
        QColor grip = text;
        grip.setAlpha(170);
        painter.setPen(Qt::NoPen);
        painter.setBrush(grip);
        painter.drawRoundedRect(QRectF(x0 + 1.5, top + 2, hw, h - 4), 1, 1);
        painter.drawRoundedRect(QRectF(x1 - 1.5 - hw, top + 2, hw, h - 4), 1, 1);
    }
    const int ah = std::min(h - 2, 12);
    const int aw = std::min(h + 6, 18);
    const int rightInset = handles ? hw + 3 : 0;
    const int visibleRight = std::min(x1, width()) - rightInset;
    // With h at 16 the arrow is 18 by 12 and needs 24 px of visible bar. Where it does not fit,
    // the name gets its room.
    const bool arrow = ah >= 6 && visibleRight - std::max(x0, H) >= aw + 6;
    const QRect arrowBox(visibleRight - aw - 3, top + (h - ah) / 2, aw, ah);

    // A tag that begins left of the grid has its name start at the grid's edge instead.
    const int textLeft = std::max(x0, H) + (handles ? hw + 3 : 4);
    const int textRight = arrow ? arrowBox.left() - 3 : visibleRight - 2;
    if (textRight - textLeft > 6) {
        painter.setPen(text);
        painter.save();
        const QRect textRect(textLeft, top, textRight - textLeft, h);
        // This clip replaces the tag strip's clip, and the restore brings that one back before the
        // arrow is drawn.
        painter.setClipRect(textRect);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, tag.name);
        painter.restore();
    }
    if (arrow)
        DrawDirectionArrow(painter, arrowBox, tag.direction, text);
}

// Draws the part of a row that lies in the grid. The hold bars of all its layers come first and
// the diamonds after them, so that no bar of one layer hides a key of another.
void TimelineWidget::Surface::PaintRow(QPainter& painter, int row, int y, int firstFrame, int lastFrame,
                                       int timelineEnd) const
{
    const TimelineWidget& t = *timeline;
    const Gestures& g = t.m_gesture;
    const int H = kHeaderWidthPx;
    const int W = t.m_frameWidth;
    const int RH = kRowHeightPx;
    const QList<PaintLayer*>& layers = t.m_rows[row].layers;

    for (PaintLayer* layer : layers) {
        if (!layer)
            continue;
        for (int key : KeysReachingFrames(*layer, firstFrame, lastFrame)) {
            const bool dragged = g.holdDrag && g.holdDragLayer == layer && g.holdDragKey == key;
            const bool explicitHold = dragged || layer->HasHoldAt(key);
            // The last frame of the hold, itself included. A key at 12 dragged to 5 hold frames
            // ends at 17.
            int end = dragged ? key + g.holdDragFrames : layer->EffectiveHoldEnd(key, t.m_document->HoldMode());
            // A negative end marks a hold with no end of its own, which is drawn to the end of the
            // timeline.
            if (end < 0)
                end = timelineEnd;
            // A key that holds for no further frame has only its diamond.
            if (key >= end)
                continue;
            const int bx0 = t.XFromFrame(key);
            // Key 12 with its end at 17 gives a bar six frames wide, the key's own frame included.
            const int bx1 = t.XFromFrame(end + 1);
            if (bx1 < H || bx0 > width())
                continue;
            const bool selected = t.IsKeySelected(layer, key);
            const QColor fill = selected ? kSelectedHold : explicitHold ? kExplicitHold : kImplicitHold;
            painter.setPen(QPen(selected ? fill.lighter(140) : fill.lighter(120), selected ? 2 : 1));
            painter.setBrush(fill);
            painter.drawRoundedRect(BarRect(bx0, bx1, y + 3, RH - 6, width()), 2, 2);
            // Only explicit holds carry a grip. A hold being dragged counts as explicit, so its
            // grip shows from the press on.
            if (explicitHold) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(selected ? kSelectedGrip : kGrip);
                painter.drawRoundedRect(QRectF(bx1 - 5, y + 5, 6, std::max(1, RH - 10)), 1.5, 1.5);
            }
        }
    }

    const auto visible = [&](qreal cx) { return cx >= H - W && cx <= width() + W; };
    const auto centreOf = [&](int frame) { return QPointF(t.XFromFrame(frame) + W / 2.0, y + RH / 2.0); };
    const int current = t.m_document->CurrentFrame();
    QList<int> frames;
    for (const PaintLayer* layer : layers) {
        if (!layer)
            continue;
        // The search starts one frame early because NextKeyFrame looks past the frame it is given,
        // and a key on firstFrame itself must be found. A negative result means there are no more
        // keys.
        for (int key = layer->NextKeyFrame(firstFrame - 1); key >= 0 && key <= lastFrame;
             key = layer->NextKeyFrame(key))
            frames.append(key);
    }
    // Several layers of a row can have a key on the same frame. Sorting puts equal frames together
    // for unique, which leaves one diamond for each.
    std::sort(frames.begin(), frames.end());
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    for (int frame : frames) {
        bool selected = false;
        // The shared diamond counts as selected when at least one of the layers has its key there
        // selected.
        for (const PaintLayer* layer : layers)
            selected = selected || (layer && layer->HasKeyAt(frame) && t.IsKeySelected(layer, frame));
        if (g.keyDrag && selected)
            continue;
        const QPointF centre = centreOf(frame);
        if (!visible(centre.x()))
            continue;
        painter.setPen(selected ? QPen(Qt::white, 1) : QPen(Qt::NoPen));
        painter.setBrush(selected ? kSelectedKey : frame == current ? kCurrentKey : kKey);
        DrawDiamond(painter, centre, kDiamondPx);
    }

    // How far the selection has moved: a drag from frame 12 to 15 gives 3, and a selected key at
    // 10 has its ghost at 13.
    const int offset = g.keyDragCurrentFrame - g.keyDragStartFrame;
    if (g.keyDrag && offset != 0) {
        QList<int> ghosts;
        for (const KeyRef& key : t.m_selectedKeys) {
            // The selection spans rows, so keys of other rows are passed over here, as are entries
            // whose layer no longer has a key on that frame.
            if (key.layer && layers.contains(key.layer) && key.layer->HasKeyAt(key.frame))
                ghosts.append(key.frame + offset);
        }
        std::sort(ghosts.begin(), ghosts.end());
        // The ghost fill is translucent, and two ghosts on one frame would look denser than the
        // rest.
        ghosts.erase(std::unique(ghosts.begin(), ghosts.end()), ghosts.end());
        painter.setPen(kGhostOutline);
        painter.setBrush(kGhostFill);
        for (int ghost : ghosts) {
            const QPointF centre = centreOf(ghost);
            if (ghost >= 0 && visible(centre.x()))
                DrawDiamond(painter, centre, kGhostDiamondPx);
        }
    }
}

void TimelineWidget::Surface::wheelEvent(QWheelEvent* event)
{
    const int dy = event->angleDelta().y();
    // A purely sideways turn has no vertical part and is left to the base class.
    if (!timeline || dy == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    // One notch of a common wheel is 120, so 240 gives two steps. Fine-grained devices send less,
    // and a 30 would round to zero; the next line makes that one step in the same direction.
    int steps = qRound(dy / 120.0);
    if (steps == 0)
        steps = dy > 0 ? 1 : -1;
    // Turning the wheel up gives positive steps, which lower the scroll offset and bring earlier
    // rows into view.
    if (event->modifiers() & Qt::ShiftModifier)
        timeline->SetVerticalScroll(timeline->m_scrollY - steps * kRowHeightPx);
    else
        timeline->SetFrameZoom(timeline->m_frameWidth + steps, qRound(event->position().x()));
    event->accept();
}

void TimelineWidget::Surface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new height changes how far the rows can scroll, so the range is updated before the
    // position is clamped to it.
    timeline->UpdateVerticalScrollRange();
    timeline->ClampScroll();
}

} // namespace hx::paint
