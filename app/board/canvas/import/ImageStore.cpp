#include "app/board/canvas/import/ImageStore.h"

#include "app/projects/ContentFileUtils.h"
#include "app/shell/services/FastHash.h"
#include "framework/fileutils/AtomicFile.h"

#include <QDebug>
#include <QDir>
#include <QImage>
#include <QImageReader>

#include <cstring>

namespace {

// High enough that a scaled photograph shows no new artefacts, low enough that its copy stays below its source's size.
constexpr int kJpegCopyQuality = 90;

bool FileShowsImage(const QString& path, const QImage& image)
{
    QImageReader reader(path);
    if (reader.size() != image.size())
        return false;
    // Not by operator==, which also tells apart colour spaces that a PNG does not keep exactly.
    const QImage stored = reader.read().convertToFormat(QImage::Format_ARGB32);
    const QImage wanted = image.convertToFormat(QImage::Format_ARGB32);
    if (stored.size() != wanted.size())
        return false;
    const size_t rowBytes = size_t(wanted.width()) * sizeof(QRgb);
    for (int y = 0; y < wanted.height(); ++y) {
        if (std::memcmp(stored.constScanLine(y), wanted.constScanLine(y), rowBytes) != 0)
            return false;
    }
    return true;
}

} // namespace

bool WritePng(const QImage& image, const QString& path)
{
    QString error;
    const auto encode = [&](QIODevice& device) { return image.save(&device, "PNG"); };
    if (hx::fileutils::WriteFileAtomically(path, encode, &error))
        return true;
    qWarning() << "Could not write" << path << error;
    return false;
}

bool WriteJpeg(const QImage& image, const QString& path)
{
    QString error;
    const auto encode = [&](QIODevice& device) { return image.save(&device, "JPEG", kJpegCopyQuality); };
    if (hx::fileutils::WriteFileAtomically(path, encode, &error))
        return true;
    qWarning() << "Could not write" << path << error;
    return false;
}

QString StoreImageAsPng(const QImage& image, const QDir& folder, const QSet<QString>& namesInUse, bool* written)
{
    if (written)
        *written = false;
    if (image.isNull() || !folder.mkpath(QStringLiteral(".")))
        return {};
    const QString name = FastHash(image) + QStringLiteral(".png");
    for (int number = 0; number <= contentfileutils::kMaxFileNameNumber; ++number) {
        const QString numbered = contentfileutils::FileNameWithSuffix(name, number);
        QString path = folder.absoluteFilePath(numbered);
        if (!QFileInfo::exists(path)) {
            if (namesInUse.contains(numbered.toLower()))
                continue;
            if (!WritePng(image, path))
                return {};
            if (written)
                *written = true;
            return path;
        }
        if (FileShowsImage(path, image))
            return path;
    }
    return {};
}
