#pragma once

#include <QWidget>

namespace hx::ui::widgets {

/// A frameless pop-up window with a rounded, themed frame, for owners to fill.
class Popup : public QWidget
{
    Q_OBJECT

public:
    explicit Popup(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace hx::ui::widgets
