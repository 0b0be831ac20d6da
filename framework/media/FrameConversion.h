#pragma once

// Part of the module tessary_media: conversions of player frames that Qt Multimedia cannot make itself.

#include <QImage>

class QVideoFrame;

namespace hx::media {

/// Whether `frame` is of a layout that ConvertFrame() reads.
bool CanConvertFrame(const QVideoFrame& frame);

/// The frame in Format_RGB32, for the layouts that some Qt versions cannot turn into an image: planar YUV 4:2:0 of 10
/// bits, as 10-bit H.264 and HEVC decode to. Null for any other layout, or when the frame cannot be read.
QImage ConvertFrame(const QVideoFrame& frame);

} // namespace hx::media
