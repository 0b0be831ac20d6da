#pragma once

#include "app/media/jobs/JobCallbacks.h"

#include <QString>

class QDir;
class QUrl;

// Downloads from video sites and social networks with the yt-dlp tool. GUI thread only.

/// Where the tool is, or is expected: the file need not exist.
QString YTDLPath();

/// Whether the link is one for yt-dlp, rather than a picture or an ordinary page.
bool IsYTDlpUrl(const QUrl& url);

/// The file of `destination` that an earlier download of the link left; empty when there is none.
QString FindEarlierYtDlpDownload(const QUrl& url, const QDir& destination);

/// Downloads an http or https link into `destination`, as FastHash() of the link's text plus the media's suffix.
/// Reports exactly once, possibly before it returns; a file of that name in the cache folder is given at once.
/// `onProgress` gets each piece of the tool's output, with the last percentage shown when that holds none.
void DownloadMediaWithYtDlpAsync(const QUrl& url, const QDir& destination, const mediajob::OnFile& onDone,
                                 const mediajob::OnError& onError,
                                 const std::function<void(int percent, const QString& text)>& onProgress = {},
                                 mediajob::IsCancelled isCancelled = {});

/// The absolute path of a video in the folder, else of its largest file, else of its newest; empty when it has none.
QString findMediaFile(const QString& folder);
