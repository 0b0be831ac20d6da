/*
 * Table-driven checks on two pure functions: one turns an image address into an ordered list of
 * addresses to try, the other takes a file suffix from an address. No request is made; the
 * addresses are only compared as text.
 */
#include "app/items/link/ImageUrl.h"

#include "tests/support/Testing.h"

namespace {

TEST(ImageUrl, TriesTheLargestVariantFirst)
{
    const QString pins = "https://i.pinimg.com/";
    const QString posts = "https://pbs.twimg.com/media/";
    const struct {
        QString url;
        QStringList candidates;
    } cases[] = {
        {pins + "236x/a/b.jpg", {pins + "originals/a/b.jpg", pins + "736x/a/b.jpg", pins + "236x/a/b.jpg"}},
        {pins + "originals/b.PNG", {pins + "originals/b.PNG", pins + "736x/b.PNG"}},
        {pins + "60x80/b.gif", {pins + "originals/b.gif", pins + "736x/b.gif", pins + "60x80/b.gif"}},
        {pins + "original/b.gif", {pins + "originals/b.gif", pins + "736x/b.gif", pins + "original/b.gif"}},
        {posts + "a?name=small&format=jpg", {posts + "a?format=jpg&name=orig", posts + "a?name=small&format=jpg"}},
        {posts + "a.png", {posts + "a.png?name=orig", posts + "a.png"}},
        {pins + "236x/videos/b.jpg", {pins + "236x/videos/b.jpg"}},
        {pins + "236x/b.html", {pins + "236x/b.html"}},
        {"ftp://i.pinimg.com/236x/b.jpg", {"ftp://i.pinimg.com/236x/b.jpg"}},
        {"https://example.org/236x/b.jpg", {"https://example.org/236x/b.jpg"}},
        {"", {}},
    };
    for (const auto& [url, candidates] : cases) {
        EXPECT_EQ(QUrl::toStringList(imageurl::GetDownloadCandidates(QUrl(url))), candidates);
        // An address counts as supported when there is something besides itself to try, so one
        // candidate or none means unsupported. The empty address gives an empty list.
        EXPECT_EQ(imageurl::IsSupportedImageUrl(QUrl(url)), candidates.size() > 1) << qPrintable(url);
    }
}

// The suffix comes out in lower case, and a dot in the query does not count: "photo.JPG?v=1.2"
// gives "jpg". Without a suffix in the last path segment, the format item of the query is used,
// unless it holds characters such as "../".
TEST(ImageUrl, GivesOnlySuffixesFitForAFileName)
{
    const struct {
        QString path, suffix;
    } cases[] = {{"photo.JPG?v=1.2", "jpg"}, {"a.b/c?format=png", "png"}, {"a.tar.gz", "gz"},
                 {"a.jpg:large", ""},        {"a?format=../x", ""},       {"a.abcdefghijk", ""}};
    for (const auto& [path, suffix] : cases)
        EXPECT_EQ(imageurl::FileSuffixForUrl(QUrl("https://example.org/" + path)), suffix) << qPrintable(path);
}

} // namespace
