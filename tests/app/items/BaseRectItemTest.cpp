#include "app/identifiers/Settings.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/ScopedMediaBorderRenderSuppression.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/PortalItem.h"
#include "framework/settings/UserPreferences.h"
#include "tests/app/items/ItemsOnCanvas.h"
#include "tests/support/FewWords.h"
#include "tests/support/ScriptedDesktop.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <iterator>

using BoardItem = ItemsOnCanvas;

TEST_F(BoardItem, NormalizedCoordinatesFollowTheTransform)
{
    BaseRectItem item;
    item.SetItemTransform(QTransform().translate(500, 0).rotate(90).scale(2, 2));
    EXPECT_FLOAT_EQ(item.GetAngle(), 90);
    EXPECT_FLOAT_EQ(item.GetScale(), 2);
    EXPECT_EQ(item.ToScene({-1, 1}), QPointF(300, 0));
    EXPECT_EQ(item.ToNDC({400, 150}), QPointF(0.5, 0));

    item.SetWidth(0);
    EXPECT_EQ(item.ToNDC({400, 150}), QPointF(0, 0)) << "not a number would reach the board file";
}

// An item only moved keeps its place as its position, which costs no block of Qt's; the place read back, the scene's
// and the record's, is the very one given, through every change between a move and a turn. A turn of the last bits,
// as of an item turned and turned back, is no move: Qt's fuzzy type took it for one, so that the record came back as a
// plain move and was written again with other numbers, and a move after it went on top of what was left of the turn.
TEST_F(BoardItem, KeepsEachPlacementExactlyAsGiven)
{
    const QTransform placements[] = {
        QTransform(0.9999999999999998, 1.2e-16, 0, -1.2e-16, 0.9999999999999998, 0, 40, 50, 1),
        QTransform::fromTranslate(7, 8),
        QTransform::fromTranslate(200, 199.99999999999997),
        QTransform::fromTranslate(200, 200),
        QTransform::fromTranslate(1e-300, 0),
        QTransform::fromTranslate(-1e8, 3.25),
        QTransform().translate(40, 50).rotate(30).scale(1.5, -1.5),
        QTransform::fromTranslate(7, 8),
        QTransform(1, 0.25, 0, 1, 5, 6),
        QTransform(),
    };
    BaseRectItem item;
    EXPECT_EQ(item.transform(), QTransform());
    for (int i = 0; i < int(std::size(placements)); ++i) {
        item.SetItemTransform(placements[i]);
        EXPECT_EQ(item.GetItemTransform(), placements[i]) << i;
        EXPECT_EQ(item.sceneTransform(), placements[i]) << i;
        BaseRectItem copy;
        copy.Deserialize(item.Serialize());
        EXPECT_EQ(copy.sceneTransform(), placements[i]) << i;
        EXPECT_EQ(copy.Serialize(), item.Serialize()) << i;
    }
    BaseRectItem moved;
    moved.SetItemTransform(QTransform::fromTranslate(3, 4));
    EXPECT_EQ(moved.transform(), QTransform()) << "a move alone is held as the position";
    EXPECT_EQ(moved.pos(), QPointF(3, 4));
}

TEST_F(BoardItem, SettersKeepTheirOwnRules)
{
    BaseRectItem item;
    item.SetWidth(-50);
    EXPECT_EQ(item.rect(), QRectF(-50, 0, 50, 100));
    EXPECT_EQ(item.GetPivot(), QPointF(25, 50));

    item.SetOpacity(0);
    EXPECT_FLOAT_EQ(item.opacity(), 0.01f);
    item.SetOpacity(5);
    EXPECT_EQ(item.opacity(), 1);

    item.SetNormalizedCropRegion({0.25, 0, 0.5, 1});
    item.SetIsCropped(true);
    EXPECT_EQ(item.GetNormalizedCropRegion(), QRectF(0.25, 0, 0.5, 1));
    item.SetIsCropped(false);
    EXPECT_EQ(item.GetNormalizedCropRegion(), QRectF(0, 0, 1, 1));

    item.SetCornerRadius(7.9f);
    ItemJsonHelper record(item.Serialize());
    EXPECT_EQ(record.GetValue("cornerRadius"), 7);
    EXPECT_EQ(record.GetValue("itemOpacity"), 1);
}

