/*
 * Runs the captioning and tagging queues against a chat model on the fixture's cloud server, then
 * tests the two answer parsers directly. The model records each request body and replies from a
 * prepared list, or else with the width of the image it received, which ties a result to its
 * request. With hold set, replies wait for ReleaseHeld, which leaves room to pause, cancel or time
 * out a request in flight. Unless a test signs in first, its first request opens the browser and
 * waits.
 */
#include "app/ai/ImageCaptioningSubsystem.h"
#include "app/ai/ImageTaggingSubsystem.h"

#include "app/ai/AuthManager.h"
#include "app/shell/ServiceAddresses.h"
#include "tests/app/ai/SignInFixture.h"
#include "tests/support/Testing.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

namespace {

const QString kChatModel = QStringLiteral("basic-llm-v1");

/// A pixmap whose size names it to the stand-in model.
QPixmap QueuedPicture(int width, int height = 40)
{
    QPixmap pixmap(width, height);
    pixmap.fill(QColor(40, 120, 200));
    return pixmap;
}

// The prompt is expected as the first content part of the first message. Any other layout gives an
// empty string, which the size checks would show.
QString PromptOf(const QJsonObject& body)
{
    return body["messages"][0]["content"][0]["text"].toString();
}

QJsonObject SchemaOf(const QJsonObject& body)
{
    return body["response_format"]["json_schema"].toObject();
}

} // namespace

// Holds both queues on one AuthManager, so they share a sign-in. The bodies, answers and hold
// members steer and record what the model does.
class ImageQueueTest : public SignInTest
{
protected:
    void SetUp() override
    {
        SignInTest::SetUp();
        auth = NewManager();
        captioning = std::make_unique<ImageCaptioningSubsystem>(auth.get(), ServiceAddresses::Current().aiApi);
        tagging = std::make_unique<ImageTaggingSubsystem>(auth.get(), ServiceAddresses::Current().aiApi);
        // The stand-in model names each image by its width, so that a caption or a tag shows which request it
        // answers.
        cloud.AddChatModel(kChatModel, [this](const QJsonObject& body) {
            // Recorded on arrival, before the reply may be held, so the size of this list counts
            // the requests that reached the model, answered or not.
            bodies << body;
            test::HttpResponse answer =
                answers.isEmpty()
                    ? test::CloudServer::ChatReply(QStringLiteral(R"({"caption":"width %1","tags":["width %1"]})")
                                                       .arg(test::CloudServer::ChatImage(body).width()))
                    : answers.takeFirst();
            // Read when a request arrives: changing hold later does not affect replies that are
            // already held. It applies to prepared and default answers alike.
            if (hold)
                answer.delivery = test::HttpResponse::EDelivery::Held;
            return answer;
        });
    }

    void TearDown() override
    {
        // Members would otherwise be destroyed only after TearDown has returned. The queues go
        // first, while the fixture and the AuthManager they were given still exist.
        captioning.reset();
        tagging.reset();
        SignInTest::TearDown();
    }

    std::unique_ptr<AuthManager> auth;
    std::unique_ptr<ImageCaptioningSubsystem> captioning;
    std::unique_ptr<ImageTaggingSubsystem> tagging;
    QList<QJsonObject> bodies;
    /// Taken in order before the default answer.
    QList<test::HttpResponse> answers;
    // Set by a test before the requests whose replies it wants to keep back.
    bool hold = false;
};

