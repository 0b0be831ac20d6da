/*
 * Builds the widgets that float over the canvas and passes state on to them. CreatePanels makes
 * some up front; the properties widget, the search bar and the empty-board overlay are made at
 * first need, and their pointers in m_self stay null until then. Calls that merely pass something
 * on therefore test the pointer and do nothing without a widget, while calls that have something
 * to show go through GetPropertiesWidget, which makes the panel if there is none.
 */
#include "app/canvas/Canvas.h"

#include "app/canvas/CanvasSelf.h"
#include "app/canvas/panels/EmptyBoardWidget.h"
#include "app/canvas/search/SearchBar.h"
#include "app/identifiers/CanvasStateIds.h"
#include "app/properties/PlaybackControlsPanel.h"
#include "app/properties/PropertiesWidget.h"
#include "framework/ui/components/buttons/IconButton.h"

#include <QRubberBand>

#include <algorithm>

namespace {

constexpr QPoint kExitFramelessButtonPos(10, 10);
constexpr int kSearchBarSpacingPx = 10;

} // namespace

// Must run before the lazy widgets are made and before the frameless mode changes:
// CreatePropertiesWidget hands over and stacks under the playback panel, and
// OnWindowFramelessChanged uses the exit button without a null test. The canvas is the parent of
// what is made here, so Qt deletes it with the canvas.
void Canvas::CreatePanels()
{
    m_self->rubberBand = new QRubberBand(QRubberBand::Rectangle, this);
    m_self->rubberBand->hide();

    m_self->playbackControlsPanel = new PlaybackControlsPanel(this);
    m_self->playbackControlsPanel->SetCanvas(this);
    m_self->playbackControlsPanel->hide();
    CreateToolbars();

    auto* exitFrameless = new hx::ui::components::IconButton(this);
    exitFrameless->SetIcon(QStringLiteral(":/resources/icons/maximize.svg"));
    exitFrameless->move(kExitFramelessButtonPos);
    exitFrameless->hide();
    connect(exitFrameless, &QAbstractButton::clicked, this, &Canvas::OnExitFramelessMode);
    m_self->exitFramelessButton = exitFrameless;
}

void Canvas::CreateSearchBar()
{
    // It raises itself whenever it shows, so its place among its hidden siblings does not matter.
    auto* bar = m_self->searchBar = new SearchBar(this);
    bar->SetSpacing(kSearchBarSpacingPx);
    bar->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    bar->SetCanvas(this);
    bar->SetTitleBarOffset(m_self->windowTopInsetPx);
    bar->hide();
    connect(bar, &SearchBar::searchbarActivated, this, &Canvas::searchBarActivated);
    connect(bar, &SearchBar::searchbarDeactivated, this, &Canvas::searchBarDeactivated);
}

// Const for its callers, yet the first call builds the panel and emits propertiesWidgetCreated
// before it returns.
PropertiesWidget* Canvas::GetPropertiesWidget() const
{
    if (!m_self->propertiesWidget)
        const_cast<Canvas*>(this)->CreatePropertiesWidget();
    return m_self->propertiesWidget;
}

void Canvas::CreatePropertiesWidget()
{
    auto* panel = new PropertiesWidget(this);
    // Stored before the setters and the signal below, so that anything they run that asks for the
    // panel gets this one and does not make a second.
    m_self->propertiesWidget = panel;
    panel->SetCanvas(this);
    panel->SetPlaybackControlsPanel(m_self->playbackControlsPanel);
    panel->SetNoteStorage(m_self->noteStorage);
    panel->SetReadOnly(m_self->readOnly);
    // Where it would stand had it been made with the canvas: under the playback bar, the toolbars and the search bar.
    panel->stackUnder(m_self->playbackControlsPanel);
    panel->hide();
    emit propertiesWidgetCreated();
}

void Canvas::SetNoteStorage(NoteStorage* notes)
{
    // Kept even when there is a panel, since CreatePropertiesWidget reads it for one that is made
    // later.
    m_self->noteStorage = notes;
    if (m_self->propertiesWidget)
        m_self->propertiesWidget->SetNoteStorage(notes);
}

void Canvas::TryFillPropertiesOnSelection()
{
    if (GetCurrentStateId() == stateids::TEXT_EDITING)
        return;
    const ItemList selected = GetCanvasItems(true);
    // A selection is reason enough to make the panel; an empty one hides a panel that exists but
    // never builds one just to hide it.
    if (!selected.isEmpty())
        GetPropertiesWidget()->FillProperties(selected);
    else if (m_self->propertiesWidget)
        m_self->propertiesWidget->hide();
}

