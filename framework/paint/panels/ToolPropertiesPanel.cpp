/*
 * Shows the settings of the active tool on one of four stacked pages: brush, selection, move, or a
 * hint. SetActiveTool() maps the tool's id to a page and applies the brush state of the tool's
 * mode to the canvas. Values travel both ways: the brush controls are connected to the Apply
 * methods, and the canvas's signals to RefreshFromCanvas(). AttachDocument() swaps the canvas at
 * any time, and without one the panel still works but changes no document. A change of language
 * throws the pages away and builds them anew.
 */
#include "framework/paint/panels/ToolPropertiesPanel.h"

#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/editor/BrushModes.h"
#include "framework/paint/editor/EditorControls.h"
#include "framework/paint/panels/ToolPropertiesRows.h"
#include "framework/paint/stroke/StrokeStabilizer.h"
#include "framework/paint/view/PaintCanvasView.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/inputs/Slider.h"
#include "framework/ui/components/inputs/Toggle.h"
#include "framework/ui/widgets/color/OpacitySlider.h"
#include "framework/ui/widgets/curve/CurveEditor.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <functional>

namespace hx::paint {

using toolrows::AddSliderRow;
using toolrows::NumberFormat;
using toolrows::OpacityPercentFormat;
using toolrows::SetSliderValue;
using toolrows::SpacingFormat;

namespace {

// The values are positions in the stacked widget, so BuildPages() must add the pages in this same
// order.
enum Page { BrushPage = 0, SelectionPage = 1, MovePage = 2, DefaultPage = 3 };

constexpr int kPanelMarginPx = 6;
constexpr int kRowSpacingPx = 4;
constexpr int kToolLabelMinWidthPx = 90;
constexpr int kCurveEditorMinHeightPx = 220;
constexpr int kSelectionButtonMinHeightPx = 26;
constexpr int kInitialSmoothingAmount = 50;
constexpr int kMaxFeatherPx = 64;
constexpr int kMaxGrowPx = 128;

// Shape tools such as `rect` and `arrow` share the brush page with the brush itself. An id that is
// not listed, the empty one included, gets the default page.
Page PageOfTool(const QString& toolId)
{
    static const QHash<QString, Page> pages = {
        {QStringLiteral("brush"), BrushPage},
        {QStringLiteral("eraser"), BrushPage},
        {QStringLiteral("fill"), BrushPage},
        {QStringLiteral("rect"), BrushPage},
        {QStringLiteral("ellipse"), BrushPage},
        {QStringLiteral("ruler"), BrushPage},
        {QStringLiteral("arrow"), BrushPage},
        {QStringLiteral("rectselect"), SelectionPage},
        {QStringLiteral("ellipseselect"), SelectionPage},
        {QStringLiteral("lasso"), SelectionPage},
        {QStringLiteral("polygonselect"), SelectionPage},
        {QStringLiteral("magicwand"), SelectionPage},
        {QStringLiteral("colorrange"), SelectionPage},
        {QStringLiteral("move"), MovePage},
    };
    return pages.value(toolId, DefaultPage);
}

/// A label and a widget that takes the rest of the row.
void AddLabelledRow(QVBoxLayout* layout, QLabel* label, QWidget* field, QList<QWidget*>* advanced = nullptr)
{
    label->setMinimumWidth(kToolLabelMinWidthPx);
    auto* row = new QHBoxLayout;
    row->addWidget(label, 0);
    row->addWidget(field, 1);
    layout->addLayout(row);
    // Label and field are listed separately, because the layout that holds them is no widget and
    // cannot be hidden as one.
    if (advanced)
        *advanced << label << field;
}

} // namespace

ToolPropertiesPanel::ToolPropertiesPanel(PainterSettings* settings, const QSet<QString>& hiddenBrushIds,
                                         QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_hiddenBrushIds(hiddenBrushIds)
    , m_pages(new QStackedWidget(this))
{
    // The pages take m_pages as their parent, which is why the initializer list creates it. The
    // refresh below needs the finished controls and so comes last.
    BuildPages();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPanelMarginPx, kPanelMarginPx, kPanelMarginPx, kPanelMarginPx);
    layout->addWidget(m_pages);
    RefreshFromCanvas();
}

ToolPropertiesPanel::~ToolPropertiesPanel()
{
    // Qt would drop these connections by itself, but only in the QObject destructor, when the
    // members of this class are already gone.
    for (const QMetaObject::Connection& connection : std::as_const(m_documentConnections))
        disconnect(connection);
}

void ToolPropertiesPanel::AttachDocument(PaintCanvas* canvas, PaintCanvasView* view)
{
    // The old document is cut off first, so it can no longer refresh a panel that shows another
    // one. Attaching the same canvas twice does not double the connections either.
    for (const QMetaObject::Connection& connection : std::as_const(m_documentConnections))
        disconnect(connection);
    m_documentConnections.clear();

    m_canvas = canvas;
    m_view = view;
    if (canvas) {
        // Runs before the signals are connected, so whatever the canvas emits meanwhile does not
        // reach the panel; the refresh at the end covers it.
        ApplyTaperPrefsToBrush();
        m_documentConnections << connect(canvas, &PaintCanvas::strokeBrushChanged, this,
                                         &ToolPropertiesPanel::RefreshFromCanvas)
                              << connect(canvas, &PaintCanvas::changed, this, &ToolPropertiesPanel::RefreshFromCanvas);
    }
    // Also runs for a null canvas, so that the controls do not keep following the document that
    // was detached.
    RefreshFromCanvas();
}

void ToolPropertiesPanel::SetActiveTool(const QString& toolId)
{
    // Set before anything else, because IsEraserMode() below decides by this id.
    m_activeToolId = toolId;
    ShowPage(PageOfTool(toolId));
    if (!m_canvas) {
        RefreshFromCanvas();
        return;
    }
    // The result only says whether the shape alone changed; the panel announces the change either way.
    ApplyModeBrushState(m_canvas, m_settings, IsEraserMode());
    RefreshFromCanvas();
    // Tells the other listeners of the canvas. The panel is itself connected to this signal, so it
    // refreshes once more.
    if (m_canvas)
        emit m_canvas->changed();
}

void ToolPropertiesPanel::ShowPage(int index)
{
    // A stacked widget asks for the room of its largest page; the popup should take only that of the page shown.
    for (int page = 0; page < m_pages->count(); ++page)
        m_pages->widget(page)->setSizePolicy(page == index ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                             page == index ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    m_pages->setCurrentIndex(index);
    m_pages->updateGeometry();
    // Only a visible popup is resized here. Inside an ordinary parent the size is the business of
    // that parent's layout, which updateGeometry() has just notified.
    if (QWidget* popup = parentWidget(); popup && popup->isWindow() && popup->isVisible())
        popup->adjustSize();
}

bool ToolPropertiesPanel::IsEraserMode() const
{
    // The qualification is needed: a bare IsEraserMode would find this member, which takes no
    // arguments, instead of the free function.
    return paint::IsEraserMode(m_canvas, m_activeToolId);
}

void ToolPropertiesPanel::SetAdvancedBrushVisible(bool visible)
{
    for (QWidget* widget : std::as_const(m_advancedWidgets)) {
        if (widget)
            widget->setVisible(visible);
    }
}

void ToolPropertiesPanel::Translate()
{
    const QString toolId = m_activeToolId;
    // The list points into the pages about to be deleted, so it is emptied before
    // SetAdvancedBrushVisible() can meet those widgets. Building the brush page fills it again.
    m_advancedWidgets.clear();
    while (m_pages->count() > 0) {
        // Removing a page moves the next one to position 0, so the loop takes the first page until
        // none is left. removeWidget() does not delete the page, and deleteLater() lets pending
        // events finish first.
        QWidget* page = m_pages->widget(0);
        m_pages->removeWidget(page);
        page->deleteLater();
    }
    // Clears the pointers to the old brush controls before BuildPages() sets new ones.
    m_controls = {};
    BuildPages();
    RefreshFromCanvas();
    // BuildPages() ends on the brush page, so the tool has to be selected again to bring back its
    // own page.
    SetActiveTool(toolId);
}

void ToolPropertiesPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

// Pages

void ToolPropertiesPanel::BuildPages()
{
    m_pages->addWidget(BuildBrushPage());
    m_pages->addWidget(BuildSelectionPage());
    m_pages->addWidget(BuildMovePage());
    m_pages->addWidget(BuildDefaultPage());
    ShowPage(BrushPage);
}

QWidget* ToolPropertiesPanel::BuildBrushPage()
{
    auto* page = new QWidget(m_pages);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(kRowSpacingPx);

    m_controls.preset = new QComboBox(page);
    EnsurePresetItems();
    AddLabelledRow(layout, new QLabel(tr("Brush"), page), m_controls.preset);

    m_controls.radius = AddSliderRow(layout, tr("Radius"), 1, 200, NumberFormat, nullptr);
    m_controls.hardness = AddSliderRow(layout, tr("Hardness"), 0, 1000, OpacityPercentFormat, nullptr);
    m_controls.opacity = new ui::widgets::OpacitySlider(page);
    m_controls.opacity->setRange(0, 1000);
    AddLabelledRow(layout, new QLabel(tr("Opacity"), page), m_controls.opacity);

    AddAdvancedBrushControls(layout);
    layout->addStretch();
    // Connected last, when the controls exist and have their first items and values, so that
    // building the page does not count as input from the user.
    ConnectBrushControls();
    return page;
}

void ToolPropertiesPanel::AddAdvancedBrushControls(QVBoxLayout* layout)
{
    // The layout was created on the page, so its parent widget is the page and need not be passed
    // separately.
    QWidget* page = layout->parentWidget();
    BrushControls& c = m_controls;
    c.spacing = AddSliderRow(layout, tr("Spacing"), 1, 1000, SpacingFormat, &m_advancedWidgets);

    c.smoothingMode = new QComboBox(page);
    // Runs through the enum by number and relies on Deferred being the last mode, with no gaps
    // before it. A mode added after Deferred needs a new upper limit here.
    for (int mode = 0; mode <= static_cast<int>(StabilizerMode::Deferred); ++mode)
        c.smoothingMode->addItem(StabilizerModeName(static_cast<StabilizerMode>(mode)), mode);
    AddLabelledRow(layout, new QLabel(tr("Smoothing"), page), c.smoothingMode, &m_advancedWidgets);

    // The row above names it: a slider alone, with its name in the tool tip.
    c.smoothingAmount = MakeEditorSlider(page);
    c.smoothingAmount->setRange(0, 100);
    c.smoothingAmount->SetLabelRenderingPolicy(ui::LB_NO_LABEL);
    c.smoothingAmount->setValue(kInitialSmoothingAmount);
    c.smoothingAmount->setToolTip(tr("Smoothing amount"));
    layout->addWidget(c.smoothingAmount);
    // The row helpers add their widgets to the advanced list themselves. A widget placed straight
    // into the layout, like this one, must be added by hand or it would stay visible when the
    // others are hidden.
    m_advancedWidgets << c.smoothingAmount;

    c.fade = new ui::components::Toggle(tr("Fade in at stroke start"), page);
    layout->addWidget(c.fade);
    m_advancedWidgets << c.fade;
    c.fadeLength = AddSliderRow(layout, tr("Fade length"), 1, 500, NumberFormat, &m_advancedWidgets);
    c.startSize = AddSliderRow(layout, tr("Start size"), 0, 1000, OpacityPercentFormat, &m_advancedWidgets);

    layout->addSpacing(kRowSpacingPx);
    c.taperCurve = new ui::widgets::CurveEditor(page);
    c.taperCurve->setMinimumHeight(kCurveEditorMinHeightPx);
    layout->addWidget(c.taperCurve);
    m_advancedWidgets << c.taperCurve;

    c.pressure = new ui::components::Toggle(tr("Pen pressure"), page);
    layout->addWidget(c.pressure);
    m_advancedWidgets << c.pressure;

    c.shape = new QComboBox(page);
    // The item data holds the enum value, so the shape does not depend on the order or the
    // language of the items.
    c.shape->addItem(tr("Circle"), static_cast<int>(Brush::Shape::Circle));
    c.shape->addItem(tr("Square"), static_cast<int>(Brush::Shape::Square));
    AddLabelledRow(layout, new QLabel(tr("Shape"), page), c.shape, &m_advancedWidgets);
}

void ToolPropertiesPanel::ConnectBrushControls()
{
    const BrushControls& c = m_controls;
    connect(c.preset, &QComboBox::currentIndexChanged, this, &ToolPropertiesPanel::ApplyPreset);

    // The lambda drops the argument of the signal, which lets signals with different parameters
    // share one handler.
    const auto apply = [this] { ApplyBrushControls(); };
    // A braced list in a range-based for needs elements of a single type, hence the cast of the
    // opacity slider to its base class.
    for (ui::components::Slider* slider :
         {c.radius, c.hardness, static_cast<ui::components::Slider*>(c.opacity), c.spacing, c.fadeLength, c.startSize})
        connect(slider, &QSlider::valueChanged, this, apply);
    connect(c.fade, &QAbstractButton::toggled, this, apply);
    connect(c.pressure, &QAbstractButton::toggled, this, apply);
    connect(c.taperCurve, &ui::widgets::CurveEditor::curveChanged, this, apply);
    connect(c.shape, &QComboBox::currentIndexChanged, this, apply);

    // Mode and amount belong together and go through a handler of their own, apart from the other
    // brush values.
    const auto smooth = [this] { ApplySmoothingControls(); };
    connect(c.smoothingMode, &QComboBox::currentIndexChanged, this, smooth);
    connect(c.smoothingAmount, &QSlider::valueChanged, this, smooth);
}

QWidget* ToolPropertiesPanel::BuildSelectionPage()
{
    auto* page = new QWidget(m_pages);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(kRowSpacingPx);

    m_featherSlider = AddSliderRow(layout, tr("Feather"), 0, kMaxFeatherPx, NumberFormat, nullptr);

    m_growSpin = new QSpinBox(page);
    // Grow and Shrink share this number, and the button gives the direction, so it starts at 1 and
    // is never negative.
    m_growSpin->setRange(1, kMaxGrowPx);
    auto* growRow = new QHBoxLayout;
    growRow->addWidget(new QLabel(tr("Grow/Shrink"), page), 0);
    growRow->addWidget(m_growSpin, 0);
    layout->addLayout(growRow);

    // The canvas is looked up at the click, so the buttons follow the attached document.
    const struct {
        QString text;
        std::function<void(PaintCanvas&)> act;
    } commands[] = {
        {tr("Clear"), [](PaintCanvas& canvas) { canvas.ClearSelectionUndoable(); }},
        {tr("All"), [](PaintCanvas& canvas) { canvas.SelectAllUndoable(); }},
        {tr("Invert"), [](PaintCanvas& canvas) { canvas.InvertSelectionUndoable(); }},
        {tr("Feather"), [this](PaintCanvas& canvas) { canvas.FeatherSelectionUndoable(m_featherSlider->value()); }},
        {tr("Grow"), [this](PaintCanvas& canvas) { canvas.GrowSelectionUndoable(m_growSpin->value()); }},
        {tr("Shrink"), [this](PaintCanvas& canvas) { canvas.ShrinkSelectionUndoable(m_growSpin->value()); }},
        {tr("Copy"), [](PaintCanvas& canvas) { canvas.CopySelectionToClipboard(); }},
        {tr("Cut"), [](PaintCanvas& canvas) { canvas.CutSelectionToClipboard(); }},
        {tr("Paste"), [](PaintCanvas& canvas) { canvas.PasteFromClipboard(); }},
    };

    auto* grid = new QGridLayout;
    grid->setSpacing(kRowSpacingPx);
    int index = 0;
    for (const auto& [text, act] : commands) {
        ui::components::Button* button = MakeEditorButton(text, page);
        button->setMinimumHeight(kSelectionButtonMinHeightPx);
        // The command is copied into the lambda, because the array is local and gone by the time a
        // button is clicked. Without an attached canvas the click does nothing.
        connect(button, &QAbstractButton::clicked, this, [this, act = act] {
            if (m_canvas)
                act(*m_canvas);
        });
        // Fills the grid row by row, three to a row: Shrink has index 5 and lands in row 1, column
        // 2. The nine commands make three full rows.
        grid->addWidget(button, index / 3, index % 3);
        ++index;
    }
    // Equal stretch keeps the columns growing alike, whatever the length of the translated texts.
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);
    layout->addLayout(grid);
    layout->addStretch();
    return page;
}

QWidget* ToolPropertiesPanel::BuildMovePage()
{
    auto* page = new QWidget(m_pages);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(kRowSpacingPx);
    auto* hint = new QLabel(tr("Drag on canvas to move."), page);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    // Takes up the spare height, so the hint stays at the top.
    layout->addStretch();
    return page;
}

// Serves the tool ids that PageOfTool() does not know. A newly built panel shows the brush page
// until SetActiveTool() is called.
QWidget* ToolPropertiesPanel::BuildDefaultPage()
{
    auto* page = new QWidget(m_pages);
    auto* layout = new QVBoxLayout(page);
    auto* hint = new QLabel(tr("Select a tool to see its properties."), page);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(hint);
    layout->addStretch();
    return page;
}

} // namespace hx::paint
