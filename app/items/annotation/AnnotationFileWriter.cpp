/*
 * Encodes the drawings as PNG, lists their sizes in the manifest, and writes header, manifest and
 * images in one atomic step. The whole file is assembled in memory first, so a cancelled save or a
 * failed encoding never reaches the disk.
 */
#include "app/items/annotation/AnnotationFileWriter.h"

#include "app/items/annotation/AnnotationManifest.h"
#include "framework/fileutils/AtomicFile.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

#include <algorithm>

bool AnnotationFileWriter::Save(const QString& path, const AnnotationFileData& data, QString* error,
                                const Progress& progress)
{
    using namespace annotationmanifest;
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };

    QJsonObject manifest = WriteSettings(data);
    QByteArray blobs;
    // Images that are skipped below count towards the total and towards the progress as well.
    const int total = std::max(1, int(data.frames.size() + data.sourceFrames.size()));
    int done = 0;
    const auto encode = [&](QLatin1String listName, const QList<AnnotationFileFrame>& frames) {
        QJsonArray entries;
        for (const auto& [frame, image, encoded] : frames) {
            // Cancelling returns without a message, which is how a caller tells it from a failure.
            if (progress && !progress(done++, total))
                return false;
            if (frame < 0 || (encoded.isEmpty() && IsImageEmpty(image)))
                continue;
            QBuffer png;
            if (!encoded.isEmpty())
                png.setData(encoded);
            else if (!png.open(QIODevice::WriteOnly) || !image.save(&png, "PNG"))
                return fail(tr("Failed to encode annotation frame %1.").arg(frame));
            // Entry and bytes are added together and in the same order, since the reader finds
            // each image by summing the sizes before it.
            entries.append(QJsonObject{{kFrame, frame}, {kSize, png.size()}});
            blobs += png.data();
        }
        manifest[listName] = entries;
        return true;
    };
    if (!encode(kDisplayFrames, data.frames))
        return false;
    // Without source frames the list is left out, and the reader then offers the display frames as
    // keys.
    if (!data.sourceFrames.isEmpty() && !encode(kSourceFrames, data.sourceFrames))
        return false;

    const QByteArray json = QJsonDocument(manifest).toJson(QJsonDocument::Compact);
    if (json.size() > kMaxManifestBytes)
        return fail(tr("Annotation manifest is too large."));

    QByteArray header(kMagic);
    // Growing the array from 8 to 12 bytes makes room for the length. The limit checked above
    // ensures that it fits into 32 bits.
    header.resize(kHeaderBytes);
    qToLittleEndian(quint32(json.size()), header.data() + kMagicBytes);
    return hx::fileutils::WriteFileAtomically(path, header + json + blobs) ||
           fail(tr("Could not write '%1'.").arg(path));
}

bool AnnotationFileWriter::IsImageEmpty(const QImage& image)
{
    if (image.isNull())
        return true;
    // Premultiplied, a fully transparent pixel is 0 whatever colour it had, so one comparison per
    // pixel is enough.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // When the conversion fails the image counts as drawn on, so that Save does not silently drop
    // it.
    if (pixels.isNull())
        return false;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        if (std::any_of(row, row + pixels.width(), [](QRgb pixel) { return pixel != 0; }))
            return false;
    }
    return true;
}
