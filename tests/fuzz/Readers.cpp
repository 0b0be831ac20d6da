/*
 * Holds the table that ties a reader's name to its read and seed functions, and the helpers those
 * functions share. A caller looks up a row, calls it for as many inputs as it likes and finishes
 * with Shutdown. Between inputs the scratch folder and whatever the readers keep stay alive. The
 * waiting helpers drive the calling thread's event dispatcher, so they need the application object
 * to exist.
 */
#include "tests/fuzz/Readers.h"

#include "tests/fuzz/ReaderSupport.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <optional>

namespace readers {
namespace {

// A reader joins with its two functions in one of the *Readers.cpp files, declared in ReaderSupport.h; a row here;
// a release in Shutdown() of what it keeps between inputs; and its name in CMakeLists.txt's list and scripts/fuzz.
constexpr Reader kReaders[] = {
    {"board", ReadBoard, WriteBoardSeeds},
    {"package", ReadPackage, WritePackageSeeds},
    {"annotation", ReadAnnotation, WriteAnnotationSeeds},
    {"note", ReadNote, WriteNoteSeeds},
    {"drawing", ReadDrawing, WriteDrawingSeeds},
    {"wav", ReadWav, WriteWavSeeds},
    {"waveform", ReadWaveformCache, WriteWaveformCacheSeeds},
    {"link_html", ReadLinkHtml, WriteLinkHtmlSeeds},
    {"plugin_manifest", ReadPluginManifest, WritePluginManifestSeeds},
    {"console_session", ReadConsoleSession, WriteConsoleSessionSeeds},
    {"luau_script", ReadLuauScript, WriteLuauScriptSeeds},
    {"mcp_http", ReadMcpHttpRequest, WriteMcpHttpRequestSeeds},
    {"mcp_jsonrpc", ReadMcpMessages, WriteMcpMessageSeeds},
    {"vision_reply", ReadVisionReply, WriteVisionReplySeeds},
    {"automation_messages", ReadAutomationMessages, WriteAutomationMessageSeeds},
};

constexpr int kWaitPulseMs = 10;

std::optional<QTemporaryDir>& ScratchFolder()
{
    static std::optional<QTemporaryDir> folder;
    return folder;
}

} // namespace

std::span<const Reader> All()
{
    return kReaders;
}

// The match is exact and case-sensitive. The pointer leads into the static table, so it stays
// valid and must not be deleted; an unknown name gives null.
const Reader* Find(const QString& name)
{
    for (const Reader& reader : kReaders) {
        if (name == QLatin1String(reader.name))
            return &reader;
    }
    return nullptr;
}

void Shutdown()
{
    ReleaseBoard();
    ReleaseNote();
    ReleaseConsole();
    ReleaseLuau();
    ReleaseMcp();
    ReleaseVision();
    ReleaseAutomation();
    // Runs the deletions that the releases may have queued while the scratch folder still exists;
    // only then is the folder removed.
    Settle();
    ScratchFolder().reset();
}

QDir Scratch()
{
    std::optional<QTemporaryDir>& folder = ScratchFolder();
    // Made on first use and kept for later inputs. After Shutdown has reset it, another call would
    // make a new folder.
    if (!folder) {
        folder.emplace(QDir::tempPath() + "/readers-XXXXXX");
        if (!folder->isValid())
            qFatal("Cannot create a scratch folder: %s", qPrintable(folder->errorString()));
    }
    return QDir(folder->path());
}

QString WriteScratchFile(const QString& name, const QByteArray& bytes)
{
    const QString path = Scratch().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path));
    return path;
}

void WriteSeed(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    // The conditions run from left to right: the folder must exist before the file can be opened
    // in it.
    if (!folder.mkpath(".") || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size())
        qFatal("Cannot write the seed %s", qPrintable(file.fileName()));
}

void Settle()
{
    // Background work goes first, since it may post events as it finishes. Deferred deletions need
    // the explicit call at the end, because outside a running event loop the general one holds
    // them back.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Wakes the wait now and then, so that the deadline counts also while nothing happens.
    QTimer pulse;
    pulse.start(kWaitPulseMs);
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // The condition is tested before the time, so one that already holds returns at once, even
    // with a time-out of zero.
    while (!done() && !deadline.hasExpired())
        dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void RunUntilIdle()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // One quiet round is not proof, so three in a row are needed and any handled event starts the
    // count again: quiet, quiet, busy leads to at least three more rounds.
    for (int idleRounds = 0; idleRounds < 3;) {
        Settle();
        idleRounds = dispatcher->processEvents(QEventLoop::AllEvents) ? 0 : idleRounds + 1;
    }
}

// Unlike assert, this check also stays in builds that define NDEBUG.
void Require(bool condition, const char* promise)
{
    if (!condition)
        qFatal("A reader broke its promise: %s", promise);
}

} // namespace readers
