#include "app/identifiers/Settings.h"
#include "app/items/BaseRectItem.h"
#include "framework/settings/UserPreferences.h"
#include "tests/app/scripting/plugins/PluginFixture.h"
#include "tests/support/CanvasDriver.h"

#include <QJsonArray>

namespace {

using test::PluginFixture;

class PluginCallbacks : public PluginFixture
{
protected:
    QPointF CentreOf(int index) const
    {
        return ActiveCanvas().GetCanvasItems(false).value(index).lock()->sceneBoundingRect().center();
    }
};

TEST_F(PluginCallbacks, AReadOnlyPluginHearsRealClicksCannotChangeTheBoardAndStopsWhenUnloaded)
{
    OpenNewProject("board", 2);
    SetPreference(Settings::Categories::SCRIPTING, Settings::Scripting::MCP_TOKEN, "a-secret-token");
    ASSERT_EQ(hx::ui::PreferenceValue(Settings::Categories::SCRIPTING, Settings::Scripting::MCP_TOKEN).toString(),
              "a-secret-token");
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
    EXPECT_EQ(Storage("watcher").value("heard").toInt(), heard.size());

    Manager().UnloadAll();
    driver.Click(CentreOf(1));
    test::FlushEvents();
    EXPECT_EQ(TakePrinted(), QStringList());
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
    EXPECT_EQ(Storage("listener"), (QJsonObject{{"heard", true}}));
    EXPECT_EQ(Storage("writer"), (QJsonObject{{"ran", true}}));
}

} // namespace
