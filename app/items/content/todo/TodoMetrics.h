#pragma once

#include <QtGlobal>

/// The lengths, in item units, that several parts of a checklist share.
namespace todometrics {

inline constexpr float kDefaultWidth = 280;
inline constexpr qreal kMargin = 12;
inline constexpr qreal kIndentStep = 22;
inline constexpr qreal kIconSize = 18;
inline constexpr qreal kMinTextWidth = 20;

} // namespace todometrics
