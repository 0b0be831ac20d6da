/*
 * Tests which plug-in folders load, in what order, and with what warnings, environment and
 * permissions. The tests write folders, settle their trust beforehand or through a prepared
 * answer, reload, and compare the loaded ids, the printed lines and the warnings. Taking output
 * empties it, so a later check sees only what came since. The tests that loop over manifests,
 * entry points or permissions remove the folder after each round, because a reload looks through
 * the whole scripts folder again.
 */
#include "app/identifiers/Settings.h"
#include "app/scripting/ScriptingPaths.h"
#include "framework/scripting/ScriptEngine.h"
#include "tests/app/scripting/plugins/PluginFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

namespace {

using test::PluginFixture;

class PluginLoading : public PluginFixture
{
protected:
    /// A plug-in whose main module prints its id.
    void WriteTrusted(const QString& name, const QString& id, const QJsonObject& more = {})
    {
        // Printing the id makes the printed lines a record of which main modules ran and in what
        // order.
        WritePlugin(name, Manifest(id, more), {{"main.luau", "print(plugin.id)"}});
        Trust(name);
    }
};

TEST_F(PluginLoading, TheSearchPathsAreSearchedInOrderAndAFolderWithItsOwnManifestIsOnePlugin)
{
    // "b" is written before "a", so the expected order a, b cannot come from the order of writing.
    WriteTrusted("b", "b.plugin");
    WriteTrusted("a", "a.plugin");
    // The hidden folder is trusted like the others, so its absence from the result comes from the
    // search and not from a lack of trust.
    WriteTrusted(".hidden", "hidden.plugin");
    QDir().mkpath(tessary::scripting::paths::ScriptsFolder() + "/no_manifest");

    // A search path that is a plug-in itself: the plug-in below it is not looked at.
    const QString own = test::ScratchPath("own");
    test::WriteFile("own/plugin.json", R"({"id": "own"})");
    test::WriteFile("own/main.luau", "print(plugin.id)");
    test::WriteFile("own/inner/plugin.json", R"({"id": "inner"})");
    test::WriteFile("own/inner/main.luau", "print(plugin.id)");
    // Trust() builds paths under the scripts folder only, so the trust for this folder is recorded
    // through the service. "inner" gets none: if the search reached it, a refused question would
    // leave a warning.
    service.SetPluginTrusted("own", tessary::scripting::ComputePluginHash(own, test::ReadFile(own + "/plugin.json")));
    SetPreference(Settings::Categories::SCRIPTING, Settings::Scripting::SEARCH_PATHS,
                  QStringList{own, test::ScratchPath("missing")});

    Reload();
    // The scripts folder comes first, then the search paths. Neither the missing search path nor
    // the folder without a manifest causes a warning.
    EXPECT_EQ(LoadedIds(), (QStringList{"a.plugin", "b.plugin", "own"}));
    EXPECT_EQ(TakePrinted(), (QStringList{"a.plugin", "b.plugin", "own"}));
    EXPECT_EQ(TakeWarnings(), QStringList());

    // With automatic loading off, a reload still unloads what was there, so the three plug-ins and
    // their actions are gone afterwards.
    SetPreference(Settings::Categories::SCRIPTING, Settings::Scripting::AUTO_LOAD, false);
    Reload();
    EXPECT_EQ(LoadedIds(), QStringList());
    EXPECT_TRUE(service.ScriptActions().isEmpty());
}

// The manifest comes from outside: whatever it holds, a plug-in loads as its defaults say or not at all.
TEST_F(PluginLoading, AManifestIsReadByTheTypesOfItsValues)
{
    // Valid JSON a little over 1024 * 1024 bytes long, so its refusal cannot come from the syntax.
    const QByteArray huge = R"({"id": "huge", "pad": ")" + QByteArray(1024 * 1024, 'x') + "\"}";
    // Each case sets either loadedAs or warning, and the null one means "does not load" or "no
    // warning". For "api" the number 2 is refused, while the text "2", the fraction 1.5 and 0
    // load. In "spaced" the id is trimmed, the numeric "main" gives way to main.luau, and the
    // "name" that is a list gives way to the id.
    const struct {
        const char* folder;
        QByteArray manifest;
        const char* loadedAs;
        const char* warning;
    } cases[] = {
        {"broken", "{\"id\": ", nullptr, "[Scripting] Invalid plugin manifest"},
        {"array", "[1, 2]", nullptr, "[Scripting] Invalid plugin manifest"},
        {"huge", huge, nullptr, "[Scripting] Invalid plugin manifest"},
        {"no_id", R"({"name": "x"})", nullptr, "[Scripting] Unsupported plugin manifest"},
        {"number_id", R"({"id": 7})", nullptr, "[Scripting] Unsupported plugin manifest"},
        {"blank_id", R"({"id": "   "})", nullptr, "[Scripting] Unsupported plugin manifest"},
        {"api_2", R"({"id": "api2", "api": 2})", nullptr, "[Scripting] Unsupported plugin manifest"},
        {"api_text", R"({"id": "apitext", "api": "2"})", "apitext", nullptr},
        {"api_fraction", R"({"id": "apifraction", "api": 1.5})", "apifraction", nullptr},
        {"api_zero", R"({"id": "apizero", "api": 0})", "apizero", nullptr},
        {"spaced", R"({"id": "  spaced  ", "main": 3, "name": ["x"]})", "spaced", nullptr},
    };
    for (const auto& [folder, manifest, loadedAs, warning] : cases) {
        SCOPED_TRACE(folder);
        const QString path = tessary::scripting::paths::ScriptsFolder() + '/' + folder;
        test::WriteFile(path + "/plugin.json", manifest);
        test::WriteFile(path + "/main.luau", "print(plugin.id, plugin.name)");
        // "huge" and "api_2" have a usable id and get a real trust record here, so they are
        // refused for their manifest and not for lack of trust.
        Trust(folder);
        Reload();
        EXPECT_EQ(LoadedIds(), loadedAs ? QStringList{loadedAs} : QStringList());
        const QStringList warnings = TakeWarnings();
        // The first warning must begin with its kind and the quoted path of the manifest. value(0)
        // is an empty string when no warning came, so that case fails the check instead of reading
        // past the end.
        if (warning)
            EXPECT_TRUE(warnings.value(0).startsWith(QString(warning) + " \"" + path + "/plugin.json\""))
                << qUtf8Printable(warnings.join('\n'));
        else
            EXPECT_EQ(warnings, QStringList());
        // Left in place, this folder would load again in the next round and its id would appear
        // beside the expected one.
        QDir(path).removeRecursively();
    }
    // Output is taken only here, so it holds the lines of all rounds: four manifests loaded, and
    // the refused ones printed nothing. The second column is the id each time, because no case has
    // a name that is text.
    EXPECT_EQ(TakePrinted(),
              (QStringList{"apitext\tapitext", "apifraction\tapifraction", "apizero\tapizero", "spaced\tspaced"}));
}

