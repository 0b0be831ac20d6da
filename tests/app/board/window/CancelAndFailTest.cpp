#include "app/annotation/AnnotationEditorWindow.h"
#include "app/board/canvas/media/VideoTrimExporter.h"
#include "app/board/canvas/media/render/RenderJob.h"
#include "app/canvas/undo/RemoveItemFromCanvasCommand.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/Settings.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/download/UrlDownloadItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/projects/package/BoardPackManifest.h"
#include "app/shell/services/FastHash.h"
#include "framework/input/InputManager.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "tests/app/media/FakeTool.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/Files.h"
#include "tests/support/HttpServer.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Oracle.h"
#include "tests/support/Settling.h"
#include "tests/support/Toasts.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFutureWatcher>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>

// Every job that writes, run by a tool that fails and by one that is cancelled midway, each after it has begun to
// write its output: the board stays as it was, nothing of the job is left in the content or temporary folder, a
// failure is told and a cancel is not called one.
namespace test {
namespace {

/// Writes half an output where the tool would write its whole one: the last argument, and the file of "-o" (for a
/// download, whose name is a pattern, one beside it); lists what it wrote in `begun`, which tells that it has begun.
QByteArray HalfAnOutput(const QString& begun)
{
    const QByteArray list = "'" + begun.toLocal8Bit() + "'";
    return "out=; last=\n"
           "while [ $# -gt 0 ]; do [ \"$1\" = -o ] && out=\"$2\"; last=\"$1\"; shift; done\n"
           "echo half > \"$last\" 2>/dev/null && echo \"$last\" >> " +
           list +
           ".part\n"
           "[ -n \"$out\" ] && echo half > \"$(dirname \"$out\")/clip.mp4.part\" && "
           "echo \"$(dirname \"$out\")/clip.mp4.part\" >> " +
           list +
           ".part\n"
           "mv " +
           list + ".part " + list + "\n";
}

struct Job {
    const char* name;
    const char* tool;
    /// Starts the job on the board's video, answering what it asks first.
    std::function<void(ScriptedMessageBoxes&, VideoItem&, BoardCanvas&)> start;
    /// Cancels it as the user would.
    std::function<void(VideoItem&)> cancel;
    /// Empty for a job that ends with its board; else the fault that a close midway shows, which the one who mends it
    /// removes.
    const char* knownFaultOnClose = "";
};

void PrintTo(const Job& job, std::ostream* out)
{
    *out << job.name;
}

/// Closes the progress dialog that the job shows, which cancels it.
/// Gives how many it closed.
int CloseProgresses()
{
    int closed = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<hx::ui::widgets::ProgressDialog*>(widget); progress && progress->isVisible())
            closed += progress->close() ? 1 : 0;
    }
    return closed;
}

/// Starts a trim of the first half of the video into `mode`, as the trim editor does. The exporter is the canvas's, and
/// its work ends only with the board: a trim offers no way to cancel it.
auto Trim(ETrimExportMode mode)
{
    return [mode](ScriptedMessageBoxes&, VideoItem& video, BoardCanvas& canvas) {
        (new VideoTrimExporter(&canvas))->Export({.path = video.GetFilePath(), .endMs = 500, .mode = mode});
    };
}

void Trigger(const QString& id)
{
    hx::input::InputManager::Get()->GetAction(id)->trigger();
}

class CancelAndFail : public BoardWindowFixture, public ::testing::WithParamInterface<Job>
{
protected:
    CancelAndFail()
    {
        OpenNewProject("board");
        BoardCanvas& canvas = ActiveCanvas();
        // In the content folder already, so that no job has to adopt it first.
        const QString folder = Camera(window).Take(*window.ActiveTab()).contentFolder;
        const QString path = folder + "/clip.mp4";
        EXPECT_TRUE(QDir().mkpath(folder) &&
                    QFile::copy(MakeVideo("clip.mp4", {.withAudio = true, .codec = "mpeg4"}), path));
        EXPECT_FALSE(canvas.AddItemFromlocalFile(path, {}).isNull());
        EXPECT_TRUE(WaitUntil([&] { return !canvas.GetCanvasItems<VideoItem>(false).isEmpty(); }));
        video = canvas.GetCanvasItems<VideoItem>(false).value(0);
        EXPECT_TRUE(video && SaveAndWait());
        canvas.SelectAllItems();
    }

