#pragma once

#include <QGraphicsScene>

class QPainter;

/// The scene of a board. Its rectangle, which the index divides into parts, covers every item and grows in large
/// steps: left to Qt, it grows to the items' bounds at each change, and each growth rebuilds the index over every item
/// on the board, tens of milliseconds for each frame of a drag past the board's edge at 50,000 items.
class BoardScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit BoardScene(QObject* parent = nullptr);

    /// Grows the rectangle, when it does not yet cover `itemSceneRect`, by half of what it then covers, on each side
    /// that it must move.
    void Cover(const QRectF& itemSceneRect);

    /// Draws the part `sceneRect` of the scene as render() does onto a painter that maps the scene onto its device, at
    /// the same place and scale, but without the style option that render() builds for every item in that part and
    /// that the items' drawing then never reads: with hundreds of pictures in view, a tenth of a frame; nor does it
    /// save and restore the painter around an item that changes only a little of it (see
    /// BaseRectItem::PaintChangesOnlyPenBrushAndHints()), whose pen, brush and hints it puts back. It sets no clip
    /// of its own, so that what it draws past `sceneRect` is bounded by the painter's clip alone. Returns the items
    /// whose bounding rectangles meet `sceneRect`, lowest first.
    QList<QGraphicsItem*> RenderInPlace(QPainter* painter, const QRectF& sceneRect);

private:
    /// Whether RenderInPlace() draws `item` itself, without saving and restoring the painter's whole state around it.
    bool IsDrawnInPlace(const QGraphicsItem& item) const;
};

namespace boardscene {

/// `extent` grown to cover `needed`, with a margin of half the whole on each side that moves; `extent` itself when it
/// covers it already or `needed` is not finite.
QRectF Grown(const QRectF& extent, const QRectF& needed);

} // namespace boardscene
