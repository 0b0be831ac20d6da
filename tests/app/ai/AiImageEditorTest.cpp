/*
 * Takes AI edits through their whole course against a server that the test itself runs: sign-in,
 * model list, inference request, job polling, download, and the new item on the board. The fixture
 * AiEditor owns the server, the scripted desktop, the host widget and the login that the editor
 * works with. A typical test first tells the server what to answer, then signs in, makes the
 * editor, opens its panel on a fresh image and clicks Run. Replies arrive through the event loop,
 * so results are waited for and not read at once. Where a reply is held back, the test changes the
 * board or starts another run before letting it go.
 */
#include "app/ai/AiImageEditor.h"

#include "app/ai/AiEditorPanel.h"
#include "app/ai/AiInferenceClient.h"
#include "app/ai/AuthManager.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/items/content/ProgressItem.h"
#include "app/items/media/ImageItem.h"
#include "framework/input/InputManager.h"
#include "framework/platform/CredentialStore.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/notifications/ToastManager.h"
#include "framework/ui/notifications/ToastWidget.h"
#include "tests/support/BoardCanvasFixture.h"
#include "tests/support/CloudServer.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/Waiting.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QSettings>
#include <QTextEdit>

namespace {

// Encodes a one-coloured picture in memory, so that the server can hand it out as a result without
// a file on disk.
QByteArray PngBytes(const QColor& color)
{
    QImage image(24, 16, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A catalogue entry for a model that needs both a prompt and an image. Tests look the model up by
// its id, and the price given here comes back in the message about missing credits.
QJsonObject EditModel(const QString& id)
{
    return {{"id", id},
            {"name", "Edit " + id},
            {"modality", "image-to-image"},
            {"status", "Active"},
            {"display_price_usd", "$0.05"},
            {"media_carriers", QJsonArray{"image"}},
            {"input_schema", QJsonObject{{"required", QJsonArray{"prompt", "image"}},
                                         {"properties", QJsonObject{{"prompt", QJsonObject{{"type", "string"}}},
                                                                    {"image", QJsonObject{{"type", "string"}}}}}}}};
}

/// The toasts on screen, by title.
QStringList ToastTitles()
{
    QStringList titles;
    // Toasts are windows of their own and not children of the host, so they are looked for among
    // all top-level widgets. One that is being dismissed may still be visible and is left out. An
    // entry reads like "AI edit failed: AI edit timed out.", which lets a test match title and
    // message in one go.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* toast = qobject_cast<hx::ui::widgets::ToastWidget*>(widget);
        if (toast && toast->isVisible() && !toast->IsDismissing())
            titles << toast->GetData().title + ": " + toast->GetData().message;
    }
    return titles;
}

} // namespace

// Sets up a signed-out user and a visible host for each test, but no editor: the tests call
// MakeEditor when their server is ready. The helpers that assert can only leave themselves on a
// failure, so their callers wrap them in ASSERT_NO_FATAL_FAILURE.
class AiEditor : public test::BoardCanvasFixture
{
protected:
    void SetUp() override
    {
        // The addresses are set before the AuthManager is made, so that sign-in and platform
        // requests go to the test's server.
        qputenv("TESSARY_SIGN_IN_URL", cloud.BaseUrl().toUtf8());
        qputenv("TESSARY_AI_API_URL", cloud.BaseUrl().toUtf8());
        qputenv("TESSARY_AI_FRONTEND_URL", cloud.BaseUrl().toUtf8());
        // A login kept from an earlier run would make the user signed in from the start, so both
        // the settings and the stored tokens are cleared before the AuthManager is made.
        QSettings().remove("auth");
        hx::platform::credentials::Delete("access_token");
        hx::platform::credentials::Delete("refresh_token");
        host.resize(900, 700);
        // A child widget counts as visible only while its parents are, so without a shown host the
        // wait for the panel would run out.
        host.show();
        auth = std::make_unique<AuthManager>();
    }

