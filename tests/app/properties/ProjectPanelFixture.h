#pragma once

#include "app/identifiers/CanvasStateIds.h"
#include "app/properties/PropertiesWidget.h"
#include "tests/app/canvas/ProbeState.h"
#include "tests/support/BoardCanvasFixture.h"
#include "tests/support/Waiting.h"

namespace test {

/// A board in a project, whose properties panel is filled as a click on the items fills it.
class ProjectPanelFixture : public BoardCanvasFixture
{
protected:
    ProjectPanelFixture() { PropertiesWidget::ClearLastItemsHash(); }

    PropertiesWidget& Panel() const { return *canvas.GetPropertiesWidget(); }

    void SelectAndFill(const QList<BaseRectItem*>& items)
    {
        Select(items);
        ProbeState::Enter(canvas, stateids::SELECT);
        canvas.TryFillPropertiesOnSelection();
        FlushEvents();
    }
};

} // namespace test
