/*
 * Checks three dialogs for keys, tags and text by loading values through their setters and reading
 * back what they would hand to the caller. The inner fields are reached with findChild, by type or
 * object name, so a second widget of the same type could change which one a test gets. exec()
 * blocks, so the click that ends it has to be queued beforehand with ClickWhenShown. WasAccepted
 * then tells how the last run ended.
 */
#include "framework/paint/panels/KeyPropertiesDialog.h"
#include "framework/paint/panels/TagPropertiesDialog.h"
#include "framework/paint/panels/TextInputDialog.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/components/inputs/SpinBox.h"
#include "framework/ui/components/inputs/TextEdit.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/text/TextFormatEditor.h"
#include "tests/support/FewWords.h"
#include "tests/support/Testing.h"
#include "tests/support/Waiting.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTimer>

namespace hx::paint {
namespace {

/// Clicks a button of the dialog once its modal loop runs.
void ClickWhenShown(ui::widgets::MessageBoxDialog& dialog, QMessageBox::StandardButton button)
{
    // A zero timer fires only once an event loop runs, here the one inside exec(), so this must be
    // called before exec(). With the dialog as context, the click is dropped if the dialog is
    // destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, button] { dialog.GetButton(button)->click(); });
}

TEST(KeyPropertiesDialog, LoadsBoundedValuesAndReportsOnlyOk)
{
    KeyPropertiesDialog dialog;
    auto* box = dialog.findChild<QSpinBox*>();
    auto* toggle = dialog.findChild<QCheckBox*>();
    auto* label = dialog.findChild<QLabel*>("KeyPropertiesFrameLabel");

    // A negative frame is shown as 0, while the hold length of 3 is taken as given.
    dialog.SetKey(-5, true, 3);
    EXPECT_EQ(label->text(), "Key at frame 0");
    EXPECT_EQ(dialog.HoldFrames(), 3);
    EXPECT_TRUE(box->isEnabled());

    // 250000 is cut to 100000. With the hold switched off the box is disabled but keeps its
    // number, which is still there when the toggle goes on again.
    dialog.SetKey(12, false, 250000);
    EXPECT_EQ(dialog.HoldFrames(), 100000);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(dialog.HoldEnabled());
    toggle->setChecked(true);
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(dialog.HoldFrames(), 100000);

    ClickWhenShown(dialog, QMessageBox::Cancel);
    dialog.exec();
    EXPECT_FALSE(dialog.WasAccepted());
    ClickWhenShown(dialog, QMessageBox::Ok);
    dialog.exec();
    EXPECT_TRUE(dialog.WasAccepted());
    // Loading a new key clears the earlier OK. A dialog that is kept and reused would otherwise
    // report an answer that belongs to the key before.
    dialog.SetKey(1, false, 0);
    EXPECT_FALSE(dialog.WasAccepted());
}

TEST(TagPropertiesDialog, GivesTheTagBackTrimmedAndInOrder)
{
    TagPropertiesDialog dialog;
    dialog.SetFrameMaximum(50);
    // Each odd value tests one correction: blanks around the name are trimmed, an invalid colour
    // becomes the default one, and a start of 5 with an end of 2 comes back as 2 to 5. The id has
    // to pass through untouched, since it tells which tag was edited.
    AnimationTag tag{.id = QUuid::createUuid(),
                     .name = " Run ",
                     .color = QColor(),
                     .start = 5,
                     .end = 2,
                     .direction = AnimationDirection::PingPong};
    dialog.SetTag(tag);
    ClickWhenShown(dialog, QMessageBox::Ok);
    dialog.exec();
    ASSERT_TRUE(dialog.WasAccepted());
    const AnimationTag edited = dialog.Tag();
    EXPECT_EQ(edited.id, tag.id);
    EXPECT_EQ(edited.name, "Run");
    EXPECT_EQ(edited.color, QColor(120, 200, 255));
    EXPECT_EQ(edited.start, 2);
    EXPECT_EQ(edited.end, 5);
    EXPECT_EQ(edited.direction, AnimationDirection::PingPong);

    // A negative maximum counts as 0, so the frame boxes keep a valid range.
    dialog.SetFrameMaximum(-3);
    for (auto* box : dialog.findChildren<QSpinBox*>())
        EXPECT_EQ(box->maximum(), 0);
    // 7 stands for no direction. Such item data has to give Forward and not be cast into an
    // invalid enum value.
    dialog.findChild<QComboBox*>()->setItemData(0, 7);
    dialog.findChild<QComboBox*>()->setCurrentIndex(0);
    EXPECT_EQ(dialog.Tag().direction, AnimationDirection::Forward);
}

TEST(TagPropertiesDialog, ABlankNameCannotBeConfirmed)
{
    TagPropertiesDialog dialog;
    dialog.SetTag({.name = "   "});
    auto* ok = dialog.GetButton(QMessageBox::Ok);
    EXPECT_FALSE(ok->isEnabled());
    // One character that is not blank is enough, and the button follows while the text changes,
    // before any attempt to confirm.
    dialog.findChild<QLineEdit*>()->setText("  a");
    EXPECT_TRUE(ok->isEnabled());
    ClickWhenShown(dialog, QMessageBox::Cancel);
    dialog.exec();
    EXPECT_FALSE(dialog.WasAccepted());
}

TEST(TimelineDialogs, TheirButtonsFollowTheLanguage)
{
    // The timeline makes each of them once and keeps it, across any change of language.
    TagPropertiesDialog tag;
    KeyPropertiesDialog key;
    // The translation context is the base class, since the standard buttons get their texts there
    // and not in each dialog.
    test::FewWords swedish("hx::ui::widgets::MessageBoxDialog", {{"OK", "Klart"}, {"Cancel", "Avbryt"}});
    QCoreApplication::installTranslator(&swedish);
    for (ui::widgets::MessageBoxDialog* dialog :
         {static_cast<ui::widgets::MessageBoxDialog*>(&tag), static_cast<ui::widgets::MessageBoxDialog*>(&key)}) {
        // The language change reaches the dialogs through the event loop, so the first text is
        // waited for.
        EXPECT_TRUE(test::WaitUntil([&] { return dialog->GetButton(QMessageBox::Ok)->text() == "Klart"; }));
        EXPECT_EQ(dialog->GetButton(QMessageBox::Cancel)->text(), "Avbryt");
    }
    // The translator is global to the application, and later tests expect the untranslated texts.
    QCoreApplication::removeTranslator(&swedish);
}

// Each test gets a fresh dialog. The editor pointer refers to a child that the dialog owns, so the
// fixture must not delete it.
class TextInputDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor = dialog.findChild<ui::widgets::TextEdit*>();
        ASSERT_NE(editor, nullptr);
    }

