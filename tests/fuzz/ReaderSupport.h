#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <functional>

/// What the readers share, and the entry points that Readers.cpp puts in its table.
namespace readers {

/// A folder of this process's own, made once, below the temporary folder.
QDir Scratch();
/// Writes the input as a file of the scratch folder and returns its path.
QString WriteScratchFile(const QString& name, const QByteArray& bytes);
void WriteSeed(const QDir& folder, const QString& name, const QByteArray& bytes);
/// Runs what the readers left to the event loop: deletions, queued signals, finished background work.
void Settle();
/// Handles the events of this thread, sleeping while there are none, until `done` or until the time is up. Handling
/// events by a time alone would spin, and take the core from the threads that the reader waits for.
void WaitUntil(const std::function<bool()>& done, int timeoutMs);
/// Settles and handles events until none is left: loopback sockets deliver what was written before the write returns.
void RunUntilIdle();

/// Ends the process with the message when a reader breaks its promise.
void Require(bool condition, const char* promise);

void ReadBoard(const QByteArray& input);
void WriteBoardSeeds(const QDir& folder);
void ReadPackage(const QByteArray& input);
void WritePackageSeeds(const QDir& folder);
void ReleaseBoard();

void ReadAnnotation(const QByteArray& input);
void WriteAnnotationSeeds(const QDir& folder);
void ReadDrawing(const QByteArray& input);
void WriteDrawingSeeds(const QDir& folder);
void ReadWav(const QByteArray& input);
void WriteWavSeeds(const QDir& folder);
void ReadWaveformCache(const QByteArray& input);
void WriteWaveformCacheSeeds(const QDir& folder);

void ReadNote(const QByteArray& input);
void WriteNoteSeeds(const QDir& folder);
void ReleaseNote();
void ReadLinkHtml(const QByteArray& input);
void WriteLinkHtmlSeeds(const QDir& folder);

void ReadConsoleSession(const QByteArray& input);
void WriteConsoleSessionSeeds(const QDir& folder);
void ReleaseConsole();

void ReadPluginManifest(const QByteArray& input);
void WritePluginManifestSeeds(const QDir& folder);
void ReadLuauScript(const QByteArray& input);
void WriteLuauScriptSeeds(const QDir& folder);
void ReleaseLuau();

void ReadMcpHttpRequest(const QByteArray& input);
void WriteMcpHttpRequestSeeds(const QDir& folder);
void ReadMcpMessages(const QByteArray& input);
void WriteMcpMessageSeeds(const QDir& folder);
void ReleaseMcp();
void ReadVisionReply(const QByteArray& input);
void WriteVisionReplySeeds(const QDir& folder);
void ReleaseVision();

void ReadAutomationMessages(const QByteArray& input);
void WriteAutomationMessageSeeds(const QDir& folder);
void ReleaseAutomation();

} // namespace readers
