/*
 * Builds the board window's AI menu and carries out its commands for sign-in, balance, account
 * pages, and tagging or captioning the selection. Tagging and captioning share one path: the
 * handler collects the selected items, CanStartAiBatch checks credentials and the project's queue,
 * and RunBatch queues one picture per item and writes each answer back as an undoable property
 * change. A batch outlives the call that starts it, because the slots connected to the queue's
 * signals share its AiBatch and count down the answers. The login entry mirrors the state of the
 * AuthManager, so UpdateAuthActionState has to run whenever that state changes. The two queue
 * panels are made on first use and show the same queues that the batches feed.
 */
#include "app/board/window/BoardWindow.h"
#include "framework/ui/icons/Icons.h"

#include "app/ai/AiInferenceClient.h"
#include "app/ai/AuthManager.h"
#include "app/ai/ImageCaptioningSubsystem.h"
#include "app/ai/ImageQueueViews.h"
#include "app/ai/ImageTaggingSubsystem.h"
#include "app/board/window/ActionRow.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/canvas/Canvas.h"
#include "app/identifiers/Actions.h"
#include "app/items/link/WebLinkItem.h"
#include "app/items/media/ImageItem.h"
#include "app/items/undo/BatchSetPropertiesCommand.h"
#include "app/projects/Project.h"
#include "app/shell/ServiceAddresses.h"
#include "app/shell/services/NetworkAccess.h"
#include "app/shell/subsystems/SubsystemRegistry.h"
#include "framework/network/NetworkAccessManager.h"
#include "framework/network/NetworkReply.h"
#include "framework/platform/Desktop.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QAction>
#include <QDebug>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QUndoStack>

#include <memory>

using hx::ui::widgets::MessageBoxDialog;

namespace {

// Checked after each added tag. An item with 8 tags that is offered 5 new ones takes the first 2
// and drops the rest, so the order of the incoming tags matters.
constexpr int kMaxMergedTags = 10;

/// `current` unchanged, then the trimmed new tags that it lacks in any letter case, until it holds 10.
QStringList MergeTags(const QStringList& current, const QList<QString>& incoming)
{
    QStringList result = current;
    for (const QString& tag : incoming) {
        const QString trimmed = tag.trimmed();
        // Compares with the growing result rather than with `current`, so repeats among the new
        // tags are dropped too: {"Cat"} with {" cat ", "", "Dog", "dog"} becomes {"Cat", "Dog"}.
        if (trimmed.isEmpty() || result.contains(trimmed, Qt::CaseInsensitive))
            continue;
        result << trimmed;
        if (result.size() >= kMaxMergedTags)
            break;
    }
    return result;
}

/// One run of the tag or caption command: its own requests, and what became of them. Signals of requests that are
/// not its own, from another batch or the properties panel, neither count nor apply.
struct AiBatch {
    // Items by request id, for requests that still wait for an answer. The guarded pointer turns
    // null when its item is deleted, while the entry stays, so the answer to it is still counted.
    QHash<QUuid, QPointer<BaseRectItem>> requests;
    /// Requests that failed before their enqueue call returned their id, with their reasons.
    QHash<QUuid, QString> failedEarly;
    // True while RunBatch is still queuing. During that time a failure with an unknown id may
    // belong to the enqueue call that has not returned yet.
    bool enqueuing = true;
    // Set once everything is queued, then lowered by each answer, failure or withdrawn request of
    // the batch. The step that brings it to 0 closes the batch and reports.
    int remaining = 0;
    // Counts items, not distinct reasons, so it can be larger than the size of `reasons`.
    int failures = 0;
    /// What the queue said of the failures, each reason once: its panel lists no failed request.
    QStringList reasons;
    // Kept so that Close() can end the batch's interest in a queue that lives on and serves later
    // batches.
    QList<QMetaObject::Connection> connections;
    /// The step that the answers so far went into: see BatchSetPropertiesCommand::Series.
    std::shared_ptr<BatchSetPropertiesCommand::Series> step;

