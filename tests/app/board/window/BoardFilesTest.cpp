#include "app/board/window/files/BoardFile.h"
#include "app/board/window/files/BoardLoader.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/Settings.h"
#include "app/items/annotation/AnnotationFileData.h"
#include "app/items/annotation/AnnotationFileNames.h"
#include "app/items/annotation/AnnotationFileWriter.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/ImageItem.h"
#include "app/notes/NoteItem.h"
#include "app/notes/NoteStorage.h"
#include "app/properties/PropertiesWidget.h"
#include "framework/input/InputManager.h"
#include "framework/ui/dialogs/LoadingPage.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HttpServer.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Sanitizers.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

using BoardFiles = test::BoardWindowFixture;

QJsonObject ReadBoardFile(const QString& path)
{
    return QJsonDocument::fromJson(test::ReadFile(path)).object();
}

TEST_F(BoardFiles, ABoardThatCannotBeReadIsReportedClosedAndKeepsItsBytes)
{
    const struct {
        const char* name;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"cut-short", R"({"file_version": 2, "board": {"items": [)", "Could not parse the board file: "},
        {"not-an-object", "[1, 2]", "The board file does not contain an object."},
        {"no-board", R"({"file_version": 2, "thumbnail": "x"})", "The board file does not contain a board."},
    };
    for (const auto& [name, bytes, error] : cases) {
        const QDir project = MakeProject(name, 1);
        test::WriteFile(BoardPath(project), bytes);
        EXPECT_FALSE(window.OpenFileOrProject(BoardPath(project))) << name;
        EXPECT_EQ(boxes.Last().title, "Error") << name;
        EXPECT_TRUE(boxes.Last().text.contains(error)) << boxes.Last().text.toStdString();
        // Closed, so that neither autosave nor a save on closing can write an empty board over it.
        EXPECT_EQ(window.TabIndexForProject(project), -1) << name;
        EXPECT_EQ(test::ReadFile(BoardPath(project)), bytes) << name;
    }

    const QDir unreadable(test::ScratchPath("unreadable"));
    unreadable.mkpath("content");
    unreadable.mkpath("main.tessary");
    EXPECT_FALSE(window.OpenProject(unreadable));
    EXPECT_TRUE(boxes.Last().text.contains("Could not open the board file."));
    EXPECT_EQ(window.TabIndexForProject(unreadable), -1);

    // A device would be read without end, as /dev/zero is, and is refused unread.
    const QDir device = MakeProject("device", 1);
    ASSERT_TRUE(QFile::remove(BoardPath(device)));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), BoardPath(device)));
    EXPECT_FALSE(window.OpenProject(device));
    EXPECT_TRUE(boxes.Last().text.contains("Could not open the board file.")) << boxes.Last().text.toStdString();
    EXPECT_EQ(window.TabIndexForProject(device), -1);
}

// With a board open, a board file that holds an array closed the open board first, and only then said so; a second
// board file beside a project's own opened the project's instead, without a word.
TEST_F(BoardFiles, AFileThatCannotBeShownIsReportedBeforeAnythingCloses)
{
    const QDir open = OpenNewProject("open", 2);
    Edit();
    const auto unchanged = [&] {
        return TabTitles() == QStringList{"open"} && window.IsActiveTabDirty() && ItemCount() == 3 &&
               CurrentPage() == &ActiveCanvas();
    };

    const QDir array = MakeProject("array", 1);
    test::WriteFile(BoardPath(array), "[1, 2]");
    EXPECT_FALSE(window.OpenFileOrProject(BoardPath(array)));
    EXPECT_EQ(boxes.Titles(), QStringList{"Error"});
    EXPECT_TRUE(boxes.Last().text.contains("The board file does not contain an object."));
    EXPECT_TRUE(unchanged());

    const QDir two = MakeProject("two", 3);
    const QString other = test::WriteFile("two/other.tessary", test::ReadFile(BoardPath(MakeProject("one", 1))));
    EXPECT_FALSE(window.OpenFileOrProject(other));
    desktop.AnswerFileDialog(other);
    window.findChild<QAction*>(actions::ACTION_OPEN_READ_ONLY_FILE)->trigger();
    EXPECT_EQ(boxes.Titles(), (QStringList{"Error", "Open", "Open (Read Only)"}));
    EXPECT_EQ(boxes.Last().text, "\"other.tessary\" cannot be opened: the board of its folder is \"main.tessary\", and "
                                 "a folder holds only one board.");
    EXPECT_TRUE(unchanged());

    // The folder's own board opens as before.
    boxes.Answer("No");
    ASSERT_TRUE(window.OpenFileOrProject(BoardPath(two)));
    EXPECT_EQ(TabTitles(), QStringList{"two"});
    EXPECT_EQ(ItemCount(), 3);
    EXPECT_EQ(SavedItemCount(BoardPath(open)), 2);
}

