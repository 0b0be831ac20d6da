/*
 * Blurs in place with a running sum for each line and channel, so a wider radius costs hardly
 * more.
 */
#include "framework/paint/effects/BoxBlur.h"

#include <algorithm>
#include <vector>

namespace hx::paint {

namespace {

/// Blurs the `line.size()` bytes that lie `stride` apart; `line` is scratch space.
void BlurLine(uchar* first, qsizetype stride, qint64 radius, std::vector<uchar>& line)
{
    const auto count = qint64(line.size());
    // Later windows still need the original values after `first` has been overwritten.
    for (qint64 i = 0; i < count; ++i)
        line[i] = first[i * stride];

    const qint64 last = count - 1;
    // The sum covers 2 * radius + 1 values from the start. With radius 4 and 3 bytes, that is the
    // first byte 4 times, the last one 2 extra times and the 3 bytes themselves: 9.
    qint64 sum = radius * line.front() + std::max<qint64>(0, radius - last) * line.back();
    for (qint64 i = 0; i <= std::min(radius, last); ++i)
        sum += line[i];
    for (qint64 i = 0; i < count; ++i) {
        first[i * stride] = uchar(sum / (2 * radius + 1));
        sum += line[std::min(i + radius + 1, last)] - line[std::max<qint64>(i - radius, 0)];
    }
}

} // namespace

void BoxBlur(QImage& image, int radius)
{
    if (image.isNull() || radius <= 0)
        return;
    const int channels = image.depth() / 8;
    uchar* const bits = image.bits();

    std::vector<uchar> line(image.width());
    for (int y = 0; y < image.height(); ++y) {
        for (int channel = 0; channel < channels; ++channel)
            BlurLine(bits + y * image.bytesPerLine() + channel, channels, radius, line);
    }
    line.resize(image.height());
    // Counts pixel bytes only, which leaves out any padding at the row ends.
    for (int column = 0; column < image.width() * channels; ++column)
        BlurLine(bits + column, image.bytesPerLine(), radius, line);
}

} // namespace hx::paint
