#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

class QDir;
class QMimeData;

/// What the board takes from dropped or pasted data, judged by names and addresses alone.
namespace importrules {

/// The suffixes of images, then of videos.
QStringList ImageAndVideoExtensions();

/// A lenient first sieve: the file's suffix need only be part of an extension, so a file without one passes.
bool MayHaveExtension(const QString& path, const QStringList& extensions);
/// Those of `paths` that may be images.
QStringList PossibleImages(const QStringList& paths);
/// Whether the address's file name ends with one of the extensions, in any letter case.
bool FileNameEndsWith(const QUrl& url, const QStringList& extensions);
/// The absolute paths of the data's local files whose suffix is one of `extensions`.
QStringList LocalFilesWithSuffix(const QMimeData& data, const QStringList& extensions);

/// The files below `folder`, at any depth, named as images or videos; no more than `limit`, if that is positive.
QStringList MediaFilesIn(const QDir& folder, qsizetype limit = 0);
/// `MediaFilesIn` of each folder, in order, and none for a folder that lies inside another of them or that came
/// before: the walk of that one takes its files already, and a file comes once.
QList<QStringList> MediaFilesInEach(const QList<QDir>& folders);

/// What a drop is to import: local files that exist, web addresses of media, and data URIs.
QList<QUrl> UsableUrls(const QMimeData& data);

/// Always the same for one address, so that a repeated drop finds its earlier download.
QString GetSaveFilePathForUrl(const QUrl& url, const QDir& folder);
/// Whether the file at an address's path is an earlier download of it. An empty one is not: an answer of nothing once
/// left such a file.
bool HoldsEarlierDownload(const QString& path);

/// The user's wishes for items that arrive together.
bool ShouldArrangeAddedItems();
double ArrangeSpacing();

} // namespace importrules
