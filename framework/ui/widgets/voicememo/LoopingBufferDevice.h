#pragma once

#include <QIODevice>

namespace hx::ui::widgets {

/// Reads the same bytes over and over, so that an audio sink never runs dry.
class LoopingBufferDevice : public QIODevice
{
public:
    using QIODevice::QIODevice;

    /// Opens the device at the first byte.
    void setAudioData(const QByteArray& bytes);
    /// Only while no sink is reading.
    void seekToByte(qint64 byte);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_data.size() - m_position; }

protected:
    qint64 readData(char* buffer, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_position = 0;
};

} // namespace hx::ui::widgets
