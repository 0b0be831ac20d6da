#pragma once

#include <QJsonObject>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace hx::ui {
class UserPreferences;
}

namespace hx::ui::widgets {

/// Which action each of the hotbar's slots holds, kept in "hotbar.json", and which key triggers it. GUI thread only.
class HotbarConfig : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSlotCount = 10;

    /// The instance; the first call loads the file.
    static HotbarConfig* Get();

    /// The digit shown on a slot: 1 to 9, then 0. -1 for an index that is no slot.
    static int SlotNumberForIndex(int index);

    // Set up by the application
    /// The defaults fill the slots at once unless those came from the file.
    void SetDefaultSlotActions(const QList<QString>& ids);
    QList<QString> DefaultSlotActions() const { return m_defaultSlotActions; }
    /// Ids that the validator rejects are saved as empty slots, unless the file held them already.
    void SetActionValidator(std::function<bool(const QString&)> validator);
    void SetSettingsCategory(const QString& category) { m_settingsCategory = category; }
    void SetSlotKeysPrefix(const QString& prefix) { m_slotKeysPrefix = prefix; }

    // Keys
    QString SlotKeyPreferenceKey(int index) const;
    /// The slot's key from the preferences (which may be null), else its digit, also for a setting that names no key.
    QKeySequence GetSlotKey(int index, const UserPreferences* preferences) const;
    /// Whether that setting holds the key of a slot.
    bool IsSlotKeySetting(const QString& category, const QString& key) const;

    // Slots. Changing them neither saves nor signals.
    QString GetActionNameForSlot(int index) const { return m_slots.value(index); }
    void SetSlotAction(int index, const QString& id);
    void ClearSlot(int index);
    void ResetToDefaults();

    // The file
    QString GetStoragePath() const;
    /// A missing or damaged file gives the defaults.
    void LoadFromJson();
    /// False with the reason in `error` when the file could not be written; the slots in memory stay as they are.
    bool SaveToJson(QString* error = nullptr);

signals:
    /// Emitted by whoever edits the slots, after saving them.
    void configChanged();

private:
    HotbarConfig();

    QList<QString> m_defaultSlotActions;
    QList<QString> m_slots;
    bool m_loaded = false;
    std::function<bool(const QString&)> m_actionValidator;
    QString m_settingsCategory;
    QString m_slotKeysPrefix;
    /// The file as it was read, so that a save keeps what a newer version of the program wrote into it.
    QJsonObject m_stored;
};

} // namespace hx::ui::widgets
