#pragma once

#include "app/scripting/ScriptingService.h"
#include "app/scripting/console/ScriptConsoleWindow.h"
#include "app/scripting/console/ScriptDocument.h"
#include "framework/codeeditor/CodeEditor.h"
#include "tests/support/BoardWindowFixture.h"

#include <QJsonObject>

#include <memory>

namespace test {

/// The main window with a started scripting service, whose hooks make the console as the application does, and a
/// console of the test's own on it. The session and the view state live in the test's private home.
class ConsoleFixture : public BoardWindowFixture
{
protected:
    ConsoleFixture();
    ~ConsoleFixture() override;

    /// A console as at a start of the program, shown and active; the one before is destroyed first, which writes its
    /// session. Without the service nothing runs.
    tessary::scripting::ScriptConsoleWindow& OpenConsole(bool withService = true);
    /// Destroys the console, as quitting the program does.
    void CloseConsole() { console.reset(); }

    hx::ui::widgets::CodeEditor& Editor() const { return *console->Editor(); }
    tessary::scripting::ScriptDocument& Document(int index) const { return *console->DocumentAt(index); }
    /// Types into the editor, key by key; a line feed is Return.
    void Type(const QString& text) const;
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    /// The console's action with this object name; the test fails when there is none.
    QAction* Action(const QString& objectName) const;
    /// The titles of the tabs with the marker of unsaved changes, as the tab bar draws them.
    QStringList TabTitles() const;

    static QString SessionFolder();
    static QJsonObject ReadSession();
    /// Writes session.json and the tab copies named in it with the texts given.
    static void WriteSession(const QJsonObject& session, const QHash<QString, QString>& copies = {});

    tessary::scripting::ScriptingService service;
    std::unique_ptr<tessary::scripting::ScriptConsoleWindow> console;
};

} // namespace test
