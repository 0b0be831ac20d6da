/*
 * Builds the painting editor, keeps its documents as tab pages and points the shared panels,
 * actions and status line at the one in front. A tab change, an added document or a closed one
 * leads to UpdateActiveDocument, which attaches the current canvas and view to the panels and
 * rewires undo and redo. The top bar pointer doubles as the sign that the editor is built far
 * enough to be updated. The colour popup and the tool panel share the editor's settings store,
 * which must outlive them.
 */
#include "framework/paint/editor/PainterWidget.h"

#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/editor/BrushModes.h"
#include "framework/paint/editor/PainterActionSet.h"
#include "framework/paint/editor/PainterSettings.h"
#include "framework/paint/layers/PaintLayer.h"
#include "framework/paint/panels/CanvasAppearancePanel.h"
#include "framework/paint/panels/ColorPopup.h"
#include "framework/paint/panels/EditorTopBar.h"
#include "framework/paint/panels/LayerPanel.h"
#include "framework/paint/panels/ToolPropertiesPanel.h"
#include "framework/paint/panels/ToolSelectorPanel.h"
#include "framework/paint/registry/PaintRegistries.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/paint/tools/TextTool.h"
#include "framework/paint/view/PaintCanvasView.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/widgets/color/ColorButton.h"

#include <QAction>
#include <QEvent>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <utility>

namespace hx::paint {

namespace {

constexpr double kFitMarginPx = 16;
constexpr QSize kLayerPanelSize{280, 420};

} // namespace

PainterWidget::PainterWidget(const PainterWidgetConfig& config, QWidget* parent)
    : PainterWidget(nullptr, config, parent)
{
}

PainterWidget::PainterWidget(PainterSettings* settings, const PainterWidgetConfig& config, QWidget* parent)
    : QWidget(parent)
    , m_config(config)
    , m_settings(settings)
{
    // The flag, not the pointer, records who deletes the store: a host's store leaves it false,
    // and the destructor and SetSettings act on it.
    if (!m_settings) {
        m_settings = new QSettingsPainterSettings(QString(), m_config.settingsGroup);
        m_ownsSettings = true;
    }
    BuildTabs();
    // BuildActions walks this set and BuildCanvasArea takes the top bar's key actions from it, so
    // it has to exist before both.
    m_actionSet = new PainterActionSet(this);
    BuildActions();
    BuildCanvasArea();
    BuildOverlays();
}

PainterWidget::~PainterWidget()
{
    // The panels keep the store's address, so they go before an owned store does.
    m_tabs->disconnect(this);
    // m_tabs is null before the delete starts, so a call that arrives while the pages go finds no
    // documents: DocumentCount gives 0 and ActiveCanvas null. The disconnect above keeps
    // currentChanged from running UpdateActiveDocument meanwhile.
    delete std::exchange(m_tabs, nullptr);
    delete m_toolPanel;
    delete m_colorPopup;
    if (m_ownsSettings)
        delete m_settings;
}

void PainterWidget::BuildTabs()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("PainterTabs");
    m_tabs->setTabsClosable(true);
    m_tabs->setTabBarAutoHide(true);
    m_tabs->setDocumentMode(true);
    connect(m_tabs, &QTabWidget::tabCloseRequested, this, &PainterWidget::CloseDocument);
    connect(m_tabs, &QTabWidget::currentChanged, this, &PainterWidget::UpdateActiveDocument);
}

