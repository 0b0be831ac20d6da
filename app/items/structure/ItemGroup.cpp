#include "app/items/structure/ItemGroup.h"

#include "app/identifiers/Settings.h"
#include "app/items/ItemHost.h"
#include "app/items/interfaces/IMediaPlayback.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/GroupLabel.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/UiHelpers.h"

#include <QDebug>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

namespace {

constexpr int kGroupZLayer = -1;
constexpr float kGroupCornerRadius = 10;
constexpr QColor kDefaultGroupColor(67, 67, 67);
constexpr int kGroupFillAlpha = 40;
constexpr qreal kGroupMargin = 60;
constexpr float kHeaderScaleAtLevel2 = 2.5f;
constexpr float kHeaderScaleBeyondLevel2 = 8;
constexpr int kHeaderLighterPercent = 120;
constexpr float kHeaderSeparatorAlpha = 0.35f;

/// A member's transform within the group, and the size of one that takes a scaling into its size.
struct MemberPlacement {
    QTransform transform;
    QRectF rect;
    bool operator==(const MemberPlacement&) const = default;
};
using MemberPlacements = QHash<QUuid, MemberPlacement>;

/// Lowest first.
QList<BaseRectItem*> ChildBoardItems(const QGraphicsItem& parent)
{
    QList<BaseRectItem*> boardItems;
    for (QGraphicsItem* child : parent.childItems()) {
        if (auto* boardItem = dynamic_cast<BaseRectItem*>(child))
            boardItems.append(boardItem);
    }
    return boardItems;
}

/// Includes the members of groups inside the group, which only a board file can bring about.
QList<BaseRectItem*> DescendantBoardItems(const QGraphicsItem& parent)
{
    QList<BaseRectItem*> items = ChildBoardItems(parent);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i]->type() == itemtype::kGroup)
            items += ChildBoardItems(*items[i]);
    }
    return items;
}

IMediaPlayback* AsAudio(BaseRectItem* item)
{
    return item->type() == itemtype::kAudio ? dynamic_cast<IMediaPlayback*>(item) : nullptr;
}

void SetAudioAutoLoop(BaseRectItem* item, bool autoLoop)
{
    if (IMediaPlayback* audio = AsAudio(item))
        audio->SetAutoLoop(autoLoop);
}

void ReparentInPlace(BaseRectItem* item, QGraphicsItem* parent)
{
    const QTransform placement = item->sceneTransform();
    item->setParentItem(parent);
    item->SetSceneTransform(placement);
}

bool IsEdgeEndingAt(const BaseRectItem* item, const QUuid& uid)
{
    const auto* edge = qgraphicsitem_cast<const EdgeItem*>(item);
    return edge && (edge->GetFromItemUid() == uid || edge->GetToItemUid() == uid);
}

} // namespace

ItemGroup::ItemGroup(const QUuid& uid, QGraphicsItem* parent)
    : BaseRectItem(uid, parent)
{
    SetZLayer(kGroupZLayer);
    SetZ(0);
    SetBorderWidth(1);
    SetBorderStyle(Qt::SolidLine);
    SetCornerRadius(kGroupCornerRadius);
    SetGroupColor(kDefaultGroupColor);
}

ItemGroup::~ItemGroup()
{
    // QGraphicsItem deletes its children, but the members are not the group's to delete.
    for (BaseRectItem* member : ChildBoardItems(*this))
        ReparentInPlace(member, nullptr);
}

ItemGroup* ItemGroup::GetParentGroupForItem(const QGraphicsItem* item)
{
    return item ? qgraphicsitem_cast<ItemGroup*>(item->parentItem()) : nullptr;
}

// Membership

QList<BaseRectItem*> ItemGroup::FindMembers() const
{
    QList<BaseRectItem*> members;
    for (const QUuid& uid : m_childrenIds) {
        if (BaseRectItem* member = FindItemOnCanvas(uid))
            members.append(member);
    }
    return members;
}

