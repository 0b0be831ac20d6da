/*
 * Runs a Python script as a child process and exchanges JSON with it, one object per line.
 * Commands go to its standard input, and the events it prints are queued in m_events when Qt
 * signals new output. Connect, Reply and Closed all wait through Take, which removes the event it
 * returns, so each event answers one call. Clients share the process and the queue, and are told
 * apart by the name in each event.
 */
#include "tests/app/automation/AutomationClient.h"

#include "tests/support/Files.h"
#include "tests/support/Waiting.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace test {

AutomationClients::AutomationClients(const QString& discoveryPath)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { ReadEvents(); });
    m_process.start(SourcePath(".cache/test-python/bin/python"),
                    {SourcePath("tests/app/automation/automation_client.py"), discoveryPath});
    EXPECT_TRUE(m_process.waitForStarted()) << m_process.errorString().toStdString();
}

AutomationClients::~AutomationClients()
{
    Command({{"op", "quit"}});
    m_process.closeWriteChannel();
    if (!WaitUntil([this] { return m_process.state() == QProcess::NotRunning; }))
        m_process.kill();
    m_process.waitForFinished();
}

void AutomationClients::Command(const QJsonObject& command)
{
    // Compact JSON escapes line breaks inside strings, so the newline added here is the only one
    // and ends the command.
    m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    // Also from within a script that holds this thread, where no event loop writes it.
    m_process.waitForBytesWritten();
}

void AutomationClients::ReadEvents()
{
    m_pending += m_process.readAllStandardOutput();
    qsizetype newline;
    // Output may arrive cut anywhere: of {"a":1}\n{"b" the first object is queued, and {"b" stays
    // in m_pending until its newline comes.
    while ((newline = m_pending.indexOf('\n')) >= 0) {
        m_events << QJsonDocument::fromJson(m_pending.left(newline)).object();
        m_pending.remove(0, newline + 1);
    }
}

// Looks only at what is queued now, without waiting or removing anything.
bool AutomationClients::Has(const QString& name, const std::function<bool(const QJsonObject&)>& match)
{
    return std::any_of(m_events.begin(), m_events.end(),
                       [&](const QJsonObject& event) { return event["name"] == name && match(event); });
}

// Takes the oldest match and leaves other events in order. If none comes in time, the test fails
// and the result is undefined.
QJsonValue AutomationClients::Take(const QString& name, const std::function<bool(const QJsonObject&)>& match)
{
    QJsonValue found(QJsonValue::Undefined);
    const bool taken = WaitUntil([&] {
        for (qsizetype i = 0; i < m_events.size(); ++i) {
            if (m_events[i]["name"] == name && match(m_events[i])) {
                found = m_events.takeAt(i);
                return true;
            }
        }
        return false;
    });
    EXPECT_TRUE(taken) << "no such event of " << name.toStdString();
    return found;
}

bool AutomationClients::Connect(const QString& name, const QString& auth, const QJsonObject& extra)
{
    QJsonObject command = extra;
    command["op"] = "connect";
    command["name"] = name;
    command["auth"] = auth;
    Command(command);
    // Failure and closing end the wait too, so a refused connection returns false at once. That
    // closing event is then used up and no longer there for Closed.
    const QJsonValue event = Take(name, [](const QJsonObject& e) {
        return e["event"] == "open" || e["event"] == "failed" || e["event"] == "closed";
    });
    return event["event"] == "open";
}

void AutomationClients::Send(const QString& name, const QJsonObject& message)
{
    SendText(name, QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void AutomationClients::SendText(const QString& name, const QString& text)
{
    Command({{"op", "send"}, {"name", name}, {"text", text}});
}

void AutomationClients::Close(const QString& name)
{
    Command({{"op", "close"}, {"name", name}});
}

QJsonValue AutomationClients::Reply(const QString& name, const QJsonValue& id)
{
    return Take(name, [&](const QJsonObject& e) {
        // Messages without an id stay queued for other calls.
        const QJsonObject data = e["data"].toObject();
        return e["event"] == "message" && data.contains("id") && data["id"] == id;
    })["data"];
}

QJsonValue AutomationClients::Closed(const QString& name)
{
    return Take(name, [](const QJsonObject& e) { return e["event"] == "closed"; });
}

} // namespace test
