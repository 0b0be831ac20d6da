#pragma once

#include "framework/ui/theme/UiEnums.h"

#include <QWidget>

namespace hx::ui::components {

/// A rectangle in a theme colour, with an optional border.
class SimpleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SimpleWidget(QWidget* parent = nullptr);

    void SetBackgroundRole(ERole role);
    void SetBorderRole(ERole role);
    void SetDrawBorder(bool draw);
    void SetBorderWidth(int width);
    /// Rounds the border only; the fill always covers the whole widget.
    void SetCornerRadius(int radius);
    void UpdateCursors();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnThemeModified();

    bool m_drawBorder = false;
    int m_borderWidth = 1;
    int m_cornerRadius = 0;
    ERole m_backgroundRole = BACKGROUND;
    ERole m_borderRole = BORDER;
};

} // namespace hx::ui::components
