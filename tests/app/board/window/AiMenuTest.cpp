/*
 * Drives the AI menu entries, the properties panel's dialogs and the queue panels in a whole board
 * window, with a local server answering the requests. Selected pictures go into a captioning or a
 * tagging queue, which sends one request at a time; the answers change the items through the undo
 * stack, and failures end in a message box. The server tells pictures apart by their width, so
 * each answer can be traced to its item. Setting `hold` keeps replies back, which lets a test
 * change the board, the selection or the dialog while a request is under way. Most tests sign in
 * first, since without it nothing is queued.
 */
#include "app/TessaryApplication.h"
#include "app/ai/AuthManager.h"
#include "app/ai/ImageCaptioningSubsystem.h"
#include "app/ai/ImageQueueViews.h"
#include "app/ai/ImageTaggingSubsystem.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/items/BaseRectItem.h"
#include "app/items/media/ImageItem.h"
#include "app/projects/Project.h"
#include "app/properties/PropertiesWidget.h"
#include "app/shell/subsystems/SubsystemRegistry.h"
#include "framework/input/InputManager.h"
#include "framework/platform/CredentialStore.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/inputs/TextEdit.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/notifications/ToastManager.h"
#include "framework/ui/widgets/tags/TagsEditor.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/CanvasDriver.h"
#include "tests/support/CloudServer.h"
#include "tests/support/EnglishCatalogue.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Oracle.h"
#include "tests/support/Toasts.h"
#include "tests/support/WidgetInput.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using namespace actions;

using hx::ui::widgets::MessageBoxDialog;
using test::EnglishCatalogue;

/// Selects `item` alone and fills the properties panel with it.
PropertiesWidget& PanelFor(BoardCanvas& canvas, const BaseRectItem* item)
{
    // The selection is replaced first, because the panel is filled from it; pending events are
    // then handled so that its buttons are in place for a click.
    canvas.ReplaceSelectionWith({item->GetUID()});
    canvas.TryFillPropertiesOnSelection();
    test::FlushEvents();
    return *canvas.GetPropertiesWidget();
}

