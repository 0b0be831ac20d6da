#pragma once

#include <QHash>
#include <QList>
#include <QMetaEnum>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

namespace hx::ui {

/// One preference: its value, its default and what the settings window needs to edit it.
/// Its Qt parent is the SettingsCategory that holds it.
class SettingItem : public QObject
{
    Q_OBJECT

public:
    using TextFunction = std::function<QString()>;
    using SetCallback = std::function<void(const QVariant&)>;
    using TranslateCallback = std::function<void(SettingItem*)>;

    /// A setting whose texts follow the interface language. `editorType` is one of settings::editortypes, or empty.
    SettingItem(QObject* parent, const QString& key, TextFunction nameFn, const QVariant& value,
                const QVariant& defaultValue, TextFunction descriptionFn, const QString& editorType);
    /// A setting with fixed texts.
    SettingItem(QObject* parent, const QString& key, const QString& name, const QVariant& value,
                const QVariant& defaultValue, const QString& description, const QString& editorType);

    // Identity
    QString Key() const { return m_key; }
    /// The type name of the value given at construction.
    QString DataType() const { return m_dataType; }
    QString EditorType() const { return m_editorType; }
    QString GetParentCategoryKey() const;

    // Value
    /// Values loaded from the file are text, whatever the data type: convert what you read.
    QVariant Value() const;
    QVariant DefaultValue() const { return m_defaultValue; }
    /// Stores the value and runs the set callbacks; emits nothing. An enum setting takes a key name, an enumerator or
    /// an enumerator's index (-1 is ignored) and stores the key name. A colour setting also takes a colour name or the
    /// list of red, green, blue and alpha, and keeps its value for a name or list of no colour.
    void SetValue(const QVariant& value);
    /// SetValue() without the set callbacks.
    void StoreValue(const QVariant& value);
    void ResetToDefault();
    void AddSetCallback(SetCallback callback);
    void CallSetCallbacks(const QVariant& value) const;

    // Secrets
    /// A secret is read from and written to the credential store at every access, and never reaches the file.
    bool IsSecret() const { return !m_credentialName.isEmpty(); }
    /// Makes this a secret, kept in the credential store under `name`.
    void SetCredentialName(const QString& name) { m_credentialName = name; }
    /// True while the credential store has refused the secret's latest value, which then lasts for this run only.
    bool HasUnsavedSecret() const { return m_hasUnsavedSecret; }

    // Texts
    QString Name() const { return m_name; }
    QString Description() const { return m_description; }
    void UpdateName();
    void UpdateDescription();
    /// Refreshes name and description, then runs the translate callback.
    void Translate();
    void SetTranslateCallback(TranslateCallback callback);

    // Enumerations
    QMetaEnum GetMetaEnum() const { return m_metaEnum; }
    void SetMetaEnum(QMetaEnum metaEnum) { m_metaEnum = metaEnum; }
    /// The text entered for the enumerator, else its key name as words.
    QString GetMetaEnumDisplayName(int index) const;
    void SetMetaEnumDisplayName(int index, const QString& text);

    // Hints for the settings window
    QVariant GetUIMinValue() const { return m_uiMinValue; }
    void SetUIMinValue(const QVariant& value) { m_uiMinValue = value; }
    QVariant GetUIMaxValue() const { return m_uiMaxValue; }
    void SetUIMaxValue(const QVariant& value) { m_uiMaxValue = value; }
    int GetIndentLevel() const { return m_indentLevel; }
    void SetIndentLevel(int level) { m_indentLevel = level; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    /// Where a shortcut setting is active; see ShortcutContextsOverlap().
    QString ShortcutContext() const { return m_shortcutContext; }
    void SetShortcutContext(const QString& context) { m_shortcutContext = context; }

signals:
    /// Emitted by ResetToDefault() with the default value, after the set callbacks.
    void onReset(const QVariant& value);

private:
    QVariant ToEnumKey(const QVariant& value) const;
    void StoreSecret(const QString& secret);

    QString m_dataType;
    QString m_key;
    QString m_name;
    QVariant m_value;
    QVariant m_defaultValue;
    QString m_description;
    QString m_editorType;
    QVariant m_uiMinValue;
    QVariant m_uiMaxValue;
    int m_indentLevel = 0;
    QMetaEnum m_metaEnum;
    QHash<int, QString> m_enumDisplayNames;
    QString m_shortcutContext;
    QList<SetCallback> m_setCallbacks;
    bool m_visible = true;
    TextFunction m_nameFn;
    TextFunction m_descriptionFn;
    TranslateCallback m_translateCallback;
    QString m_credentialName;
    bool m_hasUnsavedSecret = false;
};

} // namespace hx::ui
