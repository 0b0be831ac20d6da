/*
 * Turns a planar 4:2:0 YUV frame into a 32-bit RGB image, at its own size or straight at a smaller
 * one. ConvertFrame() maps the frame, builds lookup tables from its colour space and range, and
 * has Fill() write the pixels row by row. 8-bit samples are widened to 10 bits as they are read,
 * so both layouts share the same tables. Sums stay in fixed point until ToByte() rounds and clamps
 * them.
 */
#include "framework/media/FrameConversion.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace hx::media {
namespace {

constexpr int kMaxTenBitSample = 1023;
constexpr int kTenBitChromaMid = 512;
// Studio range for 10 bits: black at 64, white at 940; colour differences 64..960 about 512.
constexpr double kStudioBlack = 64;
constexpr double kStudioLumaSpan = 876;
constexpr double kStudioChromaSpan = 896;
/// Above this height a frame without a colour space is taken for high definition.
constexpr int kMaxStandardDefinitionHeightPx = 576;

/// The weights of red and blue in luma.
struct LumaWeights {
    double red;
    double blue;
};

// Green's weight is what red and blue leave of 1. Without a colour space the height decides: 576
// rows get the BT.601 weights, 720 rows those of BT.709.
LumaWeights WeightsFor(const QVideoFrameFormat& format)
{
    switch (format.colorSpace()) {
    case QVideoFrameFormat::ColorSpace_BT601:
        return {0.299, 0.114};
    case QVideoFrameFormat::ColorSpace_BT2020:
        return {0.2627, 0.0593};
    case QVideoFrameFormat::ColorSpace_BT709:
    case QVideoFrameFormat::ColorSpace_AdobeRgb:
        return {0.2126, 0.0722};
    case QVideoFrameFormat::ColorSpace_Undefined:
        break;
    }
    if (format.frameHeight() > kMaxStandardDefinitionHeightPx)
        return {0.2126, 0.0722};
    return {0.299, 0.114};
}

/// Contributions of each 10-bit sample to 8-bit channels, in fixed point, so that a frame of 4K converts within the
/// time of one frame.
struct Tables {
    // Entries stay below about 19 million in size, so the sum of four luma entries in Fill() fits
    // an int.
    static constexpr int kShift = 16;
    static constexpr int kSamples = kMaxTenBitSample + 1;

    std::array<int, kSamples> luma{};
    std::array<int, kSamples> redFromCr{};
    std::array<int, kSamples> greenFromCr{};
    std::array<int, kSamples> greenFromCb{};
    std::array<int, kSamples> blueFromCb{};

