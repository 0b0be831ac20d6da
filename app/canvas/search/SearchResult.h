#pragma once

#include "app/canvas/Canvas.h"

#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QUuid>
#include <QVariant>

#include <algorithm>

/// One hit of a search: a place on a board, or an action of the application.
struct SearchResult {
    enum Kind : int { Navigation, Action };

    Kind kind = Navigation;
    QString title;
    QString description;
    QVariant data; ///< The CanvasBookmark of the place, or the id of the action.
    QIcon icon;
    int rating = 0;
    QPixmap preview;
    QPointer<Canvas> canvas; ///< Where the place is; null once that board is closed.
    QUuid itemUid;
    float score = 0; ///< How well the query matches, from 0 to 1.

    float Rank() const { return score + 0.1f * float(rating); }
};

/// Highest first; equal ones keep their order.
inline void SortByRank(QList<SearchResult>& hits)
{
    std::stable_sort(hits.begin(), hits.end(),
                     [](const SearchResult& a, const SearchResult& b) { return a.Rank() > b.Rank(); });
}

Q_DECLARE_METATYPE(SearchResult)
