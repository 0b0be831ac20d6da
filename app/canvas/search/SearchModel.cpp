#include "app/canvas/search/SearchModel.h"

#include "framework/ui/UiHelpers.h"

void SearchModel::setResults(const QList<SearchResult>& results)
{
    beginResetModel();
    m_results = results;
    endResetModel();
}

QVariant SearchModel::getResultData(const QModelIndex& index) const
{
    const SearchResult* result = FindResult(index);
    return result ? result->data : QVariant();
}

int SearchModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_results.size());
}

QVariant SearchModel::data(const QModelIndex& index, int role) const
{
    const SearchResult* result = FindResult(index);
    if (!result)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return result->title;
    case Qt::DecorationRole:
        return result->icon;
    case Qt::ToolTipRole:
        // Tags, texts and the tips of plug-in actions come from boards and plug-ins: shown word for word, never as
        // markup that could pull in a file of this computer.
        return hx::ui::PlainToolTip(result->description);
    case ResultRole:
        return QVariant::fromValue(*result);
    case KindRole:
        return int(result->kind);
    case RatingRole:
        return result->rating;
    case PreviewRole:
        return result->preview;
    default:
        return {};
    }
}

const SearchResult* SearchModel::FindResult(const QModelIndex& index) const
{
    return index.isValid() && index.row() < m_results.size() ? &m_results[index.row()] : nullptr;
}
