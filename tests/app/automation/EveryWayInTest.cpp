#include "app/automation/McpBackend.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/Settings.h"
#include "app/items/media/PdfItem.h"
#include "app/scripting/ScriptingService.h"
#include "framework/input/InputManager.h"
#include "framework/platform/UserPrompts.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "mcp/McpTools.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/EveryItemKind.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Oracle.h"
#include "tests/support/ScriptApi.h"
#include "tests/support/Settling.h"
#include "tests/support/VisionServer.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>
#include <QUndoStack>

// Every way into the program, taken one at a time on a board with an item of every kind, on the same board read-only,
// and with arguments that make no sense: every action of the registry, every function that the script API's
// definitions declare and every MCP tool of the catalogue. After each the oracle checks what must hold after any step,
// and the table checks what is reported: a call that failed says so and changes nothing, one done on a read-only board
// that would have changed the board fails, and no call of a script or tool opens a modal box. The lists come from the
// registries, so that whatever is added to them is taken too.
namespace test::everywayin {
namespace {

using namespace Settings;
using tessary::mcp::McpTools;
using tessary::mcp::ToolContext;
using tessary::mcp::ToolDefinition;

/// The beginnings of the findings of each invariant, as `Describe` and the table tell them.
const QString kUndo = QStringLiteral("undo gives back exactly");
const QString kRecorded = QStringLiteral("a change is recorded");
const QString kReadOnly = QStringLiteral("a read-only board does not change");
const QString kLeft = QStringLiteral("nothing left behind");
const QString kTold = QStringLiteral("what is reported is so");
const QString kModal = QStringLiteral("what is reported is so: it opened a modal box");

/// The findings of one invariant on an entry, or on the entries whose names begin with it.
struct Row {
    QString entry;
    QString finding;
    const char* reason = "";

    bool Covers(const QString& name, const QString& what) const
    {
        return name.startsWith(entry) && what.startsWith(finding);
    }
};

/// Values that make no sense for most parameters, as Luau expressions.
const QStringList kBadValues = {
    "nil", "true", "\"\"", "0/0", "1e308", "-1", "{}", "\"\\0\"", "string.rep('x', 100000)"};
/// A uid that no item has.
const QString kUnknownUid = QStringLiteral("\"5b3a0c1e-7d2f-4a61-9e8b-000000000001\"");

/// What a way in told: whether it failed, its answer, and whether the answer names what it did (items made or changed),
/// which a write that changed nothing would then have told falsely.
struct Told {
    bool failed = false;
    QString text;
    bool names = false;
};

struct ToolAnswer {
    QJsonArray content;
    bool isError = false;
    int calls = 0;

    QString Text() const { return content.isEmpty() ? QString() : content[0]["text"].toString(); }
};

/// The answers to the questions of one take of an action, each kind in the order it is asked.
struct Answers {
    /// The buttons clicked in the message boxes.
    QStringList buttons;
    /// The paths given to the file prompts.
    QStringList files;
    /// How many dialogs that are not message boxes are accepted.
    int accepted = 0;

    QString Describe() const
    {
        QStringList parts;
        for (const QString& button : buttons)
            parts << '"' + button + '"';
        for (const QString& file : files)
            parts << QFileInfo(file).fileName();
        if (accepted)
            parts << QStringLiteral("%1 dialog(s) accepted").arg(accepted);
        return parts.join(", ");
    }
};

class EveryWayIn : public BoardWindowFixture
{
protected:
    EveryWayIn()
    {
        // Dialogs that are not message boxes are closed as the user would, and counted.
        m_dialogCloser.callOnTimeout([this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || qobject_cast<hx::ui::widgets::MessageBoxDialog*>(modal))
                return;
            ++closedDialogs;
            auto* dialog = qobject_cast<QDialog*>(modal);
            if (dialog && dialogsToAccept > 0) {
                --dialogsToAccept;
                dialog->accept();
            } else if (dialog) {
                dialog->reject();
            } else {
                modal->close();
            }
        });
        m_dialogCloser.start(10);
        service.Initialize();
        SetPreference(Categories::SCRIPTING, Scripting::ALLOW_REMOTE_SCENE_EDITS, true);
        // An autosave that came between a step and its undo and redo cleared the mark that the redo is checked to
        // give back, as often as a slow machine let its delay run out during the table.
        SetPreference(Categories::SAVING_LOADING, SavingLoading::AUTOSAVE, false);
    }
    ~EveryWayIn() override { service.Deinitialize(); }

    /// Opens a board in a project with an item of every kind and waits until all have loaded.
    void OpenBoardWithEveryItemKind()
    {
        project = OpenNewProject("board");
        BoardCanvas& canvas = ActiveCanvas();
        FillWithEveryItemKind(canvas);
        itemCount = ItemCount();
        // The steps through the frames move every selected medium. The GIF plays by itself, so a step back or to the
        // start changed something only while it stood past its first frame, and nothing whenever the step came as it
        // stood on frame 0. The PDF, which never plays, stands on its second page: each step back has something to
        // move whatever frame the GIF shows.
        PdfItem* pdf = canvas.GetCanvasItems<PdfItem>(false).value(0);
        ASSERT_TRUE(pdf);
        ASSERT_TRUE(WaitUntil([pdf] { return pdf->GetNumFrames() == 2; }));
        pdf->JumpToFrame(1);
        ASSERT_EQ(pdf->GetCurrentFrame(), 1);
        ASSERT_TRUE(SaveAndWait());
        savedBoard = ReadFile(BoardPath(project));
        Baseline();
    }