void PainterWidget::BuildCanvasArea()
{
    m_topBar = new EditorTopBar(this);
    m_colorPopup = new ColorPopup(m_settings, this);
    m_toolPanel = new ToolPropertiesPanel(m_settings, m_config.hiddenBrushes, this);
    m_toolPanel->SetAdvancedBrushVisible(m_config.showAdvancedBrushSettings);

    m_layerPanel = new LayerPanel(this);
    m_layerPanel->setFixedSize(kLayerPanelSize);
    connect(m_layerPanel, &LayerPanel::activeLayerChanged, this, &PainterWidget::UpdateTextActionsEnabled);
    connect(m_layerPanel, &LayerPanel::editTextRequested, this, [this] { EditActiveTextLayer(); });
    connect(m_layerPanel, &LayerPanel::rasterizeTextRequested, this, [this] { RasterizeActiveTextLayer(); });

    m_appearancePanel = new CanvasAppearancePanel(this);
    m_appearancePanel->SetCheckerToggleVisible(m_config.showCheckerToggle);
    // Loaded before the signals below are connected, so whatever this sets in the panel cannot set
    // off appearanceChanged and its save.
    LoadCanvasAppearance();
    const auto appearanceChanged = [this] {
        ApplyCanvasAppearanceToAllViews();
        PersistCanvasAppearance();
    };
    connect(m_appearancePanel, &CanvasAppearancePanel::checkerBackgroundChanged, this, appearanceChanged);
    connect(m_appearancePanel, &CanvasAppearancePanel::backgroundColorChanged, this, appearanceChanged);
    connect(m_appearancePanel, &CanvasAppearancePanel::borderStyleChanged, this, appearanceChanged);
    connect(m_appearancePanel, &CanvasAppearancePanel::borderColorChanged, this, appearanceChanged);

    m_topBar->AttachPopup(m_topBar->ColorButton(), m_colorPopup);
    m_topBar->AttachPopup(m_topBar->Button(EditorTopBar::BrushSettings), m_toolPanel);
    m_topBar->AttachPopup(m_topBar->Button(EditorTopBar::Layers), m_layerPanel);
    m_topBar->AttachPopup(m_topBar->Button(EditorTopBar::CanvasAppearance), m_appearancePanel);

    m_topBar->SetKeyAction(m_topBar->ColorButton(), m_actionSet->Action(action_ids::COLOR_POPUP));
    m_topBar->SetKeyAction(m_topBar->Button(EditorTopBar::BrushSettings),
                           m_actionSet->Action(action_ids::BRUSH_SETTINGS));
    m_topBar->SetKeyAction(m_topBar->Button(EditorTopBar::Layers), m_actionSet->Action(action_ids::LAYERS));

    // The configuration hides only the buttons. The popups are built regardless, because
    // UpdateActiveDocument and Translate use them without a null test.
    m_topBar->ColorButton()->setVisible(m_config.allowColor);
    m_topBar->Button(EditorTopBar::BrushSettings)->setVisible(m_config.allowBrushSettings);
    m_topBar->Button(EditorTopBar::Layers)->setVisible(m_config.allowLayers);

    connect(m_topBar->Button(EditorTopBar::Fit), &QAbstractButton::clicked, this, &PainterWidget::FitToWindow);
    connect(m_topBar->ZoomButton(EditorTopBar::ZoomIn), &QAbstractButton::clicked, this, &PainterWidget::ZoomIn);
    connect(m_topBar->ZoomButton(EditorTopBar::ZoomOut), &QAbstractButton::clicked, this, &PainterWidget::ZoomOut);

    BuildQuickControls();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_topBar, 0);
    layout->addWidget(m_tabs, 1);
}

// Documents

PaintCanvas* PainterWidget::NewDocument(const PaintCanvasConfig& canvasConfig)
{
    // The counter starts at 1 and is raised before use, and closing a document does not lower it:
    // after "Document 2" and "Document 3", closing one still makes the next "Document 4".
    ++m_documentCounter;
    return AddDocument(tr("Document %1").arg(m_documentCounter), canvasConfig);
}

PaintCanvas* PainterWidget::AddDocument(const QString& name, const PaintCanvasConfig& canvasConfig)
{
    auto* canvas = new PaintCanvas(canvasConfig);
    // SetCanvasesEditable reaches only documents that exist when it is called, so one added during
    // playback has to start locked here.
    canvas->SetEditable(!IsPlaybackActive());
    ApplyPersistedStrokeSettings(canvas);

    PaintCanvasView* view = CreateView(canvas);
    canvas->setParent(view);
    view->SetCurrentTool(ActiveTool(m_currentToolId));
    ApplyCanvasAppearance(view);

    const int index = m_tabs->addTab(view, name);
    connect(canvas, &PaintCanvas::changed, this, &PainterWidget::UpdateStatus);
    // Choosing another layer changes nothing of the document, so it brings no `changed` of its own.
    connect(canvas, &PaintCanvas::activeLayerChanged, this, &PainterWidget::UpdateStatus);
    // The action signals only a change of its check mark, so a document added while it is on has
    // to read the state here.
    if (QAction* pixelPerfect = Action(action_ids::PIXEL_PERFECT); pixelPerfect && pixelPerfect->isChecked())
        view->SetFilter(RenderFilter::Nearest);

    m_tabs->setCurrentIndex(index);
    // The view has its size only once it is laid out.
    QTimer::singleShot(0, view, [this, view] {
        // Insets come before the fit, which is to allow for what the floating chrome covers. With
        // the view as the timer's context, this is not run if the view is deleted first.
        UpdateViewInsets();
        view->FitContent(kFitMarginPx);
    });

    UpdateActiveDocument();
    UpdateStatus();
    emit activeDocumentChanged();
    emit documentNameChanged(name);
    return canvas;
}

