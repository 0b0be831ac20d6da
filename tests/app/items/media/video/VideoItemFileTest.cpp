#include "app/canvas/statemachine/CanvasState.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/Settings.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/structure/ItemGroup.h"
#include "app/items/structure/LineItem.h"
#include "tests/app/items/media/video/VideoFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Toasts.h"

#include <QJsonArray>
#include <QMenu>
#include <QTest>
#include <QThreadPool>

class VideoFile : public VideoFixture
{
protected:
    VideoFile() { canvas.SetContentFolder(QDir(QFileInfo(test::ScratchPath("content/any")).path())); }

    static QString MakeAv1(const QString& name)
    {
        return test::MakeVideo(name, {.size = {320, 128}, .frames = 6, .codec = "libaom-av1"});
    }
    /// Three AV1 videos in the content folder, the first one re-encoding and the others waiting.
    QList<VideoItem*> ThreeVideosAskedToReencode()
    {
        SetPreference(Settings::Categories::ITEMS, Settings::Items::AUTO_REENCODE_BAD_CODECS, false);
        const QByteArray original = test::ReadFile(MakeAv1("av1.mp4"));
        QList<VideoItem*> videos;
        for (int i = 0; i < 3; ++i) {
            videos << Add<VideoItem>({0, i * 150.0, 320, 128});
            videos.last()->SetFilePath(test::WriteFile(QStringLiteral("content/%1.mp4").arg(i), original));
        }
        for (VideoItem* video : videos)
            video->ReencodeToH264(true);
        return videos;
    }
};

TEST_F(VideoFile, ANewItemTakesTheVideosSizeAndASizedOneKeepsItsOwn)
{
    const QString clip = test::MakeVideo("clip.mp4", {.size = {320, 240}, .frames = 50, .framesPerSecond = 25});
    auto* video = AddFromRecord<VideoItem>(VideoItem::CreateJsonFromUrl({}, clip, {}));
    ASSERT_TRUE(QSignalSpy(video, &VideoItem::OnVideoSizeChanged).wait(test::kDefaultTimeoutMs));
    EXPECT_EQ(video->rect().size(), QSizeF(320, 240));
    EXPECT_EQ(video->GetNumFrames(), 50);
    EXPECT_EQ(video->GetDurationMs(), 2000);
    EXPECT_EQ(video->GetCodecName(), "h264");
    EXPECT_EQ(video->LongJumpNumFrames(), 125);

    // The answers for the first file come too late to count.
    video->SetFilePath(clip);
    video->SetFilePath(test::MakeVideo("other.mp4", {.size = {640, 480}, .frames = 7}));
    ASSERT_TRUE(test::WaitUntil([&] { return video->GetNumFrames() > 1 && !video->GetFrame().isNull(); }));
    EXPECT_EQ(video->GetNumFrames(), 7);
    EXPECT_EQ(video->GetFrame().size(), QSize(320, 240));
    EXPECT_EQ(video->rect().size(), QSizeF(320, 240));
}

// A new video of a stream that tells no duration (a bare one) took its file's size only from its player's first frame,
// which a player that never loads does not hand over, nor a loaded one that is stopped on a stream that cannot be
// sought: it stayed at the stand-in size of a new item. The stream tells the size of its picture.
TEST_F(VideoFile, ANewItemOfAStreamThatTellsNoDurationTakesTheSizeThatTheStreamTells)
{
    const QString clip = test::MakeVideo("bare.mp4", {.size = {320, 240}, .frames = 20, .format = "h264"});
    auto* video = AddFromRecord<VideoItem>(VideoItem::CreateJsonFromUrl({}, clip, {}));
    ASSERT_TRUE(test::WaitUntil([&] { return video->IsSourceSizeLoaded(); }));
    EXPECT_EQ(video->rect().size(), QSizeF(320, 240));
    EXPECT_EQ(video->GetSourceSize(), QSize(320, 240));
}