TEST_F(PluginLoading, AnEntryPointMustBeAFileInsideTheFolderThatTheTrustCovers)
{
    // The file lies directly in the scripts folder, next to the folder "entry", so
    // "../outside.luau" does reach an existing script. Its refusal is therefore about the place
    // and not about a missing file.
    const QString outside =
        test::WriteFile(tessary::scripting::paths::ScriptsFolder() + "/outside.luau", "print('outside ran')");
    const struct {
        const char* main;
        bool loads;
    } cases[] = {
        {"../outside.luau", false},
        {nullptr, false}, // the absolute path of outside.luau
        {"link_out.luau", false},
        {"src", false},
        {"missing.luau", false},
        {"src/main.luau", true},
        {"link_in.luau", true},
        // A file the trust does not cover could change without a question.
        {".hidden.luau", false},
        {"main.txt", false},
    };
    for (const auto& [main, loads] : cases) {
        // The absolute path is known only at run time, so a null in the table stands for it.
        const QString entry = main ? QString(main) : outside;
        SCOPED_TRACE(entry.toStdString());
        const QString folder = WritePlugin("entry", Manifest("entry", {{"main", entry}}),
                                           {{"src/main.luau", "print('inside ran')"},
                                            {".hidden.luau", "print('inside ran')"},
                                            {"main.txt", "print('inside ran')"}});
        // Both links lie inside the folder and differ in where they lead: the one to outside.luau
        // is refused, the one to src/main.luau loads. They are made before Trust, so that the
        // recorded hash is taken with them in place.
        QFile::link(outside, folder + "/link_out.luau");
        QFile::link(folder + "/src/main.luau", folder + "/link_in.luau");
        Trust("entry");
        Reload();
        EXPECT_EQ(LoadedIds(), loads ? QStringList{"entry"} : QStringList());
        // The files inside print "inside ran" and the outer one "outside ran", so an empty list
        // shows that no script ran at all for a refused entry.
        EXPECT_EQ(TakePrinted(), loads ? QStringList{"inside ran"} : QStringList());
        const QStringList warnings = TakeWarnings();
        if (!loads) {
            // filePath joins a relative entry to the folder and returns an absolute one as it is;
            // cleanPath then folds the "..". For "../outside.luau" the warning thus names
            // outside.luau in the scripts folder.
            EXPECT_TRUE(warnings.value(0).startsWith("[Scripting] Invalid plugin entry point \"" +
                                                     QDir::cleanPath(QDir(folder).filePath(entry)) + '"'))
                << qUtf8Printable(warnings.join('\n'));
        }
        // removeRecursively deletes links without following them, so outside.luau stays for the
        // next round.
        QDir(folder).removeRecursively();
    }
}

