/*
 * Gives the application's settings compile-checked names for the text under which they are stored,
 * so a misspelt constant fails to build where a misspelt literal would just find nothing. The
 * constants carry text only, with no type, default or range. A short key such as "enabled" means
 * something only together with its category, and the namespace usually tells which category that
 * is. It does not always: a few constants belong to another category or to the native settings
 * store, and say so where they are defined. Being inline, each constant is one object shared by
 * the source files that include the header.
 */
#pragma once

#include "framework/settings/SettingsKeys.h"

#include <QString>
#include <QStringList>

// The keys of the user settings, one namespace per category. They are stored in preference files, so a key keeps its
// text when its constant is renamed. The category ids and the keys that the framework reads are in SettingsKeys.h.

namespace Settings::Scripting {
// Too general to stand alone: SERVER_ENABLED and MCP_ENABLED are switches of their own beside it.
// Code that is handed a category and a key, as BaseRectItem::OnSettingChanged is, has to compare
// both before it takes "enabled" for this setting.
inline const QString ENABLED = QStringLiteral("enabled");
inline const QString SEARCH_PATHS = QStringLiteral("search_paths");
inline const QString AUTO_LOAD = QStringLiteral("auto_load");
// Counts milliseconds, while the delays further down count seconds: 5000 here is as long as 5 in
// AUTOSAVE_DELAY_SECONDS.
inline const QString TIMEOUT_MS = QStringLiteral("timeout_ms");
inline const QString SHOW_CONSOLE_ON_ERROR = QStringLiteral("show_console_on_error");
inline const QString SERVER_ENABLED = QStringLiteral("server_enabled");
inline const QString SERVER_PORT = QStringLiteral("server_port");
inline const QString ALLOW_REMOTE_SCENE_EDITS = QStringLiteral("allow_remote_scene_edits");
// This switch and its port are stored apart from SERVER_ENABLED and SERVER_PORT, so changing one
// pair leaves the other as it was.
inline const QString MCP_ENABLED = QStringLiteral("mcp_enabled");
inline const QString MCP_PORT = QStringLiteral("mcp_port");
inline const QString MCP_VISION_BASE_URL = QStringLiteral("mcp_vision_base_url");
inline const QString MCP_VISION_MODEL = QStringLiteral("mcp_vision_model");
} // namespace Settings::Scripting

namespace Settings::ScriptEditor {
inline const QString NEW_SCRIPT = QStringLiteral("new_script");
inline const QString OPEN_SCRIPT = QStringLiteral("open_script");
inline const QString SAVE_SCRIPT = QStringLiteral("save_script");
inline const QString SAVE_SCRIPT_AS = QStringLiteral("save_script_as");
inline const QString CLOSE_TAB = QStringLiteral("close_tab");
inline const QString RUN_SCRIPT = QStringLiteral("run_script");
inline const QString RUN_SELECTION = QStringLiteral("run_selection");
inline const QString CLEAR_OUTPUT = QStringLiteral("clear_output");
inline const QString QUICK_HELP = QStringLiteral("quick_help");
inline const QString TOGGLE_OUTPUT = QStringLiteral("toggle_output");
} // namespace Settings::ScriptEditor

