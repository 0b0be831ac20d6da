/*
 * Mixes an image with a box-blurred copy of itself in premultiplied form, then returns it in the
 * caller's format.
 */
#include "framework/paint/effects/BlurEffect.h"

#include "framework/paint/effects/BoxBlur.h"
#include "framework/paint/layers/LayerImage.h"

#include <QPainter>

namespace hx::paint {

namespace {

constexpr int kBlurRadiusPx = 4;

} // namespace

BlurEffect::BlurEffect(QObject* parent)
    : LayerEffect("blur", parent)
{
    SetName("Blur");
}

void BlurEffect::Apply(QImage& image) const
{
    if (Strength() <= 0.0 || image.isNull())
        return;
    // On premultiplied values, transparent pixels lend no colour to their neighbours.
    QImage result = ToLayerImage(image);
    QImage blurred = result;
    BoxBlur(blurred, kBlurRadiusPx);
    if (Strength() >= 1.0) {
        result = blurred;
    } else {
        QPainter painter(&result);
        // Source mode with an opacity interpolates alpha as well as colour: at strength 0.25, a
        // pixel of alpha 200 whose blur has 100 ends at 175. SourceOver could never lower an
        // alpha.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setOpacity(Strength());
        painter.drawImage(0, 0, blurred);
    }
    image = result.convertToFormat(image.format());
}

} // namespace hx::paint
