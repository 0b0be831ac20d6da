/*
 * Walks TagPlaybackRange through a table of ranges and directions by feeding each returned frame
 * back in, then compares the whole walk with the expected list. A separate test covers finding a
 * tag by its id.
 */
#include "app/items/media/TagPlaybackRange.h"

#include "tests/support/Testing.h"

using hx::paint::AnimationDirection;
using hx::paint::AnimationTag;

TEST(TagPlaybackRange, EntersTheRangeAndTravelsItInTheTagsDirection)
{
    const struct {
        int start;
        int end;
        AnimationDirection direction;
        QList<int> frames;
    } cases[] = {
        {3, 5, AnimationDirection::Forward, {3, 4, 5, 3, 4}},
        {5, 3, AnimationDirection::Reverse, {5, 4, 3, 5, 4}},
        {3, 5, AnimationDirection::PingPong, {3, 4, 5, 4, 3, 4}},
        {3, 4, AnimationDirection::PingPong, {3, 4, 3, 4}},
        {4, 4, AnimationDirection::PingPong, {4, 4}},
        {8, 500, AnimationDirection::Forward, {8, 9, 8}},
    };
    for (const auto& [start, end, direction, expected] : cases) {
        TagPlaybackRange range;
        range.SetTag({.start = start, .end = end, .direction = direction});
        // Ten frames end at index 9, so the tag from 8 to 500 goes 8, 9, 8; the other rows already
        // fit.
        range.ClampTo(10);
        // Frame 0 lies outside every range here, so the first call must land on the tag's start,
        // which is 5 in the Reverse row.
        QList<int> frames{range.NextFrame(0)};
        while (frames.size() < expected.size())
            frames << range.NextFrame(frames.last());
        EXPECT_EQ(frames, expected);

        range.Deactivate();
        EXPECT_EQ(range.NextFrame(-7), -7);
    }
}

TEST(TagPlaybackRange, FindsTheFirstTagOfAnIdButNeverANullOne)
{
    const QUuid id = QUuid::createUuid();
    const QList<AnimationTag> tags{{.name = "null"}, {.id = id, .name = "first"}, {.id = id, .name = "second"}};
    AnimationTag found;
    EXPECT_TRUE(FindAnimationTagById(tags, id, &found));
    EXPECT_EQ(found.name, "first");
    // The first entry was given no id, and the null id must still not match it.
    EXPECT_FALSE(FindAnimationTagById(tags, {}, nullptr));
}