TEST_F(BoardFiles, OpensOnlyBoardsOfProjectsAndKeepsTheTabsWhileShiftIsHeld)
{
    const QDir first = MakeProject("first", 2);
    ASSERT_TRUE(window.OpenFileOrProject(BoardPath(first)));
    EXPECT_EQ(TabTitles(), QStringList{"first"});
    EXPECT_EQ(ItemCount(), 2);
    EXPECT_FALSE(window.IsActiveTabDirty());
    EXPECT_EQ(CurrentPage(), &ActiveCanvas());

    // A board outside a project folder did nothing and said nothing.
    const QString loose = test::WriteFile("loose/board.tessary", test::ReadFile(BoardPath(first)));
    EXPECT_FALSE(window.OpenFileOrProject(loose));
    EXPECT_EQ(TabTitles(), QStringList{"first"});
    EXPECT_EQ(boxes.Titles(), QStringList{"Open"});
    EXPECT_EQ(boxes.Last().text, "The selected file is not part of a valid board.");

    const QDir second = MakeProject("second", 1);
    desktop.HoldModifiers(Qt::ShiftModifier);
    ASSERT_TRUE(window.OpenFileOrProject(BoardPath(second)));
    desktop.HoldModifiers(Qt::NoModifier);
    Edit();
    EXPECT_EQ(TabTitles(), (QStringList{"first", "second"}));

    // An open board is only brought forward, with its edits.
    ASSERT_TRUE(window.OpenFileOrProject(BoardPath(second)));
    EXPECT_EQ(TabTitles(), (QStringList{"first", "second"}));
    EXPECT_EQ(ItemCount(), 2);
    EXPECT_TRUE(window.IsActiveTabDirty());

    // Without Shift every tab closes, but only once every question is answered: Cancel on the edited one keeps all.
    boxes.Answer("Cancel");
    EXPECT_FALSE(window.OpenFileOrProject(BoardPath(MakeProject("third"))));
    EXPECT_EQ(boxes.Titles(), (QStringList{"Open", "Unsaved changes"}));
    EXPECT_EQ(TabTitles(), (QStringList{"first", "second"}));
    EXPECT_TRUE(window.IsActiveTabDirty());
}

TEST_F(BoardFiles, WritesTheCurrentVersionAndKeepsOnlyTheThumbnailAndItsPictureOfTheFileItReplaces)
{
    const QDir project = OpenNewProject("versions");
    for (const QJsonValue& version : {QJsonValue(QJsonValue::Undefined), QJsonValue(1), QJsonValue(2)}) {
        QJsonObject file = ReadBoardFile(BoardPath(project));
        file.remove("file_version");
        if (!version.isUndefined())
            file["file_version"] = version;
        file["thumbnail"] = "iVBORw0KGgo=";
        file["thumbnail_source"] = QJsonObject{{"picture", "/9j/"}};
        file["unknown"] = true;
        test::WriteFile(BoardPath(project), QJsonDocument(file).toJson());

        Edit();
        ASSERT_TRUE(SaveAndWait());
        const QJsonObject saved = ReadBoardFile(BoardPath(project));
        EXPECT_EQ(saved["file_version"], 2) << version.toInt();
        EXPECT_EQ(saved["thumbnail"], "iVBORw0KGgo=");
        EXPECT_EQ(QJsonValue(saved["thumbnail_source"]), QJsonValue(QJsonObject{{"picture", "/9j/"}}));
        EXPECT_FALSE(saved.contains("unknown"));
        EXPECT_FALSE(window.IsActiveTabDirty());
    }
    EXPECT_EQ(SavedItemCount(BoardPath(project)), 3);

    QJsonObject file = ReadBoardFile(BoardPath(project));
    file.remove("thumbnail");
    test::WriteFile(BoardPath(project), QJsonDocument(file).toJson());
    Edit();
    ASSERT_TRUE(SaveAndWait());
    EXPECT_FALSE(ReadBoardFile(BoardPath(project)).contains("thumbnail"));
}

// A project whose board file is not named main.tessary opened main.tessary, which is not there.
TEST_F(BoardFiles, OpensAndSavesAProjectsBoardFileUnderItsOwnName)
{
    const QDir project = MakeProject("p0", 2);
    const QString named = project.filePath("p0.tessary");
    ASSERT_TRUE(QFile::rename(BoardPath(project), named));
    ASSERT_TRUE(window.OpenFileOrProject(named)) << boxes.Last().text.toStdString();
    EXPECT_EQ(ItemCount(), 2);

    Edit();
    ASSERT_TRUE(SaveAndWait()) << boxes.Last().text.toStdString();
    EXPECT_EQ(SavedItemCount(named), 3);
    EXPECT_EQ(project.entryList({"*.tessary"}), QStringList{"p0.tessary"});
}

// Every open of a board deleted the content folders that held only hidden files, with the files: a person's own
// notes or a .gitignore.
TEST_F(BoardFiles, OpeningABoardRemovesOnlyTrulyEmptyContentFoldersAndKeepsHiddenFiles)
{
    const QDir project = MakeProject("p");
    const QDir content(project.filePath("content"));
    ASSERT_TRUE(content.mkpath("empty") && content.mkpath(".hidden"));
    test::WriteFile(content.filePath("refs/.mynotes.txt"), "my hidden notes");
    test::WriteFile(content.filePath("litter/.DS_Store"), "x");
    ASSERT_TRUE(window.OpenFileOrProject(BoardPath(project))) << boxes.Last().text.toStdString();

    ASSERT_TRUE(test::WaitUntil([&] { return !content.exists("empty"); }));
    EXPECT_EQ(test::ReadFile(content.filePath("refs/.mynotes.txt")), QByteArray("my hidden notes"));
    EXPECT_TRUE(QFileInfo::exists(content.filePath("litter/.DS_Store")));
    EXPECT_TRUE(content.exists(".hidden"));
}

