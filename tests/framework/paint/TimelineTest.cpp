/*
 * Drives a TimelineWidget and the TestDocument attached to it the way a user would, then checks
 * the document's keys, tags, layers and undo steps as well as the widget's selection, range and
 * pixels. A shared fixture shows the widget, finds the surface that takes the mouse input and
 * turns rows and frames into points for presses, drags, menus and dialogs. Menus and dialogs run
 * while the triggering input is still being handled, so their answers are armed on timers
 * beforehand. Tests that check undo read the step count just before the gesture, so the setup
 * edits don't count towards it.
 */
#include "framework/paint/document/PaintTrack.h"
#include "framework/paint/layers/GroupLayer.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/panels/KeyPropertiesDialog.h"
#include "framework/paint/panels/TagPropertiesDialog.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "tests/framework/paint/PaintFixture.h"
#include "tests/support/Files.h"
#include "tests/support/Waiting.h"
#include "tests/support/WidgetInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace hx::paint {
namespace {

// These repeat the widget's default geometry so that expected positions are computed apart from
// the widget's own mapping. A change of its layout or of its default zoom of 10 px per frame has
// to be made here too.
constexpr int kHeaderPx = 150;
constexpr int kRulerPx = 26;
constexpr int kLanePx = 16;
constexpr int kRowPx = 22;
constexpr int kFramePx = 10;

/// A timeline on screen over an animated document whose only layer "Ink" has keys at the given frames.
class Timeline : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The animated test document already comes with an active layer. The pointer is borrowed
        // from the document, which owns the layer.
        ink = document.ActiveLayer();
        ink->SetName("Ink");
        timeline.resize(900, 260);
        timeline.AttachDocument(&document, nullptr);
        timeline.show();
        // Waiting for exposure lets the first layout and paint happen before a test sends input or
        // reads pixels. The ASSERT lines here are fatal, and GoogleTest skips the test body when
        // SetUp fails that way, so tests may use `surface` without checking it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&timeline));
        // Input goes to this child and not to the timeline itself, so points passed to Press, Drag
        // and the menu helper are in the surface's coordinates.
        surface = timeline.findChild<QWidget*>("TimelineSurface");
        ASSERT_NE(surface, nullptr);
    }

    void AddKeys(PaintLayer* layer, const QList<int>& frames)
    {
        // Keys go in through one document call per frame, so a test that counts undo steps must
        // call this before it reads Steps().
        for (int frame : frames)
            document.InsertKeyUndoable(layer, frame);
    }

    /// The centre of a key's diamond with the default zoom and no scroll.
    QPoint KeyPoint(int row, int frame) const
    {
        // With one tag lane, row 0 and frame 5 give x = 150 + 5 * 10 + 5 = 205 and y = 42 + 11 =
        // 53. After a zoom or a scroll the x no longer fits; tests that change either take x from
        // XFromFrame() and use just the y from here.
        return {kHeaderPx + frame * kFramePx + kFramePx / 2, timeline.RowsTop() + row * kRowPx + kRowPx / 2};
    }

    void Press(QPoint at, Qt::KeyboardModifiers modifiers = {})
    {
        // The button stays down, so a test can let something happen in mid-gesture. The caller has
        // to send the matching release.
        QTest::mousePress(surface, Qt::LeftButton, modifiers, at);
    }
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        // A single move jumps straight to the target. The gesture must therefore work from the
        // press point and the current point, without relying on frames passed in between.
        QTest::mousePress(surface, Qt::LeftButton, modifiers, from);
        QTest::mouseMove(surface, to);
        QTest::mouseRelease(surface, Qt::LeftButton, modifiers, to);
    }

    QList<int> Keys(const PaintLayer* layer) const { return layer->KeyFrames(); }

    /// Opens the context menu at `at` and chooses its entry `text`.
    void ChooseFromMenu(QPoint at, const QString& text)
    {
        bool chosen = false;
        // The timer is armed before the click because its lambda has to run while the click is
        // still being handled: `chosen` is read right after the release, and the lambda refers to
        // locals of this call.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions()) {
                if (action->text() == text) {
                    // Making the entry active and pressing Return triggers it through the menu, as
                    // the keyboard would. The return that follows leaves the loop, since the key
                    // has already dealt with the menu.
                    menu->setActiveAction(action);
                    chosen = true;
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            // An entry that isn't found must still close the menu, or the popup would stay open
            // and hold up the test instead of letting the check below report it.
            menu->close();
        });
        QTest::mousePress(surface, Qt::RightButton, {}, at);
        QTest::mouseRelease(surface, Qt::RightButton, {}, at);
        EXPECT_TRUE(chosen) << "no entry " << text.toStdString();
    }

    /// Once a dialog of the kind is up, lets `fill` edit it and confirms it.
    template <typename Dialog>
    void ConfirmWhenShown(std::function<void(Dialog&)> fill)
    {
        // The timer is a child of the timeline, so one whose dialog never appears is destroyed
        // with the fixture. Until then it keeps polling for the next dialog of that type.
        auto* poll = new QTimer(&timeline);
        // `fill` is copied into the lambda because this function returns before the first timeout.
        // Callers name the dialog type explicitly, since it can't be deduced from a lambda passed
        // as a std::function.
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, fill] {
            Dialog* dialog = timeline.findChild<Dialog*>();
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped before `fill` runs, so that a nested event loop in there can't fire the
            // timer again and fill the dialog twice. deleteLater() is needed because this code
            // runs inside the timer's own signal.
            poll->stop();
            poll->deleteLater();
            fill(*dialog);
            // Clicking the real button takes the dialog's own path for accepting, including
            // whatever is connected to it.
            dialog->GetButton(QMessageBox::Ok)->click();
        });
        poll->start(5);
    }

    // Members are destroyed in reverse order, so declaring the document before the timeline keeps
    // it alive until the widget that is attached to it is gone.
    TestDocument document{TestDocument::Animated};
    TimelineWidget timeline;
    PaintLayer* ink = nullptr;
    QWidget* surface = nullptr;
};

TEST_F(Timeline, LaysTagsInLanesThatNeverShareAFrame)
{
    EXPECT_EQ(timeline.RowsTop(), kRulerPx + kLanePx) << "an empty strip keeps one lane";
    // Both ends of a tag count as its frames. 0..10 and 10..20 share frame 10 and need two lanes,
    // while 0..9 and 10..20 fit in one. In the last case 5..8 and 9..12 share the second lane
    // under 0..30, and 31..40 goes back to the first.
    const struct {
        QList<std::pair<int, int>> spans;
        int lanes;
    } cases[] = {{{{0, 10}, {10, 20}}, 2}, {{{0, 9}, {10, 20}}, 1}, {{{0, 30}, {5, 8}, {9, 12}, {31, 40}}, 2}};
    for (const auto& [spans, lanes] : cases) {
        QList<AnimationTag> tags;
        for (auto [start, end] : spans)
            tags.append({.id = QUuid::createUuid(), .name = "t", .start = start, .end = end});
        // Replaces the whole tag list, so the lanes of one case don't add to those of the next.
        document.SetTagsRaw(tags);
        EXPECT_EQ(timeline.RowsTop(), kRulerPx + lanes * kLanePx) << spans.size();
    }
}

