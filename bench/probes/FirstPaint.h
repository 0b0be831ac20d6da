#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace bench {

inline constexpr const char* kFirstPaintLine = "painted";

/// Watches every object of the application, and at the first paint of a widget that `isWatched` accepts prints
/// "painted" on a line of its own and ends the process: what follows is no part of starting.
template <typename Predicate>
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(Predicate isWatched)
        : m_isWatched(std::move(isWatched))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_isWatched(watched)) {
            std::puts(kFirstPaintLine);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    Predicate m_isWatched;
};

} // namespace bench
