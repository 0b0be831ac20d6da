#include "app/annotation/AnnotationEditorWindow.h"
#include "app/annotation/AnnotationFrameCache.h"
#include "app/identifiers/Settings.h"
#include "app/items/annotation/AnnotationFileNames.h"
#include "app/items/annotation/AnnotationFileReader.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/PdfItem.h"
#include "app/items/media/video/VideoItem.h"
#include "app/items/undo/RemoveAnnotationCommand.h"
#include "app/items/undo/SetItemPropertyCommand.h"
#include "app/shell/subsystems/SubsystemRegistry.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/editor/PainterActionIds.h"
#include "framework/paint/editor/PainterWidget.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/ui/dialogs/ProgressDialog.h"
#include "framework/ui/widgets/EdgeOverlayToolbar.h"
#include "tests/support/BoardCanvasFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingDisks.h"
#include "tests/support/FewWords.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/Waiting.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <csignal>
#include <functional>

#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using hx::paint::PaintLayer;

const QColor kInk(255, 0, 0);

/// The processes that this one started and that still run.
QList<qint64> ChildProcesses()
{
    QList<qint64> children;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The parent is the second field after the parenthesised name, which may hold spaces.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toLongLong() == ::getpid())
            children.append(entry.toLongLong());
    }
    return children;
}

