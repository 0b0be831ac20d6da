/*
 * Runs a queue of images against the inference client, one request at a time. An enqueued pixmap
 * waits in m_pending until ProcessNext takes it out, marks it active and has SendRequest encode it
 * and arm the timer. The answer comes back through OnReply or OnError, and the Finish methods
 * clear the active state and start the next request. m_activeId decides which callbacks still
 * count: it is cleared when a request ends or is cancelled, so a late answer no longer matches and
 * is ignored. Listeners may call back into the queue from a signal, so state is settled before a
 * signal goes out.
 */
#include "app/ai/AiImageRequestSubsystem.h"

#include "app/TessaryApplication.h"
#include "app/ai/AiInferenceClient.h"
#include "app/ai/AuthManager.h"
#include "app/shell/Notifications.h"
#include "framework/ui/notifications/NotificationData.h"

#include <QBuffer>
#include <QDebug>
#include <QImage>
#include <QJsonArray>
#include <QMainWindow>

namespace {

const QString kModelId = QStringLiteral("basic-llm-v1");
constexpr int kCompletionShownMs = 2000;

// Gives an empty string when a step fails, which SendRequest turns into a failed request.
QString BuildDataUri(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return {};
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    constexpr int side = AiImageRequestSubsystem::kMaxImageSidePx;
    // Only shrinks: 1792 x 896 becomes 448 x 224, while 300 x 200 goes out at its own size.
    if (std::max(image.width(), image.height()) > side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPEG", AiImageRequestSubsystem::kJpegQuality) ||
        bytes.isEmpty())
        return {};
    return QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(bytes.toBase64());
}

} // namespace

// The client is a child of this object, so it still exists while the destructor body aborts its
// requests.
AiImageRequestSubsystem::AiImageRequestSubsystem(AuthManager* auth, const QString& apiBaseUrl, QObject* parent)
    : ProjectSubsystem(parent)
    , m_auth(auth)
    , m_client(new AiInferenceClient(apiBaseUrl, auth, this))
{
    m_timeout.setSingleShot(true);
}

AiImageRequestSubsystem::~AiImageRequestSubsystem()
{
    // No signal from here on: the listeners may be half destroyed along with the project.
    const QSignalBlocker blocker(this);
    StopActive();
    m_client->AbortAll();
    m_pending.clear();
}

QString AiImageRequestSubsystem::TimeoutMessage() const
{
    return tr("AI %1 timed out.").arg(FeatureName());
}

QUuid AiImageRequestSubsystem::EnqueueImageRequest(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return {};
    // With nothing in flight a new batch begins, so the count for the closing toast starts again
    // at 0.
    if (!IsProcessing())
        m_completedCount = 0;
    const QUuid id = QUuid::createUuid();
    // On an idle queue `requestStarted` carries this id to listeners before the caller has
    // received it.
    m_pending.enqueue({id, pixmap});
    emit queueStateChanged();
    if (!m_inFlight)
        ProcessNext();
    return id;
}

void AiImageRequestSubsystem::Pause()
{
    if (m_paused)
        return;
    // Only the flag changes here; ProcessNext and the code that ends a request test it before
    // starting another.
    m_paused = true;
    emit queueStateChanged();
}

void AiImageRequestSubsystem::Resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    emit queueStateChanged();
    if (!m_inFlight)
        ProcessNext();
}

void AiImageRequestSubsystem::CancelAll()
{
    m_timeout.stop();
    m_pending.clear();
    // Cleared before the abort and the signal, so that listeners already see an idle queue. A
    // leftover m_completedCount is reset by the next enqueue.
    m_activeId = QUuid();
    m_inFlight = false;
    m_client->AbortAll();
    emit queueStateChanged();
}

void AiImageRequestSubsystem::Cancel(const QUuid& id)
{
    // m_activeId is null on an idle queue, so a null id would pass for the active request below.
    if (id.isNull())
        return;
    if (id == m_activeId) {
        m_timeout.stop();
        m_activeId = QUuid();
        m_inFlight = false;
        // The client runs this one request only.
        m_client->AbortAll();
        emit queueStateChanged();
        // A listener may have enqueued and started a request during the signal; ProcessNext tests
        // m_inFlight itself and then does nothing.
        if (!m_paused && !m_pending.isEmpty())
            ProcessNext();
        return;
    }
    const qsizetype before = m_pending.size();
    m_pending.removeIf([&id](const std::pair<QUuid, QPixmap>& entry) { return entry.first == id; });
    if (m_pending.size() != before)
        emit queueStateChanged();
}

