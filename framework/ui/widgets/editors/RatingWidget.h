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
    /// The user pressed and let go on the rating already shown, which for a selection of mixed ratings is a choice.
    void ratingRepicked(int rating);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    components::Slider* m_slider;
    bool m_pressChangedRating = false;
};

} // namespace hx::ui::widgets