QStringList FrameFolders()
{
    return QDir(QDir::tempPath()).entryList({"tessary-annotation-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
}

/// Presses Cancel in the first progress dialog of its window that shows, then goes.
class CancelOnShow : public QObject
{
public:
    explicit CancelOnShow(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<hx::ui::widgets::ProgressDialog*>(watched);
        if (event->type() != QEvent::Show || !dialog || dialog->parent() != m_window || m_done)
            return false;
        m_done = true;
        QCoreApplication::instance()->removeEventFilter(this);
        for (auto* button : dialog->findChildren<QPushButton*>())
            button->click();
        deleteLater();
        return false;
    }

private:
    QWidget* m_window;
    bool m_done = false;
};

class AnnotationEditor : public test::BoardCanvasFixture
{
protected:
    ~AnnotationEditor() override { delete AnnotationEditorWindow::Instance(); }

    VideoItem* AddVideo(int frames = 12)
    {
        auto* video = AddFile<VideoItem>(test::MakeVideo("clip.mp4", {.frames = frames, .framesPerSecond = 24}));
        EXPECT_TRUE(video && test::WaitUntil([&] { return video->GetNumFrames() == frames; }));
        return video;
    }

    AnnotationEditorWindow* Open(ImageItem* item)
    {
        AnnotationEditorWindow* window = AnnotationEditorWindow::Open(item, &board, &canvas);
        EXPECT_TRUE(window);
        return window;
    }

    /// An undoable drawing on `frame` that shows for `hold` more frames: a filled top left quarter.
    static void Draw(AnnotationEditorWindow& window, int frame, int hold = 0)
    {
        PaintLayer* layer = window.AnnotationLayer();
        QImage image(layer->Size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        for (int y = 0; y < image.height() / 2; ++y) {
            for (int x = 0; x < image.width() / 2; ++x)
                image.setPixelColor(x, y, kInk);
        }
        window.Canvas()->PasteKeyUndoable(layer, frame, image, {}, hold > 0, hold);
    }

    /// Whether the board draws the ink over the item's top left quarter.
    bool ShowsInk(const BaseRectItem* item)
    {
        canvas.resetCachedContent();
        const QImage shown =
            canvas.viewport()->grab(canvas.mapFromScene(item->sceneBoundingRect()).boundingRect()).toImage();
        const QColor pixel = shown.pixelColor(shown.width() / 8, shown.height() / 8);
        return pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60;
    }

    /// The frames of `video` on which the board shows the ink.
    QList<int> InkedFrames(VideoItem* video)
    {
        QList<int> frames;
        for (int frame = 0; frame < video->GetNumFrames(); ++frame) {
            video->JumpToFrame(frame);
            EXPECT_TRUE(test::WaitUntil([&] { return video->GetCurrentFrame() == frame; }));
            if (ShowsInk(video))
                frames.append(frame);
        }
        return frames;
    }

    QString FileOf(const ImageItem* item) const
    {
        return project.GetContentFolder().absoluteFilePath(AnnotationFileNameForItem(item->GetUID()));
    }

    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// Presses Cancel in the next save's progress dialog as it shows: a save with nothing to draw runs events only
    /// once, so that a timer polling for the dialog may come too late on a busy machine.
    static void CancelNextSave(AnnotationEditorWindow& window) { new CancelOnShow(&window); }

    static bool IsDirty(const AnnotationEditorWindow& window)
    {
        return window.Canvas() && !window.Canvas()->GetUndoStack()->isClean();
    }
};

TEST_F(AnnotationEditor, BakesAVideoDrawingOntoExactlyItsFramesAndRestoresItOnReopening)
{
    VideoItem* video = AddVideo();
    AnnotationEditorWindow* window = Open(video);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(window->Painter()->Timeline());
    EXPECT_TRUE(window->Painter()->Timeline()->isVisible());
    EXPECT_EQ(window->windowTitle(), "Annotate - clip");

    Draw(*window, 3, 2);
    hx::paint::AnimationTag tag{.id = QUuid::createUuid(), .name = "Wave", .start = 3, .end = 5};
    window->Canvas()->AddTagUndoable(tag);
    window->resize(1200, 800);
    test::FlushEvents();
    test::SaveScreenshot(window, "annotation-editor");
    const int boardSteps = undoStack.count();
    ASSERT_TRUE(window->Save());
    EXPECT_FALSE(IsDirty(*window));

    EXPECT_EQ(video->GetAnnotationPath(), AnnotationFileNameForItem(video->GetUID()));
    EXPECT_EQ(undoStack.count(), boardSteps + 1) << "saving is one board step";
    undoStack.undo();
    EXPECT_FALSE(video->HasAnnotation());
    EXPECT_TRUE(QFile::exists(FileOf(video))) << "undo leaves the file";
    undoStack.redo();
    EXPECT_EQ(InkedFrames(video), (QList<int>{3, 4, 5}));
    ASSERT_EQ(video->GetAnnotationTags().size(), 1);
    EXPECT_EQ(video->GetAnnotationTags().first().name, "Wave");

    // As after a restart: a new window reads the board's record and the file.
    ASSERT_TRUE(window->close());
    delete window;
    Load(board.Serialize(false, false));
    auto* reloaded = ItemsOf<VideoItem>().value(0);
    ASSERT_TRUE(reloaded && test::WaitUntil([&] { return reloaded->GetNumFrames() == 12; }));
    EXPECT_EQ(InkedFrames(reloaded), (QList<int>{3, 4, 5}));
    window = Open(reloaded);
    ASSERT_TRUE(window);
    EXPECT_FALSE(IsDirty(*window));
    EXPECT_TRUE(window->AnnotationLayer()->HasKeyAt(3));
    EXPECT_FALSE(window->AnnotationLayer()->HasKeyAt(4));
    EXPECT_EQ(window->AnnotationLayer()->HoldFramesAt(3), 2);
    ASSERT_EQ(window->Canvas()->Tags().size(), 1);
    EXPECT_EQ(window->Canvas()->Tags().first().end, 5);
    EXPECT_EQ(window->BackgroundLayer()->Name(), "Media Frame");
}

// The editor window stays for the next opening, which showed the timeline only on the first.
TEST_F(AnnotationEditor, EveryOpeningShowsTheTimeline)
{
    VideoItem* video = AddVideo();
    for (const bool hiddenBeforeClosing : {false, true}) {
        AnnotationEditorWindow* window = Open(video);
        ASSERT_TRUE(window);
        const hx::ui::widgets::EdgeOverlayToolbar* overlay = window->Painter()->TimelineOverlay();
        test::FlushEvents();
        ASSERT_TRUE(test::WaitUntil([&] { return overlay->isVisible() && !overlay->IsSlidOut(); }))
            << hiddenBeforeClosing;
        if (hiddenBeforeClosing) {
            window->Painter()->Action(hx::paint::action_ids::TIMELINE)->setChecked(false);
            ASSERT_TRUE(test::WaitUntil([&] { return overlay->isHidden(); }));
        }
        ASSERT_TRUE(window->close());
        window = Open(video);
        ASSERT_TRUE(window);
        test::FlushEvents();
        EXPECT_TRUE(test::WaitUntil([&] { return overlay->isVisible() && !overlay->IsSlidOut(); }))
            << hiddenBeforeClosing;
        ASSERT_TRUE(window->close());
    }
}

TEST_F(AnnotationEditor, BakesImagesAndGifsForTheBoard)
{
    auto* image = AddFile<ImageItem>(test::MakeImage("still.png", {80, 60}, Qt::gray));
    auto* gif = AddFile<GifItem>(test::MakeGif("loop.gif", 6), {300, 0});
    ASSERT_TRUE(image && gif);
    ASSERT_TRUE(test::WaitUntil([&] { return gif->GetNumFrames() == 6; }));

    AnnotationEditorWindow* window = Open(image);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Painter()->Timeline()->TimelineLength(), 0);
    Draw(*window, 0);
    ASSERT_TRUE(window->Save());
    EXPECT_TRUE(ShowsInk(image));

    window = Open(gif);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->ItemUuid(), gif->GetUID());
    Draw(*window, 2);
    ASSERT_TRUE(window->Save());
    for (int frame = 0; frame < 6; ++frame) {
        gif->JumpToFrame(frame);
        EXPECT_EQ(ShowsInk(gif), frame == 2) << frame;
    }
}

TEST_F(AnnotationEditor, SetsTheTimelineToTheVideosFramesAndItsRoundedRate)
{
    const struct {
        const char* rate;
        int expected;
    } cases[] = {{"30000/1001", 30}, {"240", 120}};
    for (const auto& [rate, expected] : cases) {
        const QString path = test::MakeWithFfmpeg(QString("rate-%1.mp4").arg(expected),
                                                  {"-f", "lavfi", "-i", QString("testsrc=size=64x48:rate=%1").arg(rate),
                                                   "-frames:v", "6", "-c:v", "libx264", "-pix_fmt", "yuv420p"});
        auto* video = AddFile<VideoItem>(path);
        ASSERT_TRUE(video && test::WaitUntil([&] { return video->GetNumFrames() == 6; })) << rate;
        AnnotationEditorWindow* window = Open(video);
        ASSERT_TRUE(window) << rate;
        const hx::paint::TimelineWidget* timeline = window->Painter()->Timeline();
        EXPECT_EQ(timeline->FrameRate(), expected) << rate;
        EXPECT_EQ(timeline->TimelineLength(), 5) << rate;
    }
}

TEST_F(AnnotationEditor, ErasingEverythingRemovesTheFileAndTheReference)
{
    // Grey, so that the board's red can only be the ink.
    auto* image = AddFile<ImageItem>(test::MakeImage("still.png", {64, 48}, Qt::gray));
    AnnotationEditorWindow* window = Open(image);
    ASSERT_TRUE(window);
    Draw(*window, 0);
    ASSERT_TRUE(window->Save());
    ASSERT_TRUE(QFile::exists(FileOf(image)));
    ASSERT_TRUE(ShowsInk(image));

    window->Canvas()->RemoveKeyUndoable(window->AnnotationLayer(), 0);
    ASSERT_TRUE(window->Save());
    EXPECT_FALSE(QFile::exists(FileOf(image)));
    EXPECT_TRUE(image->GetAnnotationPath().isEmpty());
    EXPECT_FALSE(ShowsInk(image));

    // Each save is a board step of its own: undo goes back to the first save's reference, then to none. The erased
    // file was deleted for good, and the undo named a file that no longer existed.
    board.GetUndoStack()->undo();
    EXPECT_EQ(image->GetAnnotationPath(), AnnotationFileNameForItem(image->GetUID()));
    EXPECT_TRUE(QFile::exists(FileOf(image)));
    EXPECT_TRUE(test::WaitUntil([&] { return ShowsInk(image); }));
    board.GetUndoStack()->redo();
    EXPECT_FALSE(QFile::exists(FileOf(image)));
    board.GetUndoStack()->undo();
    board.GetUndoStack()->undo();
    EXPECT_TRUE(image->GetAnnotationPath().isEmpty());
}

TEST_F(AnnotationEditor, ReopensTheItemsOwnFileThoughTheItemNoLongerNamesIt)
{
    auto* image = AddFile<ImageItem>(test::MakeImage("still.png", {64, 48}, Qt::gray));
    AnnotationEditorWindow* window = Open(image);
    ASSERT_TRUE(window);
    Draw(*window, 0);
    ASSERT_TRUE(window->Save());
    board.GetUndoStack()->undo();
    ASSERT_TRUE(image->GetAnnotationPath().isEmpty());
    ASSERT_TRUE(QFile::exists(FileOf(image)));

    // A new editor, as after a restart: the drawings it saves over are the ones it shows.
    delete AnnotationEditorWindow::Instance();
    window = Open(image);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->AnnotationLayer()->HasKeyAt(0));
    EXPECT_EQ(window->AnnotationLayer()->ContentAtFrame(0).pixelColor(0, 0), kInk);
}

// Erasing the drawings of the item's own file, which the item no longer named, deleted the file outright: the board
// step that named it could be redone, but nothing brought the drawing back.
TEST_F(AnnotationEditor, ErasingTheOwnFileThatTheItemNoLongerNamesIsABoardStepToo)
{
    auto* image = AddFile<ImageItem>(test::MakeImage("still.png", {64, 48}, Qt::gray));
    AnnotationEditorWindow* window = Open(image);
    ASSERT_TRUE(window);
    Draw(*window, 0);
    ASSERT_TRUE(window->Save());
    const QByteArray drawn = Contents(FileOf(image));
    board.GetUndoStack()->undo();
    ASSERT_TRUE(image->GetAnnotationPath().isEmpty());

    window->Canvas()->RemoveKeyUndoable(window->AnnotationLayer(), 0);
    ASSERT_TRUE(window->Save());
    EXPECT_FALSE(QFile::exists(FileOf(image)));
    board.GetUndoStack()->undo();
    EXPECT_EQ(Contents(FileOf(image)), drawn);
    EXPECT_TRUE(image->GetAnnotationPath().isEmpty());
}

