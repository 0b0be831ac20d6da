/*
 * Adapts FFmpeg's functions for freeing objects to the call that std::unique_ptr makes. Those that
 * take the address of a pointer get that of the parameter, a local copy, and set only this copy to
 * null.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// Give each FFmpeg object a single owner through std::unique_ptr.

struct AVFormatContextDeleter {
    // Closes the input file as well as freeing the context.
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};

struct AVCodecContextDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};

struct AVFrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

struct AVPacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

struct SwsContextDeleter {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};

struct SwrContextDeleter {
    void operator()(SwrContext* context) const { swr_free(&context); }
};
