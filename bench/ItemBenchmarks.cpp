/*
 * Compares a round trip of 5,000 tied items through JSON with the same trip for bare records.
 * AddCluster fills a canvas with portals, groups, edges and lines, which CompareItemRecords
 * serializes, turns into text and back, and builds again. PlainRecords then boils the same items
 * down to a few fields, and RoundTripPlainly takes those through text into a plain scene as the
 * yardstick. The steps share one canvas and one JSON object, each using what the step before left,
 * so their order matters.
 */
#include "app/canvas/Canvas.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/EdgeUtils.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/LineItem.h"
#include "app/items/structure/PortalItem.h"
#include "bench/Benchmark.h"
#include "framework/settings/UserPreferences.h"
#include "framework/stringutils/JsonText.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUndoGroup>

namespace {

constexpr int kClusterCount = 1000;
// Two portals, their group, an edge and a line; the count check after loading relies on this
// number, so it must change along with AddCluster.
constexpr int kItemsPerCluster = 5;
constexpr int kClustersPerRow = 40;
constexpr int kClusterPitch = 700;

/// Two portals in a group, with an edge and a pinned line between them.
void AddCluster(Canvas& canvas, const QPointF& origin)
{
    Canvas::ItemList portals;
    QList<QUuid> uids;
    for (const QPointF& position : {origin, origin + QPointF(300, 100)}) {
        uids.append(QUuid::createUuid());
        portals.append(canvas.AddItem(
            canvas.CreateItem(PortalItem::CreateJsonData(uids.last(), {}, PortalItem::PortalVariantA, position))));
    }
    // The uids, in the order of the positions, are what the edge and the line below use to name
    // their ends: 0 is the portal at the origin, 1 the one 300 to its right.
    canvas.CreateGroupFromItems(portals, QUuid::createUuid());

    const auto edge = QSharedPointer<EdgeItem>::create();
    edge->SetEndpointAnchored(0, uids[0], edgeutils::Right);
    edge->SetEndpointAnchored(1, uids[1], edgeutils::Left);
    edge->SetDirection(edgeutils::OneDirection);
    canvas.AddItem(edge);

    const auto line = QSharedPointer<LineItem>::create();
    line->SetConstraints({{0, {uids[0], {0, 1}}}, {1, {uids[1], {0, 1}}}});
    canvas.AddItem(line);
    line->UpdateConstraints();
}

/// What any program must keep of a structural item: its kind, its uid, where it lies, and the uids of the items it ties
/// together.
struct PlainRecord {
    QString kind;
    QString uid;
    QRectF sceneRect;
    QStringList ties;
};

/// Every uid that `value` names, at any depth.
void CollectUids(const QJsonValue& value, QStringList& uids)
{
    // Anchored at both ends, so a longer text that merely contains a uid is passed over. The
    // braces are optional; static keeps the pattern compiled across the recursion.
    static const QRegularExpression uid("^\\{?[0-9a-fA-F]{8}-([0-9a-fA-F]{4}-){3}[0-9a-fA-F]{12}\\}?$");
    if (value.isString() && uid.match(value.toString()).hasMatch())
        uids.append(value.toString());
    else if (value.isArray())
        for (const QJsonValue& element : value.toArray())
            CollectUids(element, uids);
    else if (value.isObject())
        for (const QJsonValue& element : value.toObject())
            CollectUids(element, uids);
}

QList<PlainRecord> PlainRecords(const Canvas& canvas)
{
    QList<PlainRecord> records;
    for (const QWeakPointer<BaseRectItem>& weak : canvas.GetCanvasItems(false)) {
        const auto item = weak.toStrongRef();
        const QString uid = item->GetUID().toString();
        QStringList ties;
        CollectUids(item->Serialize(), ties);
        // An item's own uid is no tie. The comparison is by exact text, and a tie named twice
        // stays in the list twice.
        ties.removeAll(uid);
        records.append({item->metaObject()->className(), uid, item->sceneBoundingRect(), ties});
    }
    return records;
}

/// The least that writing the same items to text and building them again takes: their plain records to compact text
/// and back, and a plain graphics item for each.
void RoundTripPlainly(const QList<PlainRecord>& records, QGraphicsScene& scene)
{
    // Columns: 0 kind, 1 uid, 2 to 5 the rectangle, 6 the ties. The reading loop below picks them
    // by these positions, so both must change together.
    QJsonArray rows;
    for (const auto& [kind, uid, rect, ties] : records)
        rows.append(
            QJsonArray{kind, uid, rect.x(), rect.y(), rect.width(), rect.height(), QJsonArray::fromStringList(ties)});
    const QByteArray text = QJsonDocument(rows).toJson(QJsonDocument::Compact);
    // Drops the items of the run before; otherwise the count at the end would grow with each
    // repeat.
    scene.clear();
    for (const QJsonValue& value : QJsonDocument::fromJson(text).array()) {
        const QJsonArray row = value.toArray();
        QGraphicsRectItem* item =
            scene.addRect(row[2].toDouble(), row[3].toDouble(), row[4].toDouble(), row[5].toDouble());
        item->setData(0, row[1].toString());
        item->setData(1, row[6].toVariant());
    }
    bench::Require(scene.items().size() == records.size(), "plain items were lost");
}

/// Writing 5,000 structural items to text and building them again, against doing the same with plain records.
bench::Comparison CompareItemRecords()
{
    // Declared before the canvas that is given its address, so that it is destroyed after it.
    QUndoGroup undoGroup;
    Canvas canvas(hx::ui::UserPreferences::Get(), &undoGroup);
    // Cluster 85 goes to (85 % 40, 85 / 40) * 700 = (3500, 1400); the integer division picks the
    // row.
    for (int i = 0; i < kClusterCount; ++i)
        AddCluster(canvas, QPointF(i % kClustersPerRow, i / kClustersPerRow) * kClusterPitch);

    // Holds the result of the last run of each step, so the records loaded below have been through
    // the text.
    QJsonObject board;
    const double saveMs = bench::MedianMs(5, [&] { board = canvas.Serialize(false, false); });
    const double textMs =
        bench::MedianMs(5, [&] { board = QJsonDocument::fromJson(hx::jsontext::Indented(board)).object(); });
    const QJsonArray records = board["items"].toArray();
    // Each run adds another full set of items to the same canvas, so Deserialize(board) is handed
    // over as a step apart from the adding; the check that follows expects a single set of 5,000.
    const double loadMs = bench::MedianMs(
        5,
        [&] {
            for (const QJsonValue& record : records)
                canvas.AddItem(canvas.CreateItem(record.toObject()));
        },
        [&] { canvas.Deserialize(board); });
    bench::Require(canvas.GetCanvasItems(false).size() == kClusterCount * kItemsPerCluster, "items were lost");

    // Gathered outside the timing, so the yardstick pays only for its text and its rectangles.
    const QList<PlainRecord> plain = PlainRecords(canvas);
    QGraphicsScene scene;
    const double plainMs = bench::MedianMs(5, [&] { RoundTripPlainly(plain, scene); });

    canvas.resize(1700, 900);
    canvas.show();
    canvas.OnFrameSelectedItems();
    // Only logged: painting is no part of the comparison returned.
    const double paintMs = bench::MedianMs(9, [&] { canvas.grab(); });

    qInfo("records: %.0f ms, text: %.0f ms, items: %.0f ms, one frame: %.0f ms", saveMs, textMs, loadMs, paintMs);
    // The sum of three medians stands against one median, since the plain trip does its writing,
    // parsing and building in a single run.
    return {saveMs + textMs + loadMs, plainMs};
}

const bench::Registration kItemRecords("item-records-5000", 3, CompareItemRecords);

} // namespace
