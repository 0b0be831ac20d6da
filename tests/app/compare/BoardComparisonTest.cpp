/*
 * Drives media comparison windows from a board window and on their own. Each test starts from a
 * fixture that opens a project named after the running test. The first two tests select items,
 * trigger the board's compare action and look up the resulting windows among the application's
 * top-level widgets; the others build a comparison window directly and check it against a playing
 * board video or the seek slider preference. Preferences and the application's main window are
 * shared state, so when they are set relative to opening or closing a window matters.
 */
#include "app/TessaryApplication.h"
#include "app/compare/MediaComparisonWindow.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/BoardTypes.h"
#include "app/identifiers/Settings.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/video/VideoItem.h"

#include "framework/compare/ComparisonController.h"
#include "framework/compare/ComparisonViewport.h"
#include "framework/compare/MediaFrameSource.h"

#include "tests/support/BoardWindowFixture.h"
#include "tests/support/MediaFixtures.h"

#include "framework/ui/widgets/media/PlaybackControls.h"
#include "framework/ui/widgets/media/SeekSlider.h"

#include <QAction>
#include <QApplication>
#include <QWindow>

class BoardComparison : public test::BoardWindowFixture
{
protected:
    BoardComparison() { OpenNewProject(::testing::UnitTest::GetInstance()->current_test_info()->name()); }

    // Asks Qt afresh on each call instead of keeping pointers, so a closed window drops out
    // whether it was deleted or merely hidden. topLevelWidgets() also returns hidden windows,
    // hence the visibility check.
    static QList<compare::MediaComparisonWindow*> OpenComparisons()
    {
        QList<compare::MediaComparisonWindow*> open;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* comparison = qobject_cast<compare::MediaComparisonWindow*>(widget);
                comparison && comparison->isVisible())
                open.append(comparison);
        }
        return open;
    }
};

TEST_F(BoardComparison, ComparesTwoSelectedMediaAndClosesWithTheBoard)
{
    ActiveCanvas().AddItemFromlocalFile(test::MakeImage("left.png", {64, 48}, Qt::red), {});
    ActiveCanvas().AddItemFromlocalFile(test::MakeVideo("right.mp4", {.frames = 20}), {});
    ActiveCanvas().SelectAllItems();
    QAction* compareAction = window.findChild<QAction*>(actions::ACTION_COMPARE_MEDIA);
    ASSERT_NE(compareAction, nullptr);
    compareAction->trigger();

    ASSERT_EQ(OpenComparisons().size(), 1);
    compare::MediaComparisonWindow* comparison = OpenComparisons().first();
    // Without the board as its parent it went behind the board at the board's next click.
    EXPECT_EQ(comparison->parentWidget(), &window);
    // Without a native handle on the board, a comparison with no transient parent would pass the
    // next check, null being equal to null.
    ASSERT_TRUE(window.windowHandle());
    EXPECT_EQ(comparison->windowHandle()->transientParent(), window.windowHandle());
    hx::compare::ComparisonController* controller = comparison->Controller();
    // The count arrives asynchronously. Only the video has 20 frames, so this also shows that it
    // leads the time line beside the still, whichever side it is on.
    ASSERT_TRUE(test::WaitUntil([&] { return controller->MasterFrameCount() == 20; }));
    EXPECT_EQ(controller->MasterSource()->Kind(), hx::compare::MediaKind::Video);

    // The chosen view is the view of the next window, through the remembered values.
    comparison->SetViewMode(hx::compare::ComparisonViewport::BOnly);
    compareAction->trigger();
    ASSERT_EQ(OpenComparisons().size(), 2);
    for (compare::MediaComparisonWindow* open : OpenComparisons())
        EXPECT_EQ(open->Viewport()->GetViewMode(), hx::compare::ComparisonViewport::BOnly);

    // A quit that the unsaved board stops leaves them open; one that ends the board closes them.
    window.close();
    EXPECT_EQ(OpenComparisons().size(), 2);
    // Set only after the refused close: with Discard in force earlier, the first close would
    // already have ended the board.
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::UNSAVED_BOARD_BEHAVIOR,
                  int(boardtypes::EUnsavedDocumentBehavior::Discard));
    window.close();
    EXPECT_TRUE(OpenComparisons().isEmpty());
}

