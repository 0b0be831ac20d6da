#include "framework/platform/Platform.h"
#include "framework/async/Background.h"
#include "framework/media/MediaPlayer.h"
#include "framework/platform/CredentialStore.h"
#include "framework/platform/Desktop.h"
#include "framework/platform/Media.h"
#include "framework/platform/Memory.h"
#include "framework/platform/Tools.h"
#include "framework/platform/Viewport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Sanitizers.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/Testing.h"

#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#ifdef Q_OS_LINUX
#include <malloc.h>
#endif

namespace platform = hx::platform;

TEST(CredentialStore, WithoutAServiceKeepsSecretsInAnOwnerOnlyFile)
{
    if (test::IsSecondProcess()) {
        EXPECT_EQ(platform::credentials::Read("kept"), "s3cret");
        EXPECT_EQ(platform::credentials::Read("deleted"), "");
        return;
    }
    if (!platform::kIsMacOS) {
        qunsetenv("TESSARY_CREDENTIAL_STORE");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + test::ScratchPath("no-bus").toUtf8());
    }
    ASSERT_TRUE(platform::credentials::Write("kept", "s3cret"));
    ASSERT_TRUE(platform::credentials::Write("deleted", "other"));
    ASSERT_TRUE(platform::credentials::Delete("deleted"));

    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    ASSERT_TRUE(QFile::exists(platform::credentials::FallbackFilePath()));
    EXPECT_FALSE(QFile::permissions(platform::credentials::FallbackFilePath()).testAnyFlags(others));
    EXPECT_TRUE(test::RunSecondProcess());
}

TEST(Desktop, OpensOnlyWebAddresses)
{
    test::ScriptedDesktop desktop;
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "smb://host/share", "http:", ""})
        EXPECT_FALSE(platform::OpenWebUrl(QUrl(address))) << address;
    EXPECT_TRUE(platform::OpenWebUrl(QUrl("HTTPS://example.org/a")));
    EXPECT_EQ(desktop.OpenedUrls(), QList<QUrl>{QUrl("https://example.org/a")});
}

