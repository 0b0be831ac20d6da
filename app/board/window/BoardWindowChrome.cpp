#include "app/board/window/BoardWindow.h"

#include "app/ai/ImageQueueViews.h"
#include "app/board/canvas/BoardCanvas.h"
#include "app/board/tabs/BoardTabBar.h"
#include "app/board/tabs/TabSwitcherPopup.h"
#include "app/board/window/BoardWindowSelf.h"
#include "app/canvas/panels/UndoView.h"
#include "app/identifiers/Actions.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/projects/page/ProjectsPage.h"
#include "framework/input/InputManager.h"
#include "framework/settings/editor/SettingsEditor.h"
#include "framework/ui/dialogs/LoadingPage.h"
#include "framework/ui/theme/AppCursors.h"
#include "framework/ui/theme/ThemeManager.h"
#include "framework/ui/windows/ResizeMoveEventFilter.h"
#include "framework/ui/windows/WindowTitleBar.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace {

constexpr QLatin1String kMainMenuNamePrefix("main_menu_");
/// The click that closes a menu reaches the canvas after the menu has hidden.
constexpr int kMainMenuClosedDelayMs = 30;
/// Between the tab strip and the top of a board.
constexpr int kTabStripGapPx = 6;

void SetCanvasCursor(Canvas& canvas, const QCursor& cursor)
{
    canvas.setCursor(cursor);
    canvas.viewport()->setCursor(cursor);
}

/// Shift+Tab arrives as Backtab, while a shortcut names it Shift+Tab.
QKeySequence AsShortcut(QKeyCombination pressed)
{
    if (pressed.key() == Qt::Key_Backtab)
        return QKeySequence(QKeyCombination(pressed.keyboardModifiers() | Qt::ShiftModifier, Qt::Key_Tab));
    return QKeySequence(pressed);
}

bool IsWidgetOfWindow(const QObject* object, const QWidget* window)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && widget->window() == window;
}

/// Whether the key is one that a text field uses itself: Tab and Shift+Tab hand the focus on or are typed, in a field
/// that only shows its text too. Qt asks the field only about its editing keys, so that Tab would otherwise run the
/// window's action for it.
bool IsTabOfTextField(const QObject* watched, const QKeyEvent& key)
{
    if ((key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab) ||
        (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier)
        return false;
    return qobject_cast<const QLineEdit*>(watched) || qobject_cast<const QTextEdit*>(watched) ||
           qobject_cast<const QPlainTextEdit*>(watched) || qobject_cast<const QAbstractSpinBox*>(watched);
}

} // namespace

void BoardWindow::SetUpChrome()
{
    if (TitleBar())
        TitleBar()->SetTitleVisible(false);
    connect(this, &BaseWindow::FramelessChanged, this, &BoardWindow::OnWindowFramelessChanged);
    connect(this, &ModernMainWindow::TitleBarOffsetChanged, this, &BoardWindow::OnTitleBarOffsetChanged);
    // To every canvas: the chosen entry may switch boards.
    m_self->mainMenuClosedTimer.setSingleShot(true);
    connect(&m_self->mainMenuClosedTimer, &QTimer::timeout, this, [this] {
        m_self->defaultCanvas->SetMainMenuOpened(false);
        for (BoardCanvas* canvas : GetCanvases())
            canvas->SetMainMenuOpened(false);
    });

    GetResizeMoveFilter()->SetTranslationEnabled(IsFrameless());
    GetResizeMoveFilter()->AssignSetCursorCallback(
        [this](const QCursor& cursor) { SetCanvasCursor(*GetActiveCanvas(), cursor); });

    connect(hx::ui::ThemeManager::Get(), &hx::ui::ThemeManager::themeModified, this, [this] {
        hx::ui::GetAppCursors()->CreateCursors();
        SetCursors();
        UpdateTabBarGeometry();
    });
    SetCursors();
}

