#pragma once

#include <QEvent>
#include <QSet>
#include <QUuid>

#include <utility>

/// Sent to a board's canvas to pause some or all of its videos and audio clips, without an undo step.
class PausePlaybackEvent : public QEvent
{
public:
    explicit PausePlaybackEvent(QSet<QUuid> items)
        : QEvent(type())
        , m_items(std::move(items))
    {
    }

    static Type type()
    {
        static const auto registered = Type(registerEventType());
        return registered;
    }

    const QSet<QUuid>& items() const { return m_items; }
    void SetPauseAll(bool pauseAll) { m_pauseAll = pauseAll; }
    bool ShouldPauseAll() const { return m_pauseAll; }

private:
    QSet<QUuid> m_items;
    bool m_pauseAll = false;
};
