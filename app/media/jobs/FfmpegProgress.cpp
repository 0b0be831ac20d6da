/*
 * Turns ffmpeg's text output into a percentage. The total length is remembered from the first text
 * that has it, since later texts bring only the elapsed time.
 */
#include "app/media/jobs/FfmpegProgress.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

std::optional<double> FindClockSecs(const QRegularExpression& pattern, const QString& text)
{
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble() * 3600 + match.captured(2).toDouble() * 60 + match.captured(3).toDouble();
}

} // namespace

std::optional<int> FfmpegProgress::Read(const QString& text)
{
    static const QRegularExpression kDuration(R"(Duration: (\d+):(\d+):(\d+\.\d+))");
    static const QRegularExpression kTime(R"(time=(\d+):(\d+):(\d+\.\d+))");

    if (!totalSecs)
        totalSecs = FindClockSecs(kDuration, text);
    const std::optional<double> elapsedSecs = FindClockSecs(kTime, text);
    if (!elapsedSecs)
        return std::nullopt;
    // Without a known length there is nothing to divide by.
    if (totalSecs.value_or(0) <= 0)
        return offset;
    // With offset 50 and scale 50, 30 of 120 seconds give 62.5, cut to 62, unless limit is lower.
    return int(std::min<double>(offset + *elapsedSecs / *totalSecs * scale, limit));
}
