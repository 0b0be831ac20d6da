#pragma once

#include "app/media/av/AvDeleters.h"

#include <memory>

/// Decodes one stream of a local file, frame after frame. It belongs to one thread at a time. Nothing is logged or
/// thrown: a closed reader answers false.
class AvStreamReader
{
public:
    /// True when `frame` holds a new frame; false at the end of the file.
    bool DecodeNextFrame();

    /// Null when closed.
    AVStream* GetStream() const;
    /// The stream's duration, else the container's, else 0.
    double GetDurationSecs() const;

    std::unique_ptr<AVFormatContext, AVFormatContextDeleter> formatCtx;
    std::unique_ptr<AVCodecContext, AVCodecContextDeleter> codecCtx;
    std::unique_ptr<AVFrame, AVFrameDeleter> frame;
    std::unique_ptr<AVPacket, AVPacketDeleter> packet;
    int streamIndex = -1;

protected:
    AvStreamReader() = default;
    ~AvStreamReader() = default;

    /// Opens the file's best stream of that type. A failure leaves the reader closed.
    bool OpenStream(const char* utf8Path, AVMediaType type);
    void CloseStream();

private:
    bool OpenDecoder(AVMediaType type);
};