    /// An answer's change of `item`, in one undo step with those before it while that step is its board's newest.
    void Write(BaseRectItem& item, const char* property, const QVariant& value, const QString& stepText)
    {
        // The item's own board: the user may have gone to another tab while the answers came.
        Canvas* board = Canvas::FromItem(&item);
        // An invalid value is how an AnswerEffect says that nothing is to change. Read-only is
        // tested here again because the board may have become so after the request was queued.
        if (!value.isValid() || !board || board->IsReadOnly())
            return;
        // A closed series takes no further changes. If the user edits the board between the second
        // and third answer, the first two are undone together and the third begins a step of its
        // own.
        if (!step || !step->open)
            step = std::make_shared<BatchSetPropertiesCommand::Series>();
        const QUuid uid = item.GetUID();
        using Values = BatchSetPropertiesCommand::Values;
        // The old value is read when the answer arrives, not when the request was queued, so undo
        // brings back edits that the user made while waiting.
        auto* command = new BatchSetPropertiesCommand(board, Values{{uid, {property, item.property(property)}}},
                                                      Values{{uid, {property, value}}}, step);
        command->setText(stepText);
        board->PushCommand(command);
    }

    // Three failures with the same reason give a count of 3 and one line of text. An empty reason
    // is counted but adds no text, which is why the reports also have a wording without reasons.
    void Fail(const QString& reason)
    {
        ++failures;
        if (!reason.isEmpty() && !reasons.contains(reason))
            reasons << reason;
    }

