/*
 * Follows progress items through completion and removal, and checks that they look the same at any
 * two zooms compared.
 */
#include "app/items/content/ProgressItem.h"

#include "tests/support/CanvasFixture.h"

using ProgressItemTest = test::CanvasFixture;

TEST_F(ProgressItemTest, LeavesTheCanvasWhenCompleteUnlessToldToStay)
{
    // QPointer turns null when its object is deleted, which lets the test watch the removal.
    const QPointer<ProgressItem> leaving = Add<ProgressItem>();
    const QPointer<ProgressItem> staying = Add<ProgressItem>();
    staying->SetDestroyAfterComplete(false);
    const QSignalSpy completed(staying.data(), &ProgressItem::progressCompleted);

    staying->SetProgress(100);
    leaving->SetProgress(150);
    leaving->SetProgress(100);
    // Completion does not delete the item at once, so the second call above still reaches a living
    // object.
    EXPECT_TRUE(leaving);
    ASSERT_TRUE(test::WaitUntil([&] { return !leaving; }));
    EXPECT_TRUE(staying);
    EXPECT_EQ(completed.size(), 1);
    // The staying item is still on the canvas, yet progress items are left out of its record.
    EXPECT_TRUE(canvas.Serialize(false, false)["items"].toArray().isEmpty());
}

TEST_F(ProgressItemTest, KeepsItsSizeAndCaptionOnScreen)
{
    auto* progress = Add<ProgressItem>();
    progress->SetProgress(-5);
    // Percent signs in the text must not be taken for placeholders when the number is added.
    progress->SetText("a%20b %2");
    EXPECT_EQ(progress->GetCaption(), "a%20b %2 0%");

    const auto shownAt = [&](qreal viewScale) {
        canvas.SetView(QTransform::fromScale(viewScale, viewScale), {-0.5, -0.5, 1, 1});
        const QImage shown = canvas.viewport()->grab().toImage();
        // At a scale of 16 the item is 8 by 1.5 units.
        EXPECT_EQ(progress->rect().size() * viewScale, QSizeF(128, 24));
        return shown.copy({canvas.mapFromScene(0, 0), QSize(128, 24)});
    };
    canvas.SetBackgroundPattern(boardtypes::ECanvasBackgroundPattern::None);
    EXPECT_EQ(shownAt(1), shownAt(16));
}
