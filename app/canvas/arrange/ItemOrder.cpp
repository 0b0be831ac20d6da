/*
 * Orders items by a date or a file name before they are laid out. Each kind of sort supplies a
 * function that reads an optional key from an item, and SortByOptionalKey() does the rest: it
 * sorts the items that have a key and appends the others in the order they came in. A type that
 * matches none of the branches leaves the list untouched.
 */
#include "app/canvas/arrange/ItemOrder.h"

#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/IFileItem.h"

#include <QCollator>
#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

/// Reads each key once, since that may take a look at the disk.
template <typename Key, typename Less = std::less<>>
void SortByOptionalKey(SharedItems& items, const std::function<std::optional<Key>(const BaseRectItem&)>& keyOf,
                       const Less& less = {})
{
    std::vector<std::pair<Key, QSharedPointer<BaseRectItem>>> keyed;
    SharedItems keyless;
    for (const QSharedPointer<BaseRectItem>& item : std::as_const(items)) {
        if (const std::optional<Key> key = keyOf(*item))
            keyed.emplace_back(*key, item);
        else
            keyless.append(item);
    }
    // Only the keys are compared. Comparing whole pairs would go on to the pointers and order ties
    // by address, which would lose the order that the caller prepared.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return less(a.first, b.first); });

    // Both `keyed` and `keyless` hold shared pointers of their own, so clearing the list destroys
    // no item.
    items.clear();
    for (const auto& [key, item] : keyed)
        items.append(item);
    items += keyless;
}

QFileInfo FileOfItem(const BaseRectItem& item)
{
    const auto* fileItem = dynamic_cast<const IFileItem*>(&item);
    // For an item without a file this is an empty QFileInfo, with an empty name and invalid times,
    // so the sorts below treat it as having no key.
    return fileItem ? QFileInfo(fileItem->GetFilePath()) : QFileInfo();
}

void SortByFileTime(SharedItems& items, QFile::FileTime which)
{
    SortByOptionalKey<qint64>(items, [which](const BaseRectItem& item) {
        const QDateTime time = FileOfItem(item).fileTime(which);
        // The time is also invalid when the file does not exist or, for the birth time, when the
        // file system does not provide one.
        return time.isValid() ? std::optional(time.toMSecsSinceEpoch()) : std::nullopt;
    });
}

void SortByFileName(SharedItems& items)
{
    // In the C locale a collator has no numeric mode.
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    // Compares runs of digits as numbers, so that "page2" comes before "page10".
    collator.setNumericMode(true);
    const auto nameOf = [](const BaseRectItem& item) {
        const QString name = FileOfItem(item).fileName();
        return name.isEmpty() ? std::nullopt : std::optional(name);
    };
    // The collator itself serves as `less`: its call operator tells whether the first name sorts
    // before the second.
    SortByOptionalKey<QString>(items, nameOf, collator);
}

} // namespace

void SortForArrangement(SharedItems& items, boardtypes::EArrangementType type)
{
    using enum boardtypes::EArrangementType;
    if (type == AddedDate)
        SortByOptionalKey<qint64>(items, &BaseRectItem::GetCreatedAt);
    else if (type == FileCreationDate)
        SortByFileTime(items, QFile::FileBirthTime);
    else if (type == FileModificationDate)
        SortByFileTime(items, QFile::FileModificationTime);
    else if (type == FileName)
        SortByFileName(items);
}
