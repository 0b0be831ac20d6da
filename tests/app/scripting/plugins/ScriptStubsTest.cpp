#include "app/scripting/plugins/ScriptStubs.h"
#include "framework/input/InputManager.h"
#include "framework/scripting/ScriptEngine.h"
#include "tests/app/scripting/plugins/PluginFixture.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

using tessary::scripting::ScriptRunOptions;
using tessary::scripting::ScriptStubs;

/// The members of one block of the definitions, "name: type" by name; a table of functions inside `Tessary` gives
/// its members as "table.name".
QMap<QString, QString> Block(const QString& stubs, const QString& head)
{
    QMap<QString, QString> members;
    const QStringList lines = stubs.section("export type " + head + " = {\n", 1).section("\n}\n", 0, 0).split('\n');
    QString table;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith("--"))
            continue;
        if (trimmed == "},") {
            table.clear();
            continue;
        }
        const QString name = trimmed.section(": ", 0, 0);
        const QString type = trimmed.section(": ", 1).chopped(trimmed.endsWith(',') ? 1 : 0);
        if (type == "{") {
            table = name;
            continue;
        }
        members.insert(table.isEmpty() ? name : table + '.' + name, type);
    }
    return members;
}

/// The quoted values of a union type.
QStringList UnionValues(const QString& stubs, const QString& name)
{
    const QString text = stubs.section("export type " + name + " =", 1).section("\n\n", 0, 0);
    QStringList values;
    for (const QRegularExpressionMatch& match : QRegularExpression("\"([^\"]*)\"").globalMatch(text))
        values << match.captured(1);
    return values;
}

/// The Luau types that a value of a definition's type may have.
QStringList LuauTypesOf(QString type)
{
    if (type.contains(" -> "))
        return {"function"};
    const bool optional = type.endsWith('?');
    if (optional)
        type.chop(1);
    QStringList types;
    if (type == "string" || type == "ItemType" || type.startsWith('"'))
        types << "string";
    else if (type == "number" || type == "boolean")
        types << type;
    else if (type.startsWith('{') || type == "Capture")
        types << "table";
    else if (type == "Item" || type == "Board" || type.startsWith("Future<"))
        types << "userdata";
    else if (type == "()")
        types << "nil";
    else if (type == "any")
        types << "nil"
              << "string"
              << "number"
              << "boolean"
              << "table"
              << "userdata";
    if (optional)
        types << "nil";
    return types;
}

/// While it lives, the input manager holds only `ids`; then it has its own actions again, in their order.
class OnlyActions
{
public:
    explicit OnlyActions(const QStringList& ids)
        : m_input(hx::input::InputManager::Get())
        , m_kept(m_input->GetActions())
    {
        for (QAction* action : std::as_const(m_kept))
            m_input->UnregisterAction(action);
        for (const QString& id : ids) {
            auto* action = new QAction(&m_owner);
            action->setObjectName(id);
            m_input->RegisterAction(action);
        }
    }
    ~OnlyActions()
    {
        for (QAction* action : m_input->GetActions())
            m_input->UnregisterAction(action);
        for (QAction* action : std::as_const(m_kept))
            m_input->RegisterAction(action);
    }

private:
    hx::input::InputManager* m_input;
    QList<QAction*> m_kept;
    QObject m_owner;
};

class ScriptStubsTest : public test::PluginFixture
{
protected:
    /// What the chunk returned, run as the console runs code.
    QJsonValue Evaluate(const QString& chunk)
    {
        ScriptRunOptions options;
        options.showConsoleOnError = false;
        const tessary::scripting::ScriptRunOutcome outcome = service.RunSource(chunk, options);
        EXPECT_TRUE(outcome.ok) << outcome.error.toStdString() << '\n' << chunk.toStdString();
        return outcome.value;
    }
};

TEST_F(ScriptStubsTest, TheTextIsLaidOutForTheConsoleAndListsTheActionsOfTheMoment)
{
    {
        const OnlyActions none({});
        const QString stubs = ScriptStubs::Generate(nullptr);
        EXPECT_TRUE(stubs.startsWith("-- Auto-generated Tessary scripting definitions. Do not edit.\n--!strict\n\n"
                                     "export type Vec2 = { x: number, y: number }\nexport type ItemType =\n"));
        EXPECT_TRUE(stubs.contains("\nexport type ActionId = string\n\nexport type ActionInfo = {\n"));
        EXPECT_TRUE(stubs.endsWith("}\n\ndeclare tessary: Tessary\n\n"));
        EXPECT_FALSE(stubs.contains('\t'));
        for (const QString& line : stubs.split('\n')) {
            const qsizetype indent = line.size() - QString(line).remove(QRegularExpression("^ +")).size();
            EXPECT_EQ(indent % 4, 0) << line.toStdString();
        }
    }
    {
        const OnlyActions two({"action_toggle_fullscreen", "action_toggle_frameless"});
        EXPECT_TRUE(ScriptStubs::Generate(nullptr).contains(
            "\nexport type ActionId = \"action_toggle_frameless\" | \"action_toggle_fullscreen\"\n"));
    }

    // A plug-in's action is listed once its object exists; the engine's own definitions follow the API's.
    WritePlugin("stubbed", Manifest("stubbed", {{"actions", QJsonArray{QJsonObject{{"id", "go"}}}}}),
                {{"main.luau", ""}});
    Trust("stubbed");
    Reload();
    const QString stubs = service.GenerateStubs();
    EXPECT_TRUE(stubs.contains("\"script.stubbed.go\""));
    EXPECT_TRUE(stubs.contains("\ndeclare tessary: Tessary\n\n-- Value types and QObject bindings registered by "
                               "Tessary.\n" +
                               service.Engine()->ExportTypeDefinitions()));
}