    void TearDown() override
    {
        EXPECT_EQ(cloud.Violations(), QStringList());
        // The editor goes while the board, the login and the host it was given still exist. The
        // toasts are dismissed after it, because their manager is shared by the whole process and
        // would carry them into the next test.
        editor.reset();
        hx::ui::widgets::ToastManager::Instance()->DismissAll();
        // The environment belongs to the process too: a later test would otherwise find the
        // address of a server that has gone.
        for (const char* name : {"TESSARY_SIGN_IN_URL", "TESSARY_AI_API_URL", "TESSARY_AI_FRONTEND_URL"})
            qunsetenv(name);
    }

    // Plays the part of the browser: the login opens an address on the scripted desktop, and
    // visiting that address completes the sign-in. The state changes only once the replies have
    // been handled, hence the wait.
    void SignIn()
    {
        auth->StartLogin();
        ASSERT_FALSE(desktop.OpenedUrls().isEmpty());
        test::CloudServer::Visit(desktop.OpenedUrls().last());
        ASSERT_TRUE(test::WaitUntil([&] { return auth->GetState() == AuthState::Authenticated; }));
    }

    // Kept out of SetUp because one test makes the editor while nobody is signed in. The editor
    // gets plain pointers to the board, the login and the host, which must outlive it.
    void MakeEditor() { editor = std::make_unique<AiImageEditor>(&board, auth.get(), cloud.BaseUrl(), &host); }

    /// Selects a new image item, opens the editor on it and waits for the panel.
    AiEditorPanel* OpenPanel()
    {
        auto* item = AddFile<ImageItem>(test::MakeImage("source.png"));
        if (!item)
            return nullptr;
        // Replaces the selection instead of adding to it, so that results and sources of an
        // earlier run do not become part of the next edit.
        canvas.ReplaceSelectionWith(QList<QUuid>{item->GetUID()});
        editor->StartEditingSelectedImages();
        AiEditorPanel* panel = nullptr;
        // The panel need not exist when the call returns, so it is searched for anew at each try.
        const bool shown = test::WaitUntil([&] {
            panel = host.findChild<AiEditorPanel*>();
            return panel && panel->isVisible();
        });
        // A function that returns a value cannot use the ASSERT macros. A failure is passed on as
        // null, which the callers check.
        return shown ? panel : nullptr;
    }

    /// Runs an edit whose finished job's reply the server holds back until `cloud.Http().ReleaseHeld()`.
    void StartAnEditWhoseResultIsHeld()
    {
        const QString result = cloud.AddResultFile("late.png", PngBytes(Qt::cyan), "image/png");
        cloud.models = {EditModel("edit")};
        cloud.AddInference("edit", {{"status", "queued"}, {"jobId", "late"}});
        cloud.AddJob("late", {{{"status", "completed"}, {"result", QJsonObject{{"image", result}}}}});
        // Must be set before the run starts, or the first poll could be answered at once and the
        // run be over too early.
        cloud.holdJobReplies = true;
        ASSERT_NO_FATAL_FAILURE(SignIn());
        MakeEditor();
        AiEditorPanel* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        Run(*panel, "edit", "later");
        // One poll has reached the server and has no answer yet. From here on the caller can
        // change the board and know that the run is still waiting for its result.
        ASSERT_TRUE(test::WaitUntil([&] { return cloud.JobPolls("late") == 1; }));
    }

    /// Picks the model, fills the prompt and clicks Run.
    static void Run(AiEditorPanel& panel, const QString& modelId, const QString& prompt)
    {
        auto* models = panel.findChild<hx::ui::components::Dropdown*>();
        models->setCurrentIndex(models->findData(modelId));
        // The panel may hold text boxes that are not in use at the moment, so only those shown
        // within it get the prompt. Asking relative to the panel leaves the state of the windows
        // around it out of the answer.
        for (auto* edit : panel.findChildren<QTextEdit*>()) {
            if (edit->isVisibleTo(&panel))
                edit->setPlainText(prompt);
        }
        // Checks nothing about the outcome: a refused click leaves the editor idle, and it is up
        // to the caller to look at IsRunning or at the toasts.
        for (auto* button : panel.findChildren<hx::ui::components::Button*>()) {
            if (button->text() == "Run")
                button->click();
        }
    }

