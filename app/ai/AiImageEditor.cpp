/*
 * Fetches the model catalogue, keeps one registered action per usable model, and opens the panel
 * in which a run is set up. A start, with or without a preset model, passes through sign-in, image
 * paths, catalogue and filter to ShowEditor, whose panel then signals OnRunRequested. Apart from
 * that, StartModelActionsLoad fills the actions at construction, after a sign-in and on a new
 * address, and selection changes show or hide them. Both paths use the same process-wide catalogue
 * and the same filter.
 */
#include "app/ai/AiImageEditor.h"
#include "framework/ui/icons/Icons.h"

#include "app/ai/AiEditorPanel.h"
#include "app/ai/AiInferenceClient.h"
#include "app/ai/AuthManager.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/items/media/ImageItem.h"
#include "app/items/media/video/VideoItem.h"
#include "framework/Application.h"
#include "framework/input/InputManager.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/dialogs/MessageBoxDialog.h"

#include <QAction>
#include <QGraphicsScene>
#include <QSet>

namespace {

// Shared by every editor of the process, so that the catalogue is fetched once. It belongs to the address it came
// from: an editor made later for another platform fetches its own.
bool g_models_fetched = false;
// Replaced together with its address by StoreModels. SetApiBaseUrl empties it for every editor of
// the process.
QList<AiModelInfo> g_cached_models;
QString g_cached_models_url;

// The address alone is not enough, because SetApiBaseUrl clears the list and the flag but leaves
// the address. After a switch from A to B and back to A before B has answered, the address still
// matches while the list is empty; the flag forces a new fetch.
bool HasModelsFor(const QString& url)
{
    return g_models_fetched && g_cached_models_url == url;
}

void StoreModels(const QString& url, const QJsonObject& reply)
{
    g_cached_models_url = url;
    g_cached_models = ParseAiModels(reply);
    // An empty catalogue, as from a platform in the middle of an update, is asked for again next time instead of
    // refusing every edit until the program restarts.
    g_models_fetched = !g_cached_models.isEmpty();
}

// Compared with exact case, unlike the status in FilterModelsForSelection.
const QSet<QString>& ImageInputModalities()
{
    static const QSet<QString> kModalities{"image-editing", "image-to-image", "image-upscaling", "image-to-video",
                                           "inpainting",    "upscale",        "text-to-image"};
    return kModalities;
}

// Null without an application object; callers then skip the registration and keep the action
// itself.
hx::input::InputManager* Inputs()
{
    hx::Application* application = hx::Application::Get();
    return application ? application->GetInputManager() : nullptr;
}

} // namespace

AiImageEditor::AiImageEditor(BoardCanvas* canvas, AuthManager* auth, const QString& apiBaseUrl, QWidget* parent)
    : QObject(parent)
    , m_canvas(canvas)
    , m_auth(auth)
    , m_client(new AiInferenceClient(apiBaseUrl, auth, this))
    , m_parentWidget(parent)
    , m_apiBaseUrl(apiBaseUrl)
{
    if (m_canvas && m_canvas->scene())
        m_selectionConnection = connect(m_canvas->scene(), &QGraphicsScene::selectionChanged, this,
                                        &AiImageEditor::UpdateModelActionVisibility);
    // The load below gives up when there is no token yet, so each sign-in tries it again.
    if (m_auth) {
        connect(m_auth, &AuthManager::authStateChanged, this, [this](AuthState state) {
            if (state == AuthState::Authenticated)
                StartModelActionsLoad();
        });
    }
    StartModelActionsLoad();
}

// The actions are children of this object and would be deleted with it anyway; this takes them out
// of the InputManager first.
AiImageEditor::~AiImageEditor()
{
    ClearModelActions();
}

void AiImageEditor::SetCanvas(BoardCanvas* canvas)
{
    if (canvas == m_canvas)
        return;
    // Otherwise selection changes on the old board would go on updating the actions.
    if (m_selectionConnection)
        disconnect(m_selectionConnection);
    m_canvas = canvas;
    if (m_canvas && m_canvas->scene())
        m_selectionConnection = connect(m_canvas->scene(), &QGraphicsScene::selectionChanged, this,
                                        &AiImageEditor::UpdateModelActionVisibility);
    UpdateModelActionVisibility();
}

