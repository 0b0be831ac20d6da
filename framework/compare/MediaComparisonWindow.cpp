/*
 * Builds the window in which two media sources, A and B, are compared: a viewport on top, and
 * under it a toolbar, a playback bar and a row of labels. Clicks, menu actions and keys go either
 * to the viewport, which holds mode, divider and zoom, or to the controller, which holds sources
 * and position. The controller answers with signals, and the update methods then read its state
 * afresh and pass it to the viewport, the bar and the labels. Construction has a fixed order:
 * widgets, menus, controller, then texts and shortcuts, as the later steps use what the earlier
 * ones made.
 */
#include "framework/compare/MediaComparisonWindow.h"

#include "framework/compare/ComparisonActionSet.h"
#include "framework/compare/ComparisonController.h"
#include "framework/input/InputManager.h"
#include "framework/input/ShortcutContext.h"
#include "framework/input/ShortcutKeys.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/components/containers/Separator.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/style/CustomStyle.h"
#include "framework/ui/theme/UIComponent.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/widgets/color/ColorPicker.h"
#include "framework/ui/widgets/color/OpacitySlider.h"
#include "framework/ui/widgets/media/MediaWheelJump.h"
#include "framework/ui/widgets/media/PlaybackControls.h"
#include "framework/ui/widgets/media/SeekSlider.h"
#include "framework/ui/windows/WindowTitleBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QVBoxLayout>

namespace hx::compare {

using hx::ui::components::Button;
using hx::ui::widgets::PlaybackControls;

namespace {

// FitToolbarToText uses this width as a floor and can raise the window's least width above it.
constexpr int kMinWidthPx = 800;
constexpr int kMinHeightPx = 600;
constexpr int kStartWidthPx = 1280;
constexpr int kStartHeightPx = 800;
// The opacity slider can shrink and grow between these two widths as the room in the toolbar
// changes.
constexpr int kOpacityMinWidthPx = 120;
constexpr int kOpacityMaxWidthPx = 220;
constexpr int kColorButtonPx = 28;
constexpr int kPopupMarginPx = 8;
/// Room on either side of a toolbar button's text, and between the text and its corner hint.
constexpr int kButtonTextPaddingPx = 8;
constexpr int kCornerHintGapPx = 4;

} // namespace

// Holds the windows now alive: the constructor puts a window in and the destructor takes it out,
// so the set owns nothing.
QSet<MediaComparisonWindow*> MediaComparisonWindow::instances_;

// The order of the calls below matters. BuildMenus reads the viewport made by BuildUi and the
// actions of actionSet, and WireController connects to the playback bar. Translate names widgets
// and menus alike, so it follows them. The shortcut hints come last because they copy the keys
// that ApplyComparisonShortcuts has just set.
MediaComparisonWindow::MediaComparisonWindow(QWidget* parent)
    : ModernMainWindow(hx::input::InputManager::Get(), parent, ChromeStyle::Auto, false)
{
    instances_.insert(this);
    // A plain window with a parent is not told to the window system as its parent's: on X11 only a dialog or tool
    // window is, and the board's next click would put the board over it. As a dialog it keeps its frame and buttons.
    if (parent) {
        // The mask clears only the bits that give the window's type, so flags set by the base
        // class outside them stay as they are.
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    }
    setMinimumSize(kMinWidthPx, kMinHeightPx);
    resize(kStartWidthPx, kStartHeightPx);
    // Must exist before BuildMenus, which takes its actions from here and does not make any of its
    // own.
    actionSet = std::make_unique<ComparisonActionSet>(this);
    // The window state is restored on first show, not here: during construction the class name is this base's,
    // and a subclass's state must come from the group that its close wrote.
    BuildUi();
    BuildMenus();
    WireController();
    Translate();
    ApplyComparisonShortcuts();
    UpdateModeShortcutHints();

    if (auto preferences = hx::ui::UserPreferences::Get()) {
        // Keeps the keys up to date while the window is open. The setting's key is the action's
        // id, the same name under which ApplyComparisonShortcuts looks up the stored value.
        connect(preferences, &hx::ui::UserPreferences::settingChanged, this,
                [this](const QString& category, const QString& key, const QVariant& value) {
                    if (category != hx::ui::SHORTCUT_CONTEXT_COMPARISON)
                        return;
                    // A key that belongs to no action here is passed over.
                    if (QAction* action = actionSet->Action(key))
                        action->setShortcut(QKeySequence(value.toString(), QKeySequence::NativeText));
                    // The buttons hold a copy of the key's text, which does not follow the action
                    // by itself.
                    UpdateModeShortcutHints();
                });
    }
}

MediaComparisonWindow::~MediaComparisonWindow()
{
    // Stopped here, while the members and child widgets still exist, because Qt deletes the
    // children only after this body has run. A signal raised by the stopping thus still finds the
    // viewport and the labels.
    if (controller)
        controller->Stop();
    instances_.remove(this);
}

// Lays out four rows from top to bottom and connects the toolbar. Buttons, labels and dropdown
// entries are made without text, which Translate fills in, and the controller does not exist yet.
void MediaComparisonWindow::BuildUi()
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    viewport = new ComparisonViewport(central);
    // The stretch of 1 gives the viewport the height that the rows below leave over.
    column->addWidget(viewport, 1);

