/*
 * Turns JSON-RPC requests into replies for an MCP server and runs tool calls one at a time.
 * HandleRequest checks a message and answers all methods but tools/call before it returns; a tool
 * call goes into a queue, which StartNextTool, RunNextTool and CompleteTool work off in turn.
 * Results pass through RespondResult, which shapes them for the negotiated version. The queue has
 * no lock and belongs to this object's thread. The mutex covers what the Interrupt methods and the
 * version functions share with it: the version, the state of the running call and the backend
 * pointer.
 */
#include "mcp/McpCore.h"

#include "mcp/BoardBackend.h"
#include "mcp/Guide.h"
#include "mcp/McpTools.h"
#include "mcp/ToolContent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace tessary::mcp {
namespace {

using namespace jsonrpc;

// In force until a client names a supported version. It is older than kModernVersion, so results
// carry no 2026 members before that.
const QString kInitialVersion = QStringLiteral("2025-11-25");
const QString kModernVersion = QStringLiteral("2026-07-28");
const QString kHelpPrefix = QStringLiteral("tessary://help/");
const QString kApiUri = QStringLiteral("tessary://api");

// One fixed prompt without arguments. `description` goes into prompts/list and `resultDescription`
// into the reply to prompts/get. The strings are read as Latin-1, so a character written in UTF-8
// here would arrive as several wrong ones.
struct Prompt {
    const char* name;
    const char* title;
    const char* description;
    const char* resultDescription;
    const char* text;
};

const Prompt kPrompts[] = {
    {"caption_selected_images", "Caption selected images", "Caption the images currently selected on the board.",
     "Caption the selected images.",
     "Caption the images currently selected in Tessary. Call list_items(selectedOnly=true, types=[\"image\"]) first. "
     "If you can see images returned by capture_items, write the captions yourself; otherwise call analyze_images "
     "with apply=true. Keep captions to one short sentence of at most 15 words."},
    {"tag_selected_images", "Tag selected images", "Add search tags to the selected images.",
     "Tag the selected images.",
     "Tag the images currently selected in Tessary. Call list_items(selectedOnly=true, types=[\"image\"]) first. "
     "Reuse existing board tags where possible, use 3 to 10 lowercase tags of one or two words, then write them with "
     "update_items or analyze_images(mode=\"tags\", apply=true)."},
    {"group_images_by_content", "Group images by content", "Inspect board images and group them by visual content.",
     "Group images by visual content.",
     "Inspect the images on the active Tessary board and group them by visual content. Use list_items to get UIDs, "
     "capture_items if you can see images (otherwise analyze_images for captions or tags), decide meaningful groups, "
     "and call group_items with a short label for each group. Do not group items the user did not ask to "
     "reorganize."},
};

QJsonObject ObjectMember(const QJsonObject& object, const QString& key)
{
    return object.value(key).toObject();
}

QString StringMember(const QJsonObject& object, const QString& key)
{
    return object.value(key).toString();
}

} // namespace

QString ServerInstructions()
{
    return SystemPrompt();
}

QJsonObject ServerInfo()
{
    return {{QStringLiteral("name"), QLatin1StringView(kServerName)},
            {QStringLiteral("title"), QLatin1StringView(kServerTitle)},
            {QStringLiteral("version"), ServerVersion()}};
}

McpCore::McpCore(BoardBackend* backend, QObject* parent)
    : QObject(parent)
    , m_backend(backend)
    , m_tools(new McpTools(backend, this))
    , m_negotiatedVersion(kInitialVersion)
{
}

McpCore::~McpCore() = default;

// Protocol

bool McpCore::IsSupportedVersion(const QString& version) const
{
    return SupportedVersions().contains(version);
}

// An unsupported version is ignored and the one in force stays. The core keeps a single version,
// which shapes all replies until another is noted.
void McpCore::NoteProtocolVersion(const QString& version)
{
    if (!IsSupportedVersion(version))
        return;
    const QMutexLocker lock(&m_mutex);
    m_negotiatedVersion = version;
}

QString McpCore::NegotiatedVersion() const
{
    const QMutexLocker lock(&m_mutex);
    return m_negotiatedVersion;
}

QStringList McpCore::SupportedVersions()
{
    // Newest first: HandleInitialize offers the first entry to a client that asks for a version
    // not in the list.
    return {kModernVersion, QStringLiteral("2025-11-25"), QStringLiteral("2025-06-18"), QStringLiteral("2025-03-26"),
            QStringLiteral("2024-11-05")};
}

