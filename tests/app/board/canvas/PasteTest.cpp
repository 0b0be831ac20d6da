#include "app/board/canvas/import/ImageStore.h"
#include "app/canvas/LiveItems.h"
#include "app/identifiers/Settings.h"
#include "app/items/ItemJsonHelper.h"
#include "app/items/annotation/AnnotationFileNames.h"
#include "app/items/content/ColorSwatchItem.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/GifItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/audio/AudioItem.h"
#include "app/media/AudioUtilsSubsystem.h"
#include "app/shell/services/FastHash.h"
#include "tests/support/BoardCanvasFixture.h"
#include "tests/support/HttpServer.h"
#include "tests/support/MediaFixtures.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QThreadPool>

#include <sys/stat.h>

namespace {

class BoardPaste : public test::BoardCanvasFixture
{
protected:
    template <typename Item>
    Item* Paste()
    {
        return qobject_cast<Item*>(board.PasteFromClipboard({}).value(0).lock().data());
    }

    QClipboard& clipboard = *QGuiApplication::clipboard();
};

TEST_F(BoardPaste, FilesFollowTheirItemsIntoAnotherProjectOnce)
{
    const QString source = test::MakeImage(project.GetContentFolder().filePath("a.png"));
    AddFile<ImageItem>(source);
    board.CopySelectionToClipboard(false);
    EXPECT_EQ(Paste<ImageItem>()->GetFilePath(), source);

    const QDir otherContent = OpenNewProject("Other").GetContentFolder();
    const QString name = FastHash(QFileInfo(source)) + ".png";
    EXPECT_EQ(Paste<ImageItem>()->GetFilePath(), otherContent.filePath(name));
    EXPECT_EQ(Paste<ImageItem>()->GetFilePath(), otherContent.filePath(name));
    EXPECT_EQ(ContentFiles(), QStringList{name});
}

// The copy in the project was named after the source file's path alone and taken again whenever one of that name was
// there: once the picture at that path had changed, a paste brought back the picture as it was when first pasted.
TEST_F(BoardPaste, APictureChangedSinceAnEarlierPasteArrivesAsItIsNow)
{
    const QString source = test::MakeImage(project.GetContentFolder().filePath("a.png"), {40, 30}, Qt::red);
    AddFile<ImageItem>(source);
    board.CopySelectionToClipboard(false);
    OpenNewProject("Other");
    const QString earlier = Paste<ImageItem>()->GetFilePath();
    ASSERT_EQ(QImage(earlier).size(), QSize(40, 30));

    test::MakeImage(source, {60, 20}, Qt::blue);
    ASSERT_EQ(QImage(source).size(), QSize(60, 20));
    const QImage pasted(Paste<ImageItem>()->GetFilePath());
    EXPECT_EQ(pasted.size(), QSize(60, 20));
    EXPECT_EQ(pasted.pixelColor(5, 5), QColor(Qt::blue));
    // The first pasted item still shows what it showed.
    const QImage kept(earlier);
    EXPECT_EQ(kept.size(), QSize(40, 30));
    EXPECT_EQ(kept.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(ContentFiles().size(), 2);
}

// A pasted link card went on showing its pictures from the project it was copied from, so that a clean-up there, or a
// package of this board, lost them.
TEST_F(BoardPaste, ALinkCardsPicturesFollowItIntoAnotherProject)
{
    test::HttpServer server;
    auto* card = dynamic_cast<WebLinkItem*>(Find(board.CreateWebLinkItem(server.Url("/page"), {})));
    ASSERT_TRUE(card);
    card->SetPreviewImagePath(test::MakeImage(project.GetContentFolder().filePath("preview.jpg")));
    card->SetFaviconPath(test::MakeImage(project.GetContentFolder().filePath("favicon.png")));
    Select({card});
    board.CopySelectionToClipboard(false);

    const QDir otherContent = OpenNewProject("Other").GetContentFolder();
    const auto* pasted = Paste<WebLinkItem>();
    ASSERT_TRUE(pasted);
    for (const QString& path : {pasted->GetPreviewImagePath(), pasted->GetFaviconPath()}) {
        EXPECT_EQ(QFileInfo(path).absolutePath(), otherContent.absolutePath()) << path.toStdString();
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    }
}

// A pasted GIF used to load its movie again once its file was in the project, which played it from the start at the
// normal rate; a pasted sound decoded its waveform twice and kept a cache file for the path outside the project.
TEST_F(BoardPaste, MediaFromOutsideTheProjectKeepTheirStateAndDecodeOnce)
{
    auto* gif = AddFile<GifItem>(test::MakeGif("spin.gif"));
    auto* sound = AddFile<AudioItem>(test::MakeAudio("tone.wav"));
    ASSERT_TRUE(gif && sound);
    gif->Pause();
    gif->JumpToFrame(3);
    gif->SetPlaybackRate(2);
    Select({gif, sound});
    board.CopySelectionToClipboard(false);

    const QDir waveforms(AudioUtilsSubsystem::GetWaveformCacheDir());
    ASSERT_TRUE(test::WaitUntil([&] { return !waveforms.entryList(QDir::Files).isEmpty(); }));
    QThreadPool::globalInstance()->waitForDone();
    test::FlushEvents();
    const qsizetype cachedBefore = waveforms.entryList(QDir::Files).size();
    const Project other = OpenNewProject("Other");
    const Canvas::ItemList pasted = board.PasteFromClipboard({});
    GifItem* gifCopy = nullptr;
    AudioItem* soundCopy = nullptr;
    for (const QSharedPointer<BaseRectItem>& item : LiveItems(pasted)) {
        gifCopy = gifCopy ? gifCopy : qobject_cast<GifItem*>(item.data());
        soundCopy = soundCopy ? soundCopy : qobject_cast<AudioItem*>(item.data());
    }
    ASSERT_TRUE(gifCopy && soundCopy);
    EXPECT_TRUE(gifCopy->GetFilePath().startsWith(other.GetContentFolder().absolutePath()));
    EXPECT_FALSE(gifCopy->IsPlaying());
    EXPECT_EQ(gifCopy->GetCurrentFrame(), 3);
    EXPECT_EQ(gifCopy->GetPlaybackRate(), 2);

    EXPECT_TRUE(soundCopy->GetFilePath().startsWith(other.GetContentFolder().absolutePath()));
    ASSERT_TRUE(test::WaitUntil([&] { return waveforms.entryList(QDir::Files).size() > cachedBefore; }));
    QThreadPool::globalInstance()->waitForDone();
    test::FlushEvents();
    EXPECT_EQ(waveforms.entryList(QDir::Files).size(), cachedBefore + 1)
        << waveforms.entryList(QDir::Files).join(", ").toStdString();
}

// A sound's waveform, a cache of what its file holds, was written into the project's content folder, where it stayed
// once the sound's addition was undone.
TEST_F(BoardPaste, ASoundsWaveformLeavesNothingInTheProjectWhenTheSoundIsUndone)
{
    const QStringList before = ContentFiles();
    ASSERT_TRUE(AddFile<AudioItem>(test::MakeAudio("tone.wav")));
    const QDir waveforms(AudioUtilsSubsystem::GetWaveformCacheDir());
    ASSERT_TRUE(test::WaitUntil([&] { return !waveforms.entryList(QDir::Files).isEmpty(); }));
    QThreadPool::globalInstance()->waitForDone();
    test::FlushEvents();

    undoStack.undo();
    EXPECT_EQ(ContentFiles(), before);
}

TEST_F(BoardPaste, ACopyGetsAnAnnotationOfItsOwn)
{
    auto* original = AddFile<ImageItem>(test::MakeImage("a.png"));
    test::WriteFile(AnnotationAbsolutePathForItem(original->GetUID()), "strokes");
    original->SetAnnotationPath(AnnotationFileNameForItem(original->GetUID()));
    board.CopySelectionToClipboard(false);

    const auto* copy = Paste<ImageItem>();

    EXPECT_EQ(copy->GetAnnotationPath(), AnnotationFileNameForItem(copy->GetUID()));
    EXPECT_EQ(test::ReadFile(copy->ResolvedAnnotationPath()), "strokes");
}

// Scripts may point an item's annotation at any path. Reading it cleaned up what looked like cut-off saves beside that
// path, and pasting the item copied whatever file it named into the board's content folder.
TEST_F(BoardPaste, AnAnnotationPathFromOutsideTouchesNoFileThere)
{
    const QString secret = test::WriteFile("home/secret.txt", "private");
    const QString content = project.GetContentFolder().absolutePath();
    const QString escaping = QDir(content).relativeFilePath(secret);
    ASSERT_TRUE(escaping.startsWith("../")) << escaping.toStdString();
    for (const QString& path : {secret, escaping}) {
        SCOPED_TRACE(path.toStdString());
        const QString leftover = test::WriteFile("home/secret.txt.Xy12Zq", "a copy another program is saving");
        auto* item = AddFile<ImageItem>(test::MakeImage("a.png"));
        ASSERT_TRUE(item->setProperty("annotationPath", path));
        EXPECT_EQ(item->ResolvedAnnotationPath(), QString());
        EXPECT_TRUE(item->GetAnnotationTags().isEmpty());
        EXPECT_TRUE(QFileInfo::exists(leftover));

        Select({item});
        board.CopySelectionToClipboard(false);
        const auto* copy = Paste<ImageItem>();
        ASSERT_TRUE(copy);
        EXPECT_FALSE(QFileInfo::exists(AnnotationAbsolutePathForItem(copy->GetUID())));
        EXPECT_TRUE(QFileInfo::exists(leftover));
    }
}

// A pasted record may name any path. One that named a pipe held the board until something wrote to it, and then its
// whole stream went into the content folder; one that named /dev/zero filled the disk.
TEST_F(BoardPaste, OnlyARegularFileIsBroughtIntoTheProject)
{
    const QString pipe = test::ScratchPath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QProcess writer;
    writer.start("sh", {"-c", "head -c 4096 /dev/zero > \"$0\"", pipe});
    ASSERT_TRUE(writer.waitForStarted());

    AddFile<ImageItem>(test::MakeImage("a.png"));
    board.CopySelectionToClipboard(false);
    const QStringList contentFiles = ContentFiles();
    QJsonObject copy = QJsonDocument::fromJson(clipboard.text().toUtf8()).object();
    for (const QString& path : {pipe, QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(path.toStdString());
        ItemJsonHelper record(copy["items"].toArray().at(0).toObject());
        record.SetValue("filePath", path);
        copy["items"] = QJsonArray{record.GetJsonObject()};
        clipboard.setText(QJsonDocument(copy).toJson());

        const auto* pasted = Paste<ImageItem>();
        ASSERT_TRUE(pasted);
        EXPECT_EQ(pasted->GetFilePath(), path);
        EXPECT_EQ(ContentFiles(), contentFiles);
    }
    writer.kill();
    writer.waitForFinished();
}

TEST_F(BoardPaste, NearlyEqualPicturesStayApartAndEqualOnesShareAFile)
{
    QImage first(300, 200, QImage::Format_RGB32);
    first.fill(Qt::gray);
    QImage second = first;
    second.setPixelColor(1, 1, Qt::darkGray);
    ASSERT_EQ(FastHash(first), FastHash(second));

    for (const QImage& picture : {first, second, second, first}) {
        clipboard.setImage(picture);
        const auto* item = Paste<ImageItem>();
        EXPECT_EQ(QImage(item->GetFilePath()), picture);
        EXPECT_EQ(item->rect().size(), QSizeF(300, 200));
    }
    EXPECT_EQ(ContentFiles().size(), 2);
}

// Pictures of one fingerprint are common (a plain background is enough). A new one used to be written under the name
// of a file that had gone missing, so that the item naming it showed that picture as its own, and so did the item that
// an undo brought back.
TEST_F(BoardPaste, APictureNeverTakesTheNameOfAMissingFileThatAnItemNames)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const auto pasteVariant = [&](int pixel) {
        QImage variant = picture;
        variant.setPixelColor(pixel, 1, Qt::black);
        EXPECT_EQ(FastHash(variant), FastHash(picture));
        clipboard.setImage(variant);
        return Paste<ImageItem>();
    };

    ImageItem* first = pasteVariant(1);
    ASSERT_TRUE(first);
    const QString missing = first->GetFilePath();
    ASSERT_TRUE(QFile::remove(missing));
    EXPECT_NE(pasteVariant(2)->GetFilePath(), missing);
    EXPECT_FALSE(QFileInfo::exists(missing));

    // Deleted, the item lives on in the undo history.
    Select({first});
    board.DeleteSelectedItems();
    ASSERT_EQ(ItemsOf<ImageItem>().size(), 1);
    EXPECT_NE(pasteVariant(3)->GetFilePath(), missing);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// A pasted picture was stored whole, while the same picture dropped was scaled down to the user's limit first.
TEST_F(BoardPaste, APastedPictureIsScaledToTheLimitLikeADroppedOne)
{
    SetPreference(Settings::Categories::PERFORMANCE, Settings::Performance::MAX_IMAGE_DOWNSCALE_SIZE, 100);
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    for (const bool scales : {true, false}) {
        SetPreference(Settings::Categories::PERFORMANCE, Settings::Performance::AUTO_DOWNSCALE_LARGE_IMAGES, scales);
        clipboard.setImage(picture);
        const auto* item = Paste<ImageItem>();
        ASSERT_TRUE(item);
        EXPECT_EQ(QImageReader(item->GetFilePath()).size(), scales ? QSize(100, 66) : QSize(300, 200)) << scales;
    }
}

TEST_F(BoardPaste, APictureThatCannotBeSavedAddsNothing)
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Its file would be written through a link into a folder that does not exist.
    const QDir content = project.GetContentFolder();
    ASSERT_TRUE(content.mkpath("."));
    ASSERT_TRUE(
        QFile::link(test::ScratchPath("missing") + "/folder/a.png", content.filePath(FastHash(picture) + ".png")));

    EXPECT_EQ(StoreImageAsPng(picture, content), "");
    clipboard.setImage(picture);
    EXPECT_TRUE(board.PasteFromClipboard({}).isEmpty());
    EXPECT_EQ(undoStack.count(), 0);
}

TEST_F(BoardPaste, WithoutAProjectNothingGoesToTheWorkingDirectory)
{
    const Project none{QDir(QString())};
    Project::SetCurrentProject(none);
    board.SetProject(none);
    QDir::setCurrent(QFileInfo(test::WriteFile("working/file", "")).path());
    test::HttpServer server;
    server.Serve("/a.png", test::ReadFile(test::MakeImage("a.png")));

    clipboard.setImage(QImage(test::MakeImage("b.png")));
    Paste<ImageItem>();
    clipboard.setText(server.Url("/a.png").toString());
    Paste<ImageItem>();

    ASSERT_TRUE(test::WaitUntil([this] { return ItemsOf<ImageItem>().size() == 2; }));
    EXPECT_EQ(test::ListFiles(QDir::currentPath()), QStringList{"file"});
}

TEST_F(BoardPaste, TextBecomesASwatchOrALinkCardAtThePointer)
{
    test::HttpServer server;
    const QString page = server.Url("/page").toString();
    const std::pair<QString, QString> cases[] = {
        {"#abc", "ColorSwatchItem"},
        {' ' + page + '\n', "WebLinkItem"},
        {"#abcd", ""},
        {" #abc", ""},
        {page.toUpper(), ""},
        {"{}", ""},
    };
    mouse.MoveTo({120, 80});
    for (const auto& [text, type] : cases) {
        clipboard.setText(text);
        const auto* item = Paste<BaseRectItem>();
        EXPECT_EQ(item ? item->metaObject()->className() : "", type) << qPrintable(text);
        if (item) {
            EXPECT_EQ(item->mapToScene(QPointF()), QPointF(120, 80));
        }
    }
    EXPECT_EQ(undoStack.count(), 2);
}

} // namespace