/// Clicks the panel's button with this tool tip or text; the dialog it opens runs inside the click.
void ClickPanelButton(PropertiesWidget& panel, const QString& name)
{
    // The tool tip has priority. The text is compared only when no tool tip matched, and then the
    // first visible button wins.
    QAbstractButton* button = test::ByToolTip(panel, name);
    for (auto* candidate : panel.findChildren<QAbstractButton*>()) {
        if (!button && candidate->text() == name && candidate->isVisible())
            button = candidate;
    }
    // A failed ASSERT leaves only this helper; the caller goes on and fails at its own checks.
    ASSERT_TRUE(button && button->isVisible()) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

/// Sets the service addresses before the window reads them, and forgets any stored sign-in.
struct CloudAddresses {
    CloudAddresses()
    {
        qputenv("TESSARY_SIGN_IN_URL", cloud.BaseUrl().toUtf8());
        qputenv("TESSARY_AI_API_URL", cloud.BaseUrl().toUtf8());
        // Not served by the local server: it is only compared with the address that the program
        // asks the desktop to open.
        qputenv("TESSARY_AI_FRONTEND_URL", "https://front.example.test");
        QSettings().remove("auth");
        hx::platform::credentials::Delete("access_token");
        hx::platform::credentials::Delete("refresh_token");
    }
    // Other fixtures in the same process count on these variables being unset, among them the one
    // below that has no platform.
    ~CloudAddresses()
    {
        qunsetenv("TESSARY_SIGN_IN_URL");
        qunsetenv("TESSARY_AI_API_URL");
        qunsetenv("TESSARY_AI_FRONTEND_URL");
    }
    test::CloudServer cloud;
};

// CloudAddresses comes first among the bases, so its constructor runs before the window is built
// and its server is destroyed after the window.
class AiMenu : public CloudAddresses, public test::BoardWindowFixture
{
protected:
    AiMenu()
    {
        // The queues' notifications go to the application's main window.
        mainWindowBefore = TessaryApplication::Get()->GetMainWindow();
        TessaryApplication::Get()->SetMainWindow(&window);
        OpenNewProject("Ai");
        // The stand-in model answers by the width of the image: a caption, or tags.
        cloud.AddChatModel("basic-llm-v1", [this](const QJsonObject& body) {
            const int width = test::CloudServer::ChatImage(body).width();
            // A prepared answer is returned before `hold` is looked at, so it is delivered at once
            // even while other replies are held.
            if (const auto answer = answers.constFind(width); answer != answers.cend())
                return *answer;
            // Caption and tag requests go to the same model; the name of the requested schema
            // tells them apart. The tag reply holds " Sky " and "sky" on purpose: the blanks must
            // be trimmed and the repeated tag, which differs only in case, dropped.
            const bool tags = body["response_format"]["json_schema"]["name"] == "image_tags";
            test::HttpResponse reply =
                test::CloudServer::ChatReply(tags ? QString(R"({"tags":["w%1"," Sky ","sky"]})").arg(width)
                                                  : QString(R"({"caption":"width %1"})").arg(width));
            // Read for each request as it arrives, so changing `hold` does not affect a reply that
            // is already held.
            if (hold)
                reply.delivery = test::HttpResponse::EDelivery::Held;
            return reply;
        });
    }
    ~AiMenu() override
    {
        // This body runs before the bases are destroyed, so the application gives up its pointer
        // to the window while the window still exists.
        TessaryApplication::Get()->SetMainWindow(mainWindowBefore);
        EXPECT_EQ(cloud.Violations(), QStringList());
    }

    void SignIn()
    {
        AuthManager* auth = window.GetAuthManager();
        auth->StartLogin();
        ASSERT_FALSE(desktop.OpenedUrls().isEmpty());
        ASSERT_TRUE(test::CloudServer::Visit(desktop.OpenedUrls().last()).body.contains("Login complete"));
        ASSERT_TRUE(test::WaitUntil([&] { return auth->GetState() == AuthState::Authenticated; }));
    }

    // The width is the picture's identity in these tests: it is in the file name, and the server
    // reads it from the image it is sent.
    BaseRectItem* AddPicture(int width)
    {
        const QString name = QString("w%1.png").arg(width);
        const QUuid uid = ActiveCanvas().AddItemFromlocalFile(test::MakeImage(name, {width, 30}), {width * 3.0, 0});
        BaseRectItem* item = ActiveCanvas().GetItemByUuid(uid).lock().data();
        // Only a loaded image is sent.
        auto* image = qobject_cast<ImageItem*>(item);
        // EXPECT instead of ASSERT, because the function returns a value; after a timeout the item
        // is returned all the same.
        EXPECT_TRUE(image && test::WaitUntil([&] { return !image->GetFrame().isNull(); })) << width;
        return item;
    }
    void Select(const QList<BaseRectItem*>& items)
    {
        QList<QUuid> uids;
        for (const BaseRectItem* item : items)
            uids << item->GetUID();
        ActiveCanvas().ReplaceSelectionWith(uids);
    }
    static QAction* Entry(const QString& id) { return hx::input::InputManager::Get()->GetAction(id); }
    // Stops at the stack's current index, so steps that have been undone and could be redone are
    // not listed.
    QStringList UndoTexts() const
    {
        const QUndoStack* stack = ActiveCanvas().GetUndoStack();
        QStringList texts;
        for (int index = 0; index < stack->index(); ++index)
            texts << stack->text(index);
        return texts;
    }
    ImageTaggingSubsystem* Tagging() const
    {
        return Project::GetSubsystemRegistry()->GetProjectSubsystem<ImageTaggingSubsystem>();
    }

    // Replies by image width that replace the normal caption or tags, mostly to make the request
    // for one picture fail.
    QMap<int, test::HttpResponse> answers;
    // While true, normal replies stay at the server until ReleaseHeld is called.
    bool hold = false;
    QMainWindow* mainWindowBefore = nullptr;
};

// Each answer of a caption or tag run over several pictures was an undo step of its own.
TEST_F(AiMenu, CaptionsAndTagsTheSelectedImagesInOneUndoStepEachRun)
{
    SignIn();
    QList<BaseRectItem*> pictures{AddPicture(41), AddPicture(42), AddPicture(43)};
    // One picture starts with a tag that the answer also contains, to cover merging beside plain
    // adding.
    pictures[0]->SetTags({"Sky"});
    Select(pictures);
    const qsizetype undoBefore = UndoTexts().size();

    Entry(ACTION_AI_CAPTION_SELECTED)->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return pictures[0]->GetLabel() == "width 41"; }));
    ASSERT_TRUE(test::WaitUntil([&] { return pictures[2]->GetLabel() == "width 43"; }));
    Entry(ACTION_AI_TAG_SELECTED)->trigger();
    // This picture had one tag already, so a second one is the sign of its answer; for the others
    // it is enough that the list is no longer empty.
    ASSERT_TRUE(test::WaitUntil([&] { return pictures[0]->GetTags().size() == 2; }));
    ASSERT_TRUE(test::WaitUntil([&] { return !pictures[2]->GetTags().isEmpty(); }));

    // From "w41", " Sky " and "sky" only "w41" is new here. The untagged picture below takes "w42"
    // and one "Sky", in the order of the answer.
    EXPECT_EQ(pictures[0]->GetTags(), QStringList({"Sky", "w41"}));
    EXPECT_EQ(pictures[1]->GetTags(), QStringList({"w42", "Sky"}));
    // Six answers arrived, three for each run, yet they leave two steps.
    EXPECT_EQ(UndoTexts().mid(undoBefore), QStringList({"Auto-caption item", "Auto-tag image"}));
    // Undoing the tag run restores the lists as they were, including the tag set beforehand, and
    // leaves the captions of the earlier run alone.
    ActiveCanvas().GetUndoStack()->undo();
    EXPECT_EQ(pictures[0]->GetTags(), QStringList({"Sky"}));
    EXPECT_TRUE(pictures[1]->GetTags().isEmpty());
    EXPECT_TRUE(pictures[2]->GetTags().isEmpty());
    EXPECT_EQ(pictures[2]->GetLabel(), "width 43");
    ActiveCanvas().GetUndoStack()->undo();
    for (const BaseRectItem* picture : pictures)
        EXPECT_TRUE(picture->GetLabel().isEmpty()) << picture->GetLabel().toStdString();
    // The joined step must also bring back all its captions at once, not just the one that came
    // last.
    ActiveCanvas().GetUndoStack()->redo();
    EXPECT_EQ(pictures[0]->GetLabel(), "width 41");
    EXPECT_EQ(pictures[2]->GetLabel(), "width 43");
    EXPECT_TRUE(boxes.Shown().isEmpty());
}

