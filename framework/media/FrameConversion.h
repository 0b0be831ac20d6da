#pragma once

// Part of the module tessary_media: conversions of player frames that Qt Multimedia cannot make itself.

#include <QImage>

class QVideoFrame;

namespace hx::media {

/// Whether `frame` is of a layout that ConvertFrame() reads.
bool CanConvertFrame(const QVideoFrame& frame);

/// The frame in Format_RGB32, for planar YUV 4:2:0 of 8 and of 10 bits, as H.264 and HEVC decode to: some Qt versions
/// cannot turn the 10-bit layout into an image, and none turns a frame into a small picture without converting it
/// whole. Null for any other layout, or when the frame cannot be read.
/// With a `size` smaller than the frame's, the picture is made at that size straight away, each of its pixels the mean
/// of the frame's 2 x 2 pixels about its place, so that a 4K frame drawn small costs little more than the small
/// picture.
QImage ConvertFrame(const QVideoFrame& frame, QSize size = {});

} // namespace hx::media
