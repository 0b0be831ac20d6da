#pragma once

#include "framework/paint/layers/PaintLayer.h"

namespace hx::paint {

/// The child of a layer whose luminance says how much of that layer shows: white all, black and transparent nothing.
class MaskLayer : public PaintLayer
{
    Q_OBJECT

public:
    MaskLayer(const QSize& size, const QString& name, QObject* parent = nullptr);

    /// Black pixels whose alpha is the grey value of the base content.
    QImage LuminanceMask() const;
};

} // namespace hx::paint
