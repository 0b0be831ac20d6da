/*
 * Reads an annotation file in two stages. Load takes in the header and manifest and turns the
 * listed image sizes into offsets, but decodes no picture. DecodeFrame later opens the file again
 * for a single PNG, provided its stamp still matches the one that Load kept, and caches the
 * result. Display and source images have an index and a cache each.
 */
#include "app/items/annotation/AnnotationFileReader.h"

#include "app/items/annotation/AnnotationManifest.h"
#include "framework/fileutils/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

#include <algorithm>
#include <iterator>

using hx::fileutils::FileStamp;

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

/// Empty when it is damaged. Otherwise the file is left at its first image.
QJsonObject ReadAnnotationManifest(QFile& file)
{
    using namespace annotationmanifest;
    const QByteArray header = file.read(kHeaderBytes);
    if (header.size() != kHeaderBytes || !header.startsWith(kMagic))
        return {};
    // The length is unsigned in the file and widened to 64 bits, so a huge value stays positive
    // and meets the upper limit instead of turning negative.
    const qint64 length = qFromLittleEndian<quint32>(header.constData() + kMagicBytes);
    if (length < 1 || length > kMaxManifestBytes)
        return {};
    const QByteArray json = file.read(length);
    // A manifest that is cut short or does not parse becomes an empty object, which ReadSettings
    // refuses for want of a known version.
    return json.size() == length ? QJsonDocument::fromJson(json).object() : QJsonObject();
}

} // namespace

std::shared_ptr<AnnotationFileReader> AnnotationFileReader::Open(const QString& path, ELeftovers leftovers)
{
    auto reader = std::make_shared<AnnotationFileReader>();
    return reader->Load(path, leftovers) ? reader : nullptr;
}

bool AnnotationFileReader::Load(const QString& path, ELeftovers leftovers)
{
    // Everything is reset first, so a failed reload leaves an empty, invalid reader. The caches
    // must go too, as their keys are bare frame numbers that would match the new file's frames.
    m_valid = false;
    m_path.clear();
    m_settings = {};
    for (ImageSet* set : {&m_display, &m_source}) {
        set->index.clear();
        set->cache.clear();
    }

    if (path.isEmpty())
        return false;
    if (leftovers == ELeftovers::Remove)
        hx::fileutils::RemoveUnfinishedCopies(path);
    QFile file(path);
    // A pipe would hold the board until a writer came.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const FileStamp stamp = FileStamp::OfOpenFile(file);
    const QJsonObject manifest = ReadAnnotationManifest(file);
    const std::optional<AnnotationFileData> settings = annotationmanifest::ReadSettings(manifest);

    // One offset runs through both lists, because the source images follow the display images.
    // With a manifest of 100 bytes it starts at 112; a first image of 50 bytes puts the second at
    // 162.
    qint64 offset = file.pos();
    FrameIndex display;
    FrameIndex source;
    if (!settings || !ReadIndex(manifest[annotationmanifest::kDisplayFrames].toArray(), stamp.size, offset, display) ||
        !ReadIndex(manifest[annotationmanifest::kSourceFrames].toArray(), stamp.size, offset, source))
        return false;

    m_path = path;
    m_stamp = stamp;
    m_settings = *settings;
    m_display.index = display;
    m_source.index = source;
    m_valid = true;
    return true;
}

bool AnnotationFileReader::ReadIndex(const QJsonArray& entries, qint64 fileSize, qint64& offset, FrameIndex& index)
{
    for (const auto& entry : entries) {
        const int frame = entry[annotationmanifest::kFrame].toInt(-1);
        const qint64 size = entry[annotationmanifest::kSize].toInteger();
        // Comparing with the bytes that remain avoids adding an arbitrary size to the offset,
        // which could overflow. A repeated frame number replaces the earlier entry, yet the offset
        // still moves past both images.
        if (frame < 0 || size <= 0 || size > fileSize - offset)
            return false;
        index.insert(frame, {offset, size});
        offset += size;
    }
    return true;
}

bool AnnotationFileReader::IsSourceChanged() const
{
    return !m_path.isEmpty() && FileStamp::Of(m_path) != m_stamp;
}

QImage AnnotationFileReader::FrameImage(int frame) const
{
    if (!HoldsPrevious())
        return DecodeFrame(m_display, frame);
    // The entry before the first later key is the drawing in force. With drawings at 0 and 10,
    // frame 7 shows 0; a frame before the first drawing shows nothing.
    const auto next = m_display.index.upperBound(frame);
    return next == m_display.index.begin() ? QImage() : DecodeFrame(m_display, std::prev(next).key());
}

QImage AnnotationFileReader::DecodeFrame(const ImageSet& set, int frame) const
{
    // A hit does not touch the file, so images decoded earlier stay available after the file has
    // changed.
    if (const QImage* cached = set.cache.object(frame))
        return *cached;
    const auto entry = set.index.constFind(frame);
    if (entry == set.index.constEnd())
        return {};

    // The offsets mean nothing in another version of the file.
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || FileStamp::OfOpenFile(file) != m_stamp || !file.seek(entry->offset))
        return {};
    const QByteArray png = file.read(entry->size);
    if (png.size() != entry->size || !png.startsWith(kPngSignature))
        return {};

    QImage image = QImage::fromData(png, "PNG");
    if (image.isNull())
        return image;
    // The cost is in KiB, like the cache limit, and at least 1 so that tiny images count as well.
    // A picture of 8000 by 6000 pixels at four bytes each costs 187500, above the initial 65536.
    const qsizetype cost = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
    // The drawing over a large photograph outweighs the whole cache, which would drop it at once: its item would
    // then decode it again at every paint.
    if (cost > set.cache.maxCost())
        set.cache.setMaxCost(cost);
    set.cache.insert(frame, new QImage(image), cost);
    return image;
}
