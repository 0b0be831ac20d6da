/*
 * Turns a table of setting descriptions into the settings of a category. The static factories
 * choose the editor type and fill in a row, and chained modifiers such as Indented() and OnSet()
 * adjust that same row and return a reference to it. A row creates no setting item until AddRows()
 * calls AddTo() on it, which builds the item, passes on the bounds, visibility and shortcut
 * context, and adds it to the category. Labels and help travel as functions that translate when
 * called, not as finished strings.
 */
#include "app/shell/preferences/SettingRow.h"

#include "framework/settings/EditorTypes.h"
#include "framework/settings/SettingItem.h"
#include "framework/settings/SettingsCategory.h"

#include <QCoreApplication>
#include <QStringList>

namespace schema {

namespace editortypes = hx::ui::settings::editortypes;

// Translates on each call and not once at construction, so a label can follow a later change of
// language. The context has to match the class whose methods hold the QT_TR_NOOP literals; with
// another name the lookup would return the source text.
Text::Text(const char* source)
    : m_function([source] { return QCoreApplication::translate("TessaryApplication", source); })
{
}

Row::Row(QString key, QString editorType, QVariant defaultValue, Text label, Text help)
    : m_key(std::move(key))
    , m_editorType(std::move(editorType))
    , m_defaultValue(std::move(defaultValue))
    , m_label(std::move(label))
    , m_help(std::move(help))
{
}

Row Row::Toggle(const QString& key, bool defaultValue, Text label, Text help)
{
    return {key, editortypes::TOGGLE, defaultValue, std::move(label), std::move(help)};
}

Row Row::Slider(const QString& key, int defaultValue, Range<int> range, Text label, Text help)
{
    return Row(key, editortypes::SLIDER, defaultValue, std::move(label), std::move(help)).Within(range.min, range.max);
}

Row Row::FloatSlider(const QString& key, float defaultValue, Range<double> range, Text label, Text help)
{
    // The editor type is the same as for Slider(), so the types of the default and the bounds are
    // what mark the row as fractional.
    return Row(key, editortypes::SLIDER, defaultValue, std::move(label), std::move(help)).Within(range.min, range.max);
}

Row Row::Number(const QString& key, int defaultValue, Range<int> range, Text label, Text help)
{
    return Row(key, {}, defaultValue, std::move(label), std::move(help)).Within(range.min, range.max);
}

Row Row::Color(const QString& key, const QColor& defaultValue, Text label, Text help)
{
    return {key, editortypes::COLOR_PICKER, defaultValue, std::move(label), std::move(help)};
}

Row Row::Folder(const QString& key, const QString& defaultPath, Text label, Text help)
{
    return {key, editortypes::FOLDER_PICKER, defaultPath, std::move(label), std::move(help)};
}

Row Row::PathList(const QString& key, Text label, Text help)
{
    return {key, editortypes::PATH_LIST, QStringList(), std::move(label), std::move(help)};
}

Row Row::FreeText(const QString& key, Text label, Text help)
{
    return {key, {}, QString(), std::move(label), std::move(help)};
}

Row Row::Shortcut(const QString& key, const QVariant& defaultKeys, const QString& context, Text label, Text help)
{
    Row row(key, editortypes::SHORTCUT_EDIT, defaultKeys, std::move(label), std::move(help));
    row.m_shortcutContext = context;
    return row;
}

Row Row::PointerBinding(const QString& key, const QString& defaultBinding, Text label, Text help)
{
    return {key, editortypes::MOUSE_BUTTON_EDIT, defaultBinding, std::move(label), std::move(help)};
}

Row Row::Internal(const QString& key, const QVariant& defaultValue)
{
    return Row(key, {}, defaultValue, [key] { return key; }, {}).Hidden();
}

Row Row::Choice(const QString& key, const QVariant& defaultValue, const QMetaEnum& metaEnum, Text label, Text help)
{
    Row row(key, editortypes::ENUM, defaultValue, std::move(label), std::move(help));
    row.m_metaEnum = metaEnum;
    return row;
}

Row& Row::Indented()
{
    m_indentLevel = 1;
    return *this;
}

Row& Row::Hidden()
{
    m_visible = false;
    return *this;
}

Row& Row::OnSet(std::function<void(const QVariant&)> callback)
{
    m_onSet = std::move(callback);
    return *this;
}

Row& Row::Within(const QVariant& min, const QVariant& max)
{
    m_min = min;
    m_max = max;
    return *this;
}

void Row::AddTo(hx::ui::SettingsCategory* category) const
{
    auto* item =
        new hx::ui::SettingItem(category, m_key, m_label, m_defaultValue, m_defaultValue, m_help, m_editorType);
    item->SetUIMinValue(m_min);
    item->SetUIMaxValue(m_max);
    item->SetIndentLevel(m_indentLevel);
    item->SetVisible(m_visible);
    item->SetShortcutContext(m_shortcutContext);
    // A default-constructed QMetaEnum is invalid, so rows without choices skip this step.
    if (m_metaEnum.isValid())
        ApplyChoices(item);
    if (m_onSet)
        item->AddSetCallback(m_onSet);
    category->AddSetting(item);
}

void Row::ApplyChoices(hx::ui::SettingItem* item) const
{
    item->SetMetaEnum(m_metaEnum);
    // The names are copied into the callback because the row is gone once its table goes out of
    // scope, while the item may be translated again later.
    item->SetTranslateCallback([names = m_choiceNames](hx::ui::SettingItem* translated) {
        for (const auto& [enumerator, name] : names)
            translated->SetMetaEnumDisplayName(enumerator, name());
    });
    // Comes last so that the enum and the callback are both in place when the names are filled in.
    item->Translate();
}

void AddRows(hx::ui::SettingsCategory* category, std::initializer_list<Row> rows)
{
    for (const Row& row : rows)
        row.AddTo(category);
}

} // namespace schema
