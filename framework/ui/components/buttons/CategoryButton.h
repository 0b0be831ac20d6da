#pragma once

#include "framework/ui/theme/UiEnums.h"

#include <QAbstractButton>
#include <QFont>

namespace hx::ui::components {

/// One entry of a CategoryList. A right click shows the actions added to it.
class CategoryButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CategoryButton(const QString& text, QWidget* parent = nullptr);

    void SetHoverRole(ERole role) { m_hoverRole = role; }
    void SetActiveRole(ERole role) { m_activeRole = role; }

    QSize sizeHint() const override;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_hovered = false;
    ERole m_hoverRole = BORDER_HIGHLIGHT;
    ERole m_activeRole = PRIMARY;
    QFont m_font;
};

} // namespace hx::ui::components