void BoardWindow::ConfigureTitleBar()
{
    if (TitleBar())
        TitleBar()->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void BoardWindow::OnWindowFramelessChanged(bool frameless)
{
    for (BoardCanvas* canvas : GetCanvases())
        canvas->OnWindowFramelessChanged(frameless);
    if (TitleBar())
        TitleBar()->setVisible(!frameless);
    QTimer::singleShot(0, this, &BoardWindow::UpdatePanelMargins);
    GetResizeMoveFilter()->SetTranslationEnabled(frameless);
    UpdateTabBarVisibility();
}

void BoardWindow::OnExitFramelessMode()
{
    SetFrameless(false);
}

void BoardWindow::OnEnteredResizeGripInFramelessMode()
{
    GetActiveCanvas()->SetMouseOverResizeGrip(true);
}

void BoardWindow::OnExitedResizeGripInFramelessMode()
{
    GetActiveCanvas()->SetMouseOverResizeGrip(false);
}

int BoardWindow::GetWindowMoveTreshold() const
{
    return GetResizeMoveFilter()->GetWindowMoveTreshold();
}

bool BoardWindow::ShouldShowTitleBar()
{
    return GetActiveCanvas()->GetCurrentStateId() == stateids::IDLE;
}

void BoardWindow::ApplyTitleBarAutoHide(bool enabled)
{
    SetTitleBarAutoHideEnabled(enabled);
    OnTitleBarOffsetChanged(enabled || !TitleBar() ? 0 : TitleBar()->height());
}

void BoardWindow::OnTitleBarOffsetChanged(int offset)
{
    m_self->titleBarOffsetPx = std::max(0, offset);
    UpdateTabBarGeometry();
}

void BoardWindow::UpdatePanelMargins()
{
    const bool barShows = !IsFrameless() && TitleBar() && TitleBar()->isVisible();
    m_self->panelMargins = QMargins(0, barShows ? TitleBar()->height() : 0, 0, 0);
    // The panels that are not made yet take the margins when they are.
    using hx::ui::components::Panel;
    for (Panel* panel : {static_cast<Panel*>(m_self->undoView), static_cast<Panel*>(m_self->captioningView),
                         static_cast<Panel*>(m_self->taggingView)}) {
        if (panel)
            panel->SetConstraintsExtraEdgeMargins(m_self->panelMargins);
    }
}

int BoardWindow::CanvasTopInset() const
{
    if (IsFrameless())
        return 0;
    int inset = m_self->titleBarOffsetPx;
    if (const BoardTabBar* strip = m_self->tabBar; strip && !strip->isHidden())
        inset += std::max(strip->height(), strip->minimumHeight()) + kTabStripGapPx;
    return inset;
}

void BoardWindow::UpdateTabBarGeometry()
{
    BoardTabBar* strip = m_self->tabBar;
    if (strip && m_self->centralContainer && !strip->isHidden()) {
        strip->setGeometry(0, m_self->titleBarOffsetPx, m_self->centralContainer->width(),
                           std::max(strip->height(), strip->minimumHeight()));
        strip->raise();
    }
    // The strip floats over the page's header as it does over a board, where its search and reload would take no
    // click.
    if (m_self->projectsPage) {
        const bool stripShows = strip && !strip->isHidden();
        m_self->projectsPage->SetTopInset(
            stripShows ? std::max(strip->height(), strip->minimumHeight()) + kTabStripGapPx : 0);
    }
    UpdateCanvasTopInsets();
}

void BoardWindow::UpdateCanvasTopInsets()
{
    const int inset = CanvasTopInset();
    for (BoardCanvas* canvas : m_self->pageStack->findChildren<BoardCanvas*>(Qt::FindDirectChildrenOnly))
        canvas->SetWindowTitleBarOffset(inset);
}

void BoardWindow::SetCursors()
{
    const QCursor arrow = hx::ui::GetAppCursors()->arrow;
    setCursor(arrow);
    for (QMenu* menu : findChildren<QMenu*>())
        menu->setCursor(arrow);
    SetCanvasCursor(*GetActiveCanvas(), arrow);
}

bool BoardWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // A field of the window's panels keeps its Tab (the search bar's query): the board's own Tab is for the board.
        if (IsWidgetOfWindow(watched, this) && IsTabOfTextField(watched, *static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (HandleTabSwitcherKey(watched, *static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::Paint:
        // The entries are made once the window has painted the page it opens on, not the loading page, so that
        // the page shows without waiting for them and a board opened then finds them ready.
        if (!m_self->actionsMade && !m_self->actionsScheduled &&
            m_self->pageStack->currentWidget() != m_self->loadingPage && IsWidgetOfWindow(watched, this)) {
            m_self->actionsScheduled = true;
            QTimer::singleShot(0, this, &BoardWindow::EnsureActions);
        }
        break;
    case QEvent::Show:
        if (watched->objectName().startsWith(kMainMenuNamePrefix))
            GetActiveBoardCanvas()->SetMainMenuOpened(true);
        break;
    case QEvent::Hide:
        // The activation is already gone by the time it hides, unless another window took it.
        if (watched == m_self->settingsEditor &&
            (!QApplication::activeWindow() || QApplication::activeWindow() == m_self->settingsEditor))
            QTimer::singleShot(0, this, &BoardWindow::TakeKeyboardBack);
        if (watched->objectName().startsWith(kMainMenuNamePrefix)) {
            m_self->mainMenuClosedTimer.start(kMainMenuClosedDelayMs);
        }
        break;
    default:
        break;
    }
    return ModernMainWindow::eventFilter(watched, event);
}

void BoardWindow::TakeKeyboardBack()
{
    // Not every window manager hands the activation back to the window that a tool window belonged to.
    QWidget* active = QApplication::activeWindow();
    if (!isVisible() || (active && active != this && active->isVisible()))
        return;
    activateWindow();
    if (BoardTab* tab = ActiveTab(); tab && m_self->pageStack->currentWidget() == tab->canvas)
        tab->canvas->setFocus(Qt::ActiveWindowFocusReason);
}

bool BoardWindow::HandleTabSwitcherKey(QObject* watched, const QKeyEvent& press)
{
    // The switcher is a pop-up of its own: while it is open, the next press of the shortcut steps it.
    QWidget* popup = QApplication::activePopupWidget();
    const bool switcherOpen = popup && popup == m_self->tabSwitcher;
    const bool isOurs = switcherOpen || IsWidgetOfWindow(watched, this) ||
                        IsWidgetOfWindow(QApplication::focusWidget(), this) || QApplication::activeWindow() == this;
    if (!isOurs || (popup && !switcherOpen) || !GetInputManager())
        return false;

    const QKeySequence pressed = AsShortcut(press.keyCombination());
    const auto shortcutOf = [&](const QString& actionId) -> std::optional<QKeySequence> {
        const QAction* action = GetInputManager()->GetAction(actionId);
        if (!action || action->shortcut().count() != 1 || AsShortcut(action->shortcut()[0]) != pressed)
            return std::nullopt;
        return action->shortcut();
    };
    if (const auto next = shortcutOf(actions::ACTION_NEXT_TAB)) {
        ShowTabSwitcher(1, *next);
        return true;
    }
    if (const auto previous = shortcutOf(actions::ACTION_PREVIOUS_TAB)) {
        ShowTabSwitcher(-1, *previous);
        return true;
    }
    return false;
}

void BoardWindow::wheelEvent(QWheelEvent* event)
{
    ModernMainWindow::wheelEvent(event);
    if (!event->modifiers().testFlags(GetInputManager()->windowOpacityModifiers))
        return;
    // With these keys held, the window systems report the wheel as turning sideways.
    if (event->angleDelta().x() > 0)
        IncreaseWindowOpacity();
    else
        DecreaseWindowOpacity();
}

void BoardWindow::resizeEvent(QResizeEvent* event)
{
    ModernMainWindow::resizeEvent(event);
    // The base lays the title bar out again where it would cover the search bar's query.
    if (m_self->searchActive)
        ApplyTitleBarVisibilityImmediately(false);
    UpdateTabBarGeometry();
}

void BoardWindow::showEvent(QShowEvent* event)
{
    ModernMainWindow::showEvent(event);
    // A warning held back while the window was hidden shows now.
    QTimer::singleShot(0, this, &BoardWindow::UpdateShortcutConflictWarning);
    UpdateTabBarGeometry();
}

void BoardWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_self->fileMenu)
        Translate();
    ModernMainWindow::changeEvent(event);
}