    auto* toolbar = new QWidget(central);
    auto* tools = new QHBoxLayout(toolbar);
    tools->setContentsMargins(8, 6, 8, 6);
    tools->setSpacing(4);
    // Checkable buttons show a state, such as the view mode, and get their mark from
    // UpdateModeButtons. The others just start something.
    const auto makeButton = [&](bool checkable) {
        auto* button = new Button(QString(), toolbar);
        button->setCheckable(checkable);
        button->GetUIComponent()->SetRole(hx::ui::BORDER);
        return button;
    };
    buttonA = makeButton(true);
    buttonB = makeButton(true);
    buttonWipe = makeButton(true);
    buttonVertical = makeButton(true);
    buttonHorizontal = makeButton(true);
    buttonSwap = makeButton(false);
    buttonFit = makeButton(false);
    buttonHundred = makeButton(false);

    opacitySlider = new hx::ui::widgets::OpacitySlider(toolbar);
    // The slider counts in percent. Its value is set before the signal is connected, so this does
    // not reach SetBOpacity; the viewport starts at 1.0 by itself, which agrees with 100.
    opacitySlider->setRange(0, 100);
    opacitySlider->setValue(100);
    opacitySlider->setMinimumWidth(kOpacityMinWidthPx);
    opacitySlider->setMaximumWidth(kOpacityMaxWidthPx);

    backgroundLabel = new QLabel(toolbar);
    backgroundDropdown = new hx::ui::components::Dropdown(toolbar);
    // Three empty entries fix the indices 0, 1 and 2, in the order of the viewport's
    // BackgroundStyle values. Translate writes their texts by index, so the order must be the same
    // in all three places.
    backgroundDropdown->addItems({QString(), QString(), QString()});
    // On a narrow window the slider gives way; the dropdown keeps its text.
    backgroundDropdown->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    backgroundColorButton = new hx::ui::widgets::ColorButton(viewport->GetSolidBackgroundColor(), toolbar);
    backgroundColorButton->SetSize(kColorButtonPx);
    // Hidden at first because the viewport starts with the dark checker, which does not use the
    // solid color.
    backgroundColorButton->hide();

    tools->addWidget(buttonA);
    tools->addWidget(buttonB);
    tools->addWidget(buttonWipe);
    tools->addWidget(hx::ui::CreateVerticalSeparator(hx::ui::BORDER_MUTED));
    tools->addWidget(buttonVertical);
    tools->addWidget(buttonHorizontal);
    tools->addWidget(buttonSwap);
    tools->addWidget(hx::ui::CreateVerticalSeparator(hx::ui::BORDER_MUTED));
    tools->addWidget(opacitySlider);
    tools->addWidget(hx::ui::CreateVerticalSeparator(hx::ui::BORDER_MUTED));
    tools->addWidget(backgroundLabel);
    tools->addWidget(backgroundDropdown);
    tools->addWidget(backgroundColorButton);
    tools->addStretch(1);
    tools->addWidget(buttonFit);
    tools->addWidget(buttonHundred);
    column->addWidget(toolbar);