TEST_F(ImageQueueTest, AnImageOnAnIdleQueueStartsBeforeTheCallReturnsAndIsSentReduced)
{
    ASSERT_EQ(SignIn(*auth), "");
    // Both signals write to one list, since two separate spies would not show their order.
    QStringList events;
    QObject::connect(captioning.get(), &AiImageRequestSubsystem::queueStateChanged, [&] { events << "state"; });
    QObject::connect(captioning.get(), &ImageCaptioningSubsystem::captioningStarted,
                     [&](QUuid) { events << "started"; });
    QSignalSpy finished(captioning.get(), &ImageCaptioningSubsystem::captioningFinished);

    const QUuid id = captioning->EnqueueCaptionRequest(QueuedPicture(1000, 500));
    EXPECT_FALSE(id.isNull());
    // One state change comes before the start and one after it, and all three signals arrive
    // inside the enqueue call.
    EXPECT_EQ(events, QStringList({"state", "started", "state"}));
    EXPECT_EQ(captioning->ActiveId(), id);
    EXPECT_TRUE(captioning->IsProcessing());

    ASSERT_TRUE(test::WaitUntil([&] { return finished.size() == 1; }));
    EXPECT_EQ(finished[0][0].toUuid(), id);
    // The default answer names the width the model saw, which is the reduced one. 1000 x 500 is
    // brought to a width of 448 with its proportions kept, so the height is 500 * 0.448 = 224.
    EXPECT_EQ(finished[0][1].toString(), "width 448");
    EXPECT_EQ(test::CloudServer::ChatImage(bodies[0]).size(), QSize(448, 224));
    EXPECT_EQ(PromptOf(bodies[0]).size(), 247);
    EXPECT_EQ(SchemaOf(bodies[0])["name"], "image_caption");
    EXPECT_TRUE(captioning->ActiveId().isNull());

    // Small images go as they are; a null one is refused.
    captioning->EnqueueCaptionRequest(QueuedPicture(300, 200));
    ASSERT_TRUE(test::WaitUntil([&] { return finished.size() == 2; }));
    EXPECT_EQ(test::CloudServer::ChatImage(bodies[1]).size(), QSize(300, 200));
    // A null id tells the caller that nothing was queued, and the count below shows that nothing
    // was sent.
    EXPECT_TRUE(captioning->EnqueueCaptionRequest(QPixmap()).isNull());
    EXPECT_EQ(bodies.size(), 2);
}

TEST_F(ImageQueueTest, ThreeImagesGoOneAtATimeWithPauseResumeAndCancel)
{
    ASSERT_EQ(SignIn(*auth), "");
    hold = true;
    QSignalSpy finished(captioning.get(), &ImageCaptioningSubsystem::captioningFinished);
    QSignalSpy failed(captioning.get(), &ImageCaptioningSubsystem::captioningFailed);
    QSignalSpy changed(captioning.get(), &AiImageRequestSubsystem::queueStateChanged);
    const QUuid first = captioning->EnqueueCaptionRequest(QueuedPicture(11));
    const QUuid second = captioning->EnqueueCaptionRequest(QueuedPicture(22));
    captioning->EnqueueCaptionRequest(QueuedPicture(33));
    // The first image is active and no longer pending, so three calls leave 2.
    EXPECT_EQ(captioning->PendingCount(), 2);
    EXPECT_EQ(captioning->ActiveId(), first);
    // Makes sure that the request has reached the server before the pause; otherwise the test
    // would not cover one in flight.
    ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 1; }));

    // Pausing lets the request in flight finish and starts nothing new; a second pause changes nothing.
    changed.clear();
    captioning->Pause();
    captioning->Pause();
    EXPECT_EQ(changed.size(), 1);
    cloud.Http().ReleaseHeld();
    ASSERT_TRUE(test::WaitUntil([&] { return finished.size() == 1; }));
    EXPECT_EQ(finished[0][1].toString(), "width 11");
    // Gives a queue that wrongly carries on the chance to start the next image before the checks
    // below.
    test::FlushEvents();
    EXPECT_TRUE(captioning->ActiveId().isNull());
    EXPECT_EQ(captioning->PendingCount(), 2);
    EXPECT_EQ(bodies.size(), 1);

    captioning->Resume();
    // Resume starts the next image inside the call, without waiting for events.
    EXPECT_EQ(captioning->ActiveId(), second);
    EXPECT_EQ(captioning->PendingCount(), 1);
    ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 1; }));

    // Cancelling while paused drops the rest, stays paused and reports no failure; the answer in flight is dropped.
    captioning->Pause();
    captioning->CancelAll();
    EXPECT_TRUE(captioning->IsPaused());
    EXPECT_EQ(captioning->PendingCount(), 0);
    EXPECT_TRUE(captioning->ActiveId().isNull());
    // The reply to the cancelled request is let go now, to show that it no longer finds a listener
    // in the queue.
    cloud.Http().ReleaseHeld();
    ASSERT_TRUE(WaitForNetworkIdle());
    // Lifting the pause on an emptied queue has to start nothing.
    captioning->Resume();
    test::FlushEvents();
    EXPECT_EQ(finished.size(), 1);
    EXPECT_TRUE(failed.isEmpty());
    // Images 11 and 22 were sent; 33 was dropped while it waited.
    EXPECT_EQ(bodies.size(), 2);
}

