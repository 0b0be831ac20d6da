#pragma once

#include "app/media/jobs/JobCallbacks.h"

#include <QList>
#include <QString>

// Jobs that make files from a video. Each starts on the GUI thread, returns at once and reports exactly once: an
// error, or progress 100 and then done. An ffmpeg job that fails or is cancelled leaves every file as it was.

/// Where the ffmpeg tool is, or is expected: the file need not exist.
QString FFMpegPath();

/// The suffix, without a dot, of the videos that we produce.
QString GetPreferredVideoContainerExtension();

/// The suffix, without a dot and in lower case, for a video made from `path`: its own when it names a container that
/// ffmpeg writes, else GetPreferredVideoContainerExtension(). ffmpeg tells the container it writes by the suffix alone,
/// and a video downloaded from an address without one has none.
QString VideoContainerSuffixFor(const QString& path);

/// Writes a time range to `outputPath`: as a GIF when `format` (or, if that is empty, the input's suffix) is "gif",
/// otherwise by copying the streams unless a `width` above 0, the output's container or an input's suffix that names no
/// container calls for H.264.
void ExtractRangeAsync(const QString& inputPath, const QString& outputPath, double startMs, double endMs,
                       mediajob::OnFile onDone, mediajob::OnError onError, mediajob::OnProgress onProgress = {},
                       const QString& format = {}, int width = 0, mediajob::IsCancelled isCancelled = {});

/// When both paths name the same file, it stays as it is and `onDone` gets a new file beside it.
void ResizeVideoToWidthAsync(const QString& inputPath, const QString& outputPath, int width,
                             mediajob::OnProgress onProgress, mediajob::OnFile onDone, mediajob::OnError onError,
                             mediajob::IsCancelled isCancelled = {});

/// Writes an MP4 with H.264 video beside the file, under its name with the MP4 suffix or a numbered form of it that
/// no file has; the file itself stays as it was. `onDone` gets the new file's path. Never reports before it returns.
void ReencodeVideoToH264Async(const QString& path, mediajob::OnFile onDone, mediajob::OnError onError,
                              mediajob::OnProgress onProgress = {}, mediajob::IsCancelled isCancelled = {});

/// Writes the sound track as MP3.
void ExtractAudioFromVideo(const QString& inputPath, const QString& outputPath, mediajob::OnFile onDone,
                           mediajob::OnError onError, mediajob::IsCancelled isCancelled = {});

/// Writes up to `frameCount` frames, spread evenly over the range, as "BASENAME_frame_000.png" and so on. A `width`
/// below 1 keeps their size, and files of those names are replaced. A failure or a cancellation leaves none of them.
void ExtractFramesToFilesAsync(const QString& videoPath, qint64 startMs, qint64 endMs, int frameCount, int width,
                               const QString& outputFolder, const QString& baseName,
                               std::function<void(const QList<QString>& paths)> onDone, mediajob::OnError onError,
                               mediajob::OnProgress onProgress = {}, mediajob::IsCancelled isCancelled = {});
