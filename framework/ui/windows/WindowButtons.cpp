/*
 * Builds each window command twice, as a round coloured button and as an icon button, and shows at
 * most one of the two. A process-wide style flag and a visibility flag for each command together
 * decide which one. Changing the style walks the list of living instances and updates them all, so
 * an instance has to enter the list when built and leave it when destroyed. Clicks act on whatever
 * window contains the widget at that moment.
 */
#include "framework/ui/windows/WindowButtons.h"

#include "framework/ui/components/buttons/IconButton.h"
#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/theme/UIComponent.h"
#include "framework/ui/widgets/color/ColorButton.h"
#include "framework/ui/windows/BaseWindow.h"

#include <QEvent>
#include <QHBoxLayout>

#include <array>

namespace hx::ui::components {

namespace {

constexpr int kRoundButtonSizePx = 24;
constexpr int kRoundButtonCirclePx = 22;
constexpr int kIconButtonSizePx = 26;

} // namespace

/// One window command, as a button of either manner.
struct WindowButtonPair {
    // The command name forms the icon paths and the object names: "close" gives windowclose.svg,
    // windowclose-glyph.svg, closeButton and closeButtonWindows. Changing it therefore needs
    // matching resources. Both buttons are children of the owner, which deletes them; the pair
    // only points at them.
    WindowButtonPair(WindowButtons* owner, const QString& command, const QColor& color)
        : round(new widgets::ColorButton(color, owner))
        , icon(new IconButton(QStringLiteral(":/resources/icons/window%1.svg").arg(command), owner))
    {
        round->setObjectName(command + QStringLiteral("Button"));
        round->SetSize(kRoundButtonSizePx);
        round->SetCircleSize(kRoundButtonCirclePx);
        round->SetDrawCirclePen(false);
        round->SetHoverIcon(QStringLiteral(":/resources/icons/window%1-glyph.svg").arg(command));
        icon->setObjectName(command + QStringLiteral("ButtonWindows"));
        icon->SetSize(kIconButtonSizePx);
        // An auto-default button in a dialog can be triggered by Enter, which must not close or
        // minimise the window.
        round->setAutoDefault(false);
        // Click focus keeps the buttons out of the Tab order.
        for (QAbstractButton* button : Both())
            button->setFocusPolicy(Qt::ClickFocus);
    }

    std::array<QAbstractButton*, 2> Both() const { return {round, icon}; }

    void SetToolTip(const QString& text) const
    {
        for (QAbstractButton* button : Both())
            button->setToolTip(text);
    }

    widgets::ColorButton* round;
    IconButton* icon;
    // What the owner asked for, whatever the style. It is kept apart from the widgets' own
    // visibility, because a button may also be hidden for belonging to the other style.
    bool visible = true;
};

// Holds the pairs by value, and InOrder() hands out pointers to them, so this object must stay
// where it was allocated.
struct WindowButtons::Self {
    explicit Self(WindowButtons* owner)
        : close(owner, QStringLiteral("close"), QColor(0xFC5753))
        , minimize(owner, QStringLiteral("minimize"), QColor(0xFDBC40))
        , maximize(owner, QStringLiteral("maximize"), QColor(0x32C747))
    {
    }

    // This order is also the order in which the buttons enter the layout.
    std::array<WindowButtonPair*, 3> InOrder() { return {&close, &minimize, &maximize}; }

    WindowButtonPair close;
    WindowButtonPair minimize;
    WindowButtonPair maximize;
};

bool WindowButtons::s_windows_style = false;
// Plain pointers to the living instances, not owned.
QList<WindowButtons*> WindowButtons::s_instances;

WindowButtons::WindowButtons(QWidget* parent)
    : QWidget(parent)
    , m_self(std::make_unique<Self>(this))
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->setContentsMargins({});
    layout->setSpacing(4);
    // Both buttons of a pair go into the layout; a hidden widget takes no room there, so the
    // unused style leaves no gap.
    for (const WindowButtonPair* pair : m_self->InOrder()) {
        for (QAbstractButton* button : pair->Both())
            layout->addWidget(button);
    }