    // Source pictures are image items as well. The prefix of the file name is what tells a result
    // from "source.png" and the like.
    QList<ImageItem*> Results() const
    {
        QList<ImageItem*> results;
        for (ImageItem* item : ItemsOf<ImageItem>()) {
            if (QFileInfo(item->GetFilePath()).fileName().startsWith("ai_edit_result_"))
                results << item;
        }
        return results;
    }

    // Members are destroyed in reverse order, so the editor and the login go before the host, the
    // desktop and the server they use.
    test::CloudServer cloud;
    test::ScriptedDesktop desktop;
    QWidget host;
    std::unique_ptr<AuthManager> auth;
    std::unique_ptr<AiImageEditor> editor;
};

TEST_F(AiEditor, RunsAnEditFromThePanelToANewSelectedItemOnTheBoard)
{
    // The address ends in capitals, while the file stored on the board is expected to end in
    // ".jpg".
    const QString result = cloud.AddResultFile("night.JPG", PngBytes(Qt::darkBlue), "image/jpeg");
    // Only "edit" and "draw" are to be offered. "old" is out for its status and "caps" for the
    // spelling of its modality, which is matched exactly. A missing status is no obstacle, as
    // "draw" has none either.
    cloud.models = {EditModel("edit"),
                    QJsonObject{{"id", "old"}, {"modality", "image-to-image"}, {"status", "deprecated"}},
                    QJsonObject{{"id", "caps"}, {"modality", "Image-To-Image"}},
                    QJsonObject{{"id", "draw"}, {"name", "Draw"}, {"modality", "text-to-image"}}};
    // The empty jobId is passed over and the id "j1" is polled in its place.
    cloud.AddInference("edit", {{"status", "queued"}, {"jobId", ""}, {"id", "j1"}});
    // The first poll finds the job running and the second finds it done. The status of the second
    // is a number, so the state is what counts, in whatever case it is written. The address of the
    // result is nested under output, result and url.
    cloud.AddJob(
        "j1",
        {{{"status", "running"}},
         {{"status", 3}, {"state", "COMPLETED"}, {"output", QJsonObject{{"result", QJsonObject{{"url", result}}}}}}});
    ASSERT_NO_FATAL_FAILURE(SignIn());
    MakeEditor();

    // The model actions follow the selection: text-to-image needs none.
    ASSERT_TRUE(test::WaitUntil([] { return hx::input::InputManager::Get()->GetAction("action_ai_model_draw"); }));
    QAction* editAction = hx::input::InputManager::Get()->GetAction("action_ai_model_edit");
    ASSERT_NE(editAction, nullptr);
    EXPECT_FALSE(editAction->isVisible());
    EXPECT_TRUE(hx::input::InputManager::Get()->GetAction("action_ai_model_draw")->isVisible());
    EXPECT_EQ(hx::input::InputManager::Get()->GetAction("action_ai_model_old"), nullptr);
    EXPECT_EQ(hx::input::InputManager::Get()->GetAction("action_ai_model_caps"), nullptr);

    AiEditorPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(editAction->isVisible());
    // Both usable models are listed, the text-to-image one too, even though an image is selected.
    EXPECT_EQ(panel->findChild<hx::ui::components::Dropdown*>()->count(), 2);

    Run(*panel, "edit", "   ");
    EXPECT_TRUE(panel->isVisible()) << "a blank required prompt is refused";
    EXPECT_FALSE(editor->IsRunning());

    Run(*panel, "edit", "make it night");
    EXPECT_TRUE(editor->IsRunning());
    // The placeholder stands on the board while the run is going and must be gone again once the
    // result is there.
    ASSERT_TRUE(test::WaitUntil([&] { return !ItemsOf<ProgressItem>().isEmpty(); }));
    ASSERT_TRUE(test::WaitUntil([&] { return !editor->IsRunning(); }));

    const QList<ImageItem*> results = Results();
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results[0]->isSelected());
    EXPECT_TRUE(results[0]->GetFilePath().endsWith(".jpg"));
    EXPECT_TRUE(ItemsOf<ProgressItem>().isEmpty());
    EXPECT_EQ(cloud.JobPolls("j1"), 2);
    EXPECT_EQ(cloud.Http().RequestCount("/results/night.JPG"), 1);
    const QList<QJsonObject> inputs = cloud.InferenceInputs();
    // Run was clicked twice but only one input arrived, so the blank prompt never left the editor.
    ASSERT_EQ(inputs.size(), 1);
    EXPECT_EQ(inputs[0]["prompt"], "make it night");
    // The user fills in no image field: the selected picture is sent along as PNG data inside the
    // request.
    EXPECT_TRUE(inputs[0]["image"].toString().startsWith("data:image/png;base64,"));
    EXPECT_TRUE(test::WaitUntil(
        [] { return ToastTitles().contains("AI edit complete: The generated image was added to your board."); }));
}

