/*
 * Runs the script templates of the console against a real board and checks what they print, which
 * toasts they show and what they change. SeedBoard builds the board and keeps the uids that the
 * tests select; RunTemplate opens a template, runs it and returns its output; Shows compares those
 * lines with patterns. Templates are addressed by their index in the menu, so a change of order
 * there shifts the numbers used here. One template works with events and is run as a registered
 * menu action instead.
 */
#include "app/items/BaseRectItem.h"
#include "app/items/structure/ItemGroup.h"
#include "tests/app/scripting/console/ConsoleFixture.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Toasts.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>

#include <QScrollBar>
#include <QTextDocument>
#include <functional>

namespace {

class ConsoleTemplates : public test::ConsoleFixture
{
protected:
    ConsoleTemplates() { OpenConsole(); }

    /// A board with three images (one labelled as a cover, two tagged for review and one as a to-do), two portals and
    /// a group of two more.
    void SeedBoard()
    {
        OpenNewProject("board", 4);
        BoardCanvas& canvas = ActiveCanvas();
        portals.clear();
        // Collected before the images are added, so the list holds the four portals alone. The
        // last two are grouped and the list is then cut to the first two, which stay outside the
        // group.
        for (const QWeakPointer<BaseRectItem>& item : canvas.GetCanvasItems(false))
            portals << item.toStrongRef()->GetUID();
        canvas.ReplaceSelectionWith(portals.mid(2));
        group = canvas.GroupSelection(false).toStrongRef()->GetUID();
        portals = portals.mid(0, 2);

        images.clear();
        const char* const tags[] = {"review", "review", "todo"};
        // Colours 7, 8 and 9 of Qt are red, green and blue, so the three images differ in content
        // as well as in name.
        for (int index = 0; index < 3; ++index) {
            const QString path =
                test::MakeImage(QString("image-%1.png").arg(index), {64, 48}, Qt::GlobalColor(7 + index));
            images << canvas.AddItemFromlocalFile(path, {index * 100.0, 300});
            BaseRectItem* item = canvas.GetItemByUuid(images.last()).toStrongRef().data();
            item->SetTags({tags[index]});
            if (index == 1)
                item->SetLabel("Cover art");
        }
        // Leaves nothing selected, so a test that needs a selection has to make it itself.
        canvas.ReplaceSelectionWith(QList<QUuid>{});
    }
    void Select(const QList<QUuid>& uids) { ActiveCanvas().ReplaceSelectionWith(uids); }

    /// What a template printed and logged, without the separator and the time.
    QStringList RunTemplate(int index)
    {
        console->OpenTemplate(index);
        console->RunActiveScript();
        QStringList lines = console->OutputText().split('\n');
        // Splitting gives at least one entry even for an empty output, so there is a line to
        // remove. The list may be empty afterwards, hence the check before its last line is read.
        lines.removeFirst();
        if (!lines.isEmpty() && lines.last().startsWith("Finished in "))
            lines.removeLast();
        return lines;
    }

