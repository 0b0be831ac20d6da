/*
 * Builds the toolbars of the drawing state, and switches its tool and pen colour. Actions on the
 * buttons lead to ActivateTool, the sampler or the colour popup, and a colour from the swatches,
 * the popup or the sampler arrives in OnColorSelected. The toolbar pointers are set from CreateUI
 * until DestroyUI: Translate and OnColorSelected also work without them, but ActivateTool does
 * not.
 */
#include "app/states/drawing/DrawingState.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/states/drawing/DrawingStateSelf.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/containers/Separator.h"
#include "framework/ui/theme/CachedPixmaps.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"
#include "framework/ui/widgets/color/ColorSwatches.h"

#include <QCursor>
#include <QWidgetAction>

#include <utility>

namespace {

constexpr int kToolCursorSizePx = 24;
// The hot spot is (4, 20) in the 24 pixel image, near its lower left corner.
constexpr QPoint kToolCursorTipPx(4, kToolCursorSizePx - 4);
constexpr int kColorPopupMarginPx = 50;

QString ToolIconPath(DrawingTool tool)
{
    return tool == DrawingTool::Pen ? QStringLiteral(":/resources/icons/pen.svg")
                                    : QStringLiteral(":/resources/icons/eraser.svg");
}

/// The action owns the widget.
QWidgetAction* ActionShowing(QWidget* widget, Canvas* canvas)
{
    auto* action = new QWidgetAction(canvas);
    action->setDefaultWidget(widget);
    return action;
}

// The cast is unchecked: Widget must be the class that the action was given, or a base of it, and
// the action must not be null.
template <typename Widget>
Widget* WidgetOf(const QWidgetAction* action)
{
    return static_cast<Widget*>(action->defaultWidget());
}

} // namespace

void DrawingState::CreateUI()
{
    using hx::ui::components::IconButton;
    Canvas* canvas = GetCanvas();
    Self::Toolbar& toolbar = m_self->toolbar;

    const auto createToolAction = [this, canvas](DrawingTool tool) {
        auto* button = new IconButton(ToolIconPath(tool));
        button->setCheckable(true);
        QWidgetAction* action = ActionShowing(button, canvas);
        connect(action, &QAction::triggered, this, [this, tool] { ActivateTool(tool); });
        return action;
    };
    toolbar.pen = createToolAction(DrawingTool::Pen);
    toolbar.eraser = createToolAction(DrawingTool::Eraser);

    toolbar.sampler = ActionShowing(new IconButton(QStringLiteral(":/resources/icons/color-picker.svg")), canvas);
    // Opened by a click, the sampler has no held key whose release could accept the colour, so
    // Space does it.
    connect(toolbar.sampler, &QAction::triggered, this, [this] { OpenColorSampler(Qt::Key_Space); });
    toolbar.colorPicker = ActionShowing(new hx::ui::widgets::ColorButton(m_self->penColor), canvas);
    connect(toolbar.colorPicker, &QAction::triggered, this, &DrawingState::OnPenColorButtonClicked);
    auto* swatches = new hx::ui::widgets::ColorSwatches(nullptr, Qt::Vertical);
    connect(swatches, &hx::ui::widgets::ColorSwatches::colorSelected, this, &DrawingState::OnColorSelected);

    const QList<QAction*> tools = {toolbar.pen,
                                   toolbar.eraser,
                                   toolbar.sampler,
                                   toolbar.colorPicker,
                                   hx::ui::CreateSeparatorAction(this),
                                   ActionShowing(swatches, canvas)};
    const QList<QAction*> exits = {CreateCommitAction(), CreateCancelAction()};
    // DestroyUI deletes what is listed here, so an action left out would outlive the visit.
    toolbar.allActions = tools + exits;
    // Must follow the assignments above, since it passes over actions that are still null.
    Translate();

    canvas->GetLeftToolbar()->UpdateFromActions(tools);
    canvas->GetLeftToolbar()->show();
    canvas->GetBottomToolbar()->UpdateFromActions(exits);
    canvas->GetBottomToolbar()->show();
}

// Emptying the toolbar first leaves no pointer to an action that is about to be deleted.
void DrawingState::DestroyUI()
{
    // Later, because a click on one of their buttons may have led here.
    for (QAction* action : std::exchange(m_self->toolbar, {}).allActions) {
        // Until the event loop deletes it, the action could still be triggered, and ActivateTool
        // would then meet null buttons.
        action->disconnect(this);
        action->deleteLater();
    }
}

void DrawingState::Translate()
{
    SetDisplayName(tr("Draw"));
    const Self::Toolbar& toolbar = m_self->toolbar;
    const std::pair<QWidgetAction*, QString> toolTips[] = {{toolbar.pen, tr("Pen")},
                                                           {toolbar.eraser, tr("Eraser")},
                                                           {toolbar.sampler, tr("Color sampler")},
                                                           {toolbar.colorPicker, tr("Color picker")}};
    for (const auto& [action, text] : toolTips) {
        // The actions are null between visits, when a change of language may still call this.
        if (action) {
            action->setToolTip(text);
            action->defaultWidget()->setToolTip(text);
        }
    }
}

void DrawingState::ActivateTool(DrawingTool tool)
{
    m_self->tool = tool;
    // Both buttons are set each time, because a click on the current tool's button unchecks it.
    WidgetOf<QAbstractButton>(m_self->toolbar.pen)->setChecked(tool == DrawingTool::Pen);
    WidgetOf<QAbstractButton>(m_self->toolbar.eraser)->setChecked(tool == DrawingTool::Eraser);

    const QPixmap image = hx::ui::GetPixmapCached(ToolIconPath(tool)).scaled(kToolCursorSizePx, kToolCursorSizePx);
    GetCanvas()->viewport()->setCursor(QCursor(image, kToolCursorTipPx.x(), kToolCursorTipPx.y()));
    // The brush circle belongs to the pen alone, so it has to appear or vanish with the change.
    RedrawViewport();
}

void DrawingState::OpenColorSampler(Qt::Key commitKey)
{
    auto* sampler = new ColorSampler;
    m_self->sampler = sampler;
    m_self->samplerAcceptsWithSpace = commitKey == Qt::Key_Space;
    sampler->SetCommitOnKeyRelease(true, commitKey);
    connect(sampler, &ColorSampler::colorChanged, this, &DrawingState::OnColorSelected);
    // A dialog emits this whether it was accepted or rejected. While the pointer is set,
    // CommitAndExit refuses to leave.
    connect(sampler, &QDialog::finished, this, [this] {
        m_self->sampler.clear();
        RedrawViewport();
    });
    RedrawViewport();
    sampler->show();
}

void DrawingState::OnPenColorButtonClicked()
{
    // This stays true after the popup closes, until Exit; CommitAndExit therefore also asks
    // whether a popup is active.
    m_self->colorPopupOpened = true;
    hx::ui::widgets::ColorPicker::SpawnAsPopupAtSafePosition(
        this, QCursor::pos(), kColorPopupMarginPx, [this](const QColor& color) { OnColorSelected(color); },
        m_self->penColor);
}

void DrawingState::OnColorSelected(const QColor& color)
{
    // A stroke is given its colour when it begins, so the new one applies from the next press.
    m_self->penColor = color;
    if (m_self->toolbar.colorPicker)
        WidgetOf<hx::ui::widgets::ColorButton>(m_self->toolbar.colorPicker)->SetColor(color);
}
