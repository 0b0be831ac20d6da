/*
 * Decides which mouse, wheel and key events start something while the canvas rests, and which pass
 * on. A true result from Update means that the event is used up; false lets it go on to the items
 * and the gizmo. Mouse events run through HandleMouse, which updates the right-button drag before
 * it tries the move or press handler. A press may do no more than arm a reconnect in m_reconnect,
 * which a later move starts. To change state, the code makes the transition first and then hands
 * the same event to the state entered.
 */
#include "app/states/IdleState.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/statemachine/CanvasStateMachine.h"
#include "app/identifiers/Settings.h"
#include "app/items/BaseRectItem.h"
#include "app/items/interfaces/ICanvasInteractiveItem.h"
#include "app/items/structure/GroupLabel.h"
#include "app/states/FileDrag.h"
#include "app/states/StateInput.h"
#include "framework/input/InputManager.h"
#include "framework/settings/SettingsKeys.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/widgets/color/ColorSampler.h"
#include "framework/ui/widgets/color/ColorUtils.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>

namespace {

constexpr int kDefaultWindowDragThresholdPx = 20;

bool HoldsPrimaryButtonPlainly(const QMouseEvent& event)
{
    return event.buttons().testFlag(hx::input::InputManager::Get()->selectButton) &&
           event.modifiers() == Qt::NoModifier;
}

bool ComesToFrontWhenClicked(const BaseRectItem& item)
{
    // By exact class: GIFs, videos and PDFs are images too, but have settings of their own.
    static const QHash<QByteArray, QString> kSettingByClass = {
        {"ImageItem", Settings::Items::BRING_IMAGES_TO_FRONT}, {"VideoItem", Settings::Items::BRING_VIDEOS_TO_FRONT},
        {"TextItem", Settings::Items::BRING_TEXT_TO_FRONT},    {"GifItem", Settings::Items::BRING_GIF_TO_FRONT},
        {"LineItem", Settings::Items::BRING_LINE_TO_FRONT},    {"SvgItem", Settings::Items::BRING_SVG_TO_FRONT},
        {"ItemGroup", Settings::Items::BRING_GROUPS_TO_FRONT}, {"ShapeItem", Settings::Items::BRING_SHAPES_TO_FRONT},
        {"PdfItem", Settings::Items::BRING_PDF_TO_FRONT},
    };
    // A class missing from the table gives an empty key and is never raised; a setting without a
    // stored value counts as off.
    const QString key = kSettingByClass.value(item.metaObject()->className());
    return !key.isEmpty() && hx::ui::PreferenceOr(Settings::Categories::ITEMS, key, false);
}

void BringClickedItemToFront(const Canvas& canvas)
{
    const QSharedPointer<BaseRectItem> top = canvas.GetItemUnderMouse(Qt::DescendingOrder).lock();
    // With two or more items selected nothing is raised, so dragging a selection leaves its
    // stacking order alone.
    if (top && !canvas.IsReadOnly() && ComesToFrontWhenClicked(*top) && canvas.GetCanvasItems(true).size() <= 1)
        top->StackInFrontOfIntersectingItems();
}

// The item's handler is called last, so an item on a read-only canvas or under a press with
// modifiers never hears of it. The position it gets is in scene coordinates.
bool OfferPressToItem(const Canvas& canvas, BaseRectItem* item, const QMouseEvent& press)
{
    auto* interactive = dynamic_cast<ICanvasInteractiveItem*>(item);
    return interactive && press.button() == Qt::LeftButton && press.modifiers() == Qt::NoModifier &&
           !canvas.IsReadOnly() &&
           interactive->HandleCanvasPress(canvas.mapToScene(press.position().toPoint()), press.button(),
                                          press.modifiers());
}

/// A group's name lies outside its frame, over nothing that a board item would claim: the name takes the press
/// itself, to start editing.
bool IsOverGroupLabel(const Canvas& canvas, const QMouseEvent& press)
{
    return !canvas.IsReadOnly() && dynamic_cast<GroupLabel*>(canvas.itemAt(press.position().toPoint()));
}

/// The state that a press starts when neither an item nor the gizmo wants it; empty for none.
QString StateStartedBy(const QMouseEvent& press, bool readOnly)
{
    const QPointer<hx::input::InputManager> input = hx::input::InputManager::Get();
    const Qt::KeyboardModifiers modifiers = press.modifiers();
    const bool panHeld = press.buttons().testFlag(input->panButton);

    // The user's bindings come first: one on the select button with Shift, Control or none would otherwise never act.
    if (stateinput::MatchesBinding(press, Settings::Input::ALTERNATIVE_PAN_SHORTCUT) ||
        stateinput::MatchesBinding(press, Settings::Input::ALTERNATIVE_ZOOM_SHORTCUT))
        return stateids::PAN_ZOOM;
    // Select is tested before pan, so it wins when both buttons are held and no modifier is.
    if (press.buttons().testFlag(input->selectButton) &&
        (modifiers == Qt::NoModifier || modifiers == input->extendSelectionModifier ||
         modifiers == Qt::ControlModifier))
        return stateids::SELECT;
    if (panHeld && modifiers == Qt::NoModifier)
        return stateids::PAN_ZOOM;
    if (panHeld && modifiers == input->localPanZoomModifier && !readOnly)
        return stateids::LOCAL_PAN_ZOOM;
    return {};
}

} // namespace