TEST_F(Timeline, MapsPixelsToFramesAndZoomsAroundThePointer)
{
    // Points left of the grid count as frame 0, and a frame owns the pixels from its left edge up
    // to the next one: 159 is still frame 0, 160 is frame 1, and 655 gives (655 - 150) / 10 = 50.
    const struct {
        int x;
        int frame;
    } cases[] = {{0, 0}, {149, 0}, {150, 0}, {159, 0}, {160, 1}, {655, 50}};
    for (const auto& [x, frame] : cases)
        EXPECT_EQ(timeline.FrameFromX(x), frame) << x;

    const QPoint pointer(kHeaderPx + 400, 100);
    // The pointer is at x = 550, which is frame (550 - 150) / 10 = 40 before the zoom.
    const int under = timeline.FrameFromX(pointer.x());
    // 30 is a quarter of the 120 units that a usual wheel notch reports, as touchpads and fine
    // wheels send. Such small turns must not be rounded away to nothing.
    test::TurnWheel(surface, pointer, 30);
    EXPECT_EQ(timeline.XFromFrame(1) - timeline.XFromFrame(0), 11) << "a quarter notch still zooms one pixel";
    // Sixty notches are more than enough at one pixel each to go from 11 to the widest zoom of 48,
    // so the extra turns test the limit. The loop below does the same for the narrowest zoom of 2.
    for (int i = 0; i < 60; ++i)
        test::TurnWheel(surface, pointer, 120);
    EXPECT_EQ(timeline.XFromFrame(1) - timeline.XFromFrame(0), 48);
    // The zoom has to scroll as well: at 48 px per frame without scrolling, x = 550 would show
    // frame 400 / 48 = 8 instead of 40.
    EXPECT_EQ(timeline.FrameFromX(pointer.x()), under) << "the frame under the pointer stays";
    for (int i = 0; i < 60; ++i)
        test::TurnWheel(surface, pointer, -120);
    EXPECT_EQ(timeline.XFromFrame(1) - timeline.XFromFrame(0), 2);
}