// A closed editor, opened again on its item, showed the drawings it had kept although the file had been replaced or
// removed meanwhile, and its next save wrote them over the file without a question.
TEST_F(AnnotationEditor, ReopeningAClosedEditorReadsAFileThatChangedMeanwhile)
{
    VideoItem* video = AddVideo(16);
    ASSERT_TRUE(video);
    AnnotationEditorWindow* window = Open(video);
    ASSERT_TRUE(window);
    for (const int frame : {0, 5, 10, 15})
        Draw(*window, frame);
    ASSERT_TRUE(window->Save());
    const QByteArray first = Contents(FileOf(video));
    for (const int frame : {0, 5, 10, 15})
        window->Canvas()->RemoveKeyUndoable(window->AnnotationLayer(), frame);
    Draw(*window, 1);
    ASSERT_TRUE(window->Save());
    ASSERT_TRUE(window->close());

    ASSERT_TRUE(test::WriteFile(FileOf(video), first).size() > 0);
    ASSERT_EQ(Open(video), window);
    QList<int> keys;
    for (int frame = 0; frame < 16; ++frame) {
        if (window->AnnotationLayer()->HasKeyAt(frame))
            keys.append(frame);
    }
    EXPECT_EQ(keys, (QList<int>{0, 5, 10, 15}));
    EXPECT_FALSE(IsDirty(*window));

    // Removed from the board while the editor was closed: it opens with nothing to save over anything.
    ASSERT_TRUE(window->close());
    board.GetUndoStack()->push(new RemoveAnnotationCommand(&board, *video));
    ASSERT_FALSE(QFile::exists(FileOf(video)));
    ASSERT_EQ(Open(video), window);
    for (int frame = 0; frame < 16; ++frame)
        EXPECT_FALSE(window->AnnotationLayer()->HasKeyAt(frame)) << frame;

    // Unchanged, it keeps the document with its history.
    Draw(*window, 3);
    window->Canvas()->GetUndoStack()->setClean();
    ASSERT_TRUE(window->close());
    ASSERT_EQ(Open(video), window);
    EXPECT_EQ(window->Canvas()->GetUndoStack()->count(), 1);
}

TEST_F(AnnotationEditor, ACancelledSaveLeavesTheFileAsItWasAndTheDocumentUnsaved)
{
    auto* image = AddFile<ImageItem>(test::MakeImage("still.png"));
    AnnotationEditorWindow* window = Open(image);
    ASSERT_TRUE(window);
    Draw(*window, 0);
    ASSERT_TRUE(window->Save());
    const QByteArray saved = Contents(FileOf(image));

    window->Canvas()->RemoveKeyUndoable(window->AnnotationLayer(), 0);
    CancelNextSave(*window);
    EXPECT_FALSE(window->Save());
    EXPECT_TRUE(IsDirty(*window));
    EXPECT_EQ(Contents(FileOf(image)), saved);

    // Closing the tab saves first; a save that does not happen keeps the editor and the tab.
    CancelNextSave(*window);
    EXPECT_FALSE(AnnotationEditorWindow::CloseAll());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Contents(FileOf(image)), saved);
}

TEST_F(AnnotationEditor, AFailedWriteReportsAndKeepsTheOldFileAndTheDrawings)
{
    auto* image = AddFile<ImageItem>(test::MakeImage("still.png", {64, 48}, Qt::gray));
    AnnotationEditorWindow* window = Open(image);
    ASSERT_TRUE(window);
    Draw(*window, 0);
    ASSERT_TRUE(window->Save());
    const QByteArray saved = Contents(FileOf(image));
    window->Canvas()->RemoveKeyUndoable(window->AnnotationLayer(), 0);
    Draw(*window, 0, 0);

    test::ScriptedMessageBoxes boxes;
    boxes.Answer("OK");
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    {
        // A disk that is full: no file may grow past a few bytes while the editor saves.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{16, original.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
        const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &original); });
        EXPECT_FALSE(window->Save());
    }
    EXPECT_EQ(boxes.Titles(), QStringList{"Annotation"});
    EXPECT_EQ(boxes.Last().text, "Could not write '" + FileOf(image) + "'.");
    EXPECT_EQ(Contents(FileOf(image)), saved);
    EXPECT_TRUE(IsDirty(*window));
    EXPECT_TRUE(window->AnnotationLayer()->HasKeyAt(0));
}

TEST_F(AnnotationEditor, ADamagedFileShowsNothingAndOpensAsANewAnnotation)
{
    const struct {
        const char* damage;
        std::function<void(QByteArray&)> apply;
    } cases[] = {
        {"cut short", [](QByteArray& bytes) { bytes.chop(bytes.size() / 3); }},
        {"blobs that are no pictures",
         [](QByteArray& bytes) { bytes.replace(QByteArray("\x89PNG"), QByteArray("JUNK")); }},
        {"a manifest length past the end",
         [](QByteArray& bytes) { bytes.replace(8, 4, QByteArray("\xff\xff\xff\x03", 4)); }},
    };
    for (const auto& [damage, apply] : cases) {
        auto* image = AddFile<ImageItem>(test::MakeImage(QString("%1.png").arg(damage), {64, 48}, Qt::gray));
        AnnotationEditorWindow* window = Open(image);
        ASSERT_TRUE(window);
        Draw(*window, 0);
        ASSERT_TRUE(window->Save());
        window->close();

        QByteArray bytes = Contents(FileOf(image));
        apply(bytes);
        QFile file(FileOf(image));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // A later second on the clock is what tells the item that its file changed.
        file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
        file.close();

        EXPECT_FALSE(ShowsInk(image)) << damage;
        EXPECT_TRUE(image->GetAnnotationTags().isEmpty()) << damage;
        // A fresh editor reads the file instead of showing the document it kept.
        delete AnnotationEditorWindow::Instance();
        window = AnnotationEditorWindow::Open(image, &board, &canvas);
        ASSERT_TRUE(window) << damage;
        EXPECT_TRUE(window->AnnotationLayer()->KeyFrames().isEmpty()) << damage;
        EXPECT_FALSE(IsDirty(*window)) << damage;
    }
}

