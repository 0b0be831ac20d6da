#include "app/board/widgets/AnimationTagDropdown.h"
#include "app/identifiers/Settings.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/annotation/AnnotationFileData.h"
#include "app/items/annotation/AnnotationFileWriter.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/properties/PlaybackControlsPanel.h"
#include "framework/ui/widgets/AudioButton.h"
#include "framework/ui/widgets/media/PlaybackControls.h"
#include "framework/ui/widgets/media/SeekSlider.h"
#include "tests/app/properties/ProjectPanelFixture.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"

#include <QMouseEvent>
#include <QSlider>

namespace {

using hx::ui::widgets::PlaybackControls;

class PlaybackSection : public test::ProjectPanelFixture
{
protected:
    PlaybackSection() { SetDedicatedPanel(false); }

    VideoItem* AddVideo(const QPointF& at)
    {
        auto* video = AddFile<VideoItem>(clip, at);
        EXPECT_TRUE(test::WaitUntil([&] { return video->GetNumFrames() > 1; }));
        return video;
    }

    static void SetDedicatedPanel(bool on)
    {
        SetPreference(Settings::Categories::APPEARANCE, Settings::Appearance::DEDICATED_PLAYBACK_PANEL, on);
    }

    /// There is one bar, which moves between the two panels.
    PlaybackControls& Bar() const { return *canvas.findChild<PlaybackControls*>(); }
    PlaybackControlsPanel& Dedicated() const { return *canvas.findChild<PlaybackControlsPanel*>(); }
    AnimationTagDropdown& TagDropdown() const { return *canvas.findChild<AnimationTagDropdown*>(); }

    /// A mouse event on the seek slider at a fraction of its width.
    void Scrub(QEvent::Type type, double fraction)
    {
        QWidget* slider = Bar().GetSeekSlider();
        const QPointF at(slider->width() * fraction, slider->height() / 2.0);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, slider->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &event);
    }

    AudioItem* AddAudio()
    {
        auto* audio = AddFile<AudioItem>(test::MakeAudio("tone.wav"));
        EXPECT_TRUE(QSignalSpy(audio, &AudioItem::OnAudioLoaded).wait(test::kDefaultTimeoutMs));
        return audio;
    }
    hx::ui::components::AudioButton& Speaker() const { return *Bar().findChild<hx::ui::components::AudioButton*>(); }

    const QString clip = test::MakeVideo("clip.mp4", {.frames = 90});
};

TEST_F(PlaybackSection, ScrubbingSeeksEveryVideoAndResumesOnlyThoseThatPlayed)
{
    VideoItem* videos[] = {AddVideo({0, 200}), AddVideo({200, 200}), AddVideo({400, 200})};
    videos[0]->Play();
    videos[1]->Play();
    videos[2]->Pause();
    ASSERT_TRUE(test::WaitUntil([&] { return videos[0]->IsPlaying() && videos[1]->IsPlaying(); }));
    undoStack.clear();
    SelectAndFill({videos[0], videos[1], videos[2]});
    ASSERT_TRUE(Bar().isVisible());
    ASSERT_EQ(Bar().parentWidget(), &Panel());

    Scrub(QEvent::MouseButtonPress, 0.1);
    for (const VideoItem* video : videos)
        EXPECT_FALSE(video->IsPlaying());
    Scrub(QEvent::MouseMove, 0.6);
    for (const VideoItem* video : videos)
        EXPECT_TRUE(test::WaitUntil([video] { return std::abs(video->GetNormalizedSeekPosition() - 0.6) < 0.05; }))
            << video->GetNormalizedSeekPosition();
    Scrub(QEvent::MouseButtonRelease, 0.6);

    EXPECT_TRUE(test::WaitUntil([&] { return videos[0]->IsPlaying() && videos[1]->IsPlaying(); }));
    EXPECT_FALSE(videos[2]->IsPlaying());
    EXPECT_EQ(undoStack.count(), 0);
}