    // Must run once the batch is over: the connected slots hold the shared batch, so it stays in
    // memory and keeps listening until they are disconnected. Qt keeps a running slot's functor
    // until it returns, so a slot may close its own batch and still use its captures.
    void Close()
    {
        for (const QMetaObject::Connection& connection : std::as_const(connections))
            QObject::disconnect(connection);
        connections.clear();
    }
};

/// What a result does to its item: the property that it writes, with the new value (none to change nothing), in an
/// undo step of that name.
template <typename Result>
struct AnswerEffect {
    // Also read through item.property() for the undo value, so it has to name a Qt property of the
    // item, such as "tags" or "label".
    const char* property;
    // Untranslated source text. It is marked with QT_TR_NOOP at the call and translated through
    // BoardWindow::tr when an answer is written, so it must belong to that context.
    const char* stepText;
    // Called when the answer arrives, with the item as it is then, so it can compare or merge with
    // the current value.
    std::function<QVariant(const BaseRectItem&, Result)> newValue;
};

/// Queues one image per item on `queue` and writes each result of the batch as `effect` says, all in one undo step
/// while nothing comes between them, then reports failures.
template <typename Queue, typename Result>
void RunBatch(BoardWindow* window, Queue* queue, const QList<BaseRectItem*>& items,
              const std::function<QPixmap(BaseRectItem*)>& imageOf, QUuid (Queue::*enqueue)(const QPixmap&),
              void (Queue::*finished)(QUuid, Result), void (Queue::*failed)(QUuid, const QString&),
              const AnswerEffect<Result>& effect,
              const std::function<void(int failures, const QStringList& reasons)>& reportFailures,
              const std::function<void()>& reportNothingQueued)
{
    // Shared with the slots below, since RunBatch returns long before the answers come.
    auto batch = std::make_shared<AiBatch>();
    const auto finishOne = [batch, reportFailures] {
        // With three requests, the first two calls only lower the count to 2 and 1. The third
        // reaches 0, closes the batch and reports, so the user sees one message for the batch
        // rather than one per item.
        if (--batch->remaining > 0)
            return;
        batch->Close();
        if (batch->failures > 0)
            reportFailures(batch->failures, batch->reasons);
    };
    // This slot and the next are connected before anything is queued, because a request can fail
    // inside its own enqueue call. The window is the context object, so the connections end with
    // it.
    batch->connections << QObject::connect(
        queue, finished, window, [batch, effect, finishOne](QUuid id, Result result) {
            const auto entry = batch->requests.constFind(id);
            if (entry == batch->requests.cend())
                return;
            // A copy: removing the request takes the entry with it.
            const QPointer<BaseRectItem> item = *entry; // NOLINT(performance-unnecessary-copy-initialization)
            batch->requests.remove(id);
            // A deleted item gets no write, but finishOne() must still run, or the count would not
            // reach 0.
            if (item)
                batch->Write(*item, effect.property, effect.newValue(*item, result), BoardWindow::tr(effect.stepText));
            finishOne();
        });
    batch->connections << QObject::connect(queue, failed, window, [batch, finishOne](QUuid id, const QString& reason) {
        // The id is not known to the batch yet, so the failure is set aside and the loop below
        // looks it up once enqueue has returned. Failures of foreign requests may land here as
        // well; their ids are not looked up, and the map is emptied after the loop.
        if (batch->enqueuing && !batch->requests.contains(id)) {
            batch->failedEarly.insert(id, reason);
            return;
        }
        // Removal doubles as the ownership test: it fails for an id of another batch, and it keeps
        // a second signal for the same request from counting twice.
        if (!batch->requests.remove(id))
            return;
        batch->Fail(reason);
        finishOne();
    });
    // An item that left its board while its request waited gets no request: nobody would see the answer, and each
    // one is paid for.
    batch->connections << QObject::connect(queue, &AiImageRequestSubsystem::requestStarted, window,
                                           [batch, reportFailures, queue = QPointer(queue)](QUuid id) {
                                               const auto entry = batch->requests.constFind(id);
                                               // Leaves the request running if it is foreign, or if
                                               // its item still exists and lies on a board. What
                                               // remains is a request of this batch whose answer
                                               // has nowhere to go.
                                               if (entry == batch->requests.cend() ||
                                                   (*entry && Canvas::FromItem(*entry)))
                                                   return;
                                               // The entry and the count are settled before
                                               // Cancel(), which may make the queue send signals.
                                               // With the id already gone, a failure signalled for
                                               // it is not counted: a withdrawn item is no failure.
                                               batch->requests.remove(id);
                                               // Remembered before Cancel(), since other slots may
                                               // change the count during that call. If the count
                                               // went from 2 to 1 and the queue then falls empty,
                                               // the queueStateChanged slot closes and reports, and
                                               // this one returns without a second report.
                                               const bool last = --batch->remaining <= 0;
                                               if (queue)
                                                   queue->Cancel(id);
                                               if (!last)
                                                   return;
                                               batch->Close();
                                               if (batch->failures > 0)
                                                   reportFailures(batch->failures, batch->reasons);
                                           });

    int leftOut = 0;
    for (BaseRectItem* item : items) {
        const QPixmap image = imageOf(item);
        // Without a picture there is nothing to send. Such items are only counted here and join
        // the failures after the loop.
        if (image.isNull()) {
            ++leftOut;
            continue;
        }
        const QUuid id = (queue->*enqueue)(image);
        if (id.isNull())
            continue;
        // The request failed before its id was known, so no further signal is expected for it. It
        // is counted now and kept out of `requests`, where it would hold the batch open.
        if (const auto early = batch->failedEarly.constFind(id); early != batch->failedEarly.cend())
            batch->Fail(*early);
        else
            batch->requests.insert(id, item);
    }
    // From here on an unknown id can only be foreign, so the failure slot ignores it instead of
    // storing it.
    batch->enqueuing = false;
    batch->failedEarly.clear();
    // Only requests that still wait count. Of 5 items, one without a picture and one that failed
    // early, 3 remain; the 2 failures are shown when the third answer is in.
    batch->remaining = int(batch->requests.size());
    // Every item left out is told of with the failures, never passed over in silence.
    const bool anyFailedEarly = batch->failures > 0;
    // These come after `anyFailedEarly` is read, so that a batch in which the items merely lack
    // pictures gets the "nothing to send" message and not a list of failures.
    for (int index = 0; index < leftOut; ++index)
        batch->Fail(BoardWindow::tr("An item's picture is not loaded, and its file could not be read as a picture."));
    // With nothing waiting, no answer will come to close the batch, so it is closed and reported
    // on the spot.
    if (batch->remaining == 0) {
        batch->Close();
        if (anyFailedEarly)
            reportFailures(batch->failures, batch->reasons);
        else
            reportNothingQueued();
        return;
    }
    // A cancelled queue ends the batch: its dropped requests never report.
    batch->connections << QObject::connect(
        queue, &AiImageRequestSubsystem::queueStateChanged, window, [batch, reportFailures, queue = QPointer(queue)] {
            // The batch ends early only if it still expects answers while the queue has neither
            // waiting nor active requests. The guarded pointer covers a queue that is already
            // gone.
            if (batch->remaining <= 0 || !queue || queue->PendingCount() != 0 || !queue->ActiveId().isNull())
                return;
            // Set before the report, so that a further state change finds nothing left to end.
            // Dropped requests are not added to the failures; only earlier ones are reported.
            batch->remaining = 0;
            batch->Close();
            if (batch->failures > 0)
                reportFailures(batch->failures, batch->reasons);
        });
}

// Looks the queue up on each call, so the result belongs to the project that is current at that
// moment. Callers have to expect null.
template <typename T>
T* ProjectQueue()
{
    SubsystemRegistry* registry = Project::GetSubsystemRegistry();
    return registry ? registry->GetProjectSubsystem<T>() : nullptr;
}

} // namespace

