#include "app/projects/page/ProjectsSortFilterProxyModel.h"

#include "app/projects/CategoriesManager.h"
#include "app/projects/page/ProjectsItemModel.h"

ProjectsSortFilterProxyModel::ProjectsSortFilterProxyModel(QObject* parent)
    : FilterProxyModel(parent)
{
    setFilterCaseSensitivity(Qt::CaseInsensitive);
}

void ProjectsSortFilterProxyModel::SetCategoryFilter(const QUuid& categoryId)
{
    ChangeFilter([&] { m_categoryFilter = categoryId; });
}

bool ProjectsSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!FilterProxyModel::filterAcceptsRow(sourceRow, sourceParent))
        return false;
    const QModelIndex cell = sourceModel()->index(sourceRow, 0, sourceParent);
    return m_categoryFilter.isNull() || ProjectsItemModel::IsAddCell(cell) ||
           CategoriesManager::Get()->GetProjectCategory(ProjectsItemModel::PathOf(cell)) == m_categoryFilter;
}