TEST_F(Timeline, LastFrameReachesTheFurthestKeyHoldPositionAndTag)
{
    // 120 is the last frame before there are keys, holds or tags. Each edit below reaches further
    // than the one before it, so the new value can come only from the kind of content just added:
    // 130 from the key, 130 + 15 = 145 from its hold, then the position key and the tag.
    EXPECT_EQ(timeline.LastFrame(), 120);
    AddKeys(ink, {130});
    EXPECT_EQ(timeline.LastFrame(), 130);
    document.SetKeyHoldUndoable(ink, 130, true, 15);
    EXPECT_EQ(timeline.LastFrame(), 145);
    ink->SetPositionKeyRaw(150, {3, 3});
    EXPECT_EQ(timeline.LastFrame(), 150);
    document.AddTagUndoable({.name = "Walk", .start = 10, .end = 160});
    EXPECT_EQ(timeline.LastFrame(), 160);

    // However far a tag reaches, only what is on screen is drawn, and the end can be shown.
    document.AddTagUndoable({.name = "Long", .start = 0, .end = 1'000'000'000});
    EXPECT_EQ(timeline.LastFrame(), 1'000'000'000);
    // At 10 px per frame this end lies 10,000,000,000 px along the grid, beyond the 2,147,483,647
    // that a 32-bit int holds. The grab forces a paint at that scroll position.
    timeline.GoToEnd();
    EXPECT_EQ(document.CurrentFrame(), 1'000'000'000);
    EXPECT_FALSE(surface->grab().isNull());
    timeline.GoToStart();
    EXPECT_EQ(timeline.XFromFrame(0), kHeaderPx);
}

TEST_F(Timeline, BuildsRowsFromTracksAndKeyedLayers)
{
    ASSERT_EQ(timeline.Rows().size(), 1) << "a document without keys shows its active layer";
    EXPECT_EQ(timeline.Rows()[0].layer, ink);

    // The group itself has no keys and is expected to get no row. It is there so that "Nested" has
    // a parent, which the expected name shows by a bullet in front.
    GroupLayer* group = document.AddGroupLayerUndoable("Group");
    PaintLayer* nested = document.AddPaintLayerUndoable("Nested", group);
    PaintLayer* tracked = document.AddPaintLayerUndoable("Tracked");
    AddKeys(ink, {0});
    AddKeys(nested, {2});
    AddKeys(tracked, {4});
    PaintTrack* track = document.AddTrackUndoable("Walk");
    document.AssignLayerToTrackUndoable(track, tracked);
    document.AddTrackUndoable("Spare");

    QStringList names;
    for (const TimelineWidget::Row& row : timeline.Rows())
        names << row.name;
    // Tracks come first in their own order, even one without layers, followed by keyed layers that
    // belong to no track. "Tracked" is missing as a row of its own because the "Walk" row already
    // stands for it.
    EXPECT_EQ(names, (QStringList{"Walk", "Spare", "Ink", QString::fromUtf8("\u2022 Nested")}));
    EXPECT_EQ(timeline.Rows()[0].layers, QList<PaintLayer*>{tracked});
    // The row of an empty track has no layer, so code that takes a layer from a row must allow for
    // null.
    EXPECT_EQ(timeline.Rows()[1].layer, nullptr);
}

TEST_F(Timeline, PaintsWhatReachesTheVisibleFramesFromOffScreen)
{
    // Wide enough for the controls to stay on one row, so that the frames 30 and 60 fall either side of the view.
    timeline.resize(1300, 260);
    // Lets the layout that follows the resize take effect before the view is scrolled.
    QCoreApplication::processEvents();
    PaintLayer* shade = document.AddPaintLayerUndoable("Shade");
    // Between 30 and 95 the layer has no key, so the drawing of 30 has to be shown across the left
    // edge of the view. This is the case in which painting only the visible keys would leave a
    // gap.
    AddKeys(ink, {30, 95});
    AddKeys(shade, {70, 85, 105});
    document.SetKeyHoldUndoable(shade, 70, true, 6);
    document.AddTagUndoable({.id = QUuid::createUuid(), .name = "Walk", .start = 20, .end = 70});
    document.AddTagUndoable({.id = QUuid::createUuid(),
                             .name = "Bounce",
                             .color = QColor(255, 170, 90),
                             .start = 70,
                             .end = 110,
                             .direction = AnimationDirection::PingPong});
    test::ByToolTip<QSpinBox>(timeline, "Range start")->setValue(80);
    test::ByToolTip<QSpinBox>(timeline, "Range end")->setValue(115);
    test::ByToolTip(timeline, "Loop between Start and End")->click();
    timeline.SetGhostEnabled(true);
    timeline.SetGhostRange(3, 2);
    // Frames 85 to 105 in row 1 take in the keys 85 and 105 of "Shade". The key at 95 lies in row
    // 0 and stays unselected, which gives the two colours compared at the end.
    timeline.SelectKeysInRect(85, 105, 1, 1, false);
    // The zoom comes before the jump, because how far the view scrolls to show frame 100 depends
    // on it. The 1150 px right of the names hold 57 whole frames at 20 px each, too few for 30 and
    // 100 together.
    timeline.SetFrameZoom(20, -1);
    timeline.GoToFrame(100);
    ASSERT_GT(timeline.FrameFromX(kHeaderPx), 30) << "the keys at 30 and the tag's start lie left of the view";
    test::SaveScreenshot(&timeline, "timeline");

    // Rendering into an image of the surface's own size keeps one image pixel per widget
    // coordinate, so positions from XFromFrame() and KeyCenter() can be used to read it.
    QImage image(surface->size(), QImage::Format_ARGB32);
    surface->render(&image);
    const QColor rowBackground(46, 46, 48);
    // Samples two pixels inside the frame's cell rather than on its left boundary.
    const auto at = [&](int frame, int y) { return image.pixelColor(timeline.XFromFrame(frame) + 2, y); };
    const int inkY = timeline.KeyCenter(0, 0).y();
    const int shadeY = timeline.KeyCenter(1, 0).y();
    // These comparisons with the plain background only ask that something is drawn there, so they
    // don't depend on the colour of the bar or the tag.
    EXPECT_NE(at(60, inkY), rowBackground) << "the drawing of the key at 30 stays visible up to the next key";
    const QColor stripBackground(38, 38, 40);
    EXPECT_NE(at(60, kRulerPx + kLanePx / 2), stripBackground) << "a tag that begins off screen";
    EXPECT_EQ(image.pixelColor(kHeaderPx / 2, kRulerPx + kLanePx / 2), stripBackground) << "but not under the names";
    EXPECT_EQ(at(78, shadeY), rowBackground) << "a hold of 6 frames from 70 ends at 76";
    EXPECT_EQ(image.pixelColor(timeline.KeyCenter(1, 85)), QColor(120, 200, 255)) << "a selected key";
    EXPECT_EQ(image.pixelColor(timeline.KeyCenter(0, 95)), QColor(230, 200, 80));
}

TEST_F(Timeline, FrameNumbersKeepApartAtEveryZoom)
{
    // The length is raised first so that frame 2000 lies inside the timeline.
    timeline.SetTimelineLength(3000);
    for (int zoom : {2, 3, 10}) {
        timeline.SetFrameZoom(zoom, -1);
        timeline.GoToFrame(2000); // four digits
        const QImage ruler = surface->grab().toImage();
        // The widest stretch of the grid's ruler whose white columns lie no further apart than glyphs of one number.
        constexpr int kGlyphGapPx = 2;
        int runStart = -1;
        int lastInk = -1;
        int longest = 0;
        for (int x = kHeaderPx; x < ruler.width(); ++x) {
            // A column counts as lit if one bright pixel turns up in the upper 22 rows of the
            // ruler; the lowest 4 rows are left out. This `ink` hides the fixture's layer of the
            // same name inside the loop.
            bool ink = false;
            for (int y = 0; y < kRulerPx - 4 && !ink; ++y)
                ink = qGray(ruler.pixel(x, y)) > 200;
            if (ink) {
                // A stretch begins at its first lit column and goes on over gaps of up to two dark
                // columns, the space between digits. A gap of three or more ends it, and the next
                // lit column starts a new one.
                runStart = runStart < 0 ? x : runStart;
                lastInk = x;
            } else if (runStart >= 0 && x - lastInk > kGlyphGapPx) {
                runStart = -1;
            }
            if (runStart >= 0)
                longest = std::max(longest, lastInk - runStart + 1);
        }
        // Numbers that keep apart give stretches about one number wide. Two that touch or overlap
        // merge into one of about two widths, which is what the limit catches.
        EXPECT_LT(longest, 2 * surface->fontMetrics().horizontalAdvance("2000")) << "zoom " << zoom;
    }
}

TEST_F(Timeline, MarqueeSelectsKeysAndADragMovesThemInOneStep)
{
    PaintLayer* second = document.AddPaintLayerUndoable("Second");
    AddKeys(ink, {2, 5, 9});
    AddKeys(second, {3, 20});
    ASSERT_EQ(timeline.Rows().size(), 2);
    // Looks up which row belongs to which layer, so the rest of the test holds whatever order the
    // rows come in.
    const int rowOfInk = timeline.Rows()[0].layer == ink ? 0 : 1;
    const int rowOfSecond = 1 - rowOfInk;

    // From above frame 1 of the first row to below frame 6 of the second.
    const QPoint from(kHeaderPx + 1 * kFramePx + 2, timeline.RowsTop() + 2);
    // The rectangle runs from x = 162 to 215, which is frames 1 to 6, and over both 22 px rows. It
    // takes in 2 and 5 of the first layer and 3 of the second, while 9 and 20 lie to its right.
    const QPoint to(kHeaderPx + 6 * kFramePx + 5, timeline.RowsTop() + 2 * kRowPx - 2);
    Drag(from, to);
    EXPECT_EQ(timeline.SelectedKeyCount(), 3);
    EXPECT_TRUE(timeline.IsKeySelected(ink, 2) && timeline.IsKeySelected(ink, 5) && timeline.IsKeySelected(second, 3));
    EXPECT_FALSE(timeline.IsKeySelected(ink, 9));

    const int steps = document.Steps();
    // The selection moves by +4: 2 goes to 6 and 3 to 7, but 5 would land on the unselected key at
    // 9. The drag must not overwrite that key, so 5 stays where it is and remains selected.
    Drag(KeyPoint(rowOfInk, 5), KeyPoint(rowOfInk, 5) + QPoint(4 * kFramePx, 0));
    EXPECT_EQ(Keys(ink), (QList<int>{5, 6, 9})) << "the key at 5 stays, since 9 is taken";
    EXPECT_EQ(Keys(second), (QList<int>{7, 20}));
    EXPECT_EQ(document.Steps(), steps + 1);
    EXPECT_TRUE(timeline.IsKeySelected(ink, 5) && timeline.IsKeySelected(ink, 6) && timeline.IsKeySelected(second, 7));
    EXPECT_EQ(timeline.SelectedKeyCount(), 3);

    // Dragged far left, the earliest key stops at frame 0 and the rest keep their spacing.
    Drag(KeyPoint(rowOfSecond, 7), QPoint(kHeaderPx + 1, KeyPoint(rowOfSecond, 7).y()));
    EXPECT_EQ(Keys(ink), (QList<int>{0, 1, 9}));
    EXPECT_EQ(Keys(second), (QList<int>{2, 20}));

    // One undo per drag brings back the first layout, including the key that had stayed put in the
    // first drag.
    document.Undo();
    document.Undo();
    EXPECT_EQ(Keys(ink), (QList<int>{2, 5, 9}));
    EXPECT_EQ(Keys(second), (QList<int>{3, 20}));
}

TEST_F(Timeline, KeysMoveAsFarAsThePointerFromWhereItPressed)
{
    AddKeys(ink, {2});
    document.SetKeyHoldUndoable(ink, 2, true, 6); // a bar over frames 2..8
    const int y = KeyPoint(0, 2).y();
    // Frame 6 is on the bar but four frames right of its key, and well away from the bar's end
    // edge at frame 9. A drag that set the key to the pointer's frame would throw it from 2 to 6.
    const int onBar = timeline.XFromFrame(6) + 5;
    const int steps = document.Steps();
    Drag({onBar, y}, {onBar + 2, y});
    EXPECT_EQ(Keys(ink), QList<int>{2}) << "a press on the hold bar that barely moves keeps its key in place";
    EXPECT_EQ(document.Steps(), steps);

    // 30 px are three frames, so the key goes from 2 to 5. The distance from the press counts, not
    // the frame under the pointer, which is 9.
    Drag({onBar, y}, {onBar + 3 * kFramePx, y});
    EXPECT_EQ(Keys(ink), QList<int>{5}) << "three frames to the right";
}

TEST_F(Timeline, ModifierClicksEditTheSelectionFromTheAnchor)
{
    AddKeys(ink, {2, 4, 6, 8});
    // A plain click selects the key at 2 and makes it the anchor. The Shift click on 6 then takes
    // in 2, 4 and 6, and the Ctrl click takes out 4 alone.
    Press(KeyPoint(0, 2));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, KeyPoint(0, 2));
    Press(KeyPoint(0, 6), Qt::ShiftModifier);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::ShiftModifier, KeyPoint(0, 6));
    EXPECT_EQ(timeline.SelectedKeyCount(), 3);
    Press(KeyPoint(0, 4), Qt::ControlModifier);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::ControlModifier, KeyPoint(0, 4));
    EXPECT_FALSE(timeline.IsKeySelected(ink, 4));
    EXPECT_EQ(timeline.SelectedKeyCount(), 2);
    QTest::keyClick(surface, Qt::Key_Escape);
    EXPECT_EQ(timeline.SelectedKeyCount(), 0);
}

TEST_F(Timeline, CopiesAndPastesSelectedKeysAtTheCurrentFrameInOneStep)
{
    PaintLayer* second = document.AddPaintLayerUndoable("Second");
    AddKeys(ink, {12, 15});
    AddKeys(second, {10});
    document.SetKeyHoldUndoable(ink, 12, true, 2);
    // Selects keys on two layers, with the earliest at 10 on "Second". Pasting puts that one on
    // the current frame and keeps the distances of the others.
    timeline.SelectAllKeys();
    timeline.CopyKeyAtCurrent();
    ASSERT_TRUE(timeline.HasCopiedKey());

    timeline.GoToFrame(30);
    const int steps = document.Steps();
    timeline.PasteKeyAtCurrent();
    EXPECT_EQ(document.Steps(), steps + 1);
    // Undo texts are indexed from zero, so the old step count is the index of the newest step.
    EXPECT_EQ(document.GetUndoStack()->text(steps), "Paste Keys");
    // The offset is 30 - 10 = 20 for both layers, so 12 and 15 land on 32 and 35. Measured from
    // each layer's own first key, 12 would have landed on 30.
    EXPECT_EQ(Keys(ink), (QList<int>{12, 15, 32, 35}));
    EXPECT_EQ(Keys(second), (QList<int>{10, 30}));
    // The copy carries the key's hold along and not just its drawing.
    EXPECT_TRUE(ink->HasHoldAt(32));
    EXPECT_EQ(ink->HoldFramesAt(32), 2);

    // Without a selection or a key on the current frame, copying empties the clipboard.
    timeline.ClearKeySelection();
    timeline.GoToFrame(50);
    timeline.CopyKeyAtCurrent();
    EXPECT_FALSE(timeline.HasCopiedKey());
}

TEST_F(Timeline, DeleteWithFocusOnTheTimelineRemovesTheSelectedKeys)
{
    AddKeys(ink, {1, 3, 5});
    // The marquee runs from x = 152 to 190, the left edge of frame 4, so it takes the keys at 1
    // and 3 and leaves 5.
    Drag(QPoint(kHeaderPx + 2, timeline.RowsTop() + 2), QPoint(kHeaderPx + 4 * kFramePx, timeline.RowsTop() + 20));
    ASSERT_EQ(timeline.SelectedKeyCount(), 2);
    ASSERT_TRUE(timeline.HasTimelineFocus()) << "a press on the surface takes the focus";

    // The editor's delete command goes to the timeline while it has the focus.
    const int steps = document.Steps();
    if (timeline.HasTimelineFocus())
        timeline.SelectedKeyCount() > 0 ? timeline.DeleteSelectedKeys() : timeline.DeleteKeyAtCurrent();
    EXPECT_EQ(Keys(ink), QList<int>{5});
    EXPECT_EQ(document.Steps(), steps + 1);
    EXPECT_EQ(document.GetUndoStack()->text(steps), "Delete keys");
    EXPECT_EQ(timeline.SelectedKeyCount(), 0);
}

// The key edits that group their steps open no step while the document takes no edit, as during playback.
TEST_F(Timeline, KeyEditsOfALockedDocumentLeaveNoEmptyStepAndKeepTheSelection)
{
    PaintLayer* second = document.AddPaintLayerUndoable("Second");
    PaintTrack* track = document.AddTrackUndoable("Both");
    // Both layers share one track, so frame 2 of that row stands for a key on each. An edit there
    // covers several layers and has to be grouped into one step.
    document.AssignLayerToTrackUndoable(track, ink);
    document.AssignLayerToTrackUndoable(track, second);
    AddKeys(ink, {2, 4});
    AddKeys(second, {2});
    timeline.SelectAllKeys();
    timeline.CopyKeyAtCurrent();
    ASSERT_EQ(timeline.SelectedKeyCount(), 3);

    // Plays the part of the host, which locks the document for as long as playback runs.
    QObject::connect(&timeline, &TimelineWidget::playbackActiveChanged, &document,
                     [this](bool playing) { document.SetEditable(!playing); });
    timeline.TogglePlayback();
    ASSERT_FALSE(document.IsEditable());
    const int steps = document.Steps();
    timeline.DeleteSelectedKeys();
    timeline.PasteKeyAtCurrent();
    EXPECT_EQ(document.Steps(), steps);
    EXPECT_EQ(timeline.SelectedKeyCount(), 3) << "what was not deleted stays selected";
    timeline.StopPlayback();

    // The key dialog stops playback itself; a document that is locked otherwise refuses the hold of the row's keys.
    document.SetEditable(false);
    ConfirmWhenShown<KeyPropertiesDialog>(
        [](KeyPropertiesDialog& dialog) { dialog.findChild<QCheckBox*>()->setChecked(true); });
    ChooseFromMenu(KeyPoint(0, 2), "Key Properties...");
    EXPECT_EQ(document.Steps(), steps);
    // Deleting after the unlock proves that the earlier calls did nothing because of the lock and
    // not because the selection was empty.
    document.SetEditable(true);
    timeline.DeleteSelectedKeys();
    EXPECT_EQ(document.Steps(), steps + 1);
    EXPECT_EQ(document.GetUndoStack()->text(steps), "Delete keys");
}

TEST_F(Timeline, AddTrackTakesTheActiveLayerOnceAndThenMakesItsOwn)
{
    auto* addTrack = test::ByToolTip(timeline, "Add a track with its own layer");
    ASSERT_NE(addTrack, nullptr);
    // The active layer belongs to no track yet, so the first click takes it over and makes no new
    // layer.
    addTrack->click();
    ASSERT_EQ(document.Tracks().size(), 1);
    EXPECT_EQ(document.Tracks()[0]->Name(), "Track 1");
    EXPECT_EQ(document.Tracks()[0]->LayerIds(), QList<QUuid>{ink->Id()});

    // The active layer now sits in "Track 1". A second click must not put it into another track,
    // so the new track gets a layer of its own, which becomes the active one.
    addTrack->click();
    ASSERT_EQ(document.Tracks().size(), 2);
    EXPECT_EQ(document.ActiveTrack(), document.Tracks()[1]);
    ASSERT_NE(document.ActiveLayer(), ink);
    EXPECT_EQ(document.ActiveLayer()->Name(), "Track 2 Layer");
    EXPECT_EQ(document.Tracks()[1]->LayerIds(), QList<QUuid>{document.ActiveLayer()->Id()});
}

TEST_F(Timeline, TheRepeatButtonChangesTheHoldModeAsOneUndoStep)
{
    auto* repeat = qobject_cast<QAbstractButton*>(test::ByToolTip(timeline, "Keep drawings visible on later frames"));
    ASSERT_NE(repeat, nullptr);
    // A checked button stands for HoldPrevious, the mode this document starts in. The click below
    // unchecks it and gives HoldExplicit.
    ASSERT_EQ(document.HoldMode(), FrameHoldMode::HoldPrevious);
    ASSERT_TRUE(repeat->isChecked());

    // The mode decides what every frame without a key shows, so a host that saves only changed work must see it.
    document.GetUndoStack()->setClean();
    QTest::mouseClick(repeat, Qt::LeftButton);
    EXPECT_EQ(document.HoldMode(), FrameHoldMode::HoldExplicit);
    EXPECT_FALSE(document.GetUndoStack()->isClean());
    document.Undo();
    EXPECT_EQ(document.HoldMode(), FrameHoldMode::HoldPrevious);
    EXPECT_TRUE(repeat->isChecked()) << "the button follows the undo";

    document.SetEditable(false);
    // Qt toggles a checkable button by itself when a click reaches it, so a refused change has to
    // set the button back to the document's mode.
    QTest::mouseClick(repeat, Qt::LeftButton);
    EXPECT_EQ(document.HoldMode(), FrameHoldMode::HoldPrevious);
    EXPECT_TRUE(repeat->isChecked()) << "a document that refuses edits keeps its mode on the button";
}

TEST_F(Timeline, DeletesTheKeysInTheRangeEvenWhileItIsOff)
{
    AddKeys(ink, {5, 10, 15, 20, 25});
    test::ByToolTip<QSpinBox>(timeline, "Range end")->setValue(20);
    test::ByToolTip<QSpinBox>(timeline, "Range start")->setValue(10);
    ASSERT_FALSE(timeline.IsRangeEnabled());
    const int steps = document.Steps();
    timeline.DeleteKeysInRange();
    // Both ends of the range are included: 10 and 20 go together with 15. The range doesn't have
    // to be switched on for this.
    EXPECT_EQ(Keys(ink), (QList<int>{5, 25}));
    // The three keys went in three steps, so one Ctrl+Z brought back only the last of them.
    EXPECT_EQ(document.Steps(), steps + 1);
    document.Undo();
    EXPECT_EQ(Keys(ink), (QList<int>{5, 10, 15, 20, 25}));
}

TEST_F(Timeline, KeyAndTagDialogsEditInOneUndoStepEach)
{
    AddKeys(ink, {3, 9});
    timeline.GoToFrame(6);

    int steps = document.Steps();
    ConfirmWhenShown<KeyPropertiesDialog>([](KeyPropertiesDialog& dialog) {
        dialog.findChild<QCheckBox*>()->setChecked(true);
        dialog.findChild<QSpinBox*>()->setValue(4);
    });
    // The dialog is filled and confirmed inside this call. Ticking the hold and entering its 4
    // frames count as one step, because the edit is applied when the dialog is confirmed.
    ChooseFromMenu(KeyPoint(0, 3), "Key Properties...");
    EXPECT_TRUE(ink->HasHoldAt(3));
    EXPECT_EQ(ink->HoldFramesAt(3), 4);
    EXPECT_EQ(document.Steps(), steps + 1);
    EXPECT_EQ(document.CurrentFrame(), 6) << "a dialog stops only playback that runs, which would rewind";

    // Without a range or a selection, a new tag spans the current frame.
    steps = document.Steps();
    ConfirmWhenShown<TagPropertiesDialog>([](TagPropertiesDialog& dialog) {
        // These checks run before OK is clicked, so they see the values that the dialog was opened
        // with.
        EXPECT_EQ(dialog.Tag().name, "Tag 1");
        EXPECT_EQ(std::pair(dialog.Tag().start, dialog.Tag().end), std::pair(6, 6));
        // The last spin box holds the tag's end: setting it to 8 turns the proposed 6..6 into
        // 6..8.
        dialog.findChildren<QSpinBox*>().last()->setValue(8);
    });
    // The click is on frame 40, yet the new tag starts at the current frame 6, so the place of the
    // click doesn't decide the span.
    ChooseFromMenu(QPoint(timeline.XFromFrame(40), kRulerPx + kLanePx / 2), "New Tag...");
    ASSERT_EQ(document.Tags().size(), 1);
    const AnimationTag created = document.Tags()[0];
    EXPECT_EQ(std::pair(created.start, created.end), std::pair(6, 8));
    EXPECT_EQ(document.Steps(), steps + 1);
    EXPECT_EQ(std::pair(timeline.EffectiveStart(), timeline.EffectiveEnd()), std::pair(6, 8)) << "and is active";

    steps = document.Steps();
    ConfirmWhenShown<TagPropertiesDialog>(
        [](TagPropertiesDialog& dialog) { dialog.findChild<QLineEdit*>()->setText("Walk"); });
    // Frame 7 lies inside the new tag 6..8, so the double click opens that tag for editing.
    QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(timeline.XFromFrame(7), kRulerPx + kLanePx / 2));
    EXPECT_EQ(document.TagById(created.id).name, "Walk");
    EXPECT_EQ(document.Steps(), steps + 1);
    document.GetUndoStack()->undo();
    // One undo takes back the new name alone. The tag is still found by its id, so creating it and
    // renaming it are separate steps.
    EXPECT_EQ(document.TagById(created.id).name, "Tag 1");
}