// A seek from the bar on a video whose timing was not known yet (its file missing) was kept out of sight: the video
// still told its old place, its record lost the time it had for none, and once the file came back the video jumped by
// itself to where the bar had been, which a board saved meanwhile did not keep. The place is the video's at once, as
// the time of Go to Time is: it tells it, its record holds it, and the video goes there once its timing comes.
TEST_F(PlaybackSection, ASeekOfAVideoWhoseTimingIsNotYetKnownIsItsPlaceAtOnce)
{
    ItemJsonHelper record(VideoItem::CreateJsonFromUrl(QUuid::createUuid(), test::ScratchPath("gone.mp4"), {}));
    record.SetValue("positionMs", 1000);
    const QSharedPointer<BaseRectItem> item = canvas.CreateItem(record.GetJsonObject());
    canvas.AddItem(item);
    auto* video = qobject_cast<VideoItem*>(item.data());
    ASSERT_TRUE(video);
    ASSERT_TRUE(video->IsFileMissing());
    SelectAndFill({video});
    ASSERT_TRUE(Bar().isVisible());

    emit Bar().seekPositionChangedNormalized(0.5f);
    EXPECT_FLOAT_EQ(video->GetNormalizedSeekPosition(), 0.5f);
    // As a board saved now holds it.
    const QSharedPointer<BaseRectItem> saved = canvas.CreateItem(video->Serialize(true));
    canvas.AddItem(saved);
    auto* copy = qobject_cast<VideoItem*>(saved.data());
    ASSERT_TRUE(copy);
    EXPECT_FLOAT_EQ(copy->GetNormalizedSeekPosition(), 0.5f);

    // Two seconds at 25 frames a second, where the stand-in rate is 30.
    const QString found = test::MakeVideo("found.mp4", {.frames = 50, .framesPerSecond = 25});
    for (VideoItem* each : {video, copy}) {
        each->RelinkFile(found);
        EXPECT_TRUE(test::WaitUntil([each] { return each->GetNumFrames() == 50 && each->GetCurrentFrame() == 25; }))
            << each->GetCurrentFrame() << " of " << each->GetNumFrames();
        EXPECT_EQ(each->GetPositionMs(), 1000);
        EXPECT_FLOAT_EQ(each->GetNormalizedSeekPosition(), 0.5f);
    }
}

TEST_F(PlaybackSection, TheBarFollowsTheDedicatedPanelPreferenceAtOnce)
{
    VideoItem* video = AddVideo({300, 200});
    SetDedicatedPanel(true);
    SelectAndFill({video});
    EXPECT_EQ(Bar().parentWidget(), &Dedicated());
    EXPECT_TRUE(Bar().isVisible());
    EXPECT_TRUE(Dedicated().isVisible());
    EXPECT_TRUE(Panel().isVisible());
    // The panel sits above the selection, the dedicated one below it.
    EXPECT_LT(Panel().geometry().bottom(), canvas.mapFromScene(video->sceneBoundingRect()).boundingRect().top());
    EXPECT_GT(Dedicated().y(), canvas.mapFromScene(video->sceneBoundingRect()).boundingRect().bottom());
    test::SaveScreenshot(&canvas, "properties-dedicated-playback");

    SetDedicatedPanel(false);
    EXPECT_EQ(Bar().parentWidget(), &Panel());
    EXPECT_TRUE(Bar().isVisible());
    EXPECT_FALSE(Dedicated().isVisible());

    // With nothing selected a change only hides the dedicated panel.
    Select({});
    canvas.TryFillPropertiesOnSelection();
    SetDedicatedPanel(true);
    EXPECT_FALSE(Dedicated().isVisible());
    EXPECT_FALSE(Panel().isVisible());
    SelectAndFill({video});
    EXPECT_EQ(Bar().parentWidget(), &Dedicated());
    EXPECT_TRUE(Dedicated().isVisible());
}

