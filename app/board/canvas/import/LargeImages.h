#pragma once

#include <QSet>
#include <QStringList>

class ImportRun;
class QDir;
class QImage;
class QWidget;

struct ImagePreprocessResult {
    /// One for each path given, in order: that of the scaled copy, or the path itself. Empty when cancelled.
    QStringList paths;
    bool cancelled = false;
};

/// Writes scaled-down copies (JPEG for a JPEG, WebP for a WebP, HEIF or AVIF, PNG for any other) of those images among
/// `paths` that exceed the user's size limit and that an import would store in `contentFolder`, under names that are
/// neither there nor among `namesInUse` (lower case, as `BoardCanvas::ContentFileNamesInUse` gives them). Returns when
/// all are done; meanwhile events are processed behind a modal progress dialog. Should `dialogParent` be destroyed in
/// that time, the result is "cancelled". A cancelled call leaves no copy behind. Without a `dialogParent`, as for a
/// script's call, which nobody may be there to cancel and which must not be entered again while it runs, there is no
/// dialog, no event is processed, and the call is never cancelled. Within an import's `run`, the sizes of many files
/// are read on a worker, the run's progress dialog stands for that of the scaling, and the call is cancelled when the
/// run stops meanwhile.
ImagePreprocessResult PreprocessLargeImagesParallel(const QStringList& paths, const QDir& contentFolder,
                                                    const QSet<QString>& namesInUse, QWidget* dialogParent,
                                                    ImportRun* run = nullptr);

/// `image` scaled down to the user's size limit, as the copies above are, or `image` itself when it is within the
/// limit or large images are not scaled. For a picture that comes in memory, such as a pasted one.
QImage ScaledToSizeLimit(const QImage& image);