// A board of version 3 opened without a word, and a save wrote it as version 2 without the keys it did not know.
TEST_F(BoardFiles, ABoardOfANewerVersionOpensReadOnlyAndIsNeverWrittenOver)
{
    const QDir project = MakeProject("newer", 1);
    QJsonObject file = ReadBoardFile(BoardPath(project));
    file["file_version"] = 3;
    file["future_key"] = true;
    const QByteArray bytes = QJsonDocument(file).toJson();
    test::WriteFile(BoardPath(project), bytes);

    ASSERT_TRUE(window.OpenFileOrProject(BoardPath(project)));
    EXPECT_EQ(boxes.Titles(), QStringList{"Newer board file"});
    EXPECT_TRUE(boxes.Last().text.contains("opens read-only")) << boxes.Last().text.toStdString();
    EXPECT_TRUE(window.IsReadOnlyMode());
    EXPECT_EQ(ItemCount(), 1);

    // Even when the user takes the board out of read-only mode, no save writes over the file.
    window.SetReadOnlyMode(false);
    Edit();
    EXPECT_FALSE(SaveAndWait());
    EXPECT_EQ(boxes.Last().title, "Error");
    EXPECT_TRUE(boxes.Last().text.contains("newer version")) << boxes.Last().text.toStdString();
    EXPECT_EQ(test::ReadFile(BoardPath(project)), bytes);
}

// Items whose stored transform could not be inverted were refused it without a word, and lay at the origin.
TEST_F(BoardFiles, ItemsWhoseTransformCannotBeInvertedKeepTheirPlaceAndTheBoardSaysSoOnce)
{
    const QDir project = MakeProject("flat", 3);
    QJsonObject file = ReadBoardFile(BoardPath(project));
    QJsonObject board = file["board"].toObject();
    QJsonArray items = board["items"].toArray();
    const QPointF places[] = {{50, 60}, {250, 70}};
    for (int index = 0; index < 2; ++index) {
        QJsonObject record = items[index].toObject();
        QJsonArray properties = record["properties"].toArray();
        for (QJsonValueRef entry : properties) {
            QJsonObject property = entry.toObject();
            if (property["name"] == "itemTransform")
                property["value"] = QJsonObject{{"m11", 0},
                                                {"m12", 0},
                                                {"m21", 0},
                                                {"m22", 0},
                                                {"m31", places[index].x()},
                                                {"m32", places[index].y()}};
            entry = property;
        }
        record["properties"] = properties;
        items[index] = record;
    }
    board["items"] = items;
    file["board"] = board;
    test::WriteFile(BoardPath(project), QJsonDocument(file).toJson());

    ASSERT_TRUE(window.OpenFileOrProject(BoardPath(project)));
    EXPECT_EQ(boxes.Titles(), QStringList{"Items without their transform"});
    EXPECT_TRUE(boxes.Last().text.startsWith("2 item")) << boxes.Last().text.toStdString();
    QList<QTransform> transforms;
    for (const BaseRectItem* item : ActiveCanvas().GetCanvasItems<BaseRectItem>(false))
        transforms.append(item->sceneTransform());
    EXPECT_EQ(transforms.size(), 3);
    for (const QTransform& expected :
         {QTransform::fromTranslate(50, 60), QTransform::fromTranslate(250, 70), QTransform::fromTranslate(400, 0)})
        EXPECT_TRUE(transforms.contains(expected)) << expected.dx() << ", " << expected.dy();
}

// On a board whose save is refused, autosave opened "Failed to save file!" by itself at every interval.
TEST_F(BoardFiles, AnAutosaveThatIsRefusedSaysSoOnce)
{
    SetPreference(Settings::Categories::SAVING_LOADING, Settings::SavingLoading::AUTOSAVE_DELAY_SECONDS, 1);
    const QDir project = MakeProject("newer", 1);
    QJsonObject file = ReadBoardFile(BoardPath(project));
    file["file_version"] = 3;
    test::WriteFile(BoardPath(project), QJsonDocument(file).toJson());
    ASSERT_TRUE(window.OpenFileOrProject(BoardPath(project)));
    window.SetReadOnlyMode(false);
    Edit();

    // A board beside it that autosave writes in the same rounds tells when the refused one was tried again.
    OpenNewProject("beside", 1);
    const QSignalSpy saves(&window, &BoardWindow::scriptBoardSaved);
    for (int round = 1; round <= 3; ++round) {
        Edit();
        ASSERT_TRUE(test::WaitUntil([&] { return saves.count() >= round; }));
    }
    EXPECT_EQ(boxes.Titles(), (QStringList{"Newer board file", "Error"}));
    EXPECT_TRUE(boxes.Last().text.contains("newer version")) << boxes.Last().text.toStdString();

    // Asked for, a save says why each time.
    ASSERT_TRUE(window.ActivateTab(0));
    EXPECT_FALSE(SaveAndWait());
    EXPECT_EQ(boxes.Titles(), (QStringList{"Newer board file", "Error", "Error"}));
}

