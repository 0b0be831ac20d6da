#include "framework/stringutils/StringUtils.h"

#include "tests/support/Testing.h"

#include <QBuffer>
#include <QLocale>

namespace {

using namespace hx::stringutils;

TEST(StringUtils, FindsTheBestSourceOfEachImageTag)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<IMG SRC='a.png'><p><img src=\\\"b.png\\\">", "a.png b.png"},
        {"<img src=a.png>", ""},
        {"<img src='a.png' srcset='b.png 1200w,c.png 2x, d.png 2000w'>", "c.png"},
        {"<img srcset='a.png, b.png 10w'>", "b.png"},
        {"<img srcset='/originals/a.png 1w, b.png 900w'>", "/originals/a.png"},
        {"<img srcset='/w_9,h_9/a.png 900w, b.png 10w'>", "/w_9,h_9/a.png"},
        {"<img src='a.png' srcset='data:image/png;base64,QUJD 2x'>", "a.png"},
        {"<img srcset='data:image/png;base64,QUJD, b.png 1x'>", "b.png"},
        {"<img src='data:image/png;base64,QUJD'>", ""},
        // A browser makes src absolute in the HTML of a drag and leaves srcset as the page wrote it: a relative
        // candidate never wins over an absolute src, unless the HTML names the base to resolve it against.
        {"<img src='https://a.test/p/a.png' srcset='a-2x.png 2x'>", "https://a.test/p/a.png"},
        {"<img src='https://a.test/a.png' srcset='a-2x.png 2x, https://a.test/b.png 1x'>", "https://a.test/b.png"},
        {"<base href='https://a.test/p/'><img src='https://a.test/p/a.png' srcset='i/a-2x.png 2x'>",
         "https://a.test/p/i/a-2x.png"},
    };
    for (const auto& [html, urls] : cases)
        EXPECT_EQ(QUrl::toStringList(FetchUrlsFromHtml(html)).join(' '), urls) << html;
}

TEST(StringUtils, DecodesInlineImages)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer png;
    ASSERT_TRUE(image.save(&png, "PNG"));
    const QString html = "<img src=\"data:image/png;base64," + png.data().toBase64() +
                         "\"><img src=\"a.png\"><img src=\"data:image/png;base64,QUJD\">";
    EXPECT_EQ(FetchImageFromUrlBase64(html), (QList{image, QImage()}));
    EXPECT_TRUE(HtmlHasBase64Image(html));
    EXPECT_FALSE(HtmlHasBase64Image("<img src=\"a.png\">"));
}

TEST(StringUtils, ExtractsTheImageOfASearchResult)
{
    EXPECT_EQ(ExtractImageUrlFromQuery(QUrl("http://s/?mediaurl=http://m/&imgurl=http%253A%252F%252Fi%252Fa.png")),
              QUrl("http://i/a.png"));
    EXPECT_EQ(ExtractImageUrlFromQuery(QUrl("http://s/?cdnurl=http%3A%2F%2Fi%2Fa%252Fb.png")),
              QUrl("http://i/a%2Fb.png"));
    EXPECT_TRUE(ExtractImageUrlFromQuery(QUrl("http://s/?q=cat")).isEmpty());
}

TEST(StringUtils, ScoresSimilarityAndAbbreviates)
{
    const struct {
        const char* query;
        const char* text;
        float score;
    } cases[] = {
        {"", "any", 1},
        {"CAFÉ", "cafe corner", 1},
        {"corner", "cafe corner", 0.9f},
        {"corn caf", "cafe corner", (4 / 6.0f * 0.5f + 0.5f + 3 / 4.0f * 0.5f + 0.5f) / 2},
        {"orn dog", "cafe corner", (3 / 6.0f * 0.3f + 0.3f) / 2},
    };
    for (const auto& [query, text, score] : cases)
        EXPECT_FLOAT_EQ(TokenBasedSimilarity(query, text), score) << query;
    EXPECT_EQ(GetAbbreviation("3d  Figure drawing Notes", 2), "Fd");
}

