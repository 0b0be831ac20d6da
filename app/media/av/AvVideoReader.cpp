#include "app/media/av/AvVideoReader.h"

#include "app/media/VideoRotation.h"

extern "C" {
#include <libavutil/display.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>

namespace {

constexpr int kMaxFrameEdgePx = 16384;
constexpr int kMaxStandardDefinitionHeightPx = 576;
constexpr int kScalerAlignmentBytes = 32;
constexpr AVRational kAssumedFrameRate = {30, 1};

QSize FitIntoEdge(QSize size, int maxEdge)
{
    const int longer = std::max(size.width(), size.height());
    if (maxEdge <= 0 || longer <= maxEdge)
        return size;
    const auto shrink = [&](int edge) { return std::max(1, qRound(double(edge) * maxEdge / longer)); };
    return {shrink(size.width()), shrink(size.height())};
}

/// The scaler's table of coefficients for the colour space of `frame`; none for one that the scaler has no table for.
/// An untagged frame is taken as the player takes it: of high definition above the height of standard definition.
const int* CoefficientsOf(const AVFrame& frame)
{
    switch (frame.colorspace) {
    case AVCOL_SPC_UNSPECIFIED:
        return sws_getCoefficients(frame.height > kMaxStandardDefinitionHeightPx ? SWS_CS_ITU709 : SWS_CS_ITU601);
    case AVCOL_SPC_BT709:
        return sws_getCoefficients(SWS_CS_ITU709);
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M:
        return sws_getCoefficients(SWS_CS_ITU601);
    case AVCOL_SPC_SMPTE240M:
        return sws_getCoefficients(SWS_CS_SMPTE240M);
    case AVCOL_SPC_FCC:
        return sws_getCoefficients(SWS_CS_FCC);
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
        return sws_getCoefficients(SWS_CS_BT2020);
    default:
        return nullptr;
    }
}

/// The scaler converts with the coefficients of standard definition, and in the limited range unless the pixel format
/// is a full-range one, whatever colours the frame is tagged with: an HD video would show other colours paused than
/// playing. A range that the frame leaves out stays as the scaler has it.
void TakeColoursOf(const AVFrame& frame, SwsContext& scaler)
{
    const AVPixFmtDescriptor* source = av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    if (!source || (source->flags & AV_PIX_FMT_FLAG_RGB))
        return;
    int* sourceTable = nullptr;
    int* targetTable = nullptr;
    int sourceFullRange = 0;
    int targetFullRange = 0;
    int brightness = 0;
    int contrast = 0;
    int saturation = 0;
    if (sws_getColorspaceDetails(&scaler, &sourceTable, &sourceFullRange, &targetTable, &targetFullRange, &brightness,
                                 &contrast, &saturation) < 0)
        return;
    const int* coefficients = CoefficientsOf(frame);
    if (frame.color_range != AVCOL_RANGE_UNSPECIFIED)
        sourceFullRange = frame.color_range == AVCOL_RANGE_JPEG ? 1 : 0;
    // Where the scaler refuses these, it converts with its defaults.
    sws_setColorspaceDetails(&scaler, coefficients ? coefficients : sourceTable, sourceFullRange, targetTable,
                             targetFullRange, brightness, contrast, saturation);
}

/// An image over a buffer of FFmpeg's, since the scaler writes past the end of a row and needs its padding.
QImage ConvertFrame(const AVFrame& frame, int maxEdge, AVPixelFormat pixelFormat, QImage::Format imageFormat)
{
    const auto format = AVPixelFormat(frame.format);
    if (!av_pix_fmt_desc_get(format) || !frame.data[0] || std::min(frame.width, frame.height) <= 0 ||
        std::max(frame.width, frame.height) > kMaxFrameEdgePx)
        return {};
    const QSize size = FitIntoEdge({frame.width, frame.height}, maxEdge);

    std::unique_ptr<AVFrame, AVFrameDeleter> rgb(av_frame_alloc());
    if (!rgb)
        return {};
    rgb->format = pixelFormat;
    rgb->width = size.width();
    rgb->height = size.height();
    if (av_frame_get_buffer(rgb.get(), kScalerAlignmentBytes) < 0)
        return {};

    const std::unique_ptr<SwsContext, SwsContextDeleter> scaler(
        sws_getContext(frame.width, frame.height, format, size.width(), size.height(), pixelFormat,
                       maxEdge > 0 ? SWS_FAST_BILINEAR : SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler)
        return {};
    TakeColoursOf(frame, *scaler);
    sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, rgb->data, rgb->linesize);

    AVFrame* owned = rgb.release();
    const auto freeFrame = [](void* buffer) { AVFrameDeleter()(static_cast<AVFrame*>(buffer)); };
    return QImage(owned->data[0], size.width(), size.height(), owned->linesize[0], imageFormat, freeFrame, owned);
}

/// The clockwise turn that stands the stream's pictures upright, as the ffmpeg program applies it.
int UprightTurnOf(const AVStream& stream)
{
    constexpr size_t kDisplayMatrixBytes = 9 * sizeof(int32_t);
#if LIBAVCODEC_VERSION_INT >= AV_VERSION_INT(60, 29, 100)
    const AVPacketSideData* data = av_packet_side_data_get(
        stream.codecpar->coded_side_data, stream.codecpar->nb_coded_side_data, AV_PKT_DATA_DISPLAYMATRIX);
    const uint8_t* matrix = data && data->size >= kDisplayMatrixBytes ? data->data : nullptr;
#else
    size_t size = 0;
    const uint8_t* matrix = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (size < kDisplayMatrixBytes)
        matrix = nullptr;
#endif
    // The matrix gives the angle counter-clockwise.
    return matrix ? videorotation::QuarterTurn(-av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix))) : 0;
}

} // namespace

