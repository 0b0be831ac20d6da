/*
 * Compares what the completion answers for a text reached by small edits with what it answers for
 * the same text read from nothing. Ask collects the scan, the local names, the types and the open
 * call into one Answers value, and AskAfresh does the same after an empty text. The test types a
 * script key by key, then edits it at random, and compares the two after every step.
 */
#include "app/scripting/completion/LuauLocalCompletions.h"
#include "app/scripting/completion/LuauScan.h"
#include "app/scripting/completion/LuauTypeCompletions.h"
#include "app/scripting/completion/ScriptSignatureHelp.h"
#include "tests/support/Testing.h"

#include <QRandomGenerator>

using namespace tessary::scripting;

namespace {

// Parentheses left open inside comments and strings make a scan that resumes in the wrong state
// count them and give itself away. The raw string ends at the first parenthesis followed by a
// double quote, so the script must not contain that pair.
const char* const kScript = R"(--!strict
-- A script with what the completion reads: comments, strings, calls, types.
type Point = {x: number, y: number}
export type Pair<A, B = string> = {first: A, second: B}
local board = tessary.boards.active()
local items, count = tessary.selection.items(), 0
--[[ a long comment ( that opens
     calls that never close ( ]]
local function describe(item: Item, depth: number?): string
    local label = "item (" .. tostring(item.uid) .. ')'
    for index, value in ipairs(items) do
        count = count + 1; print(index, value)
    end
    return label
end
function M.run(self, callback: (number) -> (), after)
    local text = [[ a long string
    with local hidden = 1 ]]
    tessary.items.arrange(items, "grid", 8)
end
local f = function(a, b) return a :: number end
for i=1, 3 do local squared: number = i * i end
)";

// Many are one half of a pair: pasted alone, they open or close a comment, string or bracket and
// change how the text after them reads.
const char* const kSnippets[] = {"--[[ ",      "]]", "\"",   "'",   "(",         ")", "function ",
                                 "local x, y", "\n", " -> ", "<T>", "for i in ", ":", "=",
                                 "{",          "}",  "\\",   ";",   "type X = "};

struct Answers {
    QString code;
    bool unterminated = false;
    std::vector<std::pair<int, int>> lineStarts;
    QStringList locals;
    QStringList types;
    bool typeContext = false;
    ScriptCallContext call;

    // A field added to Answers must be compared here too, or differences in it go unseen.
    bool operator==(const Answers& other) const
    {
        return code == other.code && unterminated == other.unterminated && lineStarts == other.lineStarts &&
               locals == other.locals && types == other.types && typeContext == other.typeContext &&
               call.valid == other.call.valid && call.callee == other.call.callee &&
               call.argumentIndex == other.call.argumentIndex;
    }
};

Answers Ask(const QString& text)
{
    Answers answers;
    const LuauScan& scan = ScanLuau(text);
    answers.code = scan.sanitized.code;
    answers.unterminated = scan.sanitized.unterminated;
    for (const LuauScan::LineStart& start : scan.lineStarts)
        answers.lineStarts.emplace_back(start.position, start.openParentheses);
    for (const auto& entry : BuildLuauLocalCompletions(text, {}))
        answers.locals.append(entry.label);
    for (const auto& entry : BuildLuauTypeCompletions(text, {}))
        answers.types.append(entry.label);
    answers.typeContext = IsLuauTypeContext(text);
    answers.call = DetectScriptCallContext(text);
    return answers;
}

/// The answers for a text that none of what is remembered from earlier texts has seen.
Answers AskAfresh(const QString& text)
{
    // An empty text shares no beginning with the next one, so nothing found earlier can be carried
    // over.
    Ask(QString());
    return Ask(text);
}

} // namespace

// The completion logic remembers what it found in the text before and reads again only from where a new text
// differs: whatever is typed, pasted or deleted, anywhere, it must answer as for the same text read at once.
TEST(ScriptCompletionWhileTyping, AnswersAsForTheWholeTextReadAtOnce)
{
    const QString script = QString::fromUtf8(kScript);
    QString document;
    int caret = 0;
    const auto check = [&](const char* step) {
        const QString before = document.left(caret);
        // The order matters: the first call must still find what the previous step left behind.
        // Asking afresh first would wipe that, and both answers would come from a full reading.
        // Afterwards the text just read is what the next step starts from.
        const Answers typed = Ask(before);
        const Answers whole = AskAfresh(before);
        ASSERT_TRUE(typed == whole) << step << " at " << caret << ":\n" << before.toStdString();
    };
    for (const QChar c : script) {
        document.insert(caret++, c);
        // An ASSERT inside the lambda leaves only the lambda; this wrapper ends the test at the
        // first difference.
        ASSERT_NO_FATAL_FAILURE(check("typing"));
    }

    QRandomGenerator random(7);
    for (int step = 0; step < 600; ++step) {
        switch (random.bounded(4)) {
        case 0:
            caret = int(random.bounded(document.size() + 1));
            break;
        case 1: {
            const QString snippet = kSnippets[random.bounded(int(std::size(kSnippets)))];
            document.insert(caret, snippet);
            caret += int(snippet.size());
            break;
        }
        case 2: {
            // Draws 0 to 11 characters but no more than stand before the caret: with the caret at
            // 5, a draw of 9 removes 5.
            const int length = qMin(int(random.bounded(12)), caret);
            document.remove(caret - length, length);
            caret -= length;
            break;
        }
        default:
            document.insert(caret++, QChar(u'a' + random.bounded(26)));
            break;
        }
        ASSERT_NO_FATAL_FAILURE(check("editing"));
    }
}
