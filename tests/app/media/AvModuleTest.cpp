/*
 * Checks the fraction arithmetic and the decoding stream of the av module. Rescaling and rate
 * conversion run through tables of cases, while the stream test opens a generated clip, keeps one
 * frame, decodes past it and closes.
 */
#include "app/media/av/AvModule.h"
#include "tests/support/MediaFixtures.h"
#include "tests/support/Testing.h"

#include <limits>

TEST(AvModule, RescalesTimestampsRoundingHalvesAwayFromZero)
{
    // Times 90'000 this needs 77 bits, although the rescaled result fits into 64.
    constexpr qint64 kLarge = qint64(1) << 60;
    // The expected value is value * from / to, rounded: 500 * 1/30'000 divided by 1001/30'000 is
    // 500/1001, just under a half, hence 0.
    const struct {
        qint64 value;
        av::Rational from, to;
        qint64 expected;
    } cases[] = {
        {180'000, {1, 90'000}, {1, 30}, 60},        // two seconds at 30 frames a second
        {500, {1, 30'000}, {1001, 30'000}, 0},      // less than half a frame
        {1, {1, 2}, {1, 1}, 1},                     // a half goes up
        {-1, {1, 2}, {1, 1}, -1},                   // and down below zero
        {3, {1, 2}, {1, 1}, 2},                     // 1.5
        {kLarge, {1, 90'000}, {1, 90'000}, kLarge}, // a product past 64 bits
        {5, {1, 30}, {0, 1}, 0},                    // no target unit
    };
    for (const auto& c : cases)
        EXPECT_EQ(av::Rescale(c.value, c.from, c.to), c.expected) << c.value << ' ' << c.to.num << '/' << c.to.den;
}

TEST(AvModule, TurnsFrameRatesIntoFractions)
{
    // The limit holds for the numerator too, so 1e9 is cut to 65'536/1. With a limit of 200,
    // 355/113 no longer fits, and 179/57 misses the value by 0.00124 where 22/7 misses it by
    // 0.00126.
    const struct {
        double value;
        int max;
        av::Rational expected;
    } cases[] = {
        {30, 1 << 16, {30, 1}},
        {29.97, 1 << 16, {2997, 100}},
        {30'000.0 / 1001, 1 << 16, {30'000, 1001}},
        {23.976, 1 << 16, {2997, 125}},
        {0.5, 1 << 16, {1, 2}},
        {3.14159265358979, 1000, {355, 113}}, // the last convergent that fits
        {3.14159265358979, 200, {179, 57}},   // nearer than 22/7, the last convergent that fits
        {1e9, 1 << 16, {1 << 16, 1}},
        {std::numeric_limits<double>::quiet_NaN(), 1 << 16, {0, 0}},
    };
    for (const auto& c : cases) {
        const av::Rational got = av::ToRational(c.value, c.max);
        EXPECT_EQ(got, c.expected) << c.value << " gave " << got.num << '/' << got.den;
    }
}

TEST(AvModule, StreamKeepsAFrameAcrossLaterDecodesAndClosesToNothing)
{
    const std::unique_ptr<av::IVideoStream> stream = av::NewVideoStream();
    ASSERT_TRUE(stream);
    ASSERT_TRUE(stream->Open(test::MakeVideo("clip.mp4")));
    EXPECT_GT(stream->UprightSize().width(), 0);
    EXPECT_GT(av::ToDouble(stream->FrameRate({})), 0);

    ASSERT_TRUE(stream->DecodeNextFrame());
    ASSERT_TRUE(stream->KeepCurrentFrame());
    const int first = test::FrameNumberOf(stream->CurrentImage(-1));
    // Decoding on replaces the current picture, so a kept frame that merely followed it would now
    // show a later number.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(stream->DecodeNextFrame());
    EXPECT_EQ(test::FrameNumberOf(stream->KeptImage(-1)), first);
    EXPECT_NE(test::FrameNumberOf(stream->CurrentImage(-1)), first);

    // Closing drops the kept frame as well, so its picture must be fetched before.
    stream->Close();
    EXPECT_TRUE(stream->KeptImage(-1).isNull());
    EXPECT_TRUE(stream->CurrentImage(-1).isNull());
    EXPECT_FALSE(stream->DecodeNextFrame());
    EXPECT_FALSE(stream->BestEffortTimestamp());
}
