/*
 * Draws lines with a head at either end, and fills the dropdown that picks a head, all from the
 * one table kArrowHeads. DrawLine works out the line's direction, shortens the line by each head's
 * inset and draws two crossing strokes, while DrawArrowHead places, turns and mirrors the image of
 * a head. Pixel lengths are divided by `scale` to become painter units. The position of a row in
 * the table is the head's number throughout, in lookups, dropdown rows and the resource map.
 */
#include "app/items/structure/ArrowHeads.h"
#include "framework/ui/icons/Icons.h"

#include "app/items/structure/SvgPixmap.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/components/inputs/Dropdown.h"
#include "framework/ui/theme/SvgRendererFactory.h"

#include <QIcon>
#include <QLineF>
#include <QPainter>
#include <QSvgRenderer>
#include <QVector2D>
#include <QtMath>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

/// A head's image is drawn at the size of its view box, centred on the end and with its x axis pointing outwards.
struct ArrowHeadDrawData {
    // Kept untranslated, since the table is built once; tr() looks the text up when the dropdown
    // is filled or translated again.
    const char* displayText = nullptr;
    QString image;
    float lineInsetPx = 10; ///< How far short of the end the line stops.
    float headOffsetPx = 0; ///< How far inside the end the image's centre lies.
    // The image itself points towards the line, so DrawArrowHead mirrors it once more.
    bool facesInwards = false;
};

/// Indexed by `LineItem::ArrowHeadType`.
const ArrowHeadDrawData kArrowHeads[] = {
    {QT_TRANSLATE_NOOP("LineItem", "None"), u":/resources/icons/no_head.svg"_s, 0},
    {QT_TRANSLATE_NOOP("LineItem", "Circle"), u":/resources/icons/circle_handdrawn.svg"_s},
    {QT_TRANSLATE_NOOP("LineItem", "Circle Filled"), u":/resources/icons/circle_filled_handdrawn.svg"_s},
    {QT_TRANSLATE_NOOP("LineItem", "Diamond"), u":/resources/icons/diamond.svg"_s},
    {QT_TRANSLATE_NOOP("LineItem", "Diamond Filled"), u":/resources/icons/diamond_filled.svg"_s},
    {QT_TRANSLATE_NOOP("LineItem", "Arrow"), u":/resources/icons/arrow_handdrawn.svg"_s},
    {QT_TRANSLATE_NOOP("LineItem", "Arrow Opened"), u":/resources/icons/arrow_opened.svg"_s, 0, 0.5f},
    {QT_TRANSLATE_NOOP("LineItem", "Arrow Filled"), u":/resources/icons/arrow_handdrawn_filled.svg"_s},
    {QT_TRANSLATE_NOOP("LineItem", "Bar"), u":/resources/icons/bar.svg"_s, 0},
    {QT_TRANSLATE_NOOP("LineItem", "Crows Foot (One)"), u":/resources/icons/crowfoot_one.svg"_s, 0, 10, true},
    {QT_TRANSLATE_NOOP("LineItem", "Crows Foot (Many)"), u":/resources/icons/crowfoot_many.svg"_s, 0, 10, true},
    {QT_TRANSLATE_NOOP("LineItem", "Crows Foot (One+Many)"), u":/resources/icons/crowfoot_one_or_many.svg"_s, 0, 10,
     true},
};
constexpr int kNumArrowHeads = int(std::size(kArrowHeads));
// Catches a head type added at the end of the enum without a row here. It compares only the count,
// so the order has to be kept by hand.
static_assert(kNumArrowHeads == LineItem::ArrowHeadType_CrowsFootOneOrMany + 1);

/// The two strokes of a line cross: they lie this far to either side at its start and at its end.
constexpr qreal kStrokeSpreadAtStartPx = 1.4;
constexpr qreal kStrokeSpreadAtEndPx = 0.7;
/// Heads are drawn at any angle, which would blur an image of just the size shown.
constexpr int kHeadOversampling = 2;
constexpr int kHeadDropdownMaxWidthPx = 200;

// A number outside the table yields a default record. Its empty image makes DrawArrowHead return
// early, while its inset still applies to the line.
const ArrowHeadDrawData& ArrowHeadData(LineItem::ArrowHeadType head)
{
    static const ArrowHeadDrawData unknown;
    return head >= 0 && head < kNumArrowHeads ? kArrowHeads[head] : unknown;
}

