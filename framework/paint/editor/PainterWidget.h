#pragma once

#include "framework/paint/editor/PainterWidgetConfig.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

class ColorSampler;
class QAction;
class QTabWidget;

namespace hx::ui::components {
class Slider;
}

namespace hx::ui::widgets {
class EdgeOverlayToolbar;
class ShortcutHintBar;
} // namespace hx::ui::widgets

namespace hx::paint {

class CanvasAppearancePanel;
class ColorPopup;
class EditorTopBar;
class LayerPanel;
class PaintCanvas;
class PaintCanvasView;
class PainterActionSet;
class PainterSettings;
class PaintTool;
class TextLayer;
class TimelineWidget;
class ToolPropertiesPanel;
class ToolSelectorPanel;

/// The painting editor: any number of documents, each shown by its own view as one tab, with the top bar and its
/// popups, the floating quick tools, timeline and shortcut hints, the editor's actions and a settings store. A host
/// tailors it through its configuration, which the editor copies once.
///
/// With no document every command does nothing. GUI thread only.
class PainterWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PainterWidget(const PainterWidgetConfig& config = {}, QWidget* parent = nullptr);
    /// A null store makes the editor keep its own in "painter.ini", in the configuration's settings group.
    PainterWidget(PainterSettings* settings, const PainterWidgetConfig& config, QWidget* parent = nullptr);
    ~PainterWidget() override;

    // Documents. A document is a canvas owned by its view, which is a tab page.
    /// Named "Document N", counting from 2.
    PaintCanvas* NewDocument(const PaintCanvasConfig& canvasConfig = {});
    PaintCanvas* AddDocument(const QString& name, const PaintCanvasConfig& canvasConfig = {});
    /// The last document is never closed this way.
    void CloseCurrentDocument();
    void CloseDocument(int index);
    void CloseAllDocuments();
    int DocumentCount() const;
    /// Empty for an index out of range.
    QString DocumentName(int index) const;
    void SetCurrentDocument(int index);
    PaintCanvas* CanvasAt(int index) const;
    PaintCanvas* ActiveCanvas() const;
    PaintCanvasView* ActiveView() const;

    // What the host reaches
    PainterSettings* Settings() const { return m_settings; }
    /// A store given here is never deleted by the editor. Values already read from the old store are not read again.
    void SetSettings(PainterSettings* settings);
    /// Null without animation.
    TimelineWidget* Timeline() const { return m_timeline; }
    const PainterWidgetConfig& Config() const { return m_config; }
    PainterActionSet* ActionSet() const { return m_actionSet; }
    /// Null when there is no action of that id.
    QAction* Action(const QString& id) const;

    // Tools: one object per id, shared by every document
    /// Null for an empty or unregistered id.
    PaintTool* ActiveTool(const QString& id);
    void SelectTool(const QString& id);
    QString CurrentToolId() const { return m_currentToolId; }

    // State
    bool IsPlaybackActive() const;
    void SetCanvasesEditable(bool editable);
    void UpdateActiveDocument();
    void UpdateStatus();
    void Translate();

    // Edit and selection commands
    void Undo();
    void Redo();
    void Cut();
    /// Copy, Paste and Delete act on keys while the timeline has the focus.
    void Copy();
    void Paste();
    void SelectAll();
    void ClearSelection();
    void InvertSelection();
    void DeleteSelectedPixels();

    // Layer and text commands
    void AddPaintLayer();
    void AddWhiteMask();
    void AddBlackMask();
    void RemoveActiveLayer();
    void EditActiveTextLayer();
    void RasterizeActiveTextLayer();
    void UpdateTextActionsEnabled();

    // Key commands
    void InsertKey();
    void ExtendKey();
    void ExtendKeyFixed();
    void DeleteKey();
    void CopyKey();
    void PasteKey();
    void DeleteKeysInRange();

    // View, popups and brush steps
    void FitToWindow();
    void ZoomIn();
    void ZoomOut();
    void ToggleBrushSettings();
    void ToggleLayersPanel();
    void DecreaseBrushSize();
    void IncreaseBrushSize();
    void DecreaseBrushOpacity();
    void IncreaseBrushOpacity();
    void StepBrushDiameter(int direction);
    void StepBrushOpacity(int delta);
    void TogglePixelPerfect(bool enabled);
    bool IsNonDistractionMode() const { return m_nonDistractionMode; }

    // Canvas appearance
    void ApplyCanvasAppearanceToAllViews();
    void PersistCanvasAppearance();

