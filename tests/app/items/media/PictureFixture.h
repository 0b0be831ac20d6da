#pragma once

#include "app/items/annotation/AnnotationFileData.h"
#include "app/items/annotation/AnnotationFileWriter.h"
#include "app/items/media/ImageItem.h"
#include "framework/imagecache/ImageDiskLodCache.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/MediaFixtures.h"

#include <algorithm>

namespace test {

/// Counts its paints, to tell an item that has come to rest from one that keeps asking for itself.
template <typename Item>
class PaintCounting : public Item
{
public:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        ++paints;
        Item::paint(painter, option, widget);
    }

    int paints = 0;
};

/// A copy of the first `share` of the file: what an interrupted copy or download leaves.
inline QString Truncated(const QString& path, double share = 0.5)
{
    const QByteArray bytes = ReadFile(path);
    const QString name = QString("cut%1-%2").arg(qRound(share * 100)).arg(QFileInfo(path).fileName());
    return WriteFile(name, bytes.left(qsizetype(bytes.size() * share)));
}

/// A canvas for items that show a file.
class PictureFixture : public CanvasFixture
{
protected:
    /// The cache is shared by the whole process: what earlier tests left in it must not count here.
    PictureFixture()
    {
        hx::ImageDiskLodCache::Get().ClearMemoryCache();
        hx::ImageDiskLodCache::Get().ClearDiskCache();
    }
    ~PictureFixture() override
    {
        if (m_entriesLimited)
            hx::ImageDiskLodCache::Get().SetMemoryLruLimit(hx::LodMemoryTier().entryLimit);
    }

    template <typename Item>
    Item* AddRecord(const QJsonObject& record)
    {
        return dynamic_cast<Item*>(canvas.AddItem(canvas.CreateItem(record)).lock().data());
    }

    template <typename Item>
    Item* AddFile(const QString& path, const QPointF& scenePos = {})
    {
        return AddRecord<Item>(Item::CreateJsonFromLocalFile({}, path, scenePos));
    }

    /// As saving and opening the board would. `meanwhile` runs while the item does not exist.
    template <typename Item>
    Item* Reopen(
        Item* item, const std::function<void()>& meanwhile = [] {})
    {
        const QJsonObject record = item->Serialize();
        Load({});
        meanwhile();
        return AddRecord<Item>(record);
    }

    QColor ColorAt(const QPointF& scenePos)
    {
        return canvas.viewport()->grab().toImage().pixelColor(canvas.mapFromScene(scenePos));
    }

    [[nodiscard]] bool Shows(const QPointF& scenePos, const QColor& color)
    {
        return WaitUntil([&] { return ColorAt(scenePos) == color; });
    }

    void ZoomTo(float scale, const QPointF& center = {100, 100})
    {
        canvas.SetView(QTransform::fromScale(scale, scale), QRectF(center, QSizeF(1, 1)));
    }

    /// Neither repaints itself nor waits for the cache any more.
    template <typename Item>
    [[nodiscard]] static bool ComesToRest(const PaintCounting<Item>* item)
    {
        return WaitUntil([&] {
            const int paints = item->paints;
            FlushEvents();
            return item->paints == paints && CacheStats().inFlight == 0;
        });
    }

    /// Whether the item draws the red message of a file that is missing or cannot be read.
    template <typename Item>
    [[nodiscard]] static bool ShowsPlaceholderMessage(Item* item)
    {
        const QImage picture = item->RenderToImage();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixelColor(x, y).red() > 100 && picture.pixelColor(x, y).green() < 60)
                    return true;
            }
        }
        return false;
    }

    static hx::ImageDiskLodCache::Stats CacheStats() { return hx::ImageDiskLodCache::Get().GetStats(); }

    /// For the rest of the test, the cache keeps at most that many entries in memory.
    void LimitMemoryEntries(int entries)
    {
        hx::ImageDiskLodCache::Get().SetMemoryLruLimit(entries);
        m_entriesLimited = true;
    }

    /// The loads that the cache has under way once the view has painted a frame, with the pictures whose size is still
    /// being read, which ask for their level once it is known.
    int LoadsAfterFrame()
    {
        canvas.viewport()->repaint();
        const auto measuring =
            std::ranges::count_if(canvas.GetCanvasItems<ImageItem>(false), [](const ImageItem* item) {
                return !item->GetSourceSizeForLod().isValid() && !item->IsUnreadable();
            });
        return CacheStats().inFlight + int(measuring);
    }

    /// Has nothing to load, and starts nothing over the next frames either.
    [[nodiscard]] bool SettlesWithoutLoads()
    {
        if (!WaitUntil([&] { return LoadsAfterFrame() == 0; }))
            return false;
        for (int frame = 0; frame < 5; ++frame) {
            FlushEvents();
            if (LoadsAfterFrame() != 0)
                return false;
        }
        return true;
    }

    /// Moves the view away for a frame and back: the loads under way after the first frame back.
    int LoadsAfterLookingAwayAndBack()
    {
        const QTransform view = canvas.transform();
        const QRectF place = canvas.sceneRect();
        canvas.SetView(view, place.translated(100'000, 0));
        EXPECT_EQ(LoadsAfterFrame(), 0) << "nothing in view";
        canvas.SetView(view, place);
        return LoadsAfterFrame();
    }

    /// Waits until the cache's memory holds one picture, of this size.
    [[nodiscard]] bool KeepsOnly(const QSize& size)
    {
        return WaitUntil([&] {
            canvas.viewport()->repaint();
            return CacheStats().memoryEntries == 1 && CacheStats().memoryBytes == size.width() * size.height() * 4;
        });
    }

    static QString SaveAnnotation(const AnnotationFileData& data)
    {
        const QString path = ScratchPath("annotation");
        EXPECT_TRUE(AnnotationFileWriter::Save(path, data));
        return path;
    }

private:
    bool m_entriesLimited = false;
};

} // namespace test