    /// Takes what the table restores to from the board as it is now.
    void Baseline()
    {
        tessary::scripting::ScriptRunOptions options;
        options.showConsoleOnError = false;
        textUid = service.RunSource("return tessary.items.find({type = 'text'})[1].uid", options).value.toString();
        ASSERT_FALSE(textUid.isEmpty());
        boardId = service.BoardId(&ActiveCanvas()).toString(QUuid::WithoutBraces);
        baseline = ActiveCanvas().GetUndoStack()->index();
        for (const auto& item : ActiveCanvas().GetCanvasItems(false))
            baselineItems.insert(item.toStrongRef()->GetUID());
        windows = Observe().windows;
        importable = MakeImage("more.png");
        baselineRecord = test::Settle([this] { return Kept(Camera(window).Take(*window.ActiveTab()).record); });
    }

    /// Opens the board again from its file as it was first saved, for a step whose change no undo gives back (a
    /// fault that the oracle has told): else it would stay for every entry after it.
    void Reopen()
    {
        ASSERT_TRUE(window.CloseTab(window.ActiveTabIndex(), /*ask=*/false));
        WriteFile(BoardPath(project), savedBoard);
        desktop.HoldModifiers(Qt::ShiftModifier);
        ASSERT_TRUE(window.OpenProject(project));
        desktop.HoldModifiers(Qt::NoModifier);
        ASSERT_TRUE(WaitUntil([this] { return window.GetActiveBoardCanvas() && ItemCount() == itemCount; }));
        window.SetReadOnlyMode(readOnly);
        Baseline();
        ++reopened;
    }