// With no room above the selection both panels went below it, the playback bar hiding the properties panel.
TEST_F(PlaybackSection, AtTheTopOfTheCanvasTheBarGoesUnderThePropertiesPanel)
{
    SetDedicatedPanel(true);
    VideoItem* video = AddVideo(canvas.mapToScene(QPoint(200, 20)));
    SelectAndFill({video});
    ASSERT_TRUE(Panel().isVisible());
    ASSERT_TRUE(Dedicated().isVisible());
    const QRect selection = canvas.mapFromScene(video->sceneBoundingRect()).boundingRect();
    EXPECT_GT(Panel().y(), selection.bottom());
    EXPECT_FALSE(Dedicated().geometry().intersects(Panel().geometry()));
    EXPECT_GT(Dedicated().y(), Panel().geometry().bottom());
}

TEST_F(PlaybackSection, ATagChosenForAVideoIsAStepAndPlaysItsRange)
{
    VideoItem* video = AddVideo({300, 200});
    const QUuid walk = QUuid::createUuid();
    const QString annotation = test::ScratchPath("walk");
    const hx::paint::AnimationTag tag{.id = walk, .name = "Walk", .start = 10, .end = 20};
    ASSERT_TRUE(AnnotationFileWriter::Save(annotation, {.canvasSize = {160, 120}, .tags = {tag}}));
    video->SetAnnotationPath(annotation);
    video->Pause();
    undoStack.clear();
    SelectAndFill({video});

    AnimationTagDropdown& dropdown = TagDropdown();
    ASSERT_TRUE(dropdown.isVisible());
    EXPECT_EQ(dropdown.toolTip(), "Playback range");
    EXPECT_EQ(dropdown.count(), 2);
    EXPECT_EQ(dropdown.itemText(0), "None");
    EXPECT_EQ(dropdown.itemText(1), "Walk");
    EXPECT_EQ(undoStack.count(), 0);

    dropdown.setCurrentIndex(1);
    EXPECT_EQ(video->GetTagPlaybackTagId(), walk);
    EXPECT_EQ(undoStack.count(), 1);
    EXPECT_EQ(undoStack.undoText(), "Set Property");
    EXPECT_TRUE(video->IsPlaying());

    video->Pause();
    dropdown.setCurrentIndex(0);
    EXPECT_TRUE(video->GetTagPlaybackTagId().isNull());
    EXPECT_FALSE(video->IsPlaying());

    // A board that must not change refuses the choice, and the dropdown shows the video's own range again.
    canvas.SetReadOnly(true);
    const int steps = undoStack.count();
    dropdown.setCurrentIndex(1);
    EXPECT_TRUE(video->GetTagPlaybackTagId().isNull());
    EXPECT_EQ(undoStack.count(), steps);
    EXPECT_EQ(dropdown.currentIndex(), 0);
}