// The answers come one by one: one that follows a step of the user's, or the undo of its run's step, starts a step of
// its own rather than change history under the user.
TEST_F(AiMenu, AnAnswerJoinsItsRunsStepOnlyWhileThatStepIsTheNewest)
{
    SignIn();
    const QList<BaseRectItem*> pictures{AddPicture(44), AddPicture(45), AddPicture(46), AddPicture(47)};
    const qsizetype undoBefore = UndoTexts().size();
    // Counts captions instead of naming pictures, so the test does not depend on the order in
    // which the queue takes them.
    const auto captioned = [&] {
        return std::count_if(pictures.cbegin(), pictures.cend(),
                             [](const BaseRectItem* picture) { return !picture->GetLabel().isEmpty(); });
    };
    // Lets exactly one answer through: it waits until a request is held, releases it and waits
    // until one more picture has a caption. As `hold` stays on, the next request is held in turn.
    const auto answerOne = [&] {
        const qsizetype before = captioned();
        ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 1; }));
        cloud.Http().ReleaseHeld();
        ASSERT_TRUE(test::WaitUntil([&] { return captioned() == before + 1; }));
    };
    hold = true;
    Select(pictures);
    Entry(ACTION_AI_CAPTION_SELECTED)->trigger();
    answerOne();
    answerOne();
    // Two answers have come so far and share one step.
    EXPECT_EQ(UndoTexts().mid(undoBefore), QStringList({"Auto-caption item"}));

    Edit();
    // Taken after the edit, so the list holds the first caption step and the user's own step
    // behind it.
    const QStringList afterEdit = UndoTexts().mid(undoBefore);
    answerOne();
    EXPECT_EQ(UndoTexts().mid(undoBefore), afterEdit + QStringList({"Auto-caption item"}));

    // Removes the step of the third answer, so two captions are left. The fourth answer then
    // pushes a new step, which drops the undone one from the redo history; the list reads the
    // same, but its last step belongs to another picture.
    ActiveCanvas().GetUndoStack()->undo();
    EXPECT_EQ(captioned(), 2);
    answerOne();
    EXPECT_EQ(UndoTexts().mid(undoBefore), afterEdit + QStringList({"Auto-caption item"}));
    EXPECT_EQ(captioned(), 3);
    // Going back step by step gives 3, 2, 2 and 0 captions: the fourth answer, the user's edit,
    // and then the two that share the first step.
    ActiveCanvas().GetUndoStack()->undo();
    EXPECT_EQ(captioned(), 2);
    ActiveCanvas().GetUndoStack()->undo();
    ActiveCanvas().GetUndoStack()->undo();
    EXPECT_EQ(captioned(), 0);
}

// Two batches on one queue: each counts its own requests, so the second still applies its result.
TEST_F(AiMenu, ABatchCountsOnlyItsOwnRequests)
{
    SignIn();
    const QList<BaseRectItem*> pictures{AddPicture(51), AddPicture(52), AddPicture(53)};
    hold = true;
    // The selection changes while the first batch is under way; the requests already queued must
    // keep their own items.
    Select({pictures[0], pictures[1]});
    Entry(ACTION_AI_TAG_SELECTED)->trigger();
    Select({pictures[2]});
    Entry(ACTION_AI_TAG_SELECTED)->trigger();
    // Two pictures and then one make three requests, and the queue has one under way at a time, so
    // each round finds a single held reply.
    for (int index = 0; index < 3; ++index) {
        ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 1; })) << index;
        cloud.Http().ReleaseHeld();
    }
    // All three must be tagged; a batch that counted the other's answers could end early and leave
    // its own picture without tags.
    for (const BaseRectItem* picture : pictures)
        EXPECT_TRUE(test::WaitUntil([&] { return !picture->GetTags().isEmpty(); })) << picture->GetTags().join(',');
}

// Answers that came after the user had gone to another tab were pushed onto that tab's board, where no item had their
// uid: the caption was lost, and the other board got a step of its own.
TEST_F(AiMenu, AnswersGoToTheBoardOfTheirItemsWhicheverTabShows)
{
    SignIn();
    BaseRectItem* picture = AddPicture(57);
    // The canvas is remembered here, because ActiveCanvas returns another one once the new board
    // is open.
    BoardCanvas* own = &ActiveCanvas();
    hold = true;
    Select({picture});
    Entry(ACTION_AI_CAPTION_SELECTED)->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 1; }));
    window.NewBoard();
    ASSERT_NE(&ActiveCanvas(), own);
    // Uses count() and not index(), so it would also show a step that had been pushed and undone.
    const int otherSteps = ActiveCanvas().GetUndoStack()->count();

    cloud.Http().ReleaseHeld();
    ASSERT_TRUE(test::WaitUntil([&] { return picture->GetLabel() == "width 57"; }));
    EXPECT_EQ(ActiveCanvas().GetUndoStack()->count(), otherSteps);
    // The step before the current index is the newest one done, and it belongs to the picture's
    // own board.
    EXPECT_EQ(own->GetUndoStack()->text(own->GetUndoStack()->index() - 1), "Auto-caption item");
}

// The crop tool stands the pictures upright and whole while it lasts, and puts back what they were as it ends: a
// caption that came for a cropped picture meanwhile kept its step, and leaving the tool took the caption away with the
// turn, cancelled or with a crop whose undo took it away too.
TEST_F(AiMenu, ACaptionThatComesWhileThePictureIsCroppedStays)
{
    SignIn();
    const struct {
        const char* how;
        // How many undo steps leaving the tool adds: none when cancelled, one for a crop. The same
        // number controls the undo loop below.
        int stepsOfTheEnd;
        std::function<void(BoardCanvas&, const BaseRectItem&)> end;
    } cases[] = {
        {"cancelled", 0, [](BoardCanvas& canvas, const BaseRectItem&) { QTest::keyClick(&canvas, Qt::Key_Escape); }},
        {"with a crop", 1,
         [](BoardCanvas& canvas, const BaseRectItem& picture) {
             // The drag pulls the corner in from 10 units outside the picture to its centre, and
             // Return then accepts the crop.
             const QRectF bounds = picture.sceneBoundingRect();
             test::CanvasDriver(canvas).Drag(bounds.topLeft() - QPointF(10, 10), bounds.center());
             QTest::keyClick(&canvas, Qt::Key_Return);
         }},
    };
    for (const auto& [how, stepsOfTheEnd, end] : cases) {
        SCOPED_TRACE(how);
        BaseRectItem* picture = AddPicture(59);
        // A turned picture makes it visible that the tool straightens it, and that the turn has to
        // come back at the end.
        picture->SetItemTransform(QTransform().rotate(30));
        const QTransform turned = picture->GetItemTransform();
        Select({picture});
        test::Oracle oracle(window);
        QList<test::Finding> findings = oracle.Check("crop", [] { Entry(ACTION_CROP)->trigger(); });
        EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
        ASSERT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::CROP_SELECTION);
        // The caption is compared right after this call, with no wait of its own, and the tool has
        // to be still active at that point.
        findings = oracle.Check("ask for a caption", [] { Entry(ACTION_AI_CAPTION_SELECTED)->trigger(); });
        EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
        ASSERT_EQ(picture->GetLabel(), "width 59");
        ASSERT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::CROP_SELECTION);
        // Read after the caption has arrived, so its step is already counted and only what the end
        // of the tool adds shows up.
        const int steps = ActiveCanvas().GetUndoStack()->index();
        findings = oracle.Check("leave the crop tool", [&] { end(ActiveCanvas(), *picture); });
        EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
        ASSERT_EQ(ActiveCanvas().GetCurrentStateId(), stateids::IDLE);
        EXPECT_EQ(ActiveCanvas().GetUndoStack()->index(), steps + stepsOfTheEnd);
        EXPECT_EQ(picture->GetLabel(), "width 59");
        // Runs not at all for the cancelled case. For the crop it takes back the one step, which
        // must leave the caption beneath it alone.
        for (int step = 0; step < stepsOfTheEnd; ++step) {
            findings = oracle.Check(
                "undo the crop", [] { Entry(ACTION_UNDO)->trigger(); }, ACTION_UNDO);
            EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
        }
        // Holds for both ways out: cancelling restores the turn, and so does undoing the crop.
        EXPECT_EQ(picture->GetItemTransform(), turned);
        EXPECT_EQ(picture->GetLabel(), "width 59");
        // With the crop gone the caption is the newest step again, so one undo must remove it and
        // nothing else.
        findings = oracle.Check(
            "undo the caption", [] { Entry(ACTION_UNDO)->trigger(); }, ACTION_UNDO);
        EXPECT_TRUE(findings.isEmpty()) << test::Describe(findings).toStdString();
        EXPECT_TRUE(picture->GetLabel().isEmpty());
        // The next case adds a picture of the same width and needs an empty board for it.
        ActiveCanvas().ClearBoard(/*clearPixmapCache=*/false);
    }
}

