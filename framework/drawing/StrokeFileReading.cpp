/*
 * Streams through an SVG file and hands a visitor the attributes of each matching element together
 * with those of the elements around it, from which strokes, a size or a colour are taken. Each
 * public function opens the file anew, and its visitor can end the reading early by returning
 * false. A file that cannot be opened gives the same result as one without a matching element.
 */
#include "framework/drawing/StrokeFiles.h"

#include "framework/drawing/SvgValues.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <functional>

namespace hx::drawing {
namespace {

/// The attributes of an element and of those around it, outermost first.
using AttributeStack = QList<QXmlStreamAttributes>;

/// Calls `visit` for each element of that name, until it returns false.
void VisitSvgElements(const QString& path, QStringView name, const std::function<bool(const AttributeStack&)>& visit)
{
    // A pipe would hold the board's load in open() until a writer came.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    AttributeStack stack;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            // Undoes the append made at the element's start. The reader reports an end for
            // self-closing elements too, and an unmatched end tag is an XML error instead, so the
            // stack is never empty here.
            stack.removeLast();
        } else if (xml.isStartElement()) {
            stack.append(xml.attributes());
            if (xml.name() == name && !visit(stack))
                return;
        }
    }
}

QStringView ResolveAttribute(const AttributeStack& stack, const char* name)
{
    const QLatin1String key(name);
    // Searches from the innermost element outwards, so a path's own attribute hides that of a
    // group around it, even when its value is "none".
    const auto owner = std::find_if(stack.crbegin(), stack.crend(),
                                    [key](const QXmlStreamAttributes& set) { return set.hasAttribute(key); });
    return owner == stack.crend() ? QStringView() : owner->value(key);
}

QColor WithStrokeOpacity(QColor color, const AttributeStack& stack)
{
    // Opacities are written with six digits; without the allowance, each rewrite would make a stroke fainter.
    constexpr double kRoundingAllowance = 0.001;
    bool ok = false;
    const double opacity = ResolveAttribute(stack, "stroke-opacity").toDouble(&ok);
    // An alpha of 50 is written as 0.196078, which times 255 is 49.9999; the allowance lifts it
    // over 50 before int() cuts off the fraction.
    if (ok && !std::isnan(opacity))
        color.setAlpha(int(color.alpha() * std::clamp(opacity, 0.0, 1.0) + kRoundingAllowance));
    return color;
}

QPen ReadPen(const AttributeStack& stack)
{
    const QColor color = ParseColor(ResolveAttribute(stack, "stroke"));
    const double width = ResolveAttribute(stack, "stroke-width").toDouble();
    QPen pen(WithStrokeOpacity(color.isValid() ? color : Qt::black, stack),
             width > 0 && IsWithinReach(width) ? width : 1, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);

    if (const QStringView cap = ResolveAttribute(stack, "stroke-linecap"); cap == u"round")
        pen.setCapStyle(Qt::RoundCap);
    else if (cap == u"square")
        pen.setCapStyle(Qt::SquareCap);
    if (const QStringView join = ResolveAttribute(stack, "stroke-linejoin"); join == u"round")
        pen.setJoinStyle(Qt::RoundJoin);
    else if (join == u"miter")
        pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QSizeF ViewBoxSize(QStringView viewBox)
{
    qsizetype position = 0;
    const auto next = [&] { return ParseNumber(viewBox, position); };
    // Braces evaluate the four calls from left to right, which parentheses would not promise: "0 0
    // 640 480" gives 640 by 480. Numbers that are absent read as 0 and make the size empty.
    return QRectF{next(), next(), next(), next()}.size();
}

double PixelLength(QStringView text)
{
    text = text.trimmed();
    return (text.endsWith(u"px") ? text.chopped(2) : text).toDouble();
}

} // namespace

QList<DrawStroke> ParseSvgFile(const QString& path)
{
    QList<DrawStroke> strokes;
    VisitSvgElements(path, u"path", [&strokes](const AttributeStack& stack) {
        const QPainterPath geometry = PathFromD(stack.last().value(QLatin1String("d")));
        const QColor fill = ParseColor(ResolveAttribute(stack, "fill"));
        // The control points are tested, not just the curve, so a path is also dropped when only a
        // handle lies out of reach.
        if (!geometry.isEmpty() && IsWithinReach(geometry.controlPointRect()))
            strokes.append({geometry, ReadPen(stack), fill.isValid() ? QBrush(fill) : QBrush()});
        return true;
    });
    return strokes;
}

QSizeF SvgFileSize(const QString& path)
{
    QSizeF size;
    VisitSvgElements(path, u"svg", [&size](const AttributeStack& stack) {
        const auto value = [&stack](const char* name) { return stack.last().value(QLatin1String(name)); };
        size = ViewBoxSize(value("viewBox"));
        if (size.isEmpty())
            size = {PixelLength(value("width")), PixelLength(value("height"))};
        return false;
    });
    // NaN passes isEmpty() but fails the reach test, so it ends up as an invalid size too.
    return size.isEmpty() || !IsWithinReach(size.width()) || !IsWithinReach(size.height()) ? QSizeF() : size;
}

QColor SvgFileStrokeColor(const QString& path)
{
    QColor result = Qt::white;
    VisitSvgElements(path, u"path", [&result](const AttributeStack& stack) {
        const QColor color = ParseColor(ResolveAttribute(stack, "stroke"));
        // Goes on to the next path when this one has no readable stroke colour or is fully
        // transparent.
        if (!color.isValid() || WithStrokeOpacity(color, stack).alpha() == 0)
            return true;
        result = WithStrokeOpacity(color, stack);
        return false;
    });
    return result;
}

} // namespace hx::drawing
