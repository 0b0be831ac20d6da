#include "framework/input/HotbarConfig.h"

#include "framework/fileutils/AtomicFile.h"
#include "framework/settings/SettingsKeys.h"
#include "framework/settings/UserPreferences.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace hx::ui::widgets {
namespace {

constexpr QLatin1String kHotbarConfigSlotsKey("slots");
constexpr QLatin1String kHotbarConfigVersionKey("version");
constexpr int kHotbarConfigVersion = 1;

bool IsHotbarSlot(int index)
{
    return index >= 0 && index < HotbarConfig::kSlotCount;
}

} // namespace

HotbarConfig::HotbarConfig()
    : m_settingsCategory(Settings::Categories::SHORTCUTS)
    , m_slotKeysPrefix(QStringLiteral("hotbar_slot_"))
{
    LoadFromJson();
}

HotbarConfig* HotbarConfig::Get()
{
    static HotbarConfig instance;
    return &instance;
}

int HotbarConfig::SlotNumberForIndex(int index)
{
    return IsHotbarSlot(index) ? (index + 1) % kSlotCount : -1;
}

void HotbarConfig::SetDefaultSlotActions(const QList<QString>& ids)
{
    m_defaultSlotActions = ids;
    if (!m_loaded)
        ResetToDefaults();
}

void HotbarConfig::SetActionValidator(std::function<bool(const QString&)> validator)
{
    m_actionValidator = std::move(validator);
}

QString HotbarConfig::SlotKeyPreferenceKey(int index) const
{
    return m_slotKeysPrefix + QString::number(index + 1);
}

QKeySequence HotbarConfig::GetSlotKey(int index, const UserPreferences* preferences) const
{
    if (!IsHotbarSlot(index))
        return {};
    QString text;
    if (preferences && !m_settingsCategory.isEmpty())
        text = preferences->GetSettingValue(m_settingsCategory, SlotKeyPreferenceKey(index)).toString().trimmed();
    // A slot always has a key: a setting that names none gives the digit, as an empty one does.
    const QKeySequence digit(QString::number(SlotNumberForIndex(index)), QKeySequence::NativeText);
    if (text.isEmpty())
        return digit;
    const QKeySequence key(text, QKeySequence::NativeText);
    return key.isEmpty() || key[0].key() == Qt::Key_unknown ? digit : key;
}

bool HotbarConfig::IsSlotKeySetting(const QString& category, const QString& key) const
{
    if (m_settingsCategory.isEmpty() || category != m_settingsCategory)
        return false;
    for (int index = 0; index < kSlotCount; ++index) {
        if (key == SlotKeyPreferenceKey(index))
            return true;
    }
    return false;
}

void HotbarConfig::SetSlotAction(int index, const QString& id)
{
    if (IsHotbarSlot(index))
        m_slots[index] = id;
}

void HotbarConfig::ClearSlot(int index)
{
    SetSlotAction(index, QString());
}

void HotbarConfig::ResetToDefaults()
{
    m_loaded = false;
    m_slots = m_defaultSlotActions;
    m_slots.resize(kSlotCount);
}

QString HotbarConfig::GetStoragePath() const
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    folder.mkpath(QStringLiteral("."));
    return folder.absoluteFilePath(QStringLiteral("hotbar.json"));
}

void HotbarConfig::LoadFromJson()
{
    ResetToDefaults();
    m_stored = {};
    QFile file(GetStoragePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray ids = stored.value(kHotbarConfigSlotsKey).toArray();
    if (ids.size() != kSlotCount)
        return;
    for (int index = 0; index < kSlotCount; ++index) {
        // An action sits in one slot at most, as the editor keeps it: the top bar shows it once, with one digit.
        const QString id = ids[index].toString();
        m_slots[index] = m_slots.mid(0, index).contains(id) ? QString() : id;
    }
    m_stored = stored;
    m_loaded = true;
}

bool HotbarConfig::SaveToJson(QString* error)
{
    // An action the program does not know now, such as one of a plug-in that is not loaded, stays where the file had
    // it: the file is the user's, and the plug-in may come back.
    const QJsonArray storedIds = m_stored.value(kHotbarConfigSlotsKey).toArray();
    QJsonArray ids;
    for (const QString& id : std::as_const(m_slots)) {
        const bool rejected = !id.isEmpty() && m_actionValidator && !m_actionValidator(id);
        ids.append(rejected && !storedIds.contains(id) ? QString() : id);
    }
    // Keys and a version of a newer program stay as they were; only the slots are ours to change.
    QJsonObject json = m_stored;
    json.insert(kHotbarConfigVersionKey, std::max(json.value(kHotbarConfigVersionKey).toInt(), kHotbarConfigVersion));
    json.insert(kHotbarConfigSlotsKey, ids);
    if (!fileutils::WriteFileAtomically(GetStoragePath(), QJsonDocument(json).toJson(QJsonDocument::Indented), error))
        return false;
    m_loaded = true;
    return true;
}

} // namespace hx::ui::widgets
