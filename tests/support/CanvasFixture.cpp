/*
 * Sets up a shown, focused canvas for a test and gives short ways to fill it, select on it and
 * read it back. Lists of items go to the canvas as UUIDs and selections and stacking come back as
 * UUIDs, so both sides share one helper. The constructor ends by fixing the view, on which the
 * scene positions of the tests rest.
 */
#include "tests/support/CanvasFixture.h"

#include "app/items/structure/ItemGroup.h"
#include "app/shell/factories/ItemFactory.h"
#include "framework/settings/UserPreferences.h"

namespace test {
namespace {

QList<QUuid> UidsOf(const QList<BaseRectItem*>& items)
{
    QList<QUuid> uids;
    for (const BaseRectItem* item : items)
        uids.append(item->GetUID());
    return uids;
}

} // namespace

CanvasFixture::CanvasFixture()
    : CanvasFixture([](QUndoGroup* group) { return std::make_unique<Canvas>(hx::ui::UserPreferences::Get(), group); })
{
}

// `undoGroup` is declared before `ownedCanvas`, so it exists when `create` gets its address and is
// destroyed after the canvas.
CanvasFixture::CanvasFixture(std::unique_ptr<Canvas> (*create)(QUndoGroup*))
    : ownedCanvas(create(&undoGroup))
{
    ItemFactory::Get()->RegisterItemType<BaseRectItem>();
    canvas.resize(800, 600);
    canvas.show();
    canvas.activateWindow();
    canvas.setFocus();
    EXPECT_TRUE(WaitUntil([this] { return canvas.hasFocus(); }));
    // The rectangle of one unit is centred on (400, 300), since 399.5 + 0.5 = 400, which is the
    // middle of 800 x 600.
    canvas.SetView({}, {399.5, 299.5, 1, 1});
}

ItemGroup* CanvasFixture::AddGroup(const QList<BaseRectItem*>& members)
{
    return canvas.CreateGroupFromItems(canvas.GetItemsByUuids(UidsOf(members)), QUuid::createUuid()).lock().data();
}

void CanvasFixture::Select(const QList<BaseRectItem*>& items)
{
    canvas.ReplaceSelectionWith(UidsOf(items));
    FlushEvents();
}

QSet<QUuid> CanvasFixture::SelectedUids() const
{
    const QList<QUuid> uids = UidsOf(canvas.GetCanvasItems<BaseRectItem>(true));
    return {uids.begin(), uids.end()};
}

QList<QUuid> CanvasFixture::StackedUids() const
{
    return UidsOf(canvas.GetCanvasItems<BaseRectItem>(false));
}

void CanvasFixture::Load(const QJsonObject& board)
{
    canvas.Deserialize(board);
    for (const QJsonValue& record : board["items"].toArray()) {
        // A record from which the canvas makes no item is skipped, and the rest still load.
        if (const QSharedPointer<BaseRectItem> item = canvas.CreateItem(record.toObject()))
            canvas.AddItem(item);
    }
}

void CanvasFixture::Place(BaseRectItem& item, const QRectF& sceneRect)
{
    item.SetWidth(float(sceneRect.width()));
    item.SetHeight(float(sceneRect.height()));
    item.SetSceneTransform(QTransform::fromTranslate(sceneRect.x(), sceneRect.y()));
}

void CanvasFixture::SetPreference(const QString& category, const QString& key, const QVariant& value)
{
    hx::ui::UserPreferences::Get()->SetSettingValue(category, key, value);
}

} // namespace test