TEST_F(ImageQueueTest, OneRequestCancelledQueuedOrInFlightIsNeverAnsweredNorReported)
{
    ASSERT_EQ(SignIn(*auth), "");
    hold = true;
    QSignalSpy finished(captioning.get(), &ImageCaptioningSubsystem::captioningFinished);
    QSignalSpy failed(captioning.get(), &ImageCaptioningSubsystem::captioningFailed);
    const QUuid first = captioning->EnqueueCaptionRequest(QueuedPicture(11));
    const QUuid second = captioning->EnqueueCaptionRequest(QueuedPicture(22));
    const QUuid third = captioning->EnqueueCaptionRequest(QueuedPicture(33));
    ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 1; }));

    captioning->Cancel(second);
    // Taking out a waiting request leaves the active one alone.
    EXPECT_EQ(captioning->PendingCount(), 1);
    EXPECT_EQ(captioning->ActiveId(), first);
    // The one in flight: the next starts at once, and the late answer is dropped.
    captioning->Cancel(first);
    EXPECT_EQ(captioning->ActiveId(), third);
    // Lowered before events run again, so that the third request, started just now by the cancel,
    // gets its answer without being held.
    hold = false;
    cloud.Http().ReleaseHeld();
    ASSERT_TRUE(test::WaitUntil([&] { return finished.size() == 1; }));
    // A late answer to the first request could otherwise arrive after the counts were checked.
    ASSERT_TRUE(WaitForNetworkIdle());
    test::FlushEvents();
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].toUuid(), third);
    EXPECT_TRUE(failed.isEmpty());
    QList<int> widths;
    for (const QJsonObject& body : std::as_const(bodies))
        widths << test::CloudServer::ChatImage(body).width();
    // The width 22 is missing because its request was cancelled before it was sent; 11 is there
    // because it was already under way.
    EXPECT_EQ(widths, QList<int>({11, 33}));
}

TEST_F(ImageQueueTest, FailuresGiveTheirMessageAndDeliverNothing)
{
    const auto status = [](int code, const QByteArray& body) {
        return test::HttpResponse{.status = code, .body = body, .contentType = "application/json"};
    };
    // Covers error statuses and also replies with status 200 whose content holds no usable
    // caption; those count as failures too.
    const struct {
        test::HttpResponse answer;
        const char* message;
    } cases[] = {
        {status(402, R"({"error":"payment required"})"), "Not enough credits for AI captioning."},
        {status(500, R"({"error":"model overloaded"})"), "model overloaded"},
        {status(500, R"({"error":""})"), nullptr}, // The transport's own message.
        {status(401, R"({"error":"invalid_token"})"), "Sign in required to use AI captioning."},
        {test::CloudServer::ChatReply(R"({"caption": ""})"), "Could not generate a caption for the image."},
        {test::CloudServer::ChatReply(R"({"caption": 7})"), "Could not generate a caption for the image."},
        {test::CloudServer::ChatReply(""), "Could not generate a caption for the image."},
        {status(200, R"({"status":"completed","output":{"choices":[]}})"),
         "Could not generate a caption for the image."},
    };
    ASSERT_EQ(SignIn(*auth), "");
    QSignalSpy finished(captioning.get(), &ImageCaptioningSubsystem::captioningFinished);
    QSignalSpy failed(captioning.get(), &ImageCaptioningSubsystem::captioningFailed);
    for (const auto& [answer, message] : cases) {
        // The retry after a 401 takes the second copy. Where one copy is left over, the assignment
        // in the next round discards it.
        answers = {answer, answer}; // A refused token is tried once more.
        failed.clear();
        const QUuid id = captioning->EnqueueCaptionRequest(QueuedPicture(50));
        ASSERT_TRUE(test::WaitUntil([&] { return !failed.isEmpty(); })) << answer.body.constData();
        EXPECT_EQ(failed[0][0].toUuid(), id);
        // A null message marks the case whose wording is not fixed here, so the test asks just for
        // some text.
        if (message)
            EXPECT_EQ(failed[0][1].toString(), message) << answer.body.constData();
        else
            EXPECT_FALSE(failed[0][1].toString().isEmpty());
        EXPECT_TRUE(captioning->ActiveId().isNull());
    }
    EXPECT_TRUE(finished.isEmpty());
}

