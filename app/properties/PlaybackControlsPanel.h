#pragma once

#include "framework/ui/components/containers/Panel.h"

class Canvas;
class QHBoxLayout;

/// A floating row below the selection that hosts the properties panel's playback bar, when the user prefers the bar
/// apart from the other controls. The hosted widgets stay the properties panel's.
class PlaybackControlsPanel : public hx::ui::components::Panel
{
    Q_OBJECT

public:
    explicit PlaybackControlsPanel(QWidget* parent);

    void SetCanvas(Canvas* canvas) { canvas_ = canvas; }
    void AddWidget(QWidget* widget);
    /// Whether a widget that is not hidden sits in the row.
    bool HasContent() const;
    /// Centres the panel 10 px below the selection, kept 5 px inside the canvas at the sides and the bottom, and clear
    /// of the properties panel.
    void UpdatePosition();

protected:
    /// The bar settles its size only once shown: the panel is placed again so that it stays inside the canvas.
    void resizeEvent(QResizeEvent* event) override;

private:
    Canvas* canvas_ = nullptr;
    QHBoxLayout* layout_ = nullptr;
};