TEST_F(Timeline, RenamingARowWhoseTrackOrLayerGoesWhileTheDialogIsOpenRenamesNothing)
{
    using ui::widgets::MessageBoxDialog;
    // x = 20 lies in the column of names and not in the grid, where a double click would add or
    // remove a key instead.
    const QPoint header(20, timeline.RowsTop() + kRowPx / 2);
    const auto renameRow0 = [&](const QString& text, std::function<void()> meanwhile) {
        ConfirmWhenShown<MessageBoxDialog>([text, meanwhile](MessageBoxDialog& dialog) {
            // `meanwhile` runs after the dialog has opened and before it is confirmed, so the
            // target can vanish between the two.
            meanwhile();
            dialog.findChild<QLineEdit*>()->setText(text);
        });
        QTest::mouseDClick(surface, Qt::LeftButton, {}, header);
    };

    AddKeys(ink, {0});
    renameRow0("Line", [] {});
    EXPECT_EQ(ink->Name(), "Line") << "a layer row renames its layer";

    PaintTrack* track = document.AddTrackUndoable("Walk");
    document.AssignLayerToTrackUndoable(track, ink);
    // The rows are brought up to date first, so row 0 is the track's and no longer the layer's
    // own. The double click must hit the track here.
    timeline.RebuildRows();
    renameRow0("Run", [&] { document.RemoveTrackUndoable(track); });
    EXPECT_TRUE(document.Tracks().isEmpty());
    // A single undo has to bring the track back. A rename that had added a step of its own would
    // be undone instead, and the track would still be missing below.
    document.GetUndoStack()->undo();
    ASSERT_EQ(document.Tracks().size(), 1);
    EXPECT_EQ(document.Tracks()[0]->Name(), "Walk") << "the deleted track came back renamed";

    document.RemoveTrackUndoable(document.Tracks()[0]);
    timeline.RebuildRows();
    // `ink` is read again after the undo, so the test relies on the undo restoring the same layer
    // object rather than a copy.
    renameRow0("Gone", [&] { document.RemoveLayerUndoable(ink); });
    document.GetUndoStack()->undo();
    EXPECT_EQ(ink->Name(), "Line") << "the deleted layer came back renamed";
}

