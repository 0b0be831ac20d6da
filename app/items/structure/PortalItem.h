#pragma once

#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/IPortalLinkItem.h"

/// A jump point. Two portals form a pair by naming each other; the view jumps from one to the other.
class PortalItem : public BaseRectItem, public IPortalLinkItem
{
    Q_OBJECT
    Q_PROPERTY(QUuid linkedItemUid READ GetLinkedItemUid WRITE SetLinkedItemUid)
    Q_PROPERTY(PortalItem::PortalVariant variant READ GetVariant WRITE SetVariant)
    Q_PROPERTY(float portalZoom READ GetPortalZoom WRITE SetPortalZoom)

public:
    enum { Type = itemtype::kPortal };
    /// Only chooses the icon; the two portals of a pair differ.
    enum PortalVariant : int { PortalVariantA, PortalVariantB };
    Q_ENUM(PortalVariant)

    explicit PortalItem(const QUuid& uid = {}, PortalVariant variant = PortalVariantA, const QUuid& linkedUid = {},
                        QGraphicsItem* parent = nullptr);

    /// The record of a new portal whose top-left corner is `scenePosition`.
    static QJsonObject CreateJsonData(const QUuid& uid, const QUuid& linkedUid, PortalVariant variant,
                                      const QPointF& scenePosition);

    int type() const override { return Type; }

    QUuid GetLinkedItemUid() const { return m_linkedUid; }
    void SetLinkedItemUid(const QUuid& uid) { m_linkedUid = uid; }
    QUuid GetLinkedPortalUid() const override { return m_linkedUid; }
    /// Null when the partner is not a portal on the same canvas.
    PortalItem* GetLinkedPortal() const;
    /// The partner when it names this portal back. A pasted copy names the partner of its original, which is not its
    /// own.
    PortalItem* GetPairedPortal() const;
    bool HasValidLink() const;

    PortalVariant GetVariant() const { return m_variant; }
    void SetVariant(PortalVariant variant);
    /// The view scale taken by a jump to this portal. Without one, the jump frames the portal.
    float GetPortalZoom() const { return m_portalZoom; }
    void SetPortalZoom(float zoom);
    bool HasUserZoom() const { return m_portalZoom > 0; }

    void UpdateItemFromMouseDragPositions(const QPointF& start, const QPointF& current) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void DoubleClickFocusLogic() override;

private:
    QUuid m_linkedUid;
    PortalVariant m_variant;
    float m_portalZoom = 0;
};