// A version beyond what an int holds was read as 0: such a board was migrated as the oldest kind and written over.
TEST(BoardFile, AVersionBeyondAnIntStillCountsAsNewer)
{
    for (const double version : {99999999999.0, 1e300}) {
        SCOPED_TRACE(version);
        const QByteArray bytes =
            QJsonDocument(QJsonObject{{"file_version", version}, {"board", QJsonObject{}}, {"future_key", true}})
                .toJson();
        const QString path = test::WriteFile("far-newer.tessary", bytes);
        EXPECT_GT(BoardLoader::Read(path, boardfile::CurrentVersion()).version, boardfile::CurrentVersion());
        EXPECT_TRUE(boardfile::IsOfNewerVersion(path));
        EXPECT_FALSE(boardfile::Write(path, boardfile::WrapBoardSnapshot(QJsonObject{})));
        EXPECT_EQ(test::ReadFile(path), bytes);
    }
    EXPECT_EQ(boardfile::StoredVersion(QJsonValue("9")), 0) << "no number, as if missing";
    EXPECT_EQ(boardfile::StoredVersion(QJsonValue(-4)), 0);
}

// The version is looked for in the file's bytes, and only a number above ours is parsed for.
TEST(BoardFile, TellsANewerVersionWhereverTheFileWritesIt)
{
    const struct {
        const char* text;
        bool newer;
    } cases[] = {
        {R"({"board": {}, "file_version": 2})", false},
        {R"({"file_version" :
            3e0, "board": {}})",
         true},
        {R"({"board": {"items": [], "note": "\"file_version\": 9"}, "file_version": 2})", false},
        {R"({"board": {"text": "\"file_version\": 9"}, "file_version": 7})", true},
        {R"({"board": {}})", false},
        {"not a board, \"file_version\": 5", false},
    };
    for (const auto& [text, newer] : cases) {
        const QString path = test::WriteFile("version.tessary", text);
        EXPECT_EQ(boardfile::IsOfNewerVersion(path), newer) << text;
        EXPECT_EQ(boardfile::Write(path, boardfile::WrapBoardSnapshot(QJsonObject{})), !newer) << text;
    }
}

// Saving writes the same bytes as every earlier version did: the board, its keys in order, four spaces a level.
TEST_F(BoardFiles, ABoardIsSavedToTheExactBytesOfItsFormat)
{
    const QDir project = MakeProject("bytes");
    test::WriteFile(BoardPath(project), test::ReadFile(test::SourcePath("tests/app/items/data/structure.tessary")));
    ASSERT_TRUE(window.OpenFileOrProject(BoardPath(project)));
    ASSERT_TRUE(SaveAndWait());
    EXPECT_EQ(test::ReadFile(BoardPath(project)),
              test::ReadFile(test::SourcePath("tests/app/board/window/data/structure-saved.tessary")));
}