    // The floating chrome, for hosts and tests
    ui::widgets::EdgeOverlayToolbar* QuickToolsOverlay() const { return m_quickToolsOverlay; }
    ui::widgets::EdgeOverlayToolbar* TimelineOverlay() const { return m_timelineOverlay; }
    ui::widgets::ShortcutHintBar* HintBar() const { return m_hintBar; }
    ui::components::Slider* BrushSizeSlider() const { return m_brushSizeSlider; }
    ui::components::Slider* BrushOpacitySlider() const { return m_brushOpacitySlider; }
    EditorTopBar* TopBar() const { return m_topBar; }
    CanvasAppearancePanel* AppearancePanel() const { return m_appearancePanel; }
    LayerPanel* Layers() const { return m_layerPanel; }
    ToolPropertiesPanel* ToolPanel() const { return m_toolPanel; }
    ToolSelectorPanel* ToolSelector() const { return m_toolSelector; }
    QTabWidget* Tabs() const { return m_tabs; }

public slots:
    /// Pastes each readable image into the active layer, centred on `docPos`; other files are skipped.
    void ImportImageFilesIntoDocument(const QList<QString>& filePaths, hx::paint::PaintCanvas* canvas,
                                      const QPointF& docPos);
    void ToggleNonDistractionMode();
    void ToggleTimelineVisibility(bool visible);
    void SetNavigationHintsVisible(bool visible);

signals:
    /// After a document is added or closed, not after a tab switch by the user.
    void activeDocumentChanged();
    void documentNameChanged(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building
    void BuildTabs();
    void BuildActions();
    void BuildCanvasArea();
    void BuildQuickControls();
    void ConnectQuickSliders();
    void BuildOverlays();
    void BuildTimelineOverlay();
    void BuildHintBar();
    void RestoreViewToggles();
    void ConfigureOverlay(ui::widgets::EdgeOverlayToolbar* overlay, const QString& name);

    // Documents
    PaintCanvasView* CreateView(PaintCanvas* canvas);
    PaintCanvasView* ViewAt(int index) const;
    QList<PaintCanvasView*> Views() const;
    void ApplyPersistedStrokeSettings(PaintCanvas* canvas);
    void OnTextPlacementRequested(hx::paint::PaintCanvas* canvas, const QPointF& pos);
    /// Edits `layer`, or places new text at `pos` without one. True when the document changed.
    bool RunTextDialog(PaintCanvas* canvas, int frame, TextLayer* layer, const QPointF& pos);
    TextLayer* EditableTextLayer() const;
    void AddMask(const QColor& fill);

    // Overlays and controls that follow the active document
    void UpdateOverlayOffsets();
    /// Arranges the quick tools to fit above the timeline, and tells the views what the chrome covers.
    void FitOverlays();
    void FitQuickTools();
    void KeepHintsClearOfQuickTools();
    void UpdateViewInsets();
    bool IsTimelineShown() const;
    void RefreshCanvasControls();
    void RefreshNavigationHints();

    // Colour sampling
    void MaybeStartColorSampling();
    bool IsColorSamplingTool() const;
    bool IsColorSampling() const;
    void ApplySampledColor(const QColor& color);
    void SetViewsToolPreviewVisible(bool visible);

    // Canvas appearance
    void LoadCanvasAppearance();
    void ApplyCanvasAppearance(PaintCanvasView* view) const;

    const PainterWidgetConfig m_config;
    PainterSettings* m_settings = nullptr;
    bool m_ownsSettings = false;

    QTabWidget* m_tabs = nullptr;
    EditorTopBar* m_topBar = nullptr;
    LayerPanel* m_layerPanel = nullptr;
    ToolPropertiesPanel* m_toolPanel = nullptr;
    TimelineWidget* m_timeline = nullptr;
    ToolSelectorPanel* m_toolSelector = nullptr;
    ColorPopup* m_colorPopup = nullptr;
    CanvasAppearancePanel* m_appearancePanel = nullptr;
    ui::widgets::EdgeOverlayToolbar* m_timelineOverlay = nullptr;
    ui::widgets::EdgeOverlayToolbar* m_quickToolsOverlay = nullptr;
    ui::widgets::ShortcutHintBar* m_hintBar = nullptr;
    ui::components::Slider* m_brushSizeSlider = nullptr;
    ui::components::Slider* m_brushOpacitySlider = nullptr;
    QWidget* m_quickSliderBox = nullptr;
    PainterActionSet* m_actionSet = nullptr;

    QList<QMetaObject::Connection> m_documentConnections;
    /// Whether each piece of chrome showed when non-distraction mode began.
    QHash<QWidget*, bool> m_overlayRestoreState;
    bool m_nonDistractionMode = false;

    QHash<QString, PaintTool*> m_tools;
    QString m_currentToolId;
    QPointer<ColorSampler> m_colorSampler;
    int m_documentCounter = 1;
};

} // namespace hx::paint
