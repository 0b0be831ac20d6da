#include "app/properties/PlaybackControlsPanel.h"

#include "app/canvas/Canvas.h"
#include "app/properties/PanelPlacement.h"
#include "framework/ui/theme/UIComponent.h"

#include <QHBoxLayout>

PlaybackControlsPanel::PlaybackControlsPanel(QWidget* parent)
    : Panel(parent)
{
    layout_ = panelplacement::SetUpControlRow(*this);
}

void PlaybackControlsPanel::AddWidget(QWidget* widget)
{
    if (!widget || !layout_)
        return;
    layout_->addWidget(widget);
    adjustSize();
}

bool PlaybackControlsPanel::HasContent() const
{
    if (!layout_)
        return false;
    for (int i = 0; i < layout_->count(); ++i) {
        if (const QWidget* widget = layout_->itemAt(i)->widget(); widget && !widget->isHidden())
            return true;
    }
    return false;
}

void PlaybackControlsPanel::UpdatePosition()
{
    if (!canvas_ || !HasContent())
        return;
    const QRectF selection = canvas_->GetSelectionShapeRect();
    if (selection.isNull())
        return;
    const QRect mapped = canvas_->mapFromScene(selection).boundingRect();
    move(panelplacement::BelowSelection(size(), mapped, canvas_->rect()));
}

void PlaybackControlsPanel::resizeEvent(QResizeEvent* event)
{
    Panel::resizeEvent(event);
    if (isVisible())
        UpdatePosition();
}