TEST_F(BoardFiles, EditsMadeWhileTheBoardIsWrittenStayUnsaved)
{
    const QDir project = OpenNewProject("meanwhile");
    Edit();
    std::optional<bool> outcome;
    window.Save([&](bool saved) { outcome = saved; });
    Edit();
    ASSERT_TRUE(test::WaitUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(*outcome);
    EXPECT_EQ(SavedItemCount(BoardPath(project)), 1);
    EXPECT_TRUE(window.IsActiveTabDirty());

    ASSERT_TRUE(SaveAndWait());
    EXPECT_EQ(SavedItemCount(BoardPath(project)), 2);
    EXPECT_FALSE(window.IsActiveTabDirty());
}

// Changes that make no undo step used to leave the board unmodified, so that closing it dropped them without a question
// and left their files in the content folder: a finished download, a refreshed link preview, a cut.
TEST_F(BoardFiles, ChangesWithoutAnUndoStepMarkTheBoardModified)
{
    const QDir project = OpenNewProject("unrecorded");
    BoardCanvas& canvas = ActiveCanvas();
    test::HttpServer server;
    server.Serve("/picture.png", test::ReadFile(test::MakeImage("picture.png", {40, 30})));
    server.Serve("/page", "<title>First title</title>");
    // The value of the property that the board file holds for the item; undefined without such an item.
    const auto saved = [&](const QUuid& uid, const QString& name) {
        for (const QJsonValue item : ReadBoardFile(BoardPath(project))["board"].toObject()["items"].toArray()) {
            QHash<QString, QJsonValue> values;
            for (const QJsonValue property : item["properties"].toArray())
                values.insert(property["name"].toString(), property["value"]);
            if (values.value("uid").toString() == uid.toString())
                return values.value(name, QJsonValue(QJsonValue::Null));
        }
        return QJsonValue(QJsonValue::Undefined);
    };
    const auto add = [&](const QJsonObject& record) {
        const QSharedPointer<BaseRectItem> item = canvas.CreateItem(record);
        canvas.AddItem(item);
        return item.data();
    };

    auto* image = qobject_cast<ImageItem*>(add(ImageItem::CreateJsonFromLocalFile(
        QUuid::createUuid(), test::ScratchPath("gone.png"), {0, 0},
        [&](ImageItem& item) { item.SetDownloadUrl(server.Url("/picture.png").toString()); })));
    auto* link = qobject_cast<WebLinkItem*>(add(WebLinkItem::CreateJsonData({}, server.Url("/page"), {300, 0})));
    ASSERT_TRUE(image && link);
    ASSERT_TRUE(test::WaitUntil([&] { return link->GetLinkTitle() == "First title"; }));
    ASSERT_TRUE(SaveAndWait());
    ASSERT_FALSE(window.IsActiveTabDirty());

    // The panel's Redownload.
    canvas.ReplaceSelectionWith({image->GetUID()});
    canvas.TryFillPropertiesOnSelection();
    QAbstractButton* redownload = nullptr;
    for (auto* button : canvas.GetPropertiesWidget()->findChildren<QAbstractButton*>()) {
        if (button->text() == "Redownload" && button->isVisible())
            redownload = button;
    }
    ASSERT_TRUE(redownload);
    QTest::mouseClick(redownload, Qt::LeftButton);
    ASSERT_TRUE(test::WaitUntil([&] { return !image->IsFileMissing(); }));
    EXPECT_TRUE(window.IsActiveTabDirty());
    ASSERT_TRUE(SaveAndWait());
    EXPECT_TRUE(saved(image->GetUID(), "filePath").toString().endsWith(QFileInfo(image->GetFilePath()).fileName()));

    // Refresh Link Preview.
    server.Serve("/page", "<title>Second title</title>");
    canvas.ReplaceSelectionWith({link->GetUID()});
    hx::input::InputManager::Get()->GetAction(actions::ACTION_REFRESH_LINK_PREVIEW)->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return link->GetLinkTitle() == "Second title"; }));
    EXPECT_TRUE(window.IsActiveTabDirty());
    ASSERT_TRUE(SaveAndWait());
    EXPECT_EQ(saved(link->GetUID(), "linkTitle"), "Second title");

    // A cut.
    const QUuid cut = link->GetUID();
    canvas.ReplaceSelectionWith({cut});
    canvas.CopySelectionToClipboard(/*cut=*/true);
    EXPECT_TRUE(window.IsActiveTabDirty());
    ASSERT_TRUE(SaveAndWait());
    EXPECT_TRUE(saved(cut, "uid").isUndefined());
}

// A board opened read-only was loaded first and turned read-only after: its links without a preview fetched one while
// they were added, stored its pictures in the project's folder and changed the board's record. So did a board of a
// newer version, which opens read-only by itself.
TEST_F(BoardFiles, ABoardOpenedReadOnlyFetchesNoLinkPreviewUntilItIsWritable)
{
    test::HttpServer server;
    server.Serve("/page", "<title>Page title</title><meta property=og:image content=/preview.png>");
    server.Serve("/preview.png", test::ReadFile(test::MakeImage("preview.png", {40, 30})));
    for (const bool newer : {false, true}) {
        SCOPED_TRACE(newer ? "of a newer version" : "opened read-only");
        const QDir project = MakeProject(newer ? "newer-link" : "read-only-link");
        QJsonObject file = ReadBoardFile(BoardPath(project));
        QJsonObject board = file["board"].toObject();
        const QUuid uid = QUuid::createUuid();
        board["items"] = QJsonArray{WebLinkItem::CreateJsonData(uid, server.Url("/page"), {0, 0})};
        file["board"] = board;
        if (newer)
            file["file_version"] = 3;
        test::WriteFile(BoardPath(project), QJsonDocument(file).toJson());
        const QStringList files = test::ListFiles(project.absolutePath());
        const QByteArray bytes = test::ReadFile(BoardPath(project));
        const int requests = server.RequestCount("/page");

        // Beside the board before, which the fetch has changed.
        desktop.HoldModifiers(Qt::ShiftModifier);
        ASSERT_TRUE(newer ? window.OpenFileOrProject(BoardPath(project)) : window.OpenProjectReadOnly(project));
        desktop.HoldModifiers(Qt::NoModifier);
        ASSERT_TRUE(window.IsReadOnlyMode());
        auto* link = qobject_cast<WebLinkItem*>(ActiveCanvas().GetItemByUuid(uid).lock().data());
        ASSERT_TRUE(link);
        ASSERT_TRUE(test::WaitUntil([&] { return !link->IsFetching(); }));
        EXPECT_EQ(server.RequestCount("/page"), requests);
        EXPECT_TRUE(link->GetLinkTitle().isEmpty());
        EXPECT_FALSE(window.IsActiveTabDirty());
        EXPECT_EQ(test::ListFiles(project.absolutePath()), files);
        EXPECT_TRUE(test::ReadFile(BoardPath(project)) == bytes);

        // Writable, the board fetches what it held back, as one opened so would have at once.
        window.SetReadOnlyMode(false);
        ASSERT_TRUE(test::WaitUntil([&] { return !link->GetPreviewImagePath().isEmpty(); }));
        EXPECT_EQ(link->GetLinkTitle(), "Page title");
        EXPECT_TRUE(link->GetPreviewImagePath().startsWith(project.absolutePath()))
            << link->GetPreviewImagePath().toStdString();
        EXPECT_TRUE(window.IsActiveTabDirty());
    }
}

