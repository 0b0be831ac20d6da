/*
 * Turns mouse and key events on the timeline into gestures. A press picks one gesture by button
 * and place and records its starting values in the owner's gesture state; moves update that state
 * for painting, and the release ends the gesture. Tag, hold and key drags change the document only
 * on release, while scrubbing and panning act at once. The tests in the move and release handlers
 * run in a fixed order, so the first gesture that matches takes the event.
 */
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/paint/timeline/TimelineWidgetParts.h"
#include "framework/ui/components/buttons/Button.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace hx::paint {

namespace {

/// A right press that travels further than this pans instead of opening a menu; a tag press moves its tag.
constexpr int kDragThresholdPx = 4;

} // namespace

void TimelineWidget::ScrubFromPoint(const QPoint& point)
{
    if (m_document)
        GoToFrame(FrameFromX(point.x()));
}

// The button is looked at first, then the height of the point: ruler, tag strip, rows. Each branch
// returns, so a press starts at most one gesture.
void TimelineWidget::Surface::mousePressEvent(QMouseEvent* event)
{
    if (!timeline)
        return;
    TimelineWidget& t = *timeline;
    Gestures& g = t.m_gesture;
    const QPoint point = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);

    if (event->button() == Qt::MiddleButton) {
        // Over the row names a middle press does nothing, since no frame lies there.
        if (point.x() >= kHeaderWidthPx) {
            middleScrubbing = true;
            setCursor(Qt::ClosedHandCursor);
            t.ScrubFromPoint(point);
        }
        return;
    }
    if (event->button() == Qt::RightButton) {
        g.pan = true;
        g.panPressPoint = point;
        g.panStartScrollX = t.m_scrollX;
        g.panStartScrollY = t.m_scrollY;
        // The release opens the context menu only if this is still false.
        panMoved = false;
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    const bool left = event->button() == Qt::LeftButton;
    if (point.y() < kRulerHeightPx) {
        const int frame = std::clamp(t.FrameFromX(point.x()), 0, t.TimelineExtent());
        if (left) {
            g.rulerDrag = true;
            g.rulerDragFrame = frame;
        }
        t.GoToFrame(frame);
        return;
    }
    if (point.y() < t.RowsTop()) {
        if (!left || point.x() < kHeaderWidthPx)
            return;
        // Set even when the press misses every tag: with tagClicked left false, the release then
        // clears the active tag.
        g.tagPress = true;
        g.tagClicked = false;
        g.tagDragMoved = false;
        g.tagDragMode = TagHandle::None;
        g.tagPressPoint = point;
        int index = -1;
        const TagHandle handle = t.HitTestTagHandle(point, &index);
        if (handle != TagHandle::None) {
            const AnimationTag tag = t.Tags().at(index);
            g.tagClicked = true;
            g.tagDragId = tag.id;
            // The state before the drag is kept beside the preview, so the release can tell
            // whether the tag changed at all.
            g.tagDragBefore = tag;
            g.tagDragPreview = tag;
            g.tagDragMode = handle;
        }
        return;
    }
    if (left)
        PressRows(event, point);
}

