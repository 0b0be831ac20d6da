/*
 * Carries one run from the panel's request to an item on the board: sign-in, inference request,
 * polling, download and insertion. HandleJobReply judges both the first reply and every poll's
 * reply, so a job that is finished at once needs no polling. EndRun raises m_runId, and each
 * callback compares the number it captured with the current one to tell whether its run is still
 * alive. The placeholder shows progress and also ties the run to its board: once it has vanished,
 * the run fails instead of delivering elsewhere.
 */
#include "app/ai/AiImageEditor.h"

#include "app/ai/AiInferenceClient.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/identifiers/Settings.h"
#include "app/items/ItemHost.h"
#include "app/items/content/ProgressItem.h"
#include "app/shell/Notifications.h"
#include "app/shell/ServiceAddresses.h"
#include "app/shell/services/FileDownloader.h"
#include "framework/platform/Desktop.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"
#include "framework/ui/notifications/NotificationData.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

using namespace std::chrono_literals;

namespace {

constexpr int kEditToastMs = 6000;
// A generated picture, or a short generated video.
constexpr DownloadLimits kResultDownloadLimits{.maxBytes = qint64{1} << 30, .deadline = 30min};
constexpr qreal kProgressItemZ = 999999.0;

// Used in both directions by DownloadAndAdd: an image must have one of these suffixes, a video
// must not.
const QSet<QString>& KnownImageExtensions()
{
    static const QSet<QString> kExtensions{"png", "jpg", "jpeg", "webp"};
    return kExtensions;
}

bool IsStatus(const QString& status, const char* name)
{
    return status.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0;
}

} // namespace

void AiImageEditor::OnRunRequested(const QString& modelId, const QJsonObject& input)
{
    // Emptied first, so that an empty id after the search means the model was not offered.
    m_currentModel = AiModelInfo();
    for (const AiModelInfo& model : std::as_const(m_offeredModels)) {
        if (model.id == modelId) {
            m_currentModel = model;
            break;
        }
    }
    if (m_currentModel.id.isEmpty()) {
        m_running = false;
        ReportError(tr("The selected AI model is no longer available."));
        return;
    }
    // The abandoned run's callbacks will find another run number and return early, so its
    // placeholder has to be removed here.
    if (m_running) {
        StopJobPolling();
        RemoveProgressItem();
    }
    EndRun();
    m_running = true;
    m_input = input;
    // Read after EndRun, which has just raised it. If run 4 still waits for a login when a second
    // Run makes it 5, the sign-in wakes both waiters and only 5 goes on.
    const quint64 run = m_runId;
    EnsureSignedIn([this, run] {
        if (run == m_runId)
            OnRunReady();
    });
}

void AiImageEditor::OnRunReady()
{
    DoInfer();
}

// Leaves m_running and the placeholder alone; callers see to both.
void AiImageEditor::EndRun()
{
    ++m_runId;
    m_polling = false;
    m_pollInFlight = false;
    m_pollTimer.stop();
    // By now the number is raised and the pointer cleared, so a callback made from within Abort
    // returns at its first check.
    if (FileDownloader* download = m_download.data()) {
        m_download.clear();
        download->Abort();
    }
}

void AiImageEditor::DoInfer()
{
    // A new key for each run, so that running the same input twice does not send the same key.
    m_idempotencyKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Before the request, since it also fixes m_runCanvas, the board that the reply handlers check
    // and deliver to.
    ShowProgressItem();
    const quint64 run = m_runId;
    m_client->Infer(
        m_currentModel.id, m_input, m_idempotencyKey,
        [this, run](const QJsonObject& reply) {
            if (run == m_runId)
                OnInferResponse(reply);
        },
        [this, run](const QString& message, int status) {
            if (run != m_runId)
                return;
            RemoveProgressItem();
            // 402 is HTTP's "Payment Required": the user is offered a top-up instead of an error.
            if (status == 402) {
                FinishInsufficientCredits();
                return;
            }
            EndRun();
            m_running = false;
            ReportError(message);
        });
}

// The reply may already hold the end of the job; otherwise it must name a job to poll, with
// "jobId" preferred to "id".
void AiImageEditor::OnInferResponse(const QJsonObject& reply)
{
    if (HandleJobReply(reply))
        return;
    m_jobId = reply.value(QLatin1StringView("jobId")).toString();
    if (m_jobId.isEmpty())
        m_jobId = reply.value(QLatin1StringView("id")).toString();
    if (m_jobId.isEmpty()) {
        FinishJobFailure(tr("AI service returned no usable job."));
        return;
    }
    StartJobPolling();
}

