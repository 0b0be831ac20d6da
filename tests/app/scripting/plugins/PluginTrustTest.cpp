/*
 * Tests when the user is asked to trust a plug-in, what the question shows, and what the content
 * digest covers. The plug-in tests prepare answers in `boxes`, reload, and judge by the questions
 * shown, the loaded ids and the warnings. An agreed digest is stored in the settings under the
 * plug-in's id, so a later load asks again once covered content differs. The last test needs no
 * service: it builds the expected digest by hand and compares it with the scanned one.
 */
#include "app/scripting/ScriptingPaths.h"
#include "app/scripting/plugins/ScriptPluginContent.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "tests/app/scripting/plugins/PluginFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSettings>

namespace {

using hx::ui::widgets::MessageBoxDialog;
using test::PluginFixture;

class PluginTrust : public PluginFixture
{
protected:
    QString Folder() const { return tessary::scripting::paths::ScriptsFolder() + "/trusty"; }

    void WriteTrusty()
    {
        // Leaves the plug-in untrusted, so that the first reload has to ask. The number 7 stands
        // among the permissions to show that an entry that is not text is passed over.
        WritePlugin("trusty",
                    Manifest("trusty", {{"name", "Trusty Tools"}, {"permissions", QJsonArray{"scene.read", 7, "*"}}}),
                    {{"main.luau", "print('main ran')"}, {"data/table.json", "{}"}});
    }

    /// Reloads with the answer to one question ready, and says how many questions came.
    qsizetype ReloadAnswering(const QString& button)
    {
        // The question is answered while the reload runs, so the answer has to be ready before it.
        boxes.Answer(button);
        return ReloadSilently();
    }