// Selects the row, then starts a hold drag, a marquee or a key drag, or only changes the
// selection, depending on what lies under the point and on Shift and Control.
void TimelineWidget::Surface::PressRows(QMouseEvent* event, const QPoint& point)
{
    TimelineWidget& t = *timeline;
    Gestures& g = t.m_gesture;
    const int row = t.RowAtY(point.y());
    if (!t.IsValidRow(row))
        return;
    t.SelectRow(row);
    // A press on the row names selects the row and goes no further.
    if (point.x() < kHeaderWidthPx || !t.IsValidRow(row))
        return;

    // Tried before the keys, so that a press on a hold's edge resizes the hold even where a key
    // would also be hit.
    if (const std::optional<KeyRef> edge = t.HoldEdgeAtPoint(point, row)) {
        g.holdDrag = true;
        g.holdDragLayer = edge->layer;
        g.holdDragKey = edge->frame;
        // Kept for the release, which has to tell an explicit hold from one that the key has only
        // by default.
        g.holdDragHadHold = edge->layer->HasHoldAt(edge->frame);
        g.holdDragStartFrames = edge->layer->HoldFramesAt(edge->frame);
        g.holdDragFrames = g.holdDragStartFrames;
        // Only the key whose hold is being dragged stays selected, and it becomes the anchor for a
        // later Shift press.
        t.m_selectedKeys.clear();
        t.SetKeySelectedAt(row, edge->frame, true);
        t.m_selectionAnchorRow = row;
        t.m_selectionAnchorFrame = edge->frame;
        setCursor(Qt::SizeHorCursor);
        update();
        return;
    }
    const int key = t.KeyAtPoint(point, row);
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool control = modifiers & Qt::ControlModifier;
    // No key here, so a marquee begins. Shift or Control makes it add to the selection.
    if (key < 0) {
        g.marquee = true;
        g.marqueeStart = point;
        g.marqueeEnd = point;
        g.marqueeAdditive = shift || control;
        update();
        return;
    }
    if (shift) {
        // Without an anchor the pressed key is its own, and the range is that single key. An
        // anchor at row 1, frame 4 and a press at row 3, frame 9 select frames 4 to 9 on rows 1 to
        // 3; taking the minimum and maximum lets the press lie on either side of the anchor.
        const int anchorRow = t.m_selectionAnchorRow >= 0 ? t.m_selectionAnchorRow : row;
        const int anchorFrame = t.m_selectionAnchorFrame >= 0 ? t.m_selectionAnchorFrame : key;
        t.SelectKeysInRect(std::min(anchorFrame, key), std::max(anchorFrame, key), std::min(anchorRow, row),
                           std::max(anchorRow, row), control);
    } else if (control) {
        // Control flips this one key and returns without a drag, as the key may just have been
        // deselected.
        t.SetKeySelectedAt(row, key, !t.IsDiamondSelected(row, key));
        t.m_selectionAnchorRow = row;
        t.m_selectionAnchorFrame = key;
        update();
        return;
    } else if (!t.IsDiamondSelected(row, key)) {
        // Reached only for a key that is not selected yet. Pressing a selected one keeps the whole
        // selection, so that a group can be dragged by one of its keys.
        t.m_selectedKeys.clear();
        t.SetKeySelectedAt(row, key, true);
    }
    t.m_selectionAnchorRow = row;
    t.m_selectionAnchorFrame = key;
    // The keys move by as many frames as the pointer does from the press: a press beside a diamond or on a hold bar
    // that barely moves leaves them where they are.
    g.keyDrag = true;
    g.keyDragStartFrame = t.FrameFromX(point.x());
    g.keyDragCurrentFrame = g.keyDragStartFrame;
    update();
}