TEST_F(ImageQueueTest, ATimedOutRequestFailsWithItsFeaturesMessageAndItsAnswerIsIgnored)
{
    ASSERT_EQ(SignIn(*auth), "");
    hold = true;
    // Both queues are driven through their common base class, so the same steps check the shared
    // timeout and the wording of each feature.
    const struct {
        AiImageRequestSubsystem* queue;
        const char* message;
    } cases[] = {{captioning.get(), "Captioning timed out."}, {tagging.get(), "Tagging timed out."}};
    for (const auto& [queue, message] : cases) {
        // Short enough to let the first request run out while its reply is held.
        queue->SetTimeoutMs(200);
        QSignalSpy failed(queue, &AiImageRequestSubsystem::requestFailed);
        QSignalSpy finished(captioning.get(), &ImageCaptioningSubsystem::captioningFinished);
        QSignalSpy tagged(tagging.get(), &ImageTaggingSubsystem::taggingFinished);
        const QUuid first = queue->EnqueueImageRequest(QueuedPicture(60));
        const QUuid second = queue->EnqueueImageRequest(QueuedPicture(61));
        ASSERT_TRUE(test::WaitUntil([&] { return !failed.isEmpty(); })) << message;
        EXPECT_EQ(failed[0][0].toUuid(), first);
        EXPECT_EQ(failed[0][1].toString(), message);
        // The next one starts; its answer arrives and is read, while the answer of the first is not.
        EXPECT_EQ(queue->ActiveId(), second);
        // The usual limit is put back before the second answer is awaited, as another timeout
        // would break the count of one failure below.
        queue->SetTimeoutMs(AiImageRequestSubsystem::kTimeoutMs);
        // One held reply belongs to the request that timed out and one to its successor; both are
        // released together.
        ASSERT_TRUE(test::WaitUntil([&] { return cloud.Http().HeldCount() == 2; }));
        cloud.Http().ReleaseHeld();
        ASSERT_TRUE(test::WaitUntil([&] { return queue->ActiveId().isNull(); }));
        // The default answer carries a caption and tags, so it serves either queue. The sum is 1
        // in both rounds because just one queue is active in each.
        EXPECT_EQ(finished.size() + tagged.size(), 1);
        EXPECT_EQ(failed.size(), 1);
    }
}

// A request given up while it waits for the sign-in must not be sent, and billed, once the sign-in ends.
TEST_F(ImageQueueTest, ARequestGivenUpWhileWaitingForSignInIsNeverSent)
{
    // The first round gives the request up by cancelling, the second by letting its time run out.
    for (const bool timeOut : {false, true}) {
        // The list of opened addresses grows over both rounds, so the check compares with the
        // count before this request.
        const qsizetype opened = desktop.OpenedUrls().size();
        QSignalSpy failed(captioning.get(), &ImageCaptioningSubsystem::captioningFailed);
        // The time spent waiting for the sign-in counts towards the limit, so 100 ms run out
        // before any request is sent.
        captioning->SetTimeoutMs(timeOut ? 100 : AiImageRequestSubsystem::kTimeoutMs);
        captioning->EnqueueCaptionRequest(QueuedPicture(70));
        ASSERT_EQ(desktop.OpenedUrls().size(), opened + 1) << "the browser sign-in starts";
        if (timeOut)
            ASSERT_TRUE(test::WaitUntil([&] { return !failed.isEmpty(); }));
        else
            captioning->CancelAll();

        QSignalSpy signedIn(auth.get(), &AuthManager::loginSucceeded);
        // The sign-in itself is still completed, although the request that started it is gone.
        ASSERT_TRUE(test::CloudServer::Visit(AuthorizeUrl()).body.contains("Login complete"));
        ASSERT_TRUE(test::WaitUntil([&] { return !signedIn.isEmpty(); }));
        ASSERT_TRUE(WaitForNetworkIdle());
        EXPECT_TRUE(cloud.PlatformRequests().isEmpty()) << timeOut;
        // Back to signed out, so that the next round has to open the browser again.
        auth->Logout();
    }
}

