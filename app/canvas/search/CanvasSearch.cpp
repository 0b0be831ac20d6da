/*
 * Turns a query into one ranked list of hits, taken from the program's actions and from the items
 * of the canvas. FindablesOf breaks an item down into the ways it can be found, and AppendItemHits
 * scores the query against each; SearchActions does the same with the texts of actions. Search
 * joins both and sorts them, while SearchAcrossBoards lets a provider answer instead when one is
 * set. The functions at the end open the search state and make or reset the search bar.
 */
#include "app/canvas/Canvas.h"
#include "framework/ui/icons/Icons.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/LiveItems.h"
#include "app/canvas/search/SearchBar.h"
#include "app/canvas/search/SearchResult.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/structure/ItemGroup.h"
#include "framework/input/InputManager.h"
#include "framework/stringutils/StringUtils.h"

#include <QAction>

#include <algorithm>
#include <utility>

namespace {

// The lowest score that still counts as a hit, for items and actions alike.
constexpr float kMinSimilarity = 0.49f;
constexpr QSize kHitPreviewSize(64, 64);
constexpr qsizetype kMaxTitleLength = 30;

/// One way in which an item can be found.
struct Findable {
    QStringList texts; ///< The first that matches counts.
    const char* iconName;
    QString title = {}; ///< When empty, the text that matched.
    QString description = {};
    bool showsPreview = true;
};

QString Shortened(const QString& text, qsizetype length)
{
    // The dots come on top of the limit: 40 characters cut to 30 give 33.
    return text.size() > length ? text.left(length) + QLatin1String("...") : text;
}

Findable FindableText(const TextItem& item)
{
    const QString text = item.ToPlainText().toLower();
    const qsizetype firstLineLength = text.section(u'\n', 0, 0).size();
    // The title is the first line, cut at kMaxTitleLength at most, with dots whenever more text
    // follows. "buy milk\neggs" has 13 characters and a first line of 8, so it becomes "buy
    // milk...".
    return {{text}, "text", Shortened(text, std::min(firstLineLength, kMaxTitleLength)), {}, /*showsPreview=*/false};
}

Findable FindableTodo(const TodoItem& item)
{
    const QString title = item.GetTitle().trimmed();
    return {{item.GetPlainText().toLower()},
            "check-all",
            Shortened(title.isEmpty() ? Canvas::tr("To Do") : title, kMaxTitleLength),
            item.GetRowCount() > 0 ? item.GetRowText(0) : QString()};
}

// The kinds in the first chain exclude one another, but tags and a label are added on top, so a
// single item can give several hits, such as one for its text and one for a tag.
QList<Findable> FindablesOf(const BaseRectItem& item)
{
    QList<Findable> findables;
    if (const auto* group = qobject_cast<const ItemGroup*>(&item))
        findables.append({{group->GetLabelText().toLower()}, "object-group"});
    else if (const auto* text = qobject_cast<const TextItem*>(&item))
        findables.append(FindableText(*text));
    else if (const auto* todo = qobject_cast<const TodoItem*>(&item))
        findables.append(FindableTodo(*todo));

    // The title stays empty, so that the tag that matched becomes the title and the description
    // lists them all.
    if (const QStringList tags = item.GetTags(); !tags.isEmpty())
        findables.append({tags, "tag", {}, tags.join(u", ")});
    if (const QString label = item.GetLabel().trimmed(); !label.isEmpty() && item.type() != itemtype::kText)
        findables.append({{label}, "text"});
    return findables;
}

void AppendItemHits(QList<SearchResult>& hits, Canvas* canvas, BaseRectItem& item, const QString& query)
{
    for (const Findable& findable : FindablesOf(item)) {
        for (const QString& text : findable.texts) {
            const float score = hx::stringutils::TokenBasedSimilarity(query, text);
            if (score < kMinSimilarity)
                continue;
            SearchResult& hit = hits.emplaceBack();
            hit.title = findable.title.isEmpty() ? text : findable.title;
            hit.description = findable.description;
            // Needs hit.title, which must therefore be set before this line.
            hit.data = QVariant::fromValue(CanvasBookmark::fromItem(canvas, &item, hit.title));
            hit.icon =
                hx::ui::IconFromFile(QStringLiteral(":/resources/icons/%1.svg").arg(QLatin1String(findable.iconName)));
            hit.rating = item.GetRating();
            if (findable.showsPreview)
                hit.preview = item.GetPreview(kHitPreviewSize);
            hit.canvas = canvas;
            hit.itemUid = item.GetUID();
            hit.score = score;
            // One hit for each findable: without this an item would be listed again for every
            // further tag that matches.
            break;
        }
    }
}

QList<SearchResult> SearchActions(const QString& query)
{
    QList<SearchResult> hits;
    for (const QAction* action : hx::input::InputManager::Get()->GetActions()) {
        const float score = hx::stringutils::TokenBasedSimilarity(query, action->text());
        // A greyed action would be listed as if it ran, and then do nothing without a word.
        if (score < kMinSimilarity || !action->isVisible() || !action->isEnabled() ||
            action->objectName() == actions::ACTION_FIND)
            continue;
        SearchResult& hit = hits.emplaceBack();
        hit.kind = SearchResult::Action;
        hit.title = action->text();
        hit.description = action->toolTip();
        // Actions are passed on by object name, where an item hit carries a bookmark.
        hit.data = action->objectName();
        hit.icon = action->icon();
        hit.score = score;
    }
    return hits;
}

} // namespace

QList<SearchResult> Canvas::Search(const QString& query)
{
    QList<SearchResult> hits = SearchActions(query);
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(GetCanvasItems(false)))
        AppendItemHits(hits, this, *item, query);
    // Sorted only once both sources are in, so actions and items are ranked against each other.
    SortByRank(hits);
    return hits;
}

QList<SearchResult> Canvas::SearchAcrossBoards(const QString& query)
{
    // A provider may call Search on this canvas, but not SearchAcrossBoards, which would call the
    // provider again without end.
    return m_self->searchProvider ? m_self->searchProvider(query) : Search(query);
}

void Canvas::SetSearchProvider(SearchProvider provider)
{
    m_self->searchProvider = std::move(provider);
}

bool Canvas::OpenFindDialog()
{
    // From any state but idle this returns false and leaves the state as it is; it is false too
    // when the transition fails.
    return GetCurrentStateId() == stateids::IDLE && TransitionToState(stateids::SEARCH);
}

SearchBar* Canvas::GetSearchBar() const
{
    if (!m_self->searchBar)
        const_cast<Canvas*>(this)->CreateSearchBar();
    return m_self->searchBar;
}

void Canvas::ResetSearch()
{
    // A bar that was never made has nothing to reset, so none is built for it.
    if (m_self->searchBar)
        m_self->searchBar->Reset();
}
