/*
 * Follows an SVG file from disk through a parsed renderer to a cached pixmap, and checks the
 * separate cache of checker tiles. Small icons are written to files, gzipped in memory where
 * needed, and judged by single pixels. Tests that depend on what is already cached build their own
 * factory, so that entries in the shared one cannot answer for it.
 */
#include "framework/ui/theme/CachedPixmaps.h"
#include "framework/ui/theme/SvgRendererFactory.h"
#include "tests/support/Testing.h"

#include <zlib.h>

namespace hx::ui {
namespace {

/// Blue in its top-left quarter and transparent elsewhere.
QString WriteQuarterIcon()
{
    return test::WriteFile("quarter.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8">
                                             <rect width="4" height="4" fill="blue"/></svg>)");
}

QByteArray Gzipped(const QByteArray& bytes)
{
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    constexpr int kGzipWindowBits = MAX_WBITS + 16;
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound() gives the worst-case size for this stream, so one deflate() call with
    // Z_FINISH has room to reach Z_STREAM_END. The buffer is cut to total_out afterwards.
    QByteArray packed(qsizetype(deflateBound(&stream, uLong(bytes.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    packed.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

} // namespace

TEST(SvgRendererFactory, ReadsCompressedFilesButNoneTooLargeToParseQuickly)
{
    const QByteArray square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
                                 <rect width="8" height="8" fill="blue"/></svg>)";
    // Bytes that make a valid document of the given size.
    const auto padded = [&square](qint64 size) {
        // The first '>' ends the opening svg tag, so the filler becomes an XML comment inside the
        // root element. Only the blanks are counted by size; the document itself is somewhat
        // longer.
        return QByteArray(square).insert(square.indexOf('>') + 1, "<!--" + QByteArray(size, ' ') + "-->");
    };
    const qint64 tooLarge = SvgRendererFactory::kMaxDocumentBytes + 1;
    // Compression is recognised by content, not by suffix, and the size limit also holds for the
    // inflated bytes. Only one layer of gzip is unwrapped. Chopping 12 bytes removes the 8-byte
    // gzip trailer and the last 4 bytes of compressed data.
    const struct {
        const char* name;
        QByteArray bytes;
        bool drawn;
    } files[] = {
        {"plain.svg", square, true},
        {"packed.svgz", Gzipped(square), true},
        {"packed-under-another-name.svg", Gzipped(square), true},
        {"large.svg", padded(tooLarge), false},
        {"inflates-too-large.svgz", Gzipped(padded(tooLarge)), false},
        {"packed-twice.svgz", Gzipped(Gzipped(square)), false},
        {"truncated.svgz", Gzipped(square).chopped(12), false},
    };
    SvgRendererFactory factory;
    for (const auto& [name, bytes, drawn] : files) {
        const QSvgRenderer* renderer = factory.GetRenderer(test::WriteFile(name, bytes));
        // A refused file still yields a renderer, so a non-null pointer says nothing about
        // success; isValid() does.
        ASSERT_TRUE(renderer) << name;
        EXPECT_EQ(renderer->isValid(), drawn) << name;
        EXPECT_EQ(renderer->defaultSize(), drawn ? QSize(8, 8) : QSize()) << name;
    }
}

TEST(SvgRendererFactory, DifferentRequestsNeverShareAPixmap)
{
    const QString path = WriteQuarterIcon();
    // Written without separators, both tints would read 1234, so a cache key joined that way would
    // confuse them. Turning by 90 degrees moves the painted quarter from top left to top right,
    // hence the probe at (6, 1). An invalid tint keeps the file's own blue.
    const struct {
        QColor tint;
        float rotation;
        QPoint painted;
        QColor expected;
    } cases[] = {
        {QColor(1, 23, 4), 0, {1, 1}, QColor(1, 23, 4)},
        {QColor(12, 3, 4), 0, {1, 1}, QColor(12, 3, 4)},
        {QColor(12, 3, 4), 90, {6, 1}, QColor(12, 3, 4)},
        {QColor(), 0, {1, 1}, Qt::blue},
    };
    for (const auto& [tint, rotation, painted, expected] : cases) {
        const QImage image = SvgRendererFactory::Get()->RenderToPixmap(path, tint, {}, rotation).toImage();
        EXPECT_EQ(image.pixelColor(painted), expected);
        // The bottom-right quarter is empty in each case, so a tint must colour only what the icon
        // paints.
        EXPECT_EQ(image.pixelColor(6, 6).alpha(), 0);
    }
}

TEST(SvgRendererFactory, RendersOnceUnlessForced)
{
    SvgRendererFactory factory;
    const QString path = WriteQuarterIcon();
    // Copies of a QPixmap share their cacheKey() while a new rendering gets another, so equal keys
    // mean that the cache answered.
    const qint64 first = factory.RenderToPixmap(path).cacheKey();
    EXPECT_EQ(factory.RenderToPixmap(path).cacheKey(), first);

    const qint64 forced = factory.RenderToPixmap(path, {}, {}, 0, true).cacheKey();
    EXPECT_NE(forced, first);
    // A forced rendering also replaces the cached entry: the next plain request gets the new
    // pixmap, not the first.
    EXPECT_EQ(factory.RenderToPixmap(path).cacheKey(), forced);

    EXPECT_TRUE(factory.RenderToPixmap(test::ScratchPath("missing.svg")).isNull());
    EXPECT_TRUE(factory.RenderToPixmap(test::WriteFile("broken.svg", "not svg")).isNull());
}

TEST(SvgRendererFactory, ReplacesARendererThatDiedWithItsParent)
{
    SvgRendererFactory factory;
    const QString path = WriteQuarterIcon();
    {
        QObject parent;
        // The renderer is deleted with its parent at the end of this block. The factory has to
        // notice, or the next request would return a dangling pointer; the replacement, requested
        // without a parent, belongs to qApp.
        factory.GetRenderer(path, &parent);
    }
    EXPECT_EQ(factory.GetRenderer(path)->parent(), qApp);
}

// The tiles were cached by cell size alone, so a disabled swatch could show the checker of an enabled one.
TEST(CheckerPixmap, EachPairOfColoursHasItsOwnTile)
{
    const QImage tile = GetCheckerPixmap(8, Qt::gray, Qt::white).toImage();
    // A tile is two cells wide and high, so cells of 8 give 16 by 16. Pixel (8, 8) starts the
    // bottom-right cell, in the second colour, and (8, 7) lies just above it in the first.
    EXPECT_EQ(tile.size(), QSize(16, 16));
    EXPECT_EQ(tile.pixelColor(8, 8), QColor(Qt::white));
    EXPECT_EQ(tile.pixelColor(8, 7), QColor(Qt::gray));

    const QImage other = GetCheckerPixmap(8, Qt::red, Qt::blue).toImage();
    EXPECT_EQ(other.pixelColor(8, 8), QColor(Qt::blue));
    EXPECT_EQ(other.pixelColor(8, 7), QColor(Qt::red));
    // Asking for the first pair again shows that the second did not take its place.
    EXPECT_EQ(GetCheckerPixmap(8, Qt::gray, Qt::white).toImage(), tile);
    EXPECT_EQ(GetCheckerPixmap(8, Qt::gray, Qt::white, true).toImage(), tile);
}

} // namespace hx::ui
