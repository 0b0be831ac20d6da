#include "app/canvas/Canvas.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/EdgeUtils.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/LineItem.h"
#include "app/items/structure/PortalItem.h"
#include "bench/Benchmark.h"
#include "framework/settings/UserPreferences.h"

#include <QJsonDocument>
#include <QUndoGroup>

namespace {

constexpr int kClusterCount = 1000;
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

/// Writing 5,000 structural items to text and building them again, against the JSON library's share of that work.
bench::Comparison CompareItemRecords()
{
    QUndoGroup undoGroup;
    Canvas canvas(hx::ui::UserPreferences::Get(), &undoGroup);
    for (int i = 0; i < kClusterCount; ++i)
        AddCluster(canvas, QPointF(i % kClustersPerRow, i / kClustersPerRow) * kClusterPitch);

    QJsonObject board;
    const double saveMs = bench::MedianMs(5, [&] { board = canvas.Serialize(false, false); });
    const double textMs =
        bench::MedianMs(5, [&] { board = QJsonDocument::fromJson(QJsonDocument(board).toJson()).object(); });
    const QJsonArray records = board["items"].toArray();
    const double loadMs = bench::MedianMs(
        5,
        [&] {
            for (const QJsonValue& record : records)
                canvas.AddItem(canvas.CreateItem(record.toObject()));
        },
        [&] { canvas.Deserialize(board); });
    bench::Require(canvas.GetCanvasItems(false).size() == kClusterCount * kItemsPerCluster, "items were lost");

    canvas.resize(1700, 900);
    canvas.show();
    canvas.OnFrameSelectedItems();
    const double paintMs = bench::MedianMs(9, [&] { canvas.grab(); });

    qInfo("records: %.0f ms, text: %.0f ms, items: %.0f ms, one frame: %.0f ms", saveMs, textMs, loadMs, paintMs);
    return {saveMs + textMs + loadMs, textMs};
}

const bench::Registration kItemRecords("item-records-5000", 3, CompareItemRecords);

} // namespace