    /// Runs the job with `body` for its tool, and checks what must hold once it has ended.
    void Run(const QString& how, const QByteArray& body, bool cancel)
    {
        const Job& job = GetParam();
        const QString begun = ScratchPath("begun");
        QFile::remove(begun);
        const FakeTool tool(job.tool, HalfAnOutput(begun) + body);
        Oracle oracle(window);
        const QObjectList runsBefore = ToolRuns();
        const BoardPicture before = *test::Settle([&] { return oracle.GetCamera().Take(); }).ActiveBoard();
        const qsizetype boxesBefore = boxes.Shown().size();
        const QStringList toastsBefore = ShownToasts();
        const auto findings = oracle.Check(QStringLiteral("%1 %2").arg(job.name, how), [&] {
            job.start(boxes, *video, ActiveCanvas());
            ASSERT_TRUE(WaitUntil([&] { return QFile::exists(begun); })) << "the tool never ran";
            if (cancel)
                job.cancel(*video);
            // A run of a tool is a plain object of the application's, whose process is no child of it, so the
            // oracle's wait for the program to settle does not see it: the run is waited for here.
            ASSERT_TRUE(WaitUntil([&] { return ToolRuns() == runsBefore; })) << "the tool's run never ended";
        });
        EXPECT_TRUE(findings.isEmpty()) << Describe(findings).toStdString();
        const BoardPicture* after = oracle.Last().ActiveBoard();
        ASSERT_TRUE(after);
        EXPECT_EQ(after->record, before.record) << Difference(before.record, after->record).toStdString();
        EXPECT_EQ(after->content, before.content) << Difference(before.content, after->content).toStdString();
        // What the tool wrote is gone, wherever it was, unless the board names it.
        for (const QString& written : QString::fromLocal8Bit(ReadFile(begun)).split('\n', Qt::SkipEmptyParts)) {
            const QString relative = QDir(after->contentFolder).relativeFilePath(written);
            EXPECT_TRUE(!QFile::exists(written) || after->named.contains(relative))
                << "nothing left behind: the tool's half output stays: " << written.toStdString();
        }
        QStringList told;
        for (qsizetype index = boxesBefore; index < boxes.Shown().size(); ++index)
            told << boxes.Shown()[index].title;
        // The questions that start the job are answered before it runs; only a box after them tells of its end.
        told.removeAll("Resize Video");
        told.removeAll("Download from social media");
        for (const QString& toast : ShownToasts()) {
            if (!toastsBefore.contains(toast))
                told << toast;
        }
        if (cancel) {
            EXPECT_TRUE(told.isEmpty()) << "a cancel was told as an error: " << told.join(", ").toStdString();
        } else {
            EXPECT_FALSE(told.isEmpty()) << "the failure was not told";
        }
    }

    /// The application's objects of no class of their own, among which are the runs of tools.
    static QObjectList ToolRuns()
    {
        QObjectList runs;
        for (QObject* child : qApp->children()) {
            if (child->metaObject() == &QObject::staticMetaObject)
                runs << child;
        }
        return runs;
    }

    VideoItem* video = nullptr;
};

TEST_P(CancelAndFail, AToolThatFailsLeavesTheBoardAndItsFoldersAsTheyWereAndIsTold)
{
    Run("failed", "echo 'Conversion failed!' >&2\nexit 1\n", false);
}

// A job that offers no cancel of its own ends with its board: closed midway, it leaves nothing of its work.
TEST_P(CancelAndFail, ClosingTheBoardMidwayLeavesNothingOfTheJob)
{
    const Job& job = GetParam();
    const QString begun = ScratchPath("begun");
    // Long enough to outlast the close, short enough that a tool that is not stopped ends soon.
    const FakeTool tool(job.tool, HalfAnOutput(begun) + "exec sleep 2\n");
    const QString folder = Camera(window).Take(*window.ActiveTab()).contentFolder;
    const QStringList files = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QObjectList runsBefore = ToolRuns();
    job.start(boxes, *video, ActiveCanvas());
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(begun); })) << "the tool never ran";
    video = nullptr;
    ASSERT_TRUE(window.CloseTab(window.ActiveTabIndex(), /*ask=*/false));
    ASSERT_TRUE(WaitUntil([&] { return ToolRuns() == runsBefore; })) << "the tool's run never ended";
    QStringList left;
    for (const QString& written : QString::fromLocal8Bit(ReadFile(begun)).split('\n', Qt::SkipEmptyParts)) {
        if (QFile::exists(written))
            left << written;
    }
    for (const QString& file : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!files.contains(file))
            left << file;
    }
    if (*job.knownFaultOnClose)
        EXPECT_FALSE(left.isEmpty()) << "the known fault \"" << job.knownFaultOnClose
                                     << "\" no longer shows: remove it";
    else
        EXPECT_TRUE(left.isEmpty()) << "nothing left behind: " << left.join(", ").toStdString();
}