void BoardWindow::CreateAiMenu()
{
    using namespace actions;
    QMenu* menu = m_self->aiMenu;
    // Has to agree with what the handlers collect: tagging works on ImageItem alone, captioning
    // also on WebLinkItem. Otherwise an enabled entry would only answer with a request to select
    // something.
    const auto selected = [this](bool links) {
        const Canvas* canvas = GetActiveCanvas();
        if (!canvas)
            return false;
        const CanvasSelectionKinds kinds = canvas->GetSelectionKinds();
        return kinds.pictures || (links && kinds.webLinks);
    };
    const QList<QAction*> made =
        AddActions(menu, {
                             {ACTION_AI_EDIT,
                              QT_TR_NOOP("Open AI editor"),
                              QT_TR_NOOP("Open the AI editor for the selected items"),
                              "wand.svg",
                              {},
                              [this] { OnAiEdit(); },
                              {.available = [selected] { return selected(false); }}},
                             {ACTION_AI_TAG_SELECTED,
                              QT_TR_NOOP("Tag selected images"),
                              QT_TR_NOOP("Tag the selected images with AI"),
                              "tag.svg",
                              {},
                              [this] { OnTagSelectedImages(); },
                              {.available = [selected] { return selected(false); }}},
                             {ACTION_AI_CAPTION_SELECTED,
                              QT_TR_NOOP("Caption selected items"),
                              QT_TR_NOOP("Write an AI caption on the selected items"),
                              "text.svg",
                              {},
                              [this] { OnCaptionSelectedItems(); },
                              {.available = [selected] { return selected(true); }}},
                             menus::Separator(),
                             {ACTION_AI_LOGIN,
                              QT_TR_NOOP("AI Login"),
                              nullptr,
                              "key.svg",
                              {},
                              [this] { OnAiLoginLogout(); },
                              {.readOnly = true,
                               .available =
                                   [this] {
                                       // The entry is off while a login or refresh is running, the
                                       // two states in which OnAiLoginLogout does nothing.
                                       const AuthManager* auth = GetAuthManager();
                                       return auth && auth->GetState() != AuthState::LoggingIn &&
                                              auth->GetState() != AuthState::Refreshing;
                                   },
                               .followsSelection = false}},
                             {ACTION_AI_BALANCE,
                              QT_TR_NOOP("Check Balance"),
                              QT_TR_NOOP("Check your AI credit balance"),
                              "check-all.svg",
                              {},
                              [this] { OnCheckAiBalance(); },
                              {.readOnly = true}},
                             {ACTION_AI_ADD_FUNDS,
                              QT_TR_NOOP("Add Funds"),
                              QT_TR_NOOP("Add funds to your AI credits in the browser"),
                              "wallet-add.svg",
                              {},
                              [this] { OpenAiFrontendPage(QStringLiteral("/dashboard/credits")); },
                              {.readOnly = true}},
                             menus::Separator(),
                             {ACTION_AI_DASHBOARD,
                              QT_TR_NOOP("Go to account"),
                              QT_TR_NOOP("Open the dashboard in your browser"),
                              "account.svg",
                              {},
                              [this] { OpenAiFrontendPage(QStringLiteral("/dashboard")); },
                              {.readOnly = true}},
                         });
    // Taken by position, so the number must follow when an action is added or removed above the
    // login entry. A position past the end yields null, which UpdateAuthActionState checks for.
    m_self->aiLoginAction = made.value(3);
    // Replaces the fixed text given above with the one for the present state, as the user may
    // already be signed in.
    UpdateAuthActionState();
}