void Canvas::HidePropertiesWidget()
{
    if (m_self->propertiesWidget)
        m_self->propertiesWidget->hide();
}

bool Canvas::IsPropertiesWidgetVisible() const
{
    return m_self->propertiesWidget && m_self->propertiesWidget->isVisible();
}

void Canvas::UpdatePropertiesWidgetPosition()
{
    if (m_self->propertiesWidget)
        m_self->propertiesWidget->UpdatePosition();
}

void Canvas::SetPlaybackStateFromItem(const IMediaPlayback* playback)
{
    if (m_self->propertiesWidget)
        m_self->propertiesWidget->SetPlaybackControlsStateFromItem(playback);
}

void Canvas::SetPlaybackControlsSeekPositionNormalized(float position)
{
    if (m_self->propertiesWidget)
        m_self->propertiesWidget->SetPlaybackControlsSeekPositionNormalized(position);
}

void Canvas::NotifyPanelsOfMouseActivity()
{
    if (m_self->propertiesWidget)
        m_self->propertiesWidget->NotifyMouseActivity();
}

// Does not store the flag: a panel made later takes its state from m_self->readOnly, which has to
// be set elsewhere.
void Canvas::SetPanelsReadOnly(bool readOnly)
{
    if (m_self->propertiesWidget)
        m_self->propertiesWidget->SetReadOnly(readOnly);
}

void Canvas::ClearPanels()
{
    if (m_self->propertiesWidget)
        m_self->propertiesWidget->Clear();
}

void Canvas::ShowTextFormatInPanel(const QTextCharFormat& format)
{
    GetPropertiesWidget()->ApplyFormatFromItemToTextEditor(format);
}

void Canvas::UpdateWelcomeOverlayVisibility()
{
    const QString state = GetCurrentStateId();
    const bool resting = state == stateids::IDLE || state == stateids::PAN_ZOOM || state == stateids::SELECT;
    // Remembered even while the canvas is hidden and no overlay is made, so that a later
    // EnsureWelcomeOverlay knows whether to make one. Once the overlay exists it is only shown and
    // hidden: adding the first item hides it, and removing the last one in a resting state brings
    // it back.
    m_self->welcomeOverlayWanted = resting && m_self->items.isEmpty();
    if (m_self->emptyBoardOverlay)
        m_self->emptyBoardOverlay->setVisible(m_self->welcomeOverlayWanted);
    else if (isVisible())
        EnsureWelcomeOverlay();
}

// Can be called repeatedly: it does nothing once the overlay exists or while none is wanted.
void Canvas::EnsureWelcomeOverlay()
{
    if (m_self->emptyBoardOverlay || !m_self->welcomeOverlayWanted)
        return;
    m_self->emptyBoardOverlay = new EmptyBoardWidget(this);
    // Where it would stand had it been made with the canvas: over the bars, under the button that leaves frameless
    // mode and what came after it.
    m_self->emptyBoardOverlay->stackUnder(m_self->exitFramelessButton);
    m_self->emptyBoardOverlay->show();
}

void Canvas::OnWindowFramelessChanged(bool frameless)
{
    // Set first, because UpdateSideToolbarClearance below chooses the offset by it.
    m_self->frameless = frameless;
    UpdateTopToolbarVisibility(false);
    m_self->exitFramelessButton->setVisible(frameless);
    UpdateSideToolbarClearance();
}

void Canvas::UpdateSideToolbarClearance()
{
    // QRect::bottom() is the last row inside the button, one less than its lower edge. A button 32
    // pixels high at y 10 gives 41 + 1 = 42; with a top inset of 30 the left toolbar then starts
    // from 42 in frameless mode and from 30 otherwise.
    const int buttonBottom = m_self->exitFramelessButton->geometry().bottom() + 1;
    m_self->leftToolbar->SetTitleBarOffset(m_self->frameless ? std::max(m_self->windowTopInsetPx, buttonBottom)
                                                             : m_self->windowTopInsetPx);
}

bool Canvas::IsInFramelessMode() const
{
    return m_self->frameless;
}

// Only asks for the change. The canvas's own flag, button and toolbars follow when
// OnWindowFramelessChanged is called.
void Canvas::OnExitFramelessMode()
{
    emit requestedExitFramelessMode();
}
