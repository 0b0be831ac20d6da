/*
 * Runs Lua snippets against tessary.input.form and checks both what it refuses and what an
 * accepted form hands back. Refused definitions go through ErrorOf, and boxes.Shown() must then
 * still be empty. Accepted ones need boxes.Answer before Eval, because the script waits for the
 * form inside that call; an optional callback lets a test inspect or fill the dialog before the
 * named button settles it.
 */
#include "tests/app/scripting/api/ScriptApiFixture.h"

#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "tests/support/Files.h"
#include "tests/support/Waiting.h"

#include <QAbstractScrollArea>
#include <QJsonObject>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>

namespace test {
namespace {

using InputForms = ScriptApiFixture;

TEST_F(InputForms, RefuseADefinitionBeforeAnythingShows)
{
    // Gives 65 fields, f0 to f64, one more than the limit of 64. The keys differ so that the
    // duplicate check cannot answer in place of the count.
    const QString many = [] {
        QString fields;
        for (int i = 0; i < 65; ++i)
            fields += QString("{key = 'f%1'},").arg(i);
        return fields;
    }();
    const QString values = [] {
        QString list;
        for (int i = 0; i < 257; ++i)
            list += "'v',";
        return list;
    }();
    // A choice's default is an index counted from 1 or one of the values. With two values, 3 is
    // therefore out of range, and -7.5 is reported as -7 because its fraction is cut off. Text
    // must match exactly: 'B' does not find 'b'.
    const struct {
        QString definition;
        QString error;
    } cases[] = {
        {"5", "tessary.input.form expects a table with title, text and fields."},
        {"{fields = 5}", "Input form 'fields' must be a table."},
        {"{fields = {{key = 'a'}, 'b'}}", "Input form field #2 must be a table."},
        {"{fields = {a = 'text'}}", "Input form 'fields' must contain tables keyed by field name."},
        {"{fields = {{key = 'a'}, {key = 'a'}}}", "Input field 'a' is duplicated."},
        {"{fields = {{label = 'no key'}}}", "An input field is missing its key."},
        {"{fields = {{key = 'a', type = 'text'}}}",
         "Input field 'a' has an unsupported type 'text'. Use string, int, float, bool or choice."},
        {"{fields = {" + many + "}}", "An input form cannot have more than 64 fields."},
        {"{fields = {{key = 'c', type = 'choice'}}}", "Input field 'c' must have a non-empty 'values' list."},
        {"{fields = {{key = 'c', values = {}}}}", "Input field 'c' must have a non-empty 'values' list."},
        {"{fields = {{key = 'c', values = {" + values + "}}}}", "Input field 'c' has too many values (maximum 256)."},
        {"{fields = {{key = 'c', values = {'a', 1}}}}", "Input field 'c' values must be strings."},
        {"{fields = {{key = 'c', type = 'Choice', values = {'a', 'b'}, default = 3}}}",
         "Input field 'c' default index 3 is out of range."},
        // The message used to name a far index as 257 or -256.
        {"{fields = {{key = 'c', values = {'a'}, default = 1000}}}",
         "Input field 'c' default index 1000 is out of range."},
        {"{fields = {{key = 'c', values = {'a'}, default = -7.5}}}",
         "Input field 'c' default index -7 is out of range."},
        {"{fields = {{key = 'c', values = {'a', 'b'}, default = 'B'}}}",
         "Input field 'c' default 'B' is not in its values."},
    };
    for (const auto& [definition, error] : cases)
        EXPECT_EQ(ErrorOf("tessary.input.form(" + definition + ")"), error) << definition;
    EXPECT_TRUE(boxes.Shown().isEmpty());
}

// A NUL ended a field's key there: two keys that differed after it were taken for one, and messages were cut short.
TEST_F(InputForms, KeepTheirTextsWholeThroughANul)
{
    // Added to the expected texts as a QChar because a QString built from a C string literal ends
    // at the first NUL. In the definitions, the doubled backslash leaves \0 for Lua to turn into
    // the NUL.
    const QChar nul(0);
    const struct {
        QString definition;
        QString error;
    } cases[] = {
        {"{fields = {{key = 'a\\0b'}, {key = 'a\\0b'}}}", "Input field 'a" + QString(nul) + "b' is duplicated."},
        {"{fields = {['k\\0x'] = {type = 'text'}}}",
         "Input field 'k" + QString(nul) +
             "x' has an unsupported type 'text'. Use string, int, float, bool or choice."},
        {"{fields = {{key = 'c', values = {'a\\0b'}, default = 'a'}}}",
         "Input field 'c' default 'a' is not in its values."},
    };
    for (const auto& [definition, error] : cases)
        EXPECT_EQ(ErrorOf("tessary.input.form(" + definition + ")"), error) << definition;
    // The first key's bad type has to be the error here. Keys compared only up to the NUL would
    // both read as 'a' and count as duplicates.
    EXPECT_EQ(ErrorOf("tessary.input.form({fields = {{key = 'a\\0b', type = 'text'}, {key = 'a\\0c'}}})"),
              "Input field 'a" + QString(nul) +
                  "b' has an unsupported type 'text'. Use string, int, float, bool or "
                  "choice.")
        << "keys that differ after a NUL are two";
    EXPECT_TRUE(boxes.Shown().isEmpty());
}

TEST_F(InputForms, OfferTheirDefaultsAsTheScriptMeantThem)
{
    boxes.Answer("OK");
    // Fields without a type get one from what they do give: a number, a boolean or a values list,
    // and text when there is nothing. The assert holds because the queued answer has settled the
    // form by the time the call returns.
    const QJsonObject values = Eval(R"(
        local f = tessary.input.form({title = 'Options', fields = {
            {key = 'name'},
            {key = 'count', default = 3},
            {key = 'ratio', default = 2.5},
            {key = 'on', default = true},
            {key = 'first', values = {'a', 'b'}},
            {key = 'second', type = 'Choice', values = {'a', 'b'}, default = 2},
            {key = 'whole', type = 'int', default = 2.9},
            {key = 'negative', type = 'int', default = -2.9},
            {key = 'bounded', type = 'float', min = '1', max = 5, default = 9},
        }})
        assert(f:isDone())
        return f:await()
    )")
                                   .toObject();
    EXPECT_EQ(boxes.Titles(), QStringList{"Options"});
    EXPECT_EQ(values["name"], QJsonValue(""));
    EXPECT_EQ(values["count"].toDouble(), 3);
    EXPECT_EQ(values["ratio"].toDouble(), 2.5);
    EXPECT_EQ(values["on"], QJsonValue(true));
    EXPECT_EQ(values["first"], QJsonValue("a"));
    EXPECT_EQ(values["second"], QJsonValue("b"));
    // Cut toward zero, so 2.9 gives 2 and -2.9 gives -2, where rounding would give 3 and -3.
    EXPECT_EQ(values["whole"].toDouble(), 2);
    EXPECT_EQ(values["negative"].toDouble(), -2);
    // The default of 9 lies above max = 5 and is brought down to it.
    EXPECT_EQ(values["bounded"].toDouble(), 5);
}

// A form whose text held 300 lines grew past the screen, its field and its OK and Cancel beyond reach.
TEST_F(InputForms, KeepTheirFieldsAndButtonsOnTheScreenWhateverTheirText)
{
    QStringList offScreen;
    boxes.Answer("OK", [&](hx::ui::widgets::MessageBoxDialog& box) {
        ASSERT_TRUE(WaitUntil([&] { return box.isVisible(); }));
        SaveScreenshot(&box, "script-form-long-text");
        const QRect screen = box.screen()->availableGeometry();
        QWidget* field = box.findChild<QLineEdit*>();
        ASSERT_TRUE(field);
        const std::pair<QWidget*, QString> parts[] = {
            {field, "field"}, {box.GetButton(QMessageBox::Ok), "OK"}, {box.GetButton(QMessageBox::Cancel), "Cancel"}};
        for (const auto& [part, name] : parts) {
            // Mapped to global coordinates, the ones the screen's geometry uses. The whole
            // rectangle must lie inside, since isVisible stays true for a widget beyond the
            // screen's edge.
            const QRect place(part->mapToGlobal(QPoint(0, 0)), part->size());
            if (!part->isVisible() || !screen.contains(place))
                offScreen << name;
        }
        // A failed ASSERT above leaves this callback early, so the typed text coming back from
        // Eval also shows that the checks ran to their end.
        static_cast<QLineEdit*>(field)->setText("typed");
    });
    const QJsonValue value = Eval(R"(
        return tessary.input.form({title = 'Long', text = string.rep('a line of the text\n', 300),
                                   fields = {{key = 'name'}}}):await().name
    )");
    EXPECT_EQ(offScreen, QStringList());
    EXPECT_EQ(value, QJsonValue("typed"));

    // A short text takes no more room than it needs, with nothing to scroll.
    boxes.Answer("OK", [&](hx::ui::widgets::MessageBoxDialog& box) {
        // A scroll bar in a dialog not yet shown is not visible either, so without this wait the
        // check below would pass for any text.
        ASSERT_TRUE(WaitUntil([&] { return box.isVisible(); }));
        SaveScreenshot(&box, "script-form-short-text");
        const auto* area = box.findChild<QAbstractScrollArea*>("scriptInputTextArea");
        ASSERT_TRUE(area);
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    });
    Eval("return tessary.input.form({title = 'Short', text = 'Two lines\\nof text', fields = {{key = "
         "'name'}}}):await()");
}

TEST_F(InputForms, GiveNothingWhenCancelled)
{
    boxes.Answer("Cancel");
    // The fields are keyed by name here, the other accepted layout. Comparing with nil in the
    // script tells a cancelled form from an empty result table.
    EXPECT_TRUE(Eval("return tessary.input.form({fields = {one = {label = 'One'}}}):await() == nil").toBool());
}

} // namespace
} // namespace test
