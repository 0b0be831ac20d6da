#pragma once

#include "framework/platform/QtCompat.h"

#include <QUuid>

/// Narrows the projects grid to the names that match the search and to one category. It never sorts.
class ProjectsSortFilterProxyModel : public hx::platform::FilterProxyModel
{
public:
    explicit ProjectsSortFilterProxyModel(QObject* parent = nullptr);

    /// Matches names anywhere, with * ? and [...] as wildcards. A pattern that is not a whole wildcard pattern, such as
    /// "[draft", matches as it is written.
    void SetSearchPattern(const QString& wildcard);

    /// The null id lets all categories through. The cell that adds a project belongs to every one.
    void SetCategoryFilter(const QUuid& categoryId);
    QUuid GetCategoryFilter() const { return m_categoryFilter; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QUuid m_categoryFilter;
};
