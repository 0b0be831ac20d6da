#pragma once

#include <QString>
#include <QVariant>

namespace hx::paint {

/// The painting editor's memory of its user's working state (stroke colour, brush presets, taper...), as keys and
/// values. A host may supply its own store.
class PainterSettings
{
public:
    virtual ~PainterSettings() = default;

    virtual QVariant Load(const QString& key, const QVariant& defaultValue) const = 0;
    virtual void Save(const QString& key, const QVariant& value) = 0;
};

} // namespace hx::paint