// A line pinned to a new video, and the video's group, stayed where the video's first, stand-in size had them when the
// video took its file's size, which comes with no step: the next undo or redo, of whatever step, moved them, so that
// it did not give back the board.
TEST_F(VideoFile, WhatIsPinnedToANewVideoAndItsGroupFollowItWhenItTakesItsFilesSize)
{
    const QString clip = test::MakeVideo("clip.mp4", {.size = {320, 240}, .frames = 5});
    auto* video = AddFromRecord<VideoItem>(VideoItem::CreateJsonFromUrl({}, clip, {}));
    ASSERT_EQ(video->rect().size(), QSizeF(100, 100));
    const QPointF bottomRight(1, 1);
    auto* line = Add<LineItem>();
    line->SetLhsPoint(video->ToScene(bottomRight) + QPointF(200, 200));
    line->SetRhsPoint(video->ToScene(bottomRight));
    line->SetConstraint(1, {video->GetUID(), bottomRight});
    ItemGroup* group = AddGroup({video});
    ASSERT_TRUE(group);

    ASSERT_TRUE(QSignalSpy(video, &VideoItem::OnVideoSizeChanged).wait(test::kDefaultTimeoutMs));
    ASSERT_EQ(video->rect().size(), QSizeF(320, 240));
    EXPECT_EQ(line->mapToScene(line->GetRhsPoint()), video->ToScene(bottomRight));
    EXPECT_TRUE(group->sceneBoundingRect().contains(video->sceneBoundingRect()));
}

// A video that had been made 100 by 100, the size of a new item, took its file's size again at the next play, which
// changed the board without an undo step.
TEST_F(VideoFile, AVideoMadeTheSizeOfANewItemKeepsItWhenItPlays)
{
    const QString clip = test::MakeVideo("clip.mp4", {.size = {320, 240}, .frames = 50, .framesPerSecond = 25});
    auto* video = AddFromRecord<VideoItem>(VideoItem::CreateJsonFromUrl({}, clip, {}));
    ASSERT_TRUE(QSignalSpy(video, &VideoItem::OnVideoSizeChanged).wait(test::kDefaultTimeoutMs));
    ASSERT_EQ(video->rect().size(), QSizeF(320, 240));

    video->SetWidth(100);
    video->SetHeight(100);
    video->Play();
    ASSERT_TRUE(WaitForPlayerFrame(video));
    test::FlushEvents();
    EXPECT_EQ(video->rect().size(), QSizeF(100, 100));
    video->Stop();
}

// A board read from its file could not tell a video that its user had made 100 by 100 from a new item, and gave it its
// file's size when the probe answered or at its first play, which an undo of the play did not give back.
TEST_F(VideoFile, AVideoReadAtTheSizeOfANewItemKeepsItWhileTheRecordOfANewOneTakesTheFilesSize)
{
    const QString clip = test::MakeVideo("clip.mp4", {.size = {320, 240}, .frames = 50, .framesPerSecond = 25});
    auto* sized = AddFromRecord<VideoItem>(VideoItem::CreateJsonFromUrl({}, clip, {}));
    // Read again before the probe has answered, as an undo, a redo or a paste may read it.
    auto* copy = AddFromRecord<VideoItem>(sized->Serialize(true));
    ASSERT_TRUE(test::WaitUntil([&] { return sized->IsSourceSizeLoaded() && copy->IsSourceSizeLoaded(); }));
    EXPECT_EQ(copy->rect().size(), QSizeF(320, 240));
    sized->SetWidth(100);
    sized->SetHeight(100);

    auto* read = AddFromRecord<VideoItem>(sized->Serialize(true));
    ASSERT_TRUE(test::WaitUntil([&] { return read->IsSourceSizeLoaded(); }));
    test::FlushEvents();
    EXPECT_EQ(read->rect().size(), QSizeF(100, 100));
    read->Play();
    ASSERT_TRUE(WaitForPlayerFrame(read));
    test::FlushEvents();
    EXPECT_EQ(read->rect().size(), QSizeF(100, 100));
    read->Stop();
}