void AiImageEditor::SetApiBaseUrl(const QString& url)
{
    // Handed on even when unchanged; the early return below only spares the catalogue and the
    // actions.
    m_client->SetApiBaseUrl(url);
    if (url == m_apiBaseUrl)
        return;
    m_apiBaseUrl = url;
    g_models_fetched = false;
    g_cached_models.clear();
    if (url.isEmpty())
        ClearModelActions();
    else
        StartModelActionsLoad();
}

void AiImageEditor::StartEditingSelectedImages()
{
    StartEditingSelectedImagesWithModel(QString());
}

bool AiImageEditor::event(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        Translate();
    return QObject::event(e);
}

// Opening the panel

void AiImageEditor::StartEditingSelectedImagesWithModel(const QString& modelId)
{
    // Sign-in and fetch may finish much later, so the model and the selection are recorded now.
    // What the user selects in the meantime does not change this start.
    m_presetModelId = modelId;
    m_selectedItems.clear();
    m_imagePaths.clear();
    m_thumbnails.clear();
    if (m_canvas) {
        for (ImageItem* item : m_canvas->GetCanvasItems<ImageItem>(true))
            m_selectedItems << item;
    }
    EnsureSignedIn([this] { AfterSignedIn(); });
}

// Calls `then` before returning when a token of either kind is there, otherwise once a login
// succeeds. Without an AuthManager it is not called at all.
void AiImageEditor::EnsureSignedIn(const std::function<void()>& then)
{
    if (!m_auth)
        return;
    if (m_auth->HasValidAccessToken() || !m_auth->GetRefreshToken().isEmpty() ||
        m_auth->GetState() == AuthState::Authenticated) {
        then();
        return;
    }
    // The handler must be able to disconnect itself, but its connection exists only once connect
    // has returned; the shared pointer lets it read the handle afterwards. Connecting comes before
    // StartLogin so that a state change during that call is not missed.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_auth, &AuthManager::authStateChanged, this, [this, connection, then](AuthState state) {
        if (state == AuthState::Authenticated) {
            disconnect(*connection);
            then();
        } else if (state == AuthState::Unauthenticated) {
            // The login ended without success. The wait is dropped, so a later sign-in does not
            // revive this request, and a run that was waiting no longer counts as running.
            disconnect(*connection);
            m_running = false;
        }
    });
    // A login already under way is joined, not started twice.
    if (m_auth->GetState() != AuthState::LoggingIn)
        m_auth->StartLogin();
}

void AiImageEditor::AfterSignedIn()
{
    BuildImagePaths();
    if (HasModelsFor(m_apiBaseUrl)) {
        ApplyModelActionsToSearch(g_cached_models);
        OnModelsReady(g_cached_models);
        return;
    }
    m_client->FetchModels(
        [this](const QJsonObject& reply) {
            StoreModels(m_apiBaseUrl, reply);
            ApplyModelActionsToSearch(g_cached_models);
            OnModelsReady(g_cached_models);
        },
        [this](const QString& message, int) {
            m_running = false;
            ReportError(message);
        });
}

void AiImageEditor::BuildImagePaths()
{
    // Items deleted since the start have become null, and items without a file have nothing to
    // offer the panel.
    for (const QPointer<ImageItem>& item : std::as_const(m_selectedItems)) {
        if (!item)
            continue;
        const QString path = item->GetFilePath();
        if (path.isEmpty())
            continue;
        m_imagePaths << path;
        // For a video the panel also gets its frame as a picture, filed under the same path. Plain
        // images get no entry.
        if (auto* video = qobject_cast<VideoItem*>(item.data())) {
            if (const QPixmap& frame = video->GetFrame(); !frame.isNull())
                m_thumbnails.insert(path, frame);
        }
    }
}

void AiImageEditor::OnModelsReady(const QList<AiModelInfo>& models)
{
    const QList<AiModelInfo> usable = FilterModelsForSelection(models);
    if (usable.isEmpty()) {
        m_running = false;
        hx::ui::widgets::MessageBoxDialog::Info(m_parentWidget, tr("AI Edit"),
                                                tr("No AI model supports the current selection."), QMessageBox::Ok,
                                                QMessageBox::Ok);
        return;
    }
    ShowEditor(usable, m_presetModelId);
}

