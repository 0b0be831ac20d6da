// The preferences that scripts may read and change, and the small JSON store of each plug-in.

#include "app/scripting/ScriptingService.h"

#include "app/identifiers/Settings.h"
#include "app/scripting/ScriptingServiceSelf.h"
#include "app/scripting/plugins/ScriptPluginStorage.h"
#include "framework/settings/EditorTypes.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/UserPreferences.h"

#include <QColor>
#include <QDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace tessary::scripting {
namespace {

constexpr int kMaxColorChannel = 255;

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

/// The kind of value a setting holds, in a script's words.
QString KindOfSetting(const hx::ui::SettingItem& setting)
{
    static const QHash<QString, QString> kinds{
        {QStringLiteral("int"), QStringLiteral("number")},
        {QStringLiteral("float"), QStringLiteral("number")},
        {QStringLiteral("double"), QStringLiteral("number")},
        {QStringLiteral("bool"), QStringLiteral("boolean")},
        {QStringLiteral("QString"), QStringLiteral("string")},
        {QStringLiteral("QStringList"), QStringLiteral("list of strings")},
        {QStringLiteral("QColor"), QStringLiteral("colour")},
    };
    return kinds.value(setting.DataType(), setting.DataType());
}

/// The value of a setting in the type that it holds. Values loaded from the preferences file are text, so a script read
/// "true" and "5" where it had written true and 5, and an empty list of folders as nil.
QVariant TypedValue(const hx::ui::SettingItem& setting, const QVariant& value)
{
    const QString type = setting.DataType();
    // The file holds an empty list as "@Invalid()", or as nothing after a hand's edit.
    if (type == QLatin1String("QStringList") && (!value.isValid() || value == QString()))
        return QStringList();
    if (type != QLatin1String("bool") && type != QLatin1String("int") && type != QLatin1String("float") &&
        type != QLatin1String("double") && type != QLatin1String("QStringList"))
        return value;
    QVariant converted = value;
    return converted.convert(QMetaType::fromName(type.toLatin1())) ? converted : value;
}

/// Whether `value` converts to the type of value that the setting holds.
bool ConvertsToSetting(const hx::ui::SettingItem& setting, const QVariant& value)
{
    const QMetaType type = QMetaType::fromName(setting.DataType().toLatin1());
    QVariant converted = value;
    return !type.isValid() || converted.convert(type);
}

/// A finite number, or a text that reads as one; never a boolean.
bool IsNumber(const QVariant& value)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return value.typeId() != QMetaType::Bool && isNumber && std::isfinite(number);
}

/// The key names of an enum setting's choices, for a message.
QString ChoicesOf(const hx::ui::SettingItem& setting)
{
    const QMetaEnum metaEnum = setting.GetMetaEnum();
    QStringList keys;
    for (int i = 0; i < metaEnum.keyCount(); ++i)
        keys << QString::fromLatin1(metaEnum.key(i));
    return keys.join(QLatin1String(", "));
}

/// The key name of the choice that `value` names, by its key name or its number; empty when it names none. The
/// preferences would store an unknown number as nothing, or drop it, while the script was told it was stored.
QString ChoiceKey(const hx::ui::SettingItem& setting, const QVariant& value)
{
    const QMetaEnum metaEnum = setting.GetMetaEnum();
    if (value.typeId() == QMetaType::QString) {
        bool isKey = false;
        metaEnum.keyToValue(value.toString().toLatin1().constData(), &isKey);
        return isKey ? value.toString() : QString();
    }
    if (!IsNumber(value) || value.toDouble() != std::trunc(value.toDouble()))
        return {};
    const double number = value.toDouble();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return {};
    return QString::fromLatin1(metaEnum.valueToKey(static_cast<int>(number)));
}

/// A colour as the preferences take it: a colour name, or red, green, blue and an optional alpha from 0 to 255.
bool IsColor(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return QColor::fromString(value.toString()).isValid();
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
        return false;
    const QVariantList channels = value.toList();
    return (channels.size() == 3 || channels.size() == 4) && std::ranges::all_of(channels, [](const QVariant& channel) {
               return IsNumber(channel) && channel.toDouble() == std::trunc(channel.toDouble()) &&
                      channel.toDouble() >= 0 && channel.toDouble() <= kMaxColorChannel;
           });
}

/// A list of texts; a script's empty table arrives as an empty object.
std::optional<QStringList> TextList(const QVariant& value)
{
    if (value.typeId() == QMetaType::QVariantMap && value.toMap().isEmpty())
        return QStringList();
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
        return std::nullopt;
    QStringList texts;
    for (const QVariant& text : value.toList()) {
        if (text.typeId() != QMetaType::QString)
            return std::nullopt;
        texts << text.toString();
    }
    return texts;
}