void ItemGroup::UpdateParentChildRelationships()
{
    for (BaseRectItem* child : ChildBoardItems(*this)) {
        if (!m_childrenIds.contains(child->GetUID()))
            UnparentItem(child);
    }
    // Of two members of equal z, the one taken in later lies on top.
    QList<BaseRectItem*> members = FindMembers();
    std::ranges::sort(members, {},
                      [this](const BaseRectItem* member) { return GetOwningCanvas()->GetJoinOrder(member->GetUID()); });
    for (BaseRectItem* member : std::as_const(members)) {
        if (member->parentItem() != this)
            ParentItem(member);
    }
}

void ItemGroup::ApplyChildrenIds(const QSet<QUuid>& uids)
{
    SetChildrenIds(uids);
    // Outside a scene, entering one takes the members in.
    if (!scene() || !GetOwningCanvas())
        return;
    UpdateParentChildRelationships();
    FitToChildren();
}

QSet<QUuid> ItemGroup::ExtractItems()
{
    QSet<QUuid> members = std::exchange(m_childrenIds, {});
    UpdateParentChildRelationships();
    return members;
}

void ItemGroup::ParentItem(BaseRectItem* item)
{
    if (item == this || item->isAncestorOf(this))
        return;
    ReparentInPlace(item, this);
    SetAudioAutoLoop(item, !m_audioCycling);
}

void ItemGroup::UnparentItem(BaseRectItem* item)
{
    SetAudioAutoLoop(item, true);
    ReparentInPlace(item, nullptr);
}

// The frame

void ItemGroup::FitToChildren()
{
    MarkPreviewDirty();

    const QList<BaseRectItem*> members = ChildBoardItems(*this);
    QRectF bounds;
    for (BaseRectItem* member : members) {
        // An edge that ends on this very frame would push it outwards at every refit.
        if (!IsEdgeEndingAt(member, GetUID())) {
            member->SettleBounds();
            bounds |= member->GetFramedSceneRect();
        }
    }
    // The frame is fitted with the header of the nearest level of detail: the header drawn taller when the board is
    // seen from afar is a matter of the view, and the group's size and place, which its record and the edges on it
    // hold, must not follow a zoom.
    const QRectF frame = bounds.adjusted(-kGroupMargin, -kGroupMargin - m_headerHeight, kGroupMargin, kGroupMargin);
    SetWidth(float(frame.width()));
    SetHeight(float(frame.height()));

    const QTransform placement = QTransform::fromTranslate(frame.left(), frame.top());
    if (qFuzzyCompare(placement, sceneTransform()))
        return;

    QList<QTransform> memberPlacements;
    for (const BaseRectItem* member : members)
        memberPlacements.append(member->sceneTransform());
    SetSceneTransform(placement);
    for (qsizetype i = 0; i < members.size(); ++i)
        members[i]->SetSceneTransform(memberPlacements[i]);
}

QRectF ItemGroup::GetChildrenSceneRect() const
{
    QRectF bounds;
    for (BaseRectItem* member : FindMembers()) {
        // Not an inner group's frame, which its header makes taller above its members than below.
        if (const auto* inner = qobject_cast<const ItemGroup*>(member)) {
            if (const QRectF members = inner->GetChildrenSceneRect(); !members.isNull()) {
                bounds |= members;
                continue;
            }
        }
        member->SettleBounds();
        bounds |= member->GetFramedSceneRect();
    }
    return bounds;
}

float ItemGroup::GetScaledHeaderHeight() const
{
    const int level = GetViewLODLevel();
    return float(m_headerHeight) * (level == 1 ? 1 : level == 2 ? kHeaderScaleAtLevel2 : kHeaderScaleBeyondLevel2);
}

QRectF ItemGroup::HeaderRect() const
{
    // From afar the header reaches down over the margin and the members, never past the frame.
    return {rect().topLeft(), QSizeF(rect().width(), std::min(qreal(GetScaledHeaderHeight()), rect().height()))};
}

