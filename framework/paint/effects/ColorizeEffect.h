#pragma once

#include "framework/paint/effects/LayerEffect.h"

namespace hx::paint {

/// Multiplies the image with a blue tint, which also fills its transparent parts.
class ColorizeEffect : public LayerEffect
{
public:
    explicit ColorizeEffect(QObject* parent = nullptr);

    void Apply(QImage& image) const override;
};

} // namespace hx::paint
