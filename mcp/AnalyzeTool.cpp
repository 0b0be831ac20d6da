/*
 * Runs an image analysis as a chain of steps that outlives the handler, with one shared Analysis
 * carrying the inputs, the position and the results along. HandleAnalyzeImages checks the
 * arguments and resolves the vision settings, AnalyzeCaptured renders the items by script,
 * AnalyzeNext sends one picture and is called again by its reply, and FinishAnalysis writes the
 * results and answers. Both scripts start through WhenIdle, because other scripts may run between
 * the steps. A cancelled call is noticed by a flag that the steps read before they go on.
 */
#include "mcp/LuaLiterals.h"
#include "mcp/McpCore.h"
#include "mcp/McpTools.h"
#include "mcp/ToolArguments.h"
#include "mcp/ToolContent.h"
#include "mcp/ToolScripts.h"
#include "mcp/VisionClient.h"

#include <QPointer>

#include <algorithm>

// "analyze_images": items rendered in the application, captioned or tagged by the local vision server one image at a
// time, and the results written back in one undo step. The only tool that answers after its handler has returned.
namespace tessary::mcp {
namespace {

constexpr int kCaptureMaxSizePx = 768;
constexpr int kDefaultMaxChars = 160;
constexpr int kMinMaxChars = 40;
constexpr int kMaxMaxChars = 300;
constexpr int kApplyTimeoutMs = 30'000;
/// Of the time a call has left, what the vision server may not take: the results still have to be written and sent
/// before the client is told that the call timed out. At most this, and at most a quarter of the time left.
constexpr qint64 kAnswerReserveMs = 5'000;
// A divisor: with 12,000 ms left the reserve is 3,000, with 60,000 left it is capped at 5,000. The
// two limits meet at 20,000 ms.
constexpr qint64 kAnswerReserveShare = 4;

const QString kCancelled = QStringLiteral("Cancelled.");

QString Mode(const QJsonObject& args)
{
    // An absent or unknown mode becomes "caption", so the later steps meet three values only.
    const QString mode = StringArg(args, QStringLiteral("mode"), QStringLiteral("caption"));
    return mode == QLatin1StringView("tags") || mode == QLatin1StringView("both") ? mode : QStringLiteral("caption");
}

} // namespace

/// One call, from the capture to the answer.
struct McpTools::Analysis {
    // A copy, because the arguments and the cancel flag are still read after the handler has
    // returned.
    ToolContext context;
    ToolCallback callback;
    QStringList uids;
    QString mode;
    QString language;
    int maxChars = kDefaultMaxChars;
    bool apply = true;
    VisionConfig vision;
    /// The board the images came from, which the results go to whatever board is active by then.
    QString boardId;
    QJsonArray items;
    // Index of the first item not yet taken. It moves on before a picture is sent, so while a
    // reply is awaited it already points past that picture.
    qsizetype next = 0;
    // One entry per item, in the order of `items`, each with its uid; an entry with "error" is
    // never written to the board.
    QJsonArray results;
    int successes = 0;

    /// By when the vision server must have answered, for all images together.
    QDeadlineTimer visionDeadline;

