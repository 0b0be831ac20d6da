/*
 * Times fetching 100 frames one at a time through the video service, against decoding the same
 * frames in one pass with AvVideoReader.
 */
#include "app/media/av/AvVideoReader.h"
#include "bench/Benchmark.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/MediaServices.h"

#include <QEventLoop>

namespace {

constexpr int kSteppedFrames = 100;

void StepThroughService(const QString& video)
{
    // Built anew for each run, within the timed part.
    const test::MediaServices services;
    for (int index = 0; index < kSteppedFrames; ++index) {
        // Each request is answered before the next is made, as in stepping by hand. The loop's
        // exit code carries the outcome: 0 for a frame, 1 for an error.
        QEventLoop loop;
        services.Video().ExtractFrame(
            video, index, [&](const QPixmap&) { loop.exit(0); }, [&](const QString&) { loop.exit(1); });
        bench::Require(loop.exec() == 0, "a step failed");
    }
}

void DecodeInSequence(const QString& video)
{
    AvVideoReader reader;
    bench::Require(reader.Open(qUtf8Printable(video)), "the video does not open");
    // The conversion to an image is included, because the service also delivers a picture and not
    // just a decoded frame.
    for (int index = 0; index < kSteppedFrames; ++index)
        bench::Require(reader.DecodeNextFrame() && !reader.ToQImage().isNull(), "a frame does not decode");
}

const bench::Registration kFrameStep("frame-step", 2, [] {
    // Made once, before either timing starts, with exactly as many frames as are stepped through.
    const QString video =
        test::MakeWithFfmpeg("steps.mp4", {"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25", "-frames:v",
                                           QString::number(kSteppedFrames), "-c:v", "libx264", "-preset", "veryfast"});
    return bench::Comparison{bench::MedianMs(3, [&] { StepThroughService(video); }),
                             bench::MedianMs(3, [&] { DecodeInSequence(video); })};
});

} // namespace