// A board opened read-only still had its empty folders and what cut-off tools left removed a moment after it opened,
// and its notes store made an empty notes folder.
TEST_F(BoardFiles, ABoardOpenedReadOnlyLeavesItsFolderAsItIsUntilItIsWritable)
{
    for (const bool newer : {false, true}) {
        SCOPED_TRACE(newer ? "of a newer version" : "opened read-only");
        const QDir project = MakeProject(newer ? "newer-tidy" : "read-only-tidy");
        const QDir content(project.filePath("content"));
        ASSERT_TRUE(content.mkpath("empty"));
        const QString partial = test::WriteFile(content.filePath(".partial_0123abcd.mp4"), "cut off");
        if (newer) {
            QJsonObject file = ReadBoardFile(BoardPath(project));
            file["file_version"] = 3;
            test::WriteFile(BoardPath(project), QJsonDocument(file).toJson());
        }
        desktop.HoldModifiers(Qt::ShiftModifier);
        ASSERT_TRUE(newer ? window.OpenFileOrProject(BoardPath(project)) : window.OpenProjectReadOnly(project));
        desktop.HoldModifiers(Qt::NoModifier);
        ASSERT_TRUE(window.IsReadOnlyMode());
        const int readOnlyTab = window.ActiveTabIndex();

        // A writable board opened after it is tidied after it.
        const QString witness = newer ? "witness-newer" : "witness-read-only";
        const QDir writable = MakeProject(witness);
        ASSERT_TRUE(writable.mkpath("content/empty"));
        desktop.HoldModifiers(Qt::ShiftModifier);
        ASSERT_TRUE(window.OpenProject(writable));
        desktop.HoldModifiers(Qt::NoModifier);
        ASSERT_TRUE(test::WaitUntil([&] { return !QFileInfo::exists(writable.filePath("content/empty")); }));
        EXPECT_TRUE(QFileInfo::exists(content.filePath("empty")));
        EXPECT_TRUE(QFileInfo::exists(partial));
        EXPECT_FALSE(QFileInfo::exists(content.filePath("notes")));

        ASSERT_TRUE(window.ActivateTab(readOnlyTab));
        window.SetReadOnlyMode(false);
        EXPECT_TRUE(test::WaitUntil(
            [&] { return !QFileInfo::exists(content.filePath("empty")) && !QFileInfo::exists(partial); }));
    }
}

