/*
 * Builds one editor widget for each supported property of a JSON schema and moves values between
 * the widgets, their stored defaults and a JSON object. BuildFields picks a builder by the
 * property's type; the builder creates the widget, gives it its start value and records
 * defaultValue. ResetField and CollectValues branch on the same type string and then cast the
 * widget to the class the builder chose, so a new type or widget class has to be added in all
 * three places. Nothing is remembered here between calls: the field list carries the state.
 */
#include "app/ai/AiForm.h"

#include "framework/ui/components/inputs/DoubleSpinBox.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/components/inputs/SpinBox.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/widgets/text/TextResources.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QTextEdit>

#include <cmath>

namespace ai_form {
namespace {

constexpr int kMultiLineMaxHeightPx = 80;
// Well inside a 32-bit int, so the cast in WholeNumberOr cannot overflow.
constexpr int kIntegerLimit = 1'000'000'000;
constexpr double kNumberLimit = 1'000'000.0;
constexpr int kNumberDecimals = 6;

bool IsSkipped(const QString& key, const QList<QString>& skipped)
{
    return skipped.contains(key);
}

// A missing or non-object entry gives an empty object; its type is then empty too, and BuildFields
// passes over it.
QJsonObject PropertyObject(const QJsonObject& properties, const QString& key)
{
    return properties.value(key).toObject();
}

// JSON has one number type, so 512 and 512.0 both pass. 0.5, the string "5" and 3000000000 do not.
bool IsWholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::isfinite(number) && number == std::trunc(number) && std::abs(number) <= double(kIntegerLimit);
}

// An unusable value is replaced, not rounded or cut: a maximum of 4294967295 exceeds
// kIntegerLimit, so the fallback is used.
int WholeNumberOr(const QJsonValue& value, int fallback)
{
    return IsWholeNumber(value) ? int(value.toDouble()) : fallback;
}

// Only asked when the property has no "enum"; a list of choices wins over the key.
bool IsMultiLineKey(const QString& key)
{
    return key.compare(QLatin1StringView("prompt"), Qt::CaseInsensitive) == 0 ||
           key.compare(QLatin1StringView("description"), Qt::CaseInsensitive) == 0;
}

void BuildStringField(AiFormField& field, const QJsonObject& property)
{
    // Through a variant, so that a default written as a number still becomes text: 5 gives "5",
    // where the JSON value's own toString would give an empty string.
    const QString defaultText = property.value(QLatin1StringView("default")).toVariant().toString();
    field.defaultValue = defaultText;
    const QJsonValue choices = property.value(QLatin1StringView("enum"));
    if (choices.isArray()) {
        auto* dropdown = new hx::ui::components::Dropdown();
        dropdown->SetIgnoreWheelScroll(true);
        int current = 0;
        for (const auto& choice : choices.toArray()) {
            const QString text = choice.toString();
            // The count before adding is the index this choice is about to get: for a, b, c with
            // default b, it is 1 when b is reached. A default that is not among the choices leaves
            // 0, the first entry.
            if (text == defaultText)
                current = dropdown->count();
            // The text is stored as item data as well, because ResetField searches the data and
            // CollectValues reads it.
            dropdown->addItem(text, text);
        }
        dropdown->setCurrentIndex(dropdown->count() > 0 ? current : -1);
        field.widget = dropdown;
    } else if (IsMultiLineKey(field.key)) {
        auto* edit = new QTextEdit();
        edit->setAcceptRichText(false);
        edit->setPlainText(defaultText);
        edit->setMaximumHeight(kMultiLineMaxHeightPx);
        field.widget = edit;
    } else {
        field.widget = new QLineEdit(defaultText);
    }
}

// The range is set before the value, since setValue clamps to the range in force at that moment.
void BuildIntegerField(AiFormField& field, const QJsonObject& property)
{
    auto* spin = new hx::ui::components::SpinBox();
    spin->SetIgnoreWheelScroll(true);
    const QJsonValue minimum = property.value(QLatin1StringView("minimum"));
    spin->setRange(WholeNumberOr(minimum, -kIntegerLimit),
                   WholeNumberOr(property.value(QLatin1StringView("maximum")), kIntegerLimit));
    int value = 0;
    // A default that is present but not whole, such as 2.5, counts as 0 and does not fall back to
    // the minimum.
    if (property.contains(QLatin1StringView("default")))
        value = WholeNumberOr(property.value(QLatin1StringView("default")), 0);
    else if (field.key.compare(QLatin1StringView("seed"), Qt::CaseInsensitive) != 0 && IsWholeNumber(minimum))
        value = spin->minimum();
    // Without a default or a minimum, 0: the placeholder limit of the range is no value to send. The widget clamps it.
    spin->setValue(value);
    // The unclamped number is kept. A seed with minimum 1 stores 0 while the widget shows 1;
    // ResetField sets 0 again and the widget clamps it the same way.
    field.defaultValue = value;
    field.widget = spin;
}

void BuildNumberField(AiFormField& field, const QJsonObject& property)
{
    auto* spin = new hx::ui::components::DoubleSpinBox();
    spin->SetIgnoreWheelScroll(true);
    // The decimals first: a range set with the standard two would round a limit like 0.001 to 0.
    spin->setDecimals(kNumberDecimals);
    const QJsonValue minimum = property.value(QLatin1StringView("minimum"));
    const QJsonValue maximum = property.value(QLatin1StringView("maximum"));
    // Unlike the integer limits, a numeric limit is taken as given, even beyond kNumberLimit.
    spin->setRange(minimum.isDouble() ? minimum.toDouble() : -kNumberLimit,
                   maximum.isDouble() ? maximum.toDouble() : kNumberLimit);
    // With minimum -1, maximum 1 and no default, the box opens at 0 and a reset goes to -1. With
    // minimum 0.5 both are 0.5.
    if (property.contains(QLatin1StringView("default"))) {
        const double value = property.value(QLatin1StringView("default")).toDouble(0.0);
        spin->setValue(value);
        field.defaultValue = value;
    } else {
        // The spin box shows 0 moved into the range; a reset goes to the schema's minimum, or without one back to
        // that value, never to the placeholder limit.
        field.defaultValue = minimum.isDouble() ? spin->minimum() : spin->value();
    }
    field.widget = spin;
}

void BuildBooleanField(AiFormField& field, const QJsonObject& property)
{
    auto* toggle = new hx::ui::components::Toggle();
    // Only a JSON true switches it on; the string "true" or the number 1 gives false.
    const bool on = property.value(QLatin1StringView("default")).toBool(false);
    toggle->setChecked(on);
    field.defaultValue = on;
    field.widget = toggle;
}

} // namespace

