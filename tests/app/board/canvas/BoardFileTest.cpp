#include "app/items/ItemJsonHelper.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/LineItem.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "tests/support/BoardCanvasFixture.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/WarningRecorder.h"

#include <QFile>
#include <QJsonArray>
#include <QScopeGuard>

#include <algorithm>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using BoardFile = test::BoardCanvasFixture;

TEST_F(BoardFile, NamesOnlyFilesInTheContentFolderRelatively)
{
    const QDir content = project.GetContentFolder();
    const QString inside = test::MakeImage(content.filePath("img/a.png"));
    const QString sibling = test::MakeImage(content.absolutePath() + "2/a.png");
    // A link inside the folder that leads out was written as its whole path; it is a name in the folder like any other.
    const QString link = content.absoluteFilePath("link.png");
    ASSERT_TRUE(QFile::link(sibling, link));
    // The same folder reached through a link of its own.
    const QString linkedFolder = test::ScratchPath("linked-content");
    ASSERT_TRUE(QFile::link(content.absolutePath(), linkedFolder));
    const QString throughLinkedFolder = linkedFolder + "/img/a.png";

    const struct {
        QString path, stored, reopened;
    } cases[] = {
        {inside, "img/a.png", inside},
        {sibling, sibling, sibling},
        {link, "link.png", link},
        {throughLinkedFolder, "img/a.png", inside},
    };
    for (const auto& [path, stored, reopened] : cases) {
        SCOPED_TRACE(path.toStdString());
        board.ClearBoard(false);
        AddFile<ImageItem>(path)->SetSourceUrl(inside);
        const QJsonObject saved = board.Serialize(false, false);
        const ItemJsonHelper record(saved["items"][0].toObject());
        EXPECT_EQ(record.GetValue("filePath").toString(), stored);
        EXPECT_EQ(record.GetValue("sourceURL").toString(), inside);

        board.Deserialize(saved);
        EXPECT_EQ(ItemsOf<ImageItem>().at(0)->GetFilePath(), reopened);
    }
}

// A board whose items named a pipe held the loaders in open() until a writer came: the two size probes and the picture
// loaders, so that no later picture loaded, and the program could not end.
TEST_F(BoardFile, ItemsThatNameAPipeFailToLoadAndHoldNoLoader)
{
    constexpr int kPipedPictures = 16;
    const QString files[] = {
        test::MakeImage("a.png"),
        test::MakeGif("a.gif", 2),
        test::MakePdf("a.pdf", 1),
        test::MakeVideo("a.mp4"),
        test::MakeAudio("a.wav"),
        test::WriteFile("a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)")};
    QJsonArray records;
    QStringList pipes;
    for (const QString& file : files) {
        const QString pipe = test::ScratchPath("pipes/pipe." + QFileInfo(file).suffix());
        QDir().mkpath(QFileInfo(pipe).path());
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        pipes.append(pipe);
        ItemJsonHelper record(Find(board.AddItemFromlocalFile(file, {}))->Serialize(false));
        record.SetValue("filePath", pipe);
        for (int copy = 0; copy < (file.endsWith(".png") ? kPipedPictures : 1); ++copy) {
            record.SetValue("uid", QUuid::createUuid().toString());
            records.append(record.GetJsonObject());
        }
    }
    // Whatever opened a pipe is let go with an end of file, or the test's threads would wait on it for good.
    const auto release = qScopeGuard([&] {
        for (const QString& pipe : std::as_const(pipes)) {
            if (const int end = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK); end >= 0)
                ::close(end);
        }
    });
    board.ClearBoard(false);
    board.Deserialize({{"items", records}});
    ASSERT_EQ(ItemsOf().size(), records.size());
    for (ImageItem* picture : ItemsOf<ImageItem>()) {
        picture->GetSourceSizeForLod();
        picture->StartAsyncLoad();
    }

    EXPECT_TRUE(test::WaitUntil([&] { return ItemsOf<GifItem>().at(0)->NeedsRelink(); }));
    EXPECT_TRUE(test::WaitUntil([&] { return ItemsOf<VideoItem>().at(0)->IsUnreadable(); }));
    const hx::pdf::Document* document = ItemsOf<PdfItem>().at(0)->GetPdfDocument();
    EXPECT_TRUE(!document || document->status() == hx::pdf::Status::Error);

    // An ordinary picture still finds a probe and a loader.
    const ImageItem* later = AddFile<ImageItem>(test::MakeImage("later.png", {30, 20}));
    ASSERT_TRUE(later);
    EXPECT_TRUE(test::WaitUntil([&] { return later->GetSourceSizeForLod() == QSize(30, 20); }));
    bool loaded = false;
    hx::ImageDiskLodCache::Request request;
    request.sourcePath = later->GetFilePath();
    if (!hx::ImageDiskLodCache::Get().AcquireOrRequest(request, [&] { loaded = true; })) {
        EXPECT_TRUE(test::WaitUntil([&] { return loaded; }));
    }
}

