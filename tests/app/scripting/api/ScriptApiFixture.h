#pragma once

#include "app/scripting/ScriptingService.h"
#include "tests/support/BoardWindowFixture.h"

#include <QJsonValue>

class BaseRectItem;

namespace test {

/// The main window with a scripting service whose engine holds the "tessary" table, and a board of its own open.
class ScriptApiFixture : public BoardWindowFixture
{
protected:
    ScriptApiFixture();
    ~ScriptApiFixture() override;

    /// As the console runs code: it may change boards, and a failure opens nothing.
    static tessary::scripting::ScriptRunOptions ConsoleRun();
    /// As a remote server runs code that may not change anything.
    static tessary::scripting::ScriptRunOptions ReadOnlyRun();
    /// As a plug-in's own code runs, with or without the permission to change boards.
    static tessary::scripting::ScriptRunOptions PluginRun(bool mayWrite);

    tessary::scripting::ScriptRunOutcome Run(const QString& source,
                                             const tessary::scripting::ScriptRunOptions& options = ConsoleRun());
    /// What a script that must succeed returned.
    QJsonValue Eval(const QString& source, const tessary::scripting::ScriptRunOptions& options = ConsoleRun());
    /// The error of a script that must fail, without the location Luau puts before it.
    QString ErrorOf(const QString& source, const tessary::scripting::ScriptRunOptions& options = ConsoleRun());

    /// A 100 x 100 box at the scene position on the active board, added without an undo step.
    BaseRectItem* AddBox(const QPointF& scenePos = {}, const QSizeF& size = {100, 100});
    /// The Luau expression of the item's handle.
    static QString HandleOf(const BaseRectItem* item);
    QUndoStack& UndoStack() const { return *ActiveCanvas().GetUndoStack(); }

    /// The messages of the script log lines so far, of any level or of errors only.
    QStringList LogLines(bool errorsOnly = false) const;

    tessary::scripting::ScriptingService service{nullptr, &window};

private:
    QList<std::pair<int, QString>> m_log;
};

} // namespace test