TEST_F(Timeline, DragsAHoldUpToTheNextKey)
{
    AddKeys(ink, {2, 10});
    document.SetKeyHoldUndoable(ink, 2, true, 3);
    const int y = KeyPoint(0, 2).y();
    const int steps = document.Steps();
    // A hold of 3 from key 2 covers frames 2 to 5, so its end edge is the left side of frame 2 + 3
    // + 1 = 6. The next key is at 10, which leaves frames 3 to 9 and caps the hold at 7.
    Drag(QPoint(timeline.XFromFrame(2 + 3 + 1), y), QPoint(timeline.XFromFrame(30), y));
    EXPECT_EQ(ink->HoldFramesAt(2), 7) << "a hold stops before the next key";
    EXPECT_EQ(document.Steps(), steps + 1);
}

TEST_F(Timeline, EdgesOfHoldsAndTagsGoToTheNearestFrameBoundary)
{
    AddKeys(ink, {0});
    document.SetKeyHoldUndoable(ink, 0, true, 4); // ends at the boundary before frame 5
    const AnimationTag walk{.id = QUuid::createUuid(), .name = "Walk", .start = 20, .end = 30};
    document.AddTagUndoable(walk);
    const int rowY = KeyPoint(0, 0).y();
    const int tagY = kRulerPx + kLanePx / 2;
    // `hold` and `tag` are the values after the drag. The cases build on each other, so the hold
    // of 8 from the first real drag is also expected in the last case. There the edge is dropped 6
    // px into frame 8, nearer to boundary 9, so frames 0 to 8 are covered. The tag's edge is
    // dropped 4 px into frame 34, nearer to boundary 34, so the tag ends at 33.
    const struct {
        int fromX;
        int toX;
        int y;
        int hold;
        std::pair<int, int> tag;
    } cases[] = {
        // A press just beside an edge that barely moves changes nothing.
        {timeline.XFromFrame(5) + 3, timeline.XFromFrame(5) + 4, rowY, 4, {20, 30}},
        {timeline.XFromFrame(5) - 3, timeline.XFromFrame(5) - 2, rowY, 4, {20, 30}},
        {timeline.XFromFrame(20) + 3, timeline.XFromFrame(20) - 2, tagY, 4, {20, 30}},
        {timeline.XFromFrame(31) - 3, timeline.XFromFrame(31) + 2, tagY, 4, {20, 30}},
        // Dragged into a frame, the edge takes in the frame whose boundary is nearer.
        {timeline.XFromFrame(5), timeline.XFromFrame(8) + 6, rowY, 8, {20, 30}},
        {timeline.XFromFrame(31), timeline.XFromFrame(34) + 4, tagY, 8, {20, 33}},
    };
    for (const auto& [fromX, toX, y, hold, tag] : cases) {
        const int steps = document.Steps();
        // Worked out before the drag, while the document still holds the old values. It decides
        // whether one undo step is expected or none; a drag without effect must leave no empty
        // step.
        const bool changes = hold != ink->HoldFramesAt(0) || tag.second != document.TagById(walk.id).end;
        Drag({fromX, y}, {toX, y});
        EXPECT_EQ(ink->HoldFramesAt(0), hold) << fromX << " to " << toX;
        const AnimationTag moved = document.TagById(walk.id);
        EXPECT_EQ(std::pair(moved.start, moved.end), tag) << fromX << " to " << toX;
        EXPECT_EQ(document.Steps(), steps + (changes ? 1 : 0)) << fromX << " to " << toX;
    }
}

