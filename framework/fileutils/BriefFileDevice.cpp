/*
 * Opens the file once to check that it can be read and to note its size, then closes it again.
 * Each read reopens it if needed and queues one CloseFile() for the device's thread. The mutex
 * guards the file and the queued flag, since a read may run on another thread meanwhile.
 */
#include "framework/fileutils/BriefFileDevice.h"

#include <QFileInfo>
#include <QMutexLocker>

namespace hx::fileutils {

BriefFileDevice::BriefFileDevice(const QString& path, QObject* parent)
    : QIODevice(parent)
    , m_path(path)
    , m_file(path)
{
}

BriefFileDevice::~BriefFileDevice()
{
    BriefFileDevice::close();
}

bool BriefFileDevice::open(OpenMode mode)
{
    // Masking with both access bits lets ReadOnly | Text through but refuses WriteOnly and
    // ReadWrite.
    if ((mode & ReadWrite) != ReadOnly || isOpen())
        return false;
    // A pipe would wait for a writer, a device never ends.
    const QFileInfo info(m_path);
    if (!info.isFile())
        return false;
    {
        const QMutexLocker lock(&m_fileMutex);
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        m_size = m_file.size();
        m_file.close();
    }
    // Unbuffered, so that readData() reads at pos().
    return QIODevice::open(mode | Unbuffered);
}

void BriefFileDevice::close()
{
    CloseFile();
    QIODevice::close();
}

qint64 BriefFileDevice::readData(char* data, qint64 maxSize)
{
    const QMutexLocker lock(&m_fileMutex);
    if (!m_file.isOpen() && !m_file.open(QIODevice::ReadOnly))
        return -1;
    // A hundred reads before the event loop runs again post one close, not a hundred.
    if (!m_closeQueued) {
        m_closeQueued = true;
        QMetaObject::invokeMethod(this, &BriefFileDevice::CloseFile, Qt::QueuedConnection);
    }
    if (!m_file.seek(pos()))
        return -1;
    return m_file.read(data, maxSize);
}

void BriefFileDevice::CloseFile()
{
    const QMutexLocker lock(&m_fileMutex);
    m_file.close();
    m_closeQueued = false;
}

} // namespace hx::fileutils
