#include "app/items/BaseRectItem.h"

#include "app/items/BoardScene.h"
#include "app/properties/editors/PropertyEditors.h"
#include "framework/platform/Desktop.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/widgets/text/TextResources.h"

#include <QBrush>
#include <QDateTime>
#include <QGraphicsScene>
#include <QPen>
#include <QTextDocument>
#include <QUrl>

namespace {

constexpr qreal kInitialItemSize = 100;
constexpr qreal kInitialItemZ = 100;
/// The stamp that the items selected next take: the same for every item that one change of a selection selects.
quint64 s_nextSelectionStamp = 1;

/// `std::function` has no meta-type name of its own; this gives it one for a dynamic property.
struct StoredEditorCreator {
    BaseRectItem::EditorCreator create;
};

QByteArray EditorPropertyName(const QString& propertyName)
{
    return propertyName.toUtf8() + "_editor";
}

} // namespace

BaseRectItem::BaseRectItem(const QUuid& uid, QGraphicsItem* parent)
    : QGraphicsRectItem(0, 0, kInitialItemSize, kInitialItemSize, parent)
    , m_uid(uid.isNull() ? QUuid::createUuid() : uid)
    , m_createdAtMs(QDateTime::currentMSecsSinceEpoch())
    , m_defaultStyle(PlainDefaultStyle())
{
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges | ItemIgnoresParentOpacity);
    setZValue(kInitialItemZ);
    setPen(Qt::NoPen);
    setBrush(SharedBrush(Qt::black));
}

BaseRectItem::~BaseRectItem()
{
    RemoveCenterItem();
}

void BaseRectItem::SetUID(const QUuid& uid)
{
    if (m_uid == uid)
        return;
    m_uid = uid;
    emit uidChanged(uid);
}

void BaseRectItem::SetLabel(const QString& text)
{
    if (GetLabel() == text)
        return;
    Rare().label = text;
    MarkPreviewDirty();
    update();
}

void BaseRectItem::SetCenterHTML(const QString& text)
{
    // A record holds the label twice; a plain label with angle brackets must survive the second entry.
    if (text == GetLabel())
        return;
    if (!text.contains(u'<') || !text.contains(u'>')) {
        SetLabel(text);
        return;
    }
    hx::ui::widgets::BoundedTextDocument document;
    document.setHtml(text);
    SetLabel(hx::ui::widgets::PlainTextOf(document));
}

BaseRectItem::RareState& BaseRectItem::Rare()
{
    if (!m_rare)
        m_rare = std::make_unique<RareState>();
    return *m_rare;
}

const BaseRectItem::DefaultStyle* BaseRectItem::PlainDefaultStyle()
{
    static const DefaultStyle* const plain = SharedDefaultStyle({});
    return plain;
}

// Every record names these, empty for nearly all items.

void BaseRectItem::SetTags(const QStringList& tags)
{
    if (m_rare || !tags.isEmpty())
        Rare().tags = tags;
}

void BaseRectItem::SetSourceUrl(const QString& url)
{
    if (m_rare || !url.isEmpty())
        Rare().sourceUrl = url;
}

void BaseRectItem::SetDownloadUrl(const QString& url)
{
    if (m_rare || !url.isEmpty())
        Rare().downloadUrl = url;
}

void BaseRectItem::OpenSourceUrlWithDefaultBrowser() const
{
    hx::platform::OpenWebUrl(QUrl(GetSourceURL(), QUrl::TolerantMode));
}

QStringList BaseRectItem::GetExposedPropertyNames() const
{
    return {QStringLiteral("itemOpacity")};
}

void BaseRectItem::SetupPropertyEditors()
{
    SetEditorCreatorForProperty(QStringLiteral("itemOpacity"), [] {
        auto* editor = new FloatPropertyEditorNormalized;
        editor->SetText(tr("Opacity"));
        return editor;
    });
}

void BaseRectItem::SetEditorCreatorForProperty(const QString& name, const EditorCreator& creator)
{
    setProperty(EditorPropertyName(name).constData(), QVariant::fromValue(StoredEditorCreator{creator}));
}

BaseRectItem::EditorCreator BaseRectItem::GetEditorCreatorForProperty(const QString& name, bool& found) const
{
    if (!m_propertyEditorsSetUp) {
        auto* self = const_cast<BaseRectItem*>(this);
        self->m_propertyEditorsSetUp = true;
        self->SetupPropertyEditors();
    }
    const auto stored = property(EditorPropertyName(name).constData()).value<StoredEditorCreator>();
    found = bool(stored.create);
    return found ? stored.create : []() -> BasePropertyEditor* { return nullptr; };
}

QVariant BaseRectItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (scene() && !(s_placing == this && change == ItemPositionHasChanged)) {
        // Bounds that follow other items are told to the scene as the canvas settles them: asked for here, as an item
        // is added, they would be taken before the items they follow are there.
        const bool moved =
            change == ItemSceneHasChanged || change == ItemPositionHasChanged || change == ItemTransformHasChanged;
        if (moved && !HasDependentBounds()) {
            if (auto* board = qobject_cast<BoardScene*>(scene()))
                board->Cover(sceneBoundingRect());
        }
        if (change == ItemSceneHasChanged) {
            OnAddedToScene();
        } else if (change == ItemTransformHasChanged || change == ItemPositionHasChanged) {
            OnTransformChanged();
        } else if (change == ItemSelectedChange) {
            OnItemSelectionChanged();
        } else if (change == ItemSelectedHasChanged && value.toBool()) {
            m_selectionStamp = s_nextSelectionStamp;
        }
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void BaseRectItem::EndSelectionChange()
{
    ++s_nextSelectionStamp;
}

void BaseRectItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsRectItem::mouseDoubleClickEvent(event);
    DoubleClickFocusLogic();
}