TEST_F(BoardFile, LoadsInSlicesAndRepairsGroupsAndEdgesAtTheEnd)
{
    BaseRectItem* first = AddBox();
    BaseRectItem* second = AddBox({200, 0, 100, 100});
    BaseRectItem* lost = AddBox({400, 0, 100, 100});
    const auto addEdge = [&](BaseRectItem* to) {
        auto* edge = Add<EdgeItem>();
        edge->SetFromItemUid(first->GetUID());
        edge->SetToItemUid(to->GetUID());
        return edge->GetUID();
    };
    const QUuid soundEdge = addEdge(second);
    const QUuid danglingEdge = addEdge(lost);
    const QUuid selfEdge = addEdge(first);
    const QUuid groupUid = AddGroup({first, second})->GetUID();

    // Reversed, the group comes before its members.
    QJsonArray records;
    for (const QJsonValue value : board.Serialize(false, false).value("items").toArray()) {
        const bool isLost = ItemJsonHelper(value.toObject()).GetUID() == lost->GetUID();
        records.prepend(isLost ? QJsonObject{{"type", "ItemOfALaterVersion"}} : value.toObject());
    }

    board.BeginDeserialize({{"items", records}});
    EXPECT_TRUE(ItemsOf().isEmpty());
    ASSERT_EQ(board.GetDeserializeTotalCount(), 7);
    for (int taken = 1; taken <= 7; ++taken) {
        EXPECT_EQ(board.DeserializeNextChunk(0), taken == 7);
        EXPECT_EQ(board.GetDeserializeProcessedCount(), taken);
        test::FlushEvents();
    }
    EXPECT_TRUE(board.IsDeserializing());
    board.FinishDeserialize();

    EXPECT_FALSE(board.IsDeserializing());
    EXPECT_NE(Find(soundEdge), nullptr);
    EXPECT_EQ(Find(danglingEdge), nullptr);
    EXPECT_EQ(Find(selfEdge), nullptr) << "an edge never connects an item to itself";
    ASSERT_NE(Find(groupUid), nullptr);
    EXPECT_TRUE(Find(groupUid)->sceneBoundingRect().contains(QRectF(0, 0, 300, 100)));
    EXPECT_EQ(static_cast<ItemGroup*>(Find(groupUid))->Count(), 2);
    EXPECT_EQ(undoStack.count(), 0);

    board.BeginDeserialize({{"items", records}});
    board.DeserializeNextChunk(0);
    board.CancelDeserialize();
    EXPECT_TRUE(board.DeserializeNextChunk(-1));
    EXPECT_EQ(ItemsOf().size(), 1);
}