TEST_F(Timeline, TagGesturesMoveAndResizeTagsInOneStepEach)
{
    const AnimationTag walk{.id = QUuid::createUuid(), .name = "Walk", .start = 2, .end = 12};
    const int y = kRulerPx + kLanePx / 2;
    // The first case presses on frame 7 and drags to 0, which asks for -7. The tag starts at 2, so
    // it moves by just -2 and 2..12 becomes 0..10. In the other two the dragged edge meets the
    // fixed one and leaves a tag of one frame.
    const struct {
        int fromX;
        int toFrame;
        int start;
        int end;
    } cases[] = {
        {timeline.XFromFrame(7) + 2, 0, 0, 10},   // the body stops at frame 0 and keeps its length
        {timeline.XFromFrame(2) + 1, 30, 12, 12}, // the start edge stops at the end
        {timeline.XFromFrame(13) - 1, 0, 2, 2},   // the end edge stops at the start
    };
    for (const auto& [fromX, toFrame, start, end] : cases) {
        // Puts the tag back to 2..12 with the same id, so the cases don't depend on each other and
        // the result can be looked up by that id.
        document.SetTagsRaw({walk});
        const int steps = document.Steps();
        Drag({fromX, y}, {timeline.XFromFrame(toFrame) + 2, y});
        const AnimationTag moved = document.TagById(walk.id);
        EXPECT_EQ(std::pair(moved.start, moved.end), std::pair(start, end)) << fromX << " to " << toFrame;
        EXPECT_EQ(document.Steps(), steps + 1);
    }
}

TEST_F(Timeline, AClickOnATagMakesItDriveTheRangeAndASecondClickLetsGo)
{
    AnimationTag walk{.id = QUuid::createUuid(), .name = "Walk", .start = 2, .end = 12};
    document.AddTagUndoable(walk);
    const QPoint onTag(timeline.XFromFrame(6), kRulerPx + kLanePx / 2);
    const auto click = [&] {
        Press(onTag);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, onTag);
    };
    const auto range = [&] { return std::pair(timeline.EffectiveStart(), timeline.EffectiveEnd()); };
    click();
    ASSERT_TRUE(timeline.IsRangeEnabled());
    EXPECT_EQ(range(), std::pair(2, 12));
    // The local copy keeps its id, so the update changes the tag in the document instead of adding
    // a second one.
    walk.end = 14;
    document.UpdateTagUndoable(walk);
    EXPECT_EQ(range(), std::pair(2, 14)) << "the active tag's frames follow into the range";

    // The second click only loosens the tie to the tag: the range stays at 2..14 when the tag
    // grows to 20.
    click();
    walk.end = 20;
    document.UpdateTagUndoable(walk);
    EXPECT_EQ(range(), std::pair(2, 14)) << "the range keeps the frames it had";
}

TEST_F(Timeline, HitTestsFindKeysHoldsAndTagEdges)
{
    AddKeys(ink, {4, 20});
    document.SetKeyHoldUndoable(ink, 4, true, 5); // a bar over frames 4..9
    document.AddTagUndoable({.id = QUuid::createUuid(), .name = "T", .start = 30, .end = 40});
    const int y = KeyPoint(0, 4).y();
    // The hold's end edge is at the left side of frame 10, just past its last frame 9. 3 px beyond
    // it is still the edge, 6 px is nothing. The last row is 6 px right of the centre of key 20,
    // which already lies in the cell of frame 21 but still hits the key's diamond.
    const struct {
        int x;
        int key;
        bool holdEdge;
    } rows[] = {
        {KeyPoint(0, 4).x(), 4, false},           {timeline.XFromFrame(8) + 5, 4, false}, // on the hold bar: its key
        {timeline.XFromFrame(10) + 3, -1, true}, // the hold's end edge, 4 px zone
        {timeline.XFromFrame(10) + 6, -1, false}, {timeline.XFromFrame(15), -1, false},
        {KeyPoint(0, 20).x() + 6, 20, false},
    };
    for (const auto& [x, key, holdEdge] : rows) {
        EXPECT_EQ(timeline.KeyAtPoint({x, y}, 0), key) << x;
        EXPECT_EQ(timeline.HoldEdgeAtPoint({x, y}, 0).has_value(), holdEdge) << x;
    }
    using Handle = TimelineWidget::TagHandle;
    const int tagY = kRulerPx + 4;
    // The tag includes frame 40, so its end edge is the left side of frame 41. Both edges can be
    // grabbed up to 5 px away, and 6 px past the end hits nothing.
    const struct {
        int x;
        Handle handle;
    } tags[] = {
        {timeline.XFromFrame(30) - 5, Handle::StartEdge}, {timeline.XFromFrame(30) + 5, Handle::StartEdge},
        {timeline.XFromFrame(35), Handle::Body},          {timeline.XFromFrame(41) + 5, Handle::EndEdge},
        {timeline.XFromFrame(41) + 6, Handle::None},
    };
    for (const auto& [x, handle] : tags)
        EXPECT_EQ(timeline.HitTestTagHandle({x, tagY}), handle) << x;
}

TEST_F(Timeline, ARightClickOpensTheMenuOfItsPlaceAndARightDragPans)
{
    AddKeys(ink, {3});
    QStringList entries;
    // Has to be called before each click, since it fires once and must run while the menu is open.
    // Closing the popup lets the click return, after which `entries` can be compared.
    const auto readMenuSoon = [&] {
        QTimer::singleShot(0, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            for (QAction* action : popup->actions()) {
                if (!action->isSeparator())
                    entries << action->text() + (action->isEnabled() ? "" : " (off)");
            }
            popup->close();
        });
    };
    const QPoint cell(timeline.XFromFrame(8) + 2, KeyPoint(0, 8).y());
    readMenuSoon();
    QTest::mousePress(surface, Qt::RightButton, {}, cell);
    // A movement of 2 px still counts as a click, so the release opens the menu. The 5 px at the
    // end of this test count as a drag.
    QTest::mouseMove(surface, cell + QPoint(2, 2), 0);
    QTest::mouseRelease(surface, Qt::RightButton, {}, cell + QPoint(2, 2));
    // "Delete selected keys" and "Deselect all" are off because nothing is selected, although the
    // layer has a key.
    EXPECT_EQ(entries, (QStringList{"New Tag...", "Insert key here", "Delete selected keys (off)",
                                    "Select keys in range", "Select all keys", "Deselect all (off)"}));

    entries.clear();
    readMenuSoon();
    QTest::mousePress(surface, Qt::RightButton, {}, KeyPoint(0, 3));
    QTest::mouseRelease(surface, Qt::RightButton, {}, KeyPoint(0, 3));
    EXPECT_EQ(entries.mid(0, 3), (QStringList{"New Tag...", "Delete key here", "Key Properties..."}));

    timeline.SetFrameZoom(40, -1);
    // x comes from the widget because the zoom is now 40 px per frame, which KeyPoint() doesn't
    // know about. Its y is still right.
    const QPoint from(timeline.XFromFrame(20), KeyPoint(0, 0).y());
    QTest::mousePress(surface, Qt::RightButton, {}, from);
    // The move is built by hand so that it states the right button as held, which is what makes it
    // a drag.
    QMouseEvent move(QEvent::MouseMove, from - QPoint(5, 0), surface->mapToGlobal(from - QPoint(5, 0)), Qt::NoButton,
                     Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    QTest::mouseRelease(surface, Qt::RightButton, {}, from - QPoint(5, 0));
    EXPECT_EQ(timeline.XFromFrame(0), kHeaderPx - 5) << "five pixels pan instead of opening a menu";
}