TEST_P(CancelAndFail, ACancelMidwayLeavesTheBoardAndItsFoldersAsTheyWere)
{
    if (!GetParam().cancel)
        GTEST_SKIP() << "the job offers no way to cancel it but closing its board";
    Run("cancelled", "exec sleep 30\n", true);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, CancelAndFail,
    ::testing::Values(Job{"ResizeVideo", "ffmpeg",
                          [](ScriptedMessageBoxes& boxes, VideoItem&, BoardCanvas&) {
                              boxes.AnswerWithText("80");
                              Trigger(actions::ACTION_RESIZE_SELECTED_VIDEO);
                          },
                          [](VideoItem&) { CloseProgresses(); }},
                      Job{"ReencodeVideo", "ffmpeg",
                          [](ScriptedMessageBoxes&, VideoItem& video, BoardCanvas&) { video.ReencodeToH264(true); },
                          [](VideoItem& video) { video.CancelReencode(); }},
                      Job{"DownloadFromSocialMedia", "yt-dlp",
                          [](ScriptedMessageBoxes& boxes, VideoItem&, BoardCanvas&) {
                              boxes.AnswerWithText("https://video.invalid/watch?v=1");
                              Trigger(actions::ACTION_YTDLP_DOWNLOAD);
                          },
                          [](VideoItem&) { CloseProgresses(); }},
                      // Closing the board while a trim, an audio extraction or a download ran left the tool running,
                      // and what it wrote stayed in the content folder, named by nothing.
                      Job{"TrimVideo", "ffmpeg", Trim(ETrimExportMode::Video)},
                      Job{"TrimToGif", "ffmpeg", Trim(ETrimExportMode::Gif)},
                      Job{"ExtractAudio", "ffmpeg",
                          [](ScriptedMessageBoxes&, VideoItem&, BoardCanvas&) {
                              Trigger(actions::ACTION_EXTRACT_AUDIO);
                          }}),
    [](const ::testing::TestParamInfo<Job>& info) { return std::string(info.param.name); });

// A link downloaded before is answered with the earlier file, which an item may show. Brought in again from the
// create menu as a picture over the size limit, its scaled copy took its place and the earlier file was removed, from
// under the item that showed it.
TEST_F(BoardWindowFixture, ALinkDownloadedAgainKeepsTheEarlierFileThatAnItemShows)
{
    OpenNewProject("board", 2);
    BoardCanvas& canvas = ActiveCanvas();
    const QUrl link("https://video.invalid/watch?v=1");
    const QString earlier =
        MakeImage(canvas.WritableContentFolder().filePath(FastHash(link.toString()) + ".png"), {5000, 100});
    ASSERT_FALSE(canvas.AddItemFromlocalFile(earlier, {}).isNull());

    boxes.AnswerWithText(link.toString());
    Trigger(actions::ACTION_YTDLP_DOWNLOAD);

    ASSERT_TRUE(WaitUntil([&] { return canvas.GetCanvasItems<ImageItem>(false).size() == 2; }));
    EXPECT_TRUE(QFile::exists(earlier)) << "the file that the first item shows was removed";
}

/// Packing writes only the package, in the process itself; a failure is told, a cancel is not, and neither leaves a
/// package or changes the board.
class PackCancelAndFail : public BoardWindowFixture
{
protected:
    PackCancelAndFail()
    {
        OpenNewProject("board", 2);
        EXPECT_FALSE(ActiveCanvas().AddItemFromlocalFile(MakeImage("picture.png"), {}).isNull());
        EXPECT_TRUE(SaveAndWait());
    }

    /// Packs into `package`; `cancel` closes the progress dialog once `when` holds, at the first tick it is asked
    /// whether to go on. Gives the titles of the boxes that told of the outcome.
    QStringList Pack(
        const QString& package, bool cancel, const std::function<bool()>& when = [] { return true; })
    {
        QTimer closer;
        closer.callOnTimeout([this, when] {
            if (cancels == 0 && when())
                cancels += CloseProgresses();
        });
        if (cancel)
            closer.start(0);
        desktop.AnswerFileDialog(package);
        Oracle oracle(window);
        const BoardPicture before = *test::Settle([&] { return oracle.GetCamera().Take(); }).ActiveBoard();
        const qsizetype shown = boxes.Shown().size();
        const auto findings = oracle.Check("pack", [] { Trigger(actions::ACTION_PACK_BOARD); });
        EXPECT_TRUE(findings.isEmpty()) << Describe(findings).toStdString();
        EXPECT_TRUE(oracle.Last().ActiveBoard()->SameBoard(before));
        QStringList titles;
        for (qsizetype index = shown; index < boxes.Shown().size(); ++index)
            titles << boxes.Shown()[index].title + ": " + boxes.Shown()[index].text;
        return titles;
    }

    int cancels = 0;
};