TEST_F(BoardItem, SnapsItsSceneOriginToTheGrid)
{
    BaseRectItem parent;
    parent.SetItemTransform(QTransform(2, 0, 0, 2, 3, 3));
    BaseRectItem item({}, &parent);
    item.SetSceneTransform(QTransform::fromTranslate(14.9, -15));
    item.SnapTranslationToGrid(10);
    EXPECT_EQ(item.sceneTransform(), QTransform::fromTranslate(10, -20));
}

TEST_F(BoardItem, StacksInFrontOfOverlappingItemsOfItsLayerOnly)
{
    HostItem* item = AddAt(0, 0);
    AddAt(50, 50)->SetZ(120);
    AddAt(500, 0)->SetZ(300);
    HostItem* otherLayer = AddAt(20, 20);
    otherLayer->SetZ(900);
    otherLayer->SetZLayer(1);

    // The step stands alone in the undo history, whose texts follow the language.
    test::FewWords swedish("BaseRectItem", {{"Set Z Value", "Ange Z-värde"}});
    QCoreApplication::installTranslator(&swedish);
    item->StackInFrontOfIntersectingItems();
    item->StackInFrontOfIntersectingItems();
    QCoreApplication::removeTranslator(&swedish);
    EXPECT_FLOAT_EQ(item->GetZ(), 120.1f);
    EXPECT_EQ(undoStack.count(), 1);
    EXPECT_EQ(undoStack.undoText(), "Ange Z-värde");
    undoStack.undo();
    EXPECT_EQ(item->GetZ(), 100);
}

// The value orders an item only among the items of its group, or among those of none: a click on a grouped item under
// an item outside the group used to record a step, and mark the board changed, that left both where they were.
TEST_F(BoardItem, StacksInFrontOnlyOfItemsItCanCome)
{
    HostItem* member = AddAt(0, 0);
    HostItem* fellow = AddAt(30, 30);
    fellow->SetZ(110);
    AddGroup({member, fellow});
    AddAt(50, 50)->SetZ(120);

    member->StackInFrontOfIntersectingItems();
    EXPECT_FLOAT_EQ(member->GetZ(), 110.1f) << "in front of the other member";
    EXPECT_EQ(undoStack.count(), 1);
    member->StackInFrontOfIntersectingItems();
    EXPECT_EQ(undoStack.count(), 1) << "nothing outside the group can be passed";
}

// A click on an item far down the stack with nothing in front of it used to raise it to -0.9, recording a step and
// marking the board, though nothing on the board looked any different.
TEST_F(BoardItem, StacksOnlyWhereSomethingIsInFront)
{
    HostItem* lone = AddAt(0, 0);
    lone->SetZ(-5);
    HostItem* below = AddAt(1000, 0);
    below->SetZ(-3);
    AddAt(1050, 0)->SetZ(-10);
    HostItem* behind = AddAt(2000, 0);
    behind->SetZ(-8);
    AddAt(2050, 0)->SetZ(-3);

    lone->StackInFrontOfIntersectingItems();
    below->StackInFrontOfIntersectingItems();
    EXPECT_EQ(lone->GetZ(), -5);
    EXPECT_EQ(below->GetZ(), -3);
    EXPECT_EQ(undoStack.count(), 0);
    EXPECT_TRUE(undoStack.isClean());

    behind->StackInFrontOfIntersectingItems();
    EXPECT_FLOAT_EQ(behind->GetZ(), -2.9f);
}

