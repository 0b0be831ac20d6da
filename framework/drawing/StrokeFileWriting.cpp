#include "framework/drawing/StrokeFiles.h"

#include "framework/drawing/SvgValues.h"
#include "framework/fileutils/AtomicFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTransform>

namespace hx::drawing {
namespace {

constexpr char kEmptyDrawing[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1px\" height=\"1px\" viewBox=\"0 0 1 1\"><g/>\n"
    "</svg>\n";

/// SVG has no colour form with an alpha that renderers agree on, so that goes into "stroke-opacity".
QString WithStrokeColor(QString svg, const QColor& color, bool setOpacity)
{
    static const QRegularExpression strokeAttribute(QStringLiteral(R"(stroke\s*=\s*(['"])(?!(?i:none)\1)[^'"]*\1)"));
    static const QRegularExpression opacityAttribute(QStringLiteral(R"(\sstroke-opacity\s*=\s*(['"])[^'"]*\1)"));

    QString replacement = QStringLiteral(R"(stroke=\1%1\1)").arg(color.name());
    if (setOpacity) {
        svg.remove(opacityAttribute);
        replacement += QStringLiteral(R"( stroke-opacity="%1")").arg(color.alphaF());
    }
    return svg.replace(strokeAttribute, replacement);
}

/// The path's data with each number as exact as it is held.
QString PathData(const QPainterPath& path)
{
    const auto number = [](qreal value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); };
    QStringList parts;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        const QString point = number(element.x) + u',' + number(element.y);
        parts << (element.isMoveTo()    ? u'M' + point
                  : element.isLineTo()  ? u'L' + point
                  : element.isCurveTo() ? u'C' + point
                                        : point);
    }
    return parts.join(u' ');
}

/// Puts each stroke's exact path data in place of the generator's, which keeps six digits: far from the drawing's
/// corner that moved points by whole pixels and made short strokes nothing, so that a rewrite lost them.
QByteArray WithExactPathData(const QByteArray& svg, const QList<const DrawStroke*>& drawn)
{
    static const QRegularExpression pathData(QStringLiteral(R"((<path\b[^>]*?\sd=")([^"]*)("))"));
    const QString text = QString::fromUtf8(svg);
    QString result;
    qsizetype copied = 0;
    qsizetype index = 0;
    for (QRegularExpressionMatchIterator it = pathData.globalMatch(text); it.hasNext(); ++index) {
        const QRegularExpressionMatch match = it.next();
        if (index >= drawn.size())
            return svg;
        result += QStringView(text).sliced(copied, match.capturedStart(2) - copied);
        result += PathData(drawn[index]->path);
        copied = match.capturedEnd(2);
    }
    if (index != drawn.size())
        return svg;
    result += QStringView(text).sliced(copied);
    return result.toUtf8();
}

} // namespace

QRectF WriteSvgFile(const QString& path, const QList<DrawStroke>& strokes, QString* error)
{
    const QRectF bounds = StrokesBoundingRect(strokes);
    if (bounds.isEmpty())
        return bounds;
    const QList<DrawStroke> moved = MappedStrokes(strokes, QTransform::fromTranslate(-bounds.x(), -bounds.y()));
    return WriteSvgFileAnchored(path, moved, {QPointF(), bounds.size()}, error).isNull() ? QRectF() : bounds;
}

QRectF WriteSvgFileAnchored(const QString& path, const QList<DrawStroke>& strokes, const QRectF& anchor, QString* error)
{
    // What could not be read back would be lost at the next change of the drawing.
    if (!IsWithinReach(anchor) || !IsWithinReach(StrokesBoundingRect(strokes))) {
        if (error)
            *error = QCoreApplication::translate("hx::drawing", "The drawing reaches too far across the board");
        return {};
    }
    // The generator does not report a failed write, so it only gets to fill a buffer.
    QBuffer document;
    QSvgGenerator generator;
    generator.setOutputDevice(&document);
    generator.setSize(anchor.size().toSize().expandedTo({1, 1}));
    generator.setViewBox(anchor);

    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    painter.setRenderHint(QPainter::Antialiasing);
    QList<const DrawStroke*> drawn;
    for (const DrawStroke& stroke : strokes) {
        if (stroke.path.isEmpty())
            continue;
        painter.setPen(stroke.pen);
        painter.setBrush(stroke.brush);
        painter.drawPath(stroke.path);
        drawn << &stroke;
    }
    painter.end();
    return fileutils::WriteFileAtomically(path, WithExactPathData(document.data(), drawn), error) ? anchor : QRectF();
}

bool WriteEmptySvgFile(const QString& path, QString* error)
{
    return fileutils::WriteFileAtomically(path, QByteArray(kEmptyDrawing), error);
}

bool RecolorSvgFile(const QString& path, const QColor& color)
{
    QFile file(path);
    const QString svg = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    file.close();
    if (svg.trimmed().isEmpty())
        return false;
    const bool setOpacity = color.alpha() != SvgFileStrokeColor(path).alpha();
    return fileutils::WriteFileAtomically(path, WithStrokeColor(svg, color, setOpacity).toUtf8());
}

} // namespace hx::drawing
