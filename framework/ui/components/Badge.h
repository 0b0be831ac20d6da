#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace hx::ui::components {

/// A short text on a coloured pill. The text turns black or white to suit the colour.
class Badge : public QWidget
{
    Q_OBJECT

public:
    explicit Badge(QWidget* parent = nullptr);

    /// Paints one badge into `rect`, whose bottom `shadowSize` pixels hold the shadow. Restores the painter's state.
    static void Draw(QPainter* painter, const QRect& rect, const QColor& color, bool drawShadow, int shadowSize,
                     const QString& text, const QFont& font, bool drawOutline = false, const QColor& outlineColor = {},
                     int minimumRadius = 4);

    QString GetBadgeText() const { return m_text; }
    void SetBadgeText(const QString& text);
    QColor GetColor() const { return m_color; }
    void SetColor(const QColor& color);
    void SetFont(const QFont& font);
    void SetDrawShadow(bool draw);
    void SetShadowSize(int size);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_drawShadow = true;
    int m_shadowSize = 2;
    QString m_text;
    QFont m_font;
    QColor m_color;
};

} // namespace hx::ui::components