TEST_F(AiEditor, TheRepliesOfAnAbandonedRunAreDropped)
{
    const QString first = cloud.AddResultFile("first.png", PngBytes(Qt::red), "image/png");
    const QString second = cloud.AddResultFile("second.png", PngBytes(Qt::green), "image/png");
    cloud.models = {EditModel("a"), EditModel("b")};
    // Both models answer with a finished result straight away, so no job is polled and the
    // inference replies are the ones to hold back.
    cloud.AddInference("a", {{"status", "completed"}, {"result", QJsonObject{{"image", first}}}});
    cloud.AddInference("b", {{"status", "completed"}, {"result", QJsonObject{{"image", second}}}});
    cloud.holdInferenceReplies = true;
    ASSERT_NO_FATAL_FAILURE(SignIn());
    MakeEditor();

    AiEditorPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Run(*panel, "a", "first");
    // The first request has to be at the server before the second run starts. Otherwise the test
    // would not cover a reply that comes for an abandoned run.
    ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 1; }));
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Run(*panel, "b", "second");
    ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 2; }));
    EXPECT_EQ(ItemsOf<ProgressItem>().size(), 1) << "the first run's placeholder is gone";

    cloud.Http().ReleaseHeld();
    ASSERT_TRUE(test::WaitUntil([&] { return !editor->IsRunning(); }));
    ASSERT_TRUE(test::WaitUntil([&] { return Results().size() == 1; }));
    // Gives a late reply of the first run the chance to add its item before the results are
    // counted again.
    test::FlushEvents();
    EXPECT_EQ(Results().size(), 1);
    // The first reply is dropped before its address is followed, so its picture is not even
    // downloaded.
    EXPECT_EQ(cloud.Http().RequestCount("/results/first.png"), 0);
    EXPECT_EQ(cloud.Http().RequestCount("/results/second.png"), 1);
}

TEST_F(AiEditor, ResultsOnlyComeFromTheWeb)
{
    // The file really exists and is a proper picture, so the failure comes from the kind of
    // address and not from a missing or broken file.
    const QString secret = test::MakeImage("secret.png");
    cloud.models = {EditModel("edit")};
    cloud.AddInference(
        "edit", {{"status", "completed"}, {"output", QJsonObject{{"image", QUrl::fromLocalFile(secret).toString()}}}});
    ASSERT_NO_FATAL_FAILURE(SignIn());
    MakeEditor();
    AiEditorPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Run(*panel, "edit", "copy it");
    ASSERT_TRUE(test::WaitUntil([] { return !ToastTitles().filter("AI edit failed").isEmpty(); }));
    EXPECT_FALSE(editor->IsRunning());
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_TRUE(ItemsOf<ProgressItem>().isEmpty());
}