PaintCanvasView* PainterWidget::CreateView(PaintCanvas* canvas)
{
    auto* view = new PaintCanvasView(canvas, m_tabs);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(view, &PaintCanvasView::imageFilesDropped, this,
            [this, view](const QStringList& paths, const QPointF& pos) {
                // Dropping on a view brings its tab to the front first, so that ActiveCanvas is
                // the canvas the files were dropped on.
                const int index = m_tabs->indexOf(view);
                if (index >= 0)
                    m_tabs->setCurrentIndex(index);
                ImportImageFilesIntoDocument(paths, ActiveCanvas(), pos);
            });
    return view;
}

void PainterWidget::CloseCurrentDocument()
{
    CloseDocument(m_tabs->currentIndex());
}

void PainterWidget::CloseDocument(int index)
{
    // A count of 1 returns here whatever the index, which keeps the last document open. With no
    // tabs, CloseCurrentDocument passes -1 and also ends here.
    if (m_tabs->count() < 2 || index < 0 || index >= m_tabs->count())
        return;
    QWidget* page = m_tabs->widget(index);
    // removeTab takes the page out without deleting it, so the page was fetched first and is
    // retired separately.
    m_tabs->removeTab(index);
    ui::RetireWidget(page);
    // Called directly because removing a tab to the right of the current one does not emit
    // currentChanged.
    UpdateActiveDocument();
    emit activeDocumentChanged();
}

// Unlike CloseDocument this goes down to zero documents. It takes index 0 each time because the
// remaining pages move up, and it emits activeDocumentChanged once at the end, however many were
// closed.
void PainterWidget::CloseAllDocuments()
{
    while (m_tabs->count() > 0) {
        QWidget* page = m_tabs->widget(0);
        m_tabs->removeTab(0);
        ui::RetireWidget(page);
    }
    UpdateActiveDocument();
    emit activeDocumentChanged();
}

int PainterWidget::DocumentCount() const
{
    // Gives 0 while the destructor deletes the tabs, which also stops the index checks in
    // DocumentName, SetCurrentDocument and ViewAt from reaching a null m_tabs.
    return m_tabs ? m_tabs->count() : 0;
}

QString PainterWidget::DocumentName(int index) const
{
    if (index < 0 || index >= DocumentCount())
        return {};
    return m_tabs->tabText(index);
}

void PainterWidget::SetCurrentDocument(int index)
{
    if (index >= 0 && index < DocumentCount())
        m_tabs->setCurrentIndex(index);
}

PaintCanvasView* PainterWidget::ViewAt(int index) const
{
    if (index < 0 || index >= DocumentCount())
        return nullptr;
    return qobject_cast<PaintCanvasView*>(m_tabs->widget(index));
}

QList<PaintCanvasView*> PainterWidget::Views() const
{
    QList<PaintCanvasView*> views;
    for (int index = 0; index < DocumentCount(); ++index)
        if (PaintCanvasView* view = ViewAt(index))
            views.append(view);
    return views;
}

PaintCanvas* PainterWidget::CanvasAt(int index) const
{
    const PaintCanvasView* view = ViewAt(index);
    return view ? view->Canvas() : nullptr;
}

PaintCanvas* PainterWidget::ActiveCanvas() const
{
    return m_tabs ? CanvasAt(m_tabs->currentIndex()) : nullptr;
}

PaintCanvasView* PainterWidget::ActiveView() const
{
    return m_tabs ? qobject_cast<PaintCanvasView*>(m_tabs->currentWidget()) : nullptr;
}

