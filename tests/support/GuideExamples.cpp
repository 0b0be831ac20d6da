/*
 * Extracts the marked code blocks from a guide, so that tests can use the very text a reader sees.
 * Each call reads the guide again.
 */
#include "tests/support/GuideExamples.h"

#include "tests/support/Files.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace test {

QList<GuideExample> GuideExamples(const QString& name)
{
    const QStringList lines = QString::fromUtf8(ReadFile(SourcePath("docs/" + name))).split('\n');
    // An unreadable guide gives empty text, which still splits into one line; hence more than one
    // is required.
    EXPECT_GT(lines.size(), 1) << "docs/" << name.toStdString();
    // Only one of the two groups can match, which leaves the other field of the example empty.
    static const QRegularExpression marker(R"(^<!-- example(?: file: (\S+)|: ([a-z ]+)) -->$)");
    QList<GuideExample> examples;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QRegularExpressionMatch match = marker.match(lines[index]);
        if (!match.hasMatch())
            continue;
        // A marker that stands before no block would leave its example untested.
        EXPECT_TRUE(index + 1 < lines.size() && lines[index + 1].startsWith("```")) << "marker on line " << index + 1;
        QStringList body;
        // Skips the marker and the opening fence. With the marker at index 3, the body starts at
        // 5; a closing fence at 8 ends it, and the outer loop goes on at 9.
        for (index += 2; index < lines.size() && lines[index] != "```"; ++index)
            body << lines[index];
        examples << GuideExample{match.captured(1), match.captured(2), body.join('\n') + '\n'};
    }
    return examples;
}

QString GuideExampleText(const QString& name, const QString& kind)
{
    for (const GuideExample& example : GuideExamples(name)) {
        if (example.kind == kind)
            return example.text;
    }
    ADD_FAILURE() << "docs/" << name.toStdString() << " has no example of the kind " << kind.toStdString();
    return {};
}

} // namespace test