void BoardWindow::UpdateAuthActionState()
{
    QAction* action = m_self->aiLoginAction;
    const AuthManager* auth = GetAuthManager();
    if (!auth || !action)
        return;
    switch (auth->GetState()) {
    case AuthState::LoggingIn:
    case AuthState::Refreshing:
        action->setIcon(hx::ui::IconFromFile(QStringLiteral(":/resources/icons/key.svg")));
        action->setText(tr("AI Login..."));
        action->setToolTip(tr("Sign in to the AI service"));
        break;
    case AuthState::Authenticated:
        action->setIcon(hx::ui::IconFromFile(QStringLiteral(":/resources/icons/exit.svg")));
        action->setText(tr("AI Log Out"));
        action->setToolTip(tr("Sign out of the AI service"));
        break;
    case AuthState::Unauthenticated:
        action->setIcon(hx::ui::IconFromFile(QStringLiteral(":/resources/icons/key.svg")));
        action->setText(tr("AI Login"));
        action->setToolTip(tr("Sign in to the AI service"));
        break;
    }
    // The login entry's `available` test reads the same state, so it has to be asked again once
    // the state has changed.
    RefreshActionEnabledState();
}

void BoardWindow::OnAiLoginLogout()
{
    qDebug() << "[AI] manual login/logout requested";
    AuthManager* auth = GetAuthManager();
    if (!auth)
        return;
    // One entry serves both directions, so the state at the click decides, not the text on the
    // entry. While a login or refresh is running neither branch applies.
    if (auth->GetState() == AuthState::Authenticated)
        auth->Logout();
    else if (auth->GetState() == AuthState::Unauthenticated)
        auth->StartLogin();
}

