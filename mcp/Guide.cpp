/*
 * Returns the guide and the system prompt, and cuts single topics out of the guide by looking for
 * the marker line that opens each one. The names in HelpTopics are a second copy of those in the
 * markers, so a topic that is added or renamed must change in both places.
 */
#include "mcp/Guide.h"

namespace tessary::mcp {
namespace {

const QLatin1StringView kTopicMarker("## topic: ");

} // namespace

QString HelpMarkdown()
{
    return docs_data::kHelp;
}

QString SystemPrompt()
{
    return docs_data::kSystemPrompt;
}

QStringList HelpTopics()
{
    return {QStringLiteral("overview"), QStringLiteral("captioning"), QStringLiteral("tagging"),
            QStringLiteral("grouping"), QStringLiteral("scripting"),  QStringLiteral("troubleshooting"),
            QStringLiteral("api")};
}

QString HelpTopic(const QString& name)
{
    const QString wanted = name.trimmed().toLower();
    if (wanted.isEmpty())
        return {};
    const QString& guide = docs_data::kHelp;
    const QString markerLine = kTopicMarker + wanted;

    qsizetype start = -1;
    for (qsizetype lineStart = 0; lineStart <= guide.size();) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < guide.size() && guide[lineEnd] != u'\n' && guide[lineEnd] != u'\r')
            ++lineEnd;
        // The whole line must match, so "tag" does not find the topic "tagging".
        if (QStringView(guide).sliced(lineStart, lineEnd - lineStart) == markerLine) {
            start = lineEnd;
            break;
        }
        const qsizetype next = guide.indexOf(u'\n', lineEnd);
        if (next < 0)
            break;
        lineStart = next + 1;
    }
    if (start < 0)
        return {};
    if (start < guide.size() && guide[start] == u'\r')
        ++start;
    if (start < guide.size() && guide[start] == u'\n')
        ++start;
    // A marker counts only at the start of a line, so the same words inside a sentence do not end
    // the topic. The last topic has no marker after it and runs to the end of the guide.
    const qsizetype end = guide.indexOf(QStringLiteral("\n") + kTopicMarker, start);
    return guide.sliced(start, (end < 0 ? guide.size() : end) - start).trimmed();
}

} // namespace tessary::mcp
