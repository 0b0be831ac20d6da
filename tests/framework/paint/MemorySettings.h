#pragma once

#include "framework/paint/editor/PainterSettings.h"

#include <QVariantHash>

namespace hx::paint {

/// A store that keeps its values in memory, so that a test sees exactly what was written, and how often.
class MemorySettings : public PainterSettings
{
public:
    QVariant Load(const QString& key, const QVariant& defaultValue) const override
    {
        return values.value(key, defaultValue);
    }
    void Save(const QString& key, const QVariant& value) override
    {
        values.insert(key, value);
        ++saves;
    }

    QVariantHash values;
    int saves = 0;
};

} // namespace hx::paint