void BoardWindow::OnCheckAiBalance()
{
    const QString base = AiApiBaseUrl();
    if (base.isEmpty()) {
        MessageBoxDialog::Error(this, tr("AI"), tr("AI API base URL is not configured."));
        return;
    }
    AuthManager* auth = GetAuthManager();
    // A token that is still valid is enough even where no sign-in service is configured. Without
    // either, asking for authorization could lead nowhere.
    if (!auth || (!auth->HasValidAccessToken() && !auth->IsConfigured())) {
        MessageBoxDialog::Info(this, tr("AI"), NoAiSignInText());
        return;
    }
    auth->EnsureAuthorized(
        [self = QPointer(this), base](bool granted) {
            // The answer may come after a sign-in, by which time the window can be closed.
            if (!self)
                return;
            if (!granted) {
                MessageBoxDialog::Info(self, tr("AI"), tr("Sign in to check your AI credit balance."));
                return;
            }
            hx::net::NetworkRequest request(QUrl(base + QStringLiteral("/api/v1/me")));
            request.setRawHeader("Accept", "application/json");
            request.setContentType(QByteArrayLiteral("application/json"));
            // Read after access is granted, not captured before, since the authorization may just
            // have brought a new token.
            request.setRawHeader("Authorization", "Bearer " + self->GetAuthManager()->GetAccessToken().toUtf8());
            // The account's balance, a few fields of JSON.
            request.setMaxReplyBytes(qint64{1} << 20);
            request.setDeadline(30'000);
            hx::net::NetworkReply* reply = GetNetworkAccessManager()->get(request);
            // With the window as context the slot is dropped when the window goes, so `self` needs
            // no further test inside.
            connect(reply, &hx::net::NetworkReply::finished, self, [self, reply] {
                // Deferred, because the reply is still sending the signal that this slot answers.
                // It comes first so that each return below leaves the reply cleaned up.
                reply->deleteLater();
                // Read before the error test, as a failed request may carry the server's
                // explanation in its body. That text is preferred to the general error string and
                // passes through BoundedErrorMessage.
                const QByteArray body = reply->readAll();
                if (reply->error() != hx::net::NetworkReply::NoError) {
                    qWarning() << "[AI] balance check failed:" << reply->errorString();
                    MessageBoxDialog::Error(self, tr("AI"),
                                            tr("Failed to check balance: %1")
                                                .arg(AiInferenceClient::BoundedErrorMessage(
                                                    body.isEmpty() ? reply->errorString() : QString::fromUtf8(body))));
                    return;
                }
                const QJsonValue balance = QJsonDocument::fromJson(body).object().value("balanceUsd");
                // A missing balance is no balance of nought.
                if (!balance.isDouble()) {
                    // One test covers several cases: malformed JSON and a reply that is no object
                    // both give an empty object, in which the value is undefined. A balance sent
                    // as a string is refused too.
                    qWarning() << "[AI] balance check failed: the answer holds no balance";
                    MessageBoxDialog::Error(self, tr("AI"),
                                            tr("Failed to check balance: %1").arg(tr("the answer holds no balance.")));
                    return;
                }
                qDebug() << "[AI] balance:" << balance.toDouble();
                // Two fixed decimals, so 12.5 is shown as $12.50.
                MessageBoxDialog::Info(self, tr("AI"),
                                       tr("Your AI credit balance is $%1").arg(balance.toDouble(), 0, 'f', 2));
            });
        },
        false);
}

// `path` is appended to the base address as it stands, so it has to begin with a slash.
void BoardWindow::OpenAiFrontendPage(const QString& path)
{
    const QString base = ServiceAddresses::Current().aiFrontend;
    if (base.isEmpty()) {
        MessageBoxDialog::Error(this, tr("AI"), tr("Frontend base URL is not configured."));
        return;
    }
    hx::platform::OpenWebUrl(QUrl(base + path));
}

QString BoardWindow::NoAiSignInText()
{
    return tr("AI features need a sign-in service, and none is configured.");
}

// Any one of the three is enough. A stored refresh token counts even if the access token has run
// out, so true does not promise that a request can be sent without a refresh.
bool BoardWindow::HasUsableAiCredentials(const char* logLine)
{
    AuthManager* auth = GetAuthManager();
    if (auth && (!auth->GetRefreshToken().isEmpty() || auth->HasValidAccessToken() ||
                 auth->GetState() == AuthState::Authenticated))
        return true;
    qDebug().noquote() << logLine;
    return false;
}

void BoardWindow::StartAiSignInIfIdle()
{
    AuthManager* auth = GetAuthManager();
    // A login or refresh that is already running is left alone rather than started over.
    if (auth && auth->GetState() != AuthState::LoggingIn && auth->GetState() != AuthState::Refreshing)
        auth->StartLogin();
}

// Shows the reason itself whenever it returns false, so callers just return. Credentials are
// tested before the queue, so a user who lacks both is first asked to sign in.
bool BoardWindow::CanStartAiBatch(bool hasQueue, const char* logLine, const QString& signInText,
                                  const QString& noProjectText)
{
    if (!HasUsableAiCredentials(logLine)) {
        // Asking to sign in where there is nowhere to sign in would only bring a second box saying that it failed.
        const AuthManager* auth = GetAuthManager();
        if (!auth || !auth->IsConfigured()) {
            MessageBoxDialog::Info(this, tr("AI"), NoAiSignInText());
            return false;
        }
        MessageBoxDialog::Info(this, tr("AI"), signInText);
        // The command is not resumed after the sign-in: false ends it, and the user has to choose
        // it again.
        StartAiSignInIfIdle();
        return false;
    }
    if (!hasQueue) {
        MessageBoxDialog::Info(this, tr("AI"), noProjectText);
        return false;
    }
    return true;
}

void BoardWindow::OnTagSelectedImages()
{
    Canvas* canvas = GetActiveCanvas();
    if (!canvas)
        return;
    const QList<ImageItem*> images = canvas->GetCanvasItems<ImageItem>(true);
    if (images.isEmpty()) {
        MessageBoxDialog::Info(this, tr("AI"), tr("Select one or more images to tag."));
        return;
    }
    auto* queue = ProjectQueue<ImageTaggingSubsystem>();
    if (!CanStartAiBatch(queue, "[AI] no usable AI credentials, cannot tag images", tr("Sign in to use AI tagging."),
                         tr("AI tagging is available after you open a project.")))
        return;
    // RunBatch takes the base type, and a list of ImageItem pointers does not convert to a list of
    // BaseRectItem pointers by itself.
    QList<BaseRectItem*> items(images.cbegin(), images.cend());
    // The result type is given with its const reference, because it must match the parameter of
    // the taggingFinished signal exactly.
    RunBatch<ImageTaggingSubsystem, const QList<QString>&>(
        this, queue, items, &imagecaption::GetCaptionSourcePixmap, &ImageTaggingSubsystem::EnqueueTagRequest,
        &ImageTaggingSubsystem::taggingFinished, &ImageTaggingSubsystem::taggingFailed,
        {"tags", QT_TR_NOOP("Auto-tag image"),
         [](const BaseRectItem& item, const QList<QString>& tags) {
             const QStringList current = item.GetTags();
             const QStringList merged = MergeTags(current, tags);
             // If the item already has "cat" and the answer is {"Cat"}, the merged list equals the
             // current one, and no empty undo step is made.
             return tags.isEmpty() || merged == current ? QVariant() : QVariant(merged);
         }},
        [this](int failures, const QStringList& reasons) {
            MessageBoxDialog::Info(
                this, tr("AI"),
                reasons.isEmpty()
                    ? tr("%n image(s) could not be tagged. Open the AI Tagging panel for details.", nullptr, failures)
                    : tr("%n image(s) could not be tagged: %1", nullptr, failures).arg(reasons.join(u'\n')));
        },
        [this] { MessageBoxDialog::Info(this, tr("AI"), tr("The selected images have no picture to tag.")); });
}

void BoardWindow::OnCaptionSelectedItems()
{
    Canvas* canvas = GetActiveCanvas();
    if (!canvas)
        return;
    QList<BaseRectItem*> items;
    for (ImageItem* image : canvas->GetCanvasItems<ImageItem>(true))
        items << image;
    // Link cards go through the same batch as images, queued after them, so one count and one
    // report cover both.
    for (WebLinkItem* link : canvas->GetCanvasItems<WebLinkItem>(true))
        items << link;
    if (items.isEmpty()) {
        MessageBoxDialog::Info(this, tr("AI"), tr("Select one or more images, videos, PDFs or link cards to caption."));
        return;
    }
    auto* queue = ProjectQueue<ImageCaptioningSubsystem>();
    if (!CanStartAiBatch(queue, "[AI] no usable AI credentials, cannot caption items",
                         tr("Sign in to use AI captioning."),
                         tr("AI captioning is available after you open a project.")))
        return;
    RunBatch<ImageCaptioningSubsystem, const QString&>(
        this, queue, items, &imagecaption::GetCaptionSourcePixmap, &ImageCaptioningSubsystem::EnqueueCaptionRequest,
        &ImageCaptioningSubsystem::captioningFinished, &ImageCaptioningSubsystem::captioningFailed,
        {"label", QT_TR_NOOP("Auto-caption item"),
         [](const BaseRectItem& item, const QString& caption) {
             // A caption replaces the label, where tags are merged. An empty caption or one equal
             // to the label changes nothing, so an existing label is not wiped.
             return caption.isEmpty() || caption == item.GetLabel() ? QVariant() : QVariant(caption);
         }},
        [this](int failures, const QStringList& reasons) {
            MessageBoxDialog::Info(
                this, tr("AI"),
                reasons.isEmpty()
                    ? tr("%n item(s) could not be captioned. Open the AI Captioning panel for details.", nullptr,
                         failures)
                    : tr("%n item(s) could not be captioned: %1", nullptr, failures).arg(reasons.join(u'\n')));
        },
        [this] { MessageBoxDialog::Info(this, tr("AI"), tr("The selected items have no image to caption.")); });
}

void BoardWindow::EnsureAiQueuePanels()
{
    // The two panels are made together, so this one pointer stands for both.
    if (m_self->captioningView)
        return;
    m_self->captioningView = new ImageCaptioningView(this);
    m_self->captioningView->hide();
    m_self->taggingView = new ImageTaggingView(this);
    m_self->taggingView->hide();
    // The casts give the braced list a single element type, which two different view classes would
    // not.
    for (ImageQueueView* view :
         {static_cast<ImageQueueView*>(m_self->captioningView), static_cast<ImageQueueView*>(m_self->taggingView)})
        view->SetConstraintsExtraEdgeMargins(m_self->panelMargins);
    AttachAiQueuePanels();
}

void BoardWindow::AttachAiQueuePanels()
{
    // Before the panels exist there is nothing to attach, and EnsureAiQueuePanels calls this again
    // when it makes them.
    if (!m_self->captioningView)
        return;
    // Each panel is given the queue of the project that is current now, or null if there is no
    // subsystem registry, so this has to be repeated for another project.
    m_self->captioningView->SetSubsystem(ProjectQueue<ImageCaptioningSubsystem>());
    m_self->taggingView->SetSubsystem(ProjectQueue<ImageTaggingSubsystem>());
}

namespace {

/// The queue panels open one above the other near the board's top-left corner, clear of the tab strip.
constexpr QPoint kCaptioningViewOffset(16, 64);
// Leaves a gap of 12 below the captioning panel: with a panel height of 300, say, y would be 64 +
// 300 + 12 = 376.
constexpr QPoint kTaggingViewOffset = kCaptioningViewOffset + QPoint(0, ImageQueueView::kSize.height() + 12);

void TogglePanel(ImageQueueView* view, const QWidget* board, const QPoint& offset)
{
    // A minimized panel counts as hidden: the entry brings it back.
    if (view->isVisible() && !view->isMinimized())
        view->close();
    else
        view->ShowOver(board, offset);
}

} // namespace

void BoardWindow::OnToggleCaptioningView()
{
    // Must come first, since the view pointers are not set until the panels are made.
    EnsureAiQueuePanels();
    const Canvas* canvas = GetActiveCanvas();
    TogglePanel(m_self->captioningView, canvas ? canvas->viewport() : nullptr, kCaptioningViewOffset);
}

void BoardWindow::OnToggleTaggingView()
{
    EnsureAiQueuePanels();
    const Canvas* canvas = GetActiveCanvas();
    // Without an active board the panel is toggled all the same, with null as the widget to place
    // it over.
    TogglePanel(m_self->taggingView, canvas ? canvas->viewport() : nullptr, kTaggingViewOffset);
}
