#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QVector2D>

class BaseRectItem;
class QColor;
class QPainter;

/// Where an edge attaches to an item and what it looks like. Points are in scene coordinates. Sides travel as ints,
/// because a stored record may hold any number.
namespace edgeutils {

enum EdgeSide : int { Top, Right, Bottom, Left };
/// Which ends carry an arrow head: none, the "to" end, both.
enum EdgeDirection : int { NoDirection, OneDirection, BothDirections };

inline constexpr int kNumSides = 4;
/// A shorter vector has no direction.
inline constexpr float kMinDirectionLengthSquared = 1e-8f;

/// Zero for a number that is no side.
QVector2D SideOutwardNormal(int side);
int OppositeSide(int side);

/// The middle of one side of the item's scene bounding rectangle.
QPointF EdgeAnchorScenePoint(const BaseRectItem* item, int side);
/// All four anchors, indexed by side.
QList<QPointF> EdgeAnchorPoints(const BaseRectItem* item);
int NearestSide(const BaseRectItem* item, const QPointF& point);
/// The first side whose anchor is within the Manhattan distance `radius` (scene units) of `point`, or -1.
int HitTestEdgeAnchor(const BaseRectItem* item, const QPointF& point, float radius);

bool IsCenterTextItem(const BaseRectItem* item);
/// Whether the item offers its anchors to edges.
bool IsEdgeSnapHost(const BaseRectItem* item);

/// The curve that leaves and arrives square to the two sides, starting and ending `offset` outside them.
QPainterPath BuildEdgePath(const QPointF& from, int fromSide, const QPointF& to, int toSide, float offset);

/// Keeps its size on screen at every `viewScale`.
void DrawEdgeArrow(QPainter* painter, const QPointF& tip, const QVector2D& direction, const QColor& color,
                   float viewScale);
/// The handle of the side nearest to the pointer at `scenePoint`. The painter, `radius` and `maxDistance` are in
/// viewport pixels.
void DrawEdgeAnchorHandles(QPainter* painter, const BaseRectItem* item, const QPointF& scenePoint, float viewScale,
                           float radius, float maxDistance);

} // namespace edgeutils