TEST_F(PlaybackSection, SpeedIsOneStepForAllGifsAndOnlyPlaysOnAReadOnlyBoard)
{
    const QString gifPath = test::MakeGif("clip.gif");
    QList<BaseRectItem*> gifs;
    for (const float rate : {1.0f, 1.5f, 2.0f}) {
        auto* gif = AddFile<GifItem>(gifPath, {gifs.size() * 200.0, 200});
        gif->SetPlaybackRate(rate);
        gifs << gif;
    }
    const auto rates = [&] {
        QList<float> result;
        for (BaseRectItem* gif : gifs)
            result << static_cast<GifItem*>(gif)->GetPlaybackRate();
        return result;
    };
    undoStack.clear();
    SelectAndFill(gifs);
    ASSERT_TRUE(Bar().isVisible());
    // A GIF without tags has no range to pick.
    EXPECT_FALSE(TagDropdown().isVisible());

    emit Bar().playbackSpeedChanged(2.5f);
    emit Bar().playbackSpeedChanged(3.0f);
    ASSERT_EQ(undoStack.count(), 1);
    EXPECT_EQ(rates(), (QList<float>{3, 3, 3}));
    undoStack.undo();
    EXPECT_EQ(rates(), (QList<float>{1, 1.5f, 2}));

    canvas.SetReadOnly(true);
    emit Bar().playbackSpeedChanged(0.5f);
    EXPECT_EQ(rates(), (QList<float>{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(undoStack.count(), 1);
    EXPECT_EQ(undoStack.index(), 0);
}

} // namespace

namespace {

// The volume panel is a window of its own, which the panel's auto-hide did not count: the bar went while the pointer
// rested on the volume slider.
TEST_F(PlaybackSection, TheBarStaysWhileThePointerRestsOnTheVolumePanel)
{
    SetPreference(Settings::Categories::APPEARANCE, Settings::Appearance::AUTO_HIDE_PROPERTIES_WIDGET, true);
    AudioItem* audio = AddAudio();
    SelectAndFill({audio});
    ASSERT_TRUE(Bar().isVisible());
    QCursor::setPos(Speaker().mapToGlobal(Speaker().rect().center()));
    QWidget* volumePanel = nullptr;
    ASSERT_TRUE(test::WaitUntil([&] {
        for (const QSlider* slider : Bar().window()->findChildren<QSlider*>()) {
            if (slider->isVisible() && slider->window() != Bar().window())
                volumePanel = slider->window();
        }
        return volumePanel != nullptr;
    }));
    QCursor::setPos(volumePanel->geometry().center());
    // The offscreen platform does not tell the panel that the pointer left it for another window.
    Panel().setAttribute(Qt::WA_UnderMouse, false);

    EXPECT_FALSE(test::WaitUntil([&] { return !Bar().isVisible(); }, 2500));
    EXPECT_TRUE(volumePanel->isVisible());
    // Off the board, which otherwise hears the pointer while it is taken down.
    QCursor::setPos(Bar().window()->geometry().bottomRight() + QPoint(500, 500));
}

// Setting the volume after the muted state moved the slider of a muted item back up.
TEST_F(PlaybackSection, AMutedItemShowsSilenceAndUnmutesToItsVolume)
{
    AudioItem* audio = AddAudio();
    audio->SetVolume(0.6f);
    audio->SetMuted(true);
    SelectAndFill({audio});
    Panel().SetPlaybackControlsStateFromItem(audio);
    EXPECT_TRUE(Speaker().isChecked());
    EXPECT_EQ(Speaker().GetVolume(), 0.0f);

    Speaker().click();
    EXPECT_FALSE(audio->IsMuted());
    EXPECT_FLOAT_EQ(audio->GetVolume(), 0.6f);
    EXPECT_FLOAT_EQ(Speaker().GetVolume(), 0.6f);
}

} // namespace

namespace {

// Muting or turning the volume from the bar changed the stored sound of the items with nothing to mark the board,
// so closing it lost the change without a question.
TEST_F(PlaybackSection, MutingAndTheVolumeFromTheBarAreStepsOfTheirOwn)
{
    AudioItem* audio = AddAudio();
    audio->SetVolume(0.6f);
    audio->SetMuted(true);
    undoStack.clear();
    SelectAndFill({audio});
    Panel().SetPlaybackControlsStateFromItem(audio);

    Speaker().click();
    ASSERT_FALSE(audio->IsMuted());
    EXPECT_EQ(undoStack.count(), 1);
    emit Bar().volumeChanged(0.3f);
    EXPECT_FLOAT_EQ(audio->GetVolume(), 0.3f);
    EXPECT_FALSE(undoStack.isClean());

    while (undoStack.canUndo())
        undoStack.undo();
    EXPECT_TRUE(audio->IsMuted());
    EXPECT_FLOAT_EQ(audio->GetVolume(), 0.6f);

    // A board that must not change refuses them, as it refuses every edit from the bar: they used to change what the
    // board stores with no step and no mark, and the next save wrote it.
    canvas.SetReadOnly(true);
    Panel().SetPlaybackControlsStateFromItem(audio);
    Speaker().click();
    emit Bar().volumeChanged(0.2f);
    EXPECT_TRUE(audio->IsMuted());
    EXPECT_FLOAT_EQ(audio->GetVolume(), 0.6f);
    EXPECT_EQ(undoStack.index(), 0);
    EXPECT_TRUE(test::WaitUntil([&] { return Speaker().isChecked(); }));
}

} // namespace
