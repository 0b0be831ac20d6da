#pragma once

#include <QString>
#include <QStringList>

/// The fixed English texts written for AI clients: the guide, in seven topics, and the system prompt. Any thread.
namespace tessary::mcp {

namespace docs_data {
extern const QString kHelp;
extern const QString kSystemPrompt;
} // namespace docs_data

/// The whole guide in Markdown.
QString HelpMarkdown();
/// The rules a user pastes into a client that talks to a small local model; also the server's instructions.
QString SystemPrompt();
/// The topic names in the guide's order.
QStringList HelpTopics();
/// The text of one topic, whose name is trimmed and lower-cased first; empty when the guide has no such topic.
QString HelpTopic(const QString& name);

} // namespace tessary::mcp
