#pragma once

#include <QMap>
#include <QSharedPointer>
#include <QString>

#include <functional>

class BaseRectItem;
class QJsonObject;
struct QMetaObject;

/// Turns item records back into items. Filled at start-up by TessaryApplication::RegisterItemTypes().
class ItemFactory
{
public:
    /// Builds an empty item with a null uid; the record supplies everything else.
    using Creator = std::function<QSharedPointer<BaseRectItem>()>;

    static ItemFactory* Get();

    /// `typeName` is the class name, as records hold it in "type". Replaces an earlier creator of that name.
    /// `metaObject`, of the items that `creator` builds, tells which properties their records hold.
    void RegisterItemType(const QString& typeName, const Creator& creator, const QMetaObject* metaObject = nullptr);

    /// Registers `Item` under its class name, to be built by its default constructor.
    template <typename Item>
    void RegisterItemType()
    {
        RegisterItemType(
            QString::fromLatin1(Item::staticMetaObject.className()),
            [] { return QSharedPointer<BaseRectItem>(new Item); }, &Item::staticMetaObject);
    }

    /// Whether items of the class `typeName` can be built.
    bool IsRegistered(const QString& typeName) const { return m_types.contains(typeName); }
    /// The class of the items of `typeName`; null when it is not registered, or was registered without it.
    const QMetaObject* MetaObjectOf(const QString& typeName) const;

    /// Whether CreateItem() makes an item of the record.
    bool Creates(const QJsonObject& record) const;
    /// Null when the record's "type" is not registered.
    QSharedPointer<BaseRectItem> CreateItem(const QJsonObject& record) const;

private:
    struct Type {
        Creator creator;
        const QMetaObject* metaObject = nullptr;
    };
    QMap<QString, Type> m_types;
};
