/*
 * Exercises AudioItem on a board with generated sound files: frame steps, the record it saves, its
 * drawn waveform, looping, and how it drops and reloads its decoder. Items come from JSON records,
 * and since the decoder is loaded and released some time after the call, the tests wait for a
 * signal or a condition before they check. Tests that need the position to advance sit in a
 * fixture that skips itself without a sound device.
 */
#include "app/items/media/audio/AudioItem.h"

#include "app/items/structure/ItemGroup.h"
#include "framework/media/Audio.h"
#include "framework/media/MediaPlayer.h"
#include "tests/support/MediaBoardFixture.h"

#include <functional>

class Audio : public test::MediaBoardFixture
{
protected:
    AudioItem* AddAudio(const QString& path, const QPointF& position = {})
    {
        auto* audio = AddFromRecord<AudioItem>(AudioItem::CreateJsonFromUrl({}, path, "Voice memo", position));
        // The spy is made after the item, so this counts on the load signal coming from a later
        // turn of the event loop.
        EXPECT_TRUE(QSignalSpy(audio, &AudioItem::OnAudioLoaded).wait(test::kDefaultTimeoutMs));
        return audio;
    }
    static bool HasDecoder(AudioItem* audio)
    {
        return !audio->findChild<hx::media::MediaPlayer*>()->source().isEmpty();
    }
};

class AudiblePlayback : public Audio
{
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so its waits for playback do not time
        // out.
        if (hx::media::MediaDevices::defaultAudioOutput().IsNull())
            GTEST_SKIP() << "Needs a sound device; see scripts/with-audio";
    }
};

TEST_F(Audio, StepsInTenthsOfASecond)
{
    AudioItem* audio = AddAudio(test::MakeAudio("tone.wav", 12.34));
    // 12.34 s hold 123 whole tenths, so the frames run from 0 to 122.
    ASSERT_EQ(audio->GetNumFrames(), 123);
    for (int frame = 0; frame < 123; ++frame) {
        audio->JumpToFrame(frame);
        ASSERT_EQ(audio->GetCurrentFrame(), frame);
    }
    audio->Seek(0.5);
    audio->JumpToNextFrame();
    // The step adds 0.1 s to the exact place: 6.17 s becomes 6.27 s, or 0.5081. Stepping from the
    // start of frame 61 would give 6.2 s, or 0.5024, well outside the tolerance.
    EXPECT_NEAR(audio->GetNormalizedSeekPosition(), 0.5 + 0.1 / 12.34, 1e-5);
    EXPECT_EQ(audio->LongJumpNumFrames(), 49);
}

TEST_F(Audio, ItsRecordKeepsNamePositionSoundAndPlaying)
{
    AudioItem* audio = AddAudio(test::MakeAudio("tone.wav", 10));
    EXPECT_TRUE(audio->IsMuted());
    audio->SetMuted(false);
    audio->SetVolume(0.25f);
    audio->SetPlaybackRate(0);
    audio->Seek(0.5);
    audio->Play();

    auto* copy = AddFromRecord<AudioItem>(audio->Serialize(true));
    EXPECT_EQ(copy->GetOriginalFileName(), "Voice memo");
    EXPECT_FLOAT_EQ(copy->GetNormalizedSeekPosition(), 0.5f);
    EXPECT_FLOAT_EQ(copy->GetVolume(), 0.25f);
    EXPECT_FLOAT_EQ(copy->GetPlaybackRate(), 0.1f);
    EXPECT_FALSE(copy->IsMuted());
    EXPECT_TRUE(copy->IsPlaying());
}

TEST_F(Audio, DrawsTheWaveformOfAFileThatAppearsLater)
{
    auto* audio = AddFromRecord<AudioItem>(AudioItem::CreateJsonFromUrl({}, test::ScratchPath("memo.wav"), {}, {}));
    EXPECT_TRUE(audio->IsFileMissing());
    // A tone for the first second, then silence until the end at 2 s, so bars belong in the left
    // half only. The escaped comma keeps ffmpeg from reading it as the end of the filter.
    test::MakeWithFfmpeg("memo.wav", {"-f", "lavfi", "-i", "aevalsrc=sin(2000*t)*lt(t\\,1):d=2"});
    audio->ReloadFile();
    audio->Seek(0.25);

    // Above the reach of the bars that stand in for an unknown waveform.
    const auto hasBarAt = [&](int x) {
        const QImage card = Grab(audio);
        return card.pixel(x, 45) != card.pixel(3, 45);
    };
    EXPECT_TRUE(test::WaitUntil([&] { return hasBarAt(88); }));
    // Means something only after the wait above: before the real waveform is drawn, this spot has
    // no bar either.
    EXPECT_FALSE(hasBarAt(397));
    test::SaveScreenshot(Grab(audio), "audio-card");
}

