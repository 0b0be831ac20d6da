#include "app/media/Youtube.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Testing.h"

#include <optional>

TEST(Youtube, RecognisesLinksAndTheirIds)
{
    const struct {
        const char* url;
        bool recognised;
        const char* id;
    } cases[] = {
        {"https://m.youtube.com/watch?v=abc&t=3", true, "abc"},
        {"https://youtube.com/feed", true, ""},
        {"https://youtu.be/x/abc?t=3", true, "abc"},
        {"https://youtu.be/abc/", true, ""},
        {"https://notyoutube.com/watch?v=abc", false, ""},
    };
    for (const auto& [url, recognised, id] : cases) {
        EXPECT_EQ(IsYoutubeVideoUrl(QUrl(url)), recognised) << url;
        EXPECT_EQ(GetVideoIdFromUrl(QUrl(url)), id) << url;
    }
}

TEST(Youtube, FetchesTheSnippetWithTheConfiguredKey)
{
    test::HttpServer server;
    server.Serve("/youtube/v3/videos", R"({"items": [{"snippet": {"title": "Walk", "channelTitle": "Studio",
        "tags": ["a", "b"], "thumbnails": {"MAXRES": {"url": "big"}, "other": {"url": "x"}}}}]})");
    qputenv("TESSARY_YOUTUBE_API_URL", server.Url().toEncoded());
    FetchVideoInfo(QUrl("https://youtu.be/keyless"), [](const YoutubeVideoInfo&) { ADD_FAILURE(); });

    qputenv("TESSARY_YOUTUBE_API_KEY", "test-key");
    std::optional<YoutubeVideoInfo> info;
    FetchVideoInfo(QUrl("https://youtu.be/abc"), [&](const YoutubeVideoInfo& answer) { info = answer; });
    ASSERT_TRUE(test::WaitUntil([&] { return info.has_value(); }));
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(server.Requests()[0].url.query(), "id=abc&part=snippet&key=test-key");
    EXPECT_EQ(info->title + '/' + info->channelTitle, "Walk/Studio");
    EXPECT_EQ(info->tags, QSet<QString>({"a", "b"}));
    EXPECT_EQ(info->thumbnails.values(), QStringList{"big"});
    EXPECT_TRUE(info->thumbnails.contains(YTThumbnailSize::MaxRes));
}
