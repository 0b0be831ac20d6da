/*
 * Covers the playback bar and its seek slider, mainly the order in which signals leave them. The
 * bar reports state changes and clicks as separate signals, and it accepts positions from the
 * medium only while the user is not scrubbing. The slider can also turn wheel movement into steps
 * for others to act on, without moving itself.
 */
#include "framework/ui/widgets/media/PlaybackControls.h"

#include "framework/ui/widgets/media/SeekSlider.h"
#include "tests/support/Testing.h"
#include "tests/support/WidgetInput.h"

using namespace hx::ui::widgets;

TEST(PlaybackControls, PausesAroundAJumpToTheStart)
{
    PlaybackControls bar;
    QStringList events;
    QObject::connect(&bar, &PlaybackControls::stateChanged,
                     [&](auto state) { events << QVariant::fromValue(state).toString(); });
    QObject::connect(&bar, &PlaybackControls::playPauseClicked, [&] { events << "clicked"; });
    QObject::connect(&bar, &PlaybackControls::goToStartClicked, [&] { events << "start"; });
    for (const char* button : {"Go to start", "Play/Pause", "Go to start"})
        test::ByToolTip(bar, button)->click();
    // The first jump happens while paused and reports just itself. The last one happens during
    // playback, so it is wrapped in a pause and a resume, and the state always comes before the
    // click.
    EXPECT_EQ(events, (QStringList{"start", "Playing", "clicked", "Paused", "start", "Playing"}));

    QSignalSpy speeds(&bar, &PlaybackControls::playbackSpeedChanged);
    bar.SetPlaybackSpeed(0.75f);
    bar.SetPlaybackSpeed(0.25f);
    EXPECT_EQ(speeds, QList<QVariantList>{{0.25f}});

    bar.SetSeekPositionNormalized(0.3f);
    bar.GetSeekSlider()->SetBufferedRangeNormalized(0.8f, 0.2f);
    bar.resize(bar.sizeHint());
    bar.show();
    test::SaveScreenshot(&bar, "playback-controls");
}

TEST(PlaybackControls, TheMediumCannotMoveTheBarUntilScrubbingEnds)
{
    PlaybackControls bar;
    bar.show();
    SeekSlider* slider = bar.GetSeekSlider();
    QSignalSpy seeks(&bar, &PlaybackControls::seekPositionChangedNormalized);
    QSignalSpy ended(&bar, &PlaybackControls::scrubbingEnded);

    QTest::mousePress(slider, Qt::LeftButton, {}, {slider->width() - 1, 5});
    // The press holds the handle at the right end, so this position from the medium is ignored.
    bar.SetSeekPositionNormalized(0.5f);
    EXPECT_EQ(slider->value(), 99);

    // Hiding in mid-drag must end the scrubbing and free the mouse. The release that follows then
    // adds no second end.
    bar.hide();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    QTest::mouseRelease(slider, Qt::LeftButton);
    bar.SetSeekPositionNormalized(0.5f);
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(ended.size(), 1);
    // The user's press at 99 is reported as 1.0; positions set by the medium are not reported as
    // seeks.
    EXPECT_EQ(seeks, QList<QVariantList>{{1.0f}});
}

TEST(SeekSlider, CollectsWheelDeltasIntoSteps)
{
    // Angle deltas make a step per 120, so 240 gives two and five times 30 gives one. In the pixel
    // case 45 up and then 40 down give one step each way, which works only if turning back drops
    // the remainder.
    const struct {
        QList<int> deltas;
        bool pixels;
        bool inverted;
        QList<int> steps;
    } cases[] = {
        {{240}, false, false, {1, 1}},
        {{120}, false, true, {-1}},
        {{30, 30, 30, 30, 30}, false, false, {1}},
        {{15, 15, 15, -10, -30}, true, false, {1, -1}},
    };
    for (const auto& [deltas, pixels, inverted, expected] : cases) {
        SeekSlider slider;
        slider.SetWheelStepMode(SeekSlider::EmitSteps);
        slider.SetWheelScrollInverted(inverted);
        QList<int> steps;
        QObject::connect(&slider, &SeekSlider::wheelStepRequested, [&](int step) { steps << step; });
        for (const int delta : deltas)
            test::TurnWheel(&slider, {5, 5}, delta, {}, pixels ? delta : 0);
        EXPECT_EQ(steps, expected);
        EXPECT_EQ(slider.value(), 0);
    }
}
