// The module's side of av::Module: what it exports, over the readers of this folder.

#include "app/media/av/AvAudioDecoder.h"
#include "app/media/av/AvFrameDecoder.h"
#include "app/media/av/AvModule.h"
#include "app/media/av/AvVideoReader.h"

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>

namespace {

// Maps FFmpeg's marker for a missing timestamp to an empty optional, so that callers never take it
// for a real time.
std::optional<qint64> Defined(qint64 timestamp)
{
    return timestamp == AV_NOPTS_VALUE ? std::nullopt : std::optional(timestamp);
}

// Presents an AvVideoReader through the module's interface. Beside the reader's current frame,
// which the next decode overwrites, it can hold on to one earlier frame.
class AvVideoStream final : public av::IVideoStream
{
public:
    bool Open(const QString& path) override { return m_reader.Open(path.toUtf8().constData()); }

    void Close() override
    {
        // KeptImage() turns the kept frame by the reader's uprightTurn, which closing resets to 0,
        // so the frame goes first.
        DropKeptFrame();
        m_reader.Close();
    }

    QSize UprightSize() const override { return m_reader.UprightSize(); }
    int UprightTurn() const override { return m_reader.uprightTurn; }

    av::Rational FrameRate(av::Rational fallback) const override
    {
        const AVRational rate = m_reader.GetFrameRate({fallback.num, fallback.den});
        return {rate.num, rate.den};
    }

    av::Rational TimeBase() const override { return {m_reader.timeBase.num, m_reader.timeBase.den}; }
    qint64 StartTimestamp() const override { return m_reader.GetStartTimestamp(); }
    double DurationSecs() const override { return m_reader.GetDurationSecs(); }
    bool DecodeNextFrame() override { return m_reader.DecodeNextFrame(); }
    bool SeekToTime(double seconds) override { return m_reader.SeekToTime(seconds); }

    std::optional<qint64> BestEffortTimestamp() const override
    {
        // An open reader has an allocated frame even before the first decode. Its timestamps are
        // then unset, so this still answers with nothing.
        return HasFrame() ? Defined(m_reader.frame->best_effort_timestamp) : std::nullopt;
    }

    std::optional<qint64> PresentationTimestamp() const override
    {
        return HasFrame() ? Defined(m_reader.frame->pts) : std::nullopt;
    }

    QImage CurrentImage(int maxEdge) const override { return m_reader.ToQImageCopy(maxEdge); }

    bool KeepCurrentFrame() override
    {
        // The holder is allocated once and reused. av_frame_ref() needs an empty target, and
        // without the unref the buffers held before would leak.
        if (!m_kept)
            m_kept.reset(av_frame_alloc());
        else
            av_frame_unref(m_kept.get());
        // Takes a reference, so no pixels are converted here. When the allocation or the reference
        // fails, the flag stays false and KeptImage() gives a null image.
        m_hasKept = m_kept && HasFrame() && av_frame_ref(m_kept.get(), m_reader.frame.get()) == 0;
        return m_hasKept;
    }

    void DropKeptFrame() override
    {
        if (m_kept)
            av_frame_unref(m_kept.get());
        m_hasKept = false;
    }

    QImage KeptImage(int maxEdge) const override
    {
        return m_hasKept ? m_reader.UprightImage(*m_kept, maxEdge) : QImage();
    }

private:
    // Tells that a stream is open with a frame to decode into, not that a picture has been
    // decoded.
    bool HasFrame() const { return m_reader.frame && m_reader.streamIndex >= 0; }

    AvVideoReader m_reader;
    /// A reference to the decoder's buffers, converted only when asked for.
    std::unique_ptr<AVFrame, AVFrameDeleter> m_kept;
    bool m_hasKept = false;
};

class AvModule final : public av::Module
{
public:
    std::unique_ptr<av::IFrameDecoder> NewFrameDecoder() const override { return std::make_unique<AvFrameDecoder>(); }
    std::unique_ptr<av::IVideoStream> NewVideoStream() const override { return std::make_unique<AvVideoStream>(); }

    QList<float> Waveform(const QString& path, int bucketCount) const override
    {
        AvAudioDecoder decoder;
        return decoder.Open(path.toUtf8().constData()) ? decoder.DecodeToWaveform(bucketCount) : QList<float>();
    }
    // Three answers: empty when the file cannot be opened or probed, false when it was read and
    // has no audio stream, true when it has one.
    std::optional<bool> HasAudioStream(const QString& path) const override
    {
        // As the readers open a file: never a pipe or a device, and never a path taken for a protocol.
        if (!QFileInfo(path).isFile())
            return std::nullopt;
        const QByteArray url = QByteArray("file:") + path.toUtf8();
        AVFormatContext* input = nullptr;
        if (avformat_open_input(&input, url.constData(), nullptr, nullptr) < 0)
            return std::nullopt;
        // Owned only from here: a failed avformat_open_input() frees the context itself.
        const std::unique_ptr<AVFormatContext, AVFormatContextDeleter> owned(input);
        if (avformat_find_stream_info(input, nullptr) < 0)
            return std::nullopt;
        // With no decoder asked for, an audio stream counts even if FFmpeg has no decoder for it.
        return av_find_best_stream(input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    }
};

} // namespace

// C linkage keeps the name unmangled, so that it can be looked up in the library. The module stays
// owned by this function's static, so callers must not delete it.
extern "C" Q_DECL_EXPORT const av::Module* TessaryAvModule()
{
    static const AvModule module;
    return &module;
}
