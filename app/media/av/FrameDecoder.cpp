/*
 * Passes requests for frames to a decoder made by the loaded module, and limits how many run at
 * once in the process. Until Open() has made that decoder, requests return empty results without
 * waiting for a slot.
 */
#include "app/media/av/FrameDecoder.h"

#include "app/media/av/AvModule.h"

#include <QSemaphore>

namespace {

/// Bounds the memory and processor load of decoding, however many frames are asked for at once.
QSemaphore g_decoder_slots(2);

// Blocks until a slot is free. The result must be kept in a variable, since its destruction gives
// the slot back.
[[nodiscard]] QSemaphoreReleaser TakeDecoderSlot()
{
    g_decoder_slots.acquire();
    return QSemaphoreReleaser(g_decoder_slots);
}

} // namespace

FrameDecoder::FrameDecoder(const QString& path)
    : m_path(path)
{
}

FrameDecoder::~FrameDecoder() = default;

bool FrameDecoder::Open()
{
    const auto stamp = hx::fileutils::FileStamp::Of(m_path);
    if (m_decoder && m_decoder->IsOpen() && stamp == m_stamp)
        return true;
    // Taken before the file is opened, so a change during the opening shows as a different stamp
    // at the next Open().
    m_stamp = stamp;
    if (!m_decoder) {
        const av::Module* module = av::LoadModule();
        if (!module)
            return false;
        m_decoder = module->NewFrameDecoder();
    }
    return m_decoder->Open(m_path);
}

VideoInfo FrameDecoder::GetInfo() const
{
    return m_decoder ? m_decoder->GetInfo() : VideoInfo();
}

QImage FrameDecoder::FrameAt(qint64 index, EPastEnd pastEnd, int maxEdge)
{
    if (!m_decoder)
        return {};
    const auto slot = TakeDecoderSlot();
    return m_decoder->FrameAt(index, pastEnd == EPastEnd::LastFrame, maxEdge);
}

QImage FrameDecoder::FrameNearest(double seconds, int maxEdge)
{
    if (!m_decoder)
        return {};
    const auto slot = TakeDecoderSlot();
    return m_decoder->FrameNearest(seconds, maxEdge);
}

QImage FrameDecoder::FrameFrom(double seconds, int maxDecodes, int maxEdge)
{
    if (!m_decoder)
        return {};
    const auto slot = TakeDecoderSlot();
    return m_decoder->FrameFrom(seconds, maxDecodes, maxEdge);
}