    QList<QUuid> portals;
    QList<QUuid> images;
    QUuid group;
};

/// Every pattern must match, in order, a line of what was shown, with or without the place the line was printed at;
/// other lines may stand between them.
testing::AssertionResult Shows(const QStringList& shown, const QStringList& patterns)
{
    // The position moves forward and never back. For the lines a, x, b and the patterns a, b it
    // goes to 1 after a, passes x, matches b at 2 and ends at 3. An empty list of patterns
    // succeeds at once.
    qsizetype at = 0;
    for (const QString& pattern : patterns) {
        // Anchored at both ends, so a pattern has to cover the whole line apart from a place such
        // as " (name:12)". The patterns are regular expressions, which is why callers escape dots,
        // brackets and bars meant literally.
        const QRegularExpression expression("^" + pattern + "( \\(.+:\\d+\\))?$");
        while (at < shown.size() && !expression.match(shown[at]).hasMatch())
            ++at;
        if (at == shown.size())
            return testing::AssertionFailure() << "no line " << pattern.toStdString() << " in\n"
                                               << shown.join('\n').toStdString();
        // A matched line is used up: three equal patterns need three lines.
        ++at;
    }
    return testing::AssertionSuccess();
}

TEST_F(ConsoleTemplates, AFreshTabTakesTheTemplateAndATabInUseGetsANeighbour)
{
    console->OpenTemplate(1);
    EXPECT_EQ(TabTitles(), QStringList{"Find by tag"});
    EXPECT_EQ(Editor().textCursor().position(), 0);
    EXPECT_TRUE(Editor().toPlainText().startsWith("-- Find by tag\n-- Prerequisite: change the tag"));
    // This decides where the next template goes. The tab shows no star, but it is no longer
    // pristine, so opening a template again adds a tab and does not overwrite this one.
    EXPECT_FALSE(Document(0).IsPristine());

    // The caret is moved away from 0, where a template opens, to tell a kept caret from a reset
    // one on the way back.
    Editor().moveCursor(QTextCursor::End);
    const int caret = Editor().textCursor().position();
    console->OpenTemplate(1);
    EXPECT_EQ(TabTitles(), (QStringList{"Find by tag", "Find by tag"}));
    EXPECT_EQ(console->ActiveDocumentIndex(), 1);
    console->ActivateDocument(0);
    EXPECT_EQ(Editor().textCursor().position(), caret);

    Type("-- mine\n");
    EXPECT_EQ(TabTitles(), (QStringList{"Find by tag *", "Find by tag"}));
    // The chosen path has no extension; the title afterwards shows that ".luau" was added to it.
    desktop.AnswerFileDialog(test::ScratchPath("mine"));
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(TabTitles(), (QStringList{"mine.luau", "Find by tag"}));
}

TEST_F(ConsoleTemplates, EverySourceIsShapedAsTheMenuPromises)
{
    // Valid indexes are 0 to 23. A new template changes this count and, unless it is added at the
    // end, the indexes used in the tests below.
    ASSERT_EQ(console->TemplateCount(), 24);
    for (int index = 0; index < console->TemplateCount(); ++index) {
        // No tab is reused after the first template, so the loop ends with one tab per template;
        // the checks read the one just opened.
        console->OpenTemplate(index);
        const QString source = Editor().toPlainText();
        const QStringList lines = source.split('\n');
        SCOPED_TRACE(console->ActiveDocumentTitle().toStdString());
        EXPECT_EQ(lines[0], "-- " + console->ActiveDocumentTitle());
        EXPECT_TRUE(source.endsWith("\n"));
        EXPECT_TRUE(source.contains("\n-- Outcome: "));
        EXPECT_FALSE(source.contains('\t'));
        EXPECT_FALSE(console->IsActiveDocumentDirty());
        // Blocks are indented by four spaces a level; the arguments of a call may stand under its first one.
        for (qsizetype number = 1; number < lines.size(); ++number) {
            const QString& line = lines[number];
            // The indent is the length lost by removing the leading spaces: "    x = 1" has 9
            // characters, 5 without them, so 4. The removal works on a copy because it changes the
            // string in place.
            const qsizetype indent = line.size() - QString(line).remove(QRegularExpression("^ +")).size();
            if (!lines[number - 1].endsWith(',')) {
                EXPECT_EQ(indent % 4, 0) << line.toStdString();
            }
        }
    }
}

TEST_F(ConsoleTemplates, EveryTemplateDoesWhatItSaysOnABoard)
{
    // All runs share this one board, so the rows build on each other and their order matters. Two
    // images are tagged "review" from the start, and the second row tags two portals as well,
    // which makes the 4 items that template 1 selects. The group is used by template 10 before
    // template 21 dissolves it. Index 19 is left out; the next test runs it as a plug-in.
    SeedBoard();
    const QString uid = "[0-9a-f-]{36}";
    const struct {
        int index;
        // The items selected before the run; an empty list clears the selection, which several
        // templates answer with a hint.
        QList<QUuid> selection;
        QStringList shown;
        /// A pattern of a toast that must be shown.
        const char* toast = nullptr;
    } runs[] = {
        {0, {}, {"Nothing is selected\\."}},
        {0, {portals[0], portals[1]}, {"Tagged 2 item\\(s\\) with 'review'\\."}},
        {1, {}, {"Selected 4 item\\(s\\) tagged 'review'\\."}},
        {2, {images[0]}, {"Select at least two items\\."}},
        {2, images, {"Arranged 3 item\\(s\\)\\."}},
        {3, {portals[0], portals[1]}, {"Created group " + uid}},
        {4, {}, {}, "Tessary: No files were imported\\. Check the paths above\\."},
        {5, {}, {"group +\\d+", "image +3", "portal +4", "\\d+ item\\(s\\) on 'board'\\."}},
        {6, {}, {"Select an item\\."}},
        {6, {images[0]}, {"\\d+x\\d+ image/jpeg, \\d+ base64 bytes"}},
        {7, images, {uid + " is ready", uid + " is ready", uid + " is ready"}},
        {8, {}, {"Created text item " + uid}},
        {9, images, {"Transformed 3 item\\(s\\)\\."}},
        {10, {group}, {uid + "  rotation 30\\.0  scale 0\\.90"}},
        {11, {images[0]}, {"Created 11 copy\\(ies\\)\\."}},
        {12, images, {"Aligned and distributed 3 item\\(s\\)\\."}},
        {13, {images[0], images[1]}, {"Renamed 2 item\\(s\\)\\."}},
        {14, images, {"Moved 3 item\\(s\\) to the front\\."}},
        {15, {}, {"Created\t3\titem\\(s\\)\\."}},
        {16,
         {},
         {"1\\. .+ - \\d+ item\\(s\\)", "Project:\t.+", "Main board:\t.+main\\.tessary", "Saved board '.+'\\."}},
        {17,
         {},
         {"Images: \\d+", "Tagged review/todo: \\d+", "Selected 1 label match\\(es\\)\\.", "navigation \\| .*",
          "Activated Select All through search\\."},
         "Tessary: Jumped to .+"},
        {18, {}, {"Pasted \\d+ item\\(s\\)\\."}},
        {20, {images[1]}, {"Failures:\t0"}},
        {21, {images[0]}, {"Select one or more groups\\."}},
        {21, {group}, {"Ungrouped 1 group\\(s\\)\\."}},
        {22, {}, {"Select some items\\."}},
        {22, {portals[0]}, {"Updated 1 item\\(s\\) as one undo step\\."}},
        // The template read a preference that does not exist, so it printed nil and never told of its round-trip.
        {23,
         {},
         {"action_select_all  .*  true", "Ran '.+' \\(action_select_all\\)\\.", "Draw item borders:\ttrue"},
         "Tessary: Preference round-trip succeeded\\."},
    };
    for (const auto& [index, selection, shown, toast] : runs) {
        SCOPED_TRACE(index);
        Select(selection);
        // The answer has to be ready before the run starts, because the run does not return until
        // the script is through.
        if (index == 8)
            boxes.Answer("OK");
        const QStringList output = RunTemplate(index);
        EXPECT_TRUE(Shows(output, shown));
        // Shows passes over lines it has no pattern for, so an error among the expected lines has
        // to be looked for separately.
        EXPECT_FALSE(output.join('\n').contains("ERROR")) << output.join('\n').toStdString();
        if (toast) {
            EXPECT_TRUE(Shows(test::ShownToasts(), {toast}));
        }
    }
}

TEST_F(ConsoleTemplates, ThePluginTemplateRunsAsAnActionOfTheScriptsMenu)
{
    SeedBoard();
    QStringList logged;
    // Run as an action, the script is followed through the service's log signal and not through
    // the console's output.
    QObject::connect(&service, &tessary::scripting::ScriptingService::scriptLog, &service,
                     [&](const QString&, int, const QString& message) { logged << message; });

    console->OpenTemplate(19);
    EXPECT_FALSE(console->RunActiveScript()) << "events are for plug-ins only";
    EXPECT_TRUE(console->OutputText().contains("events are only available to plugins")) << console->OutputText();

    // The blanks around the name must be trimmed; the toast and the menu entry below are compared
    // without them.
    boxes.AnswerWithText("  Watch the selection  ");
    console->OnRegisterAsActionClicked();
    EXPECT_EQ(boxes.Last().title, "Register as Action");
    ASSERT_TRUE(test::WaitUntil([] { return !test::ShownToasts().isEmpty(); }));
    EXPECT_EQ(test::ShownToasts(), QStringList{"Script action registered: \"Watch the selection\" is available in the "
                                               "Scripts menu."});

    // Scripts > Plugins > Watch the selection > Watch the selection
    QAction* action = nullptr;
    // A std::function, because the lambda calls itself by name. An entry with a submenu is entered
    // and not compared, so the submenu that bears the same name is not mistaken for the action
    // inside it.
    const std::function<void(const QMenu*)> look = [&](const QMenu* menu) {
        for (QAction* entry : menu->actions()) {
            if (entry->menu())
                look(entry->menu());
            else if (entry->text() == "Watch the selection")
                action = entry;
        }
    };
    look(service.ScriptsMenu());
    ASSERT_TRUE(action);
    action->trigger();
    EXPECT_TRUE(Shows(logged, {"Last run:\twatched the selection"}));
    Select({images[0]});
    EXPECT_TRUE(Shows(logged, {"Selection on [0-9a-f-]{36}: 1 item\\(s\\)"}));
    // The script ends its watch by itself and tells so with this toast. The lines are counted
    // after it, so one logged while it was still watching does not spoil the comparison.
    ASSERT_TRUE(test::WaitUntil([] { return test::ShownToasts().contains("Tessary: Stopped watching the selection."); },
                                10'000));
    const qsizetype heard = logged.size();
    Select({images[1]});
    EXPECT_EQ(logged.size(), heard) << "it stopped watching";
}

TEST_F(ConsoleTemplates, TheUndoStepTemplateIsUndoneAtOnce)
{
    SeedBoard();
    Select(images);
    // Three images are changed, but the stack may grow by one entry only. A single undo then has
    // to reach all three; a rating of 5 left on one would mean it was not part of that step.
    const int steps = ActiveCanvas().GetUndoStack()->count();
    RunTemplate(22);
    EXPECT_EQ(ActiveCanvas().GetUndoStack()->count(), steps + 1);
    ActiveCanvas().GetUndoStack()->undo();
    for (const QUuid& image : images)
        EXPECT_NE(ActiveCanvas().GetItemByUuid(image).toStrongRef()->GetRating(), 5);
}

} // namespace
