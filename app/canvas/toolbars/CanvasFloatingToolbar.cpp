/*
 * Turns the widget's QAction list into a row or column of buttons and keeps the panel placed
 * against its canvas. A rebuild drops the old items and makes one for each visible action; m_items
 * pairs widget and action, which the tool tips use and which lets widgets borrowed from a
 * QWidgetAction go back before the layout is emptied. The place is worked out afresh in
 * UpdatePosition(), which the offset setters call on a change and event() calls on paint and
 * resize.
 */
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"

#include "app/canvas/Canvas.h"
#include "framework/input/HotbarConfig.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/components/containers/Separator.h"
#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"

#include <QBoxLayout>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidgetAction>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The minimum in both directions, and the maximum across the bar. With side margins of 8, a 40
// pixel bar has 24 left for its items.
constexpr int kToolbarThicknessPx = 40;
constexpr int kEndMarginPx = 12;
constexpr int kSideMarginPx = 8;
constexpr int kSeparatorThicknessPx = 2;
/// Room beside the text of a button without an icon, its corner badge included.
constexpr int kTextButtonPaddingPx = 24;

// A tool tip "Save" with the shortcut Ctrl+S becomes "Save [Ctrl+S]". Both texts go into one arg()
// call, so a "%1" or "%2" inside the tool tip itself is not taken for a placeholder.
QString ToolTipWithShortcut(const QAction& action)
{
    if (action.shortcut().isEmpty())
        return action.toolTip();
    return QStringLiteral("%1 [%2]").arg(action.toolTip(), action.shortcut().toString(QKeySequence::NativeText));
}

} // namespace

CanvasFloatingToolbar::CanvasFloatingToolbar(QWidget* parent, Qt::Orientation orientation, bool shadow)
    : Panel(parent)
    , m_orientation(orientation)
{
    if (orientation == Qt::Horizontal) {
        m_layout = new QHBoxLayout(this);
        m_layout->setContentsMargins(kEndMarginPx, kSideMarginPx, kEndMarginPx, kSideMarginPx);
        setMaximumHeight(kToolbarThicknessPx);
    } else {
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(kSideMarginPx, kEndMarginPx, kSideMarginPx, kEndMarginPx);
        setMaximumWidth(kToolbarThicknessPx);
    }
    // Ties the toolbar's size to the layout's size hint, so it grows and shrinks with its items;
    // the resize event that follows puts it back in place.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumSize(kToolbarThicknessPx, kToolbarThicknessPx);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);

    SetResizingEnabled(false);
    SetTranslationEnabled(false);
    GetUIComponent()->SetRole(hx::ui::BACKGROUND_LIGHT);
    if (shadow)
        AddShadowEffect();
    connect(hx::ui::ThemeManager::Get(), &hx::ui::ThemeManager::themeModified, this,
            &CanvasFloatingToolbar::UpdateCursors);
}

CanvasFloatingToolbar::~CanvasFloatingToolbar()
{
    disconnect();
    // Has to happen here: the base destructor deletes all child widgets, and a QWidgetAction's
    // default widget is a child of the toolbar while it is lent.
    ReturnLentWidgets();
}

void CanvasFloatingToolbar::SetTitleBarOffset(int pixels)
{
    if (std::exchange(m_titleBarOffsetPx, pixels) != pixels)
        UpdatePosition();
}

void CanvasFloatingToolbar::SetSlideOffsetY(int pixels)
{
    // Each step of an animation of the slideOffsetY property comes through here. Unchanged values
    // stop early, and the move precedes the signal, so a listener reads the new geometry.
    if (std::exchange(m_slideOffsetYPx, pixels) == pixels)
        return;
    UpdatePosition();
    emit SlideOffsetYChanged(pixels);
}

