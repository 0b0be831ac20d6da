#pragma once

#include "app/board/canvas/media/render/RenderJob.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

/// Writes one file for each item into a folder: a copy of a video, GIF, PDF or undecodable image, else a rendered PNG.
/// It replaces files of the same name, but never one that an item on the board shows, that an undo or redo would
/// bring back, or that it wrote itself. Items that it could not write are reported at the end.
class FolderExportJob : public RenderJob
{
public:
    static void Start(BoardCanvas* canvas, const QList<BaseRectItem*>& items, const QDir& folder);

private:
    FolderExportJob(BoardCanvas* canvas, const QList<BaseRectItem*>& items, const QDir& folder);

    void Export(int index);
    /// Where the file of that name goes: a name of another item of this export, or of a file that the board shows or
    /// may show again, is numbered.
    QString TargetPath(const QString& fileName);
    /// Tells the user how many items are missing from the folder.
    void ReportFailures() const;

    const GuardedItems m_items;
    const QDir m_folder;
    /// Those that the board shows or an undo or redo would bring back, in any folder: one may be the user's own photo.
    const QList<QFileInfo> m_boardFiles;
    /// When the folder is the board's content folder, the names of its files that the board may show again; in lower
    /// case.
    QSet<QString> m_contentNamesKept;
    /// In lower case.
    QSet<QString> m_namesWritten;
    int m_failures = 0;
};
