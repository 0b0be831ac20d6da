/*
 * Turns small JSON schemas into form fields, works the widgets as a user would, and checks the
 * values that come back. Each schema goes through Form, which calls BuildFields and keeps the
 * widgets alive for as long as the test needs them. The tests pick a widget by its place in the
 * field list, so every index rests on the sorted order of the keys. Values are read with
 * CollectValues, and ResetField puts a changed widget back to its starting choice.
 */
#include "app/ai/AiForm.h"

#include "framework/ui/components/inputs/DoubleSpinBox.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/components/inputs/SpinBox.h"
#include "framework/ui/components/inputs/Toggle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

/// The fields of one schema, whose widgets go with it.
struct Form {
    // A text that is not valid JSON parses to an empty object, so a typing error in a schema shows
    // up as missing fields and not as a parse error.
    explicit Form(const char* propertiesJson, const QList<QString>& required = {}, const QList<QString>& skipped = {})
        : fields(ai_form::BuildFields(QJsonDocument::fromJson(propertiesJson).object(), required, skipped))
    {
        // The fields carry plain widget pointers, so each widget is handed to a unique_ptr here. A
        // field copied out of the form must not be used after the form is gone.
        for (const ai_form::AiFormField& field : fields)
            owned.emplace_back(field.widget);
    }

    QStringList Keys() const
    {
        QStringList keys;
        for (const ai_form::AiFormField& field : fields)
            keys << field.key;
        return keys;
    }
    template <typename Widget>
    Widget* WidgetOf(int index) const
    {
        // The cast gives null when the widget is of another class, so a test for null also tests
        // which kind of widget the property got.
        return qobject_cast<Widget*>(fields.value(index).widget);
    }

    QList<ai_form::AiFormField> fields;
    std::vector<std::unique_ptr<QWidget>> owned;
};

} // namespace

TEST(AiForm, OneFieldPerSupportedPropertyInKeyOrder)
{
    // Four of the nine properties become fields. The image is skipped by name, an array and an
    // object get no widget, and neither does a property with a list of types or with none.
    // "Guidance" in the required list differs from the key only by its capital, so it marks
    // nothing.
    const Form form(R"({
        "steps": {"type": "integer"}, "guidance": {"type": "number", "title": "Guidance scale"},
        "negative_prompt": {"type": "string", "description": "What to avoid"}, "image": {"type": "string"},
        "Zoom": {"type": "boolean"}, "masks": {"type": "array"}, "extra": {"type": "object"},
        "either": {"type": ["string", "null"]}, "untyped": {}
    })",
                    {"steps", "Guidance"}, {"image"});
    // A JSON object sorts its keys by character code, which puts the capital Z before the small
    // letters.
    EXPECT_EQ(form.Keys(), QStringList({"Zoom", "guidance", "negative_prompt", "steps"}));
    EXPECT_EQ(form.fields[1].title, "Guidance scale");
    // A property without a title is shown under its key.
    EXPECT_EQ(form.fields[2].title, "negative_prompt");
    EXPECT_EQ(form.fields[2].description, "What to avoid");
    EXPECT_FALSE(form.fields[1].required) << "required names match exactly";
    EXPECT_TRUE(form.fields[3].required);
    EXPECT_NE(form.WidgetOf<hx::ui::components::Toggle>(0), nullptr);
    EXPECT_NE(form.WidgetOf<QLineEdit>(2), nullptr);
    EXPECT_TRUE(ai_form::CollectValues({}).isEmpty());
}

TEST(AiForm, IntegersStartAtTheirDefaultOrMinimumAndNeverAtThePlaceholderLimit)
{
    // A default of 30 within 1 to 50 is used as it is, and without a default the minimum counts.
    // With no limits the start is 0, which a maximum of -5 pulls down to -5. A default of 2.5 is
    // no integer and is ignored, while 80 is cut to the maximum of 50.
    const struct {
        const char* property;
        const char* key;
        int shown;
        int reset;
    } cases[] = {
        {R"({"type": "integer", "minimum": 1, "maximum": 50, "default": 30})", "steps", 30, 30},
        {R"({"type": "integer", "minimum": 1, "maximum": 50})", "steps", 1, 1},
        {R"({"type": "integer"})", "steps", 0, 0},
        {R"({"type": "integer", "maximum": -5})", "steps", -5, -5},
        {R"({"type": "integer"})", "Seed", 0, 0},
        {R"({"type": "integer", "minimum": 1})", "seed", 1, 1},
        {R"({"type": "integer", "default": 2.5})", "steps", 0, 0},
        {R"({"type": "integer", "maximum": 50, "default": 80})", "steps", 50, 50},
    };
    for (const auto& [property, key, shown, reset] : cases) {
        const QByteArray json = "{\"" + QByteArray(key) + "\": " + property + "}";
        Form form(json.constData());
        auto* spin = form.WidgetOf<hx::ui::components::SpinBox>(0);
        ASSERT_NE(spin, nullptr) << property;
        EXPECT_EQ(spin->value(), shown) << property;
        EXPECT_EQ(ai_form::CollectValues(form.fields).value(key).toInt(), shown) << property;
        // Moves the value away from its start so that the reset has work to do: in the first case
        // it goes from 30 to 50 and back to 30.
        spin->setValue(spin->maximum());
        ai_form::ResetField(form.fields[0]);
        EXPECT_EQ(spin->value(), reset) << property;
    }
}

