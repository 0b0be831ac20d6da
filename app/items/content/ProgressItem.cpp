/*
 * Keeps a percentage, a caption and a pulse state, and paints them as a bar of constant size on
 * screen. The setters store a value and ask for a repaint; paint reads the shared state back and
 * takes its text from GetCaption. While the item pulses, a timer drives the repaints and a clock
 * gives the phase of the colour. Reaching 100 emits a signal and then, unless that is switched
 * off, queues the item's removal from its canvas.
 */
#include "app/items/content/ProgressItem.h"

#include "app/items/ItemHost.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr QSizeF kProgressSizePx(128, 24);
constexpr float kProgressCornerRadiusPx = 6;
constexpr int kProgressFontPx = 12;
constexpr int kProgressComplete = 100;

constexpr int kPulseFrameMs = 16;
constexpr float kPulseRadiansPerSecond = 2;
constexpr float kPulseLowestMix = 0.15f;
constexpr float kPulseHighestMix = 0.85f;

// The sine is brought from -1..1 to 0..1 and then into the mix limits, so the colour never quite
// reaches either theme colour. At 0 ms the wave is 0.5 and the mix 0.15 + 0.7 * 0.5 = 0.5. At 2
// radians a second a full cycle takes about 3.14 s.
QColor PulseColor(qint64 elapsedMs)
{
    const float wave = (std::sin(kPulseRadiansPerSecond * float(elapsedMs) / 1000) + 1) / 2;
    const float mix = std::lerp(kPulseLowestMix, kPulseHighestMix, wave);
    const QColor from = hx::ui::ThemeColor(hx::ui::BACKGROUND);
    const QColor to = hx::ui::ThemeColor(hx::ui::PRIMARY);
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), mix), std::lerp(from.greenF(), to.greenF(), mix),
                            std::lerp(from.blueF(), to.blueF(), mix));
}

} // namespace

struct ProgressItem::Self {
    int percent = 0;
    QString text;
    bool destroyAfterComplete = true;
    bool pulsing = false;
    QElapsedTimer pulseClock;
    QTimer* pulseTimer = nullptr;
};

ProgressItem::ProgressItem(const QUuid& uid, QGraphicsItem* parent)
    : BaseRectItem(uid, parent)
    , m_self(std::make_unique<Self>())
{
    setRect({{}, kProgressSizePx});
    setFlag(ItemIsSelectable, false);
    SetStorable(false);
    SetDeletableByUser(false);
    SetCornerRadius(kProgressCornerRadiusPx);
    SetBorderWidth(0);
    SetBackgroundColor(Qt::transparent);

    // A child of the item, so it goes when the item does. It stays idle until a pulse is switched
    // on.
    m_self->pulseTimer = new QTimer(this);
    m_self->pulseTimer->setInterval(kPulseFrameMs);
    connect(m_self->pulseTimer, &QTimer::timeout, this, [this] { update(); });
}

ProgressItem::~ProgressItem() = default;

void ProgressItem::SetProgress(int percent)
{
    m_self->percent = std::clamp(percent, 0, kProgressComplete);
    update();
    if (m_self->percent < kProgressComplete)
        return;

    // A slot connected to the signal may delete the item, so no member may be read afterwards
    // until this pointer has been checked. The destroy flag is read after the signal as well, so a
    // slot can still change it.
    const QPointer<ProgressItem> alive(this);
    emit progressCompleted();
    if (!alive || !m_self->destroyAfterComplete)
        return;
    // Removal may destroy the item, so it waits until the callers up the stack are done. With the
    // item as context, the call is dropped if the item is gone by then.
    QTimer::singleShot(0, this, [this] {
        if (ItemHost* canvas = GetOwningCanvas())
            canvas->RemoveItem(GetUID());
    });
}

void ProgressItem::SetText(const QString& text)
{
    m_self->text = text;
    update();
}

QString ProgressItem::GetCaption() const
{
    const QString& text = m_self->text;
    if (m_self->pulsing)
        return text.isEmpty() ? tr("Working...") : text;
    const QString percent = QString::number(m_self->percent);
    // Both values go in with one arg call, so a "%1" inside the text itself is not replaced.
    // "Copy" at 40 gives "Copy 40%".
    return text.isEmpty() ? QStringLiteral("%1%").arg(percent) : QStringLiteral("%1 %2%").arg(text, percent);
}

void ProgressItem::SetIndeterminatePulse(bool pulse)
{
    // Switching on twice must not restart the clock, or the colour would jump back to the start of
    // its cycle.
    if (m_self->pulsing == pulse)
        return;
    m_self->pulsing = pulse;
    if (pulse) {
        m_self->pulseClock.start();
        m_self->pulseTimer->start();
    } else {
        m_self->pulseTimer->stop();
    }
    update();
}

bool ProgressItem::IsIndeterminatePulse() const
{
    return m_self->pulsing;
}

void ProgressItem::SetDestroyAfterComplete(bool destroy)
{
    m_self->destroyAfterComplete = destroy;
}

void ProgressItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const qreal viewScale = GetViewScale();
    // The rectangle shrinks as the view zooms in: at a scale of 2 it is 64 by 12 units, still 128
    // by 24 pixels. It is set before the base class paints, so that both use the same size.
    setRect({{}, kProgressSizePx / viewScale});
    BaseRectItem::paint(painter, option, widget);

    // In screen pixels: far enough in, a font sized in scene units would be less than one high.
    painter->save();
    painter->scale(1 / viewScale, 1 / viewScale);
    const QRectF area({}, kProgressSizePx);
    QRectF bar = area;
    // At 25 percent the bar is 128 * 25 / 100 = 32 pixels wide. A pulsing bar keeps the full
    // width.
    if (!m_self->pulsing)
        bar.setWidth(area.width() * m_self->percent / kProgressComplete);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_self->pulsing ? PulseColor(m_self->pulseClock.elapsed()) : hx::ui::ThemeColor(hx::ui::PRIMARY));
    painter->drawRoundedRect(bar, GetCornerRadius(), GetCornerRadius());

    QFont font = painter->font();
    font.setPixelSize(kProgressFontPx);
    painter->setFont(font);
    painter->setPen(hx::ui::ThemeColor(hx::ui::TEXT));
    painter->drawText(area, Qt::AlignCenter, GetCaption());
    painter->restore();
}