/// `value` as the setting called `name` holds it, or a refusal in `error` when the setting cannot hold it: a value
/// of another kind, or a number beyond the limits that the settings window keeps to. The preferences store whatever
/// they are given, so a table in a number's place stayed there, shown as 0, and a border 100000 pixels wide reached
/// the board while the window showed 20.
std::optional<QVariant> ValueForSetting(const hx::ui::SettingItem& setting, const QString& name, const QVariant& value,
                                        QString* error)
{
    const auto refuse = [error, &name](const QString& what) -> std::optional<QVariant> {
        if (error)
            *error = QStringLiteral("Setting %1 takes %2").arg(name, what);
        return std::nullopt;
    };
    const QString type = setting.DataType();
    if (!value.isValid())
        return refuse(QStringLiteral("a %1").arg(KindOfSetting(setting)));

    if (setting.EditorType() == hx::ui::settings::editortypes::ENUM) {
        const QString key = ChoiceKey(setting, value);
        return key.isEmpty() ? refuse(QStringLiteral("one of %1").arg(ChoicesOf(setting))) : QVariant(key);
    }
    if (type == QLatin1String("bool"))
        return value.typeId() == QMetaType::Bool ? std::optional(value) : refuse(QStringLiteral("a boolean"));
    if (type == QLatin1String("QColor"))
        return IsColor(value) ? std::optional(value) : refuse(QStringLiteral("a colour"));
    if (type == QLatin1String("QStringList")) {
        const std::optional<QStringList> texts = TextList(value);
        return texts ? std::optional<QVariant>(*texts) : refuse(QStringLiteral("a list of strings"));
    }
    if (type == QLatin1String("int") || type == QLatin1String("float") || type == QLatin1String("double")) {
        if (!IsNumber(value))
            return refuse(QStringLiteral("a number"));
        const double number = value.toDouble();
        const bool whole = type == QLatin1String("int");
        if (whole && number != std::trunc(number))
            return refuse(QStringLiteral("a whole number"));
        const QVariant low = setting.GetUIMinValue();
        const QVariant high = setting.GetUIMaxValue();
        if (low.isValid() && high.isValid() && (number < low.toDouble() || number > high.toDouble()))
            return refuse(QStringLiteral("a number from %1 to %2").arg(low.toString(), high.toString()));
        if (whole && (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()))
            return refuse(QStringLiteral("a number"));
        if (whole)
            return QVariant(static_cast<int>(number));
        return type == QLatin1String("float") ? QVariant(static_cast<float>(number)) : QVariant(number);
    }
    if (setting.EditorType() == hx::ui::settings::editortypes::FOLDER_PICKER) {
        // The settings window picks only whole paths; a relative one would name a folder wherever the program runs.
        const bool isFolder = value.typeId() == QMetaType::QString &&
                              (value.toString().isEmpty() || QDir::isAbsolutePath(value.toString()));
        return isFolder ? std::optional(value) : refuse(QStringLiteral("an absolute folder path"));
    }
    if (!ConvertsToSetting(setting, value))
        return refuse(QStringLiteral("a %1").arg(KindOfSetting(setting)));
    return value;
}

} // namespace

QVariant ScriptingService::GetSettingValue(const QString& category, const QString& key) const
{
    if (IsSensitiveSettingsKey(category, key))
        return {};
    const hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get();
    if (!preferences)
        return {};
    const hx::ui::SettingItem* setting = preferences->GetSetting(category, key);
    const QVariant value = preferences->GetSettingValue(category, key);
    return setting ? TypedValue(*setting, value) : value;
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
    const std::optional<QVariant> stored = ValueForSetting(*setting, category + u'/' + key, value, error);
    if (!stored)
        return false;
    preferences->SetSettingValue(category, key, *stored);
    // Written before the call returns, so that the script hears of a file that cannot be written.
    if (QString reason; !preferences->SaveSettings(&reason)) {
        if (error)
            *error = QStringLiteral("could not write the settings: %1").arg(reason);
        return false;
    }
    return true;
}

void ScriptingService::SaveSettingsSoon()
{
    // The preferences write nothing of their own accord, so a script's change was lost at the next start unless
    // something else saved them meanwhile.
    if (std::exchange(m_self->settingsSavePending, true))
        return;
    QTimer::singleShot(0, this, [this] { SavePendingSettings(); });
}

void ScriptingService::SavePendingSettings()
{
    if (!std::exchange(m_self->settingsSavePending, false))
        return;
    if (hx::ui::UserPreferences* preferences = hx::ui::UserPreferences::Get())
        preferences->SaveSettings();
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
    const QString folder = PluginDataDirectory(pluginId);
    if (folder.isEmpty()) {
        m_self->storageCache.insert(pluginId, object);
        return true;
    }

    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("Could not create the folder %1").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    if (!WritePluginStorage(folder, object, error))
        return false;
    m_self->storageCache.insert(pluginId, object);
    return true;
}

} // namespace tessary::scripting
