/*
 * Tests how `require` behaves inside a plug-in: how names resolve, that a module runs once, how
 * cycles and failures are reported, and that only trusted content runs. Load writes, trusts and
 * reloads the plug-in "mods" and returns what was printed by then. The scripts mostly catch errors
 * with pcall and print them, so many expectations on errors are printed lines. Some tests go on
 * after the load, through plug-in actions or a timer.
 */
#include "app/scripting/ScriptingPaths.h"
#include "tests/app/scripting/plugins/PluginFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

namespace {

using test::PluginFixture;

class PluginModules : public PluginFixture
{
protected:
    /// Loads the plug-in "mods" with these files and returns what it printed.
    QStringList Load(const QMap<QString, QByteArray>& files, const QJsonObject& more = {})
    {
        WritePlugin("mods", Manifest("mods", more), files);
        Trust("mods");
        Reload();
        // Holds only what was printed during the load; lines from actions or timers wait for a
        // later TakePrinted. A main module that fails midway gives a shorter list, so tests check
        // the size before they index it.
        return TakePrinted();
    }

    static QString Canonical(const QString& relative)
    {
        // canonicalFilePath returns an empty string for a file that does not exist, so this is
        // meaningful only after Load has written the file.
        return QFileInfo(tessary::scripting::paths::ScriptsFolder() + "/mods/" + relative).canonicalFilePath();
    }
};

TEST_F(PluginModules, AModuleRunsOnceForAllSpellingsOfItsPathAndNamesStayInsideThePlugin)
{
    // "util", "util.luau" and "./sub/../util" lead to one file and must give the same table.
    // "util.lua" is another module with n = 2, and a bare "util" picks the ".luau" file before it.
    // The JSON file is there so that the folder "sub" exists for the third spelling.
    const QStringList printed = Load({
        {"main.luau", R"(
            local a = require("util")
            local b = require("util.luau")
            local c = require("./sub/../util")
            print(a == b and b == c, a.n)
            print(require("util.lua").n, require("lib/deep").n)
            print(select(2, pcall(require, "../other/mod")))
            print(select(2, pcall(require, "nothing")))
            print(select(2, pcall(require)))
        )"},
        {"util.luau", "print('util ran') return {n = 1}"},
        {"util.lua", "return {n = 2}"},
        {"lib/deep.luau", "return {n = 3}"},
        {"nothing.luau", "local x = 1"},
        {"sub/keep.json", "{}"},
    });
    // One "util ran" for three calls, two lines of values and three error messages make six; a
    // second run of util.luau would add a line.
    ASSERT_EQ(printed.size(), 6) << printed.join('\n').toStdString();
    EXPECT_EQ(printed[0], "util ran");
    EXPECT_EQ(printed[1], "true\t1");
    EXPECT_EQ(printed[2], "2\t3");
    EXPECT_EQ(printed[3], "Module not found: ../other/mod");
    EXPECT_EQ(printed[4], "Module returned no value: " + Canonical("nothing.luau"));
    EXPECT_TRUE(printed[5].contains("#1 to 'require'")) << qUtf8Printable(printed[5]);
}

TEST_F(PluginModules, ACycleIsRefusedAndLeavesTheModuleFreeToLoadLater)
{
    // The chain is main, a, b and a again, while the first run of a has not returned. The
    // plug-in's modules share their globals, so once main has set `done`, b skips its require and
    // the same chain succeeds. That works only if the failed attempt kept neither module marked as
    // running.
    const QStringList printed = Load({
        {"main.luau", R"(
            local ok, message = pcall(require, "a")
            print(ok, message)
            done = true
            print(require("a").name)
        )"},
        {"a.luau", "require('b') return {name = 'a'}"},
        {"b.luau", "if not done then require('a') end return {}"},
    });
    ASSERT_EQ(printed.size(), 2) << printed.join('\n').toStdString();
    EXPECT_TRUE(printed[0].startsWith("false\t")) << qUtf8Printable(printed[0]);
    EXPECT_TRUE(printed[0].contains("Cyclic require: " + Canonical("a.luau"))) << qUtf8Printable(printed[0]);
    EXPECT_EQ(printed[1], "a");
}

TEST_F(PluginModules, AModuleThatFailsIsNotKeptAndItsErrorReachesTheCaller)
{
    // `tries` is a global that outlives the failed run and so counts the runs. The first run
    // raises the error at 1, and the second returns 2, which shows that the module was run again
    // and its failure not remembered.
    const QStringList printed = Load({
        {"main.luau", R"(
            print(pcall(require, "flaky"))
            print(require("flaky").tries)
        )"},
        {"flaky.luau", "tries = (tries or 0) + 1 if tries == 1 then error('first time') end return {tries = tries}"},
    });
    ASSERT_EQ(printed.size(), 2);
    EXPECT_TRUE(printed[0].startsWith("false\t")) << qUtf8Printable(printed[0]);
    EXPECT_TRUE(printed[0].contains("first time")) << qUtf8Printable(printed[0]);
    EXPECT_EQ(printed[1], "2");
}

// Hidden files and files of other kinds do not enter the digest the user agreed to, and a module can be loaded long
// after the question: it ran whatever it then held.
TEST_F(PluginModules, OnlyModulesAsTheUserTrustedThemRun)
{
    // The hidden files exist before the trust is recorded, so they are refused for their hidden
    // path and not for being new. The two actions require their modules only when run, long after
    // the main module has finished.
    const QStringList printed = Load(
        {
            {"main.luau", R"(
                print(select(2, pcall(require, ".secret")))
                print(select(2, pcall(require, ".hidden/mod")))
                return { actions = {
                    late = function() print(require("late").text) end,
                    added = function() print(select(2, pcall(require, "added"))) end,
                } }
            )"},
            {".secret.luau", "print('secret ran') return {}"},
            {".hidden/mod.luau", "print('hidden ran') return {}"},
            {"late.luau", "return {text = 'as trusted'}"},
        },
        {{"actions", QJsonArray{QJsonObject{{"id", "late"}}, QJsonObject{{"id", "added"}}}}});
    // Had a hidden module run, its own print would have added a line.
    ASSERT_EQ(printed.size(), 2) << printed.join('\n').toStdString();
    EXPECT_TRUE(printed[0].startsWith("Module is not covered by the plugin's trust: .secret"))
        << qUtf8Printable(printed[0]);
    EXPECT_TRUE(printed[1].startsWith("Module is not covered by the plugin's trust: .hidden/mod"))
        << qUtf8Printable(printed[1]);

    const QString folder = tessary::scripting::paths::ScriptsFolder() + "/mods";
    // late.luau was trusted with other bytes, whereas added.luau did not exist at all; the two
    // give different errors.
    test::WriteFile(folder + "/late.luau", "print('changed ran') return {text = 'changed'}");
    test::WriteFile(folder + "/added.luau", "print('added ran') return {}");
    EXPECT_TRUE(service.RunPluginAction("mods", "late")
                    .error.contains("Module changed since the plugin was trusted: " + Canonical("late.luau")));
    // This action catches the error with pcall, so it succeeds and the message is printed. "late"
    // lets the error through, and it ends up in the action's result.
    EXPECT_TRUE(service.RunPluginAction("mods", "added").ok);
    const QStringList later = TakePrinted();
    ASSERT_EQ(later.size(), 1) << later.join('\n').toStdString();
    EXPECT_TRUE(later[0].startsWith("Module is not covered by the plugin's trust: added")) << qUtf8Printable(later[0]);

    // A reload asks about the new content; agreed to, it runs.
    boxes.Answer("OK");
    Reload();
    // Drops the two refusals that the main module printed again, so that the next check sees the
    // action's lines only.
    TakePrinted();
    EXPECT_TRUE(service.RunPluginAction("mods", "late").ok);
    EXPECT_EQ(TakePrinted(), (QStringList{"changed ran", "changed"}));
}

TEST_F(PluginModules, ACallbackThatOutlivesItsPluginCannotRequireAnyMore)
{
    // The function runs 0.05 seconds after the main module asked for it, so nothing is printed
    // during the load and there is time to unload the plug-in first.
    const QStringList printed = Load({
        {"main.luau", R"(
            tessary.async.delay(0.05, function() print(select(2, pcall(require, "util"))) end)
        )"},
        {"util.luau", "return {}"},
    });
    EXPECT_EQ(printed, QStringList());
    // Unloading does not cancel the timer: the callback still runs and prints, but its `require`
    // now refuses each call.
    Manager().UnloadAll();
    QStringList later;
    ASSERT_TRUE(test::WaitUntil([&] {
        // Appended, because TakePrinted empties the list on each poll and an assignment would lose
        // earlier lines.
        later += TakePrinted();
        return !later.isEmpty();
    }));
    EXPECT_EQ(later, QStringList{"require is not available"});
}

} // namespace
