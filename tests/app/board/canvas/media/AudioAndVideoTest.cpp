#include "app/board/canvas/media/TrimExportMode.h"
#include "app/items/content/ProgressItem.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/properties/trim/VideoTrimEditor.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "framework/ui/notifications/ToastManager.h"
#include "framework/ui/widgets/media/VideoTrimTimeline.h"
#include "framework/ui/widgets/voicememo/VoiceMemoRecorderWidget.h"
#include "tests/app/media/FakeTool.h"
#include "tests/support/BoardCanvasFixture.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/Toasts.h"
#include "tests/support/WidgetInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGraphicsScene>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Recorder = hx::ui::widgets::VoiceMemoRecorderWidget;

class BoardMedia : public test::BoardCanvasFixture
{
protected:
    VideoItem* AddVideo(const QString& path, const QPointF& position = {})
    {
        auto* video = AddFile<VideoItem>(path, position);
        EXPECT_TRUE(test::WaitUntil([&] { return video->IsSourceSizeLoaded() && video->GetNumFrames() > 1; }));
        return video;
    }
    /// The names of the files of the items that the trim leaves selected.
    QStringList Trim(const QString& path, ETrimExportMode mode, int width = 80)
    {
        board.OnVideoTrimFinished(path, 200, 800, width, mode, 3);
        EXPECT_TRUE(test::WaitUntil([&] { return ItemsOf<ProgressItem>().isEmpty(); }));
        QStringList names;
        for (const IFileItem* item : board.GetCanvasItems<IFileItem>(true))
            names << QFileInfo(item->GetFilePath()).fileName();
        names.sort();
        return names;
    }
    void SaveMemo() const
    {
        for (QAbstractButton* button : board.findChild<Recorder*>()->findChildren<QAbstractButton*>()) {
            if (button->text() == "Save")
                button->click();
        }
    }

    test::ScriptedMessageBoxes boxes;
};

TEST_F(BoardMedia, PutsTheSoundOfAVideoBelowIt)
{
    VideoItem* video = AddVideo(test::MakeVideo("talk.mp4", {.withAudio = true}));
    video->SetItemTransform(QTransform::fromScale(2, 2));
    board.OnExtractAudioFromVideo();
    ASSERT_TRUE(test::WaitUntil([&] { return ItemsOf<AudioItem>().size() == 1; }));
    EXPECT_EQ(ItemsOf<AudioItem>().first()->scenePos(), QPointF(0, 260));
    // The card was named by the hash its file is stored under.
    EXPECT_EQ(ItemsOf<AudioItem>().first()->GetOriginalFileName(), "talk.mp3");

    Select({video});
    board.OnExtractAudioFromVideo();
    EXPECT_EQ(ItemsOf<AudioItem>().size(), 2);
    undoStack.undo();
    EXPECT_EQ(ItemsOf<AudioItem>().size(), 1);
    undoStack.redo();
    EXPECT_EQ(ItemsOf<AudioItem>().first()->GetOriginalFileName(), "talk.mp3");
}

