/*
 * Runs a table of web addresses through GetSaveFilePathForUrl and compares each result with a path
 * built from the folder, a hash of the address and a suffix.
 */
#include "app/board/canvas/import/ImportRules.h"
#include "app/shell/services/FastHash.h"

#include <QDir>
#include <gmock/gmock.h>

namespace {

TEST(ImportRules, AnAddressAlwaysGetsTheSameFileWithTheSuffixOfWhatItServes)
{
    const QDir folder("downloads");
    const struct {
        const char* url;
        // Includes the dot; when empty, the file name is the bare hash.
        const char* suffix;
    } cases[] = {
        {"https://example.test/a/photo.JPG?size=2", ".jpg"},
        {"https://example.test/render?format=webp", ".webp"},
        {"https://www.youtube.com/watch?v=abcdefghijk", ".mp4"},
        {"https://example.test/page", ""},
    };
    for (const auto& [text, suffix] : cases) {
        const QUrl url(text);
        // The hash covers the query too, so "?size=2" counts towards the name.
        EXPECT_EQ(importrules::GetSaveFilePathForUrl(url, folder), folder.filePath(FastHash(url.toString()) + suffix))
            << text;
    }
}

} // namespace
