/*
 * Draws a colour as a rounded tile, with its value as text and, on request, a caption strip with
 * its name. The item rectangle starts at the local origin and the transform carries the position,
 * which the text layout counts on. At each paint the scale of the painter decides which texts fit,
 * and the tile, texts, outlines and label follow from that. Colour, format and caption travel as
 * extra entries in the record's property list, which are added after the base class has written
 * its own and taken out again before it reads the rest.
 */
#include "app/items/content/ColorSwatchItem.h"

#include "app/identifiers/Settings.h"
#include "app/items/ItemRecordKeys.h"
#include "framework/settings/UserPreferences.h"
#include "framework/ui/UiHelpers.h"
#include "framework/ui/theme/ThemeManager.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// These names serve both as record entries and as exposed property names, so changing one would
// orphan the values in stored records.
constexpr QLatin1String kSwatchColorKey("color");
constexpr QLatin1String kSwatchFormatKey("displayFormat");
constexpr QLatin1String kSwatchCaptionKey("showCaption");

constexpr qreal kSwatchSize = 320;
constexpr float kSwatchCornerRadius = 8;
// In item units and fixed, about 106.7: a taller or shorter swatch changes the tile above the
// strip, not the strip.
constexpr qreal kSwatchStripHeight = kSwatchSize / 3;
constexpr QColor kSwatchStripColor(40, 40, 40, 230);
constexpr QColor kSwatchSelectionColor(100, 150, 255);
constexpr qreal kSwatchSelectionWidthPx = 2;

constexpr qreal kSwatchPadding = 8;
constexpr qreal kSwatchTextInsetPx = 8;
constexpr qreal kSwatchTextSlackPx = 10;

// An entry with a name and a bare value but no type, which is the form that Deserialize picks out
// by name.
QJsonObject UntypedEntry(QLatin1String name, const QJsonValue& value)
{
    return {{itemrecord::kName, name}, {itemrecord::kValue, value}};
}

/// A rectangle that is rounded at its top or at its bottom only.
QPainterPath HalfRoundedRect(const QRectF& rect, qreal radius, Qt::Edge roundedEdge)
{
    // Keeps both corners within the rectangle: for 10 by 4 and a radius of 8, it becomes 4. The
    // inner maximum keeps the upper bound from falling below 0, which clamp does not allow.
    radius = std::clamp(radius, 0.0, std::max(0.0, std::min(rect.width() / 2, rect.height())));
    const QSizeF corner(2 * radius, 2 * radius);
    const qreal rightCornerX = rect.right() - corner.width();
    QPainterPath path;
    // Angles run counter-clockwise from three o'clock, so the outline goes up the right side, over
    // the top and down the left. The other branch goes down the left side and along the bottom in
    // the same sense.
    if (roundedEdge == Qt::TopEdge) {
        path.moveTo(rect.bottomRight());
        path.lineTo(rect.right(), rect.top() + radius);
        path.arcTo({{rightCornerX, rect.top()}, corner}, 0, 90);
        path.lineTo(rect.left() + radius, rect.top());
        path.arcTo({rect.topLeft(), corner}, 90, 90);
        path.lineTo(rect.bottomLeft());
    } else {
        const qreal cornerY = rect.bottom() - corner.height();
        path.moveTo(rect.topLeft());
        path.lineTo(rect.left(), rect.bottom() - radius);
        path.arcTo({{rect.left(), cornerY}, corner}, 180, 90);
        path.lineTo(rect.right() - radius, rect.bottom());
        path.arcTo({{rightCornerX, cornerY}, corner}, 270, 90);
        path.lineTo(rect.topRight());
    }
    path.closeSubpath();
    return path;
}

} // namespace

/// A text that does not fit is empty.
struct ColorSwatchItem::Texts {
    // TextsThatFit fills this in and the drawing methods only follow it, so the tile and its texts
    // agree on whether there is a strip.
    QString value;
    QFont valueFont;
    QString name;
    QFont nameFont;
    bool strip = false;
};

