#pragma once

#include "app/ai/AiModelInfo.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUuid>

#include <functional>
#include <utility>

class AiEditorPanel;
class AiInferenceClient;
class AuthManager;
class BoardCanvas;
class FileDownloader;
class ImageItem;
class ProgressItem;
class QAction;

/// Runs AI image edits on a board: offers one action per usable model of the AI platform, opens the editor panel for
/// the selected image items, sends the run once the user is signed in, follows the platform's job by polling, and
/// puts the downloaded result on the board as a new, selected item.
///
/// One run at a time: a new Run abandons the one in progress, whose late replies are then dropped. GUI thread only.
class AiImageEditor : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPollIntervalMs = 3000;
    static constexpr qint64 kJobTimeoutMs = 180000;

    /// `parent` hosts the panel, the message boxes and the notifications.
    AiImageEditor(BoardCanvas* canvas, AuthManager* auth, const QString& apiBaseUrl, QWidget* parent);
    ~AiImageEditor() override;

    /// A result that arrives later goes to the canvas held then.
    void SetCanvas(BoardCanvas* canvas);
    /// A new address forgets the catalogue; an empty one removes the model actions.
    void SetApiBaseUrl(const QString& url);
    void StartEditingSelectedImages();
    /// From a valid Run until its result is on the board or the run has failed.
    bool IsRunning() const { return m_running; }
    /// How often a job is polled and how long it may run; `kPollIntervalMs` and `kJobTimeoutMs` unless changed.
    void SetJobTiming(int pollIntervalMs, qint64 timeoutMs)
    {
        m_pollIntervalMs = pollIntervalMs;
        m_jobTimeoutMs = timeoutMs;
    }

    bool event(QEvent* e) override;

private:
    // Opening the panel
    void StartEditingSelectedImagesWithModel(const QString& modelId);
    void EnsureSignedIn(const std::function<void()>& then);
    void AfterSignedIn();
    void BuildImagePaths();
    void OnModelsReady(const QList<AiModelInfo>& models);
    static QList<AiModelInfo> FilterModelsForSelection(const QList<AiModelInfo>& models);
    void ShowEditor(const QList<AiModelInfo>& models, const QString& presetModelId);

    // Model actions
    void StartModelActionsLoad();
    void ApplyModelActionsToSearch(const QList<AiModelInfo>& models);
    void ClearModelActions();
    void UpdateModelActionVisibility();
    void OnModelActionTriggered();

    // A run
    void OnRunRequested(const QString& modelId, const QJsonObject& input);
    void OnRunReady();
    void DoInfer();
    void OnInferResponse(const QJsonObject& reply);
    /// Handles a reply that names the job's state; false when the job is still running.
    bool HandleJobReply(const QJsonObject& reply);
    QString JobStatus(const QJsonObject& reply) const;
    QString JobError(const QJsonObject& reply) const;
    /// The result's address and the member that held it ("video", "image", "url" or "media").
    std::pair<QString, QString> ExtractOutputUrl(const QJsonObject& reply) const;
    void StartJobPolling();
    void PollJob();
    void StopJobPolling();
    void DownloadAndAdd(const QString& url, const QString& key);
    void ShowProgressItem();
    void RemoveProgressItem();
    /// The placeholder the run put on its board is gone: the board was closed, or cleared for another.
    bool RunBoardClosed() const;
    /// Fails the run when its board is gone, so that its result lands on no other board; true then.
    bool FailIfRunBoardClosed();
    void ShowResultNotification(const QUuid& uid, bool isVideo);
    void FinishJobFailure(const QString& message);
    void FinishInsufficientCredits();
    void DoPurchaseCredits();
    void ReportError(const QString& message) const;
    void Translate();
    /// Ends the run: its replies that are still under way are dropped.
    void EndRun();

    BoardCanvas* m_canvas = nullptr;
    QMetaObject::Connection m_selectionConnection;
    AuthManager* m_auth = nullptr;
    AiInferenceClient* m_client = nullptr;
    QWidget* m_parentWidget = nullptr;
    QPointer<AiEditorPanel> m_panel;
    bool m_running = false;
    QList<QAction*> m_modelActions;
    QString m_presetModelId;
    QString m_apiBaseUrl;
    bool m_actionsLoading = false;
    QList<QPointer<ImageItem>> m_selectedItems;
    QList<QString> m_imagePaths;
    QHash<QString, QPixmap> m_thumbnails;
    QList<AiModelInfo> m_offeredModels;
    AiModelInfo m_currentModel;
    QJsonObject m_input;
    QString m_idempotencyKey;
    QPointer<ProgressItem> m_progressItem;
    /// The board the run began on, where its result goes: the board in view may be another by the time it comes.
    QPointer<BoardCanvas> m_runCanvas;
    /// Set while the run's placeholder should be on its board.
    bool m_progressPlaced = false;
    QString m_jobId;
    QTimer m_pollTimer;
    QElapsedTimer m_jobClock;
    int m_pollIntervalMs = kPollIntervalMs;
    qint64 m_jobTimeoutMs = kJobTimeoutMs;

    /// Counts the runs; a reply carries the count of its run and is dropped when another run has begun since.
    quint64 m_runId = 0;
    bool m_polling = false;
    bool m_pollInFlight = false;
    QPointer<FileDownloader> m_download;
};
