/*
 * Groups settings in the order they were added and finds them by key through a separate table. The
 * table is filled only by BuildSettingsLookupTables(), which must therefore run after the last
 * AddSetting() and before lookups.
 */
#include "framework/settings/SettingsCategory.h"

#include "framework/settings/SettingItem.h"

#include <utility>

namespace hx::ui {

SettingsCategory::SettingsCategory(QObject* parent, const QString& id, std::function<QString()> nameFn)
    : QObject(parent)
    , m_id(id)
    , m_nameFn(std::move(nameFn))
{
    UpdateName();
}

void SettingsCategory::UpdateName()
{
    if (m_nameFn)
        m_name = m_nameFn();
}

void SettingsCategory::AddSetting(SettingItem* setting)
{
    m_settings.append(setting);
}

void SettingsCategory::BuildSettingsLookupTables()
{
    m_settingsByKey.clear();
    // Of two settings with the same key, the later one is found, though both stay in the list.
    for (SettingItem* setting : std::as_const(m_settings))
        m_settingsByKey.insert(setting->Key(), setting);
}

SettingItem* SettingsCategory::GetSetting(const QString& key) const
{
    return m_settingsByKey.value(key);
}

void SettingsCategory::SetSettingValue(const QString& key, const QVariant& value)
{
    if (SettingItem* setting = GetSetting(key))
        setting->SetValue(value);
}

void SettingsCategory::AddSubcategory(SettingsCategory* subcategory)
{
    m_subcategories.append(subcategory);
}

void SettingsCategory::ResetAllSettings()
{
    for (SettingItem* setting : Settings()) {
        setting->ResetToDefault();
        // Value() is read after the reset, so listeners get the stored form of the default;
        // subcategories are not reset.
        emit settingChanged(setting->Key(), setting->Value());
    }
}

} // namespace hx::ui
