#pragma once

#include <Qt>
#include <QtGlobal>

/// The lengths, in item units, and the wrapping that several parts of a checklist share.
namespace todometrics {

inline constexpr float kDefaultWidth = 280;
inline constexpr qreal kMargin = 12;
inline constexpr qreal kIndentStep = 22;
inline constexpr qreal kIconSize = 18;
inline constexpr qreal kMinTextWidth = 20;
/// As the editor wraps: at spaces, and inside a word, such as an address, that is wider than the row.
inline constexpr int kTextWrapFlags = Qt::TextWordWrap | Qt::TextWrapAnywhere;

} // namespace todometrics