TEST(Trash, TakesAFileAndReportsWhatItCannotTake)
{
    const QString path = test::WriteFile("unused.png", "x");
    EXPECT_TRUE(platform::MoveToTrash(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(platform::MoveToTrash(path));
}

TEST(Media, PlaysOnAMachineWithoutSound)
{
    qputenv("PULSE_SERVER", "unix:" + test::ScratchPath("no-server").toUtf8());
    hx::media::VideoSink sink;
    hx::media::MediaPlayer player;
    platform::AttachAudioOutput(&player)->setVolume(0.5F);
    player.setVideoSink(&sink);
    player.setSource(QUrl::fromLocalFile(test::MakeVideo("clip.mp4", {.frames = 10, .withAudio = true})));
    player.play();
    EXPECT_TRUE(test::WaitUntil([&] { return player.mediaStatus() == hx::media::MediaPlayer::EndOfMedia; }));
}

TEST(Media, APausedSeekShowsExactlyTheFrameAskedFor)
{
    hx::media::VideoSink sink;
    hx::media::MediaPlayer player;
    player.setVideoSink(&sink);
    player.setSource(QUrl::fromLocalFile(test::MakeVideo("clip.mp4", {.frames = 60})));
    ASSERT_TRUE(test::WaitUntil([&] { return player.mediaStatus() == hx::media::MediaPlayer::LoadedMedia; }));
    player.pause();

    const auto shown = [&] { return test::FrameNumberOf(sink.videoFrame().toImage()); };
    ASSERT_TRUE(test::WaitUntil([&] { return shown() == 0; }));
    for (const int frame : {30, 1, 47, 20}) {
        platform::SeekPlayer(&player, platform::PausedSeekPositionMs(frame, 30));
        ASSERT_TRUE(test::WaitUntil([&] { return shown() == frame; })) << frame << " shows " << shown();
    }
}

TEST(Viewport, OpenGLComesFromItsModuleAndIsPlainWithoutIt)
{
    using hx::platform::CreateViewport;
    using hx::platform::ViewportKind;
    const std::unique_ptr<QWidget> plain(CreateViewport(ViewportKind::Plain));
    EXPECT_FALSE(plain->inherits("QOpenGLWidget"));
    const std::unique_ptr<QWidget> openGL(CreateViewport(ViewportKind::OpenGL));
    // Windows of the offscreen and minimal platforms cannot show Qt's OpenGL widget, so the viewport is plain there.
    if (!hx::platform::CanHostOpenGLViewport()) {
        EXPECT_FALSE(openGL->inherits("QOpenGLWidget"));
        GTEST_SKIP() << "the viewport's module is reached only where the windows can show OpenGL";
    }
    if (test::IsSecondProcess()) {
        EXPECT_FALSE(openGL->inherits("QOpenGLWidget"));
        return;
    }
    EXPECT_TRUE(openGL->inherits("QOpenGLWidget"));
    EXPECT_TRUE(test::RunSecondProcessWithoutModules());
}

TEST(Background, DropsTheResultWhenItsContextIsGone)
{
    QList<int> results;
    const auto collect = [&](int value) { results << value; };
    QObject living;
    auto doomed = std::make_unique<QObject>();
    hx::RunInBackground(
        doomed.get(), [] { return 1; }, collect);
    hx::RunInBackground(
        &living, [] { return 2; }, collect);
    doomed.reset();

    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(test::WaitUntil([&] { return !results.isEmpty(); }));
    EXPECT_EQ(results, QList<int>{2});
}

TEST(ProportionalMemory, CountsWhatTheProcessTouchesAndNoLongerWhatItFrees)
{
    if (!QFileInfo::exists("/proc/self/smaps_rollup"))
        GTEST_SKIP() << "the system does not tell a process's proportional memory";
    // Large beside what the other processes move: the process's share of the libraries it maps with them changes as
    // they start and end, by a few megabytes beside a full suite.
    constexpr qint64 kBufferBytes = qint64{256} << 20;
    const std::optional<qint64> before = platform::ProportionalMemoryBytes();
    ASSERT_TRUE(before);
    auto buffer = std::make_unique<char[]>(kBufferBytes);
    std::fill_n(buffer.get(), kBufferBytes, 1);
    const std::optional<qint64> touched = platform::ProportionalMemoryBytes();
    buffer.reset();
    const std::optional<qint64> freed = platform::ProportionalMemoryBytes();
    ASSERT_TRUE(touched && freed);
    EXPECT_GE(*touched - *before, kBufferBytes * 9 / 10);
    // The sanitizer's allocator holds freed memory back, to catch uses of it, so the process keeps it.
    if (!test::kSanitized) {
        EXPECT_LE(*freed - *before, kBufferBytes / 10);
    }
}

// With a heap for each thread, each keeping some of what its thread freed, the loaders' heaps held megabytes at rest.
TEST(ProportionalMemory, ThreadsShareAFewHeaps)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "only Linux's heap tells how many heaps it has";
#else
    if (test::kSanitized)
        GTEST_SKIP() << "the sanitizer's allocator keeps heaps of its own";
    // In a process of its own: the heap fixes how many it may have once it has made a few.
    if (!test::IsSecondProcess()) {
        EXPECT_TRUE(test::RunSecondProcess());
        return;
    }
    platform::ShareFewHeapsAmongThreads();
    constexpr int kThreads = platform::kThreadHeaps * 3;
    // Each thread holds a block until all have one, so that none takes over the heap of a thread that has ended.
    std::latch allocated(kThreads);
    std::latch counted(1);
    std::vector<void*> blocks(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            blocks[i] = std::malloc(64);
            allocated.count_down();
            counted.wait();
        });
    }
    allocated.wait();
    const qsizetype heaps = [] {
        char* report = nullptr;
        size_t reportSize = 0;
        FILE* stream = open_memstream(&report, &reportSize);
        if (!stream)
            return qsizetype{0};
        malloc_info(0, stream);
        std::fclose(stream);
        const qsizetype count = QByteArray(report, qsizetype(reportSize)).count("<heap nr=");
        std::free(report);
        return count;
    }();
    counted.count_down();
    for (std::thread& thread : threads)
        thread.join();
    for (void* block : blocks)
        std::free(block);
    EXPECT_GE(heaps, 1);
    EXPECT_LE(heaps, platform::kThreadHeaps);
#endif
}

// A tool went on running after the program that started it was killed, writing into a folder that nothing cleans.
TEST(Tools, DieWithTheProgramThatStartedThem)
{
    if (!hx::platform::kIsLinux)
        GTEST_SKIP() << "only Linux lets a child follow its parent";
    const QString pidFile = test::ScratchPath("tool.pid");
    if (test::IsSecondProcess()) {
        QProcess tool;
        platform::StartTool(tool, "sleep", {"60"});
        ASSERT_TRUE(tool.waitForStarted());
        test::WriteFile("tool.pid", QByteArray::number(tool.processId()));
        // As a kill would: no destructor ends the tool.
        std::_Exit(EXIT_SUCCESS);
    }
    EXPECT_TRUE(test::RunSecondProcess());
    const auto pid = pid_t(test::ReadFile(pidFile).toLongLong());
    ASSERT_GT(pid, 0);
    const auto gone = [pid] {
        // A child that nobody has reaped yet is as good as gone.
        return ::kill(pid, 0) != 0 || test::ReadFile(QString("/proc/%1/stat").arg(pid)).contains(") Z ");
    };
    const bool died = test::WaitUntil(gone);
    if (!died)
        ::kill(pid, SIGKILL);
    EXPECT_TRUE(died);
}
