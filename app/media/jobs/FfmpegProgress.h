#pragma once

#include <QString>

#include <optional>

/// Turns what ffmpeg prints on standard error into percentages.
struct FfmpegProgress {
    /// How long the output will be. Without a value it is read from ffmpeg's description of the input.
    std::optional<double> totalSecs;
    /// The run's share of the whole job. 100 is kept for the job's end, unless `limit` says otherwise.
    int offset = 0;
    int scale = 100;
    int limit = 99;

    /// The percentage for the first progress line of a piece of output; nothing when it has none.
    std::optional<int> Read(const QString& text);
};
