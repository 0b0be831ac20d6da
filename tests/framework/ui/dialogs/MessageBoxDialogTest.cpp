/*
 * Runs the modal message box through its static calls, its builder and direct use, and checks
 * answers, layout and lifetime. A static call returns only when its box has closed, so each test
 * first queues a scripted answer or handler, which then acts on the open box from inside that
 * call. Expectations about the open box therefore sit in the handlers, and those about its result
 * follow the call. The fixture supplies a visible parent window and the script.
 */
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/containers/OverlayWidget.h"
#include "framework/ui/theme/UIComponent.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/Testing.h"

#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace {

using hx::ui::PRIMARY;
using hx::ui::widgets::MessageBoxDialog;
using hx::ui::widgets::OverlayWidget;
using Box = QMessageBox;

// GoogleTest builds a new fixture for each test, so no queued answer carries over. The members are
// destroyed in reverse order, which means the script goes before the window.
class MessageBox : public testing::Test
{
protected:
    MessageBox()
    {
        window.resize(640, 400);
        window.show();
    }

    QWidget window;
    test::ScriptedMessageBoxes boxes;
};

TEST_F(MessageBox, PutsAuxiliaryButtonsFirstAndTheAffirmativeLast)
{
    boxes.Answer("Discard", [](MessageBoxDialog& box) { test::SaveScreenshot(&box, "message-box"); });
    const auto answer = MessageBoxDialog::Question(
        &window, "Unsaved changes", "Save them?", Box::Save | Box::Discard | Box::Cancel | Box::Help, Box::Save,
        [](MessageBoxDialog* box) { box->SetButtonText(Box::Help, "Why?"); });

    EXPECT_EQ(answer, Box::Discard);
    EXPECT_EQ(boxes.Last().title, "Unsaved changes");
    EXPECT_EQ(boxes.Last().text, "Save them?");
    // The order shown differs from the order of the flags in the call: the renamed Help comes
    // first and the affirmative Save last.
    EXPECT_EQ(boxes.Last().buttons, (QStringList{"Why?", "Discard", "Cancel", "Save"}));
}

TEST_F(MessageBox, ReturnPressesTheButtonDrawnAsPrimaryAndEscapeNone)
{
    const struct {
        Qt::Key key;
        Box::StandardButtons buttons;
        Box::StandardButton defaultButton, answer;
        QList<Box::StandardButton> primary;
    } cases[] = {
        {Qt::Key_Return, Box::Ok | Box::Cancel, Box::Ok, Box::Ok, {Box::Ok}},
        {Qt::Key_Return, Box::Ok | Box::Cancel, Box::Cancel, Box::Cancel, {Box::Cancel}},
        {Qt::Key_Escape, Box::Ok | Box::Cancel, Box::Ok, Box::NoButton, {Box::Ok}},
        // A default that is not shown never lets Return confirm, nor discard.
        {Qt::Key_Return, Box::Yes | Box::No | Box::Cancel, Box::Ok, Box::Cancel, {Box::Cancel}},
        {Qt::Key_Return, Box::Yes | Box::No, Box::NoButton, Box::No, {Box::No}},
        {Qt::Key_Return, Box::Save | Box::Discard | Box::Cancel, Box::NoButton, Box::Cancel, {Box::Cancel}},
        // A chosen Discard keeps its warning colour.
        {Qt::Key_Return, Box::Discard | Box::Cancel, Box::Discard, Box::Discard, {}},
    };
    // In each case the handler notes which buttons are drawn as primary and presses the key; the
    // call's answer and the noted list are then compared with the table.
    for (const auto& [key, buttons, defaultButton, answer, expectedPrimary] : cases) {
        QList<Box::StandardButton> primary;
        boxes.Handle([&, key = key](MessageBoxDialog& box) {
            for (const Box::StandardButton button : {Box::Ok, Box::Cancel, Box::Yes, Box::No, Box::Save}) {
                // GetButton gives null for a button that the box does not have, hence the check
                // before its role is read.
                if (const auto* shown = box.GetButton(button); shown && shown->GetUIComponent()->role() == PRIMARY)
                    primary << button;
            }
            // Moving the focus does not change what Return presses.
            QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Tab);
            // The focus is looked up again because Tab may have moved it. With nothing focused,
            // the key goes to the box itself.
            QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, key);
        });
        EXPECT_EQ(MessageBoxDialog::Question(&window, "Title", "Text", buttons, defaultButton), answer) << answer;
        EXPECT_EQ(primary, expectedPrimary) << answer;
    }
}

TEST_F(MessageBox, OpensInTheMiddleOfItsParentWindowEachTime)
{
    window.move(40, 60);
    // Centers are compared in whole pixels, so an odd and an even size can differ by one in each
    // direction; a sum of 2 allows for that.
    const auto expectCentred = [this](MessageBoxDialog& box) {
        const QPoint offset = box.frameGeometry().center() - window.frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    };
    boxes.Answer("OK", expectCentred);
    MessageBoxDialog::Info(&window, "About", "A long enough line of text to make the box wider than its least width");

    // Shown again after the window has moved, it follows the window.
    MessageBoxDialog box(&window);
    box.SetTitle("Again");
    box.SetText("Text");
    box.SetStandardButtons(Box::Ok);
    boxes.Answer("OK", expectCentred);
    box.exec();
    // The same box is opened a second time here, so a position worked out once at its creation
    // would miss the moved window.
    window.move(150, 150);
    boxes.Answer("OK", expectCentred);
    box.exec();
}