void ItemGroup::SetGroupColor(const QColor& color)
{
    m_groupColor = color;
    SetBorderColor(QColor(color.red(), color.green(), color.blue()));
    SetBackgroundColor(QColor(color.red(), color.green(), color.blue(), kGroupFillAlpha));
    MarkPreviewDirty();
}

void ItemGroup::UpdateDrawBordersFromSettings()
{
    const QPointer<hx::ui::UserPreferences> preferences = hx::ui::UserPreferences::Get();
    if (!preferences)
        return;
    const QVariant value =
        preferences->GetSettingValue(Settings::Categories::APPEARANCE, Settings::Appearance::DRAW_GROUP_BORDERS);
    m_drawBorders = !value.isValid() || value.toBool();
    update();
}

// A refit moves the frame, and any scale or rotation of it, into the members' own transforms, and the scale of a
// member that takes a scaling into its size, as a text does, into its size. Putting the group's transform back would
// then misplace them and leave such a member resized, so their transforms, and such sizes, are put back with it. Other
// sizes are not the step's to give back: a video takes its file's size when the file tells it.
BaseRectItem::TransformState ItemGroup::CaptureTransformState() const
{
    MemberPlacements placements;
    for (const BaseRectItem* member : DescendantBoardItems(*this))
        placements.insert(member->GetUID(),
                          {member->GetItemTransform(), member->TakesScalingIntoSize() ? member->rect() : QRectF()});
    const QVariant state = QVariant::fromValue(placements);
    return {state, state};
}

void ItemGroup::RestoreTransformState(const QVariant& state)
{
    const auto placements = state.value<MemberPlacements>();
    for (BaseRectItem* member : DescendantBoardItems(*this)) {
        const auto it = placements.constFind(member->GetUID());
        if (it == placements.cend())
            continue;
        // The size first, as a text works its size out from the one it has when it is given a transform. To the last
        // bit, which the comparison of rectangles leaves out: a redo scales this very size again.
        const QRectF now = member->rect();
        if (it->rect.isValid() && (now.width() != it->rect.width() || now.height() != it->rect.height())) {
            member->SetWidth(float(it->rect.width()));
            member->SetHeight(float(it->rect.height()));
        }
        member->SetItemTransform(it->transform);
    }
}

// Audio

void ItemGroup::SetAudioCycling(bool cycling)
{
    if (m_audioCycling == cycling)
        return;
    m_audioCycling = cycling;
    for (BaseRectItem* member : FindMembers())
        SetAudioAutoLoop(member, !cycling);
}

bool ItemGroup::PlayNextAudioItem(const BaseRectItem* finished)
{
    QList<BaseRectItem*> playlist = FindMembers();
    playlist.removeIf([](BaseRectItem* member) { return !AsAudio(member); });
    // Row by row from the top, and a row from left to right; the members come in the order of a set, which is no
    // order. A row is the members whose heights overlap that of its topmost one, as the eye takes a row placed by
    // hand: half a pixel higher does not make a member play first.
    const auto extent = [](const BaseRectItem* member) { return member->mapRectToScene(member->rect()); };
    const auto joinOrder = [this](const BaseRectItem* member) {
        return GetOwningCanvas()->GetJoinOrder(member->GetUID());
    };
    std::ranges::sort(playlist, {},
                      [&](const BaseRectItem* member) { return std::tuple(extent(member).top(), joinOrder(member)); });
    for (auto row = playlist.begin(); row != playlist.end();) {
        const qreal bottom = extent(*row).bottom();
        const auto rowEnd = std::find_if(std::next(row), playlist.end(),
                                         [&](const BaseRectItem* member) { return extent(member).top() >= bottom; });
        std::sort(row, rowEnd, [&](const BaseRectItem* a, const BaseRectItem* b) {
            return std::tuple(a->scenePos().x(), joinOrder(a)) < std::tuple(b->scenePos().x(), joinOrder(b));
        });
        row = rowEnd;
    }

    const qsizetype index = playlist.indexOf(finished);
    if (playlist.size() < 2 || index < 0)
        return false;
    IMediaPlayback* next = AsAudio(playlist[(index + 1) % playlist.size()]);
    next->JumpToStart();
    next->Play();
    return true;
}

