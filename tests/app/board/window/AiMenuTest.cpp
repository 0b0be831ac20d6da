#include "app/ai/AuthManager.h"
#include "app/ai/ImageTaggingSubsystem.h"
#include "app/identifiers/Actions.h"
#include "app/items/BaseRectItem.h"
#include "app/items/media/ImageItem.h"
#include "app/projects/Project.h"
#include "app/shell/subsystems/SubsystemRegistry.h"
#include "framework/input/InputManager.h"
#include "framework/platform/CredentialStore.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/CloudServer.h"
#include "tests/support/MediaFixtures.h"

#include <QAction>
#include <QImage>
#include <QJsonArray>
#include <QSettings>
#include <QSignalSpy>

namespace {

using namespace actions;

/// Sets the service addresses before the window reads them, and forgets any stored sign-in.
struct CloudAddresses {
    CloudAddresses()
    {
        qputenv("TESSARY_SIGN_IN_URL", cloud.BaseUrl().toUtf8());
        qputenv("TESSARY_AI_API_URL", cloud.BaseUrl().toUtf8());
        qputenv("TESSARY_AI_FRONTEND_URL", "https://front.example.test");
        QSettings().remove("auth");
        hx::platform::credentials::Delete("access_token");
        hx::platform::credentials::Delete("refresh_token");
    }
    ~CloudAddresses()
    {
        qunsetenv("TESSARY_SIGN_IN_URL");
        qunsetenv("TESSARY_AI_API_URL");
        qunsetenv("TESSARY_AI_FRONTEND_URL");
    }
    test::CloudServer cloud;
};

class AiMenu : public CloudAddresses, public test::BoardWindowFixture
{
protected:
    AiMenu()
    {
        OpenNewProject("Ai");
        // The stand-in model answers by the width of the image: a caption, or tags.
        cloud.AddChatModel("basic-llm-v1", [this](const QJsonObject& body) {
            const int width = test::CloudServer::ChatImage(body).width();
            if (const auto answer = answers.constFind(width); answer != answers.cend())
                return *answer;
            const bool tags = body["response_format"]["json_schema"]["name"] == "image_tags";
            test::HttpResponse reply =
                test::CloudServer::ChatReply(tags ? QString(R"({"tags":["w%1"," Sky ","sky"]})").arg(width)
                                                  : QString(R"({"caption":"width %1"})").arg(width));
            if (hold)
                reply.delivery = test::HttpResponse::EDelivery::Held;
            return reply;
        });
    }
    ~AiMenu() override { EXPECT_EQ(cloud.Violations(), QStringList()); }

    void SignIn()
    {
        AuthManager* auth = window.GetAuthManager();
        auth->StartLogin();
        ASSERT_FALSE(desktop.OpenedUrls().isEmpty());
        ASSERT_TRUE(test::CloudServer::Visit(desktop.OpenedUrls().last()).body.contains("Login complete"));
        ASSERT_TRUE(test::WaitUntil([&] { return auth->GetState() == AuthState::Authenticated; }));
    }

    BaseRectItem* AddPicture(int width)
    {
        const QString name = QString("w%1.png").arg(width);
        const QUuid uid = ActiveCanvas().AddItemFromlocalFile(test::MakeImage(name, {width, 30}), {width * 3.0, 0});
        BaseRectItem* item = ActiveCanvas().GetItemByUuid(uid).lock().data();
        // Only a loaded image is sent.
        auto* image = qobject_cast<ImageItem*>(item);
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

    QMap<int, test::HttpResponse> answers;
    bool hold = false;
};

TEST_F(AiMenu, CaptionsAndTagsTheSelectedImagesOneUndoStepEach)
{
    SignIn();
    QList<BaseRectItem*> pictures{AddPicture(41), AddPicture(42), AddPicture(43)};
    pictures[0]->SetTags({"Sky"});
    Select(pictures);
    const qsizetype undoBefore = UndoTexts().size();

    Entry(ACTION_AI_CAPTION_SELECTED)->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return pictures[0]->GetLabel() == "width 41"; }));
    ASSERT_TRUE(test::WaitUntil([&] { return pictures[2]->GetLabel() == "width 43"; }));
    Entry(ACTION_AI_TAG_SELECTED)->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return pictures[0]->GetTags().size() == 2; }));
    ASSERT_TRUE(test::WaitUntil([&] { return !pictures[2]->GetTags().isEmpty(); }));

    EXPECT_EQ(pictures[0]->GetTags(), QStringList({"Sky", "w41"}));
    EXPECT_EQ(pictures[1]->GetTags(), QStringList({"w42", "Sky"}));
    EXPECT_EQ(UndoTexts().mid(undoBefore), QStringList({"Auto-caption item", "Auto-caption item", "Auto-caption item",
                                                        "Auto-tag image", "Auto-tag image", "Auto-tag image"}));
    // The topmost go first, so the last step is that of the lowest picture.
    ActiveCanvas().GetUndoStack()->undo();
    EXPECT_EQ(pictures[0]->GetTags(), QStringList({"Sky"}));
    EXPECT_EQ(pictures[2]->GetTags(), QStringList({"w43", "Sky"}));
    EXPECT_TRUE(boxes.Shown().isEmpty());
}

