/*
 * Lets a script read and save the open project, capture an item as an image, ask the user through
 * a form, search the active board, and write to the log or show a toast. The bindings read their
 * arguments from the Luau stack, pass them to the service, the canvas or a helper of the API, and
 * push what comes back. The Fill functions at the end attach them to the table on top of the
 * stack. In this file, only the two saves test the write permission.
 */
#include "app/scripting/api/ScriptApiInternal.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/canvas/search/SearchResult.h"
#include "app/projects/Project.h"
#include "app/scripting/ScriptingService.h"
#include "app/scripting/api/ScriptFutureState.h"
#include "app/scripting/input/ScriptInputForm.h"
#include "framework/scripting/ScriptEngine.h"

#include <QDir>

#include "framework/scripting/LuaValueConversion.h"
#include "lua.h"
#include "lualib.h"

// tessary.project, tessary.image, tessary.input, and the functions "search", "log" and "notify" of tessary itself.

namespace tessary::scripting::api_detail {

namespace {

constexpr char kProjectRefused[] = "Script is not allowed to modify the project";

int ProjectCurrent(lua_State* L)
{
    const Project* project = Project::GetCurrent();
    // With no current project the table still gets its four keys: "valid" is false and the three
    // texts are empty, so a script has to test "valid" rather than look for nil.
    lua_createtable(L, 0, 4);
    lua_pushboolean(L, project && project->IsValid());
    lua_setfield(L, -2, "valid");
    PushText(L, project ? project->GetProjectName() : QString());
    lua_setfield(L, -2, "name");
    PushText(L, project ? project->GetMainBoardFilePath() : QString());
    lua_setfield(L, -2, "mainBoard");
    PushText(L, project ? project->GetContentFolder().absolutePath() : QString());
    lua_setfield(L, -2, "contentFolder");
    return 1;
}

int ProjectSave(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    RequireWriteAllowed(L, service, kProjectRefused);
    QString failure;
    const bool saved = SaveCurrentProject(service, &failure);
    lua_pushboolean(L, saved);
    // A failure with a reason returns false and the text. One without a reason returns false
    // alone, and the script then reads its second result as nil.
    if (saved || failure.isEmpty())
        return 1;
    PushText(L, failure);
    return 2;
}

int ProjectSaveAs(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    // The permission is tested before the path is read, so a refused script gets this error even
    // when its argument is missing or wrong.
    RequireWriteAllowed(L, service, kProjectRefused);
    const QString path = LuaString(L, 1);
    QString failure;
    // A relative folder would be made wherever the program was started.
    if (!path.isEmpty() && !QDir::isAbsolutePath(path))
        failure = QStringLiteral("Cannot save the project: the path must be absolute");
    // The save starts only for an absolute path. An empty path ends as false without a reason, a
    // relative one as false with the reason set above.
    const bool saved = !path.isEmpty() && failure.isEmpty() && SaveProjectAs(service, path, &failure);
    lua_pushboolean(L, saved);
    if (saved || failure.isEmpty())
        return 1;
    PushText(L, failure);
    return 2;
}

int ImageCapture(lua_State* L)
{
    BoardCanvas* canvas = nullptr;
    // A wrong argument, a closed board and a vanished item all raise here, so canvas is set by the
    // time the options at index 2 are read.
    BaseRectItem* item = ResolveItem(L, *CheckItem(L, 1), &canvas);
    PushCapture(L, canvas, *item, 2);
    return 1;
}

int InputForm(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    ScriptInputForm form;
    QString error;
    if (!ParseInputForm(L, 1, form, &error))
        Raise(L, error);
    const QSharedPointer<ScriptFutureState> future = service->CreateFuture();
    bool accepted = false;
    const QVariantMap values = service->PromptInputForm(form, &accepted);
    // The form has been answered by now, so the script receives a future that is already resolved.
    // A form that was not accepted gives an invalid QVariant, which stays distinct from an
    // accepted form with an empty map.
    future->Resolve(accepted ? QVariant(values) : QVariant());
    PushFuture(L, future);
    return 1;
}

int Search(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    BoardCanvas* canvas = RequireActiveCanvas(L, service);
    const QList<SearchResult> results = canvas->Search(LuaString(L, 1));
    hx::scripting::NewList(L, int(results.size()));
    int index = 0;
    for (const SearchResult& result : results) {
        PushSearchResult(L, service, canvas, result);
        // The store pops the result, which leaves the list on top for the next turn. Counting up
        // first puts the first result at key 1, where Luau arrays begin.
        lua_rawseti(L, -2, ++index);
    }
    return 1;
}

int Log(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    // The argument is read only when there is an engine to log to; without one, even a wrong
    // argument raises nothing.
    if (hx::scripting::ScriptEngine* engine = service ? service->Engine() : nullptr)
        engine->AppendLog(hx::scripting::ScriptLogLevel::Info, LuaString(L, 1));
    return 0;
}

int Notify(lua_State* L)
{
    ScriptingService* service = ServiceUp(L);
    if (service && service->Window())
        ShowScriptToast(service, LuaString(L, 1));
    return 0;
}

} // namespace

void FillProject(lua_State* L, ScriptingService* service)
{
    SetFunctions(L, service, {{"current", ProjectCurrent}, {"save", ProjectSave}, {"saveAs", ProjectSaveAs}});
}

void FillImage(lua_State* L, ScriptingService* service)
{
    SetFunctions(L, service, {{"capture", ImageCapture}});
}

void FillInput(lua_State* L, ScriptingService* service)
{
    SetFunctions(L, service, {{"form", InputForm}});
}

void FillTopLevel(lua_State* L, ScriptingService* service)
{
    SetFunctions(L, service, {{"search", Search}, {"log", Log}, {"notify", Notify}});
}

} // namespace tessary::scripting::api_detail