// A file that the editor cannot read, such as one of a newer version, opened as a blank annotation, and the next save
// wrote over it, or removed it when nothing was drawn, without a word.
TEST_F(AnnotationEditor, AFileItCannotReadIsReplacedOnlyWhenTheUserAgrees)
{
    auto* image = AddFile<ImageItem>(test::MakeImage("still.png", {64, 48}, Qt::gray));
    AnnotationEditorWindow* window = Open(image);
    ASSERT_TRUE(window);
    Draw(*window, 0);
    ASSERT_TRUE(window->Save());
    delete AnnotationEditorWindow::Instance();

    QByteArray newer = Contents(FileOf(image));
    ASSERT_TRUE(newer.contains(R"("version":1)"));
    newer.replace(R"("version":1)", R"("version":3)");
    test::WriteFile(FileOf(image), newer);
    ASSERT_FALSE(AnnotationFileReader::Open(FileOf(image)));

    window = Open(image);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->AnnotationLayer()->KeyFrames().isEmpty());
    test::ScriptedMessageBoxes boxes;
    boxes.Answer("Cancel");
    EXPECT_FALSE(window->Save()) << "an empty drawing would remove it";
    Draw(*window, 0);
    boxes.Answer("Cancel");
    EXPECT_FALSE(window->Save());
    EXPECT_EQ(Contents(FileOf(image)), newer);
    EXPECT_TRUE(IsDirty(*window));
    ASSERT_EQ(boxes.Titles(), (QStringList{"Annotation", "Annotation"}));
    EXPECT_TRUE(boxes.Last().text.contains("cannot be read")) << boxes.Last().text.toStdString();

    boxes.Answer("Save");
    EXPECT_TRUE(window->Save());
    EXPECT_TRUE(AnnotationFileReader::Open(FileOf(image)));
    Draw(*window, 0);
    EXPECT_TRUE(window->Save());
    EXPECT_EQ(boxes.Titles().size(), 3) << "asked once it is replaced";
}

TEST_F(AnnotationEditor, SwitchingItemsSavesThePreviousOneFirstAndKeepsItWhenThatFails)
{
    auto* first = AddFile<ImageItem>(test::MakeImage("first.png"));
    auto* second = AddFile<ImageItem>(test::MakeImage("second.png"));
    AnnotationEditorWindow* window = Open(first);
    ASSERT_TRUE(window);
    Draw(*window, 0);

    CancelNextSave(*window);
    EXPECT_FALSE(AnnotationEditorWindow::Open(second, &board, &canvas));
    EXPECT_EQ(window->ItemUuid(), first->GetUID());
    EXPECT_TRUE(window->AnnotationLayer()->HasKeyAt(0)) << "the drawing is still there";

    EXPECT_EQ(Open(second), window);
    EXPECT_TRUE(QFile::exists(FileOf(first)));
    EXPECT_EQ(first->GetAnnotationPath(), AnnotationFileNameForItem(first->GetUID()));
    EXPECT_FALSE(window->AnnotationLayer()->HasKeyAt(0));

    // Onto a video as onto a picture.
    Draw(*window, 0);
    VideoItem* video = AddVideo();
    EXPECT_EQ(Open(video), window);
    EXPECT_TRUE(AnnotationFileReader::Open(FileOf(second)));
    EXPECT_EQ(second->GetAnnotationPath(), AnnotationFileNameForItem(second->GetUID()));
}

TEST_F(AnnotationEditor, AsksOnceBeforeClosingAndDiscardingDropsTheStrokes)
{
    VideoItem* video = AddVideo();
    AnnotationEditorWindow* window = Open(video);
    ASSERT_TRUE(window);
    Draw(*window, 3);
    ASSERT_TRUE(window->Save());
    Draw(*window, 6);

    test::ScriptedMessageBoxes boxes;
    boxes.Answer("Cancel");
    window->close();
    window->close();
    test::FlushEvents();
    ASSERT_EQ(boxes.Titles(), QStringList{"Annotation"});
    EXPECT_EQ(boxes.Last().text, "Save changes to this annotation before closing?");
    EXPECT_TRUE(window->isVisible());

    boxes.Answer("Discard");
    window->close();
    ASSERT_TRUE(test::WaitUntil([&] { return !window->isVisible(); }));
    EXPECT_TRUE(AnnotationEditorWindow::HasOpenWindows()) << "closing only hides it";

    // The discarded strokes stay out of the next save.
    EXPECT_EQ(Open(video), window);
    EXPECT_EQ(window->AnnotationLayer()->KeyFrames(), QList<int>{3});
    Draw(*window, 8);
    ASSERT_TRUE(window->Save());
    auto reader = AnnotationFileReader::Open(FileOf(video));
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->SourceFrames(), (QList<int>{3, 8}));
}

// A change of selection counted as unsaved work: closing the editor after only selecting asked to save.
TEST_F(AnnotationEditor, OnlyAChangeOfTheDrawingIsUnsaved)
{
    VideoItem* video = AddVideo();
    AnnotationEditorWindow* window = Open(video);
    ASSERT_TRUE(window);
    Draw(*window, 3);
    ASSERT_TRUE(window->Save());
    hx::paint::PaintCanvas& document = *window->Canvas();
    QUndoStack& history = *document.GetUndoStack();

    document.SelectAllUndoable();
    ASSERT_TRUE(document.IsSelectionActive());
    EXPECT_FALSE(window->IsDirty());
    Draw(*window, 6);
    EXPECT_TRUE(window->IsDirty());
    document.InvertSelectionUndoable();
    EXPECT_TRUE(window->IsDirty());
    // Back to the drawing as it was saved, with another selection.
    history.undo();
    history.undo();
    EXPECT_FALSE(window->IsDirty());
    history.undo();
    history.undo();
    EXPECT_TRUE(window->IsDirty()) << "before the saved drawing";
    history.redo();
    history.redo();
    EXPECT_FALSE(window->IsDirty());

    test::ScriptedMessageBoxes boxes;
    window->close();
    ASSERT_TRUE(test::WaitUntil([&] { return !window->isVisible(); }));
    EXPECT_TRUE(boxes.Titles().isEmpty()) << boxes.Titles().join(", ").toStdString();
}

// The onion skin is baked into what the board shows and kept in the file, yet it changes outside the undo history:
// closing used to drop such a change without a word, and closing the board saved nothing of it.
TEST_F(AnnotationEditor, AChangedOnionSkinIsSavedLikeADrawing)
{
    VideoItem* video = AddVideo();
    AnnotationEditorWindow* window = Open(video);
    ASSERT_TRUE(window);
    Draw(*window, 3);
    ASSERT_TRUE(window->Save());
    auto* onion = window->Painter()->Timeline()->findChild<QAbstractButton*>("TimelineOnionButton");
    ASSERT_TRUE(onion);

    onion->click();
    test::ScriptedMessageBoxes boxes;
    boxes.Answer("Save");
    window->close();
    ASSERT_TRUE(test::WaitUntil([&] { return !window->isVisible(); }));
    EXPECT_EQ(boxes.Titles(), QStringList{"Annotation"});
    auto reader = AnnotationFileReader::Open(FileOf(video));
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->Ghosts().enabled);

    EXPECT_EQ(Open(video), window);
    onion->click();
    EXPECT_TRUE(AnnotationEditorWindow::CloseAll());
    reader = AnnotationFileReader::Open(FileOf(video));
    ASSERT_TRUE(reader);
    EXPECT_FALSE(reader->Ghosts().enabled);
    EXPECT_EQ(boxes.Titles(), QStringList{"Annotation"}) << "closing the board asks nothing";
}

