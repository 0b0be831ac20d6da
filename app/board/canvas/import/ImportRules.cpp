/*
 * Turns dropped or pasted data, folders and paths into what an import can use: a list of
 * addresses, or lists of file paths. Addresses go through UsableUrls, which asks UsableUrl about
 * each one and falls back on the data's HTML when none qualifies. Folders go through
 * MediaFilesInEach, which decides which of them to walk and leaves the walk to MediaFilesIn. The
 * functions keep no state between calls, so they can be called in any order.
 */
#include "app/board/canvas/import/ImportRules.h"

#include "app/identifiers/Settings.h"
#include "app/items/link/ImageUrl.h"
#include "app/media/SupportedFormats.h"
#include "app/media/jobs/VideoJobs.h"
#include "app/media/jobs/YtDlp.h"
#include "app/shell/services/FastHash.h"
#include "app/shell/services/ImageEncoding.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/platform/Desktop.h"
#include "framework/settings/UserPreferences.h"
#include "framework/stringutils/StringUtils.h"

#include <QDebug>
#include <QDirIterator>
#include <QMimeData>

#include <algorithm>

namespace importrules {
namespace {

constexpr double kDefaultArrangeSpacing = 10; // Scene units.

/// An address that a web page chose must not reach the user's own files.
bool IsSafeFromPage(const QUrl& url)
{
    return hx::platform::IsWebUrl(url) || url.scheme() == u"data";
}

/// Empty when the address offers nothing to import.
QUrl UsableUrl(const QUrl& url, const QStringList& extensions)
{
    // A missing local file gives an empty address, which UsableUrls drops.
    if (url.isLocalFile())
        return QFileInfo::exists(url.toLocalFile()) ? url : QUrl();
    if (!hx::platform::IsWebUrl(url))
        return {};
    // The address itself wins over one embedded in its query, which is looked for only when none
    // of these three tests holds.
    if (FileNameEndsWith(url, extensions) || IsYTDlpUrl(url) || imageurl::IsSupportedImageUrl(url))
        return url;
    const QUrl embedded = hx::stringutils::ExtractImageUrlFromQuery(url);
    return IsSafeFromPage(embedded) ? embedded : QUrl();
}

} // namespace

QStringList ImageAndVideoExtensions()
{
    return GetSupportedImageExtensions() + GetSupportedVideoFormats();
}

bool MayHaveExtension(const QString& path, const QStringList& extensions)
{
    const QString suffix = QFileInfo(path).suffix();
    // An empty suffix is contained in every string, and "jp" is part of "jpg", so both pass; an
    // empty list of extensions passes nothing.
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](const QString& extension) { return extension.contains(suffix, Qt::CaseInsensitive); });
}

QStringList PossibleImages(const QStringList& paths)
{
    const QStringList extensions = GetSupportedImageExtensions();
    QStringList images = paths;
    images.removeIf([&](const QString& path) { return !MayHaveExtension(path, extensions); });
    return images;
}

bool FileNameEndsWith(const QUrl& url, const QStringList& extensions)
{
    // The file name leaves out the query, so "/pics/a.jpg?w=200" is judged as "a.jpg"; decoding
    // turns percent escapes back into characters first.
    const QString name = url.fileName(QUrl::FullyDecoded);
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](const QString& extension) { return name.endsWith(extension, Qt::CaseInsensitive); });
}

// The suffix is lowered before an exact lookup, so `extensions` must be in lower case. Whether the
// files exist is not checked.
QStringList LocalFilesWithSuffix(const QMimeData& data, const QStringList& extensions)
{
    QStringList paths;
    for (const QUrl& url : data.urls()) {
        if (const QFileInfo file(url.toLocalFile()); url.isLocalFile() && extensions.contains(file.suffix().toLower()))
            paths.append(file.absoluteFilePath());
    }
    return paths;
}

QStringList MediaFilesIn(const QDir& folder, qsizetype limit)
{
    const QStringList extensions = ImageAndVideoExtensions();
    QStringList paths;
    QDirIterator walk(folder.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
    // The limit is tested before each step, so a small one ends the walk of a deep folder early;
    // zero or less walks it all.
    while ((limit <= 0 || paths.size() < limit) && walk.hasNext()) {
        // Only a file named as media becomes an item; any other would make a folder seem to hold media.
        if (const QString path = walk.next(); extensions.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive))
            paths.append(path);
    }
    return paths;
}

// The result has one list per folder, at the same index. Given A/B, A and A again, the first is
// empty because A contains it, the second holds A's files, and the third is empty as a repeat.
QList<QStringList> MediaFilesInEach(const QList<QDir>& folders)
{
    // Only the comparisons use these paths; the walk starts from the folder as the caller gave it.
    QStringList realPaths;
    for (const QDir& folder : folders)
        realPaths.append(hx::fileutils::RealPath(folder.absolutePath()));
    const auto walkedWithAnother = [&](qsizetype index) {
        for (qsizetype other = 0; other < realPaths.size(); ++other) {
            if (other == index)
                continue;
            // The same folder given twice is walked the first time.
            const bool same = realPaths[other] == realPaths[index];
            if (same ? other < index : hx::fileutils::IsPathInsideFolder(realPaths[other], realPaths[index]))
                return true;
        }
        return false;
    };
    QList<QStringList> listed;
    for (qsizetype index = 0; index < folders.size(); ++index)
        listed.append(walkedWithAnother(index) ? QStringList() : MediaFilesIn(folders[index]));
    return listed;
}

QList<QUrl> UsableUrls(const QMimeData& data)
{
    const QStringList extensions = ImageAndVideoExtensions();
    qDebug() << "All known extensions:" << extensions;

    QList<QUrl> usable;
    for (const QUrl& url : data.urls()) {
        qDebug().noquote() << QStringLiteral("Processing url: %1").arg(url.toDisplayString());
        if (const QUrl source = UsableUrl(url, extensions); !source.isEmpty())
            usable.append(source);
    }
    // The HTML is a fallback, so data with one usable address never has its page's other pictures
    // added. Addresses found here skip the extension tests of UsableUrl, but local files are
    // dropped, though a directly dropped one is accepted above.
    if (usable.isEmpty() && data.hasHtml()) {
        usable = hx::stringutils::FetchUrlsFromHtml(data.html());
        usable.removeIf([](const QUrl& url) { return !IsSafeFromPage(url); });
        // The pictures that the page carries in itself.
        for (const QString& source : hx::stringutils::FetchInlineImageSources(data.html()))
            usable.append(QUrl(source));
    }
    return usable;
}

QString GetSaveFilePathForUrl(const QUrl& url, const QDir& folder)
{
    // The hash covers the whole address, so two that differ only in their query get different
    // files.
    const QString base = folder.filePath(FastHash(url.toString()));
    const QString suffix = IsYTDlpUrl(url) ? GetPreferredVideoContainerExtension() : imageurl::FileSuffixForUrl(url);
    return suffix.isEmpty() ? base : base + u'.' + suffix;
}

bool HoldsEarlierDownload(const QString& path)
{
    // The size of a missing file is 0, so this one test covers missing and empty files alike.
    return QFileInfo(path).size() > 0;
}

bool ShouldArrangeAddedItems()
{
    // Arranging is on unless the preference says otherwise.
    return hx::ui::PreferenceOr(Settings::Categories::ITEMS, Settings::Items::AUTO_ARRANGE_IMAGES, true);
}

double ArrangeSpacing()
{
    return hx::ui::PreferenceOr(Settings::Categories::ITEMS, Settings::Items::ARRANGE_SPACING, kDefaultArrangeSpacing);
}

} // namespace importrules
