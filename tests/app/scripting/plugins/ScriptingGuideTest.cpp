// The guide for script and plug-in writers, docs/scripting.md, against the program: its example plug-in is installed
// as the guide says and loaded by the plug-in manager, and its console examples run through the engine.

#include "app/scripting/ScriptingPaths.h"
#include "framework/input/InputManager.h"
#include "tests/app/scripting/plugins/PluginFixture.h"
#include "tests/support/GuideExamples.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeySequence>
#include <QRegularExpression>

namespace {

using test::PluginFixture;

const QString kPluginId = QStringLiteral("example.date-stamp");
const QString kStampAction = QStringLiteral("script.example.date-stamp.stamp");

QList<test::GuideExample> GuideExamples()
{
    return test::GuideExamples("scripting.md");
}

class ScriptingGuide : public PluginFixture
{
protected:
    /// Copies the example plug-in's files into the scripts folder, where the guide puts them.
    static void InstallExamplePlugin()
    {
        QStringList files;
        for (const test::GuideExample& example : GuideExamples()) {
            if (!example.file.isEmpty()) {
                test::WriteFile(tessary::scripting::paths::ScriptsFolder() + '/' + example.file, example.text.toUtf8());
                files << example.file;
            }
        }
        ASSERT_TRUE(files.contains("date-stamp/plugin.json")) << files.join(", ").toStdString();
        ASSERT_TRUE(files.contains("date-stamp/main.luau")) << files.join(", ").toStdString();
    }

    /// Opens a board of two items and selects both.
    void OpenSelectedBoard()
    {
        OpenNewProject("guide", 2);
        ASSERT_TRUE(service.RunSource("tessary.selection.set(tessary.items.all())", {}).ok);
    }

    QJsonValue Evaluate(const QString& source)
    {
        const tessary::scripting::ScriptRunOutcome outcome = service.RunSource(source, {});
        EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
        return outcome.value;
    }
};

TEST_F(ScriptingGuide, TheManifestExampleHoldsEveryField)
{
    QJsonObject manifest;
    for (const test::GuideExample& example : GuideExamples()) {
        if (example.file.endsWith("plugin.json"))
            manifest = QJsonDocument::fromJson(example.text.toUtf8()).object();
    }
    for (const char* key : {"id", "api", "main", "name", "version", "permissions", "actions"})
        EXPECT_TRUE(manifest.contains(key)) << key;
    const QJsonObject action = manifest["actions"].toArray().first().toObject();
    for (const char* key : {"id", "title", "tooltip", "shortcut"})
        EXPECT_TRUE(action.contains(key)) << key;
}

TEST_F(ScriptingGuide, TheExamplePluginIsOfferedForTrustAndItsActionsRun)
{
    InstallExamplePlugin();
    OpenSelectedBoard();

    boxes.Answer("OK");
    Reload();
    ASSERT_EQ(boxes.Shown().size(), 1);
    EXPECT_EQ(boxes.Last().title, "Trust Script Plugin");
    EXPECT_EQ(boxes.Last().text + '\n', test::GuideExampleText("scripting.md", "trust question"));
    ASSERT_EQ(LoadedIds(), QStringList{kPluginId}) << TakeWarnings().join('\n').toStdString();

    const QAction* stamp = hx::input::InputManager::Get()->GetAction(kStampAction);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->text(), "Stamp Selection");
    EXPECT_EQ(stamp->shortcut(), QKeySequence("Ctrl+Alt+Shift+T"));

    // The manifest's shortcut, pressed in the window, runs the action: no other action of the program holds it,
    // which would make the key run neither.
    window.activateWindow();
    ASSERT_TRUE(test::WaitUntil([this] { return window.isActiveWindow(); }));
    const QKeyCombination keys = stamp->shortcut()[0];
    QTest::keyClick(&window, keys.key(), keys.keyboardModifiers());
    static const QRegularExpression dateTag(R"(^stamped-\d{4}-\d{2}-\d{2}$)");
    const QJsonArray tags = Evaluate("local tags = {}\n"
                                     "for _, item in tessary.items.all() do\n"
                                     "    for _, tag in item.tags do table.insert(tags, tag) end\n"
                                     "end\n"
                                     "return tags")
                                .toArray();
    ASSERT_EQ(tags.size(), 2) << QJsonDocument(tags).toJson().toStdString();
    for (const QJsonValue& tag : tags)
        EXPECT_TRUE(dateTag.match(tag.toString()).hasMatch()) << tag.toString().toStdString();
    EXPECT_EQ(Storage(kPluginId)["stamped"].toInt(), 2);
    EXPECT_EQ(TakePrinted(), QStringList{"Date Stamp: " + tags[0].toString() + " on 2 items"});

    EXPECT_TRUE(service.RunPluginAction(kPluginId, "count").ok);
    ASSERT_TRUE(SaveAndWait());
    ASSERT_EQ(TakePrinted().filter(" saved").size(), 1);

    // Trusted as it is: a reload asks nothing.
    Reload();
    EXPECT_EQ(boxes.Shown().size(), 1);
    EXPECT_EQ(LoadedIds(), QStringList{kPluginId});

    // Any edit of one of its Luau files asks again, and the question unanswered loads nothing.
    const QString module = tessary::scripting::paths::ScriptsFolder() + "/date-stamp/lib/labels.luau";
    test::WriteFile(module, test::ReadFile(module) + "-- edited\n");
    Reload();
    EXPECT_EQ(boxes.Shown().size(), 2);
    EXPECT_EQ(LoadedIds(), QStringList());
}

TEST_F(ScriptingGuide, TheConsoleExamplesRunOnTheActiveBoard)
{
    OpenSelectedBoard();
    int ran = 0;
    for (const test::GuideExample& example : GuideExamples()) {
        if (example.kind != "console")
            continue;
        tessary::scripting::ScriptRunOptions options;
        options.showConsoleOnError = false;
        const tessary::scripting::ScriptRunOutcome outcome = service.RunSource(example.text, options);
        EXPECT_TRUE(outcome.ok) << example.text.toStdString() << outcome.traceback.toStdString();
        ++ran;
    }
    EXPECT_GE(ran, 4);
    // The review example gave both items its tag and rating.
    EXPECT_EQ(Evaluate("local n = 0\n"
                       "for _, item in tessary.items.all() do\n"
                       "    if item.rating == 5 and table.find(item.tags, \"reviewed\") then n += 1 end\n"
                       "end\n"
                       "return n"),
              2);
}

} // namespace