// Two batches on one queue: each counts its own requests, so the second still applies its result.
TEST_F(AiMenu, ABatchCountsOnlyItsOwnRequests)
{
    SignIn();
    const QList<BaseRectItem*> pictures{AddPicture(51), AddPicture(52), AddPicture(53)};
    hold = true;
    Select({pictures[0], pictures[1]});
    Entry(ACTION_AI_TAG_SELECTED)->trigger();
    Select({pictures[2]});
    Entry(ACTION_AI_TAG_SELECTED)->trigger();
    for (int index = 0; index < 3; ++index) {
        ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 1; })) << index;
        cloud.Http().ReleaseHeld();
    }
    for (const BaseRectItem* picture : pictures)
        EXPECT_TRUE(test::WaitUntil([&] { return !picture->GetTags().isEmpty(); })) << picture->GetTags().join(',');
}

TEST_F(AiMenu, FailuresAreCountedOnceAfterTheLastResultAndChangeNothing)
{
    SignIn();
    const QList<BaseRectItem*> pictures{AddPicture(61), AddPicture(62), AddPicture(63)};
    answers[61] = {.status = 402, .body = R"({"error":"no credits"})", .contentType = "application/json"};
    answers[62] = test::CloudServer::ChatReply(R"({"tags": []})");
    Select(pictures);
    const qsizetype undoBefore = UndoTexts().size();
    boxes.Answer("OK");
    Entry(ACTION_AI_TAG_SELECTED)->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return !boxes.Shown().isEmpty(); }));
    EXPECT_EQ(boxes.Last().text, "1 image(s) could not be tagged. Open the AI Tagging panel for details.");
    EXPECT_TRUE(pictures[0]->GetTags().isEmpty());
    EXPECT_TRUE(pictures[1]->GetTags().isEmpty());
    EXPECT_FALSE(pictures[2]->GetTags().isEmpty()) << "the box follows the last result";
    EXPECT_EQ(UndoTexts().size(), undoBefore + 1);
}

TEST_F(AiMenu, WithoutSignInItAsksForOneAndQueuesNothing)
{
    Select({AddPicture(71)});
    boxes.Answer("OK");
    Entry(ACTION_AI_CAPTION_SELECTED)->trigger();
    EXPECT_EQ(boxes.Last().text, "Sign in to use AI captioning.");
    EXPECT_EQ(desktop.OpenedUrls().size(), 1) << "the browser sign-in starts";
    EXPECT_TRUE(cloud.PlatformRequests().isEmpty());
}

TEST_F(AiMenu, ShowsTheBalanceAndRefusesAMalformedOne)
{
    SignIn();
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
        const qsizetype shown = boxes.Shown().size();
        boxes.Answer("OK");
        Entry(ACTION_AI_BALANCE)->trigger();
        ASSERT_TRUE(test::WaitUntil([&] { return boxes.Shown().size() > shown; })) << text;
        EXPECT_EQ(boxes.Last().text, text);
    }
}

TEST_F(AiMenu, TheLoginEntryFollowsTheSignInAndReadOnlyBoardsKeepTheirItems)
{
    QAction* login = Entry(ACTION_AI_LOGIN);
    EXPECT_EQ(login->text(), "AI Login");
    SignIn();
    EXPECT_EQ(login->text(), "AI Log Out");
    login->trigger();
    EXPECT_EQ(window.GetAuthManager()->GetState(), AuthState::Unauthenticated);
    EXPECT_EQ(login->text(), "AI Login");

    BaseRectItem* picture = AddPicture(81);
    Select({picture});
    EXPECT_TRUE(Entry(ACTION_AI_TAG_SELECTED)->isEnabled());
    window.SetReadOnlyMode(true);
    Select({});
    Select({picture}); // A change of the selection must not enable them again.
    for (const QString& id : {ACTION_AI_EDIT, ACTION_AI_TAG_SELECTED, ACTION_AI_CAPTION_SELECTED})
        EXPECT_FALSE(Entry(id)->isEnabled()) << id.toStdString();
    for (const QString& id : {ACTION_AI_LOGIN, ACTION_AI_BALANCE, ACTION_AI_ADD_FUNDS, ACTION_AI_DASHBOARD})
        EXPECT_TRUE(Entry(id)->isEnabled()) << id.toStdString();
    Entry(ACTION_AI_ADD_FUNDS)->trigger();
    EXPECT_EQ(desktop.OpenedUrls().last(), QUrl("https://front.example.test/dashboard/credits"));
}

} // namespace
