#pragma once

#include "app/board/canvas/media/render/RenderJob.h"

#include <QDir>
#include <QFileInfo>

/// Writes one file for each item into a folder: a copy of a video, GIF, PDF or undecodable image, else a rendered PNG.
/// It replaces files of the same name, but never one that an item on the board shows.
class FolderExportJob : public RenderJob
{
public:
    static void Start(BoardCanvas* canvas, const QList<BaseRectItem*>& items, const QDir& folder);

private:
    FolderExportJob(BoardCanvas* canvas, const QList<BaseRectItem*>& items, const QDir& folder);

    void Export(int index);
    QString TargetPath(const QString& fileName) const;

    const GuardedItems m_items;
    const QDir m_folder;
    QList<QFileInfo> m_boardFiles;
};