    /// Back to the board as it was, all selected, in the idle state, with no other window open.
    void Restore()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && !windows.contains(widget))
                widget->close();
        }
        BoardCanvas& canvas = ActiveCanvas();
        canvas.GoToInitialState();
        canvas.GetUndoStack()->setIndex(baseline);
        // An item that a step added without an undo step (a fault told by the oracle) would stay for every later
        // entry; it goes, so that each entry is told its own findings only.
        QList<QUuid> strays;
        for (const auto& item : canvas.GetCanvasItems(false)) {
            if (const QUuid uid = item.toStrongRef()->GetUID(); !baselineItems.contains(uid))
                strays << uid;
        }
        for (const QUuid& uid : std::as_const(strays))
            canvas.RemoveItem(uid);
        if (const QJsonObject now = Kept(Camera(window).Take(*window.ActiveTab()).record); now != baselineRecord) {
            Reopen();
        }
        ActiveCanvas().SelectAllItems();
        QGuiApplication::clipboard()->clear();
    }

    /// The modal windows opened so far: message boxes, file prompts and the other dialogs.
    qsizetype Modals() const { return boxes.Shown().size() + desktop.Prompts().size() + closedDialogs; }

    /// Takes one step through the oracle and expects every invariant to hold. Gives whether the active board's record
    /// or files changed.
    bool Step(const QString& description, const std::function<void()>& step, const QString& action = {})
    {
        oracle->Begin(description, action);
        const BoardPicture before = *oracle->Last().ActiveBoard();
        step();
        const QList<Finding> findings = oracle->End();
        for (const Finding& finding : findings)
            Report(description, Describe({finding}));
        const BoardPicture* after = oracle->Last().ActiveBoard();
        return !after || Kept(after->record) != Kept(before.record) || after->content != before.content ||
               after->undoCount != before.undoCount;
    }

    /// The record less what the oracle's rows say is no change of the board (where it is looked at).
    static QJsonObject Kept(QJsonObject record)
    {
        for (const Exception& row : Exceptions()) {
            if (row.invariant == Invariant::ChangeRecorded) {
                for (const QString& member : row.members)
                    record.remove(member);
            }
        }
        return record;
    }

    /// What a reported outcome must agree with: a failure changed nothing, a success on a read-only board of a call
    /// that changes the board elsewhere is a failure that was not told, and a call that the program itself takes for
    /// a write (`write`) and whose answer names what it did had its effect on the board that can be written.
    void ExpectToldSo(const QString& entry, const Told& told, bool changed, qsizetype modalsBefore, bool write = false)
    {
        if (told.failed && changed)
            Report(entry, "what is reported is so: it failed (" + told.text.left(200) + ") but changed the board");
        if (readOnly && !told.failed && writes.contains(entry))
            Report(entry, "what is reported is so: it answered done on a read-only board, where it changes nothing");
        if (!readOnly && !told.failed && changed)
            writes.insert(entry);
        if (!readOnly && !told.failed && told.names && !changed && write)
            Report(entry, "what is reported is so: a write answered what it did (" + told.text.left(200) +
                              ") and changed nothing");
        if (Modals() != modalsBefore) {
            const QString prompt =
                desktop.Prompts().isEmpty() ? QString() : ", the last file prompt: \"" + desktop.Prompts().last().title;
            Report(entry, "what is reported is so: it opened a modal box (the last message box: \"" +
                              boxes.Last().title + "\"" + prompt + "\")");
        }
    }

    /// Fails the test unless a known-fault row names the entry.
    void Report(const QString& entry, const QString& what)
    {
        if (collected) {
            collected->append(entry + ": " + what);
            return;
        }
        for (const Row& row : byDesign) {
            if (row.Covers(entry, what))
                return;
        }
        for (const Row& row : knownFaults) {
            if (row.Covers(entry, what)) {
                shownFaults.insert(&row);
                return;
            }
        }
        ADD_FAILURE() << entry.toStdString() << ": " << what.toStdString();
    }

    /// Each known fault of the entries taken must still show: a mended one has its row removed.
    void ExpectKnownFaultsShown() const
    {
        for (const Row& row : knownFaults) {
            const bool taken = std::any_of(takenEntries.begin(), takenEntries.end(),
                                           [&](const QString& entry) { return entry.startsWith(row.entry); });
            if (taken && !shownFaults.contains(&row))
                ADD_FAILURE() << "the known fault \"" << row.finding.toStdString() << "\" of \""
                              << row.entry.toStdString() << "\" no longer shows: remove its row";
        }
    }

    /// Runs one call of the script API as a script of its own; gives whether it raised an error, and the error or
    /// the answer.
    Told RunCall(const QString& call, bool allowWrite = true)
    {
        tessary::scripting::ScriptRunOptions options;
        options.showConsoleOnError = false;
        options.allowSceneWrite = allowWrite;
        // The longest limit a run may have, which is no part of what the table checks: with the usual 10 s, a text of
        // 100 000 characters, which takes a few seconds to make, timed out on a loaded machine.
        options.timeoutMs = tessary::scripting::ScriptingService::MaxTimeoutMs();
        // A call that answers false says that it failed, as one that raises an error does. An answer that names what
        // was done is an item or a list of some; a future tells its outcome later.
        const auto outcome = service.RunSource(
            "local ok, answer = pcall(function() return " + call +
                " end)\nlocal names = (type(answer) == 'userdata' and not tostring(answer):find('^Future')) or "
                "(type(answer) == 'table' and next(answer) ~= nil)"
                "\nreturn {ok = ok and answer ~= false, answer = tostring(answer), names = ok and names}",
            options);
        if (!outcome.ok)
            Report(call, "the run itself failed: " + outcome.error);
        const QJsonObject answer = outcome.value.toObject();
        return {!outcome.ok || !answer["ok"].toBool(), answer["answer"].toString(), answer["names"].toBool()};
    }

    ToolAnswer CallTool(const QString& name, const QJsonObject& arguments)
    {
        auto answer = std::make_shared<ToolAnswer>();
        ToolContext context;
        context.arguments = arguments;
        context.cancelled = std::make_shared<std::atomic_bool>(false);
        tools.Call(name, context, [answer](const QJsonArray& content, bool isError) {
            ++answer->calls;
            answer->content = content;
            answer->isError = isError;
        });
        EXPECT_TRUE(WaitUntil([&] { return answer->calls > 0; })) << name.toStdString();
        EXPECT_EQ(answer->calls, 1) << name.toStdString();
        return *answer;
    }

    /// A value that makes sense for the parameter, as a Luau expression; empty for one the table cannot make.
    QString GoodValue(const QString& name, QString type) const
    {
        const QString uid = '"' + textUid + '"';
        if (type.endsWith('?') && !type.startsWith('{'))
            return "nil";
        if (type.contains("->"))
            return "function() end";
        if (type.contains("Item | string"))
            return "{" + uid + "}";
        if (type == "Item")
            return "tessary.items.get(" + uid + ")";
        if (type.startsWith("Vec2"))
            return "{x = 10, y = 20}";
        if (type.startsWith("{string} | string"))
            return '"' + importable + '"';
        if (type == "{string}")
            return "{\"tag\"}";
        if (type.startsWith('{'))
            return type.endsWith('?') ? "nil" : "{}";
        if (type == "InputForm")
            return "{fields = {{key = 'a'}}}";
        if (type.startsWith("EventName"))
            return "\"scene.changed\"";
        if (type.startsWith("ActionId"))
            return QStringLiteral("\"%1\"").arg(actions::ACTION_SELECT_ALL);
        if (type == "number") {
            const QHash<QString, QString> numbers{{"seconds", "0"}, {"degrees", "15"}, {"factor", "1.5"}};
            return numbers.value(name, "10");
        }
        if (type == "any")
            return "\"value\"";
        if (type == "string") {
            const QHash<QString, QString> strings{
                {"uid", uid},
                {"board_id", '"' + boardId + '"'},
                {"url", "\"http://127.0.0.1:1/picture.png\""},
                {"html", "\"<p>more</p>\""},
                {"color", "\"#ff8800\""},
                {"name", "\"label\""},
                {"category", QStringLiteral("\"%1\"").arg(Categories::SCRIPTING)},
                {"shortcut", "\"Ctrl+Alt+Shift+F12\""},
                {"id", QStringLiteral("\"%1\"").arg(actions::ACTION_SELECT_ALL)},
                {"query", "\"text\""},
            };
            return strings.value(name, "\"value\"");
        }
        return {};
    }

    /// Where a function is called: the API's table, or a handle of the text item or of the board.
    QString Receiver(const ScriptFunction& function) const
    {
        if (function.table == "Item")
            return "tessary.items.get(\"" + textUid + "\")";
        if (function.table == "Board")
            return "tessary.boards.active()";
        return function.table;
    }

    QString Call(const ScriptFunction& function, const QStringList& arguments) const
    {
        const QString separator = function.table.front().isUpper() ? ":" : ".";
        return Receiver(function) + separator + function.name + '(' + arguments.join(", ") + ')';
    }

    /// Takes one call through the oracle and the checks of what it told.
    void TakeCall(const QString& entry, const QString& call, bool write = false)
    {
        SCOPED_TRACE(call.toStdString());
        Take(entry, write, [&] { return RunCall(call); });
    }

    /// Takes one way in through the oracle and the checks of what it told.
    void Take(const QString& entry, bool write, const std::function<Told()>& call)
    {
        Restore();
        const qsizetype modals = Modals();
        Told told;
        const bool changed = Step(entry, [&] { told = call(); });
        takenEntries << entry;
        ExpectToldSo(entry, told, changed, modals, write);
        ++calls;
    }

    /// Whether the program refuses the call to a script that may not change the board: it then takes it for a write.
    bool RefusedWithoutWrites(const QString& entry, const QString& call)
    {
        bool refused = false;
        Take(entry + " without writes", false, [&] {
            const Told told = RunCall(call, /*allowWrite=*/false);
            refused = told.failed &&
                      (told.text.contains("not allowed to modify") || told.text.contains("disabled for read-only"));
            return told;
        });
        return refused;
    }

    /// A value that makes sense for a property of a tool's schema.
    QJsonValue GoodArgument(const QString& name, const QJsonObject& schema) const
    {
        if (name == "boardId")
            return boardId;
        if (name == "source")
            return QStringLiteral("tessary.items.get('%1').label = 'from a tool'\nreturn true").arg(textUid);
        if (schema.contains("enum"))
            return schema["enum"][0];
        const QString type = schema["type"].toString();
        if (type == "integer")
            return schema["default"].toInt(-1) >= schema["minimum"].toInt() ? schema["default"] : schema["minimum"];
        if (type == "boolean")
            return schema["default"].toBool(true);
        if (type == "array")
            return QJsonArray{GoodArgument(name == "uids" ? "uid" : name, schema["items"].toObject())};
        if (type == "object") {
            QJsonObject object;
            const QJsonObject properties = schema["properties"].toObject();
            for (auto property = properties.begin(); property != properties.end(); ++property)
                object.insert(property.key(), GoodArgument(property.key(), property->toObject()));
            return object;
        }
        if (name.contains("uid", Qt::CaseInsensitive))
            return textUid;
        return "value";
    }

    /// Values that break a property of a tool's schema: a wrong type, and each bound overstepped.
    static QList<QJsonValue> BadArguments(const QString& name, const QJsonObject& schema)
    {
        const QString type = schema["type"].toString();
        QList<QJsonValue> values{QJsonValue::Null, QJsonObject{{"x", 1}}};
        if (type == "string")
            values << 42 << "" << QString(100000, 'x');
        if (name.contains("uid", Qt::CaseInsensitive) || name == "boardId")
            values << kUnknownUid.mid(1, kUnknownUid.size() - 2);
        if (type == "integer")
            values << "12" << 1e300 << -1e300 << 1.5 << schema["minimum"].toInt() - 1 << schema["maximum"].toInt() + 1;
        if (type == "boolean")
            values << "true" << 1;
        if (type == "array") {
            values << "x" << QJsonArray{} << QJsonArray{42};
            if (schema.contains("maxItems"))
                values << QJsonArray::fromStringList(QStringList(schema["maxItems"].toInt() + 1, "x"));
        }
        return values;
    }

    ToolAnswer TakeTool(const QString& entry, const QString& name, const QJsonObject& arguments)
    {
        SCOPED_TRACE(entry.toStdString());
        Restore();
        const qsizetype modals = Modals();
        ToolAnswer answer;
        const bool changed = Step(entry, [&] { answer = CallTool(name, arguments); });
        takenEntries << entry;
        // The catalogue tells each tool that writes: it does not call it read-only.
        const auto definitions = tools.Definitions();
        const bool write = std::any_of(definitions.begin(), definitions.end(),
                                       [&](const ToolDefinition& tool) { return tool.name == name && !tool.readOnly; });
        // A tool's answer names what it did unless it is empty, or counts what it did and every count is 0.
        const QJsonDocument result = QJsonDocument::fromJson(answer.Text().toUtf8());
        bool names = result.isArray() ? !result.array().isEmpty() : !result.object().isEmpty();
        bool counted = false;
        bool someCounted = false;
        for (const QJsonValue& value : result.object()) {
            if (value.isDouble())
                counted = true, someCounted = someCounted || value.toDouble() != 0;
        }
        if (counted)
            names = someCounted;
        ExpectToldSo(entry, {answer.isError, answer.Text(), names}, changed, modals, write);
        if (!answer.isError && QJsonDocument::fromJson(answer.Text().toUtf8()).object().contains("error"))
            Report(entry, "what is reported is so: it answered an error as a result: " + answer.Text().left(200));
        ++calls;
        return answer;
    }

    /// Every tool of the catalogue with the arguments it requires and the items to work on, then with each argument
    /// given alone, and broken in each way.
    void TakeEveryTool()
    {
        for (const ToolDefinition& tool : tools.Definitions()) {
            const QJsonObject properties = tool.inputSchema["properties"].toObject();
            const QJsonArray required = tool.inputSchema["required"].toArray();
            QJsonObject good;
            for (auto property = properties.begin(); property != properties.end(); ++property) {
                if (required.contains(property.key()) || property.key() == "boardId" || property.key() == "uids")
                    good.insert(property.key(), GoodArgument(property.key(), property->toObject()));
            }
            TakeTool(tool.name, tool.name, good);
            TakeTool(tool.name + " {}", tool.name, {});
            ++badCalls;
            for (auto property = properties.begin(); property != properties.end(); ++property) {
                if (!good.contains(property.key())) {
                    QJsonObject arguments = good;
                    arguments.insert(property.key(), GoodArgument(property.key(), property->toObject()));
                    TakeTool(tool.name + " +" + property.key(), tool.name, arguments);
                }
                for (const QJsonValue& bad : BadArguments(property.key(), property->toObject())) {
                    QJsonObject arguments = good;
                    arguments.insert(property.key(), bad);
                    const QString shown =
                        QJsonDocument(QJsonObject{{property.key(), bad}}).toJson(QJsonDocument::Compact);
                    TakeTool(tool.name + ' ' + shown.left(80), tool.name, arguments);
                    ++badCalls;
                }
            }
        }
    }

    /// Every function of the definitions with arguments that make sense, then with each parameter given each value
    /// that makes none, and with an unknown uid where it wants one.
    void TakeEveryFunction(const QList<ScriptFunction>& functions)
    {
        for (const ScriptFunction& function : functions) {
            if (skippedFunctions.contains(function.Path()))
                continue;
            QStringList good;
            for (const auto& [name, type] : function.parameters)
                good << GoodValue(name, type);
            if (good.contains(QString())) {
                ADD_FAILURE() << function.Path().toStdString() << ": no value for its parameters; teach the table one";
                continue;
            }
            // The program tells the functions that write: it refuses them to a script that may not change the board.
            if (!readOnly && RefusedWithoutWrites(function.Path(), Call(function, good)))
                writers.insert(function.Path());
            const bool write = writers.contains(function.Path());
            if (!skippedGoodCalls.contains(function.Path()))
                TakeCall(function.Path(), Call(function, good), write);
            // With no argument at all, which reads differently from a nil given.
            if (!good.isEmpty())
                TakeCall(function.Path() + "()", Call(function, {}), write);
            ++badCalls;
            for (int index = 0; index < good.size(); ++index) {
                QStringList bad = kBadValues;
                const auto& [name, type] = function.parameters[index];
                // A number given for a string is its text, as everywhere in Luau: a path "-1" is a file of that name
                // in the working folder, which moves the board or project there.
                if (name == "path")
                    bad.removeIf([](const QString& value) { return value.front().isDigit() || value.front() == '-'; });
                if (name.contains("uid") || name == "board_id" || type.contains("Item | string"))
                    bad << kUnknownUid << "{" + kUnknownUid + "}";
                for (const QString& value : std::as_const(bad)) {
                    QStringList arguments = good;
                    arguments[index] = value;
                    TakeCall(function.Path() + '(' + name + " = " + value + ')', Call(function, arguments), write);
                    ++badCalls;
                }
            }
        }
    }

    QStringList TakeEveryAction();
    /// How many questions of each kind had been asked before a take.
    struct Asked {
        qsizetype boxes = 0;
        qsizetype prompts = 0;
        qsizetype dialogs = 0;
    };
    Asked AskedSoFar() const { return {boxes.Shown().size(), desktop.Prompts().size(), closedDialogs}; }
    void TakeAnswered(QAction* action, const Answers& answers, int depth, Asked asked);
    QString AnswerTo(const hx::platform::FilePrompt& prompt);

    QList<ScriptFunction> EveryFunction() const { return EveryScriptFunction(service); }

    tessary::scripting::ScriptingService service{nullptr, &window};
    tessary::scripting::McpBackend backend{&service};
    McpTools tools{&backend, nullptr};
    std::unique_ptr<Oracle> oracle;

    QString textUid;
    QString boardId;
    QString importable;
    int baseline = 0;
    QDir project;
    qsizetype itemCount = 0;
    QByteArray savedBoard;
    QJsonObject baselineRecord;
    /// How many times an entry left the board so that it had to be opened again.
    int reopened = 0;
    QSet<QUuid> baselineItems;
    QList<QWidget*> windows;
    bool readOnly = false;
    /// The entries that changed the board when it could be written.
    QSet<QString> writes;
    /// The functions that the program refuses to a script that may not change the board.
    QSet<QString> writers;
    /// Calls taken, for the count of each kind, and those of them with arguments that make no sense.
    int calls = 0;
    int badCalls = 0;

    /// The functions that the table does not call, each with its reason.
    const QHash<QString, QString> skippedFunctions{};
    /// Faults the table found. The one who mends a fault removes its rows; while they stay, the fault must show.
    const QList<Row> knownFaults{};
    /// Findings that are behaviour by design, each with its reason.
    const QList<Row> byDesign{
        {"tessary.input.form", kModal, "a script's own form asks the user, whatever fields it has"},
        // Those of the oracle's steps are in its exception rows (Exceptions()), which the walks share.
    };
    QSet<const Row*> shownFaults;
    /// The dialogs that are not message boxes which the closer accepts next, rather than closing them.
    int dialogsToAccept = 0;
    /// Takes of an action with its questions answered, and the actions taken so.
    int answeredTakes = 0;
    QSet<QString> answeredActions;
    QStringList answeredEntries;
    /// The prompts for a file to open that no file of the board's media fits.
    QStringList unanswerable;
    /// Where the findings go instead of failing the test, for the table's own test.
    QStringList* collected = nullptr;
    QStringList takenEntries;
    /// Functions called with bad arguments only: with good ones they leave the board, and have tests of their own.
    const QSet<QString> skippedGoodCalls{
        "Board:saveAs",           // moves the board to another file
        "tessary.project.saveAs", // moves the project
    };

