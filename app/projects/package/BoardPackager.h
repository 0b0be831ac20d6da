#pragma once

#include "app/projects/package/BoardPackOutcome.h"

#include <QDir>
#include <QList>
#include <QString>

struct BoardPackOptions {
    /// The project folder to pack.
    QDir folder;
    /// The whole path of the package; no extension is added.
    QString destination;
};

struct BoardPackResult : BoardPackOutcome {
    /// What the package lacks, such as files that are missing. These do not make the packing fail.
    QList<QString> warnings;
};

/// Writes a board package: one zip archive with the board file, the content folder and the files used from elsewhere.
class BoardPackager
{
public:
    /// A file already at the destination is replaced by a complete package or not at all.
    /// The media are read after the last call of `progress`, and that takes most of the time.
    static BoardPackResult Pack(const BoardPackOptions& options, const BoardPackProgress& progress = {});
};
