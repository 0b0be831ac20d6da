#include "app/identifiers/LastUsedValue.h"

#include "framework/input/InputGesture.h"
#include "framework/settings/SettingsFile.h"

#include <QHash>
#include <QSettings>

#include <utility>

namespace LastUsedValue {
namespace {

constexpr char kSettingsGroup[] = "properties";

/// What a drag has stored and not yet written.
struct Unwritten {
    QHash<QString, QVariant> values;
    bool writeAsked = false;
};

Unwritten& TheUnwritten()
{
    static Unwritten unwritten;
    return unwritten;
}

void WriteUnwritten()
{
    Unwritten& unwritten = TheUnwritten();
    unwritten.writeAsked = false;
    // What could not be written is still read back for as long as the program runs, and goes with the next write.
    if (hx::ui::ChangeSettings([&](QSettings& settings) {
            settings.beginGroup(kSettingsGroup);
            for (auto it = unwritten.values.cbegin(); it != unwritten.values.cend(); ++it)
                settings.setValue(it.key(), it.value());
            settings.endGroup();
        }))
        unwritten.values.clear();
}

} // namespace

void StoreLastUsedValueToSettings(const QString& key, const QVariant& value)
{
    Unwritten& unwritten = TheUnwritten();
    unwritten.values.insert(key, value);
    if (!std::exchange(unwritten.writeAsked, true))
        hx::input::AfterDrag(WriteUnwritten);
}

QVariant GetLastUsedValueFromSettings(const QString& key, const QVariant& defaultValue)
{
    if (const auto unwritten = TheUnwritten().values.constFind(key); unwritten != TheUnwritten().values.cend())
        return *unwritten;
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    const QVariant value = settings.value(key);
    return value.isNull() ? defaultValue : value;
}

} // namespace LastUsedValue