void CanvasFloatingToolbar::UpdatePosition()
{
    if (!m_canvas)
        return;
    // In the canvas's own coordinates, whereas setGeometry() takes those of the parent, so the
    // toolbar has to be a direct child of the canvas.
    const QRect area = m_canvas->rect();
    QRect place = geometry();
    if (m_alignment.testFlag(Qt::AlignLeft))
        place.moveLeft(area.left() + m_paddingPx);
    // QRect::right() is the last pixel inside. On a canvas 800 wide with a padding of 10, a
    // toolbar 100 wide ends at 789 and starts at 690, leaving 790 to 799 free.
    if (m_alignment.testFlag(Qt::AlignRight))
        place.moveRight(area.right() - m_paddingPx);
    if (m_alignment.testFlag(Qt::AlignTop))
        place.moveTop(area.top() + m_paddingPx + m_titleBarOffsetPx);
    if (m_alignment.testFlag(Qt::AlignBottom))
        place.moveBottom(area.bottom() - m_paddingPx);
    if (m_alignment.testFlag(Qt::AlignHCenter))
        place.moveCenter({area.center().x(), place.center().y()});
    if (m_alignment.testFlag(Qt::AlignVCenter)) {
        // A toolbar 400 high on a canvas 300 high gets its top at -50 here. With a padding of 10
        // and a title bar offset of 30 the next step makes that 40.
        place.moveCenter({place.center().x(), area.center().y()});
        // In a low window a tall toolbar would reach up under the window's title bar, where its first tools, the ones
        // most used, could not be clicked. What does not fit goes past the bottom edge instead.
        place.moveTop(std::max(place.top(), area.top() + m_paddingPx + m_titleBarOffsetPx));
    }
    // The slide is added last, so that the lower limit on the top edge above cannot hold back a
    // toolbar that slides out upwards.
    setGeometry(place.translated(0, m_slideOffsetYPx));
}

void CanvasFloatingToolbar::SetSpacing(int pixels)
{
    m_layout->setSpacing(pixels);
}

void CanvasFloatingToolbar::UpdateCursors()
{
    setCursor(hx::ui::GetAppCursors()->arrow);
}

void CanvasFloatingToolbar::UpdateFromActions(const QList<QAction*>& newActions)
{
    // Clear() would delete those of the toolbar's own actions that are to stay.
    for (QAction* action : newActions)
        removeAction(action);
    Clear();
    // Adding them again after the removal also gives the toolbar the order of the new list.
    for (QAction* action : newActions) {
        if (action)
            addAction(action);
        else
            qWarning("CanvasFloatingToolbar::UpdateFromActions received null QAction*");
    }
    RebuildFromActions();
}

void CanvasFloatingToolbar::RebuildFromActions()
{
    // Only the widgets go; the actions stay and are read again below. Visibility is read once per
    // rebuild, so an action shown or hidden later needs another one.
    RemoveItems();
    for (QAction* action : actions()) {
        if (!action->isVisible())
            continue;
        if (action->isSeparator()) {
            const Qt::Orientation across = m_orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
            // Separators are not entered in m_items: they have no tool tip and nothing to return,
            // and RemoveItems() finds them through the layout.
            m_layout->addWidget(hx::ui::CreateSeparator(across, hx::ui::BORDER_MUTED, kSeparatorThicknessPx));
        } else {
            AddItem(action);
        }
    }
}

void CanvasFloatingToolbar::AddItem(QAction* action)
{
    auto* widgetAction = qobject_cast<QWidgetAction*>(action);
    QWidget* widget = widgetAction ? widgetAction->requestWidget(this) : new hx::ui::components::IconButton(this);
    // requestWidget() gives null when the action creates no widget and its default one is missing
    // or already lent to another container.
    if (!widget) {
        qWarning() << "CanvasFloatingToolbar::RebuildFromActions: null action widget for action" << action;
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        ConnectButton(button, action);

    widget->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    widget->installEventFilter(this);
    m_layout->addWidget(widget, 0, m_itemsAlignment);
    // releaseWidget() hides a default widget, and a layout does not show a widget that was hidden
    // explicitly, so one lent again would stay out of sight.
    widget->show();
    m_items.append({widget, action});
}

void CanvasFloatingToolbar::ConnectButton(QAbstractButton* button, QAction* action)
{
    // The button's own action, not its place in the list: an action that goes, such as a plug-in's on a reload, moves
    // the ones after it up.
    connect(button, &QAbstractButton::clicked, this, [action = QPointer<QAction>(action)] {
        if (action)
            action->trigger();
    });
    // Text, icon and corner key are copied once, here; only the enabled state follows the action
    // afterwards.
    button->setText(action->text());
    // A button that looks live for an action that is off, as those of a read-only board are, would take clicks that
    // do nothing.
    button->setEnabled(action->isEnabled());
    connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);

    auto* iconButton = qobject_cast<hx::ui::components::IconButton*>(button);
    if (!action->icon().isNull()) {
        button->setIcon(action->icon());
    } else if (iconButton) {
        // Without an icon, as a plug-in's action is, the button shows the text, which its square would cut off.
        const int textWidth = iconButton->fontMetrics().horizontalAdvance(action->text()) + kTextButtonPaddingPx;
        // Never narrower than high: a text 50 wide asks for 74, which a button 24 high gets, while
        // a button 80 high stays square.
        iconButton->setFixedWidth(std::max(iconButton->height(), textWidth));
    }
    if (const QVariant slot = action->property(kHotbarSlotProperty); iconButton && slot.isValid()) {
        // The key that the slot has now, which the user may have bound anew.
        const QKeySequence key =
            hx::ui::widgets::HotbarConfig::Get()->GetSlotKey(slot.toInt(), hx::ui::UserPreferences::Get());
        iconButton->SetCornerText(key.toString(QKeySequence::NativeText));
    }
}

