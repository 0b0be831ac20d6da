#pragma once

#include <QWidget>

namespace hx::ui::widgets {

/// Dims its parent and lets clicks through. It takes the parent's size once, when it is created.
class OverlayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit OverlayWidget(QWidget* parent = nullptr);

    /// From 0 (clear) to 1 (black).
    void setDarkness(double darkness);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_darkness = 0.7;
};

} // namespace hx::ui::widgets