TEST_F(BoardMedia, TheSoundOfAVideoWrittenAgainIsExtractedAgain)
{
    const QString path = test::MakeVideo("talk.mp4", {.frames = 30, .withAudio = true});
    VideoItem* video = AddVideo(path);
    board.OnExtractAudioFromVideo();
    ASSERT_TRUE(test::WaitUntil([&] { return ItemsOf<AudioItem>().size() == 1; }));
    const QString first = ItemsOf<AudioItem>().first()->GetFilePath();

    // Twice as long, and written later.
    const QString longer = test::MakeVideo("longer.mp4", {.frames = 60, .withAudio = true});
    ASSERT_TRUE(QFile::remove(path) && QFile::copy(longer, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                file.setFileTime(QFileInfo(first).lastModified().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    Select({video});
    board.OnExtractAudioFromVideo();
    ASSERT_TRUE(test::WaitUntil([&] { return ItemsOf<AudioItem>().size() == 2; }));
    QStringList files;
    for (const AudioItem* audio : ItemsOf<AudioItem>())
        files << audio->GetFilePath();
    files.removeAll(first);
    ASSERT_EQ(files.size(), 1);
    const double seconds = test::Probe(files.first())["format"].toObject()["duration"].toString().toDouble();
    EXPECT_GT(seconds, 1.5);
}

TEST_F(BoardMedia, FailedJobsLeaveNothingBehind)
{
    AddVideo(test::MakeVideo("silent.mp4"));
    const QStringList before = ContentFiles();
    board.OnExtractAudioFromVideo();
    ASSERT_TRUE(test::WaitUntil([&] { return boxes.Titles() == QStringList{"Extract Audio"}; }));

    const QString corrupt = test::WriteFile("corrupt.mp4", "not a video");
    for (const auto mode : {ETrimExportMode::Video, ETrimExportMode::Gif, ETrimExportMode::Images})
        Trim(corrupt, mode);
    board.StartResizingVideoFile(corrupt, {});
    ASSERT_TRUE(test::WaitUntil([&] { return boxes.Last().text.startsWith("Failed to get video info: "); }));
    EXPECT_EQ(ItemsOf().size(), 1);
    EXPECT_EQ(ContentFiles(), before);
}

// A frame extracted before the video's first picture had come was the grey placeholder.
TEST_F(BoardMedia, AFrameExtractedAtOnceIsTheVideosAndNotItsPlaceholder)
{
    auto* video = AddFile<VideoItem>(test::MakeVideo("clip.mp4"));
    ASSERT_TRUE(video && video->IsAwaitingPicture());
    Select({video});
    board.OnExtractFrameFromSelection();
    ASSERT_TRUE(test::WaitUntil([&] { return ItemsOf().size() == 2; }));
    const QList<ImageItem*> frames = ItemsOf<ImageItem>();
    const auto frame = std::ranges::find_if(frames, [&](const ImageItem* item) { return item != video; });
    ASSERT_NE(frame, frames.end());
    // The clip's first frame is black all over.
    const QImage picture((*frame)->GetFilePath());
    ASSERT_FALSE(picture.isNull());
    for (int x = 0; x < picture.width(); ++x)
        ASSERT_LT(qGray(picture.pixel(x, picture.height() / 2)), 20) << x;
}

/// What `video` draws at its own size.
QImage Painted(VideoItem& video)
{
    QImage image(video.boundingRect().size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    const QStyleOptionGraphicsItem option;
    video.paint(&painter, &option, nullptr);
    return image;
}

// A phone's portrait video lay on its side, in an item of its stored frames' size, still and playing.
TEST_F(BoardMedia, StandsAPhoneVideoUprightStillAndPlaying)
{
    // Newer players hand over their frames and their size turned already, which the item turned a second time.
    VideoItem* video = AddVideo(test::MakePhoneVideo("phone.mp4", -90));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->GetSourceSize(), QSize(48, 64));
    EXPECT_EQ(QSizeF(video->GetWidth(), video->GetHeight()), QSizeF(48, 64));
    ASSERT_TRUE(test::WaitUntil([&] { return !video->GetFrame().isNull(); }));
    EXPECT_TRUE(test::ShowsUprightPhoto(video->GetFrame().toImage()));
    EXPECT_TRUE(test::ShowsUprightPhoto(Painted(*video)));

    const QPixmap* still = &video->GetFrame();
    video->Play();
    ASSERT_TRUE(test::WaitUntil([&] { return &video->GetFrame() != still; }));
    EXPECT_TRUE(test::ShowsUprightPhoto(video->GetFrame().toImage()));
    EXPECT_TRUE(test::ShowsUprightPhoto(Painted(*video)));
    EXPECT_EQ(video->GetSourceSize(), QSize(48, 64));

    // A board saved before kept the item at the stored frames' size: the picture stands upright inside it, whole.
    video->SetWidth(64);
    video->SetHeight(48);
    const QImage boxed = Painted(*video);
    EXPECT_TRUE(test::ShowsUprightPhoto(boxed.copy(14, 0, 36, 48)));
    EXPECT_LT(qGray(boxed.pixel(4, 24)), 20);
}

TEST_F(BoardMedia, ACorruptVideoOnTheBoardHangsNothing)
{
    auto* video = AddFile<VideoItem>(test::WriteFile("corrupt.mp4", "not a video"));
    ASSERT_TRUE(video);
    board.OnExtractAudioFromVideo();
    ASSERT_TRUE(test::WaitUntil([&] { return boxes.Titles() == QStringList{"Extract Audio"}; }));
    board.StartResizeFirstSelectedVideoItem();
    ASSERT_TRUE(test::WaitUntil([&] { return boxes.Last().text.startsWith("Failed to get video info: "); }));

    Select({video});
    board.OnGoToNextFrame();
    board.OnTogglePlayPause();
    board.OnExtractFrameFromSelection();
    ASSERT_TRUE(board.findChild<QDialog*>());
    EXPECT_TRUE(test::WaitUntil([&] { return !board.findChild<QDialog*>(); }));
    EXPECT_EQ(ItemsOf().size(), 2);
}

TEST_F(BoardMedia, ReusesATrimOnlyForTheSameVideo)
{
    const QString first = test::MakeVideo("a/clip.final.mp4");
    const QString second = test::MakeVideo("b/clip.mp4");
    EXPECT_EQ(Trim(first, ETrimExportMode::Video), QStringList{"clip_200_80_800.mp4"});
    EXPECT_EQ(Trim(second, ETrimExportMode::Video), QStringList{"clip_200_80_800-1.mp4"});
    EXPECT_EQ(Trim(first, ETrimExportMode::Video), QStringList{"clip_200_80_800.mp4"});
    EXPECT_EQ(Trim(first, ETrimExportMode::Gif), QStringList{"clip_200_80_800.gif"});
    EXPECT_EQ(ItemsOf<VideoItem>().size(), 3);
    EXPECT_EQ(ItemsOf<GifItem>().size(), 1);
}

// The trim of a video without a suffix, as one downloaded from an address without one, was named with a bare dot at the
// end, from which the tool could tell no format, and always failed.
TEST_F(BoardMedia, TrimsAVideoWithoutASuffixIntoAnMp4)
{
    const QString video = test::ScratchPath("bare/clip");
    ASSERT_TRUE(QFile::rename(test::MakeVideo("bare/clip.webm", {.codec = "libvpx"}), video));
    EXPECT_EQ(Trim(video, ETrimExportMode::Video), QStringList{"clip_200_80_800.mp4"});
    EXPECT_TRUE(boxes.Titles().isEmpty());
}

// Each board knew only the names that its own trims had taken. The name that a failed trim had taken went to another
// board's trim of another video of the same name, in the same project, and trimmed again the first video was shown as
// the other one; two such trims at once wrote one file.
TEST_F(BoardMedia, ATrimIsNotTakenForThatOfAnotherVideoOfTheSameName)
{
    const QString first = test::MakeVideo("a/clip.mp4");
    const QString second = test::MakeVideo("b/clip.mp4", {.size = {320, 240}});
    const std::unique_ptr<BoardCanvas> other(new BoardCanvas(hx::ui::UserPreferences::Get(), &undoGroup));
    other->SetProject(project);
    const auto trimmed = [](const BoardCanvas& canvas) {
        const QList<IFileItem*> selected = canvas.GetCanvasItems<IFileItem>(true);
        return selected.size() == 1 ? selected.first()->GetFilePath() : QString();
    };
    // The card goes as the result comes.
    const auto noCards = [&] {
        return board.GetCanvasItems<ProgressItem>(false).isEmpty() &&
               other->GetCanvasItems<ProgressItem>(false).isEmpty();
    };
    {
        const FakeTool failing("ffmpeg", "exit 1");
        board.OnVideoTrimFinished(first, 200, 800, 80, ETrimExportMode::Video, 3);
        ASSERT_TRUE(test::WaitUntil(noCards));
    }
    other->OnVideoTrimFinished(second, 200, 800, 80, ETrimExportMode::Video, 3);
    ASSERT_TRUE(test::WaitUntil(noCards));
    board.OnVideoTrimFinished(first, 200, 800, 80, ETrimExportMode::Video, 3);
    ASSERT_TRUE(test::WaitUntil(noCards));
    ASSERT_FALSE(trimmed(board).isEmpty());
    EXPECT_NE(trimmed(board), trimmed(*other));

    board.OnVideoTrimFinished(first, 300, 900, 80, ETrimExportMode::Video, 3);
    other->OnVideoTrimFinished(second, 300, 900, 80, ETrimExportMode::Video, 3);
    ASSERT_TRUE(test::WaitUntil(noCards));
    ASSERT_FALSE(trimmed(board).isEmpty());
    EXPECT_NE(trimmed(board), trimmed(*other));
}

// A trim's result, and the card that stands where it will come, went to the middle of the view at the depth of a new
// item. A video dropped over something is raised above that depth, and the user frames the video to trim it: its
// result and card lay beneath it, and the user saw an empty selection frame and no progress.
TEST_F(BoardMedia, ATrimsResultAndItsCardComeInFrontOfWhatIsThere)
{
    ASSERT_TRUE(AddFile<BaseRectItem>(test::MakeImage("earlier.png")));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(test::MakeVideo("clip.mp4", {.size = {640, 360}}))});
    ASSERT_TRUE(Drop(data));
    ASSERT_TRUE(test::WaitUntil([&] { return ItemsOf<VideoItem>().size() == 1; }));
    VideoItem* video = ItemsOf<VideoItem>().first();
    ASSERT_TRUE(test::WaitUntil([&] { return video->IsSourceSizeLoaded() && video->GetNumFrames() > 1; }));
    canvas.FrameItems(canvas.GetItemsByUuids({video->GetUID()}));
    const QString clip = video->GetFilePath();

    const auto isInFront = [&](const BaseRectItem* item) {
        for (QGraphicsItem* drawn :
             canvas.scene()->items(item->sceneBoundingRect().center(), Qt::IntersectsItemShape, Qt::DescendingOrder)) {
            if (const auto* boardItem = dynamic_cast<const BaseRectItem*>(drawn))
                return boardItem == item;
        }
        return false;
    };
    for (const auto mode : {ETrimExportMode::Video, ETrimExportMode::Gif, ETrimExportMode::Images}) {
        SCOPED_TRACE(int(mode));
        board.OnVideoTrimFinished(clip, 200, 800, 80, mode, 3);
        ASSERT_EQ(ItemsOf<ProgressItem>().size(), 1);
        EXPECT_TRUE(isInFront(ItemsOf<ProgressItem>().first()));
        ASSERT_TRUE(test::WaitUntil([&] { return ItemsOf<ProgressItem>().isEmpty(); }));

        const QSet<QUuid> results = SelectedUids();
        ASSERT_EQ(results.size(), mode == ETrimExportMode::Images ? 3 : 1);
        for (int round = 0; round < 2; ++round) {
            for (const QUuid& result : results) {
                const BaseRectItem* item = Find(result);
                EXPECT_TRUE(item && isInFront(item)) << round;
            }
            undoStack.undo();
            undoStack.redo();
        }
    }
}

TEST_F(BoardMedia, TrimsToARowOfStillsInOneStep)
{
    const QString clip = test::MakeVideo("clip.mp4");
    EXPECT_EQ(Trim(clip, ETrimExportMode::Images).value(2), "clip_200_800_frame_002.png");
    ASSERT_EQ(ItemsOf().size(), 3);
    EXPECT_EQ(ItemsOf().first()->scenePos(), board.GetViewportCenterSceneSpace() + QPointF(200, 0));
    EXPECT_EQ(undoStack.count(), 1);
    // Other stills must not replace the files of these.
    EXPECT_EQ(Trim(clip, ETrimExportMode::Images, 40).value(0), "clip_200_800-1_frame_000.png");
}

// A still that could not be put in place ended the export with an error, and the stills put in place before it stayed
// in the content folder with no item to name them, while the user was told that nothing came of the trim.
TEST_F(BoardMedia, StillsOfAFailedExtractionLeaveNothingBehind)
{
    const QString clip = test::MakeVideo("clip.mp4");
    const QStringList before = ContentFiles();
    board.OnVideoTrimFinished(clip, 200, 800, 80, ETrimExportMode::Images, 3);
    // Once the export has chosen the names of its stills, a folder takes that of the second.
    ASSERT_TRUE(project.GetContentFolder().mkpath("clip_200_800_frame_001.png"));
    ASSERT_TRUE(test::WaitUntil([&] { return ItemsOf<ProgressItem>().isEmpty(); }));
    EXPECT_TRUE(ItemsOf().isEmpty());
    EXPECT_EQ(ContentFiles(), before);
}

// A row of stills took its name when the name of its first still was free. The later stills of an earlier row whose
// first still had gone were written over, and the items that showed them changed, as would those that an undo brings
// back.
TEST_F(BoardMedia, StillsOfAnEarlierExportAreNotOverwritten)
{
    const QString clip = test::MakeVideo("clip.mp4");
    const QDir content = project.GetContentFolder();
    const QString shown = test::MakeImage(content.filePath("clip_200_800_frame_001.png"), {10, 10}, Qt::green);
    ASSERT_EQ(AddFile<ImageItem>(shown)->GetFilePath(), shown);
    // The history alone names this one: its item was deleted, and its file is gone.
    const QString restorable = test::MakeImage(content.filePath("clip_200_800-1_frame_002.png"));
    auto* deleted = AddFile<ImageItem>(restorable);
    ASSERT_EQ(deleted->GetFilePath(), restorable);
    Select({deleted});
    canvas.DeleteSelectedItems();
    QFile::remove(restorable);
    ASSERT_FALSE(QFileInfo::exists(restorable));
    const auto contentOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = contentOf(shown);

    EXPECT_EQ(Trim(clip, ETrimExportMode::Images).value(0), "clip_200_800-2_frame_000.png");
    EXPECT_EQ(contentOf(shown), before);
    EXPECT_FALSE(QFileInfo::exists(restorable));
}

// A trim went on after its board was closed: a tool that never ended ran until the program did, and one that ended put
// its file into the content folder with no item to show it.
TEST_F(BoardMedia, ClosingTheBoardStopsItsTrim)
{
    const QString clip = test::MakeVideo("clip.mp4");
    const QString started = test::ScratchPath("started");
    const FakeTool tool("ffmpeg",
                        "for output; do :; done\ntouch \"$output\" '" + started.toUtf8() + "'\nexec sleep 1000");
    auto* other = new BoardCanvas(hx::ui::UserPreferences::Get(), &undoGroup);
    other->SetProject(project);
    other->OnVideoTrimFinished(clip, 200, 800, 80, ETrimExportMode::Video, 3);
    ASSERT_TRUE(test::WaitUntil([&] { return QFile::exists(started); }));
    const QDir content = project.GetContentFolder();
    ASSERT_FALSE(content.entryList(QDir::Files | QDir::Hidden).isEmpty());

    delete other;
    EXPECT_TRUE(test::WaitUntil([&] { return content.entryList(QDir::Files | QDir::Hidden).isEmpty(); }))
        << content.entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
}

// Work that ended after its board was made read-only put its result there all the same, with an undo step. Then its
// files stayed in the content folder, named by nothing, and the user waited for a result that never came.
TEST_F(BoardMedia, AJobThatEndsOnABoardMadeReadOnlyLeavesTheBoardAsItIs)
{
    const QString clip = test::MakeVideo("clip.mp4");
    const QStringList before = ContentFiles();
    const QString told =
        "Trim result not added: The board is read-only, so the result of the trim could not be added to it.";
    for (const auto mode : {ETrimExportMode::Video, ETrimExportMode::Images}) {
        board.OnVideoTrimFinished(clip, 200, 800, 80, mode, 3);
        canvas.SetReadOnly(true);
        const int steps = undoStack.count();
        ASSERT_TRUE(test::WaitUntil([&] { return ItemsOf<ProgressItem>().isEmpty(); }));
        EXPECT_TRUE(ItemsOf().isEmpty()) << int(mode);
        EXPECT_EQ(undoStack.count(), steps);
        EXPECT_TRUE(test::WaitUntil([&] { return test::ShownToasts().contains(told); })) << int(mode);
        EXPECT_EQ(ContentFiles(), before) << int(mode);
        hx::ui::widgets::ToastManager::Instance()->DismissAll();
        canvas.SetReadOnly(false);
    }

    // The recorder keeps a memo that cannot go on the board, for the user to save once it can.
    board.StartVoiceMemoRecording();
    auto* recorder = board.findChild<Recorder*>();
    canvas.SetReadOnly(true);
    const QString take = test::MakeAudio(QDir::temp().filePath("take.wav"));
    emit recorder->saved(take, "Idea");
    EXPECT_TRUE(ItemsOf().isEmpty());
    EXPECT_TRUE(recorder->isVisible());
    EXPECT_TRUE(QFileInfo::exists(take));
    QFile::remove(take);
}

// The sound of a video extracted onto a board made read-only meanwhile stayed in its content folder, named by nothing,
// and the user was not told why no card came. A sound extracted before, which an item shows, stays.
TEST_F(BoardMedia, TheSoundOfAVideoExtractedOntoABoardMadeReadOnlyIsNotLeftInItsFolder)
{
    VideoItem* video = AddVideo(test::MakeVideo("talk.mp4", {.withAudio = true}));
    const QString told = "Extract Audio: The board is read-only, so the result could not be added to it.";
    const QStringList before = ContentFiles();
    board.OnExtractAudioFromVideo();
    canvas.SetReadOnly(true);
    ASSERT_TRUE(test::WaitUntil([&] { return test::ShownToasts().contains(told); }));
    EXPECT_TRUE(ItemsOf<AudioItem>().isEmpty());
    EXPECT_EQ(ContentFiles(), before);
    hx::ui::widgets::ToastManager::Instance()->DismissAll();

    canvas.SetReadOnly(false);
    Select({video});
    board.OnExtractAudioFromVideo();
    ASSERT_TRUE(test::WaitUntil([&] { return ItemsOf<AudioItem>().size() == 1; }));
    const QStringList extracted = ContentFiles();
    canvas.SetReadOnly(true);
    Select({video});
    board.OnExtractAudioFromVideo();
    EXPECT_TRUE(test::WaitUntil([&] { return test::ShownToasts().contains(told); }));
    EXPECT_EQ(ItemsOf<AudioItem>().size(), 1);
    EXPECT_EQ(ContentFiles(), extracted);
}

TEST_F(BoardMedia, TheTrimEditorStaysWithinItsScreen)
{
    board.StartTrimmingVideoFile(test::MakeVideo("clip.mp4"), nullptr);
    auto* editor = board.findChild<VideoTrimEditor*>();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    // The editor is built larger than the test screen, as it is larger than a screen at scale 2.
    EXPECT_TRUE(board.screen()->availableGeometry().contains(editor->frameGeometry()))
        << testing::PrintToString(editor->frameGeometry());
    editor->close();
}

TEST_F(BoardMedia, ResizesIntoANewFileAndKeepsThePosition)
{
    VideoItem* video = AddVideo(test::MakeVideo("clip.mp4"));
    const QString original = video->GetFilePath();
    video->JumpToFrame(15);
    boxes.AnswerWithText("80");
    board.StartResizeFirstSelectedVideoItem();
    ASSERT_TRUE(
        test::WaitUntil([&] { return video->GetSourceSize() == QSize(80, 60) && video->GetCurrentFrame() == 15; }));
    EXPECT_EQ(video->rect().size(), QSizeF(80, 60));

    undoStack.undo();
    EXPECT_EQ(video->GetFilePath(), original);
    EXPECT_EQ(video->rect().size(), QSizeF(160, 120));
}

TEST_F(BoardMedia, ACancelledResizeLeavesTheVideoWithoutAWord)
{
    // Long enough that the resize is still running when the cancel comes.
    VideoItem* video = AddVideo(test::MakeVideo("long.mp4", {.size = {640, 480}, .frames = 600}));
    const QString original = video->GetFilePath();
    boxes.AnswerWithText("320");
    board.StartResizeFirstSelectedVideoItem();
    const auto dialog = [&] { return board.findChild<hx::ui::widgets::ProgressDialog*>(); };
    ASSERT_TRUE(test::WaitUntil([&] { return dialog() != nullptr; }));
    dialog()->close();
    ASSERT_TRUE(test::WaitUntil([&] { return dialog() == nullptr; }));

    EXPECT_EQ(boxes.Titles(), QStringList{"Resize Video"});
    EXPECT_EQ(video->GetFilePath(), original);
    EXPECT_EQ(QDir(QFileInfo(original).absolutePath()).entryList(QDir::Files), QStringList{"long.mp4"});
}

// A resized copy that no item took, since the item went while the job ran, stayed in the folder named by nothing.
TEST_F(BoardMedia, AResizeWhoseItemWentLeavesNoCopy)
{
    VideoItem* video = AddVideo(test::MakeVideo("long.mp4", {.size = {640, 480}, .frames = 600}));
    const QString original = video->GetFilePath();
    boxes.AnswerWithText("320");
    board.StartResizeFirstSelectedVideoItem();
    const auto dialog = [&] { return board.findChild<hx::ui::widgets::ProgressDialog*>(); };
    ASSERT_TRUE(test::WaitUntil([&] { return dialog() != nullptr; }));
    Select({video});
    canvas.DeleteSelectedItems();
    ASSERT_TRUE(test::WaitUntil([&] { return dialog() == nullptr; }));

    const QDir folder(QFileInfo(original).absolutePath());
    EXPECT_TRUE(test::WaitUntil([&] { return folder.entryList(QDir::Files) == QStringList{"long.mp4"}; }))
        << folder.entryList(QDir::Files).join(", ").toStdString();
}

// A resize that ended on a board made read-only meanwhile changed the board all the same, with an undo step. One whose
// board closed as the copy was written, while the copy's size was probed, changed the board that the canvas showed
// next: the same board opened again has an item of the same file.
TEST_F(BoardMedia, AResizeThatEndsOnABoardMadeReadOnlyLeavesTheBoardAsItIs)
{
    AddVideo(test::MakeVideo("long.mp4", {.size = {640, 480}, .frames = 600}));
    const QString original = ItemsOf<VideoItem>().first()->GetFilePath();
    const QDir folder(QFileInfo(original).absolutePath());
    const QStringList files = folder.entryList(QDir::Files);
    const auto reopen = [&] {
        const QJsonObject record = board.Serialize(false, false);
        board.EndBoardJobs();
        board.Deserialize(record);
    };
    const struct {
        const char* what;
        std::function<void()> asTheCopyIsWritten;
        QString told;
    } cases[] = {
        {"made read-only", [&] { canvas.SetReadOnly(true); },
         "Resize Video: The board is read-only, so the result could not be added to it."},
        {"closed and opened again", reopen, {}},
    };
    for (const auto& [what, asTheCopyIsWritten, told] : cases) {
        SCOPED_TRACE(what);
        Select({ItemsOf<VideoItem>().first()});
        boxes.AnswerWithText("320");
        board.StartResizeFirstSelectedVideoItem();
        const auto dialog = [&] { return board.findChild<hx::ui::widgets::ProgressDialog*>(); };
        ASSERT_TRUE(test::WaitUntil([&] { return dialog() != nullptr; }));
        // The dialog goes once the copy is there, just before the copy's size is probed, whose answer comes after this.
        int steps = -1;
        QObject::connect(
            dialog(), &QObject::destroyed, &board,
            [&] {
                asTheCopyIsWritten();
                steps = int(undoStack.count());
            },
            Qt::QueuedConnection);
        ASSERT_TRUE(test::WaitUntil([&] { return dialog() == nullptr; }));
        const auto video = [&] { return ItemsOf<VideoItem>().value(0); };
        ASSERT_TRUE(test::WaitUntil(
            [&] { return (video() && video()->GetFilePath() != original) || folder.entryList(QDir::Files) == files; }));
        EXPECT_EQ(video()->GetFilePath(), original);
        EXPECT_EQ(undoStack.count(), steps);
        EXPECT_EQ(folder.entryList(QDir::Files), files);
        if (!told.isEmpty()) {
            EXPECT_TRUE(test::WaitUntil([&] { return test::ShownToasts().contains(told); }));
        }
        hx::ui::widgets::ToastManager::Instance()->DismissAll();
        canvas.SetReadOnly(false);
    }
}

// The recorder used to write the memo over the item's own file, WAV data under an .mp3 name among it, with no undo.
TEST_F(BoardMedia, AnEditedMemoGetsAFileOfItsOwnThatOneUndoTakesBack)
{
    for (const char* name : {"tone.mp3", "tone.wav"}) {
        auto* audio = AddFile<AudioItem>(test::MakeAudio(name, 2));
        const QString oldPath = audio->GetFilePath();
        const QByteArray oldSound = test::ReadFile(oldPath);
        Select({audio});
        const QSignalSpy marked(&canvas, &Canvas::modifiedWithoutUndo);
        const int steps = undoStack.count();
        board.StartVoiceMemoRecording();
        auto* recorder = board.findChild<Recorder*>();
        const auto buttons = recorder->findChildren<QAbstractButton*>();
        const QAbstractButton* save = *std::ranges::find(buttons, "Save", &QAbstractButton::text);
        ASSERT_TRUE(test::WaitUntil([&] { return save->isEnabled(); })) << name;
        EXPECT_EQ(test::ByToolTip<QLineEdit>(*recorder, "Name for this voice memo")->text(), "tone");
        recorder->findChild<hx::ui::widgets::VideoTrimTimeline*>()->SetTrimRange(0, 0.5);
        SaveMemo();

        const QString newPath = audio->GetFilePath();
        EXPECT_NE(newPath, oldPath) << name;
        EXPECT_TRUE(newPath.endsWith(".wav"));
        EXPECT_TRUE(ContentFiles().contains(QFileInfo(newPath).fileName()));
        EXPECT_NEAR(test::Probe(newPath).value("format")["duration"].toString().toDouble(), 1, 0.05);
        EXPECT_EQ(test::ReadFile(oldPath), oldSound) << name;
        EXPECT_EQ(audio->GetOriginalFileName(), "tone");
        EXPECT_EQ(undoStack.count(), steps + 1);
        EXPECT_TRUE(marked.isEmpty());
        EXPECT_FALSE(recorder->isVisible());

        undoStack.undo();
        EXPECT_EQ(audio->GetFilePath(), oldPath);
        EXPECT_EQ(audio->GetOriginalFileName(), name);
        undoStack.redo();
        EXPECT_EQ(audio->GetFilePath(), newPath);
    }
}

// A memo recorded after the selected item's sound failed to load replaced that sound, and the empty recorder gave
// no reason for being empty; its name field kept the item's name, which the new memo's card then took.
TEST_F(BoardMedia, AMemoAfterAFailedLoadIsANewItemAndTheRecorderSaysWhy)
{
    for (const char* name : {"broken.wav", "broken.mp3"}) {
        auto* audio = AddFile<AudioItem>(test::WriteFile(name, "not a sound"));
        const QString file = audio->GetFilePath();
        Select({audio});
        board.StartVoiceMemoRecording();
        auto* recorder = board.findChild<Recorder*>();
        const auto* notice = recorder->findChild<QLabel*>("VoiceMemoNotice");
        ASSERT_TRUE(test::WaitUntil([&] { return notice->isVisible(); })) << name;
        EXPECT_FALSE(notice->text().isEmpty());
        EXPECT_EQ(test::ByToolTip<QLineEdit>(*recorder, "Name for this voice memo")->text(), "") << name;

        const int before = ItemsOf<AudioItem>().size();
        emit recorder->saved(test::MakeAudio(QDir::temp().filePath("take.wav")), "Idea");
        EXPECT_EQ(ItemsOf<AudioItem>().size(), before + 1) << name;
        EXPECT_EQ(audio->GetFilePath(), file) << name;
        EXPECT_EQ(audio->GetOriginalFileName(), name);

        board.StartVoiceMemoRecording();
        EXPECT_FALSE(notice->isVisible());
        recorder->close();
    }
}

TEST_F(BoardMedia, ALateConversionDoesNotAimTheNextMemoAtTheOldFile)
{
    AddFile<AudioItem>(test::MakeAudio("tone.mp3"));
    board.StartVoiceMemoRecording();
    Select({});
    board.StartVoiceMemoRecording();
    auto* recorder = board.findChild<Recorder*>();
    const QSignalSpy loaded(recorder, &Recorder::audioLoaded);
    ASSERT_TRUE(test::WaitUntil([] { return qApp->findChildren<QProcess*>().isEmpty(); }));
    EXPECT_TRUE(loaded.isEmpty());

    const QString take = test::MakeAudio(QDir::temp().filePath("take.wav"));
    emit recorder->saved(take, "Idea");
    ASSERT_EQ(ItemsOf<AudioItem>().size(), 2);
    EXPECT_EQ(ItemsOf<AudioItem>().first()->GetOriginalFileName(), "Idea");
    EXPECT_EQ(ItemsOf<AudioItem>().first()->scenePos(), board.GetViewportCenterSceneSpace());
    EXPECT_TRUE(ContentFiles().contains(QFileInfo(ItemsOf<AudioItem>().first()->GetFilePath()).fileName()));
    EXPECT_FALSE(QFileInfo::exists(take));
}

// The recorder let the user record while the selected item's sound was still being converted for it, and the end of
// the conversion then loaded that sound over the take, which was lost. Record waits for the item's sound, as it waits
// for a file that the recorder decodes itself, and comes back when the conversion fails.
TEST_F(BoardMedia, RecordWaitsForTheSoundOfTheItemBeingConverted)
{
    if (!qEnvironmentVariableIsSet("PULSE_SERVER"))
        GTEST_SKIP() << "needs the microphone of scripts/with-audio";
    auto* audio = AddFile<AudioItem>(test::MakeAudio("tone.mp3", 5));
    const QString converted = test::MakeAudio("converted.wav", 7.5);
    const QString go = test::ScratchPath("go");
    const QString started = test::ScratchPath("started");
    Select({audio});
    {
        // Converts only once told to, as a long sound takes its time.
        const FakeTool tool("ffmpeg", "for output; do :; done\ntouch '" + started.toUtf8() + "'\nwhile [ ! -e '" +
                                          go.toUtf8() + "' ]; do sleep 0.05; done\ncp '" + converted.toUtf8() +
                                          "' \"$output\"");
        board.StartVoiceMemoRecording();
        ASSERT_TRUE(test::WaitUntil([&] { return QFile::exists(started); }));
    }
    auto* recorder = board.findChild<Recorder*>();
    const QAbstractButton* record = test::ByToolTip(*recorder, "Record / stop");
    const auto buttons = recorder->findChildren<QAbstractButton*>();
    const QAbstractButton* save = *std::ranges::find(buttons, "Save", &QAbstractButton::text);
    EXPECT_FALSE(record->isEnabled());

    test::WriteFile("go", "");
    ASSERT_TRUE(test::WaitUntil([&] { return save->isEnabled(); }));
    EXPECT_TRUE(record->isEnabled());
    const auto labels = recorder->findChildren<QLabel*>();
    EXPECT_NE(std::ranges::find(labels, "00:07.50", &QLabel::text), labels.end());

    const FakeTool failing("ffmpeg", "exit 1");
    board.StartVoiceMemoRecording();
    const auto* notice = recorder->findChild<QLabel*>("VoiceMemoNotice");
    ASSERT_TRUE(test::WaitUntil([&] { return notice->isVisible(); }));
    EXPECT_TRUE(record->isEnabled());
    recorder->close();
}

TEST_F(BoardMedia, ABoardThatGoesWhileAMemoRecordsIsWholeUntilTheMicrophoneCloses)
{
    if (!qEnvironmentVariableIsSet("PULSE_SERVER"))
        GTEST_SKIP() << "needs the microphone of scripts/with-audio";
    auto* other = new BoardCanvas(hx::ui::UserPreferences::Get(), &undoGroup);
    other->SetProject(project);
    other->StartVoiceMemoRecording();
    QAbstractButton* record = test::ByToolTip(*other->findChild<Recorder*>(), "Record / stop");
    record->click();
    ASSERT_TRUE(record->isChecked());

    // Closing the microphone runs the event loop, which delivers what was waiting for the board.
    QString reached;
    QTimer::singleShot(0, other, [&] { reached = other->metaObject()->className(); });
    delete other;
    EXPECT_TRUE(reached.isEmpty() || reached == "BoardCanvas") << reached.toStdString();
}

} // namespace
