#pragma once

#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/UserPreferences.h"

#include <QVariantMap>

namespace test {

/// A preference tree of one category with just these settings, which is the process-wide one while it lives.
class MiniPreferences : public hx::ui::UserPreferences
{
public:
    MiniPreferences(const QString& categoryId, const QVariantMap& values)
        : UserPreferences("test")
    {
        auto* category = new hx::ui::SettingsCategory(this, categoryId, [categoryId] { return categoryId; });
        for (const QString& key : values.keys())
            category->AddSetting(new hx::ui::SettingItem(category, key, key, values[key], values[key], QString(), {}));
        AddCategory(category);
        Finalize();
    }
};

} // namespace test
