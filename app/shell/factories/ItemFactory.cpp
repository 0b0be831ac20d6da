#include "app/shell/factories/ItemFactory.h"

#include "app/items/BaseRectItem.h"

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
    const auto creator = m_creators.constFind(record.value(QLatin1String("type")).toString());
    if (creator == m_creators.constEnd())
        return {};

    QSharedPointer<BaseRectItem> item = (*creator)();
    if (item)
        item->Deserialize(record, /*skipUid=*/false, /*skipTransform=*/false);
    return item;
}
