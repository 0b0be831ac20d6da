/*
 * Holds hits as a flat list that is only ever replaced whole, within a model reset, so views drop
 * their selection and indexes with it.
 */
#pragma once

#include "app/canvas/search/SearchResult.h"

#include <QAbstractListModel>

/// The hits of a search, one in each row.
class SearchModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole { ResultRole = Qt::UserRole, KindRole, RatingRole, PreviewRole };

    using QAbstractListModel::QAbstractListModel;

    void setResults(const QList<SearchResult>& results);
    void clear() { setResults({}); }
    /// The hit's SearchResult::data.
    QVariant getResultData(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // Null for an invalid index; otherwise points into m_results, so it must not be kept beyond
    // the next setResults().
    const SearchResult* FindResult(const QModelIndex& index) const;

    QList<SearchResult> m_results;
};
