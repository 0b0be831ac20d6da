/*
 * Starts the scripting service and a console for a test, drives the console with key events and
 * reads back its tabs and session files. The hooks are registered first, then the service is
 * started, and a console is opened on it last; the destructor goes the other way.
 */
#include "tests/app/scripting/console/ConsoleFixture.h"

#include "app/board/tabs/BoardTabBar.h"
#include "app/board/tabs/BoardTabButton.h"
#include "app/scripting/ScriptingHooks.h"
#include "app/scripting/console/ScriptConsoleModule.h"

#include <QAction>
#include <QDir>
#include <QJsonDocument>
#include <QStandardPaths>

namespace test {

ConsoleFixture::ConsoleFixture()
    : service(nullptr, &window)
{
    tessary::scripting::RegisterScriptConsole();
    service.Initialize();
    FlushEvents();
}

ConsoleFixture::~ConsoleFixture()
{
    // The console goes first because it holds a pointer to the service and writes its session
    // while being destroyed. Left to the member's own destruction, it would outlive Deinitialize.
    console.reset();
    service.Deinitialize();
    // The hooks are shared by the whole process, so they are emptied to keep them out of the next
    // test.
    tessary::scripting::RegisteredScriptingHooks() = {};
}

tessary::scripting::ScriptConsoleWindow& ConsoleFixture::OpenConsole(bool withService)
{
    // Assigning the new console alone would destroy the old one only after the new one was built,
    // too late for the new one to find the session just written.
    console.reset();
    console = std::make_unique<tessary::scripting::ScriptConsoleWindow>(withService ? &service : nullptr, &window);
    console->show();
    console->activateWindow();
    EXPECT_TRUE(WaitUntil([this] { return console->isActiveWindow(); }));
    // The splitters take their sizes on the next turn of the event loop.
    FlushEvents();
    return *console;
}

void ConsoleFixture::Type(const QString& text) const
{
    // "a\nb" becomes a, Return, b. A text that ends in a line feed gives an empty last part, so
    // Return is its last key.
    const QStringList lines = text.split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (index > 0)
            QTest::keyClick(console->Editor(), Qt::Key_Return);
        QTest::keyClicks(console->Editor(), lines[index]);
    }
}

void ConsoleFixture::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QTest::keyClick(console->Editor(), key, modifiers);
}

QAction* ConsoleFixture::Action(const QString& objectName) const
{
    auto* action = console->findChild<QAction*>(objectName);
    // ASSERT cannot be used in a function that returns a value, so a missing action is reported
    // here and the null pointer is still returned.
    EXPECT_TRUE(action) << objectName;
    return action;
}

QStringList ConsoleFixture::TabTitles() const
{
    QStringList titles;
    for (int index = 0; index < console->DocumentCount(); ++index) {
        const tessary::scripting::ScriptDocument* document = console->DocumentAt(index);
        titles << document->DisplayTitle() + (document->IsDirty() ? " *" : "");
    }
    // The bar shows the same.
    const auto* bar = console->findChild<BoardTabBar*>();
    EXPECT_EQ(bar->Count(), titles.size());
    // A differing count does not stop the function, so the loop is bounded by both sizes.
    for (int index = 0; index < bar->Count() && index < titles.size(); ++index) {
        EXPECT_EQ(bar->Button(index)->toolTip(), console->DocumentAt(index)->ToolTip());
        // The title with its marker, as the button draws it.
        EXPECT_EQ(bar->Button(index)->accessibleName(), titles[index]) << "tab " << index;
    }
    return titles;
}

QString ConsoleFixture::SessionFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/script_editor/session";
}

QJsonObject ConsoleFixture::ReadSession()
{
    return QJsonDocument::fromJson(ReadFile(SessionFolder() + "/session.json")).object();
}

void ConsoleFixture::WriteSession(const QJsonObject& session, const QHash<QString, QString>& copies)
{
    WriteFile(SessionFolder() + "/session.json", QJsonDocument(session).toJson());
    // The keys are file names within the session folder, and the texts are written as UTF-8.
    for (auto it = copies.cbegin(); it != copies.cend(); ++it)
        WriteFile(SessionFolder() + '/' + it.key(), it.value().toUtf8());
}

} // namespace test