TEST_F(PackCancelAndFail, APackThatCannotBeWrittenIsToldAndLeavesNoPackage)
{
    // A folder stands where the package would go.
    const QString package = ScratchPath("taken." + BoardPackManifest::FileExtension());
    ASSERT_TRUE(QDir().mkpath(package + "/inside"));
    const QStringList told = Pack(package, false);
    EXPECT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo(package).isDir());
    EXPECT_EQ(QDir(package).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"inside"});
    EXPECT_EQ(QFileInfo(package).dir().entryList({"*taken*"}, QDir::Files | QDir::Hidden), QStringList());
}

// Cancelled at its first tick, before it has written anything.
TEST_F(PackCancelAndFail, APackCancelledMidwayLeavesNoPackageAndIsNotCalledAFailure)
{
    const QString package = ScratchPath("cancelled." + BoardPackManifest::FileExtension());
    const QStringList told = Pack(package, true);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(package));
    EXPECT_EQ(QFileInfo(package).dir().entryList({"*cancelled*"}, QDir::AllEntries | QDir::Hidden), QStringList());
}

// Cancelled once the package has begun to be written, in its own name or in the copy beside it that is renamed into
// place when it is done.
TEST_F(PackCancelAndFail, APackCancelledOnceThePackageIsBeingWrittenLeavesNoPackage)
{
    // More to write than one tick's worth.
    for (int index = 0; index < 6; ++index) {
        EXPECT_FALSE(ActiveCanvas()
                         .AddItemFromlocalFile(MakeImage(QStringLiteral("large%1.png").arg(index), {1500, 1500},
                                                         QColor::fromHsv(index * 40, 200, 200)),
                                               {index * 200.0, 400})
                         .isNull());
    }
    ASSERT_TRUE(SaveAndWait());
    const QString package = ScratchPath("written." + BoardPackManifest::FileExtension());
    const QDir folder = QFileInfo(package).dir();
    const auto writing = [&] {
        for (const QFileInfo& file : folder.entryInfoList({"*written*"}, QDir::Files | QDir::Hidden)) {
            if (file.size() > 0)
                return true;
        }
        return false;
    };
    const QStringList told = Pack(package, true, writing);
    // A fault, which the one who mends it removes with this branch: the archive is written whole as it is finalised,
    // where the progress dialog is not asked whether to go on, so a cancel that comes once the package is being
    // written is never seen, and the pack ends as done.
    if (cancels == 0) {
        EXPECT_TRUE(QFileInfo::exists(package)) << "the pack was neither cancelled nor done";
        return;
    }
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(package));
    EXPECT_EQ(folder.entryList({"*written*"}, QDir::AllEntries | QDir::Hidden), QStringList());
}

/// Drops `data` on the canvas as a drag from another program would.
void DropOn(BoardCanvas& canvas, const QMimeData& data)
{
    const QPoint position = canvas.viewport()->rect().center();
    QDragEnterEvent enter(position, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas.viewport(), &enter);
    QDragMoveEvent move(position, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas.viewport(), &move);
    QDropEvent drop(position, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas.viewport(), &drop);
}

void DropUrls(BoardCanvas& canvas, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    DropOn(canvas, data);
}

/// The jobs that run no tool or start and end otherwise than the video jobs above: the download of a picture, the
/// scaling of large pictures, the frames that the annotation editor takes from a video and the pictures that are
/// rendered from items. Each is cancelled once it has begun to write, or fails midway, and is checked as the table
/// above checks its jobs.
class ImportCancelAndFail : public BoardWindowFixture
{
protected:
    ImportCancelAndFail()
    {
        OpenNewProject("board");
        SetPreference(Settings::Categories::FILES, Settings::Files::COPY_IMAGES_TO_CONTENT, true);
        EXPECT_TRUE(SaveAndWait());
    }

    /// Runs `step` under the oracle; the board and its content folder must be as they were. Gives what was told of
    /// the job's end: the boxes and the toasts that it showed.
    QStringList LeavesTheBoard(const QString& description, const std::function<void()>& step)
    {
        Oracle oracle(window);
        const BoardPicture before = *test::Settle([&] { return oracle.GetCamera().Take(); }).ActiveBoard();
        const qsizetype boxesBefore = boxes.Shown().size();
        const QStringList toastsBefore = ShownToasts();
        const auto findings = oracle.Check(description, step);
        EXPECT_TRUE(findings.isEmpty()) << Describe(findings).toStdString();
        const BoardPicture* after = oracle.Last().ActiveBoard();
        EXPECT_TRUE(after);
        if (!after)
            return {};
        EXPECT_EQ(after->record, before.record) << Difference(before.record, after->record).toStdString();
        EXPECT_EQ(after->content, before.content) << Difference(before.content, after->content).toStdString();
        QStringList told;
        for (qsizetype index = boxesBefore; index < boxes.Shown().size(); ++index)
            told << boxes.Shown()[index].title;
        for (const QString& toast : ShownToasts()) {
            if (!toastsBefore.contains(toast))
                told << toast;
        }
        return told;
    }

