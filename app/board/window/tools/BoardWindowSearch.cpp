#include "app/board/window/BoardWindow.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/board/window/tabs/BoardTab.h"
#include "app/canvas/search/SearchResult.h"

QList<SearchResult> BoardWindow::SearchAcrossBoards(Canvas* canvas, const QString& query) const
{
    QList<SearchResult> merged;
    bool askerSearched = false;
    for (const BoardTab* tab : std::as_const(m_self->tabs)) {
        if (!tab->canvas)
            continue;
        if (tab->canvas == canvas) {
            merged.append(canvas->Search(query));
            askerSearched = true;
            continue;
        }
        // Every board offers the same actions; only the asking one lists them.
        for (SearchResult& hit : tab->canvas->Search(query)) {
            if (hit.kind != SearchResult::Navigation)
                continue;
            hit.description =
                hit.description.isEmpty() ? tab->Title() : QStringLiteral("%1 · %2").arg(tab->Title(), hit.description);
            merged.append(std::move(hit));
        }
    }
    // A canvas that waits for a tab still finds its actions.
    if (!askerSearched && canvas)
        merged.append(canvas->Search(query));
    SortByRank(merged);
    return merged;
}