void AiImageRequestSubsystem::OnProjectClosing()
{
    // CancelAll leaves the paused state alone, so it is cleared first, and the signal from
    // CancelAll covers both changes.
    m_paused = false;
    CancelAll();
}

void AiImageRequestSubsystem::Deinitialize()
{
    OnProjectClosing();
    ProjectSubsystem::Deinitialize();
}

// Starts the oldest waiting request, or announces an idle queue when none is left. While paused
// with requests waiting, or with one in flight, it does nothing.
void AiImageRequestSubsystem::ProcessNext()
{
    if (!m_paused && !m_inFlight && !m_pending.isEmpty()) {
        // Taken out by value, so id and pixmap outlive whatever the listeners do to the queue.
        const auto [id, pixmap] = m_pending.dequeue();
        m_activeId = id;
        m_inFlight = true;
        emit requestStarted(id);
        emit queueStateChanged();
        // A listener may have cancelled it.
        if (m_activeId == id)
            SendRequest(id, pixmap);
    } else if (!m_inFlight && m_pending.isEmpty()) {
        m_activeId = QUuid();
        emit queueStateChanged();
    }
}

void AiImageRequestSubsystem::SendRequest(const QUuid& id, const QPixmap& pixmap)
{
    const QString dataUri = BuildDataUri(pixmap);
    if (dataUri.isEmpty()) {
        // FinishFailure goes on to the next image by itself, so nothing may follow it here.
        FinishFailure(id, tr("Could not prepare the image."));
        return;
    }
    const QJsonArray content{
        QJsonObject{{"type", "text"}, {"text", Prompt()}},
        QJsonObject{{"type", "image_url"}, {"image_url", QJsonObject{{"url", dataUri}, {"detail", "low"}}}},
    };
    const QJsonObject body{
        {"messages", QJsonArray{QJsonObject{{"role", "user"}, {"content", content}}}},
        {"response_format", ResponseFormat()},
        {"chat_template_kwargs", QJsonObject{{"enable_thinking", false}}},
        {"max_completion_tokens", kMaxCompletionTokens},
    };
    // A fresh key for every send: a request sent again after a time-out is a new job.
    const QString idempotencyKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Armed before Infer, which can call the error callback before it returns, for example without
    // a configured address. That callback stops the timer; armed afterwards, it would run for a
    // request already over. The wait for the sign-in counts towards the time as well.
    ScheduleTimeout(id);
    // The callbacks may be held until a sign-in completes, which can be after this object is gone.
    QPointer self(this);
    m_client->Infer(
        kModelId, body, idempotencyKey,
        [self, id](const QJsonObject& reply) {
            if (self)
                self->OnReply(id, reply);
        },
        [self, id](const QString& message, int status) {
            if (self)
                self->OnError(id, message, status);
        });
}

void AiImageRequestSubsystem::OnReply(const QUuid& id, const QJsonObject& reply)
{
    if (id != m_activeId)
        return;
    // Reads output.choices[0].message. A missing level yields an empty object, so a reply such as
    // {"output":{"choices":[]}} reaches the subclass as two empty strings instead of failing here.
    const QJsonArray choices = reply.value("output").toObject().value("choices").toArray();
    const QJsonObject message =
        choices.isEmpty() ? QJsonObject() : choices.first().toObject().value("message").toObject();
    const QString content = message.value("content").toString();
    const QString reasoning = message.value("reasoning_content").toString();
    qDebug() << "[AiImageRequest] feature:" << FeatureName() << "status:" << reply.value("status").toString()
             << "jobId:" << reply.value("jobId").toString() << "content.length:" << content.size()
             << "content:" << content;
    // The timer is still running: a subclass that never finishes the request holds up the queue
    // until the time-out ends it.
    OnResponseContent(id, content, reasoning);
}

