/*
 * Decides which cells of the projects grid show. A row must first pass the base class's test, then
 * the category test. The setters only replace a criterion; the row test asks CategoriesManager for
 * the project's category at the moment it runs.
 */
#include "app/projects/page/ProjectsSortFilterProxyModel.h"

#include "app/projects/CategoriesManager.h"
#include "app/projects/page/ProjectsItemModel.h"

#include <QRegularExpression>

ProjectsSortFilterProxyModel::ProjectsSortFilterProxyModel(QObject* parent)
    : FilterProxyModel(parent)
{
    setFilterCaseSensitivity(Qt::CaseInsensitive);
}

void ProjectsSortFilterProxyModel::SetSearchPattern(const QString& wildcard)
{
    QRegularExpression pattern(
        QRegularExpression::wildcardToRegularExpression(wildcard, QRegularExpression::UnanchoredWildcardConversion),
        QRegularExpression::CaseInsensitiveOption);
    // setPattern() keeps the case-insensitive option given above, so the escaped text still
    // ignores case. An invalid expression would match no row at all.
    if (!pattern.isValid())
        pattern.setPattern(QRegularExpression::escape(wildcard));
    setFilterRegularExpression(pattern);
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
    // The add cell skips only the category test, since the base call above has already judged it.
    return m_categoryFilter.isNull() || ProjectsItemModel::IsAddCell(cell) ||
           CategoriesManager::Get()->GetProjectCategory(ProjectsItemModel::PathOf(cell)) == m_categoryFilter;
}
