#pragma once

namespace hx {
class AppConfig;
}

namespace analytics {

/// Deliberately sends nothing: the product collects no usage data.
inline void SendAppStartEvent(const hx::AppConfig*) {}

} // namespace analytics
