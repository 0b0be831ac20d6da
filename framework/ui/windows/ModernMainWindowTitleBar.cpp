/*
 * Places the title bar and, with auto-hide on, slides it in and out as the pointer nears or leaves
 * the top edge. A check timer polls the pointer and records what is wanted, a debounce timer turns
 * that into the shown state, and the slide then moves the bar and reports how much content it
 * covers. SetUpTitleBarAutoHide connects the three and must run after the title bar is created.
 */
#include "framework/ui/windows/ModernMainWindow.h"

#include "framework/ui/windows/ModernMainWindowSelf.h"
#include "framework/ui/windows/WindowTitleBar.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>

#include <algorithm>

namespace {

constexpr int kTitleBarMinimumHeightPx = 34;
constexpr int kMinimumProximityPx = 10;
constexpr int kTitleBarAutoHideCheckIntervalMs = 50;
constexpr int kTitleBarDebounceMs = 33;
constexpr int kTitleBarSlideMs = 200;

QRect TitleBarRect(int windowWidth, int height, int border, bool shown)
{
    // For a window 800 wide, a height of 34 and a border of 1, the bar is 798 wide and lies at y =
    // 1 when shown, or at y = -33 when hidden.
    return {border, shown ? border : border - height, windowWidth - 2 * border, height};
}

bool IsAnyPopupOrToolVisible()
{
    // The tool, tooltip and splash window types all contain the popup bits.
    return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* widget) {
        return widget->isVisible() && widget->windowFlags().testFlag(Qt::Popup);
    });
}

} // namespace

void ModernMainWindow::SetUpTitleBarAutoHide()
{
    // The timers and the slide are members of Self as well as children of the window. That is no
    // double deletion: m_self goes before the QObject base deletes children, and each member
    // leaves its parent as it is destroyed.
    Self& self = *m_self;
    // Children, where a wait for the program to come to rest finds what is due.
    self.checkTimer.setParent(this);
    self.debounceTimer.setParent(this);
    self.slide.setParent(this);

    // Polling goes on only as long as each check starts the timer again.
    self.checkTimer.setSingleShot(true);
    connect(&self.checkTimer, &QTimer::timeout, this, &ModernMainWindow::OnTitleBarAutoHideCheck);
    // The checks pause in frameless mode.
    connect(this, &BaseWindow::FramelessChanged, &self.checkTimer, [&self] {
        if (self.autoHide)
            self.checkTimer.start(0);
    });

    self.debounceTimer.setSingleShot(true);
    self.debounceTimer.setInterval(kTitleBarDebounceMs);
    connect(&self.debounceTimer, &QTimer::timeout, this, [this, &self] {
        // A check in frameless mode makes both flags equal without stopping this timer, and then
        // nothing slides.
        if (self.autoHide && self.titleBarWanted != self.titleBarShown) {
            self.titleBarShown = self.titleBarWanted;
            AnimateTitleBarVisibility(self.titleBarShown);
        }
    });

    self.slide.setTargetObject(self.titleBar);
    self.slide.setPropertyName("geometry");
    self.slide.setDuration(kTitleBarSlideMs);
    self.slide.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&self.slide, &QVariantAnimation::valueChanged, this, [this, &self](const QVariant& value) {
        const QRect bar = value.toRect();
        // Setting the start and end values can emit this signal while the slide is stopped, which
        // must not be reported. During a slide, y = -16 with height 34 and border 1 gives an
        // offset of 17.
        if (self.slide.state() == QAbstractAnimation::Running)
            emit TitleBarOffsetChanged(std::max(0, bar.y() + bar.height() - Self::BorderWidth()));
    });
    // The window may have been resized during the slide.
    connect(&self.slide, &QAbstractAnimation::finished, this,
            [this] { TitleBar()->resize(width() - 2 * Self::BorderWidth(), TitleBar()->height()); });
}

void ModernMainWindow::UpdateTitleBarGeometry()
{
    if (!TitleBar())
        return;
    const int hint = TitleBar()->sizeHint().height();
    // A hint of 28 gives 34, one of 40 stays 40.
    const int height = std::max(hint >= 1 ? hint : TitleBar()->minimumHeight(), kTitleBarMinimumHeightPx);
    const bool shown = !m_self->autoHide || m_self->titleBarShown;
    TitleBar()->setGeometry(TitleBarRect(width(), height, Self::BorderWidth(), shown));
}