private:
    QTimer m_dialogCloser;
};

/// Triggers every enabled action of the registry but those that leave the board; gives the ids of those that changed
/// nothing a user would notice.
QStringList EveryWayIn::TakeEveryAction()
{
    // These leave the board or the program, or write the clipboard (a cut), and have tests of their own.
    // Answered, this one moves the board to another file, which Board:saveAs is not taken for either.
    const QSet<QString> leavingWhenAnswered{actions::ACTION_SAVE_AS_FILE};
    const QSet<QString> leaving{actions::ACTION_EXIT,       actions::ACTION_CLOSE_TAB, actions::ACTION_CLOSE_ALL_TABS,
                                actions::ACTION_GO_TO_HOME, actions::ACTION_NEW_BOARD, actions::ACTION_CUT};
    const BoardCanvas* board = window.GetActiveBoardCanvas();
    QStringList idle;
    for (QAction* action : hx::input::InputManager::Get()->GetActions()) {
        const QString id = action->objectName();
        if (leaving.contains(id) || id.isEmpty())
            continue;
        SCOPED_TRACE(id.toStdString());
        Restore();
        const WindowOutcome before = Settle();
        if (!action->isEnabled())
            continue;
        const Asked asked = AskedSoFar();
        Step(
            "action " + id, [&] { action->trigger(); }, id);
        takenEntries << "action " + id;
        ++calls;
        const WindowOutcome after = Observe();
        EXPECT_TRUE(window.ActiveTab() && window.GetActiveBoardCanvas() == board) << "left the board";
        if (window.GetActiveBoardCanvas() != board)
            break;
        if (after == before)
            idle.append(id);
        // An action that asked first ran only up to its question, which no one answered: it is taken again with each
        // answer that lets it go on.
        if (const Asked now = AskedSoFar();
            !readOnly && !leavingWhenAnswered.contains(id) &&
            (now.boxes != asked.boxes || now.prompts != asked.prompts || now.dialogs != asked.dialogs)) {
            TakeAnswered(action, {}, 0, asked);
            if (window.GetActiveBoardCanvas() != board)
                break;
        }
    }
    // The last action's windows would keep a later test's window from being activated.
    Restore();
    return idle;
}