    QString ContentFolder() const { return Camera(window).Take(*window.ActiveTab()).contentFolder; }
    QStringList ContentFiles() const
    {
        return QDir(ContentFolder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    bool DownloadsEnded()
    {
        return WaitUntil([&] { return ActiveCanvas().GetCanvasItems<UrlDownloadItem>(false).isEmpty(); },
                         4 * kDefaultTimeoutMs);
    }

    HttpServer server;
};

// A picture whose download breaks off midway: what came of it is gone, and the failure is told.
TEST_F(ImportCancelAndFail, APictureDownloadThatBreaksOffIsToldAndLeavesNothing)
{
    server.Route("/cut.png",
                 {.body = ReadFile(MakeImage("cut.png", {400, 400})), .delivery = HttpResponse::EDelivery::Cut});
    const QStringList told = LeavesTheBoard("drop of a picture's address whose download breaks off", [&] {
        DropUrls(ActiveCanvas(), {server.Url("/cut.png")});
        ASSERT_TRUE(DownloadsEnded());
    });
    EXPECT_EQ(told, QStringList{"Download failed: Nothing could be downloaded from the dropped address"});
}

// A picture download offers no cancel of its own: closing its board stops it, and leaves nothing of it.
TEST_F(ImportCancelAndFail, ClosingTheBoardMidwayLeavesNothingOfAPictureDownload)
{
    server.Route("/stalled.png", {.body = ReadFile(MakeImage("stalled.png", {400, 400})),
                                  .delivery = HttpResponse::EDelivery::Stalled});
    const QString folder = ContentFolder();
    const QStringList files = ContentFiles();
    DropUrls(ActiveCanvas(), {server.Url("/stalled.png")});
    // Its file is open from the start, and the half that the server sends is written into it.
    ASSERT_TRUE(WaitUntil([&] { return server.RequestCount("/stalled.png") > 0; }));
    ASSERT_TRUE(window.CloseTab(window.ActiveTabIndex(), /*ask=*/false));
    FlushEvents();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), files);
}

/// Closes the progress dialog of a job once `begun` holds, so that the cancel comes midway.
class CancelWhen
{
public:
    explicit CancelWhen(std::function<bool()> begun)
    {
        m_timer.callOnTimeout([this, begun = std::move(begun)] {
            if (m_cancels == 0 && begun())
                m_cancels += CloseProgresses();
        });
        m_timer.start(1);
    }
    int Cancels() const { return m_cancels; }

private:
    QTimer m_timer;
    int m_cancels = 0;
};

/// Large pictures, scaled one at a time so that a cancel finds some scaled and some not.
class ScalingCancelAndFail : public ImportCancelAndFail
{
protected:
    ScalingCancelAndFail()
    {
        SetPreference(Settings::Categories::PERFORMANCE, Settings::Performance::MAX_IMAGE_DOWNSCALE_SIZE, 100);
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        for (int index = 0; index < 8; ++index)
            pictures << MakeImage(QString("large/%1.png").arg(index), {1500, 1500},
                                  QColor::fromHsv(index * 40, 200, 200));
    }
    ~ScalingCancelAndFail() override { QThreadPool::globalInstance()->setMaxThreadCount(threads); }

    /// The scaled copies in the content folder: the files there but the downloads.
    qsizetype ScaledCopies() const { return ContentFiles().size() - downloaded; }

    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    QStringList pictures;
    /// The pictures downloaded into the content folder, which are there before any is scaled.
    qsizetype downloaded = 0;
};

// A drop of large pictures cancelled once some are scaled: none comes onto the board, and no copy stays.
TEST_F(ScalingCancelAndFail, ADropCancelledWhileItsPicturesAreScaledLeavesNothing)
{
    QList<QUrl> urls;
    for (const QString& picture : std::as_const(pictures))
        urls << QUrl::fromLocalFile(picture);
    const CancelWhen cancel([&] { return ScaledCopies() > 0; });
    const QStringList told = LeavesTheBoard("drop of large pictures, cancelled while they are scaled",
                                            [&] { DropUrls(ActiveCanvas(), urls); });
    ASSERT_EQ(cancel.Cancels(), 1) << "the scaling was never cancelled";
    EXPECT_TRUE(told.isEmpty()) << "a cancel was told as an error: " << told.join(", ").toStdString();
}

