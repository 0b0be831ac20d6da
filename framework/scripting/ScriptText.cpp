/*
 * Takes Luau's location and error texts apart without keeping any state; a line number that cannot
 * be found is reported as -1.
 */
#include "framework/scripting/ScriptText.h"

#include <QRegularExpression>

namespace hx::scripting::script_text_detail {

QString FirstLine(const QString& text)
{
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    return end < 0 ? text : text.left(end);
}

void ParseLocation(const QString& text, QString* chunk, int* line)
{
    if (chunk)
        chunk->clear();
    if (line)
        *line = -1;
    QString trimmed = text.trimmed();
    if (trimmed.endsWith(QLatin1Char(':')))
        trimmed.chop(1);
    // Splitting at the last colon lets the chunk name hold colons itself: "a:b:12: " is cut to
    // "a:b:12" and gives "a:b" and 12.
    const qsizetype colon = trimmed.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0) {
        if (chunk)
            *chunk = trimmed;
        return;
    }
    bool isNumber = false;
    const int number = trimmed.mid(colon + 1).toInt(&isNumber, 10);
    if (line && isNumber)
        *line = number;
    if (chunk)
        *chunk = trimmed.left(colon);
}

int ErrorLine(const QString& text)
{
    static const QRegularExpression location(QStringLiteral(":(\\d+):"));
    // Only the first line is searched, so a location in a stack trace below it is never taken for
    // the error's own.
    const QRegularExpressionMatch match = location.match(FirstLine(text));
    if (!match.hasMatch())
        return -1;
    bool isNumber = false;
    const int line = match.captured(1).toInt(&isNumber);
    return isNumber ? line : -1;
}

} // namespace hx::scripting::script_text_detail
