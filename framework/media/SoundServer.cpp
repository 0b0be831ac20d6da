#include "framework/media/SoundServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>

#include <mutex>
#include <optional>

namespace hx::media {
namespace {

constexpr int kLongestAnswerMs = 500;

/// Runs the loop until `done`; false when the loop fails or the deadline passes first.
template <typename Done>
bool RunUntil(pa_mainloop* loop, const QDeadlineTimer& deadline, Done done)
{
    while (!done()) {
        const qint64 leftMs = deadline.remainingTime();
        if (leftMs <= 0)
            return false;
        if (pa_mainloop_prepare(loop, int(leftMs * 1000)) < 0 || pa_mainloop_poll(loop) < 0 ||
            pa_mainloop_dispatch(loop) < 0)
            return false;
    }
    return true;
}

/// One connection, kept between questions and made again when it was lost. Nothing runs it between questions: it
/// subscribes to nothing, so nothing waits on it.
class Connection
{
public:
    ~Connection() { Close(); }

    /// The names of all capture devices, monitors of outputs among them; none when the server does not answer.
    std::optional<QSet<QByteArray>> Sources()
    {
        const QDeadlineTimer deadline(kLongestAnswerMs);
        // Nothing ran a kept connection to learn that its server went away, maybe to come back since: its question
        // fails, and a new connection asks again.
        const bool kept = IsReady();
        std::optional<QSet<QByteArray>> names = Ask(deadline);
        if (!names && kept)
            names = Ask(deadline);
        return names;
    }

private:
    bool IsReady() const { return m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY; }

    std::optional<QSet<QByteArray>> Ask(const QDeadlineTimer& deadline)
    {
        if (!Connect(deadline)) {
            Close();
            return std::nullopt;
        }
        struct Answer {
            QSet<QByteArray> names;
            bool complete = false;
        } answer;
        const auto listed = [](pa_context*, const pa_source_info* source, int last, void* data) {
            auto* answer = static_cast<Answer*>(data);
            if (last > 0)
                answer->complete = true;
            else if (last == 0)
                answer->names.insert(source->name);
        };
        pa_operation* question = pa_context_get_source_info_list(m_context, listed, &answer);
        if (!question) {
            Close();
            return std::nullopt;
        }
        // The operation ends, answered or cancelled, also when the server drops the connection.
        RunUntil(m_loop, deadline, [&] { return pa_operation_get_state(question) != PA_OPERATION_RUNNING; });
        // A late answer must not reach `answer`.
        pa_operation_cancel(question);
        pa_operation_unref(question);
        if (!answer.complete) {
            Close();
            return std::nullopt;
        }
        return answer.names;
    }

    bool Connect(const QDeadlineTimer& deadline)
    {
        if (IsReady())
            return true;
        Close();
        m_loop = pa_mainloop_new();
        const QByteArray name = QCoreApplication::applicationName().toUtf8();
        m_context = pa_context_new(pa_mainloop_get_api(m_loop), name.isEmpty() ? "audio" : name.constData());
        // Never starts a server of its own where none runs.
        if (!m_context || pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        RunUntil(m_loop, deadline, [&] {
            const pa_context_state_t state = pa_context_get_state(m_context);
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        });
        return pa_context_get_state(m_context) == PA_CONTEXT_READY;
    }

    void Close()
    {
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
            m_context = nullptr;
        }
        if (m_loop) {
            pa_mainloop_free(m_loop);
            m_loop = nullptr;
        }
    }

    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
};

} // namespace

QSet<QByteArray> SourcesGoneFromSoundServer()
{
    static std::mutex mutex;
    static Connection connection;
    static QSet<QByteArray> seen;
    const std::lock_guard lock(mutex);
    const std::optional<QSet<QByteArray>> now = connection.Sources();
    if (!now)
        return {};
    seen.unite(*now);
    return QSet<QByteArray>(seen).subtract(*now);
}

} // namespace hx::media