TEST_F(BoardFile, ALargeBoardIsCreatedInSlicesOfTheGivenBudget)
{
    constexpr int kItemCount = 3000;
    constexpr int kBudgetMs = 12;
    for (int index = 0; index < kItemCount; ++index)
        AddBox({index * 10.0, 0, 10, 10});
    const QJsonObject saved = board.Serialize(false, false);

    board.BeginDeserialize(saved);
    int slices = 1;
    for (int before = 0; !board.DeserializeNextChunk(kBudgetMs); ++slices) {
        ASSERT_GT(board.GetDeserializeProcessedCount(), before);
        before = board.GetDeserializeProcessedCount();
    }
    board.FinishDeserialize();

    EXPECT_GT(slices, 1);
    EXPECT_EQ(ItemsOf().size(), kItemCount);
}

TEST_F(BoardFile, KeepsBothItemsOfARepeatedUidUnderTwoUids)
{
    BaseRectItem* first = AddBox();
    first->SetLabel("first");
    BaseRectItem* second = AddBox({200, 0, 100, 100});
    second->SetLabel("second");
    const QUuid uid = first->GetUID();
    QJsonArray records = board.Serialize(false, false).value("items").toArray();
    ItemJsonHelper repeated(records[1].toObject());
    repeated.SetUID(uid);
    records[1] = repeated.GetJsonObject();

    const test::WarningRecorder log("The board holds two items of uid");
    board.Deserialize({{"items", records}});
    ASSERT_EQ(ItemsOf().size(), 2);
    EXPECT_EQ(Find(uid)->GetLabel(), "first");
    ASSERT_EQ(log.Warnings().size(), 1);
    EXPECT_TRUE(log.Warnings()[0].contains(uid.toString(QUuid::WithoutBraces)));

    // Saved and opened again, both are there, and nothing needs mending any more.
    const QJsonObject saved = board.Serialize(false, false);
    board.Deserialize(saved);
    QStringList labels;
    for (const BaseRectItem* item : ItemsOf())
        labels.append(item->GetLabel());
    labels.sort();
    EXPECT_EQ(labels, QStringList({"first", "second"}));
    EXPECT_EQ(log.Warnings().size(), 1);
}

// A board that a later version wrote lost its items of new kinds, with what they held, at the first save.
TEST_F(BoardFile, KeepsRecordsOfUnknownKindsAsTheyAreUntilTheBoardIsCleared)
{
    AddBox()->SetLabel("known");
    const QJsonObject later{{"type", "ItemOfALaterVersion"},
                            {"properties", QJsonArray{QJsonObject{{"name", "text"}, {"value", "kept"}}}}};
    const QJsonObject misspelt{{"type", "shapeitem"}};
    QJsonArray records = board.Serialize(false, false).value("items").toArray();
    records.prepend(later);
    records.append(misspelt);

    const test::WarningRecorder log("Keeping a record of the unknown kind");
    board.Deserialize({{"items", records}});
    ASSERT_EQ(ItemsOf().size(), 1);
    EXPECT_EQ(log.Warnings().size(), 2);

    const QJsonArray saved = board.Serialize(false, false).value("items").toArray();
    ASSERT_EQ(saved.size(), 3);
    EXPECT_TRUE(saved.contains(later));
    EXPECT_TRUE(saved.contains(misspelt));
    board.SelectAllItems();
    EXPECT_EQ(board.Serialize(true, true).value("items").toArray().size(), 1) << "a copy takes only what it shows";

    board.Deserialize({{"items", saved}});
    EXPECT_EQ(board.Serialize(false, false).value("items").toArray(), saved);
    board.ClearBoard(false);
    EXPECT_EQ(board.Serialize(false, false).value("items").toArray(), QJsonArray{});
}

// A record whose properties were not a list still made an item, an empty one that the next save wrote back emptied.
TEST_F(BoardFile, KeepsARecordWhosePropertiesAreNotAListAsItIs)
{
    AddBox()->SetLabel("known");
    const QJsonArray sound = board.Serialize(false, false).value("items").toArray();
    const QString type = sound.at(0).toObject().value("type").toString();
    const QJsonObject asObject{{"type", type}, {"properties", QJsonObject{{"label", "kept"}}}};
    const QJsonObject asText{{"type", "ImageItem"}, {"properties", "photo.png"}};

    const test::WarningRecorder log("Keeping a record whose properties are not a list");
    board.Deserialize({{"items", QJsonArray{sound.at(0), asObject, asText}}});
    ASSERT_EQ(ItemsOf().size(), 1);
    EXPECT_EQ(log.Warnings().size(), 2);
    const QJsonArray saved = board.Serialize(false, false).value("items").toArray();
    ASSERT_EQ(saved.size(), 3);
    EXPECT_TRUE(saved.contains(asObject));
    EXPECT_TRUE(saved.contains(asText));
}

