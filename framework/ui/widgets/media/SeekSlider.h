#pragma once

#include "framework/ui/components/inputs/Slider.h"

#include <optional>

namespace hx::ui::widgets {

/// The position bar of a media player. It reports the start and the end of a drag, and can shade a buffered stretch.
class SeekSlider : public components::Slider
{
    Q_OBJECT

public:
    enum EWheelStepMode { ChangeValue, EmitSteps };

    explicit SeekSlider(QWidget* parent = nullptr);

    /// Ignored while the user drags.
    void SetValueNormalized(float normalized);
    bool IsScrubbing() const { return m_scrubbing; }

    void SetDrawHandle(bool draw);
    void SetBufferedRangeNormalized(float start, float end);
    void ClearBufferedRange();
    void SetWheelStepMode(EWheelStepMode mode) { m_wheelStepMode = mode; }

signals:
    /// Comes before the change of value that the same press makes.
    void scrubbingStarted();
    void scrubbingEnded();
    /// In the EmitSteps mode, once for each step: +1 or -1.
    void wheelStepRequested(int steps);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Range {
        float start;
        float end;
    };

    void EndScrubbing();

    bool m_drawHandle = true;
    bool m_scrubbing = false;
    std::optional<Range> m_buffered;
    EWheelStepMode m_wheelStepMode = ChangeValue;
    int m_wheelAccumulator = 0;
};

} // namespace hx::ui::widgets
