#pragma once

#include <QDir>
#include <QJsonObject>
#include <QList>
#include <QString>

struct BoardFolderExportLocalization {
    /// The board file with its paths rewritten.
    QJsonObject board_json;
    QList<QString> warnings;
};

/// Readies a board for a new project folder: copies its notes and the files it uses from elsewhere into
/// `destinationContent` and rewrites their paths. Copying the content folder's own files is the caller's part.
/// A file that cannot be copied keeps its old path.
BoardFolderExportLocalization LocalizeBoardForFolderExport(const QJsonObject& boardFile, const QDir& sourceContent,
                                                           const QDir& destinationContent);
