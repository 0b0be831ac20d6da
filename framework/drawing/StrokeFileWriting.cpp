#include "framework/drawing/StrokeFiles.h"

#include "framework/drawing/SvgValues.h"
#include "framework/fileutils/AtomicFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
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
    for (const DrawStroke& stroke : strokes) {
        if (stroke.path.isEmpty())
            continue;
        painter.setPen(stroke.pen);
        painter.setBrush(stroke.brush);
        painter.drawPath(stroke.path);
    }
    painter.end();
    return fileutils::WriteFileAtomically(path, document.data(), error) ? anchor : QRectF();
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
