/*
 * Localizes a board for a new project folder. The board file and then its notes go through one
 * shared localizer, so both draw on the same set of names and the same copy callback. Trouble with
 * a single note becomes a warning, and the remaining notes are still exported.
 */
#include "app/projects/package/BoardFolderExport.h"

#include "app/projects/ProjectLayout.h"
#include "app/projects/package/AssetLocalizer.h"
#include "framework/fileutils/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>

namespace {

void ExportNotes(const QDir& source, const QDir& destination, AssetLocalizer& localizer, QList<QString>& warnings)
{
    // Returning before mkpath means a board without notes gets no empty notes folder.
    if (!source.exists())
        return;
    destination.mkpath(".");

    for (const QFileInfo& note : source.entryInfoList({"*.json"}, QDir::Files, QDir::Unsorted)) {
        QFile file(note.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            warnings.append(QObject::tr("Failed to read note file: %1").arg(file.fileName()));
            continue;
        }
        const QByteArray text = LocalizeNoteText(file.readAll(), file.fileName(), localizer, &warnings);
        const QString target = destination.filePath(note.fileName());
        if (!hx::fileutils::WriteFileAtomically(target, text))
            warnings.append(QObject::tr("Failed to write note file: %1").arg(target));
    }
}

} // namespace

BoardFolderExportLocalization LocalizeBoardForFolderExport(const QJsonObject& boardFile, const QDir& sourceContent,
                                                           const QDir& destinationContent)
{
    const auto copyIn = [&](const QString& sourcePath, const QString& name) {
        return hx::fileutils::CopyFileAtomically(sourcePath, destinationContent.absolutePath() + '/' + name);
    };
    // Names are reserved from the source folder, since its own files are the caller's to copy and
    // may not be in the destination yet.
    AssetLocalizer localizer(sourceContent.absolutePath(), AssetLocalizer::ReservedNames(sourceContent), copyIn);

    // Works on a copy, so the caller's board keeps its old paths.
    BoardFolderExportLocalization result{boardFile, {}};
    LocalizeBoardFile(&result.board_json, localizer, &result.warnings);
    ExportNotes(QDir(sourceContent.filePath(projectlayout::kNotesFolderName)),
                QDir(destinationContent.filePath(projectlayout::kNotesFolderName)), localizer, result.warnings);
    return result;
}
