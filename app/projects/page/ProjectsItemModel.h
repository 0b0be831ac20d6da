#pragma once

#include <QStandardItemModel>
#include <QStringList>

/// The cells of the projects grid: one for each project, then the one that adds a project.
class ProjectsItemModel : public QStandardItemModel
{
public:
    /// The absolute path of a project's folder, or ADD_PROJECT_TAG.
    static constexpr int kPathRole = Qt::UserRole;
    static inline const QString ADD_PROJECT_TAG = QStringLiteral("add_project");
    /// Of dragged projects.
    static inline const QString kProjectMimeType = QStringLiteral("application/x-tessary-project");

    using QStandardItemModel::QStandardItemModel;

    /// These two take indexes of a proxy model as well.
    static QString PathOf(const QModelIndex& index) { return index.data(kPathRole).toString(); }
    static bool IsAddCell(const QModelIndex& index) { return PathOf(index) == ADD_PROJECT_TAG; }
    static QStringList ProjectPathsIn(const QMimeData& mime);

    void AppendCell(const QString& text, const QIcon& icon, const QString& path);
    /// Invalid when the project has no cell.
    QModelIndex FindProject(const QString& path) const;
    int ProjectCount() const;

    QStringList mimeTypes() const override { return {kProjectMimeType}; }
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    /// Never a move, after which a view would remove the dragged cells.
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
};