// Downloaded pictures are scaled too, once every download has ended. A cancel then took the copies away but kept every
// download in the content folder, named by nothing.
TEST_F(ScalingCancelAndFail, DownloadedPicturesWhoseScalingIsCancelledLeaveNothing)
{
    QList<QUrl> urls;
    for (const QString& picture : std::as_const(pictures)) {
        const QString path = "/" + QFileInfo(picture).fileName();
        server.Serve(path, ReadFile(picture));
        urls << server.Url(path);
    }
    downloaded = urls.size();
    const CancelWhen cancel([&] { return ScaledCopies() > 0; });
    const QStringList told = LeavesTheBoard("drop of large pictures' addresses, cancelled while they are scaled", [&] {
        DropUrls(ActiveCanvas(), urls);
        ASSERT_TRUE(DownloadsEnded());
    });
    ASSERT_EQ(cancel.Cancels(), 1) << "the scaling was never cancelled";
    EXPECT_TRUE(told.isEmpty()) << "a cancel was told as an error: " << told.join(", ").toStdString();
}

// A downloaded picture that is scaled comes onto the board as its copy; the download itself used to stay beside it in
// the content folder, named by nothing.
TEST_F(ScalingCancelAndFail, ADownloadedPictureThatIsScaledKeepsOnlyItsCopy)
{
    server.Serve("/0.png", ReadFile(pictures[0]));
    Oracle oracle(window);
    const auto findings = oracle.Check("drop of a large picture's address", [&] {
        DropUrls(ActiveCanvas(), {server.Url("/0.png")});
        ASSERT_TRUE(DownloadsEnded());
    });
    EXPECT_TRUE(findings.isEmpty()) << Describe(findings).toStdString();
    const QList<ImageItem*> images = ActiveCanvas().GetCanvasItems<ImageItem>(false);
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(QImageReader(images[0]->GetFilePath()).size(), QSize(100, 100));
    EXPECT_EQ(ContentFiles(), QStringList{QFileInfo(images[0]->GetFilePath()).fileName()});
}

/// A video on the board, selected, for the annotation editor to take its frames.
class AnnotationFramesCancelAndFail : public ImportCancelAndFail
{
protected:
    AnnotationFramesCancelAndFail()
    {
        const QString path = ContentFolder() + "/clip.mp4";
        EXPECT_TRUE(QDir().mkpath(ContentFolder()) && QFile::copy(MakeVideo("clip.mp4", {.frames = 12}), path));
        EXPECT_FALSE(ActiveCanvas().AddItemFromlocalFile(path, {}).isNull());
        EXPECT_TRUE(WaitUntil([&] { return !ActiveCanvas().GetCanvasItems<VideoItem>(false).isEmpty(); }));
        EXPECT_TRUE(SaveAndWait());
        ActiveCanvas().SelectAllItems();
        QFile::remove(begun);
    }

    /// An ffmpeg that writes the first frame of its extraction, lists it in `begun` and then does `rest`.
    QByteArray FirstFrameThen(const QByteArray& rest) const
    {
        const QByteArray list = "'" + begun.toLocal8Bit() + "'";
        return "for a; do case \"$a\" in *%06d.jpg) f=\"$(dirname \"$a\")/000000.jpg\"; echo half > \"$f\"; "
               "echo \"$f\" > " +
               list + ".part; mv " + list + ".part " + list + ";; esac; done\n" + rest;
    }

    static QStringList FrameFolders()
    {
        return QDir::temp().entryList({"tessary-annotation-*"}, QDir::Dirs | QDir::Hidden);
    }

    static bool EditorShown()
    {
        return AnnotationEditorWindow::Instance() && AnnotationEditorWindow::Instance()->isVisible();
    }

    /// The frame that the tool wrote, once it has begun.
    QString Written() const { return QString::fromLocal8Bit(ReadFile(begun)).trimmed(); }

    const QString begun = ScratchPath("begun");
};

// Cancelled while ffmpeg takes the frames: no editor opens, nothing is told, and its frame folder goes.
TEST_F(AnnotationFramesCancelAndFail, ACancelMidwayOpensNoEditorAndLeavesNoFrames)
{
    const FakeTool tool("ffmpeg", FirstFrameThen("exec sleep 30\n"));
    const QStringList folders = FrameFolders();
    const CancelWhen cancel([&] { return QFile::exists(begun); });
    const QStringList told = LeavesTheBoard("annotate a video, cancelled while its frames are taken",
                                            [] { Trigger(actions::ACTION_EDIT_ANNOTATION); });
    ASSERT_EQ(cancel.Cancels(), 1) << "the extraction was never cancelled";
    EXPECT_TRUE(told.isEmpty()) << "a cancel was told as an error: " << told.join(", ").toStdString();
    EXPECT_FALSE(EditorShown());
    EXPECT_FALSE(QFile::exists(Written()));
    EXPECT_EQ(FrameFolders(), folders);
}