/// `along` is the line's direction and `outwards` is 1 at its right end, -1 at its left end.
void DrawArrowHead(QPainter* painter, LineItem::ArrowHeadType head, const QPointF& end, const QPointF& along,
                   int outwards, float scale, const QColor& color)
{
    const ArrowHeadDrawData& data = ArrowHeadData(head);
    if (head == LineItem::ArrowHeadType_None || data.image.isEmpty())
        return;
    const QSvgRenderer* renderer = hx::ui::SvgRendererFactory::Get()->GetRenderer(data.image);
    if (!renderer)
        return;
    const QSize size = renderer->viewBox().size();
    // Rendered at device resolution and then doubled: a 24 unit view box on a screen with a pixel
    // ratio of 2 gives an image of 96 pixels, which is scaled down when drawn.
    const QPixmap image =
        CachedSvgPixmap(data.image, size * kHeadOversampling * painter->device()->devicePixelRatio(), color);

    const QTransform itemToDevice = painter->worldTransform();
    // Moves from the end back into the line: an offset of 10 pixels at scale 2 is 5 units, to the
    // left at the right end of a horizontal line and to the right at its left end.
    painter->translate(end - along * outwards * data.headOffsetPx / scale);
    painter->rotate(qRadiansToDegrees(qAtan2(along.y(), along.x())));
    // A negative x factor mirrors the image, so that one drawing serves both ends. The left end
    // flips it, and an image that faces inwards is flipped at the right end instead.
    painter->scale((data.facesInwards ? -outwards : outwards) / scale, 1 / scale);
    hx::ui::DrawPicture(*painter, QRectF(QPointF(size.width(), size.height()) / -2, size), image, image.rect());
    // Takes back the move, turn and scale, so that the strokes are drawn in the line's own
    // coordinates.
    painter->setWorldTransform(itemToDevice);
}

} // namespace

void arrowheads::DrawLine(QPainter* painter, const QLineF& line, LineItem::ArrowHeadType leftHead,
                          LineItem::ArrowHeadType rightHead, int widthPx, float scale, const QColor& color)
{
    // A line of no length gives a zero vector here, not a division by zero; insets, offsets and
    // stroke spread then vanish and the heads are drawn unrotated.
    const QPointF along = QVector2D(line.p2() - line.p1()).normalized().toPointF();
    const QPointF pixelAlong = along / scale;
    const QPointF pixelAcross(-pixelAlong.y(), pixelAlong.x());
    const QPointF start = line.p1() + pixelAlong * ArrowHeadData(leftHead).lineInsetPx;
    const QPointF finish = line.p2() - pixelAlong * ArrowHeadData(rightHead).lineInsetPx;

    QPen pen(color, widthPx);
    pen.setCosmetic(true);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(pen);
    DrawArrowHead(painter, leftHead, line.p1(), along, -1, scale, color);
    // One stroke goes from +1.4 to -0.7 pixels across and the other mirrors it, so they cross two
    // thirds of the way along.
    for (const int side : {1, -1}) {
        painter->drawLine(start + pixelAcross * side * kStrokeSpreadAtStartPx,
                          finish - pixelAcross * side * kStrokeSpreadAtEndPx);
    }
    DrawArrowHead(painter, rightHead, line.p2(), along, 1, scale, color);
    painter->restore();
}

hx::ui::components::Dropdown* LineItem::CreateHeadSelectionDropdown(QWidget* parent)
{
    auto* dropdown = new hx::ui::components::Dropdown(parent);
    for (int head = 0; head < kNumArrowHeads; ++head)
        dropdown->addItem(hx::ui::IconFromFile(kArrowHeads[head].image), tr(kArrowHeads[head].displayText), head);
    dropdown->setMaximumWidth(kHeadDropdownMaxWidthPx);
    return dropdown;
}

// Expects the rows in the order in which CreateHeadSelectionDropdown added them, because texts are
// replaced by row number.
void LineItem::TranslateHeadSelectionDropdown(hx::ui::components::Dropdown* dropdown)
{
    for (int head = 0; head < kNumArrowHeads; ++head)
        dropdown->setItemText(head, tr(kArrowHeads[head].displayText));
}

QHash<LineItem::ArrowHeadType, QString> LineItem::GetArrowResourcesMap()
{
    QHash<ArrowHeadType, QString> images;
    for (int head = 0; head < kNumArrowHeads; ++head)
        images.insert(ArrowHeadType(head), kArrowHeads[head].image);
    return images;
}
