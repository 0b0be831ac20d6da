#pragma once

#include <QtGlobal>

/// The fixed Luau of the tools that capture and edit items. Each holds one placeholder "%1" for the options table,
/// which the script reads as `opts`; only LuaTable() may fill it.
namespace tessary::mcp::scripts {

/// opts: "boardId" (else the active board), "uids", "maxSize", "format". Returns {error} without a board, else
/// {board = the board's id, items = one record per uid: {uid, missing = true}, {uid, error} or {uid, type, label,
/// mime, base64, width, height}}. It only reads.
extern const char* const kCapture;
/// The most items one capture renders, and how long it may take.
inline constexpr qsizetype kMaxCaptureUids = 8;
inline constexpr int kCaptureTimeoutMs = 60'000;
/// opts: "tagMode" and "updates" ({uid, caption?, tags?, rating?}), on the active board. Returns {updated, missing}.
extern const char* const kUpdate;
/// opts: "uids" and "label", on the active board. Returns {groupUid, label, count} or {error}.
extern const char* const kGroup;
/// opts: "uids", on the active board. Returns {ungrouped, notGroups}.
extern const char* const kUngroup;

} // namespace tessary::mcp::scripts
