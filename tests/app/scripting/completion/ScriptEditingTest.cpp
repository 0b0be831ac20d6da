/*
 * Types into a shown editor and checks what the completion list, the signature help and the text
 * look like after each step. Keys go through the editor as a user's would, so accepting an entry,
 * automatic closing characters and the caret all take part. Most tests share a fixture with a
 * catalogue built from the shortened stubs; the last one builds its catalogue from a scripting
 * service instead. Within a test each step continues from the text and caret the step before left
 * behind.
 */
#include "app/scripting/ScriptingService.h"
#include "app/scripting/completion/ScriptCompletions.h"
#include "app/scripting/completion/ScriptEditorCompletion.h"
#include "framework/codeeditor/CodeEditor.h"
#include "framework/codeeditor/CompletionPopup.h"
#include "tests/app/scripting/completion/ApiStubs.h"
#include "tests/support/Testing.h"

#include <QListView>

using namespace tessary::scripting;
using hx::ui::widgets::CodeEditor;
using hx::ui::widgets::CompletionPopup;

/// The editor with the console's completion, driven by keys.
class ScriptEditingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        InstallScriptCompletion(&editor, &catalogue);
        editor.resize(700, 500);
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    }

    /// Types `text`, a line feed as Return.
    void Type(const QString& text)
    {
        const QStringList lines = text.split(u'\n');
        for (qsizetype line = 0; line < lines.size(); ++line) {
            // Return accepts an entry while the list is open, so a text should have closed the
            // list before its line feed.
            if (line > 0)
                QTest::keyClick(&editor, Qt::Key_Return);
            QTest::keyClicks(&editor, lines[line]);
        }
    }
    CompletionPopup* Popup() const { return editor.viewport()->findChild<CompletionPopup*>(); }
    // Visibility is part of the loop's condition because the model may still hold rows once the
    // popup is hidden; a hidden popup thus gives an empty list.
    QStringList Listed() const
    {
        QStringList labels;
        const auto* model = Popup()->findChild<QListView*>()->model();
        for (int row = 0; editor.IsCompletionPopupVisible() && row < model->rowCount(); ++row)
            labels.append(model->index(row, 0).data().toString());
        return labels;
    }
    // Marks the caret with a bar in a copy of the text, as in "arrange(|)"; the editor itself is
    // unchanged.
    QString Shown() const { return editor.toPlainText().insert(editor.textCursor().position(), u'|'); }

    // Declared before the editor, which holds on to its address, so that it is destroyed after it.
    QList<hx::ui::widgets::CodeCompletion> catalogue = BuildScriptCompletions(ApiStubs());
    CodeEditor editor;
};

TEST_F(ScriptEditingTest, CompletesAnApiCallAndHelpsWithItsArguments)
{
    Type("local list = {}\ntessary.items.arr");
    EXPECT_EQ(Listed(), QStringList{"arrange"});
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(Shown(), "local list = {}\ntessary.items.arrange(|)");
    EXPECT_EQ(Listed(), (QStringList{"items", "mode", "spacing"}));
    EXPECT_EQ(Popup()->CurrentCompletion().label, "items");
    EXPECT_TRUE(
        Popup()->SignatureText().startsWith("<code>tessary.items.arrange(<b><u>items: {Item | string}</u></b>"));

    // The comma ends the first argument, so both the chosen row and the underlined parameter move
    // on to `mode`.
    Type("list,");
    EXPECT_EQ(Popup()->CurrentCompletion().label, "mode");
    EXPECT_TRUE(Popup()->SignatureText().contains("<b><u>mode: Arrangement</u></b>"));
    EXPECT_TRUE(Popup()->DescriptionText().contains("Arrangement mode: bfdw"));
    // The typed quote and parenthesis step over the closing ones already there, so neither is
    // doubled, and leaving the call closes the popup.
    Type(" \"grid\")");
    EXPECT_FALSE(editor.IsCompletionPopupVisible());
    EXPECT_EQ(Shown(), "local list = {}\ntessary.items.arrange(list, \"grid\")|");
}

