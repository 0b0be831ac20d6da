#pragma once

#include "framework/paint/editor/PainterSettings.h"

#include <QVariantMap>

namespace hx::paint {

/// A store that keeps its values in memory, so that a test sees exactly what was written.
class MemorySettings : public PainterSettings
{
public:
    QVariant Load(const QString& key, const QVariant& defaultValue) const override
    {
        return values.value(key, defaultValue);
    }
    void Save(const QString& key, const QVariant& value) override { values.insert(key, value); }

    QVariantMap values;
};

} // namespace hx::paint
