#pragma once

#include "framework/paint/layers/Layer.h"

namespace hx::paint {

/// A layer that shows the composite of its children, which blend with each other but not with what lies below.
class GroupLayer : public Layer
{
    Q_OBJECT

public:
    explicit GroupLayer(const QString& name, QObject* parent = nullptr)
        : Layer(LayerRole::Group, name, parent)
    {
    }
};

} // namespace hx::paint