    auto* playbackRow = new QWidget(central);
    auto* playback = new QHBoxLayout(playbackRow);
    playback->setContentsMargins(8, 0, 8, 6);
    playback->setSpacing(0);
    playbackBar = new PlaybackControls(central);
    playbackBar->SetStopButtonVisible(false);
    playbackBar->SetAudioControlsVisible(false);
    playbackBar->SetPdfPageSelectorButtonVisible(false);
    playbackBar->SetJumpBackwardButtonVisible(true);
    playbackBar->SetJumpForwardButtonVisible(true);
    playbackBar->SetGoToStartButtonVisible(true);
    playbackBar->SetGoToEndButtonVisible(true);
    playbackBar->SetPrevFrameButtonVisible(true);
    playbackBar->SetNextFrameButtonVisible(true);
    playbackBar->SetPlaybackRateControlVisible(true);
    playbackBar->SetSeekSliderVisible(true);
    playbackBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (QWidget* seek = playbackBar->GetSeekSlider()) {
        seek->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // With a least width of 0 the seek slider gives way on a narrow window and does not push
        // up the least width that FitToolbarToText reads from the layout.
        seek->setMinimumWidth(0);
    }
    playback->addWidget(playbackBar, 1);
    column->addWidget(playbackRow);

    auto* labelRow = new QWidget(central);
    auto* labels = new QHBoxLayout(labelRow);
    labels->setContentsMargins(8, 0, 8, 6);
    labels->setSpacing(8);
    labelA = new QLabel(labelRow);
    labelB = new QLabel(labelRow);
    statusLabel = new QLabel(labelRow);
    labels->addWidget(labelA);
    labels->addWidget(hx::ui::CreateVerticalSeparator(hx::ui::BORDER_MUTED));
    labels->addWidget(labelB);
    labels->addStretch(1);
    labels->addWidget(statusLabel);
    column->addWidget(labelRow);

    setCentralWidget(central);
    // With custom chrome, a top margin as high as the title bar makes the viewport start below it.
    if (HasCustomChrome() && TitleBar())
        central->setContentsMargins(0, TitleBar()->height(), 0, 0);

    // Qt raises clicked for a press but not for setChecked, so UpdateModeButtons can set the marks
    // without coming back here.
    connect(buttonA, &QPushButton::clicked, this, [this] { SetViewMode(ComparisonViewport::AOnly); });
    connect(buttonB, &QPushButton::clicked, this, [this] { SetViewMode(ComparisonViewport::BOnly); });
    connect(buttonWipe, &QPushButton::clicked, this, [this] { SetViewMode(ComparisonViewport::Wipe); });
    connect(buttonVertical, &QPushButton::clicked, this, [this] { SetOrientation(ComparisonViewport::Vertical); });
    connect(buttonHorizontal, &QPushButton::clicked, this, [this] { SetOrientation(ComparisonViewport::Horizontal); });
    connect(buttonSwap, &QPushButton::clicked, this, [this] {
        // The controller is made after this connection, so it is looked up at the moment of the
        // click.
        if (controller)
            controller->SwapSources();
    });
    // Turns percent into the fraction the viewport works with: 35 becomes 0.35.
    connect(opacitySlider, &QSlider::valueChanged, this, [this](int value) { SetBOpacity(value / 100.0); });
    connect(backgroundDropdown, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index 1 is the light checker and 2 the solid color. Anything else, including the -1 of a
        // combo box with no choice, falls back to the dark checker.
        SetBackgroundStyle(index == 1   ? ComparisonViewport::LightChecker
                           : index == 2 ? ComparisonViewport::Solid
                                        : ComparisonViewport::DarkChecker);
    });
    connect(backgroundColorButton, &hx::ui::widgets::ColorButton::colorClicked, this,
            [this](const QColor&) { OpenBackgroundColorPopup(); });
    connect(buttonFit, &QPushButton::clicked, viewport, &ComparisonViewport::FitToWindow);
    connect(buttonHundred, &QPushButton::clicked, viewport, &ComparisonViewport::SetZoomHundred);

    // Stays hidden until SourcesChanged finds that the controller can play, so two still images
    // show no playback bar.
    playbackBar->hide();
}

void MediaComparisonWindow::OpenBackgroundColorPopup()
{
    // The popup takes screen coordinates, so the button's lower left corner is mapped from its
    // own.
    const QPoint anchor = backgroundColorButton->mapToGlobal(backgroundColorButton->rect().bottomLeft());
    hx::ui::widgets::ColorPicker::SpawnAsPopupAtSafePosition(
        this, anchor, kPopupMarginPx,
        [this](const QColor& color) {
            // Choosing a color also makes the solid style the current one, whichever style was set
            // before. The color goes first, so the style is switched with the new color in place.
            SetSolidBackgroundColor(color);
            SetBackgroundStyle(ComparisonViewport::Solid);
        },
        viewport->GetSolidBackgroundColor(), false, QStringLiteral("comparison_background"), false);
}