TEST_F(AiEditor, APollThatOutlastsTheIntervalIsNotDoubledAndTheResultComesOnce)
{
    const QString result = cloud.AddResultFile("slow.png", PngBytes(Qt::yellow), "image/png");
    cloud.models = {EditModel("edit")};
    cloud.AddInference("edit", {{"status", "queued"}, {"jobId", "slow"}});
    cloud.AddJob("slow", {{{"status", "completed"}, {"result", QJsonObject{{"image", result}}}}});
    cloud.holdJobReplies = true;
    ASSERT_NO_FATAL_FAILURE(SignIn());
    MakeEditor();
    // A short interval of 20 makes the polls frequent, while the usual time limit keeps the held
    // job from timing out.
    editor->SetJobTiming(20, AiImageEditor::kJobTimeoutMs);

    AiEditorPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Run(*panel, "edit", "slowly");
    ASSERT_TRUE(test::WaitUntil([&] { return cloud.JobPolls("slow") == 1; }));
    // The wait of 400 spans twenty intervals, so a timer that did not look for an open request
    // would have polled again many times over.
    EXPECT_FALSE(test::WaitUntil([&] { return cloud.JobPolls("slow") > 1; }, 400))
        << "no second poll while the first has no answer";
    cloud.Http().ReleaseHeld();
    ASSERT_TRUE(test::WaitUntil([&] { return !editor->IsRunning(); }));
    test::FlushEvents();
    EXPECT_EQ(Results().size(), 1);
    EXPECT_EQ(cloud.Http().RequestCount("/results/slow.png"), 1);
}

TEST_F(AiEditor, AJobThatOutlivesItsTimeFailsTheRun)
{
    cloud.models = {EditModel("edit")};
    cloud.AddInference("edit", {{"status", "queued"}, {"jobId", "long"}});
    // The job never gets beyond running, so only the time limit can end the run. A limit of 300
    // with an interval of 20 leaves room for about fifteen polls.
    cloud.AddJob("long", {{{"status", "running"}}});
    ASSERT_NO_FATAL_FAILURE(SignIn());
    MakeEditor();
    editor->SetJobTiming(20, 300);

    AiEditorPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Run(*panel, "edit", "forever");
    ASSERT_TRUE(test::WaitUntil([] { return ToastTitles().contains("AI edit failed: AI edit timed out."); }));
    EXPECT_FALSE(editor->IsRunning());
    EXPECT_TRUE(ItemsOf<ProgressItem>().isEmpty());
    EXPECT_GT(cloud.JobPolls("long"), 1);
    // Counted after the run has failed. The next 200 cover ten more intervals, in which the number
    // must not grow.
    const int polls = cloud.JobPolls("long");
    EXPECT_FALSE(test::WaitUntil([&] { return cloud.JobPolls("long") > polls; }, 200)) << "polling has stopped";
}

