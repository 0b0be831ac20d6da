/*
 * Compares the CPU time of playing two clips to the end in the comparison window with that of
 * ffmpeg decoding both to RGB. The playback runs in this process and is read with RUSAGE_SELF;
 * ffmpeg runs as a child process and is read with RUSAGE_CHILDREN.
 */
#include "app/compare/MediaComparisonWindow.h"
#include "bench/Benchmark.h"
#include "framework/compare/ComparisonController.h"
#include "framework/platform/Tools.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Waiting.h"

#include <sys/resource.h>

namespace {

// Two seconds at 30 frames per second, but one second at 60.
constexpr int kClipFrames = 60;
constexpr int kPlayTimeoutMs = 60'000;

double CpuMsOf(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    // Seconds and microseconds become milliseconds: 1 s and 250,000 µs give 1,250.
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

/// CPU time that `work` takes, of this process with all its threads (RUSAGE_SELF) or of the children it waited for.
double CpuMs(int who, const std::function<void()>& work)
{
    // The system's counters only add up, so the work's share is a difference. A child enters them
    // once it has been waited for, so `work` must not return before that.
    const double before = CpuMsOf(who);
    work();
    return CpuMsOf(who) - before;
}

QString MakeClip(const QString& name, int framesPerSecond)
{
    return test::MakeWithFfmpeg(
        name, {"-f", "lavfi", "-i", QString("testsrc2=size=1920x1080:rate=%1").arg(framesPerSecond), "-frames:v",
               QString::number(kClipFrames), "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p"});
}

void PlayThrough(const QString& a, const QString& b)
{
    compare::MediaComparisonWindow window;
    // The window lives on the stack. Were it also deleted on close, it would be destroyed twice.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    bench::Require(window.PrepareForShow(a, b), "the clips do not open");
    window.show();
    hx::compare::ComparisonController* controller = window.Controller();
    bench::Require(test::WaitUntil([&] { return controller->MasterFrameCount() == kClipFrames; }),
                   "the clips report no frames");
    controller->Play();
    // Reaching the end shows as a change to Paused. That state alone does not say where playback
    // stopped, so the frame is checked next.
    bench::Require(
        test::WaitUntil(
            [&] { return controller->GetPlaybackState() == hx::compare::ComparisonController::Playback::Paused; },
            kPlayTimeoutMs),
        "playback does not reach the end");
    bench::Require(controller->MasterFrame() == kClipFrames - 1, "playback stops short of the end");
    window.close();
}

void DecodeToRgb(const QString& clip)
{
    // The frames are converted to RGB but thrown away, so no disk writing enters the figure.
    const test::ProcessResult result =
        test::RunProcess(hx::platform::FfmpegPath(),
                         {"-v", "error", "-i", clip, "-f", "rawvideo", "-pix_fmt", "rgb24", "-y", "/dev/null"});
    bench::Require(result.exitCode == 0, "ffmpeg does not decode the clip");
}

const bench::Registration kComparePlay("compare-play", 2, [] {
    const QString a = MakeClip("compare-a.mp4", 30);
    const QString b = MakeClip("compare-b.mp4", 60);
    return bench::Comparison{bench::Median(3, [&] { return CpuMs(RUSAGE_SELF, [&] { PlayThrough(a, b); }); }),
                             bench::Median(3,
                                           [&] {
                                               return CpuMs(RUSAGE_CHILDREN, [&] {
                                                   DecodeToRgb(a);
                                                   DecodeToRgb(b);
                                               });
                                           }),
                             "ms"};
});

} // namespace
