/*
 * Checks the arguments of three editing calls, turns them into a Lua table and runs a fixed script
 * with writing allowed. The handlers share one order: permission, arguments, activating the board,
 * script, answer. A call refused for its arguments has therefore neither switched the board nor
 * run anything. NormalizeUpdates does the larger part of the checking, for update_items; the other
 * two take plain lists of uids.
 */
#include "mcp/LuaLiterals.h"
#include "mcp/McpTools.h"
#include "mcp/ToolArguments.h"
#include "mcp/ToolContent.h"
#include "mcp/ToolScripts.h"

#include <algorithm>
#include <cmath>

// The tools that change boards: "update_items", "group_items" and "ungroup_items". Each asks for the write permission
// before it looks at its arguments, and each call is one undo step.
namespace tessary::mcp {
namespace {

constexpr int kEditTimeoutMs = 30'000;
// The limits on counts are also written out in the messages to the client, so a changed value
// needs its message changed too.
constexpr qsizetype kMaxUpdates = 200;
constexpr qsizetype kMaxGroupUids = 200;
constexpr qsizetype kMaxUngroupUids = 100;
constexpr qsizetype kMaxLabelChars = 200;
constexpr int kMaxRating = 5;

/// Whether every element of `tags` is a string that trimming leaves as it is and not empty.
bool TagsAsGiven(const QJsonArray& tags)
{
    // An empty array passes, as there is nothing to trim in it. toString() gives an empty string
    // for a value of another type, and the type is tested as well.
    return std::all_of(tags.begin(), tags.end(), [](const QJsonValueConstRef& tag) {
        const QString text = tag.toString();
        return tag.isString() && !text.isEmpty() && !text.front().isSpace() && !text.back().isSpace();
    });
}

/// The entries of "updates" checked and normalised, or nothing with the message of the first bad one.
QJsonArray NormalizeUpdates(const QJsonArray& updates, QString* message)
{
    // Every refusal returns an empty array with the message set. An empty input returns an empty
    // array without one, so the caller has to look at both.
    const auto refuse = [message](const char* text) {
        *message = QString::fromLatin1(text);
        return QJsonArray();
    };
    // Entries that already read as their records are kept as they came, and while every entry does, so is the
    // array: building 200 records anew costs about as much as the script that applies them.
    QJsonArray records;
    // While this is true `records` stays empty and `updates` itself is the result; from the first
    // entry that differs, `records` holds everything so far.
    bool allAsGiven = true;
    // Entries accepted so far, which is also the index of the entry being looked at.
    qsizetype count = 0;
    for (const QJsonValue& element : updates) {
        if (!element.isObject())
            return refuse("Each update must be an object.");
        const QJsonObject entry = element.toObject();
        // A uid that isn't a string reads as empty and is refused below.
        const QString given = entry.value(QLatin1StringView("uid")).toString();
        const QString uid = given.trimmed();
        if (uid.isEmpty())
            return refuse("Each update needs a non-empty uid.");

        // Looking for the key tells an absent caption from a null one: the first is fine, the
        // second is refused as no string. An empty string is accepted.
        const auto caption = entry.constFind(QLatin1StringView("caption"));
        if (caption != entry.constEnd() && !caption->isString())
            return refuse("caption must be a string.");
        const auto tags = entry.constFind(QLatin1StringView("tags"));
        if (tags != entry.constEnd() && !tags->isArray())
            return refuse("tags must be an array of strings.");
        const bool tagsAsGiven = tags == entry.constEnd() || TagsAsGiven(tags->toArray());
        const auto rating = entry.constFind(QLatin1StringView("rating"));
        bool ratingAsGiven = true;
        if (rating != entry.constEnd()) {
            // The fallback of -1 puts other types out of range. 4 passes, while 2.5 fails the test
            // against its truncated value and 6 exceeds the limit.
            const double number = rating->toDouble(-1);
            if (!rating->isDouble() || number != std::trunc(number) || number < 0 || number > kMaxRating)
                return refuse("rating must be an integer from 0 to 5.");
            ratingAsGiven = *rating == QJsonValue(int(number));
        }
        // Counts the known members, with the uid as the 1. An entry of uid and rating gives 2.
        const qsizetype members =
            1 + (caption != entry.constEnd()) + (tags != entry.constEnd()) + (rating != entry.constEnd());
        if (members == 1)
            return refuse("Each update needs at least one of caption, tags, or rating.");

        // Trimming can only shorten, so equal lengths mean an unchanged uid. A size other than
        // `members` reveals unknown keys: uid, rating and "note" make 3 against 2, and the entry
        // is rebuilt without "note".
        const bool asGiven = uid.size() == given.size() && tagsAsGiven && ratingAsGiven && members == entry.size();
        // Happens once, at the first entry that differs. If that is the third, `count` is 2 and
        // the first two entries are copied before it, which keeps the order.
        if (allAsGiven && !asGiven) {
            allAsGiven = false;
            for (qsizetype i = 0; i < count; ++i)
                records << updates[i];
        }
        if (asGiven) {
            if (!allAsGiven)
                records << entry;
        } else {
            QJsonObject record{{QStringLiteral("uid"), uid}};
            if (caption != entry.constEnd())
                record.insert(QStringLiteral("caption"), *caption);
            if (tags != entry.constEnd()) {
                QJsonArray kept;
                // Unlike a bad rating, a bad tag is dropped and not refused: [" red ", "", 5]
                // becomes ["red"]. The list is stored even if nothing remains of it.
                for (const QJsonValue& tag : tags->toArray()) {
                    if (const QString trimmed = tag.toString().trimmed(); tag.isString() && !trimmed.isEmpty())
                        kept << trimmed;
                }
                record.insert(QStringLiteral("tags"), kept);
            }
            if (rating != entry.constEnd())
                record.insert(QStringLiteral("rating"), int(rating->toDouble()));
            records << record;
        }
        // The 201st entry raises the count to 201 and ends the call. It has been checked by then,
        // so its own error, if it has one, is reported first.
        if (++count > kMaxUpdates)
            return refuse("At most 200 updates are allowed per call.");
    }
    return allAsGiven ? updates : records;
}

QString TagMode(const QJsonObject& args)
{
    // Unknown names fall back to "add", so a misspelt "replace" doesn't replace.
    const QString mode = StringArg(args, QStringLiteral("tagMode"), QStringLiteral("add"));
    return mode == QLatin1StringView("remove") || mode == QLatin1StringView("replace") ? mode : QStringLiteral("add");
}

} // namespace

// Applies all the updates in one run, and only when every entry has passed: a single bad one
// refuses the whole call.
void McpTools::HandleUpdateItems(const ToolContext& context, const ToolCallback& callback)
{
    if (!RequireWrites(callback, QStringLiteral("update_items")))
        return;
    const QJsonObject& args = context.arguments;
    QString message;
    // An "updates" that is absent or no array reads as an empty one and ends in the general
    // message below.
    const QJsonArray updates = NormalizeUpdates(args.value(QStringLiteral("updates")).toArray(), &message);
    if (!message.isEmpty() || updates.isEmpty()) {
        AnswerText(callback, message.isEmpty() ? QStringLiteral("Provide at least one update with a uid.") : message,
                   true);
        return;
    }
    const QString tagMode = TagMode(args);
    // The board has to be activated before the script runs; if that fails, nothing is changed.
    if (QString error; !ActivateBoard(StringArg(args, QStringLiteral("boardId")), &error)) {
        AnswerText(callback, error, true);
        return;
    }
    QJsonObject opts = MakeOpts(args, tagMode);
    opts.insert(QStringLiteral("updates"), updates);
    const QString source = QString::fromUtf8(scripts::kUpdate).arg(LuaTable(opts));
    FinishScript(RunScript(source, QStringLiteral("mcp-update-items"), true, kEditTimeoutMs), source, callback,
                 {QStringLiteral("missing")});
}

// Groups the given uids under an optional label. The result is examined here before FinishScript
// gets it, because a run that ended well may still have made no group.
void McpTools::HandleGroupItems(const ToolContext& context, const ToolCallback& callback)
{
    if (!RequireWrites(callback, QStringLiteral("group_items")))
        return;
    const QJsonObject& args = context.arguments;
    const QStringList uids = StringListArg(args, QStringLiteral("uids"));
    if (uids.isEmpty()) {
        AnswerText(callback, QStringLiteral("Provide at least one uid from list_items."), true);
        return;
    }
    // Too many uids are refused, not cut as in a capture, since a group of only some of them is
    // not what was asked for.
    if (uids.size() > kMaxGroupUids) {
        AnswerText(callback, QStringLiteral("At most 200 UIDs are allowed."), true);
        return;
    }
    if (QString error; !ActivateBoard(StringArg(args, QStringLiteral("boardId")), &error)) {
        AnswerText(callback, error, true);
        return;
    }
    QJsonObject opts = MakeOpts(args, QString());
    opts.insert(QStringLiteral("uids"), QJsonArray::fromStringList(uids));
    // Without a label the key is left out altogether. A longer one is cut to 200 UTF-16 units and
    // not refused.
    if (const QString label = StringArg(args, QStringLiteral("label")); !label.isEmpty())
        opts.insert(QStringLiteral("label"), label.left(kMaxLabelChars));
    const QString source = QString::fromUtf8(scripts::kGroup).arg(LuaTable(opts));
    const ScriptResult result = RunScript(source, QStringLiteral("mcp-group-items"), true, kEditTimeoutMs);
    // The script names a grouping that could not be made, which is no success.
    if (const QString error = result.ok ? result.value.toObject().value(QStringLiteral("error")).toString() : QString();
        !error.isEmpty()) {
        // Only a run that succeeded gets here; one that failed leaves the error empty and goes on
        // to FinishScript.
        AnswerText(callback, error, true);
        return;
    }
    FinishScript(result, source, callback, {QStringLiteral("missing")});
}

// Takes the uids of groups, not of the items in them. FinishScript is given "notGroups" here,
// where the other two handlers pass "missing".
void McpTools::HandleUngroupItems(const ToolContext& context, const ToolCallback& callback)
{
    if (!RequireWrites(callback, QStringLiteral("ungroup_items")))
        return;
    const QJsonObject& args = context.arguments;
    const QStringList uids = StringListArg(args, QStringLiteral("uids"));
    if (uids.isEmpty()) {
        AnswerText(callback, QStringLiteral("Provide at least one group uid from list_items."), true);
        return;
    }
    if (uids.size() > kMaxUngroupUids) {
        AnswerText(callback, QStringLiteral("At most 100 UIDs are allowed."), true);
        return;
    }
    if (QString error; !ActivateBoard(StringArg(args, QStringLiteral("boardId")), &error)) {
        AnswerText(callback, error, true);
        return;
    }
    QJsonObject opts = MakeOpts(args, QString());
    opts.insert(QStringLiteral("uids"), QJsonArray::fromStringList(uids));
    const QString source = QString::fromUtf8(scripts::kUngroup).arg(LuaTable(opts));
    FinishScript(RunScript(source, QStringLiteral("mcp-ungroup-items"), true, kEditTimeoutMs), source, callback,
                 {QStringLiteral("notGroups")});
}

} // namespace tessary::mcp