TEST_F(AiEditor, ShowResultSelectsAndFramesTheNewItemWhileItIsThere)
{
    const QString result = cloud.AddResultFile("shown.png", PngBytes(Qt::magenta), "image/png");
    cloud.models = {EditModel("edit")};
    cloud.AddInference("edit", {{"status", "completed"}, {"result", QJsonObject{{"image", result}}}});
    ASSERT_NO_FATAL_FAILURE(SignIn());
    MakeEditor();

    // Runs an edit, waits for the button on its toast, lets the caller change the board and only
    // then presses it. This puts the change between the end of the run and the click.
    const auto runAndPress = [&](const std::function<void()>& before) {
        AiEditorPanel* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        Run(*panel, "edit", "show me");
        hx::ui::components::Button* show = nullptr;
        ASSERT_TRUE(test::WaitUntil([&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                const auto* toast = qobject_cast<hx::ui::widgets::ToastWidget*>(widget);
                if (!toast || !toast->isVisible() || toast->IsDismissing())
                    continue;
                for (auto* button : toast->findChildren<hx::ui::components::Button*>()) {
                    if (button->text() == "Show result")
                        show = button;
                }
            }
            return show != nullptr;
        }));
        before();
        show->click();
    };

    ASSERT_NO_FATAL_FAILURE(runAndPress([&] {
        // Clears the selection and moves the view far away, so that the selected item and the view
        // checked below can only come from the click.
        canvas.ReplaceSelectionWith(QList<QUuid>());
        canvas.centerOn(QPointF(50'000, 50'000));
    }));
    ASSERT_EQ(Results().size(), 1);
    ImageItem* shown = Results().first();
    EXPECT_EQ(canvas.GetCanvasItems<BaseRectItem>(true), QList<BaseRectItem*>({shown}));
    // The middle of the item has to lie inside the viewport. This is waited for, since the view
    // need not have arrived when the click returns.
    EXPECT_TRUE(test::WaitUntil([&] {
        return canvas.viewport()->rect().contains(canvas.mapFromScene(shown->sceneBoundingRect().center()));
    })) << "the view moved to the result";

    // The toast of the first run also has a "Show result" button. If it stayed, the second run
    // could press that one.
    hx::ui::widgets::ToastManager::Instance()->DismissAll();
    ASSERT_NO_FATAL_FAILURE(runAndPress([&] {
        // The results of both runs are removed. Results returns a list of its own, so taking items
        // off the canvas does not disturb the loop.
        for (ImageItem* item : Results())
            canvas.RemoveItem(item->GetUID());
        canvas.ReplaceSelectionWith(QList<QUuid>());
    }));
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_TRUE(canvas.GetCanvasItems<BaseRectItem>(true).isEmpty()) << "a deleted result is not brought back";
}

TEST_F(AiEditor, ALackOfCreditsOffersTheCreditsPage)
{
    cloud.models = {EditModel("edit")};
    cloud.RefuseInference("edit", 402, "no credits");
    ASSERT_NO_FATAL_FAILURE(SignIn());
    MakeEditor();
    test::ScriptedMessageBoxes boxes;
    // The answer is set before the run, because a message box would otherwise wait for a user who
    // is not there.
    boxes.Answer("Top up");

    AiEditorPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Run(*panel, "edit", "more");
    ASSERT_TRUE(test::WaitUntil([&] { return !boxes.Shown().isEmpty(); }));
    EXPECT_EQ(boxes.Last().title, "Insufficient credits");
    EXPECT_TRUE(boxes.Last().text.contains("This model costs $0.05 per run.")) << boxes.Last().text;
    EXPECT_FALSE(editor->IsRunning());
    EXPECT_TRUE(ItemsOf<ProgressItem>().isEmpty());
    // The sign-in opened an address too, so the last one is the one to compare.
    EXPECT_EQ(desktop.OpenedUrls().last(), QUrl(cloud.BaseUrl() + "/dashboard/credits"));
}

TEST_F(AiEditor, WithoutASignInTheBrowserOpensAndThePanelFollowsTheSignIn)
{
    cloud.models = {EditModel("edit")};
    MakeEditor();
    auto* item = AddFile<ImageItem>(test::MakeImage("waiting.png"));
    ASSERT_NE(item, nullptr);
    // Nobody is signed in, so this opens the sign-in page instead of the panel. The editor is not
    // called again afterwards: the panel has to appear by itself once the page has been visited.
    editor->StartEditingSelectedImages();
    ASSERT_EQ(desktop.OpenedUrls().size(), 1);
    test::CloudServer::Visit(desktop.OpenedUrls().last());
    EXPECT_TRUE(test::WaitUntil([&] {
        auto* panel = host.findChild<AiEditorPanel*>();
        return panel && panel->isVisible();
    }));

    // An address of its own forgets the models; none at all removes the model actions.
    EXPECT_NE(hx::input::InputManager::Get()->GetAction("action_ai_model_edit"), nullptr);
    editor->SetApiBaseUrl(QString());
    EXPECT_EQ(hx::input::InputManager::Get()->GetAction("action_ai_model_edit"), nullptr);
}