// True means the reply settled the matter and the caller must stop. Any other status, or none,
// counts as still running; the time limit in PollJob puts an end to a job that stays so.
bool AiImageEditor::HandleJobReply(const QJsonObject& reply)
{
    const QString status = JobStatus(reply);
    // Checked before the address is read, so that nothing is downloaded for a board that is gone.
    if (IsStatus(status, "completed") && FailIfRunBoardClosed())
        return true;
    if (IsStatus(status, "completed")) {
        const auto [address, key] = ExtractOutputUrl(reply);
        if (address.isEmpty()) {
            FinishJobFailure(tr("AI service returned no output."));
        } else if (!hx::platform::IsWebUrl(QUrl(address))) {
            // A server's address is fetched only from the web, never from this machine's files.
            FinishJobFailure(tr("AI service returned a result address that is not a web address."));
        } else {
            // Ends the polling but not the run: the number stays, the placeholder remains up and
            // m_running stays true during the download, which has its own limits instead of the
            // job's.
            StopJobPolling();
            DownloadAndAdd(address, key);
        }
        return true;
    }
    if (IsStatus(status, "failed")) {
        FinishJobFailure(JobError(reply));
        return true;
    }
    return false;
}

QString AiImageEditor::JobStatus(const QJsonObject& reply) const
{
    // "state" is read only when "status" is missing or not a string; an empty "status" is taken as
    // it is.
    const QJsonValue status = reply.value(QLatin1StringView("status"));
    return status.isString() ? status.toString() : reply.value(QLatin1StringView("state")).toString();
}

QString AiImageEditor::JobError(const QJsonObject& reply) const
{
    const QString error = reply.value(QLatin1StringView("error")).toString();
    const QString message = error.isEmpty() ? reply.value(QLatin1StringView("message")).toString() : error;
    // Shown in a notification, as the client's own error messages are: bounded like them.
    return AiInferenceClient::BoundedErrorMessage(message);
}

// Looks in "result", then "output", then the "result" inside "output", and takes the first
// non-empty string. If only output.result.image is set, the first two objects yield nothing and
// the third gives its text with the key "image". Within one object "video" comes first, so a
// picture beside a video is not mistaken for the result.
std::pair<QString, QString> AiImageEditor::ExtractOutputUrl(const QJsonObject& reply) const
{
    const QJsonObject output = reply.value(QLatin1StringView("output")).toObject();
    const QJsonObject candidates[] = {reply.value(QLatin1StringView("result")).toObject(), output,
                                      output.value(QLatin1StringView("result")).toObject()};
    for (const QJsonObject& candidate : candidates) {
        for (const char* key : {"video", "image", "url", "media"}) {
            if (const QString text = candidate.value(QLatin1StringView(key)).toString(); !text.isEmpty())
                return {text, QString::fromLatin1(key)};
        }
    }
    return {};
}

void AiImageEditor::StartJobPolling()
{
    m_jobClock.start();
    m_polling = true;
    // Each run connects the timer anew; without this, a second run would have PollJob called twice
    // per timeout.
    m_pollTimer.disconnect(this);
    connect(&m_pollTimer, &QTimer::timeout, this, &AiImageEditor::PollJob);
    m_pollTimer.setSingleShot(true);
    // The first poll goes out at once, and each reply that finds the job unfinished restarts the
    // timer. At 3000 ms, a reply after 200 ms puts the next poll at 3200. If the reply takes 5000
    // ms, the timeout at 3000 finds a poll in flight and does nothing, and the next poll comes at
    // 8000.
    m_pollTimer.start(m_pollIntervalMs);
    PollJob();
}

void AiImageEditor::PollJob()
{
    // One poll at a time: a late reply must not meet a second one that would take the same result again.
    if (!m_polling || m_pollInFlight)
        return;
    if (m_jobId.isEmpty() || !m_jobClock.isValid()) {
        FinishJobFailure(tr("AI service did not return a usable job."));
        return;
    }
    // Tested before each request and again after an unfinished reply, so a slow last reply does
    // not earn another wait.
    if (m_jobClock.elapsed() > m_jobTimeoutMs) {
        FinishJobFailure(tr("AI edit timed out."));
        return;
    }
    // Gives up as soon as the board is gone, without waiting for the job to end.
    if (FailIfRunBoardClosed())
        return;
    m_pollInFlight = true;
    const quint64 run = m_runId;
    m_client->FetchJob(
        m_jobId,
        [this, run](const QJsonObject& reply) {
            // The number alone would not do: StopJobPolling ends the polling within the same run.
            if (run != m_runId || !m_polling)
                return;
            m_pollInFlight = false;
            if (HandleJobReply(reply))
                return;
            if (m_jobClock.elapsed() > m_jobTimeoutMs)
                FinishJobFailure(tr("AI edit timed out."));
            else
                m_pollTimer.start(m_pollIntervalMs);
        },
        [this, run](const QString& message, int) {
            // One failed poll ends the run; it is not repeated.
            if (run == m_runId && m_polling)
                FinishJobFailure(message);
        });
}

