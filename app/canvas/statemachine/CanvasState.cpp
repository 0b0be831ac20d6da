/*
 * Supplies what the states of a canvas share: default keys, exit callbacks, commit and cancel
 * buttons, and the painting of the name badge and the usage hints. Escape and Return end in the
 * same CancelAndExit() and CommitAndExit() as the buttons, and a concrete state implements those.
 * The canvas, transitions and the top padding are reached through the machine, which is also the
 * parent object and must be alive whenever a state uses them.
 */
#include "app/canvas/statemachine/CanvasState.h"

#include "app/canvas/Canvas.h"
#include "app/canvas/statemachine/CanvasStateMachine.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "framework/input/PointerBinding.h"
#include "framework/ui/components/Badge.h"
#include "framework/ui/components/buttons/Button.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QWidgetAction>

#include <algorithm>
#include <utility>

namespace {

constexpr QMargins kBadgePaddingPx(8, 4, 8, 4);
constexpr int kBadgeRadiusPx = 4;
constexpr int kNameTopMarginPx = 12;

constexpr QPointF kFirstHintOffsetPx(8, -16); // Of its baseline, from the bottom left corner.
constexpr int kHintLineGapPx = 10;
constexpr int kHintBadgeGapPx = 16;
constexpr int kHintBadgeShadowPx = 2;
constexpr QColor kHintBadgeColor(45, 85, 45);

// A click on the button triggers the action, so listeners need only the action's triggered(). The
// texts stay empty until SetButtonActionTexts() fills them.
QWidgetAction* CreateButtonAction(Canvas* canvas, hx::ui::ERole role)
{
    auto* button = new hx::ui::components::Button(QString(), canvas);
    button->GetUIComponent()->SetRole(role);

    auto* action = new QWidgetAction(canvas);
    action->setDefaultWidget(button);
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    return action;
}

void SetButtonActionTexts(QWidgetAction* action, const QString& text, const QString& toolTip)
{
    // Null when the state never made this button or the canvas has already deleted it; the machine
    // translates its registered states without asking which have buttons.
    if (!action)
        return;
    action->setText(text);
    action->setToolTip(toolTip);
    // The button is a widget of its own and does not follow the action's texts, so both are set.
    if (auto* button = qobject_cast<QAbstractButton*>(action->defaultWidget())) {
        button->setText(text);
        button->setToolTip(toolTip);
    }
}

} // namespace

CanvasState::CanvasState(CanvasStateMachine* machine)
    : QObject(machine)
    , m_machine(machine)
{
}

CanvasState::~CanvasState()
{
    for (QAction* action : std::as_const(m_actions)) {
        // Deletion waits for the event loop, so an action whose signal is still being delivered
        // survives this call. Disconnecting first keeps it from reaching its listeners in the
        // meantime.
        action->disconnect();
        action->deleteLater();
    }
    qDebug("~CanvasState");
}

bool CanvasState::Update(QEvent* event)
{
    // Used up by the first event to arrive here, whether or not it is a key.
    if (m_machine->property(kSkipUpdateProperty).toBool()) {
        m_machine->setProperty(kSkipUpdateProperty, false);
        return false;
    }

    const auto* keyEvent = dynamic_cast<QKeyEvent*>(event);
    if (!keyEvent)
        return false;
    // Compares the key with its modifiers, so Shift+Escape does not match a plain Escape. Return
    // below is matched by key alone, with or without modifiers; the keypad's Enter is a different
    // key and passes through.
    if (QKeySequence::keyBindings(QKeySequence::Cancel).contains(QKeySequence(keyEvent->keyCombination()))) {
        CancelAndExit();
        return true;
    }
    if (keyEvent->key() == Qt::Key_Return) {
        CommitAndExit();
        return true;
    }
    return false;
}

Canvas* CanvasState::GetCanvas() const
{
    return m_machine->GetCanvas();
}

bool CanvasState::TransitionTo(const QString& id)
{
    return m_machine->TransitionTo(id);
}

void CanvasState::RedrawViewport()
{
    GetCanvas()->viewport()->update();
}

void CanvasState::AddExitCallback(std::function<void()> callback)
{
    m_exitCallbacks.append(std::move(callback));
}

void CanvasState::ExecuteExitCallbacks()
{
    // The list is emptied before the first call, so a callback may add another without disturbing
    // the loop; that one waits for the next exit.
    for (const std::function<void()>& callback : std::exchange(m_exitCallbacks, {}))
        callback();
}