// A new file took the name of a missing one that a record kept for a later version names, and that version would show
// the new file in its place.
TEST_F(BoardFile, ANewFileTakesNoNameThatAKeptRecordNames)
{
    const QJsonObject later{{"type", "ItemOfALaterVersion"},
                            {"properties", QJsonArray{QJsonObject{{"name", "filePath"}, {"value", "shot.png"}}}}};
    board.Deserialize({{"items", QJsonArray{later}}});
    board.AddItemFromlocalFile(test::MakeImage("shot.png"), {}, /*forceCopyToContentFolder=*/true);
    EXPECT_EQ(ContentFiles(), QStringList{"shot-1.png"});
}

// A record that named no properties made an empty picture with a fresh uid, which the next save wrote in its place.
TEST_F(BoardFile, KeepsARecordThatNamesNoPropertiesAsItIs)
{
    AddBox()->SetLabel("known");
    const QJsonObject known = board.Serialize(false, false).value("items").toArray().at(0).toObject();
    const QJsonObject withoutProperties{{"type", "ImageItem"}};
    const QJsonObject emptyProperties{{"type", "ImageItem"}, {"properties", QJsonArray{}}};

    const test::WarningRecorder log("Keeping a record that names no properties");
    board.Deserialize({{"items", QJsonArray{known, withoutProperties, emptyProperties}}});
    ASSERT_EQ(ItemsOf().size(), 1);
    EXPECT_EQ(log.Warnings().size(), 2);
    EXPECT_EQ(board.Serialize(false, false).value("items").toArray(),
              (QJsonArray{known, withoutProperties, emptyProperties}));
}

// Whether the records of a kind hold paths was learnt once a process, from the first record of the kind that a save
// met. A record kept as it is that named no properties taught it that pictures hold none, and from then on every save
// of every board named the pictures in the content folder by whole paths, which break when the project moves.
TEST_F(BoardFile, AKeptRecordWithoutPropertiesLeavesLaterPicturesNamedRelatively)
{
    const QJsonObject empty{{"type", "ImageItem"}, {"properties", QJsonArray{}}};
    board.Deserialize({{"items", QJsonArray{empty}}});
    board.Serialize(false, false);

    board.Deserialize({});
    AddFile<ImageItem>(test::MakeImage(project.GetContentFolder().filePath("a.png")));
    const QJsonObject saved = board.Serialize(false, false);
    EXPECT_EQ(ItemJsonHelper(saved["items"][0].toObject()).GetValue("filePath").toString(), "a.png");
}