// A click on an item under one at the top of the stack took it past the depth that a board keeps, so that on reopening
// both stood at the top and the other was in front again.
TEST_F(BoardItem, StackingInFrontAtTheTopKeepsAnOrderThatReopens)
{
    HostItem* item = AddAt(0, 0);
    item->SetZ(-5);
    HostItem* top = AddAt(50, 50);
    top->SetZ(float(BaseRectItem::kMaxZ));
    HostItem* apart = AddAt(500, 0);
    apart->SetZ(3);

    item->StackInFrontOfIntersectingItems();
    const auto reopened = [](const BaseRectItem* stored) {
        BaseRectItem copy;
        copy.Deserialize(stored->Serialize());
        return copy.GetZ();
    };
    EXPECT_GT(reopened(item), reopened(top));
    EXPECT_LT(reopened(apart), reopened(top)) << "the others keep their order";
    EXPECT_EQ(undoStack.count(), 1);
    undoStack.undo();
    EXPECT_EQ(std::tuple(item->GetZ(), top->GetZ(), apart->GetZ()), std::tuple(-5.f, float(BaseRectItem::kMaxZ), 3.f));
}

TEST_F(BoardItem, PreviewIsFittedAndKeptUntilDirty)
{
    BaseRectItem item;
    item.SetWidth(200);
    item.SetBackgroundColor(Qt::red);
    const QImage preview = item.GetPreview({64, 64}).toImage();
    EXPECT_EQ(preview.pixelColor(32, 15).alpha(), 0);
    EXPECT_EQ(preview.pixelColor(0, 16), QColor(Qt::red));
    EXPECT_EQ(preview.pixelColor(63, 47), QColor(Qt::red));
    EXPECT_EQ(preview.pixelColor(32, 48).alpha(), 0);

    const qint64 cached = item.GetPreview({64, 64}).cacheKey();
    EXPECT_EQ(item.GetPreview({64, 64}).cacheKey(), cached) << "unchanged, the preview is not drawn again";
    item.MarkPreviewDirty();
    EXPECT_NE(item.GetPreview({64, 64}).cacheKey(), cached);
}

// Search results and the overlay picker show the preview: it used to keep showing an item's old colour, border,
// shape or size until something else about the item happened to change.
TEST_F(BoardItem, PreviewFollowsEveryChangeOfTheItemsLook)
{
    BaseRectItem item;
    item.SetBackgroundColor(Qt::red);
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"background", [&] { item.SetBackgroundColor(Qt::blue); }},
        {"background reset", [&] { item.ResetBackgroundColor(); }},
        {"border",
         [&] {
             item.SetBorderStyle(Qt::SolidLine);
             item.SetBorderWidth(8);
         }},
        {"border colour", [&] { item.SetBorderColor(Qt::green); }},
        {"corner radius", [&] { item.SetCornerRadius(40); }},
        {"width", [&] { item.SetWidth(300); }},
        {"height", [&] { item.SetHeight(30); }},
        {"opacity", [&] { item.SetOpacity(0.5f); }},
    };
    for (const auto& [change, apply] : changes) {
        const QImage before = item.GetPreview({64, 64}).toImage();
        apply();
        EXPECT_NE(item.GetPreview({64, 64}).toImage(), before) << change;
    }
}

TEST_F(BoardItem, BorderSuppressionSurvivesAnExtraPop)
{
    BaseRectItem::PopMediaBorderRenderSuppression();
    {
        const ScopedMediaBorderRenderSuppression guard;
        BaseRectItem().RenderToImage();
        EXPECT_TRUE(BaseRectItem::IsMediaBorderRenderSuppressed());
    }
    EXPECT_FALSE(BaseRectItem::IsMediaBorderRenderSuppressed());
}

