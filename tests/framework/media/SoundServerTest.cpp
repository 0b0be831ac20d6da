#include "framework/media/Audio.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/Testing.h"

#include <QBuffer>
#include <QProcess>

#include <array>

namespace {

constexpr int kProcesses = 100;
constexpr int kTalkers = 4;

/// A client of the sound server, which changes the speaker's volume over and over until it goes, so that the
/// server has news for every client all the time.
class TalkingClient
{
public:
    TalkingClient()
    {
        m_process.start("sh", {"-c", "while :; do pactl set-sink-volume @DEFAULT_SINK@ 50%; "
                                     "pactl set-sink-volume @DEFAULT_SINK@ 60%; done"});
    }
    ~TalkingClient()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

} // namespace

// Qt 6.4 let go of its line to the sound server without its own lock as the process ended: what the server said just
// then made a process that had played something abort, now and then, after all its tests had passed.
TEST(SoundServer, AProcessThatPlayedEndsCleanlyWhileTheServerTalks)
{
    if (!qEnvironmentVariableIsSet("PULSE_SERVER"))
        GTEST_SKIP() << "needs the sound server of scripts/with-audio";
    if (test::IsSecondProcess()) {
        QBuffer silence;
        silence.setData(QByteArray(44100, 0));
        silence.open(QIODevice::ReadOnly);
        hx::media::AudioSink sink(hx::media::MediaDevices::defaultAudioOutput(),
                                  {44100, 1, hx::media::SampleFormat::Int16});
        sink.start(&silence);
        EXPECT_TRUE(test::WaitUntil([&] { return sink.processedUSecs() > 0; }));
        return;
    }
    const std::array<TalkingClient, kTalkers> talkers;
    for (int process = 0; process < kProcesses; ++process)
        ASSERT_TRUE(test::RunSecondProcess()) << process;
}
