#include "framework/settings/EditorTypes.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/SettingsFile.h"
#include "framework/settings/SettingsKeys.h"
#include "framework/settings/SettingsLock.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QColor>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <limits>

namespace hx::ui {
namespace {

bool HoldsSecret(const QString& category, const QString& key)
{
    return category == Settings::Categories::SCRIPTING &&
           (key == Settings::Scripting::MCP_TOKEN || key == Settings::Scripting::MCP_VISION_API_KEY);
}

QVariant StoredForm(const SettingItem& setting, const QVariant& value)
{
    if (setting.EditorType() == settings::editortypes::ENUM) {
        const QMetaEnum metaEnum = setting.GetMetaEnum();
        bool isKey = false;
        const QString text = value.toString();
        const int enumerator = metaEnum.keyToValue(text.toLatin1().constData(), &isKey);
        // A choice that this version does not know, as a newer one may have written, stays for that version; readers
        // here fall back on their default for it.
        return isKey ? QString::fromLatin1(metaEnum.valueToKey(enumerator)) : text;
    }
    if (setting.DataType() == QLatin1String("QColor")) {
        const auto color = value.value<QColor>();
        return QVariantList{color.red(), color.green(), color.blue(), color.alpha()};
    }
    // QSettings would write a float as an opaque binary variant.
    if (value.typeId() == QMetaType::Float)
        return QString::number(value.toFloat(), 'g', std::numeric_limits<float>::digits10 + 1);
    return value;
}

/// A number from the file brought within the limits that the settings window offers for it. The file is the user's to
/// edit, and a border a hundred thousand pixels wide, or a negative image size, would reach the board while the window
/// showed its limit instead. Anything else is kept as read; readers fall back on what they cannot convert.
QVariant WithinLimits(const SettingItem& setting, const QVariant& value)
{
    const QVariant low = setting.GetUIMinValue();
    const QVariant high = setting.GetUIMaxValue();
    if (!low.isValid() || !high.isValid() || high.toDouble() < low.toDouble())
        return value;
    bool isNumber = false;
    if (setting.DataType() == QLatin1String("int")) {
        const qlonglong number = value.toLongLong(&isNumber);
        if (isNumber && (number < low.toLongLong() || number > high.toLongLong()))
            return static_cast<int>(std::clamp(number, low.toLongLong(), high.toLongLong()));
    } else if (setting.DataType() == QLatin1String("float")) {
        const double number = value.toDouble(&isNumber);
        // Not a number lies within no limits.
        if (isNumber && !(number >= low.toDouble() && number <= high.toDouble()))
            return std::isnan(number) ? low.toFloat()
                                      : static_cast<float>(std::clamp(number, low.toDouble(), high.toDouble()));
    }
    return value;
}

/// Gives a secret from the current group of the file to the credential store; whether its entry can go from the file.
/// One that the store already holds wins, and the entry stays for the next run when the store refuses it.
bool MoveToCredentialStore(const QSettings& file, SettingItem& setting)
{
    const QString secret = file.value(setting.Key()).toString();
    if (!secret.isEmpty() && setting.Value().toString().isEmpty())
        setting.StoreValue(secret);
    return !setting.HasUnsavedSecret();
}

/// Takes the entries of the secrets that the credential store now holds out of the file at `path`.
void RemoveMovedSecrets(const QString& path, const QStringList& keys)
{
    if (keys.isEmpty())
        return;
    ChangeSettingsFile(path, [&](QSettings& file) {
        for (const QString& key : keys)
            file.remove(key);
    });
}

/// The file of the preferences called `name`, in a folder that exists.
QString FilePathOf(const QString& name)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/%1.ini").arg(name);
}

} // namespace

void UserPreferences::MarkSecrets(const SettingsCategory* category) const
{
    for (SettingItem* setting : category->Settings()) {
        if (HoldsSecret(category->id(), setting->Key()))
            setting->SetCredentialName(m_name + u'/' + setting->Key());
    }
}