/// A path that answers a file prompt: a file of the board's media that its filter takes for an open, a path not yet
/// taken in the scratch folder for a save, a new folder there for a folder. Empty when no file of the media fits.
QString EveryWayIn::AnswerTo(const hx::platform::FilePrompt& prompt)
{
    using EKind = hx::platform::FilePrompt::EKind;
    static int answered = 0;
    const QString fresh = ScratchPath(QStringLiteral("answers/%1").arg(++answered));
    QStringList patterns;
    static const QRegularExpression pattern(QStringLiteral(R"(\*\.[A-Za-z0-9]+)"));
    for (auto match = pattern.globalMatch(prompt.filter); match.hasNext();)
        patterns << match.next().captured().toLower();
    if (prompt.kind == EKind::Folder) {
        QDir().mkpath(fresh);
        return fresh;
    }
    if (prompt.kind == EKind::SaveFile)
        return fresh + (patterns.isEmpty() ? QString() : patterns.first().mid(1));
    // A script to run is one that changes nothing.
    if (patterns.contains("*.luau"))
        return WriteFile("answers/nothing.luau", "return nil\n");
    const QStringList media = QDir(ScratchPath("media")).entryList(QDir::Files, QDir::Name);
    for (const QString& file : media) {
        if (patterns.isEmpty() || QDir::match(patterns, file))
            return ScratchPath("media/" + file);
    }
    unanswerable << prompt.title + " (" + prompt.filter + ")";
    return {};
}

