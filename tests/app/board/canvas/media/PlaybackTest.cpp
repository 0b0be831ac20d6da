#include "app/identifiers/Settings.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/undo/SetPropertyCommand.h"
#include "app/shell/events/PausePlaybackEvent.h"
#include "framework/ui/widgets/media/PdfPageSelectorDialog.h"
#include "tests/support/BoardCanvasFixture.h"
#include "tests/support/BoardPicture.h"
#include "tests/support/MediaFixtures.h"

#include <QApplication>
#include <QMovie>

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

class BoardPlayback : public test::BoardCanvasFixture
{
protected:
    VideoItem* AddVideo()
    {
        auto* video = AddFile<VideoItem>(clip);
        EXPECT_TRUE(test::WaitUntil([&] { return video->GetNumFrames() > 1; }));
        return video;
    }

    const QString clip = test::MakeVideo("clip.mp4", {.frames = 90});
};

TEST_F(BoardPlayback, StepsWrapAndJumpsStopAtTheEnds)
{
    auto* pdf = AddFile<PdfItem>(test::MakePdf("pages.pdf", 4));
    ASSERT_TRUE(test::WaitUntil([&] { return pdf->GetNumFrames() == 4; }));
    undoStack.clear();
    board.OnWheelStepFrames(-1);
    board.OnTogglePlayPause();
    EXPECT_EQ(undoStack.count(), 0);

    const std::pair<void (BoardCanvas::*)(), int> steps[] = {
        {&BoardCanvas::OnGoToPreviousFrame, 3}, {&BoardCanvas::OnGoToNextFrame, 0},
        {&BoardCanvas::OnGoToEnd, 3},           {&BoardCanvas::OnJumpForward10Frames, 3},
        {&BoardCanvas::OnGoToStart, 0},         {&BoardCanvas::OnJumpBack10Frames, 0},
    };
    for (const auto& [command, page] : steps) {
        // Through std::invoke: the sanitizer that checks alignment takes the function of a `.*` call on a member for
        // its object.
        std::invoke(command, board);
        EXPECT_EQ(pdf->GetCurrentFrame(), page);
    }
    board.OnWheelStepFrames(100);
    EXPECT_EQ(pdf->GetCurrentFrame(), 3);
    undoStack.undo();
    EXPECT_EQ(pdf->GetCurrentFrame(), 0);
}

// A change of page takes the crop away. Its undo gave back the page alone, uncropped and at the whole page's size, and
// the page picker made no step at all, so that the board did not even count as changed.
TEST_F(BoardPlayback, AnUndoneChangeOfPageGivesBackItsCropSizeAndPlace)
{
    auto* pdf = AddFile<PdfItem>(test::MakePdf("pages.pdf", 4), {40, 30});
    ASSERT_TRUE(test::WaitUntil([&] { return pdf->GetNumFrames() == 4; }));
    pdf->Crop(pdf->mapRectToScene(QRectF(100, 120, 300, 200)));
    pdf->SetLocalZoomPanTr(QTransform::fromScale(1.5, 1.5).translate(-20, -10));
    pdf->SetItemTransform(pdf->GetItemTransform() * QTransform().rotate(10));
    Select({pdf});
    undoStack.clear();
    const auto view = [pdf] {
        return std::tuple{
            pdf->GetCurrentFrame(),   pdf->GetWidth(),      pdf->GetHeight(), pdf->sceneTransform(),
            pdf->GetLocalZoomPanTr(), pdf->GetCropOffset(), pdf->IsCropped(), pdf->GetNormalizedCropRegion()};
    };
    const auto cropped = view();
    ASSERT_TRUE(pdf->IsCropped());

    const auto pick = [&](int page) {
        board.StartSelectingPdfPageOnSelection();
        auto* picker = qobject_cast<hx::ui::widgets::PdfPageSelectorDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(picker);
        emit picker->pageChanged(page);
        picker->close();
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the next page", [&] { board.OnGoToNextFrame(); }},
        {"the wheel", [&] { board.OnWheelStepFrames(2); }},
        {"the page picker", [&] { pick(3); }},
    };
    for (const auto& [way, turn] : ways) {
        SCOPED_TRACE(way);
        turn();
        ASSERT_EQ(undoStack.count(), 1);
        EXPECT_NE(pdf->GetCurrentFrame(), 0);
        EXPECT_FALSE(pdf->IsCropped());
        EXPECT_EQ(pdf->rect().size().toSize(), pdf->GetPdfDocument()->pagePointSize(pdf->GetCurrentFrame()).toSize());
        const auto turned = view();
        undoStack.undo();
        EXPECT_EQ(view(), cropped);
        undoStack.redo();
        EXPECT_EQ(view(), turned);
        undoStack.undo();
        undoStack.clear();
    }
}

