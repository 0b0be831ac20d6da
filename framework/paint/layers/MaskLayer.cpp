/*
 * Turns a paint layer's base content into an alpha mask; drawing keys play no part in it.
 */
#include "framework/paint/layers/MaskLayer.h"

#include <algorithm>

namespace hx::paint {

MaskLayer::MaskLayer(const QSize& size, const QString& name, QObject* parent)
    : PaintLayer(size, name, parent)
{
    SetRole(LayerRole::Mask);
}

QImage MaskLayer::LuminanceMask() const
{
    // A shared copy that detaches at the first scanLine(), so the layer's own pixels stay
    // unchanged.
    QImage mask = BaseContent();
    for (int y = 0; y < mask.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(mask.scanLine(y));
        // The channels are premultiplied, so transparency already darkens the grey: white at alpha
        // 128 gives 128.
        std::transform(row, row + mask.width(), row, [](QRgb pixel) { return qRgba(0, 0, 0, qGray(pixel)); });
    }
    return mask;
}

} // namespace hx::paint