IdleState::IdleState(CanvasStateMachine* machine)
    : CanvasState(machine)
{
    SetFlag(CanvasStateFlag::DrawsOverlay);
}

IdleState::~IdleState() = default;

void IdleState::Enter()
{
    qDebug("IdleState::Enter");
    GetCanvas()->installEventFilter(this);
}

void IdleState::Exit()
{
    qDebug("IdleState::Exit");
    GetCanvas()->removeEventFilter(this);
    // A key let go while another state is active would still look held on return. m_rightDrag is
    // left alone: TrackRightButton drops it at the first mouse event that shows the button up.
    m_heldKeys.clear();
    m_reconnect.reset();
}

// Input

bool IdleState::Update(QEvent* event)
{
    if (auto* mouse = dynamic_cast<QMouseEvent*>(event))
        return HandleMouse(mouse);
    if (const auto* wheel = dynamic_cast<QWheelEvent*>(event)) {
        return wheel->modifiers() == hx::input::InputManager::Get()->localPanZoomModifier &&
               !GetCanvas()->IsReadOnly() && GetCanvas()->GetItemUnderMouse() &&
               Forward(stateids::LOCAL_PAN_ZOOM, event);
    }
    if (const auto* key = dynamic_cast<QKeyEvent*>(event))
        HandleKey(*key);
    return false;
}

bool IdleState::eventFilter(QObject* watched, QEvent* event)
{
    // A menu, a dialog or another window that takes the keyboard also takes the releases of the keys held here.
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::WindowDeactivate)
        m_heldKeys.clear();
    return CanvasState::eventFilter(watched, event);
}

bool IdleState::HandleMouse(QMouseEvent* event)
{
    // Comes first because HandleMove branches on m_rightDrag: with a stale one, the first move
    // after a missed release would still count as a right drag.
    TrackRightButton(*event);
    if (event->type() == QEvent::MouseMove)
        return HandleMove(event);
    if (event->type() == QEvent::MouseButtonPress)
        return HandlePress(event);
    // Releases and double clicks end up here: the press that armed the reconnect is over, so a
    // later move must not start it.
    m_reconnect.reset();
    return false;
}

void IdleState::TrackRightButton(const QMouseEvent& event)
{
    // The release is not waited for: a menu, the window or another state may have taken it.
    if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::RightButton)
        m_rightDrag = RightDrag{event.globalPosition().toPoint()};
    else if (m_rightDrag && !event.buttons().testFlag(Qt::RightButton))
        m_rightDrag.reset();
    else
        return;
    // Reached only when a right drag has just begun or ended, because the last branch above
    // returns. Moves in between therefore do not overwrite what ContinueRightDrag has set on the
    // canvas.
    GetCanvas()->SetSuppressSelectionClearForRmb(m_rightDrag.has_value());
    GetCanvas()->SetRmbDragStarted(false);
}

bool IdleState::HandleMove(QMouseEvent* move)
{
    // The state has changed by now, so the same move goes through the machine to the state
    // entered, and the dragged end follows without waiting for the next move.
    if (StartArmedReconnect(*move))
        return Machine()->Update(move);
    if (m_rightDrag)
        return ContinueRightDrag(*move);
    if (HoldsPrimaryButtonPlainly(*move) && !IsGizmoBusy())
        BringClickedItemToFront(*GetCanvas());
    return false;
}

bool IdleState::ContinueRightDrag(const QMouseEvent& move)
{
    Canvas* canvas = GetCanvas();
    if (!m_rightDrag->started) {
        const int thresholdPx = hx::ui::PreferenceOr(
            Settings::Categories::WINDOW, Settings::Window::MOVE_WINDOW_THRESHOLD, kDefaultWindowDragThresholdPx);
        // The distance is the sum of both axes: with the default of 20, a move by (12, 8) is not a
        // drag yet, while one by (12, 9) makes 21 and starts it.
        if ((move.globalPosition().toPoint() - m_rightDrag->globalPressPos).manhattanLength() <= thresholdPx)
            return true;
        m_rightDrag->started = true;
        canvas->SetRmbDragStarted(true);
        if (canvas->IsInFramelessMode())
            canvas->SetSuppressSelectionClearForRmb(false);
    }
    // The drag moves a frameless window.
    return !canvas->IsInFramelessMode();
}

