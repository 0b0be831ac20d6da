/*
 * Puts an editor with line numbers, highlighting and completion in one window, drives it by keys
 * through three states and saves a picture of each. The pictures are compared with nothing here;
 * the assertions only make sure that the popup or the highlighted parameter is there before a
 * picture is taken. The states build on one another in a single text, so the order of the keys
 * matters.
 */
#include "app/scripting/completion/ScriptCompletions.h"
#include "app/scripting/completion/ScriptEditorCompletion.h"
#include "app/scripting/highlighting/HighlightSymbols.h"
#include "framework/codeeditor/CodeEditor.h"
#include "framework/codeeditor/CompletionPopup.h"
#include "framework/codeeditor/LineNumberGutter.h"
#include "tests/app/scripting/completion/ApiStubs.h"
#include "tests/support/Testing.h"

#include <QHBoxLayout>

using namespace tessary::scripting;

namespace {

// The trailing line feed leaves the last line empty, so the test's typing starts at column 0 after
// the closing `end`.
const char* const kScreenshotScript = R"(--!strict
-- Lines up the selected images in a grid, largest first.
type Options = {spacing: number?, mode: string}

local function sortedBySize(items: {Item}): {Item}
    table.sort(items, function(a, b)
        return a.width * a.height > b.width * b.height
    end)
    return items
end

local selection = tessary.selection.items()
if #selection == 0 then
    tessary.notify("Select some images first")
    return
end
for index, item in ipairs(sortedBySize(selection)) do
    item:addTags({"sorted", tostring(index)})
end
)";

} // namespace

/// The editor as the console shows it, with a script on the dark theme, for a person to look at.
class EditorScreenshotTest : public testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(editor->CreateLineNumberGutter(&row), 0);
        layout->addWidget(editor, 1);
        editor->setPlainText(kScreenshotScript);
        highlighter->SetSymbols(HighlightSymbols());
        // Completion gets a pointer to the catalogue, not a list of its own to keep, so the
        // fixture holds the catalogue.
        InstallScriptCompletion(editor, &catalogue);
        row.resize(760, 520);
        row.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
    }

    void Type(const QString& text) { QTest::keyClicks(editor, text); }
    hx::ui::widgets::CompletionPopup* Popup() const
    {
        return editor->viewport()->findChild<hx::ui::widgets::CompletionPopup*>();
    }

    // Declared before `row`, so destroyed after it: `row` deletes its child editor while the
    // catalogue still exists.
    QList<hx::ui::widgets::CodeCompletion> catalogue = BuildScriptCompletions(ApiStubs());
    QWidget row;
    hx::ui::widgets::CodeEditor* editor = new hx::ui::widgets::CodeEditor(&row);
    LuauHighlighter* highlighter = new LuauHighlighter(editor->document());
};

TEST_F(EditorScreenshotTest, ShowsCompletionAndSignatureHelp)
{
    Type("tessary.items.a");
    ASSERT_TRUE(editor->IsCompletionPopupVisible());
    test::FlushEvents();
    test::SaveScreenshot(&row, "code-editor-completion");

    // Down passes the first match and Return accepts `arrange`, which leaves the caret between its
    // parentheses; the comma in "selection, " then moves the help to the second parameter, `mode`.
    QTest::keyClick(editor, Qt::Key_Down);
    QTest::keyClick(editor, Qt::Key_Return);
    Type("selection, ");
    ASSERT_TRUE(Popup()->SignatureText().contains("<b><u>mode: Arrangement</u></b>"));
    test::FlushEvents();
    test::SaveScreenshot(&row, "code-editor-signature-help");

    // Escape closes the popup first, as Return would otherwise accept an entry instead of starting
    // a new line.
    QTest::keyClick(editor, Qt::Key_Escape);
    editor->moveCursor(QTextCursor::End);
    QTest::keyClick(editor, Qt::Key_Return);
    Type("local options: ");
    QTest::keyClick(editor, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(editor->IsCompletionPopupVisible());
    test::FlushEvents();
    test::SaveScreenshot(&row, "code-editor-types");
}
