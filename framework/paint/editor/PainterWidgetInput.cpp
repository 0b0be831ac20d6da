#include "framework/imagecache/UprightImages.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/editor/PainterActionSet.h"
#include "framework/paint/editor/PainterSettings.h"
#include "framework/paint/editor/PainterWidget.h"
#include "framework/paint/panels/CanvasAppearancePanel.h"
#include "framework/paint/view/PaintCanvasView.h"
#include "framework/ui/widgets/color/ColorSampler.h"

#include <QKeyEvent>
#include <QTabWidget>
#include <QWindow>

namespace hx::paint {

namespace {

constexpr int kMaxBorderStyle = 2;

} // namespace

// Colour sampling: Alt held alone with the brush or eraser picks a colour from the screen. Alt pressed with another
// modifier begins a chord, which belongs to its shortcut; a key pressed while the sampler shows ends it likewise.

void PainterWidget::keyPressEvent(QKeyEvent* event)
{
    // What a child of the editor left, the canvas's own keys among it, as the brackets are from anywhere.
    if (PaintCanvasView::StepBrushByBrace(ActiveCanvas(), *event)) {
        event->accept();
        return;
    }
    const bool altAlone = !(event->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier));
    if (event->key() == Qt::Key_Alt && altAlone && !event->isAutoRepeat()) {
        MaybeStartColorSampling();
        if (IsColorSampling()) {
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void PainterWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Alt && !event->isAutoRepeat() && IsColorSampling()) {
        m_colorSampler->CommitAndExit();
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

bool PainterWidget::IsColorSamplingTool() const
{
    return m_currentToolId == QStringLiteral("brush") || m_currentToolId == QStringLiteral("eraser");
}

bool PainterWidget::IsColorSampling() const
{
    // A sampler that has closed is deleted only later, and must not swallow the next press.
    return m_colorSampler && m_colorSampler->isVisible();
}

void PainterWidget::MaybeStartColorSampling()
{
    if (IsColorSampling() || !IsColorSamplingTool() || !ActiveCanvas())
        return;
    auto* sampler = new ColorSampler();
    if (window()->windowHandle())
        sampler->StayAbove(this);
    sampler->SetCommitOnKeyRelease(true, Qt::Key_Alt);
    connect(sampler, &ColorSampler::colorChanged, this, &PainterWidget::ApplySampledColor);
    connect(sampler, &QObject::destroyed, this, [this] {
        if (!IsColorSampling())
            SetViewsToolPreviewVisible(true);
    });
    m_colorSampler = sampler;
    SetViewsToolPreviewVisible(false);
    sampler->show();
}

void PainterWidget::ApplySampledColor(const QColor& color)
{
    PaintCanvas* canvas = ActiveCanvas();
    if (!canvas || !color.isValid())
        return;
    canvas->SetStrokeColor(color);
    if (m_settings)
        m_settings->Save("color", color.name());
}

void PainterWidget::SetViewsToolPreviewVisible(bool visible)
{
    for (PaintCanvasView* view : Views())
        view->SetToolPreviewVisible(visible);
}

// Dropped images

void PainterWidget::ImportImageFilesIntoDocument(const QList<QString>& filePaths, PaintCanvas* canvas,
                                                 const QPointF& docPos)
{
    if (!canvas)
        return;
    bool pasted = false;
    for (const QString& path : filePaths) {
        // Through the path, which reads only a regular file: a dropped pipe would hold the editor in open().
        const QImage image = upright::ReadImage(path);
        if (image.isNull())
            continue;
        const QPoint topLeft = (docPos - QPointF(image.width() / 2.0, image.height() / 2.0)).toPoint();
        // Only what lands on the document is kept: a large picture would otherwise grow the layer, and the undo
        // step that holds it, to several times the memory of the decoded file.
        const QRect kept = QRect(topLeft, image.size()).intersected(QRect(QPoint(), canvas->Size()));
        if (kept.isEmpty())
            continue;
        pasted = canvas->PasteImageIntoActiveLayer(image.copy(kept.translated(-topLeft)), kept.topLeft()) || pasted;
    }
    if (pasted) {
        UpdateActiveDocument();
        UpdateStatus();
    }
}

// Canvas appearance and pixel perfect

void PainterWidget::LoadCanvasAppearance()
{
    if (!m_appearancePanel || !m_settings)
        return;
    m_appearancePanel->SetCheckerBackground(m_settings->Load("canvasChecker", true).toBool());
    if (const QColor background(m_settings->Load("canvasBackgroundColor", "#787878").toString()); background.isValid())
        m_appearancePanel->SetBackgroundColor(background);
    const int style = std::clamp(m_settings->Load("canvasBorderStyle", 0).toInt(), 0, kMaxBorderStyle);
    m_appearancePanel->SetBorderStyle(static_cast<PaintCanvasView::CanvasBorderStyle>(style));
    if (const QColor border(m_settings->Load("canvasBorderColor", "#e6e6e6").toString()); border.isValid())
        m_appearancePanel->SetBorderColor(border);
}

void PainterWidget::ApplyCanvasAppearance(PaintCanvasView* view) const
{
    if (!view || !m_appearancePanel)
        return;
    view->SetBackgroundMode(m_appearancePanel->IsCheckerBackground() ? PaintCanvasView::CanvasBackground::Checker
                                                                     : PaintCanvasView::CanvasBackground::SolidColor);
    view->SetBackgroundColor(m_appearancePanel->BackgroundColor());
    view->SetBorderStyle(m_appearancePanel->BorderStyle());
    view->SetBorderColor(m_appearancePanel->BorderColor());
}

void PainterWidget::ApplyCanvasAppearanceToAllViews()
{
    for (PaintCanvasView* view : Views())
        ApplyCanvasAppearance(view);
}

void PainterWidget::PersistCanvasAppearance()
{
    if (!m_appearancePanel || !m_settings)
        return;
    m_settings->Save("canvasChecker", m_appearancePanel->IsCheckerBackground());
    m_settings->Save("canvasBackgroundColor", m_appearancePanel->BackgroundColor().name());
    m_settings->Save("canvasBorderStyle", static_cast<int>(m_appearancePanel->BorderStyle()));
    m_settings->Save("canvasBorderColor", m_appearancePanel->BorderColor().name());
}

void PainterWidget::TogglePixelPerfect(bool enabled)
{
    if (m_settings)
        m_settings->Save("pixelPerfect", enabled);
    for (PaintCanvasView* view : Views())
        view->SetFilter(enabled ? RenderFilter::Nearest : RenderFilter::Smooth);
}

} // namespace hx::paint