QWidgetAction* CanvasState::CreateCommitAction()
{
    // The canvas owns the action, so only a guarded pointer is kept. A second call replaces it,
    // and from then on only the newer button follows a change of language.
    m_commitAction = CreateButtonAction(GetCanvas(), hx::ui::PRIMARY);
    connect(m_commitAction, &QAction::triggered, this, &CanvasState::CommitAndExit);
    TranslateExitActions();
    return m_commitAction;
}

QWidgetAction* CanvasState::CreateCancelAction()
{
    m_cancelAction = CreateButtonAction(GetCanvas(), hx::ui::DANGER);
    connect(m_cancelAction, &QAction::triggered, this, &CanvasState::CancelAndExit);
    TranslateExitActions();
    return m_cancelAction;
}

void CanvasState::TranslateExitActions()
{
    SetButtonActionTexts(m_commitAction, tr("Commit"), tr("Apply changes and exit"));
    SetButtonActionTexts(m_cancelAction, tr("Cancel"), tr("Discard changes and exit"));
}

void CanvasState::DrawStateDisplayName(QPainter* painter) const
{
    painter->save();
    QFont font = painter->font();
    font.setBold(true);
    painter->setFont(font);

    const QFontMetrics metrics = painter->fontMetrics();
    // Measured after the font is made bold, or the name would not fit. A name of 100 x 16 px gives
    // a badge of 116 x 24, which starts at x = 342 in a viewport 800 px wide.
    QRect badge = QRect(0, 0, metrics.horizontalAdvance(m_displayName), metrics.height()) + kBadgePaddingPx;
    badge.moveTo((GetCanvas()->viewport()->width() - badge.width()) / 2,
                 m_machine->GetTopExtraPadding() + kNameTopMarginPx);

    painter->setPen(hx::ui::ThemeColor(hx::ui::BORDER_HIGHLIGHT));
    painter->setBrush(hx::ui::ThemeColor(hx::ui::PRIMARY));
    painter->drawRoundedRect(badge, kBadgeRadiusPx, kBadgeRadiusPx);
    painter->setPen(hx::ui::ThemeColor(hx::ui::TEXT));
    painter->drawText(badge, Qt::AlignCenter, m_displayName);
    painter->restore();
}

QString CanvasState::WheelInput()
{
    return tr("Scroll");
}

QString CanvasState::DragInput(const QString& input)
{
    return tr("%1 drag").arg(input);
}

QString CanvasState::ButtonInput(Qt::MouseButton button)
{
    return hx::input::GetButtonDisplayName(button);
}

QString CanvasState::KeyInput(int key)
{
    return hx::input::KeyToDisplayString(key);
}

void CanvasState::DrawHints(QPainter* painter) const
{
    painter->save();
    painter->setPen(hx::ui::ThemeColor(hx::ui::TEXT));
    const QFontMetrics metrics = painter->fontMetrics();
    // QRectF puts the bottom at the true edge, where QRect would give one pixel less: a viewport
    // 600 px high gives a baseline at y = 584.
    QPoint baseline = (QRectF(GetCanvas()->viewport()->rect()).bottomLeft() + kFirstHintOffsetPx).toPoint();
    // In a low window the left toolbar reaches down to the hints.
    if (const QWidget* toolbar = GetCanvas()->GetLeftToolbar(); toolbar->isVisible()) {
        // The toolbar's geometry is in the canvas's coordinates, the hints are in the viewport's.
        // The larger x wins, so a toolbar can only push the hints to the right.
        const QPoint toolbarRight = GetCanvas()->viewport()->mapFrom(GetCanvas(), toolbar->geometry().topRight());
        baseline.setX(std::max(baseline.x(), toolbarRight.x() + static_cast<int>(kFirstHintOffsetPx.x())));
    }
    for (const auto& [text, input] : GetUsageHints()) {
        painter->drawText(baseline, text);
        if (!input.isEmpty()) {
            const QPoint corner =
                baseline + QPoint(metrics.horizontalAdvance(text) + kHintBadgeGapPx, -metrics.height());
            QRect badge = QRect(corner, QSize(metrics.horizontalAdvance(input), metrics.height())) + kBadgePaddingPx;
            // With metrics 16 px high the padded badge is 24 high and starts 20 above the
            // baseline; moved down by 6, it spans from 14 above to 10 below, around the text.
            badge.translate(0, badge.height() / 4);
            hx::ui::components::Badge::Draw(painter, badge, kHintBadgeColor, true, kHintBadgeShadowPx, input,
                                            painter->font(), true, hx::ui::ThemeColor(hx::ui::BORDER), kBadgeRadiusPx);
        }
        // Lines stack upwards: at 16 px of height the baselines are 584, 558, 532.
        baseline.ry() -= metrics.height() + kHintLineGapPx;
    }
    painter->restore();
}
