#include "tests/fuzz/ReaderSupport.h"

#include "app/scripting/console/ScriptConsoleWindow.h"
#include "app/scripting/console/ScriptDocument.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <utility>

// The console's session file, which a start of the program reads back.
namespace readers {
namespace {

const QString kSessionFolder = QStringLiteral("console/session");
const QString kOutsideScript = QStringLiteral("console/script.luau");

/// Files that no session may change or remove: beside the session's copies, and outside its folder.
const struct {
    const char* name;
    const char* text;
} kKeptFiles[] = {
    {"console/session/notes.txt", "notes\n"},
    {"console/session/tab-copy.lua", "return 'not a copy'\n"},
    {"console/tab-outside.luau", "return 'outside'\n"},
    {"console/script.luau", "print('a script of the user')\n"},
};

/// The copies that the seeds name, written anew before every input.
const struct {
    const char* name;
    const char* text;
} kCopies[] = {
    {"tab-1.luau", "print('first')\n"},
    {"tab-2.luau", "local x = 1\nreturn x\n"},
    {"tab-unnamed.luau", ""},
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The files that the session's tabs name as theirs, as they are now; only those below the scratch folder.
QHash<QString, QByteArray> NamedFiles(const QByteArray& session)
{
    QHash<QString, QByteArray> files;
    const QString scratch = Scratch().absolutePath() + u'/';
    for (const QJsonValue& tab : QJsonDocument::fromJson(session).object().value(QStringLiteral("tabs")).toArray()) {
        const QString path = QFileInfo(tab.toObject().value(QStringLiteral("path")).toString()).absoluteFilePath();
        if (path.startsWith(scratch) && QFileInfo(path).isFile())
            files.insert(path, ReadAll(path));
    }
    return files;
}

void PrepareSessionFolder(const QByteArray& session)
{
    // Set for each input: the scratch folder goes with each Shutdown().
    qputenv("TESSARY_SCRIPT_EDITOR_SESSION_DIR", Scratch().filePath(kSessionFolder).toUtf8());
    QDir folder(Scratch().filePath(kSessionFolder));
    if (!folder.removeRecursively() || !folder.mkpath("."))
        qFatal("Cannot prepare the console's session folder");
    for (const auto& [name, text] : kKeptFiles)
        WriteScratchFile(name, text);
    for (const auto& [name, text] : kCopies)
        WriteScratchFile(kSessionFolder + u'/' + QLatin1String(name), text);
    // A session that points a tab at a file of the user's names it by a path that this process alone knows.
    WriteScratchFile(kSessionFolder + "/session.json",
                     QByteArray(session).replace("$SCRIPT", Scratch().filePath(kOutsideScript).toUtf8()));
}

using tessary::scripting::ScriptConsoleWindow;

// Made once, for the first input: a window costs far more than a session. Never destroyed at exit, when the
// application object that it needs may be gone; only ReleaseConsole() destroys it.
ScriptConsoleWindow*& HeldConsole()
{
    static ScriptConsoleWindow* console = nullptr;
    return console;
}

} // namespace

void ReadConsoleSession(const QByteArray& input)
{
    PrepareSessionFolder(input);
    const QHash<QString, QByteArray> named = NamedFiles(ReadAll(Scratch().filePath(kSessionFolder + "/session.json")));

    // As a start of the program reads the session: the window made for the first input reads it as its own start
    // did, and each later one drops what the input before left open, and reads its session afresh.
    ScriptConsoleWindow*& console = HeldConsole();
    if (console)
        console->ReopenSession();
    else
        console = new ScriptConsoleWindow(nullptr, nullptr);
    Require(console->DocumentCount() > 0, "the console opens with a tab");
    Require(console->ActiveDocumentIndex() >= 0 && console->ActiveDocumentIndex() < console->DocumentCount(),
            "one of the tabs is shown");
    for (int index = 0; index < console->DocumentCount(); ++index)
        Require(console->DocumentAt(index) != nullptr, "every tab has its document");

    // As the console writes its session after a change, and when the program quits.
    console->SaveSessionNow();
    const QJsonObject written =
        QJsonDocument::fromJson(ReadAll(Scratch().filePath(kSessionFolder + "/session.json"))).object();
    static const QRegularExpression kCopyName(QStringLiteral("^tab-[^/\\\\]+\\.luau$"));
    for (const QJsonValue& tab : written.value(QStringLiteral("tabs")).toArray()) {
        const QString copy = tab.toObject().value(QStringLiteral("temp")).toString();
        Require(kCopyName.match(copy).hasMatch() && QFileInfo::exists(Scratch().filePath(kSessionFolder + u'/' + copy)),
                "a written tab has its copy in the session's folder");
    }
    Settle();

    for (const auto& [name, text] : kKeptFiles)
        Require(ReadAll(Scratch().filePath(name)) == text, "a session changes no file but its own copies");
    for (auto file = named.cbegin(); file != named.cend(); ++file)
        Require(ReadAll(file.key()) == file.value(), "a session leaves the files of its tabs as they are");
}

void WriteConsoleSessionSeeds(const QDir& folder)
{
    WriteSeed(folder, "tabs.json", R"({
    "version": 1,
    "active": 1,
    "untitledCounter": 4,
    "tabs": [
        {"kind": "untitled", "temp": "tab-1.luau", "displayName": "Untitled 3", "dirty": true, "cursor": 5, "scroll": 0},
        {"kind": "file", "path": "$SCRIPT", "temp": "tab-2.luau", "dirty": true, "cursor": 12, "scroll": 3},
        {"kind": "template", "temp": "tab-unnamed.luau", "displayName": "Arrange in a grid", "dirty": false}
    ]
})");
    WriteSeed(folder, "clean-file.json",
              R"({"version": 1, "active": 0, "tabs": [{"kind": "file", "path": "$SCRIPT", "temp": "tab-1.luau"}]})");
    WriteSeed(folder, "outside-copies.json", R"({"version": 1, "active": 7, "untitledCounter": -3, "tabs": [
        {"kind": "untitled", "temp": "../tab-outside.luau"},
        {"kind": "untitled", "temp": "tab-copy.lua"},
        {"kind": "file", "path": "", "temp": "notes.txt", "dirty": true}
    ]})");
    WriteSeed(folder, "empty.json", R"({"version": 1, "tabs": []})");
}

void ReleaseConsole()
{
    delete std::exchange(HeldConsole(), nullptr);
}

} // namespace readers
