/*
 * Renders the requested items with one read-only script run and turns the returned records into a
 * list of text and image parts. HandleCaptureItems limits the arguments, runs the script and
 * answers before it returns. Each rendered item gives a description followed by its picture, and
 * an item that failed gives a line of text in the same place, so the order of the script's records
 * is kept.
 */
#include "mcp/LuaLiterals.h"
#include "mcp/McpTools.h"
#include "mcp/ToolArguments.h"
#include "mcp/ToolContent.h"
#include "mcp/ToolScripts.h"

#include <algorithm>

// "capture_items": items rendered in the application and handed to the client as images.
namespace tessary::mcp {
namespace {

// Sizes outside the range are moved to its nearest end, not refused: 64 becomes 128 and 4000
// becomes 1536.
constexpr int kDefaultMaxSizePx = 768;
constexpr int kMinMaxSizePx = 128;
constexpr int kMaxMaxSizePx = 1536;

/// {"uid", "type", "label" (when there is one), "width", "height"} of a captured item, as compact JSON.
QString Description(const QJsonObject& record)
{
    QJsonObject description;
    // The picture data is left out, as it travels in its own part. A field the record lacks yields
    // an undefined value, which QJsonObject::insert() doesn't store.
    for (const char* key : {"uid", "type", "width", "height"})
        description.insert(QLatin1StringView(key), record.value(QLatin1StringView(key)));
    if (const QString label = record.value(QStringLiteral("label")).toString(); !label.isEmpty())
        description.insert(QStringLiteral("label"), label);
    return CompactJson(description);
}

} // namespace

void McpTools::HandleCaptureItems(const ToolContext& context, const ToolCallback& callback)
{
    const QJsonObject& args = context.arguments;
    QStringList uids = StringListArg(args, QStringLiteral("uids"));
    if (uids.isEmpty()) {
        AnswerText(callback, QStringLiteral("Provide at least one uid from list_items."), true);
        return;
    }
    // Must be taken before the list is shortened, or the closing notice would never appear.
    const bool cut = uids.size() > scripts::kMaxCaptureUids;
    uids = uids.mid(0, scripts::kMaxCaptureUids);
    const int maxSize =
        std::clamp(IntArg(args, QStringLiteral("maxSize"), kDefaultMaxSizePx), kMinMaxSizePx, kMaxMaxSizePx);
    // Anything but "png" gives JPEG, unknown names included.
    const bool png = StringArg(args, QStringLiteral("format"), QStringLiteral("jpeg")) == QLatin1StringView("png");

    QJsonObject opts = MakeOpts(args, QString());
    opts.insert(QStringLiteral("uids"), QJsonArray::fromStringList(uids));
    opts.insert(QStringLiteral("maxSize"), maxSize);
    opts.insert(QStringLiteral("format"), png ? QStringLiteral("png") : QStringLiteral("jpeg"));
    const QString source = QString::fromUtf8(scripts::kCapture).arg(LuaTable(opts));

    const ScriptResult result =
        RunScript(source, QStringLiteral("mcp-capture-items"), false, scripts::kCaptureTimeoutMs);
    if (!result.ok) {
        AnswerText(callback, FormatScriptError(result, source), true);
        return;
    }
    const QJsonObject value = result.value.toObject();
    // This error concerns the whole capture; those of single items stand in their records and are
    // handled below.
    if (const QString error = value.value(QStringLiteral("error")).toString(); !error.isEmpty()) {
        AnswerText(callback, error, true);
        return;
    }

    QJsonArray content;
    int images = 0;
    for (const QJsonValue& entry : value.value(QStringLiteral("items")).toArray()) {
        const QJsonObject record = entry.toObject();
        const QString uid = record.value(QStringLiteral("uid")).toString();
        // Looked at first, so that an item that isn't there is reported as not found even if its
        // record also has an error.
        if (record.value(QStringLiteral("missing")).toBool()) {
            content << TextContent(QStringLiteral("Item %1 was not found.").arg(uid));
        } else if (const QString error = record.value(QStringLiteral("error")).toString(); !error.isEmpty()) {
            content << TextContent(QStringLiteral("Item %1 could not be rendered: %2").arg(uid, error));
        } else {
            // The description comes directly before its picture, which is how the client can tell
            // which uid an image belongs to.
            content << TextContent(Description(record));
            content << ImageContent(record.value(QStringLiteral("base64")).toString(),
                                    record.value(QStringLiteral("mime")).toString());
            ++images;
        }
    }
    if (cut)
        content << TextContent(QStringLiteral("Only the first 8 UIDs were captured. Call again for the rest."));
    // Pointless without a picture, so it depends on the count and not on the content being
    // non-empty.
    if (images > 0)
        content << TextContent(
            QStringLiteral("If you cannot see these images, call analyze_images with the same uids."));
    // One picture is enough for success: with one uid rendered and one missing, the client gets
    // both parts and no error flag.
    callback(content, images == 0);
}

} // namespace tessary::mcp