// Unlike EndRun, keeps the run number, so the download that follows still belongs to the run.
void AiImageEditor::StopJobPolling()
{
    m_pollTimer.stop();
    m_polling = false;
    m_pollInFlight = false;
}

void AiImageEditor::DownloadAndAdd(const QString& url, const QString& key)
{
    // The run's own board's folder: a file in the folder of the project in view would be named by no board of it.
    const QDir folder = WritableFolderFor(m_runCanvas.data());
    // Taken from the path alone, so a query adds nothing: /a/Cat.JPG?x=1 gives "jpg".
    QString extension = QFileInfo(QUrl(url).path(QUrl::FullyDecoded)).suffix().toLower();
    // The reply's key decides, not the suffix. An image without a known suffix is saved as png. A
    // video keeps a suffix such as webm, but with none, or with an image's, it becomes mp4.
    const bool isVideo = key.compare(QLatin1StringView("video"), Qt::CaseInsensitive) == 0;
    if (!isVideo && !KnownImageExtensions().contains(extension))
        extension = QStringLiteral("png");
    else if (isVideo && (extension.isEmpty() || KnownImageExtensions().contains(extension)))
        extension = QStringLiteral("mp4");
    const QString fileName =
        QStringLiteral("ai_edit_result_%1.%2").arg(QUuid::createUuid().toString(QUuid::WithoutBraces), extension);

    const quint64 run = m_runId;
    auto* download = new FileDownloader(
        QUrl(url), folder,
        [this, run, isVideo](const FileDownloadResult& result) {
            if (run != m_runId)
                return;
            // Cleared before any path that reaches EndRun, which would otherwise abort the
            // downloader that is just reporting.
            m_download.clear();
            if (RunBoardClosed()) {
                // Nobody would find the file: it was made for a board that is gone.
                QFile::remove(result.filePath);
                FailIfRunBoardClosed();
                return;
            }
            BoardCanvas* canvas = m_runCanvas.data();
            if (canvas && canvas->IsReadOnly()) {
                // Made read-only while the job ran: the board stays as the user left it.
                QFile::remove(result.filePath);
                FinishJobFailure(tr("The board is read-only."));
                return;
            }
            // The run is closed before the item is added, so from here on a failure is only
            // reported and has no run left to end.
            RemoveProgressItem();
            EndRun();
            m_running = false;
            // Without a board the id stays null. A non-null id therefore proves that canvas is
            // set, which the calls further down rely on.
            const QUuid uid =
                canvas ? canvas->AddItemFromlocalFile(result.filePath, canvas->GetViewportCenterSceneSpace(), false)
                       : QUuid();
            if (uid.isNull()) {
                // Such as a result of a kind that no item shows: no board would name the file.
                QFile::remove(result.filePath);
                ReportError(tr("The result could not be added to the board."));
                return;
            }
            canvas->ReplaceSelectionWith(QList<QUuid>{uid});
            canvas->BringSelectionToFront();
            ShowResultNotification(uid, isVideo);
        },
        [this, run](const ErrorResult& error) {
            if (run != m_runId)
                return;
            // Needed here as well, because FinishJobFailure calls EndRun.
            m_download.clear();
            FinishJobFailure(error.message.isEmpty() ? tr("Failed to download the result.") : error.message);
        },
        fileName, {}, this);
    // Stored before Start, so that EndRun can abort the download from its first moment.
    m_download = download;
    download->SetOutFileNameOverride(fileName);
    download->SetLimits(kResultDownloadLimits);
    download->Start(QIODeviceBase::WriteOnly);
}

void AiImageEditor::ShowProgressItem()
{
    // Set even when there is no board, so that a board from an earlier run is not kept. No
    // placeholder is placed then, and RunBoardClosed stays false.
    m_runCanvas = m_canvas;
    if (!m_canvas)
        return;
    auto item = QSharedPointer<ProgressItem>::create(QUuid::createUuid());
    m_canvas->AddItem(item);
    item->SetItemTransform(QTransform::fromTranslate(m_canvas->GetViewportCenterSceneSpace().x(),
                                                     m_canvas->GetViewportCenterSceneSpace().y()));
    item->SetText(tr("Running AI edit..."));
    item->SetIndeterminatePulse(true);
    item->SetZ(float(kProgressItemZ));
    m_progressItem = item.data();
    m_progressPlaced = true;
}

void AiImageEditor::RemoveProgressItem()
{
    if (ProgressItem* item = m_progressItem.data()) {
        // Asks the item for its present owner; one that belongs to no board any more needs no
        // removal.
        if (ItemHost* owner = item->GetOwningCanvas())
            owner->RemoveItem(item->GetUID());
    }
    m_progressItem.clear();
    // Tells RunBoardClosed that the placeholder was taken away on purpose.
    m_progressPlaced = false;
}

