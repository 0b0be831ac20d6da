#pragma once

#include "tests/support/Waiting.h"

#include <QList>
#include <QStringList>

/// Records what a media job reports.
struct JobReport {
    QStringList files;
    QStringList errors;
    QList<int> progress;

    auto OnDone()
    {
        return [this](const QString& path) { files.append(path); };
    }
    auto OnError()
    {
        return [this](const QString& message) { errors.append(message); };
    }
    auto OnProgress()
    {
        return [this](int percent) { progress.append(percent); };
    }

    /// Waits for the end of the job, and tells whether it was reported exactly once.
    [[nodiscard]] bool Ends()
    {
        const bool reported = test::WaitUntil([this] { return files.size() + errors.size() > 0; }, 120'000);
        test::FlushEvents();
        return reported && files.size() + errors.size() == 1;
    }
};
