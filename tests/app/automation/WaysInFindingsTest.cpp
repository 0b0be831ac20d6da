#include "app/automation/McpBackend.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/Settings.h"
#include "app/items/BaseRectItem.h"
#include "app/scripting/ScriptingService.h"
#include "framework/input/InputManager.h"
#include "mcp/McpTools.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Oracle.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUndoStack>

// Faults that the table over every way in found, each reduced to its few steps and kept, once mended, as the test of
// its mend; each names the invariant that found it.
namespace test::waysinfindings {
namespace {

class WaysInFindings : public BoardWindowFixture
{
protected:
    WaysInFindings()
    {
        service.Initialize();
        SetPreference(Settings::Categories::SCRIPTING, Settings::Scripting::ALLOW_REMOTE_SCENE_EDITS, true);
        OpenNewProject("board", 1);
        EXPECT_TRUE(SaveAndWait());
    }
    ~WaysInFindings() override { service.Deinitialize(); }

    tessary::scripting::ScriptRunOutcome Run(const QString& source)
    {
        return service.RunSource(source, {.showConsoleOnError = false});
    }
    QString TextItem() { return Run("return tessary.items.createText('<p>text</p>').uid").value.toString(); }
    void Trigger(const QString& id) { hx::input::InputManager::Get()->GetAction(id)->trigger(); }

    tessary::scripting::ScriptingService service{nullptr, &window};
    Oracle oracle{window};
};

// A change is recorded: an image from an address that cannot be reached is put on the board without an undo step and
// without marking the board modified, and it stays after the download failed.
TEST_F(WaysInFindings, AnImportFromAnAddressThatCannotBeReachedIsRecordedOrLeavesNothing)
{
    const QList<Finding> findings = oracle.Check(
        "import from nowhere", [this] { Run("tessary.items.importUrl('http://127.0.0.1:1/picture.png')"); });
    EXPECT_TRUE(findings.isEmpty()) << Describe(findings).toStdString();
}

// A change is recorded: ungrouping what holds no group, and arranging or aligning a single item, each push an undo
// step that changes nothing, so the next Undo seems to do nothing.
TEST_F(WaysInFindings, WorkWithNothingToDoPushesNoStep)
{
    const QString uid = TextItem();
    for (const char* call :
         {"tessary.items.ungroup({'%1'})", "tessary.items.arrange({'%1'})", "tessary.items.align({'%1'})"}) {
        const QList<Finding> findings = oracle.Check(call, [&] { Run(QString(call).arg(uid)); });
        EXPECT_TRUE(findings.isEmpty()) << Describe(findings).toStdString();
    }
}

// What is reported is so: saving to a path that cannot be a file name opens the modal box "Error" in the middle of the
// script, which then waits for the user, instead of only answering false.
TEST_F(WaysInFindings, ASaveToAnImpossibleNameAnswersFalseWithoutABox)
{
    for (const char* source :
         {"return tessary.project.saveAs('\\0')", "return tessary.boards.active():saveAs('\\0'):await()",
          "return tessary.project.saveAs(string.rep('x', 100000))"}) {
        const qsizetype shown = boxes.Shown().size();
        const auto outcome = Run(source);
        EXPECT_EQ(boxes.Shown().size(), shown) << source << ": " << boxes.Last().title.toStdString();
        // A refused save answers false and its reason, which come back as a list of the two.
        const QJsonValue answer = outcome.value.isArray() ? outcome.value.toArray().first() : outcome.value;
        EXPECT_TRUE(!outcome.ok || answer == QJsonValue(false)) << source;
    }
}

// What is reported is so: a call without its only argument reads past the values given, and the program ends on an
// illegal instruction.
TEST_F(WaysInFindings, ACaptureWithoutItsItemFailsAsAnError)
{
    const auto outcome = Run("return tessary.image.capture()");
    EXPECT_FALSE(outcome.ok);
}

// What is reported is so: listing the items of a board that does not exist answers {"error": ...} as a result, not
// as an error, so a client takes it for an answer.
TEST_F(WaysInFindings, ListingTheItemsOfAnUnknownBoardIsAnError)
{
    tessary::scripting::McpBackend backend{&service};
    tessary::mcp::McpTools tools{&backend, nullptr};
    tessary::mcp::ToolContext context;
    context.arguments = {{"boardId", "5b3a0c1e-7d2f-4a61-9e8b-000000000001"}};
    context.cancelled = std::make_shared<std::atomic_bool>(false);
    std::optional<bool> isError;
    QString text;
    tools.Call("list_items", context, [&](const QJsonArray& content, bool error) {
        isError = error;
        text = content[0]["text"].toString();
    });
    ASSERT_TRUE(WaitUntil([&] { return isError.has_value(); }));
    EXPECT_TRUE(*isError) << text.toStdString();
}

// Undo gives back exactly: undoing a normalise of the selection does not give the text item its width back.
TEST_F(WaysInFindings, UndoingANormaliseGivesTheTextItsWidthBack)
{
    TextItem();
    ASSERT_TRUE(AddItemAt<BaseRectItem>({0, 200, 300, 100}));
    ActiveCanvas().SelectAllItems();
    for (const QString& id : {actions::ACTION_NORMALIZE_SELECTED, actions::ACTION_NORMALIZE_BY_HEIGHT,
                              actions::ACTION_NORMALIZE_BY_WIDTH}) {
        const QList<Finding> findings = oracle.Check(
            id, [&] { Trigger(id); }, id);
        EXPECT_TRUE(findings.isEmpty()) << Describe(findings).toStdString();
        ActiveCanvas().GetUndoStack()->undo();
    }
}

} // namespace
} // namespace test::waysinfindings
