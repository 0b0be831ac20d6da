#pragma once

#include <QString>

// The category ids, and the keys of the settings that the framework itself reads. An application adds its own keys
// to the same namespaces.

namespace Settings::Categories {
inline const QString PERFORMANCE = QStringLiteral("performance");
inline const QString APPEARANCE = QStringLiteral("appearance");
inline const QString SAVING_LOADING = QStringLiteral("saving_loading");
inline const QString WINDOW = QStringLiteral("window");
inline const QString ITEMS = QStringLiteral("items");
inline const QString FILES = QStringLiteral("files");
inline const QString TOOLS = QStringLiteral("tools");
inline const QString SYSTEM = QStringLiteral("system");
inline const QString SHORTCUTS = QStringLiteral("shortcuts");
inline const QString ANNOTATION_SHORTCUTS = QStringLiteral("annotation_shortcuts");
inline const QString COMPARISON = QStringLiteral("comparison");
inline const QString INPUT = QStringLiteral("input");
inline const QString AI = QStringLiteral("ai");
inline const QString DRAW = QStringLiteral("draw");
inline const QString NOTIFICATIONS = QStringLiteral("notifications");
inline const QString SCRIPTING = QStringLiteral("scripting");
inline const QString SCRIPT_EDITOR = QStringLiteral("script_editor");
} // namespace Settings::Categories

namespace Settings::Scripting {
/// A secret: kept in the credential store, never in the preferences file.
inline const QString MCP_TOKEN = QStringLiteral("mcp_token");
/// A secret, like the token.
inline const QString MCP_VISION_API_KEY = QStringLiteral("mcp_vision_api_key");
} // namespace Settings::Scripting

namespace Settings::Items {
inline const QString VIDEO_WHEEL_JUMP_SECONDS = QStringLiteral("video_wheel_jump_seconds");
inline const QString GIF_WHEEL_JUMP_FRAMES = QStringLiteral("gif_wheel_jump_frames");
inline const QString PDF_WHEEL_JUMP_PAGES = QStringLiteral("pdf_wheel_jump_pages");
inline const QString AUDIO_WHEEL_JUMP_SECONDS = QStringLiteral("audio_wheel_jump_seconds");
} // namespace Settings::Items

namespace Settings::Window {
inline const QString RESIZE_BORDER_WIDTH = QStringLiteral("resize_border_width");
/// Existing preference files spell the key this way.
inline const QString MOVE_WINDOW_THRESHOLD = QStringLiteral("move_window_treshold");
} // namespace Settings::Window

namespace Settings::Appearance {
/// Followed by the name of a theme colour role.
inline const QString COLORS_PREFIX = QStringLiteral("colors/");
/// Followed by the name of a theme size.
inline const QString SIZES_PREFIX = QStringLiteral("sizes/");
inline const QString WINDOW_BUTTON_STYLE = QStringLiteral("window_button_style");
inline const QString SEEK_SLIDER_SIZE = QStringLiteral("seek_slider_size");
} // namespace Settings::Appearance

namespace Settings::Input {
inline const QString INVERT_SLIDER_MOUSE_SCROLL = QStringLiteral("invert_slider_mouse_scroll");
} // namespace Settings::Input
