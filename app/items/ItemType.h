/*
 * Gives each kind of scene item a distinct number above Qt's own range, so that code can tell
 * kinds apart by type() without a cast. The numbers must stay distinct: labeldefs::PositionForType
 * switches on them, and two equal cases would not compile.
 */
#pragma once

#include <QGraphicsItem>

/// What `QGraphicsItem::type()` answers for everything that stands in a board's scene.
namespace itemtype {

inline constexpr int kBase = QGraphicsItem::UserType + 1; ///< Also the progress and download placeholders.
// No constant here takes UserType + 2. Qt's UserType is 65536, so this one is 65539.
inline constexpr int kGif = QGraphicsItem::UserType + 3;
inline constexpr int kImage = QGraphicsItem::UserType + 4;
inline constexpr int kLine = QGraphicsItem::UserType + 5;
inline constexpr int kSvg = QGraphicsItem::UserType + 6;
inline constexpr int kText = QGraphicsItem::UserType + 7;
inline constexpr int kVideo = QGraphicsItem::UserType + 8;
inline constexpr int kGroup = QGraphicsItem::UserType + 9;
inline constexpr int kGizmo = QGraphicsItem::UserType + 10;
inline constexpr int kCornerHandle = QGraphicsItem::UserType + 11;
inline constexpr int kOneAxisResizeHandle = QGraphicsItem::UserType + 12;
inline constexpr int kLineControlPointHandle = QGraphicsItem::UserType + 13;
inline constexpr int kShape = QGraphicsItem::UserType + 14;
inline constexpr int kPdf = QGraphicsItem::UserType + 15;
inline constexpr int kColorSwatch = QGraphicsItem::UserType + 16;
inline constexpr int kAudio = QGraphicsItem::UserType + 17;
inline constexpr int kNote = QGraphicsItem::UserType + 18;
inline constexpr int kPortal = QGraphicsItem::UserType + 19;
inline constexpr int kEdge = QGraphicsItem::UserType + 20;
inline constexpr int kWebLink = QGraphicsItem::UserType + 21;
// A new id also needs a case in labeldefs::PositionForType if its items are to show a label.
inline constexpr int kTodo = QGraphicsItem::UserType + 22;

} // namespace itemtype
