/*
 * Lays out a window's icon, title, actions and buttons in one bar and makes its free areas move or
 * maximise the window. The bar installs itself as event filter on itself and on its descendants,
 * including those added later, so a left press on a plain label counts as a press on the bar. Such
 * a press is first checked against the window's resize grips, then against widgets that need their
 * own clicks. Title and icon come from the window unless a custom value is set; setters store
 * their value and call one sync method that updates both labels. The sync runs again on show and
 * whenever the window's title or icon changes.
 */
#include "framework/ui/windows/WindowTitleBar.h"

#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/containers/SimpleWidget.h"
#include "framework/ui/components/containers/Toolbar.h"
#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/windows/BaseWindow.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"
#include "framework/ui/windows/WindowButtons.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainterPath>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace hx::ui::components {

namespace {

constexpr int kBarHeightPx = 32;
constexpr int kWindowIconSizePx = 18;
constexpr int kActionIconSizePx = 16;
// Twice the stretch of a title that is not centred, so spare width is shared one to two between
// the title and the free space.
constexpr int kFreeSpaceStretch = 2;

// Tells which widgets a drag must not start on: those marked by the property, and the usual
// interactive classes. An unset property reads as false, so plain labels and containers let the
// bar be dragged.
bool KeepsItsClicks(const QWidget* widget)
{
    return widget->property(WindowTitleBar::kDragExcludeProperty).toBool() ||
           qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QAbstractSlider*>(widget);
}

} // namespace

// The parts are null until CreateParts() has run, and the layout and free space until the
// constructor has filled them in. Qt's parent and layout ownership deletes them, not this struct.
struct WindowTitleBar::Self {
    QHBoxLayout* layout = nullptr;
    QLabel* iconLabel = nullptr;
    QLabel* titleLabel = nullptr;
    QWidget* centerSpacer = nullptr;
    QSpacerItem* freeSpace = nullptr;
    QWidget* leftArea = nullptr;
    QHBoxLayout* leftLayout = nullptr;
    Toolbar* actionsToolbar = nullptr;
    WindowButtons* windowButtons = nullptr;

    // Optional, so that an empty custom title differs from none: empty hides the label, none falls
    // back to the window's title.
    std::optional<QString> customTitle;
    std::optional<QIcon> customIcon;
    bool titleVisible = true;
    bool iconVisible = true;
    int topCornerRadius = 0;
};

WindowTitleBar::WindowTitleBar(QWidget* parent)
    : QWidget(parent)
    , m_self(std::make_unique<Self>())
{
    setCursor(GetAppCursors()->arrow);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kBarHeightPx);
    // The parts have to exist before they are put into the layout below.
    CreateParts();

    auto* layout = m_self->layout = new QHBoxLayout(this);
    layout->setDirection(QBoxLayout::RightToLeft);
    layout->setContentsMargins(2, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_self->leftArea, 0, Qt::AlignLeft);
    layout->addWidget(m_self->iconLabel, 0, Qt::AlignLeft);
    layout->addWidget(m_self->centerSpacer, 1);
    layout->addWidget(m_self->titleLabel, 1, Qt::AlignCenter);
    layout->addWidget(m_self->actionsToolbar, 0, Qt::AlignVCenter);
    layout->addStretch(kFreeSpaceStretch);
    // addStretch() returns nothing, so the item is fetched while it is still the last one.
    // SetTitleCentered() later finds its index through this pointer, which stays right when
    // widgets are inserted.
    m_self->freeSpace = layout->itemAt(layout->count() - 1)->spacerItem();
    layout->addWidget(m_self->windowButtons, 0, Qt::AlignVCenter);

    OnThemeModified();
    connect(ThemeManager::Get(), &ThemeManager::themeModified, this, &WindowTitleBar::OnThemeModified);
    // Comes last, so that the parts made above are all covered; later children are caught through
    // ChildAdded.
    InstallDragFilter(this);
}

// Defined here because the unique pointer needs the complete Self to delete it.
WindowTitleBar::~WindowTitleBar() = default;

