/*
 * Finds single frames of a video by index or by time and returns them as upright images. Each
 * request first brings the reader to a frame at or before the target, by SeekBefore() or, for a
 * near index, by staying where it is, and then calls Advance() until the target is reached.
 * Advance() keeps the last two decoded frames with their indexes, which lets FrameAt() answer
 * within a gap and lets later requests go on from the current place. Open() must come first, as
 * the path and frame rate it stores serve every seek.
 */
#include "app/media/av/AvFrameDecoder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

/// Up to this far ahead, decoding on is likely cheaper than going back to a key frame.
constexpr qint64 kMaxDecodeAheadFrames = 30;
constexpr qint64 kFirstSeekRetreatFrames = 16;

QString CodecNameOf(const AVCodecContext& codec)
{
    // Builds of FFmpeg name their AV1 decoder after the library behind it.
    return QString::fromLatin1(codec.codec_id == AV_CODEC_ID_AV1 ? "av1" : codec.codec->name);
}

} // namespace

bool AvFrameDecoder::Open(const QString& path)
{
    m_path = path.toUtf8();
    return Reopen();
}

bool AvFrameDecoder::IsOpen() const
{
    return m_reader.GetStream();
}

bool AvFrameDecoder::Reopen()
{
    // These frames and their indexes belong to the old position, and SeekBefore() reads an empty
    // `m_current` as a reader that has not decoded yet.
    m_current.reset();
    m_previous.reset();
    const bool opened = m_reader.Open(m_path.constData());
    m_rate = m_reader.GetFrameRate();
    return opened;
}

VideoInfo AvFrameDecoder::GetInfo() const
{
    AVStream* stream = m_reader.GetStream();
    if (!stream)
        return {};

    VideoInfo info;
    const QSize size = m_reader.UprightSize();
    info.width = size.width();
    info.height = size.height();
    info.uprightTurn = m_reader.uprightTurn;
    info.codec = CodecNameOf(*m_reader.codecCtx);
    info.durationSecs = m_reader.GetDurationSecs();
    // The stream's own bit rate comes first, then that of the whole container; an unknown or
    // negative one ends up as 0.
    info.bitrate =
        std::max<qint64>(0, stream->codecpar->bit_rate > 0 ? stream->codecpar->bit_rate : m_reader.formatCtx->bit_rate);

    const AVRational rate = av_guess_frame_rate(m_reader.formatCtx.get(), stream, nullptr);
    if (rate.num > 0 && rate.den > 0)
        info.fps = av_q2d(rate);
    info.frameCount = av::FramesIn(info.durationSecs, info.fps);
    return info;
}

QImage AvFrameDecoder::FrameAt(qint64 index, bool lastFrameWhenPastEnd, int maxEdge)
{
    // With the current frame at 100, indexes 100 to 130 are reached by decoding on, while 131
    // needs a seek.
    const bool justAhead = m_current && index >= m_currentIndex && index - m_currentIndex <= kMaxDecodeAheadFrames;
    if (ShowsPreviousAt(index))
        return m_reader.UprightDisplayImage(*m_previous, maxEdge);
    if (!justAhead && !SeekBefore(index))
        return {};
    while (m_currentIndex < index && Advance()) {
    }
    // The file ended before `index`. `m_current` still holds its last frame, which is the answer
    // only if the caller accepts it.
    if (m_currentIndex < index && !lastFrameWhenPastEnd)
        return {};
    // In a gap between two time stamps the earlier frame is still on screen, as the player shows it.
    if (ShowsPreviousAt(index))
        return m_reader.UprightDisplayImage(*m_previous, maxEdge);
    return m_reader.UprightDisplayImage(*m_current, maxEdge);
}

bool AvFrameDecoder::ShowsPreviousAt(qint64 index) const
{
    // With frames at 4 and 7, indexes 4 to 6 belong to the earlier one.
    return m_previous && m_current && m_previousIndex <= index && index < m_currentIndex;
}

