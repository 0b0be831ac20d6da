/*
 * Creates the canvas's three toolbars and decides when the top one shows.
 * UpdateTopToolbarVisibility() asks for the wanted state, turns it into a slide offset, and either
 * jumps there or animates; the handler set up in CreateToolbars() hides the toolbar once it has
 * slid out. CreateToolbars() has to run first, since the other methods use the toolbars and the
 * animation without a null check. The user's choice to hide the top toolbar goes through the
 * settings and a list of canvases shared by the program.
 */
#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/toolbars/CanvasFloatingToolbar.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/identifiers/LastUsedValue.h"
#include "app/identifiers/Settings.h"
#include "framework/settings/UserPreferences.h"

#include <QPointer>
#include <QPropertyAnimation>

#include <algorithm>

namespace {

constexpr int kTopToolbarSpacingPx = 10;
constexpr int kTopToolbarSlideMs = 180;
constexpr int kTopToolbarClearancePx = 10; // Above the canvas, when slid away.

CanvasFloatingToolbar* CreateHiddenToolbar(Canvas* canvas, Qt::Orientation orientation, Qt::Alignment alignment)
{
    auto* toolbar = new CanvasFloatingToolbar(canvas, orientation, true);
    toolbar->SetAlignment(alignment);
    toolbar->SetCanvas(canvas);
    // Hidden explicitly, so that showing the canvas does not show the toolbar along with it.
    toolbar->hide();
    return toolbar;
}

/// The user hides the top toolbar for the whole program, so a choice made on one board reaches the others open.
QList<QPointer<Canvas>>& OpenCanvases()
{
    static QList<QPointer<Canvas>> canvases;
    return canvases;
}

} // namespace

void Canvas::CreateToolbars()
{
    // Entries of deleted canvases turn null by themselves and are swept out here, when the next
    // canvas registers.
    OpenCanvases().removeIf([](const QPointer<Canvas>& canvas) { return canvas.isNull(); });
    OpenCanvases().append(this);

    m_self->leftToolbar = CreateHiddenToolbar(this, Qt::Vertical, Qt::AlignLeft | Qt::AlignVCenter);
    m_self->bottomToolbar = CreateHiddenToolbar(this, Qt::Horizontal, Qt::AlignHCenter | Qt::AlignBottom);
    m_self->bottomToolbar->SetTransparentBackground(true);
    m_self->topToolbar = CreateHiddenToolbar(this, Qt::Horizontal, Qt::AlignHCenter | Qt::AlignTop);
    m_self->topToolbar->SetSpacing(kTopToolbarSpacingPx);
    m_self->topToolbarHiddenByUser =
        LastUsedValue::GetLastUsedValueFromSettings(LastUsedValue::TOP_TOOLBAR_HIDDEN, false).toBool();

    // The name must match the Q_PROPERTY of the toolbar, or the animation moves nothing.
    m_self->topToolbarSlide = new QPropertyAnimation(m_self->topToolbar, "slideOffsetY", this);
    m_self->topToolbarSlide->setDuration(kTopToolbarSlideMs);
    m_self->topToolbarSlide->setEasingCurve(QEasingCurve::OutCubic);
    // A slide that is stopped midway does not emit finished, so this runs only at the end of one:
    // it hides the toolbar after sliding out and leaves it shown after sliding in.
    connect(m_self->topToolbarSlide, &QAbstractAnimation::finished, this,
            [this] { m_self->topToolbar->setVisible(m_self->topToolbarWanted); });
}

CanvasFloatingToolbar* Canvas::GetTopToolbar() const
{
    return m_self->topToolbar;
}

CanvasFloatingToolbar* Canvas::GetLeftToolbar() const
{
    return m_self->leftToolbar;
}

CanvasFloatingToolbar* Canvas::GetBottomToolbar() const
{
    return m_self->bottomToolbar;
}

