#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QImage;
struct AnnotationFileData;

class AnnotationFileWriter
{
    Q_DECLARE_TR_FUNCTIONS(AnnotationFileWriter)

public:
    /// Called before each image is encoded; false cancels the save.
    using Progress = std::function<bool(int done, int total)>;

    /// Leaves out negative frame numbers and empty images that are not already encoded. On false an earlier file is as
    /// it was, and `error` holds
    /// the reason unless the save was cancelled.
    static bool Save(const QString& path, const AnnotationFileData& data, QString* error = nullptr,
                     const Progress& progress = {});

    /// True for a null or fully transparent image.
    static bool IsImageEmpty(const QImage& image);
};