TEST_F(ImageQueueTest, ThreeRequestsWithAnExpiringTokenCauseOneRefresh)
{
    cloud.accessLifetimeS = 30; // Under the renewal margin: the first request renews it.
    ASSERT_EQ(SignIn(*auth), "");
    // The renewed token lasts 3600 s, so the requests after the first find it valid. Left at 30 s,
    // it would fall under the margin again and call for further refreshes.
    cloud.accessLifetimeS = 3600;
    QSignalSpy finished(captioning.get(), &ImageCaptioningSubsystem::captioningFinished);
    for (int width : {81, 82, 83})
        captioning->EnqueueCaptionRequest(QueuedPicture(width));
    ASSERT_TRUE(test::WaitUntil([&] { return finished.size() == 3; }));
    // Results arrive in the order of the calls, so the third one belongs to the width 83.
    EXPECT_EQ(finished[2][1].toString(), "width 83");
    // Three images were sent, but the token was renewed just once.
    EXPECT_EQ(cloud.TokenRequests("refresh_token"), 1);
    EXPECT_EQ(cloud.PlatformRequests().size(), 3);
}

TEST_F(ImageQueueTest, TaggingSendsItsSchemaAndDeliversTheTags)
{
    ASSERT_EQ(SignIn(*auth), "");
    answers = {test::CloudServer::ChatReply(R"({"tags":["Sky","cloud"," sky "]})"),
               test::CloudServer::ChatReply(R"({"tags":[]})")};
    QSignalSpy finished(tagging.get(), &ImageTaggingSubsystem::taggingFinished);
    QSignalSpy failed(tagging.get(), &ImageTaggingSubsystem::taggingFailed);
    tagging->EnqueueTagRequest(QueuedPicture(90));
    const QUuid empty = tagging->EnqueueTagRequest(QueuedPicture(91));
    // Counting both outcomes ends the wait even if an answer lands on the wrong side; the two
    // asserts below then tell which.
    ASSERT_TRUE(test::WaitUntil([&] { return finished.size() + failed.size() == 2; }));
    ASSERT_EQ(finished.size(), 1);
    // Tags are trimmed and compared without regard to case, so " sky " repeats "Sky" and is
    // dropped. The first spelling stays.
    EXPECT_EQ(finished[0][1].value<QList<QString>>(), QList<QString>({"Sky", "cloud"}));
    // An answer without tags was counted as an image tagged; no fragments of it become tags either.
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0][0].toUuid(), empty);
    EXPECT_EQ(failed[0][1].toString(), "Could not find tags for the image.");
    const QJsonObject schema = SchemaOf(bodies[0]);
    EXPECT_EQ(schema["name"], "image_tags");
    // The schema asks for the same number of tags at which the parser cuts its list.
    EXPECT_EQ(schema["schema"]["properties"]["tags"]["maxItems"], 10);
    EXPECT_EQ(PromptOf(bodies[0]).size(), 242);
}