QImage AvFrameDecoder::FrameNearest(double seconds, int maxEdge)
{
    if (!SeekBeforeTime(seconds))
        return {};
    while (CurrentSeconds() < seconds) {
        const double distanceBefore = seconds - CurrentSeconds();
        // A new reference to the same pixels, not a copy of them. It keeps the earlier frame at
        // hand in case the next one turns out to be farther away.
        const std::unique_ptr<AVFrame, AVFrameDeleter> before(av_frame_clone(m_current.get()));
        if (!before || !Advance())
            break;
        // On a tie the earlier frame wins: for 1.25 seconds between frames at 1.0 and 1.5, the one
        // at 1.0. A frame still before the target is always nearer, so the loop goes on.
        if (CurrentSeconds() - seconds >= distanceBefore)
            return m_reader.UprightDisplayImage(*before, maxEdge);
    }
    return m_reader.UprightDisplayImage(*m_current, maxEdge);
}

QImage AvFrameDecoder::FrameFrom(double seconds, int maxDecodes, int maxEdge)
{
    if (!SeekBeforeTime(seconds))
        return {};
    // Counts from 1 because the seek has already decoded a frame. When the limit or the end of the
    // file comes first, the frame reached so far is the answer.
    for (int decodes = 1; decodes < maxDecodes && CurrentSeconds() < seconds && Advance(); ++decodes) {
    }
    return m_reader.UprightDisplayImage(*m_current, maxEdge);
}

bool AvFrameDecoder::SeekBefore(qint64 index)
{
    // In a container without an index, a seek can land behind the key frame that is needed: try from further back.
    for (qint64 from = index, retreat = kFirstSeekRetreatFrames; from > 0; from -= retreat, retreat *= 2) {
        if (!m_reader.SeekToFrame(from))
            break;
        m_current.reset();
        m_previous.reset();
        // After a seek, a frame without a timestamp would be numbered 0 wherever it lies, so such
        // a landing does not count.
        if (Advance() && m_current->best_effort_timestamp != AV_NOPTS_VALUE && m_currentIndex <= index)
            return true;
    }
    // A file that has just been opened stands at its start, also when it cannot seek at all.
    const bool untouched = index <= 0 && !m_current;
    return (untouched || Reopen()) && Advance();
}

bool AvFrameDecoder::SeekBeforeTime(double seconds)
{
    // Cuts off the fraction to stay at or before the time: 1.5 seconds at 25 frames a second give
    // frame 37.
    return SeekBefore(qint64(seconds * av_q2d(m_rate)));
}

bool AvFrameDecoder::Advance()
{
    // At the end of the file both kept frames stay as they are, so the last one can still be
    // shown.
    if (!m_reader.DecodeNextFrame())
        return false;
    AVFrame* decoded = av_frame_clone(m_reader.frame.get());
    if (!decoded)
        return false;

    m_previousIndex = m_currentIndex;
    // Without a timestamp the frame is numbered one after the current, or 0 when there is none.
    // Otherwise the time since the start is counted in frames: 9000 ticks of 1/90000 second at 30
    // frames a second are frame 3.
    if (decoded->best_effort_timestamp == AV_NOPTS_VALUE)
        m_currentIndex = m_current ? m_currentIndex + 1 : 0;
    else
        m_currentIndex = av_rescale_q(decoded->best_effort_timestamp - m_reader.GetStartTimestamp(), m_reader.timeBase,
                                      av_inv_q(m_rate));
    m_previous = std::exchange(m_current, std::unique_ptr<AVFrame, AVFrameDeleter>(decoded));
    return true;
}

double AvFrameDecoder::CurrentSeconds() const
{
    // Needs a current frame. The timestamp is more exact than the index, which is rounded to whole
    // frames.
    const qint64 timestamp = m_current->best_effort_timestamp;
    if (timestamp == AV_NOPTS_VALUE)
        return double(m_currentIndex) / av_q2d(m_rate);
    return double(timestamp - m_reader.GetStartTimestamp()) * av_q2d(m_reader.timeBase);
}