// The layers' names were set once, when the document was made, and stayed in the old language in the timeline and the
// status line.
TEST_F(AnnotationEditor, FollowsALanguageChangeInItsMenusTitleAndLayers)
{
    auto* image = AddFile<ImageItem>(test::MakeImage("still.png"));
    AnnotationEditorWindow* window = Open(image);
    ASSERT_TRUE(window);
    test::FewWords german("AnnotationEditorWindow", {{"File", "Datei"},
                                                     {"Annotate - %1", "Anmerken - %1"},
                                                     {"Annotation", "Anmerkung"},
                                                     {"Media Frame", "Medienbild"}});
    QCoreApplication::installTranslator(&german);
    const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });

    const auto statusShows = [&](const QString& text) {
        const auto labels = window->Painter()->findChildren<QLabel*>();
        return std::ranges::any_of(labels, [&](const QLabel* label) { return label->text().contains(text); });
    };
    ASSERT_TRUE(test::WaitUntil([&] { return window->windowTitle() == "Anmerken - still"; }));
    EXPECT_TRUE(std::ranges::any_of(window->findChildren<QMenu*>(),
                                    [](const QMenu* menu) { return menu->title() == "Datei"; }));
    EXPECT_EQ(window->AnnotationLayer()->Name(), "Anmerkung");
    EXPECT_EQ(window->BackgroundLayer()->Name(), "Medienbild");
    EXPECT_TRUE(test::WaitUntil([&] { return statusShows("Anmerkung"); }));
    EXPECT_FALSE(IsDirty(*window));
}

TEST_F(AnnotationEditor, AnItemDeletedWhileTheQuestionShowsClosesTheEditor)
{
    auto* image = AddFile<ImageItem>(test::MakeImage("still.png"));
    const QUuid uid = image->GetUID();
    AnnotationEditorWindow* window = Open(image);
    ASSERT_TRUE(window);
    Draw(*window, 0);

    test::ScriptedMessageBoxes boxes;
    boxes.Answer("Save", [&](auto&) { board.RemoveItem(uid); });
    window->close();
    ASSERT_TRUE(test::WaitUntil([&] { return !window->isVisible(); }));
    EXPECT_EQ(boxes.Titles(), QStringList{"Annotation"});
    EXPECT_FALSE(AnnotationEditorWindow::HasOpenWindows());
    EXPECT_FALSE(window->Canvas());
    EXPECT_FALSE(QFile::exists(project.GetContentFolder().absoluteFilePath(AnnotationFileNameForItem(uid))));
}

// Removing the item dropped the editor's unsaved strokes with it, and the board step that brought the item back had
// nothing of them: they go into the item's file before the step takes its record.
TEST_F(AnnotationEditor, UnsavedStrokesComeBackWithTheirRemovedItem)
{
    const struct {
        const char* how;
        std::function<void(BoardCanvas&)> remove, bringBack;
    } ways[] = {
        {"its addition undone", [](BoardCanvas& board) { board.GetUndoStack()->undo(); },
         [](BoardCanvas& board) { board.GetUndoStack()->redo(); }},
        {"deleted",
         [](BoardCanvas& board) {
             board.SelectAllItems();
             board.DeleteSelectedItems();
         },
         [](BoardCanvas& board) { board.GetUndoStack()->undo(); }},
    };
    for (const auto& [how, remove, bringBack] : ways) {
        SCOPED_TRACE(how);
        auto* image = AddFile<ImageItem>(test::MakeImage("still.png", {64, 48}, Qt::gray));
        ASSERT_TRUE(image);
        const QUuid uid = image->GetUID();
        AnnotationEditorWindow* window = Open(image);
        ASSERT_TRUE(window);
        Draw(*window, 0);

        test::ScriptedMessageBoxes boxes;
        remove(board);
        ASSERT_FALSE(board.FindItemByUuid(uid));
        test::FlushEvents();
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(AnnotationEditorWindow::HasOpenWindows());
        EXPECT_TRUE(boxes.Titles().isEmpty());

        bringBack(board);
        auto* back = qobject_cast<ImageItem*>(board.FindItemByUuid(uid));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->GetAnnotationPath(), AnnotationFileNameForItem(uid));
        EXPECT_TRUE(test::WaitUntil([&] { return ShowsInk(back); }));
        EXPECT_EQ(Open(back), window);
        EXPECT_TRUE(window->AnnotationLayer()->HasKeyAt(0));
        EXPECT_FALSE(IsDirty(*window));
        delete AnnotationEditorWindow::Instance();
        board.ClearBoard(false);
    }
}

// Cancelling an import took the items it had placed so far away without the save made as an item leaves: the strokes
// drawn meanwhile on one of them were gone without a word. The item that takes them stays, with its picture, in a step
// of its own; the rest go.
TEST_F(AnnotationEditor, AnItemDrawnOnWhileItsImportRunsStaysWithItsStrokesWhenTheImportIsCancelled)
{
    SetPreference(Settings::Categories::FILES, Settings::Files::COPY_IMAGES_TO_CONTENT, true);
    const QList<QUrl> files = test::ManyTinyPictures("many", 3000);
    AnnotationEditorWindow* window = nullptr;
    QUuid drawnOn;
    bool opening = false;
    bool cancelled = false;
    test::ScriptedMessageBoxes boxes;
    const test::EachTurn watch([&] {
        if (cancelled || opening)
            return;
        if (!window) {
            const QList<ImageItem*> placed = ItemsOf<ImageItem>();
            if (placed.isEmpty())
                return;
            drawnOn = placed.first()->GetUID();
            // The editor's preparation runs events, in which this looks again.
            opening = true;
            window = Open(placed.first());
            opening = false;
            if (window)
                Draw(*window, 0);
            return;
        }
        for (auto* dialog : board.findChildren<hx::ui::widgets::ProgressDialog*>()) {
            if (dialog->isVisible()) {
                cancelled = true;
                dialog->close();
                return;
            }
        }
    });
    DropUrls(files);

    ASSERT_TRUE(window);
    ASSERT_TRUE(cancelled) << "the drop ended before its progress showed";
    auto* kept = qobject_cast<ImageItem*>(board.FindItemByUuid(drawnOn));
    ASSERT_TRUE(kept);
    EXPECT_EQ(ItemsOf().size(), 1);
    EXPECT_EQ(kept->GetAnnotationPath(), AnnotationFileNameForItem(drawnOn));
    QStringList expected{QFileInfo(kept->GetFilePath()).fileName(), AnnotationFileNameForItem(drawnOn)};
    expected.sort();
    EXPECT_EQ(ContentFiles(), expected);
    EXPECT_EQ(window->Item(), kept);
    EXPECT_FALSE(IsDirty(*window));
    EXPECT_TRUE(boxes.Titles().isEmpty());

    ASSERT_EQ(undoStack.count(), 1);
    undoStack.undo();
    EXPECT_TRUE(ItemsOf().isEmpty());
    undoStack.redo();
    kept = qobject_cast<ImageItem*>(board.FindItemByUuid(drawnOn));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetAnnotationPath(), AnnotationFileNameForItem(drawnOn));
    window = Open(kept);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->AnnotationLayer()->HasKeyAt(0));
    EXPECT_FALSE(IsDirty(*window));
}

