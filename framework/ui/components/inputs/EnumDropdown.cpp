/*
 * Fills a combo box from the meta-object data of an enumeration, turning names into display labels
 * and keeping values as item data.
 */
#include "framework/ui/components/inputs/EnumDropdown.h"

#include "framework/ui/UiHelpers.h"

#include <QSignalBlocker>

namespace hx::ui::components {

EnumDropdown::EnumDropdown(const QMetaEnum& metaEnum, QWidget* parent)
    : Dropdown(parent)
    , m_metaEnum(metaEnum)
{
    Rebuild();
}

void EnumDropdown::Rebuild()
{
    // Blocks the signals of the box only; those of its model still reach Dropdown, which updates
    // its width.
    const QSignalBlocker blocker(this);
    for (int index = 0; index < m_metaEnum.keyCount(); ++index)
        addItem(UpperCamelCaseToDisplayName(QString::fromLatin1(m_metaEnum.key(index))), m_metaEnum.value(index));
}

void EnumDropdown::SetDisplayName(int index, const QString& text)
{
    setItemText(index, text);
}

} // namespace hx::ui::components
