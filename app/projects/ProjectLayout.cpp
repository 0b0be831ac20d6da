/*
 * Looks for a folder's board by the configured main file name first and by the configured
 * extension second.
 */
#include "app/projects/ProjectLayout.h"

#include "app/shell/TessaryAppConfig.h"

#include <QFileInfo>

namespace projectlayout {

QString MainBoardFileName()
{
    return TessaryAppConfig().GetProjectFileName();
}

QString BoardFileExtension()
{
    return TessaryAppConfig().GetFileExtension();
}

QString FindBoardFile(const QDir& folder)
{
    if (QString mainBoard = folder.filePath(MainBoardFileName()); QFileInfo(mainBoard).isFile())
        return mainBoard;
    // The order is unspecified, so with several boards and no main one, any of them may be
    // returned.
    const QFileInfoList boards = folder.entryInfoList({"*." + BoardFileExtension()}, QDir::Files, QDir::Unsorted);
    return boards.isEmpty() ? QString() : boards.first().filePath();
}

} // namespace projectlayout
