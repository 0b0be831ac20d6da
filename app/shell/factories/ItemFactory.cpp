#include "app/shell/factories/ItemFactory.h"

#include "app/items/BaseRectItem.h"
#include "app/items/ItemRecordKeys.h"

#include <QJsonObject>

ItemFactory* ItemFactory::Get()
{
    static ItemFactory s_factory;
    return &s_factory;
}

void ItemFactory::RegisterItemType(const QString& typeName, const Creator& creator)
{
    m_creators.insert(typeName, creator);
}

QSharedPointer<BaseRectItem> ItemFactory::CreateItem(const QJsonObject& record) const
{
    const auto creator = m_creators.constFind(record.value(itemrecord::kType).toString());
    // Properties that are not a list would give an empty item, which a save would write in the record's place.
    const QJsonValue properties = record.value(itemrecord::kProperties);
    if (creator == m_creators.constEnd() || !(properties.isArray() || properties.isUndefined()))
        return {};

    QSharedPointer<BaseRectItem> item = (*creator)();
    if (item)
        item->Deserialize(record, /*skipUid=*/false, /*skipTransform=*/false);
    return item;
}
