/*
 * Checks how drawings travel between DrawStroke lists and SVG files, from single path and colour
 * values up to whole files. The SvgValues tests call PathFromD and ParseColor directly. The
 * StrokeFiles tests write or take a file, read it back with ParseSvgFile, and compare paths, pens,
 * size and stroke colour. WriteSvgFile moves the strokes so that their bounds begin at the origin,
 * so comparisons with the original strokes shift those by the same amount. Line builds the simple
 * strokes that several of these tests share.
 */
#include "framework/drawing/StrokeFiles.h"
#include "framework/drawing/SvgValues.h"
#include "tests/support/Testing.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <sys/stat.h>

namespace hx::drawing {
namespace {

DrawStroke Line(const QPointF& from, const QPointF& to, const QColor& color = Qt::white)
{
    // The path is built with `from` as its start, because lineTo on a path made without a start
    // point would draw from (0, 0).
    DrawStroke stroke{QPainterPath(from)};
    stroke.path.lineTo(to);
    stroke.pen.setWidthF(4);
    stroke.pen.setColor(color);
    return stroke;
}

TEST(SvgValues, PathDataFormsMeanTheSameAsTheirPlainSpelling)
{
    // Each pair compares a spelling with one in absolute M, L, C and Q only. In "m1,1 2,0
    // 0-2h.5v1e1" the pairs after m are relative lines, to (3, 1) and then (3, -1); h.5 goes to x
    // 3.5, and v1e1 adds 10 to reach y 9. An s or t mirrors the last control point, but after a
    // line S starts from the current point. An arc with a zero radius is a straight line, and one
    // that ends where it starts draws nothing. At an unknown letter or sign the path ends and
    // keeps what came before.
    const std::pair<QString, QString> cases[] = {
        {"M 0 0 H 10 V 10 ", "M0 0L10 0L10 10"},
        {"m1,1 2,0 0-2h.5v1e1", "M1 1L3 1L3 -1L3.5 -1L3.5 9"},
        {"M 10 10 L 20 20 z l 5 0", "M10 10L20 20L10 10M10 10L15 10"},
        {"M0 0L10 0 10 10Z", "M0 0L10 0L10 10L0 0"},
        {"M0 0C0 10 10 10 10 0s10-10 10 0", "M0 0C0 10 10 10 10 0C10 -10 20 -10 20 0"},
        {"M0 0C0 10 10 10 10 0L20 0S30 5 30 0", "M0 0C0 10 10 10 10 0L20 0C20 0 30 5 30 0"},
        {"M0 0q5 5 10 0t10 0", "M0 0Q5 5 10 0Q15 -5 20 0"},
        {"M0 0A0 5 0 0 1 9 9A5 5 0 0 1 9 9", "M0 0L9 9"},
        {"M 0 0 L 10 10 # L 5 5", "M0 0L10 10"},
        {"M0 0L10 10X5 5L1 1", "M0 0L10 10"},
        {"5 5L1 1", ""},
    };
    for (const auto& [data, plain] : cases)
        EXPECT_TRUE(PathFromD(data) == PathFromD(plain)) << qPrintable(data);
}

TEST(SvgValues, ArcsTakeTheSideAndSizeThatTheirFlagsAsk)
{
    // The boxes show which arc was drawn, with y growing downwards. Sweep flag 1 from (0, 0) to
    // (20, 0) bulges to y -10, flag 0 to y 10. Radii of 1 cannot span 20, so they grow to 10. With
    // the large flag the arc to (10, 10) runs around centre (10, 0) and fills 20 x 20 instead of
    // 10 x 10.
    const std::pair<QString, QRect> cases[] = {
        {"M0 0A10 10 0 0 1 20 0", {0, -10, 20, 10}},  {"M0 0A1 1 0 0 0 20 0", {0, 0, 20, 10}},
        {"M0 0A10 10 0 0 1 10 10", {0, 0, 10, 10}},   {"M0 0A10 10 0 1 1 10 10", {0, -10, 20, 20}},
        {"M0 0a20 10 90 0 1 20 0", {0, -20, 20, 20}},
    };
    for (const auto& [data, bounds] : cases)
        EXPECT_EQ(PathFromD(data).boundingRect().toRect(), bounds) << qPrintable(data);
}

TEST(SvgValues, ReadsColors)
{
    // In the eight digit form alpha comes first, so 0x80 is 128. Halves do not all go one way: 50%
    // of 255 is 127.5 and expected as 127, while 10% is 25.5 and expected as 26, so a change in
    // the arithmetic can shift a result by one. A value above 255 is capped and a missing one
    // counts as 0. Text that names no colour gives an invalid QColor.
    const std::pair<QString, QColor> cases[] = {
        {" #abc ", {0xaa, 0xbb, 0xcc}},
        {"#80ff0000", {255, 0, 0, 128}},
        {"rgb(50%, 50%, 50%)", {127, 127, 127}},
        {"rgb(10%, 20%, 100%)", {26, 51, 255}},
        {"rgba(255, 0, 0, 0.5)", {255, 0, 0, 128}},
        {"rgb(12.5, 300)", {0, 255, 0}},
        {"red", Qt::red},
        {"none", {}},
        {"rgb)(", {}},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(ParseColor(text), color) << qPrintable(text);
}

TEST(StrokeFiles, InheritsAttributesAndKeepsWhatCameBeforeAnError)
{
    const QString path = test::WriteFile("a.svg", R"(<svg width="200px" height="100"><path d="M0 0L1 1"/>
        <g stroke="#ff0000" stroke-width="3" stroke-linecap="round"><path d=""/><path d="M0 0L1 1" fill="blue"/>
        <path d="M0 0L1 1" stroke="#fff" stroke-opacity="0.5"/></g></oops><path d="M0 0L1 1"/>)");
    const QList<DrawStroke> strokes = ParseSvgFile(path);
    // Of the five paths three remain: the one with empty data gives no stroke, and the one after
    // the stray closing tag is never reached.
    ASSERT_EQ(strokes.size(), 3);
    EXPECT_TRUE(strokes[0].pen == QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    EXPECT_TRUE(strokes[1].pen == QPen(Qt::red, 3, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    EXPECT_EQ(strokes[1].brush.color(), QColor(Qt::blue));
    // The width and cap come from the group, but the path's own white wins over the group's red.
    // An opacity of 0.5 becomes alpha 127 here, whereas rgba() above gives 128.
    EXPECT_EQ(strokes[2].pen.color(), QColor(255, 255, 255, 127));
    // Red is the first stroke colour written in the file. The black of the first path is only the
    // default and does not count.
    EXPECT_EQ(SvgFileStrokeColor(path), QColor(Qt::red));
    EXPECT_EQ(SvgFileSize(path), QSizeF(200, 100));
    EXPECT_FALSE(SvgFileSize(test::WriteFile("b.svg", R"(<svg width="50%" height="9"/>)")).isValid());
}

// A drawing whose file was a pipe held the board's load in open() until something wrote to it.
TEST(StrokeFiles, AFileThatIsNoRegularFileReadsAsNoDrawing)
{
    const QString pipe = test::ScratchPath("pipe.svg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // /dev/zero opens at once but has no end, so a reader that waits for the end of the file would
    // never return.
    for (const QString& path : {pipe, QStringLiteral("/dev/zero")}) {
        EXPECT_FALSE(SvgFileSize(path).isValid()) << path.toStdString();
        EXPECT_TRUE(ParseSvgFile(path).isEmpty()) << path.toStdString();
    }
}

// Sizes in whole pixels would overflow on the way to the file and to the board. A file written beyond that reach read
// back without the strokes there, and the next change of the drawing dropped them.
TEST(StrokeFiles, WhatReachesBeyondAHundredMillionPixelsIsNeitherReadNorWritten)
{
    const QString path = test::WriteFile("far.svg", R"(<svg viewBox="0 0 1e110 10">
        <path d="M0 0L1e110 1"/><path d="M0 0L-2e9 1"/><path d="M0 0L10 1" stroke-width="4e9"/>
        <path d="M0 0L99999990 1" stroke-width="7"/></svg>)");
    QList<DrawStroke> strokes = ParseSvgFile(path);
    // The two paths with far points are dropped whole. The third is kept, but its impossible width
    // falls back to 1. The last reaches 99,999,990 plus half its width of 7 and so stays just
    // inside the limit.
    ASSERT_EQ(strokes.size(), 2);
    EXPECT_EQ(strokes[0].pen.widthF(), 1);
    EXPECT_EQ(strokes[1].pen.widthF(), 7);
    EXPECT_FALSE(SvgFileSize(path).isValid());
    EXPECT_FALSE(WriteSvgFile(test::ScratchPath("copy.svg"), strokes).isEmpty());

    // No point is out of range by itself, but the drawing now spans from -20 to 99,999,990. That
    // is over a hundred million pixels, so the write must fail and leave no file behind.
    strokes[0].path.lineTo(-20, 0);
    QString error;
    EXPECT_TRUE(WriteSvgFile(test::ScratchPath("wider.svg"), strokes, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(test::ScratchPath("wider.svg")));
}

// Points were written with six digits: in a drawing millions of pixels tall a short stroke became a point and was
// gone at the next change of the drawing.
TEST(StrokeFiles, StrokesFarApartReadBackExactly)
{
    // 5555555.25 needs nine digits; with six it would be read back as 5555560.
    const QList<DrawStroke> strokes = {Line({0, 0}, {0, 1}, Qt::black), Line({10, 5555555.25}, {30, 5555570}, Qt::red)};
    const QString path = test::ScratchPath("tall.svg");
    ASSERT_FALSE(WriteSvgFile(path, strokes).isEmpty());
    const QRectF bounds = StrokesBoundingRect(strokes);
    const QList<DrawStroke> read = ParseSvgFile(path);
    ASSERT_EQ(read.size(), 2);
    for (int index = 0; index < 2; ++index)
        EXPECT_TRUE(read[index].path == strokes[index].path.translated(-bounds.topLeft())) << index;
}

TEST(StrokeFiles, WrittenStrokesReadBackAtTheOrigin)
{
    const QString path = test::ScratchPath("a.svg");
    const DrawStroke stroke = Line({10, 10}, {30, 10}, {1, 2, 3, 127});
    // Half the pen width of 4 is added on all sides: x from 10 to 30 becomes 8 to 32, and y 10
    // becomes 8 to 12. The empty stroke adds nothing to the bounds and, as the read below shows,
    // nothing to the file.
    EXPECT_EQ(WriteSvgFile(path, {stroke, {}}), QRectF(8, 8, 24, 4));
    // With nothing to draw the call reports an empty area and leaves the file as it was: the read
    // below still finds the stroke written before.
    EXPECT_TRUE(WriteSvgFile(path, {{}}).isEmpty());

    const QList<DrawStroke> read = ParseSvgFile(path);
    ASSERT_EQ(read.size(), 1);
    EXPECT_TRUE(read[0].path == stroke.path.translated(-8, -8));
    EXPECT_TRUE(read[0].pen == stroke.pen);
    EXPECT_EQ(SvgFileSize(path), QSizeF(24, 4));

    QString error;
    // `path` is a regular file, so nothing can be created below it.
    EXPECT_TRUE(WriteSvgFile(path + "/below-a-file.svg", {stroke}, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(WriteEmptySvgFile(path));
    EXPECT_EQ(test::ReadFile(path).size(), 134);
}

TEST(StrokeFiles, RecoloredStrokesRenderInThatColorAlsoWhenTranslucent)
{
    const QString path = test::ScratchPath("a.svg");
    ASSERT_FALSE(WriteSvgFile(path, {Line({2, 2}, {22, 2})}).isEmpty());
    // The same file is recoloured three times in a row. Blue comes after the translucent red to
    // show that the old opacity is replaced and does not linger.
    for (const QColor& color : {QColor(0, 255, 0), QColor(255, 0, 0, 128), QColor(0, 0, 255)}) {
        ASSERT_TRUE(RecolorSvgFile(path, color));
        EXPECT_EQ(SvgFileStrokeColor(path), color);
        QImage image(24, 4, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QSvgRenderer(path).render(&painter);
        // The drawing is 24 x 4 and so is the image, so it renders at its own scale and pixel (12,
        // 2) lies in the middle of the line. Alpha may differ by 1 from rounding.
        EXPECT_EQ(image.pixelColor(12, 2).rgb(), color.rgb());
        EXPECT_NEAR(image.pixelColor(12, 2).alpha(), color.alpha(), 1);
    }

    // A stroke of none stays none in any case of letters, since recolouring it would make an
    // undrawn outline visible. Only the attribute that changes is rewritten, which also drops the
    // spaces around its equals sign.
    const QString other = test::WriteFile("b.svg", "<g stroke = 'NONE'><g stroke = 'red' stroke-width='2'/></g>");
    ASSERT_TRUE(RecolorSvgFile(other, Qt::blue));
    EXPECT_EQ(test::ReadFile(other), "<g stroke = 'NONE'><g stroke='#0000ff' stroke-width='2'/></g>");
    EXPECT_FALSE(RecolorSvgFile(test::WriteFile("c.svg", " \n"), Qt::blue));
}

} // namespace
} // namespace hx::drawing
