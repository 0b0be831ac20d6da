#pragma once

#include "framework/ui/theme/UiEnums.h"

#include <QWidget>

class QAction;

namespace hx::ui {

/// A thin line in a theme colour that stretches along its orientation.
class Separator : public QWidget
{
    Q_OBJECT

public:
    Separator(Qt::Orientation orientation, int thickness, ERole role, QWidget* parent = nullptr);

    void SetOrientation(Qt::Orientation orientation);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyOrientation();

    ERole m_role;
    Qt::Orientation m_orientation;
    int m_thickness;
};

// These separators have no parent until they are added to a layout.
Separator* CreateSeparator(Qt::Orientation orientation, ERole role, int thickness);
Separator* CreateVerticalSeparator(ERole role = BORDER_MUTED);
Separator* CreateHorizontalSeparator(ERole role = BORDER_MUTED);

QAction* CreateSeparatorAction(QObject* parent);

} // namespace hx::ui