void PainterWidget::UpdateActiveDocument()
{
    if (!m_topBar)
        return; // still building
    PaintCanvas* canvas = ActiveCanvas();
    PaintCanvasView* view = ActiveView();
    m_layerPanel->AttachDocument(canvas);
    m_toolPanel->AttachDocument(canvas, view);
    m_colorPopup->AttachDocument(canvas);
    if (m_timeline)
        m_timeline->AttachDocument(canvas, view);

    // Without this the document just left would go on switching the undo and redo actions and
    // refreshing the controls, and repeated calls for one document would stack up duplicates.
    for (const QMetaObject::Connection& connection : std::as_const(m_documentConnections))
        disconnect(connection);
    m_documentConnections.clear();

    QAction* undo = Action(action_ids::UNDO);
    QAction* redo = Action(action_ids::REDO);
    if (canvas) {
        m_documentConnections << connect(canvas, &PaintCanvas::changed, this, &PainterWidget::RefreshCanvasControls);
        m_documentConnections << connect(canvas, &PaintCanvas::strokeBrushChanged, this,
                                         &PainterWidget::RefreshCanvasControls);
        QUndoStack* stack = canvas->GetUndoStack();
        // The stack signals only changes, so the current state is copied once before connecting.
        undo->setEnabled(stack->canUndo());
        redo->setEnabled(stack->canRedo());
        m_documentConnections << connect(stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
        m_documentConnections << connect(stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    } else {
        undo->setEnabled(false);
        redo->setEnabled(false);
    }

    for (PaintCanvasView* each : Views())
        each->SetBrushAdjustMode(PaintCanvasView::BrushAdjustMode::None);

    UpdateOverlayOffsets();
    RefreshCanvasControls();
    RefreshNavigationHints();
    UpdateStatus();
}

void PainterWidget::ApplyPersistedStrokeSettings(PaintCanvas* canvas)
{
    if (!canvas || !m_settings)
        return;
    // A text that QColor cannot read, such as "abc", gives an invalid colour, and the canvas then
    // keeps the one it has. A missing key falls back to black.
    const QColor color(m_settings->Load("color", "#000000").toString());
    if (color.isValid())
        canvas->SetStrokeColor(color);
}

// Tools

PaintTool* PainterWidget::ActiveTool(const QString& id)
{
    if (id.isEmpty())
        return nullptr;
    // A tool is created on first use and reused from m_tools, so TextPlacementRequested is
    // connected once and one request opens one dialog.
    if (PaintTool* cached = m_tools.value(id))
        return cached;
    PaintTool* tool = PaintRegistries::Get().Tools().Create(id, this);
    if (!tool)
        return nullptr;
    m_tools.insert(id, tool);
    if (auto* text = qobject_cast<TextTool*>(tool))
        connect(text, &TextTool::TextPlacementRequested, this, &PainterWidget::OnTextPlacementRequested);
    return tool;
}

void PainterWidget::SelectTool(const QString& id)
{
    PaintTool* tool = ActiveTool(id);
    // An unknown or empty id leaves the previous tool, its id and the panels as they were.
    if (!tool)
        return;
    m_currentToolId = id;
    for (PaintCanvasView* view : Views())
        view->SetCurrentTool(tool);
    if (m_toolSelector)
        m_toolSelector->SetSelectedTool(id);
    if (m_toolPanel)
        m_toolPanel->SetActiveTool(id);
    UpdateStatus();
}

// State

bool PainterWidget::IsPlaybackActive() const
{
    return m_timeline && m_timeline->IsPlaying();
}

void PainterWidget::SetCanvasesEditable(bool editable)
{
    for (int index = 0; index < DocumentCount(); ++index)
        if (PaintCanvas* canvas = CanvasAt(index))
            canvas->SetEditable(editable);
}

void PainterWidget::UpdateStatus()
{
    if (!m_topBar)
        return;
    const PaintCanvas* canvas = ActiveCanvas();
    if (!canvas) {
        m_topBar->SetInfoText(QString());
        return;
    }
    const PaintLayer* layer = canvas->ActiveLayer();
    // Gives for example "1920x1080  |  Frame 12  |  Layer: Ink". The layer name is filled in last,
    // so a "%1" within a name stays as typed and is not taken for a placeholder.
    m_topBar->SetInfoText(tr("%1x%2  |  Frame %3  |  Layer: %4")
                              .arg(canvas->Size().width())
                              .arg(canvas->Size().height())
                              .arg(canvas->CurrentFrame())
                              .arg(layer ? layer->Name() : tr("none")));
}

void PainterWidget::SetSettings(PainterSettings* settings)
{
    // Passing the current store again must stop here: an owned one would be deleted below and then
    // put back into use.
    if (!settings || settings == m_settings)
        return;
    if (m_ownsSettings) {
        delete m_settings;
        m_ownsSettings = false;
    }
    // A host's store has to live as long as the editor uses it, because the popup and the tool
    // panel are given it too.
    m_settings = settings;
    m_colorPopup->SetSettings(settings);
    m_toolPanel->SetSettings(settings);
    RefreshCanvasControls();
}

void PainterWidget::Translate()
{
    m_actionSet->Translate();
    m_topBar->Translate();
    m_toolPanel->Translate();
    m_toolPanel->SetAdvancedBrushVisible(m_config.showAdvancedBrushSettings);
    m_layerPanel->Translate();
    if (m_timeline)
        m_timeline->Translate();
    m_appearancePanel->Translate();
    m_colorPopup->Translate();
    if (m_toolSelector)
        m_toolSelector->Translate();
    RefreshNavigationHints();
    UpdateStatus();
}

void PainterWidget::changeEvent(QEvent* event)
{
    // m_topBar is null until BuildCanvasArea, and Translate uses the panels built there.
    if (event->type() == QEvent::LanguageChange && m_topBar)
        Translate();
    QWidget::changeEvent(event);
}

} // namespace hx::paint