// An ffmpeg that fails midway gives way to the decoder in the program, by design: the editor opens on the frames that
// it takes, and the folder goes with the board. What the failed run wrote used to stay in the folder beside them for as
// long as the editor held it.
TEST_F(AnnotationFramesCancelAndFail, AFailingFfmpegGivesWayToTheDecoderAndLeavesNoFrames)
{
    const FakeTool tool("ffmpeg", FirstFrameThen("echo 'Conversion failed!' >&2\nexit 1\n"));
    const QStringList folders = FrameFolders();
    Oracle oracle(window);
    const auto findings =
        oracle.Check("annotate a video whose ffmpeg fails", [] { Trigger(actions::ACTION_EDIT_ANNOTATION); });
    EXPECT_TRUE(findings.isEmpty()) << Describe(findings).toStdString();
    ASSERT_FALSE(Written().isEmpty()) << "the tool never ran";
    EXPECT_FALSE(QFile::exists(Written()));
    EXPECT_EQ(boxes.Titles(), QStringList());
    ASSERT_TRUE(EditorShown());

    ASSERT_TRUE(window.CloseTab(window.ActiveTabIndex(), /*ask=*/false));
    EXPECT_TRUE(WaitUntil([&] { return FrameFolders() == folders; })) << FrameFolders().join(", ").toStdString();
}

/// Whether a progress dialog on screen says `text`.
bool ProgressSays(const QString& text)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* progress = qobject_cast<hx::ui::widgets::ProgressDialog*>(widget);
        if (!progress || !progress->isVisible())
            continue;
        for (const QLabel* label : progress->findChildren<QLabel*>()) {
            if (label->text().contains(text))
                return true;
        }
    }
    return false;
}

/// Pictures of noise, which take a while to store as PNGs, on the board and selected, for the jobs that render items
/// into pictures of the content folder.
class RenderCancelAndFail : public ImportCancelAndFail
{
protected:
    RenderCancelAndFail()
    {
        for (int index = 0; index < 6; ++index) {
            QImage noise(900, 900, QImage::Format_RGB32);
            for (int y = 0; y < noise.height(); ++y) {
                auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
                for (int x = 0; x < noise.width(); ++x)
                    line[x] = quint32(QRandomGenerator::global()->generate()) | 0xff000000u;
            }
            const QString path = ScratchPath(QString("noise%1.png").arg(index));
            EXPECT_TRUE(noise.save(path));
            EXPECT_FALSE(ActiveCanvas().AddItemFromlocalFile(path, {index * 950.0, 0}).isNull());
        }
        EXPECT_TRUE(SaveAndWait());
        ActiveCanvas().SelectAllItems();
        files = ContentFiles();
    }

    QStringList files;
};

// Extract Frame stores a picture for each item and adds them all at the end: cancelled once some were stored, it used
// to leave them in the content folder, named by nothing.
TEST_F(RenderCancelAndFail, ExtractFrameCancelledMidwayLeavesNoPicture)
{
    const CancelWhen cancel([&] { return ContentFiles() != files; });
    const QStringList told = LeavesTheBoard("extract the frames of the selection, cancelled midway",
                                            [] { Trigger(actions::ACTION_EXTRACT_FRAME); });
    ASSERT_EQ(cancel.Cancels(), 1) << "the job was never cancelled";
    EXPECT_TRUE(told.isEmpty()) << "a cancel was told as an error: " << told.join(", ").toStdString();
}

// Extract Selection as Image cancelled while its picture is stored used to leave the picture in the content folder,
// and Copy Selection as Image its file in the temporary folder, named by nothing.
TEST_F(RenderCancelAndFail, ASelectionPictureCancelledWhileItIsStoredLeavesNoFile)
{
    for (const QString& action :
         {actions::ACTION_EXTRACT_SELECTION_AS_IMAGE, actions::ACTION_COPY_SELECTION_AS_IMAGE}) {
        ActiveCanvas().SelectAllItems();
        const CancelWhen cancel([] { return ProgressSays("image to"); });
        const QStringList told =
            LeavesTheBoard(action + ", cancelled while its picture is stored", [&] { Trigger(action); });
        ASSERT_EQ(cancel.Cancels(), 1) << action.toStdString() << " was never cancelled";
        EXPECT_TRUE(told.isEmpty()) << "a cancel was told as an error: " << told.join(", ").toStdString();
    }
}