// Makes a text key by which ids can be compared. The prefix keeps types apart: the string "1"
// gives s:1 and the number 1 gives n:1, so a cancel must repeat the id in its original type. A
// null id and a missing one share a key.
QString McpCore::IdKey(const QJsonValue& id)
{
    switch (id.type()) {
    case QJsonValue::String:
        return QStringLiteral("s:") + id.toString();
    case QJsonValue::Double:
        // 17 significant digits tell any two different doubles apart.
        return QStringLiteral("n:") + QString::number(id.toDouble(), 'g', 17);
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QStringLiteral("null");
    case QJsonValue::Bool:
    case QJsonValue::Array:
    case QJsonValue::Object:
        break;
    }
    // The id is wrapped in an object because a JSON document cannot hold a bare boolean: true
    // gives o:{"id":true}.
    return QStringLiteral("o:") +
           QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("id"), id}}).toJson(QJsonDocument::Compact));
}

// Answers a request that needs neither a tool nor the backend. On false nothing has been replied,
// and the caller still has to pass the request to HandleRequest. The live API reference is left
// out along with tool calls because its text comes from the backend.
bool McpCore::HandleAtOnce(const QJsonObject& request, const ReplyFunction& reply)
{
    const QString method = StringMember(request, QStringLiteral("method"));
    if (method == QLatin1StringView("tools/call"))
        return false;
    if (method == QLatin1StringView("resources/read") &&
        StringMember(ObjectMember(request, QStringLiteral("params")), QStringLiteral("uri")) == kApiUri)
        return false;
    HandleRequest(request, reply);
    return true;
}

void McpCore::HandleRequest(const QJsonObject& request, ReplyFunction reply, std::atomic<quint64>* call,
                            QDeadlineTimer deadline)
{
    const QJsonValue id = request.value(QStringLiteral("id"));
    const QString method = StringMember(request, QStringLiteral("method"));
    const QJsonObject params = ObjectMember(request, QStringLiteral("params"));

    const QJsonValue jsonrpc = request.value(QStringLiteral("jsonrpc"));
    if (!jsonrpc.isString() || jsonrpc.toString() != QLatin1StringView("2.0") || method.isEmpty()) {
        RespondError(id, kInvalidRequest, QStringLiteral("Invalid Request"), reply);
        return;
    }
    // The version can also come with a single request. It is noted before the dispatch below, so
    // the reply to this very request already has the form of that version.
    const QString hint = StringMember(ObjectMember(params, QStringLiteral("_meta")),
                                      QStringLiteral("io.modelcontextprotocol/protocolVersion"));
    if (!hint.isEmpty())
        NoteProtocolVersion(hint);

    if (method == QLatin1StringView("initialize")) {
        HandleInitialize(id, params, reply);
    } else if (method == QLatin1StringView("server/discover")) {
        HandleDiscover(id, reply);
    } else if (method == QLatin1StringView("ping") || method == QLatin1StringView("logging/setLevel")) {
        RespondResult(id, {}, reply);
    } else if (method == QLatin1StringView("tools/list")) {
        RespondList(id, ToolsListResult(), reply);
    } else if (method == QLatin1StringView("tools/call")) {
        HandleToolCall(request, reply, call, deadline);
    } else if (method == QLatin1StringView("resources/list")) {
        RespondList(id, ResourcesListResult(), reply);
    } else if (method == QLatin1StringView("resources/templates/list")) {
        RespondList(id, {{QStringLiteral("resourceTemplates"), QJsonArray()}}, reply);
    } else if (method == QLatin1StringView("resources/read")) {
        HandleReadResource(id, params, reply);
    } else if (method == QLatin1StringView("prompts/list")) {
        RespondList(id, PromptsListResult(), reply);
    } else if (method == QLatin1StringView("prompts/get")) {
        HandleGetPrompt(id, params, reply);
    } else {
        RespondError(id, kMethodNotFound, QStringLiteral("Method not found: %1").arg(method), reply);
    }
}

