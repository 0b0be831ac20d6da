// What board files are made of: the item types, the shapes, and the JSON forms of stored property values.

#include "app/TessaryApplication.h"

#include "app/canvas/CanvasBookmark.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/content/ShapeItem.h"
#include "app/items/content/SvgItem.h"
#include "app/items/content/TextItem.h"
#include "app/items/content/shapes/CircleRenderer.h"
#include "app/items/content/shapes/RectangleRenderer.h"
#include "app/items/content/todo/TodoItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/structure/EdgeItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/LineItem.h"
#include "app/items/structure/PortalItem.h"
#include "app/notes/NoteItem.h"
#include "app/shell/PointConstraintInfo.h"
#include "app/shell/factories/ItemFactory.h"
#include "app/shell/factories/ItemShapesFactory.h"
#include "framework/notes/BasicBlocks.h"
#include "framework/overlay/CompositionOverlayRegistry.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QSet>
#include <QStringList>
#include <QUuid>

namespace {

// Writes the ids as an array of their texts in sorted order, so equal sets give equal JSON however
// they were filled.
QJsonValue UidSetToJson(const QSet<QUuid>& uids)
{
    // A set's order changes from run to run, and an unchanged board should give the same file.
    QStringList texts;
    for (const QUuid& uid : uids)
        texts.append(uid.toString());
    // Sorting the texts is enough, as the order only has to be repeatable: ids inserted as b, a or
    // as a, b are both written as a, b.
    texts.sort();
    return QJsonArray::fromStringList(texts);
}

// Reverses UidSetToJson(). A value that is not an array gives an empty set, and repeated ids
// collapse into one. The order of the array plays no part.
QSet<QUuid> UidSetFromJson(const QJsonValue& value)
{
    QSet<QUuid> uids;
    const QJsonArray array = value.toArray();
    for (const QJsonValue element : array)
        uids.insert(QUuid::fromString(element.toString()));
    return uids;
}

} // namespace

// Teaches QVariant to turn these types into JSON and back, so code that handles values generically
// needs no knowledge of them. Each type is registered in both directions, since a converter works
// one way only. Qt refuses a second converter for the same pair of types, so this is meant to run
// once in a process.
void TessaryApplication::RegisterMetaTypeConverters()
{
    using Constraints = QMap<int, PointConstraintInfo>;
    QMetaType::registerConverter<PointConstraintInfo, QJsonValue>(&PointConstraintInfo::toJsonValue);
    QMetaType::registerConverter<QJsonValue, PointConstraintInfo>(PointConstraintInfo::fromJsonValue);
    // The map is a type of its own to the meta-type system: the converters for a single
    // PointConstraintInfo do not cover it.
    QMetaType::registerConverter<Constraints, QJsonValue>(PointConstraintInfo::toJsonValueFromMap);
    QMetaType::registerConverter<QJsonValue, Constraints>(PointConstraintInfo::fromJsonValueFromMap);
    QMetaType::registerConverter<QSet<QUuid>, QJsonValue>(UidSetToJson);
    QMetaType::registerConverter<QJsonValue, QSet<QUuid>>(UidSetFromJson);
    QMetaType::registerConverter<CanvasBookmark, QJsonValue>(&CanvasBookmark::toJsonValue);
    QMetaType::registerConverter<QJsonValue, CanvasBookmark>(CanvasBookmark::fromJsonValue);
}

// Tells the factory about the item classes by template argument, so no item is built here.
// InitializeUserPreferences() calls this after the converters are registered. A new item class
// needs its own line in this list.
void TessaryApplication::RegisterItemTypes()
{
    ItemFactory* factory = ItemFactory::Get();
    factory->RegisterItemType<ImageItem>();
    factory->RegisterItemType<VideoItem>();
    factory->RegisterItemType<TextItem>();
    factory->RegisterItemType<GifItem>();
    factory->RegisterItemType<LineItem>();
    factory->RegisterItemType<SvgItem>();
    factory->RegisterItemType<ItemGroup>();
    factory->RegisterItemType<ShapeItem>();
    factory->RegisterItemType<PdfItem>();
    factory->RegisterItemType<ColorSwatchItem>();
    factory->RegisterItemType<AudioItem>();
    factory->RegisterItemType<NoteItem>();
    factory->RegisterItemType<TodoItem>();
    factory->RegisterItemType<PortalItem>();
    factory->RegisterItemType<WebLinkItem>();
    factory->RegisterItemType<EdgeItem>();
    hx::overlay::RegisterBuiltInCompositionOverlays();
    hx::ui::widgets::RegisterBasicBlocks();
}

// Registers a function that makes a renderer, not a renderer: each call returns a new object, and
// nothing is constructed at start-up. ID() is static, so the key is known without an instance. The
// function returns a bare pointer from new, so its caller receives the object to look after.
void TessaryApplication::RegisterShapes()
{
    ItemShapesFactory::Get()->RegisterRenderer(RectangleRenderer::ID(), [] { return new RectangleRenderer; });
    ItemShapesFactory::Get()->RegisterRenderer(CircleRenderer::ID(), [] { return new CircleRenderer; });
}