// Fills both menus from one table. The actions belong to actionSet and are only shown here, so the
// same action serves its menu entry and its shortcut. The menus have no titles until Translate
// runs.
void MediaComparisonWindow::BuildMenus()
{
    using namespace action_ids;
    viewMenu = new QMenu(this);
    playbackMenu = new QMenu(this);

    // One row for each action: its menu, its id, whether it carries a check mark, what it runs,
    // and whether a separator follows it.
    const struct {
        QMenu* menu;
        const QString& id;
        bool checkable;
        std::function<void()> run;
        bool separatorAfter;
    } rows[] = {
        {viewMenu, SHOW_A, true, [this] { SetViewMode(ComparisonViewport::AOnly); }, false},
        {viewMenu, SHOW_B, true, [this] { SetViewMode(ComparisonViewport::BOnly); }, false},
        {viewMenu, WIPE, true, [this] { SetViewMode(ComparisonViewport::Wipe); }, true},
        {viewMenu, ORIENTATION_VERTICAL, true, [this] { SetOrientation(ComparisonViewport::Vertical); }, false},
        {viewMenu, ORIENTATION_HORIZONTAL, true, [this] { SetOrientation(ComparisonViewport::Horizontal); }, true},
        {viewMenu, FIT, false, [this] { viewport->FitToWindow(); }, false},
        {viewMenu, ZOOM_HUNDRED, false, [this] { viewport->SetZoomHundred(); }, true},
        {viewMenu, SWAP, false,
         [this] {
             if (controller)
                 controller->SwapSources();
         },
         false},
        {playbackMenu, PLAY_PAUSE, false,
         [this] {
             if (controller)
                 controller->TogglePlayPause();
         },
         false},
        {playbackMenu, PREV_FRAME, false,
         [this] {
             if (controller)
                 controller->StepFrames(-1);
         },
         false},
        {playbackMenu, NEXT_FRAME, false,
         [this] {
             if (controller)
                 controller->StepFrames(1);
         },
         true},
        {playbackMenu, GO_TO_START, false,
         [this] {
             if (controller)
                 controller->SeekMasterFrame(0);
         },
         false},
        {playbackMenu, GO_TO_END, false,
         [this] {
             // Frames count from 0, so with 100 frames the last one is 99.
             if (controller)
                 controller->SeekMasterFrame(controller->MasterFrameCount() - 1);
         },
         false},
        {playbackMenu, JUMP_BACKWARD_10, false,
         [this] {
             if (controller)
                 controller->StepFrames(-10);
         },
         false},
        {playbackMenu, JUMP_FORWARD_10, false,
         [this] {
             if (controller)
                 controller->StepFrames(10);
         },
         false},
    };
    for (const auto& row : rows) {
        QAction* action = actionSet->Action(row.id);
        action->setCheckable(row.checkable);
        row.menu->addAction(action);
        // The window is the context of the connection, so Qt drops it when the window goes and the
        // captured pointer is not used after that.
        connect(action, &QAction::triggered, this, row.run);
        if (row.separatorAfter)
            row.menu->addSeparator();
    }
    // Sets the first check marks, now that the actions are checkable and the viewport can be asked
    // for its mode.
    UpdateModeButtons();

    // With custom chrome a separate menu bar goes into the title bar, and the main window's own
    // bar is hidden so that it takes no row. Both are kept non-native, or macOS would move them to
    // the top of the screen. Without custom chrome the main window's bar takes the menus and may
    // be native.
    if (HasCustomChrome() && TitleBar()) {
        auto* bar = new QMenuBar(this);
        bar->setStyleSheet("background: transparent;");
        bar->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        bar->setNativeMenuBar(false);
        bar->addMenu(viewMenu);
        bar->addMenu(playbackMenu);
        TitleBar()->AddLeftWidget(bar);
        TitleBar()->AddLeftLayoutStretch(2);
        menuBar()->setNativeMenuBar(false);
        menuBar()->hide();
    } else {
        menuBar()->addMenu(viewMenu);
        menuBar()->addMenu(playbackMenu);
        menuBar()->setNativeMenuBar(true);
        menuBar()->show();
    }
}