void TimelineWidget::Surface::mouseMoveEvent(QMouseEvent* event)
{
    if (!timeline)
        return;
    TimelineWidget& t = *timeline;
    Gestures& g = t.m_gesture;
    const QPoint point = event->position().toPoint();
    const Qt::MouseButtons buttons = event->buttons();
    const bool left = buttons & Qt::LeftButton;

    // Scrubbing with the middle button comes before every other drag; scrubbing on the ruler after them.
    if (middleScrubbing && (buttons & Qt::MiddleButton)) { // NOLINT(bugprone-branch-clone)
        t.ScrubFromPoint(point);
    } else if (g.pan && (buttons & Qt::RightButton)) {
        // Measured from the press rather than from the last move, so nothing adds up from event to
        // event and the view stays under the pointer.
        const QPoint delta = point - g.panPressPoint;
        // Once set it stays set: a pan that comes back to where it began does not open the menu.
        if (!panMoved && delta.manhattanLength() > kDragThresholdPx)
            panMoved = true;
        if (panMoved) {
            t.m_scrollX = std::max(0, g.panStartScrollX - delta.x());
            t.SetVerticalScroll(g.panStartScrollY - delta.y());
            t.ClampScroll();
            update();
        }
    } else if (g.tagPress && g.tagClicked && left) {
        if (!g.tagDragMoved && (point - g.tagPressPoint).manhattanLength() > kDragThresholdPx)
            g.tagDragMoved = true;
        if (g.tagDragMoved) {
            const int frame = t.FrameFromX(point.x());
            const int pressFrame = t.FrameFromX(g.tagPressPoint.x());
            // An edge lies between two frames, and goes to the boundary nearest the pointer: a press on either side
            // of it that barely moves leaves the tag as it was.
            const int boundary = t.FrameFromX(point.x() + t.m_frameWidth / 2);
            const AnimationTag& before = g.tagDragBefore;
            AnimationTag preview = before;
            switch (g.tagDragMode) {
            case TagHandle::Body:
                // Tag 10 to 14, pressed at 12 and dragged to 15, becomes 13 to 17. The start is
                // clamped rather than both ends, which keeps the length: with a limit of 100 it
                // stops at 96 to 100.
                preview.start = std::clamp(before.start + frame - pressFrame, 0,
                                           std::max(0, t.FrameLimit() - (before.end - before.start)));
                preview.end = preview.start + (before.end - before.start);
                break;
            case TagHandle::StartEdge:
                // The start may meet the end but not pass it, so a tag keeps at least one frame.
                preview.start = std::clamp(boundary, 0, before.end);
                break;
            case TagHandle::EndEdge:
                // The end is the last frame inside the tag, one before the boundary: boundary 21
                // gives 20. The maximum is applied last, so the end never falls before the start.
                preview.end = std::max(before.start, std::min(boundary - 1, t.FrameLimit()));
                break;
            case TagHandle::None:
                break;
            }
            g.tagDragPreview = preview;
            update();
        }
    } else if (g.holdDrag && left) {
        // The hold ends before the frame boundary nearest the pointer, as a tag's edge does.
        const int key = g.holdDragKey;
        // The frames held after the key: key 12 with the boundary at 18 gives 5, which ends the
        // hold at 17.
        int frames = std::max(0, t.FrameFromX(point.x() + t.m_frameWidth / 2) - 1 - key);
        const int next = g.holdDragLayer ? g.holdDragLayer->NextKeyFrame(key) : -1;
        // A hold stops short of its layer's next key: with keys at 12 and 16 it is at most 3
        // frames. After the last key it may reach the end of the timeline.
        frames = next >= 0 ? std::min(frames, next - key - 1) : std::min(frames, std::max(0, t.LastFrame() - key));
        if (frames != g.holdDragFrames) {
            g.holdDragFrames = frames;
            update();
        }
    } else if (g.keyDrag && left) {
        // Stores the start plus the permitted shift, not the pointer's frame, so the ghosts and
        // the final move use the same distance.
        const int frame =
            std::max(0, g.keyDragStartFrame + t.LimitSelectionShift(t.FrameFromX(point.x()) - g.keyDragStartFrame));
        if (frame != g.keyDragCurrentFrame) {
            g.keyDragCurrentFrame = frame;
            update();
        }
    } else if (g.marquee && left) {
        g.marqueeEnd = point;
        update();
    } else if (g.rulerDrag && left) {
        const int extent = t.TimelineExtent();
        const int anchor = std::clamp(g.rulerDragFrame, 0, extent);
        const int frame = std::clamp(t.FrameFromX(point.x()), 0, extent);
        Controls& c = *t.m_controls;
        // A plain click on the ruler only changes the current frame. The range is touched once the
        // pointer reaches another frame.
        if (frame != anchor && c.rangeStartSpin && c.rangeEndSpin) {
            t.DetachActiveTagFromRange();
            if (!c.rangeButton->isChecked())
                c.rangeButton->setChecked(true);
            // The drag can go either way: from 20 back to 8 gives a range of 8 to 20.
            SetQuietly(c.rangeStartSpin, std::min(anchor, frame));
            SetQuietly(c.rangeEndSpin, std::max(anchor, frame));
            t.SyncRangeControls();
        }
        t.GoToFrame(frame);
        update();
    } else if (left && point.y() < kRulerHeightPx) {
        t.ScrubFromPoint(point);
    } else if (buttons == Qt::NoButton) {
        // No button is down, so only the cursor changes, to show which tag and hold edges can be
        // dragged.
        const TagHandle handle = t.HitTestTagHandle(point);
        const int row = t.RowAtY(point.y());
        const bool onEdge = handle == TagHandle::StartEdge || handle == TagHandle::EndEdge ||
                            (point.x() >= kHeaderWidthPx && point.y() >= t.RowsTop() && t.IsValidRow(row) &&
                             t.HoldEdgeAtPoint(point, row));
        setCursor(onEdge ? Qt::SizeHorCursor : Qt::ArrowCursor);
    }
}

