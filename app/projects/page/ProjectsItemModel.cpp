/*
 * Fills the grid's cells and carries dragged projects as a serialized list of their paths. The
 * path under kPathRole identifies a cell, and a reserved tag in its place marks the cell that adds
 * a project.
 */
#include "app/projects/page/ProjectsItemModel.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace {

constexpr QSize kCellSizeHintPx(128, 148);

} // namespace

void ProjectsItemModel::AppendCell(const QString& text, const QIcon& icon, const QString& path)
{
    auto* item = new QStandardItem(icon, text);
    item->setData(path, kPathRole);
    item->setSizeHint(kCellSizeHintPx);
    // The add cell can be neither selected nor dragged, which keeps it out of the selection.
    item->setFlags(path == ADD_PROJECT_TAG ? Qt::ItemIsEnabled
                                           : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    appendRow(item);
}

QModelIndex ProjectsItemModel::FindProject(const QString& path) const
{
    // With no match the list is empty, and value(0) gives an invalid index.
    return match(index(0, 0), kPathRole, path, 1, Qt::MatchExactly).value(0);
}

int ProjectsItemModel::ProjectCount() const
{
    // Counts on the add cell being last: three rows ending in it make two projects. An empty model
    // asks about an invalid index, which has no path, and gives 0.
    return rowCount() - (IsAddCell(index(rowCount() - 1, 0)) ? 1 : 0);
}

QMimeData* ProjectsItemModel::mimeData(const QModelIndexList& indexes) const
{
    QStringList paths;
    for (const QModelIndex& index : indexes)
        paths.append(PathOf(index));
    paths.removeAll(QString());

    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << paths;
    auto* mime = new QMimeData;
    mime->setData(kProjectMimeType, bytes);
    return mime;
}

QStringList ProjectsItemModel::ProjectPathsIn(const QMimeData& mime)
{
    QStringList paths;
    QDataStream stream(mime.data(kProjectMimeType));
    // Data without this format is empty and leaves the list empty.
    stream >> paths;
    paths.removeAll(ADD_PROJECT_TAG);
    return paths;
}