namespace Settings::Items {
// Not the same setting as DRAW_IMAGE_BORDERS or DRAW_GROUP_BORDERS in Settings::Appearance. The
// three have different keys, and writing one changes neither of the others.
inline const QString DRAW_BORDERS = QStringLiteral("draw_borders");
inline const QString EDGE_ANCHOR_HIT_DISTANCE = QStringLiteral("edge_anchor_hit_distance");
// One key for each kind of item, from here to BRING_PDF_TO_FRONT. The stored texts end in
// "_when_clicked", which the constants leave out, so a key cannot be derived from a constant's
// name. Audio items have no key in this group, so code that goes through the kinds must allow for
// one without a setting.
inline const QString BRING_IMAGES_TO_FRONT = QStringLiteral("bring_images_to_front_when_clicked");
inline const QString BRING_VIDEOS_TO_FRONT = QStringLiteral("bring_videos_to_front_when_clicked");
inline const QString BRING_TEXT_TO_FRONT = QStringLiteral("bring_text_to_front_when_clicked");
inline const QString BRING_GIF_TO_FRONT = QStringLiteral("bring_gif_to_front_when_clicked");
inline const QString BRING_LINE_TO_FRONT = QStringLiteral("bring_line_to_front_when_clicked");
inline const QString BRING_SVG_TO_FRONT = QStringLiteral("bring_svg_to_front_when_clicked");
inline const QString BRING_GROUPS_TO_FRONT = QStringLiteral("bring_groups_to_front_when_clicked");
inline const QString BRING_SHAPES_TO_FRONT = QStringLiteral("bring_shapes_to_front_when_clicked");
inline const QString BRING_PDF_TO_FRONT = QStringLiteral("bring_pdf_to_front_when_clicked");
inline const QString AUTO_ARRANGE_IMAGES = QStringLiteral("auto_arrange_added_images");
// The choices are those of boardtypes::EArrangementType, and preferences store an enumerator by
// its name: best fit by decreasing width is kept as "BFDW", not as 0. Reordering the enumeration
// therefore leaves stored preferences readable, while renaming an enumerator does not.
inline const QString ARRANGE_ALGORITHM = QStringLiteral("arrange_items_algorithm");
inline const QString ARRANGE_SPACING = QStringLiteral("arrange_items_spacing");
inline const QString RANDOMIZE_ROTATION_ANGLE = QStringLiteral("randomize_rotation_angle");
inline const QString SELECT_NOTE_TEXT_ON_EDIT = QStringLiteral("select_note_text_on_edit");
/// See kBadCodecs.
inline const QString AUTO_REENCODE_BAD_CODECS = QStringLiteral("auto_reencode_bad_codecs");
// The four long jumps each count in the unit of their medium: seconds for video and audio, frames
// for a GIF, pages for a PDF. A value of 10 is thus ten seconds here but ten pages in
// PDF_LONG_JUMP_PAGES, and they cannot share one number.
inline const QString VIDEO_LONG_JUMP_SECONDS = QStringLiteral("video_long_jump_seconds");
inline const QString GIF_LONG_JUMP_FRAMES = QStringLiteral("gif_long_jump_frames");
inline const QString PDF_LONG_JUMP_PAGES = QStringLiteral("pdf_long_jump_pages");
inline const QString AUDIO_LONG_JUMP_SECONDS = QStringLiteral("audio_long_jump_seconds");
} // namespace Settings::Items

namespace Settings::Files {
// One switch for each kind of file. The keys are not formed alike, "images" and "pdfs" being
// plural but "audio" and "svg" not, so use the constants rather than build a key from the name of
// a kind.
inline const QString COPY_IMAGES_TO_CONTENT = QStringLiteral("copy_images_to_content");
inline const QString COPY_GIFS_TO_CONTENT = QStringLiteral("copy_gifs_to_content");
inline const QString COPY_VIDEOS_TO_CONTENT = QStringLiteral("copy_videos_to_content");
inline const QString COPY_AUDIO_TO_CONTENT = QStringLiteral("copy_audio_to_content");
inline const QString COPY_PDFS_TO_CONTENT = QStringLiteral("copy_pdfs_to_content");
inline const QString COPY_SVG_TO_CONTENT = QStringLiteral("copy_svg_to_content");
inline const QString WARN_DELETE_EXTERNAL_FILES = QStringLiteral("warn_delete_external_files");
} // namespace Settings::Files

namespace Settings::Performance {
inline const QString AUTO_DOWNSCALE_LARGE_IMAGES = QStringLiteral("auto_downscale_large_images");
inline const QString MAX_IMAGE_DOWNSCALE_SIZE = QStringLiteral("max_image_downscale_size");
inline const QString SUGGEST_TO_TRIM_BIG_VIDEOS = QStringLiteral("suggest_to_trim_big_videos");
/// Counts minutes, whatever the stored key says.
inline const QString TRIM_VIDEO_MAX_DURATION_MINUTES = QStringLiteral("trim_video_max_duration_seconds");
// Goes with boardtypes::EImageSamplingType, whose first enumerator is spelt "Billinear". That
// spelling is what a preference file holds, so correcting it would leave the stored choice without
// a match.
inline const QString IMAGE_SAMPLING_TYPE = QStringLiteral("image_sampling_type");
inline const QString PLAY_ONE_VIDEO_AT_A_TIME = QStringLiteral("play_one_video_at_a_time");
inline const QString PLAY_ONE_AUDIO_AT_A_TIME = QStringLiteral("play_one_audio_at_a_time");
} // namespace Settings::Performance

