/*
 * Builds forms from small field records, hands them to a script input dialog, and checks the child
 * widgets, labels and value map that come of them. Three helpers make the records, and two others
 * read the dialog's labels back, telling the title from the rest by its object name. A test that
 * opens the dialog with exec() queues an answer with ScriptedMessageBoxes first, because exec()
 * returns only once the box is closed. SetForm comes before Values wherever both are used, since
 * the editors and their values follow from the form.
 */
#include "app/scripting/input/ScriptInputDialog.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/Testing.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTranslator>

#include <cmath>
#include <limits>

namespace {

using tessary::scripting::ScriptInputDialog;
using tessary::scripting::ScriptInputField;
using tessary::scripting::ScriptInputForm;

// Leaves the label empty, so the dialog shows the key in its place. Without a default the field
// carries an invalid QVariant.
ScriptInputField Field(const QString& key, const QString& type, const QVariant& defaultValue = {})
{
    ScriptInputField field;
    field.key = key;
    field.type = type;
    field.defaultValue = defaultValue;
    return field;
}

// The default is 5 whatever the bounds are, and neither their order nor their finiteness is
// checked, so a test can pass reversed or NaN bounds on purpose.
ScriptInputField Bounded(const QString& key, const QString& type, double min, double max)
{
    ScriptInputField field = Field(key, type, 5);
    field.hasMin = true;
    field.min = min;
    field.hasMax = true;
    field.max = max;
    return field;
}

// The default need not be among the values; the tests use that to see where the editor starts.
ScriptInputField Choice(const QString& key, const QStringList& values, const QString& defaultValue)
{
    ScriptInputField field = Field(key, "choice", defaultValue);
    field.values = values;
    return field;
}

// Returns a null string when no label has the title's object name.
QString Title(const ScriptInputDialog& dialog)
{
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->objectName() == u"messageBoxTitle")
            return label->text();
    }
    return {};
}

// Asks isHidden() and not isVisible(): in a dialog that was never shown no child is visible, but
// only those hidden on purpose count as hidden. That lets the tests read labels without exec().
QStringList Labels(const ScriptInputDialog& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->objectName() != u"messageBoxTitle" && !label->text().isEmpty() && !label->isHidden())
            texts << label->text();
    }
    return texts;
}

TEST(ScriptInputDialog, GivesEachFieldTheEditorItsTypeAndBoundsCallFor)
{
    ScriptInputDialog dialog;
    ScriptInputForm form;
    form.title = "Resize";
    ScriptInputField name = Field("name", "string", "old");
    name.label = "Name";
    name.placeholder = "a name";
    form.fields = {name,
                   Bounded("reversed", "int", 10, 2),
                   Bounded("truncated", "int", 2.9, 7.9),
                   Field("unbounded", "int", 3),
                   Bounded("huge", "int", -1e20, std::nan("")),
                   Field("ratio", "float", 0.5),
                   Field("keep", "bool", true),
                   Choice("mode", {"fit", "fill"}, "stretch"),
                   Field("later", "colour", "red")};
    dialog.SetForm(form);
    EXPECT_EQ(Title(dialog), "Resize");

    const QList<QSpinBox*> spins = dialog.findChildren<QSpinBox*>();
    // One spin box for each of the four int fields, in the order of the form; the indexes below
    // rely on that order.
    ASSERT_EQ(spins.size(), 4);
    // Bounds given as 10 and 2 are put in order.
    EXPECT_EQ(std::pair(spins[0]->minimum(), spins[0]->maximum()), std::pair(2, 10));
    // Fractions are cut off, not rounded: 2.9 becomes 2 and 7.9 becomes 7.
    EXPECT_EQ(std::pair(spins[1]->minimum(), spins[1]->maximum()), std::pair(2, 7));
    // An int field without bounds gets a million either way. The same 1'000'000 replaces the NaN
    // maximum below, while -1e20 is clamped to the smallest int.
    EXPECT_EQ(std::pair(spins[2]->minimum(), spins[2]->maximum()), std::pair(-1'000'000, 1'000'000));
    // A bound past what an int holds, or not a number, once gave the spin box an arbitrary range.
    EXPECT_EQ(std::pair(spins[3]->minimum(), spins[3]->maximum()),
              std::pair(std::numeric_limits<int>::min(), 1'000'000));
    const auto* ratio = dialog.findChild<QDoubleSpinBox*>();
    ASSERT_TRUE(ratio);
    EXPECT_EQ(std::pair(ratio->minimum(), ratio->maximum()), std::pair(-1e9, 1e9));
    EXPECT_EQ(ratio->decimals(), 6);
    EXPECT_DOUBLE_EQ(ratio->singleStep(), 0.1);
    EXPECT_TRUE(Labels(dialog).contains("Name"));
    EXPECT_TRUE(Labels(dialog).contains("reversed")) << "a field without label shows its key";

    const QVariantMap values = dialog.Values();
    // QVariantMap sorts its keys, so the expected list is alphabetical and not in the order of the
    // form.
    EXPECT_EQ(values.keys(),
              (QStringList{"huge", "keep", "mode", "name", "ratio", "reversed", "truncated", "unbounded"}))
        << "a field of an unknown type has no editor and no value";
    EXPECT_EQ(values["name"], "old");
    EXPECT_EQ(values["reversed"], 5);
    EXPECT_EQ(values["ratio"], 0.5);
    EXPECT_EQ(values["keep"], true);
    EXPECT_EQ(values["mode"], "fit") << "a default that is not among the values starts at the first";
}

