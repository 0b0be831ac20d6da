/*
 * Keeps the tree of categories and settings in memory and finds them by id and key. AddCategory()
 * only collects the roots; Finalize() walks them and fills m_categoriesById, so until it runs
 * GetCategory() returns null and the calls that read or write a value through it do nothing.
 * Changes leave through settingChanged(), either relayed from a root category or emitted by the
 * setters here.
 */
#include "framework/settings/UserPreferences.h"

#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"

#include <utility>

namespace hx::ui {
namespace {

void AppendWithSubcategories(SettingsCategory* category, QList<SettingsCategory*>& categories)
{
    categories.append(category);
    for (SettingsCategory* subcategory : category->Subcategories())
        AppendWithSubcategories(subcategory, categories);
}

} // namespace

UserPreferences::UserPreferences(const QString& name, QObject* parent)
    : QObject(parent)
    , m_name(name)
{
    // The static pointer is a QPointer, so it turns null by itself when this object is destroyed.
    INSTANCE = this;
}

QPointer<UserPreferences> UserPreferences::Get()
{
    return INSTANCE;
}

void UserPreferences::AddCategory(SettingsCategory* category)
{
    m_categories.append(category);
    // The id is read when the signal arrives, not when the category is added. With `this` as
    // context, the connection ends with either object.
    connect(category, &SettingsCategory::settingChanged, this,
            [this, category](const QString& key, const QVariant& value) {
                emit settingChanged(category->id(), key, value);
            });
}

void UserPreferences::Finalize()
{
    RebuildCactegoriesLookupTable();
}

void UserPreferences::RebuildCactegoriesLookupTable()
{
    // Emptied first, so that a repeated Finalize() leaves no entry under an id that is no longer
    // in the tree.
    m_categoriesById.clear();
    for (SettingsCategory* category : std::as_const(m_categories))
        RebuildCactegoryLookupTable(category);
}

void UserPreferences::RebuildCactegoryLookupTable(SettingsCategory* category)
{
    m_categoriesById.insert(category->id(), category);
    category->BuildSettingsLookupTables();
    // LoadSettings() tells secrets apart by IsSecret(), so the marking here has to come before the
    // file is read.
    MarkSecrets(category);
    for (SettingsCategory* subcategory : category->Subcategories())
        RebuildCactegoryLookupTable(subcategory);
}

QList<SettingsCategory*> UserPreferences::AllCategories() const
{
    QList<SettingsCategory*> categories;
    for (SettingsCategory* category : m_categories)
        AppendWithSubcategories(category, categories);
    return categories;
}

SettingsCategory* UserPreferences::GetCategory(const QString& id) const
{
    // An unknown id gives a null pointer, which GetSetting() and SetSettingValue() check for.
    return m_categoriesById.value(id);
}

SettingItem* UserPreferences::GetSetting(const QString& category, const QString& key) const
{
    const SettingsCategory* found = GetCategory(category);
    return found ? found->GetSetting(key) : nullptr;
}

void UserPreferences::Translate()
{
    for (SettingsCategory* category : Categories()) {
        category->UpdateName();
        for (SettingItem* setting : category->Settings())
            setting->Translate();
    }
}

QVariant UserPreferences::GetSettingValue(const QString& category, const QString& key, bool defaultValue) const
{
    const SettingItem* setting = GetSetting(category, key);
    if (!setting)
        return {};
    return defaultValue ? setting->DefaultValue() : setting->Value();
}

void UserPreferences::SetSettingValue(const QString& category, const QString& key, const QVariant& value)
{
    SettingsCategory* found = GetCategory(category);
    if (!found || key.isEmpty())
        return;
    found->SetSettingValue(key, value);
    emit settingChanged(category, key, value);
}

QVariant UserPreferences::ResetSettingValue(const QString& category, const QString& key)
{
    SettingItem* setting = GetSetting(category, key);
    if (!setting)
        return {};
    setting->ResetToDefault();
    // Listeners get the value read back after the reset, while the caller gets the default.
    emit settingChanged(category, key, setting->Value());
    return setting->DefaultValue();
}

void UserPreferences::ResetToDefaults()
{
    for (SettingsCategory* category : Categories())
        category->ResetAllSettings();
}

QVariant PreferenceValue(const QString& category, const QString& key)
{
    // Null before the first instance is made and after the newest is destroyed; the invalid value
    // then makes PreferenceOr() return its fallback.
    const QPointer<UserPreferences> preferences = UserPreferences::Get();
    return preferences ? preferences->GetSettingValue(category, key) : QVariant();
}

} // namespace hx::ui
