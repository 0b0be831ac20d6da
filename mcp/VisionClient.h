#pragma once

#include "mcp/BoardBackend.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace tessary::mcp {

/// What a look for a vision server found.
struct VisionProbeResult {
    /// The normalised base URL that was asked; empty when no loopback server answered.
    QString baseUrl;
    /// As the server listed them, without duplicates.
    QStringList models;
    /// Worded for the user; empty on success.
    QString error;

    bool ok() const { return error.isEmpty(); }
};

/// A client of a vision model behind an OpenAI-compatible HTTP API on the user's machine: it finds a server and its
/// models, settles which to use, and turns the model's free-form answer about one image into a caption or tags.
/// Every operation reports once through its callback, on the GUI thread; nothing is kept between operations but the
/// requests in flight.
class VisionClient : public QObject
{
    Q_OBJECT

public:
    using ProbeCallback = std::function<void(const VisionProbeResult&)>;
    using ResolveCallback = std::function<void(const VisionConfig& config, const QString& error)>;
    using AnalyzeCallback = std::function<void(const QString& caption, const QStringList& tags, const QString& error)>;

    explicit VisionClient(QObject* parent = nullptr);
    /// Aborts what is in flight.
    ~VisionClient() override;

    /// Asks the configured base URL alone, or without a usable one the usual loopback ports one after another.
    void Probe(const VisionConfig& config, ProbeCallback callback);
    /// Calls back before returning when the base URL and the model are both set; otherwise probes and picks a model.
    void Resolve(const VisionConfig& config, ResolveCallback callback);
    /// `mode` "tags", "both" or anything else for a caption; `maxChars` 0 or less cuts nothing. An unusable
    /// configuration is reported before this returns. The server has until `deadline` to answer (for both halves
    /// of "both"): a local model may take minutes. Then its request is aborted and the error says so.
    void Analyze(const VisionConfig& config, const QString& imageBase64, const QString& mimeType, const QString& mode,
                 const QString& language, int maxChars, QDeadlineTimer deadline, AnalyzeCallback callback);
    /// Aborts every request in flight; each reports its cancellation through its callback. A caption and tags
    /// analysis that is cut short sends no second request.
    void AbortAll();

private:
    struct LoopbackProbe {
        QStringList candidates;
        int next = 0;
        QString lastError;
        QString apiKey;
        ProbeCallback callback;
    };

    void ProbeNext(const std::shared_ptr<LoopbackProbe>& probe);
    void ProbeOne(const QString& baseUrl, const QString& apiKey, ProbeCallback callback);
    void AnalyzeOne(const VisionConfig& config, const QString& imageBase64, const QString& mimeType,
                    const QString& mode, const QString& language, int maxChars, QDeadlineTimer deadline,
                    AnalyzeCallback callback);
    /// Body, and the error worded for the user; empty on success.
    using ReplyHandler = std::function<void(const QByteArray& body, const QString& error)>;
    /// Tracks the request, aborts it after `timeoutMs`, or once no byte has come for `stallMs` after the headers, and
    /// hands the outcome to `done`. `baseUrl` names the server in errors.
    /// `timeoutMs` is what is left of the call's own time when `callDeadline` holds, and its end is told as such.
    void Send(QNetworkReply* reply, const QString& baseUrl, qint64 timeoutMs, int stallMs, ReplyHandler done,
              bool callDeadline = false);

    QNetworkAccessManager* m_network = nullptr;
    QList<QPointer<QNetworkReply>> m_inFlight;
    /// Counts the calls of AbortAll(), so that a sequence of requests sees that it was cut short.
    quint64 m_aborts = 0;
};

namespace vision {

// The readers of the server's answers, open to tests.

/// The base URL ending in "/v1", without query and fragment; empty when it is unusable.
QString NormalizeBaseUrl(const QString& baseUrl);
/// The first model whose name holds the most wanted fragment, else the first model.
QString PickModel(const QStringList& models);
QString BuildPrompt(const QString& mode, const QString& language);
/// At most 10 tags, first spelling kept.
QStringList ParseTags(const QString& answer);
QString ParseCaption(const QString& answer, int maxChars);

} // namespace vision

} // namespace tessary::mcp