void McpCore::HandleInitialize(const QJsonValue& id, const QJsonObject& params, const ReplyFunction& reply)
{
    const QString requested = StringMember(params, QStringLiteral("protocolVersion"));
    // A client that asks for an unknown version gets the newest one: "2024-01-01" is answered with
    // "2026-07-28".
    const QString version = IsSupportedVersion(requested) ? requested : SupportedVersions().constFirst();
    {
        // The version is stored before the reply is built, since DecorateResult reads it. The
        // block ends the lock first, because that read takes the same mutex, which is not
        // recursive, and would otherwise deadlock.
        const QMutexLocker lock(&m_mutex);
        m_negotiatedVersion = version;
    }
    RespondResult(id,
                  {{QStringLiteral("protocolVersion"), version},
                   {QStringLiteral("capabilities"), Capabilities()},
                   {QStringLiteral("serverInfo"), ServerInfo()},
                   {QStringLiteral("instructions"), ServerInstructions()}},
                  reply);
}

void McpCore::HandleDiscover(const QJsonValue& id, const ReplyFunction& reply)
{
    RespondResult(id,
                  {{QStringLiteral("supportedVersions"), QJsonArray::fromStringList(SupportedVersions())},
                   {QStringLiteral("capabilities"), Capabilities()},
                   {QStringLiteral("serverInfo"), ServerInfo()},
                   {QStringLiteral("instructions"), ServerInstructions()}},
                  reply);
}

void McpCore::HandleNotification(const QJsonObject& message)
{
    if (StringMember(message, QStringLiteral("method")) == QLatin1StringView("notifications/cancelled"))
        CancelRequest(ObjectMember(message, QStringLiteral("params")).value(QStringLiteral("requestId")));
    // "notifications/initialized" and every other notification change nothing.
}