namespace Settings::SavingLoading {
inline const QString PROJECTS_LOCATION = QStringLiteral("projects_location");
// The constant speaks of a board and the enumeration of a document: the choices are Ask, Discard
// and Save of boardtypes::EUnsavedDocumentBehavior, stored by those names.
inline const QString UNSAVED_BOARD_BEHAVIOR = QStringLiteral("unsaved_board_behavior");
inline const QString AUTO_OPEN_LAST_SCENE = QStringLiteral("auto_open_last_scene_on_startup");
inline const QString RECENT_FILES_COUNT = QStringLiteral("number_of_recent_opened_files");
/// The most recent files that RECENT_FILES_COUNT may ask for, and that the list of them keeps.
inline constexpr int kMostRecentFiles = 20;
inline const QString AUTOSAVE = QStringLiteral("autosave");
inline const QString AUTOSAVE_DELAY_SECONDS = QStringLiteral("autosave_delay_seconds");
inline const QString IMAGE_LOD_CACHE_LOCATION = QStringLiteral("image_lod_cache_location");
} // namespace Settings::SavingLoading

namespace Settings::Window {
inline const QString KEEP_TOP_BAR_IN_FRAMELESS_MODE = QStringLiteral("keep_top_bar_in_frameless_mode");
inline const QString TITLE_BAR_AUTO_HIDE = QStringLiteral("title_bar_auto_hide");
inline const QString SHOW_BOARD_TABS = QStringLiteral("show_board_tabs");
inline const QString CONTEXT_MENU_POSITION = QStringLiteral("context_menu_position");
} // namespace Settings::Window

namespace Settings::Appearance {
// Called a type here and a pattern in boardtypes::ECanvasBackgroundPattern, whose names None and
// Checker are the stored choices.
inline const QString CANVAS_BACKGROUND_TYPE = QStringLiteral("canvas_background_type");
inline const QString DRAW_IMAGE_BORDERS = QStringLiteral("draw_image_borders");
inline const QString IMAGE_BORDER_COLOR = QStringLiteral("image_border_color");
inline const QString GIF_BORDER_COLOR = QStringLiteral("gif_border_color");
inline const QString VIDEO_BORDER_COLOR = QStringLiteral("video_border_color");
inline const QString PDF_BORDER_COLOR = QStringLiteral("pdf_border_color");
inline const QString MEDIA_BORDER_WIDTH = QStringLiteral("media_border_width");
inline const QString DRAW_GROUP_BORDERS = QStringLiteral("draw_group_borders");
inline const QString SHOW_MENU_ICONS = QStringLiteral("show_menu_icons");
inline const QString DEDICATED_PLAYBACK_PANEL = QStringLiteral("dedicated_playback_panel");
inline const QString AUTO_HIDE_PROPERTIES_WIDGET = QStringLiteral("auto_hide_properties_widget");
inline const QString AUTO_HIDE_PROPERTIES_WIDGET_DELAY_SECONDS =
    QStringLiteral("auto_hide_properties_widget_delay_seconds");
} // namespace Settings::Appearance

namespace Settings::Tools {
inline const QString SOCIAL_MEDIA_DOWNLOADER_PROXY = QStringLiteral("social_media_downloader_proxy");
inline const QString SOCIAL_MEDIA_DOWNLOADER_EXTRA_ARGS = QStringLiteral("social_media_downloader_extra_args");
// Selection, sorting and extra arguments have a key each, so one can be changed or reset without
// taking the others apart.
inline const QString SOCIAL_MEDIA_DOWNLOADER_FORMAT_SELECTION_ARGS =
    QStringLiteral("social_media_downloader_format_selection_args");
inline const QString SOCIAL_MEDIA_DOWNLOADER_FORMAT_SORTING_ARGS =
    QStringLiteral("social_media_downloader_format_sorting_args");
// The key speaks of a drop only, but boardtypes::EWebUrlAction, which lists the choices, covers
// addresses that are pasted as well.
inline const QString DEFAULT_URL_DROP_ACTION = QStringLiteral("default_url_drop_action");
} // namespace Settings::Tools