TEST_F(ScriptEditingTest, ListsOnlyTypesWhereATypeIsWritten)
{
    Type("type Point = {x: number}\nlocal count = 1\nlocal x: ");
    // No word has been started after the colon, so the list is asked for with Ctrl+Space.
    QTest::keyClick(&editor, Qt::Key_Space, Qt::ControlModifier);
    const QStringList listed = Listed();
    ASSERT_FALSE(listed.isEmpty());
    EXPECT_EQ(listed.front(), "any");
    EXPECT_TRUE(listed.contains("Item"));
    EXPECT_EQ(listed.back(), "Point");
    EXPECT_FALSE(listed.contains("count"));
    EXPECT_FALSE(listed.contains("print"));

    Type("Po");
    EXPECT_EQ(Listed(), QStringList{"Point"});
    QTest::keyClick(&editor, Qt::Key_Tab);
    Type(" = ");
    QTest::keyClick(&editor, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_TRUE(Listed().contains("count")) << "past the equals sign the values come back";
    EXPECT_TRUE(Listed().contains("print"));
}

TEST_F(ScriptEditingTest, OffersHandleMethodsAndTheScriptsOwnNames)
{
    Type("local board = tessary.boards.active()\nboard:sa");
    EXPECT_EQ(Listed(), (QStringList{"save", "saveAs"}));
    QTest::keyClick(&editor, Qt::Key_Down);
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_TRUE(Popup()->SignatureText().startsWith("<code>saveAs(<b><u>path: string</u></b>)"));
    // Without Escape, the Return below could go to the popup instead of breaking the line.
    QTest::keyClick(&editor, Qt::Key_Escape);

    editor.moveCursor(QTextCursor::End);
    QTest::keyClick(&editor, Qt::Key_Return);
    Type("bo");
    EXPECT_EQ(Listed(), QStringList{"board"});
}

// The words of a comment or a string opened the list ("in a table"), and Return completed them instead of ending the
// line.
TEST_F(ScriptEditingTest, OffersNothingInCommentsAndStrings)
{
    Type("-- put the names in a table");
    EXPECT_TRUE(Listed().isEmpty());
    QTest::keyClick(&editor, Qt::Key_Return);
    // The editor adds the closing `')` by itself, which puts the caret inside the string; the move
    // to the end below steps out of it.
    Type("print('and then");
    EXPECT_TRUE(Listed().isEmpty());
    QTest::keyClick(&editor, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_TRUE(Listed().isEmpty()) << "not even when asked";
    editor.moveCursor(QTextCursor::End);
    Type("\ntab");
    EXPECT_EQ(Listed(), QStringList{"table"}) << "code again after the string";
    EXPECT_EQ(editor.toPlainText(), "-- put the names in a table\nprint('and then')\ntab");
}

// The console builds its catalogue from the running service, so the signatures are those its stubs declare today.
TEST(ScriptEditingWithTheService, HelpsWithTheArgumentsTheServiceDeclares)
{
    // The service must be initialized before its stubs are read. The assertion on the marker makes
    // sure that the text also has the engine's part, where reading stops.
    ScriptingService service{nullptr, nullptr};
    service.Initialize();
    ASSERT_TRUE(service.GenerateStubs().contains("-- Value types and QObject bindings registered by Tessary."));
    const QList<hx::ui::widgets::CodeCompletion> catalogue = BuildScriptCompletions(&service);
    CodeEditor editor;
    InstallScriptCompletion(&editor, &catalogue);
    editor.resize(700, 500);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    const auto* popup = editor.viewport()->findChild<CompletionPopup*>();

    QTest::keyClicks(&editor, "tessary.items.arr");
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(editor.toPlainText(), "tessary.items.arrange()");
    // The caret stands between the parentheses: the text has 23 characters and the position is 22.
    EXPECT_EQ(editor.textCursor().position(), editor.toPlainText().size() - 1);
    ASSERT_TRUE(editor.IsCompletionPopupVisible());
    EXPECT_TRUE(popup->SignatureText().startsWith("<code>tessary.items.arrange(<b><u>items"));
    EXPECT_EQ(popup->CurrentCompletion().label, "items");
    QTest::keyClicks(&editor, "list,");
    EXPECT_EQ(popup->CurrentCompletion().label, "mode");
    EXPECT_TRUE(popup->SignatureText().contains("<b><u>mode"));
}
