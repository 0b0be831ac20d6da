/*
 * Tints an image in place by painting one colour over it in multiply mode, with the strength as
 * opacity.
 */
#include "framework/paint/effects/ColorizeEffect.h"

#include <QPainter>

namespace hx::paint {

namespace {

constexpr QColor kColorizeTint(0, 150, 255);

} // namespace

ColorizeEffect::ColorizeEffect(QObject* parent)
    : LayerEffect("colorize", parent)
{
    SetName("Colorize");
}

void ColorizeEffect::Apply(QImage& image) const
{
    if (Strength() <= 0.0 || image.isNull())
        return;
    QPainter painter(&image);
    // At full strength an opaque pixel's green of 200 becomes 200 * 150 / 255, about 118, while
    // its red drops to 0.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.setOpacity(Strength());
    painter.fillRect(image.rect(), kColorizeTint);
}

} // namespace hx::paint
