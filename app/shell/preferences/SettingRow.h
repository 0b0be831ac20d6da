#pragma once

#include <QColor>
#include <QList>
#include <QMetaEnum>
#include <QString>
#include <QVariant>

#include <concepts>
#include <functional>
#include <initializer_list>
#include <utility>

namespace hx::ui {
class SettingItem;
class SettingsCategory;
} // namespace hx::ui

/// The vocabulary in which the preference categories are written down as tables.
namespace schema {

/// A label or help text that follows the interface language.
class Text
{
public:
    /// No text.
    Text() = default;
    /// `source` is marked with QT_TR_NOOP inside a member of TessaryApplication, whose context translates it.
    Text(const char* source);
    /// For a text that is put together or looked up.
    template <std::invocable Function>
    Text(Function function)
        : m_function(std::move(function))
    {
    }

    QString operator()() const { return m_function ? m_function() : QString(); }

private:
    std::function<QString()> m_function;
};

/// What an editor offers, not a limit on stored values.
template <typename T>
struct Range {
    T min;
    T max;
};

/// One setting of a table. Start a row with one of the named constructors and refine it by chaining.
class Row
{
public:
    Row(QString key, QString editorType, QVariant defaultValue, Text label, Text help);

    static Row Toggle(const QString& key, bool defaultValue, Text label, Text help = {});
    static Row Slider(const QString& key, int defaultValue, Range<int> range, Text label, Text help);
    static Row FloatSlider(const QString& key, float defaultValue, Range<double> range, Text label, Text help);
    /// An integer without an editor kind of its own.
    static Row Number(const QString& key, int defaultValue, Range<int> range, Text label, Text help);
    static Row Color(const QString& key, const QColor& defaultValue, Text label, Text help);
    static Row Folder(const QString& key, const QString& defaultPath, Text label, Text help);
    static Row PathList(const QString& key, Text label, Text help);
    /// One line of text, empty by default.
    static Row FreeText(const QString& key, Text label, Text help);
    /// `defaultKeys` is a QKeySequence or its text; `context` says where the shortcut is active.
    static Row Shortcut(const QString& key, const QVariant& defaultKeys, const QString& context, Text label,
                        Text help = {});
    static Row PointerBinding(const QString& key, const QString& defaultBinding, Text label, Text help);
    /// Stored and reset like any other setting, but never shown and so without texts.
    static Row Internal(const QString& key, const QVariant& defaultValue);

    /// A choice among the enumerators of `Enum`, each with the name that the user sees.
    template <typename Enum>
    static Row Choice(const QString& key, Enum defaultValue, std::initializer_list<std::pair<Enum, Text>> names,
                      Text label, Text help)
    {
        Row row = Choice(key, QVariant::fromValue(defaultValue), QMetaEnum::fromType<Enum>(), std::move(label),
                         std::move(help));
        for (const auto& [enumerator, name] : names)
            row.m_choiceNames.append({static_cast<int>(enumerator), name});
        return row;
    }

    /// Shown as a refinement of the setting above it.
    Row& Indented();
    Row& Hidden();
    /// Runs after every change, but not while the preferences file is loaded.
    Row& OnSet(std::function<void(const QVariant&)> callback);

    void AddTo(hx::ui::SettingsCategory* category) const;

private:
    static Row Choice(const QString& key, const QVariant& defaultValue, const QMetaEnum& metaEnum, Text label,
                      Text help);
    Row& Within(const QVariant& min, const QVariant& max);
    void ApplyChoices(hx::ui::SettingItem* item) const;

    QString m_key;
    QString m_editorType;
    QVariant m_defaultValue;
    Text m_label;
    Text m_help;
    QVariant m_min;
    QVariant m_max;
    QMetaEnum m_metaEnum;
    QList<std::pair<int, Text>> m_choiceNames;
    QString m_shortcutContext;
    std::function<void(const QVariant&)> m_onSet;
    int m_indentLevel = 0;
    bool m_visible = true;
};

/// Appends `rows` to `category`, in the order in which the settings dialog shows them.
void AddRows(hx::ui::SettingsCategory* category, std::initializer_list<Row> rows);

} // namespace schema