TEST_F(PluginLoading, EachPluginHasItsOwnEnvironmentWithItsDescription)
{
    // "one" sets the global `shared`, and "two" prints it as nil because it has globals of its
    // own. The folder name differs from the id here, which shows that the data folder is named by
    // the id.
    WritePlugin("one", Manifest("same", {{"name", "First"}, {"version", "1.2"}}),
                {{"main.luau", "shared = 'one' print(plugin.name, plugin.version, plugin.dataDir)"}});
    // Without a version in the manifest, plugin.version is an empty string and not nil; the
    // comparison prints "true" only for the former.
    WritePlugin("two", Manifest("other"),
                {{"main.luau", "print(plugin.name, plugin.version == '', tostring(shared))"}});
    // Neither folder was trusted, so the reload asks twice and needs two answers ready.
    boxes.Answer("OK");
    boxes.Answer("OK");
    Reload();
    const QString data = tessary::scripting::paths::ScriptDataFolder();
    EXPECT_EQ(LoadedIds(), (QStringList{"same", "other"}));
    EXPECT_EQ(TakePrinted(), (QStringList{"First\t1.2\t" + data + "/same", "other\ttrue\tnil"}));
    EXPECT_EQ(Manager().PluginName("same"), "First");
    EXPECT_EQ(Manager().PluginMainPath("same"), tessary::scripting::paths::ScriptsFolder() + "/one/main.luau");
    EXPECT_NE(Manager().EnvironmentRef("same"), -1);

    // An id that is not loaded gets fallbacks instead of an error: its own text as the name, an
    // empty path, -1 as the reference and no permission.
    EXPECT_EQ(Manager().PluginName("gone"), "gone");
    EXPECT_EQ(Manager().PluginMainPath("gone"), "");
    EXPECT_EQ(Manager().EnvironmentRef("gone"), -1);
    EXPECT_FALSE(Manager().HasPermission("gone", "scene.read"));
    // Slashes and spaces turn into "_", and so does each dot of "." and "..", which as folder
    // names would lead to the data folder itself or its parent. The dot inside "été-1.x" and the
    // accented letters stay.
    const struct {
        const char* id;
        const char* folder;
    } folders[] = {{"my plugin/beta", "my_plugin_beta"}, {"..", "__"}, {".", "_"}, {"été-1.x", "été-1.x"}};
    for (const auto& [id, folder] : folders)
        EXPECT_EQ(Manager().PluginDataDirectory(id), data + '/' + QString::fromUtf8(folder)) << id;
}

