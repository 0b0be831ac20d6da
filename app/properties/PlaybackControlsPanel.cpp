/*
 * Holds borrowed controls in one row and keeps that row placed below the canvas selection. Adding
 * a widget resizes the panel, and a resize while it is visible places it again; at other times the
 * owner calls UpdatePosition(). Without a canvas, content or selection the panel stays where it
 * is.
 */
#include "app/properties/PlaybackControlsPanel.h"

#include "app/canvas/Canvas.h"
#include "app/properties/PanelPlacement.h"
#include "app/properties/PropertiesWidget.h"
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
        // isVisible() would be false for every widget as long as the panel itself is not shown.
        // Items without a widget, such as spacers, do not count.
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
    // Both panels go below a selection at the top of the canvas: this one must not hide the other.
    const auto* properties = canvas_->findChild<const PropertiesWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const QRect keepClear = properties && properties->isVisible() ? properties->geometry() : QRect();
    // move() takes coordinates of the parent while the placement is in canvas pixels, so the panel
    // must be a child of the canvas or share its origin.
    move(panelplacement::BelowSelection(size(), mapped, canvas_->rect(), keepClear));
}

void PlaybackControlsPanel::resizeEvent(QResizeEvent* event)
{
    Panel::resizeEvent(event);
    // UpdatePosition() only moves the panel, so it does not lead back here.
    if (isVisible())
        UpdatePosition();
}
