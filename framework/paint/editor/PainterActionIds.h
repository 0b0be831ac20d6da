/*
 * Names each command of the painting editor once, so that the action table, the action lookups and
 * the stored shortcuts agree on the same text. Tools have no constants here: their action ids are
 * made from a prefix and the tool's own id, and the two functions at the end convert between the
 * forms. An id's middle part groups it for the reader only; the menu comes from the action table,
 * which puts the brush size commands in the view menu.
 */
#pragma once

#include "framework/input/ShortcutContext.h"

#include <QString>

/// The ids of the painting editor's actions. They are the actions' object names and the keys of their stored shortcuts.
namespace hx::paint::action_ids {

inline const QString SHORTCUT_CONTEXT = ui::SHORTCUT_CONTEXT_ANNOTATION;
// Reserved for tools: PainterActionRow::IsAvailable takes any id that begins so for a tool's and
// checks it against the hidden tools, so no command id may start with it.
inline const QString TOOL_ACTION_PREFIX = QStringLiteral("painter.tool.");

// Changing an id's text cuts it off from the shortcut a user has stored: the lookup goes by the
// action's object name, finds nothing under the new one and leaves the default in force.
inline const QString UNDO = QStringLiteral("painter.edit.undo");
inline const QString REDO = QStringLiteral("painter.edit.redo");
inline const QString CUT = QStringLiteral("painter.edit.cut");
inline const QString COPY = QStringLiteral("painter.edit.copy");
inline const QString PASTE = QStringLiteral("painter.edit.paste");
inline const QString SELECT_ALL = QStringLiteral("painter.edit.select_all");
inline const QString CLEAR_SELECTION = QStringLiteral("painter.edit.clear_selection");
inline const QString INVERT_SELECTION = QStringLiteral("painter.edit.invert_selection");
inline const QString DELETE_PIXELS = QStringLiteral("painter.edit.delete_pixels");

inline const QString ADD_LAYER = QStringLiteral("painter.layer.add");
inline const QString ADD_WHITE_MASK = QStringLiteral("painter.layer.add_white_mask");
inline const QString ADD_BLACK_MASK = QStringLiteral("painter.layer.add_black_mask");
inline const QString REMOVE_LAYER = QStringLiteral("painter.layer.remove");
inline const QString EDIT_TEXT = QStringLiteral("painter.layer.edit_text");
inline const QString RASTERIZE_TEXT = QStringLiteral("painter.layer.rasterize_text");

inline const QString INSERT_KEY = QStringLiteral("painter.animation.insert_key");
inline const QString EXTEND_KEY = QStringLiteral("painter.animation.extend_key");
inline const QString EXTEND_KEY_FIXED = QStringLiteral("painter.animation.extend_key_fixed");
inline const QString DELETE_KEY = QStringLiteral("painter.animation.delete_key");
inline const QString COPY_KEY = QStringLiteral("painter.animation.copy_key");
inline const QString PASTE_KEY = QStringLiteral("painter.animation.paste_key");
inline const QString DELETE_KEYS_IN_RANGE = QStringLiteral("painter.animation.delete_keys_in_range");
inline const QString PREV_KEY = QStringLiteral("painter.animation.previous_key");
inline const QString NEXT_KEY = QStringLiteral("painter.animation.next_key");

inline const QString FIT = QStringLiteral("painter.view.fit");
inline const QString ZOOM_IN = QStringLiteral("painter.view.zoom_in");
inline const QString ZOOM_OUT = QStringLiteral("painter.view.zoom_out");
inline const QString PIXEL_PERFECT = QStringLiteral("painter.view.pixel_perfect");
inline const QString TIMELINE = QStringLiteral("painter.view.timeline");
inline const QString COLOR_POPUP = QStringLiteral("painter.view.color_popup");
inline const QString BRUSH_SETTINGS = QStringLiteral("painter.view.brush_settings");
inline const QString LAYERS = QStringLiteral("painter.view.layers");
inline const QString NON_DISTRACTION = QStringLiteral("painter.view.non_distraction");

inline const QString BRUSH_SIZE_DOWN = QStringLiteral("painter.brush.size_down");
inline const QString BRUSH_SIZE_UP = QStringLiteral("painter.brush.size_up");
inline const QString BRUSH_OPACITY_DOWN = QStringLiteral("painter.brush.opacity_down");
inline const QString BRUSH_OPACITY_UP = QStringLiteral("painter.brush.opacity_up");

inline const QString PLAY_PAUSE = QStringLiteral("painter.playback.play_pause");
inline const QString PREV_FRAME = QStringLiteral("painter.playback.previous_frame");
inline const QString NEXT_FRAME = QStringLiteral("painter.playback.next_frame");
inline const QString GO_TO_START = QStringLiteral("painter.playback.go_to_start");
inline const QString GO_TO_END = QStringLiteral("painter.playback.go_to_end");

inline const QString NAVIGATION_HINTS = QStringLiteral("painter.navigation.hints");

// The tool id is appended unchanged, so "brush" becomes "painter.tool.brush" and
// ToolIdFromActionId gets "brush" back from it.
inline QString ToolActionId(const QString& toolId)
{
    return TOOL_ACTION_PREFIX + toolId;
}

/// Empty for an action that selects no tool.
inline QString ToolIdFromActionId(const QString& actionId)
{
    // Cuts off the 13 characters of the prefix. "painter.brush.size_up" does not begin with it and
    // gives an empty string, as does the bare prefix with no tool after it.
    return actionId.startsWith(TOOL_ACTION_PREFIX) ? actionId.mid(TOOL_ACTION_PREFIX.size()) : QString();
}

} // namespace hx::paint::action_ids
