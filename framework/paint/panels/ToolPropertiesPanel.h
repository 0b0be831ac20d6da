#pragma once

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

class QComboBox;
class QSpinBox;
class QStackedWidget;
class QVBoxLayout;

namespace hx::ui::components {
class Slider;
class Toggle;
} // namespace hx::ui::components

namespace hx::ui::widgets {
class CurveEditor;
class OpacitySlider;
} // namespace hx::ui::widgets

namespace hx::paint {

class Brush;
class PaintCanvas;
class PaintCanvasView;
class PainterSettings;

/// The settings of the active tool. It keeps no brush state: every control writes straight into the document, and every
/// change of the document is read back.
class ToolPropertiesPanel : public QWidget
{
    Q_OBJECT

public:
    /// `settings` is not owned and may be null.
    explicit ToolPropertiesPanel(PainterSettings* settings, const QSet<QString>& hiddenBrushIds = {},
                                 QWidget* parent = nullptr);
    ~ToolPropertiesPanel() override;

    void SetSettings(PainterSettings* settings);
    /// Either may be null.
    void AttachDocument(PaintCanvas* canvas, PaintCanvasView* view);
    /// Shows the tool's page, and gives the document the preset and shape remembered for painting or for erasing.
    void SetActiveTool(const QString& toolId);
    bool IsEraserMode() const;
    /// The host calls it again after Translate(), which shows every control.
    void SetAdvancedBrushVisible(bool visible);
    /// Reads the document's brush, smoothing and colour into the controls, with their signals blocked.
    void RefreshFromCanvas();
    void SyncShapeUi();
    /// Builds all pages anew.
    void Translate();

    // Presets and taper preferences
    /// Lists the registered brushes that are not hidden; rebuilt only when their number changed.
    void EnsurePresetItems();
    /// Replaces the document's brush by a new one of the item's kind, keeping only the diameter.
    void ApplyPreset(int index);
    /// Gives the stroke brush the stored taper, when one was ever stored.
    void ApplyTaperPrefsToBrush();
    void SaveTaperPrefs();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct BrushControls {
        QComboBox* preset = nullptr;
        ui::components::Slider* radius = nullptr;
        ui::components::Slider* hardness = nullptr;
        ui::widgets::OpacitySlider* opacity = nullptr;
        ui::components::Slider* spacing = nullptr;
        QComboBox* smoothingMode = nullptr;
        ui::components::Slider* smoothingAmount = nullptr;
        ui::components::Toggle* fade = nullptr;
        ui::components::Slider* fadeLength = nullptr;
        ui::components::Slider* startSize = nullptr;
        ui::widgets::CurveEditor* taperCurve = nullptr;
        ui::components::Toggle* pressure = nullptr;
        QComboBox* shape = nullptr;
    };

    // Pages
    void BuildPages();
    QWidget* BuildBrushPage();
    void AddAdvancedBrushControls(QVBoxLayout* layout);
    void ConnectBrushControls();
    QWidget* BuildSelectionPage();
    QWidget* BuildMovePage();
    QWidget* BuildDefaultPage();
    void ShowPage(int index);

    // Between the controls and the document
    Brush* StrokeBrush() const;
    void ApplyBrushControls();
    void ApplySmoothingControls();
    void ShowBrush(const Brush& brush);
    void ShowStrokeColor();

    PainterSettings* m_settings;
    const QSet<QString> m_hiddenBrushIds;
    QPointer<PaintCanvas> m_canvas;
    QPointer<PaintCanvasView> m_view;
    QList<QMetaObject::Connection> m_documentConnections;
    QString m_activeToolId;
    QStackedWidget* m_pages;
    BrushControls m_controls;
    ui::components::Slider* m_featherSlider = nullptr;
    QSpinBox* m_growSpin = nullptr;
    QList<QWidget*> m_advancedWidgets;
};

} // namespace hx::paint