// Judges by modality and status alone; the selection plays no part. A model without a status
// counts as active.
QList<AiModelInfo> AiImageEditor::FilterModelsForSelection(const QList<AiModelInfo>& models)
{
    QList<AiModelInfo> usable;
    for (const AiModelInfo& model : models) {
        if (ImageInputModalities().contains(model.modality) &&
            (model.status.isEmpty() || model.status.compare(QLatin1StringView("active"), Qt::CaseInsensitive) == 0))
            usable << model;
    }
    return usable;
}

void AiImageEditor::ShowEditor(const QList<AiModelInfo>& models, const QString& presetModelId)
{
    // OnRunRequested looks the chosen id up in this list.
    m_offeredModels = models;
    // An existing panel is refilled and not connected again, or one Run would arrive twice.
    if (!m_panel) {
        m_panel = new AiEditorPanel(models, m_imagePaths, m_thumbnails, presetModelId, m_parentWidget);
        connect(m_panel, &AiEditorPanel::runRequested, this, &AiImageEditor::OnRunRequested);
    } else {
        m_panel->Setup(models, m_imagePaths, m_thumbnails, presetModelId);
    }
    if (m_parentWidget) {
        // Centre minus half the panel's size: a centre at 960, 540 and a panel of 600 by 400 put
        // its corner at 660, 340.
        const QPoint centre = m_parentWidget->mapToGlobal(m_parentWidget->rect().center());
        m_panel->move(centre - QPoint(m_panel->width() / 2, m_panel->height() / 2));
    }
    hx::ui::BringWindowToFront(m_panel);
    m_panel->setFocus();
    m_presetModelId.clear();
}

// Model actions

void AiImageEditor::StartModelActionsLoad()
{
    if (m_apiBaseUrl.isEmpty())
        return;
    if (HasModelsFor(m_apiBaseUrl)) {
        ApplyModelActionsToSearch(g_cached_models);
        return;
    }
    if (!m_auth || (!m_auth->HasValidAccessToken() && m_auth->GetRefreshToken().isEmpty()) || m_actionsLoading)
        return;
    m_actionsLoading = true;
    m_client->FetchModels(
        [this](const QJsonObject& reply) {
            m_actionsLoading = false;
            StoreModels(m_apiBaseUrl, reply);
            ApplyModelActionsToSearch(g_cached_models);
        },
        [this](const QString&, int) { m_actionsLoading = false; });
}

void AiImageEditor::ApplyModelActionsToSearch(const QList<AiModelInfo>& models)
{
    const QList<AiModelInfo> usable = FilterModelsForSelection(models);
    ClearModelActions();
    for (const AiModelInfo& model : usable) {
        auto* action = new QAction(hx::ui::IconFromFile(QStringLiteral(":/resources/icons/pen.svg")), model.name, this);
        action->setObjectName(QStringLiteral("action_ai_model_%1").arg(model.id));
        action->setToolTip(hx::ui::PlainToolTip(model.description));
        // Read back by OnModelActionTriggered and, for the modality, by
        // UpdateModelActionVisibility.
        action->setProperty("modelId", model.id);
        action->setProperty("modality", model.modality);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &AiImageEditor::OnModelActionTriggered);
        m_modelActions << action;
        if (hx::input::InputManager* inputs = Inputs())
            inputs->RegisterAction(action);
    }
    UpdateModelActionVisibility();
}

void AiImageEditor::ClearModelActions()
{
    for (QAction* action : std::as_const(m_modelActions)) {
        if (hx::input::InputManager* inputs = Inputs())
            inputs->UnregisterAction(action);
        // Must be deferred: a triggered action can lead, with the catalogue cached, straight
        // through AfterSignedIn to this point while its own signal is still being delivered.
        action->deleteLater();
    }
    m_modelActions.clear();
}

void AiImageEditor::UpdateModelActionVisibility()
{
    if (!m_canvas || m_modelActions.isEmpty())
        return;
    // With nothing selected only the "text-to-image" actions show, as they need no picture to
    // start from.
    const bool imageSelected = !m_canvas->GetCanvasItems<ImageItem>(true).isEmpty();
    for (QAction* action : std::as_const(m_modelActions))
        action->setVisible(action->property("modality").toString() == u"text-to-image" || imageSelected);
}

void AiImageEditor::OnModelActionTriggered()
{
    // sender() is set only during a signal's delivery; a direct call finds null and does nothing.
    const auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    if (const QString modelId = action->property("modelId").toString(); !modelId.isEmpty())
        StartEditingSelectedImagesWithModel(modelId);
}