ColorSwatchItem::ColorSwatchItem(const QUuid& uid, QGraphicsItem* parent)
    : BaseRectItem(uid, parent)
{
    setRect(0, 0, kSwatchSize, kSwatchSize);
    SetDoubleClickFocusEnabled(false);
    SetAllowsNonUniformScaling(true);

    // These are set as defaults rather than as values of this one item. DrawTile and DrawOutline
    // take the corner radius back through GetCornerRadius().
    SetDefaultBorderColor(Qt::white);
    SetDefaultBorderWidth(0);
    SetDefaultBorderStyle(Qt::SolidLine);
    SetDefaultCornerRadius(kSwatchCornerRadius);
    SetDefaultBackgroundColor(Qt::transparent);
}

QJsonObject ColorSwatchItem::CreateJsonFromColor(const QUuid& uid, const QColor& color, const QPointF& scenePos)
{
    // A temporary item that never enters a scene produces the record, so it has the same form as
    // that of a swatch on the board.
    ColorSwatchItem item(uid);
    item.SetColor(color);
    item.SetItemTransform(QTransform::fromTranslate(scenePos.x(), scenePos.y()));
    return item.Serialize();
}

QJsonObject ColorSwatchItem::Serialize(bool newUid) const
{
    QJsonObject record = BaseRectItem::Serialize(newUid);
    // A JSON array taken from an object is a copy, so the extended list has to be put back under
    // its key below.
    QJsonArray entries = record.take(itemrecord::kProperties).toArray();
    // The form with alpha keeps a translucent colour intact; the plain one would make it opaque.
    entries.append(UntypedEntry(kSwatchColorKey, m_color.name(QColor::HexArgb)));
    entries.append(UntypedEntry(kSwatchFormatKey, GetDisplayFormatInt()));
    entries.append(UntypedEntry(kSwatchCaptionKey, m_showCaption));
    record.insert(itemrecord::kProperties, entries);
    return record;
}

void ColorSwatchItem::Deserialize(const QJsonObject& record, bool skipUid, bool skipTransform)
{
    // Entries that are not the swatch's own collect here for the base class. A colour whose value
    // is not a string goes there too, instead of being read as text.
    QJsonArray genericEntries;
    std::optional<QColor> colorFromText;
    const QJsonArray entries = record.value(itemrecord::kProperties).toArray();
    for (const QJsonValue entry : entries) {
        const QString name = entry[itemrecord::kName].toString();
        const QJsonValue value = entry[itemrecord::kValue];
        if (name == kSwatchColorKey && value.isString())
            colorFromText = QColor(value.toString());
        else if (name == kSwatchFormatKey)
            SetDisplayFormatInt(value.toInt());
        else if (name == kSwatchCaptionKey)
            SetShowCaption(value.toBool());
        else
            genericEntries.append(entry);
    }

    BaseRectItem::Deserialize({{itemrecord::kProperties, genericEntries}}, skipUid, skipTransform);
    // Applied after the base class has restored its properties, so the colour given as text has
    // the last word. Without such an entry nothing is set here.
    if (colorFromText)
        SetColor(*colorFromText);
}

void ColorSwatchItem::SetColor(const QColor& color)
{
    // Stores the new colour and compares the old one with it in a single step. Setting the same
    // colour again neither marks the preview dirty nor repaints; the two setters below work the
    // same way.
    if (std::exchange(m_color, color) != color) {
        MarkPreviewDirty();
        update();
    }
}

void ColorSwatchItem::SetDisplayFormat(ColorDisplayFormat format)
{
    if (std::exchange(m_format, format) != format) {
        MarkPreviewDirty();
        update();
    }
}

void ColorSwatchItem::SetShowCaption(bool show)
{
    if (std::exchange(m_showCaption, show) != show) {
        MarkPreviewDirty();
        update();
    }
}

QString ColorSwatchItem::GetColorString() const
{
    return hx::ui::colorutils::ToString(m_color, m_format);
}

QString ColorSwatchItem::GetColorName() const
{
    return hx::ui::colorutils::GetColorName(m_color);
}

QFont ColorSwatchItem::GetTextFont() const
{
    return hx::ui::ThemeManager::Get()->font(hx::ui::TYPOGRAPHY_LARGE);
}

