/*
 * Tells what kind of content a file is and whether the preferences want that kind copied into the
 * content folder. The kind comes from the suffix, and the file is opened only where an image
 * format might be animated. The preferences are read anew for each question, so a change counts
 * from the next file on. Files for notes take a shorter route, with fewer kinds, that ends in the
 * copy itself.
 */
#include "app/projects/ContentFileUtils.h"

#include "app/identifiers/Settings.h"
#include "app/media/SupportedFormats.h"
#include "app/shell/services/ImageEncoding.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/settings/UserPreferences.h"

#include <QFileInfo>
#include <QImageReader>

namespace contentfileutils {

bool ContentStoragePolicy::ShouldCopy(EContentKind kind) const
{
    switch (kind) {
    case EContentKind::Image:
        return copyImages;
    case EContentKind::Gif:
        return copyGifs;
    case EContentKind::Video:
        return copyVideos;
    case EContentKind::Audio:
        return copyAudio;
    case EContentKind::Pdf:
        return copyPdfs;
    case EContentKind::Svg:
        return copySvg;
    }
    // Reached only with a value outside the enumeration, which is then not copied.
    return false;
}

ContentStoragePolicy ContentStoragePolicyFromPreferences()
{
    // A preference without a value counts as off, so files stay where they are.
    const auto isOn = [](const QString& key) { return hx::ui::PreferenceOr(Settings::Categories::FILES, key, false); };
    return {
        .copyImages = isOn(Settings::Files::COPY_IMAGES_TO_CONTENT),
        .copyGifs = isOn(Settings::Files::COPY_GIFS_TO_CONTENT),
        .copyVideos = isOn(Settings::Files::COPY_VIDEOS_TO_CONTENT),
        .copyAudio = isOn(Settings::Files::COPY_AUDIO_TO_CONTENT),
        .copyPdfs = isOn(Settings::Files::COPY_PDFS_TO_CONTENT),
        .copySvg = isOn(Settings::Files::COPY_SVG_TO_CONTENT),
    };
}

bool ShouldCopyContentKindToContentFolder(EContentKind kind)
{
    return ContentStoragePolicyFromPreferences().ShouldCopy(kind);
}

bool IsAnimatedImageFile(const QString& path)
{
    const QImageReader reader(path);
    // A format that can be animated is not enough: a file with a single frame is a still picture.
    // A count of 0 or less, for a reader that cannot tell, also counts as still.
    return reader.canRead() && reader.supportsAnimation() && reader.imageCount() > 1;
}

std::optional<EContentKind> ContentKindForFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return std::nullopt;

    // These three come first because the image reader claims them too.
    const QString suffix = file.suffix().toLower();
    // The suffix alone decides here, so a GIF of one frame is a Gif too.
    if (suffix == "gif")
        return EContentKind::Gif;
    if (suffix == "pdf")
        return EContentKind::Pdf;
    if (suffix == "svg")
        return EContentKind::Svg;

    if (GetSupportedImageExtensions().contains(suffix)) {
        // A JPEG holds one picture: no need to open it, which for thousands of photos took most of their import.
        if (suffix == u"jpg" || suffix == u"jpeg")
            return EContentKind::Image;
        return IsAnimatedImageFile(path) ? EContentKind::Gif : EContentKind::Image;
    }
    // Audio is asked first, so a suffix found in both lists is audio.
    if (GetSupportedAudioFormats().contains(suffix))
        return EContentKind::Audio;
    if (GetSupportedVideoFormats().contains(suffix))
        return EContentKind::Video;
    return std::nullopt;
}

bool WillStoreFileInContentFolder(const QDir& contentFolder, const QString& path, bool force)
{
    // Comes before every other test: forced, the answer is yes even without a content folder or
    // for a file that does not exist.
    if (force)
        return true;
    if (!HasContentFolder(contentFolder))
        return false;
    // A file already inside stays there whatever its kind and the preferences say.
    if (hx::fileutils::IsPathInsideFolder(contentFolder.absolutePath(), path))
        return true;
    const std::optional<EContentKind> kind = ContentKindForFile(path);
    return kind && ShouldCopyContentKindToContentFolder(*kind);
}

QString ImportNoteMediaFile(const QDir& contentFolder, const QString& path, bool* copyFailed, QString* reason)
{
    const QFileInfo file(path);
    // Empty only when there is no such file. From here on the caller gets a usable path, either
    // the copy or the file where it was.
    if (!file.isFile())
        return {};
    QString absolutePath = QDir::cleanPath(file.absoluteFilePath());

    // A note has only three kinds of media block.
    const QString suffix = file.suffix().toLower();
    // Whatever is neither GIF nor audio follows the preference for images.
    EContentKind kind = EContentKind::Image;
    if (suffix == "gif")
        kind = EContentKind::Gif;
    else if (GetSupportedAudioFormats().contains(suffix))
        kind = EContentKind::Audio;

    // No copy is tried here, and `copyFailed` is left as it was, so the caller has to set it to
    // false beforehand.
    if (!HasContentFolder(contentFolder) || !ShouldCopyContentKindToContentFolder(kind))
        return absolutePath;
    const QString copy = CopyFileToContentFolder(contentFolder.absolutePath(), absolutePath, reason);
    if (copyFailed)
        *copyFailed = copy.isEmpty();
    return copy.isEmpty() ? absolutePath : copy;
}

} // namespace contentfileutils