// Captions and tags that came after the board was made read-only changed it all the same, with undo steps.
TEST_F(AiMenu, AnswersThatComeAfterTheBoardWasMadeReadOnlyChangeNothing)
{
    SignIn();
    BaseRectItem* picture = AddPicture(58);
    hold = true;
    const QUndoStack* stack = ActiveCanvas().GetUndoStack();
    for (const QString& id : {ACTION_AI_CAPTION_SELECTED, ACTION_AI_TAG_SELECTED}) {
        Select({picture});
        Entry(id)->trigger();
        ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 1; })) << id.toStdString();
        // The board is locked after the request has been sent, so a disabled menu entry cannot be
        // what stops the change.
        window.SetReadOnlyMode(true);
        const int steps = stack->count();
        // Clears earlier notifications, so the one awaited below can only come from this run.
        hx::ui::widgets::ToastManager::Instance()->DismissAll();
        cloud.Http().ReleaseHeld();
        // The board must not change, so there is nothing on it to wait for; the notification marks
        // the end of the batch instead.
        ASSERT_TRUE(test::WaitUntil([&] { return !test::ShownToasts().isEmpty(); })) << id.toStdString();
        EXPECT_EQ(stack->count(), steps) << id.toStdString();
        // Unlocked again so that the second entry can be triggered in the next round.
        window.SetReadOnlyMode(false);
    }
    EXPECT_TRUE(picture->GetLabel().isEmpty());
    EXPECT_TRUE(picture->GetTags().isEmpty());
}

TEST_F(AiMenu, FailuresAreCountedOnceAfterTheLastResultAndChangeNothing)
{
    SignIn();
    const QList<BaseRectItem*> pictures{AddPicture(61), AddPicture(62), AddPicture(63)};
    // Three outcomes in one batch: a refusal for 61, an answer with no tags for 62 and a normal
    // answer for 63.
    answers[61] = {.status = 402, .body = R"({"error":"no credits"})", .contentType = "application/json"};
    answers[62] = test::CloudServer::ChatReply(R"({"tags": []})");
    Select(pictures);
    const qsizetype undoBefore = UndoTexts().size();
    const EnglishCatalogue english;
    // The texts below are compared word for word, including "image" against "images", so the test
    // stops here if the catalogue is not loaded.
    ASSERT_TRUE(english.loaded);
    boxes.Answer("OK");
    Entry(ACTION_AI_TAG_SELECTED)->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return !boxes.Shown().isEmpty(); }));
    // The queue panel keeps no reasons, so the box gives the queue's own. An answer without tags is one of them.
    EXPECT_EQ(boxes.Last().text,
              "2 images could not be tagged: Could not find tags for the image.\nNot enough credits for AI tagging.");
    EXPECT_TRUE(pictures[0]->GetTags().isEmpty());
    EXPECT_TRUE(pictures[1]->GetTags().isEmpty());
    EXPECT_FALSE(pictures[2]->GetTags().isEmpty()) << "the box follows the last result";
    // The one success makes one step; the two failures leave no empty ones behind.
    EXPECT_EQ(UndoTexts().size(), undoBefore + 1);
}

