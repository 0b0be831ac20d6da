#pragma once

/// The ids by which an undo stack decides whether to offer one command to another for merging.
/// Some are shared by two classes, so mergeWith() checks the class too: see ItemUndoCommand::AsSameClass().
namespace commandids {

inline constexpr int kSetItemSize = 101;
inline constexpr int kAddItem = 102;
inline constexpr int kRemoveItem = 103;
inline constexpr int kSetItemTransform = 104;
inline constexpr int kSetLocalPanAndZoom = 105;
inline constexpr int kSetItemZValue = 106;
inline constexpr int kSetItemProperty = 107;
inline constexpr int kCropItem = 108;
inline constexpr int kSetProperty = 109;
inline constexpr int kGroupItems = 109;
inline constexpr int kBatchSetProperties = 110;
inline constexpr int kUngroupGroups = 110;
inline constexpr int kUngroupItemsFromGroups = 111;
inline constexpr int kAddItemsToGroup = 112;
inline constexpr int kBatchSetCurrentFrame = 113;
inline constexpr int kMergeSvgDrawings = 114;
inline constexpr int kCommitDrawingSession = 115;
inline constexpr int kRecolorDrawings = 116;

} // namespace commandids
