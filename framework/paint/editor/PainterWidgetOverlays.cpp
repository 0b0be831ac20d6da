/*
 * Builds and lays out the chrome that floats over the painting canvas: the quick tools on the
 * left, the timeline at the bottom and the shortcut hint bar above. Each overlay is a child of the
 * tab widget and may be absent, so its pointer is tested before use. Size changes end in
 * FitOverlays, which folds the quick tools, moves the hints beside them and then tells the views
 * how much room is left. The timeline action's check mark is the shared record of where the
 * timeline is heading. Pins and visibility are kept in the settings store when there is one.
 */
#include "framework/input/ShortcutHintBar.h"
#include "framework/paint/document/PaintCanvas.h"
#include "framework/paint/editor/BrushModes.h"
#include "framework/paint/editor/EditorControls.h"
#include "framework/paint/editor/PainterActionSet.h"
#include "framework/paint/editor/PainterSettings.h"
#include "framework/paint/editor/PainterWidget.h"
#include "framework/paint/panels/EditorTopBar.h"
#include "framework/paint/panels/ToolSelectorPanel.h"
#include "framework/paint/stroke/Brush.h"
#include "framework/paint/timeline/TimelineWidget.h"
#include "framework/paint/view/PaintCanvasView.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/inputs/Slider.h"
#include "framework/ui/widgets/EdgeOverlayToolbar.h"
#include "framework/ui/widgets/color/ColorButton.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <cmath>

