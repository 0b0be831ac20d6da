/*
 * Fills a dropdown with a fixed list of speeds and selects among them by value; an item's index
 * equals its index in the array.
 */
#include "framework/ui/widgets/media/PlaybackSpeedDropdown.h"

#include <algorithm>
#include <array>

namespace hx::ui::widgets {
namespace {

constexpr std::array kPlaybackSpeeds = {0.1f, 0.25f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f};

} // namespace

PlaybackSpeedDropdown::PlaybackSpeedDropdown(QWidget* parent)
    : Dropdown(parent)
{
    for (const float speed : kPlaybackSpeeds)
        addItem(QString::number(speed) + u'x', speed);
    SetSpeed(1);
    SetWheelScrollInverted(true);
}

void PlaybackSpeedDropdown::SetSpeed(float speed)
{
    // Compares with a tolerance, so a computed speed still matches: about 2 selects index 5, while
    // 0.75 gives -1.
    const auto found =
        std::ranges::find_if(kPlaybackSpeeds, [speed](float listed) { return qFuzzyCompare(listed, speed); });
    setCurrentIndex(found == kPlaybackSpeeds.end() ? -1 : int(found - kPlaybackSpeeds.begin()));
}

} // namespace hx::ui::widgets