    m_self->close.icon->GetUIComponent()->SetHoverRoleOverride(DANGER);
    // The window is looked up at the click, not here, because the widget may be placed into
    // another window after construction.
    for (QAbstractButton* button : m_self->close.Both())
        connect(button, &QAbstractButton::clicked, this, [this] { window()->close(); });
    for (QAbstractButton* button : m_self->maximize.Both())
        connect(button, &QAbstractButton::clicked, this, [this] { ToggleWindowMaximized(window()); });
    connect(m_self->minimize.icon, &QAbstractButton::clicked, this, [this] { window()->showMinimized(); });
    // The round button takes a full-screen window back to its normal state before minimising it.
    connect(m_self->minimize.round, &QAbstractButton::clicked, this, [this] {
        if (window()->isFullScreen())
            window()->showNormal();
        window()->showMinimized();
    });

    Translate();
    UpdateButtonVisibility();
    UpdateCursors();
    connect(ThemeManager::Get(), &ThemeManager::themeModified, this, &WindowButtons::OnThemeModified);
    // Comes last, so that a change of style reaches only instances that are fully set up.
    AddInstance();
}

WindowButtons::~WindowButtons()
{
    // Without this, the next change of style would call into a destroyed widget.
    RemoveInstance();
}

void WindowButtons::AddInstance()
{
    s_instances.append(this);
}

void WindowButtons::RemoveInstance()
{
    s_instances.removeAll(this);
}

void WindowButtons::SetCloseButtonVisible(bool visible)
{
    m_self->close.visible = visible;
    UpdateButtonVisibility();
}

void WindowButtons::SetMaximizeButtonVisible(bool visible)
{
    m_self->maximize.visible = visible;
    UpdateButtonVisibility();
}

void WindowButtons::SetMinimizeButtonVisible(bool visible)
{
    m_self->minimize.visible = visible;
    UpdateButtonVisibility();
}

void WindowButtons::SetUseWindowsStyleButtons()
{
    SetWindowsStyle(true);
}

void WindowButtons::SetUseMacOSStyleButtons()
{
    SetWindowsStyle(false);
}

void WindowButtons::SetWindowsStyle(bool windowsStyle)
{
    // The flag has to be set before the loop, since each instance reads it to choose its buttons.
    // Instances built later read it in their constructor.
    s_windows_style = windowsStyle;
    for (WindowButtons* instance : std::as_const(s_instances))
        instance->UpdateButtonVisibility();
}

// A command that is switched off hides both of its buttons; otherwise the style flag picks exactly
// one.
void WindowButtons::UpdateButtonVisibility()
{
    for (const WindowButtonPair* pair : m_self->InOrder()) {
        pair->round->setVisible(pair->visible && !s_windows_style);
        pair->icon->setVisible(pair->visible && s_windows_style);
    }
}

void WindowButtons::UpdateCursors()
{
    // The cursor is read afresh on each call, so that a change of theme brings in the current one.
    // The buttons are set one by one because a cursor of their own would win over the parent's.
    const QCursor& arrow = GetAppCursors()->arrow;
    setCursor(arrow);
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->setCursor(arrow);
}

void WindowButtons::Translate()
{
    m_self->close.SetToolTip(tr("Close"));
    m_self->minimize.SetToolTip(tr("Minimize"));
    m_self->maximize.SetToolTip(tr("Maximize"));
}

void WindowButtons::OnThemeModified()
{
    UpdateCursors();
}

// Entering the group anywhere shows the glyphs on all round buttons at once, not just on the one
// under the pointer.
void WindowButtons::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    for (const WindowButtonPair* pair : m_self->InOrder())
        pair->round->SetDrawHoverIcon(!s_windows_style);
}

void WindowButtons::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // Cleared whatever the style, so no glyph stays behind if the style changed while the pointer
    // was inside.
    for (const WindowButtonPair* pair : m_self->InOrder())
        pair->round->SetDrawHoverIcon(false);
}

void WindowButtons::changeEvent(QEvent* event)
{
    // Qt sends this when a translator is installed or removed; the tooltips were set as finished
    // strings and need to be fetched again.
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

} // namespace hx::ui::components
