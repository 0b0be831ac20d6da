/*
 * Keeps a registry from type name to creator and meta-object, and rebuilds items from their JSON
 * records. CreateItem() relies on Creates() to turn down unsuitable records first, so both give
 * the same answer about a record's form.
 */
#include "app/shell/factories/ItemFactory.h"

#include "app/items/BaseRectItem.h"
#include "app/items/ItemRecordKeys.h"

#include <QJsonObject>

ItemFactory* ItemFactory::Get()
{
    static ItemFactory s_factory;
    return &s_factory;
}

void ItemFactory::RegisterItemType(const QString& typeName, const Creator& creator, const QMetaObject* metaObject)
{
    m_types.insert(typeName, {creator, metaObject});
}

const QMetaObject* ItemFactory::MetaObjectOf(const QString& typeName) const
{
    const auto type = m_types.constFind(typeName);
    return type == m_types.cend() ? nullptr : type->metaObject;
}

bool ItemFactory::Creates(const QJsonObject& record) const
{
    // Properties that are not a list would give an empty item, which a save would write in the record's place.
    const QJsonValue properties = record.value(itemrecord::kProperties);
    return IsRegistered(record.value(itemrecord::kType).toString()) &&
           (properties.isArray() || properties.isUndefined());
}

QSharedPointer<BaseRectItem> ItemFactory::CreateItem(const QJsonObject& record) const
{
    if (!Creates(record))
        return {};

    // The check above matters here: for an unknown name value() would return a default entry,
    // whose empty creator throws when called.
    QSharedPointer<BaseRectItem> item = m_types.value(record.value(itemrecord::kType).toString()).creator();
    // The uid and transform are read as well, because the new item has none of its own yet.
    if (item)
        item->Deserialize(record, /*skipUid=*/false, /*skipTransform=*/false);
    return item;
}
