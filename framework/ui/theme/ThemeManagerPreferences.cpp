/*
 * Lays the user's appearance settings over the current theme. Each key is split at its slashes,
 * the pieces are looked up as enumerator names, and the value is written straight into the stored
 * theme. Going round the manager's own setters keeps a whole load down to a single
 * themeModified().
 */
#include "framework/ui/theme/ThemeManager.h"

#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"
#include "framework/settings/SettingsKeys.h"
#include "framework/settings/UserPreferences.h"

#include <QMetaEnum>

#include <optional>

namespace hx::ui {
namespace {

// Works only for enums registered with Qt's meta-object system. Success comes from the flag,
// because the returned number alone could be a real enumerator.
template <typename Enum>
std::optional<Enum> EnumeratorNamed(const QString& name)
{
    bool known = false;
    const int value = QMetaEnum::fromType<Enum>().keyToValue(name.toLatin1().constData(), &known);
    return known ? std::optional(static_cast<Enum>(value)) : std::nullopt;
}

void ApplyThemeOverride(Theme& theme, const SettingItem& setting)
{
    const QString key = setting.Key();
    const QStringList pieces = key.split(u'/');

    if (key.startsWith(u"colors")) {
        // A key such as "colors/PRIMARY" gives PRIMARY. MAX_ROLE is a registered name too and has
        // to be ruled out by hand.
        if (const auto role = EnumeratorNamed<ERole>(pieces.value(1)); role && *role != MAX_ROLE) {
            const auto color = setting.Value().value<QColor>();
            theme.SetColor(*role, color.isValid() ? color : setting.DefaultValue().value<QColor>());
        }
    } else if (key.startsWith(u"sizes")) {
        const auto component = EnumeratorNamed<EComponent>(pieces.value(1));
        const auto metric = EnumeratorNamed<EMetric>(pieces.value(2));
        if (component && metric)
            theme.SetMetric(*component, *metric, setting.Value().toInt());
    }
}

} // namespace

void ThemeManager::LoadFromUserPrefs(const UserPreferences* preferences)
{
    if (!preferences)
        return;
    if (const SettingsCategory* appearance = preferences->GetCategory(Settings::Categories::APPEARANCE)) {
        for (const SettingItem* setting : appearance->Settings())
            ApplyThemeOverride(m_themes[m_currentName], *setting);
    }
    // Sent even when the category is missing; only null preferences return without a signal.
    EmitCurrentThemeChanged();
}

} // namespace hx::ui