void CanvasFloatingToolbar::Clear()
{
    // Before the actions go, because a lent widget needs its QWidgetAction to take it back.
    RemoveItems();
    // actions() returns a list of its own, so removing from the widget's actions does not disturb
    // the loop.
    for (QAction* action : actions()) {
        removeAction(action);
        if (action->parent() == this)
            action->deleteLater();
    }
}

void CanvasFloatingToolbar::ReturnLentWidgets()
{
    // The list is emptied first, so an event that arrives while widgets are being returned finds
    // no item in eventFilter().
    for (const auto& [widget, action] : std::exchange(m_items, {})) {
        if (!widget)
            continue;
        // Also cuts the clicked connection, whose context object is the toolbar. The toolbar's own
        // buttons stay in the layout for RemoveItems() to delete.
        widget->disconnect(this);
        widget->removeEventFilter(this);
        if (auto* lender = qobject_cast<QWidgetAction*>(action)) {
            // Out of the layout, or RemoveItems() would delete a widget that belongs to the
            // action.
            m_layout->removeWidget(widget);
            lender->releaseWidget(widget);
        }
    }
}

void CanvasFloatingToolbar::RemoveItems()
{
    // Must come first: what is still in the layout afterwards is the toolbar's to delete. Deleting
    // a layout item leaves its widget alive, hence the separate deleteLater().
    ReturnLentWidgets();
    while (const std::unique_ptr<QLayoutItem> item{m_layout->takeAt(0)}) {
        // Later, because a click on this very button may have led here.
        if (QWidget* widget = item->widget()) {
            // Until the event loop deletes it, the old widget would otherwise stay visible among
            // the new ones.
            widget->hide();
            widget->deleteLater();
        }
    }
}

void CanvasFloatingToolbar::OnActionTriggered(int index)
{
    // The index counts all actions, separators and hidden ones too, so it can differ from a
    // button's place. Out of range, value() gives null and nothing happens.
    if (QAction* action = actions().value(index))
        action->trigger();
}

bool CanvasFloatingToolbar::event(QEvent* event)
{
    const bool result = Panel::event(event);
    // A new canvas size sends the toolbar no event of its own, so a paint is used to catch up.
    // This settles, as setting an unchanged geometry causes no further event.
    if (event->type() == QEvent::Paint || event->type() == QEvent::Resize)
        UpdatePosition();
    else if (event->type() == QEvent::Show)
        UpdateCursors();
    return result;
}

bool CanvasFloatingToolbar::eventFilter(QObject* watched, QEvent* event)
{
    const bool result = Panel::eventFilter(watched, event);
    if (event->type() != QEvent::ToolTip)
        return result;

    const auto item = std::ranges::find_if(m_items, [watched](const Item& entry) { return entry.widget == watched; });
    if (item == m_items.end() || !item->action || item->action->toolTip().isEmpty())
        return result;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ToolTipWithShortcut(*item->action), item->widget);
    // Consumed, so that the widget does not go on to show its own tool tip without the shortcut.
    return true;
}

void CanvasFloatingToolbar::paintEvent(QPaintEvent* event)
{
    if (!m_transparentBackground)
        Panel::paintEvent(event);
}
