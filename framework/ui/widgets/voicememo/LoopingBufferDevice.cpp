/*
 * Serves a byte array as an endless stream that runs on from its end to its start.
 */
#include "framework/ui/widgets/voicememo/LoopingBufferDevice.h"

#include <algorithm>

namespace hx::ui::widgets {

void LoopingBufferDevice::setAudioData(const QByteArray& bytes)
{
    m_data = bytes;
    m_position = 0;
    // A read-ahead buffer would go on playing the old position after a seek.
    open(ReadOnly | Unbuffered);
}

void LoopingBufferDevice::seekToByte(qint64 byte)
{
    m_position = std::clamp<qint64>(byte, 0, m_data.size());
}

qint64 LoopingBufferDevice::readData(char* buffer, qint64 maxSize)
{
    // Also keeps the modulo below from dividing by zero.
    if (m_data.isEmpty() || maxSize < 1)
        return -1;
    for (qint64 copied = 0; copied < maxSize;) {
        const qint64 count = std::min(maxSize - copied, m_data.size() - m_position);
        std::copy_n(m_data.constData() + m_position, count, buffer + copied);
        copied += count;
        // Reading 6 bytes from position 8 of 10 takes 2, wraps to 0 and takes 4.
        m_position = (m_position + count) % m_data.size();
    }
    return maxSize;
}

} // namespace hx::ui::widgets