TEST_F(MessageBox, DimsItsParentOnlyWhileItIsOpen)
{
    // The undimmed color is taken before any box opens, as the measure for both the dimming and
    // its removal.
    const QColor plain = window.grab().toImage().pixelColor(5, 5);
    const auto expectDimmed = [&](MessageBoxDialog&) {
        EXPECT_LT(window.grab().toImage().pixelColor(5, 5).value(), plain.value());
    };

    boxes.Answer("OK", expectDimmed);
    MessageBoxDialog::Info(&window, "Title", "Text");
    EXPECT_EQ(window.grab().toImage().pixelColor(5, 5), plain);

    // The box is destroyed while its own call is still running. The call must return NoButton
    // without touching the deleted object.
    boxes.Handle([](MessageBoxDialog& box) { delete &box; });
    EXPECT_EQ(MessageBoxDialog::Warning(&window, "Title", "Text"), Box::NoButton);
    // Pending events run first, so that removal left to the event loop is done before leftovers
    // are searched for.
    test::FlushEvents();
    EXPECT_FALSE(window.findChild<OverlayWidget*>());
    EXPECT_FALSE(window.findChild<MessageBoxDialog*>());
}

TEST_F(MessageBox, SurvivesTheDeletionOfItsParent)
{
    // Each call makes a new parent on the heap and queues one handler that deletes it while the
    // box is open. The parent cannot be the fixture's window, which is a member and must not be
    // deleted.
    const auto doomedParent = [this] {
        auto* parent = new QWidget;
        parent->show();
        boxes.Handle([parent](MessageBoxDialog&) { delete parent; });
        return parent;
    };
    EXPECT_EQ(MessageBoxDialog::Error(doomedParent(), "Title", "Text"), Box::NoButton);
    // With the box gone, the number falls back to the given 5.
    EXPECT_EQ(MessageBoxDialog::GetIntLineEdit(doomedParent(), "Title", "Label", 5, 1, 10).first, 5);
    // The text comes back empty and not as the preset "text", so a caller cannot take the preset
    // for something that was entered.
    EXPECT_EQ(MessageBoxDialog::Builder(doomedParent()).withTextInput("Label", "text").execAndGetText(),
              std::pair(QString(), Box::NoButton));
}

TEST_F(MessageBox, GrowsToShowALongText)
{
    boxes.Answer("OK", [](MessageBoxDialog& box) {
        const auto* label = box.findChild<QLabel*>("messageBoxText");
        // heightForWidth is the height the wrapped text needs at the label's present width; a
        // lower label would cut off lines.
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    });
    MessageBoxDialog::Error(nullptr, "Error", QString("The file could not be read. ").repeated(20));
}

// A text of four hundred lines put the buttons 7000 px below the screen, a file name too long for a line widened the
// box to 4500 px, and a longer text was cut off with no way to read the rest.
TEST_F(MessageBox, KeepsItsButtonsOnTheScreenAndEveryLineOfAnyTextWithinReach)
{
    const QRect screen = window.screen()->availableGeometry();
    // The texts strain different limits: many short lines, one run of 600 letters without a space,
    // 28 * 3000 = 84,000 characters of prose, and Japanese, which has no spaces to wrap at.
    const QString texts[] = {
        QString("line\n").repeated(400),
        "Could not read /pictures/" + QString("abcdefghij").repeated(60) + ".png",
        QString("The file could not be read. ").repeated(3000),
        QString("ファイルを読み込めませんでした。").repeated(30),
    };
    for (int shown = 0; const QString& text : texts) {
        boxes.Answer("OK", [&](MessageBoxDialog& box) {
            test::SaveScreenshot(&box, QString("message-box-long-%1").arg(++shown));
            // The object name ends in the numeric value of the standard button.
            const auto* ok = box.findChild<QWidget*>(QString("messageBoxButton_%1").arg(Box::Ok));
            ASSERT_TRUE(ok);
            // A widget's position is relative to its parent, so it is mapped to the screen before
            // the comparison.
            EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint()), ok->size()))) << text.left(40);
            EXPECT_TRUE(screen.contains(box.geometry())) << text.left(40);
            const auto* label = box.findChild<QLabel*>("messageBoxText");
            // The label keeps the full height of its text even when that exceeds the box, so
            // nothing is dropped to make the box fit.
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << text.left(40);
        });
        MessageBoxDialog::Error(&window, "Error", text);
    }
}