TEST_F(ScriptStubsTest, TheApiTypeListsEveryMemberOfTheTableAndNothingElse)
{
    QStringList members;
    for (const QJsonValue& member : Evaluate(R"(
        local members = {}
        for name, value in tessary do
            if type(value) == "table" then
                for inner in value do table.insert(members, name .. "." .. inner) end
            else
                table.insert(members, name)
            end
        end
        return members
    )")
                                        .toArray())
        members << member.toString();
    members.sort();
    QStringList declared = Block(service.GenerateStubs(), "Tessary").keys();
    declared.sort();
    EXPECT_EQ(members, declared);
    EXPECT_EQ(members.size(), 60);
}

// The definitions said that project.saveAs gives a future, and knew no "todo" and no "item" among the item types.
TEST_F(ScriptStubsTest, WhatTheFunctionsAndHandlesGiveIsWhatTheirTypesSay)
{
    OpenNewProject("board", 1);
    const QString stubs = service.GenerateStubs();
    const QMap<QString, QString> api = Block(stubs, "Tessary");

    // Calls that are safe on a board with one portal, by member.
    const QMap<QString, QString> calls{
        {"version", "tessary.version"},
        {"apiVersion", "tessary.apiVersion"},
        {"boards.active", "tessary.boards.active()"},
        {"boards.list", "tessary.boards.list()"},
        {"boards.activate", "tessary.boards.activate(tessary.boards.active().id)"},
        {"selection.items", "tessary.selection.items()"},
        {"selection.uids", "tessary.selection.uids()"},
        {"selection.clear", "tessary.selection.clear()"},
        {"items.all", "tessary.items.all()"},
        {"items.find", "tessary.items.find({type = 'portal'})"},
        {"items.get", "tessary.items.get(tessary.items.all()[1].uid)"},
        {"items.createNote", "tessary.items.createNote()"},
        {"items.createText", "tessary.items.createText('<p>x</p>')"},
        {"items.createColorSwatch", "tessary.items.createColorSwatch('#ff0000')"},
        {"items.duplicate", "tessary.items.duplicate(tessary.items.all())"},
        {"items.group", "tessary.items.group(tessary.items.all())"},
        {"actions.list", "tessary.actions.list()"},
        {"actions.setShortcut", "tessary.actions.setShortcut('action_script_console', 'Ctrl+Alt+J')"},
        {"undo.canUndo", "tessary.undo.canUndo()"},
        {"undo.canRedo", "tessary.undo.canRedo()"},
        {"events.off", "tessary.events.off(12345)"},
        {"settings.get", "tessary.settings.get('scripting', 'timeout_ms')"},
        {"settings.set", "tessary.settings.set('scripting', 'timeout_ms', 10000)"},
        {"project.current", "tessary.project.current()"},
        {"project.saveAs", "tessary.project.saveAs('')"},
        {"clipboard.copy", "tessary.clipboard.copy()"},
        {"image.capture", "tessary.image.capture(tessary.items.all()[1])"},
        {"search", "tessary.search('portal')"},
        {"log", "tessary.log('x')"},
    };
    for (auto call = calls.cbegin(); call != calls.cend(); ++call) {
        ASSERT_TRUE(api.contains(call.key())) << call.key().toStdString();
        QString type = api[call.key()];
        type = type.contains(" -> ") ? type.section(" -> ", -1) : type;
        const QString given = Evaluate("return type((" + call.value() + "))").toString();
        EXPECT_TRUE(LuauTypesOf(type).contains(given))
            << call.key().toStdString() << " gives a " << given.toStdString() << ", declared " << type.toStdString();
    }

    // Every field and method of the handles, on items of several kinds.
    const QMap<QString, QString> item = Block(stubs, "Item");
    const QMap<QString, QString> board = Block(stubs, "Board");
    const QStringList itemTypes = UnionValues(stubs, "ItemType");
    EXPECT_TRUE(itemTypes.contains("todo"));
    EXPECT_TRUE(itemTypes.contains("item"));
    Evaluate("tessary.items.createNote() tessary.items.createText('<p>x</p>') tessary.items.createColorSwatch('#00f')"
             " tessary.items.group({tessary.items.createNote()})");
    const int count = Evaluate("return #tessary.items.all()").toInt();
    ASSERT_GE(count, 5);
    for (int index = 1; index <= count; ++index) {
        for (auto member = item.cbegin(); member != item.cend(); ++member) {
            const QString given =
                Evaluate(QString("return type(tessary.items.all()[%1].%2)").arg(index).arg(member.key())).toString();
            EXPECT_TRUE(LuauTypesOf(member.value()).contains(given))
                << "item " << index << " " << member.key().toStdString() << " gives a " << given.toStdString();
        }
        const QString kind = Evaluate(QString("return tessary.items.all()[%1].type").arg(index)).toString();
        EXPECT_TRUE(itemTypes.contains(kind)) << kind.toStdString();
    }
    for (auto member = board.cbegin(); member != board.cend(); ++member) {
        const QString given = Evaluate("return type(tessary.boards.active()." + member.key() + ")").toString();
        EXPECT_TRUE(LuauTypesOf(member.value()).contains(given)) << member.key().toStdString();
    }
    EXPECT_EQ(Evaluate("return type(tessary.boards.active():saveAs(''))").toString(), "userdata");
    EXPECT_EQ(Evaluate("return type(tessary.boards.active():saveAs('').await)").toString(), "function");
}

} // namespace
