#pragma once

#include <QHash>
#include <QJsonObject>
#include <QPointF>
#include <QTransform>
#include <QUuid>

#include <functional>
#include <utility>

/// Reads and edits a copy of one item record without creating the item. Reading an entry that is missing gives a
/// default; writing one changes nothing.
class ItemJsonHelper
{
public:
    using UidMap = QHash<QUuid, QUuid>; ///< From old to new uids.

    explicit ItemJsonHelper(const QJsonObject& record);

    QJsonObject GetJsonObject() const { return m_record; }
    /// The item's class name.
    QString GetType() const;

    /// The bare JSON form of a property; undefined when the record has none of that name.
    QJsonValue GetValue(const QString& name) const;
    void SetValue(const QString& name, const QJsonValue& value);

    QUuid GetUID() const;
    void SetUID(const QUuid& uid);
    /// Whether the record asks for a fresh uid each time it is copied.
    bool NeedReplaceUUID() const;
    /// Renews the uid if the record asks for it, and returns the uid before and after.
    std::pair<QUuid, QUuid> ReplaceUUID();

    /// Rewrites a group's members. Uids that `map` does not hold stay as they are.
    void ReplaceGroupUUIDs(const UidMap& map);
    /// Likewise for every reference to another item: group members, a portal's partner, the ends of edges and lines.
    void ReplaceReferencedUUIDs(const UidMap& map);

    /// Records hold scene transforms only, so the flag makes no difference.
    QTransform GetTransform(bool sceneTransform = false) const;
    void SetTransform(const QTransform& transform, bool sceneTransform = false);
    /// The entries "xCoord" and "yCoord".
    QPointF GetPosition() const;
    void SetPosition(const QPointF& position);

private:
    QJsonObject FirstEntry(const QString& name) const;
    QJsonObject LastEntry(const QString& name) const;
    void EditValues(const QString& name, const std::function<QJsonValue(const QJsonValue&)>& edit);

    QJsonObject m_record;
};