TEST_F(AudiblePlayback, ResumesWhereItPausedAfterGivingItsDecoderBack)
{
    AudioItem* audio = AddAudio(test::MakeAudio("tone.wav", 60));
    audio->Seek(0.5);
    audio->Play();
    ASSERT_TRUE(test::WaitUntil([&] { return audio->GetNormalizedSeekPosition() > 0.502; }));
    audio->Pause();
    const float paused = audio->GetNormalizedSeekPosition();
    // Pausing need not drop the decoder at once. The position was noted before this wait, so the
    // checks below show that neither it nor the length, 60 s in tenths, is lost with the source.
    ASSERT_TRUE(test::WaitUntil([&] { return audio->findChild<hx::media::MediaPlayer*>()->source().isEmpty(); }));
    EXPECT_EQ(audio->GetNormalizedSeekPosition(), paused);
    EXPECT_EQ(audio->GetNumFrames(), 600);

    QSignalSpy moved(audio, &AudioItem::NormalizedPositionChanged);
    audio->Play();
    ASSERT_TRUE(moved.wait(test::kDefaultTimeoutMs));
    // Resuming from the beginning would report a position near 0 first.
    EXPECT_GT(moved.first().first().toFloat(), 0.5f);
}

// A paused item that was sought (as by the slider, a frame step or the wheel) or given another file (a relink, a
// changed file, the undo of an edited memo) loaded its decoder again, or kept it, with its file open, for as long as it
// stayed paused.
TEST_F(Audio, APausedItemGivesItsDecoderBackAfterASeekOrAnotherFile)
{
    const QString other = test::MakeAudio("other.wav", 5);
    const struct {
        const char* what;
        bool released;
        std::function<void(AudioItem*)> move;
    } cases[] = {
        {"sought", true, [](AudioItem* audio) { audio->Seek(0.5); }},
        {"given another file", true, [&](AudioItem* audio) { audio->RelinkFile(other); }},
        {"sought before it gave it back", false, [](AudioItem* audio) { audio->Seek(0.25); }},
    };
    for (const auto& [what, released, move] : cases) {
        SCOPED_TRACE(what);
        AudioItem* audio = AddAudio(test::MakeAudio("tone.wav", 10));
        audio->Pause();
        if (released) {
            ASSERT_TRUE(test::WaitUntil([&] { return !HasDecoder(audio); }));
            QSignalSpy loaded(audio, &AudioItem::OnAudioLoaded);
            move(audio);
            // Checked without waiting: the move itself must set the source again, before the load
            // signal is waited for.
            ASSERT_TRUE(HasDecoder(audio));
            ASSERT_TRUE(loaded.wait(test::kDefaultTimeoutMs));
        } else {
            move(audio);
        }
        EXPECT_FALSE(audio->IsPlaying());
        EXPECT_TRUE(test::WaitUntil([&] { return !HasDecoder(audio); }));
    }
}

TEST_F(AudiblePlayback, LoopsAloneAndTakesTurnsInACyclingGroup)
{
    const QString tone = test::MakeAudio("tone.wav", 0.6);
    AudioItem* first = AddAudio(tone);
    AudioItem* second = AddAudio(tone, {0, 200});
    int restarts = 0;
    // Declared after restarts and so destroyed before it, which cuts the connection while the
    // counter that the lambda refers to still exists.
    QObject context;
    QObject::connect(first, &AudioItem::NormalizedPositionChanged, &context, [&](float at) { restarts += at == 0; });
    first->Play();
    ASSERT_TRUE(test::WaitUntil([&] { return restarts >= 2; }));

    AddGroup({first, second})->SetAudioCycling(true);
    EXPECT_TRUE(test::WaitUntil([&] { return second->IsPlaying() && !first->IsPlaying(); }));
    EXPECT_TRUE(test::WaitUntil([&] { return first->IsPlaying() && !second->IsPlaying(); }));
}

TEST_F(Audio, ABrokenFileNeverSeemsToPlay)
{
    const QByteArray tone = test::ReadFile(test::MakeAudio("tone.mp3", 2));
    for (const QByteArray& bytes : {QByteArray(), QByteArray("not a sound"), tone.left(200)}) {
        const QString path = test::WriteFile(QStringLiteral("broken%1.mp3").arg(bytes.size()), bytes);
        // Added directly, because AddAudio expects a load signal that a broken file is not counted
        // on to give.
        auto* audio = AddFromRecord<AudioItem>(AudioItem::CreateJsonFromUrl({}, path, {}, {}));
        audio->Play();
        EXPECT_TRUE(test::WaitUntil([&] { return !audio->IsPlaying(); })) << bytes.size();
        audio->Seek(0.5);
        audio->JumpToNextFrame();
        EXPECT_EQ(audio->GetNumFrames(), 1);
        EXPECT_FALSE(Grab(audio).isNull());
        canvas.RemoveItem(audio->GetUID());
    }
}