QImage AvFrameToQImageCopy(const AVFrame& frame, int maxEdge)
{
    return ConvertFrame(frame, maxEdge, AV_PIX_FMT_RGB24, QImage::Format_RGB888).copy();
}

QImage AvFrameToDisplayImage(const AVFrame& frame, int maxEdge)
{
    // Format_RGB32 must be opaque, which the scaler's 32-bit output is only for a source without alpha.
    const AVPixFmtDescriptor* source = av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    if (source && (source->flags & (AV_PIX_FMT_FLAG_ALPHA | AV_PIX_FMT_FLAG_PAL)))
        return AvFrameToQImageCopy(frame, maxEdge).convertToFormat(QImage::Format_RGB32);
    return ConvertFrame(frame, maxEdge, AV_PIX_FMT_RGB32, QImage::Format_RGB32);
}

bool AvVideoReader::Open(const char* utf8Path)
{
    Close();
    if (!OpenStream(utf8Path, AVMEDIA_TYPE_VIDEO))
        return false;
    timeBase = GetStream()->time_base;
    uprightTurn = UprightTurnOf(*GetStream());
    return true;
}

void AvVideoReader::Close()
{
    CloseStream();
    timeBase = {0, 0};
    uprightTurn = 0;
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
    return frame && streamIndex >= 0 ? UprightImage(*frame, maxEdge) : QImage();
}

QImage AvVideoReader::UprightImage(const AVFrame& decoded, int maxEdge) const
{
    return videorotation::Turned(AvFrameToQImageCopy(decoded, maxEdge), uprightTurn);
}

QImage AvVideoReader::UprightDisplayImage(const AVFrame& decoded, int maxEdge) const
{
    return videorotation::Turned(AvFrameToDisplayImage(decoded, maxEdge), uprightTurn);
}

QSize AvVideoReader::UprightSize() const
{
    const AVStream* stream = GetStream();
    return stream ? videorotation::Turned(QSize(stream->codecpar->width, stream->codecpar->height), uprightTurn)
                  : QSize();
}
