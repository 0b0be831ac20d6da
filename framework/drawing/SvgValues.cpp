/*
 * Reads numbers and colours from attribute text and judges whether coordinates are small enough to
 * use. Number parsing goes through helpers that share a position and advance it past what they
 * accept, so that a caller can read number after number from one text. Colours are split into
 * channels here only in their function form; the rest is left to QColor.
 */
#include "framework/drawing/SvgValues.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace hx::drawing {
namespace {

/// The program itself writes drawings of millions of pixels: one drawn across the screen at the smallest zoom, or a
/// merge of drawings far apart on the board.
constexpr double kMaxExtentPx = 1e8;

constexpr int kMaxChannel = 255;
constexpr double kChannelPerPercent = 2.55;

bool Consume(QStringView text, qsizetype& position, QStringView anyOf)
{
    const bool found = position < text.size() && anyOf.contains(text[position]);
    position += found ? 1 : 0;
    return found;
}

double ReadSign(QStringView text, qsizetype& position)
{
    // Looking back one character is valid only because Consume() has just moved past it.
    return Consume(text, position, u"+-") && text[position - 1] == u'-' ? -1 : 1;
}

/// Appends the digits at `position` to `value` and returns their number.
int ReadDigits(QStringView text, qsizetype& position, double& value)
{
    int count = 0;
    for (; position < text.size() && text[position].isDigit(); ++position, ++count)
        value = value * 10 + text[position].digitValue();
    return count;
}

double ReadExponent(QStringView text, qsizetype& position)
{
    qsizetype end = position;
    if (!Consume(text, end, u"eE"))
        return 0;
    const double sign = ReadSign(text, end);
    double exponent = 0;
    // The position moves only when digits follow the letter, so in "2em" the "em" stays unread.
    if (ReadDigits(text, end, exponent) > 0)
        position = end;
    return sign * exponent;
}

std::optional<int> ScaledChannel(QStringView number, double factor)
{
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || std::isnan(value))
        return std::nullopt;
    // Adding 0.5 rounds to the nearest, so an alpha of 0.5 gives 128. Clamping comes before the
    // conversion, as a double outside int's range has no defined result.
    return int(std::clamp(value * factor + 0.5, 0.0, double(kMaxChannel)));
}

int ColorChannel(QStringView text)
{
    if (text.endsWith(u'%'))
        return ScaledChannel(text.chopped(1), kChannelPerPercent).value_or(0);
    // Text that is not a whole number reads as 0, and 300 becomes 255.
    return std::clamp(text.toInt(), 0, kMaxChannel);
}

int AlphaChannel(QStringView text)
{
    const bool percent = text.endsWith(u'%');
    // An alpha that is absent or unreadable means opaque, which is how "rgb(1,2,3)" gets 255.
    return ScaledChannel(percent ? text.chopped(1) : text, percent ? kChannelPerPercent : kMaxChannel)
        .value_or(kMaxChannel);
}

QColor ParseRgbFunction(QStringView text)
{
    const qsizetype open = text.indexOf(u'(');
    const qsizetype close = text.indexOf(u')');
    // Also catches a missing closing bracket, whose index is -1.
    if (open < 0 || close < open)
        return {};
    const QList<QStringView> parts = text.sliced(open + 1, close - open - 1).split(u',');
    const auto part = [&parts](int index) { return parts.value(index).trimmed(); };
    return {ColorChannel(part(0)), ColorChannel(part(1)), ColorChannel(part(2)), AlphaChannel(part(3))};
}

} // namespace

bool IsWithinReach(double value)
{
    return std::abs(value) <= kMaxExtentPx;
}

bool IsWithinReach(const QRectF& rect)
{
    return IsWithinReach(rect.left()) && IsWithinReach(rect.right()) && IsWithinReach(rect.top()) &&
           IsWithinReach(rect.bottom());
}

double ParseNumber(QStringView text, qsizetype& position)
{
    while (Consume(text, position, u" ,\t\n\r")) {
    }
    const double sign = ReadSign(text, position);
    double digits = 0;
    const int wholeCount = ReadDigits(text, position, digits);
    // Fraction digits are appended to the same value and only counted. "-12.5e1" gives 125, one
    // fraction digit and an exponent of 1, hence -125 / 10^0. A second point or a sign ends the
    // number, so "1.5.5" holds 1.5 and .5.
    const int fractionCount = Consume(text, position, u".") ? ReadDigits(text, position, digits) : 0;
    if (wholeCount + fractionCount == 0)
        return 0;
    return sign * digits / std::pow(10.0, fractionCount - ReadExponent(text, position));
}

QColor ParseColor(QStringView text)
{
    text = text.trimmed();
    return text.startsWith(u"rgb") ? ParseRgbFunction(text) : QColor::fromString(text);
}

} // namespace hx::drawing
