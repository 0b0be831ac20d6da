#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

namespace hx::ui::widgets {

/// The saturation/value field of one hue: white at the top left, the pure hue at the top right, black at the bottom.
class ColorPickerRect : public QWidget
{
    Q_OBJECT

public:
    explicit ColorPickerRect(QWidget* parent = nullptr);

    /// Shows the hue of `color`, and with `updatePosition` moves the selector to the colour. Emits nothing.
    void SetColor(const QColor& color, bool updatePosition);
    /// The opaque colour under the selector.
    QColor GetColor() const { return m_color; }
    /// The selector's place, each coordinate from 0 to 1.
    QPointF GetNormalizedPosition() const { return m_position; }

    /// The colour whose components the caption shows, alpha included.
    void SetFinalColor(const QColor& color);
    void SetClipRadius(int radius);

signals:
    /// The user moved the selector.
    void colorChanged(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor ColorAtSelector() const;
    void DragSelector(const QMouseEvent& event);
    void PaintShades(QPainter& painter) const;
    void PaintCaption(QPainter& painter) const;

    QColor m_hue = Qt::white;
    QPointF m_position{0.5, 0.5};
    QColor m_color; ///< kept, because a colour does not survive the way to a position and back exactly
    QColor m_finalColor = Qt::white;
    int m_clipRadius = 0;
};

} // namespace hx::ui::widgets