// A float bound that was not a number showed "nan" in the field, and the form gave back NaN for the default.
TEST(ScriptInputDialog, AFloatBoundThatIsNotANumberCountsAsNotGiven)
{
    ScriptInputDialog dialog;
    ScriptInputForm form;
    // Both bounds are flagged as given, so it is their NaN value that has to be noticed. The range
    // falls back to the one of an unbounded float field, and the default of 5 survives in it.
    form.fields = {Bounded("f", "float", std::nan(""), std::nan(""))};
    dialog.SetForm(form);
    const auto* spin = dialog.findChild<QDoubleSpinBox*>();
    ASSERT_TRUE(spin);
    EXPECT_EQ(std::pair(spin->minimum(), spin->maximum()), std::pair(-1e9, 1e9));
    EXPECT_EQ(dialog.Values()["f"], 5.0);

    // A default that is not a number came back as 1e9, a number the script never gave.
    ScriptInputDialog unset;
    form.fields = {Field("g", "float", std::nan(""))};
    unset.SetForm(form);
    EXPECT_EQ(unset.Values()["g"], 0.0);
}

TEST(ScriptInputDialog, SetsAChoiceByItsTextOrElseByItsNumberCountedFromOne)
{
    // Each row holds the choices, the value set and the choice expected afterwards. Numbers past
    // either end are clamped: "0" and -4 pick the first, 99 the last. "C" matches no text, since
    // case counts, and is no number either, so nothing changes.
    const struct {
        QStringList values;
        QVariant value;
        QString chosen;
    } cases[] = {
        {{"1", "2", "3"}, "2", "2"},    {{"a", "b", "c"}, "2", "b"}, {{"a", "b", "c"}, "0", "a"},
        {{"a", "b", "c"}, -4, "a"},     {{"a", "b", "c"}, 99, "c"},  {{"a", "b", "c"}, "C", "b"},
        {{"a", "b", "c"}, "none", "b"},
    };
    for (const auto& [values, value, chosen] : cases) {
        ScriptInputDialog dialog;
        ScriptInputForm form;
        // The second value is the default, so "none" ending at "b" shows that an unusable value
        // leaves the current choice alone and does not reset it to the first.
        form.fields = {Choice("pick", values, values[1])};
        dialog.SetForm(form);
        dialog.SetFieldValue("pick", value);
        // A key that no field has must be ignored; the check below would show a change to the
        // other field.
        dialog.SetFieldValue("missing", value);
        EXPECT_EQ(dialog.Values()["pick"], chosen) << value.toString();
    }
}

