#pragma once

#include <QDir>
#include <QString>

/// The names of things inside a project folder, on disk and in board packages.
namespace projectlayout {

inline const QString kContentFolderName = QStringLiteral("content");
/// Inside the content folder.
inline const QString kNotesFolderName = QStringLiteral("notes");
/// Inside a projects root: where board packages are unpacked.
inline const QString kImportedBoardsFolderName = QStringLiteral("ImportedBoards");

QString MainBoardFileName();

/// Without the dot.
QString BoardFileExtension();

/// The path of the folder's main board file, else of any board file in it; empty when there is none.
QString FindBoardFile(const QDir& folder);

} // namespace projectlayout
