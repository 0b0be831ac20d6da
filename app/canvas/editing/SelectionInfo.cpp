/*
 * Sums up a list of items in one pass. Each live item is looked up in a table by its type, and its
 * row feeds the common selection type, the file flag and the count of comparable media; groups,
 * relinking and the source URL are asked of the item itself.
 */
#include "app/canvas/editing/SelectionInfo.h"

#include "app/canvas/LiveItems.h"
#include "app/items/interfaces/IFileItem.h"
#include "app/items/structure/ItemGroup.h"

#include <optional>

namespace canvasutils {
namespace {

using boardtypes::ESelectionType;

struct ItemKind {
    int itemType = itemtype::kBase;
    ESelectionType alone = ESelectionType::Mixed; ///< What a selection of nothing else is called.
    bool hasFile = false;
    bool comparable = false;
};

constexpr ItemKind kItemKinds[] = {
    {itemtype::kImage, ESelectionType::OnlyImages, true, true},
    {itemtype::kGif, ESelectionType::OnlyGifs, true, true},
    {itemtype::kVideo, ESelectionType::OnlyVideos, true, true},
    {itemtype::kPdf, ESelectionType::OnlyPdf, true},
    {itemtype::kAudio, ESelectionType::OnlyAudio, true},
    {itemtype::kSvg, ESelectionType::Mixed, true},
    {itemtype::kText, ESelectionType::OnlyText},
    {itemtype::kGroup, ESelectionType::OnlyGroups},
    {itemtype::kShape, ESelectionType::OnlyShapes},
    {itemtype::kLine, ESelectionType::OnlyLines},
    {itemtype::kColorSwatch, ESelectionType::OnlyColorSwatches},
    {itemtype::kWebLink, ESelectionType::OnlyWebLinks},
};

ItemKind KindOf(const BaseRectItem& item)
{
    for (const ItemKind& kind : kItemKinds) {
        if (kind.itemType == item.type())
            return kind;
    }
    // A type without a row counts as Mixed, so even a selection of that type alone is Mixed.
    return {};
}

} // namespace

boardtypes::SelectionInfo GetSelectionInfo(const QList<QWeakPointer<BaseRectItem>>& items)
{
    boardtypes::SelectionInfo info;
    info.itemCount = items.size();
    // Keeps the type at None, and onlyComparableMedia false, which 0 == 0 would otherwise make
    // true below.
    if (items.isEmpty())
        return info;

    std::optional<ESelectionType> common;
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(items)) {
        const ItemKind kind = KindOf(*item);
        // Once Mixed, it stays so: image, text, image gives OnlyImages, Mixed, Mixed, as the last
        // image no longer matches.
        common = common.value_or(kind.alone) == kind.alone ? kind.alone : ESelectionType::Mixed;
        info.hasFileItems |= kind.hasFile;
        info.comparableMediaCount += kind.comparable;
        info.hasGroupedItems |= kind.itemType == itemtype::kGroup || ItemGroup::GetParentGroupForItem(item.data());
        if (const auto* file = dynamic_cast<const IFileItem*>(item.data()))
            info.needsRelink = info.needsRelink || file->NeedsRelink();
        if (!item->GetSourceURL().isEmpty())
            info.sourceURL = item->GetSourceURL();
    }
    info.selectionType = common.value_or(ESelectionType::Mixed);
    // An item that is gone counts only on the right: two images, one of them gone, give 1 == 2, so
    // false.
    info.onlyComparableMedia = info.comparableMediaCount == info.itemCount;
    return info;
}

} // namespace canvasutils