    // A context that has no flag counts as never cancelled.
    bool Cancelled() const { return context.cancelled && context.cancelled->load(); }
};

namespace {

/// Leaves time to answer before `callDeadline`; a call without one may last as long as any call.
QDeadlineTimer VisionDeadline(const QDeadlineTimer& callDeadline)
{
    // remainingTime() gives -1 for a timer that never expires, and a QDeadlineTimer made from -1
    // never expires either. The endless case is therefore replaced by a finite time before the
    // subtraction.
    const qint64 left = callDeadline.isForever() ? kCallTimeoutMs : callDeadline.remainingTime();
    return QDeadlineTimer(left - std::min(kAnswerReserveMs, left / kAnswerReserveShare));
}

/// Where the call's time ran out on a picture, says how many of the pictures after it went unasked.
QString WithPicturesLeft(const QString& error, const QDeadlineTimer& deadline, const QJsonArray& items, qsizetype next)
{
    if (!deadline.hasExpired())
        return error;
    // Items without picture data were never going to be sent, so they don't count. With five
    // items, `next` at 2 and no data in item 3, the result is 2.
    qsizetype left = 0;
    for (qsizetype index = next; index < items.size(); ++index)
        left += !items.at(index)[QStringLiteral("base64")].toString().isEmpty();
    if (left == 0)
        return error;
    return error + u' ' +
           (left == 1 ? QStringLiteral("1 more picture was left unasked.")
                      : QStringLiteral("%1 more pictures were left unasked.").arg(left));
}

} // namespace

// Does only the part that needs no waiting; the callbacks share ownership of the Analysis and so
// keep it alive until the last step lets go of it.
void McpTools::HandleAnalyzeImages(const ToolContext& context, const ToolCallback& callback)
{
    const QJsonObject& args = context.arguments;
    auto analysis = std::make_shared<Analysis>();
    // Uids past the limit are dropped here, before anything is rendered.
    analysis->uids = StringListArg(args, QStringLiteral("uids")).mid(0, scripts::kMaxCaptureUids);
    if (analysis->uids.isEmpty()) {
        AnswerText(callback, QStringLiteral("Provide at least one uid from list_items."), true);
        return;
    }
    analysis->context = context;
    // The clock starts before the settings are resolved, so resolving, waiting for other scripts
    // and capturing all use up the time the pictures have.
    analysis->visionDeadline = VisionDeadline(context.deadline);
    analysis->callback = callback;
    analysis->mode = Mode(args);
    analysis->apply = BoolArg(args, QStringLiteral("apply"), true);
    analysis->language = StringArg(args, QStringLiteral("language"));
    analysis->maxChars =
        std::clamp(IntArg(args, QStringLiteral("maxChars"), kDefaultMaxChars), kMinMaxChars, kMaxMaxChars);

    // The callbacks may come after this object is destroyed; the QPointer is null by then, which a
    // captured `this` would not show.
    const QPointer<McpTools> self(this);
    // The handler reaches requests under way through the vision client. Between requests it is the
    // flag behind Cancelled() that ends the call.
    if (context.setCancelHandler) {
        context.setCancelHandler([self] {
            if (self)
                self->m_vision->AbortAll();
        });
    }
    m_vision->Resolve(m_backend ? m_backend->GetVisionConfig() : VisionConfig(),
                      [self, analysis](const VisionConfig& vision, const QString& error) {
                          // Answered before `self` is looked at, since the callback lives in the
                          // Analysis and needs no tools object.
                          if (!error.isEmpty()) {
                              AnswerText(analysis->callback, error, true);
                              return;
                          }
                          analysis->vision = vision;
                          if (!self)
                              return;
                          // The capture must not start inside a script that is waiting in its own
                          // event loop. The wait may be long, hence the second look at `self`.
                          self->WhenIdle([self, analysis] {
                              if (self)
                                  self->AnalyzeCaptured(analysis);
                          });
                      });
}

// Runs the read-only capture for all uids at once, then hands the items to AnalyzeNext. Whatever
// fails here ends the whole call, while a failure of a single item is left to its record.
void McpTools::AnalyzeCaptured(const std::shared_ptr<Analysis>& analysis)
{
    if (analysis->Cancelled()) {
        AnswerText(analysis->callback, kCancelled, true);
        return;
    }
    QJsonObject opts = MakeOpts(analysis->context.arguments, QString());
    // insert() replaces a value already under the key, so these settings win over whatever
    // MakeOpts took from the client's arguments.
    opts.insert(QStringLiteral("uids"), QJsonArray::fromStringList(analysis->uids));
    opts.insert(QStringLiteral("maxSize"), kCaptureMaxSizePx);
    opts.insert(QStringLiteral("format"), QStringLiteral("jpeg"));
    const QString source = QString::fromUtf8(scripts::kCapture).arg(LuaTable(opts));
    const ScriptResult result =
        RunScript(source, QStringLiteral("mcp-analyze-capture"), false, scripts::kCaptureTimeoutMs);
    if (!result.ok) {
        AnswerText(analysis->callback, FormatScriptError(result, source), true);
        return;
    }
    const QJsonObject value = result.value.toObject();
    // A script that ran well may still report an error in its value, so `ok` alone doesn't mean
    // that there are items.
    if (const QString error = value.value(QStringLiteral("error")).toString(); !error.isEmpty()) {
        AnswerText(analysis->callback, error, true);
        return;
    }
    // Kept from the capture itself, because the user may switch boards while the vision server
    // works.
    analysis->boardId = value.value(QStringLiteral("board")).toString();
    analysis->items = value.value(QStringLiteral("items")).toArray();
    AnalyzeNext(analysis);
}

// Each call sends at most one picture and returns; the reply records its result and calls this
// again. Items without a picture are passed over in the loop, and when none is left the call moves
// on to FinishAnalysis.
void McpTools::AnalyzeNext(const std::shared_ptr<Analysis>& analysis)
{
    if (analysis->Cancelled()) {
        AnswerText(analysis->callback, kCancelled, true);
        return;
    }
    while (analysis->next < analysis->items.size()) {
        const QJsonObject item = analysis->items.at(analysis->next++).toObject();
        const QString uid = item.value(QStringLiteral("uid")).toString();
        const QString base64 = item.value(QStringLiteral("base64")).toString();
        const QString mime = item.value(QStringLiteral("mime")).toString();
        // The capture's own error is preferred; the general text serves only where the record
        // names none.
        if (base64.isEmpty() || mime.isEmpty()) {
            QString error = item.value(QStringLiteral("error")).toString();
            if (error.isEmpty())
                error = QStringLiteral("Image could not be captured.");
            analysis->results << QJsonObject{{QStringLiteral("uid"), uid}, {QStringLiteral("error"), error}};
            continue;
        }
        // The client reports in its own context, which goes only with this object.
        m_vision->Analyze(
            analysis->vision, base64, mime, analysis->mode, analysis->language, analysis->maxChars,
            analysis->visionDeadline,
            [this, analysis, uid](const QString& caption, const QStringList& tags, const QString& error) {
                // Caption, tags and error are entered independently, so an entry may hold a
                // partial result beside its error. Such an entry is reported but doesn't count as
                // a success.
                QJsonObject entry{{QStringLiteral("uid"), uid}};
                if (!caption.isEmpty())
                    entry.insert(QStringLiteral("caption"), caption);
                if (!tags.isEmpty())
                    entry.insert(QStringLiteral("tags"), QJsonArray::fromStringList(tags));
                if (!error.isEmpty())
                    entry.insert(QStringLiteral("error"),
                                 WithPicturesLeft(error, analysis->visionDeadline, analysis->items, analysis->next));
                else
                    ++analysis->successes;
                analysis->results << entry;
                // Also reached after an error: one failed picture doesn't stop the ones behind it,
                // and cancellation is checked at the top of the next call.
                AnalyzeNext(analysis);
            });
        // Leaves the loop with the request pending; going on would send the next picture before
        // this one is answered.
        return;
    }
    const QPointer<McpTools> self(this);
    // The user may have started a script while the pictures were being analysed, and the write
    // must not run within it.
    WhenIdle([self, analysis] {
        if (!self)
            return;
        // The last check before the board is changed, as the call may have been cancelled during
        // the wait.
        if (analysis->Cancelled())
            AnswerText(analysis->callback, kCancelled, true);
        else
            self->FinishAnalysis(analysis);
    });
}

// Builds the reply first and adds the outcome of the write to it, so the client gets the results
// even when they can't be written.
void McpTools::FinishAnalysis(const std::shared_ptr<Analysis>& analysis)
{
    QJsonObject reply{
        {QStringLiteral("results"), analysis->results},
        {QStringLiteral("vision"), QJsonObject{{QStringLiteral("endpoint"), analysis->vision.baseUrl},
                                               {QStringLiteral("model"), analysis->vision.model}}},
    };
    // "both" passes the two tests. They limit what is written; the reply holds whatever the server
    // returned.
    const bool captions = analysis->mode != QLatin1StringView("tags");
    const bool tags = analysis->mode != QLatin1StringView("caption");
    QJsonArray updates;
    for (const QJsonValue& value : std::as_const(analysis->results)) {
        const QJsonObject entry = value.toObject();
        if (entry.contains(QStringLiteral("error")))
            continue;
        QJsonObject update{{QStringLiteral("uid"), entry.value(QStringLiteral("uid"))}};
        if (const QString caption = entry.value(QStringLiteral("caption")).toString(); captions && !caption.isEmpty())
            update.insert(QStringLiteral("caption"), caption);
        if (const QJsonArray list = entry.value(QStringLiteral("tags")).toArray(); tags && !list.isEmpty())
            update.insert(QStringLiteral("tags"), list);
        // The uid is always there, so a size of 1 means that there is nothing to write for this
        // item.
        if (update.size() > 1)
            updates << update;
    }

    bool applied = false;
    int updated = 0;
    if (analysis->apply && !updates.isEmpty()) {
        QString error;
        // Permission is asked only now, since analysing changes nothing. A refusal becomes a note
        // in the reply and doesn't fail the call.
        if (!m_backend || !m_backend->AllowWrites()) {
            reply.insert(QStringLiteral("note"), QStringLiteral("Results were not written because board edits are "
                                                                "disabled. Enable them in Scripts > MCP Integration."));
        } else if (!ActivateBoard(analysis->boardId, &error)) {
            reply.insert(QStringLiteral("applyError"), error);
        } else {
            // All updates go into a single run, which is what makes them one undo step.
            QJsonObject opts{{QStringLiteral("tagMode"), QStringLiteral("add")}, {QStringLiteral("updates"), updates}};
            const QString source = QString::fromUtf8(scripts::kUpdate).arg(LuaTable(opts));
            const ScriptResult result = RunScript(source, QStringLiteral("mcp-analyze-apply"), true, kApplyTimeoutMs);
            if (result.ok) {
                applied = true;
                updated = result.value.toObject().value(QStringLiteral("updated")).toInt();
            } else {
                reply.insert(QStringLiteral("applyError"), result.errorMessage);
            }
        }
    }
    // Both members are present in every reply, as false and 0 when nothing was written.
    reply.insert(QStringLiteral("applied"), applied);
    reply.insert(QStringLiteral("updated"), updated);
    // An error only if no picture succeeded: one caption out of three is a success, and a failed
    // write shows in "applyError" alone.
    AnswerText(analysis->callback, CompactJson(reply), analysis->successes == 0);
}

} // namespace tessary::mcp
