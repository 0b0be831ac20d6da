#pragma once

// The timeline's own children, shared by its source files only.

#include "framework/paint/timeline/TimelineWidget.h"

#include <QSpinBox>

class QLabel;
class QScrollBar;

namespace hx::ui::components {
class Button;
class IconButton;
class Slider;
} // namespace hx::ui::components

namespace hx::paint {

/// Draws the rows, keys, holds, tags, range and playhead, and turns the pointer into the timeline's gestures.
class TimelineWidget::Surface : public QWidget
{
public:
    explicit Surface(TimelineWidget* timeline);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Painting (TimelineSurface.cpp)
    void PaintTag(QPainter& painter, const AnimationTag& tag, int lane) const;
    void PaintRow(QPainter& painter, int row, int top, int firstFrame, int lastFrame, int lastFrameOfTimeline) const;

    // Gestures (TimelineSurfaceInput.cpp)
    void PressRows(QMouseEvent* event, const QPoint& point);

    TimelineWidget* const timeline;
    bool panMoved = false;
    bool middleScrubbing = false;
};

struct TimelineWidget::Controls {
    ui::widgets::PlaybackControls* playbackControls = nullptr;
    QScrollBar* verticalScrollBar = nullptr;
    QSpinBox* frameSpin = nullptr;
    QSpinBox* lengthSpin = nullptr;
    QSpinBox* rangeStartSpin = nullptr;
    QSpinBox* rangeEndSpin = nullptr;
    QSpinBox* fpsSpin = nullptr;
    QSpinBox* onionBeforeSpin = nullptr;
    QSpinBox* onionAfterSpin = nullptr;
    QLabel* frameLabel = nullptr;
    QLabel* lengthLabel = nullptr;
    QLabel* startLabel = nullptr;
    QLabel* endLabel = nullptr;
    QLabel* fpsLabel = nullptr;
    QLabel* zoomLabel = nullptr;
    ui::components::Button* rangeButton = nullptr;
    ui::components::Button* holdButton = nullptr;
    ui::components::Button* deleteKeyButton = nullptr;
    ui::components::Button* addTrackButton = nullptr;
    ui::components::Slider* zoomSlider = nullptr;
    ui::components::IconButton* onionButton = nullptr;

    bool ownsPlayAction = false;
    bool lengthLocked = false;
    int frameRate = 24;
    bool frameRateLocked = false;
    bool addTrackVisible = true;
    /// Raised while the range controls are written from the active tag, so that the writes do not detach it.
    bool syncingRangeFromTag = false;
};

/// Writes a value into a control without running the handlers meant for the user's edits.
inline void SetQuietly(QSpinBox* spin, int value)
{
    if (!spin)
        return;
    const bool blocked = spin->blockSignals(true);
    spin->setValue(value);
    spin->blockSignals(blocked);
}

/// The layer's key frames that a hold can carry into `firstFrame`..`lastFrame`: a hold ends before the next key, so
/// they begin with the last key at or before `firstFrame`.
QList<int> KeysReachingFrames(const PaintLayer& layer, int firstFrame, int lastFrame);

} // namespace hx::paint