QStringList ColorSwatchItem::GetExposedPropertyNames() const
{
    return BaseRectItem::GetExposedPropertyNames() << kSwatchColorKey << kSwatchFormatKey << kSwatchCaptionKey;
}

void ColorSwatchItem::UpdateItemFromMouseDragPositionsStarted(const QPointF& start, const QPointF& /*current*/)
{
    // The swatch appears at its default size where the drag starts, and the first move then
    // replaces that size.
    SetItemTransform(QTransform::fromTranslate(start.x(), start.y()));
    setRect(0, 0, kSwatchSize, kSwatchSize);
}

void ColorSwatchItem::UpdateItemFromMouseDragPositions(const QPointF& start, const QPointF& current)
{
    // Normalizing lets the drag go in any direction: from (100, 100) to (40, 70) gives a swatch at
    // (40, 70) that is 60 wide and 30 high.
    const QRectF dragged = QRectF(start, current).normalized();
    SetItemTransform(QTransform::fromTranslate(dragged.left(), dragged.top()));
    setRect({{}, dragged.size()});
}

void ColorSwatchItem::UpdateItemFromMouseDragPositionsEnded(const QPointF& start, const QPointF& current)
{
    UpdateItemFromMouseDragPositions(start, current);
}

void ColorSwatchItem::OnAddedToScene()
{
    BaseRectItem::OnAddedToScene();
    // Reads the preference once on entering the scene; OnSettingChanged keeps the copy current
    // from then on, so painting need not look it up.
    m_drawImageBorders =
        hx::ui::PreferenceOr(Settings::Categories::APPEARANCE, Settings::Appearance::DRAW_IMAGE_BORDERS, false);
}

void ColorSwatchItem::OnSettingChanged(const QString& category, const QString& key, const QVariant& value)
{
    BaseRectItem::OnSettingChanged(category, key, value);
    if (category == Settings::Categories::APPEARANCE && key == Settings::Appearance::DRAW_IMAGE_BORDERS) {
        m_drawImageBorders = value.toBool();
        update();
    }
}

void ColorSwatchItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, IsAntialiased());
    const QTransform world = painter->worldTransform();
    // The length of each transformed axis gives the scale without the rotation: zoomed to 2 and
    // turned by 90 degrees, m11 is 0 and m12 is 2 in size, which still gives 2. Width and height
    // stay separate because the item may be stretched unevenly.
    const QSizeF pixelsPerUnit(std::hypot(world.m11(), world.m12()), std::hypot(world.m21(), world.m22()));
    const Texts texts = TextsThatFit(pixelsPerUnit);

    DrawTile(painter, texts.strip);
    if (!texts.value.isEmpty() || !texts.name.isEmpty())
        DrawTexts(painter, texts, pixelsPerUnit);
    // Drawn after the tile and texts so that they cannot cover it; the optional border and the
    // label come on top.
    if (isSelected())
        DrawOutline(painter, kSwatchSelectionColor, kSwatchSelectionWidthPx);
    DrawOptionalImageBorder(painter);
    DrawLabel(painter);
}

ColorSwatchItem::Texts ColorSwatchItem::TextsThatFit(const QSizeF& pixelsPerUnit) const
{
    Texts texts{GetColorString(), GetTextFont(), GetColorName(), GetTextFont()};
    texts.valueFont.setBold(false);
    texts.nameFont.setBold(true);
    const QFontMetrics valueMetrics(texts.valueFont);

    // Sizes are compared in pixels because the texts do not scale with the view. At one pixel per
    // unit a swatch 320 wide leaves 320 - 16 - 10 = 294 pixels for text; at a quarter of that, 80
    // - 4 - 10 = 66.
    const qreal paddingPx = kSwatchPadding * pixelsPerUnit.width();
    const qreal freeWidthPx = GetWidth() * pixelsPerUnit.width() - 2 * paddingPx - kSwatchTextSlackPx;
    const qreal tileHeightPx = (GetHeight() - (m_showCaption ? kSwatchStripHeight : 0)) * pixelsPerUnit.height();
    // The value needs four paddings of spare height, while the strip below needs one. As the view
    // zooms out, a lack of height therefore removes the value before the strip.
    if (tileHeightPx - 4 * paddingPx < valueMetrics.height() ||
        freeWidthPx < valueMetrics.horizontalAdvance(texts.value))
        texts.value.clear();
    // The strip goes by the height alone, so that a row of swatches has one look whatever their names: a name too long
    // for the strip is cut short instead of taking the strip away.
    texts.strip = m_showCaption && tileHeightPx - paddingPx >= valueMetrics.height();
    // The width is clamped because it turns negative on a very small swatch.
    texts.name =
        texts.strip
            ? QFontMetrics(texts.nameFont).elidedText(texts.name, Qt::ElideRight, int(std::max(0.0, freeWidthPx)))
            : QString();
    return texts;
}