// A new video resized before its file told its size still said in its record that it would take the file's size:
// the entry went from the record by itself at its first play, out of any step, and an undo of the play did not give
// the record back.
TEST_F(VideoFile, ANewVideoResizedBeforeItsFileToldItsSizeRecordsItsOwnSize)
{
    const auto takesSize = [](const QJsonObject& record) {
        const QJsonArray entries = record.value("properties").toArray();
        return std::ranges::any_of(entries, [](const QJsonValue& entry) { return entry["name"] == "takesVideoSize"; });
    };
    // No file, so that nothing tells a size meanwhile.
    auto* video = AddFromRecord<VideoItem>(VideoItem::CreateJsonFromUrl({}, test::ScratchPath("later.mp4"), {}));
    ASSERT_TRUE(takesSize(video->Serialize(false)));
    video->SetHeight(150);
    EXPECT_FALSE(takesSize(video->Serialize(false)));
    video->Crop({0, 0, 50, 50});
    video->SetHeight(100);
    EXPECT_EQ(takesSize(video->Serialize(false)), !video->IsCropped());
}

// A new video still to take its file's size stands whole in the crop tool, at that size, and so no longer said in its
// record that it would take it: leaving the tool put the earlier size back but not that entry, so that the board
// differed from its file with no change to save, and an undo of a crop did not give back the record either.
TEST_F(VideoFile, TheCropToolGivesBackANewVideosWayOfTakingItsFilesSize)
{
    const auto takesSize = [](const QJsonObject& record) {
        const QJsonArray entries = record.value("properties").toArray();
        return std::ranges::any_of(entries, [](const QJsonValue& entry) { return entry["name"] == "takesVideoSize"; });
    };
    const QString clip = test::MakeVideo("clip.mp4", {.size = {320, 240}, .frames = 5});
    auto* video = AddFromRecord<VideoItem>(VideoItem::CreateJsonFromUrl({}, clip, {}));
    const QJsonObject fresh = video->Serialize(false);
    ASSERT_TRUE(takesSize(fresh));
    // Read back as an undo reads it once the file has told its size and gone, so that nothing tells the size again: the
    // video knows its file's size and is still to take it.
    ASSERT_TRUE(test::WaitUntil([&] { return video->IsSourceSizeLoaded() && !video->GetFrame().isNull(); }));
    ASSERT_TRUE(WaitForRelease(video));
    ASSERT_TRUE(QFile::remove(clip));
    video->Deserialize(fresh);
    test::FlushEvents();
    const QJsonObject before = video->Serialize(false);
    ASSERT_TRUE(takesSize(before));
    ASSERT_EQ(video->rect().size(), QSizeF(100, 100));
    Select({video});

    canvas.ActivateSelectionCropping();
    ASSERT_EQ(canvas.GetCurrentStateId(), stateids::CROP_SELECTION);
    QTest::keyClick(&canvas, Qt::Key_Escape);
    ASSERT_EQ(canvas.GetCurrentStateId(), stateids::IDLE);
    EXPECT_TRUE(takesSize(video->Serialize(false)));
    EXPECT_EQ(video->Serialize(false), before);

    canvas.ActivateSelectionCropping();
    mouse.Drag(video->ToScene({0.25, 0.25}), video->ToScene({0.75, 0.75}));
    QTest::keyClick(&canvas, Qt::Key_Return);
    ASSERT_TRUE(video->IsCropped());
    ASSERT_EQ(undoStack.count(), 1);
    undoStack.undo();
    EXPECT_EQ(video->Serialize(false), before);
}

