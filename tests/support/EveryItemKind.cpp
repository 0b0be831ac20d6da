/*
 * Fills a board canvas with real items and then checks that none of the listed kinds is absent.
 * Kinds that stand for a file are made from media written to the scratch folder, the others from
 * JSON records, and the group from a command over two items already there. Later steps rely on
 * identifiers chosen earlier: the edge and the group both name the two shapes. At the end the
 * class names found on the canvas must equal the list exactly, so a kind that appears on one side
 * alone fails the test.
 */
#include "tests/support/EveryItemKind.h"

#include "app/board/canvas/BoardCanvas.h"
#include "app/canvas/undo/AddItemToCanvasCommand.h"
#include "app/canvas/undo/GroupItemsCommand.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/shapes/CircleRenderer.h"
#include "app/items/content/shapes/RectangleRenderer.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/LineItem.h"
#include "app/items/structure/PortalItem.h"
#include "app/notes/NoteItem.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSet>
#include <QTransform>
#include <QUrl>
#include <QUuid>

namespace test {

// Class names as QMetaObject::className() gives them, since FillWithEveryItemKind() compares them
// as text. A new kind needs a larger size both here and in the header, as well as a step that
// creates it; with the size raised but no name added, the last entry would be null and the
// comparison would fail.
const char* const kEveryItemKind[16] = {
    "ImageItem", "GifItem",     "VideoItem",       "AudioItem",  "PdfItem",   "SvgItem",  "TextItem", "NoteItem",
    "TodoItem",  "WebLinkItem", "ColorSwatchItem", "PortalItem", "ShapeItem", "LineItem", "EdgeItem", "ItemGroup"};

void FillWithEveryItemKind(BoardCanvas& canvas)
{
    // Creates the item first, then pushes a command with the same record and the UID read from it.
    // A failed creation is reported with the record's type, and the steps after it still run.
    const auto add = [&](const QJsonObject& record) {
        EXPECT_TRUE(canvas.CreateItem(record)) << record["type"].toString().toStdString();
        canvas.PushCommand(
            new AddItemToCanvasCommand(&canvas, ItemJsonHelper(record).GetUID(), record, /*select=*/false));
        return record;
    };
    // Pushes no command here, unlike `add`; a null result counts as a failure and is reported with
    // the path.
    const auto file = [&](const QString& path, QPointF at) {
        EXPECT_FALSE(canvas.AddItemFromlocalFile(path, at).isNull()) << path.toStdString();
    };

    file(MakeImage("media/still.png", {200, 150}, Qt::darkCyan), {0, 0});
    file(MakeGif("media/moving.gif", 6), {250, 0});
    file(MakeVideo("media/clip.mp4", {.frames = 20, .withAudio = true}), {500, 0});
    file(MakeAudio("media/tone.wav", 1), {750, 0});
    file(MakePdf("media/pages.pdf", 2), {1000, 0});
    file(WriteFile("media/art.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="60">)"
                                    R"(<rect x="4" y="4" width="72" height="52" fill="orange"/></svg>)"),
         {1250, 0});

    add(TextItem::CreateJsonData(QUuid::createUuid(), "<p>Hello <b>board</b></p>", QTransform::fromTranslate(0, 300)));
    add(NoteItem::CreateJsonData(QUuid::createUuid(), {250, 300}));
    add(TodoItem::CreateJsonData(QUuid::createUuid(), {500, 300}, 1));
    // Nothing listens there, so the preview fails at once and without the network.
    add(WebLinkItem::CreateJsonData(QUuid::createUuid(), QUrl("http://127.0.0.1:9/page"), {750, 300}));
    add(ColorSwatchItem::CreateJsonFromColor(QUuid::createUuid(), Qt::magenta, {1000, 300}));
    // Each portal's record names its own identifier first and its partner's second, so both must
    // be known before the first record is made.
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    add(PortalItem::CreateJsonData(a, b, PortalItem::PortalVariantA, {0, 600}));
    add(PortalItem::CreateJsonData(b, a, PortalItem::PortalVariantB, {1250, 600}));

    // Kept in variables because the edge and the group below refer to the shapes by them.
    const QUuid square = QUuid::createUuid();
    const QUuid circle = QUuid::createUuid();
    add(ShapeItem::CreateDataFromShapeId(square, RectangleRenderer::ID(), {250, 600}));
    add(ShapeItem::CreateDataFromShapeId(circle, CircleRenderer::ID(), {500, 600}));
    // This object and the edge below never go on the canvas themselves: they only produce the
    // record from which `add` has the canvas create an item.
    LineItem line(QUuid::createUuid());
    line.SetLhsPoint({0, 0});
    line.SetRhsPoint({200, 80});
    line.SetItemTransform(QTransform::fromTranslate(750, 600));
    add(line.Serialize());
    EdgeItem edge(QUuid::createUuid());
    edge.SetFromItemUid(square);
    edge.SetToItemUid(circle);
    add(edge.Serialize());
    canvas.PushCommand(new GroupItemsCommand(&canvas, {square, circle}, QUuid::createUuid()));
    FlushEvents();

    // A set, because two portals and two shapes are made: 17 items and the group come down to 16
    // names.
    QSet<QString> kinds;
    for (const auto& item : canvas.GetCanvasItems(false))
        kinds << item.lock()->metaObject()->className();
    QSet<QString> every;
    for (const char* kind : kEveryItemKind)
        every << kind;
    EXPECT_EQ(kinds, every);
}

} // namespace test