// A second folder with the id of a loaded plug-in loaded too, and its callbacks acted with the first one's write
// permission, which the user was never shown for it; each load also asked about both again.
TEST_F(PluginLoading, ASecondPluginWithALoadedIdDoesNotLoad)
{
    // A board is open so that a note created by the second plug-in would show up in the item
    // count.
    OpenNewProject("board");
    const qsizetype items = ActiveCanvas().GetCanvasItems(false).size();
    WritePlugin("one", Manifest("same", {{"permissions", QJsonArray{"scene.write"}}}), {{"main.luau", "print('one')"}});
    WritePlugin("two", Manifest("same", {{"permissions", QJsonArray{"scene.read"}}}),
                {{"main.luau", "tessary.async.defer(function() print(pcall(tessary.items.createNote)) end)"}});
    Trust("one");
    // The user would have agreed to what the question showed for the second: reading the board.
    boxes.Answer("OK");
    Reload();
    // A deferred function runs on the event loop. Without this turn, a second plug-in that had
    // loaded would not have printed yet, and the check would prove nothing.
    test::FlushEvents();
    EXPECT_EQ(LoadedIds(), QStringList{"same"});
    EXPECT_EQ(TakePrinted(), QStringList{"one"});
    const QStringList warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("[Scripting] Duplicate plugin id \"same\"")) << qUtf8Printable(warnings[0]);
    EXPECT_EQ(ActiveCanvas().GetCanvasItems(false).size(), items);
    // The duplicate is turned down before a question is asked, so the prepared answer stays
    // unused.
    EXPECT_TRUE(boxes.Shown().isEmpty());

    // Nor one whose id differs only where the data folder's name has "_": the two would write one storage file.
    WritePlugin("p3", Manifest("my plugin"), {{"main.luau", "tessary.storage.set('owner', 'p3')"}});
    // "my plugin" and "my_plugin" both give the data folder "my_plugin". Folder p3 is loaded
    // before p4, so "my plugin" keeps the place and its value remains in the storage file.
    WritePlugin("p4", Manifest("my_plugin"), {{"main.luau", "tessary.storage.set('owner', 'p4')"}});
    Trust("p3");
    Trust("p4");
    Reload();
    EXPECT_EQ(LoadedIds(), (QStringList{"same", "my plugin"}));
    EXPECT_EQ(Storage("my plugin")["owner"].toString(), "p3");
    // Filtered by id, because folder "two" is still there and this reload warns about it as well.
    EXPECT_EQ(TakeWarnings().filter("[Scripting] Duplicate plugin id \"my_plugin\"").size(), 1);
}

TEST_F(PluginLoading, AMainModuleThatFailsLeavesNothingBehind)
{
    // The subscription is made before the error is raised, so there is something to clean up when
    // the load fails.
    WritePlugin("fails", Manifest("fails"),
                {{"main.luau", "tessary.events.on('selection.changed', function() print('heard') end)\n"
                               "error('broken on purpose')"}});
    Trust("fails");
    OpenNewProject("board", 2);
    Reload();
    EXPECT_EQ(LoadedIds(), QStringList());
    const QStringList warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("[Scripting] Plugin failed to load: \"fails\""))
        << qUtf8Printable(warnings.join('\n'));
    EXPECT_TRUE(warnings[0].contains("broken on purpose"));

    // Its subscription went with it.
    ActiveCanvas().SelectAllItems();
    // Gives a handler that was left behind the chance to print "heard" before the output is
    // checked.
    test::FlushEvents();
    EXPECT_EQ(TakePrinted(), QStringList());
    EXPECT_EQ(service.RunPluginAction("fails", "run").error, "Plugin is not loaded: fails");
}

TEST_F(PluginLoading, OnlyTheWritePermissionLetsTheMainModuleChangeABoard)
{
    OpenNewProject("board");
    // Either "scene.write" or "*" allows writing. Names are compared by case, so "Scene.Write"
    // grants nothing, and neither does an empty list.
    const struct {
        QJsonArray permissions;
        bool writes;
    } cases[] = {
        {{"scene.read"}, false}, {{"*"}, true}, {{"scene.write"}, true}, {{"Scene.Write"}, false}, {{}, false}};
    int index = 0;
    for (const auto& [permissions, writes] : cases) {
        SCOPED_TRACE(index);
        // The index grows here, after the trace took it, so trace 0 belongs to "writer1".
        const QString name = QString("writer%1").arg(++index);
        WritePlugin(name, Manifest(name, {{"permissions", permissions}}),
                    {{"main.luau", "print(pcall(tessary.items.createNote))"}});
        Trust(name);
        Reload();
        // pcall turns a refusal into a printed "false" and its message, so the main module loads
        // in each case and prints exactly one line.
        const QStringList printed = TakePrinted();
        ASSERT_EQ(printed.size(), 1);
        EXPECT_EQ(printed[0].startsWith("true"), writes) << qUtf8Printable(printed[0]);
        if (!writes) {
            EXPECT_TRUE(printed[0].contains("Script is not allowed to modify the board")) << qUtf8Printable(printed[0]);
        }
        // A writer left behind would print again on the next reload and break the count of one
        // line.
        QDir(tessary::scripting::paths::ScriptsFolder() + '/' + name).removeRecursively();
    }
}

} // namespace
