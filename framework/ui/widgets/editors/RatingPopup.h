#pragma once

#include "framework/ui/components/containers/Panel.h"

namespace hx::ui::widgets {

class RatingWidget;

/// Five stars in a popup that deletes itself when it closes.
class RatingPopup : public components::Panel
{
    Q_OBJECT

public:
    explicit RatingPopup(QWidget* parent = nullptr);

    /// Emits nothing.
    void SetRating(int rating);

signals:
    /// Also for a pick of the rating shown, which the items of a selection need not all have.
    void ratingChanged(int rating);

private:
    RatingWidget* m_stars;
};

} // namespace hx::ui::widgets