TEST(AiForm, NumbersKeepSmallLimitsAndStartInsideTheirRange)
{
    // The first value shown and the value after a reset can differ: within -2 to 2 the field
    // starts at 0, but a reset goes to the minimum of -2. A default that is text, such as
    // "strong", counts as no default.
    const struct {
        const char* property;
        double minimum;
        double maximum;
        double shown;
        double reset;
    } cases[] = {
        {R"({"type": "number"})", -1000000.0, 1000000.0, 0.0, 0.0},
        {R"({"type": "number", "minimum": 0.001, "maximum": 0.5})", 0.001, 0.5, 0.001, 0.001},
        {R"({"type": "number", "minimum": -2, "maximum": 2})", -2, 2, 0.0, -2},
        {R"({"type": "number", "maximum": -3})", -1000000.0, -3, -3, -3},
        {R"({"type": "number", "minimum": 0, "maximum": 20, "default": 7.5})", 0, 20, 7.5, 7.5},
        {R"({"type": "number", "default": "strong"})", -1000000.0, 1000000.0, 0.0, 0.0},
    };
    for (const auto& [property, minimum, maximum, shown, reset] : cases) {
        const QByteArray json = QByteArray("{\"guidance\": ") + property + "}";
        Form form(json.constData());
        auto* spin = form.WidgetOf<hx::ui::components::DoubleSpinBox>(0);
        ASSERT_NE(spin, nullptr) << property;
        EXPECT_DOUBLE_EQ(spin->minimum(), minimum) << property;
        EXPECT_DOUBLE_EQ(spin->maximum(), maximum) << property;
        // A Qt double spin box rounds its limits to its decimals. With two of them, a minimum of
        // 0.001 would turn into 0.
        EXPECT_EQ(spin->decimals(), 6) << property;
        EXPECT_DOUBLE_EQ(ai_form::CollectValues(form.fields).value("guidance").toDouble(), shown) << property;
        spin->setValue(maximum);
        ai_form::ResetField(form.fields[0]);
        EXPECT_DOUBLE_EQ(spin->value(), reset) << property;
    }
}

TEST(AiForm, StringsBecomeChoicesOrTextFields)
{
    // "Description" and "caption" are both plain strings, yet the first gets a text box of several
    // lines and the second a single line. The capital D also sorts first, which makes it index 0.
    Form form(R"({
        "quality": {"type": "string", "enum": ["low", "medium", "high"], "default": "medium"},
        "style": {"type": "string", "enum": ["flat", "deep"], "default": "glossy"},
        "Description": {"type": "string", "default": "a cat"},
        "caption": {"type": "string"},
        "tiled": {"type": "boolean", "default": true}
    })");
    ASSERT_EQ(form.Keys(), QStringList({"Description", "caption", "quality", "style", "tiled"}));
    auto* description = form.WidgetOf<QTextEdit>(0);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->maximumHeight(), 80);
    EXPECT_EQ(form.WidgetOf<hx::ui::components::Dropdown>(2)->currentText(), "medium");
    // "glossy" is not among the choices, so the first one, "flat", is shown. The field still keeps
    // the default as the schema gave it, and a reset lands on "flat" again.
    auto* style = form.WidgetOf<hx::ui::components::Dropdown>(3);
    EXPECT_EQ(style->currentText(), "flat");
    EXPECT_EQ(form.fields[3].defaultValue, "glossy");

    // Its text was read as plain text, which turns non-breaking spaces into plain ones.
    description->setPlainText("a\u00a0dog");
    // An emptied text is still collected, as an empty string under its key, and is not left out.
    form.WidgetOf<QLineEdit>(1)->setText("");
    form.WidgetOf<hx::ui::components::Dropdown>(2)->setCurrentIndex(2);
    style->setCurrentIndex(1);
    form.WidgetOf<hx::ui::components::Toggle>(4)->setChecked(false);
    // Comparing whole objects also catches a key too many or too few, and a value of the wrong
    // JSON type, such as "false" as text.
    EXPECT_EQ(ai_form::CollectValues(form.fields), QJsonObject({{"Description", "a\u00a0dog"},
                                                                {"caption", ""},
                                                                {"quality", "high"},
                                                                {"style", "deep"},
                                                                {"tiled", false}}));

    for (ai_form::AiFormField& field : form.fields)
        ai_form::ResetField(field);
    EXPECT_EQ(
        ai_form::CollectValues(form.fields),
        QJsonObject(
            {{"Description", "a cat"}, {"caption", ""}, {"quality", "medium"}, {"style", "flat"}, {"tiled", true}}));
}