TEST_F(VideoFile, AMissingFileKeepsItsPositionUntilItIsRelinked)
{
    ItemJsonHelper record(VideoItem::CreateJsonFromUrl({}, test::ScratchPath("gone.mp4"), {}));
    record.SetValue("positionMs", 400);
    auto* video = AddFromRecord<VideoItem>(record.GetJsonObject());
    video->Play();
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_EQ(video->GetPositionMs(), 400);

    video->RelinkFile(test::MakeVideo("found.mp4"));
    EXPECT_TRUE(Shows(video, 12));
}

// A video whose file went away kept its time but told (and recorded) its fraction as 0 beside it.
TEST_F(VideoFile, AVideoThatLosesItsFileKeepsItsFractionBesideItsTime)
{
    const QString path = test::MakeVideo("lost.mp4", {.frames = 30});
    VideoItem* video = AddVideo(path);
    video->JumpToFrame(20);
    ASSERT_TRUE(Shows(video, 20));
    const qint64 positionMs = video->GetPositionMs();
    const float fraction = video->property("seekTime").toFloat();
    ASSERT_GT(fraction, 0.5F);

    ASSERT_TRUE(QFile::rename(path, test::ScratchPath("moved.mp4")));
    video->SetFilePath(path);
    ASSERT_TRUE(video->IsFileMissing());
    EXPECT_EQ(video->GetPositionMs(), positionMs);
    EXPECT_FLOAT_EQ(video->property("seekTime").toFloat(), fraction);
}

TEST_F(VideoFile, BrokenFilesSurviveEveryOperation)
{
    const QByteArray clip = test::ReadFile(test::MakeVideo("clip.mp4"));
    const QByteArray contents[] = {
        {}, "not a video", clip.left(clip.size() / 2), test::ReadFile(test::MakeAudio("a.wav"))};
    for (const QByteArray& bytes : contents) {
        const QString path = test::WriteFile(QStringLiteral("broken%1.mp4").arg(bytes.size()), bytes);
        auto* video = AddFromRecord<VideoItem>(VideoItem::CreateJsonFromUrl({}, path, {}));
        QThreadPool::globalInstance()->waitForDone();
        test::FlushEvents();
        video->Play();
        // It gives up instead of waiting for a picture for ever.
        EXPECT_TRUE(test::WaitUntil([&] { return !video->IsPlaying(); })) << bytes.size();
        video->Seek(0.5);
        video->Pause();
        video->JumpToPreviousFrame();
        video->Play();
        EXPECT_TRUE(test::WaitUntil([&] { return !video->IsPlaying(); })) << bytes.size();
        EXPECT_FALSE(Grab(video).isNull());
        EXPECT_TRUE(video->GetFrame().isNull());
        test::SaveScreenshot(Grab(video), "video-unreadable");
        canvas.RemoveItem(video->GetUID());
    }
}

