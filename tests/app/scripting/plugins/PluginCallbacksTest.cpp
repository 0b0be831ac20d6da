/*
 * Runs Luau plug-ins against a real board and checks what their callbacks may do when they run
 * outside the plug-in's own main module. The tests write plug-ins to disk, trust them and then
 * reload, and the reload runs each main module, which registers event handlers or returns actions.
 * Clicks, keys or triggered actions then set the callbacks off. Results come back by three ways:
 * printed lines, the plug-in's stored values, and the state of the board with its undo stack.
 * Printed lines are used up when taken, so each check sees only what was printed since the last
 * one.
 */
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/items/BaseRectItem.h"
#include "app/items/media/ImageItem.h"
#include "framework/input/InputManager.h"
#include "framework/settings/UserPreferences.h"
#include "tests/app/scripting/plugins/PluginFixture.h"
#include "tests/support/CanvasDriver.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Oracle.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QJsonArray>
#include <QPointer>
#include <QTest>

namespace {

using test::PluginFixture;

class PluginCallbacks : public PluginFixture
{
protected:
    // The index must be that of an existing item, 0 or 1 on a board of two: QList::value gives an
    // empty weak pointer for others, and its lock would be dereferenced as null.
    QPointF CentreOf(int index) const
    {
        return ActiveCanvas().GetCanvasItems(false).value(index).lock()->sceneBoundingRect().center();
    }
};

TEST_F(PluginCallbacks, AReadOnlyPluginHearsRealClicksCannotChangeTheBoardAndStopsWhenUnloaded)
{
    OpenNewProject("board", 2);
    SetPreference(Settings::Categories::SCRIPTING, Settings::Scripting::MCP_TOKEN, "a-secret-token");
    // Proves that the token is really stored, so that the nil the plug-in prints below means a
    // withheld value and not a missing one.
    ASSERT_EQ(hx::ui::PreferenceValue(Settings::Categories::SCRIPTING, Settings::Scripting::MCP_TOKEN).toString(),
              "a-secret-token");
    // The pcall turns the refused createNote into a false and a message, so the handler goes on to
    // count and print. Each run adds one to the stored count and prints one line.
    WritePlugin("watcher", Manifest("watcher", {{"permissions", QJsonArray{"scene.read"}}}), {{"main.luau", R"(
                    print(tostring(tessary.settings.get("scripting", "mcp_token")))
                    tessary.events.on("selection.changed", function(boardId)
                        local ok, message = pcall(tessary.items.createNote)
                        tessary.storage.set("heard", (tessary.storage.get("heard") or 0) + 1)
                        print(boardId == tessary.boards.active().id, #tessary.selection.items(), ok, message)
                    end)
                )"}});
    Trust("watcher");
    Reload();
    EXPECT_EQ(TakePrinted(), QStringList{"nil"});

    test::CanvasDriver driver(ActiveCanvas());
    driver.Click(CentreOf(0));
    const QStringList heard = TakePrinted();
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_EQ(heard.last(), "true\t1\tfalse\tScript is not allowed to modify the board");
    EXPECT_EQ(ItemCount(), 2);
    // One click may raise the event more than once, so the stored count is compared with the
    // number of lines and not with 1.
    EXPECT_EQ(Storage("watcher").value("heard").toInt(), heard.size());

    Manager().UnloadAll();
    driver.Click(CentreOf(1));
    test::FlushEvents();
    EXPECT_EQ(TakePrinted(), QStringList());
    // The second click still worked on the board, so the silence comes from the unloading and not
    // from a click that missed.
    EXPECT_EQ(ActiveCanvas().GetCanvasItems(true).size(), 1);
}

// A callback that ran inside another plug-in's action took that action's identity: its storage, and its permission
// to change the board.
TEST_F(PluginCallbacks, ACallbackNestedInAnotherPluginsActionActsAsItsOwnPlugin)
{
    OpenNewProject("board", 2);
    WritePlugin("listener", Manifest("listener", {{"permissions", QJsonArray{"scene.read"}}}), {{"main.luau", R"(
                    tessary.events.on("selection.changed", function()
                        tessary.storage.set("heard", true)
                        print(plugin.id, pcall(tessary.items.createNote))
                    end)
                )"}});
    // Setting the selection runs the listener's handler inside this action. The writer stores its
    // value only afterwards, so its own identity must be back once the nested callback has
    // returned.
    WritePlugin("writer",
                Manifest("writer", {{"permissions", QJsonArray{"scene.write"}},
                                    {"actions", QJsonArray{QJsonObject{{"id", "select"}}}}}),
                {{"main.luau", "return { actions = { select = function() "
                               "tessary.selection.set(tessary.items.all()) tessary.storage.set('ran', true) end } }"}});
    Trust("listener");
    Trust("writer");
    Reload();

    Trigger("script.writer.select");
    const QStringList printed = TakePrinted();
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_TRUE(printed.last().startsWith("listener\tfalse\t")) << qUtf8Printable(printed.last());
    EXPECT_EQ(ItemCount(), 2);
    // The whole objects are compared: a value stored under the wrong plug-in would show as an
    // extra key in one and a missing key in the other.
    EXPECT_EQ(Storage("listener"), (QJsonObject{{"heard", true}}));
    EXPECT_EQ(Storage("writer"), (QJsonObject{{"ran", true}}));
}

// The crop tool stands the pictures upright and whole while it lasts, and puts back what they were as it ends: a
// plug-in's deferred call that moved a cropped picture meanwhile kept its step, and leaving the tool took the move
// back.
TEST_F(PluginCallbacks, ACallbackThatMovesAPictureWhileItIsCroppedKeepsItsChange)
{
    OpenNewProject("board");
    WritePlugin("mover",
                Manifest("mover", {{"permissions", QJsonArray{"scene.write"}},
                                   {"actions", QJsonArray{QJsonObject{{"id", "later"}}}}}),
                {{"main.luau", R"(
                    return { actions = { later = function()
                        tessary.async.defer(function()
                            for _, item in tessary.selection.items() do item.x = item.x + 50 end
                        end)
                    end } }
                )"}});
    Trust("mover");
    Reload();
    const QString path = test::MakeImage("media/still.png", {200, 100});
    const QPointer<ImageItem> image = qobject_cast<ImageItem*>(
        ActiveCanvas().GetItemByUuid(ActiveCanvas().AddItemFromlocalFile(path, {})).toStrongRef().data());
    ASSERT_TRUE(image);
    ASSERT_TRUE(test::WaitUntil([image] { return image->GetSourceSize() == QSize(200, 100); }));
    // Turned, so that the tool's work and the move touch the same property.
    image->SetItemTransform(QTransform().rotate(30));
    const QTransform turned = image->GetItemTransform();
    // The deferred function reads the selection when it runs, not when it is queued, so the
    // picture must be selected by then.
    ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{image->GetUID()});
    const QPointF place = image->scenePos();
    const int steps = ActiveCanvas().GetUndoStack()->index();
    test::Oracle oracle(window);

    // The deferred call comes on the event loop's next turn, which finds the tool at work.
    QList<test::Finding> findings = oracle.Check("crop while a deferred call is due", [&] {
        Trigger("script.mover.later");
        QTest::keyClick(&ActiveCanvas(), Qt::Key_C);
        ASSERT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::CROP_SELECTION);
        test::FlushEvents();
    });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    findings = oracle.Check("leave the crop tool", [&] {
        // The callback's change may already have ended the tool, so Escape is sent only while the
        // crop state lasts.
        if (ActiveCanvas().GetCurrentStateId() == stateids::CROP_SELECTION)
            QTest::keyClick(&ActiveCanvas(), Qt::Key_Escape);
    });
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    ASSERT_TRUE(image);
    // Exactly one step is added across entering the tool, the move and leaving: the plug-in's
    // move.
    EXPECT_EQ(ActiveCanvas().GetUndoStack()->index(), steps + 1);
    EXPECT_EQ(image->scenePos(), place + QPointF(50, 0));
    // The left factor applies first in Qt, so the picture is turned and then shifted 50 along the
    // scene's x axis. The other order would shift it along its own turned axis, by about (43.3,
    // 25).
    EXPECT_EQ(image->GetItemTransform(), turned * QTransform::fromTranslate(50, 0));
    findings = oracle.Check(
        "undo", [] { hx::input::InputManager::Get()->GetAction(actions::ACTION_UNDO)->trigger(); },
        actions::ACTION_UNDO);
    EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
    // A single undo must restore both the place and the turn, which shows that the step holds the
    // move alone and no upright state left by the tool.
    EXPECT_EQ(image->scenePos(), place);
    EXPECT_EQ(image->GetItemTransform(), turned);
}

} // namespace