// Pictures not drawn yet, off screen on a board just opened, were passed over without a word: tagging sent nothing
// and said nothing, captioning sent only the one on screen, and the failure box counted only failed requests.
TEST_F(AiMenu, PicturesNotDrawnYetAreSentFromTheirFilesAndTheRestAreToldOf)
{
    SignIn();
    QList<BaseRectItem*> pictures;
    for (const int width : {71, 72, 73, 74}) {
        // Placed far outside the view, so nothing draws it and its image stays unloaded.
        // AddPicture would not do here, since it waits for the image.
        const QUuid uid = ActiveCanvas().AddItemFromlocalFile(
            test::MakeImage(QString("far%1.png").arg(width), {width, 30}), {1e5 + width * 3.0, 1e5});
        pictures << ActiveCanvas().GetItemByUuid(uid).lock().data();
        ASSERT_TRUE(pictures.last());
    }
    // Neither drawn nor readable: the one item that cannot be sent.
    ASSERT_TRUE(QFile::remove(qobject_cast<ImageItem*>(pictures[3])->GetFilePath()));
    // Without this check a picture that had been loaded early would let the test pass without
    // reading a file.
    for (BaseRectItem* picture : pictures)
        ASSERT_TRUE(qobject_cast<ImageItem*>(picture)->GetFrame().isNull()) << "drawn already";
    Select(pictures);
    const EnglishCatalogue english;
    ASSERT_TRUE(english.loaded);

    boxes.Answer("OK");
    Entry(ACTION_AI_TAG_SELECTED)->trigger();
    // One box for the whole batch, shown after the answers for the other three, so their tags can
    // be compared without a further wait.
    ASSERT_TRUE(test::WaitUntil([&] { return boxes.Shown().size() == 1; }));
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(pictures[index]->GetTags(), QStringList({QString("w%1").arg(71 + index), "Sky"})) << index;
    // The unreadable picture sent no request, but it counts as a failure of the batch all the
    // same.
    EXPECT_EQ(boxes.Last().text, "1 image could not be tagged: An item's picture is not loaded, and its file could "
                                 "not be read as a picture.");

    boxes.Answer("OK");
    Entry(ACTION_AI_CAPTION_SELECTED)->trigger();
    // Captioning has to report the same picture again, in its own words and in a second box.
    ASSERT_TRUE(test::WaitUntil([&] { return boxes.Shown().size() == 2; }));
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(pictures[index]->GetLabel(), QString("width %1").arg(71 + index)) << index;
    EXPECT_EQ(boxes.Last().text, "1 item could not be captioned: An item's picture is not loaded, and its file could "
                                 "not be read as a picture.");

    // With none that can be sent, tagging says so too.
    Select({pictures[3]});
    boxes.Answer("OK");
    Entry(ACTION_AI_TAG_SELECTED)->trigger();
    // Compared directly after the trigger: with nothing to send there is no answer to wait for,
    // and the box has come and gone by then.
    ASSERT_EQ(boxes.Shown().size(), 3);
    EXPECT_EQ(boxes.Last().text, "The selected images have no picture to tag.");
}

TEST_F(AiMenu, WithoutSignInItAsksForOneAndQueuesNothing)
{
    Select({AddPicture(71)});
    boxes.Answer("OK");
    Entry(ACTION_AI_CAPTION_SELECTED)->trigger();
    // The box tells the user why nothing happened; after it the sign-in page is opened once, and
    // no request reaches the platform.
    EXPECT_EQ(boxes.Last().text, "Sign in to use AI captioning.");
    EXPECT_EQ(desktop.OpenedUrls().size(), 1) << "the browser sign-in starts";
    EXPECT_TRUE(cloud.PlatformRequests().isEmpty());
}

TEST_F(AiMenu, ShowsTheBalanceAndRefusesAMalformedOne)
{
    SignIn();
    // A number is shown with two decimals, so 3.5 becomes $3.50. A missing balance and one that is
    // a string give the same error instead of an amount.
    const struct {
        QJsonValue balance;
        const char* text;
    } cases[] = {
        {3.5, "Your AI credit balance is $3.50"},
        {QJsonValue::Undefined, "Failed to check balance: the answer holds no balance."},
        {"lots", "Failed to check balance: the answer holds no balance."},
    };
    for (const auto& [balance, text] : cases) {
        cloud.balanceUsd = balance;
        // Last() would still return the box of the previous row, so the wait is for the number of
        // boxes to grow.
        const qsizetype shown = boxes.Shown().size();
        boxes.Answer("OK");
        Entry(ACTION_AI_BALANCE)->trigger();
        ASSERT_TRUE(test::WaitUntil([&] { return boxes.Shown().size() > shown; })) << text;
        EXPECT_EQ(boxes.Last().text, text);
    }

    // A refusal's whole body went into the box: a megabyte of it stalled the program.
    cloud.Http().Route("/api/v1/me", test::HttpResponse{.status = 500, .body = QByteArray(1 << 20, 'x')});
    const qsizetype shown = boxes.Shown().size();
    boxes.Answer("OK");
    Entry(ACTION_AI_BALANCE)->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return boxes.Shown().size() > shown; }));
    EXPECT_TRUE(boxes.Last().text.startsWith("Failed to check balance: xxx"));
    EXPECT_LE(boxes.Last().text.size(), 400);
}

TEST_F(AiMenu, TheLoginEntryFollowsTheSignInAndReadOnlyBoardsKeepTheirItems)
{
    QAction* login = Entry(ACTION_AI_LOGIN);
    EXPECT_EQ(login->text(), "AI Login");
    SignIn();
    // The same action changes its meaning with the sign-in state, so its text has to follow each
    // change in both directions.
    EXPECT_EQ(login->text(), "AI Log Out");
    login->trigger();
    // Logging out takes effect within the trigger, without waiting for an answer.
    EXPECT_EQ(window.GetAuthManager()->GetState(), AuthState::Unauthenticated);
    EXPECT_EQ(login->text(), "AI Login");

    BaseRectItem* picture = AddPicture(81);
    Select({picture});
    EXPECT_TRUE(Entry(ACTION_AI_TAG_SELECTED)->isEnabled());
    window.SetReadOnlyMode(true);
    // Emptying the selection first makes the next call a real change, which is when the entries
    // are updated.
    Select({});
    Select({picture}); // A change of the selection must not enable them again.
    for (const QString& id : {ACTION_AI_EDIT, ACTION_AI_TAG_SELECTED, ACTION_AI_CAPTION_SELECTED})
        EXPECT_FALSE(Entry(id)->isEnabled()) << id.toStdString();
    // These entries do not touch the items of the board, so they stay usable while it is
    // read-only.
    for (const QString& id : {ACTION_AI_LOGIN, ACTION_AI_BALANCE, ACTION_AI_ADD_FUNDS, ACTION_AI_DASHBOARD})
        EXPECT_TRUE(Entry(id)->isEnabled()) << id.toStdString();
    Entry(ACTION_AI_ADD_FUNDS)->trigger();
    // The path is appended to the front-end address that the fixture put into the environment.
    EXPECT_EQ(desktop.OpenedUrls().last(), QUrl("https://front.example.test/dashboard/credits"));
}

