#include "app/board/canvas/BoardCanvas.h"

#include "app/board/canvas/BoardCanvasSelf.h"
#include "app/canvas/LiveItems.h"
#include "app/items/ItemRecordKeys.h"
#include "app/items/Serialization.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/shell/factories/ItemFactory.h"
#include "framework/fileutils/FileUtils.h"
#include "framework/math/Math.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaObject>

#include <algorithm>
#include <cmath>

namespace {

constexpr QLatin1String kItemsKey("items");
constexpr int kUnlimitedBudgetMs = -1;

/// Whether records of the type of `record` may have a property that holds a path. A type's records hold the properties
/// of its class, so each class is looked through once: most kinds hold no path, and a large board has thousands of
/// them. A record itself says too little: one kept as it is may name none, or other properties than its class has.
bool MayHoldPaths(const QJsonObject& record)
{
    if (const QMetaObject* type = ItemFactory::Get()->MetaObjectOf(record.value(itemrecord::kType).toString())) {
        static QHash<const QMetaObject*, bool> byType;
        if (const auto known = byType.constFind(type); known != byType.cend())
            return *known;
        const bool holdsPaths = std::ranges::any_of(itemrecord::kContentPathProperties, [type](QLatin1String name) {
            return type->indexOfProperty(name.data()) >= 0;
        });
        byType.insert(type, holdsPaths);
        return holdsPaths;
    }
    // A kind that this version cannot show, kept as it is: only the record tells.
    return std::ranges::any_of(record.value(itemrecord::kProperties).toArray(), [](const QJsonValue& property) {
        return itemrecord::IsContentPathProperty(property[itemrecord::kName].toString());
    });
}

/// The content folder, for the paths of a board's files inside it.
class ContentFolder
{
public:
    explicit ContentFolder(const QString& absolutePath)
        : m_real(absolutePath)
    {
        if (const QString clean = QDir::cleanPath(absolutePath); !clean.isEmpty())
            m_prefix = clean.endsWith(u'/') ? clean : clean + u'/';
    }

