#pragma once

#include <QColor>
#include <QWidget>

namespace hx::ui::widgets {

/// A wheel of 12 hues in 4 rings of saturation, all at full value. The user drags over it to choose a cell.
class ColorWheel : public QWidget
{
    Q_OBJECT

public:
    explicit ColorWheel(QWidget* parent = nullptr);

    QColor GetColor() const { return m_color; }
    /// Keeps `color` as it is and selects the nearest cell. Ignores an invalid colour; emits nothing.
    void SetColor(const QColor& color);
    /// The colour of the selected cell.
    QColor GetWheelIndicatorColor() const;

    QRectF WheelSquare() const;
    /// The middle of the selected cell.
    QPointF SelectorPosition() const;
    /// Chooses the cell at a point of the widget, or the outermost one in that direction.
    void UpdateFromPosition(const QPointF& position);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// At the press and at every move of a drag.
    void colorChanged(const QColor& color);
    /// Once, when the drag ends.
    void colorCommitted(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_segment = 0; ///< clockwise from the top
    int m_ring = 0;    ///< inwards from the rim
    bool m_dragging = false;
    QColor m_color;
};

} // namespace hx::ui::widgets