// The label dialog's wand puts a caption into the field; only OK writes it, as one step.
TEST_F(AiMenu, TheLabelDialogsWandFillsInACaptionThatOnlyOkWrites)
{
    SignIn();
    BaseRectItem* picture = AddPicture(91);
    picture->setProperty("label", "old");
    PropertiesWidget& panel = PanelFor(ActiveCanvas(), picture);
    // Read after the label has been set up, so only steps made by the dialog are compared.
    const qsizetype undoBefore = UndoTexts().size();

    hold = true;
    // The dialog blocks the click that opens it, so the steps inside it are handed over in
    // advance. They run while it is open, and "OK" is pressed after them.
    boxes.Answer("OK", [&](MessageBoxDialog& box) {
        auto* field = box.findChild<hx::ui::widgets::TextEdit*>();
        QWidget* wand = test::ByToolTip(box, "Generate caption");
        ASSERT_TRUE(field && wand && wand->isVisible());
        EXPECT_EQ(field->toPlainText(), "old");
        QTest::mouseClick(wand, Qt::LeftButton);
        // The wand is disabled while its request is under way, which keeps a second click from
        // sending, and paying for, another one.
        EXPECT_FALSE(wand->isEnabled());
        EXPECT_EQ(wand->toolTip(), "Generating…");
        ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 1; }));
        cloud.Http().ReleaseHeld();
        ASSERT_TRUE(test::WaitUntil([&] { return field->toPlainText() == "width 91"; }));
        EXPECT_TRUE(wand->isEnabled());
        EXPECT_EQ(wand->toolTip(), "Generate caption");
        // The caption is in the field by now, but the item still has its old label until the
        // dialog is accepted.
        EXPECT_EQ(picture->GetLabel(), "old");
    });
    ClickPanelButton(panel, "Edit label");
    EXPECT_EQ(picture->GetLabel(), "width 91");
    EXPECT_EQ(UndoTexts().mid(undoBefore), QStringList{"Set Label"});

    // A refused request gives its message; the field keeps its text and the wand is usable again.
    hold = false;
    // The same picture now gets a refusal, since answers are looked up by width and this one
    // replaces the normal reply.
    answers[91] = {.status = 402, .body = R"({"error":"no credits"})", .contentType = "application/json"};
    // Two boxes are prepared: the label dialog, which is cancelled, and the message that opens on
    // top of it and is answered with OK.
    boxes.Answer("Cancel", [&](MessageBoxDialog& box) {
        auto* field = box.findChild<hx::ui::widgets::TextEdit*>();
        QWidget* wand = test::ByToolTip(box, "Generate caption");
        QTest::mouseClick(wand, Qt::LeftButton);
        ASSERT_TRUE(test::WaitUntil([&] { return wand->isEnabled(); }));
        EXPECT_EQ(field->toPlainText(), "width 91");
    });
    boxes.Answer("OK");
    ClickPanelButton(panel, "Edit label");
    // The message opened last, so Last() is the refusal and not the label dialog.
    EXPECT_EQ(boxes.Last().title, "AI Captioning");
    EXPECT_EQ(boxes.Last().text, "Not enough credits for AI captioning.");
    EXPECT_EQ(UndoTexts().mid(undoBefore), QStringList{"Set Label"});
}

// The tag dialog's suggestions come from its own request: a batch's result on the same queue leaves it waiting.
TEST_F(AiMenu, TheTagDialogAppendsTheSuggestionsOfItsOwnRequest)
{
    SignIn();
    BaseRectItem* picture = AddPicture(93);
    picture->SetTags({"Sky"});
    PropertiesWidget& panel = PanelFor(ActiveCanvas(), picture);
    hold = true;
    // The batch's request for the same picture goes first, so the dialog's own request has to wait
    // behind it in the queue.
    Entry(ACTION_AI_TAG_SELECTED)->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 1; }));

    boxes.Answer("Apply", [&](MessageBoxDialog& box) {
        auto* editor = box.findChild<hx::ui::widgets::TagsEditor*>("TagsEditor");
        ASSERT_TRUE(editor);
        // A tag typed but not yet applied; suggestions must be added to it instead of replacing
        // the list.
        editor->SetTags({"Sky", "mine"});
        QWidget* suggest = test::ByToolTip(*editor, "Auto-tag image");
        ASSERT_TRUE(suggest && suggest->isVisible());
        QTest::mouseClick(suggest, Qt::LeftButton);
        // The button is hidden for as long as the dialog waits for its suggestions.
        EXPECT_FALSE(suggest->isVisible()) << "busy";

        cloud.Http().ReleaseHeld();
        // This answer belongs to the batch: it tags the picture itself, while the dialog's list
        // stays as it was and the dialog goes on waiting.
        ASSERT_TRUE(test::WaitUntil([&] { return picture->GetTags() == QStringList({"Sky", "w93"}); }));
        EXPECT_FALSE(suggest->isVisible());
        EXPECT_EQ(editor->GetTags(), QStringList({"Sky", "mine"}));

        // Now the dialog's own request has been sent, as the queue moves on once the first one has
        // been answered.
        ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 1; }));
        cloud.Http().ReleaseHeld();
        ASSERT_TRUE(test::WaitUntil([&] { return suggest->isVisible(); }));
        // "Sky" is in the list already, so of the suggestions only "w93" is appended, after the
        // tag typed by hand.
        EXPECT_EQ(editor->GetTags(), QStringList({"Sky", "mine", "w93"}));
    });
    ClickPanelButton(panel, "Tags");
    // Apply writes the list as the editor shows it, which keeps "mine" in its place.
    EXPECT_EQ(picture->GetTags(), QStringList({"Sky", "mine", "w93"}));
}

