#include "framework/ui/widgets/editors/RatingWidget.h"

#include "framework/ui/components/inputs/Slider.h"
#include "framework/ui/style/StylePainting.h"
#include "framework/ui/theme/SvgRendererFactory.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QSvgRenderer>

namespace hx::ui::widgets {
namespace {

constexpr int kStarSizePx = 24;
constexpr int kStarGapPx = 8;
constexpr int kStarPitchPx = kStarSizePx + kStarGapPx;

void PaintStars(components::Slider* slider, QPainter* painter, QStyleOptionSlider* option, const QRect&)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, option, QStyle::SC_SliderGroove, slider);
    FillRoundedRect(painter, Inset(groove, 1), ThemeMetric(SLIDER, CORNER_RADIUS), ThemeColor(BACKGROUND_LIGHT));

    for (int star = 0; star < slider->maximum(); ++star) {
        const char* path = star < slider->value() ? ":/resources/icons/staron.svg" : ":/resources/icons/staroff.svg";
        if (QSvgRenderer* icon = SvgRendererFactory::Get()->GetRenderer(path))
            icon->render(painter, QRect(kStarGapPx + star * kStarPitchPx, kStarGapPx / 2, kStarSizePx, kStarSizePx));
    }
}

/// The rating a press at `x` picks: the star under the pointer, or the nearer star across a gap. Only the strip
/// left of the first star's gap midpoint gives no star.
int RatingAt(qreal x, int maximum)
{
    const qreal alongRow = x - kStarGapPx / 2.0;
    if (alongRow < 0)
        return 0;
    return std::min(maximum, int(alongRow / kStarPitchPx) + 1);
}

} // namespace

RatingWidget::RatingWidget(QWidget* parent, int maximum)
    : QWidget(parent)
    , m_slider(new components::Slider(this))
{
    m_slider->setFixedSize(kStarGapPx + maximum * kStarPitchPx, kStarPitchPx);
    m_slider->setRange(0, maximum);
    m_slider->SetLabelRenderingPolicy(LB_NO_LABEL);
    m_slider->SetBackgroundRenderingPolicy(BG_USE_CUSTOM_DELEGATE);
    m_slider->SetBackgroundRenderDelegate(PaintStars);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(m_slider);
    connect(m_slider, &QSlider::valueChanged, this, &RatingWidget::ratingChanged);
    m_slider->installEventFilter(this);
    connect(m_slider, &QSlider::valueChanged, this, [this] { m_pressChangedRating = true; });
    connect(m_slider, &QSlider::sliderReleased, this, [this] {
        if (!m_pressChangedRating)
            emit ratingRepicked(m_slider->value());
    });
}

bool RatingWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_slider)
        return QWidget::eventFilter(watched, event);
    // The stars are drawn at fixed places, not at the slider's even steps, so the slider's own pixel mapping would
    // give one star less for the left part of a star: the star under the pointer decides.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        m_pressChangedRating = false;
        m_slider->setSliderDown(true);
        m_slider->setValue(RatingAt(mouse->position().x(), m_slider->maximum()));
        return true;
    }
    if (event->type() == QEvent::MouseMove && m_slider->isSliderDown()) {
        m_slider->setValue(RatingAt(mouse->position().x(), m_slider->maximum()));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

int RatingWidget::GetRating() const
{
    return m_slider->value();
}

void RatingWidget::SetRating(int rating)
{
    m_slider->setValue(rating);
}

} // namespace hx::ui::widgets