namespace hx::paint {

namespace ids = action_ids;
using ui::widgets::EdgeOverlayToolbar;
using Hint = ui::widgets::ShortcutHintBar::Hint;

namespace {

constexpr int kOverlayPaddingPx = 8;
// The size slider counts in radius while the brush stores a diameter, so values pass through
// RadiusToDiameter on the way out and DiameterToRadius on the way back.
constexpr int kQuickSliderRadiusMax = 200;
constexpr int kQuickSliderStartRadius = 20;
constexpr QSize kQuickSliderSize{26, 128};
constexpr int kTimelineThicknessPx = 200;
constexpr int kTimelineMinThicknessPx = 150;
constexpr int kHintBarGapPx = 6;
constexpr int kHintBarQuickToolsGapPx = 12;

// These names are also the stems of the settings keys, such as "QuickToolsPinned"; renaming one
// loses the pin state saved under the old name.
const QString kQuickToolsName = QStringLiteral("QuickTools");
const QString kTimelineOverlayName = QStringLiteral("TimelineOverlay");

// Gives an empty string when the set is null, the action is unknown or no key is bound, which
// AppendActionHint takes as a reason to leave the hint out.
QString ActionShortcutText(const PainterActionSet* set, const QString& actionId)
{
    const QAction* action = set ? set->Action(actionId) : nullptr;
    if (!action)
        return {};
    const QList<QKeySequence> shortcuts = action->shortcuts();
    // An action can carry several shortcuts, and the hint has room for one: the first in the list.
    // NativeText writes it in the platform's own notation.
    const QKeySequence first = shortcuts.isEmpty() ? action->shortcut() : shortcuts.first();
    return first.toString(QKeySequence::NativeText);
}

// A hint appears only if the configuration offers the action and a key is bound to it, so the bar
// shows no key that does nothing and no label without a key.
void AppendActionHint(QList<Hint>* list, const PainterActionSet* set, const PainterWidgetConfig& config,
                      const QString& actionId, const QString& label)
{
    if (!set || !set->IsActionAvailable(actionId, config))
        return;
    const QString keys = ActionShortcutText(set, actionId);
    if (!keys.isEmpty())
        list->append({keys, label});
}

// For mouse gestures and held keys that are not looked up in the action set: the key text is
// fixed, is not checked against the configuration and does not follow a rebinding.
void AppendGestureHint(QList<Hint>* list, const QString& key, const QString& label)
{
    list->append({key, label});
}

// The context must equal the one in the QT_TRANSLATE_NOOP marks below. Those only mark a literal
// for extraction; the lookup happens here, at run time, so an unequal context would leave the text
// untranslated.
QString Tr(const char* text)
{
    return QCoreApplication::translate("hx::paint::PainterWidget", text);
}

// Used while the timeline has the focus. Copy, paste and delete are the same action ids the canvas
// uses, labelled here by what they do to keys.
QList<Hint> KeyframeNavigationHints(const PainterActionSet* set, const PainterWidgetConfig& config)
{
    // The order of the rows is the order on the bar. The "4 frames" in one label is plain text,
    // not read from the action, and has to be changed along with it.
    const struct {
        const QString& id;
        const char* label;
    } rows[] = {
        {ids::PREV_KEY, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Previous key")},
        {ids::NEXT_KEY, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Next key")},
        {ids::PLAY_PAUSE, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Play / pause")},
        {ids::INSERT_KEY, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Insert key")},
        {ids::EXTEND_KEY, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Extend key")},
        {ids::EXTEND_KEY_FIXED, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Extend key 4 frames")},
        {ids::DELETE_KEY, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Delete key")},
        {ids::COPY, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Copy key")},
        {ids::PASTE, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Paste key")},
        {ids::DELETE_PIXELS, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Delete selected")},
    };
    QList<Hint> hints;
    for (const auto& [id, label] : rows)
        AppendActionHint(&hints, set, config, id, Tr(label));
    return hints;
}

// Used whenever the timeline lacks the focus, also when there is no timeline. Rows for unavailable
// actions drop out, while the gestures at the end are listed in every configuration.
QList<Hint> CanvasNavigationHints(const PainterActionSet* set, const PainterWidgetConfig& config)
{
    const struct {
        const QString& id;
        const char* label;
    } rows[] = {
        {ids::PREV_KEY, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Previous key")},
        {ids::NEXT_KEY, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Next key")},
        {ids::PREV_FRAME, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Previous frame")},
        {ids::NEXT_FRAME, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Next frame")},
        {ids::PLAY_PAUSE, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Play / pause")},
        {ids::FIT, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Fit")},
        {ids::ZOOM_IN, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Zoom in")},
        {ids::ZOOM_OUT, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Zoom out")},
        {ids::BRUSH_SIZE_DOWN, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Brush size -")},
        {ids::BRUSH_SIZE_UP, QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Brush size +")},
    };
    QList<Hint> hints;
    for (const auto& [id, label] : rows)
        AppendActionHint(&hints, set, config, id, Tr(label));
    AppendGestureHint(&hints, Tr(QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Wheel")),
                      Tr(QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Zoom")));
    AppendGestureHint(&hints, Tr(QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Middle / Right drag")),
                      Tr(QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Pan")));
    AppendGestureHint(&hints, Tr(QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "F / Shift+F")),
                      Tr(QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Brush radius / opacity")));
    AppendGestureHint(&hints, Tr(QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Alt")),
                      Tr(QT_TRANSLATE_NOOP("hx::paint::PainterWidget", "Pick color")));
    return hints;
}

} // namespace

// With neither part wanted, m_quickToolsOverlay stays null, and the fitting code then reserves no
// room on the left.
void PainterWidget::BuildQuickControls()
{
    if (!m_config.showToolSelector && !m_config.showBrushSliders)
        return;
    m_quickToolsOverlay = new EdgeOverlayToolbar(m_tabs, Qt::LeftEdge, true);
    m_quickToolsOverlay->SetPadding(kOverlayPaddingPx);
    m_quickToolsOverlay->SetSpacing(kOverlayPaddingPx);
    m_quickToolsOverlay->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    QBoxLayout* layout = m_quickToolsOverlay->GetBoxLayout();

    if (m_config.showToolSelector) {
        m_toolSelector = new ToolSelectorPanel(m_config.hiddenTools, this);
        connect(m_toolSelector, &ToolSelectorPanel::toolSelected, this, &PainterWidget::SelectTool);
        layout->addWidget(m_toolSelector);
    }
    if (m_config.showBrushSliders) {
        m_quickToolsOverlay->AddSeparator(ui::ERole::BORDER_MUTED);
        // The sliders stand in a box of their own, which lays them side by side where the overlay is short.
        m_quickSliderBox = new QWidget(m_quickToolsOverlay);
        auto* sliders = new QBoxLayout(QBoxLayout::TopToBottom, m_quickSliderBox);
        sliders->setContentsMargins({});
        sliders->setSpacing(kOverlayPaddingPx);
        m_brushSizeSlider = MakeEditorSlider(m_quickSliderBox);
        m_brushSizeSlider->setOrientation(Qt::Vertical);
        m_brushSizeSlider->setRange(1, kQuickSliderRadiusMax);
        m_brushSizeSlider->setValue(kQuickSliderStartRadius);
        m_brushSizeSlider->setToolTip(tr("Brush size"));
        m_brushSizeSlider->setFixedSize(kQuickSliderSize);
        m_brushOpacitySlider = MakeEditorSlider(m_quickSliderBox);
        m_brushOpacitySlider->setOrientation(Qt::Vertical);
        // The range is set before the value because setValue clamps to the range in force at that
        // moment.
        m_brushOpacitySlider->setRange(0, 100);
        m_brushOpacitySlider->setValue(100);
        m_brushOpacitySlider->setToolTip(QString());
        m_brushOpacitySlider->setFixedSize(kQuickSliderSize);
        sliders->addWidget(m_brushSizeSlider, 0, Qt::AlignHCenter);
        sliders->addWidget(m_brushOpacitySlider, 0, Qt::AlignHCenter);
        layout->addWidget(m_quickSliderBox, 0, Qt::AlignHCenter);
        // Connected only after the starting values are in place, so that building the sliders does
        // not write those values into a brush.
        ConnectQuickSliders();
    }
    ConfigureOverlay(m_quickToolsOverlay, kQuickToolsName);
    // Brings the resizes of the tab widget to eventFilter, which fits the overlays again.
    m_tabs->installEventFilter(this);
}

// Slider moves go to the active canvas's brush, and pressing a slider shows the matching
// adjustment preview on the active view until release. Canvas and view are looked up on each
// signal, so the sliders follow a change of document without being reconnected.
void PainterWidget::ConnectQuickSliders()
{
    using Mode = PaintCanvasView::BrushAdjustMode;
    const auto preview = [this](Mode mode) {
        if (PaintCanvasView* view = ActiveView()) {
            // Centring is asked for only when a preview starts; the release merely sets the mode
            // back to None.
            if (mode != Mode::None)
                view->SetBrushAdjustCentered(true);
            view->SetBrushAdjustMode(mode);
        }
    };
    connect(m_brushSizeSlider, &QSlider::valueChanged, this, [this](int radius) {
        PaintCanvas* canvas = ActiveCanvas();
        Brush* brush = canvas ? canvas->StrokeBrush() : nullptr;
        const int diameter = RadiusToDiameter(radius);
        // Moves that leave the diameter as it is stop here, so listeners are not told of a change
        // that did not happen.
        if (!brush || brush->Diameter() == diameter)
            return;
        brush->SetDiameter(diameter);
        // The brush is edited in place through its pointer, so the canvas's signal is emitted from
        // here to let its listeners catch up.
        emit canvas->strokeBrushChanged();
    });
    connect(m_brushSizeSlider, &QSlider::sliderPressed, this, [preview] { preview(Mode::Radius); });
    connect(m_brushSizeSlider, &QSlider::sliderReleased, this, [preview] { preview(Mode::None); });
    connect(m_brushOpacitySlider, &QSlider::valueChanged, this, [this](int value) {
        PaintCanvas* canvas = ActiveCanvas();
        Brush* brush = canvas ? canvas->StrokeBrush() : nullptr;
        if (!brush)
            return;
        // Dividing by 100.0 keeps the fraction: 45 becomes 0.45, where an integer division would
        // give 0 for every value below 100.
        brush->SetOpacity(OpacityFromSlider(value / 100.0));
        emit canvas->strokeBrushChanged();
    });
    connect(m_brushOpacitySlider, &QSlider::sliderPressed, this, [preview] { preview(Mode::Opacity); });
    connect(m_brushOpacitySlider, &QSlider::sliderReleased, this, [preview] { preview(Mode::None); });
}

// Shared by both edge overlays. The object name has to stay as set here, because the pin handler
// builds its settings key from it at each change.
void PainterWidget::ConfigureOverlay(EdgeOverlayToolbar* overlay, const QString& name)
{
    if (!overlay)
        return;
    overlay->setObjectName(name);
    overlay->SetPinEnabled(true);
    // Restored before the connection below, so that loading the pin does not save it again.
    // Without a settings store the overlay starts unpinned.
    overlay->SetPinned(m_settings && m_settings->Load(name + "Pinned", false).toBool());
    connect(overlay, &EdgeOverlayToolbar::pinChanged, this, [this, overlay](bool pinned) {
        if (m_settings)
            m_settings->Save(overlay->objectName() + "Pinned", pinned);
    });
}

// RestoreViewToggles comes last because it slides the timeline overlay, which has to exist by
// then. It also uses m_settings without a test and relies on the one made here.
void PainterWidget::BuildOverlays()
{
    if (m_config.allowAnimation)
        BuildTimelineOverlay();
    else
        m_topBar->Button(EditorTopBar::Timeline)->hide();
    if (m_config.showNavigationHints)
        BuildHintBar();
    if (m_settings)
        RestoreViewToggles();
}

void PainterWidget::BuildTimelineOverlay()
{
    m_timelineOverlay = new EdgeOverlayToolbar(m_tabs, Qt::BottomEdge, true);
    m_timelineOverlay->SetPadding(kOverlayPaddingPx);
    m_timelineOverlay->SetThickness(kTimelineThicknessPx);
    m_timelineOverlay->SetStretchAlongEdge(true);
    m_timelineOverlay->SetPeekWidth(0);
    m_timelineOverlay->SetCrossEdgeResizable(true);
    m_timelineOverlay->SetCrossEdgeResizeLimits(kTimelineMinThicknessPx, 0);

    // The play action goes in through the constructor, which is why it is missing from the table
    // of steps below.
    m_timeline = new TimelineWidget(Action(ids::PLAY_PAUSE), m_timelineOverlay);
    m_timeline->SetAddTrackVisible(m_config.showAddTrack);
    if (m_config.fixedTimelineLength >= 0) {
        m_timeline->SetTimelineLength(m_config.fixedTimelineLength);
        m_timeline->SetTimelineLengthLocked(true);
    }
    m_timeline->SetFrameRate(m_config.frameRate);
    m_timeline->SetFrameRateLocked(m_config.frameRateLocked);
    m_timelineOverlay->GetBoxLayout()->addWidget(m_timeline, 1);
    ConfigureOverlay(m_timelineOverlay, kTimelineOverlayName);

    const struct {
        const QString& id;
        std::function<void()> go;
    } steps[] = {
        {ids::PREV_FRAME, [this] { m_timeline->StepFrame(-1); }},
        {ids::NEXT_FRAME, [this] { m_timeline->StepFrame(1); }},
        {ids::GO_TO_START, [this] { m_timeline->GoToStart(); }},
        {ids::GO_TO_END, [this] { m_timeline->GoToEnd(); }},
        {ids::PREV_KEY, [this] { m_timeline->GoToPreviousKey(); }},
        {ids::NEXT_KEY, [this] { m_timeline->GoToNextKey(); }},
    };
    // connect stores its own copy of each function, so the handlers outlive this local table. An
    // action missing from the set is passed over.
    for (const auto& [id, go] : steps)
        if (QAction* action = Action(id))
            connect(action, &QAction::triggered, this, go);

    connect(m_timeline, &TimelineWidget::playbackActiveChanged, this,
            [this](bool playing) { SetCanvasesEditable(!playing); });
    // The signal is clicked rather than toggled, so only a press by the user lands here, with the
    // button's new checked state as the wanted visibility; a setChecked from code does not.
    connect(m_topBar->Button(EditorTopBar::Timeline), &QAbstractButton::clicked, this,
            &PainterWidget::ToggleTimelineVisibility);
    connect(m_timelineOverlay, &EdgeOverlayToolbar::SlidOutChanged, this, [this](bool slidOut) {
        // The action and the button both mirror the overlay, with signals blocked so that the
        // update is not mistaken for a request to slide again. A null action is harmless: the
        // blocker accepts null and both casts then yield null.
        for (QObject* control : {static_cast<QObject*>(Action(ids::TIMELINE)),
                                 static_cast<QObject*>(m_topBar->Button(EditorTopBar::Timeline))}) {
            const QSignalBlocker blocker(control);
            if (auto* action = qobject_cast<QAction*>(control))
                action->setChecked(!slidOut);
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                button->setChecked(!slidOut);
        }
        // Non-distraction mode sends the timeline away only for a while: what is remembered is the user's choice.
        if (m_settings && !m_nonDistractionMode)
            m_settings->Save("timelineVisible", !slidOut);
        // Has to follow the check mark update above, since IsTimelineShown reads the action to
        // decide how much room the timeline takes.
        FitOverlays();
    });
    connect(m_timelineOverlay, &EdgeOverlayToolbar::CrossEdgeThicknessChanged, this, &PainterWidget::FitOverlays);
}

void PainterWidget::BuildHintBar()
{
    m_hintBar = new ui::widgets::ShortcutHintBar(m_tabs);
    // Put off to the next turn of the event loop, so that HasTimelineFocus is asked once the focus
    // change is complete. With this widget as context, the call is dropped if the editor is
    // destroyed first.
    connect(qApp, &QApplication::focusChanged, this,
            [this] { QTimer::singleShot(0, this, &PainterWidget::RefreshNavigationHints); });
    // A key rebound in the preferences shows in the hints at once, not at the next opening of the editor.
    if (m_actionSet) {
        // QAction::changed also fires for the enabled and checked state, so RefreshNavigationHints
        // must not alter an action, or it would call itself again.
        for (QAction* action : m_actionSet->Actions())
            connect(action, &QAction::changed, this, &PainterWidget::RefreshNavigationHints);
    }
    RefreshNavigationHints();
    // The bar starts visible unless the settings say otherwise, also when there is no settings
    // store.
    const bool visible = !m_settings || m_settings->Load("navigationHintsVisible", true).toBool();
    if (QAction* action = Action(ids::NAVIGATION_HINTS)) {
        const QSignalBlocker blocker(action);
        action->setChecked(visible);
    }
    m_hintBar->setVisible(visible);
    if (visible)
        m_hintBar->raise();
}

// Brings the check marks in line with the saved state, with signals blocked so that nothing is
// toggled or saved while doing so. Needs m_settings to be set.
void PainterWidget::RestoreViewToggles()
{
    if (QAction* pixelPerfect = Action(ids::PIXEL_PERFECT)) {
        const QSignalBlocker blocker(pixelPerfect);
        pixelPerfect->setChecked(m_settings->Load("pixelPerfect", false).toBool());
    }
    // Without a timeline action the function ends here, and the button and the overlay stay as
    // they were built.
    QAction* timeline = Action(ids::TIMELINE);
    if (!timeline)
        return;
    const bool visible = m_settings->Load("timelineVisible", false).toBool();
    {
        const QSignalBlocker blocker(timeline);
        timeline->setChecked(visible);
    }
    if (ui::components::IconButton* button = m_topBar->Button(EditorTopBar::Timeline)) {
        const QSignalBlocker blocker(button);
        button->setChecked(visible);
    }
    // The slide waits for the event loop, while the action already shows the target state, so a
    // fit made in between counts the timeline correctly. The overlay is the timer's context, so
    // its captured pointer is not used after it is destroyed.
    if (m_timelineOverlay)
        QTimer::singleShot(0, m_timelineOverlay, [overlay = m_timelineOverlay, visible] {
            if (visible)
                overlay->SlideIn();
            else
                overlay->SlideOut();
        });
}

void PainterWidget::UpdateOverlayOffsets()
{
    // The tab bar takes up room only from the second document on. With one document the hint bar
    // sits 6 pixels down; with two and a bar 30 high, 36. FitQuickTools uses the same condition,
    // and the two have to agree.
    const int top = DocumentCount() >= 2 ? m_tabs->tabBar()->sizeHint().height() : 0;
    if (m_quickToolsOverlay)
        m_quickToolsOverlay->SetAlignmentOffsetY(top);
    if (m_hintBar)
        m_hintBar->SetAlignmentOffsetY(top + kHintBarGapPx);
    FitOverlays();
}

void PainterWidget::KeepHintsClearOfQuickTools()
{
    if (!m_hintBar)
        return;
    // After the quick tools have been folded: a resize or the timeline can make them wider or narrower.
    const int left =
        m_quickToolsOverlay
            ? std::max(m_quickToolsOverlay->width(), m_quickToolsOverlay->sizeHint().width()) + kHintBarQuickToolsGapPx
            : 0;
    m_hintBar->SetHorizontalInsets(left, 0);
}

// A true result implies that m_timelineOverlay is set; FitQuickTools and UpdateViewInsets
// dereference it on that ground.
bool PainterWidget::IsTimelineShown() const
{
    if (!m_timelineOverlay)
        return false;
    // The action follows where the overlay is going, also while it is still sliding.
    const QAction* action = Action(ids::TIMELINE);
    return action ? action->isChecked() : !m_timelineOverlay->IsSlidOut();
}

// The order matters: folding settles the width of the quick tools, the hint bar is placed by that
// width, and the view insets are measured from both.
void PainterWidget::FitOverlays()
{
    FitQuickTools();
    KeepHintsClearOfQuickTools();
    UpdateViewInsets();
}

void PainterWidget::FitQuickTools()
{
    if (!m_quickToolsOverlay)
        return;
    const int top =
        m_quickToolsOverlay->GetPadding() + (DocumentCount() >= 2 ? m_tabs->tabBar()->sizeHint().height() : 0);
    // With the tab widget 600 high, a tab bar of 30, paddings of 8 and the timeline shown at 200,
    // the top takes 38 and the bottom 216, leaving 346. With the timeline away the bottom takes 8,
    // leaving 554.
    const int bottom = IsTimelineShown() ? m_timelineOverlay->height() + 2 * m_timelineOverlay->GetPadding()
                                         : m_quickToolsOverlay->GetPadding();
    const int room = m_tabs->height() - top - bottom;

    // The tallest arrangement that fits: one column with the sliders stacked, then the sliders side by side, then
    // the tools folded into more and more columns.
    const int tools = m_toolSelector ? int(m_toolSelector->ToolIds().size()) : 0;
    // Not a mere measurement: it applies the arrangement and then reads its height, so the last
    // one tried stays in effect. The searches below must therefore stop right at the one to keep.
    const auto height = [this](bool sideBySide, int rows) {
        if (m_quickSliderBox) {
            static_cast<QBoxLayout*>(m_quickSliderBox->layout())
                ->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
            m_quickSliderBox->updateGeometry(); // The overlay's layout keeps the box's old size hint until told.
        }
        if (m_toolSelector)
            m_toolSelector->SetMaximumRows(rows);
        m_quickToolsOverlay->layout()->invalidate();
        return m_quickToolsOverlay->sizeHint().height();
    };
    // Short-circuiting does the choosing. If the stacked column fits, nothing more is tried; if
    // the sliders side by side fit, that layout stays. Without sliders the second try is skipped
    // and folding starts at once.
    if (height(false, 0) > room && (!m_quickSliderBox || height(true, 0) > room)) {
        // Starts one below the tool count, since a full column was measured already. With 8 tools
        // it tries 7 rows, then 6, and so on, and settles for 1 row even if that is still too
        // tall. With fewer than two tools the loop does not run.
        for (int rows = tools - 1; rows >= 1; --rows) {
            if (height(m_quickSliderBox != nullptr, rows) <= room || rows == 1)
                break;
        }
    }
    m_quickToolsOverlay->InvalidateSizeHint();
}

void PainterWidget::UpdateViewInsets()
{
    // The canvas is fitted into the room that the floating chrome leaves, so that none of it starts out covered.
    for (PaintCanvasView* view : Views()) {
        // Mapped into the coordinates of the tab widget, where the overlays' geometry lies too.
        // mapTo requires the tab widget to be an ancestor of the view.
        const QRect page(view->mapTo(m_tabs, QPoint()), view->size());
        QMargins insets;
        // isHidden tells whether the overlay itself was hidden, so it also answers correctly
        // before the window is first shown, when isVisible would be false throughout.
        if (m_quickToolsOverlay && !m_quickToolsOverlay->isHidden() && !m_quickToolsOverlay->IsSlidOut())
            insets.setLeft(std::max(0, m_quickToolsOverlay->GetPadding() + m_quickToolsOverlay->width() - page.x()));
        // QRect::bottom is the last row inside the rectangle, hence the + 1. A bar at y 36 and 24
        // high ends at 59, so a page starting at y 30 gets a top inset of 30.
        if (m_hintBar && !m_hintBar->isHidden())
            insets.setTop(std::max(0, m_hintBar->geometry().bottom() + 1 - page.y()));
        if (IsTimelineShown()) {
            const int timelineTop = m_tabs->height() - m_timelineOverlay->GetPadding() - m_timelineOverlay->height();
            // With the tab widget 800 high, a padding of 8 and a timeline of 200, the timeline
            // starts at 592; a page reaching down to 800 gets an inset of 208. A page that ends
            // above the timeline gets 0.
            insets.setBottom(std::max(0, page.y() + page.height() - timelineTop));
        }
        view->SetFitInsets(insets);
    }
}

bool PainterWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tabs && event->type() == QEvent::Resize)
        FitOverlays();
    // The resize is only observed: the event goes on to the base class, so the tab widget still
    // handles it itself.
    return QWidget::eventFilter(watched, event);
}

// Copies the state of the active canvas into the controls. The text actions are updated before the
// early returns, so that they are also right when no canvas is open.
void PainterWidget::RefreshCanvasControls()
{
    UpdateTextActionsEnabled();
    PaintCanvas* canvas = ActiveCanvas();
    if (!canvas || !m_topBar)
        return;
    // The colour falls back in steps: the canvas's own, then the saved one, then black if that
    // does not parse either.
    QColor color = canvas->StrokeColor();
    if (!color.isValid() && m_settings)
        color = QColor(m_settings->Load("color", "#000000").toString());
    if (!color.isValid())
        color = Qt::black;
    m_topBar->ColorButton()->SetColor(color);

    const Brush* brush = canvas->StrokeBrush();
    if (!brush)
        return;
    if (m_brushSizeSlider) {
        // Blocked because the slider holds less than the brush can: setValue clamps to 200, and
        // the signal would write the clamped size back into a larger brush.
        const QSignalBlocker blocker(m_brushSizeSlider);
        m_brushSizeSlider->setValue(DiameterToRadius(brush->Diameter()));
    }
    if (m_brushOpacitySlider) {
        const QSignalBlocker blocker(m_brushOpacitySlider);
        // Rounded, not cut: 0.29 * 100 comes out just below 29 in floating point, and a plain cast
        // would show 28.
        m_brushOpacitySlider->setValue(static_cast<int>(std::lround(OpacityToSlider(brush->Opacity()) * 100)));
    }
}

void PainterWidget::RefreshNavigationHints()
{
    if (!m_hintBar || !m_actionSet)
        return;
    const bool keys = m_timeline && m_timeline->HasTimelineFocus();
    m_hintBar->SetHints(keys ? KeyframeNavigationHints(m_actionSet, m_config)
                             : CanvasNavigationHints(m_actionSet, m_config));
    // A new set of hints can change the height of the bar, and with it the top inset of the views.
    UpdateViewInsets();
}

// The choice is saved even when no hint bar was built. The insets follow because a hidden bar
// takes no room from the canvas.
void PainterWidget::SetNavigationHintsVisible(bool visible)
{
    if (m_hintBar) {
        m_hintBar->setVisible(visible);
        if (visible)
            m_hintBar->raise();
    }
    if (m_settings)
        m_settings->Save("navigationHintsVisible", visible);
    UpdateViewInsets();
}

void PainterWidget::ToggleTimelineVisibility(bool visible)
{
    // Asked by direction, not by toggling: while the overlay is still sliding it is neither in nor out, and a
    // toggle would send it on the way it was already going.
    if (!m_timelineOverlay)
        return;
    // The user's own choice, also in non-distraction mode, where it is also what leaving the mode keeps.
    if (m_settings)
        m_settings->Save("timelineVisible", visible);
    // Replaces what was recorded on entering the mode. A pinned overlay was not sent away, so it
    // needs no entry.
    if (m_nonDistractionMode && !m_timelineOverlay->IsPinned())
        m_overlayRestoreState.insert(m_timelineOverlay, visible);
    if (visible)
        m_timelineOverlay->SlideIn();
    else
        m_timelineOverlay->SlideOut();
}

void PainterWidget::ToggleNonDistractionMode()
{
    // Flipped before anything slides, because the timeline's SlidOutChanged handler reads it to
    // tell a temporary departure from a choice worth saving.
    m_nonDistractionMode = !m_nonDistractionMode;
    for (EdgeOverlayToolbar* overlay : {m_quickToolsOverlay, m_timelineOverlay}) {
        if (!overlay || overlay->IsPinned())
            continue;
        if (m_nonDistractionMode) {
            const bool shown = !overlay->isHidden() && !overlay->IsSlidOut();
            // If the quick tools are in and the timeline is out on entering, true and false are
            // recorded, and leaving the mode slides only the quick tools back in.
            m_overlayRestoreState.insert(overlay, shown);
            if (shown)
                overlay->SlideOut();
        } else if (m_overlayRestoreState.value(overlay, false)) {
            overlay->SlideIn();
        }
    }
    if (m_hintBar) {
        if (m_nonDistractionMode) {
            // Hidden directly rather than through SetNavigationHintsVisible, which would save the
            // temporary state as the user's choice.
            m_overlayRestoreState.insert(m_hintBar, !m_hintBar->isHidden());
            m_hintBar->hide();
        } else if (m_overlayRestoreState.value(m_hintBar, false)) {
            m_hintBar->show();
            m_hintBar->raise();
        }
    }
    // Cleared only after all the lookups above, so that the next entry starts without old records.
    if (!m_nonDistractionMode)
        m_overlayRestoreState.clear();
    FitOverlays();
}

} // namespace hx::paint