TEST_F(AiMenu, EachQueueEndsItsBatchWithOneNotification)
{
    SignIn();
    const QList<BaseRectItem*> pictures{AddPicture(101), AddPicture(102), AddPicture(103)};
    Select(pictures);
    Entry(ACTION_AI_CAPTION_SELECTED)->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return !test::ShownToasts().isEmpty(); }));
    // The topmost go first: the lowest picture is captioned last, and the toast follows it.
    EXPECT_EQ(pictures[0]->GetLabel(), "width 101");
    EXPECT_EQ(test::ShownToasts(), QStringList{"AI captioning complete: 3 items captioned"});

    Entry(ACTION_AI_TAG_SELECTED)->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return test::ShownToasts().contains("AI tagging complete: 3 images tagged"); }));
    EXPECT_FALSE(pictures[0]->GetTags().isEmpty());

    // A batch whose last request fails ends without one, with the count of its failures and each reason once.
    hx::ui::widgets::ToastManager::Instance()->DismissAll();
    // Waits until the old notifications are really gone, or the empty list checked at the end
    // would prove nothing.
    ASSERT_TRUE(test::WaitUntil([&] { return test::ShownToasts().isEmpty(); }));
    // Two pictures fail for the same reason and one for another. 103 is sent first, so "try later"
    // comes first in the box, followed by a single "model down" for the other two.
    answers[101] = {.status = 500, .body = R"({"error":"model down"})", .contentType = "application/json"};
    answers[102] = {.status = 500, .body = R"({"error":"model down"})", .contentType = "application/json"};
    answers[103] = {.status = 503, .body = R"({"error":"try later"})", .contentType = "application/json"};
    const EnglishCatalogue english;
    ASSERT_TRUE(english.loaded);
    boxes.Answer("OK");
    Entry(ACTION_AI_CAPTION_SELECTED)->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return !boxes.Shown().isEmpty(); }));
    EXPECT_EQ(boxes.Last().text, "3 items could not be captioned: try later\nmodel down");
    EXPECT_EQ(test::ShownToasts(), QStringList());
}

// Cancelling the queue ends a batch: its dropped requests never report, and nothing more is applied.
TEST_F(AiMenu, CancellingTheQueueClosesTheBatch)
{
    SignIn();
    const QList<BaseRectItem*> pictures{AddPicture(111), AddPicture(112)};
    hold = true;
    Select(pictures);
    Entry(ACTION_AI_TAG_SELECTED)->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 1; }));
    // Cancelled with one request at the server and one still waiting. The reply released
    // afterwards belongs to a batch that no longer exists.
    Tagging()->CancelAll();
    cloud.Http().ReleaseHeld();
    // Gives a late reply the chance to be handled before the checks, which expect no tags, no
    // waiting request and no failure box.
    test::FlushEvents();
    EXPECT_TRUE(pictures[0]->GetTags().isEmpty());
    EXPECT_EQ(Tagging()->PendingCount(), 0);
    EXPECT_TRUE(boxes.Shown().isEmpty());
}

TEST_F(AiMenu, TheQueuePanelsOpenOverTheBoardAndStayWhereTheyWereLeft)
{
    const QWidget* board = ActiveCanvas().viewport();
    // The board's area in global coordinates, as the positions of the panels are compared with it.
    const QRect boardRect(board->mapToGlobal(QPoint(0, 0)), board->size());
    // Made when first opened.
    EXPECT_EQ(window.findChild<ImageCaptioningView*>(), nullptr);
    // The entry works as a switch: here it shows the panel, and further down it hides it and then
    // shows it again.
    Entry(ACTION_AI_CAPTIONING_VIEW)->trigger();
    Entry(ACTION_AI_TAGGING_VIEW)->trigger();
    auto* captioning = window.findChild<ImageCaptioningView*>();
    auto* tagging = window.findChild<ImageTaggingView*>();
    ASSERT_TRUE(captioning && tagging);
    ASSERT_TRUE(captioning->isVisible() && tagging->isVisible());
    for (const QWidget* view : {static_cast<QWidget*>(captioning), static_cast<QWidget*>(tagging)})
        EXPECT_TRUE(boardRect.contains(view->geometry().topLeft())) << view->metaObject()->className();
    // Both panels are opened for the first time here, and their starting places must not cover one
    // another.
    EXPECT_FALSE(captioning->geometry().intersects(tagging->geometry()));

    // Moved clear of every edge, as a user's drag leaves it: the edges it clings to are chosen anew.
    const QPoint moved = captioning->pos() + QPoint(100, 80);
    captioning->move(moved);
    captioning->UpdateEdgeAttachments();
    Entry(ACTION_AI_CAPTIONING_VIEW)->trigger();
    EXPECT_FALSE(captioning->isVisible());
    Entry(ACTION_AI_CAPTIONING_VIEW)->trigger();
    // Hiding and showing must not put the panel back at its starting place.
    EXPECT_EQ(captioning->pos(), moved);
}

/// A project whose AI platform has no address: every request fails before its enqueue call returns.
class AiPanelWithoutPlatform : public test::BoardWindowFixture
{
protected:
    // Does not derive from CloudAddresses, so no service address is set when the window is built.
    AiPanelWithoutPlatform() { OpenNewProject("Offline"); }
};

