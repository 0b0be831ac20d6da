/*
 * Checks a toolbar for character formats in both directions: a format shown by code must not be
 * reported, while a user's choice must be reported exactly once. A report is a QTextCharFormat
 * holding just the changed property, so a receiver can merge it into a selection without touching
 * the rest. The tests show a format, act on a button or combo box found by tool tip or type, and
 * take the reports from the spy one at a time.
 */
#include "framework/ui/widgets/text/TextFormatEditor.h"

#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"
#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>

using namespace hx::ui::widgets;

class TextFormatEditorTest : public testing::Test
{
protected:
    // Shows a format in which nothing but the size is set, as if the cursor had moved to such
    // text.
    void ShowSize(int size)
    {
        QTextCharFormat format;
        format.setFontPointSize(size);
        editor.SetCharFormat(format, Qt::blue);
    }
    // Removes the report it returns, so the next size check counts new ones only. It needs at
    // least one report, which is why callers assert the size first.
    QTextCharFormat TakeChange() { return changes.takeFirst().first().value<QTextCharFormat>(); }

    TextFormatEditor editor;
    // Declared after the editor because it connects to it on construction.
    QSignalSpy changes{&editor, &TextFormatEditor::charFormatChanged};
};

TEST_F(TextFormatEditorTest, ReportsOnlyThePropertyThatChanged)
{
    ShowSize(12);
    editor.resize(editor.sizeHint());
    editor.show();
    test::SaveScreenshot(&editor, "text-format-editor");
    test::ByToolTip(editor, "Bold")->click();
    ASSERT_EQ(changes.size(), 1);
    // Comparing the whole property map proves that the size of 12 is not sent along.
    EXPECT_EQ(TakeChange().properties(), (QMap<int, QVariant>{{QTextFormat::FontWeight, 700}}));

    test::ByToolTip(editor, "Text highlight")->click();
    // The picker is not looked up through the editor but among all widgets of the application, so
    // it is found wherever it is parented.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* picker = qobject_cast<ColorPicker*>(widget))
            picker->SetColor(Qt::red);
    }
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(TakeChange().background().color().rgb(), QColor(Qt::red).rgb());

    QSignalSpy resets(&editor, &TextFormatEditor::resetFormatRequested);
    test::ByToolTip(editor, "Clear formatting")->click();
    EXPECT_EQ(resets.size(), 1);
    // Clearing is only a request to the owner: the button goes back to unchecked without a report
    // of its own.
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_FALSE(test::ByToolTip(editor, "Bold")->isChecked());
}

TEST_F(TextFormatEditorTest, ReportsAValidSizeAlsoWhenItWasTheLastOneUsed)
{
    // The size box is the editable combo box, and the line edit's parent leads to it.
    auto* box = qobject_cast<QComboBox*>(editor.findChild<QLineEdit*>()->parent());
    // The text shown last may have a size of its own, or already the one chosen.
    const struct {
        // A size of 0 stands for no report. The repeated 15 to 13 case has 13 as the last size
        // chosen, and 13 to 13 chooses what is shown already; both must still report. 200 is
        // accepted, while 0, 1001 and letters are not.
        int shown;
        const char* typed;
        int size;
    } cases[] = {{15, "13", 13}, {15, "13", 13},  {13, "13", 13}, {200, "200", 200},
                 {15, "0", 0},   {15, "1001", 0}, {15, "abc", 0}};
    for (const auto& [shown, typed, size] : cases) {
        ShowSize(shown);
        box->lineEdit()->clear();
        QTest::keyClicks(box, typed);
        // Return commits the text, and only then may a report appear.
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_EQ(changes.size(), size > 0 ? 1 : 0) << typed;
        if (size > 0) {
            EXPECT_EQ(TakeChange().fontPointSize(), size);
        }
    }
}

TEST_F(TextFormatEditorTest, KeepsExactlyTheClickedAlignmentChecked)
{
    QSignalSpy aligned(&editor, &TextFormatEditor::textHorizontalAlignmentChanged);
    test::ByToolTip(editor, "Align right")->click();
    // The second click on a checked button must not uncheck it, yet it is reported like the first.
    test::ByToolTip(editor, "Align right")->click();
    ASSERT_EQ(aligned.size(), 2);
    EXPECT_EQ(aligned.last().first().value<Qt::Alignment>(), Qt::AlignRight);
    EXPECT_TRUE(test::ByToolTip(editor, "Align right")->isChecked());
    EXPECT_FALSE(test::ByToolTip(editor, "Align center")->isChecked());
}

TEST_F(TextFormatEditorTest, ShowsNoHighlightAsNoneRatherThanBlack)
{
    editor.resize(editor.sizeHint());
    editor.show();
    auto* highlight = qobject_cast<ColorButton*>(test::ByToolTip(editor, "Text highlight"));
    ASSERT_TRUE(highlight);
    // Returns both the colour and the rendered button, since the two states must differ in value
    // and also on screen.
    const auto shown = [&](const QTextCharFormat& format) {
        editor.SetCharFormat(format, Qt::blue);
        return std::pair(highlight->GetColor(), highlight->grab().toImage());
    };
    QTextCharFormat black;
    black.setBackground(Qt::black);
    const auto [blackColor, blackImage] = shown(black);
    // A format without a background has a default brush whose colour is black, so the colour alone
    // cannot tell it from a black highlight; the brush style can.
    const auto [noneColor, noneImage] = shown(QTextCharFormat());
    EXPECT_EQ(blackColor.rgb(), QColor(Qt::black).rgb());
    EXPECT_FALSE(noneColor.isValid()) << noneColor.name().toStdString();
    EXPECT_NE(noneImage, blackImage);
}

// A family that is not installed left the box on the family shown before, and choosing that one changed nothing.
TEST_F(TextFormatEditorTest, ShowsNoFamilyForOneThatIsNotInstalled)
{
    const QString first = QFontDatabase::families().value(0);
    ASSERT_FALSE(first.isEmpty());
    // The font box is the first combo box. It must not be editable, as the key press further down
    // relies on Home choosing an entry and not moving a text cursor.
    auto* fontBox = editor.findChildren<QComboBox*>().value(0);
    ASSERT_TRUE(fontBox && !fontBox->isEditable());
    const auto showFamily = [&](const QString& family) {
        QTextCharFormat format;
        format.setFontFamilies({family});
        editor.SetCharFormat(format, Qt::blue);
    };
    showFamily(first);
    ASSERT_EQ(fontBox->currentText(), first);

    showFamily("No Such Family 4711");
    // Empty text means that no entry is selected, and showing this must stay silent.
    EXPECT_TRUE(fontBox->currentText().isEmpty()) << fontBox->currentText().toStdString();
    EXPECT_TRUE(changes.isEmpty());

    editor.show();
    fontBox->setFocus();
    // Home picks the first entry, the family shown earlier. It counts as a change only because the
    // box was emptied in between.
    QTest::keyClick(fontBox, Qt::Key_Home);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(TakeChange().fontFamilies().toStringList(), QStringList{first});
}
