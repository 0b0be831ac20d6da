#include "tests/app/scripting/console/ConsoleFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingDisks.h"
#include "tests/support/FewWords.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTextDocument>

#include <csignal>
#include <limits>

namespace {

using test::FailingDisks;

class ConsoleSession : public test::ConsoleFixture
{
protected:
    struct Tab {
        QString title;
        QString text;
        bool dirty = false;
        QString path;

        bool operator==(const Tab&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Tab& tab)
        {
            return out << '{' << tab.title.toStdString() << ", \"" << tab.text.toStdString() << "\", "
                       << (tab.dirty ? "dirty" : "clean") << ", " << tab.path.toStdString() << '}';
        }
    };

    QList<Tab> Tabs() const
    {
        QList<Tab> tabs;
        for (int index = 0; index < console->DocumentCount(); ++index) {
            const tessary::scripting::ScriptDocument& document = Document(index);
            tabs.append(
                {document.DisplayTitle(), document.Document()->toPlainText(), document.IsDirty(), document.FilePath()});
        }
        return tabs;
    }

    static QJsonObject Entry(const QString& kind, const QString& temp, const QString& path = {}, bool dirty = false,
                             const QString& displayName = {})
    {
        return {{"kind", kind},
                {"temp", temp},
                {"path", path},
                {"dirty", dirty},
                {"cursor", 2},
                {"scroll", 0},
                {"displayName", displayName}};
    }
    static QJsonObject Session(const QJsonArray& tabs, int active = 0, int untitledCounter = 5)
    {
        return {{"version", 1}, {"active", active}, {"untitledCounter", untitledCounter}, {"tabs", tabs}};
    }
    static QStringList TabFiles() { return QDir(SessionFolder()).entryList({"tab-*.luau"}, QDir::Files); }
};

TEST_F(ConsoleSession, ScriptsComeBackAfterTheProgramWasKilled)
{
    const QString path = test::ScratchPath("tools/tidy.luau");
    if (test::IsSecondProcess()) {
        test::WriteFile(path, "print('tidy')\n");
        OpenConsole();
        ASSERT_TRUE(console->OpenScriptPath(path));
        Editor().moveCursor(QTextCursor::End);
        Type("-- more\n");
        console->NewDocument();
        Type("return 42");
        console->OpenTemplate(5);
        Editor().moveCursor(QTextCursor::Down);
        Editor().moveCursor(QTextCursor::EndOfLine);
        console->MoveDocument(2, 0);
        ASSERT_TRUE(test::WaitUntil([] { return ReadSession()["tabs"].toArray().size() == 3; }));
        // Dead before anything else is written: no close, no destructor.
        std::raise(SIGKILL);
    }
    EXPECT_FALSE(test::RunSecondProcess());

    OpenConsole();
    const QString report = console->DocumentAt(0) ? Document(0).Document()->toPlainText() : QString();
    EXPECT_EQ(Tabs(), (QList<Tab>{{"Board report", report, false, {}},
                                  {"tidy.luau", "print('tidy')\n-- more\n", true, path},
                                  {"Untitled 2", "return 42", true, {}}}));
    EXPECT_TRUE(report.startsWith("-- Board report\n"));
    EXPECT_EQ(console->ActiveDocumentIndex(), 0);
    EXPECT_EQ(Editor().textCursor().blockNumber(), 1) << "the caret of the template";
    console->ActivateDocument(1);
    EXPECT_EQ(Editor().textCursor().position(), int(QString("print('tidy')\n-- more\n").size()));
    console->NewDocument();
    EXPECT_EQ(console->ActiveDocumentTitle(), "Untitled 4") << "the template used up a number too";
}

// A restored untitled tab kept the name the console had given it in the language of an earlier start, while new tabs
// took the language shown.
TEST_F(ConsoleSession, AnUntitledTabIsNamedInTheLanguageShownAlsoAfterARestart)
{
    test::FewWords german("tessary::scripting::ScriptConsoleWindow", {{"Untitled %1", "Unbenannt %1"}});
    OpenConsole();
    Type("return 1");
    console->NewDocument();
    Type("return 2");
    QCoreApplication::installTranslator(&german);
    EXPECT_TRUE(test::WaitUntil([&] { return Document(0).DisplayTitle() == "Unbenannt 1"; }));
    EXPECT_EQ(Document(1).DisplayTitle(), "Unbenannt 2");
    EXPECT_TRUE(console->windowTitle().contains("Unbenannt 2")) << console->windowTitle().toStdString();
    QCoreApplication::removeTranslator(&german);
    EXPECT_TRUE(test::WaitUntil([&] { return Document(0).DisplayTitle() == "Untitled 1"; }));
    CloseConsole();

    QCoreApplication::installTranslator(&german);
    OpenConsole();
    EXPECT_EQ(Tabs(), (QList<Tab>{{"Unbenannt 1", "return 1", true, {}}, {"Unbenannt 2", "return 2", true, {}}}));
    QCoreApplication::removeTranslator(&german);
    EXPECT_TRUE(test::WaitUntil([&] { return Document(1).DisplayTitle() == "Untitled 2"; }));
}

TEST_F(ConsoleSession, AFileTabComesBackWithTheTextItShouldShow)
{
    const QString changed = test::WriteFile("changed.luau", "print('changed on disk')\n");
    const QString same = test::WriteFile("same.luau", "print('same')\n");
    const QString gone = test::ScratchPath("gone.luau");
    const QString noCopy = test::WriteFile("no-copy.luau", "print('from disk')\n");
    const QString cleanChanged = test::WriteFile("clean-changed.luau", "print('new text')\r\n");
    const QString latin1 = test::WriteFile("latin1.luau", "print('caf\xe9')\n");
    WriteSession(Session({
                     Entry("file", "tab-1.luau", changed, true),
                     Entry("file", "tab-2.luau", same, true),
                     Entry("file", "tab-3.luau", gone, false),
                     Entry("file", "tab-4.luau", noCopy, false),
                     Entry("file", "tab-5.luau", cleanChanged, false),
                     Entry("file", "tab-6.luau", latin1, false),
                 }),
                 {{"tab-1.luau", "print('edited')\n"},
                  {"tab-2.luau", "print('same')\n"},
                  {"tab-3.luau", "print('kept')\n"},
                  {"tab-5.luau", "print('old text')\n"},
                  {"tab-6.luau", "print('caf\u00e9')\n"}});

    OpenConsole();
    EXPECT_EQ(Tabs(), (QList<Tab>{
                          {"changed.luau", "print('edited')\n", true, changed},
                          {"same.luau", "print('same')\n", false, same},
                          {"gone.luau", "print('kept')\n", true, gone},
                          {"no-copy.luau", "print('from disk')\n", false, noCopy},
                          // A tab that was clean when the file changed elsewhere came back with the old text, marked
                          // modified.
                          {"clean-changed.luau", "print('new text')\n", false, cleanChanged},
                          // A file that another program rewrote in another encoding: the tab's own text, not stand-ins
                          // for the file's characters.
                          {"latin1.luau", QString::fromUtf8("print('caf\u00e9')\n"), true, latin1},
                      }));
    console->ActivateDocument(3);
    EXPECT_EQ(Editor().textCursor().position(), 2);

    console->ActivateDocument(2);
    ASSERT_TRUE(console->SaveDocument(console->ActiveDocument(), false));
    EXPECT_EQ(test::ReadFile(gone), "print('kept')\n");
}

// The session kept a tab's text with its non-breaking spaces made plain spaces and its line separators line feeds: an
// unsaved script came back changed.
TEST_F(ConsoleSession, EveryCharacterOfATabComesBackAsItWas)
{
    const QString text = QString::fromUtf8("local gap = \"a\u00a0b\"\nlocal split = \"c\u2028d\"\n");
    OpenConsole();
    Document(0).SetContent(text, true);
    CloseConsole();

    OpenConsole();
    ASSERT_EQ(console->DocumentCount(), 1);
    EXPECT_EQ(Document(0).Text(), text);
    EXPECT_TRUE(Document(0).IsDirty());
}

TEST_F(ConsoleSession, WhatTheSessionFileSaysIsTakenWithCare)
{
    test::WriteFile("outside.luau", "print('not for the console')\n");
    const QString beside = QDir(SessionFolder()).filePath("../x.luau");
    test::WriteFile(beside, "print('beside the folder')\n");
    WriteSession(Session(
                     {
                         Entry("untitled", "tab-lost.luau", {}, true, "Untitled 4"),
                         Entry("untitled", "../x.luau", {}, true, "Escapee"),
                         Entry("untitled", "a/b.luau", {}, true, "Nested"),
                         Entry("untitled", "..", {}, true, "Parent"),
                         Entry("untitled", "session.json", {}, true, "Itself"),
                         Entry("template", "tab-t.luau", {}, false, "Tag selection"),
                         "not a tab",
                         Entry("untitled", "tab-u.luau", {}, true, "Untitled 3"),
                     },
                     /*active=*/0, /*untitledCounter=*/-4),
                 {{"tab-t.luau", "-- Tag selection\n"}, {"tab-u.luau", "return 3"}, {"tab-stray.luau", "old"}});

    OpenConsole();
    // The stray copy, which no entry names, comes back after the session's tabs.
    EXPECT_EQ(Tabs(), (QList<Tab>{{"Tag selection", "-- Tag selection\n", false, {}},
                                  {"Untitled 3", "return 3", true, {}},
                                  {"Untitled 1", "old", true, {}}}));
    EXPECT_EQ(console->ActiveDocumentIndex(), 0) << "the shown tab was dropped";
    EXPECT_EQ(TabFiles(), (QStringList{"tab-stray.luau", "tab-t.luau", "tab-u.luau"}));
    EXPECT_EQ(test::ReadFile(beside), "print('beside the folder')\n");
    console->NewDocument();
    EXPECT_EQ(console->ActiveDocumentTitle(), "Untitled 2");
}

// A session file's counter of 2147483647 named the next new script "Untitled 2147483647" and the one after it
// "Untitled -2147483648": the count went past the largest number it could hold.
TEST_F(ConsoleSession, ACounterBeyondItsRangeStartsTheNewScriptsAtOne)
{
    for (const int counter : {std::numeric_limits<int>::max(), 1'000'001}) {
        WriteSession(Session({Entry("untitled", "tab-u.luau", {}, true, "Untitled 3")}, /*active=*/0, counter),
                     {{"tab-u.luau", "return 3"}});
        OpenConsole();
        console->NewDocument();
        EXPECT_EQ(console->ActiveDocumentTitle(), "Untitled 1") << counter;
        console->NewDocument();
        EXPECT_EQ(console->ActiveDocumentTitle(), "Untitled 2") << counter;
        CloseConsole();
    }
}

// A tab whose copy was named "tab-u.luau" NUL "x.luau" in the session file wrote its text over the copy of tab
// "tab-u.luau", where the system cut the name short, and the other tab's unsaved script was lost. Such an entry goes,
// as one that names a file outside the folder does.
TEST_F(ConsoleSession, ACopyNameWithAControlCharacterNamesNoOtherTabsCopy)
{
    const QString script = test::WriteFile("tools/tidy.luau", "print('tidy')\n");
    WriteSession(Session({Entry("untitled", "tab-u.luau", {}, true, "Untitled 3"),
                          Entry("file", "tab-u.luau" + QString(QChar(0)) + "x.luau", script, true)}),
                 {{"tab-u.luau", "return 3"}});
    for (int start = 0; start < 2; ++start) {
        OpenConsole();
        EXPECT_EQ(Tabs(), (QList<Tab>{{"Untitled 3", "return 3", true, {}}})) << start;
        CloseConsole();
    }
    EXPECT_EQ(TabFiles(), QStringList{"tab-u.luau"});
}

// Two tabs of a session file that named one copy shared it from then on: the next session held the text of the last
// of them for both, and the other tab's unsaved script was lost.
TEST_F(ConsoleSession, TwoTabsThatNameOneCopyKeepTheirOwnTextsFromThenOn)
{
    WriteSession(Session({
                     Entry("untitled", "tab-shared.luau", {}, true, "Untitled 1"),
                     Entry("untitled", "tab-shared.luau", {}, true, "Untitled 2"),
                 }),
                 {{"tab-shared.luau", "return 1"}});
    OpenConsole();
    ASSERT_EQ(console->DocumentCount(), 2);
    EXPECT_NE(Document(0).SessionTempName(), Document(1).SessionTempName());

    console->ActivateDocument(1);
    Editor().selectAll();
    Type("return 2");
    ASSERT_TRUE(console->WriteSession());
    CloseConsole();
    OpenConsole();
    EXPECT_EQ(Tabs(), (QList<Tab>{{"Untitled 1", "return 1", true, {}}, {"Untitled 2", "return 2", true, {}}}));
}

// A damaged or missing session file lost every tab: the console wrote an empty session over it at once, and the next
// start deleted every copy that the empty session did not name, none of them ever shown. The copies come back as
// unsaved tabs instead, and a session that could not be read is kept aside, never written over.
TEST_F(ConsoleSession, CopiesThatNoSessionNamesComeBackAsTabsAcrossStarts)
{
    const QString damaged = "{\"tabs\": [";
    for (const bool missing : {false, true}) {
        CloseConsole();
        QDir(SessionFolder()).removeRecursively();
        OpenConsole();
        Type("print('a')");
        console->NewDocument();
        Type("print('b')");
        ASSERT_TRUE(console->WriteSession());
        CloseConsole();
        if (missing)
            QFile::remove(SessionFolder() + "/session.json");
        else
            test::WriteFile(SessionFolder() + "/session.json", damaged.toUtf8());

        for (int start = 0; start < 2; ++start) {
            OpenConsole();
            QStringList texts;
            for (const Tab& tab : Tabs()) {
                texts.append(tab.text);
                EXPECT_TRUE(tab.dirty) << tab.title.toStdString();
            }
            texts.sort();
            EXPECT_EQ(texts, (QStringList{"print('a')", "print('b')"})) << missing << start;
            EXPECT_EQ(TabFiles().size(), 2) << missing << start;
            CloseConsole();
            EXPECT_EQ(ReadSession()["tabs"].toArray().size(), 2) << missing << start;
        }
        EXPECT_EQ(QFile::exists(SessionFolder() + "/session-unreadable.json"), !missing);
        if (!missing) {
            EXPECT_EQ(test::ReadFile(SessionFolder() + "/session-unreadable.json"), damaged);
        }
    }
}

// A second damaged session replaced the first one set aside, which was then lost.
TEST_F(ConsoleSession, EveryUnreadableSessionIsKeptAside)
{
    const QByteArray damaged[] = {"{\"tabs\": [", "not a session"};
    for (const QByteArray& text : damaged) {
        test::WriteFile(SessionFolder() + "/session.json", text);
        OpenConsole();
        CloseConsole();
    }
    EXPECT_EQ(test::ReadFile(SessionFolder() + "/session-unreadable.json"), damaged[0]);
    EXPECT_EQ(test::ReadFile(SessionFolder() + "/session-unreadable-2.json"), damaged[1]);
    EXPECT_EQ(ReadSession()["tabs"].toArray(), QJsonArray()) << "the session is written again";
}

TEST_F(ConsoleSession, AFreshConsoleWritesAnEmptySessionAndAClosedTabsCopyGoes)
{
    OpenConsole();
    ASSERT_TRUE(console->WriteSession());
    EXPECT_EQ(ReadSession()["tabs"].toArray(), QJsonArray());

    Type("print('draft')");
    ASSERT_TRUE(console->WriteSession());
    ASSERT_EQ(TabFiles().size(), 1);
    boxes.Answer("Discard");
    console->CloseDocument(0);
    ASSERT_TRUE(console->WriteSession());
    EXPECT_EQ(ReadSession()["tabs"].toArray(), QJsonArray());
    EXPECT_TRUE(TabFiles().isEmpty());
}

// A session whose counter was missing, 0 or negative named the next new script "Untitled 1" beside the restored
// "Untitled 1".
TEST_F(ConsoleSession, ANewScriptTakesNoNameThatARestoredTabShows)
{
    for (const QJsonValue& counter : {QJsonValue(), QJsonValue(0), QJsonValue(-3)}) {
        QJsonObject entry = Entry("untitled", "tab-u.luau", {}, true, "Untitled 1");
        entry.insert("untitledNumber", 1);
        QJsonObject session = Session({entry});
        if (counter.isUndefined())
            session.remove("untitledCounter");
        else
            session.insert("untitledCounter", counter);
        WriteSession(session, {{"tab-u.luau", "return 1"}});
        OpenConsole();
        console->NewDocument();
        EXPECT_EQ(TabTitles(), (QStringList{"Untitled 1 *", "Untitled 2"})) << counter.toInt();
        CloseConsole();
    }
}

TEST_F(ConsoleSession, TheFolderOfTheEnvironmentVariableIsMadeWhenFirstWritten)
{
    const QString folder = test::ScratchPath("elsewhere/session");
    qputenv("TESSARY_SCRIPT_EDITOR_SESSION_DIR", (folder + "/./").toUtf8());
    OpenConsole();
    EXPECT_EQ(console->SessionStorageRoot(), folder);
    Type("print(1)");
    ASSERT_TRUE(console->WriteSession());
    qunsetenv("TESSARY_SCRIPT_EDITOR_SESSION_DIR");
    const QJsonObject session = QJsonDocument::fromJson(test::ReadFile(folder + "/session.json")).object();
    ASSERT_EQ(session["tabs"].toArray().size(), 1);
    const QString temp = session["tabs"][0]["temp"].toString();
    EXPECT_TRUE(QRegularExpression("^tab-[0-9a-f-]{36}\\.luau$").match(temp).hasMatch()) << temp;
    EXPECT_EQ(test::ReadFile(folder + '/' + temp), "print(1)");
}

// When a tab's copy could not be written, the session left the tab out and deleted its older copy.
TEST_F(ConsoleSession, ATabWhoseCopyCannotBeWrittenKeepsItsEarlierCopy)
{
    if (!test::IsSecondProcess())
        return FailingDisks::RunWithOwnMounts();
    const QString folder = test::ScratchPath("small");
    ASSERT_TRUE(FailingDisks::MountSmallDisk(folder, 64 << 10));
    qputenv("TESSARY_SCRIPT_EDITOR_SESSION_DIR", folder.toUtf8());

    OpenConsole();
    Type("print('first')");
    console->NewDocument();
    Type("print('second')");
    ASSERT_TRUE(console->WriteSession());

    console->ActivateDocument(0);
    Document(0).SetContent(QString("print('more than the disk holds')\n").repeated(4000), true);
    ASSERT_TRUE(console->WriteSession()) << "the session file itself fits";
    EXPECT_EQ(QJsonDocument::fromJson(test::ReadFile(folder + "/session.json"))["tabs"].toArray().size(), 2);

    CloseConsole();
    OpenConsole();
    EXPECT_EQ(Tabs(),
              (QList<Tab>{{"Untitled 1", "print('first')", true, {}}, {"Untitled 2", "print('second')", true, {}}}));
}

} // namespace