namespace Settings::System {
inline const QString AUTO_CHECK = QStringLiteral("auto_check_updates");
// A preference, counted in days, unlike LAST_CHECK_TIME below: the interval and the time of the
// last check are read from two different stores.
inline const QString CHECK_INTERVAL_DAYS = QStringLiteral("check_interval_days");
/// Not a preference: kept under "Updates/" in the native settings store.
inline const QString LAST_CHECK_TIME = QStringLiteral("last_check_time");
/// Kept beside LAST_CHECK_TIME.
inline const QString SKIPPED_VERSION = QStringLiteral("skipped_version");
// Holds the name of a boardtypes::ELanguage enumerator, such as "zh_CN". The same text appears in
// the file name of the translation catalogue, so an enumerator and its catalogue have to be named
// alike.
inline const QString LANGUAGE = QStringLiteral("language");
inline const QString ASK_PROJECT_CATEGORY_DELETION_CONFIRMATION =
    QStringLiteral("ask_project_category_deletion_confirmation");
} // namespace Settings::System

namespace Settings::Input {
inline const QString TRACKPAD_INVERT_PAN = QStringLiteral("trackpad_invert_pan");
/// Declared in the "shortcuts" category.
inline const QString GLOBAL_COLOR_SAMPLER_KEY = QStringLiteral("global_color_sampler_key");
// The stored text is much longer than the constant suggests, and it is the text that preference
// files are matched by.
inline const QString SNAP_GRID_SIZE = QStringLiteral("snap_to_grid_after_translation_size");
inline const QString ITEMS_DRAG_TEAROFF_DISTANCE = QStringLiteral("items_drag_tearoff_distance");
inline const QString ALTERNATIVE_PAN_SHORTCUT = QStringLiteral("alternative_pan_shortcut");
inline const QString ALTERNATIVE_ZOOM_SHORTCUT = QStringLiteral("alternative_zoom_shortcut");
inline const QString ALTERNATIVE_ZOOM_AXIS = QStringLiteral("alternative_zoom_axis");
inline const QString DRAG_DUPLICATE_SHORTCUT = QStringLiteral("drag_duplicate_shortcut");
/// Declared in the "shortcuts" category.
inline const QString ITEM_TYPE_HINT_SHORTCUT = QStringLiteral("item_type_hint_shortcut");
// Stored as the name of a boardtypes::EDoubleClickAction enumerator. "None" is a choice like the
// others, and differs from having no stored value.
inline const QString DOUBLE_CLICK_ACTION = QStringLiteral("double_click_action");
} // namespace Settings::Input

namespace Settings::Ai {
/// Empty or absent means the address in the application's configuration.
inline const QString API_BASE_URL = QStringLiteral("api_base_url");
} // namespace Settings::Ai

namespace Settings::Draw {
inline const QString INCREASE_BRUSH_RADIUS = QStringLiteral("increase_brush_radius");
inline const QString DECREASE_BRUSH_RADIUS = QStringLiteral("decrease_brush_radius");
inline const QString BRUSH_SIZE_CHANGE_DRAG_SHORTCUT = QStringLiteral("brush_size_change_drag_shortcut");
// The direction and its inversion, in the next constant, are separate settings, so code that turns
// a drag into a brush size has to read both.
inline const QString BRUSH_SIZE_CHANGE_DRAG_DIRECTION = QStringLiteral("brush_size_change_drag_direction");
inline const QString BRUSH_SIZE_INVERT_DRAG_DIRECTION = QStringLiteral("brush_size_invert_drag_direction");
} // namespace Settings::Draw

namespace Settings::Notifications {
inline const QString SAVE_LOAD = QStringLiteral("save_load");
inline const QString MEDIA_EDITING = QStringLiteral("media_editing");
inline const QString AI_EDITING = QStringLiteral("ai_editing");
inline const QString DOWNLOAD = QStringLiteral("download");
// Belongs to the notifications about updates. Whether updates are looked for at all is
// Settings::System::AUTO_CHECK, a separate key in another category.
inline const QString UPDATES = QStringLiteral("updates");
} // namespace Settings::Notifications

/// Video codecs that play badly enough to be re-encoded. Compared case-sensitively.
inline const QStringList kBadCodecs = {QStringLiteral("av01"), QStringLiteral("av1"), QStringLiteral("libaom-av1")};
