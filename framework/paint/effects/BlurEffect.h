#pragma once

#include "framework/paint/effects/LayerEffect.h"

namespace hx::paint {

/// A box blur, mixed with the unchanged image by the effect's strength.
class BlurEffect : public LayerEffect
{
public:
    explicit BlurEffect(QObject* parent = nullptr);

    void Apply(QImage& image) const override;
};

} // namespace hx::paint