    /// `path` relative to the folder, or empty when it lies outside. By its name first, so that a link in the folder
    /// that leads elsewhere is a name in the folder; else by where it really is, for a folder reached by a link.
    QString RelativePathOf(const QString& path) const
    {
        if (const QString clean = QDir::cleanPath(path);
            !m_prefix.isEmpty() && clean.startsWith(m_prefix) && clean.size() > m_prefix.size())
            return clean.mid(m_prefix.size());
        return m_real.RelativePathOf(path);
    }

private:
    hx::fileutils::RealFolder m_real;
    QString m_prefix; ///< Empty for an empty folder, which holds nothing.
};

/// False, and `record` untouched, when it holds no path inside the content folder; most records hold none, and
/// leaving them as they are spares copying them.
bool ConvertFilePathsToProjectRelative(QJsonObject& record, const ContentFolder& contentFolder)
{
    if (!MayHoldPaths(record))
        return false;
    QJsonArray properties = record.value(itemrecord::kProperties).toArray();
    bool converted = false;
    for (qsizetype index = 0; index < properties.size(); ++index) {
        const QJsonObject property = properties.at(index).toObject();
        if (!itemrecord::IsContentPathProperty(property.value(itemrecord::kName).toString()))
            continue;
        const QString path = property.value(itemrecord::kValue).toString();
        const QString relative = QDir::isAbsolutePath(path) ? contentFolder.RelativePathOf(path) : QString();
        if (!relative.isEmpty()) {
            QJsonObject relativeProperty = property;
            relativeProperty.insert(itemrecord::kValue, relative);
            properties.replace(index, relativeProperty);
            converted = true;
        }
    }
    if (converted)
        record.insert(itemrecord::kProperties, properties);
    return converted;
}

/// A stored transform that cannot be inverted would put the item where nothing reaches it, and the item refuses it.
/// Such a transform keeps only its translation, so that the item stays where it was placed, or none where the
/// translation is not finite. False, and `record` untouched, when the record holds no such transform.
bool KeepOnlyThePlaceOfATransformThatCannotBeInverted(QJsonObject& record)
{
    QJsonArray properties = record.value(itemrecord::kProperties).toArray();
    bool kept = false;
    for (qsizetype index = 0; index < properties.size(); ++index) {
        QJsonObject property = properties.at(index).toObject();
        if (property.value(itemrecord::kName).toString() != itemrecord::kTransformProperty)
            continue;
        const QVariant value = serialization::fromJsonValue(property);
        if (value.typeId() != QMetaType::QTransform || hx::math::CanInvert(value.value<QTransform>()))
            continue;
        const QTransform stored = value.value<QTransform>();
        const bool placed = std::isfinite(stored.dx()) && std::isfinite(stored.dy());
        property.insert(
            itemrecord::kValue,
            serialization::toJsonValue(placed ? QTransform::fromTranslate(stored.dx(), stored.dy()) : QTransform()));
        properties.replace(index, property);
        kept = true;
    }
    if (kept)
        record.insert(itemrecord::kProperties, properties);
    return kept;
}

/// Under its own uid the item would take the place of an earlier one of the same uid; both are kept.
void GiveRepeatedUidAFreshOne(const Canvas& canvas, BaseRectItem& item)
{
    if (!canvas.GetItemByUuid(item.GetUID()))
        return;
    const QUuid fresh = QUuid::createUuid();
    qWarning().noquote() << "The board holds two items of uid" << item.GetUID().toString(QUuid::WithoutBraces)
                         << "- the later one now has the uid" << fresh.toString(QUuid::WithoutBraces);
    item.SetUID(fresh);
}

/// An edge never connects an item to itself.
bool HasBothEnds(const Canvas& canvas, const EdgeItem& edge)
{
    return edge.IsFullyConnected() && edge.GetFromItemUid() != edge.GetToItemUid() &&
           canvas.GetItemByUuid(edge.GetFromItemUid()) && canvas.GetItemByUuid(edge.GetToItemUid());
}

/// An edge to an item of a kind that this version cannot show, which the board keeps as its record: the edge cannot be
/// drawn either, but a save keeps it for a version that can.
bool EndsAtKeptRecords(const Canvas& canvas, const EdgeItem& edge, const QSet<QUuid>& kept)
{
    const auto isThere = [&](const QUuid& uid) { return canvas.GetItemByUuid(uid) || kept.contains(uid); };
    return edge.IsFullyConnected() && (kept.contains(edge.GetFromItemUid()) || kept.contains(edge.GetToItemUid())) &&
           isThere(edge.GetFromItemUid()) && isThere(edge.GetToItemUid());
}

} // namespace

QJsonObject BoardCanvas::Serialize(bool selectedOnly, bool newUids)
{
    QJsonObject board = Canvas::Serialize(selectedOnly, newUids);
    const Project* project = EffectiveProject();
    if (!project->IsValid())
        return board;

    const ContentFolder contentFolder(project->GetContentFolder().absolutePath());
    QJsonArray records = board.value(kItemsKey).toArray();
    bool converted = false;
    for (qsizetype index = 0; index < records.size(); ++index) {
        if (QJsonObject record = records.at(index).toObject();
            ConvertFilePathsToProjectRelative(record, contentFolder)) {
            records.replace(index, record);
            converted = true;
        }
    }
    if (converted)
        board.insert(kItemsKey, records);
    return board;
}

void BoardCanvas::Deserialize(const QJsonObject& board)
{
    BeginDeserialize(board);
    DeserializeNextChunk(kUnlimitedBudgetMs);
    FinishDeserialize();
}

void BoardCanvas::BeginDeserialize(const QJsonObject& board)
{
    Canvas::Deserialize(board);
    m_self->load = Self::Load{.records = board.value(kItemsKey).toArray()};
    m_self->placesOnlyAtLoad = 0;
    m_self->loadFolderTests = {};
    m_self->contentFileNamesInUse.reset();
}