// Connects both ways: the controller's signals drive the update methods, and the playback bar's
// signals drive the controller. The update methods that use the controller without a test rely on
// being called from its signals.
void MediaComparisonWindow::WireController()
{
    controller = new ComparisonController(this);
    connect(controller, &ComparisonController::FramesChanged, this, &MediaComparisonWindow::UpdateFrames);
    connect(controller, &ComparisonController::SourcesChanged, this, [this] {
        const bool canPlay = controller->CanPlay();
        playbackBar->setVisible(canPlay);
        // Showing or hiding the playback bar changes the least width of the layout, so the
        // window's least width is worked out again.
        FitToolbarToText();
        if (canPlay) {
            if (auto* seek = playbackBar->GetSeekSlider())
                seek->setRange(0, std::max(1, controller->MasterFrameCount() - 1));
        }
        // The viewport keeps a side's last frame while a new one is missing; after a swap or a failure the last frame
        // is another source's.
        viewport->ClearFrames();
        // Puts in the images that are there already. A side whose image is still null stays empty
        // after the clearing above.
        UpdateFrames();
        // A failure belongs to its source, whose side a swap changes.
        UpdateStatus();
    });
    connect(controller, &ComparisonController::PositionChanged, this, &MediaComparisonWindow::UpdatePosition);
    connect(controller, &ComparisonController::StateChanged, this, [this] {
        // Controller and playback bar each have their own state type, so the three states are
        // carried over one by one.
        switch (controller->GetPlaybackState()) {
        case ComparisonController::Playback::Stopped:
            playbackBar->SetPlaybackState(PlaybackControls::Stopped);
            break;
        case ComparisonController::Playback::Playing:
            playbackBar->SetPlaybackState(PlaybackControls::Playing);
            break;
        case ComparisonController::Playback::Paused:
            playbackBar->SetPlaybackState(PlaybackControls::Paused);
            break;
        }
    });
    connect(controller, &ComparisonController::BufferingChanged, this, &MediaComparisonWindow::UpdateBuffering);
    // Which side failed is known only to the source's own connection (InitializeSources), which keeps the reason.
    connect(controller, &ComparisonController::SourceFailed, this, &MediaComparisonWindow::UpdateStatus);

    // The lambdas copy this pointer and have the controller as their context, so their connections
    // end with it.
    ComparisonController* c = controller;
    connect(playbackBar, &PlaybackControls::playPauseClicked, c, &ComparisonController::TogglePlayPause);
    connect(playbackBar, &PlaybackControls::previousFrameClicked, c, [c] { c->StepFrames(-1); });
    connect(playbackBar, &PlaybackControls::nextFrameClicked, c, [c] { c->StepFrames(1); });
    // Goes through the window and not straight to the controller, because the size of a wheel step
    // depends on the kind of media.
    connect(playbackBar, &PlaybackControls::wheelStepRequested, this, &MediaComparisonWindow::OnWheelStepRequested);
    connect(playbackBar, &PlaybackControls::goToStartClicked, c, [c] { c->SeekMasterFrame(0); });
    connect(playbackBar, &PlaybackControls::goToEndClicked, c, [c] { c->SeekMasterFrame(c->MasterFrameCount() - 1); });
    connect(playbackBar, &PlaybackControls::jumpBackward10Clicked, c, [c] { c->StepFrames(-10); });
    connect(playbackBar, &PlaybackControls::jumpForward10Clicked, c, [c] { c->StepFrames(10); });
    connect(playbackBar, &PlaybackControls::seekPositionChangedNormalized, c, &ComparisonController::SeekNormalized);
    connect(playbackBar, &PlaybackControls::playbackSpeedChanged, c, [c](float speed) { c->SetSpeed(double(speed)); });
}

// Hands both images over together with the sizes of their sources, since an image may be held at
// another size than its medium. A side without a source gets an invalid size.
void MediaComparisonWindow::UpdateFrames()
{
    const MediaFrameSource* a = controller->SourceA();
    const MediaFrameSource* b = controller->SourceB();
    viewport->SetFrames(controller->FrameImageA(), controller->FrameImageB(), a ? a->SourceSize() : QSize(),
                        b ? b->SourceSize() : QSize());
    UpdateLabels();
}