TEST_F(BoardItem, LabelKeepsItsSizeOnScreen)
{
    HostItem item;
    item.SetLabel("Hands");
    const auto badgeAt = [&](qreal scale) {
        QImage image(200, 100, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setTransform(QTransform().translate(100, 50).scale(scale, scale).translate(-50, -50));
        item.DrawLabel(&painter);
        painter.end();
        return image;
    };
    EXPECT_GT(badgeAt(1).pixelColor(100, 50).alpha(), 0);
    EXPECT_EQ(badgeAt(4), badgeAt(1));
}

TEST_F(BoardItem, LabelReadsTheRightWayRoundOnAFlippedItem)
{
    HostItem item;
    item.SetLabel("Hands");
    const auto badgeOn = [&](const QTransform& placement) {
        QImage image(300, 200, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setTransform(placement);
        item.DrawLabel(&painter);
        painter.end();
        return image;
    };
    const QTransform upright = QTransform::fromTranslate(100, 50);
    const struct {
        const char* flip;
        QTransform mirror; // About the item's middle, so that it stays where it was.
    } cases[] = {
        {"horizontal", QTransform(-1, 0, 0, 1, 100, 0)},
        {"vertical", QTransform(1, 0, 0, -1, 0, 100)},
    };
    for (const auto& [flip, mirror] : cases)
        EXPECT_EQ(badgeOn(mirror * upright), badgeOn(upright)) << flip;
}

// A widget over the board that changes has only the part of the view beneath it repainted. A label lies above its
// item, outside the item's bounds, and the repaint wiped it there.
TEST_F(BoardItem, LabelSurvivesARepaintOfThePartOfTheViewItLiesIn)
{
    PortalItem* item = AddAt<PortalItem>(100, 200);
    item->SetLabel("Hands");
    const QRect aboveItem(canvas.mapFromScene(QPointF(100, 200)) + QPoint(0, -40), QSize(120, 38));
    const auto paint = [&](const QRegion& region) {
        QImage view(canvas.viewport()->size(), QImage::Format_ARGB32);
        view.fill(Qt::magenta);
        canvas.viewport()->render(&view, region.boundingRect().topLeft(), region);
        return view.copy(aboveItem);
    };
    const QImage whole = paint(canvas.viewport()->rect());
    ASSERT_NE(whole.pixel(aboveItem.width() / 2, aboveItem.height() / 2), whole.pixel(0, 0)) << "the badge is there";
    EXPECT_EQ(paint(aboveItem), whole);
}

TEST_F(BoardItem, OnlyATurnedRectangleIsPaintedWithSoftEdges)
{
    BaseRectItem item;
    const auto softPixelsAt = [&](qreal angle) {
        QImage image(80, 80, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(QTransform().translate(40.3, 40.3).rotate(angle).scale(0.33, 0.33).translate(-50, -50));
        BaseRectItem::PaintDetached(painter, item);
        painter.end();
        int soft = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                soft += image.pixelColor(x, y).alpha() % 255 != 0;
        }
        return std::pair(soft, image.pixelColor(40, 40));
    };
    EXPECT_EQ(softPixelsAt(0), std::pair(0, QColor(Qt::black)));
    EXPECT_GT(softPixelsAt(30).first, 20);
    EXPECT_EQ(softPixelsAt(30).second, QColor(Qt::black));
}

TEST_F(BoardItem, CenterItemFollowsItsHostAndLeavesWithIt)
{
    HostItem* host = AddAt(0, 0);
    HostItem* center = AddAt(900, 900);
    center->SetWidth(20);
    const QUuid centerUid = center->GetUID();
    host->SetCenterItem(canvas.GetItemByUuid(centerUid));

    host->SetItemTransform(QTransform::fromTranslate(100, 200));
    EXPECT_EQ(center->sceneBoundingRect().center(), QPointF(150, 250));
    EXPECT_TRUE(center->IsCenterItem());
    canvas.RemoveItem(host->GetUID());
    EXPECT_FALSE(canvas.GetItemByUuid(centerUid));
}

TEST_F(BoardItem, DoubleClickZoomsOntoTheItemAndBack)
{
    AddAt(-50, -50);
    mouse.DoubleClick({0, 0});
    EXPECT_GT(canvas.ViewScale(), 2);
    mouse.DoubleClick({0, 0});
    EXPECT_EQ(canvas.ViewScale(), 1);
}

// The item that a double click framed last was one for the whole program, so a double click on another board made the
// first board's item frame itself once more before it would go back.
TEST_F(BoardItem, EachBoardRemembersTheItemItsDoubleClickFramed)
{
    AddAt(-50, -50);
    Canvas other(hx::ui::UserPreferences::Get(), &undoGroup);
    other.resize(800, 600);
    other.show();
    other.SetView({}, {-0.5, -0.5, 1, 1});
    const auto item = QSharedPointer<HostItem>::create();
    item->SetItemTransform(QTransform::fromTranslate(-50, -50));
    other.AddItem(item);
    test::CanvasDriver otherMouse(other);

    mouse.DoubleClick({0, 0});
    otherMouse.DoubleClick({0, 0});
    ASSERT_GT(other.ViewScale(), 2);
    mouse.DoubleClick({0, 0});
    EXPECT_EQ(canvas.ViewScale(), 1);
}

TEST_F(BoardItem, HearsEachPreferenceChangeOnceAfterComingBack)
{
    struct Listener : BaseRectItem {
        void OnSettingChanged(const QString&, const QString&, const QVariant&) override { ++changes; }
        int changes = 0;
    };
    const auto item = QSharedPointer<Listener>::create();
    canvas.AddItem(item);
    canvas.RemoveItem(item);
    canvas.AddItem(item);
    SetPreference(Settings::Categories::APPEARANCE, Settings::Appearance::DRAW_GROUP_BORDERS, false);
    EXPECT_EQ(item->changes, 1);
}

// Each item kept a connection of its own to the preferences, so that a board of many thousand items held as many, and
// one change walked them all. The board now tells its items: each on it, in a group or not, on this board or another,
// must still hear each change once.
TEST_F(BoardItem, APreferenceChangeReachesEveryItemOnEveryBoardOnce)
{
    struct Listener : HostItem {
        void OnSettingChanged(const QString& category, const QString& key, const QVariant&) override
        {
            heard.append(category + u'/' + key);
        }
        QStringList heard;
    };
    QList<QSharedPointer<Listener>> listeners;
    const auto listen = [&](Canvas& board) {
        listeners.append(QSharedPointer<Listener>::create());
        board.AddItem(listeners.last());
        return listeners.last();
    };
    listen(canvas);
    const Canvas::ItemList members{listen(canvas), listen(canvas)};
    ASSERT_TRUE(canvas.CreateGroupFromItems(members, QUuid::createUuid()));
    Canvas other(hx::ui::UserPreferences::Get(), &undoGroup);
    listen(other);
    const auto away = listen(canvas);
    canvas.RemoveItem(away);
    listeners.removeAll(away);

    SetPreference(Settings::Categories::APPEARANCE, Settings::Appearance::DRAW_GROUP_BORDERS, false);
    SetPreference(Settings::Categories::WINDOW, Settings::Window::KEEP_TOP_BAR_IN_FRAMELESS_MODE, true);
    const QStringList both{Settings::Categories::APPEARANCE + u'/' + Settings::Appearance::DRAW_GROUP_BORDERS,
                           Settings::Categories::WINDOW + u'/' + Settings::Window::KEEP_TOP_BAR_IN_FRAMELESS_MODE};
    for (const auto& listener : std::as_const(listeners))
        EXPECT_EQ(listener->heard, both);
    EXPECT_TRUE(away->heard.isEmpty()) << "an item taken off the board reads the preferences when it comes back";
}

TEST_F(BoardItem, OpensOnlyWebAddresses)
{
    const test::ScriptedDesktop desktop;
    BaseRectItem item;
    for (const char* address : {"file:///bin/sh", "mailto:a@example.org", "https://example.org/a"}) {
        item.SetSourceUrl(address);
        item.OpenSourceUrlWithDefaultBrowser();
    }
    EXPECT_EQ(desktop.OpenedUrls(), QList<QUrl>{QUrl("https://example.org/a")});
}