// The strokes of an item removed while its file cannot be written are gone with it; the user is told so.
TEST_F(AnnotationEditor, SaysSoWhenTheStrokesOfARemovedItemCannotBeKept)
{
    if (!test::IsSecondProcess())
        return test::FailingDisks::RunWithOwnMounts();
    auto* image = AddFile<ImageItem>(test::MakeImage("still.png", {64, 48}, Qt::gray));
    AnnotationEditorWindow* window = Open(image);
    ASSERT_TRUE(window);
    Draw(*window, 0);
    ASSERT_TRUE(test::FailingDisks::MakeReadOnly(project.GetContentFolder().absolutePath()));

    test::ScriptedMessageBoxes boxes;
    boxes.Answer("OK");
    board.SelectAllItems();
    board.DeleteSelectedItems();
    ASSERT_TRUE(test::WaitUntil([&] { return !boxes.Titles().isEmpty(); }));
    EXPECT_EQ(boxes.Titles(), QStringList{"Annotation"});
    EXPECT_TRUE(boxes.Last().text.startsWith("The item was removed before its annotation was saved"));
    EXPECT_FALSE(AnnotationEditorWindow::HasOpenWindows());
}

TEST_F(AnnotationEditor, RefusesWhatItCannotAnnotateAndReopensWithoutExtractingAgain)
{
    auto* pdf = AddFile<PdfItem>(test::MakePdf("pages.pdf", 2));
    ASSERT_TRUE(pdf);
    test::ScriptedMessageBoxes boxes;
    boxes.Answer("OK");
    EXPECT_FALSE(AnnotationEditorWindow::Open(pdf, &board, &canvas));
    EXPECT_EQ(boxes.Last().text, "Could not determine the media properties for this item.");

    auto* image = AddFile<ImageItem>(test::MakeImage("still.png"));
    AnnotationEditorWindow* window = Open(image);
    ASSERT_TRUE(window);
    Draw(*window, 0);
    window->hide();
    // Without a second extraction the window keeps its document and its history.
    EXPECT_EQ(Open(image), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(IsDirty(*window));
    EXPECT_EQ(window->Canvas()->GetUndoStack()->count(), 1);
}

// The reason a failed extraction gives was read while the extraction thread could still be writing it.
TEST_F(AnnotationEditor, AFailedExtractionSaysWhyAndOpensNothing)
{
    auto* image = AddFile<ImageItem>(test::MakeImage("damaged.png"));
    ASSERT_TRUE(image && test::WaitUntil([&] { return !image->GetSourceSize().isEmpty(); }));
    test::WriteFile(image->GetFilePath(), "no picture");
    test::ScriptedMessageBoxes boxes;
    boxes.Answer("OK");
    EXPECT_FALSE(AnnotationEditorWindow::Open(image, &board, &canvas));
    EXPECT_EQ(boxes.Titles(), QStringList{"Annotate"});
    EXPECT_EQ(boxes.Last().text, "Could not read the image file.");
    EXPECT_FALSE(AnnotationEditorWindow::HasOpenWindows());
}

// A GIF item whose file was a named pipe froze the whole program in the frame count; a video's probe and extraction
// waited on the pipe in ffmpeg, past a remote run's limit.
TEST_F(AnnotationEditor, SaysItCannotOpenWhatIsNoRegularFileAndStartsNothing)
{
    auto* gif = AddFile<GifItem>(test::MakeGif("moving.gif", 3));
    VideoItem* video = AddVideo(3);
    ASSERT_TRUE(gif && video);
    // The items read their files in the background as they come: a read that had found a regular file there and
    // opened it only once the pipe had taken its place would wait for a writer for good, and hold the pool.
    QThreadPool& pool = *QThreadPool::globalInstance();
    do {
        test::FlushEvents();
        pool.waitForDone();
        test::FlushEvents();
    } while (pool.activeThreadCount() > 0);
    for (const QString& path : {gif->GetFilePath(), video->GetFilePath()}) {
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    gif->ReloadFile();
    ASSERT_EQ(gif->GetNumFrames(), 0);
    const QList<qint64> childrenBefore = ChildProcesses();

    for (ImageItem* item : std::initializer_list<ImageItem*>{gif, video}) {
        test::ScriptedMessageBoxes boxes;
        boxes.Answer("OK");
        EXPECT_FALSE(AnnotationEditorWindow::Open(item, &board, &canvas));
        EXPECT_EQ(boxes.Titles(), QStringList{"Annotate"});
        EXPECT_EQ(boxes.Last().text,
                  "Cannot open \"" + QFileInfo(item->GetFilePath()).fileName() + "\":\nIt is not a regular file.");
    }
    EXPECT_EQ(ChildProcesses(), childrenBefore);
    EXPECT_FALSE(AnnotationEditorWindow::HasOpenWindows());
}

// Annotating again while the editor was minimized left it in the dock: the command seemed to do nothing.
TEST_F(AnnotationEditor, AnnotatingBringsBackAMinimizedEditor)
{
    auto* first = AddFile<ImageItem>(test::MakeImage("first.png"));
    auto* second = AddFile<ImageItem>(test::MakeImage("second.png"));
    AnnotationEditorWindow* window = Open(first);
    ASSERT_TRUE(window);
    for (ImageItem* item : {first, second}) {
        window->showMinimized();
        ASSERT_TRUE(test::WaitUntil([&] { return window->isMinimized(); }));
        EXPECT_EQ(Open(item), window);
        EXPECT_EQ(window->ItemUuid(), item->GetUID());
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isMinimized()) << (item == first ? "the same item" : "another item");
    }
}

TEST_F(AnnotationEditor, TakesWhatTheFileDoesNotTellFromTheItemAndTheOtherWayRound)
{
    // A GIF item that read its file while it was damaged reports no frames; the file now has six.
    const QString path = test::MakeGif("late.gif", 6, 10, {64, 48});
    const QByteArray gifBytes = Contents(path);
    auto* gif = AddFile<GifItem>(path);
    ASSERT_TRUE(gif);
    const QString file = gif->GetFilePath();
    test::WriteFile(file, "no picture");
    gif->ReloadFile();
    ASSERT_EQ(gif->GetNumFrames(), 0);
    test::ScriptedMessageBoxes boxes;
    boxes.Answer("OK");
    EXPECT_FALSE(AnnotationEditorWindow::Open(gif, &board, &canvas)) << "no readable frames";
    EXPECT_EQ(boxes.Last().text, "Could not determine the media properties for this item.");

    test::WriteFile(file, gifBytes);
    AnnotationEditorWindow* window = Open(gif);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Painter()->Timeline()->TimelineLength(), 5);
    EXPECT_EQ(window->AnnotationLayer()->Size(), QSize(64, 48));

    // Without a video service the probe cannot answer: the video item's own figures serve.
    VideoItem* video = AddVideo(9);
    SubsystemRegistry* services = Project::GetSubsystemRegistry();
    SubsystemRegistry noServices;
    Project::SetSubsystemRegistry(&noServices);
    window = AnnotationEditorWindow::Open(video, &board, &canvas);
    Project::SetSubsystemRegistry(services);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->ItemUuid(), video->GetUID());
    EXPECT_EQ(window->Painter()->Timeline()->TimelineLength(), 8);
    EXPECT_EQ(window->Painter()->Timeline()->FrameRate(), 24);
    EXPECT_EQ(window->AnnotationLayer()->Size(), QSize(160, 120));
}

