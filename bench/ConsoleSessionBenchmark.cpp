/*
 * Times how long the script console takes to write its session with 20 tabs of 5,000 lines each,
 * against writing the same texts with WriteFileAtomically. The two take turns within each run, so
 * that a slow spell of the disk falls on both.
 */
#include "app/scripting/console/ScriptConsoleWindow.h"
#include "app/scripting/console/ScriptDocument.h"
#include "bench/Benchmark.h"
#include "framework/fileutils/AtomicFile.h"
#include "tests/support/Files.h"

#include <QDir>
#include <QTextDocument>

#include <vector>

namespace {

constexpr int kSessionTabs = 20;
constexpr int kSessionTabLines = 5000;
constexpr int kSessionWriteRuns = 9;

QString ScriptOfLines(int tab)
{
    QString text;
    for (int line = 0; line < kSessionTabLines; ++line)
        text +=
            QStringLiteral("local value%1 = tessary.items.find({ tag = \"tab %2\" }) -- line %1\n").arg(line).arg(tab);
    return text;
}

// What the console's session costs when a pause in typing writes it: every tab's copy and the session file, against
// writing the same texts to files of their own, in the same folder, the same checked way.
bench::Comparison CompareSessionWrite()
{
    const QString folder = test::ScratchPath("session");
    // Set before the console is built, so that its session goes to the scratch folder, and unset
    // at the end.
    qputenv("TESSARY_SCRIPT_EDITOR_SESSION_DIR", folder.toUtf8());
    tessary::scripting::ScriptConsoleWindow console(nullptr, nullptr);
    std::vector<QByteArray> texts;
    for (int tab = 0; tab < kSessionTabs; ++tab) {
        // The console's first document serves as tab 0; creating one for it too would make 21 tabs
        // and fail the count below.
        tessary::scripting::ScriptDocument* document = tab == 0 ? console.ActiveDocument() : console.CreateDocument();
        texts.push_back(ScriptOfLines(tab).toUtf8());
        document->SetContent(QString::fromUtf8(texts.back()), true);
    }

    std::vector<double> ours;
    std::vector<double> floor;
    for (int run = 0; run < kSessionWriteRuns; ++run) {
        ours.push_back(
            bench::ElapsedMs([&] { bench::Require(console.WriteSession(), "the session was not written"); }));
        floor.push_back(bench::ElapsedMs([&] {
            for (int tab = 0; tab < kSessionTabs; ++tab)
                bench::Require(hx::fileutils::WriteFileAtomically(
                                   QDir(folder).filePath(QStringLiteral("plain-%1.luau").arg(tab)), texts[size_t(tab)]),
                               "a text was not written");
        }));
    }
    // The floor's files are named plain-*, so this pattern counts the session's alone.
    bench::Require(QDir(folder).entryList({"tab-*.luau"}).size() == kSessionTabs, "the session holds the wrong tabs");
    qunsetenv("TESSARY_SCRIPT_EDITOR_SESSION_DIR");
    return {bench::Median(ours), bench::Median(floor)};
}

const bench::Registration kConsoleSessionWrite("console-session-write", 2, CompareSessionWrite);

} // namespace