TEST(ScriptInputDialog, TellsOkFromCancelAndStartsEachFormAfresh)
{
    test::ScriptedMessageBoxes boxes;
    ScriptInputDialog dialog;
    ScriptInputForm first;
    first.fields = {Field("width", "int", 1)};
    dialog.SetForm(first);
    // The callback runs while the box is open, before the button is pressed. The 7 must still be
    // readable after exec() has returned.
    boxes.Answer("OK", [](hx::ui::widgets::MessageBoxDialog& box) { box.findChild<QSpinBox*>()->setValue(7); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(dialog.WasAccepted());
    EXPECT_EQ(dialog.Values(), (QVariantMap{{"width", 7}}));

    ScriptInputForm second;
    second.fields = {Field("label", "string", "x")};
    // A new form on the same dialog must drop both the earlier field and the earlier acceptance;
    // otherwise "width" would still be among the values.
    dialog.SetForm(second);
    EXPECT_FALSE(dialog.WasAccepted());
    EXPECT_EQ(dialog.Values(), (QVariantMap{{"label", "x"}}));
    boxes.Answer("Cancel");
    // The result code is the same for both buttons, so a caller has to ask WasAccepted().
    EXPECT_EQ(dialog.exec(), QDialog::Accepted) << "every button of a message box accepts it";
    EXPECT_FALSE(dialog.WasAccepted());
}

TEST(ScriptInputDialog, AFormWithoutFieldsSaysSoUnderATitleThatFollowsTheLanguage)
{
    class German : public QTranslator
    {
    public:
        // A null string means no translation, and Qt then goes on to the source text. The context
        // check keeps the same words elsewhere in the program untouched.
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (QByteArray(context) != "tessary::scripting::ScriptInputDialog")
                return {};
            if (QByteArray(source) == "Input")
                return QStringLiteral("Eingabe");
            return QByteArray(source) == "Asked by an MCP client:" ? QStringLiteral("Gefragt von einem MCP-Client:")
                                                                   : QString();
        }
        // A QTranslator that has loaded no file reports itself as empty, and installing an empty
        // one sends no LanguageChange event, so the open dialogs would not be told.
        bool isEmpty() const override { return false; }
    };

    ScriptInputDialog dialog;
    // An empty title is replaced by the translatable "Input".
    dialog.SetForm({});
    EXPECT_EQ(Title(dialog), "Input");
    EXPECT_TRUE(Labels(dialog).contains("This form has no fields."));
    EXPECT_TRUE(dialog.Values().isEmpty());

    // The line that says who asks follows the language too.
    ScriptInputDialog asked;
    asked.SetForm({}, tessary::scripting::ScriptCaller::McpClient);
    EXPECT_EQ(Labels(asked).value(0), "Asked by an MCP client:");

    German german;
    QCoreApplication::installTranslator(&german);
    // QApplication posts the language change to the top-level widgets, so the event loop has to
    // run before the texts can differ.
    EXPECT_TRUE(test::WaitUntil([&] { return Title(dialog) == "Eingabe"; }));
    EXPECT_TRUE(test::WaitUntil([&] { return Labels(asked).value(0) == "Gefragt von einem MCP-Client:"; }));
    QCoreApplication::removeTranslator(&german);
}

// A field's label was shown as rich text: a script's markup could make its words look like the program's own, beside
// the line that says who asks.
TEST(ScriptInputDialog, ShowsTheScriptsWordsAsTheyStand)
{
    ScriptInputForm form;
    form.text = "<b>Tessary</b> asks:";
    ScriptInputField field = Field("pw", "string");
    field.label = "<h1 style='color:red'>Account password</h1>";
    form.fields << field;
    ScriptInputDialog dialog;
    dialog.SetForm(form, tessary::scripting::ScriptCaller::McpClient);

    QStringList shown;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // Picks out the form's text and the field's label by their markup; the line about the
        // caller has none.
        if (label->text().contains('<')) {
            shown << label->text();
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << qPrintable(label->text());
        }
    }
    // Without this count the loop would pass even if no label with markup were found.
    EXPECT_EQ(shown.size(), 2) << qPrintable(shown.join('|'));
}

} // namespace

TEST(ScriptInputDialog, AShortFormAfterALongOneIsOnlyAsTallAsItNeeds)
{
    // The dialog is reused: a form must not keep the height that the one before it needed.
    test::ScriptedMessageBoxes boxes;
    ScriptInputDialog dialog;
    // Only the text differs between calls, as each form has the same single field. The height is
    // read while the box is open.
    const auto heightShown = [&](const QString& text) {
        ScriptInputForm form;
        form.text = text;
        form.fields = {Field("a", "string")};
        dialog.SetForm(form);
        int height = 0;
        boxes.Answer("Cancel", [&](hx::ui::widgets::MessageBoxDialog& box) { height = box.height(); });
        dialog.exec();
        return height;
    };
    const int shortHeight = heightShown("short");
    EXPECT_GT(heightShown(QString("line\n").repeated(300)), 2 * shortHeight);
    // The third form on the same dialog must get exactly the height of the first, although the 300
    // lines came between.
    EXPECT_EQ(heightShown("short"), shortHeight);
}

TEST(ScriptInputDialog, StaysWithinTheScreenHoweverLongTheScriptsWords)
{
    // A long title, a long choice or a bound with hundreds of digits used to make the form wider than the screen, with
    // its OK and Cancel beyond the edge.
    const QString words = QString("Word ").repeated(400);
    // Each of the three forms widens a different part: the title, the drop-down, whose chosen
    // entry is the long one, and the number field, since 1e300 written out has 301 digits.
    ScriptInputForm longTitle;
    longTitle.title = words;
    longTitle.fields = {Field("a", "string")};
    ScriptInputForm longChoice;
    longChoice.fields = {Choice("a", {words, "b"}, words)};
    ScriptInputForm hugeBound;
    hugeBound.fields = {Bounded("a", "float", -1e300, 1e300)};

    test::ScriptedMessageBoxes boxes;
    ScriptInputDialog dialog;
    for (const ScriptInputForm& form : {longTitle, longChoice, hugeBound}) {
        dialog.SetForm(form);
        int width = 0;
        int screenWidth = 0;
        boxes.Answer("Cancel", [&](hx::ui::widgets::MessageBoxDialog& box) {
            width = box.width();
            screenWidth = box.screen()->availableGeometry().width();
        });
        dialog.exec();
        // Still 0 if the callback never ran, in which case the comparison below would prove
        // nothing.
        EXPECT_GT(width, 0);
        EXPECT_LE(width, screenWidth / 2) << qPrintable(form.fields.constFirst().type);
    }
    // The title wraps, and is cut short where it would no longer fit on the screen.
    EXPECT_EQ(boxes.Shown().constFirst().title.size(), 200);
    // "Word " repeated 400 times is 2000 characters; what is shown is 199 of them at most and then
    // the ellipsis, U+2026.
    EXPECT_TRUE(boxes.Shown().constFirst().title.endsWith(QChar(0x2026)));
}