// Ends the gesture that belongs to the released button. A release that fits none goes to the base
// class.
void TimelineWidget::Surface::mouseReleaseEvent(QMouseEvent* event)
{
    if (!timeline) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    TimelineWidget& t = *timeline;
    Gestures& g = t.m_gesture;
    const Qt::MouseButton button = event->button();

    if (middleScrubbing && button == Qt::MiddleButton) {
        middleScrubbing = false;
        setCursor(Qt::ArrowCursor);
    } else if (g.pan && button == Qt::RightButton) {
        g.pan = false;
        setCursor(Qt::ArrowCursor);
        if (!panMoved)
            t.ShowContextMenu(g.panPressPoint);
        panMoved = false;
    } else if (button == Qt::LeftButton && g.tagPress) {
        g.tagPress = false;
        if (g.tagDragMoved) {
            g.tagDragMoved = false;
            g.tagClicked = false;
            g.tagDragMode = TagHandle::None;
            const AnimationTag& before = g.tagDragBefore;
            const AnimationTag& after = g.tagDragPreview;
            // A drag that ends where it began leaves no undo step behind. Since moves only touched
            // the preview, the whole drag is one change.
            if (t.m_document && (after.start != before.start || after.end != before.end))
                t.m_document->UpdateTagUndoable(after);
            update();
        } else if (g.tagClicked) {
            g.tagClicked = false;
            g.tagDragMode = TagHandle::None;
            // Clicking the tag that is already active deactivates it.
            t.SetActiveTag(g.tagDragId == t.m_activeTagId ? QUuid() : g.tagDragId);
        } else {
            t.SetActiveTag({});
        }
    } else if (button == Qt::LeftButton && g.holdDrag) {
        // A hold the key had only by default is written even at an unchanged length, which makes
        // it explicit. An explicit one is written only if its length changed.
        if (g.holdDragLayer && t.m_document && (!g.holdDragHadHold || g.holdDragFrames != g.holdDragStartFrames))
            t.m_document->SetKeyHoldUndoable(g.holdDragLayer, g.holdDragKey, true, g.holdDragFrames);
        g.holdDrag = false;
        g.holdDragLayer = nullptr;
        g.holdDragKey = -1;
        setCursor(Qt::ArrowCursor);
        update();
    } else if (button == Qt::LeftButton && g.keyDrag) {
        // Worked out first, because the fields it comes from are reset before the keys move.
        const int delta = g.keyDragCurrentFrame - g.keyDragStartFrame;
        // End the drag first: the move rebuilds the rows, and the selection must show at its new frames.
        g.keyDrag = false;
        g.keyDragStartFrame = -1;
        g.keyDragCurrentFrame = -1;
        if (delta != 0)
            t.MoveSelectedKeys(delta);
        update();
    } else if (button == Qt::LeftButton && g.marquee) {
        // The corners may have been dragged in any direction, and the selection needs the lower
        // frame and row first.
        const QRect area = QRect(g.marqueeStart, g.marqueeEnd).normalized();
        g.marquee = false;
        t.SelectKeysInRect(t.FrameFromX(area.left()), t.FrameFromX(area.right()), t.RowAtY(area.top()),
                           t.RowAtY(area.bottom()), g.marqueeAdditive);
        update();
    } else if (button == Qt::LeftButton && g.rulerDrag) {
        g.rulerDrag = false;
        // A click that stayed on its frame may leave the current frame outside the playback range;
        // only a drag to another frame brings it back in.
        if (t.m_document && t.m_document->CurrentFrame() != g.rulerDragFrame)
            t.ClampCurrentToRange();
        update();
    } else {
        QWidget::mouseReleaseEvent(event);
    }
}

// Qt sends this in place of the second press, so no gesture starts here, and the release that
// follows finds none to end.
void TimelineWidget::Surface::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!timeline || event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    TimelineWidget& t = *timeline;
    const QPoint point = event->position().toPoint();
    const int rowsTop = t.RowsTop();
    if (point.y() >= kRulerHeightPx && point.y() < rowsTop && point.x() >= kHeaderWidthPx) {
        // A double click on an empty part of the strip falls through to the base class.
        if (const int tag = t.TagAtPoint(point); tag >= 0) {
            t.EditTag(t.Tags().at(tag).id);
            return;
        }
    }
    if (point.y() >= rowsTop) {
        if (point.x() >= kHeaderWidthPx) {
            // In the grid a double click toggles a key, while on the row names, below, it selects
            // and renames the row.
            t.ToggleKeyAt(point);
            update();
            return;
        }
        if (const int row = t.RowAtY(point.y()); t.IsValidRow(row)) {
            t.SelectRow(row);
            t.RenameRow(row);
            return;
        }
    }
    QWidget::mouseDoubleClickEvent(event);
}

// Escape clears the key selection; Up and Down step through the keys of all rows together, not
// just those of the selected one.
void TimelineWidget::Surface::keyPressEvent(QKeyEvent* event)
{
    if (!timeline || !timeline->m_document) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        timeline->ClearKeySelection();
        break;
    case Qt::Key_Up:
        timeline->GoToPreviousKeyOf(timeline->AllRowLayers());
        break;
    case Qt::Key_Down:
        timeline->GoToNextKeyOf(timeline->AllRowLayers());
        break;
    default:
        // Other keys go to the base class, which ignores them, so that a parent widget can still
        // handle them.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace hx::paint
