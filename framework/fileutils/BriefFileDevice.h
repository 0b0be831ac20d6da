#pragma once

#include <QFile>
#include <QIODevice>
#include <QMutex>

namespace hx::fileutils {

/// A file to read from that holds a descriptor only while it is being read: the file opens at a read and closes once
/// the device's thread is back in its event loop. A board shows thousands of animations and documents, which read
/// their files again and again as they play and render; each held open would soon pass the limit of open files.
///
/// Read-only and random access. Reads may come from another thread, one at a time, as the PDF renderer's do.
class BriefFileDevice : public QIODevice
{
    Q_OBJECT

public:
    explicit BriefFileDevice(const QString& path, QObject* parent = nullptr);
    ~BriefFileDevice() override;

    /// Read-only; fails when the path is no regular file that can be opened. The size is the file's at this moment.
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* /*data*/, qint64 /*maxSize*/) override { return -1; }

private:
    void CloseFile();

    const QString m_path;
    qint64 m_size = 0;
    QMutex m_fileMutex;
    QFile m_file;
    bool m_closeQueued = false;
};

} // namespace hx::fileutils
