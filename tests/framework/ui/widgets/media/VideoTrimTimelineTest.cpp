#include "framework/ui/widgets/media/VideoTrimTimeline.h"

#include "tests/support/FewWords.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

#include <QAction>

#include <cmath>

using hx::ui::widgets::VideoTrimTimeline;

class VideoTrimTimelineTest : public testing::Test
{
protected:
    void SetUp() override { timeline.resize(1016, 60); }
    static QPointF At(double position) { return {8 + position * 1000, 30}; }

    VideoTrimTimeline timeline;
};

TEST_F(VideoTrimTimelineTest, DraggingKeepsAValidRange)
{
    const struct {
        double from, to, start, end;
    } cases[] = {
        {0.4, 0.2, 0.2, 0.6},    // A handle
        {0.4, 0.9, 0.5999, 0.6}, // A handle against the other
        {0.8, 0.8, 0.4, 0.8},    // A click outside
        {0.5, 1.2, 0.8, 1.0},    // The whole range against the end
    };
    for (const auto& [from, to, start, end] : cases) {
        timeline.SetTrimRange(0.4, 0.6);
        timeline.SetTrimRange(0.7, 0.3);
        test::DragMouse(&timeline, At(from), At(to));
        EXPECT_NEAR(timeline.TrimStart(), start, 1e-9) << from << " to " << to;
        EXPECT_NEAR(timeline.TrimEnd(), end, 1e-9) << from << " to " << to;
    }
    timeline.SetThumbnails(
        {QPixmap(test::MakeImage("a.png")), {}, QPixmap(test::MakeImage("b.png", {9, 90}, Qt::blue))});
    test::SaveScreenshot(&timeline, "trim-timeline");
}

TEST_F(VideoTrimTimelineTest, SeekOnClickSparesTheHandles)
{
    timeline.SetTrimRange(0.4, 0.6);
    timeline.SetSeekOnClickEnabled(true);
    QSignalSpy seeks(&timeline, &VideoTrimTimeline::seekRequested);
    test::DragMouse(&timeline, At(0.25), At(0.1));
    test::DragMouse(&timeline, At(0.6), At(0.75));
    EXPECT_EQ(seeks, QList<QVariantList>{{0.25}});
    EXPECT_EQ(timeline.TrimStart(), 0.4);
    EXPECT_EQ(timeline.TrimEnd(), 0.75);
}

TEST_F(VideoTrimTimelineTest, ZoomsAroundThePointerAndPansWithinTheMedium)
{
    test::TurnWheel(&timeline, At(0.5), 10 * 120);
    EXPECT_DOUBLE_EQ(timeline.Scale(), 2);
    EXPECT_DOUBLE_EQ(timeline.Offset(), 0.25);
    test::DragMouse(&timeline, At(0.9), At(0.1), Qt::MiddleButton);
    EXPECT_DOUBLE_EQ(timeline.Offset(), 0.5);
    test::TurnWheel(&timeline, At(0.5), -20 * 120);
    EXPECT_EQ(timeline.Scale(), 1);
    EXPECT_EQ(timeline.Offset(), 0);
}

// Zoomed in past the range, its handles stay pinned at the edges; pressing them dragged the whole range instead.
// A scale that was not a number left the strip without a window at all.
TEST_F(VideoTrimTimelineTest, HandlesPinnedAtTheEdgesCanBeGrabbedAndTheScaleStaysANumber)
{
    timeline.SetTrimRange(0.1, 0.9);
    // Four times, about the right edge: the window runs from 0.75 to 1, with its middle at 0.875.
    test::TurnWheel(&timeline, {1016, 30}, 30 * 120);
    timeline.SetScale(std::nan(""));
    EXPECT_EQ(timeline.Scale(), 4);
    EXPECT_EQ(timeline.Offset(), 0.75);
    test::DragMouse(&timeline, {4, 30}, At(0.5));
    EXPECT_DOUBLE_EQ(timeline.TrimStart(), 0.875);
    EXPECT_DOUBLE_EQ(timeline.TrimEnd(), 0.9);

    // The window runs from 0 to 0.25.
    timeline.SetTrimRange(0.1, 0.9);
    timeline.SetScale(1);
    timeline.SetScale(4);
    test::DragMouse(&timeline, {1012, 30}, At(0.5));
    EXPECT_DOUBLE_EQ(timeline.TrimStart(), 0.1);
    EXPECT_DOUBLE_EQ(timeline.TrimEnd(), 0.125);
}

// The context menu's texts were set once and stayed in the language of the start.
TEST_F(VideoTrimTimelineTest, ItsMenuFollowsTheLanguage)
{
    test::FewWords swedish("hx::ui::widgets::VideoTrimTimeline", {{"Set start trim time here", "Sätt början här"},
                                                                  {"Set end trim time here", "Sätt slutet här"}});
    QCoreApplication::installTranslator(&swedish);
    test::FlushEvents();
    QStringList texts;
    for (const QAction* action : timeline.actions())
        texts << action->text();
    QCoreApplication::removeTranslator(&swedish);
    EXPECT_EQ(texts, (QStringList{"Sätt början här", "Sätt slutet här"}));
}