TEST_F(AiPanelWithoutPlatform, AFailureBeforeTheEnqueueCallReturnsLeavesNothingBusy)
{
    const QUuid uid = ActiveCanvas().AddItemFromlocalFile(test::MakeImage("p.png", {40, 30}), {0, 0});
    auto* picture = qobject_cast<ImageItem*>(ActiveCanvas().GetItemByUuid(uid).lock().data());
    ASSERT_TRUE(picture && test::WaitUntil([&] { return !picture->GetFrame().isNull(); }));
    PropertiesWidget& panel = PanelFor(ActiveCanvas(), picture);

    // The failure arrives while the click is still being handled. The wand must therefore be
    // usable right after it, without a wait; setting it busy after the call had returned would
    // leave it disabled for good.
    boxes.Answer("Cancel", [](MessageBoxDialog& box) {
        QWidget* wand = test::ByToolTip(box, "Generate caption");
        ASSERT_TRUE(wand && wand->isVisible());
        QTest::mouseClick(wand, Qt::LeftButton);
        EXPECT_TRUE(wand->isEnabled());
        EXPECT_EQ(wand->toolTip(), "Generate caption");
    });
    boxes.Answer("OK");
    ClickPanelButton(panel, "Edit label");
    // The list is in the order of opening: the label dialog first, then the message that appeared
    // above it.
    EXPECT_EQ(boxes.Titles(), QStringList({"Label", "AI Captioning"}));
    EXPECT_EQ(boxes.Last().text, "The AI platform is not configured.");

    boxes.Answer("Cancel", [](MessageBoxDialog& box) {
        auto* editor = box.findChild<hx::ui::widgets::TagsEditor*>("TagsEditor");
        QWidget* suggest = editor ? test::ByToolTip(*editor, "Auto-tag image") : nullptr;
        ASSERT_TRUE(suggest && suggest->isVisible());
        QTest::mouseClick(suggest, Qt::LeftButton);
        // The same order of events for tags: the failure has already been handled when the click
        // returns, so the button must be back.
        EXPECT_TRUE(suggest->isVisible() && suggest->isEnabled()) << "still busy";
    });
    boxes.Answer("OK");
    ClickPanelButton(panel, "Tags");
    // Skips the two boxes of the caption part; the list has been growing since the test began.
    EXPECT_EQ(boxes.Titles().mid(2), QStringList({"Edit tags", "AI Tagging"}));
    EXPECT_EQ(boxes.Last().text, "The AI platform is not configured.");
}

// Without a service to sign in at, captioning said "Sign in to use AI captioning." and then "Sign-in failed".
TEST_F(AiPanelWithoutPlatform, WithNothingToSignInAtOneBoxSaysSo)
{
    const QUuid uid = ActiveCanvas().AddItemFromlocalFile(test::MakeImage("p.png", {40, 30}), {0, 0});
    auto* picture = qobject_cast<ImageItem*>(ActiveCanvas().GetItemByUuid(uid).lock().data());
    ASSERT_TRUE(picture && test::WaitUntil([&] { return !picture->GetFrame().isNull(); }));
    ActiveCanvas().ReplaceSelectionWith({uid});
    // Both entries go through the same check before anything is queued, so each gives one box and
    // neither opens a browser.
    for (const QString& entry : {ACTION_AI_CAPTION_SELECTED, ACTION_AI_TAG_SELECTED}) {
        boxes.Answer("OK");
        hx::input::InputManager::Get()->GetAction(entry)->trigger();
        // A second message could also come later from the event loop, so pending events are
        // handled before the next round.
        test::FlushEvents();
    }
    // Exactly two titles for two triggers: a further box about a failed sign-in would make the
    // list longer.
    EXPECT_EQ(boxes.Titles(), QStringList({"AI", "AI"}));
    for (const auto& box : boxes.Shown())
        EXPECT_EQ(box.text, "AI features need a sign-in service, and none is configured.");
    EXPECT_TRUE(desktop.OpenedUrls().isEmpty());
}

// Each request is paid for: one whose item was deleted while it waited in the queue is not sent.
TEST_F(AiMenu, AnItemDeletedWhileItsRequestWaitsIsNotSent)
{
    SignIn();
    const QList<BaseRectItem*> pictures{AddPicture(61), AddPicture(62), AddPicture(63)};
    // Gets the width back from the file name: "w62.png" has the base name "w62", and without its
    // first letter that gives 62.
    const auto widthOf = [](const BaseRectItem* picture) {
        return QFileInfo(static_cast<const ImageItem*>(picture)->GetFilePath()).baseName().mid(1).toInt();
    };
    // Reads the widths from the requests that the server received, so it shows what was really
    // sent and not what was queued.
    const auto sentWidths = [this] {
        QList<int> widths;
        for (const QJsonObject& input : cloud.InferenceInputs())
            widths << test::CloudServer::ChatImage(input).width();
        return widths;
    };
    hold = true;
    Select(pictures);
    Entry(ACTION_AI_CAPTION_SELECTED)->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 1; }));

    // The first is on its way; of the two that wait, one leaves the board.
    QList<BaseRectItem*> waiting = pictures;
    // Which picture goes first is not assumed: the one already sent is taken out and the two that
    // wait remain.
    waiting.removeIf([&](const BaseRectItem* picture) { return sentWidths().contains(widthOf(picture)); });
    ASSERT_EQ(waiting.size(), 2);
    // Read before the deletion, so the check at the end does not need the item any more.
    const int deletedWidth = widthOf(waiting[0]);
    Select({waiting[0]});
    ActiveCanvas().DeleteSelectedItems();
    // Replies to later requests come at once from here on, but the one already held still has to
    // be released.
    hold = false;
    cloud.Http().ReleaseHeld();

    ASSERT_TRUE(test::WaitUntil([&] { return !waiting[1]->GetLabel().isEmpty(); }));
    auto* captioning = Project::GetSubsystemRegistry()->GetProjectSubsystem<ImageCaptioningSubsystem>();
    // Waits until the queue has nothing active and nothing waiting; counting earlier could miss a
    // request that was still to come.
    ASSERT_TRUE(test::WaitUntil([&] { return captioning->ActiveId().isNull() && captioning->PendingCount() == 0; }));
    // Two of three: the one under way at the time of the deletion and the one that stayed on the
    // board.
    EXPECT_EQ(sentWidths().size(), 2);
    EXPECT_FALSE(sentWidths().contains(deletedWidth)) << "no request for the deleted picture";
    // Dropping a deleted item is no failure, so no box reports it.
    EXPECT_TRUE(boxes.Shown().isEmpty());
}

} // namespace
