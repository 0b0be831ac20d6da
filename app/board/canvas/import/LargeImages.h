#pragma once

#include <QStringList>

class QDir;
class QWidget;

struct ImagePreprocessResult {
    /// One for each path given, in order: that of the scaled copy, or the path itself. Empty when cancelled.
    QStringList paths;
    bool cancelled = false;
};

/// Writes scaled-down PNG copies of those images among `paths` that exceed the user's size limit and that an import
/// would store in `contentFolder`. Returns when all are done; meanwhile events are processed behind a modal progress
/// dialog. Should `dialogParent` be destroyed in that time, the result is "cancelled". A cancelled call leaves no copy
/// behind.
ImagePreprocessResult PreprocessLargeImagesParallel(const QStringList& paths, const QDir& contentFolder,
                                                    QWidget* dialogParent);
