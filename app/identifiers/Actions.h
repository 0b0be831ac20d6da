/*
 * Defines once the texts that identify actions and menus, so that code refers to a constant and a
 * misspelt name fails to build. Each text is its constant's name in lower case; two constants
 * cannot share a name, so keeping to this also keeps the texts distinct, which nothing else here
 * checks. `inline` gives all translation units one shared object per name, and QStringLiteral lays
 * out the characters at compile time rather than on the heap. The headings are for the reader
 * alone.
 */
#pragma once

#include <QString>

/// The object names of the main window's actions and menus. Shortcut settings and hotbar slots store these texts.
namespace actions {

// Boards, files and tabs
inline const QString ACTION_NEW_BOARD = QStringLiteral("action_new_board");
// A text that has been in use should not pass to a different action: a shortcut stored under
// `action_open_file` would then belong to whatever carries that text next.
inline const QString ACTION_OPEN_FILE = QStringLiteral("action_open_file");
inline const QString ACTION_OPEN_READ_ONLY_FILE = QStringLiteral("action_open_read_only_file");
// Renaming the constant is checked by the compiler, changing the text is not. If it became
// `action_save_board`, a shortcut stored as `action_save_file` would no longer equal any name
// here, and the build would still succeed.
inline const QString ACTION_SAVE_FILE = QStringLiteral("action_save_file");
inline const QString ACTION_SAVE_AS_FILE = QStringLiteral("action_save_as_file");
inline const QString ACTION_CLOSE_TAB = QStringLiteral("action_close_tab");
inline const QString ACTION_CLOSE_ALL_TABS = QStringLiteral("action_close_all_tabs");
inline const QString ACTION_NEXT_TAB = QStringLiteral("action_next_tab");
inline const QString ACTION_PREVIOUS_TAB = QStringLiteral("action_previous_tab");
// Begins with `action_go_to_` like the playback names further down, such as `action_go_to_start`,
// so that beginning does not mark an action as one of playback.
inline const QString ACTION_GO_TO_HOME = QStringLiteral("action_go_to_home");
inline const QString ACTION_OPEN_BOARD_FOLDER = QStringLiteral("action_open_board_folder");
inline const QString ACTION_CLEANUP_BOARD = QStringLiteral("action_cleanup_board");
inline const QString ACTION_REMOVE_DUPLICATE_FILES = QStringLiteral("action_remove_duplicate_files");
inline const QString ACTION_PACK_BOARD = QStringLiteral("action_pack_board");
inline const QString ACTION_EXIT = QStringLiteral("action_exit");

// Editing
inline const QString ACTION_UNDO = QStringLiteral("action_undo");
inline const QString ACTION_REDO = QStringLiteral("action_redo");
// Compare whole texts, not beginnings: `action_copy` also starts `action_copy_source_url`,
// `action_copy_file_path` and other names below, so a prefix test for this action would catch
// those too.
inline const QString ACTION_COPY = QStringLiteral("action_copy");
inline const QString ACTION_CUT = QStringLiteral("action_cut");
inline const QString ACTION_PASTE = QStringLiteral("action_paste");
inline const QString ACTION_DELETE = QStringLiteral("action_delete");
// All of these constants have the same type, so passing this one where ACTION_DELETE is meant
// compiles without complaint. The compiler catches a misspelt constant, not a wrongly chosen one.
inline const QString ACTION_DELETE_WITH_FILE = QStringLiteral("action_delete_with_file");
inline const QString ACTION_PREFERENCES = QStringLiteral("action_preferences");

// Creating items and content
inline const QString ACTION_CREATE_LINE_ITEM = QStringLiteral("action_create_line_item");
inline const QString ACTION_CREATE_TEXT_ITEM = QStringLiteral("action_create_text_item");
inline const QString ACTION_START_PAINT = QStringLiteral("action_start_paint");
inline const QString ACTION_CREATE_COLOR_SWATCH = QStringLiteral("action_create_color_swatch");
inline const QString ACTION_CREATE_NOTE_ITEM = QStringLiteral("action_create_note_item");
inline const QString ACTION_CREATE_TODO_ITEM = QStringLiteral("action_create_todo_item");
inline const QString ACTION_CREATE_PORTAL_ITEM = QStringLiteral("action_create_portal_item");
inline const QString ACTION_CREATE_WEB_LINK_ITEM = QStringLiteral("action_create_web_link_item");
inline const QString ACTION_COPY_SWATCH_COLOR = QStringLiteral("action_copy_swatch_color");
inline const QString ACTION_CREATE_RECTANGLE_ITEM = QStringLiteral("action_create_rectangle_item");
inline const QString ACTION_CREATE_CIRCLE_ITEM = QStringLiteral("action_create_circle_item");
inline const QString ACTION_YTDLP_DOWNLOAD = QStringLiteral("action_ytdlp_download");

// Selection, grouping and stacking
inline const QString ACTION_SELECT_ALL = QStringLiteral("action_select_all");
inline const QString ACTION_DESELECT_ALL = QStringLiteral("action_deselect_all");
inline const QString ACTION_CANVAS_FRAME = QStringLiteral("action_canvas_frame");
inline const QString ACTION_GROUP = QStringLiteral("action_group");
inline const QString ACTION_UNGROUP = QStringLiteral("action_ungroup");
inline const QString ACTION_PUT_TO_BACK = QStringLiteral("action_put_to_back");
inline const QString ACTION_BRING_TO_FRONT = QStringLiteral("action_bring_to_front");
inline const QString ACTION_TOGGLE_GRAYSCALE = QStringLiteral("action_toggle_grayscale");

// Alignment and distribution
inline const QString ALIGN_SELECTION_LEFT = QStringLiteral("align_selection_left");
// The alignment and distribution names have no `action_` in front, in the constant or in the text.
// Code that collects actions by that prefix would miss this whole group, and adding the prefix now
// would cut the texts off from the stored ones.
inline const QString ALIGN_SELECTION_RIGHT = QStringLiteral("align_selection_right");
inline const QString ALIGN_SELECTION_TOP = QStringLiteral("align_selection_top");
inline const QString ALIGN_SELECTION_BOTTOM = QStringLiteral("align_selection_bottom");
// The name does not settle which coordinate the items come to share; the code that handles the
// action decides that, so look there before wiring a button or icon to it.
inline const QString ALIGN_SELECTION_VERTICAL_CENTER = QStringLiteral("align_selection_vertical_center");
inline const QString ALIGN_SELECTION_HORIZONTAL_CENTER = QStringLiteral("align_selection_horizontal_center");
// Ends in `vertically`, where the alignment name has `vertical_center`: a distribution name cannot
// be made from an alignment name by swapping the first word.
inline const QString DISTRIBUTE_SELECTION_VERTICALLY = QStringLiteral("distribute_selection_vertically");
inline const QString DISTRIBUTE_SELECTION_HORIZONTALLY = QStringLiteral("distribute_selection_horizontally");

// Arrangement
inline const QString ACTION_ARRANGE_SELECTED = QStringLiteral("action_arrange_selected");
inline const QString ACTION_ARRANGE_BFDH = QStringLiteral("action_arrange_bfdh");
// Differs from the entry above in its last letter only. Typed as a bare string, a slip between the
// two gives another valid name and goes unnoticed, which is a reason to use the constants.
inline const QString ACTION_ARRANGE_BFDW = QStringLiteral("action_arrange_bfdw");
inline const QString ACTION_ARRANGE_MER = QStringLiteral("action_arrange_mer");
inline const QString ACTION_ARRANGE_ADDED_DATE = QStringLiteral("action_arrange_added_date");
// The `file_` is part of the text here and in the next two entries, while
// `action_arrange_added_date` goes without it.
inline const QString ACTION_ARRANGE_FILE_CREATION_DATE = QStringLiteral("action_arrange_file_creation_date");
inline const QString ACTION_ARRANGE_FILE_MODIFICATION_DATE = QStringLiteral("action_arrange_file_modification_date");
inline const QString ACTION_ARRANGE_FILE_NAME = QStringLiteral("action_arrange_file_name");

// Transform and item display
inline const QString ACTION_FLIP_HORIZONTAL = QStringLiteral("action_flip_horizontal");
inline const QString ACTION_FLIP_VERTICAL = QStringLiteral("action_flip_vertical");
inline const QString ACTION_TELEPORT_TO_PORTAL = QStringLiteral("action_teleport_to_portal");
inline const QString ACTION_RESET_LOCAL_PAN_ZOOM = QStringLiteral("action_reset_local_pan_zoom");
inline const QString ACTION_UNROTATE_SELECTION = QStringLiteral("action_unrotate_selection");
inline const QString ACTION_RESET_TRANSFORM = QStringLiteral("action_reset_transform");
inline const QString ACTION_RESET_CROP = QStringLiteral("action_reset_crop");
inline const QString ACTION_RESIZE_TO_SOURCE = QStringLiteral("action_resize_to_source");
inline const QString ACTION_RANDOMIZE_ROTATION = QStringLiteral("action_randomize_rotation");
inline const QString ACTION_NORMALIZE_SELECTED = QStringLiteral("action_normalize_selected");
// Position carries no meaning: this entry stands between the normalize ones, and lines can be
// moved or inserted without touching stored settings, which hold the texts and not an index into
// this list.
inline const QString ACTION_TOGGLE_ANTIALIASING = QStringLiteral("action_toggle_antialiasing");
inline const QString ACTION_NORMALIZE_BY_HEIGHT = QStringLiteral("action_normalize_by_height");
inline const QString ACTION_NORMALIZE_BY_WIDTH = QStringLiteral("action_normalize_by_width");

// Finding, sources and links
inline const QString ACTION_FIND = QStringLiteral("action_find");
inline const QString ACTION_OPEN_SOURCE_FILE = QStringLiteral("action_open_source_file");
inline const QString ACTION_OPEN_SOURCE_FOLDER = QStringLiteral("action_open_source_folder");
inline const QString ACTION_RELINK_MISSING_FILE = QStringLiteral("action_relink_missing_file");
// Singular and plural belong to the text: `missing_file` in the entry above, `missing_files` here.
// With the wrong ending a typed name matches nothing.
inline const QString ACTION_REDOWNLOAD_MISSING_FILES = QStringLiteral("action_redownload_missing_files");
inline const QString ACTION_OPEN_SOURCE_URL = QStringLiteral("action_open_source_url");
inline const QString ACTION_COPY_SOURCE_URL = QStringLiteral("action_copy_source_url");
inline const QString ACTION_REFRESH_LINK_PREVIEW = QStringLiteral("action_refresh_link_preview");

// Media and image tools
inline const QString ACTION_CROP = QStringLiteral("action_crop");
inline const QString ACTION_EXTRACT_FRAME = QStringLiteral("action_extract_frame");
inline const QString ACTION_EXTRACT_AUDIO = QStringLiteral("action_extract_audio");
inline const QString ACTION_EXTRACT_SELECTION_AS_IMAGE = QStringLiteral("action_extract_selection_as_image");
inline const QString ACTION_COPY_SELECTION_AS_IMAGE = QStringLiteral("action_copy_selection_as_image");
inline const QString ACTION_EXTRACT_SELECTION_TO_FOLDER = QStringLiteral("action_extract_selection_to_folder");
inline const QString ACTION_RELOAD_MODIFIED_IMAGES = QStringLiteral("action_reload_modified_images");
inline const QString ACTION_SELECT_PDF_ITEM_PAGE = QStringLiteral("action_select_pdf_item_page");
inline const QString ACTION_TRIM_SELECTION = QStringLiteral("action_trim_selection");
inline const QString ACTION_RECORD_VOICE_MEMO = QStringLiteral("action_record_voice_memo");
inline const QString ACTION_RESIZE_SELECTED_VIDEO = QStringLiteral("action_resize_selected_video");
inline const QString ACTION_COPY_FILE_PATH = QStringLiteral("action_copy_file_path");
inline const QString ACTION_COPY_IMAGE_DATA = QStringLiteral("action_copy_image_data");
inline const QString ACTION_COPY_FILE_URLS = QStringLiteral("action_copy_file_urls");

// AI editing, annotations, comparison and composition overlays
inline const QString ACTION_AI_EDIT = QStringLiteral("action_ai_edit");
inline const QString ACTION_EDIT_ANNOTATION = QStringLiteral("action_edit_annotation");
inline const QString ACTION_REMOVE_ANNOTATION = QStringLiteral("action_remove_annotation");
inline const QString ACTION_COMPARE_MEDIA = QStringLiteral("action_compare_media");
inline const QString ACTION_APPLY_COMPOSITION_OVERLAY = QStringLiteral("action_apply_composition_overlay");
inline const QString ACTION_CYCLE_COMPOSITION_OVERLAYS = QStringLiteral("action_cycle_composition_overlays");
// The text starts with the whole text of the entry above, so only the ending `_backward` tells the
// two directions apart. The line break is for width; the literal is one piece.
inline const QString ACTION_CYCLE_COMPOSITION_OVERLAYS_BACKWARD =
    QStringLiteral("action_cycle_composition_overlays_backward");
inline const QString ACTION_REMOVE_COMPOSITION_OVERLAYS = QStringLiteral("action_remove_composition_overlays");

// Playback
inline const QString ACTION_TOGGLE_PLAY_PAUSE = QStringLiteral("action_toggle_play_pause");
inline const QString ACTION_GO_TO_START = QStringLiteral("action_go_to_start");
inline const QString ACTION_GO_TO_END = QStringLiteral("action_go_to_end");
inline const QString ACTION_GO_TO_TIME = QStringLiteral("action_go_to_time");
inline const QString ACTION_GO_TO_NEXT_FRAME = QStringLiteral("action_go_to_next_frame");
inline const QString ACTION_GO_TO_PREVIOUS_FRAME = QStringLiteral("action_go_to_previous_frame");
inline const QString ACTION_TOGGLE_MUTED = QStringLiteral("action_toggle_muted");
inline const QString ACTION_ADD_VOLUME = QStringLiteral("action_add_volume");
inline const QString ACTION_REDUCE_VOLUME = QStringLiteral("action_reduce_volume");
// The 10 is just a part of the name, and no code can read a step from it. If the length of the
// jump changes in the handler, this text has to stay as it is for stored shortcuts to keep
// matching.
inline const QString ACTION_JUMP_BACK_10 = QStringLiteral("action_jump_back_10");
inline const QString ACTION_JUMP_FORWARD_10 = QStringLiteral("action_jump_forward_10");

// View and window
inline const QString ACTION_TOGGLE_READ_ONLY = QStringLiteral("action_toggle_read_only");
// A separate name from ACTION_UNDO, although it begins with that one's text: a shortcut stored for
// one says nothing about the other.
inline const QString ACTION_UNDO_VIEW = QStringLiteral("action_undo_view");
inline const QString ACTION_AI_TAGGING_VIEW = QStringLiteral("action_ai_tagging_view");
inline const QString ACTION_AI_CAPTIONING_VIEW = QStringLiteral("action_ai_captioning_view");
// For the toggles one name covers both directions. A stored shortcut or slot therefore cannot say
// whether it switches on or off; that depends on the state at the time it is triggered.
inline const QString ACTION_TOGGLE_ALWAYS_ON_TOP = QStringLiteral("action_toggle_always_on_top");
inline const QString ACTION_TOGGLE_FRAMELESS = QStringLiteral("action_toggle_frameless");
inline const QString ACTION_TOGGLE_FULLSCREEN = QStringLiteral("action_toggle_fullscreen");
inline const QString ACTION_TOGGLE_TITLE_BAR_AUTO_HIDE = QStringLiteral("action_toggle_title_bar_auto_hide");
inline const QString ACTION_TOGGLE_CANVAS_TOP_BAR = QStringLiteral("action_toggle_canvas_top_bar");
inline const QString ACTION_INCREMENT_OPACITY = QStringLiteral("action_increment_opacity");
// Opposites follow no single pattern: increment and decrement here, add and reduce for the volume,
// put to back and bring to front for stacking. Look the partner up instead of deriving its name.
inline const QString ACTION_DECREMENT_OPACITY = QStringLiteral("action_decrement_opacity");

// AI account and AI tools
inline const QString ACTION_AI_LOGIN = QStringLiteral("action_ai_login");
// Names with `action_ai_` are spread over several groups: `action_ai_edit` stands with the
// annotations and `action_ai_tagging_view` with the views. To find them all, search for the prefix
// and not the heading.
inline const QString ACTION_AI_BALANCE = QStringLiteral("action_ai_balance");
inline const QString ACTION_AI_ADD_FUNDS = QStringLiteral("action_ai_add_funds");
inline const QString ACTION_AI_DASHBOARD = QStringLiteral("action_ai_dashboard");
inline const QString ACTION_AI_AUTH_STATE = QStringLiteral("action_ai_auth_state");
inline const QString ACTION_AI_TAG_SELECTED = QStringLiteral("action_ai_tag_selected");
inline const QString ACTION_AI_CAPTION_SELECTED = QStringLiteral("action_ai_caption_selected");

// Help, community and updates
inline const QString ACTION_ABOUT = QStringLiteral("action_about");
inline const QString ACTION_OPEN_DOCUMENTATION = QStringLiteral("action_open_documentation");
// Stands under the help heading, though its text begins with `action_extract_` like four of the
// media tools. Check the whole list before adding a name, as a similar one may be in another
// group.
inline const QString ACTION_EXTRACT_PALETTE_FROM_SELECTED_ITEM =
    QStringLiteral("action_extract_palette_from_selected_item");
inline const QString ACTION_JOIN_DISCORD = QStringLiteral("action_join_discord");
// A QString cannot label a `case`, so code that chooses among these names needs comparisons or a
// hash keyed by the text.
inline const QString ACTION_CHECK_UPDATES = QStringLiteral("action_check_updates");

// Scripting and automation
inline const QString ACTION_SCRIPT_CONSOLE = QStringLiteral("action_script_console");
inline const QString ACTION_SCRIPT_RUN_FILE = QStringLiteral("action_script_run_file");
inline const QString ACTION_SCRIPT_RELOAD = QStringLiteral("action_script_reload");
inline const QString ACTION_SCRIPT_OPEN_FOLDER = QStringLiteral("action_script_open_folder");
inline const QString ACTION_SCRIPT_EXPORT_STUBS = QStringLiteral("action_script_export_stubs");
inline const QString ACTION_MCP_INTEGRATION = QStringLiteral("action_mcp_integration");

// Menus
inline const QString MAIN_MENU_SCRIPTS = QStringLiteral("main_menu_scripts");
// The `main_menu_` prefix keeps a menu from sharing a text with an action. Qt does not require
// object names to be unique, and a findChild() by name returns just one object where several
// match, so a shared text could yield the wrong one.
inline const QString MAIN_MENU_AI = QStringLiteral("main_menu_ai");
inline const QString MAIN_MENU_FILE = QStringLiteral("main_menu_file");
inline const QString MAIN_MENU_EDIT = QStringLiteral("main_menu_edit");
inline const QString MAIN_MENU_CREATE = QStringLiteral("main_menu_create");
// Extends the text of MAIN_MENU_CREATE, but the list is flat: whether one menu sits inside the
// other is settled where the menus are built, not by these names.
inline const QString MAIN_MENU_CREATE_SHAPES = QStringLiteral("main_menu_create_shapes");
inline const QString MAIN_MENU_VIEW = QStringLiteral("main_menu_view");
inline const QString MAIN_MENU_HELP = QStringLiteral("main_menu_help");
inline const QString MAIN_MENU_SELECTION = QStringLiteral("main_menu_selection");
inline const QString MAIN_MENU_ALIGNMENT = QStringLiteral("main_menu_alignment");
inline const QString MAIN_MENU_ARRANGEMENT = QStringLiteral("main_menu_arrangement");
inline const QString MAIN_MENU_TRANSFORM = QStringLiteral("main_menu_transform");
inline const QString MAIN_MENU_PLAYBACK = QStringLiteral("main_menu_playback");
inline const QString MAIN_MENU_TOOLS = QStringLiteral("main_menu_tools");

// Other
inline const QString HOMEPAGE_BUTTON = QStringLiteral("homepage_button");

} // namespace actions