void WindowTitleBar::CreateParts()
{
    m_self->iconLabel = new QLabel(this);
    m_self->iconLabel->setFixedSize(kWindowIconSizePx, kWindowIconSizePx);
    m_self->iconLabel->setScaledContents(true);
    m_self->iconLabel->hide();

    m_self->titleLabel = new QLabel(this);
    // Window titles can hold any text; as plain text, a title such as "<b>" is shown literally and
    // not read as markup.
    m_self->titleLabel->setTextFormat(Qt::PlainText);
    m_self->titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_self->centerSpacer = new QWidget(this);
    m_self->centerSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_self->centerSpacer->hide();

    m_self->leftArea = new QWidget(this);
    m_self->leftArea->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_self->leftLayout = new QHBoxLayout(m_self->leftArea);
    m_self->leftLayout->setContentsMargins(0, 0, 4, 0);
    m_self->leftLayout->setSpacing(6);

    auto* toolbar = m_self->actionsToolbar = new Toolbar(this);
    toolbar->setCursor(GetAppCursors()->arrow);
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize({kActionIconSizePx, kActionIconSizePx});
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The toolbar's empty space stays draggable, while the buttons in it keep their clicks through
    // their class.
    toolbar->setProperty(kDragExcludeProperty, false);
    toolbar->setContentsMargins({});
    toolbar->setLayoutDirection(Qt::RightToLeft);

    m_self->windowButtons = new WindowButtons(this);
    // Marked as a whole because the container is no button itself: without the mark, a press in
    // the gap between two buttons would move the window.
    m_self->windowButtons->setProperty(kDragExcludeProperty, true);
}

Toolbar* WindowTitleBar::ActionsToolbar() const
{
    return m_self->actionsToolbar;
}

WindowButtons* WindowTitleBar::GetWindowButtons() const
{
    return m_self->windowButtons;
}

QWidget* WindowTitleBar::LeftArea() const
{
    return m_self->leftArea;
}

// Marks the widget so that it and everything inside it keep their clicks. The layout takes it over
// as a child of the left area. Null is passed through unchanged.
QWidget* WindowTitleBar::AddLeftWidget(QWidget* widget)
{
    if (widget) {
        widget->setProperty(kDragExcludeProperty, true);
        m_self->leftLayout->addWidget(widget, 0, Qt::AlignVCenter);
        // Also brings up a widget that was hidden before it was handed in.
        widget->show();
    }
    return widget;
}

void WindowTitleBar::AddLeftLayoutStretch(int stretch)
{
    m_self->leftLayout->addStretch(stretch);
}

QAction* WindowTitleBar::AddHeaderAction(QAction* action)
{
    m_self->actionsToolbar->addAction(action);
    return action;
}

QAction* WindowTitleBar::AddHeaderAction(const QIcon& icon, const QString& text)
{
    return m_self->actionsToolbar->addAction(icon, text);
}

// The widget is not marked here, unlike in AddLeftWidget(), so unless its class keeps its clicks,
// a press on it moves the window.
QWidget* WindowTitleBar::AddHeaderWidget(QWidget* widget)
{
    m_self->actionsToolbar->addWidget(widget);
    return widget;
}

QWidget* WindowTitleBar::InsertWidgetBeforeWindowButtons(QWidget* widget)
{
    if (widget) {
        widget->setProperty(kDragExcludeProperty, true);
        // The index is looked up at each call, so a widget inserted later comes between the
        // earlier ones and the window buttons.
        m_self->layout->insertWidget(m_self->layout->indexOf(m_self->windowButtons), widget, 0, Qt::AlignVCenter);
        widget->show();
    }
    return widget;
}

void WindowTitleBar::SetWindowButtonsVisible(bool visible)
{
    // Hides the group as a whole; which single buttons are switched on inside it is not changed.
    m_self->windowButtons->setVisible(visible);
}

