/*
 * Runs the AI image editor inside a whole board window against a local HTTP server.
 * StandInPlatform sets the addresses first, the window is then built, and SignIn completes the
 * login by visiting the address that the window would open in a browser. EditNewPicture and Run
 * then work the real panels, and Results reads the pictures that arrive on the active board. The
 * tests cover the lock on switching boards during an edit and the change of the service address at
 * run time.
 */
#include "app/ai/AiEditorPanel.h"
#include "app/ai/AiImageEditor.h"
#include "app/ai/AuthManager.h"
#include "app/identifiers/Settings.h"
#include "app/items/media/ImageItem.h"
#include "app/properties/PropertiesWidget.h"
#include "framework/input/InputManager.h"
#include "framework/platform/CredentialStore.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "tests/support/BoardWindowFixture.h"
#include "tests/support/CloudServer.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/WidgetInput.h"

#include <QBuffer>
#include <QFileInfo>
#include <QJsonArray>
#include <QSettings>
#include <QTest>
#include <QTextEdit>

namespace {

// Describes one model as the model list gives it: it turns an image into an image and requires
// both a prompt and an image.
QJsonObject EditModel(const QString& id)
{
    return {{"id", id},
            {"name", "Edit " + id},
            {"modality", "image-to-image"},
            {"media_carriers", QJsonArray{"image"}},
            {"input_schema", QJsonObject{{"required", QJsonArray{"prompt", "image"}},
                                         {"properties", QJsonObject{{"prompt", QJsonObject{{"type", "string"}}},
                                                                    {"image", QJsonObject{{"type", "string"}}}}}}}};
}

// Encodes a small picture in memory, so the server can hand out a real PNG as the result of an
// edit.
QByteArray Png()
{
    QImage image(20, 12, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

/// Points the window at the stand-in platform before it reads the addresses, and forgets any stored sign-in.
struct StandInPlatform {
    StandInPlatform()
    {
        qputenv("TESSARY_SIGN_IN_URL", cloud.BaseUrl().toUtf8());
        qputenv("TESSARY_AI_API_URL", cloud.BaseUrl().toUtf8());
        QSettings().remove("auth");
        hx::platform::credentials::Delete("access_token");
        hx::platform::credentials::Delete("refresh_token");
    }
    // The environment belongs to the whole process, so the addresses are taken out again before
    // other tests build their windows.
    ~StandInPlatform()
    {
        qunsetenv("TESSARY_SIGN_IN_URL");
        qunsetenv("TESSARY_AI_API_URL");
    }
    test::CloudServer cloud;
};

// The order of the bases matters: StandInPlatform is constructed first, so the addresses are set
// when the fixture builds its window. Destruction runs the other way, so the server outlives the
// window that talks to it.
class AiEditorInWindow : public StandInPlatform, public test::BoardWindowFixture
{
protected:
    AiEditorInWindow()
    {
        cloud.models = {EditModel("edit")};
        // The inference is complete in its first reply and points to a file on the same server,
        // which the editor has to fetch in a second request.
        cloud.AddInference("edit", {{"status", "completed"}, {"result", QJsonObject{{"image", ResultUrl()}}}});
    }
    // Runs after each test, so a request that the server counts as a violation fails the test that
    // sent it.
    ~AiEditorInWindow() override { EXPECT_EQ(cloud.Violations(), QStringList()); }

    QString ResultUrl() { return cloud.AddResultFile("edited.png", Png(), "image/png"); }

    // Visiting the last opened address stands for the user's browser. The state changes later,
    // from the event loop, hence the wait. An ASSERT leaves only this function, so callers wrap it
    // in ASSERT_NO_FATAL_FAILURE to stop as well.
    void SignIn()
    {
        AuthManager* auth = window.GetAuthManager();
        auth->StartLogin();
        ASSERT_FALSE(desktop.OpenedUrls().isEmpty());
        test::CloudServer::Visit(desktop.OpenedUrls().last());
        ASSERT_TRUE(test::WaitUntil([&] { return auth->GetState() == AuthState::Authenticated; }));
    }

    /// Puts a picture on the active board, selects it and presses the properties panel's AI edit button.
    AiEditorPanel* EditNewPicture(const QString& name)
    {
        const QUuid uid = ActiveCanvas().AddItemFromlocalFile(test::MakeImage(name), {0, 0});
        ActiveCanvas().ReplaceSelectionWith(QList<QUuid>{uid});
        ActiveCanvas().TryFillPropertiesOnSelection();
        QWidget* edit = test::ByToolTip(*ActiveCanvas().GetPropertiesWidget(), "AI edit");
        // Gives back null on a timeout, since ASSERT cannot be used in a function that returns a
        // value; callers check the pointer.
        if (!test::WaitUntil([&] { return edit && edit->isVisible(); }))
            return nullptr;
        QTest::mouseClick(edit, Qt::LeftButton);
        AiEditorPanel* panel = nullptr;
        const bool shown = test::WaitUntil([&] {
            // Searched anew on each round, because the panel may not exist until the click has
            // been handled.
            panel = window.findChild<AiEditorPanel*>();
            return panel && panel->isVisible();
        });
        return shown ? panel : nullptr;
    }

    static void Run(AiEditorPanel& panel, const QString& prompt)
    {
        // Only fields shown within the panel get the prompt, so text belonging to hidden parts
        // stays untouched.
        for (auto* text : panel.findChildren<QTextEdit*>()) {
            if (text->isVisibleTo(&panel))
                text->setPlainText(prompt);
        }
        for (auto* button : panel.findChildren<hx::ui::components::Button*>()) {
            if (button->text() == "Run")
                button->click();
        }
    }

    QList<ImageItem*> Results() const
    {
        QList<ImageItem*> results;
        // The source picture lies on the same board; the prefix of the file name tells the edited
        // ones from it.
        for (ImageItem* item : ActiveCanvas().GetCanvasItems<ImageItem>(false)) {
            if (QFileInfo(item->GetFilePath()).fileName().startsWith("ai_edit_result_"))
                results << item;
        }
        return results;
    }

    // Null while the list in use has no such model, which lets the tests follow the loading of
    // models through the actions.
    static QAction* ModelAction(const QString& id)
    {
        return hx::input::InputManager::Get()->GetAction("action_ai_model_" + id);
    }
};

TEST_F(AiEditorInWindow, EditsFromThePropertiesPanelAndKeepsTheBoardUntilTheResultIsOnIt)
{
    OpenNewProject("First");
    OpenNewProject("Second");
    // The tabs are looked up by title, so the test does not depend on where a new project is
    // placed in the bar.
    const int first = int(TabTitles().indexOf("First"));
    const int second = int(TabTitles().indexOf("Second"));
    ASSERT_TRUE(first >= 0 && second >= 0) << TabTitles().join(", ").toStdString();
    ASSERT_TRUE(window.ActivateTab(first));
    ASSERT_NO_FATAL_FAILURE(SignIn());

    AiEditorPanel* panel = EditNewPicture("first.png");
    ASSERT_NE(panel, nullptr);
    // Holding the reply keeps the edit running for as long as the attempt to switch boards needs.
    cloud.holdInferenceReplies = true;
    Run(*panel, "make it night");
    ASSERT_TRUE(window.GetAiImageEditor()->IsRunning());
    // IsRunning is true before the request has arrived; waiting for the held reply makes sure that
    // there is something to release.
    ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 1; }));

