/*
 * Opens a local file with FFmpeg and pulls decoded frames out of one of its streams. OpenStream()
 * fills the contexts, the frame, the packet and the stream index, which DecodeNextFrame() then
 * works on. Each successful decode overwrites the same frame, so a caller that needs an older one
 * must take its own reference first.
 */
#include "app/media/av/AvStreamReader.h"

#include <QByteArray>
#include <QFileInfo>

bool AvStreamReader::OpenStream(const char* utf8Path, AVMediaType type)
{
    CloseStream();
    // Opening a pipe waits for a writer, for good when none comes, and a device never ends.
    if (!QFileInfo(QString::fromUtf8(utf8Path)).isFile())
        return false;

    // Paths come from boards: without the prefix, FFmpeg would take one like "http://..." for a protocol.
    const QByteArray url = QByteArray("file:") + utf8Path;
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, url.constData(), nullptr, nullptr) < 0)
        return false;
    formatCtx.reset(input);

    if (OpenDecoder(type))
        return true;
    // OpenDecoder() may fail halfway, with the index or some contexts already set; this brings all
    // of them back to the closed state.
    CloseStream();
    return false;
}

bool AvStreamReader::OpenDecoder(AVMediaType type)
{
    if (avformat_find_stream_info(formatCtx.get(), nullptr) < 0)
        return false;
    streamIndex = av_find_best_stream(formatCtx.get(), type, -1, -1, nullptr, 0);
    if (streamIndex < 0)
        return false;

    const AVCodecParameters* parameters = GetStream()->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
    if (!decoder)
        return false;
    codecCtx.reset(avcodec_alloc_context3(decoder));
    // The parameters must be in the context before it is opened, because decoders may need the
    // sizes and extra data from the container.
    if (!codecCtx || avcodec_parameters_to_context(codecCtx.get(), parameters) < 0 ||
        avcodec_open2(codecCtx.get(), decoder, nullptr) < 0)
        return false;

    frame.reset(av_frame_alloc());
    packet.reset(av_packet_alloc());
    return frame && packet;
}

void AvStreamReader::CloseStream()
{
    packet.reset();
    frame.reset();
    codecCtx.reset();
    formatCtx.reset();
    streamIndex = -1;
}

bool AvStreamReader::DecodeNextFrame()
{
    if (!formatCtx || !codecCtx)
        return false;

    const auto receive = [this] { return avcodec_receive_frame(codecCtx.get(), frame.get()) == 0; };
    // One packet can yield several frames, so the decoder is emptied before it is fed again.
    if (receive())
        return true;
    while (av_read_frame(formatCtx.get(), packet.get()) >= 0) {
        // Packets of other streams, and those the decoder rejects, are passed over, so one damaged
        // packet does not end the reading.
        const bool sent = packet->stream_index == streamIndex && avcodec_send_packet(codecCtx.get(), packet.get()) >= 0;
        // Each read hands over a new reference, which has to be released for skipped packets too.
        av_packet_unref(packet.get());
        if (sent && receive())
            return true;
    }
    // An empty packet makes the decoder hand out the frames that it still holds.
    avcodec_send_packet(codecCtx.get(), nullptr);
    // Later calls get the remaining held frames from the first receive() above. Once drained, the
    // decoder takes no more packets until its buffers are flushed, as a seek does.
    return receive();
}

AVStream* AvStreamReader::GetStream() const
{
    return formatCtx && streamIndex >= 0 ? formatCtx->streams[streamIndex] : nullptr;
}

double AvStreamReader::GetDurationSecs() const
{
    const AVStream* stream = GetStream();
    if (!stream)
        return 0;
    // Counted in the stream's time base: 450000 at 1/90000 is 5 seconds. The container's duration
    // below is in units of AV_TIME_BASE instead.
    if (stream->duration > 0)
        return double(stream->duration) * av_q2d(stream->time_base);
    return formatCtx->duration == AV_NOPTS_VALUE ? 0 : double(formatCtx->duration) / AV_TIME_BASE;
}
