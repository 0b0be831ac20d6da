/*
 * Wraps a row of stars in a popup and merges their two signals, a changed rating and a repeated
 * pick, into one ratingChanged.
 */
#include "framework/ui/widgets/editors/RatingPopup.h"

#include "framework/ui/widgets/editors/RatingWidget.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"

#include <QHBoxLayout>

namespace hx::ui::widgets {
namespace {

constexpr int kRatingPopupMarginPx = 8;

} // namespace

RatingPopup::RatingPopup(QWidget* parent)
    : Panel(parent)
    , m_stars(new RatingWidget(this))
{
    setWindowFlags(windowFlags() | Qt::Popup | Qt::NoDropShadowWindowHint);
    // Closing deletes the popup, so it must be created with new and not used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    GetResizeMoveFilter()->DisableAll();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(QMargins() + kRatingPopupMarginPx);
    row->addWidget(m_stars);
    connect(m_stars, &RatingWidget::ratingChanged, this, &RatingPopup::ratingChanged);
    connect(m_stars, &RatingWidget::ratingRepicked, this, &RatingPopup::ratingChanged);
}

void RatingPopup::SetRating(int rating)
{
    // The stars emit ratingChanged for a new value, which would otherwise be passed on as a user's
    // pick.
    const QSignalBlocker blocker(m_stars);
    m_stars->SetRating(rating);
}

} // namespace hx::ui::widgets