// A stored placement that cannot be inverted was refused, only in the log, and the item lay at the origin over others.
TEST_F(BoardFile, AnItemWhosePlacementCannotBeInvertedKeepsItsPlaceAndTheBoardSaysSoOnce)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* label;
        QJsonObject matrix;
        QTransform read;
    } cases[] = {
        {"flat",
         {{"m11", 0}, {"m12", 0}, {"m21", 0}, {"m22", 0}, {"m31", 7}, {"m32", 8}},
         QTransform::fromTranslate(7, 8)},
        {"sheared",
         {{"m11", 2}, {"m12", 1}, {"m21", 4}, {"m22", 2}, {"m31", -30}, {"m32", 40}},
         QTransform::fromTranslate(-30, 40)},
        {"nowhere", {{"m11", 0}, {"m22", 0}, {"m31", infinity}, {"m32", 5}}, QTransform()},
    };
    for (const auto& entry : cases)
        AddBox({500, 500, 100, 100})->SetLabel(entry.label);
    AddBox({200, 300, 100, 100})->SetLabel("sound");
    QJsonArray records = board.Serialize(false, false).value("items").toArray();
    for (qsizetype index = 0; index < records.size(); ++index) {
        QJsonObject record = records[index].toObject();
        QJsonArray properties = record["properties"].toArray();
        const QString label = ItemJsonHelper(record).GetValue("label").toString();
        const auto entry = std::ranges::find_if(cases, [&](const auto& each) { return label == each.label; });
        for (qsizetype p = 0; p < properties.size() && entry != std::end(cases); ++p) {
            QJsonObject property = properties[p].toObject();
            if (property["name"] == "itemTransform")
                property["value"] = entry->matrix;
            properties[p] = property;
        }
        record["properties"] = properties;
        records[index] = record;
    }

    for (int opened = 0; opened < 2; ++opened) {
        const test::WarningRecorder log("Some items of the board");
        board.Deserialize({{"items", records}});
        ASSERT_EQ(ItemsOf().size(), 4);
        for (const BaseRectItem* item : ItemsOf()) {
            const auto entry =
                std::ranges::find_if(cases, [&](const auto& each) { return item->GetLabel() == each.label; });
            EXPECT_EQ(item->sceneTransform(),
                      entry == std::end(cases) ? QTransform::fromTranslate(200, 300) : entry->read)
                << qPrintable(item->GetLabel());
        }
        EXPECT_EQ(log.Warnings().size(), 1) << "each board opened tells of them once";
    }
}

// A board written by a later version may group items of kinds that this one cannot show. Their records are kept, and
// the groups around them must be too, lest the next save ungroup them for that later version.
TEST_F(BoardFile, AGroupKeepsTheMembersOfKindsItCannotShow)
{
    BaseRectItem* box = AddBox();
    const QUuid known = box->GetUID();
    const QUuid mixed = AddGroup({box})->GetUID();
    const QUuid laterOnly = AddGroup({AddBox({300, 0, 100, 100})})->GetUID();
    const QUuid later = QUuid::createUuid();
    const QUuid otherLater = QUuid::createUuid();
    const auto laterRecord = [](const QUuid& uid) {
        return QJsonObject{
            {"type", "ItemOfALaterVersion"},
            {"properties", QJsonArray{QJsonObject{{"name", "uid"}, {"type", "QUuid"}, {"value", uid.toString()}}}}};
    };

    QJsonArray records{laterRecord(later), laterRecord(otherLater)};
    for (const QJsonValue value : board.Serialize(false, false).value("items").toArray()) {
        ItemJsonHelper record(value.toObject());
        if (record.GetUID() == mixed)
            record.SetValue("childrenIds", QJsonArray{known.toString(), later.toString(), mixed.toString()});
        else if (record.GetUID() == laterOnly)
            record.SetValue("childrenIds", QJsonArray{otherLater.toString()});
        else if (record.GetType() != u"ItemGroup" && record.GetUID() != known)
            continue;
        records.append(record.GetJsonObject());
    }
    board.Deserialize({{"items", records}});
    ASSERT_NE(Find(mixed), nullptr);
    EXPECT_EQ(Find(known)->parentItem(), Find(mixed));
    EXPECT_EQ(Find(laterOnly), nullptr) << "nothing of it can be shown";

    const auto membersIn = [](const QJsonArray& saved, const QUuid& group) {
        for (const QJsonValue value : saved) {
            if (const ItemJsonHelper record(value.toObject()); record.GetUID() == group) {
                const QJsonArray uids = record.GetValue("childrenIds").toArray();
                QSet<QUuid> members;
                for (const QJsonValue uid : uids)
                    members.insert(QUuid::fromString(uid.toString()));
                return members;
            }
        }
        return QSet<QUuid>{};
    };
    const QJsonArray saved = board.Serialize(false, false).value("items").toArray();
    EXPECT_EQ(membersIn(saved, mixed), (QSet{known, later}));
    EXPECT_EQ(membersIn(saved, laterOnly), QSet{otherLater});

    board.Deserialize({{"items", saved}});
    const QJsonArray again = board.Serialize(false, false).value("items").toArray();
    EXPECT_EQ(membersIn(again, mixed), (QSet{known, later}));
    EXPECT_EQ(membersIn(again, laterOnly), QSet{otherLater});
}

} // namespace

