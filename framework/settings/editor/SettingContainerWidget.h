#pragma once

#include <QWidget>

namespace hx::ui::widgets {

/// One row of the settings window, lit while the pointer is over it.
class SettingContainerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SettingContainerWidget(QWidget* parent = nullptr);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_hovered = false;
};

} // namespace hx::ui::widgets