// The redo of a step that moved the playhead went where the step had gone, also when the item had played on from
// there before the undo: the redo of Go to end took a video or an animation to its end, away from where the undo had
// found it paused.
TEST_F(BoardPlayback, UndoAndRedoOfAMoveOfThePlayheadGiveBackWhereTheItemHadPlayedTo)
{
    VideoItem* video = AddVideo();
    auto* gif = AddFile<GifItem>(test::MakeGif("clip.gif", 20, 10));
    const auto goToEnd = [&](BaseRectItem&) { board.OnGoToEnd(); };
    // As a script writes it.
    const auto writeTheEnd = [&](BaseRectItem& item) {
        canvas.PushCommand(new SetPropertyCommand(&canvas, item.GetUID(), "seekTime", item.property("seekTime"), 1.0f));
    };
    const struct {
        BaseRectItem* item;
        const char* way;
        std::function<void(BaseRectItem&)> go;
    } cases[] = {
        {video, "Go to end", goToEnd},    {video, "Go to time", [&](BaseRectItem&) { board.OnGoToTime(2970); }},
        {video, "a script", writeTheEnd}, {gif, "Go to end", goToEnd},
        {gif, "a script", writeTheEnd},
    };
    for (const auto& [item, way, go] : cases) {
        SCOPED_TRACE(QString("%1 by %2").arg(item->metaObject()->className(), way).toStdString());
        auto* media = dynamic_cast<IMediaPlayback*>(item);
        media->Pause();
        media->JumpToFrame(5);
        Select({item});
        undoStack.clear();
        go(*item);
        const int end = media->GetNumFrames() - 1;
        ASSERT_EQ(undoStack.count(), 1);
        ASSERT_GE(media->GetCurrentFrame(), end);
        board.OnTogglePlayPause();
        ASSERT_TRUE(test::WaitUntil([&] { return media->GetCurrentFrame() > 5 && media->GetCurrentFrame() < end; }));
        // The undo of the play pauses the item where it has got to.
        undoStack.undo();
        ASSERT_FALSE(media->IsPlaying());
        const QJsonObject paused = item->Serialize();

        undoStack.undo();
        EXPECT_EQ(media->GetCurrentFrame(), 5);
        undoStack.redo();
        EXPECT_EQ(test::Difference(paused, item->Serialize()), "");
        undoStack.undo();
        EXPECT_EQ(media->GetCurrentFrame(), 5);
    }
}

// A sound that has played stands between frames. A frame step's undo took it to the start of the frame it stood in.
TEST_F(BoardPlayback, AFrameStepOfASoundBetweenFramesIsUndoneToWhereItStood)
{
    auto* audio = AddFile<AudioItem>(test::MakeAudio("tone.wav", 1));
    ASSERT_TRUE(test::WaitUntil([&] { return audio->GetNumFrames() == 10; }));
    audio->Seek(0.681);
    Select({audio});
    undoStack.clear();
    const QJsonObject between = audio->Serialize();
    board.OnGoToNextFrame();
    ASSERT_EQ(undoStack.count(), 1);
    const QJsonObject stepped = audio->Serialize();
    undoStack.undo();
    EXPECT_EQ(test::Difference(between, audio->Serialize()), "");
    undoStack.redo();
    EXPECT_EQ(test::Difference(stepped, audio->Serialize()), "");
}