TEST_F(VideoFile, AFileWrittenAnewIsReadAgainAtTheSameTime)
{
    const QString path = test::MakeVideo("clip.mp4", {.frames = 30});
    VideoItem* video = AddVideo(path);
    video->JumpToFrame(20);
    ASSERT_TRUE(Shows(video, 20));

    const QString longer = test::MakeVideo("longer.mp4", {.size = {320, 240}, .frames = 90});
    ASSERT_TRUE(QFile::remove(path) && QFile::copy(longer, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    // As the board's command to reload modified files does for a file that it has seen change.
    video->ReloadFile();
    EXPECT_FALSE(video->IsFileModified());
    EXPECT_TRUE(test::WaitUntil([&] { return video->GetNumFrames() == 90; }));
    EXPECT_TRUE(Shows(video, 20));
    EXPECT_EQ(video->GetSourceSize(), QSize(320, 240));
    video->JumpToFrame(80);
    EXPECT_TRUE(Shows(video, 80));
}

// A small file of enormous frames would otherwise take gigabytes for each picture of it.
TEST_F(VideoFile, APictureOfAnEnormousFrameIsShrunk)
{
    VideoItem* video = AddVideo(test::MakeVideo("wide.mp4", {.size = {16384, 64}, .frames = 6}));
    EXPECT_EQ(video->GetSourceSize(), QSize(16384, 64));
    video->JumpToFrame(4);
    EXPECT_TRUE(Shows(video, 4));
    EXPECT_EQ(video->GetFrame().size(), QSize(8192, 32));
}

TEST_F(VideoFile, WithoutPlaybackSupportMediaShowsWhatABrokenFileShows)
{
    if (!test::IsSecondProcess()) {
        EXPECT_TRUE(test::RunSecondProcessWithoutModules());
        return;
    }
    auto* broken = AddFromRecord<VideoItem>(VideoItem::CreateJsonFromUrl({}, test::WriteFile("broken.mp4", "x"), {}));
    auto* video = AddFromRecord<VideoItem>(VideoItem::CreateJsonFromUrl({}, test::MakeVideo("clip.mp4"), {}));
    for (VideoItem* item : {broken, video}) {
        item->Play();
        EXPECT_TRUE(test::WaitUntil([&] { return !item->IsPlaying(); }));
        item->JumpToFrame(3);
    }
    EXPECT_TRUE(test::WaitUntil([&] { return Grab(video) == Grab(broken); }));
    EXPECT_TRUE(video->GetFrame().isNull());

    auto* audio = AddFromRecord<AudioItem>(AudioItem::CreateJsonFromUrl({}, test::MakeAudio("tone.wav", 2), {}, {}));
    audio->Play();
    EXPECT_TRUE(test::WaitUntil([&] { return !audio->IsPlaying(); }));
    audio->Seek(0.5);
    EXPECT_EQ(audio->GetNumFrames(), 1);
    EXPECT_FALSE(Grab(audio).isNull());
}

TEST_F(VideoFile, ACroppedStillIsPannedOnce)
{
    VideoItem* video = AddVideo(test::MakeWithFfmpeg(
        "stripe.mp4", {"-f", "lavfi", "-i", "color=black:s=200x100:d=0.2,drawbox=x=60:w=20:c=white:t=fill"}));
    video->Crop({0, 0, 150, 100});
    video->SetLocalZoomPanTr(QTransform::fromTranslate(-30, 0));
    const QImage shown = Grab(video);
    EXPECT_GT(qGray(shown.pixel(40, 50)), 200);
    EXPECT_LT(qGray(shown.pixel(10, 50)), 50);
}

TEST_F(VideoFile, PlaysWhatItDownloadsAndFetchesItOnlyOnce)
{
    test::HttpServer server;
    server.Serve("/clip.mp4", test::ReadFile(test::MakeVideo("clip.mp4")));
    auto* video = Add<VideoItem>();
    video->SetDownloadUrl(server.Url("/clip.mp4").toString());
    video->Download(false);
    ASSERT_TRUE(QSignalSpy(video, &VideoItem::downloaded).wait(test::kDefaultTimeoutMs));
    ASSERT_TRUE(test::WaitUntil([&] { return video->GetCurrentFrame() > 0; }));
    EXPECT_EQ(video->rect().size(), QSizeF(160, 120));

    video->Download(false);
    EXPECT_TRUE(video->IsPlaying());
    EXPECT_EQ(server.RequestCount("/clip.mp4"), 1);
}

// A video fetched its own file with the bound of a picture, 512 MB, which ten minutes of a phone's video pass: a video
// that a drop from the web had fetched, up to 4 GB, could not be fetched again through its item. A server announces
// 600 MB and hangs up after a few bytes: a picture gives up for the size, a video only for the hang-up.
TEST_F(VideoFile, AVideoFetchesAgainWhatTheWebGaveItPastThePicturesBound)
{
    test::HttpServer server;
    server.Route("/large", test::HttpResponse{.body = "a few bytes",
                                              .headers = {{"Content-Length", QByteArray::number(qint64{600} << 20)}},
                                              .delivery = test::HttpResponse::EDelivery::Trickle});
    const auto failureOf = [&](ImageItem* item) {
        item->SetDownloadUrl(server.Url("/large").toString());
        QSignalSpy failed(item, &ImageItem::downloadFailed);
        item->Download(true);
        return failed.wait(test::kDefaultTimeoutMs) ? failed.value(0).value(0).toString() : QString("no end");
    };
    const QString picture = failureOf(Add<ImageItem>());
    EXPECT_TRUE(picture.startsWith("The file is larger than")) << picture.toStdString();
    const QString video = failureOf(Add<VideoItem>());
    EXPECT_FALSE(video.contains("larger than") || video == "no end") << video.toStdString();
}

TEST_F(VideoFile, ReencodesAv1ByItselfOnlyInsideTheContentFolder)
{
    const QString external = MakeAv1("outside/av1.mp4");
    const QByteArray original = test::ReadFile(external);
    auto* outside = Add<VideoItem>({0, 200, 320, 128});
    auto* inside = Add<VideoItem>({0, 0, 320, 128});
    outside->SetFilePath(external);
    inside->SetFilePath(test::WriteFile("content/inside.mp4", original));
    ASSERT_TRUE(test::WaitUntil([&] { return inside->GetCodecName() == "h264" && outside->GetCodecName() == "av1"; }));
    inside->JumpToFrame(4);
    EXPECT_TRUE(Shows(inside, 4));
    EXPECT_FALSE(inside->IsFileModified());
    EXPECT_FALSE(outside->IsReencoding());

    EXPECT_EQ(inside->GetFilePath(), test::ScratchPath("content/inside-1.mp4"));

    // No undo step takes the copy into the content folder; the board used to stay unmodified, and closing it dropped
    // the copy.
    QSignalSpy marked(&canvas, &Canvas::modifiedWithoutUndo);
    outside->ReencodeToH264(true);
    EXPECT_EQ(marked.size(), 1);
    ASSERT_TRUE(test::WaitUntil([&] { return outside->GetCodecName() == "h264"; }));
    EXPECT_EQ(outside->GetFilePath(), test::ScratchPath("content/av1-1.mp4"));
    EXPECT_EQ(test::ReadFile(test::ScratchPath("content/av1.mp4")), original);
    EXPECT_EQ(test::ReadFile(external), original);
}

// A re-encode used to rewrite the user's video in place, as MP4 under its old name, with no way back.
TEST_F(VideoFile, AReencodeWritesANewFileThatOneUndoStepTakesBack)
{
    const QString source = test::WriteFile("content/clip.mp4", test::ReadFile(MakeAv1("av1.mp4")));
    const QByteArray original = test::ReadFile(source);
    const QString reencoded = test::ScratchPath("content/clip-1.mp4");
    auto* video = Add<VideoItem>({0, 0, 320, 128});
    video->SetFilePath(source);
    ASSERT_TRUE(test::WaitUntil([&] { return video->GetCodecName() == "h264" && !video->IsReencoding(); }));
    EXPECT_EQ(video->GetFilePath(), reencoded);
    EXPECT_EQ(test::ReadFile(source), original);
    ASSERT_EQ(undoStack.count(), 1);
    EXPECT_EQ(undoStack.undoText(), "Re-encode Video");

    undoStack.undo();
    EXPECT_EQ(video->GetFilePath(), source);
    EXPECT_EQ(video->GetCodecName(), "av1");
    // Once the probe has answered, the video that undo brought back is not re-encoded again by itself.
    ASSERT_TRUE(test::WaitUntil([&] { return video->GetDurationMs() > 0; }));
    EXPECT_FALSE(video->IsReencoding());

    undoStack.redo();
    EXPECT_EQ(video->GetFilePath(), reencoded);
    EXPECT_EQ(video->GetCodecName(), "h264");
    EXPECT_EQ(test::ListFiles(test::ScratchPath("content")), (QStringList{"clip-1.mp4", "clip.mp4"}));
}

// What ends after the board was made read-only must leave it as it is. A re-encode that ended then put its file into
// the video with an undo step, and a download the file it fetched, marking the board as changed. Each now drops its
// file, which nothing names, and tells the user; the download fails, and is made again once the board is writable.
TEST_F(VideoFile, AReencodeOrADownloadThatEndsOnAReadOnlyBoardLeavesTheBoardAsItIs)
{
    SetPreference(Settings::Categories::ITEMS, Settings::Items::AUTO_REENCODE_BAD_CODECS, false);
    auto* reencoded = Add<VideoItem>({0, 0, 320, 128});
    const QString source = test::WriteFile("content/clip.mp4", test::ReadFile(MakeAv1("av1.mp4")));
    reencoded->SetFilePath(source);
    ASSERT_TRUE(test::WaitUntil([&] { return reencoded->GetCodecName() == "av1"; }));
    reencoded->ReencodeToH264(true);
    ASSERT_TRUE(reencoded->IsReencoding());
    canvas.SetReadOnly(true);
    QSignalSpy marked(&canvas, &Canvas::modifiedWithoutUndo);
    ASSERT_TRUE(test::WaitUntil([&] { return !reencoded->IsReencoding(); }));
    EXPECT_EQ(reencoded->GetFilePath(), source);
    EXPECT_EQ(reencoded->GetCodecName(), "av1");
    EXPECT_EQ(undoStack.count(), 0);
    EXPECT_EQ(test::ListFiles(test::ScratchPath("content")), QStringList{"clip.mp4"});

    canvas.SetReadOnly(false);
    test::HttpServer server;
    server.Route("/fetched.mp4", test::HttpResponse{.body = test::ReadFile(test::MakeVideo("fetched.mp4")),
                                                    .delivery = test::HttpResponse::EDelivery::Held});
    auto* downloaded = Add<VideoItem>({0, 200, 160, 120});
    downloaded->SetDownloadUrl(server.Url("/fetched.mp4").toString());
    QSignalSpy failed(downloaded, &VideoItem::downloadFailed);
    downloaded->Download(false);
    ASSERT_TRUE(test::WaitUntil([&] { return server.HeldCount() == 1; }));
    canvas.SetReadOnly(true);
    server.ReleaseHeld();
    ASSERT_TRUE(failed.wait(test::kDefaultTimeoutMs));
    EXPECT_EQ(failed[0][0].toString(), "The board is read-only, so the result could not be added to it.");
    EXPECT_FALSE(downloaded->IsDownloading());
    EXPECT_EQ(downloaded->GetFilePath(), QString());
    EXPECT_EQ(marked.size(), 0);
    EXPECT_EQ(test::ListFiles(test::ScratchPath("content")), QStringList{"clip.mp4"});
    QStringList toasts = test::ShownToasts();
    toasts.sort();
    EXPECT_EQ(toasts,
              (QStringList{"Download failed: The board is read-only, so the result could not be added to it.",
                           "Re-encode Video: The board is read-only, so the result could not be added to it."}));

    // Still without a file, the video fetches it once the board is writable again.
    QSignalSpy ended(downloaded, &VideoItem::downloaded);
    canvas.SetReadOnly(false);
    ASSERT_TRUE(test::WaitUntil([&] { return server.HeldCount() == 1; }));
    server.ReleaseHeld();
    ASSERT_TRUE(ended.wait(test::kDefaultTimeoutMs));
    EXPECT_TRUE(QFileInfo::exists(downloaded->GetFilePath()));
}

TEST_F(VideoFile, CancellingOrRemovingAReencodeLetsTheNextOneStart)
{
    const QList<VideoItem*> videos = ThreeVideosAskedToReencode();
    ASSERT_TRUE(videos[0]->IsReencoding());
    test::SaveScreenshot(Grab(videos[0]), "video-reencoding");
    mouse.Click({308, 12});
    EXPECT_FALSE(videos[0]->IsReencoding());

    ASSERT_TRUE(test::WaitUntil([&] { return videos[1]->IsReencoding(); }));
    canvas.RemoveItem(videos[1]->GetUID());
    EXPECT_TRUE(test::WaitUntil([&] { return videos[2]->GetCodecName() == "h264"; }));
    EXPECT_EQ(test::ReadFile(videos[0]->GetFilePath()), test::ReadFile(test::ScratchPath("av1.mp4")));
    // What the user stopped is no failure to tell of.
    EXPECT_EQ(test::ShownToasts(), QStringList());
}

// A video relinked while its re-encode runs, by the user or by an undo, stops the re-encode, which leaves no file.
TEST_F(VideoFile, AReencodeOfAVideoRelinkedMeanwhileLeavesNoFile)
{
    const QList<VideoItem*> videos = ThreeVideosAskedToReencode();
    ASSERT_TRUE(videos[0]->IsReencoding());
    videos[0]->SetFilePath(test::WriteFile("content/other.mp4", test::ReadFile(videos[0]->GetFilePath())));
    // One runs at a time: the first has ended once the last has.
    ASSERT_TRUE(test::WaitUntil([&] { return videos[2]->GetCodecName() == "h264"; }));
    test::FlushEvents();
    EXPECT_EQ(test::ListFiles(test::ScratchPath("content")),
              (QStringList{"0.mp4", "1-1.mp4", "1.mp4", "2-1.mp4", "2.mp4", "other.mp4"}));
}

// "Cancel all Re-encoding" used to drop the waiting re-encodes and leave the one running, the one the user saw.
TEST_F(VideoFile, CancelAllStopsEveryReencodeOfTheBoardTheRunningOneToo)
{
    const QList<VideoItem*> videos = ThreeVideosAskedToReencode();
    ASSERT_TRUE(videos[0]->IsReencoding());

    Select({videos[0], videos[1]});
    QMenu menu;
    ASSERT_TRUE(canvas.GetCurrentState()->BuildContextMenu(&menu, &canvas));
    const QList<QAction*> entries = menu.actions();
    const auto cancelAll = std::ranges::find(entries, QStringLiteral("Cancel all Re-encoding"), &QAction::text);
    ASSERT_NE(cancelAll, entries.end());
    (*cancelAll)->trigger();
    QThreadPool::globalInstance()->waitForDone();
    test::FlushEvents();

    for (VideoItem* video : videos) {
        EXPECT_FALSE(video->IsReencoding());
        EXPECT_EQ(video->GetCodecName(), "av1");
    }
    EXPECT_EQ(test::ListFiles(test::ScratchPath("content")), (QStringList{"0.mp4", "1.mp4", "2.mp4"}));
}

// A re-encode that the user asked for used to fail without a word: the overlay went, and the reason went to the log.
TEST_F(VideoFile, AReencodeThatFailsTellsTheUserWhy)
{
    SetPreference(Settings::Categories::ITEMS, Settings::Items::AUTO_REENCODE_BAD_CODECS, false);
    auto* video = Add<VideoItem>({0, 0, 320, 128});
    video->SetFilePath(test::WriteFile("content/gone.mp4", test::ReadFile(MakeAv1("av1.mp4"))));
    ASSERT_TRUE(test::WaitUntil([&] { return video->GetCodecName() == "av1"; }));
    QFile::remove(video->GetFilePath());

    video->ReencodeToH264(true);
    ASSERT_TRUE(test::WaitUntil([&] { return !video->IsReencoding() && !test::ShownToasts().isEmpty(); }));
    const QStringList toasts = test::ShownToasts();
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_TRUE(toasts[0].startsWith("The video could not be re-encoded: ")) << toasts[0].toStdString();
    EXPECT_GT(toasts[0].size(), QString("The video could not be re-encoded: ").size());
    EXPECT_EQ(video->GetCodecName(), "av1");
}