void AiImageRequestSubsystem::OnError(const QUuid& id, const QString& message, int status)
{
    if (id != m_activeId)
        return;
    // The client's own retry is already behind this 401, so the user has to sign in.
    if (status == 401) {
        FinishFailure(id, tr("Sign in required to use AI %1.").arg(FeatureName()));
        return;
    }
    qDebug() << "[AiImageRequest] error, feature:" << FeatureName() << "http:" << status << "message:" << message;
    QString failure;
    if (status == 402)
        failure = tr("Not enough credits for AI %1.").arg(FeatureName());
    else
        failure = message.isEmpty() ? tr("AI %1 failed.").arg(FeatureName()) : message;
    FinishFailure(id, failure);
}

void AiImageRequestSubsystem::ScheduleTimeout(const QUuid& id)
{
    // Drops the slot of the previous request, which captured the old id. Otherwise slots would
    // pile up, and a time-out on the third request would run three of them.
    m_timeout.disconnect(this);
    connect(&m_timeout, &QTimer::timeout, this, [this, id] {
        // Also a request still waiting for the sign-in: it must not be sent, and billed, after it was given up.
        m_client->AbortAll();
        // Comes after the abort because FinishFailure may send the next request, which a later
        // AbortAll would drop too.
        if (id == m_activeId)
            FinishFailure(id, TimeoutMessage());
    });
    m_timeout.start(m_timeoutMs);
}

void AiImageRequestSubsystem::FinishSuccess(const QUuid&)
{
    m_timeout.stop();
    m_activeId = QUuid();
    m_inFlight = false;
    emit queueStateChanged();
    if (!m_paused && !m_pending.isEmpty())
        ProcessNext();
}

void AiImageRequestSubsystem::FinishFailure(const QUuid& id, const QString& message)
{
    m_timeout.stop();
    m_activeId = QUuid();
    m_inFlight = false;
    // Goes out before `queueStateChanged`, so a listener learns of the last failure before it sees
    // the batch as finished.
    emit requestFailed(id, message);
    emit queueStateChanged();
    if (!m_paused && !m_pending.isEmpty())
        ProcessNext();
}

// Neither aborts the client nor starts the next request; the destructor does the aborting itself.
void AiImageRequestSubsystem::StopActive()
{
    m_timeout.stop();
    m_activeId = QUuid();
    m_inFlight = false;
    emit queueStateChanged();
}

void AiImageRequestSubsystem::FinishCompleted(const QUuid& id, const QString& notificationId, const QString& title,
                                              const std::function<QString(int completed)>& summary)
{
    ++m_completedCount;
    FinishSuccess(id);
    // FinishSuccess has already started the next request, if there is one. With three images that
    // all succeed, the first two calls return here and the third shows summary(3). A paused queue
    // shows nothing.
    if (IsPaused() || !ActiveId().isNull())
        return;
    ShowCompletionNotification(notificationId, title, summary(m_completedCount));
    m_completedCount = 0;
}

QJsonObject AiImageRequestSubsystem::JsonObjectFormat(const QString& name, const QString& key,
                                                      const QJsonObject& schema)
{
    // The one key is required and others are ruled out: key "title" with a string schema describes
    // {"title": "..."} and nothing more.
    const QJsonObject object{
        {"type", "object"},
        {"properties", QJsonObject{{key, schema}}},
        {"required", QJsonArray{key}},
        {"additionalProperties", false},
    };
    return {{"type", "json_schema"},
            {"json_schema", QJsonObject{{"name", name}, {"strict", true}, {"schema", object}}}};
}

void AiImageRequestSubsystem::ShowCompletionNotification(const QString& id, const QString& title,
                                                         const QString& message)
{
    TessaryApplication* app = TessaryApplication::Get();
    QMainWindow* window = app ? app->GetMainWindow() : nullptr;
    // Without a window the toast is dropped, yet FinishCompleted still resets its count.
    if (!window)
        return;
    hx::ui::NotificationData data;
    data.id = id;
    data.title = title;
    data.message = message;
    data.durationMs = kCompletionShownMs;
    data.addToTray = false;
    ShowNotification(window, data);
}
