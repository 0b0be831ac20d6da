#pragma once

#include "framework/ui/components/buttons/Button.h"

#include <QColor>
#include <QIcon>

namespace hx::ui::widgets {

/// A button that shows a colour, as a round swatch or as a bar under an icon. An invalid colour, none, is a dotted
/// ring or an empty dotted bar.
class ColorButton : public components::Button
{
    Q_OBJECT

public:
    enum DrawMode { Circle, CustomIcon };

    /// Has no fixed size and no reset action, and never emits colorClicked().
    explicit ColorButton(QWidget* parent = nullptr);
    /// 28 px square, with a reset action that starts hidden.
    explicit ColorButton(const QColor& color, QWidget* parent = nullptr);

    // Colour
    QColor GetColor() const { return m_color; }
    void SetColor(const QColor& color);
    void SetDefaultColor(const QColor& color) { m_defaultColor = color; }
    void ResetToDefault();
    /// Whether a right click offers "Reset".
    void SetResetActionVisible(bool visible);

    // Look
    int GetSize() const { return m_size; }
    void SetSize(int size);
    void SetCircleSize(int size) { m_circleSize = size; }
    void SetDrawMode(DrawMode mode);
    void SetDrawCirclePen(bool draw);
    /// The icon of the CustomIcon mode.
    void SetIcon(const QString& path);
    /// The icon inside the swatch, shown while SetDrawHoverIcon() is on.
    void SetHoverIcon(const QString& path);
    void SetDrawHoverIcon(bool draw);

    QSize sizeHint() const override;

    static void Draw(const ColorButton* button, QPainter* painter, int circleSize, const QColor& color,
                     const QIcon& hoverIcon, const QStyleOptionButton& option, bool drawHoverIcon, bool drawCirclePen);
    static void DrawCustomIcon(const ColorButton* button, QPainter* painter, const QColor& color,
                               const QStyleOptionButton& option, const QIcon& icon);

signals:
    void colorClicked(const QColor& color);
    void resetToDefault();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// False when there is no reset action to offer.
    bool ShowResetMenu(const QPoint& globalPosition);

    QColor m_color;
    QColor m_defaultColor;
    int m_size = 28;
    int m_circleSize = 24;
    bool m_drawHoverIcon = false;
    QIcon m_icon;
    QIcon m_hoverIcon;
    DrawMode m_drawMode = Circle;
    bool m_drawCirclePen = true;
    QAction* m_resetAction = nullptr;
};

} // namespace hx::ui::widgets
