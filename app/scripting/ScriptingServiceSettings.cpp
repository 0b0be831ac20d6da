// The preferences that scripts may read and change, and the small JSON store of each plug-in.

#include "app/scripting/ScriptingService.h"

#include "app/identifiers/Settings.h"
#include "app/scripting/ScriptingServiceSelf.h"
#include "app/scripting/plugins/ScriptPluginStorage.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/UserPreferences.h"

#include <QDir>

namespace tessary::scripting {
namespace {

/// The categories that scripts may write.
bool IsAllowedSettingsCategory(const QString& category)
{
    using namespace Settings::Categories;
    static const QStringList allowed{APPEARANCE, ITEMS,         PERFORMANCE, WINDOW, SAVING_LOADING,
                                     TOOLS,      NOTIFICATIONS, INPUT,       DRAW,   SCRIPTING};
    return allowed.contains(category);
}

/// Settings that scripts may neither read nor write: the switches of scripting and its servers, the secrets, and the
/// downloader's options, whose arguments reach yt-dlp as they stand and whose proxy carries a password.
bool IsSensitiveSettingsKey(const QString& category, const QString& key)
{
    if (category == Settings::Categories::SCRIPTING) {
        using namespace Settings::Scripting;
        static const QStringList sensitive{ENABLED,          SERVER_ENABLED,    SERVER_PORT, ALLOW_REMOTE_SCENE_EDITS,
                                           MCP_ENABLED,      MCP_PORT,          MCP_TOKEN,   MCP_VISION_BASE_URL,
                                           MCP_VISION_MODEL, MCP_VISION_API_KEY};
        return sensitive.contains(key);
    }
    if (category == Settings::Categories::TOOLS) {
        using namespace Settings::Tools;
        static const QStringList downloader{SOCIAL_MEDIA_DOWNLOADER_PROXY, SOCIAL_MEDIA_DOWNLOADER_EXTRA_ARGS,
                                            SOCIAL_MEDIA_DOWNLOADER_FORMAT_SELECTION_ARGS,
                                            SOCIAL_MEDIA_DOWNLOADER_FORMAT_SORTING_ARGS};
        if (downloader.contains(key))
            return true;
    }
    static const char* const fragments[] = {"secret", "token",   "password", "api_key",
                                            "apikey", "license", "auth",     "credential"};
    const QString joined = (category + u'/' + key).toLower();
    for (const char* fragment : fragments) {
        if (joined.contains(QLatin1String(fragment)))
            return true;
    }
    return false;
}

/// Whether `value` is one that the setting can hold: a number for a number, a text for a text, and so on. The
/// preferences store whatever they are given, and a table in a number's place would stay there, shown as 0.
bool FitsSetting(const hx::ui::SettingItem& setting, const QVariant& value)
{
    if (!value.isValid())
        return false;
    const QByteArray dataType = setting.DataType().toLatin1();
    if (dataType == "QColor") {
        const int type = value.typeId();
        return type == QMetaType::QString || type == QMetaType::QStringList || type == QMetaType::QVariantList;
    }
    const QMetaType type = QMetaType::fromName(dataType);
    QVariant converted = value;
    return !type.isValid() || converted.convert(type);
}

/// The kind of value a setting holds, in a script's words.
QString KindOfSetting(const hx::ui::SettingItem& setting)
{
    static const QHash<QString, QString> kinds{
        {QStringLiteral("int"), QStringLiteral("number")},
        {QStringLiteral("double"), QStringLiteral("number")},
        {QStringLiteral("bool"), QStringLiteral("boolean")},
        {QStringLiteral("QString"), QStringLiteral("string")},
        {QStringLiteral("QStringList"), QStringLiteral("list of strings")},
        {QStringLiteral("QColor"), QStringLiteral("colour")},
    };
    return kinds.value(setting.DataType(), setting.DataType());
}

} // namespace

QVariant ScriptingService::GetSettingValue(const QString& category, const QString& key) const
{
    if (IsSensitiveSettingsKey(category, key))
        return {};
    const hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();
    return preferences ? preferences->GetSettingValue(category, key) : QVariant();
}

bool ScriptingService::SetSettingValue(const QString& category, const QString& key, const QVariant& value,
                                       QString* error)
{
    if (!IsAllowedSettingsCategory(category) || IsSensitiveSettingsKey(category, key)) {
        if (error)
            *error = QStringLiteral("Setting is not writable from scripts");
        return false;
    }
    hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();
    if (!preferences) {
        if (error)
            *error = QStringLiteral("Preferences are not available");
        return false;
    }
    // The preferences drop a value for a setting they do not have, and the script would be told it was stored.
    const hx::ui::SettingItem* setting = preferences->GetSetting(category, key);
    if (!setting) {
        if (error)
            *error = QStringLiteral("Unknown setting: %1/%2").arg(category, key);
        return false;
    }
    if (!FitsSetting(*setting, value)) {
        if (error)
            *error = QStringLiteral("Setting %1/%2 takes a %3").arg(category, key, KindOfSetting(*setting));
        return false;
    }
    preferences->SetSettingValue(category, key, value);
    return true;
}

QString ScriptingService::PluginDataDirectory(const QString& pluginId) const
{
    return m_self->pluginManager ? m_self->pluginManager->PluginDataDirectory(pluginId) : QString();
}

QJsonObject ScriptingService::StorageLoad(const QString& pluginId)
{
    if (pluginId.isEmpty())
        return {};
    if (const auto cached = m_self->storageCache.constFind(pluginId); cached != m_self->storageCache.cend())
        return *cached;
    const QString folder = PluginDataDirectory(pluginId);
    if (folder.isEmpty())
        return {};

    QDir().mkpath(folder);
    const QJsonObject object = ReadPluginStorage(folder);
    m_self->storageCache.insert(pluginId, object);
    return object;
}

bool ScriptingService::StorageSave(const QString& pluginId, const QJsonObject& object, QString* error)
{
    if (pluginId.isEmpty())
        return true;
    m_self->storageCache.insert(pluginId, object);
    const QString folder = PluginDataDirectory(pluginId);
    if (folder.isEmpty())
        return true;

    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("Could not create the folder %1").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    return WritePluginStorage(folder, object, error);
}

} // namespace tessary::scripting