void WindowTitleBar::SetTitleVisible(bool visible)
{
    // Only the wish is stored. The sync combines it with whether there is any text, so an empty
    // title stays hidden even when switched on.
    m_self->titleVisible = visible;
    SyncFromWindow();
}

void WindowTitleBar::SetIconVisible(bool visible)
{
    m_self->iconVisible = visible;
    SyncFromWindow();
}

void WindowTitleBar::SetCustomTitle(const QString& title)
{
    m_self->customTitle = title;
    SyncFromWindow();
}

void WindowTitleBar::ClearCustomTitle()
{
    m_self->customTitle.reset();
    SyncFromWindow();
}

void WindowTitleBar::SetCustomIcon(const QIcon& icon)
{
    m_self->customIcon = icon;
    SyncFromWindow();
}

void WindowTitleBar::ClearCustomIcon()
{
    m_self->customIcon.reset();
    SyncFromWindow();
}

void WindowTitleBar::SetTitleCentered(bool centered)
{
    // A centred title sits between two spaces of equal stretch.
    m_self->centerSpacer->setVisible(centered);
    // Centred, the spacer, title and free space have stretches of 1, 0 and 1; otherwise the spacer
    // is hidden and the title and free space have 1 and 2.
    m_self->layout->setStretchFactor(m_self->titleLabel, centered ? 0 : 1);
    m_self->layout->setStretch(m_self->layout->indexOf(m_self->freeSpace), centered ? 1 : kFreeSpaceStretch);
}

void WindowTitleBar::SyncFromWindow()
{
    const QString title = m_self->customTitle.value_or(window()->windowTitle());
    m_self->titleLabel->setText(title);
    m_self->titleLabel->setVisible(m_self->titleVisible && !title.isEmpty());

    const QIcon icon = m_self->customIcon.value_or(window()->windowIcon());
    const bool showIcon = m_self->iconVisible && !icon.isNull();
    m_self->iconLabel->setVisible(showIcon);
    // Asks for a pixmap of the label's size, so the icon can supply its best fitting image instead
    // of having a large one scaled down.
    if (showIcon)
        m_self->iconLabel->setPixmap(icon.pixmap(m_self->iconLabel->size()));
}

void WindowTitleBar::OnThemeModified()
{
    m_self->titleLabel->setFont(ThemeManager::Get()->fontTitle(TYPOGRAPHY_LARGE));
    SetPaletteColor(m_self->titleLabel, QPalette::WindowText, TEXT);

    // A SimpleWidget parent shows through, so the bar must not fill its own background over it.
    // With any other parent the bar paints the theme's background itself.
    const bool parentPaintsBackground = qobject_cast<SimpleWidget*>(parentWidget()) != nullptr;
    setAutoFillBackground(!parentPaintsBackground);
    setAttribute(Qt::WA_TranslucentBackground, parentPaintsBackground);
    if (!parentPaintsBackground) {
        setBackgroundRole(QPalette::Window);
        SetPaletteColor(this, QPalette::Window, BACKGROUND);
    }
    UpdateMask();
}

void WindowTitleBar::SetTopCornerRadius(int radius)
{
    m_self->topCornerRadius = std::max(0, radius);
    UpdateMask();
}

// Cuts the two upper corners out of the widget and leaves the lower ones square. The mask is made
// for the current size, so it has to be rebuilt on each resize.
void WindowTitleBar::UpdateMask()
{
    if (m_self->topCornerRadius < 1 || size().isEmpty()) {
        clearMask();
        return;
    }
    const qreal w = width();
    const qreal h = height();
    // Limited so that the two curves cannot overlap or run past the bottom: a radius of 40 on a
    // bar 600 wide and 32 high becomes 32.
    const qreal radius = std::min({m_self->topCornerRadius, width() / 2, height()});
    QPainterPath outline({0, radius});
    // The control point is the corner itself, so the curve leaves the side vertically and meets
    // the top edge horizontally.
    outline.quadTo(0, 0, radius, 0);
    outline.lineTo(w - radius, 0);
    outline.quadTo(w, 0, w, radius);
    outline.lineTo(w, h);
    outline.lineTo(0, h);
    outline.closeSubpath();
    setMask(QRegion(outline.toFillPolygon().toPolygon(), Qt::OddEvenFill));
}

