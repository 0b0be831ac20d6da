/*
 * Reads a zip archive through libzip. The constructor opens it and, on failure, leaves the handle
 * null with the reason in m_error, so IsOpen() has to be checked before entries are asked for.
 * Entries go by index, which a name can be turned into, and their bytes are streamed into a device
 * chunk by chunk, held to the size the archive declares.
 */
#include "app/projects/package/zip/ZipReader.h"

#include <QFile>
#include <QObject>

#include <zip.h>

#include <memory>

namespace {

constexpr qsizetype kExtractionChunkBytes = qsizetype{64} * 1024;

// A Unix file mode, kept in the upper half of an entry's external attributes.
constexpr int kUnixModeShift = 16;
constexpr quint32 kUnixFileTypeMask = 0170000;
// A mode of 0120777, for example, leaves 0120000 under the mask and so marks a link, whatever its
// permission bits.
constexpr quint32 kUnixSymlinkType = 0120000;

QString ZipErrorText(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

} // namespace

ZipReader::ZipReader(const QString& path)
{
    int code = 0;
    m_archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (m_archive)
        return;

    // There is no archive to ask for its error, so the code goes into a temporary error object,
    // whose text is copied before it is released.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    m_error = ZipErrorText(&error);
    zip_error_fini(&error);
}

ZipReader::~ZipReader()
{
    // Null after a successful Close(), which has already freed the handle.
    if (m_archive)
        zip_discard(m_archive);
}

bool ZipReader::Close()
{
    // A failed zip_close() leaves the handle allocated, so the pointer is kept for the destructor
    // to discard.
    if (zip_close(m_archive) != 0)
        return false;
    m_archive = nullptr;
    return true;
}

quint64 ZipReader::GetEntryCount() const
{
    return quint64(zip_get_num_entries(m_archive, 0));
}

std::optional<quint64> ZipReader::FindEntry(const char* name) const
{
    const zip_int64_t index = zip_name_locate(m_archive, name, ZIP_FL_ENC_UTF_8);
    return index < 0 ? std::nullopt : std::optional(quint64(index));
}

std::optional<QString> ZipReader::GetEntryName(quint64 index) const
{
    const char* name = zip_get_name(m_archive, index, 0);
    return name ? std::optional(QString::fromUtf8(name)) : std::nullopt;
}

bool ZipReader::IsSymlinkEntry(quint64 index) const
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // The upper half holds a Unix mode only for entries made on Unix, hence the test of the system
    // first.
    return zip_file_get_external_attributes(m_archive, index, 0, &system, &attributes) == 0 &&
           system == ZIP_OPSYS_UNIX && ((attributes >> kUnixModeShift) & kUnixFileTypeMask) == kUnixSymlinkType;
}

std::optional<quint64> ZipReader::GetEntrySize(quint64 index)
{
    zip_stat_t status;
    zip_stat_init(&status);
    if (zip_stat_index(m_archive, index, 0, &status) != 0) {
        m_error = ZipErrorText(zip_get_error(m_archive));
        return std::nullopt;
    }
    return status.size;
}

ziparchive::ECopyResult ZipReader::CopyEntry(quint64 index, QIODevice& target)
{
    const std::optional<quint64> declaredSize = GetEntrySize(index);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(m_archive, index, 0), zip_fclose);
    if (!declaredSize || !entry) {
        m_error = ZipErrorText(zip_get_error(m_archive));
        return ziparchive::ECopyResult::ReadFailed;
    }

    QByteArray chunk(kExtractionChunkBytes, Qt::Uninitialized);
    quint64 remaining = *declaredSize;
    // Zero ends the loop; a negative result is an error but also enters the body, so it is tested
    // there before anything else.
    while (const qint64 size = zip_fread(entry.get(), chunk.data(), zip_uint64_t(chunk.size()))) {
        if (size < 0) {
            m_error = ZipErrorText(zip_file_get_error(entry.get()));
            return ziparchive::ECopyResult::ReadFailed;
        }
        // Tested before the subtraction, which is unsigned: with 10 bytes left, a chunk of 12
        // would wrap round to a huge remainder. Coming before the write too, it keeps the target
        // from receiving more than the declared size.
        if (quint64(size) > remaining) {
            m_error = QObject::tr("The entry is larger than it claims to be");
            return ziparchive::ECopyResult::ReadFailed;
        }
        remaining -= quint64(size);
        if (target.write(chunk.constData(), size) != size)
            return ziparchive::ECopyResult::WriteFailed;
    }
    return ziparchive::ECopyResult::Copied;
}