QSettings UserPreferences::GetUserSettings() const
{
    const QString path = FilePathOf(m_name);
    if (!QFileInfo::exists(path))
        SaveDefaultSettings(path);
    return QSettings(path, QSettings::IniFormat);
}

void UserPreferences::LoadSettings()
{
    // Before the defaults are written to a missing file, which would wait on a lock that a crash left.
    ReleaseAbandonedLock(FilePathOf(m_name));
    QStringList movedSecrets;
    {
        QSettings file = GetUserSettings();
        for (const QString& group : file.childGroups()) {
            file.beginGroup(group);
            for (const QString& key : file.allKeys()) {
                SettingItem* setting = GetSetting(group, key);
                if (setting && setting->IsSecret()) {
                    if (MoveToCredentialStore(file, *setting))
                        movedSecrets << group + u'/' + key;
                } else if (setting) {
                    setting->StoreValue(WithinLimits(*setting, file.value(key)));
                }
            }
            file.endGroup();
        }
    }
    RemoveMovedSecrets(FilePathOf(m_name), movedSecrets);
    m_fileBehind = false;
    ThemeManager::Get()->LoadFromUserPrefs(this);
}

void UserPreferences::LoadCategoryFromIni(const QString& id)
{
    QStringList movedSecrets;
    {
        QSettings file = GetUserSettings();
        LoadCategory(file, id, movedSecrets);
    }
    RemoveMovedSecrets(FilePathOf(m_name), movedSecrets);
}

void UserPreferences::LoadCategory(QSettings& settings, const QString& id, QStringList& movedSecrets)
{
    const SettingsCategory* category = GetCategory(id);
    if (!category)
        return;

    settings.beginGroup(id);
    for (const QString& key : settings.childKeys()) {
        SettingItem* setting = category->GetSetting(key);
        if (setting && setting->IsSecret()) {
            if (MoveToCredentialStore(settings, *setting))
                movedSecrets << id + u'/' + key;
        } else if (setting) {
            setting->SetValue(WithinLimits(*setting, settings.value(key)));
        }
    }
    settings.endGroup();

    for (const SettingsCategory* subcategory : category->Subcategories())
        LoadCategory(settings, subcategory->id(), movedSecrets);
}

QString UserPreferences::FilePath() const
{
    return FilePathOf(m_name);
}

bool UserPreferences::SaveSettings(QString* error)
{
    // Every setting is written, so a missing file needs no defaults first: a save cut off between the two would leave
    // them in place of the user's choice.
    QString failure;
    const bool written = ChangeSettingsFile(
        FilePathOf(m_name),
        [this](QSettings& file) {
            for (const SettingsCategory* category : m_categories)
                SaveCategory(file, category, false);
        },
        &failure);
    m_fileBehind = !written;
    if (written) {
        emit saved();
        return true;
    }
    if (error)
        *error = failure;
    emit saveFailed(failure);
    return false;
}

void UserPreferences::SaveDefaultSettings(const QString& path) const
{
    ChangeSettingsFile(path, [this](QSettings& file) {
        for (const SettingsCategory* category : m_categories)
            SaveCategory(file, category, true);
    });
}

void UserPreferences::SaveCategory(QSettings& settings, const SettingsCategory* category, bool defaults) const
{
    settings.beginGroup(category->id());
    for (const SettingItem* setting : category->Settings()) {
        // By name rather than IsSecret(), which a setting added since the last Finalize() does not know yet.
        if (!HoldsSecret(category->id(), setting->Key()))
            settings.setValue(setting->Key(),
                              StoredForm(*setting, defaults ? setting->DefaultValue() : setting->Value()));
    }
    settings.endGroup();

    for (const SettingsCategory* subcategory : category->Subcategories())
        SaveCategory(settings, subcategory, defaults);
}

} // namespace hx::ui
