#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

namespace hx::ui {

class SettingItem;

/// A named group of settings: one page of the settings window and one group of the preferences file.
/// The lists own nothing; ownership follows the Qt parents.
class SettingsCategory : public QObject
{
    Q_OBJECT

public:
    SettingsCategory(QObject* parent, const QString& id, std::function<QString()> nameFn);

    QString id() const { return m_id; }
    QString Name() const { return m_name; }
    void UpdateName();

    /// The setting is found by key only after the next BuildSettingsLookupTables().
    void AddSetting(SettingItem* setting);
    QList<SettingItem*> Settings() const { return m_settings; }
    void BuildSettingsLookupTables();
    SettingItem* GetSetting(const QString& key) const;
    /// Stores the value without emitting; see UserPreferences::SetSettingValue() for the form that notifies.
    void SetSettingValue(const QString& key, const QVariant& value);

    void AddSubcategory(SettingsCategory* subcategory);
    QList<SettingsCategory*> Subcategories() const { return m_subcategories; }

    /// Whether the settings window draws a line after this category in its list.
    bool AddsSeparator() const { return m_addsSeparator; }
    void SetAddsSeparator(bool addsSeparator) { m_addsSeparator = addsSeparator; }

public slots:
    void ResetAllSettings();

signals:
    void settingChanged(const QString& key, const QVariant& value);

private:
    QString m_id;
    QString m_name;
    QList<SettingItem*> m_settings;
    QList<SettingsCategory*> m_subcategories;
    QHash<QString, SettingItem*> m_settingsByKey;
    std::function<QString()> m_nameFn;
    bool m_addsSeparator = false;
};

} // namespace hx::ui
