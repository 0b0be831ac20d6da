#pragma once

#include "framework/ui/components/inputs/Dropdown.h"

#include <QMetaEnum>

namespace hx::ui::components {

/// Lists the enumerators of an enumeration in declaration order; each item's data is the value as an int.
class EnumDropdown : public Dropdown
{
    Q_OBJECT

public:
    explicit EnumDropdown(const QMetaEnum& metaEnum, QWidget* parent = nullptr);

    /// Appends one item for each enumerator, without signals.
    void Rebuild();
    /// `index` is the row, not the enumerator's value.
    void SetDisplayName(int index, const QString& text);

private:
    QMetaEnum m_metaEnum;
};

} // namespace hx::ui::components