TEST_F(AnnotationEditor, CancellingThePreparationStopsFfmpegAndLeavesNothingBehind)
{
    auto* video = AddFile<VideoItem>(test::MakeVideo("long.mp4", {.frames = 2400, .framesPerSecond = 24}));
    ASSERT_TRUE(video && test::WaitUntil([&] { return video->GetNumFrames() == 2400; }));
    const QStringList foldersBefore = FrameFolders();
    const QList<qint64> childrenBefore = ChildProcesses();

    // Cancel as soon as ffmpeg runs under the progress dialog.
    QList<qint64> extracting;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &canvas, [&] {
        for (auto* dialog : canvas.findChildren<hx::ui::widgets::ProgressDialog*>()) {
            if (!dialog->isVisible())
                continue;
            extracting = ChildProcesses();
            for (const qint64 pid : childrenBefore)
                extracting.removeAll(pid);
            if (extracting.isEmpty())
                continue;
            for (auto* button : dialog->findChildren<QPushButton*>())
                button->click();
            poll.stop();
        }
    });
    poll.start(5);
    test::ScriptedMessageBoxes boxes;
    EXPECT_FALSE(AnnotationEditorWindow::Open(video, &board, &canvas));

    ASSERT_FALSE(extracting.isEmpty()) << "ffmpeg ran";
    EXPECT_TRUE(boxes.Titles().isEmpty());
    EXPECT_FALSE(AnnotationEditorWindow::Instance());
    EXPECT_TRUE(test::WaitUntil(
        [&] { return std::ranges::none_of(extracting, [](qint64 pid) { return ChildProcesses().contains(pid); }); }));
    EXPECT_EQ(FrameFolders(), foldersBefore);
}

TEST_F(AnnotationEditor, SavesIntoTheItemsOwnBoardWhicheverProjectIsCurrent)
{
    auto* image = AddFile<ImageItem>(test::MakeImage("still.png"));
    AnnotationEditorWindow* window = Open(image);
    ASSERT_TRUE(window);
    Draw(*window, 0);

    const QDir otherFolder(test::ScratchPath("Other"));
    ASSERT_TRUE(Project::CreateEmptyProjectStructureAt(otherFolder));
    const Project other(otherFolder);
    Project::SetCurrentProject(other);
    const bool saved = window->Save();
    Project::SetCurrentProject(project);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(QFile::exists(FileOf(image)));
    EXPECT_FALSE(QFile::exists(other.GetContentFolder().absoluteFilePath(AnnotationFileNameForItem(image->GetUID()))));
}

TEST_F(AnnotationEditor, AReadOnlyBoardIsNeverWrittenAndTheDrawingWaitsForIt)
{
    // The board turns read-only while the editor holds a drawing, or was read-only when the editor opened.
    for (const bool readOnlyBeforeOpening : {false, true}) {
        SCOPED_TRACE(readOnlyBeforeOpening);
        auto* image = AddFile<ImageItem>(test::MakeImage("still.png", {64, 48}, Qt::gray));
        board.SetReadOnly(readOnlyBeforeOpening);
        AnnotationEditorWindow* window = Open(image);
        ASSERT_TRUE(window);
        Draw(*window, 0);
        board.SetReadOnly(true);
        const int steps = board.GetUndoStack()->count();

        test::ScriptedMessageBoxes boxes;
        boxes.Answer("OK");
        EXPECT_FALSE(window->Save());
        EXPECT_EQ(boxes.Titles(), QStringList{"Annotation"});
        EXPECT_TRUE(boxes.Last().text.contains("read-only"));
        EXPECT_EQ(board.GetUndoStack()->count(), steps);
        EXPECT_FALSE(QFile::exists(FileOf(image)));
        EXPECT_TRUE(image->GetAnnotationPath().isEmpty());
        EXPECT_TRUE(IsDirty(*window));
        EXPECT_TRUE(window->AnnotationLayer()->HasKeyAt(0));

        // Writable again, the same drawing goes into the board.
        board.SetReadOnly(false);
        EXPECT_TRUE(window->Save());
        EXPECT_TRUE(QFile::exists(FileOf(image)));
        EXPECT_FALSE(IsDirty(*window));
        delete AnnotationEditorWindow::Instance();
    }
}

// Erasing everything and saving used to count as done when the file would not go: the next opening read it back.
TEST_F(AnnotationEditor, AnErasedDrawingWhoseFileWillNotGoStaysUnsavedAndSaysSo)
{
    if (!test::IsSecondProcess())
        return test::FailingDisks::RunWithOwnMounts();
    auto* image = AddFile<ImageItem>(test::MakeImage("still.png", {64, 48}, Qt::gray));
    AnnotationEditorWindow* window = Open(image);
    ASSERT_TRUE(window);
    Draw(*window, 0);
    ASSERT_TRUE(window->Save());
    const QString named = image->GetAnnotationPath();
    const QByteArray drawn = Contents(FileOf(image));
    window->Canvas()->RemoveKeyUndoable(window->AnnotationLayer(), 0);
    ASSERT_TRUE(test::FailingDisks::MakeReadOnly(project.GetContentFolder().absolutePath()));
    const int steps = board.GetUndoStack()->count();

    test::ScriptedMessageBoxes boxes;
    boxes.Answer("OK");
    EXPECT_FALSE(window->Save());
    EXPECT_EQ(boxes.Titles(), QStringList{"Annotation"});
    EXPECT_EQ(boxes.Last().text, "Could not remove '" + FileOf(image) + "'.");
    EXPECT_TRUE(IsDirty(*window));
    EXPECT_EQ(image->GetAnnotationPath(), named);
    EXPECT_EQ(Contents(FileOf(image)), drawn);
    EXPECT_EQ(board.GetUndoStack()->count(), steps) << "no step that would name nothing while the file stays";
    EXPECT_FALSE(board.GetUndoStack()->canRedo());
}

