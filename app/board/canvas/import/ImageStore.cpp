#include "app/board/canvas/import/ImageStore.h"

#include "app/projects/ContentFileUtils.h"
#include "app/shell/services/FastHash.h"
#include "framework/fileutils/AtomicFile.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QImage>
#include <QImageReader>

#include <cstring>

namespace {

// The qualities a photograph's copy is tried at, best first: the first high enough that a scaled photograph shows no
// new artefacts, the others for one whose grain its source already keeps at about that quality, whose copy is larger
// than it there. Below the last, fine detail and smooth skies begin to show blocks.
constexpr int kLossyCopyQualities[] = {90, 85, 80, 75};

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

EBoundedWrite WriteLossyWithin(const QImage& image, const QString& path, const char* format, qint64 maxBytes)
{
    for (const int quality : kLossyCopyQualities) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format, quality)) {
            qWarning() << "Could not encode a copy for" << path;
            return EBoundedWrite::Failed;
        }
        if (bytes.size() > maxBytes)
            continue;
        QString error;
        if (hx::fileutils::WriteFileAtomically(path, bytes, &error))
            return EBoundedWrite::Written;
        qWarning() << "Could not write" << path << error;
        return EBoundedWrite::Failed;
    }
    return EBoundedWrite::TooLarge;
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