// An empty `reply` is allowed and drops the answer.
void McpCore::RespondResult(const QJsonValue& id, QJsonObject result, const ReplyFunction& reply) const
{
    if (!reply)
        return;
    DecorateResult(&result);
    reply({{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
           {QStringLiteral("id"), id},
           {QStringLiteral("result"), result}});
}

void McpCore::RespondError(const QJsonValue& id, int code, const QString& message, const ReplyFunction& reply,
                           const QJsonValue& data) const
{
    if (!reply)
        return;
    QJsonObject error{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
    // A null `data` is a value and is sent; only an undefined one leaves the member out.
    if (!data.isUndefined())
        error.insert(QStringLiteral("data"), data);
    reply({{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
           {QStringLiteral("id"), id},
           {QStringLiteral("error"), error}});
}

// Adds the caching members and then the ones all results get. The replies to resources/read and
// prompts/get take this path as well as the lists.
void McpCore::RespondList(const QJsonValue& id, QJsonObject result, const ReplyFunction& reply) const
{
    DecorateListResult(&result);
    RespondResult(id, result, reply);
}

// Tool calls

void McpCore::HandleToolCall(const QJsonObject& request, const ReplyFunction& reply, std::atomic<quint64>* number,
                             QDeadlineTimer deadline)
{
    const QJsonValue id = request.value(QStringLiteral("id"));
    const QJsonObject params = ObjectMember(request, QStringLiteral("params"));
    const QString name = StringMember(params, QStringLiteral("name"));
    if (name.isEmpty()) {
        RespondError(id, kInvalidParams, QStringLiteral("Missing tool name"), reply);
        return;
    }
    PendingToolCall call;
    call.id = id;
    call.name = name;
    call.arguments = ObjectMember(params, QStringLiteral("arguments"));
    call.reply = reply;
    // The flag is shared by all copies of the call: the one in the queue, the one the completion
    // keeps and the tool's context. Setting it once is therefore seen by each of them.
    call.cancelled = std::make_shared<std::atomic_bool>(false);
    // Unlike an id, which a client chooses and may repeat, the number names one call. Zero is kept
    // for "no call", in SetRunning as well as in CancelCall and InterruptCall.
    call.number = ++m_lastNumber;
    call.deadline = deadline;
    m_queue.enqueue(call);
    if (number) {
        // The number is handed out before the call can start, so that the transport can name the
        // call in CancelCall or InterruptCall from its first moment.
        number->store(call.number);
        // From a transport on another thread: a cancel that its client sent while this thread was busy waits behind
        // this request in the event queue, and must find the call not yet started.
        QMetaObject::invokeMethod(this, &McpCore::StartNextTool, Qt::QueuedConnection);
        return;
    }
    // Without `number` the call may start, and even finish, before this returns. If another call
    // runs, CompleteTool starts this one later.
    if (!m_running)
        StartNextTool();
}

// Starts the next call once the backend is idle. It may be invoked more often than there is work,
// since the checks turn surplus invocations into no-ops; m_waitingForIdle keeps a second wait from
// being added to one that is pending.
void McpCore::StartNextTool()
{
    if (m_running || m_retired || m_waitingForIdle || m_queue.isEmpty())
        return;
    if (!m_backend) {
        RunNextTool();
        return;
    }
    // A script elsewhere in the application may be waiting in a loop of its own; the tool's runs must not nest in it.
    m_waitingForIdle = true;
    const QPointer<McpCore> self(this);
    m_backend->WhenIdle([self] {
        if (!self)
            return;
        self->m_waitingForIdle = false;
        self->RunNextTool();
    });
}

void McpCore::RunNextTool()
{
    // Checked again, since the core may have been retired while it waited for the backend.
    if (m_running || m_retired)
        return;
    // The loop goes round only for cancelled calls, which are answered here without running. The
    // first call that is not cancelled is started and ends the loop.
    while (!m_queue.isEmpty()) {
        const PendingToolCall call = m_queue.dequeue();
        if (call.cancelled->load()) {
            RespondError(call.id, kRequestCancelled, QStringLiteral("Request cancelled"), call.reply);
            continue;
        }
        // Must come before the call to the tool. A tool may complete before Call returns, and
        // CompleteTool then clears the running state; setting it afterwards would leave the core
        // busy for good.
        SetRunning(IdKey(call.id), call.number, call.cancelled);
        m_currentCancelHandler = {};

        const QPointer<McpCore> self(this);
        ToolContext context;
        context.arguments = call.arguments;
        context.cancelled = call.cancelled;
        context.deadline = call.deadline;
        context.setCancelHandler = [self, number = call.number](std::function<void()> handler) {
            // The number is compared so that a handler set late by a finished call does not attach
            // itself to the call that runs now.
            if (self && self->m_running && self->m_currentNumber == number)
                self->m_currentCancelHandler = std::move(handler);
        };
        // Shared by all copies of the completion, so a tool that completes twice, for example once
        // from its cancel handler and once normally, is answered once.
        auto answered = std::make_shared<bool>(false);
        const ToolCallback completion = [self, call, answered](const QJsonArray& content, bool isError) {
            if (*answered)
                return;
            *answered = true;
            if (self)
                self->CompleteTool(call, content, isError);
        };
        // While the depth is above zero, Retire does not delete the core, so `this` is still valid
        // when Call returns. A tool that goes on after Call returns does not hold the depth; its
        // completion finds `self` null if the core has gone.
        ++m_busyDepth;
        m_tools->Call(call.name, context, completion);
        LeaveBusy();
        return;
    }
    // Reached when the queue is empty or held nothing but cancelled calls.
    SetRunning({}, 0, nullptr);
}

// Sets all the fields under one lock, so that an interrupt from another thread cannot match the id
// of one call and set the flag of another. Number 0 means that nothing runs.
void McpCore::SetRunning(const QString& idKey, quint64 number, std::shared_ptr<std::atomic_bool> cancelled)
{
    const QMutexLocker lock(&m_mutex);
    m_running = number != 0;
    m_currentIdKey = idKey;
    m_currentNumber = number;
    m_currentCancelled = std::move(cancelled);
}

void McpCore::CompleteTool(const PendingToolCall& call, const QJsonArray& content, bool isError)
{
    // A cancelled call is answered with the error even if the tool delivered content. The reply
    // goes out while the call still counts as running, so a request that arrives from within it is
    // queued and not started inside this one.
    if (call.cancelled->load())
        RespondError(call.id, kRequestCancelled, QStringLiteral("Request cancelled"), call.reply);
    else
        RespondResult(call.id, ToolResult(content, isError), call.reply);
    SetRunning({}, 0, nullptr);
    m_currentCancelHandler = {};
    // Queued, so that the finished tool's frames leave the stack before the next one starts, and a
    // long queue does not nest call in call.
    if (!m_retired)
        QMetaObject::invokeMethod(this, &McpCore::StartNextTool, Qt::QueuedConnection);
}

void McpCore::CancelRunning()
{
    // The flag is set before the handler runs: if the handler completes the call, CompleteTool
    // must already see it as cancelled.
    if (m_currentCancelled)
        m_currentCancelled->store(true);
    // A copy, since the handler may complete the call, which forgets it.
    if (const std::function<void()> handler = m_currentCancelHandler)
        handler();
}

// Cancels the running call if the id fits, otherwise all queued calls with that id. Queued ones
// are only marked; RunNextTool takes them out and sends their error reply when their turn comes.
void McpCore::CancelRequest(const QJsonValue& id)
{
    const QString key = IdKey(id);
    if (m_running && key == m_currentIdKey) {
        CancelRunning();
        return;
    }
    for (PendingToolCall& call : m_queue) {
        if (IdKey(call.id) == key)
            call.cancelled->store(true);
    }
}

// Does the same by number, which fits one call at most even when ids repeat.
void McpCore::CancelCall(quint64 call)
{
    if (call == 0)
        return;
    if (m_running && call == m_currentNumber) {
        CancelRunning();
        return;
    }
    for (PendingToolCall& pending : m_queue) {
        if (pending.number == call)
            pending.cancelled->store(true);
    }
}

// Stops a running call from another thread, even while this object's thread is busy inside the
// tool. It leaves the queue and the cancel handler alone, since those are not guarded by the
// mutex.
void McpCore::InterruptCall(quint64 call)
{
    const QMutexLocker lock(&m_mutex);
    if (call == 0 || !m_running || call != m_currentNumber)
        return;
    if (m_currentCancelled)
        m_currentCancelled->store(true);
    // The mutex is held across this call, so Retire cannot clear the backend in the middle of it.
    // InterruptRun must therefore not come back into a method here that takes the mutex.
    if (m_backend)
        m_backend->InterruptRun();
}

void McpCore::InterruptRequest(const QJsonValue& id)
{
    const QMutexLocker lock(&m_mutex);
    if (!m_running || IdKey(id) != m_currentIdKey)
        return;
    if (m_currentCancelled)
        m_currentCancelled->store(true);
    if (m_backend)
        m_backend->InterruptRun();
}

// Ends a section opened by raising m_busyDepth. The outermost one carries out the deletion that
// Retire had to put off.
void McpCore::LeaveBusy()
{
    // Deferred, since the frames that called into the core are still on the stack.
    if (--m_busyDepth == 0 && m_retired)
        deleteLater();
}

// Gives up the backend and ends the object, which must have been made with new. Callers must not
// touch it afterwards, since it may be gone when this returns.
void McpCore::Retire()
{
    // Set first, so that no waiting or queued start can run another call.
    m_retired = true;
    {
        // Waits for an interrupt that is using the backend on another thread. Once this block is
        // left, the Interrupt methods find no backend.
        const QMutexLocker lock(&m_mutex);
        m_backend = nullptr;
    }
    m_tools->ForgetBackend();
    if (m_busyDepth == 0)
        delete this;
}

// Catalogue

QJsonObject McpCore::Capabilities() const
{
    const QString listChanged = QStringLiteral("listChanged");
    return {{QStringLiteral("tools"), QJsonObject{{listChanged, false}}},
            {QStringLiteral("resources"), QJsonObject{{listChanged, false}, {QStringLiteral("subscribe"), false}}},
            {QStringLiteral("prompts"), QJsonObject{{listChanged, false}}}};
}

bool McpCore::Is2026OrNewer() const
{
    // The versions are dates written year first, so comparing them as text orders them by time:
    // "2025-11-25" is less than "2026-07-28".
    return NegotiatedVersion() >= kModernVersion;
}

void McpCore::DecorateResult(QJsonObject* result) const
{
    if (!result || !Is2026OrNewer())
        return;
    // Members already in `_meta` are kept, and the server's entry is added to them.
    QJsonObject meta = result->value(QStringLiteral("_meta")).toObject();
    meta.insert(QStringLiteral("io.modelcontextprotocol/serverInfo"), ServerInfo());
    result->insert(QStringLiteral("_meta"), meta);
    result->insert(QStringLiteral("resultType"), QStringLiteral("complete"));
}

void McpCore::DecorateListResult(QJsonObject* result) const
{
    if (!result || !Is2026OrNewer())
        return;
    result->insert(QStringLiteral("ttlMs"), 0);
    result->insert(QStringLiteral("cacheScope"), QStringLiteral("private"));
}

QJsonObject McpCore::ToolsListResult() const
{
    QJsonArray tools;
    for (const ToolDefinition& definition : m_tools->Definitions()) {
        tools.append(QJsonObject{
            {QStringLiteral("name"), definition.name},
            {QStringLiteral("title"), definition.title},
            {QStringLiteral("description"), definition.description},
            {QStringLiteral("inputSchema"), definition.inputSchema},
            {QStringLiteral("annotations"), QJsonObject{{QStringLiteral("readOnlyHint"), definition.readOnly},
                                                        {QStringLiteral("destructiveHint"), definition.destructive},
                                                        {QStringLiteral("idempotentHint"), definition.idempotent},
                                                        {QStringLiteral("openWorldHint"), false}}},
        });
    }
    return {{QStringLiteral("tools"), tools}};
}

QJsonObject McpCore::ResourcesListResult() const
{
    QJsonArray resources;
    for (const QString& topic : HelpTopics()) {
        // HandleReadResource takes the prefix off such a uri again and gives the rest to
        // HelpTopic, so each name listed here must have its marker in the guide.
        resources.append(QJsonObject{
            {QStringLiteral("uri"), kHelpPrefix + topic},
            {QStringLiteral("name"), QStringLiteral("Tessary %1 guide").arg(topic)},
            {QStringLiteral("description"), QStringLiteral("Model-facing Tessary %1 documentation.").arg(topic)},
            {QStringLiteral("mimeType"), QStringLiteral("text/markdown")},
        });
    }
    resources.append(QJsonObject{
        {QStringLiteral("uri"), kApiUri},
        {QStringLiteral("name"), QStringLiteral("Tessary Luau API")},
        {QStringLiteral("description"), QStringLiteral("Live Luau type definitions from Tessary.")},
        {QStringLiteral("mimeType"), QStringLiteral("text/plain")},
    });
    return {{QStringLiteral("resources"), resources}};
}

void McpCore::HandleReadResource(const QJsonValue& id, const QJsonObject& params, const ReplyFunction& reply)
{
    const QString uri = StringMember(params, QStringLiteral("uri"));
    QString text;
    QString mimeType;
    if (uri.startsWith(kHelpPrefix)) {
        text = HelpTopic(uri.sliced(kHelpPrefix.size()));
        mimeType = QStringLiteral("text/markdown");
    } else if (uri == kApiUri) {
        if (m_backend) {
            // Holds off deletion if the core is retired while the backend works. The deletion then
            // waits for the event loop, so the reply below can still use this object.
            ++m_busyDepth;
            text = m_backend->Stubs();
            LeaveBusy();
        }
        // The heading is added only to a real text. Otherwise an empty reference would look filled
        // and escape the check below.
        if (!text.isEmpty())
            text.prepend(QStringLiteral("-- Live Luau API reference from Tessary.\n\n"));
        mimeType = QStringLiteral("text/plain");
    } else {
        RespondError(id, kInvalidParams, QStringLiteral("Unknown resource: %1").arg(uri), reply);
        return;
    }
    // Covers a topic that the guide lacks as well as a reference that cannot be had because the
    // backend is gone or returned nothing.
    if (text.isEmpty()) {
        RespondError(id, kInvalidParams, QStringLiteral("Resource is not available: %1").arg(uri), reply);
        return;
    }
    const QJsonObject content{
        {QStringLiteral("uri"), uri}, {QStringLiteral("mimeType"), mimeType}, {QStringLiteral("text"), text}};
    RespondList(id, {{QStringLiteral("contents"), QJsonArray{content}}}, reply);
}

QJsonObject McpCore::PromptsListResult() const
{
    QJsonArray prompts;
    for (const Prompt& prompt : kPrompts) {
        prompts.append(QJsonObject{{QStringLiteral("name"), QLatin1StringView(prompt.name)},
                                   {QStringLiteral("title"), QLatin1StringView(prompt.title)},
                                   {QStringLiteral("description"), QLatin1StringView(prompt.description)}});
    }
    return {{QStringLiteral("prompts"), prompts}};
}

// Finds the prompt by its exact name, with case, and returns its text as one message from the
// user. An unknown or missing name gets an error.
void McpCore::HandleGetPrompt(const QJsonValue& id, const QJsonObject& params, const ReplyFunction& reply)
{
    const QString name = StringMember(params, QStringLiteral("name"));
    for (const Prompt& prompt : kPrompts) {
        if (name != QLatin1StringView(prompt.name))
            continue;
        const QJsonObject message{{QStringLiteral("role"), QStringLiteral("user")},
                                  {QStringLiteral("content"), TextContent(QString::fromLatin1(prompt.text))}};
        RespondList(id,
                    {{QStringLiteral("description"), QLatin1StringView(prompt.resultDescription)},
                     {QStringLiteral("messages"), QJsonArray{message}}},
                    reply);
        return;
    }
    RespondError(id, kInvalidParams, QStringLiteral("Unknown prompt: %1").arg(name), reply);
}

} // namespace tessary::mcp
