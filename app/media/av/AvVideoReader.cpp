#include "app/media/av/AvVideoReader.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <cstring>

namespace {

constexpr int kMaxFrameEdgePx = 16384;
constexpr int kScalerAlignmentBytes = 32;
constexpr int kRgbBytesPerPixel = 3;
constexpr AVRational kAssumedFrameRate = {30, 1};

QSize FitIntoEdge(QSize size, int maxEdge)
{
    const int longer = std::max(size.width(), size.height());
    if (maxEdge <= 0 || longer <= maxEdge)
        return size;
    const auto shrink = [&](int edge) { return std::max(1, qRound(double(edge) * maxEdge / longer)); };
    return {shrink(size.width()), shrink(size.height())};
}

} // namespace

QImage AvFrameToQImageCopy(const AVFrame& frame, int maxEdge)
{
    const auto format = AVPixelFormat(frame.format);
    if (!av_pix_fmt_desc_get(format) || !frame.data[0] || std::min(frame.width, frame.height) <= 0 ||
        std::max(frame.width, frame.height) > kMaxFrameEdgePx)
        return {};
    const QSize size = FitIntoEdge({frame.width, frame.height}, maxEdge);

    // The scaler writes past the end of a row, so it needs FFmpeg's padded buffer rather than the image's own.
    const std::unique_ptr<AVFrame, AVFrameDeleter> rgb(av_frame_alloc());
    if (!rgb)
        return {};
    rgb->format = AV_PIX_FMT_RGB24;
    rgb->width = size.width();
    rgb->height = size.height();
    if (av_frame_get_buffer(rgb.get(), kScalerAlignmentBytes) < 0)
        return {};

    const std::unique_ptr<SwsContext, SwsContextDeleter> scaler(
        sws_getContext(frame.width, frame.height, format, size.width(), size.height(), AV_PIX_FMT_RGB24,
                       maxEdge > 0 ? SWS_FAST_BILINEAR : SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler)
        return {};
    sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, rgb->data, rgb->linesize);

    QImage image(size, QImage::Format_RGB888);
    for (int row = 0; row < image.height(); ++row)
        std::memcpy(image.scanLine(row), rgb->data[0] + qsizetype(row) * rgb->linesize[0],
                    size_t(size.width()) * kRgbBytesPerPixel);
    return image;
}

bool AvVideoReader::Open(const char* utf8Path)
{
    Close();
    if (!OpenStream(utf8Path, AVMEDIA_TYPE_VIDEO))
        return false;
    timeBase = GetStream()->time_base;
    return true;
}

void AvVideoReader::Close()
{
    CloseStream();
    timeBase = {0, 0};
}

bool AvVideoReader::SeekToTime(double seconds)
{
    return GetStream() && SeekToTimestamp(av_rescale_q(qint64(seconds * AV_TIME_BASE), {1, AV_TIME_BASE}, timeBase));
}

bool AvVideoReader::SeekToFrame(qint64 frameIndex, AVRational fallbackRate)
{
    return GetStream() && SeekToTimestamp(GetStartTimestamp() +
                                          av_rescale_q(frameIndex, av_inv_q(GetFrameRate(fallbackRate)), timeBase));
}

bool AvVideoReader::SeekToTimestamp(qint64 timestamp)
{
    if (av_seek_frame(formatCtx.get(), streamIndex, timestamp, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    avcodec_flush_buffers(codecCtx.get());
    return true;
}

AVRational AvVideoReader::GetFrameRate(AVRational fallback) const
{
    const AVRational guessed = GetStream() ? av_guess_frame_rate(formatCtx.get(), GetStream(), nullptr) : fallback;
    for (const AVRational rate : {guessed, fallback}) {
        if (rate.num > 0 && rate.den > 0)
            return rate;
    }
    return kAssumedFrameRate;
}

qint64 AvVideoReader::GetStartTimestamp() const
{
    const AVStream* stream = GetStream();
    return stream && stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
}

QImage AvVideoReader::ToQImageCopy(int maxEdge) const
{
    return frame && streamIndex >= 0 ? AvFrameToQImageCopy(*frame, maxEdge) : QImage();
}