bool WindowTitleBar::IsInDragRegion(const QPoint& local) const
{
    if (!rect().contains(local))
        return false;
    // Climbs from the innermost child to the bar, since the mark may sit on an ancestor: a label
    // inside a widget from AddLeftWidget() is not marked itself, but its parent is. Over bare bar
    // there is no child and the loop does not run.
    for (const QWidget* widget = childAt(local); widget && widget != this; widget = widget->parentWidget()) {
        if (KeepsItsClicks(widget))
            return false;
    }
    return true;
}

// Returns whether the press is used up. In full screen the press leaves that state instead of
// starting a move.
bool WindowTitleBar::TryStartSystemMove(const QPoint& global)
{
    if (!IsInDragRegion(mapFromGlobal(global)))
        return false;
    if (window()->isFullScreen()) {
        LeaveWindowFullScreen(window());
        return true;
    }
    QWindow* handle = window()->windowHandle();
    if (handle)
        handle->startSystemMove();
    // The press counts as used once there is a native window to ask, whatever that window answers.
    return handle != nullptr;
}

bool WindowTitleBar::TryToggleMaximized(const QPoint& global)
{
    if (!IsInDragRegion(mapFromGlobal(global)))
        return false;
    ToggleWindowMaximized(window());
    return true;
}

void WindowTitleBar::InstallDragFilter(QWidget* widget)
{
    // Null arrives here when the added child is not a widget, because the caller's cast then
    // fails.
    if (!widget)
        return;
    widget->installEventFilter(this);
    // Covers a child that already has children when it is added. Installing the same filter twice
    // does no harm, as Qt keeps one entry for each filter object.
    for (QWidget* descendant : widget->findChildren<QWidget*>())
        descendant->installEventFilter(this);
}

bool WindowTitleBar::HandleLeftButton(const QMouseEvent& event)
{
    // The bar lies over the top grips; an ignored press travels up to the window, which resizes.
    const auto* base = qobject_cast<BaseWindow*>(window());
    if (base && base->GetResizeMoveFilter()->IsCursorOverActiveGrip())
        return false;

    const QPoint global = event.globalPosition().toPoint();
    // The caller passes on only presses and double clicks, so anything but a press is a double
    // click.
    return event.type() == QEvent::MouseButtonPress ? TryStartSystemMove(global) : TryToggleMaximized(global);
}

bool WindowTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        // The new child is now filtered too, so children that it gets later arrive here in turn.
        InstallDragFilter(qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()));
    } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        // Menus that belong to the bar's widgets are descendants too, and their clicks are their own.
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (mouse.button() == Qt::LeftButton && widget && widget->window() == window() && HandleLeftButton(mouse)) {
            // Returning true keeps the press from the label or container under the pointer. When
            // the bar does not use it, the event goes on to that widget as usual.
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WindowTitleBar::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu opens only over bare bar and only if the bar has actions. Otherwise the default
    // handler ignores the event, which lets it travel up to the parent.
    if (childAt(event->pos()) || actions().isEmpty()) {
        QWidget::contextMenuEvent(event);
        return;
    }
    event->accept();
    QMenu::exec(actions(), event->globalPos());
}

void WindowTitleBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Catches up with titles and icons that the window was given before the connections below
    // existed.
    SyncFromWindow();
    UpdateMask();
    // Made on show, when the bar normally sits in its final window. A bar can be shown many times,
    // and the unique connection keeps each further show from adding another call for every change.
    connect(window(), &QWidget::windowTitleChanged, this, &WindowTitleBar::SyncFromWindow, Qt::UniqueConnection);
    connect(window(), &QWidget::windowIconChanged, this, &WindowTitleBar::SyncFromWindow, Qt::UniqueConnection);
}

void WindowTitleBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateMask();
}

} // namespace hx::ui::components
