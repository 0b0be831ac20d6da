/*
 * Feeds small pages, given as bytes, to the parser and compares single fields of the metadata it
 * returns. Most tables go through one helper that fixes the page's two addresses, and name the
 * field to check by a pointer to member, so that titles, descriptions and addresses share a loop.
 * The last tests cover decoding of character references and the time taken by huge broken pages.
 */
#include "app/items/link/LinkMetadataParser.h"

#include "tests/support/Testing.h"

namespace {

using namespace Qt::StringLiterals;

LinkMetadata ParsePage(const QByteArray& html)
{
    return LinkMetadataParser::Parse(html, QUrl("https://moved.example/a/page"), QUrl("https://www.asked.example/"));
}

TEST(LinkMetadataParser, ReadsTexts)
{
    // A blank value does not count as found, so the search goes on to the next tag, and of two
    // equal tags the first wins. A title that is never closed gives no title.
    const struct {
        const char* html;
        QString LinkMetadata::*field;
        QString expected;
    } cases[] = {
        {"<title>Plain</title><meta property='og:title' content='Rich'>", &LinkMetadata::title, "Rich"},
        {"\xEF\xBB\xBF<TITLE lang=en> Ink &amp;\n <b>wash</b></TITLE>", &LinkMetadata::title, "Ink & wash"},
        {"<meta name=title content=One/><meta name=title content=Two>", &LinkMetadata::title, "One"},
        {"<meta name=og:title content=' '><meta name=name content=Next>", &LinkMetadata::title, "Next"},
        {"<metadata name=title content=No><title>Open", &LinkMetadata::title, ""},
        {"<meta hidden NAME = \"Description\" content=\"It's a=b\">", &LinkMetadata::description, "It's a=b"},
        {"", &LinkMetadata::siteName, "asked.example"},
    };
    for (const auto& [html, field, expected] : cases)
        EXPECT_EQ(ParsePage(html).*field, expected) << html;
}

TEST(LinkMetadataParser, ReadsTheDeclaredCharacterSet)
{
    // The first literal is split after \x93 because C, a and f are hexadecimal digits, which the
    // escape would otherwise take in. An unknown set name falls back to UTF-8, as does a content
    // type that names no set.
    const struct {
        const char* body;
        const char* contentType;
        QString title;
    } cases[] = {
        {"<meta charset=\"windows-1252\"><title>\x93"
         "Caf\xe9\x94 \x80 5</title>",
         "", u"“Café” € 5"_s},
        {"<title>Caf\xe9</title>", "text/html; charset=ISO-8859-1", u"Café"_s},
        // The server's word outweighs the page's, and a byte-order mark outweighs both.
        {"<meta charset=utf-8><title>Caf\xe9</title>", "text/html;charset=\"latin1\"", u"Café"_s},
        {"\xEF\xBB\xBF<meta charset=windows-1252><title>Caf\xc3\xa9</title>", "", u"Café"_s},
        {"<meta charset=koi8-r><title>\xf0\xc1\xd2\xc9\xd6</title>", "", u"Париж"_s},
        {"<meta charset=no-such-set><title>Caf\xc3\xa9</title>", "", u"Café"_s},
        {"<title>Caf\xc3\xa9</title>", "text/html", u"Café"_s},
    };
    for (const auto& [body, contentType, title] : cases) {
        const LinkMetadata page =
            LinkMetadataParser::Parse(body, QUrl("https://page.example/"), QUrl("https://page.example/"), contentType);
        EXPECT_EQ(page.title, title) << body;
    }
}

TEST(LinkMetadataParser, ChoosesAndResolvesAddresses)
{
    // An og:image with a refused scheme ends the choice with no image, even though a usable img
    // follows. Among img tags, the spacer, the one-pixel picture and the data address are passed
    // over, and the 2x entry of the srcset wins over the 1x one. An apple-touch-icon beats a plain
    // icon, and the first of equals is kept.
    const struct {
        const char* html;
        QUrl LinkMetadata::*field;
        const char* expected;
    } cases[] = {
        {"<meta property=og:image content='i.png?a&amp;b'>", &LinkMetadata::imageUrl,
         "https://moved.example/a/i.png?a&b"},
        {"<base href='//cdn.example/'><link rel=image_src href=i.png>", &LinkMetadata::imageUrl,
         "https://cdn.example/i.png"},
        {"<meta property=og:image content='file:///i.png'><img src=/b.png>", &LinkMetadata::imageUrl, ""},
        {"<img src=Spacer.gif><img src=a.png width=1><img src='data:x'><img srcset='/s.png 1x, /l.png 2x'>",
         &LinkMetadata::imageUrl, "https://moved.example/l.png"},
        {"<link rel=icon href=/a><link rel=apple-touch-icon href=/b><link rel=apple-touch-icon href=/c>",
         &LinkMetadata::faviconUrl, "https://moved.example/b"},
        {"<link rel='shortcut icon' href=/a><link rel=icon href=/b>", &LinkMetadata::faviconUrl,
         "https://moved.example/a"},
        {"<link rel=canonical href=/home>", &LinkMetadata::canonicalUrl, "https://moved.example/home"},
        {"<link rel=canonical href='javascript:x'>", &LinkMetadata::canonicalUrl, "https://www.asked.example/"},
    };
    for (const auto& [html, field, expected] : cases)
        EXPECT_EQ((ParsePage(html).*field).toString(), QString(expected)) << html;
}

TEST(LinkMetadataParser, DecodesReferencesOnce)
{
    // The result of one reference is not read again: "&amp;lt;" becomes "&lt;" and stays so.
    EXPECT_EQ(LinkMetadataParser::DecodeHtmlEntities("&#65;&#x42;&#X43; &EURO;&nbsp;&#x1F3A8; &amp;lt;"),
              QString("ABC € 🎨 &lt;"));
    // 4294967296 is 2^32, which would wrap to 0 in 32 bits, and 0x110000 is one past the last
    // Unicode code point. The final "&amp" lacks its semicolon.
    const QString untouched = "&#0; &#4294967296; &#x110000; &nothing; &amp";
    EXPECT_EQ(LinkMetadataParser::DecodeHtmlEntities(untouched), untouched);
}

// Scanning again from every opening would take hours here, and reading every one of a million tags seconds.
TEST(LinkMetadataParser, GetsThroughMegabytesOfBrokenMarkup)
{
    const struct {
        QByteArray before, repeated, after;
    } cases[] = {{"", "<meta ", ""},  {"", "<title>", ""}, {"<title>", "<", "</title>"},
                 {"<img ", "a", ">"}, {"", "<img>", ""},   {"", "<meta a=b>", ""}};
    for (const auto& [before, repeated, after] : cases) {
        // Dividing by the length of the repeated text keeps each page near two million bytes:
        // "<meta " is 6 bytes long and is repeated 333,333 times.
        const QByteArray page = before + repeated.repeated(2'000'000 / repeated.size()) + after;
        EXPECT_EQ(ParsePage("<meta name=description content=Found>" + page).description, "Found");
    }
}

} // namespace