// A video that an undo brings back is read from its record, and waits for its file to tell its timing before it can go
// to the time that the record gives. The undo and the redo of a change of frame in that while lost the fraction of the
// video that its record told, and so did those of Go to time and of a script's move of the playhead, which wrote only
// the time.
TEST_F(BoardPlayback, UndoAndRedoOfAChangeOfFrameGiveBackAVideoThatStillWaitsForItsTiming)
{
    VideoItem* video = nullptr;
    const struct {
        const char* way;
        std::function<void()> go;
    } cases[] = {
        {"Go to end", [&] { board.OnGoToEnd(); }},
        {"Go to time", [&] { board.OnGoToTime(2970); }},
        {"a script",
         [&] {
             canvas.PushCommand(
                 new SetPropertyCommand(&canvas, video->GetUID(), "positionMs", video->property("positionMs"), 2970));
         }},
    };
    // The time and the fraction that a record tells.
    const auto placeIn = [](const QJsonObject& record) {
        QJsonObject place;
        for (const QJsonValue property : record["properties"].toArray()) {
            if (const QString name = property["name"].toString(); name == "seekTime" || name == "positionMs")
                place[name] = property["value"];
        }
        return place;
    };
    for (const auto& [way, go] : cases) {
        SCOPED_TRACE(way);
        video = AddVideo();
        video->JumpToFrame(5);
        Select({video});
        const QJsonObject before = placeIn(video->Serialize());
        ASSERT_EQ(before.size(), 2);
        go();
        const QUuid uid = video->GetUID();
        board.DeleteSelectedItems();
        undoStack.undo();
        video = qobject_cast<VideoItem*>(Find(uid));
        ASSERT_TRUE(video);
        ASSERT_EQ(video->GetNumFrames(), 1) << "the timing came at once";
        const QJsonObject waiting = video->Serialize();

        undoStack.undo();
        EXPECT_EQ(test::Difference(before, placeIn(video->Serialize())), "");
        undoStack.redo();
        EXPECT_EQ(test::Difference(waiting, video->Serialize()), "");
        EXPECT_TRUE(test::WaitUntil([&] { return video->GetNumFrames() == 90; }));
        EXPECT_EQ(video->GetCurrentFrame(), 89);
    }
}

// An undone removal of GIFs, or a redone drop, made each again on the spot, and each read every frame up to the one it
// had shown before the window could answer: some 600 GIFs held it for 13 s. Each reaches its frame once it is drawn.
TEST_F(BoardPlayback, GifsBroughtBackDoNotReadTheirFramesOnTheSpot)
{
    constexpr int kGifs = 6;
    constexpr int kFrame = 119;
    const QString path = test::MakeGif("long.gif", kFrame + 1, 25, {400, 400});
    for (int index = 0; index < kGifs; ++index) {
        auto* gif = AddFile<GifItem>(path, {index * 500.0, 0});
        gif->Pause();
        gif->JumpToFrame(kFrame);
    }
    canvas.SelectAllItems();
    canvas.DeleteSelectedItems();

    undoStack.undo();
    ASSERT_EQ(ItemsOf<GifItem>().size(), kGifs);
    for (GifItem* gif : ItemsOf<GifItem>()) {
        // Its movie has not been walked to the frame yet, though the item tells the frame as its own.
        const auto* movie = gif->findChild<QMovie*>();
        ASSERT_TRUE(movie);
        EXPECT_LT(movie->currentFrameNumber(), kFrame);
        EXPECT_EQ(gif->GetCurrentFrame(), kFrame);
    }
    for (GifItem* gif : ItemsOf<GifItem>())
        EXPECT_EQ(test::FrameNumberOf(gif->RenderToImage()), kFrame);
}

