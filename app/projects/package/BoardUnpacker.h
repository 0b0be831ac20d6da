#pragma once

#include "app/projects/package/BoardPackManifest.h"
#include "app/projects/package/BoardPackOutcome.h"

#include <QDir>
#include <QString>

struct BoardUnpackResult : BoardPackOutcome {
    BoardPackManifest manifest;
};

/// Reads board packages, which may come from anyone.
class BoardUnpacker
{
public:
    /// Refuses a foreign or too new file without unpacking anything.
    static BoardUnpackResult ReadManifest(const QString& packagePath);

    /// Yields a complete project folder or nothing. `destination` must be missing or hold only hidden entries, which
    /// are never touched. `progress` gets the name of each entry.
    static BoardUnpackResult Unpack(const QString& packagePath, const QDir& destination,
                                    const BoardPackProgress& progress = {});

    /// False for a name that would lead out of the folder it is unpacked into.
    static bool IsSafeEntryName(const QString& name);
};