TEST_F(AiEditor, AnEmptyCatalogueIsAskedForAgainAtTheNextEdit)
{
    ASSERT_NO_FATAL_FAILURE(SignIn());
    MakeEditor();
    test::ScriptedMessageBoxes boxes;
    boxes.Answer("OK");
    auto* item = AddFile<ImageItem>(test::MakeImage("first.png"));
    ASSERT_NE(item, nullptr);
    canvas.ReplaceSelectionWith(QList<QUuid>{item->GetUID()});
    // The server has no models yet, so the edit ends in a message instead of a panel.
    editor->StartEditingSelectedImages();
    ASSERT_TRUE(test::WaitUntil([&] { return !boxes.Shown().isEmpty(); }));
    EXPECT_EQ(boxes.Last().text, "No AI model supports the current selection.");

    // The platform offers its models again: the next edit finds them without a restart.
    cloud.models = {EditModel("edit")};
    EXPECT_NE(OpenPanel(), nullptr);
    // Still the one box from the first try: the second edit went to the panel without another
    // message.
    EXPECT_EQ(boxes.Shown().size(), 1);
}

TEST_F(AiEditor, AResultWhoseBoardWasClosedLandsOnNoOtherBoard)
{
    ASSERT_NO_FATAL_FAILURE(StartAnEditWhoseResultIsHeld());

    // The tab closes: its canvas is emptied, to show the next board or none.
    board.ClearBoard(false);
    cloud.Http().ReleaseHeld();
    ASSERT_TRUE(test::WaitUntil([&] { return !editor->IsRunning(); }));
    EXPECT_TRUE(test::WaitUntil([] {
        return ToastTitles().contains("AI edit failed: The board was closed before the AI edit finished.");
    })) << ToastTitles().join('\n').toStdString();
    // Looks for items of any kind, so neither the result nor a leftover placeholder may be on the
    // emptied canvas.
    EXPECT_TRUE(ItemsOf<BaseRectItem>().isEmpty());
    EXPECT_FALSE(ToastTitles().contains("AI edit complete: The generated image was added to your board."));
}

// A result that came while another board was in view went onto that board, and its file into that board's project,
// while the run's own board kept its placeholder until it was taken away.
TEST_F(AiEditor, AResultGoesToTheBoardItWasAskedForWhicheverBoardIsInView)
{
    ASSERT_NO_FATAL_FAILURE(StartAnEditWhoseResultIsHeld());

    // Another tab comes into view, as the window shows it: its board and project become the current ones.
    BoardCanvas other(hx::ui::UserPreferences::Get(), &undoGroup);
    const QDir otherFolder(test::ScratchPath("Other"));
    // The folders are created first, as the project and its board file are then opened and written
    // inside them.
    ASSERT_TRUE(Project::CreateEmptyProjectStructureAt(otherFolder));
    const Project otherProject(otherFolder);
    test::WriteFile(otherProject.GetMainBoardFilePath(), "{}");
    other.SetProject(otherProject);
    // Both the current project and the editor's canvas now belong to the other tab. A run that
    // asked for either of them when its result arrives would pick the wrong board or folder.
    Project::SetCurrentProject(otherProject);
    editor->SetCanvas(&other);

    cloud.Http().ReleaseHeld();
    ASSERT_TRUE(test::WaitUntil([&] { return !editor->IsRunning(); }));
    const QList<ImageItem*> results = Results();
    ASSERT_EQ(results.size(), 1);
    // The file must lie in the content folder of the project whose board asked for it. The item
    // alone would not show this, as it could name a file in the other project.
    EXPECT_EQ(QFileInfo(results[0]->GetFilePath()).absolutePath(), project.GetContentFolder().absolutePath());
    EXPECT_TRUE(ItemsOf<ProgressItem>().isEmpty());
    EXPECT_TRUE(other.GetCanvasItems<BaseRectItem>(false).isEmpty());
    EXPECT_EQ(otherProject.GetContentFolder().entryList(QDir::Files), QStringList());
}

