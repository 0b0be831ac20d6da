/*
 * Runs a sample script in the console and saves two pictures of the window, one with completion
 * open and one with the quick help for a word in the script. Only the first picture is measured: a
 * background pixel of each listed pane must be dark. The quick help and the output are also
 * checked as text.
 */
#include "framework/codeeditor/CompletionPopup.h"
#include "framework/ui/components/inputs/TextEdit.h"
#include "tests/app/scripting/console/ConsoleFixture.h"

#include <QImage>
#include <QToolBar>

namespace {

// With nothing selected the loop body never runs and #items is 0, which gives the "Tagged 0
// item(s)." expected at the end of the test.
const char kScript[] = R"(-- Tags the selected images and reports them.
local items = tessary.selection.items()
for index, item in ipairs(items) do
    item:addTags({"sorted", tostring(index)})
end
print(string.format("Tagged %d item(s).", #items))
warn("Nothing was selected")
return {count = #items, tags = {"sorted"}}
)";

/// The console on the dark theme, as a person sees it: pictures to look at, and the panes that must not be light.
class ConsoleScreenshot : public test::ConsoleFixture
{
protected:
    /// The lightness of a pane's own background, a few pixels in from its lower right corner, in the window's picture.
    int BackgroundLightness(const QImage& picture, const QWidget* pane) const
    {
        const QPoint corner = pane->mapTo(console.get(), pane->rect().bottomRight() - QPoint(4, 4));
        // Widget positions are in logical pixels, the picture's in device pixels: at a ratio of 2,
        // point (100, 50) is read at (200, 100).
        return picture.pixelColor(corner * picture.devicePixelRatio()).lightness();
    }
};

TEST_F(ConsoleScreenshot, TheConsoleWithCompletionQuickHelpAndOutputIsDark)
{
    OpenConsole();
    console->resize(1200, 800);
    test::FlushEvents();
    Editor().setPlainText(kScript);
    console->OpenTemplate(5);
    console->ActivateDocument(0);
    Press(Qt::Key_F5);
    // The unfinished expression is typed only after the run, as the script would not compile with
    // it.
    Editor().moveCursor(QTextCursor::End);
    Type("tessary.items.f");
    ASSERT_TRUE(Editor().IsCompletionPopupVisible());
    test::FlushEvents();

    const QImage picture = console->grab().toImage();
    test::SaveScreenshot(picture, "script-console-completion");
    QList<const QWidget*> panes = {Editor().viewport(), console->OutputView()->viewport(),
                                   console->findChild<QToolBar*>()};
    // The editor and the output pane are already listed, so only the quick help view should be
    // added, making four.
    for (const auto* view : console->findChildren<hx::ui::widgets::TextEdit*>()) {
        if (!qobject_cast<const hx::ui::widgets::CodeEditor*>(view) &&
            !qobject_cast<const tessary::scripting::ScriptOutputView*>(view))
            panes << view->viewport();
    }
    ASSERT_EQ(panes.size(), 4) << "the quick help view";
    for (const QWidget* pane : panes)
        EXPECT_LT(BackgroundLightness(picture, pane), 100) << pane->parentWidget()->metaObject()->className();
    EXPECT_FALSE(console->QuickHelpText().isEmpty());

    Press(Qt::Key_Escape);
    Editor().moveCursor(QTextCursor::Start);
    ASSERT_TRUE(Editor().find("selection.items"));
    QTextCursor caret = Editor().textCursor();
    // find() leaves its match selected; clearing that keeps the caret right behind "items".
    caret.clearSelection();
    Editor().setTextCursor(caret);
    EXPECT_TRUE(console->QuickHelpText().startsWith("items\n")) << console->QuickHelpText();
    test::SaveScreenshot(console.get(), "script-console");
    EXPECT_TRUE(console->OutputText().contains("Tagged 0 item(s).")) << console->OutputText();
}

} // namespace