TEST_F(BoardPlayback, GoesToATime)
{
    const VideoItem* video = AddVideo();
    board.OnGoToTime(2000);
    EXPECT_EQ(video->GetCurrentFrame(), 60);
    EXPECT_EQ(undoStack.undoText(), "Go to time");
    board.OnGoToTime(-5);
    EXPECT_EQ(video->GetCurrentFrame(), 0);
}

TEST_F(BoardPlayback, OneVideoAtATimeLeavesOnlyTheTopmostSelectedPlaying)
{
    VideoItem* videos[] = {AddVideo(), AddVideo(), AddVideo()};
    const auto playing = [&] { return QList{videos[0]->IsPlaying(), videos[1]->IsPlaying(), videos[2]->IsPlaying()}; };
    SetPreference(Settings::Categories::PERFORMANCE, Settings::Performance::PLAY_ONE_VIDEO_AT_A_TIME, false);
    Select({videos[0], videos[2]});
    board.OnTogglePlayPause();
    EXPECT_EQ(playing(), (QList{true, false, true}));

    SetPreference(Settings::Categories::PERFORMANCE, Settings::Performance::PLAY_ONE_VIDEO_AT_A_TIME, true);
    Select({videos[0], videos[1]});
    board.OnTogglePlayPause();
    EXPECT_EQ(playing(), (QList{false, true, false}));
    undoStack.undo();
    EXPECT_EQ(playing(), (QList{true, false, true}));

    Select({videos[0]});
    board.OnTogglePlayPause();
    EXPECT_EQ(playing(), (QList{false, false, true}));

    PausePlaybackEvent pause({});
    pause.SetPauseAll(true);
    QCoreApplication::sendEvent(&board, &pause);
    EXPECT_EQ(playing(), (QList{false, false, false}));
}

TEST_F(BoardPlayback, TogglePausesTwoSelectedVideosOfWhichOnlyOneMayPlay)
{
    VideoItem* videos[] = {AddVideo(), AddVideo()};
    SetPreference(Settings::Categories::PERFORMANCE, Settings::Performance::PLAY_ONE_VIDEO_AT_A_TIME, true);
    Select({videos[0], videos[1]});
    board.OnTogglePlayPause();
    ASSERT_TRUE(videos[1]->IsPlaying());
    ASSERT_FALSE(videos[0]->IsPlaying());

    board.OnTogglePlayPause();
    EXPECT_FALSE(videos[0]->IsPlaying() || videos[1]->IsPlaying());
    board.OnTogglePlayPause();
    EXPECT_TRUE(videos[1]->IsPlaying());
}

TEST_F(BoardPlayback, AnUnreadableVideoOnTopLeavesThePlaceToPlayToTheNext)
{
    VideoItem* good = AddVideo();
    auto* corrupt = AddFile<VideoItem>(test::WriteFile("corrupt.mp4", "not a video"));
    ASSERT_TRUE(test::WaitUntil([&] { return corrupt->IsUnreadable(); }));
    SetPreference(Settings::Categories::PERFORMANCE, Settings::Performance::PLAY_ONE_VIDEO_AT_A_TIME, true);
    Select({good, corrupt});
    board.OnTogglePlayPause();
    EXPECT_TRUE(good->IsPlaying());
    board.OnTogglePlayPause();
    EXPECT_FALSE(good->IsPlaying());
}

// A change is recorded: play on a sound or a moving picture whose file cannot be read pushed a step that started
// nothing, as the item fails to play at once, and the next Undo seemed to do nothing. Only what can play is asked to.
TEST_F(BoardPlayback, PlayOnWhatCannotBeReadPushesNoStep)
{
    auto* audio = AddFile<AudioItem>(test::WriteFile("corrupt.wav", "not a sound"));
    auto* gif = AddFile<GifItem>(test::WriteFile("corrupt.gif", "not a picture"));
    ASSERT_TRUE(audio && gif);
    ASSERT_TRUE(test::WaitUntil([&] { return audio->IsUnreadable() && gif->IsUnreadable(); }));
    auto* good = AddFile<AudioItem>(test::MakeAudio("tone.wav"));
    undoStack.clear();

    Select({audio, gif});
    board.OnTogglePlayPause();
    EXPECT_EQ(undoStack.count(), 0);
    EXPECT_FALSE(audio->IsPlaying() || gif->IsPlaying());

    // Beside them, what can play still does, in one step that pauses it again.
    Select({audio, gif, good});
    board.OnTogglePlayPause();
    EXPECT_TRUE(good->IsPlaying());
    EXPECT_EQ(undoStack.count(), 1);
    undoStack.undo();
    EXPECT_FALSE(good->IsPlaying() || audio->IsPlaying() || gif->IsPlaying());
}

