#include "framework/ui/components/inputs/FontDropdown.h"

#include "framework/ui/components/inputs/FontItemDelegate.h"

#include <QFontDatabase>

namespace hx::ui::components {

FontDropdown::FontDropdown(QWidget* parent)
    : Dropdown(parent)
{
    InitFontList();
    setItemDelegate(new FontItemDelegate(this));
}

void FontDropdown::SetCurrentFontFamily(const QString& family)
{
    // A whole name goes first, since it may also be part of a family that sorts before it.
    int index = findText(family, Qt::MatchFixedString);
    if (index < 0)
        index = findText(family, Qt::MatchContains);
    if (index >= 0)
        setCurrentIndex(index);
}

void FontDropdown::InitFontList()
{
    addItems(QFontDatabase::families());
}

} // namespace hx::ui::components