// A result that came after the board was made read-only was added to it all the same.
TEST_F(AiEditor, AResultForABoardMadeReadOnlyIsNotAdded)
{
    ASSERT_NO_FATAL_FAILURE(StartAnEditWhoseResultIsHeld());

    board.SetReadOnly(true);
    // Counted once the board is read-only, so that anything the late result records would show as
    // an extra step.
    const int steps = board.GetUndoStack()->count();
    cloud.Http().ReleaseHeld();
    ASSERT_TRUE(test::WaitUntil([&] { return !editor->IsRunning(); }));
    EXPECT_TRUE(test::WaitUntil([] { return ToastTitles().contains("AI edit failed: The board is read-only."); }))
        << ToastTitles().join('\n').toStdString();
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_EQ(board.GetUndoStack()->count(), steps);
}

// A result of a kind that no item shows ended the run without a word, and its file stayed in the content folder with
// nothing to name it.
TEST_F(AiEditor, AResultThatNoItemTakesIsReportedAndLeavesNoFile)
{
    // A playlist downloads without trouble but fits no item on the board, so the run gets as far
    // as adding the result and fails there.
    const QString result = cloud.AddResultFile("clip.m3u8", "#EXTM3U\n", "application/vnd.apple.mpegurl");
    cloud.models = {EditModel("edit")};
    cloud.AddInference("edit", {{"status", "completed"}, {"result", QJsonObject{{"video", result}}}});
    ASSERT_NO_FATAL_FAILURE(SignIn());
    MakeEditor();
    AiEditorPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // Taken after the panel is open, because opening it puts a source picture on the board first.
    // Only what the run itself leaves behind can then make a difference.
    const QStringList before = ContentFiles();
    Run(*panel, "edit", "make it move");
    EXPECT_TRUE(test::WaitUntil([] {
        return ToastTitles().contains("AI edit failed: The result could not be added to the board.");
    })) << ToastTitles().join('\n').toStdString();
    EXPECT_FALSE(editor->IsRunning());
    // The file was fetched, so the unchanged list of content files means that it was removed
    // again.
    EXPECT_EQ(cloud.Http().RequestCount("/results/clip.m3u8"), 1);
    EXPECT_EQ(ContentFiles(), before);
    EXPECT_TRUE(ItemsOf<ProgressItem>().isEmpty());
}

TEST_F(AiEditor, AFailedJobsMessageIsShownWithinBounds)
{
    // More than two million characters, far too long for a toast.
    const QString endless = "Job trouble " + QString(2 << 20, u'x');
    cloud.models = {EditModel("edit")};
    cloud.AddInference("edit", {{"status", "failed"}, {"error", endless}});
    ASSERT_NO_FATAL_FAILURE(SignIn());
    MakeEditor();
    AiEditorPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Run(*panel, "edit", "fail");
    ASSERT_TRUE(test::WaitUntil([] { return !ToastTitles().filter("AI edit failed: Job trouble").isEmpty(); }));
    const QString shown = ToastTitles().filter("AI edit failed: Job trouble").value(0);
    // One character less than the limit is kept and an ellipsis takes the last place, so the
    // message is exactly as long as allowed. The title in front of it does not count.
    EXPECT_EQ(shown, "AI edit failed: " + endless.left(AiInferenceClient::kMaxErrorMessageLength - 1) + QChar(0x2026));
}