// Moves the bar but leaves titleBarShown alone, so callers set the flags themselves; otherwise the
// next UpdateTitleBarGeometry puts the bar back.
void ModernMainWindow::ApplyTitleBarVisibilityImmediately(bool shown)
{
    if (!TitleBar())
        return;
    // A running slide would overwrite the geometry at its next step.
    m_self->slide.stop();
    const int height = TitleBar()->height();
    TitleBar()->setGeometry(TitleBarRect(width(), height, Self::BorderWidth(), shown));
    emit TitleBarOffsetChanged(shown ? height : 0);
}

void ModernMainWindow::AnimateTitleBarVisibility(bool shown)
{
    if (!TitleBar())
        return;
    m_self->slide.stop();
    // Starting from where the bar is now lets a slide turn back half-way without a jump.
    m_self->slide.setStartValue(TitleBar()->geometry());
    m_self->slide.setEndValue(TitleBarRect(width(), TitleBar()->height(), Self::BorderWidth(), shown));
    m_self->slide.start();
}

void ModernMainWindow::SetTitleBarAutoHideEnabled(bool enabled)
{
    if (!HasCustomChrome())
        return;

    m_self->autoHide = enabled;
    m_self->titleBarShown = m_self->titleBarWanted = !enabled;
    // A decision still waiting belongs to the mode being left.
    m_self->debounceTimer.stop();
    if (enabled) {
        setMouseTracking(true);
        ApplyTitleBarVisibilityImmediately(false);
        m_self->checkTimer.start(0);
        return;
    }

    m_self->checkTimer.stop();
    m_self->slide.stop();
    // In frameless mode the bar's visibility is the subclass's business.
    if (!IsFrameless())
        TitleBar()->show();
    // Height limits and opacity set on the bar are lifted before its geometry is worked out, so it
    // comes back in full.
    TitleBar()->setMaximumHeight(QWIDGETSIZE_MAX);
    TitleBar()->setMinimumHeight(0);
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(TitleBar()->graphicsEffect()))
        effect->setOpacity(1.0);
    UpdateTitleBarGeometry();
}

bool ModernMainWindow::IsTitleBarAutoHideEnabled() const
{
    return m_self->autoHide;
}

void ModernMainWindow::SetTitleBarAutoHideProximity(int px)
{
    m_self->proximityPx = std::max(kMinimumProximityPx, px);
}

// While this is true the bar stays as it is, shown or hidden, so it does not slide away under an
// open menu or during a drag.
bool ModernMainWindow::IsTitleBarHeld()
{
    return !isActiveWindow() || IsAnyPopupOrToolVisible() || QGuiApplication::mouseButtons() != Qt::NoButton ||
           !ShouldShowTitleBar();
}

void ModernMainWindow::OnTitleBarAutoHideCheck()
{
    Self& self = *m_self;
    if (IsFrameless()) {
        // The flags are set to what should hold after frameless mode. The timer is not started
        // again, so checks rest until FramelessChanged wakes them.
        self.titleBarShown = self.titleBarWanted = !self.autoHide;
        ApplyTitleBarVisibilityImmediately(false);
        return;
    }
    if (!self.autoHide)
        return;

    // Started before the test below, so that a held bar is looked at again 50 ms later.
    self.checkTimer.start(kTitleBarAutoHideCheckIntervalMs);
    if (IsTitleBarHeld())
        return;

    const QPoint pointer = mapFromGlobal(QCursor::pos());
    const bool nearTop = rect().contains(pointer) && pointer.y() <= self.proximityPx;
    const bool wishChanged = nearTop != self.titleBarWanted;
    self.titleBarWanted = nearTop;
    // A pointer back on the side that matches the bar cancels the pending slide. An unchanged wish
    // leaves a running timer alone, so repeated checks cannot put the slide off.
    if (nearTop == self.titleBarShown)
        self.debounceTimer.stop();
    else if (wishChanged || !self.debounceTimer.isActive())
        self.debounceTimer.start();
}
