#include "app/identifiers/LastUsedValue.h"

#include <QSettings>

namespace LastUsedValue {
namespace {

constexpr char kSettingsGroup[] = "properties";

} // namespace

void StoreLastUsedValueToSettings(const QString& key, const QVariant& value)
{
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
}

QVariant GetLastUsedValueFromSettings(const QString& key, const QVariant& defaultValue)
{
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    const QVariant value = settings.value(key);
    return value.isNull() ? defaultValue : value;
}

} // namespace LastUsedValue