    // The refusal must leave three things alone: the active canvas, the tab order and the running
    // edit.
    EXPECT_FALSE(window.ActivateTab(second));
    EXPECT_EQ(boxes.Last().text, "Wait for the current AI edit to finish before switching boards.");
    EXPECT_EQ(window.GetActiveBoardCanvas(), &ActiveCanvas());
    EXPECT_EQ(TabTitles().indexOf("First"), first);

    cloud.Http().ReleaseHeld();
    ASSERT_TRUE(test::WaitUntil([&] { return !window.GetAiImageEditor()->IsRunning(); }));
    ASSERT_EQ(Results().size(), 1);
    EXPECT_TRUE(Results().first()->isSelected());
    EXPECT_TRUE(QFileInfo(Results().first()->GetFilePath()).absolutePath().contains("First"))
        << "the result goes into the project's content folder";

    // The editor follows the board that is now active.
    cloud.holdInferenceReplies = false;
    // Once the edit is over the same switch succeeds.
    ASSERT_TRUE(window.ActivateTab(second));
    panel = EditNewPicture("second.png");
    ASSERT_NE(panel, nullptr);
    Run(*panel, "and this one");
    // Results looks at the active board, so a count of 1 here means the second edit landed on the
    // second board and not beside the first one.
    ASSERT_TRUE(test::WaitUntil([&] { return Results().size() == 1; }));
    EXPECT_TRUE(test::WaitUntil([&] { return !window.GetAiImageEditor()->IsRunning(); }));
}

TEST_F(AiEditorInWindow, TheAddressPreferenceReachesTheEditorAndAClearedOneFallsBackToTheConfiguredAddress)
{
    // A second server whose list holds one model with another id; which of the two actions exists
    // shows the address in use.
    test::HttpServer elsewhere;
    elsewhere.Route("/api/v1/models", test::HttpResponse{.body = R"({"models": [{"id": "other",
                                                          "name": "Other", "modality": "inpainting"}]})",
                                                         .contentType = "application/json"});
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_TRUE(test::WaitUntil([] { return ModelAction("edit") != nullptr; }));

    // The preference tree holds no such setting; the window takes the value that comes with the change.
    const auto changeAddress = [](const QString& address) {
        emit hx::ui::UserPreferences::Get()->settingChanged(Settings::Categories::AI, Settings::Ai::API_BASE_URL,
                                                            address);
    };
    changeAddress(elsewhere.Url().toString());
    ASSERT_TRUE(test::WaitUntil([] { return ModelAction("other") != nullptr; }));
    // The new list replaces the old one instead of adding to it.
    EXPECT_EQ(ModelAction("edit"), nullptr);

    // Clearing the preference brings back the models of the address that was set in the
    // environment.
    changeAddress(QString());
    ASSERT_TRUE(test::WaitUntil([] { return ModelAction("edit") != nullptr; }));
    EXPECT_EQ(ModelAction("other"), nullptr);
}