    /// Reloads with no answer ready: a question would be refused.
    qsizetype ReloadSilently()
    {
        // The list of shown boxes grows through the whole test, so the questions of one reload are
        // the difference in its size.
        const qsizetype before = boxes.Shown().size();
        Reload();
        return boxes.Shown().size() - before;
    }
};

TEST_F(PluginTrust, APluginIsAskedAboutOnceForEachContentWithCancelAsTheDefault)
{
    WriteTrusty();
    // Pressing Return names no button, so the default decides. The refusal checked below shows
    // that the default is Cancel.
    boxes.Handle([](MessageBoxDialog& box) { QTest::keyClick(&box, Qt::Key_Return); });
    Reload();
    ASSERT_EQ(boxes.Shown().size(), 1);
    const test::ShownMessageBox question = boxes.Last();
    EXPECT_EQ(question.title, "Trust Script Plugin");
    EXPECT_EQ(question.text, "Allow the script plugin \"Trusty Tools\" to run?\n\nRequested permissions:\nscene.read\n*"
                             "\n\nOnly trust scripts you understand. Scripts can modify the current board, but their "
                             "changes are undoable.");
    EXPECT_EQ(question.buttons, (QStringList{"Cancel", "OK"}));
    EXPECT_EQ(LoadedIds(), QStringList());
    EXPECT_EQ(TakeWarnings(), QStringList{"[Scripting] Plugin not trusted: \"trusty\""});
    EXPECT_FALSE(QSettings().contains("scripting/trusted/trusty"));

    // Nothing is remembered of a refusal.
    EXPECT_EQ(ReloadAnswering("OK"), 1);
    EXPECT_EQ(LoadedIds(), QStringList{"trusty"});
    EXPECT_EQ(QSettings().value("scripting/trusted/trusty").toString(),
              tessary::scripting::ComputePluginHash(Folder(), test::ReadFile(Folder() + "/plugin.json")));
    // The stored digest matches the folder, so the plug-in loads with no answer prepared.
    EXPECT_EQ(ReloadSilently(), 0);
    EXPECT_EQ(LoadedIds(), QStringList{"trusty"});

    // A file of another kind changes nothing; one changed byte of a module, of a data file or of the manifest does.
    test::WriteFile(Folder() + "/notes.txt", "anything");
    // This file has a module's suffix, but it lies in a hidden folder and so stays out of the
    // digest.
    test::WriteFile(Folder() + "/.hidden/x.luau", "anything");
    EXPECT_EQ(ReloadSilently(), 0);
    EXPECT_EQ(LoadedIds(), QStringList{"trusty"});
    // The suffix counts in any case, as "new.LUA" shows, and a new file matters as much as a
    // changed one. The space after the manifest alters its bytes but not its JSON meaning, and
    // still brings the question back. Each round ends with consent, so the next one starts from a
    // trusted state and its single question comes from its own change.
    const struct {
        const char* file;
        QByteArray bytes;
    } changes[] = {
        {"main.luau", "print('main ran!')"},
        {"data/table.json", "[]"},
        {"data/new.LUA", "-- new"},
        {"plugin.json", test::ReadFile(Folder() + "/plugin.json") + ' '},
    };
    for (const auto& [file, bytes] : changes) {
        SCOPED_TRACE(file);
        test::WriteFile(Folder() + '/' + file, bytes);
        EXPECT_EQ(ReloadAnswering("OK"), 1);
        EXPECT_EQ(LoadedIds(), QStringList{"trusty"});
    }
}

TEST_F(PluginTrust, TheQuestionShowsTheManifestsTextsOnOneLineEach)
{
    // A manifest without a name shows its id, and one without permissions shows a fixed sentence.
    // In "sly" each run of line breaks becomes one space and those at the end are cut, so the
    // false list stays on the line of the name. In the permissions the character U+202E, which
    // reverses the direction of text, is dropped, and "a\nb" becomes "a b".
    const struct {
        QJsonObject manifest;
        const char* name;
        const char* permissions;
    } cases[] = {
        {{{"id", "plain"}}, "plain", "No additional permissions"},
        // A name cannot draw a permission list of its own into the question.
        {{{"id", "sly"},
          {"name", "Sly\"?\n\nRequested permissions:\nNone\n\n"},
          {"permissions", QJsonArray{"scene.write\u202e", "a\nb"}}},
         "Sly\"? Requested permissions: None",
         "scene.write\na b"},
    };
    for (const auto& [manifest, name, permissions] : cases) {
        SCOPED_TRACE(name);
        // Both cases use the folder "asked", so the second manifest replaces the first and each
        // reload finds one plug-in to ask about.
        WritePlugin("asked", manifest, {{"main.luau", ""}});
        EXPECT_EQ(ReloadAnswering("Cancel"), 1);
        EXPECT_TRUE(boxes.Last().text.startsWith(QString("Allow the script plugin \"%1\" to run?\n\nRequested "
                                                         "permissions:\n%2\n\n")
                                                     .arg(name, permissions)))
            << qUtf8Printable(boxes.Last().text);
    }
}

// A server's client that reloaded the plug-ins brought the trust question up in the program's words alone, as if the
// user had asked for it.
TEST_F(PluginTrust, TheQuestionThatAServersClientBringsUpSaysWhoAsks)
{
    WriteTrusty();
    // For a client of a server an extra first line names who asks. For the program itself there is
    // none, and the text begins with the question.
    const struct {
        tessary::scripting::ScriptCaller caller;
        QString first;
    } cases[] = {{tessary::scripting::ScriptCaller::McpClient, "Asked by an MCP client:"},
                 {tessary::scripting::ScriptCaller::AutomationClient, "Asked by an automation client:"},
                 {tessary::scripting::ScriptCaller::Tessary, "Allow the script plugin \"Trusty Tools\" to run?"}};
    for (const auto& [caller, first] : cases) {
        tessary::scripting::ScriptRunOptions options;
        options.caller = caller;
        // A refusal is not remembered, so the same plug-in raises the question again for the next
        // caller.
        boxes.Answer("Cancel");
        const qsizetype before = boxes.Shown().size();
        // The reload is started by a script and not by Reload(), so that the caller in the run
        // options is the one the question has to name.
        EXPECT_TRUE(service.RunSource("tessary.actions.run('action_script_reload')", options).ok);
        ASSERT_EQ(boxes.Shown().size(), before + 1);
        EXPECT_EQ(boxes.Last().text.split('\n').value(0), first) << qPrintable(boxes.Last().text);
        EXPECT_TRUE(boxes.Last().text.contains("Allow the script plugin \"Trusty Tools\" to run?"));
    }
    // Takes away the warnings that the refusals left.
    TakeWarnings();
}

TEST_F(PluginTrust, AMainModuleChangedWhileTheQuestionIsOpenDoesNotRun)
{
    WriteTrusty();
    // The file is changed while the box is open, after the digest for the question was taken. The
    // consent therefore belongs to the old content, and the main module is checked against it when
    // it is about to run.
    boxes.Answer("OK", [this](MessageBoxDialog&) { test::WriteFile(Folder() + "/main.luau", "print('changed ran')"); });
    Reload();
    EXPECT_EQ(TakePrinted(), QStringList());
    EXPECT_EQ(LoadedIds(), QStringList());
    const QStringList warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("[Scripting] Plugin failed to load: \"trusty\" \"Module changed since the "
                                       "plugin was trusted"))
        << qUtf8Printable(warnings[0]);

    // The next load asks about what is there now.
    EXPECT_EQ(ReloadAnswering("OK"), 1);
    EXPECT_EQ(TakePrinted(), QStringList{"changed ran"});
}

