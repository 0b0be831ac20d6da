/*
 * Plays and loads small generated clips to check what the media player reports, when it reports
 * it, and how the frames from its sink convert and paint. Reports are recorded together with the
 * call running at the time, since several must arrive before that call returns. One test runs
 * again in a second process that has no playback support. The frame tests compare a directly
 * painted frame with one converted to an image first.
 */
#include "framework/media/MediaPlayer.h"
#include "framework/media/VideoSink.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Testing.h"

#include <QPainter>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <mutex>

using hx::media::MediaPlayer;

namespace {

/// What the player reported, in order, with the call that was running when it did.
struct Reports {
    // Set `during` before a call to tag what it causes. The handlers capture this object, so
    // declare it after the player: it is then destroyed first, and its context cuts the
    // connections.
    explicit Reports(MediaPlayer* player)
    {
        QObject::connect(player, &MediaPlayer::playbackStateChanged, &context,
                         [this](MediaPlayer::PlaybackState state) {
                             heard.append({during, "state", state});
                         });
        QObject::connect(player, &MediaPlayer::mediaStatusChanged, &context, [this](MediaPlayer::MediaStatus status) {
            heard.append({during, "status", status});
        });
        QObject::connect(player, &MediaPlayer::errorOccurred, &context, [this](MediaPlayer::Error error) {
            heard.append({during, "error", error});
        });
    }

    struct Report {
        QString call;
        QString what;
        int value;
        friend bool operator==(const Report&, const Report&) = default;
    };

    bool Contains(const Report& report) const { return heard.contains(report); }

    QObject context;
    QString during;
    QList<Report> heard;
};

} // namespace

TEST(MediaPlayer, ReportsFromWithinTheCallsThatCauseIt)
{
    MediaPlayer player;
    Reports reports(&player);
    player.setSource(QUrl::fromLocalFile(test::MakeVideo("clip.mp4", {.frames = 30})));
    ASSERT_TRUE(test::WaitUntil([&] { return player.mediaStatus() == MediaPlayer::LoadedMedia; }));
    player.play();
    ASSERT_TRUE(test::WaitUntil([&] { return player.playbackState() == MediaPlayer::PlayingState; }));

    reports.during = "stop";
    player.stop();
    // Checked with no wait in between, so the state change has to be reported before stop()
    // returns.
    EXPECT_TRUE(reports.Contains({"stop", "state", MediaPlayer::StoppedState}));

    // Qt stops a playing player before it takes the new source.
    const QUrl clip = player.source();
    player.play();
    ASSERT_TRUE(test::WaitUntil([&] { return player.playbackState() == MediaPlayer::PlayingState; }));
    QUrl sourceWhileStopping;
    // Records which source the player names at the moment it stops; it must still be the old clip,
    // not the empty one being set.
    QObject::connect(&player, &MediaPlayer::playbackStateChanged, &reports.context,
                     [&] { sourceWhileStopping = player.source(); });
    reports.during = "release";
    player.setSource({});
    EXPECT_TRUE(reports.Contains({"release", "state", MediaPlayer::StoppedState}));
    EXPECT_TRUE(reports.Contains({"release", "status", MediaPlayer::NoMedia}));
    EXPECT_EQ(sourceWhileStopping, clip);
    EXPECT_TRUE(player.source().isEmpty());
    EXPECT_EQ(player.duration(), 0);
}

TEST(MediaPlayer, WithoutPlaybackSupportEverySourceFailsAtOnceUntilItIsGivenUp)
{
    // The first process only starts the second one and passes on its verdict. Everything below
    // runs in the second process, where the playback modules are missing.
    if (!test::IsSecondProcess()) {
        EXPECT_TRUE(test::RunSecondProcessWithoutModules());
        return;
    }
    MediaPlayer player;
    Reports reports(&player);
    const QUrl clip = QUrl::fromLocalFile(test::MakeVideo("clip.mp4", {.frames = 30}));
    // The same source is set twice, yet the list below holds one status and one error: the
    // repeated call reports nothing new.
    for (int time = 0; time < 2; ++time) {
        reports.during = "load";
        player.setSource(clip);
    }
    EXPECT_EQ(reports.heard, QList<Reports::Report>({{"load", "status", MediaPlayer::InvalidMedia},
                                                     {"load", "error", MediaPlayer::ResourceError}}));
    EXPECT_EQ(player.mediaStatus(), MediaPlayer::InvalidMedia);
    EXPECT_EQ(player.error(), MediaPlayer::ResourceError);
    player.play();
    EXPECT_EQ(player.playbackState(), MediaPlayer::StoppedState);

    reports.during = "release";
    player.setSource({});
    EXPECT_TRUE(reports.Contains({"release", "status", MediaPlayer::NoMedia}));
    // Giving up the source clears the error as well.
    EXPECT_EQ(player.error(), MediaPlayer::NoError);
    EXPECT_EQ(player.source(), QUrl());

    // The audio settings have to be kept even with no back end to apply them to.
    hx::media::AudioOutput output;
    output.setVolume(0.25F);
    output.setMuted(true);
    EXPECT_FLOAT_EQ(output.volume(), 0.25F);
    EXPECT_TRUE(output.isMuted());
}