TEST(CaptionParser, ReadsTheCaptionWhateverTheAnswersShape)
{
    // The reasoning text is a fallback: it is searched where the content yields no caption, as
    // when the content is empty or is an object without that key.
    const struct {
        const char* content;
        const char* reasoning;
        const char* caption;
    } cases[] = {
        {R"({"caption": "  A cat on a mat.  "})", "", "A cat on a mat."},
        {"```json\n{\"caption\": \"A red bus\"}\n```", "", "A red bus"},
        {"", R"(thinking... "caption": "From reasoning" done)", "From reasoning"},
        {R"(text "caption": "Say \"hi\"" more)", "", R"(Say "hi")"},
        {"\n  \" A quoted sentence \"  ", "", "A quoted sentence"},
        {"\"", "", "\""},
        {"", "", ""},
        // A JSON answer without a usable caption yields none, not its own text.
        {R"({"caption": ""})", "", ""},
        {R"({"caption": 42})", "", ""},
        {R"({"other": "x"})", R"("caption": "Kept")", "Kept"},
    };
    // A caption is expected to come back trimmed, without a code fence or enclosing quotes; a lone
    // quote character stays as it is.
    for (const auto& [content, reasoning, caption] : cases)
        EXPECT_EQ(imagecaption::ParseCaptionFromModelOutput(content, reasoning), caption) << content;

    // A runaway answer is cut after its last whole word within the limit the request asks for.
    const QString endless = QString("word ").repeated(200'000);
    // Exactly at the limit of 160 characters, so it has to pass uncut and without an ellipsis.
    const QString full = QString("x").repeated(160);
    // The ellipsis counts towards the 160. For the repeated word, 31 * 5 = 155 characters plus
    // "word" make 159, and the ellipsis is the last one. A text without spaces has no word to end
    // on and is cut after 159 characters.
    const struct {
        QString content;
        QString caption;
    } bounded[] = {
        {QString(R"({"caption": "%1"})").arg(endless), QString("word ").repeated(31) + "word\u2026"},
        {endless, QString("word ").repeated(31) + "word\u2026"},
        {QString("y").repeated(500), QString("y").repeated(159) + "\u2026"},
        {full, full},
    };
    for (const auto& [content, caption] : bounded)
        EXPECT_EQ(imagecaption::ParseCaptionFromModelOutput(content, {}), caption) << content.left(20).toStdString();
}

TEST(TagParser, ReadsAndNormalisesTagsWhateverTheAnswersShape)
{
    // Two more than the parser keeps: t1 to t10 come back, in their order, and t11 and t12 are
    // dropped.
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QString("\"t%1\"").arg(i);
    const QByteArray twelveJson = ("{\"tags\":[" + twelve.join(',') + "]}").toUtf8();
    // Inside JSON, entries that are empty or no strings are skipped, and a list left empty by this
    // is not read again as free text. Free text is split at spaces, commas and semicolons, with a
    // run of them counting as one break. In the last case words precede an object without a code
    // fence, so the whole answer is split at its space and the braces and quotes remain in the
    // tag.
    const struct {
        const char* content;
        const char* reasoning;
        QList<QString> tags;
    } cases[] = {
        {R"({"tags":["Cat"," dog ","cat","",5,"Big Tree"]})", "", {"Cat", "dog", "Big Tree"}},
        {R"({"tags":[""," "]})", "", {}},
        {R"({"tags": []})", "", {}},
        {R"({"tags": [1, 2]})", "", {}},
        {"Here:\n```json\n{\"tags\": [\"a \\\"b\\\"\", \"c\"]}\n```", "", {"a \"b\"", "c"}},
        {"red blue, green;yellow  pink", "", {"red", "blue", "green", "yellow", "pink"}},
        {twelveJson.constData(), "", {"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9", "t10"}},
        {R"({"tags":["A","a","B"]})", "", {"A", "B"}},
        {"", "", {}},
        {R"(x {"tags":["a]b"]})", "", {"x", "{\"tags\":[\"a]b\"]}"}},
    };
    for (const auto& [content, reasoning, tags] : cases)
        EXPECT_EQ(imagetags::ParseTags(content, reasoning), tags) << content;

    // A runaway answer gives no tag of megabytes, whether it comes as JSON or as free text.
    const QString huge = QString("z").repeated(1 << 20);
    // A tag of exactly the greatest length is still kept, which fixes the limit as inclusive.
    const QString longest = QString("y").repeated(ImageTaggingSubsystem::kMaxTagLength);
    // The tag of 1 << 20 = 1048576 characters is left out whole, not shortened, and the tags after
    // it are still read.
    EXPECT_EQ(imagetags::ParseTags(QString(R"({"tags":["%1","%2","sky"]})").arg(huge, longest), {}),
              (QList<QString>{longest, "sky"}));
    // The same limit holds for free text: the long word goes and "sky" remains.
    EXPECT_EQ(imagetags::ParseTags(huge + " sky", {}), QList<QString>{"sky"});
}
