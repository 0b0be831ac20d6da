#pragma once

#include <functional>

class QWheelEvent;

namespace hx::ui::components {

/// Passes `event` to `handler`, turned the other way when `inverted`.
void DeliverWheelEvent(QWheelEvent* event, bool inverted, const std::function<void(QWheelEvent*)>& handler);

/// How an input field answers the mouse wheel.
class WheelPolicy
{
public:
    bool IsWheelScrollInverted() const { return m_inverted; }
    void SetWheelScrollInverted(bool inverted) { m_inverted = inverted; }

    /// While set, the wheel scrolls the page around the field unless the user is working in the field.
    bool IsIgnoreWheelScroll() const { return m_ignore; }
    void SetIgnoreWheelScroll(bool ignore) { m_ignore = ignore; }

protected:
    ~WheelPolicy() = default;

    void ApplyWheelPolicy(QWheelEvent* event, bool inUse, const std::function<void(QWheelEvent*)>& handler) const;

private:
    bool m_inverted = false;
    bool m_ignore = false;
};

} // namespace hx::ui::components