TEST_F(Timeline, ThePlayheadOfAFrameScrolledOffStaysOutOfTheRowNames)
{
    timeline.GoToFrame(5);
    // A right drag of 200 pixels to the left takes frame 5 past the left edge of the grid.
    const QPoint from(600, KeyPoint(0, 0).y());
    QTest::mousePress(surface, Qt::RightButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, from - QPoint(200, 0), surface->mapToGlobal(from - QPoint(200, 0)),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    QTest::mouseRelease(surface, Qt::RightButton, {}, from - QPoint(200, 0));
    const int x = timeline.XFromFrame(5);
    // Makes sure that the playhead's position is on the surface and within the names. Were it
    // outside the image, the colour checks below would prove nothing.
    ASSERT_TRUE(x >= 0 && x < kHeaderPx);

    const QImage image = surface->grab().toImage();
    for (int y = kRulerPx; y < timeline.RowsTop() + kRowPx; ++y)
        EXPECT_NE(image.pixelColor(x, y), QColor(255, 70, 70)) << y;
}

TEST_F(Timeline, DoubleClicksToggleKeysOfTheRowLayer)
{
    const QPoint cell = KeyPoint(0, 7);
    QTest::mouseDClick(surface, Qt::LeftButton, {}, cell);
    EXPECT_EQ(Keys(ink), QList<int>{7});
    QTest::mouseDClick(surface, Qt::LeftButton, {}, cell);
    EXPECT_TRUE(Keys(ink).isEmpty());
}

TEST_F(Timeline, ALengthFixedByTheHostKeepsKeysAndTagsWithinIt)
{
    // The host's media has frames 0..29, and it keeps nothing drawn beyond them.
    timeline.SetTimelineLength(29);
    // Without the lock, keys, holds and tags beyond the set length would push the last frame
    // further out. With it, 29 stays the limit for the edits that follow.
    timeline.SetTimelineLengthLocked(true);
    AddKeys(ink, {10, 25});
    // Key 25 with a hold of 40 would reach frame 65, so the last frame below can only come from
    // the lock.
    document.SetKeyHoldUndoable(ink, 25, true, 40);
    const AnimationTag walk{.id = QUuid::createUuid(), .name = "Walk", .start = 20, .end = 26};
    document.AddTagUndoable(walk);
    EXPECT_EQ(timeline.LastFrame(), 29) << "a hold past the media reaches no frame beyond it";
    timeline.GoToFrame(100);
    EXPECT_EQ(document.CurrentFrame(), 29);

    QTest::mouseDClick(surface, Qt::LeftButton, {}, KeyPoint(0, 50));
    EXPECT_EQ(Keys(ink), (QList<int>{10, 25})) << "no key beyond the last frame";

    Press(KeyPoint(0, 25));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, KeyPoint(0, 25));
    // The pointer asks for +35, but only four frames are left after 25, so the key stops at 29.
    Drag(KeyPoint(0, 25), KeyPoint(0, 60));
    EXPECT_EQ(Keys(ink), (QList<int>{10, 29})) << "a dragged key stops at the last frame";

    const int tagY = kRulerPx + kLanePx / 2;
    // The tag 20..26 has room for three more frames. It moves by 3 to 23..29 and keeps its length
    // instead of being cut off.
    Drag({timeline.XFromFrame(23), tagY}, {timeline.XFromFrame(70), tagY});
    EXPECT_EQ(std::pair(document.TagById(walk.id).start, document.TagById(walk.id).end), std::pair(23, 29));

    timeline.SelectAllKeys();
    timeline.CopyKeyAtCurrent();
    timeline.GoToFrame(15);
    // The copied keys 10 and 29 move by 15 - 10 = 5. The first lands on 15; the second would land
    // on 34 and is dropped rather than squeezed onto 29.
    timeline.PasteKeyAtCurrent();
    EXPECT_EQ(Keys(ink), (QList<int>{10, 15, 29})) << "the copy that would land at 34 is left out";
}

TEST_F(Timeline, RulerDragDrawsThePlaybackRange)
{
    const int y = kRulerPx / 2;
    // Dragged from right to left, so the two ends have to be put in order: 20 to 10 gives the
    // range 10..20. The current frame follows the pointer and ends on 10.
    Drag(QPoint(timeline.XFromFrame(20) + 2, y), QPoint(timeline.XFromFrame(10) + 2, y));
    EXPECT_TRUE(timeline.IsRangeEnabled());
    EXPECT_EQ(timeline.EffectiveStart(), 10);
    EXPECT_EQ(timeline.EffectiveEnd(), 20);
    EXPECT_EQ(document.CurrentFrame(), 10);
}

TEST_F(Timeline, APingPongTagPlaysBackAndForthWhileTheDocumentIsLocked)
{
    AnimationTag bounce{
        .id = QUuid::createUuid(), .name = "Bounce", .start = 5, .end = 7, .direction = AnimationDirection::PingPong};
    ASSERT_TRUE(document.AddTagUndoable(bounce));
    // A click on the tag makes it the active one, which drives the playback range.
    Press(QPoint(timeline.XFromFrame(6), kRulerPx + kLanePx / 2));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(timeline.XFromFrame(6), kRulerPx + kLanePx / 2));
    ASSERT_TRUE(timeline.IsRangeEnabled());
    ASSERT_EQ(timeline.EffectiveStart(), 5);
    ASSERT_EQ(timeline.EffectiveEnd(), 7);
    timeline.GoToFrame(5);

    // As the editor does: nothing is edited while the timeline plays.
    QObject::connect(&timeline, &TimelineWidget::playbackActiveChanged, &document,
                     [this](bool playing) { document.SetEditable(!playing); });
    QList<int> played;
    // Connected after the jump to frame 5, so the list begins with the first frame that playback
    // itself reaches.
    QObject::connect(&document, &PaintCanvas::frameChanged, [&](int frame) { played.append(frame); });
    timeline.TogglePlayback();
    ASSERT_TRUE(timeline.IsPlaying());
    const int steps = document.Steps();
    // An edit tried during playback must change nothing, because the connection above has locked
    // the document.
    document.InsertKeyUndoable(ink, 6);
    EXPECT_EQ(document.Steps(), steps);

    ASSERT_TRUE(test::WaitUntil([&] { return played.size() >= 6; }));
    timeline.TogglePlayback();
    EXPECT_FALSE(timeline.IsPlaying());
    // From 5 the frames run up to 7 and back down without showing a turning point twice. Playback
    // may have gone further before it was stopped, so only the first six are compared.
    EXPECT_EQ(played.mid(0, 6), (QList<int>{6, 7, 6, 5, 6, 7}));
    EXPECT_TRUE(document.IsEditable());
}

