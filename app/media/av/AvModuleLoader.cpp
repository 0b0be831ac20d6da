/*
 * Gives the program its way to the decoding module, and does arithmetic on plain rationals without
 * calling FFmpeg. When the module cannot be loaded, NewVideoStream() answers null, which callers
 * must check.
 */
#include "app/media/av/AvModule.h"
#include "framework/platform/Modules.h"

#include <cmath>
#include <cstdlib>

namespace av {

const Module* LoadModule()
{
    return hx::platform::LoadModuleOnce<Module>("tessary_av", kModuleEntryName, "Videos and sounds cannot be decoded");
}

std::unique_ptr<IVideoStream> NewVideoStream()
{
    const Module* module = LoadModule();
    return module ? module->NewVideoStream() : nullptr;
}

// Computes value * from / to, rounded to the nearest, halves away from zero. For 2 from 1/30 to
// 1/1000, the product is 2000 and the divisor 30: (2000 + 15) / 30 gives 67.
qint64 Rescale(qint64 value, Rational from, Rational to)
{
    __extension__ using Wide = __int128;
    const Wide numerator = Wide(from.num) * to.den;
    const Wide denominator = Wide(from.den) * to.num;
    if (denominator == 0)
        return 0;
    // A 64-bit value times two 32-bit factors can exceed 64 bits but fits in 128.
    const Wide product = Wide(value) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    const Wide magnitude = product < 0 ? -product : product;
    const Wide divisor = denominator < 0 ? -denominator : denominator;
    const Wide rounded = (magnitude + divisor / 2) / divisor;
    return qint64(negative ? -rounded : rounded);
}

Rational ToRational(double value, int max)
{
    if (!std::isfinite(value) || max <= 0)
        return {0, 0};
    const bool negative = value < 0;
    const double target = std::abs(value);
    if (target >= max)
        return {negative ? -max : max, 1};

    // The convergents of the continued fraction, the last that fits, and the best semiconvergent after it.
    qint64 p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    double rest = target;
    for (int step = 0; step < 64; ++step) {
        const auto whole = qint64(std::floor(rest));
        const qint64 p2 = whole * p1 + p0;
        const qint64 q2 = whole * q1 + q0;
        // The first step always passes, since whole is below max and q2 is 1. So q1 is no longer 0
        // when the lines below divide by it.
        if (p2 > max || q2 > max) {
            // The largest multiple that keeps both parts within max. For pi and 300, 333/106 is
            // too large after 22/7; the limit 13 gives 289/92, which is closer than 22/7 and
            // replaces it.
            const qint64 limit = std::min(q1 ? (max - q0) / q1 : whole, p1 ? (max - p0) / p1 : whole);
            const qint64 p = limit * p1 + p0;
            const qint64 q = limit * q1 + q0;
            if (q > 0 && std::abs(double(p) / q - target) < std::abs(double(p1) / q1 - target))
                p1 = p, q1 = q;
            break;
        }
        p0 = p1, q0 = q1, p1 = p2, q1 = q2;
        const double fraction = rest - double(whole);
        if (fraction < 1e-12 || std::abs(double(p1) / q1 - target) == 0)
            break;
        rest = 1 / fraction;
    }
    return {int(negative ? -p1 : p1), int(q1)};
}

} // namespace av