// Painting

void ItemGroup::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPainterPath frame;
    frame.addRoundedRect(rect(), GetCornerRadius(), GetCornerRadius());
    const QRectF header = HeaderRect();
    painter->setRenderHint(QPainter::Antialiasing, IsAntialiased());
    painter->fillPath(frame, brush());

    // Clipping the frame to a rectangle gives the same pixels as the reverse, without a clip mask.
    painter->save();
    painter->setClipRect(header, Qt::IntersectClip);
    painter->fillPath(frame, GetBackgroundColor().lighter(kHeaderLighterPercent));
    painter->restore();

    if (header.height() > 0) {
        QPen separator(hx::ui::WithAlphaF(GetBorderColor(), kHeaderSeparatorAlpha), 1);
        separator.setCosmetic(true);
        painter->setPen(separator);
        painter->drawLine(header.bottomLeft(), header.bottomRight());
    }
    if (m_drawBorders) {
        QPen outline(pen().brush(), 1, GetBorderStyle(), Qt::RoundCap, Qt::RoundJoin);
        outline.setCosmetic(true);
        painter->strokePath(frame, outline);
    }
}

QPainterPath ItemGroup::shape() const
{
    QPainterPath path;
    path.addRect(HeaderRect());
    return path;
}

QPainterPath ItemGroup::opaqueArea() const
{
    QPainterPath path;
    path.addRect(rect());
    return path;
}

QPixmap ItemGroup::GetPreview(const QSize& size)
{
    return CachedPreview(size, sceneBoundingRect(), [this](QPainter& painter) {
        for (BaseRectItem* item : QList<BaseRectItem*>{this} + ChildBoardItems(*this)) {
            painter.save();
            painter.setTransform(item->sceneTransform(), /*combine=*/true);
            PaintDetached(painter, *item);
            painter.restore();
        }
    });
}

// Life on the canvas

void ItemGroup::OnAddedToScene()
{
    BaseRectItem::OnAddedToScene();
    if (!m_pendingLabelText.isEmpty())
        SetLabelText(std::exchange(m_pendingLabelText, {}));

    for (const QUuid& uid : std::as_const(m_childrenIds)) {
        if (!FindItemOnCanvas(uid))
            qWarning() << "ItemGroup::SetChildrenIds: childId not found in canvas";
    }
    UpdateParentChildRelationships();
    FitToChildren();

    disconnect(m_viewScaleConnection);
    if (ItemHost* canvas = GetOwningCanvas())
        m_viewScaleConnection = canvas->ConnectViewScaleChanged(this, [this] { UpdateLabelTransform(); });
    UpdateDrawBordersFromSettings();
}

void ItemGroup::OnTransformChanged()
{
    BaseRectItem::OnTransformChanged();
    UpdateLabelTransform();
    // Edges follow their ends, not their group.
    for (BaseRectItem* member : DescendantBoardItems(*this)) {
        if (member->type() == itemtype::kEdge)
            member->SetItemTransform({});
    }
}

void ItemGroup::OnAboutToBeRemoved()
{
    if (m_labelItem)
        m_labelItem->AbandonEditing();
    ExtractItems();
    BaseRectItem::OnAboutToBeRemoved();
}

void ItemGroup::OnSettingChanged(const QString& category, const QString& key, const QVariant&)
{
    if (key == Settings::Appearance::DRAW_GROUP_BORDERS && category == Settings::Categories::APPEARANCE)
        UpdateDrawBordersFromSettings();
}
