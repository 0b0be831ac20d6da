/*
 * Checks the guide texts from two sides: topics looked up by name, and the whole document rebuilt
 * from those same topics and compared with HelpMarkdown(). A change to a topic's text, order or
 * spacing therefore has to hold in both views. The system prompt is checked by its first and last
 * lines and its length.
 */
#include "mcp/Guide.h"

#include "tests/support/Testing.h"

namespace {

using namespace tessary::mcp;

TEST(McpGuide, FindsTopicsByTrimmedLowerCaseName)
{
    const QString captioning = HelpTopic(QStringLiteral("  CAPTIONING "));
    EXPECT_TRUE(captioning.startsWith("Goal: write short captions for images."));
    EXPECT_TRUE(captioning.endsWith("`analyze_images(apply=false)` returns suggestions without writing."));
    EXPECT_EQ(captioning, captioning.trimmed());

    // Near misses give an empty string: "over" is a mere prefix of "overview", and "topic: api" is
    // the text of a heading, not a name.
    for (const char* name : {"", "   ", "over", "colours", "topic: api"})
        EXPECT_EQ(HelpTopic(QString::fromLatin1(name)), QString()) << name;

    const QString api = HelpTopic(QStringLiteral("api"));
    EXPECT_EQ(api.count(u'\n'), 4);
    EXPECT_TRUE(api.endsWith("`tessary.*` namespaces and all value types registered by Tessary."));

    const QString troubleshooting = HelpTopic(QStringLiteral("troubleshooting"));
    EXPECT_TRUE(troubleshooting.endsWith("  `limit`, and `offset`."));
    // `api` follows `troubleshooting` in the guide, so a section cut too late would carry the next
    // heading.
    EXPECT_FALSE(troubleshooting.contains("## topic: api"));
}

TEST(McpGuide, TopicsMakeUpTheWholeGuide)
{
    QString guide = QStringLiteral("# Tessary MCP guide\n\n");
    const QStringList topics = HelpTopics();
    ASSERT_EQ(topics.join(','), "overview,captioning,tagging,grouping,scripting,troubleshooting,api");
    for (const QString& topic : topics) {
        const QString text = HelpTopic(topic);
        EXPECT_FALSE(text.isEmpty()) << qPrintable(topic);
        guide += QStringLiteral("## topic: %1\n\n%2\n").arg(topic, text);
        // A blank line parts two topics; the last topic ends with its own newline alone.
        if (topic != topics.constLast())
            guide += u'\n';
    }
    EXPECT_EQ(HelpMarkdown(), guide);
    EXPECT_FALSE(HelpMarkdown().contains(u'\r'));
    EXPECT_FALSE(HelpMarkdown().contains(u'\t'));
}

TEST(McpGuide, SystemPromptIsTwentyLines)
{
    const QString prompt = SystemPrompt();
    EXPECT_TRUE(prompt.startsWith("You are operating Tessary, a desktop board for organizing images, videos,\n"));
    EXPECT_TRUE(prompt.endsWith("  `tessary_help(topic=\"api\", query=\"...\")` for Luau API details.\n"));
    EXPECT_EQ(prompt.count(u'\n'), 20);
}

} // namespace
