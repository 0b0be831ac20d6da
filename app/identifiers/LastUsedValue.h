#pragma once

#include <QString>
#include <QVariant>

/// Interface choices remembered between runs. They live in the native settings store, apart from the preferences, so
/// the settings window neither shows nor resets them.
namespace LastUsedValue {

inline const QString CHAR_FORMAT = QStringLiteral("last_char_format");
inline const QString BACKGROUND_COLOR = QStringLiteral("last_background_color");
inline const QString TEXT_ALIGNMENT = QStringLiteral("last_text_alignment");
inline const QString EDGE_COLOR = QStringLiteral("last_edge_color");
inline const QString EDGE_DIRECTION = QStringLiteral("last_edge_direction");
inline const QString TOP_TOOLBAR_HIDDEN = QStringLiteral("top_toolbar_hidden");
inline const QString LAST_TRIM_EXPORT_MODE = QStringLiteral("last_trim_export_mode");
inline const QString LAST_TRIM_FRAME_COUNT = QStringLiteral("last_trim_frame_count");
inline const QString COMPOSITION_OVERLAY_LINE_COLOR = QStringLiteral("last_composition_overlay_line_color");
inline const QString COMPOSITION_OVERLAY_FILL_COLOR = QStringLiteral("last_composition_overlay_fill_color");
inline const QString COMPOSITION_OVERLAY_LINE_THICKNESS = QStringLiteral("last_composition_overlay_line_thickness");
inline const QString COMPOSITION_OVERLAY_DRAW_FILL = QStringLiteral("last_composition_overlay_draw_fill");
inline const QString COMPOSITION_OVERLAY_OPACITY = QStringLiteral("last_composition_overlay_opacity");
inline const QString COMPARISON_VIEW_MODE = QStringLiteral("last_comparison_view_mode");
inline const QString COMPARISON_ORIENTATION = QStringLiteral("last_comparison_orientation");
inline const QString COMPARISON_BACKGROUND_TYPE = QStringLiteral("last_comparison_background_type");
inline const QString COMPARISON_BACKGROUND_COLOR = QStringLiteral("last_comparison_background_color");
inline const QString COMPARISON_OPACITY = QStringLiteral("last_comparison_opacity");

/// The value is on disk when the call returns, or, while a mouse button is held, once it is let go: a drag that stores
/// at every move writes the file once. It reads back at once either way.
void StoreLastUsedValueToSettings(const QString& key, const QVariant& value);

/// The stored value, in whatever type the store keeps it, or `defaultValue` when there is none.
QVariant GetLastUsedValueFromSettings(const QString& key, const QVariant& defaultValue = {});

} // namespace LastUsedValue