/// Takes the action with `answers` queued, then once with each answer to the next question it asks that lets it go
/// on: each button of a message box but its cancel, a path for a file prompt, an accept for another dialog.
/// The take with no answers has been made already, `asked` before it.
void EveryWayIn::TakeAnswered(QAction* action, const Answers& answers, int depth, Asked asked)
{
    const QString id = action->objectName();
    const BoardCanvas* board = window.GetActiveBoardCanvas();
    if (depth > 0) {
        asked = AskedSoFar();
        const QString entry = "action " + id + " answered " + answers.Describe();
        SCOPED_TRACE(entry.toStdString());
        Restore();
        Settle();
        if (!action->isEnabled())
            return;
        // A button that the box shows disabled cannot be clicked: the box is then closed as Escape would.
        for (const QString& button : answers.buttons) {
            boxes.Handle([button](hx::ui::widgets::MessageBoxDialog& box) {
                for (QPushButton* shown : box.findChildren<QPushButton*>()) {
                    if (shown->text() == button && shown->isVisible() && shown->isEnabled()) {
                        shown->click();
                        return;
                    }
                }
                box.reject();
            });
        }
        for (const QString& file : answers.files)
            desktop.AnswerFileDialog(file);
        dialogsToAccept = answers.accepted;
        Step(
            entry, [&] { action->trigger(); }, id);
        boxes.ForgetAnswers();
        desktop.ForgetAnswers();
        dialogsToAccept = 0;
        takenEntries << entry;
        ++calls;
        ++answeredTakes;
        answeredActions << id;
        answeredEntries << entry;
        EXPECT_TRUE(window.ActiveTab() && window.GetActiveBoardCanvas() == board) << "left the board";
        if (window.GetActiveBoardCanvas() != board)
            return;
    }
    // Three questions deep at most: no action asks more before it runs.
    if (depth >= 3)
        return;
    if (boxes.Shown().size() - asked.boxes > answers.buttons.size()) {
        const ShownMessageBox box = boxes.Shown()[asked.boxes + answers.buttons.size()];
        // A box of one button only tells; there is nothing to answer.
        if (box.buttons.size() < 2)
            return;
        for (const QString& button : box.buttons) {
            if (button == "Cancel")
                continue;
            Answers next = answers;
            next.buttons << button;
            TakeAnswered(action, next, depth + 1, asked);
            if (window.GetActiveBoardCanvas() != board)
                return;
        }
    } else if (desktop.Prompts().size() - asked.prompts > answers.files.size()) {
        const QString path = AnswerTo(desktop.Prompts()[asked.prompts + answers.files.size()]);
        if (path.isEmpty())
            return;
        Answers next = answers;
        next.files << path;
        TakeAnswered(action, next, depth + 1, asked);
    } else if (closedDialogs - asked.dialogs > answers.accepted) {
        Answers next = answers;
        ++next.accepted;
        TakeAnswered(action, next, depth + 1, asked);
    }
}

