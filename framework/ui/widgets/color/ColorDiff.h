#pragma once

#include <QColor>
#include <QWidget>

namespace hx::ui::widgets {

/// A square that compares two colours: the initial one on the left, the current one on the right.
class ColorDiff : public QWidget
{
    Q_OBJECT

public:
    explicit ColorDiff(QWidget* parent = nullptr);

    void SetInitialColor(const QColor& color);
    void SetCurrentColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_initialColor = Qt::black;
    QColor m_currentColor{0, 0, 0, 200};
};

} // namespace hx::ui::widgets
