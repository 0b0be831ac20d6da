#pragma once

#include "app/items/BaseRectItem.h"

#include <QSet>

class GroupLabel;

/// A named, coloured frame around other items. Membership is a set of uids; on a canvas the members are the group's
/// child graphics items, though the canvas still owns them. Joining, leaving and refitting never move a member.
class ItemGroup : public BaseRectItem
{
    Q_OBJECT
    Q_PROPERTY(QSet<QUuid> childrenIds READ GetChildrenIds WRITE ApplyChildrenIds)
    Q_PROPERTY(QString labelText READ GetLabelText WRITE SetLabelText)
    Q_PROPERTY(QColor groupColor READ GetGroupColor WRITE SetGroupColor)
    Q_PROPERTY(bool audioCycling READ GetAudioCycling WRITE SetAudioCycling)

public:
    enum { Type = itemtype::kGroup };

    explicit ItemGroup(const QUuid& uid = {}, QGraphicsItem* parent = nullptr);
    ~ItemGroup() override;

    int type() const override { return Type; }
    static ItemGroup* GetParentGroupForItem(const QGraphicsItem* item);

    // ---- Membership. These five touch the set only; `UpdateParentChildRelationships` makes the scene follow. ----

    QSet<QUuid> GetChildrenIds() const { return m_childrenIds; }
    void SetChildrenIds(const QSet<QUuid>& uids) { m_childrenIds = uids; }
    void AddItemUid(const QUuid& uid) { m_childrenIds.insert(uid); }
    void RemoveItemUid(const QUuid& uid) { m_childrenIds.remove(uid); }
    int Count() const { return int(m_childrenIds.size()); }

    void UpdateParentChildRelationships();
    /// Releases every member and returns their uids.
    QSet<QUuid> ExtractItems();
    /// Refuses the group itself and any group that contains it.
    void ParentItem(BaseRectItem* item);
    void UnparentItem(BaseRectItem* item);

    // ---- The frame ----

    /// Puts an upright, unscaled frame around the members. Cheap when the frame fits already.
    void FitToChildren();
    /// What the members cover in the scene, down to those of the groups within the group; null when it has none.
    QRectF GetChildrenSceneRect() const;
    /// The header grows as the view zooms out, so that it stays large enough to grab.
    float GetScaledHeaderHeight() const;
    void SetHeaderHeight(int height) { m_headerHeight = height; }
    QColor GetGroupColor() const { return m_groupColor; }
    void SetGroupColor(const QColor& color);
    void UpdateDrawBordersFromSettings();

    // ---- The label (ItemGroupLabel.cpp) ----

    QString GetLabelText() const;
    void SetLabelText(const QString& text);
    void StartEditingLabel();
    void CommitLabelEditing();
    void CancelLabelEditing();
    bool IsEditingLabel() const;
    bool IsLabelUnderMouse() const;
    void UpdateLabelTransform();

    // ---- Audio members, played in turn from top to bottom ----

    bool GetAudioCycling() const { return m_audioCycling; }
    void SetAudioCycling(bool cycling);
    /// False when there is no other audio member to play.
    bool PlayNextAudioItem(const BaseRectItem* finished);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    /// The header only: clicks on the body reach the members and whatever lies below.
    QPainterPath shape() const override;
    QPainterPath opaqueArea() const override;
    QPixmap GetPreview(const QSize& size) override;
    void OnAboutToBeRemoved() override;
    void OnSettingChanged(const QString& category, const QString& key, const QVariant& value) override;
    TransformState CaptureTransformState() const override;
    void RestoreTransformState(const QVariant& state) override;

protected:
    void OnAddedToScene() override;
    void OnTransformChanged() override;

private:
    /// The members that are on the canvas, in no order.
    QList<BaseRectItem*> FindMembers() const;
    /// The property's writer, for records, scripts and their undo: on a canvas, the board follows the new set at once.
    void ApplyChildrenIds(const QSet<QUuid>& uids);
    QRectF HeaderRect() const;
    void CreateLabelItem(const QString& text);

    QSet<QUuid> m_childrenIds;
    GroupLabel* m_labelItem = nullptr;
    QString m_pendingLabelText; ///< Given while the group was in no scene.
    QColor m_groupColor;
    int m_headerHeight = 60;
    QMetaObject::Connection m_viewScaleConnection;
    bool m_drawBorders = true;
    bool m_audioCycling = false;
};