// What cut-off saves left beside a board's file, its notes and its pictures' annotations was removed as the board read
// them, also on a board opened read-only.
TEST_F(BoardFiles, ABoardOpenedReadOnlyKeepsWhatCutOffSavesLeftUntilItIsWritable)
{
    const char* const projects[] = {"read-only-copies", "newer-copies"};
    // Each file that the board reads at open, with the copy that a save of it cut off left beside it.
    const struct {
        const char* place;
        QString copy;
    } rows[] = {
        {"the board file", "main.tessary.Ab12Cd"},
        {"a note", "content/notes/%1.json.Cd34Ef"},
        {"an annotation", "content/drawing" + AnnotationFileSuffix() + ".Ef56Gh.part"},
    };
    QMap<QString, QUuid> images;
    QStringList copies;
    // The copies are left by a second run of this test, which ends there.
    for (const char* name : projects) {
        if (test::IsSecondProcess())
            break;
        const QDir project = OpenNewProject(name);
        NoteStorage& notes = *window.CurrentNoteStorage();
        const QUuid note = notes.CreateNote("Kept");
        AddItemAt<NoteItem>({0, 0, 200, 100})->SetNoteId(note);
        auto* image = AddItemAt<ImageItem>({300, 0, 200, 100});
        image->SetFilePath(test::MakeImage(project.filePath("content/picture.png"), {40, 20}));
        AnnotationFileData drawing;
        drawing.canvasSize = {40, 20};
        drawing.frames = {{0, QImage(drawing.canvasSize, QImage::Format_ARGB32)}};
        drawing.frames[0].image.fill(Qt::green);
        const QString annotation = project.filePath("content/drawing" + AnnotationFileSuffix());
        ASSERT_TRUE(AnnotationFileWriter::Save(annotation, drawing));
        image->SetAnnotationPath(annotation);
        images[name] = image->GetUID();
        ASSERT_TRUE(SaveAndWait());
        ASSERT_TRUE(window.CloseTab(window.ActiveTabIndex(), false));
        for (const auto& row : rows)
            copies << project.filePath(QString(row.copy).arg(note.toString(QUuid::WithoutBraces)));
    }
    ASSERT_TRUE(test::LeaveCopiesOfCutOffSaves(copies));

    for (qsizetype at = 0; at < qsizetype(std::size(projects)); ++at) {
        const QString name = projects[at];
        const bool newer = at == 1;
        SCOPED_TRACE(newer ? "of a newer version" : "opened read-only");
        const QDir project(test::ScratchPath(name));
        if (newer) {
            QJsonObject file = ReadBoardFile(BoardPath(project));
            file["file_version"] = 3;
            test::WriteFile(BoardPath(project), QJsonDocument(file).toJson());
        }
        const QStringList files = test::ListFiles(project.absolutePath());
        QMap<QString, QByteArray> before;
        for (const QString& file : files)
            before[file] = test::ReadFile(project.filePath(file));
        const auto unchanged = [&] {
            return test::ListFiles(project.absolutePath()) == files &&
                   std::ranges::all_of(files, [&](const QString& file) {
                       return test::ReadFile(project.filePath(file)) == before[file];
                   });
        };
        const auto annotated = [&] {
            return qobject_cast<ImageItem*>(ActiveCanvas().GetItemByUuid(images[name]).lock().data());
        };
        for (qsizetype row = 0; row < qsizetype(std::size(rows)); ++row)
            ASSERT_TRUE(files.contains(project.relativeFilePath(copies[at * qsizetype(std::size(rows)) + row])));
        desktop.HoldModifiers(Qt::ShiftModifier);
        ASSERT_TRUE(newer ? window.OpenFileOrProject(BoardPath(project)) : window.OpenProjectReadOnly(project));
        desktop.HoldModifiers(Qt::NoModifier);
        ASSERT_TRUE(window.IsReadOnlyMode());
        const int readOnlyTab = window.ActiveTabIndex();
        // As its painting reads it.
        ASSERT_TRUE(annotated());
        ASSERT_TRUE(annotated()->GetAnnotationReader());

        // A writable board opened after it is tidied after it.
        const QDir writable = MakeProject(name + "-witness");
        ASSERT_TRUE(writable.mkpath("content/empty"));
        desktop.HoldModifiers(Qt::ShiftModifier);
        ASSERT_TRUE(window.OpenProject(writable));
        desktop.HoldModifiers(Qt::NoModifier);
        ASSERT_TRUE(test::WaitUntil([&] { return !QFileInfo::exists(writable.filePath("content/empty")); }));
        EXPECT_TRUE(unchanged()) << test::ListFiles(project.absolutePath()).join(", ").toStdString();

        if (newer) {
            ASSERT_TRUE(window.ActivateTab(readOnlyTab));
            window.SetReadOnlyMode(false);
        } else {
            // Closed while read-only, it leaves them too.
            ASSERT_TRUE(window.CloseTab(readOnlyTab, false));
            EXPECT_TRUE(unchanged()) << test::ListFiles(project.absolutePath()).join(", ").toStdString();
            desktop.HoldModifiers(Qt::ShiftModifier);
            ASSERT_TRUE(window.OpenProject(project));
            desktop.HoldModifiers(Qt::NoModifier);
            ASSERT_FALSE(window.IsReadOnlyMode());
            ASSERT_TRUE(annotated());
            ASSERT_TRUE(annotated()->GetAnnotationReader());
        }
        for (qsizetype row = 0; row < qsizetype(std::size(rows)); ++row) {
            const QString copy = copies[at * qsizetype(std::size(rows)) + row];
            EXPECT_TRUE(test::WaitUntil([&] { return !QFileInfo::exists(copy); })) << rows[row].place;
        }
    }
}

TEST_F(BoardFiles, RefusesAnotherProjectsFolderAndReportsAFailedWrite)
{
    const QDir other = MakeProject("other", 1);
    const QByteArray otherBytes = test::ReadFile(BoardPath(other));
    window.NewBoard();
    Edit();

    desktop.AnswerFileDialog(other.absoluteFilePath("copy.tessary"));
    EXPECT_FALSE(SaveAndWait());
    EXPECT_EQ(boxes.Last().text, "Cannot save under another project!");
    EXPECT_FALSE(QFileInfo::exists(other.absoluteFilePath("copy.tessary")));

    // The file's place is taken by a folder, so the new file cannot replace it.
    const QString taken = test::ScratchPath("taken.tessary");
    QDir().mkpath(taken);
    desktop.AnswerFileDialog(taken);
    EXPECT_FALSE(SaveAndWait());
    // With the reason that the write gave, which used to be left in the log.
    EXPECT_TRUE(boxes.Last().text.startsWith("Failed to save file!\n\nError: ")) << boxes.Last().text.toStdString();
    EXPECT_GT(boxes.Last().text.size(), QString("Failed to save file!\n\nError: ").size());
    EXPECT_TRUE(window.IsActiveTabDirty());
    EXPECT_TRUE(window.CurrentBoardPath().isEmpty());
    EXPECT_EQ(test::ReadFile(BoardPath(other)), otherBytes);

    // A name whose suffix differs, if only in case, gets the extension.
    desktop.AnswerFileDialog(test::ScratchPath("loose/notes.TESSARY"));
    ASSERT_TRUE(SaveAndWait());
    EXPECT_EQ(window.CurrentBoardPath(), test::ScratchPath("loose/notes.TESSARY.tessary"));
    EXPECT_EQ(SavedItemCount(window.CurrentBoardPath()), 1);
    EXPECT_FALSE(window.IsActiveTabDirty());

    // The dialogs called board files by a word that means nothing to a user.
    EXPECT_EQ(desktop.Prompts().last().filter, "Tessary Files (*.tessary)");
    window.OpenBoardFile();
    EXPECT_EQ(desktop.Prompts().last().filter, "Tessary Files (*.tessary);;Board Packages (*.tspack)");
}