// A and B followed the order in which the items joined the board, whichever the user picked first.
TEST_F(BoardComparison, TheItemSelectedFirstIsA)
{
    const QUuid olderUid = ActiveCanvas().AddItemFromlocalFile(test::MakeImage("older.png", {64, 48}, Qt::red), {});
    const QUuid newerUid =
        ActiveCanvas().AddItemFromlocalFile(test::MakeImage("newer.png", {64, 48}, Qt::blue), {200, 0});
    // The locked pointer lasts only for its statement, so the raw pointer relies on the board
    // still holding the item. Anything but an image gives an empty path, which the assertion below
    // rejects.
    const auto pathOf = [&](const QUuid& uid) {
        const auto* image = qobject_cast<ImageItem*>(ActiveCanvas().GetItemByUuid(uid).lock().data());
        return image ? image->GetFilePath() : QString();
    };
    const QString older = pathOf(olderUid);
    const QString newer = pathOf(newerUid);
    ASSERT_FALSE(older.isEmpty() || newer.isEmpty());
    QAction* compareAction = window.findChild<QAction*>(actions::ACTION_COMPARE_MEDIA);
    ASSERT_NE(compareAction, nullptr);
    // Both orders are needed: taking A by age would pass the first row, where older.png is picked
    // first, and fail the second, where newer.png is.
    const struct {
        QUuid first, second;
        QString a, b;
    } orders[] = {{olderUid, newerUid, older, newer}, {newerUid, olderUid, newer, older}};
    for (const auto& [first, second, a, b] : orders) {
        SCOPED_TRACE(a.toStdString());
        // Replacing drops the previous round's selection; setSelected then adds the second item
        // after the first, which fixes the order.
        ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{first});
        ActiveCanvas().GetItemByUuid(second).lock()->setSelected(true);
        compareAction->trigger();
        ASSERT_EQ(OpenComparisons().size(), 1);
        compare::MediaComparisonWindow* comparison = OpenComparisons().first();
        EXPECT_EQ(comparison->Controller()->SourceA()->FilePath(), a);
        EXPECT_EQ(comparison->Controller()->SourceB()->FilePath(), b);
        comparison->close();
        // A window left over from this round would make the next round count two.
        ASSERT_TRUE(test::WaitUntil([&] { return OpenComparisons().isEmpty(); }));
    }
}

TEST_F(BoardComparison, PausesTheBoardsMediaWhenComparisonPlaybackStarts)
{
    const QString clip = test::MakeVideo("board.mp4", {.frames = 300});
    // The comparison below is handed no board, so the fixture's window is registered as the main
    // window first; the previous one is put back at the end.
    QMainWindow* const before = TessaryApplication::Get()->GetMainWindow();
    TessaryApplication::Get()->SetMainWindow(&window);
    const QUuid uid = ActiveCanvas().AddItemFromlocalFile(clip, {});
    auto* video = qobject_cast<VideoItem*>(ActiveCanvas().GetItemByUuid(uid).lock().data());
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(test::WaitUntil([&] { return video->GetNumFrames() > 1; }));

    compare::MediaComparisonWindow comparison;
    ASSERT_TRUE(comparison.PrepareForShow(test::MakeImage("still.png"), test::MakeGif("moving.gif", 30, 10)));
    ASSERT_TRUE(test::WaitUntil([&] { return comparison.Controller()->MasterFrameCount() == 30; }));
    // The second round shows that every start of playback pauses the board, not just the first.
    // The check follows Play() without waiting, so the pause has to happen within that call.
    for (int round = 0; round < 2; ++round) {
        video->Play();
        ASSERT_TRUE(video->IsPlaying());
        comparison.Controller()->Play();
        EXPECT_FALSE(video->IsPlaying()) << round;
        comparison.Controller()->Pause();
    }
    TessaryApplication::Get()->SetMainWindow(before);
}

TEST_F(BoardComparison, FollowsTheSeekSliderSizePreference)
{
    const QString still = test::MakeImage("still.png");
    compare::MediaComparisonWindow comparison;
    ASSERT_TRUE(comparison.PrepareForShow(still, test::MakeGif("moving.gif", 5, 10)));
    comparison.show();
    auto* seek = comparison.findChild<hx::ui::widgets::SeekSlider*>();
    ASSERT_NE(seek, nullptr);
    // The width before the preference changes, whatever size that is; only growth is checked, not
    // a pixel value.
    const int small = seek->minimumWidth();
    SetPreference("appearance", "seek_slider_size", static_cast<int>(hx::ui::EUIElementSize::Large));
    EXPECT_GT(seek->minimumWidth(), small);
}

TEST_F(BoardComparison, TakesTheSeekSliderSizeByTheNameThePreferencesFileHolds)
{
    // Measures a fresh set of controls, so the expected widths follow the widget's own sizes
    // instead of fixed pixel numbers.
    const auto widthFor = [](hx::ui::EUIElementSize size) {
        hx::ui::widgets::PlaybackControls reference;
        reference.SetSeekSliderPreferredSize(size);
        return reference.findChild<hx::ui::widgets::SeekSlider*>()->minimumWidth();
    };
    // If the sizes shared one width, the checks below would pass even with the preference ignored.
    ASSERT_NE(widthFor(hx::ui::EUIElementSize::Large), widthFor(hx::ui::EUIElementSize::Small));

    // The file keeps the size by its name, and a change made in the preferences arrives so too.
    SetPreference("appearance", "seek_slider_size", "Large");
    // Built after the preference is set, so Large must be read during construction, while Medium
    // and Small must reach the living window.
    compare::MediaComparisonWindow comparison;
    auto* seek = comparison.findChild<hx::ui::widgets::SeekSlider*>();
    ASSERT_NE(seek, nullptr);
    EXPECT_EQ(seek->minimumWidth(), widthFor(hx::ui::EUIElementSize::Large));
    SetPreference("appearance", "seek_slider_size", "Medium");
    EXPECT_EQ(seek->minimumWidth(), widthFor(hx::ui::EUIElementSize::Medium));
    SetPreference("appearance", "seek_slider_size", "Small");
    EXPECT_EQ(seek->minimumWidth(), widthFor(hx::ui::EUIElementSize::Small));
}
