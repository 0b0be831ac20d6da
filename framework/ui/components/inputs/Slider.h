#pragma once

#include "framework/ui/theme/IUIComponent.h"

#include <QSlider>

#include <functional>

namespace hx::ui::components {

/// A slider shown as a filled track with a caption across it. A left press jumps to the pointer.
class Slider : public QSlider, public IUIComponent
{
    Q_OBJECT

public:
    /// The rectangle is the slider's own.
    using RenderDelegate = std::function<void(Slider*, QPainter*, QStyleOptionSlider*, const QRect&)>;

    explicit Slider(QWidget* parent = nullptr);

    UIComponent* GetUIComponent() const override { return m_component; }

    // Look; changes show with the next paint.
    /// Repaints when the caption changes, as it does when the language is switched.
    void SetStaticText(const QString& text);
    void SetLabelRenderingPolicy(ELabelRenderingPolicy policy) { m_labelPolicy = policy; }
    void SetLabelRenderDelegate(RenderDelegate delegate) { m_labelDelegate = std::move(delegate); }
    void SetBackgroundRenderingPolicy(EBackgroundRenderingPolicy policy) { m_backgroundPolicy = policy; }
    void SetBackgroundRenderDelegate(RenderDelegate delegate) { m_backgroundDelegate = std::move(delegate); }

    bool IsWheelScrollInverted() const { return m_wheelInverted; }
    void SetWheelScrollInverted(bool inverted) { m_wheelInverted = inverted; }

    /// The value as 0 to 1, for a range that starts at 0.
    float GetValueNormalized() const;
    void SetValueNormalized(float normalized);
    /// The value, not rounded, under a point in the slider's coordinates.
    float PixelPositionToRangeValue(const QPointF& position) const;

    // For background delegates
    /// A track `thickness` pixels thick, filled up to the value. A band is marked when `rangeEnd` > `rangeStart`,
    /// both fractions of the track.
    static void DrawFilledTrack(QPainter* painter, const QStyleOptionSlider* option, const Slider* slider,
                                int thickness, bool drawHandle, float rangeStart = -1, float rangeEnd = -1);
    /// A knob at the value, sized from `rect`: a white dot when `filled`, else a white ring around the painter's brush.
    static void DrawCustomHandleCircle(QPainter* painter, const QStyleOptionSlider* option, const Slider* slider,
                                       const QRect& rect, bool filled);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void JumpTo(const QPointF& position);
    void PaintWith(const RenderDelegate& delegate);
    void PaintCaption();

    RenderDelegate m_labelDelegate;
    RenderDelegate m_backgroundDelegate;
    ELabelRenderingPolicy m_labelPolicy = LB_RENDER_STATIC_TEXT;
    EBackgroundRenderingPolicy m_backgroundPolicy = BG_DEFAULT_BACKGROUND;
    UIComponent* m_component;
    QString m_staticText;
    bool m_wheelInverted = false;
};

} // namespace hx::ui::components