QList<AiFormField> BuildFields(const QJsonObject& properties, const QList<QString>& required,
                               const QList<QString>& skipped)
{
    QList<AiFormField> fields;
    // QJsonObject keeps its keys sorted, so the fields come out alphabetically, not as the
    // schema's text lists them.
    for (const QString& key : properties.keys()) {
        if (IsSkipped(key, skipped))
            continue;
        const QJsonObject property = PropertyObject(properties, key);
        const QString type = property.value(QLatin1StringView("type")).toString();
        // A type given as an array, such as string or null, reads as empty here and gets no field,
        // even when the property is required.
        if (type != u"string" && type != u"integer" && type != u"number" && type != u"boolean")
            continue;

        AiFormField field;
        field.key = key;
        field.title = property.value(QLatin1StringView("title")).toString();
        if (field.title.isEmpty())
            field.title = key;
        field.type = type;
        field.required = required.contains(key);
        field.description = property.value(QLatin1StringView("description")).toString();
        if (type == u"string")
            BuildStringField(field, property);
        else if (type == u"integer")
            BuildIntegerField(field, property);
        else if (type == u"number")
            BuildNumberField(field, property);
        else
            BuildBooleanField(field, property);
        fields << field;
    }
    return fields;
}

void ResetField(AiFormField& field)
{
    if (!field.widget)
        return;
    if (field.type == u"string") {
        if (auto* dropdown = qobject_cast<hx::ui::components::Dropdown*>(field.widget)) {
            // A default that is no longer or never was among the choices selects the first entry,
            // as BuildStringField does; -1 leaves an empty list without a selection.
            const int index = dropdown->findData(field.defaultValue.toString(), Qt::UserRole, Qt::MatchExactly);
            dropdown->setCurrentIndex(index >= 0 ? index : (dropdown->count() > 0 ? 0 : -1));
        } else if (auto* line = qobject_cast<QLineEdit*>(field.widget)) {
            line->setText(field.defaultValue.toString());
        } else if (auto* text = qobject_cast<QTextEdit*>(field.widget)) {
            text->setPlainText(field.defaultValue.toString());
        }
    } else if (field.type == u"boolean") {
        if (auto* toggle = qobject_cast<hx::ui::components::Toggle*>(field.widget))
            toggle->setChecked(field.defaultValue.toBool());
    } else if (field.type == u"integer") {
        if (auto* spin = qobject_cast<hx::ui::components::SpinBox*>(field.widget))
            spin->setValue(field.defaultValue.toInt());
    } else if (field.type == u"number") {
        if (auto* spin = qobject_cast<hx::ui::components::DoubleSpinBox*>(field.widget))
            spin->setValue(field.defaultValue.toDouble());
    }
}

// Each value keeps its JSON kind: text and choices go in as strings, a toggle as a boolean, the
// spin boxes as numbers. A dropdown with nothing selected gives an empty string.
QJsonObject CollectValues(const QList<AiFormField>& fields)
{
    QJsonObject values;
    for (const AiFormField& field : fields) {
        if (!field.widget)
            continue;
        if (field.type == u"string") {
            if (auto* dropdown = qobject_cast<hx::ui::components::Dropdown*>(field.widget))
                values.insert(field.key, dropdown->currentData(Qt::UserRole).toString());
            else if (auto* line = qobject_cast<QLineEdit*>(field.widget))
                values.insert(field.key, line->text());
            else if (auto* text = qobject_cast<QTextEdit*>(field.widget))
                values.insert(field.key, hx::ui::widgets::PlainTextOf(*text->document()));
        } else if (field.type == u"boolean") {
            if (auto* toggle = qobject_cast<hx::ui::components::Toggle*>(field.widget))
                values.insert(field.key, toggle->isChecked());
        } else if (field.type == u"integer") {
            if (auto* spin = qobject_cast<hx::ui::components::SpinBox*>(field.widget))
                values.insert(field.key, spin->value());
        } else if (field.type == u"number") {
            if (auto* spin = qobject_cast<hx::ui::components::DoubleSpinBox*>(field.widget))
                values.insert(field.key, spin->value());
        }
    }
    return values;
}

} // namespace ai_form