bool Canvas::ShouldTopToolbarBeVisibleForCurrentContext() const
{
    static const QSet<QString> kAllowedStates = {stateids::IDLE, stateids::PAN_ZOOM, stateids::LOCAL_PAN_ZOOM,
                                                 stateids::SELECT};
    // The user's choice and the state outrank the window mode: a frameless window can only take
    // the toolbar away, unless the preference keeps it.
    if (m_self->topToolbarHiddenByUser || !kAllowedStates.contains(GetCurrentStateId()))
        return false;
    return !m_self->frameless ||
           hx::ui::PreferenceOr(Settings::Categories::WINDOW, Settings::Window::KEEP_TOP_BAR_IN_FRAMELESS_MODE, false);
}

int Canvas::GetTopToolbarHiddenOffsetY() const
{
    const CanvasFloatingToolbar* toolbar = m_self->topToolbar;
    const QMargins margins = toolbar->contentsMargins();
    const int height = toolbar->height() + margins.top() + margins.bottom();
    // For a height of 40 without margins and a padding of 10 this is -(40 + 10 + 10) = -60. The
    // lower limit of 1 keeps the result negative, so it never equals the 0 of the shown toolbar.
    return -std::max(height + toolbar->GetPadding() + kTopToolbarClearancePx, 1);
}

void Canvas::UpdateTopToolbarVisibility(bool animate)
{
    CanvasFloatingToolbar* toolbar = m_self->topToolbar;
    const bool wanted = ShouldTopToolbarBeVisibleForCurrentContext();
    const int target = wanted ? 0 : GetTopToolbarHiddenOffsetY();
    m_self->topToolbarWanted = wanted;
    // Leaves the offset where the slide had got to, and the next one starts there: turned back at
    // -25, the toolbar goes from -25 to 0 without a jump.
    m_self->topToolbarSlide->stop();

    // A new toolbar is hidden at offset 0. Without this test, an unwanted one would be shown just
    // to slide out.
    const bool staysHidden = !wanted && toolbar->isHidden();
    if (!animate || staysHidden || toolbar->GetSlideOffsetY() == target) {
        toolbar->setVisible(wanted);
        toolbar->SetSlideOffsetY(target);
        return;
    }
    // Needed for sliding out as well, as the toolbar has to stay visible until the animation ends.
    toolbar->show();
    m_self->topToolbarSlide->setStartValue(toolbar->GetSlideOffsetY());
    m_self->topToolbarSlide->setEndValue(target);
    m_self->topToolbarSlide->start();
}

void Canvas::ToggleTopToolbarVisibility()
{
    // Taken from this canvas and then given to all, rather than flipped on each, so that they end
    // up the same.
    const bool hidden = !m_self->topToolbarHiddenByUser;
    LastUsedValue::StoreLastUsedValueToSettings(LastUsedValue::TOP_TOOLBAR_HIDDEN, hidden);
    for (Canvas* canvas : std::as_const(OpenCanvases())) {
        if (!canvas)
            continue;
        canvas->m_self->topToolbarHiddenByUser = hidden;
        // The others are mostly behind tabs: a slide there would go unseen.
        canvas->UpdateTopToolbarVisibility(canvas == this);
    }
}

void Canvas::SetWindowTitleBarOffset(int pixels)
{
    // Only those at the top use it: the top toolbar and the search bar.
    for (CanvasFloatingToolbar* toolbar : findChildren<CanvasFloatingToolbar*>(Qt::FindDirectChildrenOnly))
        toolbar->SetTitleBarOffset(pixels);
    m_self->stateMachine->SetTopExtraPadding(pixels);
    // Only the inset is limited: for -5 it becomes 0, while the toolbars and the state machine get
    // -5.
    m_self->windowTopInsetPx = std::max(0, pixels);
    UpdateSideToolbarClearance();
}

void Canvas::UpdateToolbarPositions()
{
    for (CanvasFloatingToolbar* toolbar : findChildren<CanvasFloatingToolbar*>(Qt::FindDirectChildrenOnly))
        toolbar->UpdatePosition();
}
