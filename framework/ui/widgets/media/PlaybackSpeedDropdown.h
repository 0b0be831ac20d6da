#pragma once

#include "framework/ui/components/inputs/Dropdown.h"

namespace hx::ui::widgets {

/// The playback speeds from 0.1x to 5x, starting at 1x. Each item's data is its speed as a float.
class PlaybackSpeedDropdown : public components::Dropdown
{
    Q_OBJECT

public:
    explicit PlaybackSpeedDropdown(QWidget* parent = nullptr);

    /// A speed that is not listed selects nothing.
    void SetSpeed(float speed);
};

} // namespace hx::ui::widgets
