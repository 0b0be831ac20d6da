/*
 * Fetches the samples of the waveform and paints the card: background, header, bars, outline and
 * label. The samples come through a callback that stores them and repaints; until then the bars
 * are flat. The header is laid out in device pixels, so its text keeps its size at every zoom,
 * while the bars are laid out in the item's units and scale with the card.
 */
#include "app/items/media/audio/AudioItem.h"
#include "app/media/AudioUtilsSubsystem.h"
#include "app/projects/Project.h"
#include "framework/stringutils/StringUtils.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBarCount = AudioUtilsSubsystem::kWaveformBuckets;
constexpr qreal kWaveformTop = 24;
constexpr qreal kWaveformBottomMargin = 4;
constexpr qreal kBarGap = 2;
constexpr qreal kNarrowBarGapFraction = 0.3;
constexpr qreal kMinBarWidth = 1;
constexpr qreal kMinHalfBarHeight = 1;
constexpr qreal kBarRadius = 2;
constexpr float kUnknownAmplitude = 0.3f;
constexpr float kAmplitudeGain = 2.5f;

constexpr qreal kHeaderHeight = 22;
constexpr qreal kMinHeaderHeightPx = 12;
constexpr qreal kMinCardWidthPx = 60;
constexpr qreal kNameToLengthGapPx = 12;
constexpr qreal kMinElidedNameWidthPx = 20;
constexpr qreal kOutlineWidthPx = 2;

constexpr QColor kLengthTextColor(180, 180, 190);
constexpr QColor kSelectedOutlineColor(100, 150, 255);

} // namespace

void AudioItem::RequestWaveform()
{
    auto* audioUtils = Project::GetSubsystem<AudioUtilsSubsystem>();
    if (!audioUtils)
        return;
    const auto show = [item = QPointer(this), path = m_filePath](const QList<float>& samples) {
        // By the time the samples arrive, the item may be gone or have another file, whose
        // waveform these are not.
        if (!item || item->m_filePath != path)
            return;
        item->m_waveform = samples;
        item->update();
    };
    audioUtils->GetWaveform(
        m_filePath, GetDurationSecs(), show,
        [show](const QString&) { show(QList<float>(kBarCount, kUnknownAmplitude)); }, m_waveformCacheDir);
}

void AudioItem::SetWaveformMargin(float margin)
{
    m_waveformMargin = std::max(0.0f, margin);
    update();
}

void AudioItem::SetHeaderMargin(float margin)
{
    m_headerMargin = std::max(0.0f, margin);
    update();
}

void AudioItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, IsAntialiased());
    painter->setPen(Qt::NoPen);
    painter->setBrush(hx::ui::ThemeColor(hx::ui::BORDER_MUTED));
    painter->drawRoundedRect(rect(), kCardRadius, kCardRadius);
    DrawHeader(painter);
    DrawWaveform(painter);

    // An item that is both playing and selected gets the playing colour.
    if (IsPlaying() || isSelected()) {
        QPen outline(IsPlaying() ? hx::ui::ThemeColor(hx::ui::PRIMARY) : kSelectedOutlineColor, kOutlineWidthPx);
        // A cosmetic pen keeps its width of 2 pixels at every zoom.
        outline.setCosmetic(true);
        painter->setPen(outline);
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(rect(), kCardRadius, kCardRadius);
    }
    DrawLabel(painter);
}

void AudioItem::DrawHeader(QPainter* painter) const
{
    const QTransform toDevice = painter->transform();
    // The length of the transformed axis, which stays right when the view or item is rotated: a
    // quarter turn at double size has m11 = 0 and m12 = 2, and gives 2.
    const qreal scaleX = std::hypot(toDevice.m11(), toDevice.m12());
    const qreal scaleY = std::hypot(toDevice.m21(), toDevice.m22());
    const qreal widthPx = GetWidth() * scaleX;
    // At 22 units high, the header vanishes below a scale of about 0.55. Returning here also keeps
    // a scale of 0 away from the divisions below.
    if (kHeaderHeight * scaleY < kMinHeaderHeightPx || widthPx < kMinCardWidthPx)
        return;

    painter->save();
    // From here on one unit is one device pixel, so lengths in item units must be multiplied by
    // the scale, as the corner radius is in the inset.
    painter->scale(1 / scaleX, 1 / scaleY);
    painter->setFont(hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_MEDIUM));
    const QFontMetrics metrics = painter->fontMetrics();
    const qreal inset = kCardRadius * scaleX + m_headerMargin;
    const qreal baseline = m_headerMargin + qreal(metrics.ascent());

    const QString length = hx::stringutils::FormatMediaDuration(m_durationMs);
    const qreal lengthLeft = widthPx - inset - metrics.horizontalAdvance(length);
    QString name = m_originalFileName.isEmpty() ? QFileInfo(m_filePath).fileName() : m_originalFileName;
    // At 480 pixels wide, with an inset of 16 and a length text of 40, the length starts at 424
    // and leaves 424 - 16 - 12 = 396 for the name.
    if (const qreal room = lengthLeft - inset - kNameToLengthGapPx; room > kMinElidedNameWidthPx)
        name = metrics.elidedText(name, Qt::ElideRight, int(room));

    painter->setPen(Qt::white);
    painter->drawText(QPointF(inset, baseline), name);
    painter->setPen(kLengthTextColor);
    painter->drawText(QPointF(lengthLeft, baseline), length);
    painter->restore();
}

void AudioItem::DrawWaveform(QPainter* painter) const
{
    // For a card 120 high this is (120 - 4 - 24) / 2 = 46, which puts the centre line at 70.
    const qreal halfArea = (GetHeight() - kWaveformBottomMargin - kWaveformTop) / 2;
    const qreal centerY = kWaveformTop + halfArea;
    const qreal step = (GetWidth() - 2 * m_waveformMargin) / kBarCount;
    // Narrow bars give up a share of their step instead of the fixed gap, so they keep a positive
    // width. A step of 4 leaves a bar of 2; a step of 2 takes a gap of 0.6 and leaves 1.4.
    const qreal barWidth = step - (step - kBarGap < kMinBarWidth ? kNarrowBarGapFraction * step : kBarGap);
    const QColor played = hx::ui::ThemeColor(hx::ui::PRIMARY);
    const QColor ahead = hx::ui::ThemeColor(hx::ui::BORDER);

    painter->setPen(Qt::NoPen);
    for (int i = 0; i < kBarCount; ++i) {
        // The gain lifts quiet sounds: a sample of 0.2 fills half the height, and from 0.4 on the
        // bar is full. A bar without a sample takes the flat value as it is.
        const float amplitude =
            i < m_waveform.size() ? std::clamp(m_waveform[i] * kAmplitudeGain, 0.0f, 1.0f) : kUnknownAmplitude;
        // Silence still shows as a thin line, 2 units high.
        const qreal halfHeight = std::max(amplitude * (halfArea - 1), kMinHalfBarHeight);
        // A bar counts as played once the position reaches its left edge, so the first one is
        // coloured even at 0.
        painter->setBrush(double(i) / kBarCount <= m_position ? played : ahead);
        painter->drawRoundedRect(QRectF(m_waveformMargin + i * step, centerY - halfHeight, barWidth, 2 * halfHeight),
                                 kBarRadius, kBarRadius);
    }
}