TEST_F(Timeline, ClicksAndMarqueesGoOnWhilePlaybackMovesTheFrame)
{
    AddKeys(ink, {2, 4, 30});
    const AnimationTag walk{.id = QUuid::createUuid(), .name = "Walk", .start = 20, .end = 40};
    document.AddTagUndoable(walk);
    timeline.TogglePlayback();
    ASSERT_TRUE(timeline.IsPlaying());
    // Returns once playback has changed the current frame, so that at least one tick falls between
    // a press and its release.
    const auto waitForATick = [&] {
        const int frame = document.CurrentFrame();
        ASSERT_TRUE(test::WaitUntil([&] { return document.CurrentFrame() != frame; }));
    };

    const QPoint onTag(timeline.XFromFrame(25), kRulerPx + kLanePx / 2);
    Press(onTag);
    // The tick between press and release must neither end the gesture nor make it forget what was
    // pressed.
    waitForATick();
    QTest::mouseRelease(surface, Qt::LeftButton, {}, onTag);
    EXPECT_EQ(std::pair(timeline.EffectiveStart(), timeline.EffectiveEnd()), std::pair(20, 40))
        << "the clicked tag drives the loop";

    const QPoint from(kHeaderPx + 1, timeline.RowsTop() + 2);
    // The marquee spans x = 151 to 210, which is frames 0 to 6, so it takes the keys at 2 and 4
    // and leaves 30.
    const QPoint to(kHeaderPx + 6 * kFramePx, timeline.RowsTop() + kRowPx - 2);
    Press(from);
    QTest::mouseMove(surface, to);
    waitForATick();
    QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
    EXPECT_EQ(timeline.SelectedKeyCount(), 2) << "the marquee selects what it spans";
    timeline.StopPlayback();
}

TEST_F(Timeline, PlaybackLoopsOverTheRangeInItsDirection)
{
    // Steps the playback by hand, without a timer, so the order of frames doesn't depend on
    // timing.
    const auto ticks = [&](int count) {
        QList<int> frames;
        for (int i = 0; i < count; ++i) {
            timeline.AdvancePlayback();
            frames.append(document.CurrentFrame());
        }
        return frames;
    };
    // The length is the number of the last frame, so 3 means the four frames 0 to 3. From 1,
    // playback shows 2 and 3 and then wraps to 0.
    timeline.SetTimelineLength(3);
    timeline.GoToFrame(1);
    EXPECT_EQ(ticks(4), (QList<int>{2, 3, 0, 1})) << "the end frame is included";

    AnimationTag back{
        .id = QUuid::createUuid(), .name = "Back", .start = 1, .end = 3, .direction = AnimationDirection::Reverse};
    document.AddTagUndoable(back);
    timeline.SetActiveTag(back.id);
    // In reverse the frames run down to the start at 1 and wrap to the end at 3.
    EXPECT_EQ(ticks(4), (QList<int>{3, 2, 1, 3})) << "a frame outside the range jumps to its end";
}

TEST_F(Timeline, PlayStartsInsideTheRangeAndStopReturnsToItsStart)
{
    QSpinBox* start = test::ByToolTip<QSpinBox>(timeline, "Range start");
    QSpinBox* end = test::ByToolTip<QSpinBox>(timeline, "Range end");
    auto* range = test::ByToolTip(timeline, "Loop between Start and End");
    ASSERT_TRUE(start && end && range);
    end->setValue(40);
    start->setValue(10);
    range->click();
    timeline.SetTimelineLength(60);
    QList<bool> announced;
    QObject::connect(&timeline, &TimelineWidget::playbackActiveChanged, [&](bool on) { announced.append(on); });

    timeline.GoToFrame(50);
    timeline.TogglePlayback();
    // No event loop runs between the call and this check, so it is the start of playback itself
    // that moves the frame, not a first tick.
    EXPECT_EQ(document.CurrentFrame(), 10) << "play outside the range starts from its first frame";
    timeline.GoToFrame(17);
    timeline.TogglePlayback();
    EXPECT_FALSE(timeline.IsPlaying());
    EXPECT_EQ(document.CurrentFrame(), 17) << "pausing keeps the frame";
    // Playback is already paused here. Stopping still goes back to the start of the range but
    // announces no second change, as the list below shows.
    timeline.StopPlayback();
    EXPECT_EQ(document.CurrentFrame(), 10);
    EXPECT_EQ(announced, (QList<bool>{true, false}));
}

// The range followed every digit typed: with Start 5, typing "12" into End took its "1" for an end before the start,
// and moved the start to 1. A length typed likewise cut the range to its first digit.
TEST_F(Timeline, RangeAndLengthFieldsTakeWhatIsTypedWhenTheEditEnds)
{
    QSpinBox* start = test::ByToolTip<QSpinBox>(timeline, "Range start");
    QSpinBox* end = test::ByToolTip<QSpinBox>(timeline, "Range end");
    QSpinBox* length = test::ByToolTip<QSpinBox>(timeline, "Number of frames");
    ASSERT_TRUE(start && end && length);
    start->setValue(5);
    end->setValue(10);
    const auto type = [](QSpinBox* spin, const QString& text) {
        // Selecting the whole text makes the typed digits replace the old value instead of adding
        // to it. Return then ends the edit, which is when the value is taken.
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, text);
        QTest::keyClick(spin, Qt::Key_Return);
    };
    type(end, "12");
    EXPECT_EQ(start->value(), 5);
    EXPECT_EQ(end->value(), 12);

    type(length, "150");
    type(end, "140");
    EXPECT_EQ(timeline.TimelineLength(), 150);
    EXPECT_EQ(start->value(), 5);
    EXPECT_EQ(end->value(), 140);

    // A step of the arrows still counts at once.
    QTest::keyClick(start, Qt::Key_Up);
    EXPECT_EQ(start->value(), 6);
    EXPECT_EQ(timeline.PlaybackStart(), 6);

    // A start typed beyond the end and left by Tab ends its edit once the focus is on End already: the start was taken
    // for the value left behind, and pulled back to the end.
    end->setValue(10);
    start->setFocus();
    start->selectAll();
    QTest::keyClicks(start, "20");
    QTest::keyClick(start, Qt::Key_Tab);
    EXPECT_EQ(start->value(), 20);
    // The field that was just edited wins: the end is pushed up from 10 to 20 instead of the start
    // being lowered.
    EXPECT_EQ(end->value(), 20);
}

TEST_F(Timeline, KeyJumpsStopAtTheRangeEnds)
{
    AddKeys(ink, {3, 8});
    // Before the first key a jump back ends at frame 0 and stays there. A jump on from the last
    // key at 8 goes to 9.
    const struct {
        int from;
        bool next;
        int to;
    } cases[] = {
        {5, false, 3}, {3, false, 0}, {0, false, 0}, {5, true, 8}, {8, true, 9},
    };
    for (const auto& [from, next, to] : cases) {
        timeline.GoToFrame(from);
        next ? timeline.GoToNextKey() : timeline.GoToPreviousKey();
        EXPECT_EQ(document.CurrentFrame(), to) << from << (next ? " next" : " previous");
    }
    timeline.GoToFrame(0);
    // The Down key on the surface acts as a jump to the next key, from 0 to 3.
    QTest::keyClick(surface, Qt::Key_Down);
    EXPECT_EQ(document.CurrentFrame(), 3);
}

TEST_F(Timeline, ClampsHostValues)
{
    // Hosts may pass values out of range, and the timeline takes the nearest one it allows instead
    // of refusing the call. The frame rate stays within 1 to 120, since a rate of 0 would give a
    // frame no finite duration, and the ghost range takes at most 16 frames after the current one.
    timeline.SetTimelineLength(-5);
    EXPECT_EQ(timeline.TimelineLength(), 0);
    timeline.SetFrameRate(500);
    EXPECT_EQ(timeline.FrameRate(), 120);
    timeline.SetFrameRate(0);
    EXPECT_EQ(timeline.FrameRate(), 1);
    timeline.SetGhostRange(-3, 40);
    EXPECT_EQ(timeline.GhostBefore(), 0);
    EXPECT_EQ(timeline.GhostAfter(), 16);
}

} // namespace
} // namespace hx::paint