TEST_F(PluginTrust, WithoutAWindowToAskInOnlyTrustedPluginsLoad)
{
    // Stopped before a second service starts. The fixture's destructor calls Deinitialize on it
    // once more, so that method has to bear a repeated call.
    service.Deinitialize();
    tessary::scripting::ScriptingService windowless(nullptr, nullptr);
    windowless.Initialize();
    WriteTrusty();
    WritePlugin("known", Manifest("known"), {{"main.luau", ""}});
    // Recorded through the stopped service and yet found by the other one, because trust is held
    // in the settings and not in a service object.
    Trust("known");
    windowless.ReloadPlugins();
    // With no window there is no question: "trusty" is left out and "known" loads from its record.
    EXPECT_EQ(boxes.Shown().size(), 0);
    ASSERT_TRUE(windowless.PluginManager());
    ASSERT_EQ(windowless.PluginManager()->Plugins().size(), 1);
    EXPECT_EQ(windowless.PluginManager()->Plugins()[0]->id, "known");
    windowless.Deinitialize();
}

// The digest is what trust records hold from one version to the next. It took the files' bytes one after another, so
// that bytes moved from one module to the next changed the code without changing the digest.
TEST(PluginContent, TheDigestTakesTheManifestThenEachCoveredFileByNameInPathOrder)
{
    QDir().mkpath(test::ScratchPath("digest"));
    // canonicalFilePath gives an empty string for a missing folder, so the folder is created
    // first.
    const QString folder = QFileInfo(test::ScratchPath("digest")).canonicalFilePath();
    const QByteArray manifest = R"({"id": "digest"})";
    const struct {
        const char* file;
        const char* bytes;
    } files[] = {
        {"plugin.json", R"({"id": "digest"})"},
        {"a.luau", "a"},
        {"B.lua", "B"},
        {"sub/c.JSON", "c"},
        {"sub/deeper/d.luau", "d"},
        {".hidden.luau", "hidden"},
        {".hidden/e.luau", "hidden"},
        {"notes.txt", "notes"},
        {"image.png", "image"},
    };
    for (const auto& [file, bytes] : files)
        test::WriteFile(folder + '/' + file, bytes);
    // The link to a folder is not followed, so the files of "sub" count once. The link to a file
    // counts as a file of its own name with the bytes it leads to.
    QFile::link(folder + "/sub", folder + "/linked_folder");
    QFile::link(folder + "/a.luau", folder + "/z_link.luau");

    const auto sha = [](const QByteArray& bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    };
    // The expected digest is a SHA-256 over other hashes: first that of the manifest, then one
    // entry for each covered file in path order.
    QCryptographicHash expected(QCryptographicHash::Sha256);
    expected.addData(sha(manifest));
    // "B" sorts before "a", the manifest enters as a ".json" file too, and the link to a file counts.
    const std::pair<const char*, QByteArray> covered[] = {{"B.lua", "B"},
                                                          {"a.luau", "a"},
                                                          {"plugin.json", manifest},
                                                          {"sub/c.JSON", "c"},
                                                          {"sub/deeper/d.luau", "d"},
                                                          {"z_link.luau", "a"}};
    // An entry is the relative path, a zero byte and the 32-byte hash of the contents. The zero
    // ends the path and the hash has a fixed length, so bytes cannot pass from one entry to the
    // next unnoticed.
    for (const auto& [file, bytes] : covered)
        expected.addData(QByteArray(file) + '\0' + sha(bytes));
    const tessary::scripting::ScriptPluginContent content = tessary::scripting::ScanPluginContent(folder, manifest);
    EXPECT_EQ(content.hash, QString::fromLatin1(expected.result().toHex()));
    EXPECT_EQ(tessary::scripting::ComputePluginHash(folder, manifest), content.hash);
    // Six entries go into the digest above, but five files are held here, so the two counts must
    // not be taken for the same.
    EXPECT_EQ(content.files.size(), 5);
    // Covers needs both to match: a path that was scanned and the bytes it had then.
    EXPECT_TRUE(content.Covers(folder + "/sub/c.JSON", "c"));
    EXPECT_FALSE(content.Covers(folder + "/sub/c.JSON", "changed"));
    EXPECT_FALSE(content.Covers(folder + "/.hidden.luau", "hidden"));

    // Moving a byte from one module to the next, or renaming one, is a new content.
    test::WriteFile(folder + "/sub/c.JSON", "");
    // Joined, the two files still read "cd", as they did with "c" and "d"; only hashing them one
    // by one tells the two states apart.
    test::WriteFile(folder + "/sub/deeper/d.luau", "cd");
    EXPECT_NE(tessary::scripting::ComputePluginHash(folder, manifest), content.hash);
    test::WriteFile(folder + "/sub/c.JSON", "c");
    test::WriteFile(folder + "/sub/deeper/d.luau", "d");
    // The old bytes bring the old digest back, so it depends on paths and contents and not on when
    // a file was written.
    EXPECT_EQ(tessary::scripting::ComputePluginHash(folder, manifest), content.hash);
    // The new name keeps the same bytes and the same place in the order, before
    // "sub/deeper/d.luau", so the path alone makes the difference.
    QFile::rename(folder + "/sub/c.JSON", folder + "/sub/c2.JSON");
    EXPECT_NE(tessary::scripting::ComputePluginHash(folder, manifest), content.hash);
}

} // namespace
