/*
 * Checks how YouTube links are recognised and how the details of a video are fetched, with a local
 * HTTP server in place of the real service. The address and the key of the service come from
 * environment variables, which have to be set before FetchVideoInfo is called. An answer reaches
 * the callback as a record, and the tests also fix when that record is empty and when no callback
 * comes at all.
 */
#include "app/media/Youtube.h"
#include "app/shell/services/NetworkAccess.h"
#include "framework/network/NetworkAccessManager.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Testing.h"

#include <optional>

TEST(Youtube, RecognisesLinksAndTheirIds)
{
    // A subdomain such as "m." is accepted, but a host that merely ends in the same letters is
    // not. For a short link the last part of the path is the id, without the query, so a closing
    // slash leaves no id.
    const struct {
        const char* url;
        bool recognised;
        const char* id;
    } cases[] = {
        {"https://m.youtube.com/watch?v=abc&t=3", true, "abc"},
        {"https://youtube.com/feed", true, ""},
        {"https://www.youtube.com/watch?list=PL1&v=abc", true, "PL1"},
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
    // The size name in capitals has to be recognised all the same, and the thumbnail under an
    // unknown name is left out.
    server.Serve("/youtube/v3/videos", R"({"items": [{"snippet": {"title": "Walk", "channelTitle": "Studio",
        "tags": ["a", "b"], "thumbnails": {"MAXRES": {"url": "big"}, "other": {"url": "x"}}}}]})");
    qputenv("TESSARY_YOUTUBE_API_URL", server.Url().toEncoded());
    qunsetenv("TESSARY_YOUTUBE_API_KEY");
    // Without a key no request may go out: the callback would fail the test, and the count of one
    // request further down would be two.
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

TEST(Youtube, ARefusalGivesAnEmptyRecordAndAnythingButJsonNone)
{
    test::HttpServer server;
    server.Route("/youtube/v3/videos", [](const test::HttpRequest& request) {
        if (request.url.query().startsWith("id=refused"))
            return test::HttpResponse{.status = 403, .body = R"({"error": {"code": 403}})"};
        return test::HttpResponse{.status = 502, .body = "<html>Bad gateway</html>"};
    });
    qputenv("TESSARY_YOUTUBE_API_URL", server.Url().toEncoded());
    qputenv("TESSARY_YOUTUBE_API_KEY", "test-key");

    int finished = 0;
    // The broken answer brings no callback, so there is nothing of its own to wait for. Counting
    // the finished replies shows when both requests are over.
    const QMetaObject::Connection counting = QObject::connect(
        GetNetworkAccessManager(), &hx::net::NetworkAccessManager::finished, [&finished] { ++finished; });
    int answers = 0;
    FetchVideoInfo(QUrl("https://youtu.be/broken"), [&](const YoutubeVideoInfo&) { ++answers; });
    std::optional<YoutubeVideoInfo> info;
    FetchVideoInfo(QUrl("https://youtu.be/refused"), [&](const YoutubeVideoInfo& answer) { info = answer; });
    ASSERT_TRUE(test::WaitUntil([&] { return finished == 2; }));
    // The lambda refers to a local counter, while the network manager lives on after this test and
    // would go on calling it.
    QObject::disconnect(counting);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->title.isEmpty() && info->tags.isEmpty() && info->thumbnails.isEmpty());
    // Zero means something only because both replies are known to have finished by now.
    EXPECT_EQ(answers, 0);
}