void MediaComparisonWindow::UpdatePosition()
{
    if (!playbackBar)
        return;
    const int n = controller->MasterFrameCount();
    // The last frame has to land on 1.0, hence the division by n - 1: frame 50 of 101 gives 50 /
    // 100 = 0.5. With fewer than two frames that would divide by zero or less, so the position is
    // 0.
    playbackBar->SetSeekPositionNormalized(n >= 2 ? float(controller->MasterFrame()) / float(n - 1) : 0.0f);
    if (auto* seek = playbackBar->GetSeekSlider()) {
        // A negative start means that there is no buffered range to show.
        const auto [start, end] = controller->BufferedRangeNormalized();
        if (start < 0)
            seek->ClearBufferedRange();
        else
            seek->SetBufferedRangeNormalized(start, end);
    }
    UpdateLabels();
}

void MediaComparisonWindow::UpdateLabels()
{
    if (!controller)
        return;
    // Describes one side as kind, size and frame out of the total. A missing source gives only
    // dashes.
    const auto describe = [this](const MediaFrameSource* source, int index) {
        if (!source)
            return QStringLiteral("--");
        // Until the worker has read the media, and for good when it could not, there is no size or frame to give.
        if (failures.contains(source) || !source->SourceSize().isValid())
            return QStringLiteral("%1  --").arg(MediaKindLabel(source->Kind()));
        // Frame indices start at 0 but are shown from 1, so index 4 of 120 frames reads 5/120. An
        // animated source whose count is still 0 shows a question mark as its total, while a still
        // image with a count of 0 shows 1.
        return QStringLiteral("%1  %2x%3  %4/%5")
            .arg(MediaKindLabel(source->Kind()))
            .arg(source->SourceSize().width())
            .arg(source->SourceSize().height())
            .arg(index + 1)
            .arg(source->FrameCount() > 0 || !source->IsAnimated() ? QString::number(std::max(1, source->FrameCount()))
                                                                   : QStringLiteral("?"));
    };
    labelA->setText(tr("A: %1").arg(describe(controller->SourceA(), controller->FrameIndexA())));
    labelB->setText(tr("B: %1").arg(describe(controller->SourceB(), controller->FrameIndexB())));
}

// Brings buttons and menu actions in line with the viewport, which alone holds the mode and the
// orientation. Nothing is read back from the buttons, so a button that a click has just toggled is
// put right here as well.
void MediaComparisonWindow::UpdateModeButtons()
{
    if (!viewport)
        return;
    using namespace action_ids;
    const ComparisonViewport::ViewMode mode = viewport->GetViewMode();
    const bool vertical = viewport->GetOrientation() == ComparisonViewport::Vertical;
    const auto check = [](QObject* target, bool checked) {
        if (!target)
            return;
        // Signals are held back for this one change, so that setting a mark is not taken for
        // input.
        const QSignalBlocker block(target);
        if (auto* button = qobject_cast<QAbstractButton*>(target))
            button->setChecked(checked);
        else if (auto* action = qobject_cast<QAction*>(target))
            action->setChecked(checked);
    };
    check(buttonA, mode == ComparisonViewport::AOnly);
    check(buttonB, mode == ComparisonViewport::BOnly);
    check(buttonWipe, mode == ComparisonViewport::Wipe);
    check(buttonVertical, vertical);
    check(buttonHorizontal, !vertical);
    if (!actionSet)
        return;
    check(actionSet->Action(SHOW_A), mode == ComparisonViewport::AOnly);
    check(actionSet->Action(SHOW_B), mode == ComparisonViewport::BOnly);
    check(actionSet->Action(WIPE), mode == ComparisonViewport::Wipe);
    check(actionSet->Action(ORIENTATION_VERTICAL), vertical);
    check(actionSet->Action(ORIENTATION_HORIZONTAL), !vertical);
}

// Puts the user's stored keys over the defaults. An action with no stored value keeps the key it
// has, whereas a stored empty text is a valid value and leaves the action without a key.
void MediaComparisonWindow::ApplyComparisonShortcuts()
{
    const auto preferences = hx::ui::UserPreferences::Get();
    if (!actionSet || !preferences)
        return;
    for (QAction* action : actionSet->Actions()) {
        const QVariant value =
            preferences->GetSettingValue(hx::ui::SHORTCUT_CONTEXT_COMPARISON, action->objectName(), false);
        if (value.isValid())
            action->setShortcut(QKeySequence(value.toString(), QKeySequence::NativeText));
    }
}