bool BoardCanvas::DeserializeNextChunk(int budgetMs)
{
    const auto isDone = [this] { return GetDeserializeProcessedCount() >= GetDeserializeTotalCount(); };
    const FolderTestMemory::Use folderTests(m_self->loadFolderTests);
    QElapsedTimer timer;
    timer.start();
    while (!isDone()) {
        QJsonObject record = m_self->load->records.at(m_self->load->processedCount++).toObject();
        if (KeepOnlyThePlaceOfATransformThatCannotBeInverted(record))
            ++m_self->load->placesOnly;
        // A record that names no properties would make an item of nothing but defaults, an empty picture that a
        // save writes in the record's place.
        const QJsonValue properties = record.value(itemrecord::kProperties);
        const bool namesProperties = !properties.toArray().isEmpty();
        if (const QSharedPointer<BaseRectItem> item =
                namesProperties ? CreateItem(record) : QSharedPointer<BaseRectItem>()) {
            GiveRepeatedUidAFreshOne(*this, *item);
            AddItem(item);
        } else if (!record.isEmpty()) {
            const QString type = record.value(itemrecord::kType).toVariant().toString();
            const char* kept = !(properties.isArray() || properties.isUndefined())
                                   ? "Keeping a record whose properties are not a list, of the kind"
                               : ItemFactory::Get()->IsRegistered(type) && !namesProperties
                                   ? "Keeping a record that names no properties, of the kind"
                                   : "Keeping a record of the unknown kind";
            qWarning().noquote() << kept << type << "as it is";
            KeepUnreadableRecord(record);
        }
        if (budgetMs >= 0 && timer.elapsed() >= budgetMs)
            break;
    }
    return isDone();
}

void BoardCanvas::FinishDeserialize()
{
    if (!IsDeserializing())
        return;
    const QList<QSharedPointer<BaseRectItem>> items = LiveItems(GetCanvasItems(false));
    for (const QSharedPointer<BaseRectItem>& item : items) {
        if (item.objectCast<ItemGroup>())
            RecreateGroup(item->GetUID());
    }
    // Only now: a group that turned out empty has gone, and takes its edges along.
    const QSet<QUuid> unshown = UnreadableRecordUids();
    for (const QSharedPointer<BaseRectItem>& item : items) {
        if (const auto edge = item.objectCast<EdgeItem>(); edge && !HasBothEnds(*this, *edge)) {
            if (edge->IsFullyConnected() && edge->GetFromItemUid() == edge->GetToItemUid())
                qWarning().noquote() << "Leaving out the edge" << edge->GetUID().toString(QUuid::WithoutBraces)
                                     << "that connects an item to itself";
            else if (EndsAtKeptRecords(*this, *edge, unshown))
                KeepUnreadableRecord(edge->Serialize(false));
            RemoveItem(edge->GetUID());
        }
    }
    // A line pinned to an item meets it where the item is now: ends that a file keeps elsewhere (one written by an
    // older program, or by hand) drew the line apart from its item until something moved, and the line then followed
    // with no step, on a read-only board too.
    UpdateConstrainedItems();
    m_self->placesOnlyAtLoad = m_self->load->placesOnly;
    if (m_self->placesOnlyAtLoad > 0)
        qWarning().noquote() << "Some items of the board hold a transform that cannot be inverted:"
                             << m_self->placesOnlyAtLoad
                             << "of them keep only their place, without a scale, turn or shear";
    m_self->load.reset();
    m_self->loadFolderTests = {};
}

void BoardCanvas::CancelDeserialize()
{
    m_self->load.reset();
    m_self->loadFolderTests = {};
}

bool BoardCanvas::IsDeserializing() const
{
    return m_self->load.has_value();
}

int BoardCanvas::GetDeserializeProcessedCount() const
{
    return m_self->load ? m_self->load->processedCount : 0;
}

int BoardCanvas::GetDeserializeTotalCount() const
{
    return m_self->load ? int(m_self->load->records.size()) : 0;
}

int BoardCanvas::GetItemsKeptOnlyInPlace() const
{
    return m_self->placesOnlyAtLoad;
}