// Every combining mark was dropped as if it were an accent: "カラス" (crow) found "ガラス" (glass) and the Hindi "कम"
// (less) found "काम" (work), both as whole matches.
TEST(StringUtils, SimilarityLooksPastAccentsButNotPastLettersMadeWithMarks)
{
    const struct {
        const char* query;
        const char* text;
        float score;
    } cases[] = {
        {"\u30AB\u30E9\u30B9", "\u30AC\u30E9\u30B9", 0},
        {"\u30AB", "\u30AC\u30E9\u30B9", 0},
        {"\u30AC\u30E9\u30B9", "\u30AB\u3099\u30E9\u30B9", 1},
        {"\u0915\u092E", "\u0915\u093E\u092E", 0},
        {"\u0915\u093E\u092E", "\u0915\u093E\u092E \u0915\u0930\u094B", 1},
        {"\u0401\u043B\u043A\u0430", "\u0435\u043B\u043A\u0430", 1},
        {"\u1F00\u03B8\u03AE\u03BD\u03B1", "\u0391\u03B8\u03B7\u03BD\u03B1", 1},
        {"\uFF23\uFF21\uFF26\uFF25", "Cafe", 1},
        {"e\u0301cole", "\u00C9cole", 1},
    };
    for (const auto& [query, text, score] : cases) {
        EXPECT_FLOAT_EQ(TokenBasedSimilarity(QString::fromUtf8(query), QString::fromUtf8(text)), score)
            << query << " in " << text;
    }
}

// A letter outside the first plane, such as the Han character of many Japanese names, was taken for no letter, and a
// letter with a combining accent lost its accent.
TEST(StringUtils, AbbreviatesWithWholeCharacters)
{
    const struct {
        const char* text;
        const char* initials;
    } cases[] = {
        {"\U00020BB7\u91CE\u5BB6 \u30E9\u30FC\u30E1\u30F3", "\U00020BB7\u30E9"},
        {"E\u0301mile Zola", "E\u0301Z"},
        {"\U0001F3A8 Art Board", "AB"},
        {"", ""},
    };
    for (const auto& [text, initials] : cases)
        EXPECT_EQ(GetAbbreviation(QString::fromUtf8(text), 2), QString::fromUtf8(initials)) << text;
}

// The duplicates, the AI's limits and the updates each wrote a size their own way: "1.46 MiB", "1.5 MB" and "1.5 MB",
// the last two with a point in every language.
TEST(FormatDataSize, CountsInPowersOf1024InTheLanguageOfTheInterface)
{
    const QLocale before;
    const struct {
        const char* locale;
        qint64 bytes;
        const char* text;
    } cases[] = {
        {"en_US", 0, "0 bytes"},        {"en_US", 1023, "1,023 bytes"},   {"en_US", 1536, "1.5 kB"},
        {"en_US", 1'572'864, "1.5 MB"}, {"en_US", 85'000'000, "81.1 MB"}, {"en_US", 1'610'612'736, "1.5 GB"},
        {"de_DE", 1'572'864, "1,5 MB"},
    };
    for (const auto& [locale, bytes, text] : cases) {
        QLocale::setDefault(QLocale(locale));
        EXPECT_EQ(hx::stringutils::FormatDataSize(bytes), text) << locale << " " << bytes;
    }
    QLocale::setDefault(before);
}

// The same 75-minute recording read "1:15:00" in the item type hints and "75:00" on the audio item itself.
TEST(FormatMediaDuration, ShowsHoursOnlyFromAnHour)
{
    const struct {
        qint64 ms;
        const char* text;
    } cases[] = {{0, "0:00"},          {5'999, "0:05"},        {754'000, "12:34"},
                 {3'599'000, "59:59"}, {4'500'000, "1:15:00"}, {-5, "0:00"}};
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(hx::stringutils::FormatMediaDuration(ms), text) << ms;
}

} // namespace
