/*
 * Drives the video service's re-encode queue with fake items that encode nothing. Each start
 * appends the item's letter to one shared string, which thus shows what started, in which order
 * and how often. Jobs end only when a test says so.
 */
#include "tests/support/MediaServices.h"
#include "tests/support/Testing.h"

#include <map>

class QueuedVideo : public QObject, public IReencodeTarget
{
public:
    QueuedVideo(char name, QString& started)
        : m_name(name)
        , m_started(started)
    {
    }

    bool IsReencoding() const override { return running; }
    void StartReencoding() override
    {
        running = true;
        m_started += m_name;
    }
    void CancelReencode() override { running = false; }

    bool running = false;

private:
    char m_name;
    QString& m_started;
};

class ReencodeQueue : public ::testing::Test
{
protected:
    void Enqueue(const std::string& names)
    {
        // A repeated letter queues the same object again, as try_emplace keeps an existing item.
        // Map nodes never move, so pointers to earlier items stay valid.
        for (const char name : names)
            services.Video().EnqueueReencode(QPointer(&videos.try_emplace(name, name, started).first->second));
    }
    void Complete(char name)
    {
        videos.at(name).running = false;
        services.Video().OnReencodeCompleted(&videos.at(name));
    }

    QString started;
    std::map<char, QueuedVideo> videos;
    test::MediaServices services;
};

TEST_F(ReencodeQueue, RunsOneAtATimeAndPassesOverDeletedAndCancelledItems)
{
    Enqueue("abcdeabd");
    EXPECT_EQ(started, "a");
    videos.erase('b');
    services.Video().CancelReencodeItem(&videos.at('c'));
    Complete('a');
    EXPECT_EQ(started, "ad");
    // The second d in the queue must not start again here, so e is next.
    Complete('d');
    Complete('e');
    EXPECT_EQ(started, "ade");
}

TEST_F(ReencodeQueue, DeletingTheRunningItemStartsTheNext)
{
    Enqueue("abc");
    videos.erase('a');
    test::FlushEvents();
    EXPECT_EQ(started, "ab");
}

TEST_F(ReencodeQueue, AJobFromBeforeATabSwitchRunsOnWithoutReleasingTheNewQueue)
{
    Enqueue("ab");
    services.Rebuild();
    EXPECT_TRUE(videos.at('a').running);
    Enqueue("cd");
    // Were this end credited to the new queue, d would start beside c and give "acd".
    Complete('a');
    EXPECT_EQ(started, "ac");
}
