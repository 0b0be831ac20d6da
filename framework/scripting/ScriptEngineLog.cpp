/*
 * Turns the arguments of `print` and `warn`, and messages from the host, into log entries. Both
 * Luau functions go through `LogFromLua`, which formats the stack values and finds the calling
 * line, while `AppendLog` takes ready text. The two paths meet in `Deliver`, which counts entries
 * against the bounds of the run in progress and then passes them to the active log and the sink.
 */
#include "framework/scripting/ScriptEngine.h"

#include "framework/scripting/LuaStack.h"
#include "framework/scripting/LuaValueConversion.h"
#include "framework/scripting/ScriptText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "lua.h"
#include "lualib.h"

namespace hx::scripting {

namespace {

// Printing a table walks no more than this, however large it is.
constexpr int kLogJsonMaxDepth = 8;
constexpr int kLogJsonMaxItems = 1000;

QString FormatLogValue(lua_State* state, int index)
{
    // A relative index would point at another value once the calls below push onto the stack.
    index = AbsoluteIndex(state, index);
    bool ownText = lua_type(state, index) != LUA_TTABLE;
    if (!ownText && luaL_getmetafield(state, index, "__tostring")) {
        // A table whose `__tostring` is not a function is still written as JSON.
        ownText = lua_isfunction(state, -1);
        lua_pop(state, 1);
    }
    if (ownText) {
        size_t length = 0;
        const char* text = luaL_tolstring(state, index, &length);
        // Copied before the pop, since the text belongs to the string on the stack; the explicit
        // length keeps embedded zero characters.
        const QString result = QString::fromUtf8(text, qsizetype(length));
        lua_pop(state, 1);
        return result;
    }
    const QJsonValue json = LuaToJsonValue(state, index, kLogJsonMaxDepth, kLogJsonMaxItems);
    if (json.isObject())
        return QString::fromUtf8(QJsonDocument(json.toObject()).toJson(QJsonDocument::Indented));
    if (json.isArray())
        return QString::fromUtf8(QJsonDocument(json.toArray()).toJson(QJsonDocument::Indented));
    return json.toString();
}

} // namespace

int ScriptEngine::PrintFunction(lua_State* state)
{
    if (ScriptEngine* engine = FromLua(state))
        engine->LogFromLua(state, ScriptLogLevel::Info, 1);
    return 0;
}

int ScriptEngine::WarnFunction(lua_State* state)
{
    if (ScriptEngine* engine = FromLua(state))
        engine->LogFromLua(state, ScriptLogLevel::Warning, 1);
    return 0;
}

void ScriptEngine::LogFromLua(lua_State* state, ScriptLogLevel level, int first)
{
    // A script that prints in a loop would otherwise fill the host's memory, which its own limit does not cover.
    const bool inRun = m_executionDepth.load() > 0;
    // `Deliver` would drop the entry anyway; leaving here also saves the formatting, which can
    // walk tables and run `__tostring` functions.
    if (inRun && m_runLogCut)
        return;
    ScriptLogEntry entry;
    entry.level = level;
    lua_checkstack(state, 2);
    QStringList texts;
    const int top = lua_gettop(state);
    for (int index = first; index <= top; ++index)
        texts.append(FormatLogValue(state, index));
    // `print("a", 1)` gives "a", a tab and "1"; a call without arguments still logs an empty
    // message.
    entry.message = texts.join(QLatin1Char('\t'));
    entry.chunk = LocationFromLua(state, &entry.line);
    Deliver(entry);
}

void ScriptEngine::AppendLog(ScriptLogLevel level, const QString& message)
{
    ScriptLogEntry entry;
    entry.level = level;
    entry.message = message;
    Deliver(entry);
}

// Takes its own copy because the entry that passes a bound is itself turned into the warning,
// keeping its chunk and line. With short messages, entry 100,000 is delivered as it is, entry
// 100,001 becomes the warning, and later ones return early. Outside a run nothing is counted.
void ScriptEngine::Deliver(ScriptLogEntry entry)
{
    // What a script logs through the host counts too: a host function may log on its behalf, as often as it asks.
    if (m_executionDepth.load() > 0) {
        if (m_runLogCut)
            return;
        ++m_runLogEntries;
        m_runLogChars += entry.message.size();
        if (m_runLogEntries > kMaxRunLogEntries || m_runLogChars > kMaxRunLogChars) {
            m_runLogCut = true;
            entry.level = ScriptLogLevel::Warning;
            entry.message = QStringLiteral("Script output cut short: a run may log at most %1 lines and %2 characters")
                                .arg(kMaxRunLogEntries)
                                .arg(kMaxRunLogChars);
        }
    }
    if (m_activeLog)
        m_activeLog->append(entry);
    if (m_logSink)
        m_logSink(entry);
}

void ScriptEngine::SetLogSink(std::function<void(const ScriptLogEntry&)> sink)
{
    m_logSink = std::move(sink);
}

QString ScriptEngine::LocationFromLua(lua_State* state, int* line)
{
    QString chunk;
    if (line)
        *line = -1;
    if (!state)
        return chunk;
    lua_Debug info = {};
    // Level 0 is the running host function, so level 1 is its caller.
    if (lua_getinfo(state, 1, "sl", &info)) {
        if (info.short_src)
            chunk = QString::fromUtf8(info.short_src);
        if (line && info.currentline > 0)
            *line = info.currentline;
    }
    // Falls back to parsing the position text that `luaL_where` pushes.
    if (chunk.isEmpty()) {
        lua_checkstack(state, 1);
        luaL_where(state, 1);
        if (lua_type(state, -1) == LUA_TSTRING)
            script_text_detail::ParseLocation(QString::fromUtf8(lua_tostring(state, -1)), &chunk, line);
        lua_pop(state, 1);
    }
    return chunk;
}

} // namespace hx::scripting
