#pragma once

#include "app/shell/subsystems/ProjectSubsystem.h"

#include <QJsonObject>
#include <QPixmap>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QTimer>
#include <QUuid>

#include <functional>
#include <utility>

class AiInferenceClient;
class AuthManager;

/// Sends images to the AI platform one at a time, each with the subclass's instruction and response schema, and
/// hands the model's answer to the subclass. Keeps a first-in, first-out queue, fails a request that has no answer
/// within `kTimeoutMs`, and can be paused, resumed and cancelled.
///
/// A batch is finished when `PendingCount()` is 0 and `ActiveId()` is null after a `queueStateChanged`.
/// GUI thread only.
class AiImageRequestSubsystem : public ProjectSubsystem
{
    Q_OBJECT

public:
    static constexpr int kTimeoutMs = 60'000;
    /// The longer side of an image as sent, in pixels.
    static constexpr int kMaxImageSidePx = 448;
    static constexpr int kJpegQuality = 85;
    static constexpr int kMaxCompletionTokens = 1024;

    AiImageRequestSubsystem(AuthManager* auth, const QString& apiBaseUrl, QObject* parent = nullptr);
    ~AiImageRequestSubsystem() override;

    /// A null id, and nothing queued, for a null pixmap. On an idle queue the request starts, and may already have
    /// failed, before this returns.
    QUuid EnqueueImageRequest(const QPixmap& pixmap);

    /// How long a request may take from now on; `kTimeoutMs` unless changed.
    void SetTimeoutMs(int ms) { m_timeoutMs = ms; }

    /// A request in flight runs on to its end; nothing new starts until `Resume`.
    void Pause();
    void Resume();
    /// Drops every queued request and abandons the one in flight; none of them is reported as failed. Stays paused
    /// when paused.
    void CancelAll();
    /// Drops one request, as CancelAll drops them all: a queued one leaves the queue, the one in flight is abandoned
    /// and the next one starts. May be called from `requestStarted`, and then nothing is sent for it.
    void Cancel(const QUuid& id);

    bool IsPaused() const { return m_paused; }
    bool IsProcessing() const { return m_inFlight; }
    /// Not counting the request in flight.
    int PendingCount() const { return int(m_pending.size()); }
    /// Null when no request is in flight.
    QUuid ActiveId() const { return m_activeId; }

    void OnProjectClosing() override;
    void Deinitialize() override;

signals:
    /// Before the request is sent.
    void requestStarted(QUuid id);
    void requestFailed(QUuid id, const QString& message);
    /// After every change of the queue, the paused state or the request in flight.
    void queueStateChanged();

protected:
    /// Shown in messages and log lines; not translated.
    virtual QString FeatureName() const = 0;
    virtual QString Prompt() const = 0;
    /// The value of the request's "response_format".
    virtual QJsonObject ResponseFormat() const = 0;
    /// Ends the request with `FinishSuccess` or `FinishFailure`.
    virtual void OnResponseContent(const QUuid& id, const QString& content, const QString& reasoningContent) = 0;
    virtual QString TimeoutMessage() const;

    void ProcessNext();
    void SendRequest(const QUuid& id, const QPixmap& pixmap);
    void ScheduleTimeout(const QUuid& id);
    void FinishSuccess(const QUuid& id);
    void FinishFailure(const QUuid& id, const QString& message);
    void StopActive();
    /// Ends the request as a success, and once the queue has run dry shows the toast that ends the batch, whose
    /// message `summary` gives for the number of requests that succeeded since the queue was last idle.
    void FinishCompleted(const QUuid& id, const QString& notificationId, const QString& title,
                         const std::function<QString(int completed)>& summary);
    /// A "response_format" that asks for a JSON object with the one member `key`, as `schema` describes it.
    static QJsonObject JsonObjectFormat(const QString& name, const QString& key, const QJsonObject& schema);

private:
    /// The toast that ends a batch, over the main window; none without one.
    static void ShowCompletionNotification(const QString& id, const QString& title, const QString& message);
    void OnReply(const QUuid& id, const QJsonObject& reply);
    void OnError(const QUuid& id, const QString& message, int status);

    QPointer<AuthManager> m_auth;
    AiInferenceClient* m_client = nullptr;
    QQueue<std::pair<QUuid, QPixmap>> m_pending;
    bool m_inFlight = false;
    bool m_paused = false;
    QUuid m_activeId;
    QTimer m_timeout;
    int m_timeoutMs = kTimeoutMs;
    int m_completedCount = 0;
};