// An edge to an item of a kind that this version cannot show was removed at loading, and the next save lost it, while
// the item's own record was kept.
TEST_F(BoardFile, AnEdgeToAnItemOfAKindItCannotShowIsKeptForTheNextSave)
{
    BaseRectItem* box = AddBox();
    const QUuid later = QUuid::createUuid();
    auto* edge = Add<EdgeItem>();
    edge->SetFromItemUid(box->GetUID());
    edge->SetToItemUid(later);
    const QUuid edgeUid = edge->GetUID();
    const QJsonObject laterRecord{
        {"type", "ItemOfALaterVersion"},
        {"properties", QJsonArray{QJsonObject{{"name", "uid"}, {"type", "QUuid"}, {"value", later.toString()}}}}};
    QJsonArray records = board.Serialize(false, false).value("items").toArray();
    records.append(laterRecord);
    const auto edgeRecords = [&](const QJsonArray& saved) {
        return std::ranges::count_if(
            saved, [&](const QJsonValue& value) { return ItemJsonHelper(value.toObject()).GetUID() == edgeUid; });
    };

    board.Deserialize({{"items", records}});
    EXPECT_EQ(Find(edgeUid), nullptr) << "it cannot be drawn to what is not shown";
    const QJsonArray saved = board.Serialize(false, false).value("items").toArray();
    EXPECT_EQ(edgeRecords(saved), 1);
    board.Deserialize({{"items", saved}});
    EXPECT_EQ(edgeRecords(board.Serialize(false, false).value("items").toArray()), 1);

    // An edge to nothing at all still goes.
    QJsonArray dangling = records;
    dangling.removeLast();
    board.Deserialize({{"items", dangling}});
    EXPECT_EQ(edgeRecords(board.Serialize(false, false).value("items").toArray()), 0);
}

// A line pinned to an item kept the ends that its record gave it where they were not at the item (a file of an older
// program, or one edited by hand): it was drawn apart from its item until something on the board moved, and then
// followed the item with no step, on a read-only board too.
TEST_F(BoardFile, APinnedLineMeetsItsItemWhereverItsRecordPutItsEnds)
{
    BaseRectItem* box = AddBox({300, 100, 100, 100});
    auto* line = Add<LineItem>();
    const QPointF loose(0, 0);
    line->SetControlPoint(0, loose);
    line->SetControlPoint(1, {350, 150});
    const QPointF onBox = box->ToNDC({350, 150});
    ASSERT_TRUE(line->SetConstraint(1, {box->GetUID(), onBox}));
    // The item moves by a way that does not take the line along, as the file would have it.
    box->SetItemTransform(QTransform::fromTranslate(500, 400));
    const QUuid lineUid = line->GetUID();
    const QUuid boxUid = box->GetUID();
    const QJsonObject saved = board.Serialize(false, false);

    for (const bool inSlices : {false, true}) {
        SCOPED_TRACE(inSlices ? "in slices" : "at once");
        if (inSlices) {
            board.BeginDeserialize(saved);
            while (!board.DeserializeNextChunk(0))
                test::FlushEvents();
            board.FinishDeserialize();
        } else {
            board.Deserialize(saved);
        }
        const auto* read = qobject_cast<LineItem*>(Find(lineUid));
        const BaseRectItem* target = Find(boxUid);
        ASSERT_TRUE(read && target);
        EXPECT_EQ(read->mapToScene(read->GetRhsPoint()), target->ToScene(onBox));
        EXPECT_EQ(read->mapToScene(read->GetLhsPoint()), loose) << "an end pinned to nothing stays";
        EXPECT_EQ(undoStack.count(), 0);
    }
}
