#pragma once

#include "framework/ui/components/inputs/Dropdown.h"

namespace hx::ui::components {

/// Lists the installed font families, each in its own face.
class FontDropdown : public Dropdown
{
    Q_OBJECT

public:
    explicit FontDropdown(QWidget* parent = nullptr);

    /// Selects the family of that name, else the first that contains it, ignoring case. No match changes nothing.
    void SetCurrentFontFamily(const QString& family);

private:
    void InitFontList();
};

} // namespace hx::ui::components