void MediaComparisonWindow::UpdateModeShortcutHints()
{
    if (!actionSet)
        return;
    using namespace action_ids;
    // Fit and 100% are not listed: they show their key only in the tooltip, not in the corner of
    // the button.
    const std::pair<Button*, const QString&> pairs[] = {
        {buttonA, SHOW_A},
        {buttonB, SHOW_B},
        {buttonWipe, WIPE},
        {buttonVertical, ORIENTATION_VERTICAL},
        {buttonHorizontal, ORIENTATION_HORIZONTAL},
        {buttonSwap, SWAP},
    };
    for (const auto& [button, id] : pairs) {
        QAction* action = actionSet->Action(id);
        if (!button || !action)
            continue;
        // The key's text is kept as a property, which FitToolbarToText reads when it measures the
        // button. Setting a property does not repaint a widget, hence the update that follows.
        button->setProperty("corner_shortcut", action->shortcut().toString(QKeySequence::NativeText));
        button->update();
    }
    // Tooltips name the key and the button widths include the hint, so both are out of date once a
    // key changes.
    UpdateToolTips();
    FitToolbarToText();
}

// Joins the translated text with the action's current key. It therefore runs after a change of
// language as well as after a change of shortcut.
void MediaComparisonWindow::UpdateToolTips()
{
    using namespace action_ids;
    const struct {
        Button* button;
        QString text;
        const QString& actionId;
    } rows[] = {
        {buttonA, tr("Show version A only"), SHOW_A},
        {buttonB, tr("Show version B only"), SHOW_B},
        {buttonWipe, tr("Wipe comparison"), WIPE},
        {buttonVertical, tr("Vertical divider"), ORIENTATION_VERTICAL},
        {buttonHorizontal, tr("Horizontal divider"), ORIENTATION_HORIZONTAL},
        {buttonSwap, tr("Swap A and B"), SWAP},
        {buttonFit, tr("Fit to window"), FIT},
        {buttonHundred, tr("Zoom to 100%"), ZOOM_HUNDRED},
    };
    for (const auto& row : rows) {
        if (!row.button)
            continue;
        row.button->setToolTip(
            hx::input::ToolTipWithKey(row.text, actionSet ? actionSet->Action(row.actionId) : nullptr));
    }
}

void MediaComparisonWindow::FitToolbarToText()
{
    // A text button is drawn at least 80 px wide, which leaves no room for the toolbar's sixteen entries on a window
    // of the least width; the buttons take that width where there is room, and give it up where there is not.
    const QFontMetrics hintMetrics(hx::ui::CustomStyle::CornerShortcutFont());
    for (Button* button :
         {buttonA, buttonB, buttonWipe, buttonVertical, buttonHorizontal, buttonSwap, buttonFit, buttonHundred}) {
        if (!button)
            continue;
        const QString hint = button->property("corner_shortcut").toString();
        // A hint adds its own width and the gap; without one nothing is added. A text 40 px wide
        // with a hint of 10 px needs 40 + 16 + 14 = 70 px, and the same text alone needs 56.
        const int hintWidth = hint.isEmpty() ? 0 : hintMetrics.horizontalAdvance(hint) + kCornerHintGapPx;
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 2 * kButtonTextPaddingPx +
                                hintWidth);
    }
    // The sizes are the style's, known once the widgets are polished.
    ensurePolished();
    if (QLayout* rows = layout()) {
        // Drops the sizes the layout has cached, so that the new button widths count in the next
        // line.
        rows->invalidate();
        // The window can not be made narrower than its contents or than 800 px, whichever is more:
        // a layout that needs 870 gives 870, one that needs 700 gives 800.
        setMinimumWidth(std::max(kMinWidthPx, rows->minimumSize().width()));
    }
}

void MediaComparisonWindow::UpdateBuffering(bool value)
{
    // Kept because UpdateStatus also runs after a failure, a swap or a change of language, when no
    // buffering signal brings the value.
    buffering = value;
    viewport->SetBuffering(value);
    UpdateStatus();
}

