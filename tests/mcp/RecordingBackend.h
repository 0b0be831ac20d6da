#pragma once

#include "mcp/BoardBackend.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTimer>

#include <functional>

namespace test {

/// A backend that keeps every run it is asked for and answers each as `answer` says (by default: ok, null value). The
/// library's own work, the scripts it writes and what it makes of a result, is what tests read from it.
class RecordingBackend : public tessary::mcp::BoardBackend
{
public:
    struct Run {
        QString source;
        QString chunkName;
        bool allowWrites = false;
        int timeoutMs = 0;
        tessary::mcp::ResultSize resultSize = tessary::mcp::ResultSize::Bounded;
    };

    bool ready = true;
    bool writesAllowed = false;
    QString stubs;
    tessary::mcp::VisionConfig vision;
    std::function<tessary::mcp::ScriptResult(const Run&)> answer;
    QList<Run> runs;

    bool IsReady() const override { return ready; }
    bool AllowWrites() const override { return writesAllowed; }
    tessary::mcp::ScriptResult RunScript(const QString& source, const QString& chunkName, bool allowWrites,
                                         int timeoutMs, tessary::mcp::ResultSize resultSize) override
    {
        runs << Run{source, chunkName, allowWrites, timeoutMs, resultSize};
        if (answer)
            return answer(runs.constLast());
        tessary::mcp::ScriptResult result;
        result.ok = true;
        return result;
    }
    QString Stubs() override { return stubs; }
    tessary::mcp::VisionConfig GetVisionConfig() const override { return vision; }
};

inline tessary::mcp::ScriptResult Returned(const QJsonValue& value)
{
    tessary::mcp::ScriptResult result;
    result.ok = true;
    result.value = value;
    return result;
}

inline QJsonObject Json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

/// Runs an event loop of its own until `condition` holds, as a script that awaits something does.
inline void RunNestedLoopUntil(const std::function<bool()>& condition)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(1);
    loop.exec();
}

} // namespace test