// A picture that a job stores for a board or an item that goes meanwhile is named by nothing, and must not stay. Each
// row holds the thread pool, so that the store waits until the board or the item has gone, and lets it go then:
// - a board closed while Extract Frame stored a frame dropped the stored frame with the job, and the file stayed in
//   the content folder;
// - the first tab's canvas stays for the next board when its tab closes, and a job on it went on after its board: its
//   frame stayed, and a selection's picture came onto the canvas that waited for the next board;
// - a frame whose item was deleted, or taken away by an undo, while the frame was stored was handed over all the same.
TEST_F(ImportCancelAndFail, APictureStoredForABoardOrAnItemThatWentLeavesNoFile)
{
    enum class Meanwhile { CloseItsTab, DeleteTheItem, UndoTheItem };
    const struct {
        const char* what;
        const QString& action;
        /// Whether the board is in a tab of its own rather than the first.
        bool secondTab;
        Meanwhile meanwhile;
    } rows[] = {
        {"a frame of a board closed", actions::ACTION_EXTRACT_FRAME, true, Meanwhile::CloseItsTab},
        {"a frame of the first tab's board closed", actions::ACTION_EXTRACT_FRAME, false, Meanwhile::CloseItsTab},
        {"a selection's picture of the first tab's board closed", actions::ACTION_EXTRACT_SELECTION_AS_IMAGE, false,
         Meanwhile::CloseItsTab},
        {"a frame of an item deleted", actions::ACTION_EXTRACT_FRAME, false, Meanwhile::DeleteTheItem},
        {"a frame of an item whose addition was undone", actions::ACTION_EXTRACT_FRAME, false, Meanwhile::UndoTheItem},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A board of its own for each row, in the first tab or beside it.
        if (!row.secondTab) {
            ASSERT_TRUE(window.CloseAllTabs(/*ask=*/false));
        }
        OpenNewProject(QString("board-%1").arg(&row - rows));
        ASSERT_TRUE(SaveAndWait());
        // A picture that cannot be read asks the pool for no loading, and one this small is painted without the
        // pool's help: the job needs the pool for nothing but its store.
        const QUuid uid = ActiveCanvas().AddItemFromlocalFile(WriteFile("unreadable.png", "no picture"), {});
        BaseRectItem* picture = ActiveCanvas().FindItemByUuid(uid);
        ASSERT_TRUE(picture);
        picture->SetWidth(32);
        picture->SetHeight(24);
        ASSERT_TRUE(SaveAndWait());
        ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{uid});
        const QString folder = ContentFolder();
        const QStringList files = ContentFiles();

        QThreadPool& pool = *QThreadPool::globalInstance();
        const int threads = pool.maxThreadCount();
        QSemaphore held;
        QSemaphore release;
        auto restore = qScopeGuard([&] {
            release.release();
            pool.waitForDone();
            pool.setMaxThreadCount(threads);
        });
        pool.setMaxThreadCount(1);
        // Bounded, so that a step that waits for the pool fails the test rather than holding it for good.
        pool.start([&] {
            held.release();
            release.tryAcquire(1, 4 * kDefaultTimeoutMs);
        });
        ASSERT_TRUE(WaitUntil([&] { return held.available() == 1 && pool.activeThreadCount() == 1; }));

        const QPointer<BoardCanvas> board = &ActiveCanvas();
        const auto jobs = [&] {
            QList<const RenderJob*> found;
            if (board) {
                for (const QObject* child : board->children()) {
                    if (const auto* job = dynamic_cast<const RenderJob*>(child))
                        found << job;
                }
            }
            return found;
        };
        Trigger(row.action);
        // The job waits for its store once the task that runs it has been given to the pool.
        ASSERT_TRUE(WaitUntil([&] {
            const QList<const RenderJob*> running = jobs();
            return std::ranges::any_of(
                running, [](const RenderJob* job) { return job->findChild<QFutureWatcherBase*>() != nullptr; });
        }));
        switch (row.meanwhile) {
        case Meanwhile::CloseItsTab:
            ASSERT_TRUE(window.CloseTab(window.ActiveTabIndex(), false));
            break;
        case Meanwhile::DeleteTheItem:
            board->PushCommand(new RemoveItemFromCanvasCommand(board, uid));
            break;
        case Meanwhile::UndoTheItem:
            board->GetUndoStack()->undo();
            break;
        }
        ASSERT_FALSE(board && board->FindItemByUuid(uid));
        restore.dismiss();
        release.release();
        pool.waitForDone();
        pool.setMaxThreadCount(threads);
        ASSERT_TRUE(WaitUntil([&] { return jobs().isEmpty(); }));
        FlushEvents();

        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), files);
        if (board && row.meanwhile == Meanwhile::CloseItsTab) {
            EXPECT_TRUE(board->GetCanvasItems(false).isEmpty()) << "the picture came onto the canvas of no board";
        }
    }
}

} // namespace
} // namespace test