TEST_F(BoardPlayback, MutesTogetherAndUnmutesToChangeTheVolume)
{
    VideoItem* video = AddVideo();
    auto* audio = AddFile<AudioItem>(test::MakeAudio("tone.wav"));
    video->SetMuted(true);
    video->SetVolume(0.95f);
    audio->SetMuted(false);
    audio->SetVolume(0.5f);
    Select({video, audio});

    board.OnToggleMuted();
    EXPECT_TRUE(video->IsMuted() && audio->IsMuted());
    board.OnAddVolume();
    EXPECT_FALSE(video->IsMuted() || audio->IsMuted());
    EXPECT_FLOAT_EQ(video->GetVolume(), 1);
    EXPECT_FLOAT_EQ(audio->GetVolume(), 0.6f);

    undoStack.undo();
    board.OnReduceVolume();
    EXPECT_FALSE(video->IsMuted() || audio->IsMuted());
    EXPECT_FLOAT_EQ(audio->GetVolume(), 0.4f);
}

// Turning down a selection of which only some are muted: the muted ones sound again and the one that was playing is
// lowered, never muted, in one step that undo takes back whole.
TEST_F(BoardPlayback, ReduceVolumeOnPartlyMutedSoundsUnmutesAndLowersInOneStep)
{
    VideoItem* video = AddVideo();
    auto* audio = AddFile<AudioItem>(test::MakeAudio("tone.wav"));
    video->SetMuted(true);
    video->SetVolume(0.7f);
    audio->SetMuted(false);
    audio->SetVolume(0.5f);
    Select({video, audio});
    const int steps = undoStack.count();

    board.OnReduceVolume();
    EXPECT_FALSE(audio->IsMuted()) << "the sound that was playing was muted by turning it down";
    EXPECT_FALSE(video->IsMuted());
    EXPECT_FLOAT_EQ(audio->GetVolume(), 0.4f);
    EXPECT_FLOAT_EQ(video->GetVolume(), 0.6f);
    EXPECT_EQ(undoStack.count(), steps + 1);

    undoStack.undo();
    EXPECT_TRUE(video->IsMuted());
    EXPECT_FALSE(audio->IsMuted());
    EXPECT_FLOAT_EQ(audio->GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(video->GetVolume(), 0.7f);
}

// Compare takes as A the item selected first, and of items selected together the one that joined the board first. The
// stamps of Select All came from a walk of a hash, so that A and B of a Select All changed with the uids.
TEST_F(BoardPlayback, ItemsSelectedTogetherAreStampedInTheOrderTheyJoinedTheBoard)
{
    QList<BaseRectItem*> added;
    for (int i = 0; i < 6; ++i)
        added.append(AddFile<GifItem>(test::MakeGif(QStringLiteral("g%1.gif").arg(i))));
    board.scene()->clearSelection();
    board.SelectAllItems();
    QList<quint64> stamps;
    for (BaseRectItem* item : added)
        stamps.append(item->GetSelectionStamp());
    EXPECT_TRUE(std::ranges::is_sorted(stamps)) << "Select All stamped its items other than in the board's order";

    // One selected after those keeps coming after them.
    board.scene()->clearSelection();
    added.last()->setSelected(true);
    added.first()->setSelected(true);
    EXPECT_LT(added.last()->GetSelectionStamp(), added.first()->GetSelectionStamp());
}

} // namespace