// Builds the whole line anew from the failures and the buffering flag, so a message that no longer
// holds drops out. With nothing to report the text is empty.
void MediaComparisonWindow::UpdateStatus()
{
    QStringList parts;
    if (controller) {
        // Failures are kept by source and not by side, so after a swap the same reason appears
        // under the other letter.
        if (const auto failure = failures.constFind(controller->SourceA()); failure != failures.cend())
            parts << tr("A: %1").arg(*failure);
        if (const auto failure = failures.constFind(controller->SourceB()); failure != failures.cend())
            parts << tr("B: %1").arg(*failure);
    }
    if (buffering)
        parts << tr("Buffering...");
    statusLabel->setText(parts.join(QStringLiteral("   ")));
}

// Turns wheel steps into frames. The sign gives the direction, so -2 steps of 5 frames each move
// 10 frames back.
void MediaComparisonWindow::OnWheelStepRequested(int steps)
{
    if (!controller || steps == 0)
        return;
    const MediaFrameSource* a = controller->SourceA();
    // A sets the size of the step if it is animated; otherwise B does, even if it is a still image
    // or missing, and then the step stays at one frame.
    const MediaFrameSource* stepSource = a && a->IsAnimated() ? a : controller->SourceB();
    int frameStep = 1;
    if (stepSource && stepSource->Kind() == MediaKind::Gif)
        frameStep = hx::ui::MediaWheelJump::GifFrames();
    else if (stepSource && stepSource->Kind() == MediaKind::Video)
        frameStep =
            hx::ui::MediaWheelJump::FramesForSeconds(hx::ui::MediaWheelJump::VideoSeconds(), controller->MasterFps());
    controller->StepFrames(steps * frameStep);
}

void MediaComparisonWindow::SetSeekSliderPreferredSize(hx::ui::EUIElementSize size)
{
    if (playbackBar)
        playbackBar->SetSeekSliderPreferredSize(size);
}

// Writes every text of the window, at the end of construction and again on a change of language.
// It uses the widgets without testing them, so BuildUi must have run.
void MediaComparisonWindow::Translate()
{
    if (actionSet)
        actionSet->Translate();
    const std::pair<Button*, QString> texts[] = {
        {buttonA, tr("A")},
        {buttonB, tr("B")},
        {buttonWipe, tr("Wipe")},
        {buttonVertical, tr("Vertical")},
        {buttonHorizontal, tr("Horizontal")},
        {buttonSwap, tr("Swap")},
        {buttonFit, tr("Fit")},
        {buttonHundred, tr("100%")},
    };
    for (const auto& [button, text] : texts)
        button->setText(text);
    UpdateToolTips();
    backgroundLabel->setText(tr("Background"));
    {
        // Renaming the current entry makes a combo box signal a change of text. The block keeps
        // this to a change of words, with the user's choice left as it was.
        const QSignalBlocker block(backgroundDropdown);
        backgroundDropdown->setItemText(0, tr("Dark checker"));
        backgroundDropdown->setItemText(1, tr("Light checker"));
        backgroundDropdown->setItemText(2, tr("Solid color"));
    }
    backgroundColorButton->setToolTip(tr("Background color"));
    if (viewMenu)
        viewMenu->setTitle(tr("View"));
    if (playbackMenu)
        playbackMenu->setTitle(tr("Playback"));
    // Labels and status mix translated words with current values, so they are composed again and
    // not just renamed.
    UpdateLabels();
    UpdateStatus();
    // Comes after the button texts are set, because their length in the new language decides the
    // widths.
    FitToolbarToText();
}

void MediaComparisonWindow::closeEvent(QCloseEvent* event)
{
    // Playback stops before the viewport is cleared, so that it does not fill the viewport again.
    controller->Stop();
    viewport->ClearFrames();
    BaseWindow::closeEvent(event);
}

void MediaComparisonWindow::showEvent(QShowEvent* event)
{
    // Only the first show restores the stored state; a later one keeps the window as the user left
    // it. The flag is set before the call, so a show event raised during the restoring does not
    // start it again.
    if (!windowStateRestored) {
        windowStateRestored = true;
        RestoreWindowStateFromSettings();
    }
    // Has a flag of its own, so the view settings and the window state can be restored
    // independently.
    if (!viewSettingsRestored)
        RestoreViewSettings();
    // Measured again before the base class handles the event, since the style's fonts may have
    // changed after construction.
    FitToolbarToText();
    ModernMainWindow::showEvent(event);
}

void MediaComparisonWindow::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed. The base class still gets it
    // afterwards, like the other change events.
    if (event->type() == QEvent::LanguageChange)
        Translate();
    ModernMainWindow::changeEvent(event);
}

} // namespace hx::compare
