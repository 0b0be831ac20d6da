/*
 * Builds a zip archive through libzip. Adding an entry only registers its source; the data is read
 * when Finalize() closes the archive, so added files must stay on disk until then. A writer
 * destroyed before that succeeds discards its entries.
 */
#include "app/projects/package/zip/ZipWriter.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

ZipWriter::ZipWriter(const QString& path)
    : m_archive(zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr))
{
}

ZipWriter::~ZipWriter()
{
    if (m_archive)
        zip_discard(m_archive);
}

bool ZipWriter::AddBuffer(const QString& name, const QByteArray& bytes)
{
    // The list never moves its elements, and the final 0 below tells libzip that the bytes are not
    // its to free.
    const QByteArray& kept = m_buffers.emplace_back(bytes);
    return Add(name, zip_source_buffer(m_archive, kept.constData(), zip_uint64_t(kept.size()), 0)) >= 0;
}

bool ZipWriter::AddFile(const QString& name, const QString& path, bool compress)
{
    const qint64 index = Add(name, zip_source_file(m_archive, QFile::encodeName(path).constData(), 0, 0));
    if (index < 0)
        return false;
    if (!compress)
        zip_set_file_compression(m_archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
    if (const QDateTime modified = QFileInfo(path).lastModified(); modified.isValid())
        zip_file_set_mtime(m_archive, zip_uint64_t(index), time_t(modified.toSecsSinceEpoch()), 0);
    return true;
}

bool ZipWriter::Finalize()
{
    // On failure the handle stays, so GetError() can still read the reason.
    if (zip_close(m_archive) != 0)
        return false;
    m_archive = nullptr;
    return true;
}

QString ZipWriter::GetError() const
{
    return QString::fromUtf8(zip_error_strerror(zip_get_error(m_archive)));
}

qint64 ZipWriter::Add(const QString& name, zip_source* source)
{
    if (!source)
        return -1;
    const qint64 index =
        zip_file_add(m_archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    // libzip takes the source over only when the entry is added.
    if (index < 0)
        zip_source_free(source);
    return index;
}