    TextInputDialog dialog;
    ui::widgets::TextEdit* editor = nullptr;
};

TEST_F(TextInputDialogTest, BlankTextStartsWithTheDefaultFormat)
{
    // Text of blanks alone counts as empty and is dropped, while the position beside it is kept.
    dialog.SetContent({.text = "   ", .position = QPointF(7, 9)});
    EXPECT_TRUE(editor->toPlainText().isEmpty());
    const QTextCharFormat format = editor->currentCharFormat();
    EXPECT_EQ(format.fontPointSize(), 24);
    EXPECT_EQ(format.fontWeight(), QFont::Normal);
    EXPECT_EQ(format.foreground().color(), QColor(Qt::black));
    EXPECT_EQ(dialog.Content().position, QPointF(7, 9));
}

TEST_F(TextInputDialogTest, FormattingTakesTheWordUnderTheCaretOrTheSelection)
{
    dialog.SetContent({.text = "<p>one two</p>"});
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(1);
    editor->setTextCursor(cursor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // With the caret inside "one" and nothing selected, the whole word is formatted, and no
    // selection is left behind.
    dialog.ApplyCharFormat(bold);
    EXPECT_FALSE(editor->textCursor().hasSelection());
    QTextCursor probe(editor->document());
    // A cursor reports the format of the character before it: position 2 reads the "n" of "one",
    // position 6 the "w" of "two".
    probe.setPosition(2);
    EXPECT_EQ(probe.charFormat().fontWeight(), QFont::Bold);
    probe.setPosition(6);
    EXPECT_NE(probe.charFormat().fontWeight(), QFont::Bold);

    // Selects the "t" alone. With a selection the format stops at its edges, so the "w" read at
    // position 6 stays upright.
    cursor.setPosition(4);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    dialog.ApplyCharFormat(italic);
    EXPECT_EQ(editor->textCursor().selectedText(), "t");
    probe.setPosition(5);
    EXPECT_TRUE(probe.charFormat().fontItalic());
    probe.setPosition(6);
    EXPECT_FALSE(probe.charFormat().fontItalic());
}

TEST_F(TextInputDialogTest, TheFillSwatchShowsTheStoredFillWhereverTheCaretGoes)
{
    ui::widgets::ColorButton* fill = nullptr;
    // The dialog has more than one colour button, and the tool tip tells them apart.
    for (auto* button : dialog.findChildren<ui::widgets::ColorButton*>())
        if (button->toolTip() == "Background color")
            fill = button;
    ASSERT_TRUE(fill);
    for (const QColor& stored : {QColor(Qt::transparent), QColor(Qt::yellow)}) {
        dialog.SetContent(
            {.text = "<p>one <span style=\"background-color:#0000ff\">two</span></p>", .background = stored});
        // Position 1 lies in plain text and 5 in the word with its own blue background. The swatch
        // must show the fill of the whole content in both places and not pick up the blue.
        for (const int position : {1, 5}) {
            QTextCursor cursor = editor->textCursor();
            cursor.setPosition(position);
            editor->setTextCursor(cursor);
            EXPECT_EQ(fill->GetColor(), stored) << position;
        }
        EXPECT_EQ(dialog.Content().background, stored);
    }
}

TEST_F(TextInputDialogTest, AlignmentAppliesToEveryParagraphAndFillOnlyToTheContent)
{
    dialog.SetContent({.text = "<p>one</p><p>two</p>"});
    const QString before = dialog.Content().text;
    QTextCursor cursor = editor->textCursor();
    // The caret is in the first paragraph only, so the second one shows that alignment is applied
    // to the whole text.
    cursor.setPosition(1);
    editor->setTextCursor(cursor);
    dialog.ApplyAlignment(Qt::AlignRight);
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
        EXPECT_EQ(block.blockFormat().alignment(), Qt::AlignRight) << block.text().toStdString();
    EXPECT_TRUE(editor->textCursor().atEnd());
    EXPECT_EQ(dialog.Content().alignment, Qt::AlignRight);
    // Alignment is written into the text's markup as well as into its own field.
    EXPECT_NE(dialog.Content().text, before);

    const QString aligned = dialog.Content().text;
    emit dialog.findChild<ui::widgets::TextFormatEditor*>()->fillColorChanged(Qt::red);
    EXPECT_EQ(dialog.Content().background, QColor(Qt::red));
    // The fill has a field of its own and must not be written into the markup, which therefore
    // stays the same.
    EXPECT_EQ(dialog.Content().text, aligned);
}

} // namespace
} // namespace hx::paint
