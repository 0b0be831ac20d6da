#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QKeySequence;
class QSettings;

namespace hx::ui {

class SettingItem;
class SettingsCategory;

/// The root of the preference tree and its INI file. The application adds the categories, then calls Finalize() and
/// LoadSettings(). Nothing is saved until a caller asks. GUI thread only.
class UserPreferences : public QObject
{
    Q_OBJECT

public:
    /// `name` names the preferences file. The newest instance is the one Get() returns.
    explicit UserPreferences(const QString& name, QObject* parent = nullptr);

    /// Null while there is no instance.
    static QPointer<UserPreferences> Get();

    // The tree
    void AddCategory(SettingsCategory* category);
    /// Makes the categories and settings added so far reachable by id and key.
    void Finalize();
    QList<SettingsCategory*> Categories() const { return m_categories; }
    SettingsCategory* GetCategory(const QString& id) const;
    SettingItem* GetSetting(const QString& category, const QString& key) const;
    void Translate();

    // Values
    /// The current value, or the default when `defaultValue` is set; invalid for a setting that is not in the tree.
    QVariant GetSettingValue(const QString& category, const QString& key, bool defaultValue = false) const;
    /// Stores the value and emits settingChanged() with `value` as it was passed.
    void SetSettingValue(const QString& category, const QString& key, const QVariant& value);
    /// Returns the default value; invalid for a setting that is not in the tree.
    QVariant ResetSettingValue(const QString& category, const QString& key);
    void ResetToDefaults();

    // The file (UserPreferencesFile.cpp)
    /// Opens the file for reading, writing one with all defaults first when it is missing. Write it with
    /// ChangeSettingsFile() on FilePath(): QSettings' own write can leave it empty when the disk is full.
    QSettings GetUserSettings() const;
    /// Reads the whole file without running set callbacks or emitting, then applies the theme overrides.
    void LoadSettings();
    /// Reads one category and its subcategories again; set callbacks run.
    void LoadCategoryFromIni(const QString& id);
    /// The same from `settings`; the keys of the secrets that went to the credential store join `movedSecrets`.
    void LoadCategory(QSettings& settings, const QString& id, QStringList& movedSecrets);
    /// Writes every setting; false, with `saveFailed` emitted and the reason in `error`, when the file could not be
    /// written. The values stay as they are, in effect for this session only.
    bool SaveSettings(QString* error = nullptr);
    /// Whether the last save did not reach the file, which then holds older values than these.
    bool IsFileBehind() const { return m_fileBehind; }
    /// The INI file, in a folder that exists.
    QString FilePath() const;
    void SaveCategory(QSettings& settings, const SettingsCategory* category, bool defaults) const;
    void SaveDefaultSettings(const QString& path) const;

    // Queries (UserPreferencesQueries.cpp)
    /// The settings that match any word of `query`, best first; within one category when `categoryFilter` is its id.
    QList<SettingItem*> Search(const QString& query, const QString& categoryFilter = {}) const;
    SettingsCategory* FindCategoryForSetting(const QString& key) const;
    /// The shortcut settings other than `key` that are bound to `sequence` in a context overlapping `context`.
    QList<SettingItem*> FindConflictingShortcutSettings(const QKeySequence& sequence, const QString& key,
                                                        const QString& context) const;
    /// The pointer-binding settings other than `key` with exactly this text, whatever their context.
    QList<SettingItem*> FindConflictingMouseShortcutSettings(const QString& binding, const QString& key) const;
    SettingItem* GetConflictingItemForMouseShortcut(const QString& binding) const;

signals:
    void settingChanged(const QString& category, const QString& key, const QVariant& value);
    /// A save that did not reach the file, for `reason`.
    void saveFailed(const QString& reason);
    /// A save that reached the file: it holds every value now.
    void saved();

private:
    /// Every category, each followed by its subcategories.
    QList<SettingsCategory*> AllCategories() const;
    void RebuildCactegoriesLookupTable();
    /// Enters the category, then its subcategories; of two categories with one id, the one visited last is kept.
    void RebuildCactegoryLookupTable(SettingsCategory* category);
    void MarkSecrets(const SettingsCategory* category) const;

    static inline QPointer<UserPreferences> INSTANCE;

    QList<SettingsCategory*> m_categories;
    QHash<QString, SettingsCategory*> m_categoriesById;
    QString m_name;
    bool m_fileBehind = false;
};

/// The current value of a setting of the process-wide tree; invalid when there is no tree or no such setting.
QVariant PreferenceValue(const QString& category, const QString& key);

/// The setting converted to `T`, or `fallback` when it is absent. An enumeration must be registered with Q_ENUM or
/// Q_ENUM_NS; a stored name that it lacks gives `fallback` too.
template <typename T>
T PreferenceOr(const QString& category, const QString& key, T fallback)
{
    QVariant value = PreferenceValue(category, key);
    return value.isValid() && value.convert(QMetaType::fromType<T>()) ? value.value<T>() : fallback;
}

} // namespace hx::ui