// The flag separates a placeholder that was never placed from one that has gone. Gone means
// deleted, or still alive but owned by no board.
bool AiImageEditor::RunBoardClosed() const
{
    return m_progressPlaced && (!m_progressItem || !m_progressItem->GetOwningCanvas());
}

// On true the run has already been ended and reported, so callers just return.
bool AiImageEditor::FailIfRunBoardClosed()
{
    if (!RunBoardClosed())
        return false;
    FinishJobFailure(tr("The board was closed before the AI edit finished."));
    return true;
}

// The placeholder's text is the one that stays on the board during a run, so a change of language
// has to renew it.
void AiImageEditor::Translate()
{
    if (m_progressItem)
        m_progressItem->SetText(tr("Running AI edit..."));
}

void AiImageEditor::ShowResultNotification(const QUuid& uid, bool isVideo)
{
    hx::ui::NotificationData notification;
    notification.id = QStringLiteral("ai_edit_result");
    notification.title = tr("AI edit complete");
    notification.message = isVideo ? tr("The generated video was added to your board.")
                                   : tr("The generated image was added to your board.");
    notification.durationMs = kEditToastMs;
    notification.group = Settings::Notifications::AI_EDITING;
    notification.addToTray = false;
    // The button may be pressed long after the run, when the item or the whole board is gone. The
    // action therefore holds a guarded board pointer and the item's id, and looks the item up only
    // when pressed.
    notification.actions << hx::ui::NotificationAction{tr("Show result"),
                                                       [canvas = m_runCanvas, uid] {
                                                           if (!canvas)
                                                               return;
                                                           const QWeakPointer<BaseRectItem> item =
                                                               canvas->GetItemByUuid(uid);
                                                           if (!item)
                                                               return;
                                                           canvas->ReplaceSelectionWith(QList<QUuid>{uid});
                                                           canvas->FrameItems({item}, QMargins(0, 0, 0, 0));
                                                       },
                                                       hx::ui::PRIMARY};
    ShowNotification(m_parentWidget, notification, false);
}

// Safe to reach from any stage after the request: stopping an idle timer or removing a missing
// placeholder does nothing.
void AiImageEditor::FinishJobFailure(const QString& message)
{
    StopJobPolling();
    RemoveProgressItem();
    EndRun();
    m_running = false;
    ReportError(message);
}

void AiImageEditor::FinishInsufficientCredits()
{
    // Closed before the dialog, because exec() keeps handling events while it waits; a new Run may
    // begin meanwhile and must not be ended afterwards. The caller has already removed the
    // placeholder.
    EndRun();
    m_running = false;
    using Box = hx::ui::widgets::MessageBoxDialog;
    const Box::StandardButton answer =
        Box::Builder(m_parentWidget)
            .withTitle(tr("Insufficient credits"))
            .withText(tr("This model costs %1 per run.\nYou do not have enough credits. Top up your balance to "
                         "continue?")
                          .arg(m_currentModel.displayPriceUsd))
            .withButtons(QMessageBox::Yes | QMessageBox::No)
            .withDefaultButton(QMessageBox::Yes)
            .withButtonText(QMessageBox::Yes, tr("Top up"))
            .withButtonText(QMessageBox::No, tr("Cancel"))
            .exec();
    if (answer == QMessageBox::Yes)
        DoPurchaseCredits();
}

// Only opens the browser. The failed run is not resumed, so the user has to start it again after
// topping up.
void AiImageEditor::DoPurchaseCredits()
{
    const QString dashboard = ServiceAddresses::Current().aiFrontend;
    if (dashboard.isEmpty()) {
        ReportError(tr("Credits dashboard URL is not configured."));
        return;
    }
    if (!hx::platform::OpenWebUrl(QUrl(dashboard + QStringLiteral("/dashboard/credits")))) {
        ReportError(tr("Could not open the credits dashboard."));
        return;
    }
    hx::ui::NotificationData notification;
    notification.id = QStringLiteral("ai_checkout_opened");
    notification.title = tr("Credits dashboard opened");
    notification.message = tr("Top up your credits in the browser, then retry the AI edit.");
    ShowNotification(m_parentWidget, notification, false);
}

// Changes no run state, so it also serves errors outside a run; callers end the run themselves.
void AiImageEditor::ReportError(const QString& message) const
{
    hx::ui::NotificationData notification;
    notification.id = QStringLiteral("ai_edit_error");
    notification.title = tr("AI edit failed");
    notification.message = message;
    notification.role = hx::ui::WARNING;
    notification.durationMs = kEditToastMs;
    ShowNotification(m_parentWidget, notification, false);
}