void ColorSwatchItem::DrawTile(QPainter* painter, bool withStrip) const
{
    const qreal radius = GetCornerRadius();
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    if (!withStrip) {
        painter->drawRoundedRect(rect(), radius, radius);
        return;
    }
    // The strip lies below the tile and not over it, so its slightly transparent fill does not mix
    // with the swatch colour. Both halves share a straight edge, and only the outer corners are
    // rounded.
    const QRectF tile = rect().adjusted(0, 0, 0, -kSwatchStripHeight);
    painter->drawPath(HalfRoundedRect(tile, radius, Qt::TopEdge));
    painter->setBrush(kSwatchStripColor);
    painter->drawPath(HalfRoundedRect({tile.bottomLeft(), rect().bottomRight()}, radius, Qt::BottomEdge));
}

void ColorSwatchItem::DrawTexts(QPainter* painter, const Texts& texts, const QSizeF& pixelsPerUnit) const
{
    painter->save();
    // The clip has to be set before the scaling, as the rectangle is in item units. Intersecting
    // keeps a clip that is already in force.
    painter->setClipRect(rect(), Qt::IntersectClip);
    // Cancels the scale but not the rotation, so one unit is one pixel from here on and the texts
    // keep their size at every zoom.
    painter->scale(1 / pixelsPerUnit.width(), 1 / pixelsPerUnit.height());

    painter->setFont(texts.valueFont);
    painter->setPen(hx::ui::GetTextColorFor(m_color));
    // The point given is the baseline, so the ascent is added to bring the top of the text, not
    // its foot, to the inset.
    painter->drawText(QPointF(kSwatchTextInsetPx, QFontMetrics(texts.valueFont).ascent() + kSwatchTextInsetPx),
                      texts.value);

    const QFontMetrics nameMetrics(texts.nameFont);
    // The middle is found in item units and then converted: at a height of 320 and one pixel per
    // unit it lies at about 266.7. A font 20 high with an ascent of 16 then has its baseline at
    // 272.7.
    const qreal stripMiddlePx = (GetHeight() - kSwatchStripHeight / 2) * pixelsPerUnit.height();
    painter->setFont(texts.nameFont);
    painter->setPen(hx::ui::GetTextColorFor(kSwatchStripColor));
    painter->drawText(QPointF(kSwatchTextInsetPx, stripMiddlePx - nameMetrics.height() / 2.0 + nameMetrics.ascent()),
                      texts.name);
    painter->restore();
}

void ColorSwatchItem::DrawOutline(QPainter* painter, const QColor& color, qreal widthPx) const
{
    QPen outline(color, widthPx);
    // A cosmetic pen keeps its width in pixels at every zoom. The pen and brush set here stay on
    // the painter, so a caller that needs the former ones has to save them.
    outline.setCosmetic(true);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(rect(), GetCornerRadius(), GetCornerRadius());
}

void ColorSwatchItem::DrawOptionalImageBorder(QPainter* painter) const
{
    if (!m_drawImageBorders || IsMediaBorderRenderSuppressed())
        return;
    // Confines the forced antialiasing and the black pen to the border, so the label drawn next
    // gets the painter as it was.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    DrawOutline(painter, Qt::black, 1);
    painter->restore();
}