TEST_F(EveryWayIn, EveryActionChangesSomethingOrIsDisabledAndKeepsWhatMustHold)
{
    using namespace actions;
    OpenBoardWithEveryItemKind();
    oracle = std::make_unique<Oracle>(window);
    const QStringList idle = TakeEveryAction();
    // Each of these has nothing to act on here, or acts where this board does not look.
    const QSet<QString> expected{
        ACTION_SAVE_FILE,                   // the board is saved already
        ACTION_REDO,                        // nothing undone
        ACTION_PASTE,                       // an empty clipboard
        ACTION_SELECT_ALL,                  // all selected already
        ACTION_BRING_TO_FRONT,              // these two: everything is selected, so there is nothing to pass
        ACTION_PUT_TO_BACK,                 //
        ACTION_OPEN_SOURCE_FILE,            // these four want one item
        ACTION_OPEN_SOURCE_FOLDER,          //
        ACTION_RELINK_MISSING_FILE,         //
        ACTION_OPEN_SOURCE_URL,             //
        ACTION_REFRESH_LINK_PREVIEW,        // the page cannot be reached
        ACTION_RESIZE_SELECTED_VIDEO,       // these two want one video: they act on the first item selected, which
        ACTION_EXTRACT_AUDIO,               // here is the image
        ACTION_RELOAD_MODIFIED_IMAGES,      // no image changed on disk
        ACTION_CLEANUP_BOARD,               // nothing to clean up
        ACTION_NEXT_TAB,                    // one tab
        ACTION_PREVIOUS_TAB,                //
        ACTION_TOGGLE_FRAMELESS,            // window chrome, which the offscreen platform does not draw
        ACTION_TOGGLE_CANVAS_TOP_BAR,       //
        ACTION_INCREMENT_OPACITY,           // fully opaque already
        ACTION_SCRIPT_CONSOLE,              // these two: the console and the dialog come from modules not linked here
        ACTION_MCP_INTEGRATION,             //
        ACTION_SCRIPT_RELOAD,               // no plug-in to load
        ACTION_RESET_LOCAL_PAN_ZOOM,        // these five: no item is panned inside, turned, scaled or cropped
        ACTION_RESET_TRANSFORM,             //
        ACTION_UNROTATE_SELECTION,          //
        ACTION_RESIZE_TO_SOURCE,            //
        ACTION_RESET_CROP,                  //
        ACTION_REMOVE_COMPOSITION_OVERLAYS, // no item has an overlay
    };
    for (const QString& id : idle)
        EXPECT_TRUE(expected.contains(id)) << id.toStdString() << " changed nothing";
    const int writable = calls;

    window.SetReadOnlyMode(true);
    readOnly = true;
    TakeEveryAction();
    window.SetReadOnlyMode(false);
    ExpectKnownFaultsShown();
    std::cout << "actions: " << writable - answeredTakes << " taken on the board, and " << answeredTakes << " takes of "
              << answeredActions.size() << " of them with their questions answered; " << calls - writable
              << " read-only; opened again " << reopened << " times\n";
    for (const QString& entry : std::as_const(answeredEntries))
        std::cout << "  " << entry.toStdString() << '\n';
    for (const QString& prompt : std::as_const(unanswerable))
        std::cout << "  no file of the media fits the prompt " << prompt.toStdString() << '\n';
}