// A file that could not be read was deleted all the same, and its undo had nothing to write back. Then the removal
// found out only at its push that it changed nothing, and the push had taken away the steps to redo.
TEST_F(AnnotationEditor, RemoveAnnotationLeavesAFileItCannotKeepForItsUndo)
{
    auto* image = AddFile<ImageItem>(test::MakeImage("still.png", {64, 48}, Qt::gray));
    AnnotationEditorWindow* window = Open(image);
    ASSERT_TRUE(window);
    Draw(*window, 0);
    ASSERT_TRUE(window->Save());
    delete AnnotationEditorWindow::Instance();

    // A file that another user may remove but not read, named by its full path in a folder open to all: a process
    // that takes that user's file rights, as root does too, cannot read it.
    QTemporaryDir open(QDir::tempPath() + "/annotation-XXXXXX");
    ASSERT_TRUE(open.isValid());
    ASSERT_EQ(::chmod(qPrintable(open.path()), 0777), 0);
    // The folders above it let that user through, as long as the test runs.
    QList<std::pair<QString, QFileDevice::Permissions>> above;
    for (QDir up(open.path()); up.cdUp() && !up.isRoot();)
        above.append({up.absolutePath(), QFile::permissions(up.absolutePath())});
    const auto closeAgain = qScopeGuard([&] {
        for (const auto& [folder, permissions] : above)
            QFile::setPermissions(folder, permissions);
    });
    for (const auto& [folder, permissions] : above)
        ASSERT_TRUE(QFile::setPermissions(folder, permissions | QFileDevice::ExeOther));
    const QString file = open.filePath("drawing.tsann");
    ASSERT_TRUE(QFile::copy(FileOf(image), file));
    const QByteArray drawn = Contents(file);
    ASSERT_FALSE(drawn.isEmpty());
    image->SetAnnotationPath(file);
    ASSERT_EQ(image->ResolvedAnnotationPath(), file);
    ASSERT_EQ(::chmod(qPrintable(file), 0), 0);
    // A step to redo.
    board.PushCommand(new SetItemPropertyCommand(&board, image->GetUID(), "rating", 0, 3));
    board.GetUndoStack()->undo();
    const int steps = board.GetUndoStack()->count();
    const int index = board.GetUndoStack()->index();
    auto* remove = new RemoveAnnotationCommand(&board, *image);
    {
        const uid_t user = ::setfsuid(65534);
        const auto restore = qScopeGuard([&] { ::setfsuid(user); });
        board.PushCommand(remove);
    }
    ASSERT_TRUE(QFileInfo::exists(file));
    ASSERT_EQ(::chmod(qPrintable(file), 0644), 0);
    EXPECT_EQ(Contents(file), drawn);
    EXPECT_EQ(image->GetAnnotationPath(), file);
    EXPECT_EQ(board.GetUndoStack()->count(), steps);
    EXPECT_EQ(board.GetUndoStack()->index(), index);
    EXPECT_TRUE(board.GetUndoStack()->canRedo());
}

// A shown editor kept what it had read while the board undid an erase or removed the annotation, and its next save
// wrote those old strokes over the board's.
TEST_F(AnnotationEditor, AShownEditorFollowsWhatTheBoardDoesToItsFile)
{
    VideoItem* video = AddVideo(12);
    AnnotationEditorWindow* window = Open(video);
    ASSERT_TRUE(window);
    Draw(*window, 3);
    ASSERT_TRUE(window->Save());
    window->Canvas()->RemoveKeyUndoable(window->AnnotationLayer(), 3);
    ASSERT_TRUE(window->Save());
    ASSERT_FALSE(QFile::exists(FileOf(video)));

    board.GetUndoStack()->undo();
    ASSERT_TRUE(QFile::exists(FileOf(video)));
    EXPECT_TRUE(test::WaitUntil([&] { return window->AnnotationLayer()->HasKeyAt(3); }));
    EXPECT_FALSE(IsDirty(*window));
    Draw(*window, 6);
    ASSERT_TRUE(window->Save());
    auto reader = AnnotationFileReader::Open(FileOf(video));
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->SourceFrames(), (QList<int>{3, 6}));

    board.GetUndoStack()->push(new RemoveAnnotationCommand(&board, *video));
    ASSERT_FALSE(QFile::exists(FileOf(video)));
    EXPECT_TRUE(test::WaitUntil([&] { return window->AnnotationLayer()->KeyFrames().isEmpty(); }));
    Draw(*window, 8);
    ASSERT_TRUE(window->Save());
    reader = AnnotationFileReader::Open(FileOf(video));
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->SourceFrames(), QList<int>{8});
}

TEST_F(AnnotationEditor, UnsavedStrokesAskBeforeTheyReplaceWhatTheBoardChanged)
{
    VideoItem* video = AddVideo(12);
    AnnotationEditorWindow* window = Open(video);
    ASSERT_TRUE(window);
    Draw(*window, 3);
    ASSERT_TRUE(window->Save());
    Draw(*window, 6);
    board.GetUndoStack()->push(new RemoveAnnotationCommand(&board, *video));
    test::FlushEvents();
    EXPECT_TRUE(IsDirty(*window)) << "unsaved strokes stay";
    EXPECT_EQ(window->AnnotationLayer()->KeyFrames(), (QList<int>{3, 6}));

    test::ScriptedMessageBoxes boxes;
    boxes.Answer("Cancel");
    EXPECT_FALSE(window->Save());
    EXPECT_EQ(boxes.Titles(), QStringList{"Annotation"});
    EXPECT_FALSE(QFile::exists(FileOf(video)));
    EXPECT_TRUE(video->GetAnnotationPath().isEmpty());
    EXPECT_TRUE(IsDirty(*window));

    boxes.Answer("Save");
    EXPECT_TRUE(window->Save());
    EXPECT_EQ(boxes.Titles().size(), 2);
    auto reader = AnnotationFileReader::Open(FileOf(video));
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->SourceFrames(), (QList<int>{3, 6}));
    EXPECT_FALSE(IsDirty(*window));
}

// The clipboard's copy of a cut item is taken before the item leaves: the editor hands its unsaved strokes to the item
// before that copy, so that the pasted item carries them as well as the item that undo brings back.
TEST_F(AnnotationEditor, CutThenPasteKeepsTheUnsavedStrokes)
{
    auto* image = AddFile<ImageItem>(test::MakeImage("still.png", {64, 48}, Qt::gray));
    ASSERT_TRUE(image);
    const QUuid uid = image->GetUID();
    AnnotationEditorWindow* window = Open(image);
    ASSERT_TRUE(window);
    Draw(*window, 0);
    test::ScriptedMessageBoxes boxes;
    board.SelectAllItems();
    board.CopySelectionToClipboard(true);
    ASSERT_FALSE(board.FindItemByUuid(uid));
    test::FlushEvents();

    const auto pasted = board.PasteFromClipboard(QPointF());
    ASSERT_EQ(pasted.size(), 1);
    auto* copy = qobject_cast<ImageItem*>(pasted.first().lock().data());
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->GetAnnotationPath().isEmpty()) << "the strokes drawn before the cut were lost to the paste";
    EXPECT_TRUE(test::WaitUntil([&] { return ShowsInk(copy); }));

    board.GetUndoStack()->undo();
    board.GetUndoStack()->undo();
    auto* back = qobject_cast<ImageItem*>(board.FindItemByUuid(uid));
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->GetAnnotationPath().isEmpty());
    EXPECT_TRUE(boxes.Titles().isEmpty());
}

} // namespace