// A file named with tags in it was drawn as markup in "File not found" and the like.
TEST_F(MessageBox, ShowsTitleAndTextAsTheyAreWritten)
{
    boxes.Answer("OK", [](MessageBoxDialog& box) {
        for (const char* name : {"messageBoxTitle", "messageBoxText"}) {
            const auto* label = box.findChild<QLabel*>(name);
            // A QLabel left to its default format guesses and would draw these tags as markup.
            // Plain text keeps them visible, and the next check makes sure they were not stripped
            // either.
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
            EXPECT_TRUE(label->text().contains("<b>")) << name;
        }
    });
    MessageBoxDialog::Error(nullptr, "<b>bold</b>.luau", "File not found: <b>bold</b>.luau");
}

// A reused box once kept the size of its largest content: a form of one row showed under the empty bands of the five
// rows before it.
TEST_F(MessageBox, FitsEachNewContentAfresh)
{
    // Returns a content builder for the given number of rows. The count is captured by value
    // because the builder runs after this lambda has returned.
    const auto rows = [](int count) {
        return [count](QWidget* content, QVBoxLayout* layout) {
            for (int row = 0; row < count; ++row)
                layout->addWidget(new QLabel(QString("Row %1").arg(row), content));
        };
    };
    // Opens the box, notes its size while it is visible, and rejects it so that exec returns. The
    // local size can be captured by reference because the handler runs inside exec.
    const auto shownSize = [this](MessageBoxDialog& box) {
        QSize size;
        boxes.Handle([&size](MessageBoxDialog& shown) {
            size = shown.size();
            shown.reject();
        });
        box.exec();
        return size;
    };

    MessageBoxDialog fresh(&window);
    fresh.RebuildWithExternalDelegate(rows(1));
    const QSize one = shownSize(fresh);

    MessageBoxDialog reused(&window);
    reused.RebuildWithExternalDelegate(rows(12));
    const QSize twelve = shownSize(reused);
    // If both contents had the same height, the comparisons below would hold even for a box that
    // never changes its size.
    ASSERT_GT(twelve.height(), one.height());
    reused.RebuildWithExternalDelegate(rows(1));
    // Shrinking must give exactly the size of a box that never held more, and growing again must
    // give back the larger size.
    EXPECT_EQ(shownSize(reused), one);
    reused.RebuildWithExternalDelegate(rows(12));
    EXPECT_EQ(shownSize(reused), twelve);
}

TEST_F(MessageBox, TextInputStartsSelectedSoThatTypingReplacesIt)
{
    boxes.Answer("OK", [](MessageBoxDialog& box) {
        test::SaveScreenshot(&box, "message-box-input");
        // The keys go to whatever has the focus when the box opens. Were "old" not selected, the
        // result would hold both words.
        QTest::keyClicks(box.focusWidget(), "new");
    });
    EXPECT_EQ(MessageBoxDialog::GetText(&window, "Rename", "New name", "old"), std::pair(QString("new"), Box::Ok));
}

TEST_F(MessageBox, NumbersStayInRangeAndFallBackToTheGivenValue)
{
    const struct {
        const char *typed, *button;
        qint64 number;
    } cases[] = {{"7", "OK", 7}, {"99", "OK", 10}, {"0", "OK", 1}, {"", "OK", 5}, {"-3", "OK", 5}, {"7", "Cancel", 5}};
    for (const auto& [typed, button, number] : cases) {
        boxes.AnswerWithText(typed, button);
        EXPECT_EQ(MessageBoxDialog::GetIntLineEdit(&window, "Title", "Label", 5, 1, 10).first, number) << typed;
    }

    boxes.Answer("OK");
    // A slider left untouched returns the preset.
    EXPECT_EQ(MessageBoxDialog::GetIntSlider(&window, "Title", 5, 1, 10).first, 5);
    boxes.Answer("OK", [](MessageBoxDialog& box) {
        box.findChild<QSlider*>()->setValue(8);
        test::SaveScreenshot(&box, "message-box-slider");
    });
    EXPECT_EQ(MessageBoxDialog::GetIntSlider(&window, "Title", 5, 1, 10).first, 8);
}

TEST_F(MessageBox, BuilderKeepsButtonTextsAcrossRebuildsAndPrefersCustomContent)
{
    // The script finds the button by its changed caption, so this answer also proves that the new
    // text is in place.
    boxes.Answer("Import");
    const auto answer = MessageBoxDialog::Builder(&window)
                            .withButtonText(Box::Ok, "Import")
                            .withButtonText(Box::Yes, "Not shown")
                            .withButtons(Box::Ok | Box::Cancel)
                            .withText("Replaced")
                            .withTextInput("Ignored")
                            .withCustomContent([](QWidget* content, QVBoxLayout* layout) {
                                layout->addWidget(new QLabel("Custom", content));
                            })
                            .exec();
    EXPECT_EQ(answer, Box::Ok);
    // The custom content replaces both the text and the input field, although all three were
    // given.
    EXPECT_EQ(boxes.Last().text, "Custom");
    EXPECT_EQ(boxes.Last().buttons, (QStringList{"Cancel", "Import"}));
}

} // namespace