    explicit Tables(const QVideoFrameFormat& format)
    {
        const bool isFullRange = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
        const double black = isFullRange ? 0 : kStudioBlack;
        const double lumaSpan = isFullRange ? kMaxTenBitSample : kStudioLumaSpan;
        const double chromaSpan = isFullRange ? kMaxTenBitSample : kStudioChromaSpan;
        const auto [red, blue] = WeightsFor(format);
        const double green = 1 - red - blue;
        const double unit = 255.0 * (1 << kShift);
        for (int sample = 0; sample < kSamples; ++sample) {
            const double chroma = (sample - kTenBitChromaMid) / chromaSpan;
            const double crToRed = 2 * (1 - red) * chroma;
            const double cbToBlue = 2 * (1 - blue) * chroma;
            // In studio range sample 940 gives 255 * 65536 = 16711680, which ToByte() turns back
            // into 255. Samples below 64 give negative entries, left for its clamp.
            luma[sample] = int(std::lround((sample - black) / lumaSpan * unit));
            redFromCr[sample] = int(std::lround(crToRed * unit));
            blueFromCb[sample] = int(std::lround(cbToBlue * unit));
            // Luma is the weighted sum of the three channels, so what red and blue gain over it
            // must be taken from green, in proportion to their weights.
            greenFromCr[sample] = int(std::lround(-red * crToRed / green * unit));
            greenFromCb[sample] = int(std::lround(-blue * cbToBlue / green * unit));
        }
    }
};

/// Sample `x` of a row of samples of one or two bytes, as a 10-bit value: 8 bits are 2 fewer at the low end.
template <int kBytesPerSample>
int SampleAt(const uchar* row, int x)
{
    // Studio white, 235 in 8 bits, becomes 940 and so meets the same table entry as in 10 bits.
    if constexpr (kBytesPerSample == 1) {
        return int(row[x]) << 2;
    } else {
        quint16 sample = 0;
        std::memcpy(&sample, row + 2 * x, sizeof(sample));
        // Two bytes can hold up to 65535, but the result indexes tables of 1024 entries.
        return std::min<int>(sample, kMaxTenBitSample);
    }
}

/// For each pixel of a picture, the frame's pixels that it takes: its own at the frame's size, else the two about its
/// centre in each direction.
using Places = std::vector<std::array<int, 2>>;

Places PlacesOf(int count, int frameCount, bool isScaled)
{
    Places at(count);
    for (int i = 0; i < count; ++i) {
        // Centre of picture pixel i in frame pixels. Scaling 8 down to 2 gives centres 2 and 6,
        // hence the pairs {1, 2} and {5, 6}; at equal size the centre is i itself. The product is
        // made in 64 bits.
        const int centre = int((2 * qint64(i) + 1) * frameCount / (2 * qint64(count)));
        const int first = isScaled ? std::max(0, centre - 1) : centre;
        at[i] = {first, std::min(frameCount - 1, isScaled ? first + 1 : first)};
    }
    return at;
}

int ToByte(int value)
{
    // Adding half before the shift rounds to nearest: 1.5 is 98304, plus 32768 is 131072, which
    // shifts to 2. The clamp comes last because luma plus colour can leave 0..255.
    constexpr int kHalf = 1 << (Tables::kShift - 1);
    return std::clamp((value + kHalf) >> Tables::kShift, 0, 255);
}

// Needs a frame that is already mapped, with three planes, and an image of 32 bits per pixel,
// since its rows are written as QRgb.
template <int kBytesPerSample>
void Fill(QImage& image, const QVideoFrame& mapped, const Tables& tables, bool isScaled)
{
    const Places columns = PlacesOf(image.width(), mapped.width(), isScaled);
    const Places rows = PlacesOf(image.height(), mapped.height(), isScaled);
    const auto lumaAt = [&](const uchar* row, int x) { return tables.luma[SampleAt<kBytesPerSample>(row, x)]; };
    for (int y = 0; y < image.height(); ++y) {
        const auto [top, bottom] = rows[y];
        const uchar* lumaTop = mapped.bits(0) + qsizetype(top) * mapped.bytesPerLine(0);
        const uchar* lumaBottom = mapped.bits(0) + qsizetype(bottom) * mapped.bytesPerLine(0);
        // One chroma sample covers 2 x 2 frame pixels, so luma row 5 uses chroma row 2. When
        // scaling, luma is averaged but chroma is taken from the top left pixel of the four.
        const uchar* cb = mapped.bits(1) + qsizetype(top / 2) * mapped.bytesPerLine(1);
        const uchar* cr = mapped.bits(2) + qsizetype(top / 2) * mapped.bytesPerLine(2);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const auto [left, right] = columns[x];
            const int l = isScaled ? (lumaAt(lumaTop, left) + lumaAt(lumaTop, right) + lumaAt(lumaBottom, left) +
                                      lumaAt(lumaBottom, right)) /
                                         4
                                   : lumaAt(lumaTop, left);
            const int blue = SampleAt<kBytesPerSample>(cb, left / 2);
            const int red = SampleAt<kBytesPerSample>(cr, left / 2);
            out[x] =
                qRgb(ToByte(l + tables.redFromCr[red]), ToByte(l + tables.greenFromCr[red] + tables.greenFromCb[blue]),
                     ToByte(l + tables.blueFromCb[blue]));
        }
    }
}

} // namespace

bool CanConvertFrame(const QVideoFrame& frame)
{
    return frame.pixelFormat() == QVideoFrameFormat::Format_YUV420P10 ||
           frame.pixelFormat() == QVideoFrameFormat::Format_YUV420P;
}

QImage ConvertFrame(const QVideoFrame& frame, QSize size)
{
    if (!CanConvertFrame(frame) || frame.width() <= 0 || frame.height() <= 0)
        return {};
    // Mapping changes the frame object, so it is done on a copy. From here on each way out has to
    // unmap.
    QVideoFrame mapped(frame);
    if (!mapped.map(QVideoFrame::ReadOnly))
        return {};
    if (mapped.planeCount() < 3) {
        mapped.unmap();
        return {};
    }

    const Tables tables(mapped.surfaceFormat());
    // The bound holds for width and height separately and keeps no aspect ratio: 4000 x 500 asked
    // of a 1920 x 1080 frame gives 1920 x 500. The picture is never enlarged.
    size = size.isEmpty() ? mapped.size() : size.boundedTo(mapped.size());
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        mapped.unmap();
        return {};
    }
    if (mapped.pixelFormat() == QVideoFrameFormat::Format_YUV420P)
        Fill<1>(image, mapped, tables, size != mapped.size());
    else
        Fill<2>(image, mapped, tables, size != mapped.size());
    // The image owns its pixels, so it outlives the mapping.
    mapped.unmap();
    return image;
}

} // namespace hx::media