// The order of the checks is the order of precedence: colour sampler, resize grip, ends of
// selected edges, anchors, gizmo and group name, the item under the pointer, and last the state
// that the press itself starts.
bool IdleState::HandlePress(QMouseEvent* press)
{
    if (StartColorSampler(*press))
        return true;
    Canvas* canvas = GetCanvas();
    if (canvas->IsMouseOverResizeGrip())
        return false;

    const bool plainPrimary = HoldsPrimaryButtonPlainly(*press);
    if (plainPrimary && !canvas->IsReadOnly()) {
        // The end of a selected edge comes before the anchor that it lies on, which would start another edge.
        if (ArmSelectedEdgeEndAt(press->position().toPoint()))
            return true;
        if (StartEdgeAtAnchor(canvas->mapToScene(press->position().toPoint())))
            return Machine()->Update(press);
        // This only arms: the press still goes on to the gizmo or the item, and the edge's end is
        // picked up only if the pointer then moves far enough.
        ArmReconnectNear(press->position().toPoint());
    }
    if (IsGizmoBusy() || (plainPrimary && IsOverGroupLabel(*canvas, *press)))
        return false;

    if (const QSharedPointer<BaseRectItem> item = canvas->GetItemUnderMouse(Qt::AscendingOrder).lock()) {
        if (OfferPressToItem(*canvas, item.data(), *press))
            return true;
        if (plainPrimary) {
            // The scene selects the item, and the gizmo drags it.
            BringClickedItemToFront(*canvas);
            return false;
        }
        // Run returns false when there is no existing file to drag, and the press then falls
        // through to the state chosen below, as an ordinary Control click.
        if (press->buttons().testFlag(hx::input::InputManager::Get()->selectButton) &&
            press->modifiers() == Qt::ControlModifier && filedrag::Run(canvas, item.data())) {
            // The drag has taken the release, so the click ends here; as a Control click, it deselects the item.
            Forward(stateids::SELECT, press);
            TransitionTo(stateids::IDLE);
            return true;
        }
    }
    return Forward(StateStartedBy(*press, canvas->IsReadOnly()), press);
}

bool IdleState::StartColorSampler(const QMouseEvent& press)
{
    const QKeySequence samplerKey(
        hx::ui::PreferenceValue(Settings::Categories::SHORTCUTS, Settings::Input::GLOBAL_COLOR_SAMPLER_KEY).toString());
    // The sampler takes the keyboard, so the key's release will not come here.
    if (press.buttons() != Qt::LeftButton || samplerKey.isEmpty() || !m_heldKeys.remove(samplerKey[0].key()))
        return false;

    auto* sampler = new ColorSampler;
    sampler->SetCommitOnMouseButtonRelease();
    connect(sampler, &ColorSampler::activatedByMouse, sampler, [sampler] {
        QGuiApplication::clipboard()->setText(hx::ui::colorutils::ToHexString(sampler->GetLastColor()));
    });
    sampler->show();
    return true;
}

bool IdleState::IsGizmoBusy() const
{
    // A handle under the pointer counts before any drag begins, so the press that would start one
    // is left to the gizmo.
    return GetCanvas()->GetGizmoMode() != GizmoMode::None || GetCanvas()->IsGizmoHandleUnderMouse();
}

void IdleState::HandleKey(const QKeyEvent& event)
{
    const Qt::Key key = event.keyCombination().key();
    if (event.type() == QEvent::KeyRelease) {
        m_heldKeys.remove(key);
        return;
    }
    if (key == Qt::Key_Escape)
        DeselectAll();
    m_heldKeys.insert(key);
}

// The result is the new state's answer to the event, so false does not prove that the transition
// failed: the state may have changed and declined the event.
bool IdleState::Forward(const QString& stateId, QEvent* event)
{
    return TransitionTo(stateId) && Machine()->Update(event);
}

// The window's edit actions

void IdleState::Copy()
{
    GetCanvas()->CopySelectionToClipboard(false);
}

void IdleState::Cut()
{
    GetCanvas()->CopySelectionToClipboard(true);
}

void IdleState::Paste()
{
    GetCanvas()->PasteFromClipboard({0, 0});
    GetCanvas()->UpdatePropertiesWidgetPosition();
}

void IdleState::Delete()
{
    GetCanvas()->DeleteSelectedItems();
}

void IdleState::SelectAll()
{
    GetCanvas()->SelectAllItems();
}

void IdleState::DeselectAll()
{
    // Escape comes here too, through HandleKey.
    GetCanvas()->scene()->clearSelection();
    GetCanvas()->HidePropertiesWidget();
}

void IdleState::FrameSelection()
{
    GetCanvas()->OnFrameSelectedItems();
}

void IdleState::GroupSelection()
{
    GetCanvas()->GroupSelection(true);
}

void IdleState::UngroupSelection()
{
    GetCanvas()->UngroupSelection();
}

void IdleState::BringToFront()
{
    GetCanvas()->BringSelectionToFront();
}

void IdleState::PutToBack()
{
    GetCanvas()->PutSelectionToBack();
}