TEST_F(EveryWayIn, EveryScriptFunctionAnswersOrWorksAndKeepsWhatMustHold)
{
    OpenBoardWithEveryItemKind();
    oracle = std::make_unique<Oracle>(window);
    const QList<ScriptFunction> functions = EveryFunction();
    ASSERT_GT(functions.size(), 60);
    TakeEveryFunction(functions);
    const int writable = calls;
    window.SetReadOnlyMode(true);
    readOnly = true;
    TakeEveryFunction(functions);
    window.SetReadOnlyMode(false);
    Restore();
    ExpectKnownFaultsShown();
    std::cout << "script functions: " << functions.size() << ", calls: " << writable << " on the board, "
              << calls - writable << " read-only, " << badCalls
              << " of all with bad arguments, writes: " << writes.size() << ", functions that write: " << writers.size()
              << '\n';
    for (auto row = oracle->Spared().begin(); row != oracle->Spared().end(); ++row)
        std::cout << "  spared by \"" << row.key().toStdString() << "\": " << row.value() << '\n';
}

TEST_F(EveryWayIn, EveryMcpToolAnswersOrWorksAndKeepsWhatMustHold)
{
    OpenBoardWithEveryItemKind();
    oracle = std::make_unique<Oracle>(window);
    TakeEveryTool();
    const int writable = calls;
    window.SetReadOnlyMode(true);
    readOnly = true;
    TakeEveryTool();
    window.SetReadOnlyMode(false);
    Restore();
    ExpectKnownFaultsShown();
    std::cout << "MCP tools: " << tools.Definitions().size() << ", calls: " << writable << " on the board, "
              << calls - writable << " read-only, " << badCalls
              << " of all with bad arguments, writes: " << writes.size() << '\n';
}

// The table's own checks of what is told: a write that answers done and changes nothing, and a file prompt opened
// inside a call, are each found; a write that has its effect is not.
TEST_F(EveryWayIn, TheTableFindsAWriteWithoutItsEffectAndAFilePromptInsideACall)
{
    OpenBoardWithEveryItemKind();
    oracle = std::make_unique<Oracle>(window);
    QStringList found;
    collected = &found;
    Take("a write that does nothing", true, [] { return Told{false, "the item made", true}; });
    EXPECT_EQ(found.size(), 1) << found.join('\n').toStdString();
    EXPECT_TRUE(found.value(0).contains("changed nothing")) << found.join('\n').toStdString();

    found.clear();
    Take("a write that labels the text", true, [this] {
        const auto outcome = service.RunSource(QStringLiteral("tessary.items.get('%1').label = 'planted'").arg(textUid),
                                               {.showConsoleOnError = false});
        return Told{!outcome.ok, outcome.error, true};
    });
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();

    found.clear();
    Take("a call that asks for a file", false, [] {
        hx::platform::AskOpenFile(nullptr, "Open a picture");
        return Told{false, "done"};
    });
    EXPECT_EQ(found.size(), 1) << found.join('\n').toStdString();
    EXPECT_TRUE(found.value(0).contains("Open a picture")) << found.join('\n').toStdString();
    collected = nullptr;
}

// The AI results that a tool writes to the board: a call that the vision server refuses, and one cancelled while the
// server thinks, each change nothing and say that they failed.
TEST_F(EveryWayIn, AiResultsThatFailOrAreCancelledMidwayChangeNothingAndSaySo)
{
    VisionServer vision;
    qputenv("TESSARY_VISION_BASE_URL", vision.BaseUrl().toUtf8());
    const auto unset = qScopeGuard([] { qunsetenv("TESSARY_VISION_BASE_URL"); });
    OpenBoardWithEveryItemKind();
    oracle = std::make_unique<Oracle>(window);
    tessary::scripting::ScriptRunOptions options;
    options.showConsoleOnError = false;
    const QString image =
        service.RunSource("return tessary.items.find({type = 'image'})[1].uid", options).value.toString();
    ASSERT_FALSE(image.isEmpty());
    const QJsonObject arguments{{"uids", QJsonArray{image}}, {"mode", "tags"}, {"apply", true}};

    // Refused: the server wants a key that the program does not have.
    vision.apiKey = "secret";
    EXPECT_TRUE(TakeTool("analyze_images refused", "analyze_images", arguments).isError);
    EXPECT_EQ(vision.Chats().size(), 0);

    vision.apiKey.clear();
    vision.holdAnswers = true;
    Restore();
    auto answer = std::make_shared<ToolAnswer>();
    const bool changed = Step("analyze_images cancelled", [&] {
        std::function<void()> cancel;
        ToolContext context;
        context.arguments = arguments;
        context.cancelled = std::make_shared<std::atomic_bool>(false);
        context.setCancelHandler = [&cancel](std::function<void()> handler) { cancel = std::move(handler); };
        tools.Call("analyze_images", context, [answer](const QJsonArray& content, bool isError) {
            ++answer->calls, answer->content = content, answer->isError = isError;
        });
        ASSERT_TRUE(WaitUntil([&] { return vision.Http().HeldCount() == 1; }));
        context.cancelled->store(true);
        if (cancel)
            cancel();
        vision.Http().ReleaseHeld();
        ASSERT_TRUE(WaitUntil([&] { return answer->calls > 0; }));
    });
    EXPECT_EQ(answer->calls, 1);
    EXPECT_TRUE(answer->isError) << "a cancelled call answered done: " << answer->Text().toStdString();
    EXPECT_FALSE(changed) << "a cancelled call changed the board";
    ExpectKnownFaultsShown();
}

} // namespace
} // namespace test::everywayin
