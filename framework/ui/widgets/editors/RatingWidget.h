#pragma once

#include <QWidget>

namespace hx::ui::components {
class Slider;
}

namespace hx::ui::widgets {

/// A rating from 0 to `maximum` as a row of stars, set by pressing, dragging or the wheel.
class RatingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RatingWidget(QWidget* parent = nullptr, int maximum = 5);

    int GetRating() const;
    /// Bounded to the range. Emits ratingChanged() for a new value.
    void SetRating(int rating);

signals:
    void ratingChanged(int rating);

private:
    components::Slider* m_slider;
};

} // namespace hx::ui::widgets