// A remembered folder that was gone since opened the dialog in the program's working folder, with the folder's name as
// the file name.
TEST_F(BoardFiles, TheFileDialogsStartInTheNearestRememberedFolderThatIsStillThere)
{
    const QString kept = QFileInfo(test::WriteFile("drive/kept/board.tessary", "{}")).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const struct {
        QString remembered;
        QString start;
    } cases[] = {
        {kept, kept},
        {kept + "/gone/deeper", kept},
        {"/no such drive/boards", documents},
        {"", documents},
    };
    for (const auto& [remembered, start] : cases) {
        QSettings().setValue("LastSavedSceneFolder", remembered);
        window.OpenBoardFile();
        ASSERT_FALSE(desktop.Prompts().isEmpty());
        EXPECT_EQ(desktop.Prompts().last().start, start) << remembered;
    }
}

// A name typed without the extension was asked about by the file dialog as typed, and the board then replaced the
// file of the name with the extension without a word.
TEST_F(BoardFiles, AsksBeforeReplacingABoardFileTheExtensionNames)
{
    const QString older = test::WriteFile("loose/kept.tessary", "older");
    window.NewBoard();
    Edit();

    desktop.AnswerFileDialog(test::ScratchPath("loose/kept"));
    boxes.Answer("No");
    EXPECT_FALSE(SaveAndWait());
    EXPECT_EQ(boxes.Last().text, "\"kept.tessary\" already exists. Do you want to replace it?");
    EXPECT_EQ(test::ReadFile(older), "older");
    EXPECT_TRUE(window.IsActiveTabDirty());

    desktop.AnswerFileDialog(test::ScratchPath("loose/kept"));
    boxes.Answer("Yes");
    ASSERT_TRUE(SaveAndWait());
    EXPECT_EQ(window.CurrentBoardPath(), older);
    EXPECT_EQ(SavedItemCount(older), 1);
}

TEST_F(BoardFiles, TheStartUpBoardLoadsInChunksAndIsNotSavedHalfWay)
{
    // Enough for many chunks either way; each item costs many allocations, which the sanitizer makes dear.
    constexpr int kItems = test::kSanitized ? 1000 : 3000;
    const QDir project = MakeProject("startup", kItems);
    const QByteArray bytes = test::ReadFile(BoardPath(project));
    QSettings().setValue("RecentFiles", QStringList{BoardPath(project)});
    QSignalSpy finished(&window, &BoardWindow::boardLoadFinished);
    const hx::ui::widgets::LoadingPage* page = window.GetStartupLoadingPage();

    window.PostInit();
    ASSERT_TRUE(test::WaitUntil([&] { return page->StatusText().startsWith("Creating items "); }));
    EXPECT_EQ(CurrentPage(), page);
    EXPECT_FALSE(window.SaveTabBlocking(window.ActiveTab()));
    EXPECT_FALSE(SaveAndWait());

    // Thousands of items take a while on a busy machine, and longer under the sanitizers.
    constexpr int kLoadTimeoutMs = 240'000;
    ASSERT_TRUE(test::WaitUntil([&] { return finished.size() == 1; }, kLoadTimeoutMs));
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_EQ(page->StatusText(), QString("Creating items %1/%1...").arg(kItems));
    EXPECT_EQ(ItemCount(), kItems);
    EXPECT_EQ(CurrentPage(), &ActiveCanvas());
    EXPECT_FALSE(window.IsActiveTabDirty());
    EXPECT_EQ(test::ReadFile(BoardPath(project)), bytes);
    EXPECT_TRUE(boxes.Shown().isEmpty());
}

TEST_F(BoardFiles, AStartUpBoardThatCannotBeReadIsReportedAndKeptAsItIs)
{
    const QDir project = MakeProject("broken-startup");
    test::WriteFile(BoardPath(project), "{\"board\": ");
    QSettings().setValue("RecentFiles", QStringList{BoardPath(project)});
    QSignalSpy finished(&window, &BoardWindow::boardLoadFinished);

    window.PostInit();
    ASSERT_TRUE(test::WaitUntil([&] { return finished.size() == 1; }));
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_EQ(boxes.Titles(), QStringList{"Startup Error"});
    EXPECT_TRUE(boxes.Last().text.startsWith("Failed to open the board.\n\nError: Could not parse the board file: "));
    EXPECT_EQ(window.GetOpenTabCount(), 0);
    EXPECT_EQ(test::ReadFile(BoardPath(project)), "{\"board\": ");
}

} // namespace