// A wait for the program to be at rest sees the players that load, as their back end loads on threads of its own.
TEST(MediaPlayer, IsListedAsLoadingUntilItsSourceLoadsFailsOrIsGivenUp)
{
    const QUrl clip = QUrl::fromLocalFile(test::MakeVideo("clip.mp4", {.frames = 30}));
    // Its content is 4096 equal letters, which no back end can open as a video.
    const QUrl broken = QUrl::fromLocalFile(test::WriteFile("broken.mp4", QByteArray(4096, 'x')));
    using Players = QList<const MediaPlayer*>;
    // Players left loading by an earlier test would spoil the comparisons below.
    ASSERT_EQ(MediaPlayer::Loading(), Players());
    {
        MediaPlayer player;
        MediaPlayer other;
        player.setSource(clip);
        other.setSource(clip);
        EXPECT_EQ(MediaPlayer::Loading(), Players({&player, &other}));
        ASSERT_TRUE(test::WaitUntil([&] { return MediaPlayer::Loading().isEmpty(); }));
        EXPECT_EQ(player.mediaStatus(), MediaPlayer::LoadedMedia);

        // A back end may fail it from within the call.
        player.setSource(broken);
        ASSERT_TRUE(test::WaitUntil([&] { return MediaPlayer::Loading().isEmpty(); }));
        EXPECT_NE(player.error(), MediaPlayer::NoError);

        player.setSource(clip);
        // Given up right after it was set: the player must leave the list at once, without waiting
        // for the load to end.
        player.setSource({});
        EXPECT_EQ(MediaPlayer::Loading(), Players());
        player.setSource(clip);
        other.setSource({});
        // Both players may still be loading when the scope ends, so their destruction has to take
        // them off the list.
        other.setSource(clip);
    }
    EXPECT_EQ(MediaPlayer::Loading(), Players());
}

namespace {

/// The first `count` frames that `sink` hands over, each kept.
QList<hx::media::VideoFrame> PlayFrames(const QString& video, int count)
{
    MediaPlayer player;
    hx::media::VideoSink sink;
    player.setVideoSink(&sink);
    player.setSource(QUrl::fromLocalFile(video));
    QList<hx::media::VideoFrame> frames;
    // Direct, so that every frame counts: the player goes on while the test paints.
    const auto lock = std::make_shared<std::mutex>();
    // Runs in whichever thread emits the signal, so the lock guards the list against the waiting
    // test. Invalid frames and those beyond `count` are skipped.
    QObject::connect(
        &sink, &hx::media::VideoSink::videoFrameChanged, &sink,
        [&frames, lock, count](const hx::media::VideoFrame& frame) {
            const std::lock_guard guard(*lock);
            if (frame.isValid() && frames.size() < count)
                frames << frame;
        },
        Qt::DirectConnection);
    player.play();
    const bool played = test::WaitUntil([&] {
        const std::lock_guard guard(*lock);
        return frames.size() == count;
    });
    // The handler writes to `frames` by reference, and that list is destroyed before the sink.
    // Detaching the sink first keeps late frames from reaching it.
    player.setVideoSink(nullptr);
    const std::lock_guard guard(*lock);
    // After a timeout the list is shorter than asked for and is still returned; callers have to
    // cope with that.
    EXPECT_TRUE(played) << frames.size();
    return frames;
}

/// The largest difference of a colour channel between two pictures of one size.
int LargestDifference(const QImage& a, const QImage& b)
{
    // Walks over the size of the first picture, so the second must not be smaller. A pixel that
    // differs by 3 in red and 9 in blue counts as 9.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

QImage Painted(const hx::media::VideoFrame& frame, QSize size)
{
    QImage painted(size, QImage::Format_RGB32);
    // Starts from black, so any part the frame does not cover shows up in a comparison.
    painted.fill(Qt::black);
    QPainter painter(&painted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    frame.paint(&painter, painted.rect());
    return painted;
}

} // namespace

// A frame was converted whole at every paint, however small it was drawn, and a 4K video left the window no time for
// anything else, showing a few frames a second. A frame is converted once, or at the size it is drawn at, and looks
// the same either way.
TEST(VideoSink, AFrameIsConvertedOnceAndLooksTheSameAtTheSizeItIsDrawn)
{
    // One format has 8 bits per channel, the other 10, so both depths go through the conversion.
    for (const char* pixelFormat : {"yuv420p", "yuv420p10le"}) {
        SCOPED_TRACE(pixelFormat);
        // If no frame arrived, value(0) yields a default one and the null check below ends the
        // test.
        const hx::media::VideoFrame frame =
            PlayFrames(test::MakeVideo(QString("clip-%1.mp4").arg(pixelFormat),
                                       {.size = {320, 180}, .pixelFormat = pixelFormat}),
                       1)
                .value(0);
        const QImage picture = frame.toImage();
        ASSERT_FALSE(picture.isNull());
        // First the video's own size, then half of it, where the frame may be converted at the
        // smaller size.
        for (const QSize size : {QSize(320, 180), QSize(160, 90)}) {
            // The reference takes the other route: the whole converted picture, scaled by the
            // painter with the same smoothing. The two scalings may round differently, so a
            // channel may be off by up to 8.
            QImage drawn(size, QImage::Format_RGB32);
            drawn.fill(Qt::black);
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(drawn.rect(), picture);
            painter.end();
            EXPECT_LE(LargestDifference(Painted(frame, size), drawn), 8) << size.width();
            EXPECT_EQ(Painted(frame, size), Painted(frame, size)) << size.width();
        }
        // Equal cache keys mean the same image data: the first conversion was kept and handed out
        // again, even after the paints in between.
        EXPECT_EQ(frame.toImage().cacheKey(), picture.cacheKey());
    }
}
