#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/panels/EmptyBoardWidget.h"
#include "app/canvas/search/SearchBar.h"
#include "app/canvas/statemachine/CanvasStateIds.h"
#include "framework/ui/components/buttons/IconButton.h"

#include <QRubberBand>

namespace {

constexpr QPoint kExitFramelessButtonPos(10, 10);
constexpr int kSearchBarSpacingPx = 10;

} // namespace

void Canvas::CreatePanels()
{
    m_self->rubberBand = new QRubberBand(QRubberBand::Rectangle, this);
    m_self->rubberBand->hide();

    // TODO(properties): create the PropertiesWidget and its PlaybackControlsPanel, both hidden, with SetCanvas().
    CreateToolbars();

    m_self->searchBar = new SearchBar(this);
    m_self->searchBar->SetSpacing(kSearchBarSpacingPx);
    m_self->searchBar->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_self->searchBar->SetCanvas(this);
    m_self->searchBar->hide();

    m_self->emptyBoardOverlay = new EmptyBoardWidget(this);

    auto* exitFrameless = new hx::ui::components::IconButton(this);
    exitFrameless->SetIcon(QStringLiteral(":/resources/icons/maximize.svg"));
    exitFrameless->move(kExitFramelessButtonPos);
    exitFrameless->hide();
    connect(exitFrameless, &QAbstractButton::clicked, this, &Canvas::OnExitFramelessMode);
    m_self->exitFramelessButton = exitFrameless;
}

// TODO(properties): add GetPropertiesWidget, ShowPropertiesWidget, IsPropertiesWidgetVisible, SetPlaybackStateFromItem
// and SetPlaybackControlsSeekPositionNormalized.

void Canvas::TryFillPropertiesOnSelection()
{
    // TODO(properties): outside the text editing state, hide the panel for an empty selection, else FillProperties().
}

void Canvas::HidePropertiesWidget()
{
    // TODO(properties): hide the panel.
}

void Canvas::UpdatePropertiesWidgetPosition()
{
    // TODO(properties): the panel's UpdatePosition(), once the panel exists.
}

void Canvas::NotifyPanelsOfMouseActivity()
{
    // TODO(properties): the panel's NotifyMouseActivity().
}

void Canvas::UpdateWelcomeOverlayVisibility()
{
    if (!m_self->emptyBoardOverlay)
        return;
    const QString state = GetCurrentStateId();
    const bool resting = state == stateids::IDLE || state == stateids::PAN_ZOOM || state == stateids::SELECT;
    m_self->emptyBoardOverlay->setVisible(resting && m_self->items.isEmpty());
}

void Canvas::OnWindowFramelessChanged(bool frameless)
{
    m_self->frameless = frameless;
    UpdateTopToolbarVisibility(false);
    m_self->exitFramelessButton->setVisible(frameless);
}

bool Canvas::IsInFramelessMode() const
{
    return m_self->frameless;
}

void Canvas::OnExitFramelessMode()
{
    emit requestedExitFramelessMode();
}
